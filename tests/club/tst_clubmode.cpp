/*
 * Runs a MorlanProtocolProcess link thread in club-master mode against a ClubPortPeer that plays
 * the router on a serial path under a temporary test root. The tests check the frames the peer
 * records, the values and VexExceptions of synchronous calls, and the signals the thread emits.
 * init builds the root, its /dev directory and the peer before each test. makeProcess and
 * startClub create the process, start its thread and enter club mode, and cleanup stops the thread
 * before the peer and root are destroyed. Faults injected on the peer (refused, late, silent or
 * malformed answers) shape each scenario.
 */
#include "club/morlancmdqueue.h"
#include "club/morlanprotolprocess.h"
#include "core/servicefactory.h"
#include "core/vexexception.h"

#include "clubportpeer.h"
#include "clubrouter.h"
#include "messagecapture.h"
#include "testroot.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

// kStopMs bounds the thread's exit in cleanup; kSetUpMs bounds authorisation and waits on
// semaphores.
constexpr int kStopMs = 5000;
constexpr int kSetUpMs = 3000;
// Command bytes as the peer records them in Frame::command, used to filter framesOf and to compare
// the order of exchanges.
constexpr quint8 kInit = 0xA0;
constexpr quint8 kParams = 0xBD;
constexpr quint8 kAuthorise = 0x5F;
constexpr quint8 kReadTag = 0xB7;
constexpr quint8 kSetRandom = 0xBA;
constexpr quint8 kGetTime = 0x52;
constexpr quint8 kSetTime = 0xC2;
constexpr quint8 kPrint = 0x50;

using Fault = ClubPortPeer::Fault;

// The link thread's signals, received queued in the test's thread, in order.
class Recorder : public QObject
{
    Q_OBJECT
public:
    // Queued connections run the lambdas in the test's thread only while its event loop spins
    // (QTRY macros, qWait), so events needs no lock. makeProcess calls this before the thread
    // starts, so the first connected signal is not missed.
    void attach(MorlanProtocolProcess *process)
    {
        const auto queued = Qt::QueuedConnection;
        connect(process, &MorlanProtocolProcess::routerConnected, this, [this] { events << "connected"; }, queued);
        connect(process, &MorlanProtocolProcess::routerDisconnected, this, [this] { events << "disconnected"; }, queued);
        connect(process, &MorlanProtocolProcess::routerAuthed, this, [this] { events << "authed"; }, queued);
        connect(process, &MorlanProtocolProcess::readTagEnd, this,
                [this](QString ring, quint8 rand, QString uid) {
                    // With no ring the ring string is empty, giving two spaces, as in "tag  0 []".
                    events << QStringLiteral("tag %1 %2 [%3]").arg(ring).arg(rand).arg(uid);
                }, queued);
        connect(process, &MorlanProtocolProcess::setRandomEnd, this,
                [this](QString ring, quint8 rand) { events << QStringLiteral("random %1 %2").arg(ring).arg(rand); },
                queued);
        connect(process, &MorlanProtocolProcess::printEnd, this,
                [this](bool ok) { events << QStringLiteral("print %1").arg(ok); }, queued);
        connect(process, &MorlanProtocolProcess::setTimeEnd, this,
                [this](bool ok) { events << QStringLiteral("setTime %1").arg(ok); }, queued);
    }
    // Counts exact matches only, so "print 1" and "print 0" are kept apart.
    int count(const QString &event) const { return int(events.count(event)); }
    QStringList events;
};

// The result of one synchronous call: the returned value, or the fields of the VexException it
// threw.
struct Outcome
{
    // call overwrites the initial -1 with either 0 or the exception's code.
    int code = -1; // 0: returned normally
    QString message;
    QString detail;
    qint64 value = 0;
};

// Only VexException is caught; any other exception propagates to the caller.
Outcome call(const std::function<qint64()> &f)
{
    Outcome out;
    try {
        out.value = f();
        out.code = 0;
    } catch (const VexException &e) {
        out.code = e.getErrorCode();
        out.message = e.getErrorMessage();
        out.detail = e.getErrorDesc();
    }
    return out;
}

// A synchronous print as a call with no value, for call() and Caller.
std::function<qint64()> printing(MorlanProtocolProcess *process, const QString &text)
{
    // Captures the process pointer and a copy of the text, so the process must outlive the
    // returned function.
    return [process, text] {
        process->printSync(text);
        return qint64(0);
    };
}

// Built in UTC so the result does not depend on the machine's time zone.
qint64 utcMs(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC).toMSecsSinceEpoch();
}

// Keeps the frames' order, so a comparison also checks the sequence of exchanges.
QList<quint8> commandsOf(const QList<ClubPortPeer::Frame> &frames)
{
    QList<quint8> out;
    for (const auto &frame : frames)
        out << frame.command;
    return out;
}

// Each piece holds the bytes of one print, decoded as Latin-1 to match the conversion checked in
// print_textConversion.
QStringList printedTexts(const ClubRouter &router)
{
    QStringList out;
    for (const auto &piece : router.printed())
        out << QString::fromLatin1(piece.bytes);
    return out;
}

// A call made from a thread of its own, so the test can queue others behind it.
class Caller
{
public:
    // The thread starts inside the member initialiser. worker is declared after done and outcome,
    // so both are constructed before the thread writes them.
    explicit Caller(std::function<qint64()> f)
        : worker([this, f] {
            outcome = call(f);
            done = true;
        })
    {
    }
    // Joining here means a test that never reads the result does not destroy a joinable
    // std::thread, which would call std::terminate.
    ~Caller() { join(); }
    void join()
    {
        if (worker.joinable())
            worker.join();
    }
    // Blocks until the call has returned; join orders the thread's write to outcome before this
    // read.
    Outcome result()
    {
        join();
        return outcome;
    }
    std::atomic<bool> done{false};

private:
    Outcome outcome;
    std::thread worker;
};

} // namespace

