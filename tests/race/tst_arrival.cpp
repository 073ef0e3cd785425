#include "core/locationinfo.h"
#include "core/platform.h"
#include "core/utc.h"
#include "device/hardware_control.h"
#include "race/arrivalbounds.h"
#include "race/arrivaljournal.h"
#include "race/donereadings.h"
#include "race/pigeonbo.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/storage.h"

#include "messagecapture.h"
#include "promptqueue.h"
#include "runningengine.h"
#include "storagefixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <csignal>
#include <limits>
#include <memory>

#include <sys/resource.h>

namespace {
constexpr int kGpioMains = 51;
constexpr int kWaitMs = 10000;
constexpr int kHoldTicks = 101;            // a little over the 5000 ms ring hold
constexpr qint64 kNowMs = 1700000000000LL; // the frozen system clock
constexpr qint64 kDayMs = 86400000;
constexpr qint64 kMarkMs = kNowMs - 3600000; // basketing an hour ago
constexpr qint64 kMaxMs = std::numeric_limits<qint64>::max();
constexpr qint64 kMinMs = std::numeric_limits<qint64>::min();
const char kShortBusy[] = "QSQLITE_BUSY_TIMEOUT=100";

// Caps the size of the files this process writes, as a full disk caps the
// held-arrivals file, until lift() or the end of the scope; a write past the
// cap fails instead of ending the process with SIGXFSZ.
class FileSizeCap
{
public:
    explicit FileSizeCap(qint64 bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &before) != 0)
            return;
        known = true;
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = before;
        capped.rlim_cur = rlim_t(bytes);
        set = ::setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
    ~FileSizeCap()
    {
        if (!known)
            return;
        lift();
        std::signal(SIGXFSZ, SIG_DFL);
    }
    FileSizeCap(const FileSizeCap &) = delete;
    FileSizeCap &operator=(const FileSizeCap &) = delete;
    bool isSet() const { return set; }
    bool lift() { return known && ::setrlimit(RLIMIT_FSIZE, &before) == 0; }

private:
    rlimit before{};
    bool known = false; // the limit before is known, and restored
    bool set = false;
};

QString sq(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

LFTAG_INFO reading(const QString &ring, qint64 time, int stored = 0, const QString &uid = QString(), int rand = 0)
{
    LFTAG_INFO tag;
    tag.eRing = ring;
    tag.time = time;
    tag.stored = stored;
    tag.uid = uid;
    tag.randNum = rand;
    return tag;
}

// The same reading as its reader stamped it: a connector's record.
LFTAG_INFO stampedByReader(LFTAG_INFO tag)
{
    tag.timeFromReader = true;
    return tag;
}

// A held slot as the file's earlier layouts wrote it: the words given, a
// checksum, blanks and a line feed.
QByteArray heldSlot(const QByteArray &words)
{
    const QByteArray checksum = QByteArray::number(qChecksum(words), 16).rightJustified(4, '0');
    return ('H' + words + ' ' + checksum).leftJustified(ArrivalJournal::kSlotBytes - 1, ' ') + '\n';
}

// The readings the held-arrivals file holds, each as "ring time", read
// straight from the file as the next start would find it after a power cut.
QStringList heldInFile()
{
    QFile file{QLatin1String(ArrivalJournal::kFileName)};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    QStringList held;
    for (qsizetype at = 0; at + ArrivalJournal::kSlotBytes <= all.size(); at += ArrivalJournal::kSlotBytes) {
        if (all.at(at) != 'H')
            continue;
        const QList<QByteArray> words = all.mid(at + 1, ArrivalJournal::kSlotBytes - 1).simplified().split(' ');
        held << QString::fromLatin1(words.value(0) + ' ' + words.value(4));
    }
    return held;
}

qint64 fileSlots()
{
    return QFileInfo(QLatin1String(ArrivalJournal::kFileName)).size() / ArrivalJournal::kSlotBytes;
}

// The arrival columns of one record, as a second connection reads them.
struct Arrival
{
    qint64 ringTime = 0;
    qint64 uidTime = 0;
    QString uid;
    int rand = 0;
    int order = 0;
    bool needSms = false;
    bool gpsValid = false;
    bool gpsOnLine = false;
    int lat = 0;
    int lon = 0;
};

// A started engine on a seeded database of a simulated device with a frozen
// clock, the prompt queue of a sound thread that never plays, and a chosen
// position. Readings are handed in from a plain thread,
// as the polling thread hands them.
class Rig
{
public:
    explicit Rig(int notifyMode = 0, int voiceMode = 100)
    {
        Platform::setSystemClock([] { return kNowMs; });
        UTC::_timeBase = 0;
        UTC::_clubTimeDiff = 0;
        HardwareControl::init(0);
        db.root().setGpio(kGpioMains, 1);
        seed(notifyMode, voiceMode);
        bo.setArrivalRetry({50});
    }
    ~Rig()
    {
        Storage::destroy();
        Platform::setSystemClock({});
        UTC::_clubTimeDiff = 0;
    }

    void start()
    {
        bo.start();
    }

    // Hands the readings in from another thread and lets the engine's queued
    // slot run for each.
    void hand(const QList<LFTAG_INFO> &tags)
    {
        std::unique_ptr<QThread> reader(QThread::create([this, tags] {
            for (LFTAG_INFO tag : tags)
                bo.notifyTagScaned(&tag);
        }));
        reader->start();
        reader->wait();
        QCoreApplication::sendPostedEvents(&bo);
    }
    void hand(const LFTAG_INFO &tag) { hand(QList<LFTAG_INFO>{tag}); }
    // Hands the list in from another thread, as a reader's poll does; its
    // answer, and then the engine's queued slot runs.
    bool handList(const QList<LFTAG_INFO> &tags)
    {
        bool kept = false;
        std::unique_ptr<QThread> reader(QThread::create([this, tags, &kept] { kept = bo.notifyTagsScaned(tags); }));
        reader->start();
        reader->wait();
        QCoreApplication::sendPostedEvents(&bo);
        return kept;
    }
    void tick(int n)
    {
        for (int i = 0; i < n; ++i)
            QMetaObject::invokeMethod(&bo, "onTickTime", Qt::DirectConnection);
    }

    Arrival arrival(const QString &assocNum) const
    {
        const QList<QVariantList> rows = db.rows(
            QStringLiteral("select BackTimeEring,BackTimeUid,UidBack,RandNumberBack,BackOrder,NeedSms,GpsValid,"
                           "GpsOnLine,BackHomeLat,BackHomeLon from Record where AssocNum=")
            + sq(assocNum));
        Arrival a;
        if (rows.isEmpty())
            return a;
        const QVariantList &r = rows.first();
        a = Arrival{r[0].toLongLong(), r[1].toLongLong(), r[2].toString(), r[3].toInt(), r[4].toInt(),
                    r[5].toInt() != 0, r[6].toInt() != 0, r[7].toInt() != 0, r[8].toInt(), r[9].toInt()};
        return a;
    }
    int logRows() const { return db.value(QStringLiteral("select count(*) from Log where LogType=1")).toInt(); }
    QStringList prompts() const { return queue.prompts(); }
    void addRecord(const QString &assocNum, const QString &ring, const QString &race, qint64 markTime) const
    {
        db.exec(QStringLiteral("insert into Pigeon(AssocNum,EringNum) values(%1,%2)").arg(sq(assocNum), sq(ring)));
        db.exec(QStringLiteral("insert into Record(AssocNum,EringNum,RaceCode,MarkTime) values(%1,%2,%3,%4)")
                    .arg(sq(assocNum), sq(ring), sq(race))
                    .arg(markTime));
    }
    void addRace(const QString &code, int valid, qint64 deviceTime, qint64 readerTime) const
    {
        db.exec(QStringLiteral("insert into Race(RaceCode,RaceName,Valid,MarkDeviceTime,MarkReaderTime) "
                               "values(%1,'race',%2,%3,%4)")
                    .arg(sq(code))
                    .arg(valid)
                    .arg(deviceTime)
                    .arg(readerTime));
    }

    StorageFixture db;
    PromptQueue queue;
    PigeonBo bo;

private:
    void seed(int notifyMode, int voiceMode) const
    {
        db.exec(QStringLiteral("update LOFTINFO set NotifyMode=%1,VoiceMode=%2 where id=1").arg(notifyMode).arg(voiceMode));
        db.exec(QStringLiteral("BEGIN"));
        addRace(QStringLiteral("R1"), 3, kMarkMs - 60000, kMarkMs - 60000);
        addRace(QStringLiteral("R2K"), 3, kMarkMs - 60000, kMarkMs - 58000); // reader 2000 ms ahead
        addRace(QStringLiteral("R4"), 4, kMarkMs, kMarkMs);
        addRace(QStringLiteral("R12"), 12, kMarkMs, kMarkMs);
        addRace(QStringLiteral("O'R"), 3, kMarkMs, kMarkMs);
        addRace(QStringLiteral("OVF"), 3, 0, kMaxMs);
        addRace(QStringLiteral("UNF"), 3, kMinMs, 0);
        addRecord(QStringLiteral("NL-24-01"), QStringLiteral("A0000001"), QStringLiteral("R1"), kMarkMs);
        addRecord(QStringLiteral("NL-24-02"), QStringLiteral("A0000002"), QStringLiteral("R1"), kMarkMs + 1000);
        addRecord(QStringLiteral("NL-24-03"), QStringLiteral("A0000003"), QStringLiteral("R1"), kMarkMs + 2000);
        addRecord(QStringLiteral("NL-24-45"), QStringLiteral("A0000045"), QStringLiteral("R1"), kMarkMs);
        addRecord(QStringLiteral("BE-24-10"), QStringLiteral("B0000010"), QStringLiteral("R2K"), kMarkMs);
        addRecord(QStringLiteral("DE-24-04"), QStringLiteral("C0000004"), QStringLiteral("R4"), kMarkMs);
        addRecord(QStringLiteral("DE-24-12"), QStringLiteral("C0000012"), QStringLiteral("R12"), kMarkMs);
        addRecord(QStringLiteral("DE-24-99"), QStringLiteral("C0000099"), QStringLiteral("GONE"), kMarkMs);
        addRecord(QStringLiteral("OV-1"), QStringLiteral("F0000001"), QStringLiteral("OVF"), kMarkMs);
        addRecord(QStringLiteral("UN-1"), QStringLiteral("F0000002"), QStringLiteral("UNF"), kMarkMs);
        addRecord(QStringLiteral("T-01"), QStringLiteral("D0000001"), QStringLiteral("train"), 0);
        addRecord(QStringLiteral("T-02"), QStringLiteral("D0000002"), QStringLiteral("train"), 0);
        addRecord(QStringLiteral("T-03"), QStringLiteral("D0000003"), QStringLiteral("R1"), 0); // not basketed
        addRecord(QStringLiteral("NL'24-7"), QStringLiteral("E0000007"), QStringLiteral("O'R"), kMarkMs);
        addRecord(QStringLiteral("NL'24-8"), QStringLiteral("E0000008"), QStringLiteral("O'R"), kMarkMs);
        addRecord(QStringLiteral("NORING"), QString(), QStringLiteral("train"), 0);
        db.exec(QStringLiteral("COMMIT"));
    }
};

} // namespace

