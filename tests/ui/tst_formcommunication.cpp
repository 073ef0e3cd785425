#include "club/morlanprotolprocess.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "device/hardware_control.h"
#include "device/lfmodule.h"
#include "device/rfidservice.h"
#include "gsm/gsmservice.h"
#include "gsm/gsmtiming.h"
#include "race/pigeonbo.h"
#include "storage/loftinfo.h"
#include "storage/storage.h"
#include "ui/formkeyboard.h"
#include "ui/formmessage.h"
#include "ui/mainwindow.h"
#include "ui/menu.h"
#include "ui/settings/formcommunication.h"

#include "clubportpeer.h"
#include "connectorreader.h"
#include "drawntexts.h"
#include "gsmtestclock.h"
#include "guifixture.h"
#include "loftseed.h"
#include "modempeer.h"
#include "promptqueue.h"
#include "screendriver.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

const char kSuite[] = "tst_formcommunication";
constexpr int kWaitMs = 10000;
constexpr unsigned int kNoSmsFlag = 0x0100;
constexpr int kParamsChangedLog = 13;
constexpr int kPowerOffLog = 15;
const int kNotStored = -99;
// The modem's power pin and node on the simulated board (u-blox, the default type).
constexpr int kGpioModem = 41;
const char kModemPin[] = "/sys/class/gpio/gpio41/value";
const char kModemNode[] = "/dev/ttyUSB1";
constexpr int kModemBootMs = 20;
// The modem loop's pauses a hundredth, the driver's waits a twentieth.
constexpr int kModemLoopScale = 100;
constexpr int kModemWaitScale = 20;
constexpr quint32 kModemDataUp = 0x008;
// A finger's moves as a touch screen reports them, about 60 a second.
constexpr int kFingerMoveMs = 16;
constexpr int kFingerMoves = 10;
constexpr int kDragStartPx = 40;

struct Stored
{
    int notify = 0;
    int upload = 0;
    int voice = 100;
    QString apn = QStringLiteral("cmnet");
    int notifyNum = kNotStored;
    int channel = kNotStored;
    int pageSize = kNotStored;
    int speed = kNotStored;
    QStringList phones;
};

void store(const Stored &s)
{
    LoftInfo loft;
    Storage::instance()->readLoftInfo(&loft);
    loft.notifyMode = s.notify;
    loft.uploadMode = s.upload;
    loft.voiceMode = s.voice;
    loft.apn = s.apn;
    loft.hostSmsCode = QStringLiteral("+3247000111");
    loft.hostIp = QStringLiteral("upload.club.example");
    Storage::instance()->saveLoftInfo(&loft);
    const QList<QPair<const char *, int>> params = {
        {"cmbSMSNotifyNum", s.notifyNum}, {"channelMode", s.channel}, {"cmbPrintPageSize", s.pageSize},
        {"cmbPrintSpeed", s.speed}};
    for (const auto &param : params) {
        if (param.second != kNotStored)
            ServiceFactory::setParamInt32(QLatin1String(param.first), param.second);
    }
    Storage::instance()->savePhoneCodes(s.phones);
}

LoftInfo storedLoft()
{
    LoftInfo loft;
    Storage::instance()->readLoftInfo(&loft);
    return loft;
}

QString param(const char *key)
{
    return Storage::instance()->getParam(QLatin1String(key));
}

} // namespace

// The communication settings on the real main window and database: what
// loads, what each Save stores (and what it leaves alone), the keyboard and
// the reset; the connector switch on the real club link and its peer.
class TestFormCommunication : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void load_data();
    void load();
    void noSmsFlag_smsUnreachableNotifyDisabled();
    void save_data();
    void save();
    void save_blankCombo_keepsStoredValue_data();
    void save_blankCombo_keepsStoredValue();
    void save_withEngine_cachedCopiesFollow();
    void save_connector_switchesLinkAndReader();
    void save_underLock_errorBoxEarlierWritesKept();
    void save_confirmsWhatWasSaved_data();
    void save_confirmsWhatWasSaved();
    void save_newApnWhileModemConnected_modemRestartsWithIt();
    void keyboard_placesAndTargets();
    void keyboard_backClosesItFirst();
    void keyboard_everyTapOpensIt_data();
    void keyboard_everyTapOpensIt();
    void keyboard_fieldInUseAboveIt_data();
    void keyboard_fieldInUseAboveIt();
    void keyboard_saveInReachInEveryLanguage_data();
    void keyboard_saveInReachInEveryLanguage();
    void drag_scrollsWithoutTouchingWhereItStarts_data();
    void drag_scrollsWithoutTouchingWhereItStarts();
    void leaving_withChangesAsks_data();
    void leaving_withChangesAsks();
    void entry_checkedBeforeAnythingStored_data();
    void entry_checkedBeforeAnythingStored();
    void voiceTick_tapAnywhereOnIt_data();
    void voiceTick_tapAnywhereOnIt();
    void notifyNumber_showsWhatIsStored();
    void clearButtons();
    void deviceReset();
    void entry_underLock_menuShowsError();
    void phoneFields_takeOnlyWhatAPhoneHolds_data();
    void phoneFields_takeOnlyWhatAPhoneHolds();
    void arabic_mirroredLikeEveryScreen();

private:
    // A new main window over a new database, its texts in lang.
    void relaunchIn(const QString &lang);
    void push();
    // Taps a point of the screen as a finger does: the widget showing there
    // gets the press and release. Returns that widget.
    QWidget *tapAt(const QPoint &onScreen) const;
    // Taps the middle of w where it shows, dragging the form's scroll bar
    // first when w is out of sight; fails when anything else lies over it.
    bool tap(QWidget *w) const;
    // A finger drags from a point of the screen by dy, through the window
    // as the touch screen's events come.
    void dragAt(const QPoint &onScreen, int dy) const;
    bool showsAt(QWidget *w, const QPoint &onScreen) const;
    // The texts not read whole on the window (DrawnTexts), but for those of
    // the form's widgets that the form, scrolled, shows only in part.
    QStringList shownProblems() const;
    void back() const;
    // The box after a Save that went through: it confirms the Save (no
    // error); answered, so that the screen takes taps again. Its text goes
    // to *text.
    bool saveConfirmed(QString *text = nullptr) const;
    QList<QVariantList> logs(int type) const;
    QStringList phoneTexts() const;
    template<class T> T *find(const char *name) const { return screen->findChild<T *>(QLatin1String(name)); }
    FormKeyBoard *keyboard() const { return screen->findChild<FormKeyBoard *>(); }

    std::unique_ptr<GuiFixture> gui;
    std::unique_ptr<ScreenDriver> driver;
    std::unique_ptr<PromptQueue> sound;
    FormCommunication *screen = nullptr;
};

void TestFormCommunication::init()
{
    gui = std::make_unique<GuiFixture>();
    QVERIFY(QTest::qWaitForWindowActive(gui->window()));
    MainWindow::resetExitRequest();
    screen = gui->window()->formCommunication;
    driver = std::make_unique<ScreenDriver>(screen, QLatin1String(kSuite));
    sound = std::make_unique<PromptQueue>();
    LoftSeed::loft();
}

void TestFormCommunication::cleanup()
{
    // A test that failed early leaves no engine of its stack published.
    ServiceFactory::getInstance()->pigeonBo = nullptr;
    Storage::setConnectOptions(QString());
    if (gui)
        gui->window()->resetSubForms();
    sound.reset();
    driver.reset();
    gui.reset();
    HardwareControl::init(0);
    UTC::setTimeZone(28800);
    MainWindow::resetExitRequest();
    // A test in another language leaves the next one the source texts.
    if (ServiceFactory::shownLang() != QLatin1String("EN"))
        ServiceFactory::loadLang(QStringLiteral("EN"));
}

void TestFormCommunication::relaunchIn(const QString &lang)
{
    driver.reset();
    gui.reset();
    ServiceFactory::loadLang(lang);
    gui = std::make_unique<GuiFixture>();
    QVERIFY(QTest::qWaitForWindowActive(gui->window()));
    screen = gui->window()->formCommunication;
    driver = std::make_unique<ScreenDriver>(screen, QLatin1String(kSuite));
    LoftSeed::loft();
}

void TestFormCommunication::push()
{
    gui->push(screen);
    QCOMPARE(gui->top(), static_cast<SubWindow *>(screen));
}

bool TestFormCommunication::showsAt(QWidget *w, const QPoint &onScreen) const
{
    QWidget *hit = screen->childAt(onScreen);
    return hit && (hit == w || w->isAncestorOf(hit));
}

