#include "device/rfidservice.h"
#include "race/arrivaljournal.h"
#include "race/pigeonbo.h"
#include "race/waitingreadings.h"

#include "innermodulepeer.h"
#include "moduleloft.h"
#include "ringwire.h"
#include "runningengine.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kWaitMs = 15000;
constexpr int kStopMs = 5000;
constexpr int kBaud = 9600;
// Presenting a ring to the clock's stamp: the next poll and the fetch, with
// room for a loaded host; fetching 200 held readings again would take eight
// seconds at 9600 baud. What the stamp costs is the benchmark's to measure.
constexpr qint64 kStampSlackMs = 3000;
const RFIDService::Timing kFast{20, 200};

QString ringOf(int n)
{
    return ModuleLoft::ringOf(n);
}

bool isCommand(const RingWire::Frame &frame, quint8 command)
{
    return frame.group == InnerModulePeer::kGroupRace && frame.command == command;
}

quint32 indexOf(const RingWire::Frame &getTag)
{
    quint32 index = 0;
    for (int i = 0; i < 4 && i < getTag.data.size(); ++i)
        index |= quint32(quint8(getTag.data.at(i))) << (8 * i);
    return index;
}

} // namespace

// Carries the engine's readings into the test thread.
class HeldRelay : public QObject
{
    Q_OBJECT
signals:
    void tag(LFTAG_INFO tag);
};

namespace {

// A loft of trained pigeons, the held-arrivals file unusable (a folder in its
// place), the real engine in its thread and the polling thread against the
// module peer. Members die in reverse order: the polling thread first, the
// loft last.
struct HoldRig : ModuleLoft
{
    explicit HoldRig(int pigeons)
        : ModuleLoft(pigeons)
        , rfid(QStringLiteral("/dev/ttyS3"), 0x311)
    {
        fileBlocked = QDir().mkdir(QLatin1String(ArrivalJournal::kFileName));
        ok = fileBlocked && engine.startEngine();
        if (ok)
            QObject::connect(engine.engine(), &PigeonBo::tagScaned, &relay, &HeldRelay::tag);
        rfid.setTiming(kFast);
    }
    ~HoldRig()
    {
        release();
        rfid.requestExit();
        rfid.wait(kStopMs);
    }

    PigeonBo *bo() const { return engine.engine(); }
    // Holds the rings in memory only: the database held, every ring fetched
    // and the engine's first store failed. The rings land at once (one
    // version step) or one by one (a step each).
    bool holdInMemory(const QList<InnerModulePeer::Reading> &readings, bool oneByOne = false)
    {
        if (readings.isEmpty())
            return true;
        if (!db.exec(QStringLiteral("BEGIN EXCLUSIVE")))
            return false;
        holding = true;
        present(readings, oneByOne);
        QElapsedTimer timer;
        timer.start();
        while (bo()->heldInMemoryOnly() != readings.size()) {
            if (timer.elapsed() > kWaitMs)
                return false;
            QTest::qWait(10);
        }
        return versionHeld() < peer.tagVersion();
    }
    void present(const QList<InnerModulePeer::Reading> &readings, bool oneByOne)
    {
        if (!oneByOne) {
            peer.presentTagsAtOnce(readings);
            return;
        }
        for (const InnerModulePeer::Reading &reading : readings)
            peer.presentTag(reading.ring, reading.uid, reading.randNum);
    }
    // Rings landing one by one and stored, the module's version then taken:
    // the clock holds a version above the module's first.
    bool storeOneByOne(const QList<InnerModulePeer::Reading> &readings)
    {
        present(readings, true);
        return engine.waitForArrivals(int(readings.size()), kWaitMs) && waitForVersionTaken();
    }
    bool release()
    {
        if (!holding)
            return true;
        holding = false;
        return db.exec(QStringLiteral("ROLLBACK"));
    }

