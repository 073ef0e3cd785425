#include "club/morlanprotolprocess.h"
#include "core/servicefactory.h"
#include "device/hardware_control.h"
#include "device/rfidservice.h"
#include "race/pigeonbo.h"
#include "storage/storage.h"
#include "ui/formhome.h"
#include "ui/mainwindow.h"
#include "ui/settings/formcommunication.h"
#include "ui/settings/formsystem.h"

#include "clubportpeer.h"
#include "connectorreader.h"
#include "guifixture.h"
#include "innermodulepeer.h"
#include "loftseed.h"
#include "runningengine.h"
#include "screendriver.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

const char kSuite[] = "tst_landingboards";
constexpr int kWaitMs = 10000;
// What "at once" allows a screen after Save: a few polls of the reader and
// a few ticks of the window.
constexpr int kAtOnceMs = 3000;
constexpr int kGpioRf = 40;
const RFIDService::Timing kFast{20, 200};
// The connector is asked again once a second on the device; here every
// 30 ms, so that ten of its seconds pass in a fraction of one.
constexpr int kDeviceRetryMs = 1000;
constexpr int kRetryMs = 30;
constexpr int kHeldDeviceMs = 10000;
// The choices of the Communication screen's "Connector".
constexpr int kDisable = 0;
constexpr int kChannel1 = 1;
constexpr int kChannel2 = 2;

const QString kNotAtChannel2 =
    QStringLiteral("Connector: no answer at Channel 2.\nCheck its channel under Communication.");

InnerModulePeer::Channel board(const char *idHex, quint8 status = 0)
{
    InnerModulePeer::Channel channel;
    channel.id = QByteArray::fromHex(idHex);
    channel.status = status;
    return channel;
}

ConnectorReader::ReaderEntry antenna(const char *idHex)
{
    ConnectorReader::ReaderEntry entry;
    entry.id = QByteArray::fromHex(idHex);
    return entry;
}

} // namespace

// The landing boards and the reader the clock works with, through the
// screens, on the real reader services and the race engine against their
// peers: the module with three boards on the ring-reader link, the club's
// connector with two antennas on the club link. What the fancier sees after
// switching the connector mode on the Communication screen, and while the
// connector does not answer at its channel.
class TestLandingBoards : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void connectorRoundTrip_homeAndSystemInfoShowTheBoardsAtOnce();
    void connectorNotAtItsChannel_oneStateForTenSecondsAndALineThatSaysSo();

private:
    // "Connector" set to this choice and saved, as a fancier does it.
    void saveConnector(int choice);
    void openHome();
    QString homeText(const char *name) const;
    QStringList boardSerials() const;
    QLabel *readerLine() const;
    QString rfStyle() const;

    std::unique_ptr<GuiFixture> gui;
    std::unique_ptr<InnerModulePeer> modulePeer;
    std::unique_ptr<ClubPortPeer> clubPeer;
    std::unique_ptr<RunningEngine> engine;
    std::unique_ptr<RFIDService> reader;
    std::unique_ptr<MorlanProtocolProcess> link;
};

void TestLandingBoards::init()
{
    gui = std::make_unique<GuiFixture>();
    QVERIFY(QTest::qWaitForWindowActive(gui->window()));
    LoftSeed::loft();
    HardwareControl::init(0); // board type 2 of the root: reader power on GPIO 40
    gui->root().setGpio(kGpioRf, 0);
    QDir().mkpath(gui->root().path(QStringLiteral("/dev")));

    modulePeer = std::make_unique<InnerModulePeer>();
    modulePeer->setChannels({board("0000a001"), board("0000a002"), board("0000a003", 0x80)});
    QVERIFY(modulePeer->linkUnder(gui->root().root(), QStringLiteral("/dev/ttyS3")));
    modulePeer->start();
    clubPeer = std::make_unique<ClubPortPeer>();
    clubPeer->setPacing(false);
    clubPeer->connector().addReader(antenna("0000c001"));
    clubPeer->connector().addReader(antenna("0000c002"));
    QVERIFY(clubPeer->linkAt(gui->root().path(QStringLiteral("/dev/ttyS2"))));
    QVERIFY(clubPeer->start());

    engine = std::make_unique<RunningEngine>();
    QVERIFY(engine->startEngine());
    reader = std::make_unique<RFIDService>(QStringLiteral("/dev/ttyS3"), 0x311);
    reader->setTiming(kFast);
    link = std::make_unique<MorlanProtocolProcess>(_serialPort_miniDin);
    link->setConnectRetryMs(kRetryMs);
    ServiceFactory *factory = ServiceFactory::getInstance();
    factory->rfidService = reader.get();
    factory->protocolProcess = link.get();
    reader->start();
    link->start();
    // As the service thread starts race work.
    ServiceFactory::switchToRace(false);
}

