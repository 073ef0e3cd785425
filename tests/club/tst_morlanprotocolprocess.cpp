#include "club/morlanprotolprocess.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "core/vexexception.h"
#include "race/arrivaljournal.h"
#include "race/pigeonbo.h"
#include "storage/storage.h"

#include "clubportpeer.h"
#include "connectorreader.h"
#include "dbreader.h"
#include "messagecapture.h"
#include "simloft.h"
#include "testroot.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QMutex>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <sys/inotify.h>
#include <unistd.h>

Q_DECLARE_METATYPE(ConnectorReader::Fault)

namespace {

// A trickled answer keeps the line busy for seconds after the clock gave up on it.
constexpr int kFaultRecoveryMs = 20000;

// Receives the race engine's signals in the test's thread (queued), so that
// the spies are only touched there.
class Relay : public QObject
{
    Q_OBJECT
signals:
    void tagScaned(LFTAG_INFO tag);
    void channelsChanged();
};

// The link thread reads "channelMode" from the test's database, through a
// seam that counts the reads and can make them fail as a broken database does.
class Params
{
public:
    // A null text leaves the parameter out of the table.
    void set(const QString &text)
    {
        if (!text.isNull())
            Storage::instance()->setParam(QStringLiteral("channelMode"), text);
    }
    void setFailing(bool on)
    {
        QMutexLocker lock(&mutex);
        failing = on;
    }
    int reads() const
    {
        QMutexLocker lock(&mutex);
        return readCount;
    }
    int read(const QString &key, int defaultValue)
    {
        {
            QMutexLocker lock(&mutex);
            ++readCount;
            if (failing)
                throw DBException(14, QStringLiteral("unable to open database file"), QString());
        }
        return ServiceFactory::getParamInt32(key, defaultValue);
    }

private:
    mutable QMutex mutex;
    bool failing = false;
    int readCount = 0;
};

constexpr int kStopMs = 5000;

} // namespace

class TestMorlanProtocolProcess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modes_data();
    void modes();
    void clubModeAgain_noReopen();
    void idleWaited_returnsWithTheLineClosed();
    void exit_data();
    void exit();
    void normalMode_channelMode_data();
    void normalMode_channelMode();
    void connector_deliversRingsAndReaders();
    void connector_notAnswering_data();
    void connector_notAnswering();
    void connector_answerState_oneStateAcrossReconnections_data();
    void connector_answerState_oneStateAcrossReconnections();
    void connector_failingPoll_freshConnect_recordsComeAgain_data();
    void connector_failingPoll_freshConnect_recordsComeAgain();
    void connector_faults_noRecordLost_data();
    void connector_faults_noRecordLost();
    void connector_renumberedWhileHeld_noRecordRemovedUnread();
    void connector_renumberedToAsManyAsRemoved_nothingRemovedUnread_data();
    void connector_renumberedToAsManyAsRemoved_nothingRemovedUnread();
    void connector_renumberedInTheMiddleOfAFetch_everyRingStoredOnce_data();
    void connector_renumberedInTheMiddleOfAFetch_everyRingStoredOnce();
    void connector_stampedBeforeBasketing_noArrival_landingStored_data();
    void connector_stampedBeforeBasketing_noArrival_landingStored();
    void connector_clubTimeMoved_recordInTheClubTimeOfItsReading_data();
    void connector_clubTimeMoved_recordInTheClubTimeOfItsReading();
    void printSync_outsideClubMode_timesOut();
    void getters_beforeClubMode_empty();
    void showTip_reachesAnotherThread();
    void parameterFailure_caughtInRun();
    void missingPort_retried_loggedOncePerMode();
    void unopenablePort_triedAboutOnceASecond();

private:
    void startProcess();
    // The link in connector mode ("channelMode" 1), the reader connected.
    void startConnector();
    void startEngineOnLoft(int pigeons, bool fileBlocked);
    static QString connectorRing(int n);
    // connectorRing(1) to connectorRing(count).
    static QStringList connectorRings(int count);
    // The rings of the readings the engine showed, in their order.
    static QStringList ringsShown(const QSignalSpy &tags);
    // The arrival time stored for the pigeon, 0 for none.
    qint64 arrivalOf(const QString &assocNum) const;

    std::unique_ptr<TestRoot> root;
    std::unique_ptr<ClubPortPeer> peer;
    std::unique_ptr<PigeonBo> bo;
    std::unique_ptr<Relay> relay;
    std::unique_ptr<Params> params;
    std::unique_ptr<MorlanProtocolProcess> process;
};

void TestMorlanProtocolProcess::initTestCase()
{
    qRegisterMetaType<LFTAG_INFO>();
    qRegisterMetaType<LFCHANNEL_INFO>();
}

void TestMorlanProtocolProcess::init()
{
    root = std::make_unique<TestRoot>();
    root->activate();
    Storage::init();
    QDir().mkpath(root->path(QStringLiteral("/dev")));
    peer = std::make_unique<ClubPortPeer>();
    QVERIFY(peer->linkAt(root->path(QStringLiteral("/dev/ttyS2"))));
    QVERIFY(peer->start());
    bo = std::make_unique<PigeonBo>();
    relay = std::make_unique<Relay>();
    connect(bo.get(), &PigeonBo::tagScaned, relay.get(), &Relay::tagScaned, Qt::QueuedConnection);
    connect(bo.get(), &PigeonBo::channelsChanged, relay.get(), &Relay::channelsChanged, Qt::QueuedConnection);
    ServiceFactory::getInstance()->pigeonBo = bo.get();
    // Running, it keeps the connector's records (in its held-arrivals file),
    // so that the link removes them from the reader.
    bo->start();
    params = std::make_unique<Params>();
}

