#include "device/modulelife.h"

#include "device/rfidservice.h"
#include "race/arrivalbounds.h"
#include "race/pigeonbo.h"

#include "innermodulepeer.h"
#include "moduleloft.h"
#include "runningengine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>


namespace {

const char kId[] = "5A0C1B17";

QString ringOf(int n)
{
    return ModuleLoft::ringOf(n);
}

QByteArray stampOf(qint64 serial)
{
    QByteArray bytes;
    for (int i = 0; i < 8; ++i)
        bytes.append(char((quint64(serial) >> (8 * i)) & 0xFF));
    return bytes;
}

// The inner module as the clock sees it through version numbers: a list of
// readings, each with the version that brought it, that it keeps whole or
// lets go of at the version the clock sends; a restart empties it and
// numbers from 1 again. Each reading carries a serial the clock never sees.
struct ModuleModel
{
    struct Entry
    {
        qint64 serial = 0;
        LFTAG_INFO tag;
        quint32 version = 0;
    };

    bool letsGo = false;
    QString id = QLatin1String(kId);
    quint32 version = 1;
    QList<Entry> list;
    QList<Entry> view;

    void restart()
    {
        list.clear();
        view.clear();
        version = 1;
    }
    // Rings landing at once: one version step.
    void read(const QList<QPair<qint64, LFTAG_INFO>> &readings)
    {
        ++version;
        for (const auto &r : readings)
            list.append(Entry{r.first, r.second, version});
    }
    // The count listed to a clock holding held.
    quint32 exchange(quint32 held)
    {
        if (letsGo && held > 0)
            list.removeIf([held](const Entry &e) { return e.version <= held; });
        view.clear();
        for (const Entry &e : std::as_const(list)) {
            if (e.version > held)
                view.append(e);
        }
        return quint32(view.size());
    }
};

LFTAG_INFO tagOf(const QString &ring, int rand, const QByteArray &reserved = QByteArray(8, '\0'))
{
    LFTAG_INFO tag;
    tag.eRing = ring;
    tag.uid = QStringLiteral("00000000");
    tag.randNum = rand;
    tag.extId = QStringLiteral("00000000");
    tag.reserved = reserved;
    return tag;
}

// The polling thread's use of the record, step for step: a probe from
// version 0 at each connection, the restart rules within one, the readings
// fetched past those fetched, and a version taken only once recorded.
struct ClockModel
{
    explicit ClockModel(const QString &filePath)
        : path(filePath)
        , life(filePath)
    {
        life.load();
    }

    // A new connection: the verdict.
    ModuleLife::Verdict connect(ModuleModel &module)
    {
        const quint32 count = module.exchange(0);
        const ModuleLife::Verdict verdict = life.check(
            module.id, module.version, count, [&module](quint32 i) { return module.view.at(i).tag; },
            ModuleLife::Pending{module.id, held, fetched});
        seenVersion = module.version;
        if (!verdict.keepsPending)
            fetched.clear();
        held = verdict.held;
        connected = true;
        return verdict;
    }
    // One poll; the serials handed in, in order. kept: the engine keeps them.
    QList<qint64> poll(ModuleModel &module, bool kept)
    {
        const quint32 count = module.exchange(held);
        const bool restarted = module.version < seenVersion || count < quint32(fetched.size());
        seenVersion = restarted ? module.version : qMax(seenVersion, module.version);
        if (restarted) {
            held = 0;
            fetched.clear();
            return {};
        }
        QList<qint64> handed;
        if (module.version == held)
            return handed;
        for (quint32 i = quint32(fetched.size()); i < count; ++i) {
            fetched.append(module.view.at(i).tag);
            handed.append(module.view.at(i).serial);
        }
        if (kept && life.take(module.id, held, module.version, fetched)) {
            held = module.version;
            fetched.clear();
        }
        return handed;
    }

