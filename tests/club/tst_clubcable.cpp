#include "club/morlanprotolprocess.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "device/hardware_control.h"
#include "race/pigeonbo.h"

#include "clubportpeer.h"
#include "clubrelay.h"
#include "pcpeer.h"
#include "storagefixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <functional>
#include <thread>

// The club cable of the simulated device moved while the clock serves a PC
// session: the link thread in comm mode on the club node, which is the
// relay's line; the PC program and the club router each on a line of their
// own behind it. Moving the cable takes effect at once, also in the middle of
// a request: the clock is left with a cut frame, drops it, and serves the PC
// again in the same session once the cable is back.
class TestClubCable : public QObject
{
    Q_OBJECT
private slots:
    void movedMidSession_clockRecovers_data();
    void movedMidSession_clockRecovers();
};

namespace {

const QString kClubNode = QStringLiteral("/dev/ttyS2");
constexpr int kStopMs = 5000;
constexpr int kAnswerTimeoutMs = 3000;
// Longer than the clock's wait before it drops a frame that stopped, so the
// next request starts on a clean line (as a PC program's retry does).
constexpr int kNoAnswerWaitMs = 600;
constexpr int kPlugBoundMs = 2000;
constexpr int kPeerActionBoundMs = 15000;
constexpr int kGpioMains = 51;
// A request trickled this slowly is still on its way when the cable moves.
constexpr int kTrickleGapMs = 15;
constexpr int kBytesBeforeMove = 8;

const QByteArray kSaveF1 = R"({"method":"savePigeon","assocNum":"F-1","color":"red","id":9})";

// The clock's side and the two peers behind the cable.
struct CableRig
{
    CableRig()
    {
        UTC::_timeBase = 0;
        UTC::_clubTimeDiff = 0;
        HardwareControl::init(0);
        db.root().setGpio(kGpioMains, 1);
        db.exec(QStringLiteral("update LOFTINFO set LoftNum='NL-LOFT',OwnerName='Owner' where id=1"));
        QDir().mkpath(db.root().path(QStringLiteral("/dev")));
        pcLine.linkAt(db.root().path(QStringLiteral("/dev/pc-program")));
        router.linkAt(db.root().path(QStringLiteral("/dev/club-router")));
        router.setPacing(false);
        router.start();
        relay.addPeer(QStringLiteral("pc"), db.root().path(QStringLiteral("/dev/pc-program")));
        relay.addPeer(QStringLiteral("club"), db.root().path(QStringLiteral("/dev/club-router")));
        relay.plug(QStringLiteral("pc"));
        relay.linkAt(db.root().path(kClubNode));
        relay.start();
        ServiceFactory::getInstance()->pigeonBo = &bo;
        process.start();
        process.switchWorkMode(MorlanProtocolProcess::CommSlave, true);
        pc.setAnswerTimeoutMs(kAnswerTimeoutMs);
    }
    ~CableRig()
    {
        process.requestExit();
        process.wait(kStopMs);
        ServiceFactory::getInstance()->pigeonBo = nullptr;
        relay.stop();
        router.stop();
    }

    StorageFixture db;
    PcLineTransport pcLine;
    PcPeer pc{&pcLine};
    ClubPortPeer router;
    ClubRelay relay;
    PigeonBo bo;
    MorlanProtocolProcess process{kClubNode};
};

// Runs a PC action in a thread of its own while this thread turns its event
// loop and does `meanwhile`.
PcPeer::JsonReply offThisThread(const std::function<PcPeer::JsonReply()> &action,
                                const std::function<void()> &meanwhile)
{
    PcPeer::JsonReply result;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        result = action();
        done = true;
    });
    meanwhile();
    QElapsedTimer waited;
    waited.start();
    while (!done && waited.elapsed() < kPeerActionBoundMs)
        QTest::qWait(10);
    worker.join();
    return result;
}

} // namespace

void TestClubCable::movedMidSession_clockRecovers_data()
{
    QTest::addColumn<QString>("movedTo");
    QTest::addColumn<bool>("midRequest");
    QTest::newRow("pulled out mid-request") << QString() << true;
    QTest::newRow("into the club router mid-request") << QStringLiteral("club") << true;
    QTest::newRow("pulled out between requests") << QString() << false;
    QTest::newRow("into the club router between requests") << QStringLiteral("club") << false;
}

void TestClubCable::movedMidSession_clockRecovers()
{
    QFETCH(QString, movedTo);
    QFETCH(bool, midRequest);

    CableRig rig;
    QVERIFY(rig.pcLine.waitForClock(kPlugBoundMs));
    QCOMPARE(rig.pc.authenticate(QByteArray::fromHex("C0FFEE01")).status, quint8(0));
    QCOMPARE(rig.pc.deviceInfo().status, quint8(0));
    const int routerOpens = rig.router.openCount();

    rig.pc.setAnswerTimeoutMs(kNoAnswerWaitMs);
    if (!midRequest) {
        QVERIFY(rig.relay.plug(movedTo));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.pcLine.peerLine().clockEndOpen(), kPlugBoundMs);
    }
    const qint64 sentBefore = rig.relay.bytesToClock();
    const PcPeer::JsonReply cut = offThisThread(
        [&] {
            PcPeer::Fault trickled;
            trickled.gapMs = midRequest ? kTrickleGapMs : 0;
            return rig.pc.callFaulty(kSaveF1, trickled);
        },
        [&] {
            if (!midRequest)
                return;
            QTRY_VERIFY_WITH_TIMEOUT(rig.relay.bytesToClock() >= sentBefore + kBytesBeforeMove, kPlugBoundMs);
            QVERIFY(rig.relay.plug(movedTo));
        });
    if (QTest::currentTestFailed())
        return;
    // The cable moved at once: the PC's end closed under its request, and
    // the clock is joined to the router, or to nothing.
    QVERIFY2(!cut.answer.received, cut.answer.raw.toHex().constData());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.pcLine.peerLine().clockEndOpen(), kPlugBoundMs);
    if (movedTo.isEmpty()) {
        QVERIFY(!rig.relay.joined());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(rig.router.openCount() > routerOpens, kPlugBoundMs);
        // The router speaks only when asked: the clock hears nothing from it.
        QCOMPARE(rig.router.answersSent(), 0);
    }
    QCOMPARE(rig.db.value(QStringLiteral("select count(*) from Pigeon where AssocNum='F-1'")).toInt(), 0);
    if (midRequest)
        QVERIFY(rig.relay.bytesToClock() - sentBefore < PcPeer::requestFrame(0x55, 0xC0, kSaveF1).size());

    // Back in the PC: its next request is served in the same session.
    QTest::qWait(kNoAnswerWaitMs); // the clock's wait on the cut frame runs out
    QVERIFY(rig.relay.plug(QStringLiteral("pc")));
    QVERIFY(rig.pcLine.waitForClock(kPlugBoundMs));
    rig.pc.setAnswerTimeoutMs(kAnswerTimeoutMs);
    const PcPeer::JsonReply served = offThisThread([&] { return rig.pc.call(kSaveF1); }, [] {});
    QVERIFY2(served.ok(), served.answer.raw.toHex().constData());
    QCOMPARE(served.text, QByteArray(R"({"id":9,"result":null})"));
    QCOMPARE(rig.db.value(QStringLiteral("select Color from Pigeon where AssocNum='F-1'")).toString(),
             QStringLiteral("red"));
}

QTEST_GUILESS_MAIN(TestClubCable)
#include "tst_clubcable.moc"
