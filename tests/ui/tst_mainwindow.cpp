#include "club/morlanprotolprocess.h"
#include "core/myapp.h"
#include "core/platform.h"
#include "core/servicefactory.h"
#include "core/vexexception.h"
#include "device/hardware_control.h"
#include "device/rfidservice.h"
#include "print/reportprinter.h"
#include "race/arrivaljournal.h"
#include "race/pigeonbo.h"
#include "storage/storage.h"
#include "ui/formkeyboard.h"
#include "ui/formmessage.h"
#include "ui/formmessagehandler.h"
#include "ui/mainwindow.h"
#include "ui/menu.h"
#include "ui/pigeon/formmember.h"
#include "ui/pigeon/formpcconnect.h"
#include "ui/statusbar.h"
#include "ui/subwindow.h"

#include "messagecapture.h"
#include "promptqueue.h"
#include "runningengine.h"
#include "screenshot.h"
#include "storagefixture.h"
#include "testroot.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <atomic>
#include <climits>
#include <memory>

namespace {

const QMessageBox::StandardButtons kQuestion = QMessageBox::Ok | QMessageBox::Cancel;

// A screen of the test: counts its ticks, may throw from them, consumes Up
// and lets Down through to its focused field.
class TestScreen : public SubWindow
{
public:
    explicit TestScreen(QWidget *parent)
        : SubWindow(parent)
        , edit(new QLineEdit(this))
    {
        edit->setGeometry(10, 100, 200, 30);
    }
    void onTimeTick(int ms) override
    {
        ticks << ms;
        if (throwOnTick)
            throw VexException(0x1201, QStringLiteral("Semaphore timeout!"), QString());
    }
    void onFocus(bool focus) override
    {
        if (focus)
            edit->setFocus();
    }
    bool doKeyPress(QKeyEvent *e) override
    {
        keys << e->key();
        return e->key() == Qt::Key_Up;
    }
    QList<int> ticks;
    QList<int> keys;
    bool throwOnTick = false;
    QLineEdit *edit;
};

class RecordingHandler : public FormMessageHandler
{
public:
    void onFormMessage(QMessageBox::StandardButton button, void *) override { answers << int(button); }
    QList<int> answers;
};

// Counts the key presses that reach a widget by normal delivery.
class KeyCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->key();
        return false;
    }
    QList<int> keys;
};

QString styleOf(MainWindow *w, const char *name)
{
    QWidget *widget = w->findChild<QWidget *>(QLatin1String(name));
    return widget ? widget->styleSheet() : QStringLiteral("<missing>");
}

QLabel *label(MainWindow *w, const char *name)
{
    return w->findChild<QLabel *>(QLatin1String(name));
}

void tick(MainWindow *w)
{
    QVERIFY(QMetaObject::invokeMethod(w, "onTickTimeOut", Qt::DirectConnection));
}

// A ring at the landing antenna; the engine, in this thread, handles it at once.
void land(PigeonBo &bo, const char *ring)
{
    LFTAG_INFO tag;
    tag.eRing = QLatin1String(ring);
    tag.time = 1700000000000;
    bo.notifyTagScaned(&tag);
}

// Stops a running engine inside the announcement of one arrival (committed,
// not yet gone from the queue) until the test lets it go on, so that the
// window can be looked at while storing goes on with a known number left.
class ArrivalGate
{
public:
    explicit ArrivalGate(PigeonBo *bo)
        : state(std::make_shared<State>())
    {
        // Direct: the engine's own thread waits here. The state lives as
        // long as the connection, which goes with the engine.
        QObject::connect(bo, &PigeonBo::pigeonBack, bo, [s = state] { s->onArrival(); }, Qt::DirectConnection);
    }
    ~ArrivalGate()
    {
        state->stopAt = INT_MAX;
        state->go.release();
    }
    ArrivalGate(const ArrivalGate &) = delete;
    ArrivalGate &operator=(const ArrivalGate &) = delete;

    // The engine stops inside its count-th announcement from the start
    // (INT_MAX: none); one stopped here goes on.
    void stopAt(int count)
    {
        state->stopAt = count;
        if (stopped)
            state->go.release();
        stopped = false;
    }
    bool waitStopped()
    {
        stopped = state->reached.tryAcquire(1, kWaitMs);
        return stopped;
    }
    bool runTo(int count)
    {
        stopAt(count);
        return waitStopped();
    }

private:
    static constexpr int kWaitMs = 20000;
    struct State
    {
        void onArrival()
        {
            if (++seen != stopAt)
                return;
            reached.release();
            go.acquire();
        }
        std::atomic<int> seen{0};
        std::atomic<int> stopAt{INT_MAX};
        QSemaphore reached;
        QSemaphore go;
    };
    const std::shared_ptr<State> state;
    bool stopped = false; // the engine waits inside its announcement
};

// The held-arrivals box's texts.
QString heldInMemoryText(int count)
{
    return QStringLiteral("Arrivals cannot be stored: %1 held,\n%1 of them in memory only: they are\n"
                          "lost if the clock is switched off.")
        .arg(count);
}

QString storingInMemoryText(int count)
{
    return QStringLiteral("Arrivals are being stored: %1 left,\n%1 of them in memory only: they are\n"
                          "lost if the clock is switched off.")
        .arg(count);
}

QString heldInFileText(int count)
{
    return QStringLiteral("Arrivals cannot be stored: %1 held.\nThey are kept with their times and\n"
                          "stored once the database can be written.")
        .arg(count);
}

// What the test does to the held-arrivals box while storing stalls.
enum class Midway { Nothing, Ok, File };

StatusSnapshot modem(quint32 flags, int csq)
{
    StatusSnapshot s;
    s.gsmFlags = flags;
    s.csq = csq;
    return s;
}

} // namespace

// The main window: what it builds and shows at start, the tick over the
// services' snapshot, the keys under MyApp, the close datagram and the
// bounded shutdown step. Each case builds a fresh window on a simulated board.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void versionFile_data();
    void versionFile();
    void versionDirectory_noticeAndStartGoesOn();
    void versionText_data();
    void versionText();
    void emptyLoftNumber_pushesPcLinkBehindNotice();
    void noSmsRule_data();
    void noSmsRule();
    void noSmsRule_atStart_data();
    void noSmsRule_atStart();
    void loftNumberSet_menuShows();
    void screens_builtInOrderUnderStatusBar();

    void gsmIcon_data();
    void gsmIcon();
    void gsmIcon_failedModem_showsTheError();
    void dataLinkIcon_data();
    void dataLinkIcon();
    void gpsIcon_data();
    void gpsIcon();
    void readerIcon_data();
    void readerIcon();
    void readerLine_inTheBottomBarUnlessThePowerWarningIs();
    void tick_unpublishedServicesReadNeutral();
    void tick_powerWarningFollowsMainsFile();
    void tick_reachesTopScreenOnly();
    void tick_throwingScreenIsLoggedAndTicksGoOn();
    void tick_readsNoDatabase();
    void switchToRace_unreadableSetting_keepsTheConnectorShown();
    void watchdog_data();
    void watchdog();
    void watchdog_firstTickFeeds();

    void keys_escapeOnMenuConsumed();
    void keys_upDownReachMenu();
    void keys_homeWithConfirmationKeepsBox();
    void keys_homeUnderLockedBoxDoesNothing();
    void keys_returnWithBoxActsAsOk();
    void keys_topScreenThenFocusedWidget();
    void buttons_playDongAndNavigate();

    void closeDatagram_data();
    void closeDatagram();
    void closePortTaken_windowRunsOn();
    void closeDatagram_logUnwritable_stillCloses();
    void heldArrivals_errorShownOncePerEpisode();
    void heldArrivals_boxGoesOnceAllAreStored_data();
    void heldArrivals_boxGoesOnceAllAreStored();
    void heldArrivals_backlogStored_boxStaysWhileAtRiskAndNeverReturns_data();
    void heldArrivals_backlogStored_boxStaysWhileAtRiskAndNeverReturns();
    void databaseError_shownAtStartAndAtEachReturnToTheMenu();
    void stopStep_givesUpAtItsBound();
    void exit_heldWhilePrinting();
    void looks();