QStringList TestFormCommunication::shownProblems() const
{
    auto *form = find<QScrollArea>("scrollForm");
    const QRect view(form->viewport()->mapTo(screen, QPoint(0, 0)), form->viewport()->size());
    // The menu and the other screens lie under this one.
    QList<const QWidget *> covered;
    for (const QWidget *other : gui->window()->findChildren<SubWindow *>()) {
        if (other != screen)
            covered << other;
    }
    covered << gui->window()->mainMenu();
    // Each names the widget whose text it is, and the one it runs into.
    QStringList partly;
    for (const QWidget *w : form->widget()->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !view.contains(QRect(w->mapTo(screen, QPoint(0, 0)), w->size())))
            partly << QRegularExpression::escape(w->objectName());
    }
    const QRegularExpression named(QStringLiteral("(^| )(%1)( |$)").arg(partly.join(QLatin1Char('|'))));
    QStringList shown;
    for (const QString &problem : DrawnTexts::problems(gui->window(), {}, covered)) {
        if (partly.isEmpty() || !named.match(problem).hasMatch())
            shown << problem;
    }
    return shown;
}

void TestFormCommunication::dragAt(const QPoint &onScreen, int dy) const
{
    QWindow *window = gui->window()->windowHandle();
    const QPoint from = screen->mapTo(gui->window(), onScreen);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    // The first move at once and past the distance that makes a drag (a few
    // millimetres), whatever the load delays: the press must not count as a
    // long press on what lies under the finger. The rest evenly.
    const int first = dy < 0 ? -kDragStartPx : kDragStartPx;
    QTest::mouseMove(window, from + QPoint(0, first));
    for (int move = 1; move <= kFingerMoves; ++move) {
        QTest::qWait(kFingerMoveMs);
        QTest::mouseMove(window, from + QPoint(0, first + (dy - first) * move / kFingerMoves));
    }
    QTest::qWait(kFingerMoveMs);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, dy));
}

QWidget *TestFormCommunication::tapAt(const QPoint &onScreen) const
{
    // A finger meets the screen as the last event pass drew it.
    QCoreApplication::processEvents();
    QWidget *hit = screen->childAt(onScreen);
    if (hit)
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(screen, onScreen));
    return hit;
}

bool TestFormCommunication::tap(QWidget *w) const
{
    const auto middle = [this, w] { return w->mapTo(screen, w->rect().center()); };
    QCoreApplication::processEvents();
    auto *form = screen->findChild<QScrollArea *>();
    QScrollBar *bar = form ? form->verticalScrollBar() : nullptr;
    if (!showsAt(w, middle()) && bar && bar->isVisible()) {
        for (int value = bar->minimum(); value <= bar->maximum() && !showsAt(w, middle()); value += 10)
            bar->setValue(value);
        if (!showsAt(w, middle()))
            bar->setValue(bar->maximum());
    }
    if (!showsAt(w, middle())) {
        QWidget *hit = screen->childAt(middle());
        QTest::qFail(qPrintable(QStringLiteral("%1 is covered by %2")
                                    .arg(w->objectName(), hit ? hit->objectName() : QStringLiteral("nothing"))),
                     __FILE__, __LINE__);
        return false;
    }
    tapAt(middle());
    return true;
}

void TestFormCommunication::back() const
{
    QTest::mouseClick(gui->window()->findChild<QPushButton *>(QStringLiteral("pushButtonBack")), Qt::LeftButton);
}

bool TestFormCommunication::saveConfirmed(QString *text) const
{
    if (!GuiFixture::boxShown() || GuiFixture::boxTitle() != QLatin1String("Communication")
        || !GuiFixture::boxText().startsWith(QLatin1String("Save OK!"))) {
        qWarning("box shown: %d, \"%s\": \"%s\"", GuiFixture::boxShown(), qPrintable(GuiFixture::boxTitle()),
                 qPrintable(GuiFixture::boxText()));
        return false;
    }
    if (text)
        *text = GuiFixture::boxText();
    GuiFixture::answerBox(QMessageBox::Ok);
    // The device's window system gives the window back its activation when
    // the box goes; the offscreen one leaves no window active.
    gui->window()->activateWindow();
    return !GuiFixture::boxShown() && QTest::qWaitForWindowActive(gui->window());
}

QList<QVariantList> TestFormCommunication::logs(int type) const
{
    return gui->store().rows(QStringLiteral("select LogInfo from Log where LogType=%1 order by LogId").arg(type));
}

QStringList TestFormCommunication::phoneTexts() const
{
    QStringList out;
    for (int row = 1; row <= 5; ++row)
        out << screen->findChild<QLineEdit *>(QStringLiteral("editPhone%1").arg(row))->text();
    return out;
}

void TestFormCommunication::load_data()
{
    QTest::addColumn<int>("notify");
    QTest::addColumn<int>("upload");
    QTest::addColumn<int>("voice");
    QTest::addColumn<int>("notifyNum");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QStringList>("phones");
    QTest::addColumn<QStringList>("shown"); // notify, number, upload, connector, page, speed
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QStringList>("phoneRows");
    QTest::newRow("every value set") << 3 << 112 << 356 << -1 << 2 << 1 << 2 << QStringList{"111"}
                                     << QStringList{"Race&Training", "All", "DATA with Status", "Channel 2",
                                                    "Letter size", "Slow"}
                                     << true << QStringList{"111", "", "", "", ""};
    QTest::newRow("parameters never stored") << 0 << 0 << 100 << kNotStored << kNotStored << kNotStored
                                             << kNotStored << QStringList{}
                                             << QStringList{"Disable", "1", "Disable", "Disable", "A4", "Medium"}
                                             << false << QStringList{"", "", "", "", ""};
    QTest::newRow("upload 2 and voice 200: blank, unticked")
        << 1 << 2 << 200 << 5 << 1 << 0 << 0 << QStringList{"1", "2"}
        << QStringList{"Training", "5", "", "Channel 1", "A4", "Fast"} << false
        << QStringList{"1", "2", "", "", ""};
    QTest::newRow("7 phones show the first five")
        << 2 << 6 << 100 << 3 << 0 << 0 << 1 << QStringList{"1", "2", "3", "4", "5", "6", "7"}
        << QStringList{"Race", "3", "SMS", "Disable", "A4", "Medium"} << false
        << QStringList{"1", "2", "3", "4", "5"};
}

void TestFormCommunication::load()
{
    QFETCH(int, notify);
    QFETCH(int, upload);
    QFETCH(int, voice);
    QFETCH(int, notifyNum);
    QFETCH(int, channel);
    QFETCH(int, pageSize);
    QFETCH(int, speed);
    QFETCH(QStringList, phones);
    QFETCH(QStringList, shown);
    QFETCH(bool, ticked);
    QFETCH(QStringList, phoneRows);
    Stored s;
    s.notify = notify;
    s.upload = upload;
    s.voice = voice;
    s.notifyNum = notifyNum;
    s.channel = channel;
    s.pageSize = pageSize;
    s.speed = speed;
    s.phones = phones;
    store(s);
    push();
    const char *combos[] = {"cmbSMSNotify", "cmbSMSNotifyNum", "cmbDataTransfer", "cmbChannelMode",
                            "cmbPrintPageSize", "cmbPrintSpeed"};
    QStringList texts;
    for (const char *name : combos)
        texts << find<QComboBox>(name)->currentText();
    QCOMPARE(texts, shown);
    QCOMPARE(find<QPushButton>("btnVoiceMode")->isChecked(), ticked);
    QCOMPARE(phoneTexts(), phoneRows);
    QCOMPARE(find<QLineEdit>("editApn")->text(), QStringLiteral("cmnet"));
    QCOMPARE(find<QLineEdit>("editSMSCenter")->text(), QStringLiteral("+3247000111"));
    QCOMPARE(find<QLineEdit>("editHost")->text(), QStringLiteral("upload.club.example"));
    QVERIFY(!find<QLineEdit>("editSMSCenter")->isEnabled());
    QVERIFY(!find<QLineEdit>("editHost")->isEnabled());
}