    RunningEngine engine{[](PigeonBo &bo) { bo.setArrivalRetry({50}); }};
    HeldRelay relay;
    bool fileBlocked = false;
    bool holding = false;
    bool ok = false;
    RFIDService rfid;
};

QList<InnerModulePeer::Reading> readingsOf(int first, int count)
{
    QList<InnerModulePeer::Reading> readings;
    for (int p = first; p < first + count; ++p)
        readings << InnerModulePeer::Reading{ringOf(p), QString(), quint16(p), QString()};
    return readings;
}

// The readings the engine showed to the screens, by ring.
QMap<QString, LFTAG_INFO> shownByRing(const QSignalSpy &spy, int *count)
{
    QMap<QString, LFTAG_INFO> byRing;
    for (const QList<QVariant> &args : spy) {
        const LFTAG_INFO tag = args.at(0).value<LFTAG_INFO>();
        byRing.insert(tag.eRing, tag);
    }
    *count = int(spy.size());
    return byRing;
}

// Once the hold is released, rings 0 to rings - 1 are each stored once (in
// the log once, counted once) with the time they were first shown with, and
// the module's version is taken.
void checkEachStoredOnce(HoldRig &rig, const QSignalSpy &shown, int rings)
{
    QVERIFY(rig.release());
    QVERIFY(rig.engine.waitForArrivals(rings, kWaitMs));
    QVERIFY(rig.waitForVersionTaken());
    QVERIFY(rig.morePolls(2));
    QCOMPARE(rig.stored(), rings);
    QCOMPARE(rig.logged(), rings);
    QCOMPARE(rig.engine.arrivalCount(), rings);
    int count = 0;
    const QMap<QString, LFTAG_INFO> byRing = shownByRing(shown, &count);
    QCOMPARE(count, rings);
    for (int p = 0; p < rings; ++p)
        QCOMPARE(rig.storedTime(ringOf(p)), byRing.value(ringOf(p)).time);
}

} // namespace

// The module's polling thread while the clock keeps its readings back (the
// held-arrivals file unusable, the database held, so readings wait in memory
// only and the module's tag version is not taken): the readings fetched are
// kept with their first times and not fetched again, so that a pigeon that
// lands meanwhile is fetched and stamped at the next poll; a module that
// starts afresh is read afresh; and once the database is free every ring is
// stored once.
class TestReaderHoldBack : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void landing_stampedAtTheNextPoll_data();
    void landing_stampedAtTheNextPoll();
    void moduleRestart_whileHeld_nothingSkipped_data();
    void moduleRestart_whileHeld_nothingSkipped();
    void moduleRestart_ringsBeforeTheNextExchange_eachStoredOnce_data();
    void moduleRestart_ringsBeforeTheNextExchange_eachStoredOnce();
    void heldList_fetchedAgain_eachCountedOnce_data();
    void heldList_fetchedAgain_eachCountedOnce();
    void repeatsInItsPlace_countedOnce_data();
    void repeatsInItsPlace_countedOnce();
};

void TestReaderHoldBack::initTestCase()
{
    qRegisterMetaType<LFTAG_INFO>("LFTAG_INFO");
}

void TestReaderHoldBack::landing_stampedAtTheNextPoll_data()
{
    QTest::addColumn<int>("held");
    QTest::newRow("nothing held") << 0;
    QTest::newRow("200 held in memory only") << 200;
}

