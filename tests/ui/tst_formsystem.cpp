/*
 * Drives the system settings screen through the real main window, database, hardware flags and
 * serial-port peers, checking what it shows on entry, what Save writes and which label it sends.
 * Every test starts from init, which pins the system clock, builds the GUI fixture, sets an 8 h
 * zone and seeds a loft. cleanup takes the engine and reader out of ServiceFactory before it stops
 * and frees them, then tears down the port, the flags and the clock. Tests that need race data
 * call publishEngine, and those that need a module id call startModule. Label tests link a
 * PcPortPeer, or the separate PC program, at the PC port path and compare what it receives with
 * zplLabel.
 */
#include "core/platform.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "device/hardware_control.h"
#include "device/lfmodule.h"
#include "device/pcport.h"
#include "device/rfidservice.h"
#include "race/pigeonbo.h"
#include "storage/loftinfo.h"
#include "storage/storage.h"
#include "ui/formmessage.h"
#include "ui/mainwindow.h"
#include "ui/settings/formsystem.h"

#include "childprocess.h"
#include "guifixture.h"
#include "innermodulepeer.h"
#include "loftseed.h"
#include "messagecapture.h"
#include "pcportpeer.h"
#include "screendriver.h"
#include "screenshot.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

const char kSuite[] = "tst_formsystem";
// Bound for every wait on a thread, a peer or a QTRY condition; kDecodeMs gives the external
// barcode decoder longer.
constexpr int kWaitMs = 10000;
constexpr int kDecodeMs = 30000;
// Passed to HardwareControl::init, this flag makes each entry to the screen print a label; with it
// clear nothing is opened or sent (label_eachEntryPrintsFlagClearNone).
constexpr unsigned int kLabelFlag = 0x0002;
// With this flag set and no race stored, the zone chooser is enabled and Save writes the chosen
// zone (zoneAccess, zone).
constexpr unsigned int kZoneFlag = 0x0020;
// GPIO line that startModule and label_moduleIdAfterConstruction drive low before the emulated
// module is linked.
constexpr int kGpioRf = 40;
// 2026-12-11 04:00 UTC; noon at the default +8 h.
constexpr qint64 kNowMs = 1796961600000LL;
// Short timing handed to each RFIDService the tests start, so the module id shows up well within
// kWaitMs.
const RFIDService::Timing kFast{20, 200};

// ZPL command strings: ^XA and ^XZ open and close the label, ^FD carries field data and ^FS ends a
// field, and ^BC selects a Code 128 barcode.
const QByteArray kHead = "^XA^MNA^FO240,50,^BC,40,N,N,N,N^FD";
const QByteArray kMiddle = "^FS^FO350,105^ADN,^AD,26^FD";
const QByteArray kTail = "^FS^XZ";

QByteArray zplLabel(const QByteArray &code)
{
    // The code goes in twice, once as the barcode's data and once as the printed text field. For
    // example, "00000000-2612" (13 bytes) gives a label 26 bytes longer than the three constants
    // together, and the tests wait for exactly that many bytes.
    return kHead + code + kMiddle + code + kTail;
}

void storeLoft(int timeZone, const QString &language)
{
    // Read, change, save, so that every other loft field seeded by LoftSeed keeps its value.
    LoftInfo loft;
    Storage::instance()->readLoftInfo(&loft);
    loft.timeZone = timeZone;
    loft.language = language;
    Storage::instance()->saveLoftInfo(&loft);
}

LoftInfo storedLoft()
{
    // Reads the loft back from storage, so tests see what Save actually wrote and not what the
    // screen holds.
    LoftInfo loft;
    Storage::instance()->readLoftInfo(&loft);
    return loft;
}

// status defaults to 0, which the board table shows as OK; boardTable passes 0x80 to get ERROR.
LFCHANNEL_INFO channel(const QString &id, quint16 type, const QString &version, quint8 status = 0)
{
    LFCHANNEL_INFO info;
    info.id = id;
    info.type = type;
    info.version = version;
    info.status = status;
    return info;
}

} // namespace