private:
    MainWindow *build(const QByteArray &version = "8.9.30", unsigned int flags = 0);
    void waitForDatagrams(MainWindow *w, const QList<QByteArray> &datagrams);
    void startHoldingEngine(PigeonBo *bo, int retryMs);
    std::unique_ptr<StorageFixture> store;
    TestRoot *root = nullptr;
};

void TestMainWindow::init()
{
    store = std::make_unique<StorageFixture>();
    root = &store->root();
    MainWindow::resetExitRequest();
}

void TestMainWindow::cleanup()
{
    MainWindow::destroyInstance();
    FormMessage::destroyInstance();
    MainWindow::resetExitRequest();
    Platform::setSystemClock({});
    qunsetenv("BRELLIUM_TIME_SCALE");
    root = nullptr;
    store.reset();
}

MainWindow *TestMainWindow::build(const QByteArray &version, unsigned int flags)
{
    if (!version.isNull())
        root->writeFile(QStringLiteral("/app/brellium/version"), version);
    root->setConfig(QByteArrayLiteral("{\"userSettings\":") + QByteArray::number(flags) + '}');
    HardwareControl::init(flags);
    MainWindow *w = MainWindow::instance();
    // The tests tick by hand: a running timer could act on an exit request
    // and end the test process.
    w->findChild<QTimer *>()->stop();
    w->show();
    return w;
}

void TestMainWindow::versionFile_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("notice");
    QTest::newRow("missing") << false << QByteArray() << true;
    QTest::newRow("exact") << true << QByteArray("8.9.30") << false;
    QTest::newRow("newline-ended") << true << QByteArray("8.9.30\n") << true;
    QTest::newRow("other version") << true << QByteArray("8.9.29") << true;
    QTest::newRow("empty") << true << QByteArray("") << true;
    QTest::newRow("longer") << true << QByteArray("8.9.300") << true;
}

void TestMainWindow::versionFile()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(bool, notice);
    QDir().mkpath(root->path(QStringLiteral("/app/brellium")));
    if (!present)
        QFile::remove(root->path(QStringLiteral("/app/brellium/version")));
    root->clearBoardCommands();
    MainWindow *w = build(present ? content : QByteArray());
    FormMessage *box = FormMessage::instance();
    QCOMPARE(box->isActived(), notice);
    QCOMPARE(root->readFile(QStringLiteral("/app/brellium/version")), QByteArray("8.9.30"));
    QCOMPARE(root->boardCommands().contains(QStringLiteral("sync")), notice);
    if (notice) {
        QCOMPARE(box->title(), QStringLiteral("Success"));
        QCOMPARE(box->text(), QStringLiteral("Upgrade to v8.9.30(0000)-ublox"));
        QVERIFY(!w->isEnabled()); // the window is the notice's parent
    }
}

void TestMainWindow::versionDirectory_noticeAndStartGoesOn()
{
    QDir().mkpath(root->path(QStringLiteral("/app/brellium/version")));
    MessageCapture capture;
    MainWindow *w = build(QByteArray());
    QVERIFY(FormMessage::instance()->isActived());
    QVERIFY(capture.contains(QStringLiteral("MainWindow: version file not written")));
    QVERIFY(w->formNomination); // every screen was built
    QVERIFY(QFileInfo(root->path(QStringLiteral("/app/brellium/version"))).isDir());
}

void TestMainWindow::versionText_data()
{
    QTest::addColumn<int>("osType");
    QTest::addColumn<uint>("gsmType");
    QTest::addColumn<uint>("settings");
    QTest::addColumn<QString>("text");
    QTest::newRow("board 1") << 1 << 0u << 0x0001u << "v8.9.30(0001)-ti";
    QTest::newRow("board 2 u-blox") << 2 << 0u << 0x0001u << "v8.9.30(0001)-ublox";
    QTest::newRow("board 3 EC25") << 3 << 0x800u << 0x0900u << "v8.9.30(0900)-ec25";
    QTest::newRow("board 2 Telit") << 2 << 0x1000u << 0x1000u << "v8.9.30(1000)";
    QTest::newRow("unknown board") << 0 << 0u << 0xABCDu << "v8.9.30(ABCD)";
    QTest::newRow("board 4") << 4 << 0x800u << 0u << "v8.9.30(0000)";
}

void TestMainWindow::versionText()
{
    QFETCH(int, osType);
    QFETCH(uint, gsmType);
    QFETCH(uint, settings);
    QFETCH(QString, text);
    QCOMPARE(MainWindow::versionText(osType, gsmType, settings), text);
}

void TestMainWindow::emptyLoftNumber_pushesPcLinkBehindNotice()
{
    MainWindow *w = build(QByteArray("old"));
    QCOMPARE(w->topSubForm(), static_cast<SubWindow *>(w->formPcConnect));
    QVERIFY(w->formPcConnect->isVisible());
    FormMessage *box = FormMessage::instance();
    QVERIFY(box->isActived() && box->isVisible());
    QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!Screenshot::save(QStringLiteral("start-pc-link-behind-notice")).isEmpty());
}

void TestMainWindow::noSmsRule_data()
{
    QTest::addColumn<int>("upload");
    QTest::addColumn<int>("notify");
    QTest::addColumn<int>("uploadAfter");
    QTest::addColumn<int>("notifyAfter");
    QTest::addColumn<bool>("saved");
    QTest::newRow("upload 6, notify 1") << 6 << 1 << 0 << 0 << true;
    QTest::newRow("upload 6, notify 0") << 6 << 0 << 0 << 0 << true;
    QTest::newRow("upload 2, notify 1") << 2 << 1 << 2 << 0 << true;
    QTest::newRow("upload 2, notify 0") << 2 << 0 << 2 << 0 << false;
    QTest::newRow("upload 0, notify 3") << 0 << 3 << 0 << 0 << true;
}

void TestMainWindow::noSmsRule()
{
    QFETCH(int, upload);
    QFETCH(int, notify);
    QFETCH(int, uploadAfter);
    QFETCH(int, notifyAfter);
    QFETCH(bool, saved);
    QCOMPARE(MainWindow::applyNoSmsRule(&upload, &notify), saved);
    QCOMPARE(upload, uploadAfter);
    QCOMPARE(notify, notifyAfter);
}

void TestMainWindow::noSmsRule_atStart_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<int>("upload");
    QTest::addColumn<int>("notify");
    QTest::addColumn<int>("uploadAfter");
    QTest::addColumn<int>("notifyAfter");
    QTest::newRow("no SMS, upload 6") << 0x100u << 6 << 1 << 0 << 0;
    QTest::newRow("no SMS, upload 2") << 0x100u << 2 << 1 << 2 << 0;
    QTest::newRow("no SMS, nothing to clear") << 0x101u << 2 << 0 << 2 << 0;
    QTest::newRow("SMS allowed") << 0x001u << 6 << 1 << 6 << 1;
}

void TestMainWindow::noSmsRule_atStart()
{
    QFETCH(uint, flags);
    QFETCH(int, upload);
    QFETCH(int, notify);
    QFETCH(int, uploadAfter);
    QFETCH(int, notifyAfter);
    QVERIFY(store->exec(QStringLiteral("update LOFTINFO set UploadMode=%1, NotifyMode=%2, OwnerName='Jan' where Id=1")
                            .arg(upload)
                            .arg(notify)));
    build("8.9.30", flags);
    const QList<QVariantList> row = store->rows(QStringLiteral("select UploadMode, NotifyMode, OwnerName from LOFTINFO"));
    QCOMPARE(row.size(), 1);
    QCOMPARE(row.first().at(0).toInt(), uploadAfter);
    QCOMPARE(row.first().at(1).toInt(), notifyAfter);
    QCOMPARE(row.first().at(2).toString(), QStringLiteral("Jan")); // the rest of the row kept
}