// The arrival rules of the race engine: which readings become arrivals, what
// an arrival stores, logs, signals and speaks, and how a failing database is
// outlasted without losing, doubling or reordering an arrival.
class TestArrival : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void storedReading_freshness_data();
    void storedReading_freshness();
    void dropped_leaveNoTrace_data();
    void dropped_leaveNoTrace();
    void raceTime_correctedByReaderDifference_data();
    void raceTime_correctedByReaderDifference();
    void uid_completedLater_keepsOrder_data();
    void uid_completedLater_keepsOrder();
    void liveRing_heldFor5s_thenLookedUpAgain();
    void arrivalOrder_raceAndTrainingCountedApart();
    void arrivalOrder_countsWhatChangedBetweenArrivals_data();
    void arrivalOrder_countsWhatChangedBetweenArrivals();
    void needSms_followsNotifyMode_data();
    void needSms_followsNotifyMode();
    void position_data();
    void position();
    void voice_data();
    void voice();
    void quotes_storedAndCounted();
    void logEntry_holdsTheArrival();

    void saveArrival_onlyArrivalColumns_refusesChangedRow_data();
    void saveArrival_onlyArrivalColumns_refusesChangedRow();
    void lockedDatabase_arrivalsWaitAndKeepOrder();
    void lockedLong_heldUntilStoredNoneDropped();
    void failedLogInsert_heldThenRetriedAsOneTransaction();
    void heldReadings_surviveARestart_originalTimesAndOrder();
    void heldFileUnusable_heldInMemoryThenWrittenWhenItCan();
    void heldReading_repeatedByTheReader_heldOnce_data();
    void heldReading_repeatedByTheReader_heldOnce();
    void heldFile_growsPastItsRoomOrRefuses();
    void heldFile_slotsUsedAgainKeepTheOrder();
    void heldFile_roomForEveryPigeonOfTheLoft();
    void heldDatabase_readingsOnDiskBeforeTheHandInReturns();
    void readerToldOnlyOfKeptReadings_data();
    void readerToldOnlyOfKeptReadings();
    void listHandedAgain_afterPartStored_nothingTwice();
    void twoReaders_oneRing_neitherToldWhileInMemoryOnly();
    void doneReadings_forgottenOnceNoReaderHandsThemAgain_data();
    void doneReadings_forgottenOnceNoReaderHandsThemAgain();
    void holdLongerThanRemembered_nothingTwice();
    void readingBeforeBasketing_thenLanding_landingStored_data();
    void readingBeforeBasketing_thenLanding_landingStored();
    void repeatOfAReadingNotStored_judgedInItsPlace();
    void readerStamped_beforeBasketing_noArrivalAndStandsForNothing_data();
    void readerStamped_beforeBasketing_noArrivalAndStandsForNothing();
    void onlyAClockStampedReadingStands_heldAcrossARestart_data();
    void onlyAClockStampedReadingStands_heldAcrossARestart();
    void heldFile_earlierLayouts_stillReplayed();
    void repeatsOfAReadingNotStored_fileFull_takeItsSlot();
    void finishedEngine_ignoresQueuedReadings();
    void readingFromAReceiverInTheEngineThread_waitsItsTurn();
};

void TestArrival::initTestCase()
{
    qRegisterMetaType<LFTAG_INFO>("LFTAG_INFO");
    qRegisterMetaType<PigeonRecord>("PigeonRecord");
}

void TestArrival::cleanup()
{
    Storage::setConnectOptions(QString());
    Storage::setFault(Storage::Fault::None);
}

void TestArrival::storedReading_freshness_data()
{
    QTest::addColumn<qint64>("clubOffset");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<bool>("processed");
    QTest::newRow("exactly one day old") << qint64(0) << kNowMs - kDayMs << true;
    QTest::newRow("one day and 1 ms old") << qint64(0) << kNowMs - kDayMs - 1 << false;
    QTest::newRow("1 ms in the future") << qint64(0) << kNowMs + 1 << false;
    QTest::newRow("now") << qint64(0) << kNowMs << true;
    QTest::newRow("earliest time") << qint64(0) << kMinMs << false;
    QTest::newRow("latest time") << qint64(0) << kMaxMs << false;
    // The club time runs 10 minutes ahead of the device time.
    QTest::newRow("offset: ahead of device, not of club") << qint64(600000) << kNowMs + 599999 << true;
    QTest::newRow("offset: 1 ms ahead of club") << qint64(600000) << kNowMs + 600001 << false;
    QTest::newRow("offset: one day before club time") << qint64(600000) << kNowMs + 600000 - kDayMs << true;
    QTest::newRow("offset: one day and 1 ms before club") << qint64(600000) << kNowMs + 599999 - kDayMs << false;
    // The club time 10 minutes behind: a reading at device time is future.
    QTest::newRow("offset behind: at device time") << qint64(-600000) << kNowMs << false;
    QTest::newRow("offset behind: at club time") << qint64(-600000) << kNowMs - 600000 << true;
}

void TestArrival::storedReading_freshness()
{
    QFETCH(qint64, clubOffset);
    QFETCH(qint64, time);
    QFETCH(bool, processed);
    Rig rig;
    rig.start();
    UTC::_clubTimeDiff = clubOffset;
    QSignalSpy back(&rig.bo, &PigeonBo::pigeonBack);
    rig.hand(reading(QStringLiteral("D0000001"), time, 1));
    QCOMPARE(rig.arrival(QStringLiteral("T-01")).ringTime, processed ? time : 0);
    QCOMPARE(rig.logRows(), processed ? 1 : 0);
    QCOMPARE(back.count(), processed ? 1 : 0);
    QCOMPARE(rig.prompts(), processed ? QStringList{QStringLiteral("pigeonValid")} : QStringList{});
}

void TestArrival::dropped_leaveNoTrace_data()
{
    QTest::addColumn<QString>("ring");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<int>("stored");
    QTest::newRow("race stopped (4), live") << "C0000004" << kNowMs << 0;
    QTest::newRow("race stopped (4), stored") << "C0000004" << kNowMs << 1;
    QTest::newRow("race uploaded (12), live") << "C0000012" << kNowMs << 0;
    QTest::newRow("race uploaded (12), stored") << "C0000012" << kNowMs << 1;
    QTest::newRow("race missing") << "C0000099" << kNowMs << 0;
    QTest::newRow("ring of no pigeon") << "0BADCAFE" << kNowMs << 0;
    QTest::newRow("empty ring") << "" << kNowMs << 0;
    QTest::newRow("empty ring, stored") << "" << kNowMs << 1;
    QTest::newRow("short ring") << "A000001" << kNowMs << 0;
    QTest::newRow("ring with a quote") << "A00000'1" << kNowMs << 0;
    QTest::newRow("quote ending a where-clause") << "' OR ''='" << kNowMs << 0;
    QTest::newRow("nine digits") << "A00000011" << kNowMs << 0;
    QTest::newRow("not hex") << "A000000G" << kNowMs << 0;
    QTest::newRow("stored, before basketing") << "A0000001" << kMarkMs - 1 << 1;
    QTest::newRow("corrected time past 64 bits") << "F0000001" << kNowMs << 0;
    QTest::newRow("reader difference past 64 bits") << "F0000002" << kNowMs << 0;
}

void TestArrival::dropped_leaveNoTrace()
{
    QFETCH(QString, ring);
    QFETCH(qint64, time);
    QFETCH(int, stored);
    Rig rig;
    rig.start();
    const QString before = rig.db.dump();
    QSignalSpy back(&rig.bo, &PigeonBo::pigeonBack);
    rig.hand(reading(ring, time, stored, QStringLiteral("12345678"), 7));
    QCOMPARE(back.count(), 0);
    QCOMPARE(rig.prompts(), QStringList{});
    QCOMPARE(rig.db.dump(), before); // no record, no log entry
}

void TestArrival::raceTime_correctedByReaderDifference_data()
{
    QTest::addColumn<QString>("ring");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<int>("stored");
    QTest::addColumn<qint64>("stored_time");
    QTest::newRow("live, reader 2000 ms ahead") << "B0000010" << kNowMs - 5000 << 0 << kNowMs - 3000;
    QTest::newRow("stored, reader 2000 ms ahead") << "B0000010" << kNowMs - 5000 << 1 << kNowMs - 3000;
    QTest::newRow("stored, corrected to basketing itself") << "B0000010" << kMarkMs - 2000 << 1 << kMarkMs;
    QTest::newRow("stored, no difference") << "A0000001" << kMarkMs << 1 << kMarkMs;
    // A live reading is never compared with the basketing time.
    QTest::newRow("live, before basketing") << "A0000001" << kMarkMs - 60000 << 0 << kMarkMs - 60000;
}

void TestArrival::raceTime_correctedByReaderDifference()
{
    QFETCH(QString, ring);
    QFETCH(qint64, time);
    QFETCH(int, stored);
    QFETCH(qint64, stored_time);
    Rig rig;
    rig.start();
    QSignalSpy back(&rig.bo, &PigeonBo::pigeonBack);
    rig.hand(reading(ring, time, stored, QStringLiteral("CAFE0001"), 321));
    const QString pigeon = ring == QLatin1String("B0000010") ? QStringLiteral("BE-24-10") : QStringLiteral("NL-24-01");
    const Arrival a = rig.arrival(pigeon);
    QCOMPARE(a.ringTime, stored_time);
    QCOMPARE(a.uidTime, stored_time);
    QCOMPARE(a.uid, QStringLiteral("CAFE0001"));
    QCOMPARE(a.rand, 321);
    QCOMPARE(a.order, 1);
    QCOMPARE(back.count(), 1);
    QCOMPARE(back.first().at(0).value<PigeonRecord>().backTimeEring, stored_time);
}

void TestArrival::uid_completedLater_keepsOrder_data()
{
    QTest::addColumn<QString>("missingUid");
    QTest::newRow("eight zeros") << "00000000";
    QTest::newRow("empty") << "";
}