    QString path;
    ModuleLife life;
    quint32 held = 0;
    quint32 seenVersion = 0;
    QList<LFTAG_INFO> fetched;
    bool connected = false;
};

} // namespace

// Carries the engine's readings into the test thread.
class LifeRelay : public QObject
{
    Q_OBJECT
signals:
    void tag(LFTAG_INFO tag);
};

namespace {

constexpr int kWaitMs = 15000;
constexpr int kStopMs = 5000;
const RFIDService::Timing kFast{20, 200};

// A loft and the module peer that outlive the clock: the engine and the
// polling thread are started, and stopped as a kill would leave things (no
// version sent, the held-arrivals file as it is), as often as a test likes.
struct ClockRig : ModuleLoft
{
    explicit ClockRig(int pigeons)
        : ModuleLoft(pigeons)
    {
    }
    ~ClockRig() { kill(); }
    void setLetsGo(bool letsGo)
    {
        peer.setBehaviour(letsGo ? InnerModulePeer::Behaviour::LetsGo : InnerModulePeer::Behaviour::Keeps);
    }
    // Ring 0 worn by no pigeon of the loft, and a folder where the record of
    // the module's life goes, so that no version can be taken.
    bool ringZeroUnwornAndNoRecord()
    {
        return db.exec(QStringLiteral("delete from Record where EringNum='%1'").arg(ringOf(0)))
            && QDir().mkdir(QLatin1String(ModuleLife::kFileName));
    }
    // rememberMs: how long the engine remembers a reading it finished.
    bool start(qint64 rememberMs = ArrivalBounds::kDoneRememberedMs)
    {
        engine = std::make_unique<RunningEngine>([rememberMs](PigeonBo &bo) {
            bo.setArrivalRetry({50});
            bo.setDoneRememberedMs(rememberMs);
        });
        if (!engine->startEngine())
            return false;
        QObject::connect(engine->engine(), &PigeonBo::tagScaned, &relay, &LifeRelay::tag);
        rfid = std::make_unique<RFIDService>(QStringLiteral("/dev/ttyS3"), 0x311);
        rfid->setTiming(kFast);
        rfid->start();
        return morePolls(2);
    }
    void kill()
    {
        if (rfid) {
            rfid->requestExit();
            rfid->wait(kStopMs);
        }
        rfid.reset();
        engine.reset();
    }

    LifeRelay relay;
    std::unique_ptr<RunningEngine> engine;
    std::unique_ptr<RFIDService> rfid;
};

// One row for each of the module's behaviours.
void addBehaviourRows()
{
    QTest::addColumn<bool>("letsGo");
    QTest::newRow("keeps") << false;
    QTest::newRow("lets go") << true;
}

// The time each ring was first shown with.
QHash<QString, qint64> firstShown(const QSignalSpy &spy)
{
    QHash<QString, qint64> times;
    for (const QList<QVariant> &args : spy) {
        const LFTAG_INFO tag = args.at(0).value<LFTAG_INFO>();
        if (!times.contains(tag.eRing))
            times.insert(tag.eRing, tag.time);
    }
    return times;
}

} // namespace

// The record of the module life whose readings the clock judged: kept on
// disk so that it survives the clock, and compared at each connection with
// a few readings of the module's list from version 0, so that neither side's
// restart skips a reading or hands one in again.
class TestModuleLife : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void record_damagedIsNoRecord_data();
    void record_damagedIsNoRecord();
    void take_onDiskBeforeItReturns();
    void take_unwritable_versionNotTaken();
    void check_data();
    void check();
    void model_nothingLostNothingTwice_data();
    void model_nothingLostNothingTwice();
    void clockRestart_nothingJudgedAgain_data();
    void clockRestart_nothingJudgedAgain();
    void noVersionTaken_keptReadingJudgedOnce_data();
    void noVersionTaken_keptReadingJudgedOnce();
    void noVersionTaken_laterReadingOfTheRingJudged_data();
    void noVersionTaken_laterReadingOfTheRingJudged();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString filePath() const { return dir->filePath(QLatin1String(ModuleLife::kFileName)); }
};