void TestMainWindow::loftNumberSet_menuShows()
{
    QVERIFY(store->exec(QStringLiteral("update LOFTINFO set LoftNum='NL-2041' where Id=1")));
    MainWindow *w = build();
    QCOMPARE(w->topSubForm(), nullptr);
    QVERIFY(!FormMessage::instance()->isActived());
    QVERIFY(w->isEnabled());
}

void TestMainWindow::screens_builtInOrderUnderStatusBar()
{
    MainWindow *w = build();
    const QStringList expected{
        "FormAddPigeon", "FormAssigment", "FormListAssignment", "FormCommunication", "FormHome", "FormLcdTest",
        "FormMarking", "FormMarkingSelectRace", "FormMember", "FormPcConnect", "FormRace", "FormRaceDetail",
        "FormHomeRaceDetail", "FormAddRace", "FormRingTest", "FormSmsTest", "FormSystem", "FormTest", "FormTime",
        "FormTrain", "FormTrainStart", "FormMorlanConnect", "FormPigeonList", "FormPigeonsAssignment",
        "FormLogs", "FormConfig", "FormNomination"};
    w->resetSubForms();
    QStringList built;
    int menuIndex = -1;
    int firstScreen = -1;
    const QObjectList children = w->children();
    for (int i = 0; i < children.size(); ++i) {
        if (children.at(i) == w->mainMenu())
            menuIndex = i;
        if (auto *screen = qobject_cast<SubWindow *>(children.at(i))) {
            if (firstScreen < 0)
                firstScreen = i;
            built << QLatin1String(screen->metaObject()->className());
            QVERIFY(screen->isHidden());
            QCOMPARE(screen->geometry(), QRect(0, 40, 480, 700));
        }
    }
    // The PC-link screen was pushed at start, which raised it above its
    // siblings; the others stand in the order they were built.
    QCOMPARE(built.takeLast(), QStringLiteral("FormPcConnect"));
    QStringList others = expected;
    others.removeAll(QStringLiteral("FormPcConnect"));
    QCOMPARE(built, others);
    QVERIFY(menuIndex >= 0 && menuIndex < firstScreen);
    QCOMPARE(w->mainMenu()->geometry(), QRect(0, 40, 480, 700));
    QCOMPARE(w->geometry(), QRect(0, 0, 480, 800));
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
}

void TestMainWindow::gsmIcon_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<int>("csq");
    QTest::addColumn<QString>("picture");
    const quint32 ready = StatusBar::ModemReady;
    const QList<std::pair<int, const char *>> bands = {
        {-1, "gsmSignal0"}, {0, "gsmSignal0"}, {2, "gsmSignal0"}, {3, "gsmSignal1"}, {4, "gsmSignal1"},
        {5, "gsmSignal2"}, {9, "gsmSignal2"}, {10, "gsmSignal3"}, {16, "gsmSignal3"}, {17, "gsmSignal4"},
        {24, "gsmSignal4"}, {25, "gsmSignal5"}, {31, "gsmSignal5"}, {32, "gsmSignal0"}, {98, "gsmSignal0"},
        {99, "gsmSignal0"}, {100000, "gsmSignal0"}};
    for (const auto &band : bands)
        QTest::addRow("csq %d", band.first) << ready << band.first << QString::fromLatin1(band.second);
    QTest::newRow("not initialised, csq 31") << quint32(0x408) << 31 << "GsmSignalError";
    QTest::newRow("not initialised, csq 99") << quint32(0) << 99 << "GsmSignalError";
}

void TestMainWindow::gsmIcon()
{
    QFETCH(quint32, flags);
    QFETCH(int, csq);
    QFETCH(QString, picture);
    const StatusLook look = StatusBar::look(modem(flags, csq));
    QCOMPARE(look.gsmStyle,
             QStringLiteral("border:none;background:url(:/image/topIcons/image/%1.png) no-repeat;").arg(picture));
    QCOMPARE(look.gprsKept, !(flags & StatusBar::ModemReady));
}

// A modem that failed its starts over and over shows the error picture,
// whatever its last cycle got as far as.
void TestMainWindow::gsmIcon_failedModem_showsTheError()
{
    StatusSnapshot s = modem(StatusBar::ModemReady | StatusBar::DataContext, 27);
    s.modemFailed = true;
    QCOMPARE(StatusBar::look(s).gsmStyle,
             QStringLiteral("border:none;background:url(:/image/topIcons/image/GsmSignalError.png) no-repeat;"));
}

void TestMainWindow::dataLinkIcon_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<QString>("style");
    QTest::newRow("socket and context") << quint32(0x418) << "background: url(:/image/topIcons/image/SocketOpen.png) no-repeat;";
    QTest::newRow("context only") << quint32(0x18) << "background: url(:/image/topIcons/image/GprsOpen.png) no-repeat;";
    QTest::newRow("socket without context") << quint32(0x410) << "";
    QTest::newRow("neither") << quint32(0x10) << "";
}

void TestMainWindow::dataLinkIcon()
{
    QFETCH(quint32, flags);
    QFETCH(QString, style);
    MainWindow *w = build();
    w->applyStatus(StatusBar::look(modem(StatusBar::ModemReady | StatusBar::DataContext | StatusBar::SocketOpen, 20)));
    w->applyStatus(StatusBar::look(modem(flags, 20)));
    QCOMPARE(styleOf(w, "labelGPRS"), style);
    // A modem that is not initialised leaves the picture as it was.
    w->applyStatus(StatusBar::look(modem(0, 20)));
    QCOMPARE(styleOf(w, "labelGPRS"), style);
}

void TestMainWindow::gpsIcon_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("text");
    QTest::newRow("error wins") << true << true << true << "gps_invalid" << "before";
    QTest::newRow("online") << false << true << true << "gps_online" << "GPS";
    QTest::newRow("valid only") << false << false << true << "gps_online" << "Gps";
    QTest::newRow("no fix") << false << false << false << "gps_offline" << "before";
}

void TestMainWindow::gpsIcon()
{
    QFETCH(bool, error);
    QFETCH(bool, online);
    QFETCH(bool, valid);
    QFETCH(QString, picture);
    QFETCH(QString, text);
    MainWindow *w = build();
    label(w, "labelGpsText")->setText(QStringLiteral("before"));
    StatusSnapshot s;
    s.gpsError = error;
    s.gpsOnline = online;
    s.gpsValid = valid;
    w->applyStatus(StatusBar::look(s));
    QCOMPARE(styleOf(w, "labelGps"),
             QStringLiteral("border:none;background:url(:/image/topIcons/image/%1.png) no-repeat;").arg(picture));
    QCOMPARE(label(w, "labelGpsText")->text(), text);
}

void TestMainWindow::readerIcon_data()
{
    using State = MorlanProtocolProcess::ConnectorState;
    QTest::addColumn<int>("channelMode");
    QTest::addColumn<int>("connector"); // a ConnectorState
    QTest::addColumn<bool>("reader");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("line");
    const QString notAtTwo =
        QStringLiteral("Connector: no answer at Channel 2.\nCheck its channel under Communication.");
    const QString silentAtOne =
        QStringLiteral("Connector at Channel 1 does not answer.\nCheck its cable and that it is on.");
    QTest::newRow("own reader valid") << 0 << int(State::Ready) << true << "rf_online" << QString();
    QTest::newRow("own reader invalid, connector ready")
        << 0 << int(State::Ready) << false << "rf_invalid" << QString();
    QTest::newRow("boards, connector ready") << 1 << int(State::Ready) << false << "rf_online" << QString();
    QTest::newRow("boards, reader only") << 2 << int(State::None) << true << "rf_disable" << QString();
    QTest::newRow("boards, nothing") << 1 << int(State::None) << false << "rf_invalid" << QString();
    QTest::newRow("negative mode counts as boards") << -1 << int(State::None) << true << "rf_disable" << QString();
    QTest::newRow("boards, connector not heard yet")
        << 1 << int(State::Connecting) << true << "rf_disable" << QString();
    QTest::newRow("boards, connector not at its channel")
        << 2 << int(State::NotAtChannel) << true << "rf_disable" << notAtTwo;
    QTest::newRow("boards, connector silent, no reader")
        << 1 << int(State::Silent) << false << "rf_invalid" << silentAtOne;
    QTest::newRow("own reader, a connector's state left")
        << 0 << int(State::NotAtChannel) << true << "rf_online" << QString();
}

