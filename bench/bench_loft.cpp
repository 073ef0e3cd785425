// Storage on a loft that grows, and over a season:
// (1) screens beside arrivals: on the busy loft of 5,000 pigeons and on one
//     of 20,000, a thread stores a burst of 500 arrivals with the engine's
//     statements (ring look-up, race, order count, arrival with its log
//     entry) while the GUI thread reads what a screen reads on each arrival
//     (the race's basketed and arrived counts and one record); the longest
//     such read against the longest of the same reads on a quiet database,
//     and the times a read had to wait for the writer's lock (once
//     more with the file in the rollback journal of earlier versions);
// (2) the database file over a season: 5,000 pigeons, 30 races each with all
//     of them basketed and 3,000 home, 100,000 event-log entries in all, a
//     start (with its log trim) before every race; the file's size after the
//     season against the same rows written into a fresh file.
// The season runs on a memory file system when there is one (the sizes do
// not depend on the disk's syncs; the burst does, and runs on the disk).
// Usage: bench_loft

#include "benchrow.h"
#include "loftdatabase.h"

#include "core/vexexception.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"
#include "programhandle.h"
#include "testroot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

#include <sqlite3.h>

namespace {

constexpr int kBurst = 500;
constexpr double kReadTargetMs = 50.0;
constexpr int kThreadWaitMs = 600000;
constexpr int kQuietReads = 2000;

constexpr int kSeasonPigeons = 5000;
constexpr int kSeasonRaces = 30;
constexpr int kSeasonArrivals = 3000;
constexpr int kSeasonLogRows = 100000;
constexpr double kSizeTarget = 1.25;
constexpr qint64 kSeasonStartMs = 1746093600000LL; // a Saturday in May
constexpr qint64 kWeekMs = 7 * 86400000LL;
const char kMemoryFs[] = "/dev/shm";
const char kFreshConnection[] = "bench-loft-fresh";

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// The waits of this thread's connection for another's lock: SQLite calls
// the busy handler each time a statement finds the file locked.
std::atomic<int> busyWaits{0};
constexpr int kBusyLimit = 5000; // 1 ms each: the driver's 5 s busy time

int countBusyWait(void *, int tries)
{
    ++busyWaits;
    if (tries >= kBusyLimit)
        return 0;
    QThread::msleep(1);
    return 1;
}

// What a screen reads when an arrival is announced.
void screenRead(Storage *storage, int n)
{
    const QString race = QLatin1String(LoftDatabase::kRace);
    storage->getMarkedPigeonCount(race);
    storage->getBackedPigeonCount(race);
    storage->findRecordById(LoftDatabase::assocNum(n));
}

// The arrival as the engine stores it, statement for statement.
void arrive(Storage *storage, int pigeon, qint64 timeMs)
{
    const QSharedPointer<PigeonRecord> found = storage->findRecordByEring(LoftDatabase::ringNum(pigeon));
    if (!found)
        return;
    PigeonRecord record = *found;
    storage->findRaceById(record.raceCode);
    record.backTimeEring = timeMs;
    record.backOrder = storage->queryRecordsCount(QStringLiteral("markTime<>0 AND backTimeEring<>0 AND RaceCode=")
                                                  + Storage::quoted(record.raceCode))
        + 1;
    storage->saveArrival(&record);
}

double longestQuietReadMs(Storage *storage, int pigeons)
{
    qint64 longest = 0;
    QElapsedTimer timer;
    for (int i = 0; i < kQuietReads; ++i) {
        timer.start();
        screenRead(storage, i % pigeons);
        longest = std::max(longest, timer.nsecsElapsed());
    }
    return ms(longest);
}

// The file back in the rollback journal of earlier versions, for the
// comparison: readers then wait while a commit holds the file.
bool toRollbackJournal()
{
    Storage::destroy();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kFreshConnection));
        db.setDatabaseName(QLatin1String(Storage::kDatabaseFile));
        QSqlQuery q(db);
        ok = db.open() && q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")) && q.next()
            && q.value(0).toString() == QLatin1String("delete");
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kFreshConnection));
    return ok;
}