void TestModuleLife::initTestCase()
{
    qRegisterMetaType<LFTAG_INFO>("LFTAG_INFO");
}

void TestModuleLife::init()
{
    // Each version taken is synced: in memory, a model run of thousands of
    // them does not wait for a disk.
    dir = QDir(QStringLiteral("/dev/shm")).exists()
        ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/tst_modulelife-XXXXXX"))
        : std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestModuleLife::cleanup()
{
    dir.reset();
}

void TestModuleLife::record_damagedIsNoRecord_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("whole") << "";
    QTest::newRow("empty") << "empty";
    QTest::newRow("cut short") << "cut";
    QTest::newRow("a digit changed") << "digit";
    QTest::newRow("a line lost") << "line";
    QTest::newRow("check changed") << "check";
}

// A record read back is the one written, bytes 20-27 and empty fields too;
// anything else a file holds (torn, damaged, empty) is no record: the
// module's next list is then read whole.
void TestModuleLife::record_damagedIsNoRecord()
{
    QFETCH(QString, damage);
    ModuleLife::Record record;
    record.valid = true;
    record.moduleId = QLatin1String(kId);
    record.version = 24;
    record.handedIn = 23;
    record.batch = 3;
    record.first = ModuleLife::markOf(tagOf(ringOf(1), 7, QByteArray::fromHex("0102030405060708")));
    record.last = ModuleLife::markOf(tagOf(ringOf(23), 65535));
    record.last.uid.clear();
    record.batchFirst = ModuleLife::markOf(tagOf(ringOf(21), 0, QByteArray()));
    QByteArray text = ModuleLife::encode(record);
    if (damage == QLatin1String("empty"))
        text.clear();
    else if (damage == QLatin1String("cut"))
        text.chop(20);
    else if (damage == QLatin1String("digit"))
        text.replace("version 24", "version 25");
    else if (damage == QLatin1String("line"))
        text.replace(text.indexOf("handed"), text.indexOf('\n', text.indexOf("handed")) - text.indexOf("handed") + 1, "");
    else if (damage == QLatin1String("check"))
        text.replace(text.size() - 3, 1, text.at(text.size() - 3) == '0' ? "1" : "0");
    const ModuleLife::Record back = ModuleLife::decode(text);
    QCOMPARE(back.valid, damage.isEmpty());
    if (!damage.isEmpty())
        return;
    QCOMPARE(back.moduleId, record.moduleId);
    QCOMPARE(back.version, record.version);
    QCOMPARE(back.handedIn, record.handedIn);
    QCOMPARE(back.batch, record.batch);
    QVERIFY(back.first == record.first);
    QVERIFY(back.last == record.last);
    QVERIFY(back.batchFirst == record.batchFirst);
}

