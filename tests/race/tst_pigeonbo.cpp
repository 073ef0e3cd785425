/*
 * Tests the race engine object on a temporary database and a simulated board, calling its tick
 * slot directly so that engine time moves in fixed 50 ms steps. The Engine helper initialises the
 * hardware, sets mains present and starts the engine. runTicks drives the mains GPIO tick by tick
 * and reports the first tick at which ServiceFactory's exit-request count changed. The power-watch
 * cases check exit timing, that short gaps cause no exit, and that a failing log write still gives
 * one exit. The remaining cases cover the held ring, the life cycle, tag hand-over, the settings
 * cache and its saves, the phones, races, the system id and concurrent callers; the worker threads
 * call Storage::destroy before they end.
 */
#include "core/locationinfo.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "core/vexexception.h"
#include "device/hardware_control.h"
#include "device/rfidservice.h"
#include "race/pigeonbo.h"
#include "storage/loftinfo.h"
#include "storage/storage.h"

#include "innermodulepeer.h"
#include "messagecapture.h"
#include "storagefixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace {
// The simulated GPIO line read as mains: 1 means present, 0 means cut; tests write it through the
// fixture root.
constexpr int kGpioMains = 51;
// Converts tick counts to engine time, e.g. 78 ticks is 3900 ms and 98 ticks is 4900 ms.
constexpr int kTickMs = 50;
// Upper bound for joining threads and for the QTRY wait on the RFID service.
constexpr int kWaitMs = 10000;
// Counts power-off log entries, so a test can assert that exactly one or none was written.
const char kPowerLostRows[] = "select count(*) from Log where LogType=15 and LogInfo='{\"reason\":\"Power Lost\"}'";

// A started engine on a fresh database of a simulated board-2 device, ticked
// by hand: each tick() is 50 ms of engine time.
struct Engine
{
    // Mains is set present before start, so the power watch begins on a powered board.
    Engine()
    {
        HardwareControl::init(0);
        db.root().setGpio(kGpioMains, 1);
        bo.start();
    }
    // Runs before the members are destroyed, which happens in reverse declaration order: bo first,
    // then db.
    ~Engine() { Storage::destroy(); }

    // Calls the slot synchronously on this thread, so each call is exactly one tick and needs no
    // timer or event loop.
    void tick() { QMetaObject::invokeMethod(&bo, "onTickTime", Qt::DirectConnection); }
    void setMains(bool on) { db.root().setGpio(kGpioMains, on ? 1 : 0); }
    int powerLostRows() const { return db.value(QLatin1String(kPowerLostRows)).toInt(); }

    // Declared before bo, so the fixture is built first and torn down last and the engine never
    // outlives its database.
    StorageFixture db;
    PigeonBo bo;
};

// Runs ticks 0..count-1 with mains as mainsAt(tick) says; the tick at which
// an exit was first requested, or -1.
int runTicks(Engine &engine, int count, const std::function<bool(int)> &mainsAt)
{
    // Exit requests are counted relative to this baseline, because the count is read through a
    // static call and is not reset here.
    const int before = ServiceFactory::exitRequestCount();
    // Matches the constructor's GPIO value, so the GPIO is only written on a change; e.g. a cut
    // from tick 5 onward writes once, at tick 5.
    bool mains = true;
    int exitTick = -1;
    for (int n = 0; n < count; ++n) {
        if (mainsAt(n) != mains) {
            mains = mainsAt(n);
            engine.setMains(mains);
        }
        engine.tick();
        // Only the first request sets exitTick; callers check the total number of requests
        // separately.
        if (exitTick < 0 && ServiceFactory::exitRequestCount() != before)
            exitTick = n;
    }
    return exitTick;
}
} // namespace

// The race engine object: its power watch, ring hold, life cycle, caches and
// getters, driven tick by tick on a simulated device and a temporary database.
class TestPigeonBo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void powerWatch_mainsPresent_neverExits();
    void powerWatch_cutForGood_exitsOnceWithinWindow_data();
    void powerWatch_cutForGood_exitsOnceWithinWindow();
    void powerWatch_gaps_noExit_data();
    void powerWatch_gaps_noExit();
    void powerWatch_failingLogWrite_stillExitsOnce();
    void start_databaseFailure_keepsDefaultsAndWatchesPower();

    void lastEring_heldFor5s();
    void isFinished_beforeDuringAfter();
    void tagScaned_fromAnotherThread_reachesSlotQueued();

    void reflushCache_loadsSettings_data();
    void reflushCache_loadsSettings();
    void saveLoftInfo_movesZoneAndKeepsGivenCredentials();
    void saveNotifyPhones_storesAndCaches();
    void hasActiveRace_data();
    void hasActiveRace();
    void getSystemId_askedUntilKnownThenKept();
    void getGpsInfo_withoutModem_noFix();

    void threads_gettersAndSettersWhileTicking();
    void reloadOverlappingSaves_endsWithTheNewestValues();
};