void readsDuringBurst(int pigeons, bool rollbackJournal = false)
{
    TestRoot root;
    if (!root.isValid())
        return;
    root.activate();
    try {
        Storage::init();
        if (!LoftDatabase::fill(pigeons))
            return;
        if (rollbackJournal && !toRollbackJournal())
            return;
        Storage *storage = Storage::instance();
        // The race as it starts: every pigeon basketed, none home.
        storage->modifyRecords(QStringLiteral("BackTimeEring=0,BackTimeUid=0,BackOrder=0"), QString());
        const double quietMs = longestQuietReadMs(storage, pigeons);
        sqlite3 *handle = programHandle();
        if (handle)
            sqlite3_busy_handler(handle, countBusyWait, nullptr);
        busyWaits = 0;
        std::vector<double> readMs;

        std::atomic<bool> writing{true};
        std::atomic<int> failures{0};
        QElapsedTimer burstTimer;
        std::unique_ptr<QThread> writer(QThread::create([&] {
            Storage *own = Storage::instance();
            for (int i = 0; i < kBurst; ++i) {
                try {
                    arrive(own, (i * 7919) % pigeons, 1900000000000LL + i);
                } catch (const VexException &) {
                    ++failures;
                }
            }
            writing = false;
            Storage::destroy();
        }));
        qint64 longest = 0;
        int reads = 0;
        QElapsedTimer timer;
        burstTimer.start();
        writer->start();
        while (writing) {
            timer.start();
            try {
                screenRead(storage, reads % pigeons);
            } catch (const VexException &) {
                ++failures;
            }
            longest = std::max(longest, timer.nsecsElapsed());
            readMs.push_back(ms(timer.nsecsElapsed()));
            ++reads;
        }
        writer->wait(kThreadWaitMs);
        std::sort(readMs.begin(), readMs.end());
        const double p99 = readMs.empty() ? 0 : readMs[std::min(readMs.size() - 1, readMs.size() * 99 / 100)];
        const int waited = busyWaits.load();
        const double burstMs = ms(burstTimer.nsecsElapsed());
        const int stored = storage->getBackedPigeonCount(QLatin1String(LoftDatabase::kRace));
        const QString journal = rollbackJournal ? QStringLiteral(" (rollback journal of earlier versions)") : QString();
        std::printf("%d pigeons%s: %d arrivals stored in %.0f ms while the GUI thread read %d times; longest read "
                    "%.2f ms, p99 %.2f ms (quiet: longest %.2f ms); waits for the writer's lock %d; failures %d\n",
                    pigeons, qPrintable(journal), stored, burstMs, reads, ms(longest), p99, quietMs, waited, failures.load());
        BenchRow row;
        row.figure = QStringLiteral("longest GUI-thread read during a burst of %1 arrivals, %L2 pigeons")
                         .arg(kBurst)
                         .arg(pigeons)
            + journal;
        row.value = BenchRow::ms(ms(longest));
        row.reference = BenchRow::ms(quietMs) + QStringLiteral(" longest on a quiet database");
        row.ratio = quietMs > 0 ? ms(longest) / quietMs : -1;
        if (!rollbackJournal) {
            row.target = QStringLiteral("<= 50 ms, none failed");
            row.met = BenchRow::meets(ms(longest) <= kReadTargetMs && failures == 0 && stored == kBurst);
        }
        row.print();
        // What the clock of a loaded machine cannot blur: whether a read
        // ever had to wait for the writer at all.
        BenchRow waits;
        waits.figure = QStringLiteral("GUI-thread waits for the writer's lock during the burst, %L1 pigeons").arg(pigeons)
            + journal;
        waits.value = QString::number(waited) + QStringLiteral(" in %1 reads").arg(reads);
        if (!rollbackJournal) {
            waits.target = QStringLiteral("0");
            waits.met = BenchRow::meets(waited == 0 && reads > 0);
        }
        waits.print();
    } catch (const VexException &e) {
        std::fprintf(stderr, "bench_loft: %s\n", qPrintable(e.getErrorMessage()));
    }
    Storage::destroy();
}

qint64 fileBytes(const QString &name)
{
    return QFileInfo(name).exists() ? QFileInfo(name).size() : 0;
}

qint64 databaseBytes()
{
    return fileBytes(QLatin1String(Storage::kDatabaseFile)) + fileBytes(QLatin1String(Storage::kWalFile));
}

// A start of the program as far as the file is concerned.
void start()
{
    Storage::destroy();
    Storage::init();
    Storage::instance()->clearSomeLogs();
}

void race(int n, int *logRows)
{
    Storage *storage = Storage::instance();
    RaceInfo race;
    race.raceCode = QStringLiteral("S%1").arg(n, 2, 10, QLatin1Char('0'));
    race.raceName = QStringLiteral("Season race %1").arg(n);
    race.liberTime = kSeasonStartMs + n * kWeekMs;
    storage->saveRace(&race);
    for (int i = 0; i < kSeasonPigeons; ++i) {
        PigeonRecord record = *storage->findRecordById(LoftDatabase::assocNum(i));
        record.markFor(race, race.liberTime - 86400000LL + i * 1000, i % 251);
        storage->saveRecord(&record);
    }
    race.valid = 3;
    storage->saveRace(&race);
    // The log of the race: its arrivals, then uploads up to the season's share.
    const int share = kSeasonLogRows / kSeasonRaces;
    for (int i = 0; i < kSeasonArrivals; ++i) {
        PigeonRecord record = *storage->findRecordByEring(LoftDatabase::ringNum((i * 7919) % kSeasonPigeons));
        record.backTimeEring = race.liberTime + 3600000 + i * 700;
        record.backOrder = i + 1;
        record.needSms = true;
        storage->saveArrival(&record);
    }
    for (int i = kSeasonArrivals; i < share; ++i) {
        PigeonRecord record = *storage->findRecordById(LoftDatabase::assocNum(i % kSeasonPigeons));
        storage->logGprsUpload(&record, QStringLiteral("203.0.113.7"), QStringLiteral("/rpc"));
    }
    *logRows += share;
    race.valid = 4;
    storage->saveRace(&race);
}