// Each version taken is on disk when take returns, for a clock that starts
// again; a write torn by a power cut (the newer slot damaged) leaves the
// record before it.
void TestModuleLife::take_onDiskBeforeItReturns()
{
    {
        ModuleLife life(filePath());
        life.load();
        QVERIFY(!life.record().valid);
        QVERIFY(life.take(QLatin1String(kId), 0, 3, {tagOf(ringOf(1), 1), tagOf(ringOf(2), 2)}));
        QVERIFY(life.take(QLatin1String(kId), 3, 4, {tagOf(ringOf(3), 3)}));
    }
    QCOMPARE(QFileInfo(filePath()).size(), qint64(2 * ModuleLife::kSlotBytes));
    ModuleLife again(filePath());
    again.load();
    const ModuleLife::Record &r = again.record();
    QVERIFY(r.valid);
    QCOMPARE(r.version, 4u);
    QCOMPARE(r.handedIn, 3u);
    QCOMPARE(r.batch, 1u);
    QCOMPARE(r.first.eRing, ringOf(1));
    QCOMPARE(r.last.eRing, ringOf(3));
    QCOMPARE(r.batchFirst.eRing, ringOf(3));

    // The newer record (the second, in the slot of even sequence) torn.
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(40));
    QVERIFY(file.write("torn") == 4);
    file.close();
    ModuleLife torn(filePath());
    torn.load();
    QVERIFY(torn.record().valid);
    QCOMPARE(torn.record().version, 3u);
    QCOMPARE(torn.record().handedIn, 2u);
    // And written on from there, into the torn slot's place.
    QVERIFY(torn.take(QLatin1String(kId), 3, 5, {tagOf(ringOf(4), 4)}));
    ModuleLife after(filePath());
    after.load();
    QCOMPARE(after.record().version, 5u);
    QCOMPARE(after.record().handedIn, 3u);

    // Another module id starts the count afresh.
    QVERIFY(after.take(QStringLiteral("11223344"), 5, 2, {tagOf(ringOf(9), 9)}));
    QCOMPARE(after.record().handedIn, 1u);
    QCOMPARE(after.record().first.eRing, ringOf(9));
}

// A record that cannot be written (here a folder in the file's place): take
// says so, and the record in memory and on disk stays the old one, so that
// the version is not sent.
void TestModuleLife::take_unwritable_versionNotTaken()
{
    ModuleLife life(filePath());
    life.load();
    QVERIFY(life.take(QLatin1String(kId), 0, 2, {tagOf(ringOf(1), 1)}));
    const QString aside = filePath() + QStringLiteral(".aside");
    QVERIFY(QFile::rename(filePath(), aside));
    QVERIFY(QDir().mkdir(filePath()));
    QVERIFY(!life.take(QLatin1String(kId), 2, 3, {tagOf(ringOf(2), 2)}));
    QCOMPARE(life.record().version, 2u);
    QVERIFY(QDir().rmdir(filePath()));
    QVERIFY(QFile::rename(aside, filePath()));
    ModuleLife again(filePath());
    again.load();
    QCOMPARE(again.record().version, 2u);
}

void TestModuleLife::check_data()
{
    QTest::addColumn<bool>("letsGo");
    QTest::addColumn<int>("before");       // rings stored one by one, each version taken
    QTest::addColumn<bool>("sent");        // the last version taken reached the module
    QTest::addColumn<bool>("restart");
    QTest::addColumn<bool>("otherModule"); // another module answers in its place
    QTest::addColumn<int>("after");        // rings read since, one by one
    QTest::addColumn<bool>("sameLife");
    QTest::addColumn<int>("handedListed");
    for (const bool letsGo : {false, true}) {
        const char *b = letsGo ? "lets go" : "keeps";
        QTest::addRow("%s, first start", b) << letsGo << 0 << true << false << false << 3 << false << 0;
        // Letting go of all it was told: what it lists is new, as in a new life.
        QTest::addRow("%s, 3 home, 2 more", b) << letsGo << 3 << true << false << false << 2 << !letsGo << (letsGo ? 0 : 3);
        QTest::addRow("%s, 3 home, version not sent", b) << letsGo << 3 << false << false << false << 2 << true << (letsGo ? 1 : 3);
        // The clock at version 4, the module restarts and reads 3 rings:
        // its version is back at 4.
        QTest::addRow("%s, restart, 3 rings to the same version", b) << letsGo << 3 << true << true << false << 3 << false << 0;
        QTest::addRow("%s, restart, 20 rings past it", b) << letsGo << 3 << true << true << false << 20 << false << 0;
        QTest::addRow("%s, restart, version not sent", b) << letsGo << 3 << false << true << false << 5 << false << 0;
        QTest::addRow("%s, another module with a life as long", b) << letsGo << 3 << true << false << true << 2 << false << 0;
        QTest::addRow("%s, restart, nothing read", b) << letsGo << 3 << true << true << false << 0 << false << 0;
    }
}