void TestMainWindow::readerIcon()
{
    QFETCH(int, channelMode);
    QFETCH(int, connector);
    QFETCH(bool, reader);
    QFETCH(QString, picture);
    QFETCH(QString, line);
    StatusSnapshot s;
    s.channelMode = channelMode;
    s.connector = MorlanProtocolProcess::ConnectorState(connector);
    s.readerValid = reader;
    const StatusLook look = StatusBar::look(s);
    QCOMPARE(look.rfStyle,
             QStringLiteral("border:none;background: url(:/image/topIcons/image/%1.png) no-repeat;").arg(picture));
    QCOMPARE(look.readerLine, line);
}

void TestMainWindow::readerLine_inTheBottomBarUnlessThePowerWarningIs()
{
    MainWindow *w = build();
    w->resetSubForms();
    QLabel *line = label(w, "labelReaderLine");
    QVERIFY(line->isHidden());
    StatusSnapshot s;
    s.loftTimeMs = 1765400000000;
    s.channelMode = 2;
    s.connector = MorlanProtocolProcess::ConnectorState::NotAtChannel;
    s.readerValid = true;
    w->applyStatus(StatusBar::look(s));
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), StatusBar::look(s).readerLine);
    QVERIFY(!Screenshot::save(QStringLiteral("menu-connector-not-at-its-channel")).isEmpty());
    s.connector = MorlanProtocolProcess::ConnectorState::Silent;
    s.channelMode = 1;
    w->applyStatus(StatusBar::look(s));
    QVERIFY(line->text().contains(QLatin1String("Channel 1")));
    QVERIFY(!Screenshot::save(QStringLiteral("menu-connector-silent")).isEmpty());

    // Mains cut: the shutdown warning takes the bar; the line comes back after.
    s.mainsPresent = false;
    w->applyStatus(StatusBar::look(s));
    QVERIFY(label(w, "labelPowerOff")->isVisible());
    QVERIFY(line->isHidden());
    s.mainsPresent = true;
    w->applyStatus(StatusBar::look(s));
    QVERIFY(line->isVisible());
    s.connector = MorlanProtocolProcess::ConnectorState::Ready;
    w->applyStatus(StatusBar::look(s));
    QVERIFY(line->isHidden());
}

void TestMainWindow::tick_unpublishedServicesReadNeutral()
{
    Platform::setSystemClock([] { return qint64(1700000000000); });
    const StatusSnapshot s = StatusBar::gather(HardwareControl::IsPowerAcSupply());
    QCOMPARE(s.gsmFlags, 0u);
    QVERIFY(!s.gpsError && !s.gpsOnline && !s.gpsValid);
    QVERIFY(!s.readerValid && s.connector == MorlanProtocolProcess::ConnectorState::None);
    QCOMPARE(s.channelMode, 0);
    QCOMPARE(s.loftTimeMs, qint64(1700000000000));
    QVERIFY(s.mainsPresent);

    MainWindow *w = build();
    tick(w);
    QVERIFY(styleOf(w, "labelGsm").contains(QLatin1String("GsmSignalError.png")));
    QVERIFY(styleOf(w, "labelGps").contains(QLatin1String("gps_offline.png")));
    QVERIFY(styleOf(w, "labelRF").contains(QLatin1String("rf_invalid.png")));
    QCOMPARE(label(w, "labelTime")->text(), StatusBar::timeText(1700000000000));
}

void TestMainWindow::tick_powerWarningFollowsMainsFile()
{
    MainWindow *w = build();
    tick(w);
    QVERIFY(label(w, "labelPowerOff")->isHidden());
    root->setGpio(51, 0);
    tick(w);
    QVERIFY(label(w, "labelPowerOff")->isVisible());
    QVERIFY(!Screenshot::save(QStringLiteral("status-mains-cut")).isEmpty());
    root->setGpio(51, 1);
    tick(w);
    QVERIFY(label(w, "labelPowerOff")->isHidden());
}

void TestMainWindow::tick_reachesTopScreenOnly()
{
    MainWindow *w = build();
    auto *a = new TestScreen(w);
    auto *b = new TestScreen(w);
    w->pushSubForm(a);
    w->pushSubForm(b);
    tick(w);
    tick(w);
    QCOMPARE(b->ticks, (QList<int>{300, 300}));
    QVERIFY(a->ticks.isEmpty());
    w->resetSubForms();
    tick(w);
    QCOMPARE(b->ticks.size(), 2);
}

void TestMainWindow::tick_throwingScreenIsLoggedAndTicksGoOn()
{
    MainWindow *w = build();
    auto *a = new TestScreen(w);
    w->pushSubForm(a);
    a->throwOnTick = true;
    Platform::setSystemClock([] { return qint64(1700000000000); });
    MessageCapture capture;
    tick(w);
    QCOMPARE(capture.count(QStringLiteral("MainWindow::onTickTimeOut VexException!")), 1);
    QCOMPARE(label(w, "labelTime")->text(), StatusBar::timeText(1700000000000));
    FormMessage *box = FormMessage::instance();
    QVERIFY(box->isActived());
    QCOMPARE(box->title(), QStringLiteral("Error"));
    QCOMPARE(box->text(), QStringLiteral("Semaphore timeout!"));

    a->throwOnTick = false;
    tick(w);
    QCOMPARE(a->ticks.size(), 2);
}

// The tick reads nothing from the database: where readers wait for a writer
// (the rollback journal), a read would hold the window for the whole busy
// time while another connection holds the lock, and a box put up in that
// tick would not be drawn meanwhile. The reader icon follows the channel
// mode that the last switch to race work read.
void TestMainWindow::tick_readsNoDatabase()
{
    QVERIFY(store->exec(QStringLiteral("update LOFTINFO set LoftNum='NL-2041' where Id=1")));
    QVERIFY(store->exec(QStringLiteral("insert into APPPARAMS(id,val) values('channelMode','2')")));
    const auto reset = qScopeGuard([this] {
        store->releaseHold();
        store->exec(QStringLiteral("delete from APPPARAMS where id='channelMode'"));
        ServiceFactory::switchToRace(false);
    });
    MainWindow *w = build();
    ServiceFactory::switchToRace(false);
    QCOMPARE(StatusBar::gather(true).channelMode, 2);
    QVERIFY(store->hold(true));
    const quint64 before = Storage::statementCount();
    tick(w);
    QCOMPARE(Storage::statementCount(), before);
    QCOMPARE(StatusBar::gather(true).channelMode, 2);
}

// A switch to race work that cannot read the connector setting goes on with
// the one read before: the reader keeps its word and the status bar keeps
// showing the connector the club link runs, not the clock's own reader.
void TestMainWindow::switchToRace_unreadableSetting_keepsTheConnectorShown()
{
    QVERIFY(store->exec(QStringLiteral("insert into APPPARAMS(id,val) values('channelMode','2')")));
    RFIDService reader(QStringLiteral("/dev/ttyS3"), 0x311); // not started: only its word is read
    ServiceFactory::getInstance()->rfidService = &reader;
    const auto reset = qScopeGuard([this] {
        ServiceFactory::getInstance()->rfidService = nullptr;
        store->releaseHold();
        store->exec(QStringLiteral("delete from APPPARAMS where id='channelMode'"));
        ServiceFactory::switchToRace(false);
    });
    ServiceFactory::switchToRace(false);
    QCOMPARE(reader.getRaceMode(), 0x111);
    QVERIFY(store->hold(true));
    MessageCapture capture;
    ServiceFactory::switchToRace(false);
    QCOMPARE(capture.count(QStringLiteral("ServiceFactory::switchToRace channelMode unreadable, last value kept")), 1);
    QCOMPARE(ServiceFactory::channelMode(), 2);
    QCOMPARE(reader.getRaceMode(), 0x111);
    StatusSnapshot s = StatusBar::gather(true);
    s.readerValid = true;
    QVERIFY(StatusBar::look(s).rfStyle.contains(QLatin1String("rf_disable.png")));
}