// Club mode of the link thread against the club-port peer as the router: set-up,
// the queue, every command and its outcomes, failures with and without a
// waiter, the router watch and mode changes.
class TestClubMode : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void setUp_initParamsAuthorise();
    void setUpRefused_retriedAfterASecond_data();
    void setUpRefused_retriedAfterASecond();
    void authorisationRefused_waiterFailsWithinATick();
    void queue_frontCommandsOvertakePrints();
    void print_returnAndSignal();
    void print_refusedAt54_thenGoesFirstTo22();
    void print_bothRefused();
    void print_textConversion_data();
    void print_textConversion();
    void print_longAndManyInOrder();
    void failureWithWaiter_linkStays_data();
    void failureWithWaiter_linkStays();
    void ringReadTimesOut_linkRebuilt();
    void lateAnswer_notTakenForTheNext();
    void rings_data();
    void rings();
    void setRandom_withWaiter_refused();
    void time_readSetAndStatus();
    void time_refusals();
    void routerWatch();
    void waiter_timedOutWhileQueued_neverPrinted();
    void waiter_leftWhileRunning_completedIntoNothing();
    void waiters_manyThreads();
    void leaving_dropsLinkAndQueue();
    void switchToIdle_duringSlowPrint_data();
    void switchToIdle_duringSlowPrint();

private:
    // Passed to setAnswerTimeoutDivisor; tests use 2, 4 or 10 to shorten answer waits.
    void makeProcess(int timeoutDivisor = 1);
    void startClub(bool waitAuthed = true);
    // Returns the peer-side time of the index-th frame with that command, or -1 when there are
    // fewer frames.
    qint64 framesTime(quint8 command, int index) const;

    // cleanup releases these in the order process, recorder, peer, root, so the thread is gone
    // before the port and paths it uses.
    std::unique_ptr<TestRoot> root;
    std::unique_ptr<ClubPortPeer> peer;
    std::unique_ptr<MorlanProtocolProcess> process;
    std::unique_ptr<Recorder> recorder;
};

void TestClubMode::init()
{
    root = std::make_unique<TestRoot>();
    // Activates the root so the paths below resolve inside it.
    root->activate();
    // The peer creates its link under /dev, so the directory must exist first.
    QDir().mkpath(root->path(QStringLiteral("/dev")));
    peer = std::make_unique<ClubPortPeer>();
    // A failed QVERIFY returns from init, and the test function then does not run.
    QVERIFY(peer->linkAt(root->path(QStringLiteral("/dev/ttyS2"))));
    QVERIFY(peer->start());
    recorder = std::make_unique<Recorder>();
}

void TestClubMode::cleanup()
{
    // Only present if the test created a process.
    if (process) {
        // The thread must stop before the peer is destroyed, since it may still be exchanging
        // frames on the peer's port.
        process->requestExit();
        QVERIFY(process->wait(kStopMs));
    }
    process.reset();
    recorder.reset();
    peer.reset();
    root.reset();
}

void TestClubMode::makeProcess(int timeoutDivisor)
{
    process = std::make_unique<MorlanProtocolProcess>(_serialPort_miniDin);
    // No parameter store here: normal mode finds no connector configured.
    process->setParamReader([](const QString &, int value) { return value; });
    // Every answer time-out is divided by this value; 1 keeps the normal bounds.
    process->setAnswerTimeoutDivisor(timeoutDivisor);
    // Attached before start, so no signal from set-up is lost.
    recorder->attach(process.get());
}

void TestClubMode::startClub(bool waitAuthed)
{
    // Reuses a process a test built with its own divisor through makeProcess.
    if (!process)
        makeProcess();
    // Not restarted if already running: routerWatch enters club mode a second time on the same
    // thread.
    if (!process->isRunning())
        process->start(QThread::InheritPriority);
    process->switchWorkMode(MorlanProtocolProcess::ClubMaster, true);
    // Tests that inject set-up faults pass false, because authorisation would not come in time.
    if (waitAuthed)
        QTRY_VERIFY_WITH_TIMEOUT(process->isAuthed(), kSetUpMs);
}

qint64 TestClubMode::framesTime(quint8 command, int index) const
{
    const auto frames = peer->framesOf(command);
    return index < frames.size() ? frames[index].timeMs : -1;
}

void TestClubMode::setUp_initParamsAuthorise()
{
    // Set before start so that the very first parameter read and authorisation answers carry them.
    peer->router().setRouterId(QByteArray::fromHex("deadbeef"));
    peer->router().setAuthorisation(0x05, QByteArray::fromHex("0a1b2c3d"));
    startClub();
    const auto frames = peer->frames();
    // Set-up is initialise, parameter read and authorise, in that order.
    QCOMPARE(commandsOf(frames).mid(0, 3), (QList<quint8>{kInit, kParams, kAuthorise}));
    QCOMPARE(frames[1].data, QByteArray::fromHex("0007"));
    // All set-up frames go to address 0, unlike the print and time commands later.
    for (const auto &frame : frames.mid(0, 3))
        QCOMPARE(frame.address, quint8(0));
    QTRY_COMPARE(recorder->events, (QStringList{"connected", "authed"}));
    QVERIFY(process->isConnected());
    // The id bytes come back as upper-case hex text; the authorisation key is shown the same way.
    QCOMPARE(process->getRouterId(), QStringLiteral("DEADBEEF"));
    QCOMPARE(process->getAuthKey(), QStringLiteral("0A1B2C3D"));
    // Idle and authorised: nothing more is asked of the router.
    QTest::qWait(200);
    // After 200 ms still only the three set-up frames are on record.
    QCOMPARE(peer->frames().size(), 3);
}