void TestPigeonBo::initTestCase()
{
    // Lets LFTAG_INFO travel through queued signals and be read back from QSignalSpy through
    // QVariant::value.
    qRegisterMetaType<LFTAG_INFO>("LFTAG_INFO");
}

void TestPigeonBo::powerWatch_mainsPresent_neverExits()
{
    Engine engine;
    // 60 s of ticks: mains is sampled every 21st and always resets the watch.
    QCOMPARE(runTicks(engine, 1200, [](int) { return true; }), -1);
    QCOMPARE(engine.powerLostRows(), 0);
    QVERIFY(!engine.bo.isFinished());
}

void TestPigeonBo::powerWatch_cutForGood_exitsOnceWithinWindow_data()
{
    QTest::addColumn<int>("cutTick");
    // Every phase of the 21-tick sampling cycle gives a delay of its own.
    for (int cut : {0, 1, 5, 10, 20, 21, 40, 333})
        QTest::addRow("cut at tick %d", cut) << cut;
}

void TestPigeonBo::powerWatch_cutForGood_exitsOnceWithinWindow()
{
    QFETCH(int, cutTick);
    Engine engine;
    const int before = ServiceFactory::exitRequestCount();
    // Mains is on for ticks below cutTick and off from then on; the 300 extra ticks (15 s) leave
    // room well past the window.
    const int exitTick = runTicks(engine, cutTick + 300, [cutTick](int n) { return n < cutTick; });
    QVERIFY(exitTick >= 0);
    // The tick that finds mains gone is the first one after the cut.
    const int delayMs = (exitTick - cutTick + 1) * kTickMs;
    // Worked case: with a cut at tick 10 and an exit at tick 88, (88 - 10 + 1) * 50 = 3950 ms. The
    // window therefore accepts 79 to 100 ticks after the cut.
    QVERIFY2(delayMs >= 3950 && delayMs <= 5000, qPrintable(QString::number(delayMs)));
    // Ticking goes on for up to about 200 ticks after the exit, yet only one request may be made.
    QCOMPARE(ServiceFactory::exitRequestCount() - before, 1);
    QCOMPARE(engine.powerLostRows(), 1);
}

void TestPigeonBo::powerWatch_gaps_noExit_data()
{
    QTest::addColumn<int>("cutTick");
    QTest::addColumn<int>("gapTicks");
    // Gaps of 1 tick and of 78 ticks (3.9 s, one tick under the 79-tick lower edge), each at three
    // phases of the sampling cycle.
    for (int phase : {0, 7, 20}) {
        QTest::addRow("one tick, phase %d", phase) << 100 + phase << 1;
        QTest::addRow("3.9 s, phase %d", phase) << 100 + phase << 78;
    }
    QTest::newRow("3.9 s twice") << 100 << 78;
}

void TestPigeonBo::powerWatch_gaps_noExit()
{
    QFETCH(int, cutTick);
    QFETCH(int, gapTicks);
    Engine engine;
    // The table has no column for the repeat, so the data tag selects it.
    const bool twice = QByteArray(QTest::currentDataTag()) == "3.9 s twice";
    // 30 ticks (1.5 s) of mains between the two gaps.
    const int secondCut = cutTick + gapTicks + 30;
    const int exitTick = runTicks(engine, cutTick + 400, [=](int n) {
        const bool first = n >= cutTick && n < cutTick + gapTicks;
        const bool second = twice && n >= secondCut && n < secondCut + gapTicks;
        return !first && !second;
    });
    QCOMPARE(exitTick, -1);
    QCOMPARE(engine.powerLostRows(), 0);
}

