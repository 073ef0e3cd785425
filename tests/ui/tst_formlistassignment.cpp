/*
 * Tests the pigeon ring-assignment screen with Qt Test. Each test seeds a loft of three pigeons,
 * starts the running engine and a protocol link, opens the screen for one pigeon and hands ring
 * readings in from a worker thread. Checks then read the screen's labels and buttons, the queued
 * sound prompts, the handler's recorded calls, and the Pigeon and Log rows. init and cleanup
 * bracket every test with a clock frozen at kNowMs. cleanup undoes the setup so the next test
 * starts from the same state. endToEnd swaps the direct hand-in for a module peer and a real RFID
 * service.
 */
#include "club/morlanprotolprocess.h"
#include "core/platform.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "device/hardware_control.h"
#include "device/rfidservice.h"
#include "race/pigeonbo.h"
#include "storage/storage.h"
#include "ui/mainwindow.h"
#include "ui/pigeon/formlistassignment.h"

#include "guifixture.h"
#include "innermodulepeer.h"
#include "loftseed.h"
#include "promptqueue.h"
#include "recordinghandler.h"
#include "runningengine.h"
#include "screendriver.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <memory>

namespace {
// Frozen instant returned by the system clock from init on; the basketing times in init sit one
// hour before it.
constexpr qint64 kNowMs = 1700000000000;
// Bound for joining any thread; kWaitMs below bounds the polling wait in endToEnd only.
constexpr int kStopMs = 5000;
constexpr int kWaitMs = 15000;
constexpr int kGpioMains = 51;
constexpr int kGpioRf = 40;
// Shortened timing handed to RFIDService::setTiming in endToEnd.
const RFIDService::Timing kFast{20, 200};
const char kSuite[] = "tst_formlistassignment";
// Expected tip texts; labTipInfo is compared with them verbatim.
const QString kScanning = QStringLiteral("Scanning...");
const QString kFound = QStringLiteral("Click <OK> to assign!");
const QString kTaken = QStringLiteral("This e-ring is already assigned!");
const QString kUnauthorized = QStringLiteral("Unauthorized E-ring!");

// One reading as a reader thread hands it in; "*" in front marks a reading
// replayed from the reader's memory.
LFTAG_INFO reading(const QString &text)
{
    LFTAG_INFO tag;
    // Example: "*0000AAAA" gives stored 1 and eRing "0000AAAA"; "0000AAAA" gives stored 0 and the
    // same eRing.
    tag.stored = text.startsWith(QLatin1Char('*')) ? 1 : 0;
    tag.eRing = tag.stored ? text.mid(1) : text;
    // The uid is "5A5A" plus the last four ring characters, so "0000AAAA" gets "5A5AAAAA", which
    // assignStoresRing expects stored; an empty ring gets an empty uid.
    tag.uid = tag.eRing.isEmpty() ? QString() : QStringLiteral("5A5A") + tag.eRing.right(4);
    // The clock is frozen: each reading still gets an instant of its own, or
    // a ring read twice would be the same reading handed in again, which the
    // engine shows once.
    static qint64 readAfterMs = 0;
    // The counter is static and never reset, so it keeps rising across all tests in the process:
    // the first reading is offset by 0 ms, the next by 1 ms, and so on.
    tag.time = UTC::clubTime().value() + readAfterMs++;
    return tag;
}
} // namespace

// Ring assignment by the loft antenna: which readings the screen takes,
// what it shows and says, and what OK stores and hands back.
class TestFormListAssignment : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readings_data();
    void readings();
    void restartScansAgain();
    void assignStoresRing();
    void assignRefusedWhenRingedMeanwhile();
    void lookupFailureKeepsScanning();
    void leavingStoresNothing_data();
    void leavingStoresNothing();
    void withoutServices();
    void endToEnd();