void TestClubMode::setUpRefused_retriedAfterASecond_data()
{
    QTest::addColumn<quint8>("command");
    QTest::newRow("initialise refused") << kInit;
    QTest::newRow("parameter read refused") << kParams;
}

void TestClubMode::setUpRefused_retriedAfterASecond()
{
    QFETCH(quint8, command);
    // Every frame with this command is refused with value 4 until clearFaults.
    peer->setCommandFault(command, Fault{Fault::Refuse, 4, {}});
    startClub(false);
    // A second initialise frame shows set-up restarts from initialise, even when it was the
    // parameter read that was refused.
    QTRY_VERIFY_WITH_TIMEOUT(peer->framesOf(kInit).size() >= 2, kSetUpMs);
    const qint64 gap = framesTime(kInit, 1) - framesTime(kInit, 0);
    // About one second between attempts, with slack for scheduling.
    QVERIFY2(gap >= 950 && gap < 2500, qPrintable(QString::number(gap)));
    // While refused, nothing is signalled, authorisation is never tried and no router id is
    // stored.
    QVERIFY(!process->isConnected());
    QVERIFY(peer->framesOf(kAuthorise).isEmpty());
    QVERIFY(recorder->events.isEmpty());
    QVERIFY(process->getRouterId().isEmpty());
    // With faults cleared, the next retry completes set-up.
    peer->clearFaults();
    QTRY_VERIFY_WITH_TIMEOUT(process->isAuthed(), kSetUpMs);
}

void TestClubMode::authorisationRefused_waiterFailsWithinATick()
{
    peer->setCommandFault(kAuthorise, Fault{Fault::Refuse, 2, {}});
    startClub(false);
    // Connected, but not authorised, because every authorise frame is refused.
    QTRY_VERIFY_WITH_TIMEOUT(process->isConnected(), kSetUpMs);
    // Refused, not timed out: a waiter left to its synchronous-call bound
    // would fail with the semaphore's time-out instead.
    const Outcome outcome = call([this] { return process->getTimeSync(); });
    QCOMPARE(outcome.code, 0x505);
    QCOMPARE(outcome.message, QStringLiteral("Club clock unauthorized!"));
    QCOMPARE(outcome.detail, QStringLiteral("Club clock unauthorized!"));
    // The get-time command fails without a frame reaching the router.
    QVERIFY(peer->framesOf(kGetTime).isEmpty());
    QVERIFY(process->getAuthKey().isEmpty());
    // Every tick asks again, and the first acceptance authorises.
    QTRY_VERIFY(peer->framesOf(kAuthorise).size() >= 3);
    peer->clearFaults();
    QTRY_VERIFY(process->isAuthed());
    // Repeated refused attempts emit no signal; only the accepted one emits authed, exactly once.
    QTRY_COMPARE(recorder->count("authed"), 1);
}

void TestClubMode::queue_frontCommandsOvertakePrints()
{
    startClub();
    // Set-up frames are dropped so the order check below sees only these commands.
    peer->clearFrames();
    // The first print is answered late, so the queue fills behind it.
    peer->setNextFaults(1, Fault{Fault::Late, 1500, {}});
    process->startPrint(QStringLiteral("first"), {});
    // Waits until the first print is on the wire, so it is running rather than queued.
    QTRY_COMPARE(peer->framesOf(kPrint).size(), 1);
    process->startPrint(QStringLiteral("second"), {});
    process->startPrint(QStringLiteral("third"), {});
    Caller getTime([this] { return process->getTimeSync(); });
    // Three queued: second, third and the get-time waiter.
    QTRY_COMPARE(process->queuedCommandCount(), 3);
    const qint64 newTime = utcMs(2027, 5, 6, 7, 8, 9);
    QElapsedTimer sinceSet;
    sinceSet.start();
    Caller setTime([this, newTime] {
        process->setTimeSync(newTime);
        return qint64(0);
    });
    // Set time is queued last, after get time.
    QTRY_COMPARE(process->queuedCommandCount(), 4);
    QCOMPARE(setTime.result().code, 0);
    const Outcome time = getTime.result();
    QCOMPARE(time.code, 0);
    // Set time ran first, so get time reads the new clock.
    QVERIFY2(time.value >= newTime + 500 && time.value <= newTime + 500 + sinceSet.elapsed() + 1000,
             qPrintable(QString::number(time.value - newTime)));
    QTRY_COMPARE(peer->framesOf(kPrint).size(), 3);
    // Set time and get time both overtook the two waiting prints, and set time also overtook get
    // time although it was queued after it.
    QCOMPARE(commandsOf(peer->frames()), (QList<quint8>{kPrint, kSetTime, kGetTime, kPrint, kPrint}));
    QCOMPARE(printedTexts(peer->router()), (QStringList{"first", "second", "third"}));
    QTRY_COMPARE(recorder->count("print 1"), 3);
}

void TestClubMode::print_returnAndSignal()
{
    startClub();
    // A synchronous print that returns normally yields code 0.
    const Outcome sync = call(printing(process.get(), QStringLiteral("Race list\r\n")));
    QCOMPARE(sync.code, 0);
    // The trailing form feed is recorded as the router's page break after the line.
    process->startPrint(QStringLiteral("async\r\n\f"), {});
    QTRY_COMPARE(recorder->count("print 1"), 1);
    // printedLines splits on CRLF, so the line ends do not appear in the texts.
    QCOMPARE(peer->router().printedLines(), (QStringList{"Race list", "async", ClubRouter::kPageBreak}));
    // The first printer tried is at address 0x54.
    QCOMPARE(peer->router().printed()[0].address, quint8(0x54));
}