void TestPigeonBo::powerWatch_failingLogWrite_stillExitsOnce()
{
    Engine engine;
    MessageCapture capture;
    const int before = ServiceFactory::exitRequestCount();
    // Mains is already cut before the first tick, so the watch sees no power from tick 0.
    engine.setMains(false);
    // The next statement of any thread is the power-off entry.
    Storage::setFault(Storage::Fault::FailStatement, 1);
    const int exitTick = runTicks(engine, 300, [](int) { return false; });
    Storage::setFault(Storage::Fault::None);
    QVERIFY(exitTick >= 0);
    QCOMPARE(ServiceFactory::exitRequestCount() - before, 1);
    // The injected failure hits the power-off entry, so no row exists; the exception is logged
    // once and the exit is still requested.
    QCOMPARE(engine.powerLostRows(), 0);
    QCOMPARE(capture.count(QStringLiteral("PigeonBo::onTickTime VexException!")), 1);
}

void TestPigeonBo::start_databaseFailure_keepsDefaultsAndWatchesPower()
{
    // Built by hand rather than with Engine, so that the fault can be armed before start.
    StorageFixture db;
    HardwareControl::init(0);
    // These row values must not show up afterwards: getLoftNum stays empty because the load
    // failed.
    db.exec(QStringLiteral("update LOFTINFO set LoftNum='L-7',TimeZone=3600 where id=1"));
    MessageCapture capture;
    PigeonBo bo;
    // Drains earlier notices, so the next takeNotice returns only what start produced.
    while (!ServiceFactory::takeNotice().isEmpty()) {
    }
    Storage::setFault(Storage::Fault::FailStatement, 1);
    bo.start();
    Storage::setFault(Storage::Fault::None);
    QVERIFY(capture.contains(QStringLiteral("PigeonBo::start VexException!")));
    // Not only a log line: the window shows it.
    QCOMPARE(ServiceFactory::takeNotice(), QStringLiteral("injected statement failure"));
    QVERIFY(!bo.isFinished());
    QCOMPARE(bo.getLoftNum(), QString()); // the defaults stay

    // After the failed start, 100 ticks (5 s) without mains still give one exit, so the power
    // watch runs anyway.
    db.root().setGpio(kGpioMains, 0);
    const int before = ServiceFactory::exitRequestCount();
    for (int n = 0; n < 100; ++n)
        QMetaObject::invokeMethod(&bo, "onTickTime", Qt::DirectConnection);
    QCOMPARE(ServiceFactory::exitRequestCount() - before, 1);
    // Storage is released by hand because there is no Engine destructor here.
    Storage::destroy();
}

void TestPigeonBo::lastEring_heldFor5s()
{
    Engine engine;
    engine.bo.cacheLastEring(QStringLiteral("0A0B0C0D"));
    for (int n = 0; n < 98; ++n) // 4.9 s
        engine.tick();
    QCOMPARE(engine.bo.getLastEring(), QStringLiteral("0A0B0C0D"));
    for (int n = 0; n < 4; ++n) // 5.1 s
        engine.tick();
    // The hold clears to a null string, not just an empty one.
    QVERIFY(engine.bo.getLastEring().isNull());

    // A new ring restarts the hold; a reload forgets it.
    engine.bo.cacheLastEring(QStringLiteral("11111111"));
    engine.tick();
    QCOMPARE(engine.bo.getLastEring(), QStringLiteral("11111111"));
    engine.bo.reflushCache();
    QVERIFY(engine.bo.getLastEring().isNull());
}

void TestPigeonBo::isFinished_beforeDuringAfter()
{
    StorageFixture db;
    HardwareControl::init(0);
    MessageCapture capture;
    PigeonBo bo;
    // Before start the engine reports finished.
    QVERIFY(bo.isFinished());
    bo.start();
    QVERIFY(!bo.isFinished());
    bo.requestExit();
    QVERIFY(!bo.isFinished()); // the next tick stops it
    QMetaObject::invokeMethod(&bo, "onTickTime", Qt::DirectConnection);
    QVERIFY(bo.isFinished());
    QCOMPARE(capture.count(QStringLiteral("PigeonService Exit!")), 1);
    // Readings no longer reach the slot once stopped.
    LFTAG_INFO tag;
    tag.eRing = QStringLiteral("DEADBEEF");
    bo.notifyTagScaned(&tag);
    // Lets any queued delivery run before checking that no message naming onTagScaned was logged.
    QCoreApplication::processEvents();
    QVERIFY(!capture.contains(QStringLiteral("onTagScaned")));
    Storage::destroy();
}