// The system information screen on the real main window and database: the
// zone, language and unit with Save, the version line, the live board table,
// the log table and the barcode label on the PC port's peer.
class TestFormSystem : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void zoneAccess_data();
    void zoneAccess();
    void zone_data();
    void zone();
    void language_data();
    void language();
    void unit_yardSavedAsOne();
    void save_boxLoftRowNoLogZoneAtOnce();
    void versionText_data();
    void versionText();
    void boardTable_liveWhileActiveOnly();
    void logTable_twentyNewestOldestOnTop();
    void label_data();
    void label();
    void label_printedByThePcProgram_barcodeReadsTheCode();
    void label_eachEntryPrintsFlagClearNone();
    void label_portMissing_noLabelNoBox();
    void label_portLeftOpen_setUpAgain();
    void label_moduleIdAfterConstruction();
    void save_underLock_errorBoxZoneKept();
    void entry_underLock_menuShowsError();

private:
    void push();
    void leave();
    QStringList column(const char *table, int column) const;
    // Looks a widget up by object name among the screen's children; it gives null when none
    // matches, and the tests then dereference it, so a renamed widget crashes the test.
    template<class T> T *find(const char *name) const { return screen->findChild<T *>(QLatin1String(name)); }
    void publishEngine();
    void startModule();

    // Built anew by init and freed by cleanup, in the order cleanup sets out and not in the order
    // the members are declared.
    std::unique_ptr<GuiFixture> gui;
    std::unique_ptr<ScreenDriver> driver;
    // Published through publishEngine only; tests that never call it leave ServiceFactory's
    // pigeonBo null.
    std::unique_ptr<PigeonBo> engine;
    std::unique_ptr<InnerModulePeer> modulePeer;
    // Runs on its own thread once started, so cleanup must ask it to exit and wait before freeing
    // it.
    std::unique_ptr<RFIDService> reader;
    // Owned by the main window, not by the test; it dangles once gui is reset.
    FormSystem *screen = nullptr;
};

void TestFormSystem::init()
{
    // The clock is pinned before the fixture is built, so log times and the label's month suffix
    // come out the same on every run.
    Platform::setSystemClock([] { return kNowMs; });
    UTC::_timeBase = 0;
    gui = std::make_unique<GuiFixture>();
    // The zone is set after the fixture is built, so it overrides whatever the fixture's start-up
    // applied; 28800 s is +8 h.
    UTC::setTimeZone(28800);
    // Widget lookups and key handling need the window to be active first.
    QVERIFY(QTest::qWaitForWindowActive(gui->window()));
    screen = gui->window()->formSystem;
    driver = std::make_unique<ScreenDriver>(screen, QLatin1String(kSuite));
    // Seeds the loft every test reads; storeLoft then changes only the zone and language.
    LoftSeed::loft();
}

void TestFormSystem::cleanup()
{
    // Clears whatever connect options a test set on Storage, so the next test's fixture opens the
    // database with the defaults.
    Storage::setConnectOptions(QString());
    if (gui)
        gui->window()->resetSubForms();
    // Pointers are cleared before the objects are freed, so nothing can reach a deleted reader or
    // engine through ServiceFactory while teardown runs.
    ServiceFactory::getInstance()->rfidService = nullptr;
    ServiceFactory::getInstance()->pigeonBo = nullptr;
    if (reader) {
        reader->requestExit();
        // A QVERIFY failure here returns from cleanup early, and the remaining resets then happen
        // only when the unique_ptrs are next reassigned.
        QVERIFY(reader->wait(kWaitMs));
    }
    reader.reset();
    modulePeer.reset();
    engine.reset();
    // Also closes a port a label test or label_portLeftOpen_setUpAgain left behind.
    PcPort::destroy();
    driver.reset();
    gui.reset();
    // Flags go back to zero so the next test's entry neither prints a label nor opens the zone
    // chooser.
    HardwareControl::init(0);
    UTC::setTimeZone(28800);
    Platform::setSystemClock({});
}

void TestFormSystem::push()
{
    gui->push(screen);
    // The screen must be on top, or every later widget check would look at a screen that never ran
    // its entry code.
    QCOMPARE(gui->top(), static_cast<SubWindow *>(screen));
}

void TestFormSystem::leave()
{
    // Pops the screen as the Back path would; label_eachEntryPrintsFlagClearNone relies on each
    // pop-and-push pair counting as a fresh entry.
    gui->window()->popSubForm(SubWindow::DeactiveHide);
    QVERIFY(gui->top() != screen);
}