void TestClubMode::print_refusedAt54_thenGoesFirstTo22()
{
    ClubRouter &router = peer->router();
    // The printer at 0x54 refuses with code 5.
    router.setPrinterRefusal(0x54, 5);
    startClub();
    peer->clearFrames();
    // The synchronous print still succeeds, after falling back to 0x22.
    QCOMPARE(call(printing(process.get(), QStringLiteral("one"))).code, 0);
    // The refusal is lifted, yet the next print still goes to 0x22 first.
    router.setPrinterRefusal(0x54, 0);
    process->startPrint(QStringLiteral("two"), {});
    QTRY_COMPARE(recorder->count("print 1"), 1);
    QList<quint8> addresses;
    for (const auto &frame : peer->framesOf(kPrint))
        addresses << frame.address;
    // The refused printer is not tried first again.
    QCOMPARE(addresses, (QList<quint8>{0x54, 0x22, 0x22}));
    // A refused frame leaves no printed record.
    QCOMPARE(router.printed().size(), 2);
    QCOMPARE(router.printed()[0].address, quint8(0x22));
    QCOMPARE(printedTexts(router), (QStringList{"one", "two"}));
}

void TestClubMode::print_bothRefused()
{
    ClubRouter &router = peer->router();
    router.setPrinterRefusal(0x54, 5);
    router.setPrinterRefusal(0x22, 6);
    startClub();
    const Outcome sync = call(printing(process.get(), QStringLiteral("lost")));
    QCOMPARE(sync.code, 0x500);
    // The message carries code 6, the refusal from 0x22, which is tried after 0x54.
    QCOMPARE(sync.message, QStringLiteral("Print failed!error=6"));
    QCOMPARE(sync.detail, QStringLiteral("Print failed!error=6"));
    process->startPrint(QStringLiteral("lost too"), {});
    // An asynchronous print that fails signals false.
    QTRY_COMPARE(recorder->count("print 0"), 1);
    QVERIFY(router.printed().isEmpty());
    // A refusal is an answer: the link stays.
    QVERIFY(process->isAuthed());
    QCOMPARE(recorder->count("disconnected"), 0);
}

void TestClubMode::print_textConversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("printed"); // the bytes on the wire, ISO 8859-1
    QTest::addColumn<QString>("shown");      // what the paper reads
    QTest::newRow("ASCII unchanged") << "Loft 12: 3 birds\r\n" << QByteArray("Loft 12: 3 birds\r\n")
                                     << "Loft 12: 3 birds";
    // C4 is the single Latin-1 byte for Ä; the rest is plain ASCII.
    QTest::newRow("Ärger: C4 then rger") << "Ärger" << QByteArray::fromHex("c472676572") << "Ärger";
    QTest::newRow("a German list line") << "gelöscht!\r\n" << QByteArray::fromHex("67656cf673636874210d0a")
                                        << "gelöscht!";
    // A character outside Latin-1 goes out as '?' (3f), while á keeps its Latin-1 byte e1.
    QTest::newRow("Czech: ř has no byte, á has") << "Dvořák" << QByteArray::fromHex("44766f3fe16b") << "Dvo?ák";
    QTest::newRow("euro sign") << "5 €" << QByteArray("5 ?") << "5 ?";
    // Each character is its own byte, even where the two would form UTF-8.
    QTest::newRow("Ã¤ stays two characters") << "Ã¤" << QByteArray::fromHex("c3a4") << "Ã¤";
    // The text is cut at the first QChar(0); nothing after it is sent.
    QTest::newRow("cut at a zero") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") << QByteArray("ab")
                                   << "ab";
}

void TestClubMode::print_textConversion()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, printed);
    QFETCH(QString, shown);
    startClub();
    QCOMPARE(call(printing(process.get(), text)).code, 0);
    // Compared as hex, so a mismatch shows the differing bytes.
    QCOMPARE(peer->router().printedBytes().toHex(), printed.toHex());
    // printedLines drops the trailing CRLF, so each row yields a single line.
    QCOMPARE(peer->router().printedLines(), QStringList{shown});
}

void TestClubMode::print_longAndManyInOrder()
{
    startClub();
    QString longText;
    // 300 characters cycling through A to Z; the whole text must arrive byte for byte and in
    // order.
    for (int i = 0; i < 300; ++i)
        longText += QChar(u'A' + i % 26);
    QCOMPARE(call(printing(process.get(), longText)).code, 0);
    QCOMPARE(peer->router().printedBytes(), longText.toLatin1());
    // Clears the long text so the line check sees only the 40 prints below.
    peer->router().clearRecords();
    QStringList lines;
    for (int i = 0; i < 40; ++i) {
        // A zero-padded index ("00", "01", ...) makes every line distinct, so any reordering
        // shows.
        lines << QStringLiteral("%1 line of the race list").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(call(printing(process.get(), lines.last() + QStringLiteral("\r\n"))).code, 0);
    }
    QCOMPARE(peer->router().printedLines(), lines);
}