// The same rows in a fresh file: made by a first start, then filled table by
// table in row order from the season's file.
qint64 freshlyWrittenBytes(const QString &seasonFile)
{
    TestRoot fresh;
    fresh.activate();
    Storage::init();
    Storage::destroy();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kFreshConnection));
        db.setDatabaseName(QLatin1String(Storage::kDatabaseFile));
        ok = db.open();
        QSqlQuery q(db);
        ok = ok && q.exec(QStringLiteral("ATTACH DATABASE '%1' AS season").arg(seasonFile));
        ok = ok && q.exec(QStringLiteral("BEGIN"));
        for (const char *table : {"APPPARAMS", "LOFTINFO", "Pigeon", "Race", "Record", "Phone", "Log", "Nomination"}) {
            ok = ok && q.exec(QStringLiteral("delete from main.%1").arg(QLatin1String(table)));
            ok = ok && q.exec(QStringLiteral("insert into main.%1 select * from season.%1 order by rowid").arg(QLatin1String(table)));
        }
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        if (!ok)
            std::fprintf(stderr, "bench_loft: fresh copy: %s\n", qPrintable(q.lastError().text()));
        q.exec(QStringLiteral("DETACH DATABASE season"));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kFreshConnection));
    // As the program leaves it: opened, checked and closed.
    Storage::init();
    Storage::destroy();
    return ok ? databaseBytes() : -1;
}

void season()
{
    const QByteArray previousTmp = qgetenv("TMPDIR");
    if (QFileInfo(QLatin1String(kMemoryFs)).isWritable())
        qputenv("TMPDIR", kMemoryFs);
    {
        TestRoot root;
        root.activate();
        try {
            Storage::init();
            Storage *storage = Storage::instance();
            for (int i = 0; i < kSeasonPigeons; ++i) {
                PigeonInfo pigeon;
                pigeon.assocNum = LoftDatabase::assocNum(i);
                pigeon.eringNum = LoftDatabase::ringNum(i);
                pigeon.color = QStringLiteral("blue bar");
                pigeon.year = 2024;
                storage->savePigeon(&pigeon);
            }
            int logRows = 0;
            qint64 peak = 0;
            QElapsedTimer timer;
            timer.start();
            for (int n = 1; n <= kSeasonRaces; ++n) {
                start();
                race(n, &logRows);
                peak = std::max(peak, databaseBytes());
            }
            start();
            const int kept = Storage::instance()->getLogCount();
            Storage::destroy();
            const qint64 after = databaseBytes();
            const QString seasonFile = QDir::current().absoluteFilePath(QLatin1String(Storage::kDatabaseFile));
            const qint64 fresh = freshlyWrittenBytes(seasonFile);
            std::printf("season: %d races of %d basketed pigeons, %d arrivals each, %d log entries written (%d kept "
                        "after the last start's trim) in %.1f s; file with its log at most %.2f MB during the "
                        "season, %.2f MB after it; the same rows freshly written %.2f MB\n",
                        kSeasonRaces, kSeasonPigeons, kSeasonArrivals, logRows, kept, timer.elapsed() / 1000.0,
                        peak / 1048576.0, after / 1048576.0, fresh / 1048576.0);
            BenchRow row;
            row.figure = QStringLiteral("database file after a season (%1 races of %L2, %L3 log entries)")
                             .arg(kSeasonRaces)
                             .arg(kSeasonPigeons)
                             .arg(logRows);
            row.value = BenchRow::mb(after / 1024.0);
            row.reference = BenchRow::mb(fresh / 1024.0) + QStringLiteral(" same rows freshly written");
            row.ratio = fresh > 0 ? double(after) / double(fresh) : -1;
            row.target = QStringLiteral("<= %1").arg(kSizeTarget);
            row.met = BenchRow::meets(fresh > 0 && double(after) <= kSizeTarget * double(fresh));
            row.print();
        } catch (const VexException &e) {
            std::fprintf(stderr, "bench_loft: %s\n", qPrintable(e.getErrorMessage()));
        }
        Storage::destroy();
    }
    if (previousTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previousTmp);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The storage layer's debug lines would drown the report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    for (int pigeons : {LoftDatabase::kPigeons, 4 * LoftDatabase::kPigeons})
        readsDuringBurst(pigeons);
    readsDuringBurst(LoftDatabase::kPigeons, true);
    season();
    return 0;
}