QStringList TestFormSystem::column(const char *table, int col) const
{
    QStringList out;
    const auto *widget = find<QTableWidget>(table);
    for (int row = 0; row < widget->rowCount(); ++row)
        out << (widget->item(row, col) ? widget->item(row, col)->text() : QStringLiteral("<none>"));
    return out;
}

void TestFormSystem::publishEngine()
{
    engine = std::make_unique<PigeonBo>();
    // The cache is filled before the engine is published, so the screen never sees a published
    // engine with an empty cache.
    engine->reflushCache();
    ServiceFactory::getInstance()->pigeonBo = engine.get();
}

void TestFormSystem::zoneAccess_data()
{
    QTest::addColumn<unsigned int>("flags");
    QTest::addColumn<bool>("race");
    QTest::addColumn<bool>("enabled");
    // The chooser is enabled only when the flag is set and no race exists.
    QTest::newRow("flag clear") << 0u << false << false;
    QTest::newRow("flag set, no race") << kZoneFlag << false << true;
    QTest::newRow("flag set, one race") << kZoneFlag << true << false;
}

void TestFormSystem::zoneAccess()
{
    QFETCH(unsigned int, flags);
    QFETCH(bool, race);
    QFETCH(bool, enabled);
    HardwareControl::init(flags);
    if (race)
        LoftSeed::race(QStringLiteral("R1"), 12);
    push();
    QCOMPARE(find<QComboBox>("cmbTimeZone")->isEnabled(), enabled);
}

void TestFormSystem::zone_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("open"); // flag set and no race
    QTest::addColumn<int>("choose"); // index chosen before Save; -1 none
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("saved");
    // 16200 s is 4 h 30 and 14400 s is 4 h, so each must match its list entry exactly.
    QTest::newRow("16200") << 16200 << true << -1 << "UTC+04:30" << 16200;
    QTest::newRow("14400") << 14400 << true << -1 << "UTC+04:00" << 14400;
    // A zone missing from the list shows blank text, and Save writes the stored value back
    // unchanged.
    QTest::newRow("unlisted, enabled") << 12345 << true << -1 << "" << 12345;
    QTest::newRow("unlisted, disabled") << 12345 << false << -1 << "" << 12345;
    // Index 15 is the +1 h entry, so the stored 28800 gives way to 3600; when the chooser is
    // disabled the same move is ignored and 28800 stays.
    QTest::newRow("chosen while enabled") << 28800 << true << 15 << "UTC+08:00" << 3600;
    QTest::newRow("disabled combo moved") << 28800 << false << 15 << "UTC+08:00" << 28800;
}

void TestFormSystem::zone()
{
    QFETCH(int, stored);
    QFETCH(bool, open);
    QFETCH(int, choose);
    QFETCH(QString, shown);
    QFETCH(int, saved);
    HardwareControl::init(open ? kZoneFlag : 0);
    storeLoft(stored, QStringLiteral("EN"));
    push();
    auto *zones = find<QComboBox>("cmbTimeZone");
    // The list always holds 34 zones, whatever the stored value.
    QCOMPARE(zones->count(), 34);
    QCOMPARE(zones->currentText(), shown);
    QCOMPARE(zones->isEnabled(), open);
    if (choose >= 0)
        zones->setCurrentIndex(choose);
    driver->click("btnSave");
    QCOMPARE(storedLoft().timeZone, saved);
    // Save applies the zone to the running clock at once, not only to storage.
    QCOMPARE(UTC::_timezone.load(), saved);
}

void TestFormSystem::language_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("choose"); // empty: leave as shown
    QTest::addColumn<QString>("saved");
    // The box names the wait when the saved language is not the one shown.
    QTest::addColumn<bool>("waitsForStart");
    // The engine reloaded the loft (as after a PC or club session): its
    // language is the stored one, the screens' is still English.
    QTest::addColumn<bool>("reloaded");
    // DE is shown by its name. The box mentions the wait because DE differs from the language the
    // screens now show (EN).
    QTest::newRow("stored code") << "DE" << "Deutsch" << "" << "DE" << true << false;
    // An unknown code falls back to English in the chooser, and Save then writes EN.
    QTest::newRow("unknown code") << "XX" << "English" << "" << "EN" << false << false;
    QTest::newRow("Russian, as stored") << "RU" << QString::fromUtf8(u8"pycc\u043a\u0438\u0439") << "" << "RU" << true
                                        << false;
    QTest::newRow("a new one") << "EN" << "English" << QString::fromUtf8(u8"日本の") << "JP" << true << false;
    QTest::newRow("reloaded DE, back to the shown EN") << "DE" << "Deutsch" << "English" << "EN" << false << true;
    QTest::newRow("reloaded DE, kept") << "DE" << "Deutsch" << "" << "DE" << true << true;
}