void TestLandingBoards::cleanup()
{
    if (gui)
        gui->window()->resetSubForms();
    ServiceFactory *factory = ServiceFactory::getInstance();
    factory->protocolProcess = nullptr;
    factory->rfidService = nullptr;
    if (link) {
        link->requestExit();
        QVERIFY(link->wait(kWaitMs));
    }
    if (reader) {
        reader->requestExit();
        QVERIFY(reader->wait(kWaitMs));
    }
    link.reset();
    reader.reset();
    if (engine) {
        engine->quit();
        QVERIFY(engine->wait(kWaitMs));
    }
    engine.reset();
    clubPeer.reset();
    modulePeer.reset();
    // The next test starts from a clock whose switches read no connector.
    if (gui) {
        gui->window()->resetSubForms();
        ServiceFactory::setParamInt32(QStringLiteral("channelMode"), kDisable);
        ServiceFactory::switchToRace(false);
    }
    gui.reset();
}

void TestLandingBoards::saveConnector(int choice)
{
    MainWindow *w = gui->window();
    w->resetSubForms();
    gui->push(w->formCommunication);
    ScreenDriver driver(w->formCommunication, QLatin1String(kSuite));
    auto *combo = driver.find<QComboBox>("cmbChannelMode");
    QVERIFY(combo);
    combo->setCurrentIndex(combo->findData(choice));
    QCOMPARE(combo->currentData().toInt(), choice);
    QVERIFY(driver.click("btnButtonSave"));
    // Whatever the screen says to confirm it is taken note of.
    if (GuiFixture::boxShown())
        GuiFixture::answerBox(QMessageBox::Ok);
    QCOMPARE(ServiceFactory::getParamInt32(QStringLiteral("channelMode"), -1), choice);
    w->resetSubForms();
}

void TestLandingBoards::openHome()
{
    gui->push(gui->window()->formHome);
}

QString TestLandingBoards::homeText(const char *name) const
{
    return gui->window()->formHome->findChild<QLabel *>(QLatin1String(name))->text();
}

QStringList TestLandingBoards::boardSerials() const
{
    const auto *table = gui->window()->formSystem->findChild<QTableWidget *>(QStringLiteral("tableCan"));
    QStringList serials;
    for (int row = 0; row < table->rowCount(); ++row)
        serials << table->item(row, 2)->text();
    return serials;
}

QLabel *TestLandingBoards::readerLine() const
{
    return gui->window()->findChild<QLabel *>(QStringLiteral("labelReaderLine"));
}

QString TestLandingBoards::rfStyle() const
{
    return gui->window()->findChild<QWidget *>(QStringLiteral("labelRF"))->styleSheet();
}

// Communication -> Connector -> Channel 1 -> Save, then Disable -> Save: the
// module has not changed its boards meanwhile, and yet Home and System Info
// show them again at once, as they showed the connector's in between.
void TestLandingBoards::connectorRoundTrip_homeAndSystemInfoShowTheBoardsAtOnce()
{
    openHome();
    QTRY_VERIFY_WITH_TIMEOUT((gui->tick(), homeText("txtCanOk") == QLatin1String("Normal 2")), kWaitMs);
    QCOMPARE(homeText("txtCanErr"), QStringLiteral("Abnormal 1"));

    saveConnector(kChannel1);
    openHome();
    QTRY_VERIFY_WITH_TIMEOUT((gui->tick(), homeText("txtCanOk") == QLatin1String("Normal 2")
                                               && homeText("txtCanErr") == QLatin1String("Abnormal 0")),
                             kAtOnceMs);
    QVERIFY(rfStyle().contains(QLatin1String("rf_online.png")));
    gui->push(gui->window()->formSystem);
    QTRY_COMPARE_WITH_TIMEOUT(boardSerials(), (QStringList{"0000C002", "0000C001"}), kAtOnceMs);

    saveConnector(kDisable);
    openHome();
    QTRY_VERIFY_WITH_TIMEOUT((gui->tick(), homeText("txtCanOk") == QLatin1String("Normal 2")
                                               && homeText("txtCanErr") == QLatin1String("Abnormal 1")),
                             kAtOnceMs);
    QVERIFY(rfStyle().contains(QLatin1String("rf_online.png")));
    QVERIFY(readerLine()->isHidden());
    QVERIFY(!ScreenDriver(gui->window()->formHome, QLatin1String(kSuite))
                 .shot(QStringLiteral("home-after-connector-round-trip"))
                 .isEmpty());
    gui->push(gui->window()->formSystem);
    QTRY_COMPARE_WITH_TIMEOUT(boardSerials(), (QStringList{"0000A003", "0000A002", "0000A001"}), kAtOnceMs);
    QVERIFY(!ScreenDriver(gui->window()->formSystem, QLatin1String(kSuite))
                 .shot(QStringLiteral("system-info-after-connector-round-trip"))
                 .isEmpty());
    // Asked for once: the module's list is not read at every poll.
    const int reads = int(modulePeer->commands(InnerModulePeer::kGroupRace, InnerModulePeer::GetChannel).size());
    QVERIFY(modulePeer->waitForCommands(
        InnerModulePeer::kGroupRace, InnerModulePeer::ExchangeInfo,
        int(modulePeer->commands(InnerModulePeer::kGroupRace, InnerModulePeer::ExchangeInfo).size()) + 3, kWaitMs));
    QCOMPARE(int(modulePeer->commands(InnerModulePeer::kGroupRace, InnerModulePeer::GetChannel).size()), reads);
}