void TestFormCommunication::noSmsFlag_smsUnreachableNotifyDisabled()
{
    HardwareControl::init(kNoSmsFlag);
    Stored s;
    // The second, stored before numbers were checked, cannot be mended here.
    s.phones = {QStringLiteral("0470123456"), QStringLiteral("0470 99")};
    store(s);
    push();
    auto *upload = find<QComboBox>("cmbDataTransfer");
    QCOMPARE(upload->currentText(), QStringLiteral("Disable"));
    // Not offered in the list either.
    const int smsRow = upload->findText(QStringLiteral("SMS"));
    QVERIFY(smsRow >= 0);
    auto *list = qobject_cast<QListView *>(upload->view());
    QVERIFY(list && list->isRowHidden(smsRow));
    upload->setFocus();
    QTRY_VERIFY(upload->hasFocus());
    // Down is passed to the focused combo: it must step over the SMS row.
    QTest::keyClick(upload, Qt::Key_Down);
    QCOMPARE(upload->currentText(), QStringLiteral("DATA"));
    QTest::keyClick(upload, Qt::Key_Up);
    QCOMPARE(upload->currentText(), QStringLiteral("Disable"));
    QVERIFY(!find<QComboBox>("cmbSMSNotify")->isEnabled());
    QVERIFY(!find<QComboBox>("cmbSMSNotifyNum")->isEnabled());
    for (int row = 1; row <= 5; ++row)
        QVERIFY(!screen->findChild<QLineEdit *>(QStringLiteral("editPhone%1").arg(row))->isEnabled());
    QVERIFY(find<QLineEdit>("editApn")->isEnabled());
    QVERIFY(find<QComboBox>("cmbPrintSpeed")->isEnabled());
    driver->shot(QStringLiteral("no-sms"));
    find<QComboBox>("cmbPrintSpeed")->setCurrentIndex(2);
    upload->setCurrentIndex(2);
    driver->click("btnButtonSave");
    QCOMPARE(storedLoft().uploadMode, 96);
    QCOMPARE(param("cmbPrintSpeed"), QStringLiteral("2"));
    // Disabled rows still hold what was stored, and Save keeps it.
    QCOMPARE(Storage::instance()->queryPhoneCode(), (QList<QString>{"0470123456", "0470 99"}));
}

enum Change {
    PrintSpeedOnly,
    ApnTyped,
    TickOff,
    LeaveUnticked,
    BlankUploadSpeedChanged,
    NotifyNumFirstSave,
    NotifyNumAll,
    Row1Cleared,
    Row3Alone,
};

void TestFormCommunication::save_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("voice");  // stored before
    QTest::addColumn<int>("upload"); // stored before
    QTest::addColumn<int>("notifyNum"); // stored before, kNotStored for none
    QTest::addColumn<QStringList>("phones"); // stored before
    QTest::addColumn<bool>("loftSaved");
    QTest::addColumn<QString>("apn");
    QTest::addColumn<int>("voiceAfter");
    QTest::addColumn<int>("uploadAfter");
    QTest::addColumn<QString>("notifyNumAfter");
    QTest::addColumn<QString>("speedAfter");
    QTest::addColumn<QStringList>("phonesAfter");
    const QStringList two{QStringLiteral("0470111"), QStringLiteral("0470222")};
    QTest::newRow("print speed only") << int(PrintSpeedOnly) << 100 << 96 << 1 << two << false << "cmnet" << 100 << 96
                                      << "1" << "2" << two;
    const QStringList seven{"1", "2", "3", "4", "5", "6", "7"};
    QTest::newRow("7 phones, print speed only") << int(PrintSpeedOnly) << 100 << 96 << 1 << seven << false << "cmnet"
                                                << 100 << 96 << "1" << "2" << seven.mid(0, 5);
    QTest::newRow("APN typed") << int(ApnTyped) << 100 << 96 << 1 << two << true << "WEB.NET" << 100 << 96 << "1" << ""
                               << two;
    QTest::newRow("tick off with 356") << int(TickOff) << 356 << 96 << 1 << two << true << "cmnet" << 100 << 96 << "1"
                                       << "" << two;
    QTest::newRow("200 left unticked") << int(LeaveUnticked) << 200 << 96 << 1 << two << true << "cmnet" << 100 << 96
                                       << "1" << "" << two;
    QTest::newRow("upload blank, speed changed") << int(BlankUploadSpeedChanged) << 100 << 2 << 1 << two << false
                                                 << "cmnet" << 100 << 2 << "1" << "2" << two;
    QTest::newRow("notify number never stored") << int(NotifyNumFirstSave) << 100 << 96 << kNotStored << two << false
                                                << "cmnet" << 100 << 96 << "1" << "" << two;
    QTest::newRow("notify number All") << int(NotifyNumAll) << 100 << 96 << 1 << two << false << "cmnet" << 100 << 96
                                       << "-1" << "" << two;
    QTest::newRow("two phones, row 1 cleared") << int(Row1Cleared) << 100 << 96 << 1 << two << false << "cmnet" << 100
                                               << 96 << "1" << "" << QStringList{QStringLiteral("0470222")};
    QTest::newRow("a number in row 3 alone") << int(Row3Alone) << 100 << 96 << 1 << QStringList{} << false << "cmnet"
                                             << 100 << 96 << "1" << "" << QStringList{QStringLiteral("0470333")};
}

void TestFormCommunication::save()
{
    QFETCH(int, change);
    QFETCH(int, voice);
    QFETCH(int, upload);
    QFETCH(int, notifyNum);
    QFETCH(QStringList, phones);
    QFETCH(bool, loftSaved);
    QFETCH(QString, apn);
    QFETCH(int, voiceAfter);
    QFETCH(int, uploadAfter);
    QFETCH(QString, notifyNumAfter);
    QFETCH(QString, speedAfter);
    QFETCH(QStringList, phonesAfter);
    Stored s;
    s.voice = voice;
    s.upload = upload;
    s.notifyNum = notifyNum;
    s.phones = phones;
    store(s);
    const int paramLogs = logs(kParamsChangedLog).size();
    // A loft save where none is due would hit this and show an "Error" box.
    if (!loftSaved)
        QVERIFY(gui->store().failOn(QStringLiteral("UPDATE"), QStringLiteral("LOFTINFO")));
    // Not started: a connector switch would only show in its word.
    RFIDService reader(QStringLiteral("/dev/ttyS3"), 0x311);
    ServiceFactory::getInstance()->rfidService = &reader;
    const auto unpublish = qScopeGuard([] { ServiceFactory::getInstance()->rfidService = nullptr; });
    push();
    switch (Change(change)) {
    case PrintSpeedOnly:
    case BlankUploadSpeedChanged:
        find<QComboBox>("cmbPrintSpeed")->setCurrentIndex(2);
        break;
    case ApnTyped:
        find<QLineEdit>("editApn")->setFocus();
        QTRY_VERIFY(keyboard()->isVisible());
        driver->click("btnApnClear");
        find<QLineEdit>("editApn")->setText(QStringLiteral("  "));
        QVERIFY(driver->type(QStringLiteral("WEB.NET")));
        find<QLineEdit>("editApn")->insert(QStringLiteral(" "));
        break;
    case TickOff:
        driver->click("btnVoiceMode");
        break;
    case LeaveUnticked:
    case NotifyNumFirstSave:
        break;
    case NotifyNumAll:
        find<QComboBox>("cmbSMSNotifyNum")->setCurrentIndex(3);
        break;
    case Row1Cleared:
        driver->click("btnPhone1Clear");
        break;
    case Row3Alone:
        find<QLineEdit>("editPhone3")->setText(QStringLiteral(" 0470333 "));
        break;
    }
    sound.reset();
    sound = std::make_unique<PromptQueue>();
    driver->click("btnButtonSave");
    QVERIFY(saveConfirmed());
    QCOMPARE(sound->prompts().value(0), QStringLiteral("ok"));
    QVERIFY(!keyboard()->isVisible());
    QVERIFY(!QGuiApplication::overrideCursor());
    const LoftInfo loft = storedLoft();
    QCOMPARE(loft.apn, apn);
    QCOMPARE(loft.voiceMode, voiceAfter);
    QCOMPARE(loft.uploadMode, uploadAfter);
    QCOMPARE(logs(kParamsChangedLog).size() - paramLogs, loftSaved ? 1 : 0);
    QCOMPARE(param("cmbSMSNotifyNum"), notifyNumAfter);
    QCOMPARE(param("cmbPrintSpeed"), speedAfter);
    QCOMPARE(Storage::instance()->queryPhoneCode(), QList<QString>(phonesAfter));
    // No connector switch: the parameter was never written, the word kept.
    QCOMPARE(param("channelMode"), QString());
    QCOMPARE(reader.getRaceMode(), 0x311);
}

void TestFormCommunication::save_blankCombo_keepsStoredValue_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("stored"); // a value none of its items carries
    QTest::newRow("notify mode") << "cmbSMSNotify" << 9;
    QTest::newRow("connector") << "cmbChannelMode" << 7;
    QTest::newRow("notify number") << "cmbSMSNotifyNum" << 4;
    QTest::newRow("page size") << "cmbPrintPageSize" << 3;
    QTest::newRow("print speed") << "cmbPrintSpeed" << 5;
}