// The line is paced at 9600 baud, as the board's is. A ring presented while
// others are held is carried by the first getTag after the next exchange
// (one more may be on the line as it lands), with nothing fetched again in
// between: it is stamped within a poll, an exchange and its own getTag.
void TestReaderHoldBack::landing_stampedAtTheNextPoll()
{
    QFETCH(int, held);
    HoldRig rig(held + 1);
    QVERIFY(rig.ok);
    QSignalSpy shown(&rig.relay, &HeldRelay::tag);
    rig.rfid.start();
    QVERIFY(rig.morePolls(2));
    QVERIFY(rig.holdInMemory(readingsOf(0, held)));

    RingFault paced;
    paced.baud = kBaud;
    rig.peer.setFault(paced);
    // While held, a poll is one exchange: the held list is not fetched again.
    QVERIFY(rig.morePolls(1));
    const qsizetype tagsBefore = rig.race(InnerModulePeer::GetTag).size();
    QVERIFY(rig.morePolls(3));
    QCOMPARE(rig.race(InnerModulePeer::GetTag).size(), tagsBefore);

    const QString ring = ringOf(held);
    const qsizetype framesBefore = rig.peer.frames().size();
    const qint64 presented = QDateTime::currentMSecsSinceEpoch();
    rig.peer.presentTag(ring);
    QTRY_VERIFY_WITH_TIMEOUT(rig.race(InnerModulePeer::GetTag).size() > tagsBefore, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), held + 1, kWaitMs);
    int count = 0;
    const LFTAG_INFO stamped = shownByRing(shown, &count).value(ring);
    QCOMPARE(stamped.eRing, ring);

    // The frames since the presentation: at most two exchanges, then the
    // getTag of the new reading, the first getTag of all.
    int exchanges = 0;
    const QList<RingWire::Frame> frames = rig.peer.frames();
    bool fetched = false;
    for (qsizetype i = framesBefore; i < frames.size() && !fetched; ++i) {
        const RingWire::Frame &frame = frames.at(i);
        if (isCommand(frame, InnerModulePeer::ExchangeInfo))
            ++exchanges;
        if (isCommand(frame, InnerModulePeer::GetTag)) {
            QCOMPARE(indexOf(frame), quint32(held));
            fetched = true;
        }
    }
    QVERIFY(fetched);
    QVERIFY2(exchanges <= 2, qPrintable(QString::number(exchanges)));
    QVERIFY2(stamped.time >= presented && stamped.time <= presented + kStampSlackMs,
             qPrintable(QStringLiteral("stamped %1 ms after its landing").arg(stamped.time - presented)));
    // One more reading waits: the count on screen is what really waits.
    if (held > 0)
        QTRY_COMPARE_WITH_TIMEOUT(rig.bo()->heldInMemoryOnly(), held + 1, kWaitMs);
    QVERIFY(rig.morePolls(2));
    QCOMPARE(rig.race(InnerModulePeer::GetTag).size(), tagsBefore + 1);

    // Freed: each ring stored once, the new one with its stamp, and the
    // module's version taken.
    rig.peer.setFault(RingFault{});
    QVERIFY(rig.release());
    QVERIFY(rig.engine.waitForArrivals(held + 1, kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(rig.versionHeld(), rig.peer.tagVersion(), kWaitMs);
    QCOMPARE(rig.stored(), held + 1);
    QCOMPARE(rig.logged(), held + 1);
    QCOMPARE(rig.storedTime(ring), stamped.time);
    QCOMPARE(rig.engine.arrivalCount(), held + 1);
    shownByRing(shown, &count);
    QCOMPARE(count, held + 1); // each reading shown once
}

void TestReaderHoldBack::moduleRestart_whileHeld_nothingSkipped_data()
{
    QTest::addColumn<bool>("letsGo");
    QTest::addColumn<int>("before"); // stored one by one before the hold: the clock's version
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("heldOneByOne");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("afterOneByOne");
    QTest::addColumn<QString>("between"); // "", "poll" or "link failure"
    for (const bool letsGo : {false, true}) {
        const char *b = letsGo ? "lets go" : "keeps";
        // A shorter list than the one held, before the clock polls again; and
        // as many readings as were held once the clock has seen the restart's
        // lower version.
        QTest::addRow("%s, shorter list", b) << letsGo << 0 << 5 << false << 2 << false << "";
        QTest::addRow("%s, as many, a poll between", b) << letsGo << 0 << 5 << false << 5 << false << "poll";
        // The restarted module's version climbs past the one the clock holds
        // before the clock's next answer: listed from that version on, its
        // first readings would never be fetched. (A restart that misses no
        // exchange, as here, makes a module that lets go drop its first
        // readings at that answer: the limit moduleRestarted names. Across a
        // link failure it is the connection's life check that sees it.)
        if (!letsGo)
            QTest::addRow("%s, 20 held, 5 one by one past the clock's version", b)
                << letsGo << 4 << 20 << true << 5 << true << "";
        QTest::addRow("%s, the same across a link failure", b) << letsGo << 4 << 20 << true << 5 << true << "link failure";
        // Only the version shows it: as long a list as was held, in one step.
        if (!letsGo)
            QTest::addRow("%s, a lower version, a list as long", b) << letsGo << 4 << 2 << true << 3 << false << "";
    }
}

// The module restarts (its list lost, its version back to 1) while readings
// are held in memory only: the clock asks for its whole list, so every
// reading it lists afterwards is fetched, none taken for one fetched before;
// the engine still holds the earlier ones, and once the database is free
// every ring is stored once, each shown once with the time it was fetched.
void TestReaderHoldBack::moduleRestart_whileHeld_nothingSkipped()
{
    QFETCH(bool, letsGo);
    QFETCH(int, before);
    QFETCH(int, held);
    QFETCH(bool, heldOneByOne);
    QFETCH(int, after);
    QFETCH(bool, afterOneByOne);
    QFETCH(QString, between);
    const int rings = before + held + after;
    HoldRig rig(rings);
    QVERIFY(rig.ok);
    rig.peer.setBehaviour(letsGo ? InnerModulePeer::Behaviour::LetsGo : InnerModulePeer::Behaviour::Keeps);
    QSignalSpy shown(&rig.relay, &HeldRelay::tag);
    rig.rfid.start();
    QVERIFY(rig.morePolls(2));
    if (before > 0)
        QVERIFY(rig.storeOneByOne(readingsOf(0, before)));
    QVERIFY(rig.holdInMemory(readingsOf(before, held), heldOneByOne));
    QVERIFY(rig.morePolls(1));

    if (between == QLatin1String("link failure")) {
        // The module falls silent and restarts while the link is down.
        QVERIFY(rig.failNextExchange());
    }
    const QList<InnerModulePeer::Reading> afterRestart = readingsOf(before + held, after);
    if (between == QLatin1String("poll")) {
        rig.peer.reboot();
        QVERIFY(rig.morePolls(2));
        rig.present(afterRestart, afterOneByOne);
    } else if (afterOneByOne) {
        rig.peer.reboot();
        rig.present(afterRestart, true);
    } else {
        rig.peer.reboot(afterRestart); // read before the module answers again
    }
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), rings, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo()->waitingArrivals(), held + after, kWaitMs);

    checkEachStoredOnce(rig, shown, rings);
}