void TestMainWindow::watchdog_data()
{
    QTest::addColumn<qint64>("last");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<bool>("due");
    const qint64 t = 1700000000000;
    QTest::newRow("first tick") << qint64(0) << t << true;
    QTest::newRow("same time") << t << t << false;
    QTest::newRow("5000 ms later") << t << t + 5000 << false;
    QTest::newRow("5001 ms later") << t << t + 5001 << true;
    QTest::newRow("set back 5000 ms") << t << t - 5000 << false;
    QTest::newRow("set back 5001 ms") << t << t - 5001 << true;
}

void TestMainWindow::watchdog()
{
    QFETCH(qint64, last);
    QFETCH(qint64, now);
    QFETCH(bool, due);
    QCOMPARE(MainWindow::isWatchdogDue(now, last), due);
}

void TestMainWindow::watchdog_firstTickFeeds()
{
    // Static: the window (and its clock reads) outlives this function until
    // cleanup() destroys it.
    static qint64 clock;
    clock = 1700000000000;
    Platform::setSystemClock([] { return clock; });
    MainWindow *w = build();
    // On a slow machine the window's own timer may tick once while it is
    // built; that tick feeds at the same instant as the first one here.
    QVERIFY(w->lastWatchdogMs() == 0 || w->lastWatchdogMs() == clock);
    tick(w);
    QCOMPARE(w->lastWatchdogMs(), clock);
    clock += 4700;
    tick(w);
    QCOMPARE(w->lastWatchdogMs(), qint64(1700000000000));
    clock -= 20000; // the clock was set back
    tick(w);
    QCOMPARE(w->lastWatchdogMs(), clock);
}

void TestMainWindow::keys_escapeOnMenuConsumed()
{
    MainWindow *w = build();
    w->resetSubForms();
    KeyCounter counter;
    w->mainMenu()->installEventFilter(&counter);
    w->mainMenu()->setFocus();
    QTest::keyClick(w->mainMenu(), Qt::Key_Escape);
    QVERIFY(counter.keys.isEmpty());
    QCOMPARE(w->topSubForm(), nullptr);
    QTest::keyClick(w->mainMenu(), Qt::Key_Left); // not a key of the window
    QCOMPARE(counter.keys, QList<int>{Qt::Key_Left});
}

void TestMainWindow::keys_upDownReachMenu()
{
    MainWindow *w = build();
    w->resetSubForms();
    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_Up);
    QCOMPARE(w->mainMenu()->selectedItem(), 1);
}

void TestMainWindow::keys_homeWithConfirmationKeepsBox()
{
    MainWindow *w = build();
    auto *a = new TestScreen(w);
    w->pushSubForm(a);
    RecordingHandler handler;
    FormMessage::information(a, QStringLiteral("Warning"), QStringLiteral("Delete?"), kQuestion, &handler);
    QTest::keyClick(FormMessage::instance(), Qt::Key_Home);
    QCOMPARE(w->topSubForm(), nullptr);
    QVERIFY(FormMessage::instance()->isActived());
    QVERIFY(handler.answers.isEmpty());
}

void TestMainWindow::keys_homeUnderLockedBoxDoesNothing()
{
    MainWindow *w = build();
    auto *a = new TestScreen(w);
    w->pushSubForm(a);
    FormMessage::information(a, QStringLiteral("Print"), QStringLiteral("Printing..."), QMessageBox::NoButton, nullptr);
    QTest::keyClick(FormMessage::instance(), Qt::Key_Home);
    QTest::keyClick(FormMessage::instance(), Qt::Key_Escape);
    QTest::mouseClick(w->findChild<QWidget *>(QStringLiteral("pushButtonHome")), Qt::LeftButton);
    QCOMPARE(w->topSubForm(), a);
    QVERIFY(a->isActive());
    QVERIFY(FormMessage::instance()->isActived());
}

void TestMainWindow::keys_returnWithBoxActsAsOk()
{
    MainWindow *w = build();
    auto *a = new TestScreen(w);
    w->pushSubForm(a);
    RecordingHandler handler;
    FormMessage::information(a, QStringLiteral("Warning"), QStringLiteral("Stop?"), kQuestion, &handler);
    QTest::keyClick(FormMessage::instance(), Qt::Key_Return);
    QCOMPARE(handler.answers, QList<int>{int(QMessageBox::Ok)});
    QVERIFY(!FormMessage::instance()->isActived());
    QVERIFY(a->keys.isEmpty()); // the box took it, not the screen
}

void TestMainWindow::keys_topScreenThenFocusedWidget()
{
    MainWindow *w = build();
    w->resetSubForms();
    auto *a = new TestScreen(w);
    w->pushSubForm(a);
    KeyCounter counter;
    a->edit->installEventFilter(&counter);
    QTest::keyClick(a->edit, Qt::Key_Up);
    QTest::keyClick(a->edit, Qt::Key_Down);
    QCOMPARE(a->keys, (QList<int>{Qt::Key_Up, Qt::Key_Down}));
    QCOMPARE(counter.keys, QList<int>{Qt::Key_Down});
    QTest::keyClick(a->edit, Qt::Key_Escape);
    QCOMPARE(w->topSubForm(), nullptr);
}

void TestMainWindow::buttons_playDongAndNavigate()
{
    MainWindow *w = build();
    w->resetSubForms();
    auto *a = new TestScreen(w);
    auto *b = new TestScreen(w);
    w->pushSubForm(a);
    w->pushSubForm(b);
    PromptQueue sound;
    QTest::keyClick(b->edit, Qt::Key_Escape); // hardware keys play nothing
    QCOMPARE(w->topSubForm(), a);
    QVERIFY(sound.prompts().isEmpty());
    w->pushSubForm(b);
    QTest::mouseClick(w->findChild<QWidget *>(QStringLiteral("pushButtonBack")), Qt::LeftButton);
    QCOMPARE(w->topSubForm(), a);
    QCOMPARE(sound.prompts(), QStringList{"dong"});
    QTest::mouseClick(w->findChild<QWidget *>(QStringLiteral("pushButtonHome")), Qt::LeftButton);
    QCOMPARE(w->topSubForm(), nullptr);
    QCOMPARE(sound.prompts(), (QStringList{"dong", "dong"}));
}

void TestMainWindow::waitForDatagrams(MainWindow *w, const QList<QByteArray> &datagrams)
{
    QUdpSocket *port = w->findChild<QUdpSocket *>();
    QVERIFY(port && port->state() == QAbstractSocket::BoundState);
    QUdpSocket sender;
    for (const QByteArray &datagram : datagrams)
        QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, port->localPort()), qint64(datagram.size()));
    // The last datagram is a marker nobody acts on: once it is read, all
    // before it were handled.
    const QByteArray marker("marker");
    sender.writeDatagram(marker, QHostAddress::LocalHost, port->localPort());
    QTRY_VERIFY_WITH_TIMEOUT(!port->hasPendingDatagrams() && port->bytesAvailable() == 0, 5000);
    QTest::qWait(0);
}

void TestMainWindow::closeDatagram_data()
{
    QTest::addColumn<QList<QByteArray>>("datagrams");
    QTest::addColumn<bool>("closes");
    const QByteArray command("brellium:close");
    QByteArray longest(65507, 'x');
    QByteArray longestCommand = command + QByteArray(1, '\0') + QByteArray(65507 - command.size() - 1, 'y');
    QList<QByteArray> burst;
    for (int i = 0; i < 40; ++i)
        burst << QByteArray("noise ") + QByteArray::number(i);
    QTest::newRow("command") << QList<QByteArray>{command} << true;
    QTest::newRow("command twice") << QList<QByteArray>{command, command} << true;
    QTest::newRow("capitals") << QList<QByteArray>{"BRELLIUM:Close"} << true;
    QTest::newRow("newline-ended") << QList<QByteArray>{command + '\n'} << false;
    QTest::newRow("leading blank") << QList<QByteArray>{" " + command} << false;
    QTest::newRow("cut by a zero byte") << QList<QByteArray>{command + QByteArray("\0junk", 5)} << true;
    QTest::newRow("zero byte inside") << QList<QByteArray>{QByteArray("brellium\0:close", 15)} << false;
    QTest::newRow("empty") << QList<QByteArray>{QByteArray()} << false;
    QTest::newRow("maximum length") << QList<QByteArray>{longest} << false;
    QTest::newRow("maximum length, command first") << QList<QByteArray>{longestCommand} << true;
    QTest::newRow("after a burst") << (burst + QList<QByteArray>{command}) << true;
    QTest::newRow("burst only") << burst << false;
}