// A value the PC program wrote shows as a blank combo; Save leaves it as it
// is instead of storing 0 (no loft save, no entry, no connector switch).
void TestFormCommunication::save_blankCombo_keepsStoredValue()
{
    QFETCH(QString, combo);
    QFETCH(int, stored);
    Stored s;
    s.notify = combo == QLatin1String("cmbSMSNotify") ? stored : 0;
    s.channel = combo == QLatin1String("cmbChannelMode") ? stored : kNotStored;
    s.notifyNum = combo == QLatin1String("cmbSMSNotifyNum") ? stored : 1;
    s.pageSize = combo == QLatin1String("cmbPrintPageSize") ? stored : kNotStored;
    s.speed = combo == QLatin1String("cmbPrintSpeed") ? stored : kNotStored;
    store(s);
    const int paramLogs = logs(kParamsChangedLog).size();
    QVERIFY(gui->store().failOn(QStringLiteral("UPDATE"), QStringLiteral("LOFTINFO")));
    // The word a stored connector 7 gives; storing 0 would switch it to 0x311.
    RFIDService reader(QStringLiteral("/dev/ttyS3"), 0x111);
    ServiceFactory::getInstance()->rfidService = &reader;
    const auto unpublish = qScopeGuard([] { ServiceFactory::getInstance()->rfidService = nullptr; });
    push();
    QCOMPARE(screen->findChild<QComboBox *>(combo)->currentIndex(), -1);
    driver->click("btnButtonSave");
    QVERIFY(saveConfirmed());
    QCOMPARE(storedLoft().notifyMode, s.notify);
    QCOMPARE(logs(kParamsChangedLog).size(), paramLogs);
    QCOMPARE(reader.getRaceMode(), 0x111);
    const QString key = combo == QLatin1String("cmbChannelMode") ? QStringLiteral("channelMode") : combo;
    if (combo != QLatin1String("cmbSMSNotify"))
        QCOMPARE(param(qPrintable(key)), QString::number(stored));
}

void TestFormCommunication::save_withEngine_cachedCopiesFollow()
{
    Stored s;
    s.phones = {QStringLiteral("0470111")};
    store(s);
    PigeonBo engine;
    engine.reflushCache();
    ServiceFactory::getInstance()->pigeonBo = &engine;
    push();
    find<QComboBox>("cmbSMSNotify")->setCurrentIndex(2);
    find<QLineEdit>("editPhone2")->setText(QStringLiteral("0470222"));
    driver->click("btnButtonSave");
    ServiceFactory::getInstance()->pigeonBo = nullptr;
    QCOMPARE(engine.getLoftInfo().notifyMode, 2);
    QCOMPARE(storedLoft().notifyMode, 2);
    QCOMPARE(engine.getNotifyPhones(), (QList<QString>{QStringLiteral("0470111"), QStringLiteral("0470222")}));
    QCOMPARE(logs(kParamsChangedLog).size(), 1);
    const QJsonObject entry = QJsonDocument::fromJson(logs(kParamsChangedLog).first().first().toByteArray()).object();
    QCOMPARE(entry.value(QStringLiteral("notifyMode")).toInt(), 2);
}

void TestFormCommunication::save_connector_switchesLinkAndReader()
{
    store(Stored{});
    QDir().mkpath(gui->root().path(QStringLiteral("/dev")));
    ClubPortPeer peer;
    peer.setPacing(false);
    QVERIFY(peer.linkAt(gui->root().path(QStringLiteral("/dev/ttyS2"))));
    QVERIFY(peer.start());
    PigeonBo engine;
    engine.reflushCache();
    engine.cacheChannels({LFCHANNEL_INFO{}});
    RFIDService reader(QStringLiteral("/dev/ttyS3"), 0x311); // not started: only its word is read
    MorlanProtocolProcess link(_serialPort_miniDin);
    ServiceFactory *factory = ServiceFactory::getInstance();
    factory->pigeonBo = &engine;
    factory->rfidService = &reader;
    factory->protocolProcess = &link;
    // Whatever fails below, the next test finds nothing of this one published.
    const auto unpublish = qScopeGuard([factory, &link] {
        factory->protocolProcess = nullptr;
        factory->rfidService = nullptr;
        factory->pigeonBo = nullptr;
        link.requestExit();
        link.wait(kWaitMs);
    });
    link.start(QThread::InheritPriority);
    link.switchWorkMode(MorlanProtocolProcess::Normal, true);
    QVERIFY(peer.clockEndOpen());
    // The peer notes the opening on its own thread, a moment after the clock's end opened.
    QTRY_VERIFY_WITH_TIMEOUT(!peer.lineEvents().isEmpty() && peer.lineEvents().constLast().opened, kWaitMs);
    const int eventsBefore = peer.lineEvents().size();
    QSignalSpy channels(&engine, &PigeonBo::channelsChanged);

    push();
    find<QComboBox>("cmbChannelMode")->setCurrentIndex(1);
    driver->click("btnButtonSave");
    // The word is in place at once, the channel list emptied before the return.
    QCOMPARE(reader.getRaceMode(), 0x111);
    QCOMPARE(param("channelMode"), QStringLiteral("1"));
    QVERIFY(engine.getChannels().isEmpty());
    QCOMPARE(channels.size(), 1);
    QVERIFY(saveConfirmed());
    // The line went idle (closed) and came back for the connector at 115200.
    QTRY_VERIFY_WITH_TIMEOUT(peer.lineEvents().size() >= eventsBefore + 2, kWaitMs);
    const auto events = peer.lineEvents().mid(eventsBefore);
    QVERIFY(!events.at(0).opened);
    QVERIFY(events.at(1).opened);
    QTRY_VERIFY_WITH_TIMEOUT(!peer.connector().receivedOf(ConnectorReader::Status).isEmpty(), kWaitMs);
    QVERIFY(peer.lineSettings().fits(ClubPortPeer::kConnectorBaud));
}

void TestFormCommunication::save_underLock_errorBoxEarlierWritesKept()
{
    Stored s;
    s.phones = {QStringLiteral("0470111")};
    store(s);
    push();
    find<QComboBox>("cmbPrintSpeed")->setCurrentIndex(0);
    find<QLineEdit>("editApn")->setText(QStringLiteral("other"));
    // The phones fail: the loft row and its entry, written before, stay.
    for (const char *kind : {"INSERT", "UPDATE", "DELETE"})
        QVERIFY(gui->store().failOn(QLatin1String(kind), QStringLiteral("Phone")));
    driver->click("btnButtonSave");
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Error"));
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(storedLoft().apn, QStringLiteral("other"));
    QCOMPARE(logs(kParamsChangedLog).size(), 1);
    QCOMPARE(Storage::instance()->queryPhoneCode(), QList<QString>{QStringLiteral("0470111")});
    QCOMPARE(param("cmbPrintSpeed"), QString());
    GuiFixture::answerBox(QMessageBox::Ok);

    // Another connection holds the database beyond the busy time.
    QVERIFY(gui->store().hold(false));
    find<QLineEdit>("editApn")->setText(QStringLiteral("third"));
    driver->click("btnButtonSave");
    QVERIFY(gui->store().releaseHold());
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Error"));
    QVERIFY(GuiFixture::boxText().contains(QStringLiteral("lock"), Qt::CaseInsensitive));
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(storedLoft().apn, QStringLiteral("other"));
}

enum class Modem { None, OffBetweenStarts };

void TestFormCommunication::save_confirmsWhatWasSaved_data()
{
    QTest::addColumn<bool>("apnTouched");
    QTest::addColumn<QString>("apn"); // typed over "cmnet"
    QTest::addColumn<int>("modem");
    QTest::addColumn<QString>("confirmed");
    const QString saved = QStringLiteral("Save OK!");
    const QString asItConnects =
        QStringLiteral("Save OK!\nThe modem takes the new APN\nas it connects to the network.");
    QTest::newRow("print speed only") << false << QString() << int(Modem::OffBetweenStarts) << saved;
    QTest::newRow("APN with blanks around: not new") << true << "  cmnet " << int(Modem::OffBetweenStarts) << saved;
    QTest::newRow("new APN, no modem service") << true << "web.be" << int(Modem::None) << asItConnects;
    QTest::newRow("new APN, modem off between starts") << true << "web.be" << int(Modem::OffBetweenStarts)
                                                       << asItConnects;
    QTest::newRow("APN cleared") << true << "" << int(Modem::OffBetweenStarts) << asItConnects;
}