void TestClubMode::failureWithWaiter_linkStays_data()
{
    // kind is a Fault::Kind as int, value the fault's parameter, and code and message the
    // exception expected by the failing waiter.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("silence") << int(Fault::Silence) << 0 << 0x506 << "Morlan no response!";
    QTest::newRow("wrong echo") << int(Fault::WrongEcho) << 0 << 0x501 << "error morlan cmd!";
    QTest::newRow("bad sum") << int(Fault::BadSum) << 0 << 0x503 << "Response crc error!";
    QTest::newRow("cut off") << int(Fault::CutOff) << 4 << 0x508 << "Morlan response overtime!";
    QTest::newRow("wrong first byte") << int(Fault::WrongStart) << 0 << 0x500 << "Morlan response exception!";
}

void TestClubMode::failureWithWaiter_linkStays()
{
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(int, code);
    QFETCH(QString, message);
    // Halved time-outs: the silent case costs 2.5 s instead of 5.
    makeProcess(2);
    startClub();
    peer->clearFrames();
    // A slow first print holds the line while the failing one and two more
    // waiters queue behind it.
    peer->setNextFaults(1, Fault{Fault::Late, 1000, {}});
    process->startPrint(QStringLiteral("slow"), {});
    QTRY_COMPARE(peer->framesOf(kPrint).size(), 1);
    // From here on, every print frame gets the fault under test until clearFaults.
    peer->setCommandFault(kPrint, Fault{Fault::Kind(kind), value, {}});
    Caller failing(printing(process.get(), QStringLiteral("failing")));
    // The failing call must be queued first, so it stands ahead of the two later waiters.
    QTRY_COMPARE(process->queuedCommandCount(), 1);
    Caller second(printing(process.get(), QStringLiteral("second")));
    Caller third(printing(process.get(), QStringLiteral("third")));
    QTRY_COMPARE(process->queuedCommandCount(), 3);

    const Outcome failed = failing.result();
    QCOMPARE(failed.code, code);
    QCOMPARE(failed.message, message);
    // The waiters behind the failed command fail with the unauthorised error instead of running,
    // and their texts never reach the printer (checked below).
    for (Caller *other : {&second, &third}) {
        const Outcome outcome = other->result();
        QCOMPARE(outcome.code, 0x505);
        QCOMPARE(outcome.message, QStringLiteral("Club clock unauthorized!"));
    }
    // Handed to the waiter: the link stays up, and the next command runs on it.
    peer->clearFaults();
    QCOMPARE(call(printing(process.get(), QStringLiteral("after"))).code, 0);
    QVERIFY(process->isConnected());
    QVERIFY(process->isAuthed());
    // No initialise frame since clearFrames, so the link was not rebuilt.
    QCOMPARE(peer->framesOf(kInit).size(), 0);
    QCOMPARE(recorder->count("disconnected"), 0);
    const QStringList printed = printedTexts(peer->router());
    QCOMPARE(printed.last(), QStringLiteral("after"));
    QVERIFY(!printed.contains(QStringLiteral("second")) && !printed.contains(QStringLiteral("third")));
}

void TestClubMode::ringReadTimesOut_linkRebuilt()
{
    // A divisor of 10 shortens the wait for the silent read.
    makeProcess(10);
    startClub();
    QTRY_COMPARE(recorder->events, (QStringList{"connected", "authed"}));
    peer->clearFrames();
    peer->router().presentRing(QByteArray::fromHex("00c0ffee"), 1);
    // The read tag gets no answer, and no waiter is attached to it.
    peer->setCommandFault(kReadTag, Fault{Fault::Silence, 0, {}});
    process->startReadTag();
    QTRY_COMPARE(peer->framesOf(kReadTag).size(), 1);
    // Queued behind the silent read, this waiter fails when the read times out.
    Caller waiter([this] { return process->getTimeSync(); });
    QTRY_COMPARE(process->queuedCommandCount(), 1);
    const Outcome outcome = waiter.result();
    QCOMPARE(outcome.code, 0x505);
    peer->clearFaults();
    QTRY_COMPARE(recorder->count("authed"), 2);
    // A time-out with no waiter drops the link: disconnected, then a full set-up again.
    QCOMPARE(recorder->events, (QStringList{"connected", "authed", "disconnected", "connected", "authed"}));
    // No ring reported; the link starts again at initialise.
    QCOMPARE(commandsOf(peer->frames()), (QList<quint8>{kReadTag, kInit, kParams, kAuthorise}));
}

void TestClubMode::lateAnswer_notTakenForTheNext()
{
    // A divisor of 4 makes the 900 ms late answer below miss the get-time wait.
    makeProcess(4); // get time: 500 polls
    startClub();
    ClubRouter &router = peer->router();
    router.setClock(utcMs(2026, 1, 1, 8, 0, 0));
    // Only the next answer is late, by 900 ms, still carrying the 1 January clock.
    peer->setNextFaults(1, Fault{Fault::Late, 900, {}});
    const int sent = peer->answersSent();
    const Outcome first = call([this] { return process->getTimeSync(); });
    QCOMPARE(first.code, 0x506);
    // The stale answer (1 January) lands on the line before the next request.
    const qint64 newClock = utcMs(2026, 7, 14, 18, 30, 0);
    QElapsedTimer sinceSet;
    sinceSet.start();
    router.setClock(newClock);
    // Waits until the peer has sent the stale answer.
    QTRY_COMPARE(peer->answersSent(), sent + 1);
    // Gives the stale bytes time to reach the line before the next request.
    QTest::qWait(50);
    const Outcome second = call([this] { return process->getTimeSync(); });
    QCOMPARE(second.code, 0);
    // A value near newClock shows the stale January answer was discarded and not taken as the
    // reply to this request.
    QVERIFY2(second.value >= newClock + 500 && second.value <= newClock + 500 + sinceSet.elapsed() + 1000,
             qPrintable(QDateTime::fromMSecsSinceEpoch(second.value, Qt::UTC).toString(Qt::ISODate)));
    QVERIFY(process->isAuthed());
}