void TestMorlanProtocolProcess::cleanup()
{
    if (process) {
        process->requestExit();
        QVERIFY(process->wait(kStopMs));
    }
    process.reset();
    ServiceFactory::getInstance()->pigeonBo = nullptr;
    bo->requestExit();
    QTRY_VERIFY(bo->isFinished());
    relay.reset();
    bo.reset();
    peer.reset();
    params.reset();
    Storage::destroy();
    root.reset();
}

void TestMorlanProtocolProcess::startProcess()
{
    process = std::make_unique<MorlanProtocolProcess>(_serialPort_miniDin);
    Params *store = params.get();
    process->setParamReader([store](const QString &key, int value) { return store->read(key, value); });
    process->start(QThread::InheritPriority);
}

void TestMorlanProtocolProcess::startConnector()
{
    params->set(QStringLiteral("1"));
    startProcess();
    process->switchWorkMode(2, true);
    QTRY_VERIFY(process->isConnectorReady());
}

void TestMorlanProtocolProcess::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("baud");
    QTest::newRow("idle: closed") << 1 << false << 0;
    QTest::newRow("normal: 115200") << 2 << true << 115200;
    QTest::newRow("club: 9600") << 3 << true << 9600;
    QTest::newRow("comm: 9600") << 4 << true << 9600;
}

void TestMorlanProtocolProcess::modes()
{
    QFETCH(int, mode);
    QFETCH(bool, open);
    QFETCH(int, baud);
    startProcess();
    process->switchWorkMode(mode, true);
    QCOMPARE(process->getWorkMode(), mode);
    // The line is set up before the mode counts as taken.
    QCOMPARE(peer->clockEndOpen(), open);
    QCOMPARE(process->isValid(), open);
    if (open)
        QVERIFY(peer->lineSettings().fits(baud));
}

void TestMorlanProtocolProcess::clubModeAgain_noReopen()
{
    startProcess();
    process->switchWorkMode(3, true);
    QTRY_COMPARE(peer->openCount(), 1);
    process->switchWorkMode(3, false);
    QTest::qWait(200);
    QCOMPARE(peer->openCount(), 1);
    QCOMPARE(peer->closeCount(), 0);
}

void TestMorlanProtocolProcess::idleWaited_returnsWithTheLineClosed()
{
    startProcess();
    process->switchWorkMode(2, true);
    QVERIFY(peer->clockEndOpen());
    process->switchWorkMode(1, true);
    QVERIFY(!peer->clockEndOpen());
    QTRY_COMPARE(peer->closeCount(), 1);
}

void TestMorlanProtocolProcess::exit_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("idle") << 1;
    QTest::newRow("normal") << 2;
    QTest::newRow("club") << 3;
    QTest::newRow("comm") << 4;
}

void TestMorlanProtocolProcess::exit()
{
    QFETCH(int, mode);
    params->set(QStringLiteral("1"));
    startProcess();
    process->switchWorkMode(mode, true);
    process->requestExit();
    QVERIFY(process->wait(kStopMs));
    QCOMPARE(process->getWorkMode(), 0);
    QVERIFY(!peer->clockEndOpen());
    QVERIFY(!process->isValid());
    const int opens = peer->openCount();
    // Ignored once the thread has ended: no wait, no open.
    process->switchWorkMode(2, true);
    QCOMPARE(process->getWorkMode(), 0);
    QTest::qWait(100);
    QCOMPARE(peer->openCount(), opens);
}

void TestMorlanProtocolProcess::normalMode_channelMode_data()
{
    QTest::addColumn<QString>("channelMode");
    QTest::addColumn<int>("address"); // -1: no connector
    QTest::newRow("1: address 0") << "1" << 0;
    QTest::newRow("2: address 1") << "2" << 1;
    QTest::newRow("missing") << QString() << -1;
    QTest::newRow("0") << "0" << -1;
    QTest::newRow("3") << "3" << -1;
    QTest::newRow("abc") << "abc" << -1;
}

void TestMorlanProtocolProcess::normalMode_channelMode()
{
    QFETCH(QString, channelMode);
    QFETCH(int, address);
    params->set(channelMode);
    peer->connector().setAddress(quint8(qMax(address, 0)));
    startProcess();
    process->switchWorkMode(2, true);
    if (address >= 0) {
        QTRY_VERIFY(process->isConnectorReady());
        QTRY_VERIFY(!peer->connector().receivedOf(ConnectorReader::Status).isEmpty());
        QCOMPARE(peer->connector().receivedOf(ConnectorReader::Status).first().data, QByteArray(1, char(address)));
        return;
    }
    // No connector: the line stays open as it is, quiet, and the setting is
    // not read again while race work goes on.
    QTest::qWait(1200);
    QVERIFY(!process->isConnectorReady());
    QCOMPARE(peer->openCount(), 1);
    QCOMPARE(peer->closeCount(), 0);
    QVERIFY(peer->connector().received().isEmpty());
    QCOMPARE(params->reads(), 1);
    // A new setting comes with race work asked for afresh, as the
    // communication screen's Save asks for it: the sleep ends and the
    // connector is polled.
    params->set(QStringLiteral("1"));
    process->switchWorkMode(1, true);
    process->switchWorkMode(2, false);
    QTRY_VERIFY(process->isConnectorReady());
    QTRY_VERIFY(!peer->connector().receivedOf(ConnectorReader::Status).isEmpty());
}