void TestArrival::uid_completedLater_keepsOrder()
{
    QFETCH(QString, missingUid);
    Rig rig(3);
    rig.start();
    QSignalSpy back(&rig.bo, &PigeonBo::pigeonBack);
    rig.hand(reading(QStringLiteral("A0000002"), kNowMs - 9000, 0, missingUid, 11));
    Arrival a = rig.arrival(QStringLiteral("NL-24-02"));
    QCOMPARE(a.ringTime, kNowMs - 9000);
    QCOMPARE(a.uidTime, qint64(0));
    QCOMPARE(a.uid, QString());
    QCOMPARE(a.order, 1);

    // Another pigeon arrives; then the first one's uid is read.
    rig.hand(reading(QStringLiteral("A0000001"), kNowMs - 8000, 0, QStringLiteral("0000AAAA")));
    rig.hand(reading(QStringLiteral("A0000002"), kNowMs - 7000, 0, QStringLiteral("0000BBBB"), 99));
    a = rig.arrival(QStringLiteral("NL-24-02"));
    QCOMPARE(a.ringTime, kNowMs - 9000);
    QCOMPARE(a.uidTime, kNowMs - 7000);
    QCOMPARE(a.uid, QStringLiteral("0000BBBB"));
    QCOMPARE(a.rand, 11); // the first arrival's
    QCOMPARE(a.order, 1);
    QVERIFY(a.needSms);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).order, 2);
    QCOMPARE(rig.logRows(), 3);
    QCOMPARE(back.count(), 3);
    QCOMPARE(rig.prompts().size(), 3);

    // Complete: every later reading is dropped.
    rig.tick(kHoldTicks);
    rig.hand(reading(QStringLiteral("A0000002"), kNowMs - 1000, 0, QStringLiteral("0000CCCC")));
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).uid, QStringLiteral("0000BBBB"));
    QCOMPARE(rig.logRows(), 3);
    QCOMPARE(back.count(), 3);
}

void TestArrival::liveRing_heldFor5s_thenLookedUpAgain()
{
    Rig rig;
    rig.start();
    QSignalSpy back(&rig.bo, &PigeonBo::pigeonBack);
    rig.hand(reading(QStringLiteral("A0000003"), kNowMs - 3000, 0, QStringLiteral("00000000")));
    QCOMPARE(back.count(), 1);

    // Held: dropped before any database access.
    const quint64 statements = Storage::statementCount();
    rig.tick(50);
    rig.hand(reading(QStringLiteral("A0000003"), kNowMs - 500, 0, QStringLiteral("0000D00D")));
    QCOMPARE(Storage::statementCount(), statements);

    // After the hold the ring is looked up again and completes the uid.
    rig.tick(kHoldTicks);
    rig.hand(reading(QStringLiteral("A0000003"), kNowMs, 0, QStringLiteral("0000D00D")));
    QVERIFY(Storage::statementCount() > statements);
    const Arrival a = rig.arrival(QStringLiteral("NL-24-03"));
    QCOMPARE(a.uidTime, kNowMs);
    QCOMPARE(a.ringTime, kNowMs - 3000);
    QCOMPARE(back.count(), 2);

    // Another ring in between ends the hold at once.
    rig.hand(reading(QStringLiteral("A0000001"), kNowMs, 0));
    rig.hand(reading(QStringLiteral("A0000003"), kNowMs, 0));
    QVERIFY(rig.bo.getLastEring() == QStringLiteral("A0000003"));
}

void TestArrival::arrivalOrder_raceAndTrainingCountedApart()
{
    Rig rig;
    // An earlier training arrival, stored before the start.
    rig.db.exec(QStringLiteral("update Record set BackTimeEring=%1,BackOrder=1 where AssocNum='T-02'").arg(kNowMs - kDayMs));
    rig.start();
    rig.hand({reading(QStringLiteral("A0000003"), kNowMs - 4000), reading(QStringLiteral("A0000001"), kNowMs - 3000),
              reading(QStringLiteral("D0000003"), kNowMs - 2500), reading(QStringLiteral("A0000002"), kNowMs - 2000)});
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-03")).order, 1);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).order, 2);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).order, 3);
    // Not basketed, though its race code is that of the race: training.
    QCOMPARE(rig.arrival(QStringLiteral("T-03")).order, 2);
    // Another race's arrivals count apart.
    rig.hand(reading(QStringLiteral("B0000010"), kNowMs));
    QCOMPARE(rig.arrival(QStringLiteral("BE-24-10")).order, 1);
    QCOMPARE(rig.logRows(), 5);
}

void TestArrival::arrivalOrder_countsWhatChangedBetweenArrivals_data()
{
    // What happens between the first arrival of the race and the next one,
    // and the order the next one then gets.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("order");
    QTest::newRow("nothing") << QStringLiteral("nothing") << 2;
    QTest::newRow("the arrival reset by another connection") << QStringLiteral("reset by other") << 1;
    QTest::newRow("an arrival written by another connection") << QStringLiteral("added by other") << 3;
    QTest::newRow("the arrival reset on the engine's connection") << QStringLiteral("reset by own") << 1;
    QTest::newRow("a training arrival in between") << QStringLiteral("training") << 2;
    QTest::newRow("the engine's connection closed and opened") << QStringLiteral("reopened") << 3;
}

void TestArrival::arrivalOrder_countsWhatChangedBetweenArrivals()
{
    QFETCH(QString, change);
    QFETCH(int, order);
    Rig rig;
    rig.start();
    rig.hand(reading(QStringLiteral("A0000001"), kNowMs - 3000));
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).order, 1);
    if (change == QLatin1String("reset by other")) {
        QVERIFY(rig.db.exec(QStringLiteral("update Record set BackTimeEring=0,BackOrder=0 where AssocNum='NL-24-01'")));
    } else if (change == QLatin1String("added by other")) {
        QVERIFY(rig.db.exec(QStringLiteral("update Record set BackTimeEring=%1,BackOrder=2 where AssocNum='NL-24-45'")
                                .arg(kNowMs - 2000)));
    } else if (change == QLatin1String("reset by own")) {
        // The test's thread is the engine's: Storage's connection is its own.
        const QSharedPointer<PigeonRecord> record = Storage::instance()->findRecordById(QStringLiteral("NL-24-01"));
        QVERIFY(record);
        record->backTimeEring = 0;
        record->backOrder = 0;
        Storage::instance()->saveRecord(record.data());
    } else if (change == QLatin1String("training")) {
        rig.hand(reading(QStringLiteral("D0000001"), kNowMs - 2500));
        QCOMPARE(rig.arrival(QStringLiteral("T-01")).order, 1);
    } else if (change == QLatin1String("reopened")) {
        Storage::destroy();
        QVERIFY(rig.db.exec(QStringLiteral("update Record set BackTimeEring=%1,BackOrder=2 where AssocNum='NL-24-45'")
                                .arg(kNowMs - 2000)));
    }
    rig.hand(reading(QStringLiteral("A0000002"), kNowMs - 1000));
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).order, order);
}

void TestArrival::needSms_followsNotifyMode_data()
{
    QTest::addColumn<int>("notifyMode");
    QTest::addColumn<bool>("race");
    QTest::addColumn<bool>("training");
    QTest::newRow("0") << 0 << false << false;
    QTest::newRow("1") << 1 << false << true;
    QTest::newRow("2") << 2 << true << false;
    QTest::newRow("3") << 3 << true << true;
}

void TestArrival::needSms_followsNotifyMode()
{
    QFETCH(int, notifyMode);
    QFETCH(bool, race);
    QFETCH(bool, training);
    Rig rig(notifyMode);
    rig.start();
    rig.hand({reading(QStringLiteral("A0000001"), kNowMs), reading(QStringLiteral("D0000001"), kNowMs)});
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).needSms, race);
    QCOMPARE(rig.arrival(QStringLiteral("T-01")).needSms, training);
}

void TestArrival::position_data()
{
    QTest::addColumn<qint64>("fixAge");      // -1: no current fix
    QTest::addColumn<qint64>("validAge");    // -1: no last valid fix
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("lat");
    QTest::addColumn<int>("lon");
    QTest::newRow("no fix") << qint64(-1) << qint64(-1) << false << false << 0 << 0;
    QTest::newRow("current fix") << qint64(1000) << qint64(1000) << true << true << 187200000 << 16200000;
    QTest::newRow("current fix 90 s old") << qint64(90000) << qint64(90000) << true << true << 187200000 << 16200000;
    QTest::newRow("only a last valid fix") << qint64(-1) << qint64(600000) << false << true << 187000000 << 16000000;
    QTest::newRow("stale current, valid last") << qint64(90001) << qint64(900000) << false << true << 187000000
                                               << 16000000;
    QTest::newRow("both stale") << qint64(90001) << qint64(900001) << false << false << 0 << 0;
}

void TestArrival::position()
{
    QFETCH(qint64, fixAge);
    QFETCH(qint64, validAge);
    QFETCH(bool, online);
    QFETCH(bool, valid);
    QFETCH(int, lat);
    QFETCH(int, lon);
    Rig rig;
    rig.bo.setPositionSource([=] {
        LocationInfo fix;
        if (fixAge >= 0) {
            fix.la = 187200000;
            fix.lo = 16200000;
            fix.time = kNowMs - fixAge;
        }
        if (validAge >= 0) {
            fix.validLa = 187000000;
            fix.validLo = 16000000;
            fix.validTime = kNowMs - validAge;
        }
        return fix;
    });
    rig.start();
    rig.hand(reading(QStringLiteral("A0000001"), kNowMs));
    const Arrival a = rig.arrival(QStringLiteral("NL-24-01"));
    QCOMPARE(a.gpsOnLine, online);
    QCOMPARE(a.gpsValid, valid);
    QCOMPARE(a.lat, lat);
    QCOMPARE(a.lon, lon);
}

void TestArrival::voice_data()
{
    QTest::addColumn<int>("voiceMode");
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QStringList>("prompts");
    QTest::newRow("356, NL-24-45") << 356 << "A0000045" << QStringList{"4", "5"};
    QTest::newRow("356, a dash in the last two") << 356 << "E0000007" << QStringList{"7"};
    QTest::newRow("100") << 100 << "A0000045" << QStringList{"pigeonValid"};
    QTest::newRow("355") << 355 << "A0000045" << QStringList{"pigeonValid"};
}

void TestArrival::voice()
{
    QFETCH(int, voiceMode);
    QFETCH(QString, ring);
    QFETCH(QStringList, prompts);
    Rig rig(0, voiceMode);
    rig.start();
    rig.hand(reading(ring, kNowMs));
    QCOMPARE(rig.prompts(), prompts);
}