void TestClubMode::rings_data()
{
    // ring chooses whether the router holds a ring, setRandom chooses set random over read tag,
    // and event is the last signal expected.
    QTest::addColumn<bool>("ring");
    QTest::addColumn<bool>("setRandom");
    QTest::addColumn<QString>("event");
    QTest::newRow("read, a ring") << true << false << "tag 00C0FFEE 42 []";
    // With no ring, the signal carries an empty ring and 0.
    QTest::newRow("read, no ring") << false << false << "tag  0 []";
    QTest::newRow("set random, a ring") << true << true << "random 00C0FFEE 200";
    QTest::newRow("set random, no ring") << false << true << "random  0";
}

void TestClubMode::rings()
{
    QFETCH(bool, ring);
    QFETCH(bool, setRandom);
    QFETCH(QString, event);
    if (ring)
        peer->router().presentRing(QByteArray::fromHex("00c0ffee"), 42);
    // The random value the router assigns on set random.
    peer->router().setNextRandom(200);
    startClub();
    if (setRandom)
        process->startSetRandom({});
    else
        process->startReadTag();
    // Three events: connected, authed and the one for the command.
    QTRY_COMPARE(recorder->events.size(), 3);
    QCOMPARE(recorder->events.last(), event);
    QCOMPARE(peer->framesOf(setRandom ? kSetRandom : kReadTag).size(), 1);
    quint8 rand = 0;
    // If a ring is present, its stored random must be 200 after set random and still 42 after a
    // read.
    if (peer->router().ring(nullptr, &rand))
        QCOMPARE(rand, quint8(setRandom ? 200 : 42));
    QVERIFY(process->isAuthed());
}

void TestClubMode::setRandom_withWaiter_refused()
{
    startClub();
    // A waiter semaphore; with one given, the result goes to it rather than to a signal.
    auto sem = QSharedPointer<SemaphoreEx>::create();
    process->startSetRandom(sem);
    QVERIFY(sem->tryAcquire(kSetUpMs));
    // With no ring present, set random fails with 0x500.
    QCOMPARE(sem->getErrorCode(), 0x500);
    QCOMPARE(sem->getMsg(), QStringLiteral("Set random failed!"));
    peer->router().presentRing(QByteArray::fromHex("01020304"), 1);
    sem = QSharedPointer<SemaphoreEx>::create();
    process->startSetRandom(sem);
    QVERIFY(sem->tryAcquire(kSetUpMs));
    QCOMPARE(sem->getErrorCode(), 0);
    QVERIFY(!sem->getResult().isValid()); // nothing stored for a waiter
    QTest::qWait(50);
    // No setRandomEnd signal is emitted when a waiter is given.
    QCOMPARE(recorder->events, (QStringList{"connected", "authed"}));
}

void TestClubMode::time_readSetAndStatus()
{
    ClubRouter &router = peer->router();
    const qint64 clock = utcMs(2026, 3, 9, 12, 34, 56);
    router.setClock(clock);
    // The status that getTimeStatusSync must return below.
    router.setTimeStatus(3);
    startClub();
    QElapsedTimer timer;
    timer.start();
    const Outcome time = call([this] { return process->getTimeSync(); });
    QCOMPARE(time.code, 0);
    QVERIFY2(time.value >= clock + 500 && time.value <= clock + 500 + timer.elapsed() + 1000,
             qPrintable(QString::number(time.value - clock)));
    QCOMPARE(call([this] { return qint64(process->getTimeStatusSync()); }).value, qint64(3));
    // With the one-hour flag the router shows summer time; the clock reads UTC.
    router.setOneHourFlag(true);
    const Outcome summer = call([this] { return process->getTimeSync(); });
    // Within 3 s of the earlier read despite the flag.
    QVERIFY2(qAbs(summer.value - time.value) < 3000, qPrintable(QString::number(summer.value - time.value)));

    const qint64 newClock = utcMs(2031, 12, 31, 23, 59, 58);
    QCOMPARE(call([&] { process->setTimeSync(newClock); return qint64(0); }).code, 0);
    // The router's clock is within 2 s of the value set.
    QVERIFY(qAbs(router.clock() - newClock) < 2000);
    // Set time goes to address 0x56, not 0 like the set-up frames.
    QCOMPARE(peer->framesOf(kSetTime).last().address, quint8(0x56));
    process->startSetTime(utcMs(2030, 1, 2, 3, 4, 5), {});
    QTRY_COMPARE(recorder->count("setTime 1"), 1);
    QVERIFY(qAbs(router.clock() - utcMs(2030, 1, 2, 3, 4, 5)) < 2000);
}

void TestClubMode::time_refusals()
{
    // Value 9 on both time commands, until the end of the test.
    peer->setCommandFault(kGetTime, Fault{Fault::Refuse, 9, {}});
    peer->setCommandFault(kSetTime, Fault{Fault::Refuse, 9, {}});
    const qint64 clock = peer->router().clock();
    startClub();
    // A refused read is no error: the waiter gets 0.
    const Outcome time = call([this] { return process->getTimeSync(); });
    QCOMPARE(time.code, 0);
    QCOMPARE(time.value, qint64(0));
    // A refused status read also returns 0 without an exception.
    const Outcome status = call([this] { return qint64(process->getTimeStatusSync()); });
    QCOMPARE(status.code, 0);
    QCOMPARE(status.value, qint64(0));
    const Outcome set = call([this] { process->setTimeSync(utcMs(2030, 1, 1, 0, 0, 0)); return qint64(0); });
    // Unlike reads, a refused set raises 0x500.
    QCOMPARE(set.code, 0x500);
    QCOMPARE(set.message, QStringLiteral("Set time failed!"));
    process->startSetTime(utcMs(2030, 1, 1, 0, 0, 0), {});
    QTRY_COMPARE(recorder->count("setTime 0"), 1);
    // The router's clock did not move apart from elapsed time (5 s of slack).
    QVERIFY(qAbs(peer->router().clock() - clock) < 5000);
    QVERIFY(process->isAuthed());
}