void TestMorlanProtocolProcess::connector_deliversRingsAndReaders()
{
    ConnectorReader &reader = peer->connector();
    ConnectorReader::ReaderEntry antenna;
    antenna.id = QByteArray::fromHex("00000a01");
    reader.addReader(antenna);
    antenna.id = QByteArray::fromHex("00000a02");
    antenna.status = 0x80;
    reader.addReader(antenna);
    QSignalSpy tags(relay.get(), &Relay::tagScaned);
    QSignalSpy channels(relay.get(), &Relay::channelsChanged);
    params->set(QStringLiteral("1"));
    startProcess();
    // The status bar asks for the connector all the time, from its own thread.
    std::atomic<bool> stopAsking{false};
    std::thread statusBar([&] {
        while (!stopAsking) {
            process->isConnectorReady();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    struct Join {
        std::atomic<bool> &stop;
        std::thread &thread;
        ~Join()
        {
            stop = true;
            thread.join();
        }
    } join{stopAsking, statusBar};
    process->switchWorkMode(2, true);
    QTRY_VERIFY(process->isConnectorReady());
    QTRY_COMPARE(channels.count(), 1);
    QTRY_VERIFY(!reader.receivedOf(ConnectorReader::Status).isEmpty());
    QCOMPARE(bo->getChannels().size(), 2);
    QCOMPARE(bo->getChannels().at(1).status, quint8(0x80));

    for (quint32 n = 1; n <= 3; ++n) {
        QByteArray ring = QByteArray::fromHex("0000ab00");
        ring[3] = char(n);
        reader.addRecord(ring, quint16(n));
    }
    QTRY_COMPARE(tags.count(), 3);
    for (int i = 0; i < 3; ++i) {
        const LFTAG_INFO tag = tags.at(i).at(0).value<LFTAG_INFO>();
        QCOMPARE(tag.randNum, i + 1);
        QCOMPARE(tag.stored, 0);
    }
    QTRY_COMPARE(reader.recordCount(), 0);
    const auto removals = reader.receivedOf(ConnectorReader::Remove);
    QCOMPARE(removals.size(), 1);
    QCOMPARE(removals[0].data, QByteArray::fromHex("0003000000"));

    // The reader list comes again only when its version moves.
    QTest::qWait(300);
    QCOMPARE(channels.count(), 1);
    reader.setReaderStatus(0, 0x80);
    QTRY_COMPARE(channels.count(), 2);
    QCOMPARE(bo->getChannels().at(0).status, quint8(0x80));
}

void TestMorlanProtocolProcess::connector_notAnswering_data()
{
    QTest::addColumn<bool>("wrongSpeed");
    QTest::newRow("silent") << false;
    QTest::newRow("at another speed") << true;
}

void TestMorlanProtocolProcess::connector_notAnswering()
{
    QFETCH(bool, wrongSpeed);
    ConnectorReader::Fault silent;
    silent.silent = true;
    if (wrongSpeed)
        peer->setRole(ClubPortPeer::Role::Router); // it only understands 9600 baud
    else
        peer->connector().setFault(ConnectorReader::DeviceNumber, silent);
    params->set(QStringLiteral("1"));
    startProcess();
    process->switchWorkMode(2, true);
    if (!wrongSpeed) {
        QTRY_COMPARE(peer->connector().receivedOf(ConnectorReader::DeviceNumber).size(), 1);
        QElapsedTimer timer;
        timer.start();
        // The bound only waits for the retry; a loaded sanitizer run can take seconds.
        QTRY_COMPARE_WITH_TIMEOUT(peer->connector().receivedOf(ConnectorReader::DeviceNumber).size(), 2, 15000);
        // About once a second, not at every pass.
        QVERIFY2(timer.elapsed() > 700, qPrintable(QString::number(timer.elapsed())));
    } else {
        QTest::qWait(1200);
    }
    QVERIFY(!process->isConnectorReady());
    QCOMPARE(peer->openCount(), 1);
    // Once the reader answers, the next retry finds it.
    peer->setRole(ClubPortPeer::Role::Auto);
    peer->connector().clearFaults();
    QTRY_VERIFY_WITH_TIMEOUT(process->isConnectorReady(), 15000);
}

void TestMorlanProtocolProcess::connector_answerState_oneStateAcrossReconnections_data()
{
    using State = MorlanProtocolProcess::ConnectorState;
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("readerAddress");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("state");
    QTest::newRow("channel 2, reader at address 1") << 2 << 1 << false << int(State::Ready);
    QTest::newRow("channel 2, reader at address 0") << 2 << 0 << false << int(State::NotAtChannel);
    QTest::newRow("channel 1, reader at address 1") << 1 << 1 << false << int(State::NotAtChannel);
    QTest::newRow("channel 1, nothing answers") << 1 << 0 << true << int(State::Silent);
}

// What the status bar reads of the connector: once the first answers show
// how it answers, that one state holds through every reconnection, never
// passing for ready between a connect and its refused status; a connector
// that does not answer at its channel is asked again at the connect pace.
void TestMorlanProtocolProcess::connector_answerState_oneStateAcrossReconnections()
{
    using State = MorlanProtocolProcess::ConnectorState;
    QFETCH(int, channel);
    QFETCH(int, readerAddress);
    QFETCH(bool, silent);
    QFETCH(int, state);
    constexpr int kRetryMs = 100;
    constexpr int kConnections = 8;
    ConnectorReader &reader = peer->connector();
    reader.setAddress(quint8(readerAddress));
    if (silent) {
        ConnectorReader::Fault f;
        f.silent = true;
        reader.setFault(ConnectorReader::DeviceNumber, f);
    }
    params->set(QString::number(channel));
    startProcess();
    process->setConnectRetryMs(kRetryMs);
    // Every change of state, as a status bar asking all the time sees it.
    QList<int> seen;
    QMutex seenMutex;
    std::atomic<bool> stop{false};
    std::thread watcher([&] {
        while (!stop) {
            const MorlanProtocolProcess::ConnectorStatus now = process->connectorStatus();
            {
                QMutexLocker lock(&seenMutex);
                if (seen.isEmpty() || seen.constLast() != int(now.state))
                    seen << int(now.state);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    const auto join = qScopeGuard([&] {
        stop = true;
        watcher.join();
    });
    QElapsedTimer timer;
    timer.start();
    process->switchWorkMode(2, false);
    // Eight connections, or eight statuses of one.
    const int counted = state == int(State::Ready) ? ConnectorReader::Status : ConnectorReader::DeviceNumber;
    QTRY_VERIFY_WITH_TIMEOUT(reader.receivedOf(counted).size() >= kConnections, kFaultRecoveryMs);
    if (state != int(State::Ready))
        QVERIFY2(timer.elapsed() >= (kConnections - 1) * kRetryMs, qPrintable(QString::number(timer.elapsed())));
    const MorlanProtocolProcess::ConnectorStatus now = process->connectorStatus();
    QCOMPARE(int(now.state), state);
    QCOMPARE(now.channel, channel);
    QCOMPARE(process->isConnectorReady(), state == int(State::Ready));
    stop = true;
    QMutexLocker lock(&seenMutex);
    while (!seen.isEmpty() && (seen.first() == int(State::None) || seen.first() == int(State::Connecting)))
        seen.removeFirst();
    QCOMPARE(seen, QList<int>{state});
}

void TestMorlanProtocolProcess::connector_failingPoll_freshConnect_recordsComeAgain_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("rings");
    QTest::addColumn<QList<int>>("stored");
    // A garbled record answer: the record read before it is handed on all
    // the same, and all comes again with the new connection's backlog.
    QTest::newRow("bad CRC on a record") << int(ConnectorReader::Record)
                                         << QStringList{"00000001", "00000001", "00000002"} << QList<int>{0, 1, 1};
    // A refused removal: what was handed on but not removed comes again.
    QTest::newRow("removal refused") << int(ConnectorReader::Remove)
                                     << QStringList{"00000001", "00000002", "00000001", "00000002"}
                                     << QList<int>{0, 0, 1, 1};
}

void TestMorlanProtocolProcess::connector_failingPoll_freshConnect_recordsComeAgain()
{
    QFETCH(int, command);
    QFETCH(QStringList, rings);
    QFETCH(QList<int>, stored);
    ConnectorReader &reader = peer->connector();
    ConnectorReader::Fault fault;
    fault.times = 1;
    if (command == ConnectorReader::Record) {
        fault.badCrc = true;
        fault.atIndex = 2;
    } else {
        fault.status = 9;
    }
    reader.setFault(command, fault);
    QSignalSpy tags(relay.get(), &Relay::tagScaned);
    params->set(QStringLiteral("1"));
    startProcess();
    process->switchWorkMode(2, true);
    QTRY_VERIFY(process->isConnectorReady());
    // After the first, empty synchronisation the records are live ones,
    // both fetched by one poll.
    QTRY_VERIFY(!reader.receivedOf(ConnectorReader::Status).isEmpty());
    reader.afterNextStatus([](ConnectorReader &r) {
        r.addRecord(QByteArray::fromHex("00000001"), 1);
        r.addRecord(QByteArray::fromHex("00000002"), 2);
    });
    QTRY_COMPARE(tags.count(), int(rings.size()));
    QTRY_COMPARE(reader.recordCount(), 0);
    QStringList gotRings;
    QList<int> gotStored;
    for (const auto &args : tags) {
        gotRings << args.at(0).value<LFTAG_INFO>().eRing;
        gotStored << args.at(0).value<LFTAG_INFO>().stored;
    }
    QCOMPARE(gotRings, rings);
    QCOMPARE(gotStored, stored);
    QCOMPARE(reader.receivedOf(ConnectorReader::DeviceNumber).size(), 2);
    QTRY_VERIFY(process->isConnectorReady());
}

void TestMorlanProtocolProcess::connector_faults_noRecordLost_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<ConnectorReader::Fault>("fault");
    // Each spoils two answers, then the reader behaves again.
    ConnectorReader::Fault f;
    f.times = 2;
    const ConnectorReader::Fault plain = f;
    const QList<QPair<const char *, int>> commands{
        {"status", ConnectorReader::Status}, {"record", ConnectorReader::Record}, {"removal", ConnectorReader::Remove}};
    for (const auto &command : commands) {
        const QByteArray name(command.first);
        f = plain;
        f.silent = true;
        QTest::newRow(name + ", silence") << command.second << f;
        f = plain;
        f.delayMs = 300; // past the 100 ms the clock waits for the first byte
        QTest::newRow(name + ", late answer") << command.second << f;
        f = plain;
        f.gapMs = 150; // past the 100 ms it waits for each further byte
        f.times = 1;   // the rest trickles on for seconds after the clock gave up
        QTest::newRow(name + ", trickled answer") << command.second << f;
        f = plain;
        f.badCrc = true;
        QTest::newRow(name + ", bad CRC") << command.second << f;
        f = plain;
        f.status = 9;
        QTest::newRow(name + ", refusal") << command.second << f;
        f = plain;
        f.dataBytes = 3;
        QTest::newRow(name + ", short answer") << command.second << f;
    }
}

// Rings read at the club's connector while it misbehaves: once it behaves
// again every one reaches the race engine and the reader's memory is emptied.
void TestMorlanProtocolProcess::connector_faults_noRecordLost()
{
    QFETCH(int, command);
    QFETCH(ConnectorReader::Fault, fault);
    ConnectorReader &reader = peer->connector();
    QSignalSpy tags(relay.get(), &Relay::tagScaned);
    startConnector();
    QTRY_VERIFY(!reader.receivedOf(ConnectorReader::Status).isEmpty());

    reader.setFault(command, fault);
    const QStringList landed{QStringLiteral("0000C001"), QStringLiteral("0000C002"), QStringLiteral("0000C003")};
    for (int i = 0; i < landed.size(); ++i)
        reader.addRecord(QByteArray::fromHex(landed.at(i).toLatin1()), quint16(i + 1));

    const auto handedOn = [&tags] {
        QStringList got;
        for (const auto &args : tags)
            got << args.at(0).value<LFTAG_INFO>().eRing;
        return got;
    };
    QTRY_COMPARE_WITH_TIMEOUT(reader.recordCount(), 0, kFaultRecoveryMs);
    for (const QString &ring : landed)
        QTRY_VERIFY2(handedOn().contains(ring), qPrintable(handedOn().join(QLatin1Char(' '))));
    QTRY_VERIFY(process->isConnectorReady());
}

// The clock keeps the connector's records back (its held-arrivals file
// cannot be written, the database is held): the reader, which numbered its
// memory afresh after records 1-3 were stored and removed, gets its records
// one by one, several polls apart. Each is fetched as it comes and none is
// removed before the clock has it; once the database is free every ring is
// stored once, and each was shown once.
void TestMorlanProtocolProcess::startEngineOnLoft(int pigeons, bool fileBlocked)
{
    // A fresh engine on a loft of pigeons wearing connectorRing(1..), with
    // the held-arrivals file blocked by a folder before it starts where
    // asked, and its stores under a held database failing at once.
    bo->requestExit();
    QTRY_VERIFY(bo->isFinished());
    ServiceFactory::getInstance()->pigeonBo = nullptr;
    bo.reset();
    Storage::destroy();
    Storage::setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=100"));
    const QString held = QLatin1String(ArrivalJournal::kFileName);
    QFile::remove(held);
    if (fileBlocked)
        QVERIFY(QDir().mkdir(held));
    for (int n = 1; n <= pigeons; ++n)
        SimLoft::registerPigeon(QStringLiteral("RN-%1").arg(n), connectorRing(n));
    bo = std::make_unique<PigeonBo>();
    bo->setArrivalRetry({50});
    connect(bo.get(), &PigeonBo::tagScaned, relay.get(), &Relay::tagScaned, Qt::QueuedConnection);
    ServiceFactory::getInstance()->pigeonBo = bo.get();
    bo->start();
}

QString TestMorlanProtocolProcess::connectorRing(int n)
{
    return QStringLiteral("0000D%1").arg(n, 3, 16, QLatin1Char('0')).toUpper();
}

QStringList TestMorlanProtocolProcess::connectorRings(int count)
{
    QStringList rings;
    for (int n = 1; n <= count; ++n)
        rings << connectorRing(n);
    return rings;
}

QStringList TestMorlanProtocolProcess::ringsShown(const QSignalSpy &tags)
{
    QStringList shown;
    for (const auto &args : tags)
        shown << args.at(0).value<LFTAG_INFO>().eRing;
    return shown;
}

void TestMorlanProtocolProcess::connector_renumberedWhileHeld_noRecordRemovedUnread()
{
    constexpr int kRings = 7;
    const auto restore = qScopeGuard([] {
        Storage::setConnectOptions(QString());
        QDir().rmdir(QLatin1String(ArrivalJournal::kFileName));
    });
    startEngineOnLoft(kRings, true);
    const auto ringOf = &TestMorlanProtocolProcess::connectorRing;

    ConnectorReader &reader = peer->connector();
    QSignalSpy tags(relay.get(), &Relay::tagScaned);
    startConnector();
    reader.renumber(1);
    for (int n = 1; n <= 3; ++n)
        reader.addRecord(QByteArray::fromHex(ringOf(n).toLatin1()), quint16(n));
    QTRY_COMPARE_WITH_TIMEOUT(reader.recordCount(), 0, kFaultRecoveryMs);

    DbReader holder(root->workDir() + QLatin1Char('/') + QLatin1String(Storage::kDatabaseFile));
    QVERIFY(holder.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    reader.renumber(1);
    for (int n = 4; n <= kRings; ++n) {
        reader.addRecord(QByteArray::fromHex(ringOf(n).toLatin1()), quint16(n));
        const qsizetype polls = reader.receivedOf(ConnectorReader::Status).size();
        QTRY_VERIFY_WITH_TIMEOUT(reader.receivedOf(ConnectorReader::Status).size() >= polls + 3, kFaultRecoveryMs);
        QTRY_COMPARE_WITH_TIMEOUT(tags.size(), n, kFaultRecoveryMs);
    }
    QCOMPARE(reader.recordCount(), kRings - 3);
    QVERIFY(holder.exec(QStringLiteral("ROLLBACK")));

    QTRY_COMPARE_WITH_TIMEOUT(reader.recordCount(), 0, kFaultRecoveryMs);
    QCOMPARE(holder.value(QStringLiteral("select count(*) from Record where BackTimeEring<>0")).toInt(), kRings);
    QCOMPARE(holder.value(QStringLiteral("select count(*) from Log where LogType=1")).toInt(), kRings);
    holder.close();
    QCOMPARE(ringsShown(tags), connectorRings(kRings));
}

void TestMorlanProtocolProcess::connector_renumberedToAsManyAsRemoved_nothingRemovedUnread_data()
{
    QTest::addColumn<int>("removed");
    QTest::addColumn<bool>("held");
    QTest::newRow("1 removed, 1 anew") << 1 << false;
    QTest::newRow("3 removed, 3 anew at once") << 3 << false;
    QTest::newRow("1 removed, 1 anew, held") << 1 << true;
    QTest::newRow("3 removed, 3 anew at once, held") << 3 << true;
}

// Records 1 to N are stored and removed; the reader then numbers afresh
// and, before the clock's next status, holds N records again: the same
// first and last index as the clock's. Each is fetched once (also while
// the clock keeps them back, the held-arrivals file blocked and the
// database held) and none is removed before the clock has it; every ring is
// stored once and shown once.
void TestMorlanProtocolProcess::connector_renumberedToAsManyAsRemoved_nothingRemovedUnread()
{
    QFETCH(int, removed);
    QFETCH(bool, held);
    const int rings = 2 * removed + 1;
    const auto restore = qScopeGuard([] {
        Storage::setConnectOptions(QString());
        QDir().rmdir(QLatin1String(ArrivalJournal::kFileName));
    });
    startEngineOnLoft(rings, held);
    ConnectorReader &reader = peer->connector();
    QSignalSpy tags(relay.get(), &Relay::tagScaned);
    startConnector();
    reader.renumber(1);
    for (int n = 1; n <= removed; ++n)
        reader.addRecord(QByteArray::fromHex(connectorRing(n).toLatin1()), quint16(n));
    QTRY_COMPARE_WITH_TIMEOUT(reader.recordCount(), 0, kFaultRecoveryMs);

    DbReader holder(root->workDir() + QLatin1Char('/') + QLatin1String(Storage::kDatabaseFile));
    if (held)
        QVERIFY(holder.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    reader.afterNextStatus([removed](ConnectorReader &r) {
        r.renumber(1);
        for (int n = removed + 1; n <= 2 * removed; ++n)
            r.addRecord(QByteArray::fromHex(connectorRing(n).toLatin1()), quint16(n));
    });
    QTRY_COMPARE_WITH_TIMEOUT(tags.size(), 2 * removed, kFaultRecoveryMs);
    if (held) {
        // Kept back: the reader keeps them, and a poll with nothing new is
        // one status.
        const qsizetype polls = reader.receivedOf(ConnectorReader::Status).size();
        const qsizetype fetched = reader.receivedOf(ConnectorReader::Record).size();
        QTRY_VERIFY_WITH_TIMEOUT(reader.receivedOf(ConnectorReader::Status).size() >= polls + 3, kFaultRecoveryMs);
        QCOMPARE(reader.receivedOf(ConnectorReader::Record).size(), fetched);
        QCOMPARE(reader.recordCount(), removed);
    }
    // One more record after them: its removal takes those before it only
    // once they were given too.
    reader.addRecord(QByteArray::fromHex(connectorRing(rings).toLatin1()), quint16(rings));
    QTRY_COMPARE_WITH_TIMEOUT(tags.size(), rings, kFaultRecoveryMs);
    if (held)
        QVERIFY(holder.exec(QStringLiteral("ROLLBACK")));

    QTRY_COMPARE_WITH_TIMEOUT(reader.recordCount(), 0, kFaultRecoveryMs);
    QTRY_COMPARE_WITH_TIMEOUT(
        holder.value(QStringLiteral("select count(*) from Log where LogType=1")).toInt(), rings, kFaultRecoveryMs);
    QCOMPARE(holder.value(QStringLiteral("select count(*) from Record where BackTimeEring<>0")).toInt(), rings);
    holder.close();
    QCOMPARE(ringsShown(tags), connectorRings(rings));
}

qint64 TestMorlanProtocolProcess::arrivalOf(const QString &assocNum) const
{
    DbReader db(root->workDir() + QLatin1Char('/') + QLatin1String(Storage::kDatabaseFile));
    return db.value(QStringLiteral("select BackTimeEring from Record where AssocNum='%1'").arg(assocNum)).toLongLong();
}

void TestMorlanProtocolProcess::connector_renumberedInTheMiddleOfAFetch_everyRingStoredOnce_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("the backlog at the connection") << false;
    QTest::newRow("live records") << true;
}

// The reader holds 20 records when a poll fetches them; as the clock asks
// for the 9th it numbers afresh from 1 and holds 25 new ones by then, so
// that the poll reads 8 old records and 12 of the new numbering. No removal
// takes a record unread: every ring the clock could read is stored once.
void TestMorlanProtocolProcess::connector_renumberedInTheMiddleOfAFetch_everyRingStoredOnce()
{
    QFETCH(bool, live);
    constexpr int kHeld = 20;
    constexpr int kAnew = 25;
    constexpr int kRings = kHeld + kAnew;
    const auto restore = qScopeGuard([] { Storage::setConnectOptions(QString()); });
    startEngineOnLoft(kRings, false);
    ConnectorReader &reader = peer->connector();
    const auto addHeld = [](ConnectorReader &r) {
        for (int n = 1; n <= kHeld; ++n)
            r.addRecord(QByteArray::fromHex(connectorRing(n).toLatin1()), quint16(n));
    };
    reader.beforeRecordRequest(9, [](ConnectorReader &r) {
        r.renumber(1);
        for (int n = kHeld + 1; n <= kRings; ++n)
            r.addRecord(QByteArray::fromHex(connectorRing(n).toLatin1()), quint16(n));
    });
    reader.renumber(1);
    if (!live)
        addHeld(reader);
    startConnector();
    if (live) {
        QTRY_VERIFY(!reader.receivedOf(ConnectorReader::Status).isEmpty());
        // All 20 come between two statuses.
        reader.afterNextStatus(addHeld);
    }

    DbReader db(root->workDir() + QLatin1Char('/') + QLatin1String(Storage::kDatabaseFile));
    // The old records 9 to 20 went with the renumbering, unread: the
    // reader's own loss. Every other ring is stored once.
    constexpr int kRead = 8 + kAnew;
    QTRY_COMPARE_WITH_TIMEOUT(reader.recordCount(), 0, kFaultRecoveryMs);
    QTRY_COMPARE_WITH_TIMEOUT(
        db.value(QStringLiteral("select count(*) from Log where LogType=1")).toInt(), kRead, kFaultRecoveryMs);
    QStringList stored;
    for (const QVariantList &row :
         db.rows(QStringLiteral("select EringNum from Record where BackTimeEring<>0 order by EringNum")))
        stored << row.value(0).toString();
    db.close();
    QCOMPARE(stored, connectorRings(8) + connectorRings(kRings).mid(kHeld));
}

void TestMorlanProtocolProcess::connector_stampedBeforeBasketing_noArrival_landingStored_data()
{
    QTest::addColumn<bool>("renumbered");
    QTest::newRow("live records") << false;
    // The reader numbers afresh after a removal: what it holds then is
    // fetched as backlog.
    QTest::newRow("records after a renumbering") << true;
}

// Records its reader stamped two hours before the pigeons' basketing (an
// exercise flight at the loft): a pigeon with only such a record gets no
// arrival; one whose landing follows gets the landing's time.
void TestMorlanProtocolProcess::connector_stampedBeforeBasketing_noArrival_landingStored()
{
    QFETCH(bool, renumbered);
    const auto restore = qScopeGuard([] { Storage::setConnectOptions(QString()); });
    startEngineOnLoft(3, false);
    QVERIFY(SimLoft::startRace(QStringLiteral("R1")).basketed == 3);
    ConnectorReader &reader = peer->connector();
    QSignalSpy tags(relay.get(), &Relay::tagScaned);
    startConnector();
    QTRY_VERIFY(!reader.receivedOf(ConnectorReader::Status).isEmpty());
    if (renumbered) {
        reader.addRecord(QByteArray::fromHex(connectorRing(3).toLatin1()), 30);
        QTRY_COMPARE_WITH_TIMEOUT(reader.recordCount(), 0, kFaultRecoveryMs);
        QTRY_VERIFY(arrivalOf(QStringLiteral("RN-3")) != 0);
    }
    constexpr qint64 kTwoHoursMs = 7200000;
    reader.afterNextStatus([renumbered](ConnectorReader &r) {
        if (renumbered)
            r.renumber(1);
        const qint64 exercise = r.readerTime() - kTwoHoursMs;
        r.addRecordAt(exercise, QByteArray::fromHex(connectorRing(1).toLatin1()), 10);
        r.addRecordAt(exercise, QByteArray::fromHex(connectorRing(2).toLatin1()), 20);
        r.addRecord(QByteArray::fromHex(connectorRing(1).toLatin1()), 11);
    });
    QTRY_COMPARE_WITH_TIMEOUT(tags.size(), renumbered ? 4 : 3, kFaultRecoveryMs);
    QTRY_COMPARE_WITH_TIMEOUT(reader.recordCount(), 0, kFaultRecoveryMs);
    LFTAG_INFO landing;
    for (const auto &args : std::as_const(tags)) {
        const LFTAG_INFO tag = args.at(0).value<LFTAG_INFO>();
        QVERIFY(tag.timeFromReader);
        QCOMPARE(tag.stored, renumbered && tag.randNum != 30 ? 1 : 0);
        if (tag.randNum == 11)
            landing = tag;
    }
    QTRY_COMPARE_WITH_TIMEOUT(arrivalOf(QStringLiteral("RN-1")), landing.time, kFaultRecoveryMs);
    QCOMPARE(arrivalOf(QStringLiteral("RN-2")), qint64(0));
}

void TestMorlanProtocolProcess::connector_clubTimeMoved_recordInTheClubTimeOfItsReading_data()
{
    QTest::addColumn<bool>("basketing");
    QTest::addColumn<qint64>("movedMs");
    // The clock is not verified by network time: basketing sets it.
    QTest::newRow("basketing locks the club time 2.5 s ahead") << true << qint64(2500);
    QTest::newRow("network time 2.5 s behind") << false << qint64(-2500);
}

// The connector is connected, its offset taken; then the club time moves
// and a ring is read at the reader: its record is stored in the club time
// of its reading (the reader's clock ran on as it was).
void TestMorlanProtocolProcess::connector_clubTimeMoved_recordInTheClubTimeOfItsReading()
{
    QFETCH(bool, basketing);
    QFETCH(qint64, movedMs);
    const auto restore = qScopeGuard([] {
        Storage::setConnectOptions(QString());
        UTC::_timeBase = 0;
        UTC::_clubTimeDiff = 0;
    });
    startEngineOnLoft(1, false);
    ConnectorReader &reader = peer->connector();
    startConnector();
    QTRY_VERIFY(!reader.receivedOf(ConnectorReader::Status).isEmpty());
    const qint64 clubBefore = UTC::clubTime().value();
    if (basketing)
        bo->lockClubTime(UTC::now().value() + movedMs);
    else
        bo->verifyTime(UTC::now().value() + movedMs, false);
    QVERIFY(qAbs(UTC::clubTime().value() - clubBefore - movedMs) < 1000);
    // A poll after the move, before the ring is read.
    const qsizetype polls = reader.receivedOf(ConnectorReader::Status).size();
    QTRY_VERIFY(reader.receivedOf(ConnectorReader::Status).size() > polls);

    const qint64 readAt = reader.readerTime(); // the reader's clock: the host's
    const qint64 clubAtReading = readAt + UTC::clubTime().value() - QDateTime::currentMSecsSinceEpoch();
    reader.addRecordAt(readAt, QByteArray::fromHex(connectorRing(1).toLatin1()), 1);
    QTRY_VERIFY_WITH_TIMEOUT(arrivalOf(QStringLiteral("RN-1")) != 0, kFaultRecoveryMs);
    const qint64 stored = arrivalOf(QStringLiteral("RN-1"));
    // Later only by the status exchange that took the offset.
    QVERIFY2(stored >= clubAtReading - 5 && stored <= UTC::clubTime().value(),
             qPrintable(QStringLiteral("stored %1, club time of the reading %2").arg(stored).arg(clubAtReading)));
}

void TestMorlanProtocolProcess::printSync_outsideClubMode_timesOut()
{
    startProcess();
    process->setSyncTimeoutMs(50);
    process->switchWorkMode(2, true);
    int code = 0;
    QString message;
    QElapsedTimer timer;
    timer.start();
    try {
        process->printSync(QStringLiteral("line"));
    } catch (const VexException &e) {
        code = e.getErrorCode();
        message = e.getErrorMessage();
    }
    QVERIFY(timer.elapsed() >= 50);
    QCOMPARE(code, 0x1201);
    QCOMPARE(message, QStringLiteral("Semaphore timeout!"));
    // Club mode sets up the router link, but the withdrawn print never runs.
    process->switchWorkMode(3, true);
    QTRY_VERIFY(process->isAuthed());
    QTest::qWait(100);
    QVERIFY(peer->framesOf(0x50).isEmpty());
    QVERIFY(peer->connector().received().isEmpty());
}

void TestMorlanProtocolProcess::getters_beforeClubMode_empty()
{
    startProcess();
    QVERIFY(process->getAuthKey().isEmpty());
    QVERIFY(process->getRouterId().isEmpty());
    QVERIFY(!process->isAuthed());
    QVERIFY(!process->isConnected());
    QVERIFY(!process->isConnectorReady());
}

void TestMorlanProtocolProcess::showTip_reachesAnotherThread()
{
    startProcess();
    QString shown;
    QObject receiver;
    connect(process.get(), &MorlanProtocolProcess::showTip, &receiver, [&shown](QString tip) { shown = tip; });
    std::thread slave([this] { process->onShowTip(QStringLiteral("Bonjour à tous")); });
    slave.join();
    QTRY_COMPARE(shown, QStringLiteral("Bonjour à tous"));
}

void TestMorlanProtocolProcess::parameterFailure_caughtInRun()
{
    MessageCapture capture;
    params->setFailing(true);
    startProcess();
    process->switchWorkMode(2, false);
    const QString failure = QStringLiteral("MorlanProtocolProcess::run VexException!");
    QTRY_VERIFY(capture.contains(failure));
    QVERIFY(process->isRunning());
    // A fault that lasts is tried again after a pause, not at the pass rate
    // (which would spin the thread and flood the log).
    QTest::qWait(300);
    QCOMPARE(capture.count(failure), 1);
    // The connector is configured before the reads work again: the first read
    // that works must find it, or the link would rest with no connector.
    params->set(QStringLiteral("1"));
    params->setFailing(false);
    QTRY_VERIFY(process->isConnectorReady());
}

void TestMorlanProtocolProcess::missingPort_retried_loggedOncePerMode()
{
    QFile::remove(root->path(QStringLiteral("/dev/ttyS2")));
    MessageCapture capture;
    const QString failure = QStringLiteral("MorlanProtocolProcess: open");
    startProcess();
    // Logged when the mode starts, then not again for the retries of that
    // mode (the pause only checks that nothing more comes).
    process->switchWorkMode(2, true);
    QTRY_COMPARE(capture.count(failure), 1);
    QTest::qWait(150);
    QCOMPARE(capture.count(failure), 1);
    process->switchWorkMode(3, true);
    QTRY_COMPARE(capture.count(failure), 2);
    QTest::qWait(150);
    QCOMPARE(capture.count(failure), 2);
    QVERIFY(peer->linkAt(root->path(QStringLiteral("/dev/ttyS2"))));
    QTRY_VERIFY(peer->clockEndOpen());
    QVERIFY(peer->lineSettings().fits(9600));
}

// A node that is no serial line (a plain file: it opens, then the line
// settings fail) is tried again after a pause, not at every 10 ms pass.
// Every try opens the file, which inotify counts.
void TestMorlanProtocolProcess::unopenablePort_triedAboutOnceASecond()
{
    const QString node = root->path(QStringLiteral("/dev/ttyS2"));
    QFile::remove(node);
    QFile plain(node);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(node).constData(), IN_OPEN) >= 0);
    int opens = 0;
    const auto countOpens = [watch, &opens] {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
            opens += int(n / ssize_t(sizeof(inotify_event)));
        return opens;
    };
    startProcess();
    process->switchWorkMode(2, false);
    QTRY_VERIFY_WITH_TIMEOUT(countOpens() >= 1, 5000);
    QElapsedTimer window;
    window.start();
    const int first = opens;
    // Two more tries take two pauses; the 10 ms pass made them in 20 ms.
    QTRY_VERIFY_WITH_TIMEOUT(countOpens() >= first + 2, 5000);
    QVERIFY2(window.elapsed() >= 1500, qPrintable(QString::number(window.elapsed())));
}

QTEST_GUILESS_MAIN(TestMorlanProtocolProcess)
#include "tst_morlanprotocolprocess.moc"