void TestPigeonBo::tagScaned_fromAnotherThread_reachesSlotQueued()
{
    Engine engine;
    MessageCapture capture;
    QSignalSpy spy(&engine.bo, &PigeonBo::tagScaned);
    // tag lives on the reader thread's stack and is changed right after the call. The spy still
    // seeing the first value shows that the signal carried a copy.
    std::unique_ptr<QThread> reader(QThread::create([&engine] {
        LFTAG_INFO tag;
        tag.eRing = QStringLiteral("12345678");
        tag.randNum = 77;
        engine.bo.notifyTagScaned(&tag);
        tag.eRing = QStringLiteral("CHANGED!"); // the engine holds its own copy
    }));
    reader->start();
    // The spy is checked right after the join, with no event processing in between.
    QVERIFY(reader->wait(kWaitMs));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).value<LFTAG_INFO>().eRing, QStringLiteral("12345678"));
    // The live reading is the held ring from the moment it is handed in, so
    // that the reader's next poll finds a repeat of it dropped at once.
    QCOMPARE(engine.bo.getLastEring(), QStringLiteral("12345678"));
}

void TestPigeonBo::reflushCache_loadsSettings_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    // An empty stored language falls back to EN for ServiceFactory::lang.
    QTest::newRow("empty language") << QString() << QStringLiteral("EN");
    QTest::newRow("German") << QStringLiteral("DE") << QStringLiteral("DE");
}

void TestPigeonBo::reflushCache_loadsSettings()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    Engine engine;
    // A value the reload must replace, so the comparison shows that reflushCache set it.
    ServiceFactory::setLang(QStringLiteral("XX"));
    engine.db.exec(QStringLiteral("update LOFTINFO set Language='%1',TimeZone=-18000,HostIp='up.example',"
                                  "HostPath='/rpc',Apn='web',VoiceMode=356,Password='pw' where id=1")
                       .arg(language));
    // A padded code and an all-blank one: the expected list holds only the trimmed first, so
    // blanks are dropped.
    engine.db.exec(QStringLiteral("update Phone set phonecode='  +4412 ' where id=1"));
    engine.db.exec(QStringLiteral("update Phone set phonecode='   ' where id=2"));
    Storage::instance()->setParam(QStringLiteral("gsmNet"), QStringLiteral("46000"));
    // Reset so that the -18000 seen after the reload can only come from the row.
    UTC::setTimeZone(0);

    engine.bo.reflushCache();
    QCOMPARE(ServiceFactory::lang(), expected);
    QCOMPARE(UTC::_timezone.load(), -18000);
    QCOMPARE(engine.bo.getTimeZone(), -18000);
    QCOMPARE(engine.bo.getHostIP(), QStringLiteral("up.example"));
    QCOMPARE(engine.bo.getSmdPath(), QStringLiteral("/rpc"));
    QCOMPARE(engine.bo.getApn(), QStringLiteral("web"));
    QCOMPARE(engine.bo.getVoiceMode(), 356);
    QCOMPARE(engine.bo.getPassword(), QStringLiteral("pw"));
    QCOMPARE(engine.bo.getNet(), QStringLiteral("46000"));
    QCOMPARE(engine.bo.getNotifyPhones(), QList<QString>{QStringLiteral("+4412")});
    // The cached loft info keeps the language as stored (null when empty); only ServiceFactory
    // gets the EN fallback.
    QCOMPARE(engine.bo.getLoftInfo().language, language.isNull() ? QString() : language);
    // Restores the global zone for later tests.
    UTC::setTimeZone(0);
}

void TestPigeonBo::saveLoftInfo_movesZoneAndKeepsGivenCredentials()
{
    Engine engine;
    UTC::setTimeZone(0);
    LoftInfo info = engine.bo.getLoftInfo();
    info.loftNum = QStringLiteral("NL-2024-1");
    info.password = QStringLiteral("s3cret");
    info.timeZone = 7200;
    // The apostrophe checks that the value reaches the stored row intact.
    info.ownerName = QStringLiteral("O'Brien");
    // The cache takes the given number and password, while the zone also moves the global UTC
    // offset.
    engine.bo.saveLoftInfo(&info);

    QCOMPARE(UTC::_timezone.load(), 7200);
    QCOMPARE(engine.bo.getLoftNum(), QStringLiteral("NL-2024-1"));
    QCOMPARE(engine.bo.getPassword(), QStringLiteral("s3cret"));
    QCOMPARE(engine.bo.getLoftInfo().ownerName, QStringLiteral("O'Brien"));
    // The stored row keeps its own number and password.
    QCOMPARE(engine.db.value(QStringLiteral("select LoftNum from LOFTINFO where id=1")).toString(), QString());
    QCOMPARE(engine.db.value(QStringLiteral("select TimeZone from LOFTINFO where id=1")).toInt(), 7200);
    QCOMPARE(engine.db.value(QStringLiteral("select OwnerName from LOFTINFO where id=1")).toString(),
             QStringLiteral("O'Brien"));
    UTC::setTimeZone(0);
}