// The verdict from the answer to version 0 and the readings it lists, at
// most four of them read, however long the list.
void TestModuleLife::check()
{
    QFETCH(bool, letsGo);
    QFETCH(int, before);
    QFETCH(bool, sent);
    QFETCH(bool, restart);
    QFETCH(bool, otherModule);
    QFETCH(int, after);
    QFETCH(bool, sameLife);
    QFETCH(int, handedListed);
    ModuleModel module;
    module.letsGo = letsGo;
    ModuleLife life(filePath());
    quint32 held = 0;
    for (int p = 0; p < before; ++p) {
        module.read({{p, tagOf(ringOf(p), p)}});
        const quint32 count = module.exchange(held);
        QCOMPARE(count, 1u);
        QVERIFY(life.take(module.id, held, module.version, {module.view.at(0).tag}));
        held = module.version;
        if (sent || p + 1 < before)
            module.exchange(held);
    }
    if (restart)
        module.restart();
    if (otherModule) {
        // The same rings in the same order, and more: only the id tells.
        module.id = QStringLiteral("11223344");
        module.restart();
        for (int p = 0; p < before; ++p)
            module.read({{200 + p, tagOf(ringOf(p), p)}});
    }
    for (int p = 0; p < after; ++p)
        module.read({{100 + p, tagOf(ringOf(before + p), before + p)}});
    ModuleLife reloaded(filePath());
    reloaded.load();
    int reads = 0;
    const quint32 count = module.exchange(0);
    const ModuleLife::Verdict verdict = reloaded.check(module.id, module.version, count, [&](quint32 i) {
        ++reads;
        return module.view.at(i).tag;
    });
    QCOMPARE(verdict.sameLife, sameLife);
    QCOMPARE(int(verdict.handedListed), handedListed);
    QVERIFY2(reads <= 4, qPrintable(QString::number(reads)));
}

void TestModuleLife::model_nothingLostNothingTwice_data()
{
    QTest::addColumn<bool>("letsGo");
    QTest::addColumn<bool>("stamps"); // the module fills bytes 20-27 with its own time
    QTest::addColumn<quint32>("seed");
    for (const bool letsGo : {false, true}) {
        for (const quint32 seed : {7u, 1966u, 20261214u}) {
            QTest::addRow("%s, stamped, seed %u", letsGo ? "lets go" : "keeps", seed) << letsGo << true << seed;
        }
        QTest::addRow("%s, unstamped, seed 42", letsGo ? "lets go" : "keeps") << letsGo << false << 42u;
    }
}