private:
    void open(const QString &assocNum);
    void hand(const QString &text);
    // Both helpers find widgets by object name, so the names used in the tests must match the
    // form's.
    QString label(const char *name) const { return screen->findChild<QLabel *>(QLatin1String(name))->text(); }
    bool enabled(const char *name) const { return screen->findChild<QPushButton *>(QLatin1String(name))->isEnabled(); }
    QStringList prompts() const;
    // What this screen may change: the pigeons and the assignment log. The
    // engine handles the same readings in its own thread and may write
    // elsewhere; that is not this screen's doing.
    QList<QVariantList> pigeonRows() const
    {
        // Rows are compared whole before and after. The Log count is repeated on every row, so one
        // new log row changes every row. ifnull makes a null Uid compare as text.
        return gui->store().rows(QStringLiteral(
            "select AssocNum, EringNum, ifnull(Uid,'<null>'), UpdateTime, "
            "(select count(*) from Log where LogType=18) from Pigeon order by AssocNum"));
    }

    // Each owned fixture is reset explicitly in cleanup, in the order that teardown needs, not in
    // declaration order.
    std::unique_ptr<GuiFixture> gui;
    std::unique_ptr<PromptQueue> sound;
    std::unique_ptr<RunningEngine> engine;
    std::unique_ptr<MorlanProtocolProcess> link;
    std::unique_ptr<RecordingHandler> handler;
    std::unique_ptr<ScreenDriver> driver;
    // Owned by the main window, not by the test.
    FormListAssignment *screen = nullptr;
};

void TestFormListAssignment::init()
{
    // Frozen before the fixture and the seeds, so every seeded time and every reading time comes
    // from kNowMs.
    Platform::setSystemClock([] { return kNowMs; });
    gui = std::make_unique<GuiFixture>();
    sound = std::make_unique<PromptQueue>();
    // Seeding waits until the window is up and active.
    QVERIFY(QTest::qWaitForWindowActive(gui->window()));
    LoftSeed::pigeon(QStringLiteral("P1"));
    // P1 has no ring. P2 and P3 already hold 0000BEEF and 0000CAFE, the "taken" rings in
    // readings_data.
    LoftSeed::pigeon(QStringLiteral("P2"), QStringLiteral("0000BEEF"));
    LoftSeed::pigeon(QStringLiteral("P3"), QStringLiteral("0000CAFE"));
    // Basketed for a race that has not started, the ringed pigeons make no
    // arrival (and no arrival prompt) of the readings the engine sees too.
    LoftSeed::race(QStringLiteral("R0"), LoftSeed::kRaceNew);
    LoftSeed::basket(QStringLiteral("P2"), QStringLiteral("R0"), kNowMs - 3600000);
    LoftSeed::basket(QStringLiteral("P3"), QStringLiteral("R0"), kNowMs - 3600000);
    engine = std::make_unique<RunningEngine>();
    // The engine thread must be running: hand() reaches the screen through its PigeonBo.
    QVERIFY(engine->startEngine());
    link = std::make_unique<MorlanProtocolProcess>(_serialPort_miniDin);
    // Registered globally; cleanup and withoutServices clear the pointer again.
    ServiceFactory::getInstance()->protocolProcess = link.get();
    screen = gui->window()->formListAssignment;
    handler = std::make_unique<RecordingHandler>(screen);
    driver = std::make_unique<ScreenDriver>(screen, QLatin1String(kSuite));
}

void TestFormListAssignment::cleanup()
{
    // Cleared first, so a test that aborted while a fault was armed does not make teardown
    // statements fail.
    Storage::setFault(Storage::Fault::None);
    // The driver is dropped and the sub-forms are reset while the link and the engine still exist.
    driver.reset();
    gui->window()->resetSubForms();
    ServiceFactory::getInstance()->protocolProcess = nullptr;
    link.reset();
    // Some tests stop and drop the engine themselves.
    if (engine) {
        engine->quit();
        engine->wait(kStopMs);
        engine.reset();
    }
    handler.reset();
    sound.reset();
    gui.reset();
    // Undoes the 0x80 that readings may pass for its authorised-only rows.
    HardwareControl::init(0);
    // An empty function restores the real clock.
    Platform::setSystemClock({});
}

void TestFormListAssignment::open(const QString &assocNum)
{
    // The handler is recorded as the receiver of the screen's result when it closes with OK.
    screen->showForm(assocNum, handler.get());
    QCOMPARE(gui->top(), screen);
}