// Every Save that went through is confirmed in the box the settings screens
// use, over the screen (which waits for it), and says when the modem takes
// a new APN: one off or still starting takes it as it connects.
void TestFormCommunication::save_confirmsWhatWasSaved()
{
    QFETCH(bool, apnTouched);
    QFETCH(QString, apn);
    QFETCH(int, modem);
    QFETCH(QString, confirmed);
    store(Stored{});
    // Not started: no modem cycle, every flag clear.
    GSMService gsm(nullptr);
    if (Modem(modem) == Modem::OffBetweenStarts)
        ServiceFactory::getInstance()->gsmService = &gsm;
    const auto unpublish = qScopeGuard([] { ServiceFactory::getInstance()->gsmService = nullptr; });
    push();
    find<QComboBox>("cmbPrintSpeed")->setCurrentIndex(2);
    if (apnTouched) {
        QVERIFY(tap(find<QLineEdit>("editApn")));
        find<QLineEdit>("editApn")->setText(apn);
    }
    driver->click("btnButtonSave");
    QVERIFY(GuiFixture::boxShown());
    QVERIFY(!screen->isEnabled());
    QVERIFY(!keyboard()->isVisible());
    if (QByteArray(QTest::currentDataTag()) == "new APN, modem off between starts")
        driver->shot(QStringLiteral("saved-new-apn"));
    QString text;
    QVERIFY(saveConfirmed(&text));
    QCOMPARE(text, confirmed);
    QVERIFY(screen->isEnabled());
    QCOMPARE(gui->top(), static_cast<SubWindow *>(screen));
    QCOMPARE(storedLoft().apn, apnTouched ? apn.trimmed() : QStringLiteral("cmnet"));
    QCOMPARE(param("cmbPrintSpeed"), QStringLiteral("2"));
}

// What the note says is what the modem does: connected with the old APN,
// it is switched off and on again and takes the new one by itself.
void TestFormCommunication::save_newApnWhileModemConnected_modemRestartsWithIt()
{
    store(Stored{});
    QDir().mkpath(gui->root().path(QStringLiteral("/dev")));
    gui->root().setGpio(kGpioModem, 0);
    ModemPeer modem;
    QVERIFY(modem.linkAt(gui->root().path(QLatin1String(kModemNode))));
    modem.followPower(gui->root().path(QLatin1String(kModemPin)), kModemBootMs);
    modem.start();
    PigeonBo engine;
    engine.reflushCache();
    ScaledClock modemClock(kModemWaitScale);
    GSMService gsm(&engine);
    gsm.setTiming(GsmTiming().scaled(kModemLoopScale));
    gsm.setModemClock(&modemClock);
    ServiceFactory *factory = ServiceFactory::getInstance();
    factory->pigeonBo = &engine;
    factory->gsmService = &gsm;
    const auto unpublish = qScopeGuard([factory, &gsm] {
        factory->gsmService = nullptr;
        factory->pigeonBo = nullptr;
        gsm.stop(kWaitMs);
        // The engine took the modem's network time.
        UTC::_timeBase = 0;
    });
    gsm.start();
    QTRY_VERIFY_WITH_TIMEOUT(gsm.getGSMState().flags & kModemDataUp, kWaitMs);
    QCOMPARE(modem.state().apn, QByteArray("cmnet"));
    QCOMPARE(modem.powerOnCount(), 1);

    push();
    auto *apn = find<QLineEdit>("editApn");
    QVERIFY(tap(apn));
    apn->clear();
    QVERIFY(driver->type(QStringLiteral("web.be")));
    driver->click("btnButtonSave");
    QString text;
    QVERIFY(saveConfirmed(&text));
    // The production pauses: the next step at most an upload turn's retry
    // (5 s) away, then the 10 s the modem stays off.
    QCOMPARE(text, QStringLiteral("Save OK!\nThe modem starts again with the new APN\nwithin 15 seconds."));
    QTRY_VERIFY_WITH_TIMEOUT(modem.powerOnCount() == 2 && modem.state().apn == QByteArray("web.be"), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(gsm.getGSMState().flags & kModemDataUp, kWaitMs);
    QVERIFY(!gsm.isFailed());
}

void TestFormCommunication::keyboard_placesAndTargets()
{
    store(Stored{});
    push();
    FormKeyBoard *keys = keyboard();
    QVERIFY(!keys->isVisible());
    auto *apn = find<QLineEdit>("editApn");
    apn->setFocus();
    QTRY_VERIFY(keys->isVisible());
    QCOMPARE(keys->pos(), QPoint(0, 700 - keys->height()));
    apn->end(false);
    screen->onKeyPress('.');
    screen->onKeyPress('X');
    screen->onKeyPress(Qt::Key_Backspace);
    screen->onKeyPress('-');
    QCOMPARE(apn->text(), QStringLiteral("cmnet.-"));
    driver->shot(QStringLiteral("keyboard-apn-typed"));

    auto *phone = find<QLineEdit>("editPhone2");
    auto *row = find<QWidget>("widgetPhone2");
    phone->setFocus();
    QTRY_VERIFY(row->styleSheet().contains(QStringLiteral("btn_phone-number_normal.png")));
    // Docked at the bottom for every field: the form scrolls instead.
    QCOMPARE(keys->pos(), QPoint(0, 700 - keys->height()));
    QVERIFY(keys->isVisible());
    QVERIFY(row->styleSheet().contains(QStringLiteral("btn_phone-number_normal.png")));
    QVERIFY(find<QWidget>("btnPhone2Clear")->styleSheet().contains(QStringLiteral("btn_phone-number-delete_normal.png")));
    QVERIFY(driver->type(QStringLiteral("04.7")));
    QCOMPARE(phone->text(), QStringLiteral("047"));
    QCOMPARE(apn->text(), QStringLiteral("cmnet.-"));
    driver->shot(QStringLiteral("keyboard-phone2"));

    // Focus elsewhere: the row goes dark, keys reach nothing, the keyboard stays.
    find<QComboBox>("cmbPrintSpeed")->setFocus();
    QTRY_VERIFY(row->styleSheet().isEmpty());
    screen->onKeyPress('9');
    QCOMPARE(phone->text(), QStringLiteral("047"));
    QVERIFY(keys->isVisible());
}

void TestFormCommunication::keyboard_backClosesItFirst()
{
    store(Stored{});
    push();
    find<QLineEdit>("editApn")->setFocus();
    QTRY_VERIFY(keyboard()->isVisible());
    auto *back = gui->window()->findChild<QPushButton *>(QStringLiteral("pushButtonBack"));
    QTest::mouseClick(back, Qt::LeftButton);
    QVERIFY(!keyboard()->isVisible());
    QCOMPARE(gui->top(), static_cast<SubWindow *>(screen));
    QTest::mouseClick(back, Qt::LeftButton);
    QVERIFY(gui->top() != screen);
}

void TestFormCommunication::keyboard_everyTapOpensIt_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("closedBy");
    QTest::addColumn<QString>("typed"); // on the keyboard, before and after closing it
    QTest::newRow("APN, after Back") << "editApn" << "back" << "X";
    QTest::newRow("APN, after Save") << "editApn" << "save" << "X";
    QTest::newRow("phone 4, after Back") << "editPhone4" << "back" << "4";
    QTest::newRow("phone 4, after Save") << "editPhone4" << "save" << "4";
}

// The keyboard closed by Back or Save comes back with the next tap on the
// field, though the field kept the focus all along.
void TestFormCommunication::keyboard_everyTapOpensIt()
{
    QFETCH(QString, field);
    QFETCH(QString, closedBy);
    QFETCH(QString, typed);
    store(Stored{});
    push();
    auto *edit = screen->findChild<QLineEdit *>(field);
    QVERIFY(tap(edit));
    QVERIFY(keyboard()->isVisible());
    QVERIFY(edit->hasFocus());
    edit->end(false);
    QVERIFY(driver->type(typed));
    if (closedBy == QLatin1String("back")) {
        back();
        QVERIFY(!GuiFixture::boxShown());
    } else {
        driver->click("btnButtonSave");
        QVERIFY(saveConfirmed());
    }
    QVERIFY(!keyboard()->isVisible());
    QCOMPARE(gui->top(), static_cast<SubWindow *>(screen));

    QVERIFY(tap(edit));
    QVERIFY(keyboard()->isVisible());
    edit->end(false);
    QVERIFY(driver->type(typed));
    const QString before = field == QLatin1String("editApn") ? QStringLiteral("cmnet") : QString();
    QCOMPARE(edit->text(), before + typed + typed);
}

void TestFormCommunication::keyboard_fieldInUseAboveIt_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("APN") << "editApn" << "WEB";
    for (int row = 1; row <= 5; ++row)
        QTest::newRow(qPrintable(QStringLiteral("phone %1").arg(row)))
            << QStringLiteral("editPhone%1").arg(row) << QStringLiteral("0470%1").arg(row);
}