void TestArrival::quotes_storedAndCounted()
{
    Rig rig;
    rig.start();
    rig.hand({reading(QStringLiteral("E0000008"), kNowMs - 100), reading(QStringLiteral("E0000007"), kNowMs)});
    QCOMPARE(rig.arrival(QStringLiteral("NL'24-8")).order, 1);
    QCOMPARE(rig.arrival(QStringLiteral("NL'24-7")).order, 2);
    QCOMPARE(rig.arrival(QStringLiteral("NL'24-7")).ringTime, kNowMs);
    // The quoted race code counted only its own race.
    rig.hand(reading(QStringLiteral("A0000001"), kNowMs));
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).order, 1);
    QCOMPARE(rig.logRows(), 3);
}

void TestArrival::logEntry_holdsTheArrival()
{
    Rig rig(2);
    rig.start();
    QSignalSpy back(&rig.bo, &PigeonBo::pigeonBack);
    rig.hand(reading(QStringLiteral("A0000002"), kNowMs - 42, 0, QStringLiteral("1234ABCD"), 4242));
    QCOMPARE(back.count(), 1);
    const PigeonRecord sent = back.first().at(0).value<PigeonRecord>();
    const QJsonObject entry =
        QJsonDocument::fromJson(rig.db.value(QStringLiteral("select LogInfo from Log where LogType=1")).toByteArray())
            .object();
    const QStringList keys{"assocNum", "backOrder", "backTimeEring", "backTimeUid", "eringNum", "gpsOnLine",
                           "gpsValid", "needSms", "raceCode", "randNumMarked", "randNumberBack", "uidBack"};
    QCOMPARE(entry.keys(), keys);
    QCOMPARE(entry.value("assocNum").toString(), QStringLiteral("NL-24-02"));
    QCOMPARE(entry.value("eringNum").toString(), QStringLiteral("A0000002"));
    QCOMPARE(entry.value("backTimeEring").toVariant().toLongLong(), kNowMs - 42);
    QCOMPARE(entry.value("randNumberBack").toInt(), 4242);
    QCOMPARE(entry.value("uidBack").toString(), QStringLiteral("1234ABCD"));
    QCOMPARE(sent.assocNum, QStringLiteral("NL-24-02"));
    QCOMPARE(sent.backTimeEring, kNowMs - 42);
    QCOMPARE(sent.backOrder, 1);
    QVERIFY(sent.needSms);
}

void TestArrival::saveArrival_onlyArrivalColumns_refusesChangedRow_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("stored");
    QTest::newRow("upload and SMS flags set meanwhile")
        << "update Record set SmsSendState=1,EringUploadState=1,UidUploadState=1" << true;
    QTest::newRow("row deleted") << "delete from Record" << false;
    QTest::newRow("ring reassigned") << "update Record set EringNum='A9999999'" << false;
    QTest::newRow("unbasketed") << "update Record set MarkTime=0" << false;
    QTest::newRow("moved to another race") << "update Record set RaceCode='R2K'" << false;
}

void TestArrival::saveArrival_onlyArrivalColumns_refusesChangedRow()
{
    QFETCH(QString, change);
    QFETCH(bool, stored);
    Rig rig;
    Storage *storage = Storage::instance();
    QSharedPointer<PigeonRecord> record = storage->findRecordByEring(QStringLiteral("A0000001"));
    QVERIFY(record);
    QVERIFY(rig.db.exec(change + QStringLiteral(" where AssocNum='NL-24-01'")));
    record->backTimeEring = kNowMs;
    record->backOrder = 1;
    QCOMPARE(storage->saveArrival(record.data()), stored);
    QCOMPARE(rig.logRows(), stored ? 1 : 0);
    if (stored) {
        QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).ringTime, kNowMs);
        QCOMPARE(rig.db.value(QStringLiteral("select SmsSendState+EringUploadState+UidUploadState from Record "
                                             "where AssocNum='NL-24-01'"))
                     .toInt(),
                 3);
    } else {
        QCOMPARE(rig.db.value(QStringLiteral("select count(*) from Record where BackTimeEring<>0")).toInt(), 0);
    }
}

void TestArrival::lockedDatabase_arrivalsWaitAndKeepOrder()
{
    Storage::setConnectOptions(QLatin1String(kShortBusy));
    Rig rig;
    rig.bo.setArrivalRetry({20});
    rig.start();
    MessageCapture capture;
    QSignalSpy back(&rig.bo, &PigeonBo::pigeonBack);
    QVERIFY(rig.db.exec(QStringLiteral("BEGIN IMMEDIATE")));
    rig.hand({reading(QStringLiteral("A0000003"), kNowMs - 3000), reading(QStringLiteral("A0000001"), kNowMs - 2000),
              reading(QStringLiteral("D0000001"), kNowMs - 1500), reading(QStringLiteral("A0000002"), kNowMs - 1000)});
    QTRY_VERIFY_WITH_TIMEOUT(capture.count(QStringLiteral("PigeonBo::onTagScaned VexException!")) >= 2, kWaitMs);
    QCOMPARE(back.count(), 0);
    QVERIFY(rig.db.exec(QStringLiteral("COMMIT")));

    QTRY_COMPARE_WITH_TIMEOUT(back.count(), 4, kWaitMs);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-03")).order, 1);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).order, 2);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).order, 3);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).ringTime, kNowMs - 1000);
    QCOMPARE(rig.arrival(QStringLiteral("T-01")).order, 1);
    QCOMPARE(rig.arrival(QStringLiteral("T-01")).ringTime, kNowMs - 1500);
    QCOMPARE(rig.logRows(), 4);
    QVERIFY(!capture.contains(QStringLiteral("dropped")));
}

// Storing that fails for longer than any number of tries: the readings are
// held, in order, with their times, and stored once writing works again.
void TestArrival::lockedLong_heldUntilStoredNoneDropped()
{
    Storage::setConnectOptions(QLatin1String(kShortBusy));
    Rig rig;
    rig.bo.setArrivalRetry({20});
    rig.start();
    MessageCapture capture;
    QSignalSpy back(&rig.bo, &PigeonBo::pigeonBack);
    QVERIFY(rig.db.exec(QStringLiteral("BEGIN IMMEDIATE")));
    rig.hand({reading(QStringLiteral("A0000001"), kNowMs - 2000), reading(QStringLiteral("A0000002"), kNowMs - 1000)});
    QTRY_VERIFY_WITH_TIMEOUT(capture.count(QStringLiteral("PigeonBo::onTagScaned VexException!")) >= 5, kWaitMs);
    QCOMPARE(rig.bo.heldArrivals(), 2);
    rig.hand(reading(QStringLiteral("A0000003"), kNowMs - 500)); // behind the held ones
    QCOMPARE(rig.bo.heldArrivals(), 3);
    QCOMPARE(back.count(), 0);
    QVERIFY(rig.db.exec(QStringLiteral("COMMIT")));

    QTRY_COMPARE_WITH_TIMEOUT(back.count(), 3, kWaitMs);
    QCOMPARE(rig.bo.heldArrivals(), 0);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).ringTime, kNowMs - 2000);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).order, 1);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).order, 2);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-03")).order, 3);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-03")).ringTime, kNowMs - 500);
    QCOMPARE(rig.logRows(), 3);
    QVERIFY(!capture.contains(QStringLiteral("dropped")));
}

void TestArrival::failedLogInsert_heldThenRetriedAsOneTransaction()
{
    Rig rig;
    rig.start();
    QSignalSpy back(&rig.bo, &PigeonBo::pigeonBack);
    // Every log insert fails, as on a full disk: the arrival is not stored
    // without its entry; it is held, not dropped.
    QVERIFY(rig.db.failOn(QStringLiteral("INSERT"), QStringLiteral("Log")));
    MessageCapture capture;
    rig.hand(reading(QStringLiteral("A0000001"), kNowMs - 100));
    QTRY_VERIFY_WITH_TIMEOUT(capture.count(QStringLiteral("PigeonBo::onTagScaned VexException!")) >= 4, kWaitMs);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).ringTime, qint64(0));
    QCOMPARE(rig.bo.heldArrivals(), 1);
    QCOMPARE(back.count(), 0);
    QCOMPARE(rig.prompts(), QStringList{});
    QVERIFY(rig.db.exec(QStringLiteral("DROP TRIGGER fail_INSERT_Log")));
    QTRY_COMPARE_WITH_TIMEOUT(back.count(), 1, kWaitMs);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).ringTime, kNowMs - 100);
    QVERIFY(!capture.contains(QStringLiteral("dropped")));

    // One failing statement (the update): the retry stores both, once.
    // Statements: find, race, count, begin, then the update fails.
    Storage::setFault(Storage::Fault::FailStatement, 5);
    rig.hand(reading(QStringLiteral("A0000002"), kNowMs));
    QTRY_COMPARE_WITH_TIMEOUT(back.count(), 2, kWaitMs);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).ringTime, kNowMs);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).order, 2);
    QCOMPARE(rig.logRows(), 2);
    QCOMPARE(rig.prompts().size(), 2);
}

// The engine stops while readings are held: the next engine on the same
// folder stores them first, with their own times and in their order, and a
// reading the module hands again after the restart adds nothing.
void TestArrival::heldReadings_surviveARestart_originalTimesAndOrder()
{
    Rig rig;
    rig.start();
    QVERIFY(rig.db.failOn(QStringLiteral("INSERT"), QStringLiteral("Log")));
    rig.hand({reading(QStringLiteral("A0000003"), kNowMs - 3000), reading(QStringLiteral("D0000001"), kNowMs - 2500),
              reading(QStringLiteral("A0000001"), kNowMs - 2000, 0, QStringLiteral("0A0B0C0D"), 7)});
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo.heldArrivals(), 3, kWaitMs);
    rig.bo.requestExit();
    rig.tick(1);
    QVERIFY(rig.bo.isFinished());
    QCOMPARE(rig.bo.heldArrivals(), 0);
    QVERIFY(rig.db.exec(QStringLiteral("DROP TRIGGER fail_INSERT_Log")));
    QCOMPARE(rig.logRows(), 0);

    PigeonBo next;
    next.setArrivalRetry({50});
    QSignalSpy back(&next, &PigeonBo::pigeonBack);
    next.start(); // replays at once
    QCOMPARE(back.count(), 3);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-03")).ringTime, kNowMs - 3000);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-03")).order, 1);
    QCOMPARE(rig.arrival(QStringLiteral("T-01")).ringTime, kNowMs - 2500);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).ringTime, kNowMs - 2000);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).order, 2);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).uid, QStringLiteral("0A0B0C0D"));
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).rand, 7);
    QCOMPARE(rig.logRows(), 3);

    // The module hands its list again, stamped now: nothing changes.
    std::unique_ptr<QThread> reader(QThread::create([&next] {
        LFTAG_INFO again = reading(QStringLiteral("A0000003"), kNowMs);
        next.notifyTagScaned(&again);
    }));
    reader->start();
    QVERIFY(reader->wait(kWaitMs));
    QCoreApplication::sendPostedEvents(&next);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-03")).ringTime, kNowMs - 3000);
    QCOMPARE(rig.logRows(), 3);
    // Nothing is held any more: a third start replays nothing.
    next.requestExit();
    QMetaObject::invokeMethod(&next, "onTickTime", Qt::DirectConnection);
    PigeonBo third;
    QSignalSpy none(&third, &PigeonBo::pigeonBack);
    third.start();
    QCOMPARE(none.count(), 0);
}