// Hands the reading in from a plain thread, as the polling thread does, and
// delivers it: the queued call is posted before the thread ends.
void TestFormListAssignment::hand(const QString &text)
{
    // tag lives in this frame and is captured by reference. That holds only because the thread is
    // joined before hand returns.
    LFTAG_INFO tag = reading(text);
    PigeonBo *bo = engine->engine();
    // Called off the GUI thread, as the polling thread would call it; the screen's handling
    // arrives as a posted meta-call.
    std::unique_ptr<QThread> reader(QThread::create([bo, &tag] { bo->notifyTagScaned(&tag); }));
    reader->start();
    QVERIFY(reader->wait(kStopMs));
    // Delivers the posted call synchronously, so checks right after hand() see its effect without
    // an event loop.
    QCoreApplication::sendPostedEvents(screen, QEvent::MetaCall);
}

QStringList TestFormListAssignment::prompts() const
{
    return sound->prompts();
}

void TestFormListAssignment::readings_data()
{
    QTest::addColumn<QString>("pigeon");
    QTest::addColumn<bool>("authorisedOnly");
    QTest::addColumn<QStringList>("rings");
    QTest::addColumn<QString>("ringShown");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("found"); // OK and Restart enabled, scanning stopped
    QTest::addColumn<QStringList>("prompts");

    const QString p1 = QStringLiteral("P1");
    const QStringList none;
    const QStringList valid{QStringLiteral("pigeonValid")};
    const QStringList repeat{QStringLiteral("pigeonRepeat")};
    // A replayed reading on its own never shows a ring; after a free ring is found, a replay
    // changes nothing.
    QTest::newRow("replayed free ring") << p1 << false << QStringList{"*0000AAAA"} << "" << kScanning << false << none;
    QTest::newRow("replayed after a free ring was taken")
        << p1 << false << QStringList{"0000AAAA", "*0000BBBB"} << "0000AAAA" << kFound << true << valid;
    QTest::newRow("empty, no ring held") << p1 << false << QStringList{""} << "" << kScanning << false << none;
    // An empty reading after a rejected ring clears the shown ring and goes back to scanning.
    QTest::newRow("empty after a rejected ring")
        << p1 << true << QStringList{"AB000001", ""} << "" << kScanning << false << none;
    // With authorised-only set, only the upper-case AE and AA prefixes pass; lower-case,
    // mixed-case and AB are refused without a prompt.
    QTest::newRow("authorised AE") << p1 << true << QStringList{"AE000001"} << "AE000001" << kFound << true << valid;
    QTest::newRow("authorised AA") << p1 << true << QStringList{"AA000001"} << "AA000001" << kFound << true << valid;
    QTest::newRow("lower-case ae") << p1 << true << QStringList{"ae000001"} << "ae000001" << kUnauthorized << false
                                   << none;
    QTest::newRow("mixed Ae") << p1 << true << QStringList{"Ae000001"} << "Ae000001" << kUnauthorized << false << none;
    QTest::newRow("AB with the flag") << p1 << true << QStringList{"AB000001"} << "AB000001" << kUnauthorized << false
                                      << none;
    // Without the flag, the same AB ring is accepted.
    QTest::newRow("AB without the flag") << p1 << false << QStringList{"AB000001"} << "AB000001" << kFound << true
                                         << valid;
    QTest::newRow("rejected, then a good one")
        << p1 << true << QStringList{"AB000001", "AE000002"} << "AE000002" << kFound << true << valid;
    // A ring already on a pigeon is refused with a repeat prompt, even on the pigeon being edited
    // (P3).
    QTest::newRow("ring of another pigeon") << p1 << false << QStringList{"0000BEEF"} << "0000BEEF" << kTaken << false
                                            << repeat;
    QTest::newRow("ring of this pigeon") << QStringLiteral("P3") << false << QStringList{"0000CAFE"} << "0000CAFE"
                                         << kTaken << false << repeat;
    // The prompt plays twice because each reading has its own time, so the engine does not merge
    // them.
    QTest::newRow("taken ring read twice prompts twice")
        << p1 << false << QStringList{"0000BEEF", "0000BEEF"} << "0000BEEF" << kTaken << false << (repeat + repeat);
    // Once a free ring is found, scanning stops and the later readings are ignored.
    QTest::newRow("free ring, then more readings")
        << p1 << false << QStringList{"0000AAAA", "0000BEEF", "", "0000BBBB"} << "0000AAAA" << kFound << true << valid;
    // These four malformed rings (seven digits, nine digits, a non-hex digit, a quote) are dropped
    // silently and scanning goes on.
    QTest::newRow("7 digits") << p1 << false << QStringList{"0000AAA"} << "" << kScanning << false << none;
    QTest::newRow("9 digits") << p1 << false << QStringList{"0000AAAA0"} << "" << kScanning << false << none;
    QTest::newRow("not hex") << p1 << false << QStringList{"0000AAAG"} << "" << kScanning << false << none;
    QTest::newRow("quote") << p1 << false << QStringList{"0000'AAA"} << "" << kScanning << false << none;
}