void TestMainWindow::closeDatagram()
{
    QFETCH(QList<QByteArray>, datagrams);
    QFETCH(bool, closes);
    MainWindow *w = build();
    waitForDatagrams(w, datagrams);
    QCOMPARE(MainWindow::isExitRequested(), closes);
    // One power-off event for the command, none for anything else.
    QCOMPARE(store->value(QStringLiteral("select count(*) from Log where LogType=15")).toInt(), closes ? 1 : 0);
    QCOMPARE(store->value(QStringLiteral("select count(*) from Log")).toInt(), closes ? 1 : 0);
    if (closes)
        QCOMPARE(store->value(QStringLiteral("select LogInfo from Log")).toString(),
                 QStringLiteral("{\"reason\":\"Watchdog\"}"));
}

// A full disk must not keep the program from closing in order.
void TestMainWindow::closeDatagram_logUnwritable_stillCloses()
{
    MainWindow *w = build();
    QVERIFY(store->failOn(QStringLiteral("INSERT"), QStringLiteral("Log")));
    waitForDatagrams(w, {QByteArray("brellium:close")});
    QVERIFY(MainWindow::isExitRequested());
    QCOMPARE(store->value(QStringLiteral("select count(*) from Log")).toInt(), 0);
}

// Three basketed pigeons whose arrivals cannot be stored (the log refuses
// its rows), and a folder in place of the held-arrivals file, so that the
// readings are held in memory only until it goes. The engine is published;
// the caller withdraws it.
void TestMainWindow::startHoldingEngine(PigeonBo *bo, int retryMs)
{
    QVERIFY(QDir().mkdir(QLatin1String(ArrivalJournal::kFileName)));
    bo->setArrivalRetry({retryMs});
    ServiceFactory::getInstance()->pigeonBo = bo;
    bo->start();
    QVERIFY(store->exec(QStringLiteral("insert into Pigeon(AssocNum,EringNum) values('NL-1','0A0B0C0D'),"
                                       "('NL-2','0A0B0C0E'),('NL-3','0A0B0C0F')")));
    QVERIFY(store->exec(QStringLiteral("insert into Record(AssocNum,EringNum,RaceCode,MarkTime) values"
                                       "('NL-1','0A0B0C0D','train',0),('NL-2','0A0B0C0E','train',0),"
                                       "('NL-3','0A0B0C0F','train',0)")));
    QVERIFY(store->failOn(QStringLiteral("INSERT"), QStringLiteral("Log")));
}

// Arrivals that cannot be stored are held by the engine; the window says so
// once when holding starts (the box keeps its place under a newer error),
// and again only for the next episode or when some are held in memory only.
// While the box shows, its count follows the engine's.
void TestMainWindow::heldArrivals_errorShownOncePerEpisode()
{
    MainWindow *w = build();
    PromptQueue sound;
    PigeonBo bo;
    const auto unpublish = qScopeGuard([] { ServiceFactory::getInstance()->pigeonBo = nullptr; });
    startHoldingEngine(&bo, 60000); // tried again only when the test says so
    if (QTest::currentTestFailed())
        return;
    land(bo, "0A0B0C0D");
    QCOMPARE(bo.heldArrivals(), 1);
    QCOMPARE(bo.heldInMemoryOnly(), 1);
    tick(w);
    FormMessage *box = FormMessage::instance();
    QVERIFY(box->isActived());
    QCOMPARE(box->title(), QStringLiteral("Error"));
    QCOMPARE(box->text(), QStringLiteral("Arrivals cannot be stored: 1 held,\n1 of them in memory only: they are\n"
                                         "lost if the clock is switched off."));
    QVERIFY(!Screenshot::save(QStringLiteral("arrivals-held-in-memory")).isEmpty());

    // The file can be written again: the next reading takes the first one
    // with it, and the open box follows.
    QVERIFY(QDir().rmdir(QLatin1String(ArrivalJournal::kFileName)));
    land(bo, "0A0B0C0E");
    QCOMPARE(bo.heldArrivals(), 2);
    QCOMPARE(bo.heldInMemoryOnly(), 0);
    tick(w);
    QVERIFY(box->isActived());
    QVERIFY2(box->text().startsWith(QStringLiteral("Arrivals cannot be stored: 2 held.\n")), qPrintable(box->text()));
    QVERIFY(!Screenshot::save(QStringLiteral("arrivals-held")).isEmpty());
    land(bo, "0A0B0C0F");
    tick(w);
    QVERIFY(box->text().startsWith(QStringLiteral("Arrivals cannot be stored: 3 held.\n")));
    box->deactive();
    tick(w);
    QVERIFY(!box->isActived()); // once per episode
    bo.requestExit();
    QMetaObject::invokeMethod(&bo, "onTickTime", Qt::DirectConnection);
    QCOMPARE(bo.heldArrivals(), 0);
}

void TestMainWindow::heldArrivals_boxGoesOnceAllAreStored_data()
{
    QTest::addColumn<bool>("viaFile"); // the file takes the readings before the database does
    QTest::addColumn<QString>("otherText"); // a screen's box opened over it; empty: none
    QTest::addColumn<int>("otherButtons");
    const int question = int(kQuestion);
    const int progress = int(QMessageBox::NoButton);
    QTest::newRow("from memory only") << false << QString() << 0;
    QTest::newRow("from the file") << true << QString() << 0;
    QTest::newRow("a question over it") << true << QStringLiteral("Save the loft data?") << question;
    QTest::newRow("a progress box over it") << true << QStringLiteral("Printing page 1 ...") << progress;
}

// Once every held reading is stored, the box that counted them goes: it
// would say readings are still at risk. A screen's box open over it then is
// left as it is, and none comes back when that one closes.
void TestMainWindow::heldArrivals_boxGoesOnceAllAreStored()
{
    QFETCH(bool, viaFile);
    QFETCH(QString, otherText);
    QFETCH(int, otherButtons);
    MainWindow *w = build();
    PromptQueue sound;
    PigeonBo bo;
    const auto unpublish = qScopeGuard([] {
        ServiceFactory::getInstance()->pigeonBo = nullptr;
        QDir().rmdir(QLatin1String(ArrivalJournal::kFileName));
    });
    startHoldingEngine(&bo, 20); // tried again while the test waits on events
    if (QTest::currentTestFailed())
        return;
    FormMessage *box = FormMessage::instance();
    // The screen the box stands over is disabled while it is open.
    QWidget *beneath = w->topSubForm() ? static_cast<QWidget *>(w->topSubForm()) : w;
    land(bo, "0A0B0C0D");
    tick(w);
    QVERIFY(box->isActived());
    QVERIFY2(box->text().startsWith(QStringLiteral("Arrivals cannot be stored: 1 held,\n1 of them in memory only")),
             qPrintable(box->text()));
    QVERIFY(!beneath->isEnabled());
    int landed = 1;
    if (viaFile) {
        QVERIFY(QDir().rmdir(QLatin1String(ArrivalJournal::kFileName)));
        land(bo, "0A0B0C0E");
        ++landed;
        tick(w);
        QCOMPARE(box->text(), QStringLiteral("Arrivals cannot be stored: 2 held.\nThey are kept with their times and\n"
                                             "stored once the database can be written."));
    }
    RecordingHandler handler;
    if (!otherText.isEmpty()) {
        FormMessage::information(w, QStringLiteral("Warning"), otherText, QMessageBox::StandardButtons(otherButtons),
                                 &handler);
        land(bo, "0A0B0C0F");
        ++landed;
        QCOMPARE(bo.heldArrivals(), landed);
        tick(w);
        QCOMPARE(box->text(), otherText); // the new count waits
    }

    QVERIFY(store->exec(QStringLiteral("DROP TRIGGER fail_INSERT_Log")));
    QTRY_COMPARE(bo.heldArrivals(), 0);
    QCOMPARE(store->value(QStringLiteral("select count(*) from Record where BackTimeEring<>0")).toInt(), landed);
    tick(w);
    QString picture = QStringLiteral("arrivals-all-stored-") + QLatin1String(QTest::currentDataTag());
    QVERIFY(!Screenshot::save(picture.replace(QLatin1Char(' '), QLatin1Char('-'))).isEmpty());
    if (otherText.isEmpty()) {
        QVERIFY(!box->isActived());
        QVERIFY(beneath->isEnabled());
        return;
    }
    QVERIFY(box->isActived());
    QCOMPARE(box->title(), QStringLiteral("Warning"));
    QCOMPARE(box->text(), otherText);
    QCOMPARE(box->isLocked(), otherButtons == int(QMessageBox::NoButton));
    QVERIFY(!beneath->isEnabled());
    box->deactive();
    tick(w);
    QVERIFY(!box->isActived());
    QVERIFY(handler.answers.isEmpty());
}