// A seeded run of module lives, landings, link failures, module restarts
// and clock restarts (also between a hand-in and the version's record),
// with holds where the engine does not keep a poll's readings. Every reading
// the module listed while the clock could reach it is handed in, and none
// is handed in again once its version was taken; a reading handed in whose
// version was not taken when the clock stopped is handed in again (the
// held-arrivals file keeps its first time), and nothing else is.
// Stamped, a small loft lands again and again; unstamped, every landing is
// a ring of its own (the same pigeon with the same number at the places
// compared is what the record cannot tell apart, see ModuleLife::check).
void TestModuleLife::model_nothingLostNothingTwice()
{
    QFETCH(bool, letsGo);
    QFETCH(bool, stamps);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    ModuleModel module;
    module.letsGo = letsGo;
    auto clock = std::make_unique<ClockModel>(filePath());
    QSet<qint64> reachable;   // listed to a poll of the clock (which fetches what is new)
    QSet<qint64> handed;      // handed in at least once
    QSet<qint64> notTaken;    // handed in, version not yet taken
    QHash<QString, int> counts;
    qint64 serial = 0;
    const auto noteListed = [&] {
        for (const ModuleModel::Entry &e : std::as_const(module.list))
            reachable.insert(e.serial);
    };
    const auto handIn = [&](const QList<qint64> &serials, bool taken) -> bool {
        for (const qint64 s : serials) {
            if (handed.contains(s) && !notTaken.contains(s)) {
                qWarning("reading %lld handed in again after its version was taken", s);
                return false;
            }
            if (notTaken.contains(s))
                ++counts[QStringLiteral("again, its version not taken")];
            handed.insert(s);
            notTaken.insert(s);
        }
        if (taken)
            notTaken.clear();
        return true;
    };
    const auto poll = [&](bool kept) -> bool {
        noteListed();
        const quint32 before = clock->held;
        const QList<qint64> got = clock->poll(module, kept);
        const bool taken = clock->held != before && clock->held != 0;
        return handIn(got, taken);
    };
    const auto land = [&](int rings) {
        QList<QPair<qint64, LFTAG_INFO>> readings;
        for (int i = 0; i < rings; ++i) {
            ++serial;
            const int pigeon = stamps ? int(random.bounded(12)) : int(serial);
            readings.append({serial, tagOf(ringOf(pigeon), pigeon, stamps ? stampOf(serial) : QByteArray(8, '\0'))});
        }
        module.read(readings);
    };
    for (int step = 0; step < 4000; ++step) {
        const quint32 roll = random.bounded(100);
        if (roll < 40) {
            land(random.bounded(10) == 0 ? 2 + int(random.bounded(3)) : 1);
        } else if (roll < 80) {
            if (!clock->connected) {
                const ModuleLife::Record before = clock->life.record();
                const bool pending = !clock->fetched.isEmpty();
                const ModuleLife::Verdict verdict = clock->connect(module);
                counts[verdict.sameLife ? QStringLiteral("same life") : QStringLiteral("new life")]++;
                if (verdict.sameLife && verdict.handedListed > 0 && verdict.handedListed != before.handedIn)
                    ++counts[QStringLiteral("batch still held")];
                if (pending && verdict.keepsPending)
                    ++counts[QStringLiteral("fetched, not taken, kept")];
            } else {
                QVERIFY(poll(random.bounded(5) != 0));
            }
        } else if (roll < 86) {
            clock->connected = false;
            ++counts[QStringLiteral("link failures")];
        } else if (roll < 91) {
            module.restart();
            clock->connected = false; // silent while it boots
            ++counts[QStringLiteral("module restarts")];
        } else if (roll < 96) {
            if (clock->connected && random.bounded(2) == 0) {
                // Killed between a hand-in and its version's record.
                QVERIFY(poll(false));
                ++counts[QStringLiteral("kills before the record")];
            }
            clock = std::make_unique<ClockModel>(filePath());
            ++counts[QStringLiteral("clock kills")];
        } else if (clock->connected) {
            QVERIFY(poll(true));
        }
    }
    // Settled: connected, kept, until the module has nothing new.
    if (!clock->connected)
        clock->connect(module);
    for (int i = 0; i < 4; ++i)
        QVERIFY(poll(true));
    QCOMPARE(clock->held, module.version);
    const QSet<qint64> lost = reachable - handed;
    QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("%1 readings lost of %2").arg(lost.size()).arg(reachable.size())));
    // What the run exercised.
    QVERIFY2(reachable.size() > 1000, qPrintable(QString::number(reachable.size())));
    for (const char *what : {"same life", "new life", "link failures", "module restarts", "clock kills",
                             "kills before the record", "again, its version not taken"}) {
        QVERIFY2(counts.value(QLatin1String(what)) >= 20,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(what)).arg(counts.value(QLatin1String(what)))));
    }
    // A link failure while readings wait to be taken (rarer: a hold, then
    // a failure before the next take).
    QVERIFY2(counts.value(QStringLiteral("fetched, not taken, kept")) >= 3,
             qPrintable(QString::number(counts.value(QStringLiteral("fetched, not taken, kept")))));
    // Only a module that lets go can still hold just the last batch.
    if (letsGo)
        QVERIFY2(counts.value(QStringLiteral("batch still held")) >= 5,
                 qPrintable(QString::number(counts.value(QStringLiteral("batch still held")))));
    else
        QCOMPARE(counts.value(QStringLiteral("batch still held")), 0);
}