void TestFormListAssignment::readings()
{
    QFETCH(QString, pigeon);
    QFETCH(bool, authorisedOnly);
    QFETCH(QStringList, rings);
    QFETCH(QString, ringShown);
    QFETCH(QString, tip);
    QFETCH(bool, found);
    QFETCH(QStringList, prompts);

    // The authorised-only rows pass 0x80, the others 0.
    HardwareControl::init(authorisedOnly ? 0x80 : 0);
    // Snapshot taken before the screen opens, so anything the readings write shows up in the
    // comparison.
    const QList<QVariantList> before = pigeonRows();
    open(pigeon);
    QCOMPARE(label("labAssocNum"), pigeon);
    for (const QString &ring : rings)
        hand(ring);

    QCOMPARE(label("labEringNum"), ringShown);
    QCOMPARE(label("labTipInfo"), tip);
    QCOMPARE(enabled("btnAssign"), found);
    QCOMPARE(enabled("btnRestart"), found);
    QCOMPARE(this->prompts(), prompts);
    QVERIFY(!GuiFixture::boxShown());
    QCOMPARE(handler->calls(), 0);
    QCOMPARE(pigeonRows(), before); // a reading alone stores nothing

    // Screenshots are taken for three representative rows only.
    const QByteArray tag = QTest::currentDataTag();
    if (tag == "AB with the flag")
        driver->shot(QStringLiteral("rejected"));
    else if (tag == "AB without the flag")
        driver->shot(QStringLiteral("found"));
    else if (tag == "empty, no ring held")
        driver->shot(QStringLiteral("scanning"));
}

void TestFormListAssignment::restartScansAgain()
{
    open(QStringLiteral("P1"));
    // Opening queues one command on the link; Restart queues a second.
    QCOMPARE(link->queuedCommandCount(), 1);
    hand(QStringLiteral("0000AAAA"));
    QCOMPARE(label("labTipInfo"), kFound);
    hand(QStringLiteral("0000BBBB")); // not scanning: not shown
    QCOMPARE(label("labEringNum"), QStringLiteral("0000AAAA"));

    QVERIFY(driver->click("btnRestart"));
    // Restart adds the "dong" prompt after the earlier reading's prompt.
    QCOMPARE(prompts(), (QStringList{QStringLiteral("pigeonValid"), QStringLiteral("dong")}));
    QCOMPARE(label("labEringNum"), QString());
    QCOMPARE(label("labTipInfo"), kScanning);
    QVERIFY(!enabled("btnAssign"));
    QVERIFY(!enabled("btnRestart"));
    QCOMPARE(link->queuedCommandCount(), 2);

    // Scanning again, and connected once only: one prompt per reading.
    hand(QStringLiteral("0000BBBB"));
    QCOMPARE(label("labEringNum"), QStringLiteral("0000BBBB"));
    // Exactly two prompts shows the reading reached the screen once: Restart did not connect it a
    // second time.
    QCOMPARE(prompts().count(QStringLiteral("pigeonValid")), 2);
}