void TestFormSystem::language()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, choose);
    QFETCH(QString, saved);
    QFETCH(bool, waitsForStart);
    QFETCH(bool, reloaded);
    storeLoft(28800, stored);
    // Restores the shared language even if a check fails, since ServiceFactory outlives the
    // fixture.
    const auto englishAgain = qScopeGuard([] { ServiceFactory::setLang(QStringLiteral("EN")); });
    if (reloaded)
        publishEngine();
    const QString langBefore = ServiceFactory::lang();
    // Only a published engine makes lang() report the stored language; otherwise it stays EN.
    QCOMPARE(langBefore, reloaded ? stored : QStringLiteral("EN"));
    QCOMPARE(ServiceFactory::shownLang(), QStringLiteral("EN"));
    push();
    auto *languages = find<QComboBox>("cmbLanguage");
    QCOMPARE(languages->count(), 19);
    QCOMPARE(languages->currentText(), shown);
    if (!choose.isEmpty())
        languages->setCurrentIndex(languages->findText(choose));
    driver->click("btnSave");
    QCOMPARE(storedLoft().language, saved);
    QCOMPARE(GuiFixture::boxText(), waitsForStart ? QStringLiteral("Save OK!\nThe screens change to the new language\n"
                                                                   "when the clock starts again.")
                                                  : QStringLiteral("Save OK!"));
    // A new language waits for the next start.
    QCOMPARE(ServiceFactory::lang(), langBefore);
    // The screen's own captions are not retranslated on Save.
    QCOMPARE(find<QLabel>("label_6")->text(), QStringLiteral("Language:"));
}

void TestFormSystem::unit_yardSavedAsOne()
{
    // Stored unit value 5 is shown as Yard, and Save normalises it to 1.
    ServiceFactory::setParamInt32(QStringLiteral("standard"), 5);
    push();
    QCOMPARE(find<QComboBox>("cmbLanguage_2")->currentText(), QStringLiteral("Yard"));
    driver->click("btnSave");
    QCOMPARE(ServiceFactory::getParamInt32(QStringLiteral("standard"), -1), 1);
}

void TestFormSystem::save_boxLoftRowNoLogZoneAtOnce()
{
    HardwareControl::init(kZoneFlag);
    publishEngine();
    push();
    // The log row count is taken before Save, so the check after it proves Save wrote no log
    // entry.
    const int logsBefore = gui->store().value(QStringLiteral("select count(*) from LOG")).toInt();
    // UTC+05:45 is 5 × 3600 + 45 × 60 = 20700 seconds, the value checked in storage, in the
    // engine's loft and in the clock.
    find<QComboBox>("cmbTimeZone")->setCurrentIndex(find<QComboBox>("cmbTimeZone")->findText(QStringLiteral("UTC+05:45")));
    driver->click("btnSave");
    QVERIFY(GuiFixture::boxShown());
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("System"));
    QCOMPARE(GuiFixture::boxText(), QStringLiteral("Save OK!"));
    QCOMPARE(storedLoft().timeZone, 20700);
    QCOMPARE(engine->getLoftInfo().timeZone, 20700);
    QCOMPARE(UTC::_timezone.load(), 20700);
    QCOMPARE(gui->store().value(QStringLiteral("select count(*) from LOG")).toInt(), logsBefore);
    // Save must not leave a busy cursor behind once the box is up.
    QVERIFY(!QGuiApplication::overrideCursor());
    // Updates the status bar's clock before the picture is taken.
    gui->tick();
    driver->shot(QStringLiteral("save-ok"));
    // Closes the box, so it does not block the next test.
    GuiFixture::answerBox(QMessageBox::Ok);
}