// The held-arrivals file cannot be written (here a folder stands in its
// place): the readings are held in memory only, and counted as such; the
// moment the file can be written they go into it, and from there survive a
// restart with their times.
void TestArrival::heldFileUnusable_heldInMemoryThenWrittenWhenItCan()
{
    Rig rig;
    const QString held = QLatin1String(ArrivalJournal::kFileName);
    QVERIFY(QDir().mkdir(held));
    rig.start();
    QVERIFY(rig.db.failOn(QStringLiteral("INSERT"), QStringLiteral("Log")));
    MessageCapture capture;
    rig.hand({reading(QStringLiteral("A0000001"), kNowMs - 2000), reading(QStringLiteral("D0000001"), kNowMs - 1500)});
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo.heldArrivals(), 2, kWaitMs);
    QCOMPARE(rig.bo.heldInMemoryOnly(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(capture.count(QStringLiteral("PigeonBo::onTagScaned VexException!")) >= 3, kWaitMs);
    QCOMPARE(rig.bo.heldInMemoryOnly(), 2); // still no file to write

    QVERIFY(QDir().rmdir(held));
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo.heldInMemoryOnly(), 0, kWaitMs);
    rig.hand(reading(QStringLiteral("A0000002"), kNowMs - 1000));
    QCOMPARE(rig.bo.heldArrivals(), 3);
    QCOMPARE(rig.bo.heldInMemoryOnly(), 0);

    rig.bo.requestExit();
    rig.tick(1);
    QVERIFY(!capture.contains(QStringLiteral("dropped")));
    QVERIFY(rig.db.exec(QStringLiteral("DROP TRIGGER fail_INSERT_Log")));
    PigeonBo next;
    next.setArrivalRetry({50});
    QSignalSpy back(&next, &PigeonBo::pigeonBack);
    next.start();
    QCOMPARE(back.count(), 3);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).ringTime, kNowMs - 2000);
    QCOMPARE(rig.arrival(QStringLiteral("T-01")).ringTime, kNowMs - 1500);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).ringTime, kNowMs - 1000);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).order, 2);
    next.requestExit();
    QMetaObject::invokeMethod(&next, "onTickTime", Qt::DirectConnection);
}

void TestArrival::heldReading_repeatedByTheReader_heldOnce_data()
{
    QTest::addColumn<QString>("heldUid");
    QTest::addColumn<QString>("repeatUid");
    QTest::addColumn<bool>("repeatHeld"); // it adds the uid's time
    const QString uid = QStringLiteral("0A0B0C0D");
    const QString noUid = QStringLiteral("00000000");
    QTest::newRow("no uid, then no uid") << QString() << QString() << false;
    QTest::newRow("a uid, then the same") << uid << uid << false;
    QTest::newRow("a uid, then none") << uid << QString() << false;
    QTest::newRow("a uid, then another") << uid << QStringLiteral("0E0E0E0E") << false;
    QTest::newRow("eight zeros, then none") << noUid << QString() << false;
    QTest::newRow("no uid, then a uid") << QString() << uid << true;
}

// A reader that delivers its readings again while they are held (as after a
// failed poll) does not make them count twice; a repeat that brings a uid
// the held reading lacks is held too, and gives the uid's time. The arrival
// keeps the first reading's time either way.
void TestArrival::heldReading_repeatedByTheReader_heldOnce()
{
    QFETCH(QString, heldUid);
    QFETCH(QString, repeatUid);
    QFETCH(bool, repeatHeld);
    Rig rig;
    rig.start();
    QVERIFY(rig.db.failOn(QStringLiteral("INSERT"), QStringLiteral("Log")));
    rig.hand({reading(QStringLiteral("A0000001"), kNowMs - 2000, 0, heldUid),
              reading(QStringLiteral("A0000002"), kNowMs - 1500)});
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo.heldArrivals(), 2, kWaitMs);
    rig.hand(reading(QStringLiteral("A0000001"), kNowMs - 1000, 0, repeatUid));
    QCOMPARE(rig.bo.heldArrivals(), repeatHeld ? 3 : 2);

    QVERIFY(rig.db.exec(QStringLiteral("DROP TRIGGER fail_INSERT_Log")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo.heldArrivals(), 0, kWaitMs);
    const Arrival first = rig.arrival(QStringLiteral("NL-24-01"));
    QCOMPARE(first.ringTime, kNowMs - 2000);
    QCOMPARE(first.order, 1);
    const bool heldWithUid = heldUid == QStringLiteral("0A0B0C0D");
    QCOMPARE(first.uidTime, repeatHeld ? kNowMs - 1000 : (heldWithUid ? kNowMs - 2000 : 0));
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).order, 2);
}

// The file keeps room ahead and grows by as much again; where it cannot
// grow (a file-size limit here, a full disk on the device) it refuses the
// reading, and takes it again as soon as it can grow.
void TestArrival::heldFile_growsPastItsRoomOrRefuses()
{
    StorageFixture db; // a working folder of its own
    constexpr int kRoom = 4;
    constexpr int kSlotBytes = 96;
    ArrivalJournal journal(kRoom);
    QList<QPair<int, LFTAG_INFO>> kept;
    QVERIFY(journal.open(&kept));
    QVERIFY(kept.isEmpty());
    QCOMPARE(journal.capacity(), kRoom);

    FileSizeCap cap(kRoom * kSlotBytes);
    QVERIFY(cap.isSet());
    for (int i = 0; i < kRoom; ++i)
        QCOMPARE(journal.append(reading(QStringLiteral("A000000%1").arg(i), kNowMs + i)), i);
    QCOMPARE(journal.append(reading(QStringLiteral("A0000009"), kNowMs + 9)), -1);
    QCOMPARE(journal.capacity(), kRoom);

    QVERIFY(cap.lift());
    QCOMPARE(journal.append(reading(QStringLiteral("A0000009"), kNowMs + 9)), kRoom);
    QCOMPARE(journal.capacity(), 2 * kRoom);
    journal.markDone(1);

    ArrivalJournal reopened(kRoom);
    QVERIFY(reopened.open(&kept));
    QCOMPARE(kept.size(), kRoom);
    QCOMPARE(kept.at(0).second.eRing, QStringLiteral("A0000000"));
    QCOMPARE(kept.at(1).first, 2);
    QCOMPARE(kept.last().second.time, kNowMs + 9);
}

// Done slots are written again; the order in which the readings were kept,
// not their places, is the order they come back in.
void TestArrival::heldFile_slotsUsedAgainKeepTheOrder()
{
    StorageFixture db;
    constexpr int kRoom = 4;
    const auto keptOrder = [](ArrivalJournal *journal) {
        QList<QPair<int, LFTAG_INFO>> kept;
        QStringList order;
        if (!journal->open(&kept))
            return order;
        for (const auto &entry : std::as_const(kept))
            order << QStringLiteral("%1@%2").arg(entry.second.eRing).arg(entry.first);
        return order;
    };
    ArrivalJournal journal(kRoom);
    QCOMPARE(keptOrder(&journal), QStringList());
    QCOMPARE(journal.appendAll({reading(QStringLiteral("A0000000"), kNowMs), reading(QStringLiteral("A0000001"), kNowMs + 1),
                                reading(QStringLiteral("A0000002"), kNowMs + 2), reading(QStringLiteral("A0000003"), kNowMs + 3)}),
             (QList<int>{0, 1, 2, 3}));
    journal.markDone(0);
    journal.markDone(2);
    journal.close();

    ArrivalJournal reopened(kRoom);
    QCOMPARE(keptOrder(&reopened), (QStringList{"A0000001@1", "A0000003@3"}));
    QCOMPARE(reopened.append(reading(QStringLiteral("A0000004"), kNowMs + 4)), 0);
    reopened.close();
    ArrivalJournal third(kRoom);
    QCOMPARE(keptOrder(&third), (QStringList{"A0000001@1", "A0000003@3", "A0000004@0"}));
}

// The file keeps room for an arrival of every pigeon of the loft and a
// margin, allocated at the start and again as the loft grows, so that a disk
// that fills later still takes every arrival of the loft's own pigeons.
void TestArrival::heldFile_roomForEveryPigeonOfTheLoft()
{
    constexpr int kLoft = 6000;
    Rig rig;
    QVERIFY(rig.db.exec(QStringLiteral("BEGIN")));
    for (int i = 0; i < kLoft; ++i) {
        QVERIFY(rig.db.exec(QStringLiteral("insert into Pigeon(AssocNum,EringNum) values('L-%1','%2')")
                                .arg(i)
                                .arg(0xE0000000 + i, 8, 16, QLatin1Char('0'))));
    }
    QVERIFY(rig.db.exec(QStringLiteral("COMMIT")));
    const int pigeons = rig.db.value(QStringLiteral("select count(*) from Pigeon")).toInt();
    QVERIFY(ArrivalJournal::roomFor(pigeons) > ArrivalJournal::kBaseSlots);
    rig.start();
    QCOMPARE(fileSlots(), qint64(ArrivalJournal::roomFor(pigeons)));

    // Pigeons registered on the clock: the next tick makes room for them.
    constexpr int kAdded = 3;
    for (int i = 0; i < kAdded; ++i) {
        PigeonInfo pigeon;
        pigeon.assocNum = QStringLiteral("NEW-%1").arg(i);
        pigeon.eringNum = QStringLiteral("F100000%1").arg(i);
        Storage::instance()->savePigeon(&pigeon);
    }
    rig.tick(1);
    QCOMPARE(fileSlots(), qint64(ArrivalJournal::roomFor(pigeons + kAdded)));
}