void TestReaderHoldBack::moduleRestart_ringsBeforeTheNextExchange_eachStoredOnce_data()
{
    QTest::addColumn<bool>("letsGo");
    QTest::addColumn<int>("before"); // stored one by one: the clock holds version before + 1
    QTest::addColumn<bool>("held");  // two more held in memory only, and the store failing
    QTest::addColumn<int>("after");  // read one by one by the restarted module
    QTest::addColumn<bool>("linkDown"); // the link failed before the restart; else kept
    const QList<QPair<int, int>> counts{{3, 1}, {3, 3}, {3, 5}, {3, 20}, {23, 3}, {23, 20}};
    for (const bool letsGo : {false, true}) {
        const char *b = letsGo ? "lets go" : "keeps";
        for (const bool held : {false, true}) {
            for (const auto &c : counts) {
                QTest::addRow("%s, version %d, %s, %d rings", b, c.first + 1, held ? "held" : "nothing held", c.second)
                    << letsGo << c.first << held << c.second << true;
            }
            QTest::addRow("%s, version 4, %s, link kept, 3 rings within 60 ms", b, held ? "held" : "nothing held")
                << letsGo << 3 << held << 3 << false;
        }
    }
}

// The module restarts (silent while it boots, its list empty, its versions
// from 1) and reads rings one by one before the clock's next exchange: with
// 3 pigeons home (the clock at version 4) and 3 rings the new life is back
// at version 4. Whether the module keeps its readings or lets go of them,
// every ring is stored once, with the time of its first fetch.
void TestReaderHoldBack::moduleRestart_ringsBeforeTheNextExchange_eachStoredOnce()
{
    QFETCH(bool, letsGo);
    QFETCH(int, before);
    QFETCH(bool, held);
    QFETCH(int, after);
    QFETCH(bool, linkDown);
    const int heldRings = held ? 2 : 0;
    const int rings = before + heldRings + after;
    HoldRig rig(rings);
    QVERIFY(rig.ok);
    rig.peer.setBehaviour(letsGo ? InnerModulePeer::Behaviour::LetsGo : InnerModulePeer::Behaviour::Keeps);
    QSignalSpy shown(&rig.relay, &HeldRelay::tag);
    rig.rfid.start();
    QVERIFY(rig.morePolls(2));
    QVERIFY(rig.storeOneByOne(readingsOf(0, before)));
    QCOMPARE(rig.versionHeld(), quint32(before + 1));
    if (held)
        QVERIFY(rig.holdInMemory(readingsOf(before, heldRings), true));

    if (linkDown)
        QVERIFY(rig.failNextExchange());
    // Longer than a poll and the clock's first-byte wait: the clock misses
    // at least one exchange and connects again.
    rig.peer.setBootMs(250);
    rig.peer.reboot();
    const QList<InnerModulePeer::Reading> afterRestart = readingsOf(before + heldRings, after);
    rig.present(afterRestart, true);
    QVERIFY(rig.peer.booting());
    QCOMPARE(rig.peer.tagVersion(), quint32(after + 1));

    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), rings, kWaitMs);
    checkEachStoredOnce(rig, shown, rings);
}