// With the keyboard open for the APN, a tap on any other field (scrolled
// into sight as a finger would) moves the typing there, and the field in
// use shows above the keyboard and Save on it, never under them.
void TestFormCommunication::keyboard_fieldInUseAboveIt()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    store(Stored{});
    push();
    auto *apn = find<QLineEdit>("editApn");
    QVERIFY(tap(apn));
    QVERIFY(keyboard()->isVisible());

    auto *edit = screen->findChild<QLineEdit *>(field);
    QVERIFY(tap(edit));
    QVERIFY(edit->hasFocus());
    FormKeyBoard *keys = keyboard();
    QVERIFY(keys->isVisible());
    QCOMPARE(keys->geometry(), QRect(0, 700 - keys->height(), 480, keys->height()));
    auto *bar = find<QWidget>("frameButtons");
    QCOMPARE(bar->geometry().bottom() + 1, keys->y());
    const QRect shownAt(edit->mapTo(screen, QPoint(0, 0)), edit->size());
    QVERIFY2(shownAt.top() >= 0 && shownAt.bottom() < bar->y(), qPrintable(QStringLiteral("edit at %1..%2")
                                                                              .arg(shownAt.top())
                                                                              .arg(shownAt.bottom())));
    QVERIFY(showsAt(edit, shownAt.center()));
    auto *save = find<QWidget>("btnButtonSave");
    QVERIFY(showsAt(save, save->mapTo(screen, save->rect().center())));
    edit->selectAll();
    QVERIFY(driver->type(typed));
    QCOMPARE(edit->text(), typed);
    if (edit != apn)
        QCOMPARE(apn->text(), QStringLiteral("cmnet"));
    if (field == QLatin1String("editPhone5"))
        driver->shot(QStringLiteral("keyboard-phone5"));
    if (field == QLatin1String("editApn"))
        driver->shot(QStringLiteral("keyboard-apn"));
}

void TestFormCommunication::keyboard_saveInReachInEveryLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("field");
    QTest::newRow("English, the APN") << "EN" << "editApn";
    QTest::newRow("German, phone 4") << "DE" << "editPhone4";
    QTest::newRow("Arabic, phone 2") << "AZ" << "editPhone2";
}

// With the keyboard up, the field being typed into and Save show whole
// above it in every language, nothing of the screen cut; Device Reset, which
// ends the program without asking, is out of the way of a missed key, and
// comes back with the keyboard gone.
void TestFormCommunication::keyboard_saveInReachInEveryLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, field);
    relaunchIn(lang);
    Stored s;
    s.phones = {QStringLiteral("+32470123456"), QStringLiteral("0470111222"), QStringLiteral("0470333444")};
    store(s);
    push();
    auto *edit = screen->findChild<QLineEdit *>(field);
    QVERIFY(tap(edit));
    QVERIFY(edit->hasFocus());
    FormKeyBoard *keys = keyboard();
    QVERIFY(keys->isVisible());
    QCOMPARE(keys->geometry(), QRect(0, 700 - keys->height(), 480, keys->height()));
    auto *save = find<QWidget>("btnButtonSave");
    const QRect saveAt(save->mapTo(screen, QPoint(0, 0)), save->size());
    for (const QPoint &corner : {saveAt.topLeft(), saveAt.topRight(), saveAt.bottomLeft(), saveAt.bottomRight()})
        QVERIFY(showsAt(save, corner));
    QVERIFY(saveAt.bottom() < keys->y());
    const QRect editAt(edit->mapTo(screen, QPoint(0, 0)), edit->size());
    QVERIFY(editAt.top() >= 0 && editAt.bottom() < saveAt.top());
    QVERIFY(showsAt(edit, editAt.topLeft()) && showsAt(edit, editAt.bottomRight()));
    QVERIFY(!find<QWidget>("btnButtonReset")->isVisible());
    edit->end(false);
    QVERIFY(driver->type(QStringLiteral("5")));
    const QStringList cut = shownProblems();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    driver->shot(QStringLiteral("keyboard-up-") + lang);

    back();
    QVERIFY(!keys->isVisible());
    auto *reset = find<QWidget>("btnButtonReset");
    QVERIFY(reset->isVisible());
    QVERIFY(showsAt(reset, reset->mapTo(screen, reset->rect().center())));
    QCOMPARE(find<QWidget>("frameButtons")->geometry().bottom(), 699);
}

void TestFormCommunication::drag_scrollsWithoutTouchingWhereItStarts_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("a caption") << "label_5";
    QTest::newRow("a phone field") << "editPhone1";
    QTest::newRow("a clear button") << "btnPhone2Clear";
    QTest::newRow("a chooser") << "cmbChannelMode";
}

// A finger drags the form, with the keyboard up, wherever it lands on it:
// the form follows, and what the drag started on is neither focused,
// pressed nor opened; the typing stays where it was. A tap still works.
void TestFormCommunication::drag_scrollsWithoutTouchingWhereItStarts()
{
    QFETCH(QString, from);
    Stored s;
    s.phones = {QStringLiteral("0470111"), QStringLiteral("0470222")};
    store(s);
    push();
    auto *phone5 = find<QLineEdit>("editPhone5");
    QVERIFY(tap(phone5));
    QVERIFY(keyboard()->isVisible());
    QScrollBar *bar = find<QScrollArea>("scrollForm")->verticalScrollBar();
    QVERIFY(bar->value() > 150);
    auto *combo = find<QComboBox>("cmbChannelMode");
    const int choice = combo->currentIndex();
    sound.reset();
    sound = std::make_unique<PromptQueue>();

    // Down by 150 px.
    QWidget *start = screen->findChild<QWidget *>(from);
    const QPoint at = start->mapTo(screen, start->rect().center());
    QVERIFY(showsAt(start, at));
    const int before = bar->value();
    dragAt(at, 150);
    QTRY_VERIFY(bar->value() <= before - 100);
    QVERIFY(phone5->hasFocus());
    QCOMPARE(phone5->text(), QString());
    QCOMPARE(phoneTexts().mid(0, 2), (QStringList{QStringLiteral("0470111"), QStringLiteral("0470222")}));
    QCOMPARE(combo->currentIndex(), choice);
    QVERIFY(!combo->view()->isVisible());
    QVERIFY(sound->prompts().isEmpty());

    // Once the page came to rest (a tap on a moving page only stops it), a
    // tap still does what it does.
    QTRY_COMPARE(QScroller::scroller(find<QScrollArea>("scrollForm")->viewport())->state(), QScroller::Inactive);
    auto *phone1 = find<QLineEdit>("editPhone1");
    QVERIFY(tap(phone1));
    QVERIFY(phone1->hasFocus());
    QVERIFY(keyboard()->isVisible());
}

enum class Leave { Untouched, ChangedBack, ApnTyped, Tick, PrintSpeed, BadPhone };

void TestFormCommunication::leaving_withChangesAsks_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("answer"); // to "Save the changes?"; NoButton: Escape
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("apnAfter");
    QTest::addColumn<int>("voiceAfter");
    QTest::addColumn<QString>("speedAfter");
    const int none = int(QMessageBox::NoButton);
    const int save = int(QMessageBox::Save);
    const int discard = int(QMessageBox::Discard);
    QTest::newRow("nothing changed: leaves") << int(Leave::Untouched) << none << false << true << "cmnet" << 100 << "";
    QTest::newRow("changed back: leaves") << int(Leave::ChangedBack) << none << false << true << "cmnet" << 100 << "";
    QTest::newRow("APN typed, Save") << int(Leave::ApnTyped) << save << true << true << "cmnetX" << 100 << "";
    QTest::newRow("APN typed, Discard") << int(Leave::ApnTyped) << discard << true << true << "cmnet" << 100 << "";
    QTest::newRow("tick, Escape on the box: stays") << int(Leave::Tick) << none << true << false << "cmnet" << 100
                                                    << "";
    QTest::newRow("tick, Save") << int(Leave::Tick) << save << true << true << "cmnet" << 356 << "";
    QTest::newRow("print speed, Save") << int(Leave::PrintSpeed) << save << true << true << "cmnet" << 100 << "0";
    QTest::newRow("print speed, Discard") << int(Leave::PrintSpeed) << discard << true << true << "cmnet" << 100
                                          << "";
    QTest::newRow("bad phone, Save: refused, stays") << int(Leave::BadPhone) << save << true << false << "cmnet"
                                                     << 100 << "";
}