// Another connection holds the database: the engine waits for it inside its
// first try. The readings handed in meanwhile are in the held-arrivals file
// with their times by the time the hand-in returns (only then does the
// reader tell its module that the clock has them, so a power cut now loses
// none), the screen's counts say they are held and on disk, and once the
// lock goes each is stored once, in order, and leaves the file.
void TestArrival::heldDatabase_readingsOnDiskBeforeTheHandInReturns()
{
    // Far longer than the test: the engine is inside its first wait all along.
    Storage::setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=600000"));
    Rig rig;
    RunningEngine running([](PigeonBo &bo) { bo.setArrivalRetry({50}); });
    QVERIFY(running.startEngine());
    PigeonBo *bo = running.engine();
    MessageCapture capture;
    QVERIFY(rig.db.exec(QStringLiteral("BEGIN EXCLUSIVE")));

    QVERIFY(bo->notifyTagsScaned({reading(QStringLiteral("A0000003"), kNowMs - 3000),
                                  reading(QStringLiteral("A0000001"), kNowMs - 2000)}));
    QCOMPARE(heldInFile(), (QStringList{QStringLiteral("A0000003 %1").arg(kNowMs - 3000),
                                        QStringLiteral("A0000001 %1").arg(kNowMs - 2000)}));
    // The next poll, with a repeat of a waiting ring: one more reading.
    QVERIFY(bo->notifyTagsScaned({reading(QStringLiteral("A0000001"), kNowMs - 1500),
                                  reading(QStringLiteral("D0000001"), kNowMs - 1000)}));
    QCOMPARE(heldInFile().size(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(bo->heldArrivals(), 3, kWaitMs);
    QCOMPARE(bo->heldInMemoryOnly(), 0);
    QCOMPARE(running.arrivalCount(), 0);
    QVERIFY(!capture.contains(QStringLiteral("VexException")));

    QVERIFY(rig.db.exec(QStringLiteral("ROLLBACK")));
    QVERIFY(running.waitForArrivals(3, kWaitMs));
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-03")).order, 1);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-03")).ringTime, kNowMs - 3000);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).order, 2);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).ringTime, kNowMs - 2000);
    QCOMPARE(rig.arrival(QStringLiteral("T-01")).ringTime, kNowMs - 1000);
    QCOMPARE(rig.logRows(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(heldInFile(), QStringList(), kWaitMs);
    QCOMPARE(bo->heldArrivals(), 0);
}

void TestArrival::readerToldOnlyOfKeptReadings_data()
{
    QTest::addColumn<int>("rings");
    // What takes the readings first: the held-arrivals file, usable again
    // while the database is still held, or the database, freed while the
    // file still cannot be written.
    QTest::addColumn<bool>("fileFirst");
    QTest::newRow("1 ring, the file first") << 1 << true;
    QTest::newRow("1 ring, the database first") << 1 << false;
    QTest::newRow("10 rings, the file first") << 10 << true;
    QTest::newRow("50 rings, the database first") << 50 << false;
}

// The held-arrivals file cannot be written (a folder stands in its place)
// while another connection holds the database: the readings are held in
// memory only, so a hand-in answers that the reader must keep them, as
// often as the reader hands the same list again, which holds and shows
// nothing twice. The first hand-in after the file or the database took
// them answers that they are kept; each is stored once, with its first
// reading's time.
void TestArrival::readerToldOnlyOfKeptReadings()
{
    QFETCH(int, rings);
    QFETCH(bool, fileFirst);
    Storage::setConnectOptions(QLatin1String(kShortBusy));
    Rig rig;
    QList<LFTAG_INFO> list;
    QVERIFY(rig.db.exec(QStringLiteral("BEGIN")));
    for (int p = 0; p < rings; ++p) {
        const QString ring = QStringLiteral("D1%1").arg(p, 6, 16, QLatin1Char('0')).toUpper();
        rig.addRecord(QStringLiteral("K-%1").arg(p), ring, QStringLiteral("train"), 0);
        list << reading(ring, kNowMs - 10000 + p);
    }
    QVERIFY(rig.db.exec(QStringLiteral("COMMIT")));
    const QString held = QLatin1String(ArrivalJournal::kFileName);
    QVERIFY(QDir().mkdir(held));
    auto removeFolder = qScopeGuard([&held] { QDir().rmdir(held); });
    RunningEngine running([](PigeonBo &bo) { bo.setArrivalRetry({50}); });
    QVERIFY(running.startEngine());
    PigeonBo *bo = running.engine();
    QVERIFY(rig.db.exec(QStringLiteral("BEGIN EXCLUSIVE")));

    QVERIFY(!bo->notifyTagsScaned(list));
    QTRY_COMPARE_WITH_TIMEOUT(bo->heldInMemoryOnly(), rings, kWaitMs);
    QVERIFY(!bo->notifyTagsScaned(list)); // the reader's next poll
    QCOMPARE(bo->heldArrivals(), rings);
    QCOMPARE(running.arrivalCount(), 0);
    // The screens watching the readers were shown each ring once, not at
    // every poll.
    QCOMPARE(running.readingsHanded(), rings);

    if (fileFirst) {
        QVERIFY(QDir().rmdir(held));
        QVERIFY(bo->notifyTagsScaned(list));
        QCOMPARE(heldInFile().size(), rings);
        QCOMPARE(bo->heldInMemoryOnly(), 0);
        QCOMPARE(running.arrivalCount(), 0);
        QVERIFY(rig.db.exec(QStringLiteral("ROLLBACK")));
    } else {
        QVERIFY(rig.db.exec(QStringLiteral("ROLLBACK")));
        QVERIFY(running.waitForArrivals(rings, kWaitMs));
        // Stored: a poll's hand-in is kept once the engine has finished
        // them (just after it announced the last), though the file still
        // takes nothing.
        QTRY_VERIFY_WITH_TIMEOUT(bo->notifyTagsScaned(list), kWaitMs);
        QCOMPARE(running.readingsHanded(), rings);
    }
    QVERIFY(running.waitForArrivals(rings, kWaitMs));
    QCOMPARE(rig.logRows(), rings);
    for (int p = 0; p < rings; ++p)
        QCOMPARE(rig.arrival(QStringLiteral("K-%1").arg(p)).ringTime, kNowMs - 10000 + p);
    QCOMPARE(running.arrivalCount(), rings);
}

// A reader that is not told "received" keeps its readings with their first
// times and hands the whole list again with what came new, also after part
// of it was stored: what the engine finished or still holds is neither
// queued again nor shown again, the held count is what really waits, and
// the reader is told once every reading is stored.
void TestArrival::listHandedAgain_afterPartStored_nothingTwice()
{
    Rig rig;
    const QString held = QLatin1String(ArrivalJournal::kFileName);
    QVERIFY(QDir().mkdir(held));
    auto removeFolder = qScopeGuard([&held] { QDir().rmdir(held); });
    rig.start();
    QSignalSpy shown(&rig.bo, &PigeonBo::tagScaned);
    const LFTAG_INFO a = reading(QStringLiteral("A0000001"), kNowMs - 3000);
    const LFTAG_INFO b = reading(QStringLiteral("A0000002"), kNowMs - 2000);
    const LFTAG_INFO c = reading(QStringLiteral("D0000001"), kNowMs - 1000);
    // Stored, but only after the hand-in answered: the file takes nothing.
    QVERIFY(!rig.handList({a}));
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).ringTime, a.time);

    QVERIFY(rig.db.failOn(QStringLiteral("INSERT"), QStringLiteral("Log")));
    QVERIFY(!rig.handList({a, b, c}));
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo.heldInMemoryOnly(), 2, kWaitMs);
    for (int poll = 0; poll < 3; ++poll)
        QVERIFY(!rig.handList({a, b, c}));
    QCOMPARE(rig.bo.heldArrivals(), 2);
    QCOMPARE(rig.bo.heldInMemoryOnly(), 2);
    QCOMPARE(shown.count(), 3);

    QVERIFY(rig.db.exec(QStringLiteral("DROP TRIGGER fail_INSERT_Log")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo.heldArrivals(), 0, kWaitMs);
    QVERIFY(rig.handList({a, b, c}));
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).order, 1);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).order, 2);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).ringTime, b.time);
    QCOMPARE(rig.arrival(QStringLiteral("T-01")).ringTime, c.time);
    QCOMPARE(rig.logRows(), 3);
    QCOMPARE(shown.count(), 3);
}

// The module and the connector hand in one ring at the same moment while
// the file takes nothing: whichever queues it, the other finds it waiting,
// and neither is told "received" while it is held in memory only (the
// engine stores nothing meanwhile: its thread is this one).
void TestArrival::twoReaders_oneRing_neitherToldWhileInMemoryOnly()
{
    constexpr int kRounds = 300;
    Rig rig;
    const QString held = QLatin1String(ArrivalJournal::kFileName);
    QVERIFY(QDir().mkdir(held));
    auto removeFolder = qScopeGuard([&held] { QDir().rmdir(held); });
    rig.start();
    int told = 0;
    for (int round = 0; round < kRounds; ++round) {
        const QString ring = QStringLiteral("C1%1").arg(round, 6, 16, QLatin1Char('0')).toUpper();
        std::atomic<int> ready{0};
        std::atomic<int> kept{0};
        const auto reader = [&](qint64 time) {
            return QThread::create([&, time] {
                // Both hand in at once: each waits for the other to start.
                ++ready;
                while (ready.load() < 2)
                    QThread::yieldCurrentThread();
                if (rig.bo.notifyTagsScaned({reading(ring, time)}))
                    ++kept;
            });
        };
        std::unique_ptr<QThread> module(reader(kNowMs - 1000));
        std::unique_ptr<QThread> connector(reader(kNowMs - 990));
        module->start();
        connector->start();
        QVERIFY(module->wait(kWaitMs));
        QVERIFY(connector->wait(kWaitMs));
        told += kept;
    }
    QCOMPARE(told, 0);
}

void TestArrival::doneReadings_forgottenOnceNoReaderHandsThemAgain_data()
{
    QTest::addColumn<qint64>("heldEndedAgoMs"); // a reading last waited outside the file
    QTest::addColumn<qint64>("doneAgoMs");
    QTest::addColumn<int>("doneSince");
    QTest::addColumn<bool>("remembered");
    constexpr qint64 kBound = ArrivalBounds::kDoneRememberedMs;
    QTest::newRow("held now, done an hour ago") << qint64(0) << qint64(3600000) << 0 << true;
    QTest::newRow("hold ended within the bound, done an hour ago") << kBound - 1 << qint64(3600000) << 0 << true;
    QTest::newRow("hold ended at the bound, done an hour ago") << kBound << qint64(3600000) << 0 << false;
    QTest::newRow("hold ended long ago, done within the bound") << qint64(3600000) << kBound - 1 << 0 << true;
    QTest::newRow("hold ended long ago, done at the bound") << qint64(3600000) << kBound << 0 << false;
    QTest::newRow("held now, the most done since") << qint64(0) << qint64(0) << ArrivalBounds::kDoneRememberedMax - 1
                                                    << true;
    QTest::newRow("held now, more than the most") << qint64(0) << qint64(0) << ArrivalBounds::kDoneRememberedMax
                                                   << false;
}