void TestPigeonBo::saveNotifyPhones_storesAndCaches()
{
    Engine engine;
    engine.bo.saveNotifyPhones({QStringLiteral("111"), QStringLiteral("222")});
    QCOMPARE(engine.bo.getNotifyPhones(), (QList<QString>{QStringLiteral("111"), QStringLiteral("222")}));
    QCOMPARE(engine.db.value(QStringLiteral("select count(*) from Phone")).toInt(), 2);
    QCOMPARE(Storage::instance()->queryPhoneCode(), (QList<QString>{QStringLiteral("111"), QStringLiteral("222")}));
    // An empty list clears both the cache and the Phone table.
    engine.bo.saveNotifyPhones({});
    QVERIFY(engine.bo.getNotifyPhones().isEmpty());
    QCOMPARE(engine.db.value(QStringLiteral("select count(*) from Phone")).toInt(), 0);
}

void TestPigeonBo::hasActiveRace_data()
{
    QTest::addColumn<int>("valid");
    QTest::addColumn<qint64>("markReaderTime");
    QTest::addColumn<bool>("active");
    // The rows vary Valid and MarkReaderTime; a nonzero MarkReaderTime turns the otherwise
    // inactive "new" row active.
    QTest::newRow("running") << 3 << qint64(0) << true;
    QTest::newRow("new") << 1 << qint64(0) << false;
    QTest::newRow("new, basketing synchronised") << 1 << qint64(1700000000000LL) << true;
    QTest::newRow("stopped") << 4 << qint64(1700000000000LL) << false;
    QTest::newRow("closed and uploaded") << 12 << qint64(1700000000000LL) << false;
}

void TestPigeonBo::hasActiveRace()
{
    QFETCH(int, valid);
    QFETCH(qint64, markReaderTime);
    QFETCH(bool, active);
    Engine engine;
    // A fresh database holds no race.
    QVERIFY(!engine.bo.hasActiveRace());
    QVERIFY(engine.db.exec(QStringLiteral("insert into Race(RaceCode,RaceName,Valid,MarkReaderTime,OtherData) "
                                          "values('R1','Race',%1,%2,'{\"nomination\":1}')")
                               .arg(valid)
                               .arg(markReaderTime)));
    QCOMPARE(engine.bo.hasActiveRace(), active);
}

void TestPigeonBo::getSystemId_askedUntilKnownThenKept()
{
    Engine engine;
    QCOMPARE(engine.bo.getSystemId(), QStringLiteral("00000000")); // no reader service

    InnerModulePeer peer;
    peer.linkUnder(engine.db.root().root(), QStringLiteral("/dev/ttyS3"));
    // The module peer stays silent first, so the first query finds no answer and the default id
    // comes back.
    RingFault silent;
    silent.silent = true;
    peer.setFault(silent);
    peer.start();
    RFIDService rfid(QStringLiteral("/dev/ttyS3"), 0x311);
    rfid.setTiming({10, 100});
    ServiceFactory::getInstance()->rfidService = &rfid;
    rfid.start();
    QCOMPARE(engine.bo.getSystemId(), QStringLiteral("00000000")); // module not answering

    peer.setFault(RingFault{});
    QTRY_VERIFY_WITH_TIMEOUT(rfid.isValid(), kWaitMs);
    QCOMPARE(engine.bo.getSystemId(), QStringLiteral("5A0C1B17"));
    ServiceFactory::getInstance()->rfidService = nullptr;
    rfid.requestExit();
    QVERIFY(rfid.wait(kWaitMs));
    QCOMPARE(engine.bo.getSystemId(), QStringLiteral("5A0C1B17")); // kept
}