void TestFormListAssignment::assignStoresRing()
{
    // Sets the frozen clock again, so the expected UpdateTime is the frozen clubTime.
    Platform::setSystemClock([] { return kNowMs; });
    open(QStringLiteral("P1"));
    hand(QStringLiteral("0000AAAA"));
    QVERIFY(driver->click("btnAssign"));

    QCOMPARE(gui->store().rows(QStringLiteral("select EringNum, Uid, UpdateTime from Pigeon where AssocNum='P1'")),
             (QList<QVariantList>{{QStringLiteral("0000AAAA"), QStringLiteral("5A5AAAAA"), UTC::clubTime().value()}}));
    QCOMPARE(gui->store().rows(QStringLiteral("select LogType from Log where LogType=18")),
             (QList<QVariantList>{{18}}));
    QVERIFY(gui->store().value(QStringLiteral("select LogInfo from Log where LogType=18")).toString().contains(
        QStringLiteral("0000AAAA")));
    // OK closes the screen before the handler is called, which openedStillOnTop confirms.
    QVERIFY(gui->top() != screen);
    QCOMPARE(handler->calls(), 1);
    QCOMPARE(handler->buttons.first(), QMessageBox::Ok);
    QVERIFY(!handler->openedStillOnTop.first());
    QCOMPARE(handler->pigeons.first().assocNum, QStringLiteral("P1"));
    QCOMPARE(handler->pigeons.first().eringNum, QStringLiteral("0000AAAA"));
    QCOMPARE(handler->pigeons.first().uid, QStringLiteral("5A5AAAAA"));
    // A successful assign ends with the "ok" prompt.
    QCOMPARE(prompts().last(), QStringLiteral("ok"));

    // Closed: later readings no longer reach it.
    hand(QStringLiteral("0000BBBB"));
    QCOMPARE(label("labEringNum"), QStringLiteral("0000AAAA"));
}

void TestFormListAssignment::assignRefusedWhenRingedMeanwhile()
{
    open(QStringLiteral("P1"));
    hand(QStringLiteral("0000AAAA"));
    // Rings P1 by another path between the reading and OK, so the assign must find the pigeon
    // already ringed.
    QVERIFY(gui->store().exec(QStringLiteral("update Pigeon set EringNum='0000DDDD' where AssocNum='P1'")));
    const QList<QVariantList> before = pigeonRows();
    QVERIFY(driver->click("btnAssign"));
    QVERIFY(GuiFixture::boxShown());
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Error"));
    // The message text is compared verbatim with the screen's.
    QCOMPARE(GuiFixture::boxText(), QStringLiteral("Pigeon alread assigned!"));
    // mid(1) skips the prompt from the reading; the refused assign plays "ok" and then "error".
    QCOMPARE(prompts().mid(1), (QStringList{QStringLiteral("ok"), QStringLiteral("error")}));
    QCOMPARE(gui->top(), screen);
    QCOMPARE(label("labEringNum"), QStringLiteral("0000AAAA"));
    QCOMPARE(handler->calls(), 0);
    // Nothing was written: the refused assign leaves the Pigeon and Log rows unchanged.
    QCOMPARE(pigeonRows(), before);
}

void TestFormListAssignment::lookupFailureKeepsScanning()
{
    open(QStringLiteral("P1"));
    // Faults count the statements of every thread: the engine, which would
    // handle the same reading, goes first, and the readings come straight in.
    engine->quit();
    // The engine is stopped and dropped first, so its handling of the reading cannot use up the
    // armed fault.
    QVERIFY(engine->wait(kStopMs));
    engine.reset();
    Storage::setFault(Storage::Fault::FailStatement, 1);
    // Called straight on the GUI thread, since no engine is left to hand the reading on.
    screen->onListTagScaned(reading(QStringLiteral("0000AAAA")));
    Storage::setFault(Storage::Fault::None);
    QVERIFY(GuiFixture::boxShown());
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Error"));
    QCOMPARE(prompts(), QStringList{QStringLiteral("error")});
    QVERIFY(!enabled("btnAssign"));
    QVERIFY(!enabled("btnRestart"));
    // The ring was not judged: it is not shown as held.
    QCOMPARE(label("labEringNum"), QString());
    QCOMPARE(label("labTipInfo"), kScanning);
    // Dismisses the error box so the next reading is handled normally.
    GuiFixture::answerBox(QMessageBox::Ok);

    // A good reading after the failure is judged and found as usual.
    screen->onListTagScaned(reading(QStringLiteral("0000BBBB")));
    QCOMPARE(label("labTipInfo"), kFound);
    QCOMPARE(label("labEringNum"), QStringLiteral("0000BBBB"));
    QVERIFY(enabled("btnAssign"));
}