// What the engine is done with is known as long as a reader may hand it
// again: a reader hands its whole list at every poll until every reading of
// it is kept, so for a few seconds past both the reading's finish and the
// end of the hold; never more than the longest list a module keeps.
void TestArrival::doneReadings_forgottenOnceNoReaderHandsThemAgain()
{
    QFETCH(qint64, heldEndedAgoMs);
    QFETCH(qint64, doneAgoMs);
    QFETCH(int, doneSince);
    QFETCH(bool, remembered);
    constexpr qint64 kPruneMs = 7200000;
    DoneReadings done;
    const DoneReadings::Key key = DoneReadings::keyOf(reading(QStringLiteral("A0000001"), kNowMs, 0, QString(), 7));
    done.add(key, kPruneMs - doneAgoMs);
    for (int i = 0; i < doneSince; ++i)
        done.add(DoneReadings::keyOf(reading(QStringLiteral("B0000001"), kNowMs + i)), kPruneMs);
    done.prune(kPruneMs, kPruneMs - heldEndedAgoMs, ArrivalBounds::kDoneRememberedMs,
               ArrivalBounds::kDoneRememberedMax);
    QCOMPARE(done.contains(key), remembered);
    // Another time, random number or uid is another reading.
    QVERIFY(!done.contains(DoneReadings::keyOf(reading(QStringLiteral("A0000001"), kNowMs + 1, 0, QString(), 7))));
    QVERIFY(!done.contains(DoneReadings::keyOf(reading(QStringLiteral("A0000001"), kNowMs, 0, QString(), 8))));
    QVERIFY(!done.contains(DoneReadings::keyOf(reading(QStringLiteral("A0000001"), kNowMs, 0, QStringLiteral("0A0B0C0D"), 7))));
    QVERIFY(done.size() <= ArrivalBounds::kDoneRememberedMax);
}

// A hold that outlasts the time finished readings are remembered: a reading
// stored early in it is handed again by its reader at every poll until the
// hold ends, and at the poll after: it is neither shown, queued nor held
// again.
void TestArrival::holdLongerThanRemembered_nothingTwice()
{
    constexpr qint64 kRememberedMs = 400;
    constexpr int kPollMs = 100;
    Rig rig;
    rig.bo.setDoneRememberedMs(kRememberedMs);
    const QString held = QLatin1String(ArrivalJournal::kFileName);
    QVERIFY(QDir().mkdir(held));
    auto removeFolder = qScopeGuard([&held] { QDir().rmdir(held); });
    rig.start();
    QSignalSpy shown(&rig.bo, &PigeonBo::tagScaned);
    const LFTAG_INFO early = reading(QStringLiteral("A0000001"), kNowMs - 3000);
    const LFTAG_INFO late = reading(QStringLiteral("A0000002"), kNowMs - 2000);
    QVERIFY(!rig.handList({early}));
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).ringTime, early.time);

    QVERIFY(rig.db.failOn(QStringLiteral("INSERT"), QStringLiteral("Log")));
    QElapsedTimer hold;
    hold.start();
    while (hold.elapsed() < 3 * kRememberedMs) {
        QVERIFY(!rig.handList({early, late}));
        QTest::qWait(kPollMs);
    }
    QCOMPARE(rig.bo.waitingInMemoryOnly(), 1);
    QVERIFY(rig.db.exec(QStringLiteral("DROP TRIGGER fail_INSERT_Log")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo.waitingArrivals(), 0, kWaitMs);
    QVERIFY(rig.handList({early, late}));
    QCOMPARE(rig.bo.waitingArrivals(), 0);
    QCOMPARE(shown.count(), 2);
    QCOMPARE(rig.logRows(), 2);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).ringTime, late.time);
}

// A pigeon read at the loft before its basketing (morning exercise) and at
// its landing: the connector's backlog holds both, and the engine judges
// each (the first is from before basketing, the second is the arrival); the
// module's live landing that comes while such a reading waits behind a
// failing store is the arrival too.
void TestArrival::readingBeforeBasketing_thenLanding_landingStored_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("liveLanding");
    const QString uid = QStringLiteral("0A0B0C0D");
    QTest::newRow("backlog, no uid") << QString() << false;
    QTest::newRow("backlog, a uid") << uid << false;
    QTest::newRow("live landing behind it, no uid") << QString() << true;
    QTest::newRow("live landing behind it, a uid") << uid << true;
}

void TestArrival::readingBeforeBasketing_thenLanding_landingStored()
{
    QFETCH(QString, uid);
    QFETCH(bool, liveLanding);
    Rig rig;
    rig.start();
    const LFTAG_INFO exercise = reading(QStringLiteral("A0000001"), kMarkMs - 600000, 1, uid, 3);
    const LFTAG_INFO landing = reading(QStringLiteral("A0000001"), kNowMs - 1000, liveLanding ? 0 : 1, uid, 4);
    if (liveLanding) {
        // Another pigeon's arrival fails to store; the reading from before
        // basketing waits behind it when the landing comes.
        QVERIFY(rig.db.failOn(QStringLiteral("INSERT"), QStringLiteral("Log")));
        rig.handList({reading(QStringLiteral("A0000002"), kNowMs - 2000), exercise});
        QTRY_COMPARE_WITH_TIMEOUT(rig.bo.heldArrivals(), 2, kWaitMs);
        rig.handList({landing});
        QVERIFY(rig.db.exec(QStringLiteral("DROP TRIGGER fail_INSERT_Log")));
    } else {
        rig.handList({exercise, landing});
    }
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo.waitingArrivals(), 0, kWaitMs);
    const Arrival arrival = rig.arrival(QStringLiteral("NL-24-01"));
    QCOMPARE(arrival.ringTime, landing.time);
    QCOMPARE(arrival.rand, 4);
    QCOMPARE(arrival.uidTime, uid.isEmpty() ? 0 : landing.time);
    QCOMPARE(arrival.order, liveLanding ? 2 : 1);
    QCOMPARE(rig.logRows(), liveLanding ? 2 : 1);
}

// A live reading that still waits stands for the later live readings of its
// ring, which add nothing once it is stored. Finished without being stored
// (here its record's row changed under it, so the update took no row), it
// makes none of them done: the first of them is judged in its place.
void TestArrival::repeatOfAReadingNotStored_judgedInItsPlace()
{
    Rig rig;
    rig.start();
    const LFTAG_INFO first = reading(QStringLiteral("A0000001"), kNowMs - 9000);
    const LFTAG_INFO repeat = reading(QStringLiteral("A0000001"), kNowMs - 1000);
    QVERIFY(rig.db.failOn(QStringLiteral("INSERT"), QStringLiteral("Log")));
    QVERIFY(rig.handList({first})); // in the held-arrivals file
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo.heldArrivals(), 1, kWaitMs);
    rig.tick(kHoldTicks); // the live ring's 5 s hold is over: the repeat is looked at
    QVERIFY(rig.handList({repeat}));
    QCOMPARE(rig.bo.waitingArrivals(), 1); // it goes with the first one

    QVERIFY(rig.db.exec(QStringLiteral("CREATE TRIGGER row_changed BEFORE UPDATE ON Record WHEN NEW.BackTimeEring=%1 "
                                       "BEGIN SELECT RAISE(IGNORE); END")
                            .arg(first.time)));
    QVERIFY(rig.db.exec(QStringLiteral("DROP TRIGGER fail_INSERT_Log")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo.waitingArrivals(), 0, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rig.arrival(QStringLiteral("NL-24-01")).ringTime, repeat.time, kWaitMs);
    QCOMPARE(rig.logRows(), 1);
    // Its reader is told once it is stored.
    QVERIFY(rig.handList({repeat}));
}

void TestArrival::readerStamped_beforeBasketing_noArrivalAndStandsForNothing_data()
{
    QTest::addColumn<bool>("landing");
    QTest::addColumn<bool>("samePoll"); // else a poll later, behind another pigeon's failing store
    QTest::addColumn<QString>("uid");
    const QString uid = QStringLiteral("0A0B0C0D");
    QTest::newRow("alone") << false << true << QString();
    QTest::newRow("alone, a uid") << false << true << uid;
    QTest::newRow("the landing in the same poll") << true << true << QString();
    QTest::newRow("the landing in the same poll, a uid") << true << true << uid;
    QTest::newRow("the landing a poll later, held") << true << false << QString();
    QTest::newRow("the landing a poll later, held, a uid") << true << false << uid;
}

// A connector's live record stamped by its reader before the pigeon's
// basketing: no arrival, and neither the ring's live hold nor a waiting
// reading lets it stand for the landing after it, which is the arrival
// with its own time.
void TestArrival::readerStamped_beforeBasketing_noArrivalAndStandsForNothing()
{
    QFETCH(bool, landing);
    QFETCH(bool, samePoll);
    QFETCH(QString, uid);
    Rig rig;
    rig.start();
    const LFTAG_INFO exercise = stampedByReader(reading(QStringLiteral("A0000001"), kMarkMs - 7200000, 0, uid, 3));
    const LFTAG_INFO landed = stampedByReader(reading(QStringLiteral("A0000001"), kNowMs - 1000, 0, uid, 4));
    const LFTAG_INFO other = reading(QStringLiteral("A0000002"), kNowMs - 2000);
    if (samePoll) {
        rig.handList(landing ? QList<LFTAG_INFO>{exercise, landed} : QList<LFTAG_INFO>{exercise});
    } else {
        QVERIFY(rig.db.failOn(QStringLiteral("INSERT"), QStringLiteral("Log")));
        rig.handList({other, exercise});
        QTRY_COMPARE_WITH_TIMEOUT(rig.bo.heldArrivals(), 2, kWaitMs);
        rig.handList({other, exercise, landed});
        QVERIFY(rig.db.exec(QStringLiteral("DROP TRIGGER fail_INSERT_Log")));
    }
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo.waitingArrivals(), 0, kWaitMs);
    const Arrival arrival = rig.arrival(QStringLiteral("NL-24-01"));
    QCOMPARE(arrival.ringTime, landing ? landed.time : 0);
    QCOMPARE(arrival.uidTime, landing && !uid.isEmpty() ? landed.time : 0);
    QCOMPARE(arrival.rand, landing ? 4 : 0);
    QCOMPARE(arrival.order, landing ? (samePoll ? 1 : 2) : 0);
    QCOMPARE(rig.logRows(), (landing ? 1 : 0) + (samePoll ? 0 : 1));
}