void TestPigeonBo::getGpsInfo_withoutModem_noFix()
{
    Engine engine;
    LocationInfo info;
    // Preset values show that getGpsInfo overwrote the struct: lo comes back as 0.
    info.lo = 123;
    info.time = 99;
    engine.bo.getGpsInfo(&info);
    QVERIFY(!info.isOnline());
    QVERIFY(!info.isValid());
    QCOMPARE(info.lo, 0);
}

void TestPigeonBo::threads_gettersAndSettersWhileTicking()
{
    Engine engine; // its timer ticks while this thread's loop runs below
    std::atomic<int> finished{0};
    std::atomic<int> dbErrors{0};
    QList<QThread *> workers;
    for (int w = 0; w < 4; ++w) {
        // Four workers each loop 40 times over getters and cache setters; even workers reload the
        // cache, odd ones save loft info with voiceMode set to the loop index.
        workers << QThread::create([&engine, &finished, &dbErrors, w] {
            for (int i = 0; i < 40; ++i) {
                engine.bo.getLoftInfo();
                engine.bo.getNet();
                engine.bo.getSystemId();
                engine.bo.getLoftTime();
                engine.bo.cacheLastEring(QString::number(i));
                engine.bo.getLastEring();
                engine.bo.cacheChannels({LFCHANNEL_INFO{}});
                engine.bo.getChannels();
                LFTAG_INFO tag;
                engine.bo.notifyTagScaned(&tag);
                try {
                    if (w % 2 == 0) {
                        engine.bo.reflushCache();
                    } else {
                        LoftInfo info = engine.bo.getLoftInfo();
                        info.voiceMode = i;
                        engine.bo.saveLoftInfo(&info);
                    }
                } catch (const VexException &) {
                    ++dbErrors;
                }
            }
            // Each worker releases its storage before counting itself finished.
            Storage::destroy();
            ++finished;
        });
        workers.last()->start();
    }
    // Spins this thread's event loop for up to 60 s, so the engine's timer keeps ticking while the
    // workers run.
    QTRY_COMPARE_WITH_TIMEOUT(finished.load(), 4, 60000);
    for (QThread *t : std::as_const(workers)) {
        QVERIFY(t->wait(kWaitMs));
        delete t;
    }
    // No database call may have thrown under the concurrent reloads and saves.
    QCOMPARE(dbErrors.load(), 0);
    QVERIFY(!engine.bo.isFinished());
}

// A reload from the club link that read the row before a screen's save wrote
// it must not publish after that save: whatever the interleaving, the cache
// ends with the row as stored, which is the last save.
void TestPigeonBo::reloadOverlappingSaves_endsWithTheNewestValues()
{
    StorageFixture db;
    HardwareControl::init(0);
    PigeonBo bo;
    constexpr int kSaves = 60;
    // Cleared by the saver after its last save; the reloader may still finish one reload that
    // began earlier.
    std::atomic<bool> saving{true};
    std::atomic<int> errors{0};
    std::unique_ptr<QThread> reloader(QThread::create([&] {
        while (saving) {
            try {
                bo.reflushCache();
            } catch (const VexException &) {
                ++errors;
            }
        }
        Storage::destroy();
    }));
    std::unique_ptr<QThread> saver(QThread::create([&] {
        for (int i = 1; i <= kSaves; ++i) {
            LoftInfo info = bo.getLoftInfo();
            info.hostIp = QStringLiteral("host-%1").arg(i);
            info.apn = QStringLiteral("apn-%1").arg(i);
            try {
                bo.saveLoftInfo(&info);
            } catch (const VexException &) {
                ++errors;
            }
        }
        // Set only after all 60 saves, so any reload still running read a row that is at least as
        // new as some earlier save.
        saving = false;
        Storage::destroy();
    }));
    reloader->start();
    saver->start();
    QVERIFY(saver->wait(60000));
    QVERIFY(reloader->wait(60000));
    QCOMPARE(errors.load(), 0);
    // Whatever the interleaving, the cache must hold the last save's values.
    QCOMPARE(bo.getHostIP(), QStringLiteral("host-%1").arg(kSaves));
    QCOMPARE(bo.getApn(), QStringLiteral("apn-%1").arg(kSaves));
    // The cache agrees with the stored row.
    QCOMPARE(db.value(QStringLiteral("select HostIp from LOFTINFO")).toString(), bo.getHostIP());
}

QTEST_GUILESS_MAIN(TestPigeonBo)
#include "tst_pigeonbo.moc"