void TestFormListAssignment::leavingStoresNothing_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestFormListAssignment::leavingStoresNothing()
{
    QFETCH(bool, byEscape);
    const QList<QVariantList> before = pigeonRows();
    open(QStringLiteral("P1"));
    hand(QStringLiteral("0000AAAA"));
    // Escape and Cancel must both close without storing or calling the handler.
    if (byEscape)
        QVERIFY(gui->key(Qt::Key_Escape));
    else
        QVERIFY(driver->click("btnCancel"));
    QVERIFY(gui->top() != screen);
    QCOMPARE(handler->calls(), 0);
    QCOMPARE(pigeonRows(), before);
    QCOMPARE(prompts(), QStringList{QStringLiteral("pigeonValid")}); // Cancel plays nothing
}

void TestFormListAssignment::withoutServices()
{
    // Both services are removed before opening, so the screen comes up with neither link nor
    // engine.
    ServiceFactory::getInstance()->protocolProcess = nullptr;
    engine->quit();
    QVERIFY(engine->wait(kStopMs));
    engine.reset();
    // Dropping the engine leaves the factory's pigeonBo null.
    QCOMPARE(ServiceFactory::getInstance()->pigeonBo.operator PigeonBo *(), nullptr);
    open(QStringLiteral("P1"));
    // Without services the screen still shows scanning, with OK disabled, and Cancel still closes
    // it.
    QCOMPARE(label("labTipInfo"), kScanning);
    QVERIFY(!enabled("btnAssign"));
    QVERIFY(driver->click("btnCancel"));
    QVERIFY(gui->top() != screen);
}

// The whole road: a ring held to the loft antenna, read by the module peer,
// fetched by the polling thread, handed on by the engine.
void TestFormListAssignment::endToEnd()
{
    // The real clock is restored for the threads and timings of the full path.
    Platform::setSystemClock({});
    // GPIO levels are set on the fixture root before the peer and the service start.
    gui->root().setGpio(kGpioMains, 1);
    gui->root().setGpio(kGpioRf, 0);
    InnerModulePeer peer;
    // The peer is attached at the same device path that the RFIDService below opens.
    peer.linkUnder(gui->root().root(), QStringLiteral("/dev/ttyS3"));
    peer.start();
    RFIDService rfid(QStringLiteral("/dev/ttyS3"), 0x311);
    rfid.setTiming(kFast);
    rfid.start();

    open(QStringLiteral("P1"));
    // The uid given here is the one expected in the Pigeon row after OK.
    peer.presentTag(QStringLiteral("0000ABCD"), QStringLiteral("11223344"));
    // Polls with the event loop running, because the reading arrives asynchronously through
    // several threads.
    QTRY_COMPARE_WITH_TIMEOUT(label("labTipInfo"), kFound, kWaitMs);
    QCOMPARE(label("labEringNum"), QStringLiteral("0000ABCD"));
    QVERIFY(driver->click("btnAssign"));
    QCOMPARE(gui->store().rows(QStringLiteral("select EringNum, Uid from Pigeon where AssocNum='P1'")),
             (QList<QVariantList>{{QStringLiteral("0000ABCD"), QStringLiteral("11223344")}}));
    QCOMPARE(handler->calls(), 1);

    // The service is stopped and joined here; the peer, declared earlier, is destroyed after it.
    rfid.requestExit();
    QVERIFY(rfid.wait(kStopMs));
}

BRELLIUM_GUI_TEST_MAIN(TestFormListAssignment)
#include "tst_formlistassignment.moc"