void TestClubMode::routerWatch()
{
    startClub();
    // Entering club mode leaves the watch off.
    QVERIFY(!process->routerWatch);
    // The authorise frame marks the last command, so the countdown starts from it.
    const qint64 authedAt = framesTime(kAuthorise, 0);
    process->routerWatch = true;

    // Idle: the first test comes about 5 s after the last command ...
    QTRY_VERIFY_WITH_TIMEOUT(peer->framesOf(kParams).size() >= 2, 8000);
    // The watch's test shows up as a second parameter-read frame.
    const qint64 firstTest = framesTime(kParams, 1);
    QVERIFY2(firstTest - authedAt >= 4900 && firstTest - authedAt < 7000,
             qPrintable(QString::number(firstTest - authedAt)));
    // ... a command restarts the countdown ...
    QTest::qWait(2000);
    QCOMPARE(call(printing(process.get(), QStringLiteral("x"))).code, 0);
    const qint64 printedAt = framesTime(kPrint, 0);
    QTRY_VERIFY_WITH_TIMEOUT(peer->framesOf(kParams).size() >= 3, 8000);
    const qint64 secondTest = framesTime(kParams, 2);
    QVERIFY2(secondTest - printedAt >= 4900 && secondTest - printedAt < 7000,
             qPrintable(QString::number(secondTest - printedAt)));
    // Successful tests never rebuild the link, so there is still one initialise.
    QCOMPARE(peer->framesOf(kInit).size(), 1);

    // ... and a refused test clears the link without a signal; it is rebuilt
    // from initialise.
    peer->setNextFaults(1, Fault{Fault::Refuse, 3, {}});
    QTRY_VERIFY_WITH_TIMEOUT(peer->framesOf(kInit).size() >= 2, 8000);
    QTRY_COMPARE(recorder->count("authed"), 2);
    // There is no disconnected between the two set-ups.
    QCOMPARE(recorder->events, (QStringList{"connected", "authed", "connected", "authed"}));
    const auto frames = commandsOf(peer->frames());
    // The refused test, then initialise, parameter read and authorise.
    QCOMPARE(frames.mid(frames.size() - 4), (QList<quint8>{kParams, kInit, kParams, kAuthorise}));

    // Entering club mode again clears the watch.
    process->switchWorkMode(MorlanProtocolProcess::Normal, true);
    process->routerWatch = true;
    startClub();
    QVERIFY(!process->routerWatch);
}

void TestClubMode::waiter_timedOutWhileQueued_neverPrinted()
{
    startClub();
    // Synchronous calls give up after 300 ms.
    process->setSyncTimeoutMs(300);
    peer->setNextFaults(1, Fault{Fault::Late, 1000, {}});
    process->startPrint(QStringLiteral("slow"), {});
    QTRY_COMPARE(peer->framesOf(kPrint).size(), 1);
    const Outcome outcome = call(printing(process.get(), QStringLiteral("given up")));
    // The waiter's semaphore timed out while the command was still queued behind the slow print.
    QCOMPARE(outcome.code, 0x1201);
    QCOMPARE(outcome.message, QStringLiteral("Semaphore timeout!"));
    // The abandoned command was removed from the queue.
    QCOMPARE(process->queuedCommandCount(), 0);
    QTRY_COMPARE(recorder->count("print 1"), 1);
    QTest::qWait(200);
    // After the slow print finishes, the abandoned text is still never sent.
    QCOMPARE(printedTexts(peer->router()), QStringList{"slow"});
}

void TestClubMode::waiter_leftWhileRunning_completedIntoNothing()
{
    startClub();
    // Only the next answer is late, by 600 ms.
    peer->setNextFaults(1, Fault{Fault::Late, 600, {}});
    auto sem = QSharedPointer<SemaphoreEx>::create();
    process->startGetTime(sem);
    QTRY_COMPARE(peer->framesOf(kGetTime).size(), 1);
    QVERIFY(!sem->tryAcquire(100)); // the waiter leaves while the exchange runs
    const int sent = peer->answersSent();
    QTRY_COMPARE(peer->answersSent(), sent + 1);
    // Once the late answer has come, the semaphore is settled with 0x1201 and no result.
    QTRY_COMPARE(sem->getErrorCode(), 0x1201);
    QVERIFY(!sem->getResult().isValid());
    QVERIFY(!sem->release()); // already settled: nothing more can be handed over
    QVERIFY(process->isAuthed());
}