// Back leaves at once when nothing was changed; otherwise it asks, saves or
// drops the changes as answered, and Escape on the question stays.
void TestFormCommunication::leaving_withChangesAsks()
{
    QFETCH(int, change);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, left);
    QFETCH(QString, apnAfter);
    QFETCH(int, voiceAfter);
    QFETCH(QString, speedAfter);
    store(Stored{});
    push();
    auto *apn = find<QLineEdit>("editApn");
    switch (Leave(change)) {
    case Leave::Untouched:
        break;
    case Leave::ChangedBack:
        find<QComboBox>("cmbPrintSpeed")->setCurrentIndex(2);
        find<QComboBox>("cmbPrintSpeed")->setCurrentIndex(1);
        driver->click("btnVoiceMode");
        driver->click("btnVoiceMode");
        break;
    case Leave::ApnTyped:
        QVERIFY(tap(apn));
        apn->end(false);
        QVERIFY(driver->type(QStringLiteral("X")));
        back(); // closes the keyboard first
        QVERIFY(!keyboard()->isVisible());
        QVERIFY(!GuiFixture::boxShown());
        break;
    case Leave::Tick:
        driver->click("btnVoiceMode");
        break;
    case Leave::PrintSpeed:
        find<QComboBox>("cmbPrintSpeed")->setCurrentIndex(0);
        break;
    case Leave::BadPhone:
        find<QLineEdit>("editPhone2")->setText(QStringLiteral("0470'1"));
        break;
    }
    back();
    QCOMPARE(GuiFixture::boxShown(), asked);
    if (asked) {
        QCOMPARE(GuiFixture::boxText(), QStringLiteral("Save the changes?"));
        QCOMPARE(gui->top(), static_cast<SubWindow *>(screen));
        if (change == int(Leave::ApnTyped) && answer == int(QMessageBox::Save))
            driver->shot(QStringLiteral("leave-unsaved"));
        if (answer == int(QMessageBox::NoButton))
            QVERIFY(gui->key(Qt::Key_Escape));
        else
            GuiFixture::answerBox(QMessageBox::StandardButton(answer));
    }
    QCOMPARE(gui->top() != screen, left);
    const LoftInfo loft = storedLoft();
    QCOMPARE(loft.apn, apnAfter);
    QCOMPARE(loft.voiceMode, voiceAfter);
    QCOMPARE(param("cmbPrintSpeed"), speedAfter);
    if (change == int(Leave::BadPhone)) {
        QVERIFY2(GuiFixture::boxText().startsWith(QLatin1String("Invalid phone number 2:")),
                 qPrintable(GuiFixture::boxText()));
        QVERIFY(Storage::instance()->queryPhoneCode().isEmpty());
        return;
    }
    // Saved on the way out: confirmed over the menu.
    if (answer == int(QMessageBox::Save)) {
        QVERIFY(saveConfirmed());
        QVERIFY(gui->window()->isEnabled());
    }
    QVERIFY(!GuiFixture::boxShown());
    if (left) {
        // Opened again, it shows what is stored.
        push();
        QCOMPARE(apn->text(), apnAfter);
        QCOMPARE(find<QPushButton>("btnVoiceMode")->isChecked(), voiceAfter == 356);
        return;
    }
    // Still changed: the next Back asks again.
    QVERIFY(find<QPushButton>("btnVoiceMode")->isChecked());
    back();
    QCOMPARE(GuiFixture::boxText(), QStringLiteral("Save the changes?"));
}

void TestFormCommunication::entry_checkedBeforeAnythingStored_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusal"); // empty: stored
    const QString apn = QStringLiteral("editApn");
    const QString phone2 = QStringLiteral("editPhone2");
    // Each refusal says the rule that was broken.
    const QString apnTooLong = QStringLiteral("Invalid APN:\nat most 63 characters.");
    const QString apnUserTooLong = QStringLiteral("Invalid APN:\nuser and password\nat most 64 characters each.");
    const QString apnCharacters =
        QStringLiteral("Invalid APN:\nonly unaccented letters, digits\nand signs, without double quotes.");
    const QString badPhone =
        QStringLiteral("Invalid phone number 2:\nonly digits, at most 20,\nwith an optional + in front.");
    QTest::newRow("APN plain") << apn << "internet.proximus.be" << "";
    QTest::newRow("APN with user and password") << apn << "web,user,secret" << "";
    QTest::newRow("APN of 63") << apn << QString(63, QLatin1Char('a')) << "";
    QTest::newRow("APN of 64") << apn << QString(64, QLatin1Char('a')) << apnTooLong;
    QTest::newRow("APN of 70") << apn << QString(70, QLatin1Char('a')) << apnTooLong;
    const QString user65 = QStringLiteral("web,") + QString(65, QLatin1Char('u')) + QStringLiteral(",secret");
    QTest::newRow("APN with a user of 65") << apn << user65 << apnUserTooLong;
    const QString quoted = QString(110, QLatin1Char('a')) + QStringLiteral("\"\"") + QString(109, QLatin1Char('b'));
    QTest::newRow("APN of 221 with quotes") << apn << quoted << apnCharacters;
    QTest::newRow("APN of 300") << apn << QString(300, QLatin1Char('A')) << apnTooLong;
    QTest::newRow("APN with a quote") << apn << "web\"net" << apnCharacters;
    QTest::newRow("APN not ASCII") << apn << QStringLiteral("w\u00e9b") << apnCharacters;
    QTest::newRow("phone national") << phone2 << "0470123456" << "";
    QTest::newRow("phone with a plus") << phone2 << "+32470123456" << "";
    QTest::newRow("phone of 20 digits") << phone2 << QString(20, QLatin1Char('9')) << "";
    QTest::newRow("phone of 21 digits") << phone2 << QString(21, QLatin1Char('9')) << badPhone;
    QTest::newRow("phone of 40 digits") << phone2 << QString(40, QLatin1Char('9')) << badPhone;
    QTest::newRow("phone of 100 digits") << phone2 << QString(100, QLatin1Char('9')) << badPhone;
    QTest::newRow("phone: a plus and no digit") << phone2 << "+" << badPhone;
    QTest::newRow("phone: a plus in the middle") << phone2 << "0470+123" << badPhone;
    QTest::newRow("phone: two plus signs") << phone2 << "++32470" << badPhone;
    QTest::newRow("phone with spaces") << phone2 << "0470 12 34 56" << badPhone;
    QTest::newRow("phone with a quote") << phone2 << "0470\"1" << badPhone;
    QTest::newRow("phone with letters") << phone2 << "0470ABC" << badPhone;
    QTest::newRow("phone with a dash") << phone2 << "0470-123" << badPhone;
    // Blanks around are trimmed before the check, as before the store.
    QTest::newRow("phone with blanks around") << phone2 << "  0470123  " << "";
}

// What the modem could not take is refused with the field named, and none
// of the other changes made with it is stored either.
void TestFormCommunication::entry_checkedBeforeAnythingStored()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    Stored s;
    s.phones = {QStringLiteral("0470111")};
    store(s);
    push();
    find<QComboBox>("cmbPrintSpeed")->setCurrentIndex(2);
    find<QComboBox>("cmbSMSNotify")->setCurrentIndex(2);
    // As a hardware keyboard or a stored value brings it.
    screen->findChild<QLineEdit *>(field)->setText(value);
    PromptQueue prompts;
    driver->click("btnButtonSave");
    if (refusal.isEmpty()) {
        QVERIFY(saveConfirmed());
        if (field == QLatin1String("editApn"))
            QCOMPARE(storedLoft().apn, value);
        else
            QCOMPARE(Storage::instance()->queryPhoneCode(), (QList<QString>{"0470111", value.trimmed()}));
        QCOMPARE(param("cmbPrintSpeed"), QStringLiteral("2"));
        return;
    }
    QCOMPARE(prompts.prompts(), QStringList{QStringLiteral("error")});
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Error"));
    QCOMPARE(GuiFixture::boxText(), refusal);
    if (QByteArray(QTest::currentDataTag()) == "phone with spaces")
        driver->shot(QStringLiteral("refused-phone"));
    if (QByteArray(QTest::currentDataTag()) == "APN of 70")
        driver->shot(QStringLiteral("refused-apn"));
    const LoftInfo loft = storedLoft();
    QCOMPARE(loft.apn, QStringLiteral("cmnet"));
    QCOMPARE(loft.notifyMode, 0);
    QCOMPARE(Storage::instance()->queryPhoneCode(), QList<QString>{QStringLiteral("0470111")});
    QCOMPARE(param("cmbPrintSpeed"), QString());
    QVERIFY(logs(kParamsChangedLog).isEmpty());
    // What was typed stays to be mended.
    GuiFixture::answerBox(QMessageBox::Ok);
    QCOMPARE(screen->findChild<QLineEdit *>(field)->text(), value);
    QCOMPARE(gui->top(), static_cast<SubWindow *>(screen));
}

void TestFormCommunication::voiceTick_tapAnywhereOnIt_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("the box") << "imgVoiceChecked";
    QTest::newRow("the text") << "btnVoiceMode";
}