void TestFormSystem::versionText_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<unsigned int>("flags");
    QTest::addColumn<QString>("expected");
    // The flags print as upper-case hex padded to at least four digits, and board 0 adds no
    // suffix.
    QTest::newRow("board 0, flags 0002") << 0 << 0x0002u << "v8.9.30(0002)";
    QTest::newRow("board 0, flags 0802") << 0 << 0x0802u << "v8.9.30(0802)";
    QTest::newRow("board 0, flags 1002") << 0 << 0x1002u << "v8.9.30(1002)";
    QTest::newRow("board 0, flags 1802") << 0 << 0x1802u << "v8.9.30(1802)";
    // Board 1 always adds "-ti", whatever the flags.
    QTest::newRow("board 1, flags 0002") << 1 << 0x0002u << "v8.9.30(0002)-ti";
    QTest::newRow("board 1, flags 0802") << 1 << 0x0802u << "v8.9.30(0802)-ti";
    QTest::newRow("board 1, flags 1002") << 1 << 0x1002u << "v8.9.30(1002)-ti";
    QTest::newRow("board 1, flags 1802") << 1 << 0x1802u << "v8.9.30(1802)-ti";
    // On boards 2 and 3 the suffix follows gsmType. Going by these rows, 0x0800 alone gives ec25,
    // 0x1000 alone gives telit, and both or neither give ublox.
    QTest::newRow("board 2, flags 0020") << 2 << 0x0020u << "v8.9.30(0020)-ublox";
    QTest::newRow("board 2, flags 1020") << 2 << 0x1020u << "v8.9.30(1020)-telit";
    QTest::newRow("board 2, flags 1820") << 2 << 0x1820u << "v8.9.30(1820)-ublox";
    QTest::newRow("board 3, flags 0000") << 3 << 0x0000u << "v8.9.30(0000)-ublox";
    QTest::newRow("board 3, flags 0800") << 3 << 0x0800u << "v8.9.30(0800)-ec25";
    QTest::newRow("board 3, flags 1000") << 3 << 0x1000u << "v8.9.30(1000)-telit";
    QTest::newRow("board 3, flags 1FFF") << 3 << 0x1FFFu << "v8.9.30(1FFF)-ublox";
    QTest::newRow("the example") << 2 << 0x0802u << "v8.9.30(0802)-ec25";
    QTest::newRow("small word") << 0 << 0x2u << "v8.9.30(0002)";
    // A word wider than four digits is printed in full, not cut.
    QTest::newRow("wider word") << 1 << 0x1ABCDu << "v8.9.30(1ABCD)-ti";
}

void TestFormSystem::versionText()
{
    QFETCH(int, board);
    QFETCH(unsigned int, flags);
    QFETCH(QString, expected);
    // gsmType reads the flags set here, so init has to come before the call.
    HardwareControl::init(flags);
    QCOMPARE(FormSystem::versionText(board, HardwareControl::gsmType(), flags), expected);
}