void TestMainWindow::heldArrivals_backlogStored_boxStaysWhileAtRiskAndNeverReturns_data()
{
    // What happens while storing stalls on the way.
    QTest::addColumn<int>("midway");
    QTest::newRow("in memory only to the end") << int(Midway::Nothing);
    QTest::newRow("the fancier's Ok") << int(Midway::Ok);
    QTest::newRow("into the file") << int(Midway::File);
}

// Hundreds of readings held in memory only (the held-arrivals file unusable,
// the database held by another connection), then stored as a backlog that
// stalls twice on the way. The box never goes while a power cut would lose
// some of them: its counts follow, and while storing goes on it says how
// many are left. Once it went (the fancier's Ok, or every reading in the
// file and storing going on) it does not come back for the same backlog.
void TestMainWindow::heldArrivals_backlogStored_boxStaysWhileAtRiskAndNeverReturns()
{
    QFETCH(int, midway);
    constexpr int kRings = 300;
    constexpr int kWaitMs = 20000;
    const QString folder = QLatin1String(ArrivalJournal::kFileName);
    const auto undo = qScopeGuard([&folder] {
        Storage::setConnectOptions(QString());
        QDir().rmdir(folder);
    });
    // Under a hold the engine's tries fail at once: held from the first.
    Storage::setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
    QVERIFY(store->exec(QStringLiteral("update LOFTINFO set LoftNum='NL-2041' where Id=1")));
    const QString numbers =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) ").arg(kRings);
    QVERIFY(store->exec(numbers + QStringLiteral("INSERT INTO Pigeon(AssocNum,EringNum) "
                                                 "SELECT 'NL-' || i, printf('0B%06X', i) FROM n")));
    QVERIFY(store->exec(numbers + QStringLiteral("INSERT INTO Record(AssocNum,EringNum,RaceCode,MarkTime) "
                                                 "SELECT 'NL-' || i, printf('0B%06X', i), 'train', 0 FROM n")));
    QList<LFTAG_INFO> readings;
    for (int i = 0; i < kRings; ++i) {
        LFTAG_INFO tag;
        tag.eRing = QStringLiteral("0B%1").arg(i, 6, 16, QLatin1Char('0')).toUpper();
        tag.time = 1700000000000 + i;
        readings << tag;
    }
    QVERIFY(QDir().mkdir(folder));
    MainWindow *w = build();
    RunningEngine running([](PigeonBo &bo) { bo.setArrivalRetry({20}); });
    QVERIFY(running.startEngine());
    PigeonBo *bo = running.engine();
    ArrivalGate gate(bo);
    FormMessage *box = FormMessage::instance();
    const bool boxStays = midway == int(Midway::Nothing);
    // The engine stops inside announcement stop (stored, still waiting).
    int stop = 0;
    // The window counts storing as going on for a second after an arrival;
    // a tick later than that (a loaded machine) is tried again after the
    // next one.
    const auto tickWhileStoring = [&] {
        for (int tries = 0; tries < 5; ++tries) {
            tick(w);
            if (bo->heldArrivals() == 0)
                return true;
            if (!gate.runTo(++stop))
                return false;
        }
        return false;
    };
    // The database held by another connection: the engine stops trying
    // after the one it stopped in, the rest held.
    const auto stall = [&] {
        if (!store->exec(QStringLiteral("BEGIN EXCLUSIVE")))
            return false;
        gate.stopAt(INT_MAX);
        return QTest::qWaitFor([&] { return bo->heldArrivals() > 0 && bo->waitingArrivals() == kRings - stop; },
                               kWaitMs);
    };
    // Free again: the engine goes on until it stops in announcement at.
    const auto storeTo = [&](int at) {
        stop = at;
        gate.stopAt(at);
        return store->exec(QStringLiteral("ROLLBACK")) && gate.waitStopped();
    };

    QVERIFY(store->exec(QStringLiteral("BEGIN EXCLUSIVE")));
    QVERIFY(!bo->notifyTagsScaned(readings));
    QTRY_COMPARE_WITH_TIMEOUT(bo->heldInMemoryOnly(), kRings, kWaitMs);
    tick(w);
    QVERIFY(box->isActived());
    QCOMPARE(box->title(), QStringLiteral("Error"));
    QCOMPARE(box->text(), heldInMemoryText(kRings));
    if (boxStays)
        QVERIFY(!Screenshot::save(QStringLiteral("arrivals-backlog-held-in-memory")).isEmpty());

    QVERIFY(storeTo(100));
    // The arrivals stored reach the window as they reach the screens behind
    // the box: its count follows them before any tick. (Storing that stops
    // for longer than a second counts as held again.)
    const int left = kRings - stop + 1;
    QTRY_VERIFY2_WITH_TIMEOUT(box->text() == storingInMemoryText(left) || box->text() == heldInMemoryText(left),
                              qPrintable(box->text()), kWaitMs);
    QCOMPARE(box->title(), box->text() == heldInMemoryText(left) ? QStringLiteral("Error")
                                                                   : QStringLiteral("Storing arrivals"));
    QVERIFY(tickWhileStoring());
    QVERIFY(box->isActived());
    QCOMPARE(box->title(), QStringLiteral("Storing arrivals"));
    QCOMPARE(box->text(), storingInMemoryText(kRings - stop + 1));
    if (boxStays)
        QVERIFY(!Screenshot::save(QStringLiteral("arrivals-backlog-being-stored")).isEmpty());

    QVERIFY(stall());
    tick(w);
    QVERIFY(box->isActived());
    QCOMPARE(box->title(), QStringLiteral("Error"));
    QCOMPARE(box->text(), heldInMemoryText(kRings - stop));
    if (midway == int(Midway::Ok)) {
        box->deactive();
        tick(w);
        QVERIFY(!box->isActived());
    } else if (midway == int(Midway::File)) {
        // The file can be written again: the reader's next poll hands the
        // same list, which puts every waiting reading into it.
        QVERIFY(QDir().rmdir(folder));
        QVERIFY(bo->notifyTagsScaned(readings));
        QCOMPARE(bo->waitingInMemoryOnly(), 0);
        tick(w);
        QCOMPARE(box->text(), heldInFileText(kRings - stop));
        QVERIFY(!Screenshot::save(QStringLiteral("arrivals-backlog-kept-in-file")).isEmpty());
    }

    QVERIFY(storeTo(200));
    QVERIFY(tickWhileStoring());
    QCOMPARE(box->isActived(), boxStays);
    if (boxStays) {
        QCOMPARE(box->title(), QStringLiteral("Storing arrivals"));
        QCOMPARE(box->text(), storingInMemoryText(kRings - stop + 1));
    }

    // Storing stalls once more: the box that went stays away.
    QVERIFY(stall());
    tick(w);
    QCOMPARE(box->isActived(), boxStays);
    if (boxStays)
        QCOMPARE(box->text(), heldInMemoryText(kRings - stop));

    gate.stopAt(INT_MAX);
    QVERIFY(store->exec(QStringLiteral("ROLLBACK")));
    QVERIFY(running.waitForArrivals(kRings, kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(bo->waitingArrivals(), 0, kWaitMs);
    tick(w);
    QVERIFY(!box->isActived());
    QCOMPARE(store->value(QStringLiteral("select count(*) from Record where BackTimeEring<>0")).toInt(), kRings);
}

// A database that start-up could not open or repair: the window says so and
// what to do, and says it again at each return to the menu; the notices of
// the database operations that fail meanwhile are not boxes of their own.
void TestMainWindow::databaseError_shownAtStartAndAtEachReturnToTheMenu()
{
    ServiceFactory::setDatabaseError(QStringLiteral("file is not a database Unable to execute statement"));
    const auto clear = qScopeGuard([] { ServiceFactory::setDatabaseError(QString()); });
    MainWindow *w = build();
    ServiceFactory::postNotice(QStringLiteral("file is not a database"));
    // The driver's text broken into lines the box shows whole.
    const QString shown = QStringLiteral("The database cannot be used:\nfile is not a database Unable to execute\n"
                                         "statement\nRings are still read and held.\nHave the clock serviced.");
    tick(w);
    FormMessage *box = FormMessage::instance();
    QVERIFY(box->isActived());
    QCOMPARE(box->title(), QStringLiteral("Error"));
    QCOMPARE(box->text(), shown);
    QVERIFY(!Screenshot::save(QStringLiteral("database-cannot-be-used")).isEmpty());
    box->deactive();
    tick(w);
    QVERIFY(!box->isActived()); // no box for the notice
    QVERIFY(w->topSubForm() == nullptr); // no PC screen for a loft it cannot read
    w->pushSubForm(w->formMember);
    tick(w);
    w->resetSubForms();
    tick(w);
    QVERIFY(box->isActived());
    QCOMPARE(box->text(), shown);
}

void TestMainWindow::closePortTaken_windowRunsOn()
{
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress));
    qputenv("BRELLIUM_CLOSE_PORT", QByteArray::number(holder.localPort()));
    MessageCapture capture;
    MainWindow *w = build();
    qputenv("BRELLIUM_CLOSE_PORT", "0");
    QVERIFY(capture.contains(QStringLiteral("MainWindow: udp bind failed")));
    QVERIFY(w->formNomination);
    tick(w);
    QVERIFY(!MainWindow::isExitRequested());
}