void TestModuleLife::clockRestart_nothingJudgedAgain_data()
{
    QTest::addColumn<bool>("letsGo");
    QTest::addColumn<bool>("moduleRestarted"); // while the clock was down, and a ring read since
    for (const bool letsGo : {false, true}) {
        const char *b = letsGo ? "lets go" : "keeps";
        QTest::addRow("%s, module running", b) << letsGo << false;
        QTest::addRow("%s, module restarted meanwhile", b) << letsGo << true;
    }
}

// The clock stops as a kill would leave it (a crash, a watchdog) while the
// module keeps its power and its list, and starts again: a reading from
// before a pigeon's basketing, judged then, gives that pigeon no arrival
// now; rings stored before are not stored again; a ring handed in whose
// version was not taken (it waits in the held-arrivals file) is stored once
// with its first time; and a ring read since is stored.
void TestModuleLife::clockRestart_nothingJudgedAgain()
{
    QFETCH(bool, letsGo);
    QFETCH(bool, moduleRestarted);
    ClockRig rig(6);
    QVERIFY(rig.db.exec(QStringLiteral("delete from Record where EringNum='%1'").arg(ringOf(0))));
    rig.setLetsGo(letsGo);
    QSignalSpy shown(&rig.relay, &LifeRelay::tag);
    QVERIFY(rig.start());

    // Pigeon 0 walks over the antenna before it is basketed: no arrival.
    rig.peer.presentTag(ringOf(0));
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, kWaitMs);
    QVERIFY(rig.waitForVersionTaken());
    for (int p = 1; p <= 2; ++p)
        rig.peer.presentTag(ringOf(p));
    QVERIFY(rig.engine->waitForArrivals(2, kWaitMs));
    QVERIFY(rig.waitForVersionTaken());

    // Ring 3 is handed in and kept in the held-arrivals file, the database
    // held; its version cannot be recorded (a folder in the record's place),
    // so it is not taken.
    const QString lifeFile = QLatin1String(ModuleLife::kFileName);
    QVERIFY(QFile::rename(lifeFile, lifeFile + QStringLiteral(".aside")));
    QVERIFY(QDir().mkdir(lifeFile));
    QVERIFY(rig.db.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    rig.peer.presentTag(ringOf(3));
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 4, kWaitMs);
    QVERIFY(rig.morePolls(3));
    QVERIFY(rig.versionHeld() < rig.peer.tagVersion());
    rig.kill();
    QVERIFY(rig.db.exec(QStringLiteral("ROLLBACK")));
    QVERIFY(QDir().rmdir(lifeFile));
    QVERIFY(QFile::rename(lifeFile + QStringLiteral(".aside"), lifeFile));
    QCOMPARE(rig.stored(), 2);

    // Meanwhile pigeon 0 is basketed.
    QVERIFY(rig.basket(0));
    int expected = 4; // 1, 2, 3 and 5
    if (moduleRestarted) {
        rig.peer.reboot();
        rig.peer.presentTag(ringOf(4));
        ++expected;
    }
    const QHash<QString, qint64> before = firstShown(shown);
    QVERIFY(rig.start());
    rig.peer.presentTag(ringOf(5));
    QVERIFY(rig.engine->waitForArrivals(expected - 2, kWaitMs));
    QVERIFY(rig.waitForVersionTaken());
    QVERIFY(rig.morePolls(3));
    QCOMPARE(rig.storedTime(ringOf(0)), 0);
    QCOMPARE(rig.stored(), expected);
    QCOMPARE(rig.logged(), expected);
    for (int p = 1; p <= 3; ++p)
        QCOMPARE(rig.storedTime(ringOf(p)), before.value(ringOf(p)));
    QTRY_VERIFY_WITH_TIMEOUT(firstShown(shown).contains(ringOf(5)), kWaitMs);
    const QHash<QString, qint64> after = firstShown(shown);
    // Listed again by a module that kept it, ring 3 is known by its first
    // time: not shown (nor handed in) as a new reading.
    int shownAgain = 0;
    for (const QList<QVariant> &args : std::as_const(shown))
        shownAgain += args.at(0).value<LFTAG_INFO>().eRing == ringOf(3) ? 1 : 0;
    QCOMPARE(shownAgain, 1);
    QCOMPARE(rig.storedTime(ringOf(5)), after.value(ringOf(5)));
    if (moduleRestarted)
        QCOMPARE(rig.storedTime(ringOf(4)), after.value(ringOf(4)));
}