void TestFormSystem::boardTable_liveWhileActiveOnly()
{
    publishEngine();
    engine->cacheChannels({channel(QStringLiteral("0000000A"), 0x1011, QStringLiteral("1.05")),
                           channel(QStringLiteral("0000000B"), 0x1010, QStringLiteral("2.00"), 0x80),
                           channel(QStringLiteral("0000000C"), 0x2000, QStringLiteral("9.99"))});
    // These log rows only fill the log table for the "tables" picture below.
    for (int type : {4, 6, 6, 13, 15})
        Storage::instance()->insertLog(type, QStringLiteral("{}"));
    push();
    // Rows come out in the reverse of the cached order, and each type maps to a name and version
    // as the middle column expects.
    QCOMPARE(column("tableCan", 2), (QStringList{"0000000C", "0000000B", "0000000A"}));
    QCOMPARE(column("tableCan", 0), (QStringList{"OK", "ERROR", "OK"}));
    QCOMPARE(column("tableCan", 1), (QStringList{"UNKNOW", "TTF-V2.00", "UID-V1.05"}));
    QCOMPARE(find<QTableWidget>("tableCan")->horizontalHeaderItem(2)->text(), QStringLiteral("Serial No."));

    // Replaced by a reader thread while the screen shows.
    PigeonBo *bo = engine.get();
    // The cache is replaced from a thread other than the GUI thread, as a reader would do, so the
    // table must update through a queued rebuild; QTRY waits for it.
    std::unique_ptr<QThread> worker(QThread::create([bo] {
        bo->cacheChannels({channel(QStringLiteral("0000000D"), 0x1040, QStringLiteral("1.00"))});
    }));
    worker->start();
    QVERIFY(worker->wait(kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(column("tableCan", 1), (QStringList{"TTF4-V1.00"}), kWaitMs);
    // The status bar's clock in the loft's zone, as the log times.
    gui->tick();
    driver->shot(QStringLiteral("tables"));

    // A rebuild queued just before leaving changes nothing after.
    worker.reset(QThread::create([bo] { bo->cacheChannels({}); }));
    worker->start();
    QVERIFY(worker->wait(kWaitMs));
    leave();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(column("tableCan", 1), (QStringList{"TTF4-V1.00"}));
}

void TestFormSystem::logTable_twentyNewestOldestOnTop()
{
    // 5 h 45 away from UTC: the times must follow the loft's zone.
    storeLoft(20700, QStringLiteral("EN"));
    UTC::setTimeZone(20700);
    // Starts from an empty log so the ids run 1 to 25.
    gui->store().exec(QStringLiteral("delete from LOG"));
    for (int i = 1; i <= 25; ++i)
        Storage::instance()->insertLog(i % 2 ? 6 : 99, QStringLiteral("not json {"));
    push();
    QStringList ids;
    for (int id = 6; id <= 25; ++id)
        ids << QString::number(id);
    // Only the 20 newest rows (ids 6 to 25) are shown, oldest first.
    QCOMPARE(column("tableLog", 0), ids);
    QCOMPARE(column("tableLog", 2).first(), QStringLiteral("Unknow")); // 6 is even
    // Id 7 is odd, so its type 6 shows as Mark.
    QCOMPARE(column("tableLog", 2).at(1), QStringLiteral("Mark"));
    const QString local = UTC::format(kNowMs, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    QCOMPARE(local, QStringLiteral("11/12/2026 09:45:00"));
    // Every row was logged at the pinned clock, so the newest row's time equals that clock
    // formatted in the loft's zone.
    QCOMPARE(column("tableLog", 1).last(), local);
    QCOMPARE(find<QTableWidget>("tableLog")->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
}

void TestFormSystem::label_data()
{
    QTest::addColumn<qint64>("nowMs");
    QTest::addColumn<int>("zone");
    QTest::addColumn<bool>("module");
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("December 2026") << kNowMs << 28800 << true << QByteArray("1A2B3C4D-2612");
    QTest::newRow("no module id") << kNowMs << 28800 << false << QByteArray("00000000-2612");
    // 2027-01-01 00:30 at +8 h, still 31 December 16:30 in UTC.
    QTest::newRow("local month, not UTC") << 1798734600000LL << 28800 << false << QByteArray("00000000-2701");
}

void TestFormSystem::label()
{
    QFETCH(qint64, nowMs);
    QFETCH(int, zone);
    QFETCH(bool, module);
    QFETCH(QByteArray, code);
    Platform::setSystemClock([nowMs] { return nowMs; });
    storeLoft(zone, QStringLiteral("EN"));
    UTC::setTimeZone(zone);
    HardwareControl::init(kLabelFlag);
    PcPortPeer peer;
    QVERIFY(peer.linkAt(Platform::path(QStringLiteral("/dev/ttyS1"))));
    QVERIFY(peer.start());
    publishEngine();
    if (module)
        startModule();
    // A failed QVERIFY inside startModule returns only from that helper, so the test has to stop
    // here itself.
    if (QTest::currentTestFailed())
        return;
    push();
    // Closed at once, nothing left to send: no byte may have been dropped.
    QVERIFY(!PcPort::isOpen());
    QVERIFY(peer.waitForCloses(1, kWaitMs));
    QVERIFY(peer.waitForBytes(zplLabel(code).size(), kWaitMs));
    QCOMPARE(peer.received(), zplLabel(code));
    QCOMPARE(peer.openCount(), 1);
    // The serial label shows the first 8 characters of the code, the module id or zeros.
    QCOMPARE(find<QLabel>("labelSn")->text(), QString::fromLatin1(code.left(8)));
}

void TestFormSystem::startModule()
{
    // GPIO 40 is set before the module peer links and the reader starts.
    gui->root().setGpio(kGpioRf, 0);
    modulePeer = std::make_unique<InnerModulePeer>();
    // This id is why the first label row expects "1A2B3C4D" in its code.
    modulePeer->setModuleId(QByteArray::fromHex("1A2B3C4D"));
    QVERIFY(modulePeer->linkUnder(gui->root().root(), QStringLiteral("/dev/ttyS3")));
    modulePeer->start();
    reader = std::make_unique<RFIDService>(QStringLiteral("/dev/ttyS3"), 0x311);
    reader->setTiming(kFast);
    ServiceFactory::getInstance()->rfidService = reader.get();
    reader->start();
    // Entering before the reader knows the id would print zeros in the label.
    QTRY_VERIFY_WITH_TIMEOUT(!reader->getModuleId().isEmpty(), kWaitMs);
}

void TestFormSystem::label_printedByThePcProgram_barcodeReadsTheCode()
{
    HardwareControl::init(kLabelFlag);
    publishEngine();
    startModule();
    if (QTest::currentTestFailed())
        return;
    // The PC program as the simulated device runs it, with its label printer.
    ChildProcess pcProgram;
    QVERIFY(pcProgram.start(QStringLiteral(PCPORTPEER_PATH),
                            {QStringLiteral("--link"), Platform::path(QStringLiteral("/dev/ttyS1")), QStringLiteral("--root"),
                             gui->root().root()}));
    // The program's first "line " output is awaited before the screen is pushed, so the label
    // cannot be sent before the program is listening.
    QVERIFY(pcProgram.waitForOutput("line ", kWaitMs));
    push();
    QVERIFY2(pcProgram.waitForOutput("label /", kWaitMs), pcProgram.output().constData());
    const QRegularExpressionMatch printed =
        QRegularExpression(QStringLiteral("label (\\S+\\.png)")).match(QString::fromUtf8(pcProgram.output()));
    QVERIFY(printed.hasMatch());
    QVERIFY2(!pcProgram.output().contains("label: "), pcProgram.output().constData()); // nothing it could not print
    const QImage label(printed.captured(1));
    QVERIFY(!label.isNull());
    Screenshot::save(label, QStringLiteral("formsystem/label-printed"));
    // A real decoder reads the clock's code from the printed barcode.
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), printed.captured(1)});
    // zbarimg with --raw -q prints only the decoded data, which is then compared with the code.
    QVERIFY2(zbar.waitForFinished(kDecodeMs), "zbarimg did not finish (scripts/install-deps.sh installs it)");
    QCOMPARE(QString::fromLatin1(zbar.readAllStandardOutput()).trimmed(), QStringLiteral("1A2B3C4D-2612"));
}

void TestFormSystem::label_eachEntryPrintsFlagClearNone()
{
    HardwareControl::init(kLabelFlag);
    PcPortPeer peer;
    QVERIFY(peer.linkAt(Platform::path(QStringLiteral("/dev/ttyS1"))));
    QVERIFY(peer.start());
    for (int i = 0; i < 3; ++i) {
        push();
        leave();
    }
    // Each of the three entries opens the port once and closes it once, and the three labels
    // arrive back to back and unchanged.
    QVERIFY(peer.waitForCloses(3, kWaitMs));
    const QByteArray one = zplLabel("00000000-2612");
    QVERIFY(peer.waitForBytes(3 * one.size(), kWaitMs));
    QCOMPARE(peer.received(), one + one + one);

    peer.clear();
    // With the flag cleared, entry neither opens the port nor sends anything, so the open count
    // stays at 3.
    HardwareControl::init(0);
    push();
    QVERIFY(!PcPort::isOpen());
    QCOMPARE(peer.openCount(), 3);
    QVERIFY(peer.received().isEmpty());
}

void TestFormSystem::label_portMissing_noLabelNoBox()
{
    HardwareControl::init(kLabelFlag | kZoneFlag);
    MessageCapture log;
    push();
    // With no peer at the PC port, the failed open is only logged: no box, and the port stays
    // closed.
    QVERIFY(log.contains(QStringLiteral("PcPort::open")));
    QVERIFY(!PcPort::isOpen());
    QVERIFY(!GuiFixture::boxShown());
    // The screen goes on working.
    find<QComboBox>("cmbTimeZone")->setCurrentIndex(14);
    driver->click("btnSave");
    QCOMPARE(storedLoft().timeZone, 0);
    QCOMPARE(GuiFixture::boxText(), QStringLiteral("Save OK!"));
}

void TestFormSystem::label_portLeftOpen_setUpAgain()
{
    HardwareControl::init(kLabelFlag);
    PcPortPeer peer;
    QVERIFY(peer.linkAt(Platform::path(QStringLiteral("/dev/ttyS1"))));
    QVERIFY(peer.start());
    // QVERIFY fails unless open succeeds, so the port is already open when the screen is entered.
    QVERIFY(PcPort::open()); // as an export would leave it
    QTRY_VERIFY_WITH_TIMEOUT(peer.clockEndOpen(), kWaitMs);
    push();
    QVERIFY(!PcPort::isOpen());
    // Entry closes the port left open and opens it again, so there are two opens and two closes
    // but only one label.
    QVERIFY(peer.waitForCloses(2, kWaitMs));
    QVERIFY(peer.waitForBytes(zplLabel("00000000-2612").size(), kWaitMs));
    QCOMPARE(peer.openCount(), 2);
    QCOMPARE(peer.received(), zplLabel("00000000-2612"));
}

void TestFormSystem::label_moduleIdAfterConstruction()
{
    // The screen was built before any id was known; the next entry shows it.
    QCOMPARE(find<QLabel>("labelSn")->text(), QStringLiteral("00000000"));
    gui->root().setGpio(kGpioRf, 0);
    modulePeer = std::make_unique<InnerModulePeer>();
    modulePeer->setModuleId(QByteArray::fromHex("0F1E2D3C"));
    QVERIFY(modulePeer->linkUnder(gui->root().root(), QStringLiteral("/dev/ttyS3")));
    modulePeer->start();
    reader = std::make_unique<RFIDService>(QStringLiteral("/dev/ttyS3"), 0x311);
    reader->setTiming(kFast);
    // The reader is created before the engine is published, and is published itself only after
    // that.
    publishEngine();
    ServiceFactory::getInstance()->rfidService = reader.get();
    reader->start();
    QTRY_VERIFY_WITH_TIMEOUT(!reader->getModuleId().isEmpty(), kWaitMs);
    push();
    QCOMPARE(find<QLabel>("labelSn")->text(), QStringLiteral("0F1E2D3C"));
}

void TestFormSystem::save_underLock_errorBoxZoneKept()
{
    HardwareControl::init(kZoneFlag);
    storeLoft(28800, QStringLiteral("EN"));
    push();
    find<QComboBox>("cmbTimeZone")->setCurrentIndex(14);
    // Another connection writes (as the engine may) beyond the busy time.
    QVERIFY(gui->store().hold(false));
    driver->click("btnSave");
    QVERIFY(gui->store().releaseHold());
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Error"));
    QVERIFY(GuiFixture::boxText() != QStringLiteral("Save OK!"));
    QVERIFY(!GuiFixture::boxText().isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
    // A failed Save leaves both storage and the running clock on the old zone.
    QCOMPARE(storedLoft().timeZone, 28800);
    QCOMPARE(UTC::_timezone.load(), 28800);
}

// Entering reads the loft, the races and the log; when that fails the screen
// is not pushed, prints nothing and the menu shows the failure.
void TestFormSystem::entry_underLock_menuShowsError()
{
    HardwareControl::init(kLabelFlag | kZoneFlag);
    PcPortPeer peer;
    QVERIFY(peer.linkAt(Platform::path(QStringLiteral("/dev/ttyS1"))));
    QVERIFY(peer.start());
    // The menu press comes while the store is locked, so the screen's entry reads fail.
    QVERIFY(gui->clickMenuWhileLocked(QStringLiteral("pushButtonSystem")));
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Error"));
    QVERIFY(gui->top() != screen);
    QVERIFY(!screen->isActive());
    QVERIFY(!QGuiApplication::overrideCursor());
    // The label is never sent, since the port is never opened.
    QCOMPARE(peer.openCount(), 0);
}

BRELLIUM_GUI_TEST_MAIN(TestFormSystem)
#include "tst_formsystem.moc"