void TestMainWindow::stopStep_givesUpAtItsBound()
{
    qputenv("BRELLIUM_TIME_SCALE", "0.01");
    QCOMPARE(MainWindow::scaledMs(8000), 80);
    MainWindow *w = build();
    MessageCapture capture;
    QVERIFY(!w->stopStep(QStringLiteral("Stop RF Service..."), [] { return false; }));
    QVERIFY(capture.contains(QStringLiteral("MainWindow: Stop RF Service... timeout!")));
    int polls = 0;
    QVERIFY(w->stopStep(QStringLiteral("Stop GSM Service..."), [&polls] { return ++polls == 3; }));
    QCOMPARE(polls, 3);
    QVERIFY(capture.contains(QStringLiteral("Stop GSM Service...")));
}

namespace {
// A report that lets the main window tick inside its page topic, as a
// listener's event pump does between lines, then fails as a broken link would.
class TickingReport : public ReportPrinter
{
public:
    std::function<void()> onTopic;

protected:
    void printPageTopic() override
    {
        onTopic();
        throw VexException(0x506, QStringLiteral("Morlan no response!"), QString());
    }
    void printPageBottom() override {}
    int getMaxRecordLines() override { return 0; }
    int getRecordCount() override { return 0; }
    void printReportTopic() override {}
    void printReportBottom() override {}
};
} // namespace

void TestMainWindow::exit_heldWhilePrinting()
{
    // A shutdown begun under the print would end this process (ctest then
    // misses the totals line and fails the suite).
    MainWindow *w = build();
    MainWindow::requestExit();
    TickingReport report;
    bool ticked = false;
    report.onTopic = [&] {
        QVERIFY(ReportPrinter::isPrinting());
        tick(w);
        QVERIFY(w->isEnabled());
        ticked = true;
    };
    QVERIFY_THROWS_EXCEPTION(VexException, report.printAll());
    QVERIFY(ticked);
    QVERIFY(!ReportPrinter::isPrinting());
    // Still asked for: the next tick outside printing shuts down.
    QVERIFY(MainWindow::isExitRequested());
}

// Only makes the pictures, for a person to look at: what the status bar
// shows is asserted by the status suites, not here.
void TestMainWindow::looks()
{
    MainWindow *w = build();
    w->resetSubForms();
    Platform::setSystemClock([] { return qint64(1765400000000); });
    StatusSnapshot s = modem(StatusBar::ModemReady | StatusBar::DataContext | StatusBar::SocketOpen, 27);
    s.gpsOnline = true;
    s.readerValid = true;
    s.loftTimeMs = 1765400000000;
    w->applyStatus(StatusBar::look(s));
    QVERIFY(!Screenshot::save(QStringLiteral("menu-all-online")).isEmpty());

    StatusSnapshot weak = modem(StatusBar::ModemReady | StatusBar::DataContext, 4);
    weak.gpsValid = true;
    weak.channelMode = 1;
    weak.readerValid = true;
    weak.loftTimeMs = 1765400000000;
    w->mainMenu()->doKeyPress(std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier).get());
    w->applyStatus(StatusBar::look(weak));
    QVERIFY(!Screenshot::save(QStringLiteral("menu-weak-signal")).isEmpty());

    StatusSnapshot none;
    none.loftTimeMs = 1765400000000;
    none.gpsError = true;
    w->applyStatus(StatusBar::look(none));
    QVERIFY(!Screenshot::save(QStringLiteral("menu-no-services")).isEmpty());

    w->pushSubForm(w->formMember);
    auto *keyboard = new FormKeyBoard(w->formMember);
    keyboard->move(0, 700 - keyboard->height());
    keyboard->show();
    QVERIFY(!Screenshot::save(QStringLiteral("screen-with-keyboard")).isEmpty());
    FormMessage::information(w->formMember, QStringLiteral("Warning"), QStringLiteral("Save the loft data?"), kQuestion, nullptr);
    QVERIFY(!Screenshot::save(QStringLiteral("screen-with-question")).isEmpty());
    FormMessage::information(w->formMember, QStringLiteral("Print"), QStringLiteral("Printing page 1 ..."), QMessageBox::NoButton, nullptr);
    QVERIFY(!Screenshot::save(QStringLiteral("screen-with-progress")).isEmpty());
    FormMessage::information(w->formMember, QStringLiteral("Error"), QStringLiteral("Semaphore timeout!"), QMessageBox::Ok, nullptr);
    QVERIFY(!Screenshot::save(QStringLiteral("screen-with-error")).isEmpty());
    FormMessage::instance()->deactive();

    // The shutdown line as the shutdown shows it.
    w->resetSubForms();
    w->mainMenu()->close();
    w->setEnabled(false);
    QLabel *tip = label(w, "labTipInfo");
    tip->show();
    qputenv("BRELLIUM_TIME_SCALE", "0.01");
    w->stopStep(QStringLiteral("Stop GSM Service..."), [] { return true; });
    QCOMPARE(tip->text(), QStringLiteral("Stop GSM Service..."));
    QVERIFY(!Screenshot::save(QStringLiteral("shutdown-line")).isEmpty());
}

int main(int argc, char *argv[])
{
    MyApp app(argc, argv);
    TestMainWindow test;
    const int status = QTest::qExec(&test, argc, argv);
    MainWindow::destroyInstance();
    FormMessage::destroyInstance();
    return status;
}
#include "tst_mainwindow.moc"