void TestModuleLife::noVersionTaken_keptReadingJudgedOnce_data()
{
    addBehaviourRows();
}

// While no version can be taken (a folder in the record's place), a reading
// the engine keeps is not handed in again: handed at every poll, it would be
// judged afresh once the engine no longer remembers it, and ring 0, read
// while no pigeon wore it, would give its pigeon, basketed since, an arrival
// at the time of that reading.
void TestModuleLife::noVersionTaken_keptReadingJudgedOnce()
{
    QFETCH(bool, letsGo);
    ClockRig rig(2);
    rig.setLetsGo(letsGo);
    QVERIFY(rig.ringZeroUnwornAndNoRecord());
    QSignalSpy shown(&rig.relay, &LifeRelay::tag);
    constexpr qint64 kRememberMs = 200;
    QVERIFY(rig.start(kRememberMs));

    rig.peer.presentTag(ringOf(0));
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, kWaitMs);
    rig.peer.presentTag(ringOf(1)); // ends ring 0's run on the board
    QVERIFY(rig.engine->waitForArrivals(1, kWaitMs));
    QVERIFY(rig.basket(0));
    // Ten polls at the module's period: five times what the engine remembers.
    QVERIFY(rig.morePolls(10));
    QCOMPARE(rig.versionHeld(), 0u);
    QCOMPARE(rig.stored(), 1);
    QCOMPARE(rig.storedTime(ringOf(0)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 2, kWaitMs);
}

void TestModuleLife::noVersionTaken_laterReadingOfTheRingJudged_data()
{
    addBehaviourRows();
}

// Until a run takes a version, a reading is given the first time of one the
// engine knows only when an earlier run handed that one in. Here no version
// can be taken (a folder in the record's place): ring 0, read while no
// pigeon wears it (no arrival), is read again once its pigeon is basketed,
// and that later reading is judged with its own time, an arrival.
void TestModuleLife::noVersionTaken_laterReadingOfTheRingJudged()
{
    QFETCH(bool, letsGo);
    ClockRig rig(2);
    rig.setLetsGo(letsGo);
    QVERIFY(rig.ringZeroUnwornAndNoRecord());
    QSignalSpy shown(&rig.relay, &LifeRelay::tag);
    QVERIFY(rig.start());

    rig.peer.presentTag(ringOf(0));
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, kWaitMs);
    rig.peer.presentTag(ringOf(1)); // ends ring 0's run on the board
    QVERIFY(rig.engine->waitForArrivals(1, kWaitMs));
    QVERIFY(rig.basket(0));
    rig.peer.presentTag(ringOf(0));
    QVERIFY(rig.engine->waitForArrivals(2, kWaitMs));
    QCOMPARE(rig.versionHeld(), 0u);
    QCOMPARE(rig.stored(), 2);
    QVERIFY(rig.storedTime(ringOf(0)) > firstShown(shown).value(ringOf(0)));
}

QTEST_GUILESS_MAIN(TestModuleLife)
#include "tst_modulelife.moc"