// Channel 2 while the connector answers at the other address: from the
// moment it shows the fault, the status bar holds one icon and one line for
// ten of the device's seconds of reconnections (scaled by the link's retry
// pause), and the line names the reader and what to check. Channel 1 then
// finds the connector: online, and the line goes.
void TestLandingBoards::connectorNotAtItsChannel_oneStateForTenSecondsAndALineThatSaysSo()
{
    ConnectorReader &connector = clubPeer->connector();
    connector.setAddress(0); // answers at Channel 1 only
    QTRY_VERIFY_WITH_TIMEOUT(reader->isValid(), kWaitMs);
    saveConnector(kChannel2);
    openHome();

    using Look = QPair<QString, QString>; // icon, line shown
    const auto look = [this] {
        gui->tick();
        return Look(rfStyle(), readerLine()->isVisible() ? readerLine()->text() : QString());
    };
    QTRY_VERIFY_WITH_TIMEOUT(!look().second.isEmpty(), kWaitMs);
    const Look fault = look();
    QCOMPARE(fault.second, kNotAtChannel2);
    QVERIFY2(fault.first.contains(QLatin1String("rf_disable.png")), qPrintable(fault.first));
    QVERIFY(!ScreenDriver(gui->window()->formHome, QLatin1String(kSuite))
                 .shot(QStringLiteral("home-connector-not-at-its-channel"))
                 .isEmpty());

    const int connectsBefore = int(connector.receivedOf(ConnectorReader::DeviceNumber).size());
    const int connects = kHeldDeviceMs / kDeviceRetryMs;
    QList<Look> changes;
    QDeadlineTimer deadline(kWaitMs);
    while (int(connector.receivedOf(ConnectorReader::DeviceNumber).size()) < connectsBefore + connects) {
        QVERIFY2(!deadline.hasExpired(), "the connector was not asked again");
        const Look now = look();
        if (now != fault)
            changes << now;
        QTest::qWait(1);
    }
    const QString firstChange =
        changes.isEmpty() ? QString() : changes.first().first + QLatin1Char(' ') + changes.first().second;
    QVERIFY2(changes.isEmpty(), qPrintable(firstChange));
    // Every reconnection was refused at its status, none got further.
    QVERIFY(connector.receivedOf(ConnectorReader::Status).size()
            >= connector.receivedOf(ConnectorReader::DeviceNumber).size() - 1);
    QVERIFY(connector.receivedOf(ConnectorReader::Record).isEmpty());

    saveConnector(kChannel1);
    openHome();
    const Look online(QStringLiteral("border:none;background: url(:/image/topIcons/image/rf_online.png) no-repeat;"),
                      QString());
    QTRY_VERIFY_WITH_TIMEOUT(look() == online, kAtOnceMs);
    QTRY_VERIFY_WITH_TIMEOUT((gui->tick(), homeText("txtCanOk") == QLatin1String("Normal 2")), kAtOnceMs);
}

BRELLIUM_GUI_TEST_MAIN(TestLandingBoards)
#include "tst_landingboards.moc"