void TestReaderHoldBack::heldList_fetchedAgain_eachCountedOnce_data()
{
    QTest::addColumn<bool>("letsGo");
    QTest::addColumn<bool>("oneByOne");
    for (const bool letsGo : {false, true}) {
        for (const bool oneByOne : {false, true})
            QTest::addRow("%s, %s", letsGo ? "lets go" : "keeps", oneByOne ? "one by one" : "at once") << letsGo << oneByOne;
    }
}

// Ten readings held in memory only, then the link fails: the new
// connection finds the held readings listed first, reads back two of them
// and fetches none again; the held count stays ten, and ten are stored.
void TestReaderHoldBack::heldList_fetchedAgain_eachCountedOnce()
{
    QFETCH(bool, letsGo);
    QFETCH(bool, oneByOne);
    HoldRig rig(10);
    QVERIFY(rig.ok);
    rig.peer.setBehaviour(letsGo ? InnerModulePeer::Behaviour::LetsGo : InnerModulePeer::Behaviour::Keeps);
    rig.rfid.start();
    QVERIFY(rig.morePolls(2));
    QVERIFY(rig.holdInMemory(readingsOf(0, 10), oneByOne));
    QTRY_COMPARE_WITH_TIMEOUT(rig.bo()->heldArrivals(), 10, kWaitMs);
    const int tagsBefore = int(rig.race(InnerModulePeer::GetTag).size());
    QVERIFY(rig.failNextExchange(4));
    QVERIFY(rig.morePolls(3));
    // Only the first and the last held reading are read back.
    QVERIFY2(rig.race(InnerModulePeer::GetTag).size() <= tagsBefore + 2,
             qPrintable(QString::number(rig.race(InnerModulePeer::GetTag).size() - tagsBefore)));
    QCOMPARE(rig.bo()->heldArrivals(), 10);
    QCOMPARE(rig.bo()->waitingArrivals(), 10);
    QVERIFY(rig.release());
    QVERIFY(rig.engine.waitForArrivals(10, kWaitMs));
    QVERIFY(rig.waitForVersionTaken());
    QCOMPARE(rig.stored(), 10);
}

void TestReaderHoldBack::repeatsInItsPlace_countedOnce_data()
{
    QTest::addColumn<QString>("uid");            // of the held reading; "" for none
    QTest::addColumn<QStringList>("repeatUids");
    QTest::addColumn<int>("waiting");            // after the reading is finished without being stored
    const QString none;
    const QString uid = QStringLiteral("0000ABCD");
    QTest::newRow("one repeat") << none << QStringList{none} << 1;
    QTest::newRow("fetched again twice") << none << QStringList{none, none} << 1;
    QTest::newRow("fetched again three times") << none << QStringList{none, none, none} << 1;
    QTest::newRow("each with a uid") << uid << QStringList{uid, uid} << 1;
    // A reading with a uid adds the uid's time to one without.
    QTest::newRow("the first without a uid") << uid << QStringList{none, uid} << 2;
}

// A held reading whose list was handed again with new times carries those
// readings as repeats; finished without being stored (turned down), they
// wait in its place as one reading, the first standing for the later ones
// as a new reading would: a list fetched three times is no three readings.
void TestReaderHoldBack::repeatsInItsPlace_countedOnce()
{
    QFETCH(QString, uid);
    QFETCH(QStringList, repeatUids);
    QFETCH(int, waiting);
    WaitingReadings readings;
    LFTAG_INFO tag;
    tag.eRing = ringOf(1);
    tag.uid = uid;
    tag.time = 1000;
    const quint64 id = readings.append(tag, WaitingReadings::kNotKept, 0);
    QList<LFTAG_INFO> repeats;
    for (const QString &repeatUid : repeatUids) {
        LFTAG_INFO repeat = tag;
        repeat.uid = repeatUid;
        repeat.time = tag.time + 100 * (repeats.size() + 1);
        QCOMPARE(readings.standingFor(repeat), id);
        readings.addRepeat(id, repeat);
        repeats.append(repeat);
    }
    QCOMPARE(readings.size(), 1);
    readings.take(id, true, 10);
    QCOMPARE(readings.size(), waiting);
    // Each is still known, so that a hand-in of the same list adds nothing.
    for (const LFTAG_INFO &repeat : std::as_const(repeats))
        QVERIFY(readings.holds(DoneReadings::keyOf(repeat)));
    // A new reading of the ring is a repeat of the one that took its place.
    LFTAG_INFO later = tag;
    later.time = 9000;
    QVERIFY(readings.standingFor(later) != 0);
}

QTEST_GUILESS_MAIN(TestReaderHoldBack)
#include "tst_readerholdback.moc"