void TestArrival::onlyAClockStampedReadingStands_heldAcrossARestart_data()
{
    QTest::addColumn<LFTAG_INFO>("exercise");
    QTest::addColumn<LFTAG_INFO>("landing");
    QTest::addColumn<bool>("onePoll");
    const QString ring = QStringLiteral("A0000001");
    const qint64 before = kMarkMs - 600000;
    const qint64 landed = kNowMs - 1000;
    QTest::newRow("the connector's backlog") << stampedByReader(reading(ring, before, 1, QString(), 3))
                                             << stampedByReader(reading(ring, landed, 1, QString(), 4)) << true;
    QTest::newRow("the connector's live records") << stampedByReader(reading(ring, before, 0, QString(), 3))
                                                  << stampedByReader(reading(ring, landed, 0, QString(), 4)) << true;
    QTest::newRow("the connector's backlog, the module's landing")
        << stampedByReader(reading(ring, before, 1, QString(), 3)) << reading(ring, landed, 0, QString(), 4) << false;
}

// The reading from before basketing and the landing wait behind another
// pigeon's arrival whose store fails, their readers told "received" (each
// in the held-arrivals file, or going with a reading there); the engine
// stops and the next one starts on the same file. Had the landing gone with
// the earlier reading as its repeat, it would have been in memory only and
// lost with the stop: the landing is stored with its time, the earlier
// reading is no arrival.
void TestArrival::onlyAClockStampedReadingStands_heldAcrossARestart()
{
    QFETCH(LFTAG_INFO, exercise);
    QFETCH(LFTAG_INFO, landing);
    QFETCH(bool, onePoll);
    Rig rig;
    rig.start();
    QVERIFY(rig.db.failOn(QStringLiteral("INSERT"), QStringLiteral("Log")));
    QVERIFY(rig.handList({reading(QStringLiteral("A0000002"), kNowMs - 2000)}));
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo.heldArrivals(), 1, kWaitMs);
    if (onePoll) {
        QVERIFY(rig.handList({exercise, landing}));
    } else {
        QVERIFY(rig.handList({exercise}));
        QVERIFY(rig.handList({landing}));
    }
    rig.bo.requestExit();
    rig.tick(1);
    QVERIFY(rig.bo.isFinished());
    QVERIFY(rig.db.exec(QStringLiteral("DROP TRIGGER fail_INSERT_Log")));

    PigeonBo next;
    next.setArrivalRetry({50});
    next.start(); // replays at once
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).order, 1);
    const Arrival arrival = rig.arrival(QStringLiteral("NL-24-01"));
    QCOMPARE(arrival.ringTime, landing.time);
    QCOMPARE(arrival.rand, 4);
    QCOMPARE(arrival.order, 2);
    QCOMPARE(rig.logRows(), 2);
    next.requestExit();
    QMetaObject::invokeMethod(&next, "onTickTime", Qt::DirectConnection);
}

// Files written before the slots kept whether the reader stamped the time
// (and, older still, before they had a sequence) open and replay: a stored
// reading there came from a connector's memory, with its reader's time; of
// a live one the file cannot tell, and it counts as the clock's. The new
// layout keeps the word either way.
void TestArrival::heldFile_earlierLayouts_stillReplayed()
{
    StorageFixture db;
    {
        QFile file{QLatin1String(ArrivalJournal::kFileName)};
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(heldSlot("A0000001 7 - 1 1700000000001"));               // no sequence: slot 0 first
        file.write(heldSlot("A0000002 8 0A0B0C0D 0 1700000000002 5"));      // sequence 5
        file.write(heldSlot("A0000003 9 - 1 1700000000003 4"));             // sequence 4
        file.write(heldSlot("A0000004 1 - 0 1700000000004 6 1"));          // this layout, by its reader
        file.write(heldSlot("A0000005 1 - 0 1700000000005 7 2"));          // no such source: damaged
    }
    ArrivalJournal journal;
    QList<QPair<int, LFTAG_INFO>> kept;
    QVERIFY(journal.open(&kept));
    QStringList got;
    for (const auto &entry : std::as_const(kept)) {
        const LFTAG_INFO &tag = entry.second;
        got << QStringLiteral("%1@%2 %3 %4 %5 %6 %7")
                   .arg(tag.eRing)
                   .arg(entry.first)
                   .arg(tag.randNum)
                   .arg(tag.uid.isEmpty() ? QStringLiteral("-") : tag.uid)
                   .arg(tag.stored)
                   .arg(tag.time - kNowMs)
                   .arg(tag.timeFromReader ? QStringLiteral("reader") : QStringLiteral("clock"));
    }
    QCOMPARE(got, (QStringList{"A0000001@0 7 - 1 1 reader", "A0000003@2 9 - 1 3 reader",
                               "A0000002@1 8 0A0B0C0D 0 2 clock", "A0000004@3 1 - 0 4 reader"}));

    const int slot = journal.append(stampedByReader(reading(QStringLiteral("A0000006"), kNowMs + 6)));
    QVERIFY(slot >= 0);
    journal.close();
    ArrivalJournal reopened;
    QVERIFY(reopened.open(&kept));
    QCOMPARE(kept.last().first, slot);
    QVERIFY(kept.last().second.timeFromReader);
    QCOMPARE(kept.last().second.stored, 0);
}

// The live reading a repeat goes with is finished without being stored,
// while the held-arrivals file is full and cannot grow: the repeat, judged
// in its place, takes its slot at once instead of waiting in memory only
// (its reader was told "received" long ago) while its own store waits for
// the database. Here the first does not fit the race's reader correction,
// a turn-down that needs no write, so that the repeat's store is the first
// to wait; the times are chosen for that alone.
void TestArrival::repeatsOfAReadingNotStored_fileFull_takeItsSlot()
{
    // Far longer than the test: the repeat's store waits all along.
    Storage::setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=600000"));
    Rig rig;
    constexpr qint64 kResidual = kMaxMs - kNowMs;
    rig.addRace(QStringLiteral("EDGE"), 3, 0, kResidual);
    rig.addRecord(QStringLiteral("ED-1"), QStringLiteral("F0000003"), QStringLiteral("EDGE"), kMarkMs);
    RunningEngine running([](PigeonBo &bo) { bo.setArrivalRetry({50}); });
    QVERIFY(running.startEngine());
    PigeonBo *bo = running.engine();
    // Everything below is handed in before the engine judges any of it.
    QSemaphore judge;
    QMetaObject::invokeMethod(bo, [&judge] { judge.acquire(); }, Qt::QueuedConnection);
    auto release = qScopeGuard([&judge] { judge.release(); });

    // The file cannot grow, and rings of no pigeon fill its room.
    FileSizeCap cap(fileSlots() * ArrivalJournal::kSlotBytes);
    QVERIFY(cap.isSet());
    const LFTAG_INFO first = reading(QStringLiteral("F0000003"), kNowMs + 1);
    const LFTAG_INFO between = reading(QStringLiteral("0BADCAFE"), kNowMs + 2); // ends the first's live hold
    const LFTAG_INFO repeat = reading(QStringLiteral("F0000003"), kNowMs - 1000, 0, QString(), 5);
    QVERIFY(bo->notifyTagsScaned({first, between, repeat}));
    QCOMPARE(bo->waitingArrivals(), 2); // the repeat goes with the first
    QList<LFTAG_INFO> strays;
    for (qint64 n = 1; n <= fileSlots() - 2; ++n)
        strays << reading(QStringLiteral("9%1").arg(n, 7, 16, QLatin1Char('0')).toUpper(), kNowMs - 5000);
    QVERIFY(bo->notifyTagsScaned(strays));
    QCOMPARE(heldInFile().size(), int(fileSlots()));

    QVERIFY(rig.db.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    auto unlock = qScopeGuard([&rig] { rig.db.exec(QStringLiteral("ROLLBACK")); });
    release.dismiss();
    judge.release();
    const QString repeatHeld = QStringLiteral("F0000003 %1").arg(repeat.time);
    QTRY_VERIFY_WITH_TIMEOUT(heldInFile().contains(repeatHeld), kWaitMs);
    QVERIFY(!heldInFile().contains(QStringLiteral("F0000003 %1").arg(first.time)));
    QCOMPARE(running.arrivalCount(), 0);

    QVERIFY(cap.lift());
    unlock.dismiss();
    QVERIFY(rig.db.exec(QStringLiteral("ROLLBACK")));
    QVERIFY(running.waitForArrivals(1, kWaitMs));
    const Arrival arrival = rig.arrival(QStringLiteral("ED-1"));
    QCOMPARE(arrival.ringTime, repeat.time + kResidual);
    QCOMPARE(arrival.rand, 5);
    QTRY_VERIFY_WITH_TIMEOUT(!heldInFile().contains(repeatHeld), kWaitMs);
}

void TestArrival::finishedEngine_ignoresQueuedReadings()
{
    Rig rig;
    rig.start();
    std::unique_ptr<QThread> reader(QThread::create([&rig] {
        LFTAG_INFO tag = reading(QStringLiteral("A0000001"), kNowMs);
        rig.bo.notifyTagScaned(&tag);
    }));
    reader->start();
    QVERIFY(reader->wait(kWaitMs));
    rig.bo.requestExit();
    rig.tick(1); // stops the engine while the reading is still queued
    QVERIFY(rig.bo.isFinished());
    QCoreApplication::sendPostedEvents(&rig.bo);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).ringTime, qint64(0));
    QCOMPARE(rig.logRows(), 0);
}

void TestArrival::readingFromAReceiverInTheEngineThread_waitsItsTurn()
{
    Rig rig;
    rig.start();
    // A receiver in the engine's own thread hands in further readings while
    // the first arrival is being announced: they are processed after it.
    QStringList order;
    int next = 2;
    connect(&rig.bo, &PigeonBo::pigeonBack, &rig.bo, [&](const PigeonRecord &record) {
        order << record.eringNum;
        while (next <= 3) {
            LFTAG_INFO tag = reading(QStringLiteral("A000000%1").arg(next++), kNowMs);
            rig.bo.notifyTagScaned(&tag);
        }
    }, Qt::DirectConnection);
    rig.hand(reading(QStringLiteral("A0000001"), kNowMs - 10));
    QCOMPARE(order, (QStringList{"A0000001", "A0000002", "A0000003"}));
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-01")).order, 1);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-02")).order, 2);
    QCOMPARE(rig.arrival(QStringLiteral("NL-24-03")).order, 3);
}

QTEST_GUILESS_MAIN(TestArrival)
#include "tst_arrival.moc"