void TestFormCommunication::voiceTick_tapAnywhereOnIt()
{
    QFETCH(QString, where);
    store(Stored{});
    push();
    auto *tick = find<QPushButton>("btnVoiceMode");
    QVERIFY(!tick->isChecked());
    QWidget *spot = screen->findChild<QWidget *>(where);
    // The text's middle, or the box's: both are the tick's.
    const QPoint at = where == QLatin1String("btnVoiceMode") ? spot->mapTo(screen, QPoint(150, spot->height() / 2))
                                                            : spot->mapTo(screen, spot->rect().center());
    tapAt(at);
    QVERIFY(tick->isChecked());
    QVERIFY(find<QWidget>("imgVoiceChecked")->styleSheet().contains(QStringLiteral("btn_Checkbox_pressed.png")));
    if (where == QLatin1String("imgVoiceChecked"))
        driver->shot(QStringLiteral("voice-ticked"));
    tapAt(at);
    QVERIFY(!tick->isChecked());
    QVERIFY(find<QWidget>("imgVoiceChecked")->styleSheet().contains(QStringLiteral("btn_Checkbox_normal.png")));
}

// The count of phones notified shows only what it stores: a number typed on
// a hardware keyboard picks among the items, never shows beside them.
void TestFormCommunication::notifyNumber_showsWhatIsStored()
{
    Stored s;
    s.notifyNum = 5;
    store(s);
    push();
    auto *count = find<QComboBox>("cmbSMSNotifyNum");
    QCOMPARE(count->currentText(), QStringLiteral("5"));
    count->setFocus();
    QTRY_VERIFY(count->hasFocus());
    QTest::keyClicks(count, QStringLiteral("17"));
    QTest::keyClick(count, Qt::Key_Return);
    const QHash<QString, QString> stores{{"1", "1"}, {"3", "3"}, {"5", "5"}, {"All", "-1"}};
    const QString shownText = count->currentText();
    QVERIFY2(stores.contains(shownText), qPrintable(shownText));
    driver->click("btnButtonSave");
    QVERIFY(saveConfirmed());
    QCOMPARE(param("cmbSMSNotifyNum"), stores.value(shownText));
    QCOMPARE(count->currentText(), shownText);
}

void TestFormCommunication::clearButtons()
{
    Stored s;
    s.phones = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    store(s);
    push();
    for (int row = 1; row <= 5; ++row) {
        sound.reset();
        sound = std::make_unique<PromptQueue>();
        // Scrolled to as a finger would: with the keyboard up the lower
        // rows are under Save's bar.
        QVERIFY(tap(find<QWidget>(qPrintable(QStringLiteral("btnPhone%1Clear").arg(row)))));
        auto *edit = screen->findChild<QLineEdit *>(QStringLiteral("editPhone%1").arg(row));
        QVERIFY(edit->text().isEmpty());
        QTRY_VERIFY(edit->hasFocus());
        QVERIFY(keyboard()->isVisible());
        QVERIFY(showsAt(edit, edit->mapTo(screen, edit->rect().center())));
        QCOMPARE(sound->prompts(), QStringList{QStringLiteral("keyPress")});
    }
    sound.reset();
    sound = std::make_unique<PromptQueue>();
    QVERIFY(tap(find<QWidget>("btnApnClear")));
    QVERIFY(find<QLineEdit>("editApn")->text().isEmpty());
    QVERIFY(find<QLineEdit>("editPhone5")->hasFocus());
    QCOMPARE(sound->prompts(), QStringList{QStringLiteral("dong")});
}

void TestFormCommunication::deviceReset()
{
    store(Stored{});
    push();
    find<QComboBox>("cmbPrintSpeed")->setCurrentIndex(0);
    driver->click("btnButtonReset");
    QCOMPARE(sound->prompts(), QStringList{QStringLiteral("dong")});
    const auto entries = logs(kPowerOffLog);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(QJsonDocument::fromJson(entries.first().first().toByteArray()).object().value(QStringLiteral("reason")).toString(),
             QStringLiteral("Manual restart"));
    QVERIFY(MainWindow::isExitRequested());
    QVERIFY(!GuiFixture::boxShown());
    // Unsaved choices are lost.
    QCOMPARE(param("cmbPrintSpeed"), QString());
}

// Entering reads the stored settings; when that fails the screen is not
// pushed and the menu shows the failure.
void TestFormCommunication::entry_underLock_menuShowsError()
{
    store(Stored{});
    QVERIFY(gui->clickMenuWhileLocked(QStringLiteral("pushButtonComm")));
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Error"));
    QVERIFY(gui->top() != screen);
    QVERIFY(!screen->isActive());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestFormCommunication::phoneFields_takeOnlyWhatAPhoneHolds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("onScreen"); // else on a hardware keyboard
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused"); // by Save
    QTest::newRow("letters and a dash, on screen") << "12A4-5" << true << "1245" << false;
    QTest::newRow("21 digits, on screen") << QString(21, QLatin1Char('9')) << true << QString(20, QLatin1Char('9'))
                                          << false;
    QTest::newRow("a leading plus, blank and dash") << "+32 470-12" << false << "+3247012" << false;
    QTest::newRow("a plus in the middle") << "32+470" << false << "32470" << false;
    QTest::newRow("a lone plus: refused") << "+" << false << "+" << true;
}

// A phone field takes, key by key, only what Save stores: digits, as many as
// an SMS address holds, after an optional leading '+'. What it cannot take
// is dropped as it is typed instead of being refused at Save.
void TestFormCommunication::phoneFields_takeOnlyWhatAPhoneHolds()
{
    QFETCH(QString, typed);
    QFETCH(bool, onScreen);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    store(Stored{});
    push();
    auto *edit = find<QLineEdit>("editPhone3");
    QVERIFY(tap(edit));
    QVERIFY(edit->hasFocus());
    if (onScreen)
        QVERIFY(driver->type(typed));
    else
        QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    driver->click("btnButtonSave");
    if (!refused) {
        QVERIFY(saveConfirmed());
        QCOMPARE(Storage::instance()->queryPhoneCode(), QList<QString>{shown});
        return;
    }
    QVERIFY(GuiFixture::boxShown());
    QCOMPARE(GuiFixture::boxText(),
             QStringLiteral("Invalid phone number 3:\nonly digits, at most 20,\nwith an optional + in front."));
    QVERIFY(Storage::instance()->queryPhoneCode().isEmpty());
}

// In Arabic the screen mirrors as every other screen does: each caption on
// the right of its field, the clear buttons on the left of their fields, the
// tick on the right of its text, the phone header over the rows' right
// edge, Save on the right and Device Reset on the left.
void TestFormCommunication::arabic_mirroredLikeEveryScreen()
{
    relaunchIn(QStringLiteral("AZ"));
    QCOMPARE(gui->window()->layoutDirection(), Qt::RightToLeft);
    Stored s;
    s.phones = {QStringLiteral("+32470123456"), QStringLiteral("0470111")};
    store(s);
    push();
    const auto at = [this](const char *name) {
        const QWidget *w = find<QWidget>(name);
        return QRect(w->mapTo(screen, QPoint(0, 0)), w->size());
    };
    const QList<QPair<const char *, const char *>> captions = {
        {"label", "cmbSMSNotify"},  {"label_3", "cmbDataTransfer"}, {"label_4", "frameApn"},
        {"label_6", "frameSMSCenter"}, {"label_7", "frameHost"},   {"label_8", "cmbChannelMode"},
        {"label_9", "cmbPrintPageSize"}};
    for (const auto &[caption, field] : captions) {
        QVERIFY2(at(caption).left() > at(field).right(), caption);
        QVERIFY2(find<QLabel>(caption)->alignment() & Qt::AlignRight, caption);
    }
    QVERIFY(at("cmbSMSNotifyNum").right() < at("cmbSMSNotify").left());
    QVERIFY(at("cmbPrintSpeed").right() < at("cmbPrintPageSize").left());
    QCOMPARE(at("imgVoiceChecked").right(), at("btnVoiceMode").right());
    QVERIFY(at("btnApnClear").right() < at("editApn").left());
    for (int row = 1; row <= 5; ++row) {
        const QByteArray clear = QStringLiteral("btnPhone%1Clear").arg(row).toLatin1();
        const QByteArray edit = QStringLiteral("editPhone%1").arg(row).toLatin1();
        QVERIFY2(at(clear.constData()).right() < at(edit.constData()).left(), clear.constData());
    }
    QCOMPARE(at("label_5").right(), at("widgetPhone1").right());
    QVERIFY(find<QLabel>("label_5")->alignment() & Qt::AlignRight);
    QVERIFY(at("btnButtonSave").left() > at("btnButtonReset").right());
    driver->shot(QStringLiteral("arabic"));
}

BRELLIUM_GUI_TEST_MAIN(TestFormCommunication)
#include "tst_formcommunication.moc"