void TestClubMode::waiters_manyThreads()
{
    // 6 threads of 8 calls: 24 prints and 24 time reads.
    constexpr int kThreads = 6;
    constexpr int kCallsEach = 8;
    startClub();
    peer->setPacing(false);
    // Prints answered late enough that a queue builds and some waiters give up
    // while their command waits or runs.
    peer->setCommandFault(kPrint, Fault{Fault::Late, 30, {}});
    // Synchronous calls give up after 150 ms.
    process->setSyncTimeoutMs(150);
    std::vector<std::thread> threads;
    // One list per thread, so the threads never write the same list; they are read only after
    // every thread has been joined.
    std::vector<QList<Outcome>> outcomes(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t, &outcomes] {
            for (int i = 0; i < kCallsEach; ++i) {
                // Odd calls read the time; even calls print a text naming the thread and the call.
                if (i % 2)
                    outcomes[t] << call([this] { return process->getTimeSync(); });
                else
                    outcomes[t] << call(printing(process.get(), QStringLiteral("t%1-%2").arg(t).arg(i)));
            }
        });
    }
    for (auto &thread : threads)
        thread.join();
    QTest::qWait(300); // a command taken before its waiter left finishes
    const QStringList printed = printedTexts(peer->router());
    int succeeded = 0;
    for (int t = 0; t < kThreads; ++t) {
        QCOMPARE(outcomes[t].size(), kCallsEach);
        for (int i = 0; i < kCallsEach; ++i) {
            const Outcome &outcome = outcomes[t][i];
            // Each call either succeeds or times out; no other error is allowed.
            QVERIFY2(outcome.code == 0 || outcome.code == 0x1201, qPrintable(QString::number(outcome.code, 16)));
            succeeded += outcome.code == 0 ? 1 : 0;
            if (i % 2)
                continue;
            const int times = int(printed.count(QStringLiteral("t%1-%2").arg(t).arg(i)));
            // No text is printed twice; a successful print appears exactly once, and a timed-out
            // one may appear once or not at all.
            QVERIFY(times <= 1);
            if (outcome.code == 0)
                QCOMPARE(times, 1);
        }
    }
    QVERIFY(succeeded > 0);
    qDebug("waiters: %d of %d returned a result", succeeded, kThreads * kCallsEach);
    // Nothing is left queued once every waiter has returned or left.
    QCOMPARE(process->queuedCommandCount(), 0);
    QVERIFY(process->isAuthed());
}

void TestClubMode::leaving_dropsLinkAndQueue()
{
    startClub();
    // Only the next answer is late, by 800 ms.
    peer->setNextFaults(1, Fault{Fault::Late, 800, {}});
    process->startPrint(QStringLiteral("running"), {});
    QTRY_COMPARE(peer->framesOf(kPrint).size(), 1);
    process->startPrint(QStringLiteral("queued"), {});
    // Checked without waiting: startPrint has already queued the command when it returns.
    QCOMPARE(process->queuedCommandCount(), 1);
    // Leaving club mode empties the queue and clears the link by the time the call returns.
    process->switchWorkMode(MorlanProtocolProcess::Normal, true);
    QCOMPARE(process->queuedCommandCount(), 0);
    QVERIFY(!process->isConnected());
    QVERIFY(!process->isAuthed());
    QTRY_COMPARE(recorder->count("disconnected"), 1);
    QVERIFY(process->getAuthKey().isEmpty());
    // The router id of the last club mode is kept for the next one.
    QVERIFY(!process->getRouterId().isEmpty());
    // The running print completed, and the queued one was dropped before it was sent.
    QCOMPARE(printedTexts(peer->router()), QStringList{"running"});
}

void TestClubMode::switchToIdle_duringSlowPrint_data()
{
    // lateMs delays the print's answer, boundMs limits how long the switch waits, and timesOut
    // says which of the two ends first.
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<int>("boundMs");
    QTest::addColumn<bool>("timesOut");
    QTest::newRow("returns when the exchange ends") << 700 << 5000 << false;
    QTest::newRow("returns at the bound") << 3000 << 200 << true;
}

void TestClubMode::switchToIdle_duringSlowPrint()
{
    QFETCH(int, lateMs);
    QFETCH(int, boundMs);
    QFETCH(bool, timesOut);
    // Collects log messages so the time-out line can be checked.
    MessageCapture capture;
    startClub();
    process->setSwitchWaitMs(boundMs);
    peer->setNextFaults(1, Fault{Fault::Late, lateMs, {}});
    process->startPrint(QStringLiteral("slow"), {});
    QTRY_COMPARE(peer->framesOf(kPrint).size(), 1);
    QElapsedTimer timer;
    timer.start();
    // Blocks until the running exchange ends or the bound passes.
    process->switchWorkMode(MorlanProtocolProcess::Idle, true);
    const qint64 waited = timer.elapsed();
    const QString log = QStringLiteral("MorlanProtocolProcess::switchWorkMode timeout!");
    // Never before the bound or the exchange's end; how soon after is a
    // figure of the benchmarks.
    if (timesOut) {
        // At the bound the switch logs its time-out and returns while the exchange is still open.
        QVERIFY2(waited >= boundMs, qPrintable(QString::number(waited)));
        QVERIFY(capture.contains(log));
        QVERIFY(peer->clockEndOpen()); // the exchange still runs
    } else {
        // Part of the delay passed before the timer started, while the test waited for the frame,
        // hence half of it.
        QVERIFY2(waited >= lateMs / 2, qPrintable(QString::number(waited)));
        QVERIFY(!capture.contains(log));
        QVERIFY(!peer->clockEndOpen());
    }
    // Either way the exchange ends, and then the link leaves club mode.
    QTRY_VERIFY_WITH_TIMEOUT(!peer->clockEndOpen(), lateMs + 3000);
    QCOMPARE(printedTexts(peer->router()), QStringList{"slow"});
    // Exactly one disconnected in both cases.
    QTRY_COMPARE(recorder->count("disconnected"), 1);
}

// A GUI-less QCoreApplication runs the tests, so the queued signals are delivered whenever the
// event loop spins; the moc include below is needed for the Q_OBJECT classes declared in this
// file.
QTEST_GUILESS_MAIN(TestClubMode)
#include "tst_clubmode.moc"
