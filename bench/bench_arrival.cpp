// Arrival benchmark: the whole road of a ring, from the module peer pacing its
// bytes at 9600 baud, through the real polling thread and the real engine in a
// thread of its own, to the arrival committed in a database of 5,000 pigeons;
// in both list modes of the module (new readings only, and the whole list
// again on every change).
//   latency: from the presentation at the peer, and from the peer's answer
//     that carries the new tag (its first byte, and its last: what follows
//     the last byte is the clock's own share), to the commit (the engine's
//     signal, which follows the commit; each row is then read on a second
//     connection):
//     p50 and p99 of 100 arrivals, beside the measured poll period and bare
//     durable single-row SQLite commits on the same disk, three taken after
//     each arrival of the run;
//   burst: 500 distinct rings at once, then the same rings read again: time
//     to drain, its ratio to 500 bare commits (half taken right before the
//     drain, half right after), and as counts the readings
//     handed to the engine and the SQL statements per arrival; once with the
//     peer answering at once (as fast as the module protocol allows: what
//     the clock itself takes, on 5,000 and on 20,000 pigeons) and once paced
//     at 9600 baud (what the line takes), where the drain is set against the
//     line time of the answers.
//   the Nth arrival in whole-list mode (N = 10, 50, 500): N - 1 rings landed,
//     then one more, from its presentation to its commit, against the line
//     time of the answers the clock needs for it (the whole list again).
//   held in memory only: the held-arrivals file unusable (a folder in its
//     place) and the database held by a second connection (BEGIN
//     EXCLUSIVE), 50 rings presented at once. The reader takes the module's
//     tag version only once the clock keeps every reading, so until then each
//     poll fetches the whole list again and hands it in once more. Once the
//     engine's first try has failed (after the database's busy wait; its
//     pause between tries is the one of service), 8 polls are watched:
//     - module commands per poll: one exchange and 50 getTag, in every poll;
//     - bytes and line time per poll at 9600 baud (commands and answers),
//       against the 100 ms poll period: the line hardly rests;
//     - the poll cycle (exchange to exchange), worst of the 8, against the
//       poll period plus the line time of the list's answers (the peer paces
//       only those): a poll whose hand-in falls in a try of the engine waits
//       for that try, at most the engine's own bound of 2 s, so the target
//       is a tenth past the reference plus those 2 s;
//     - the polling thread's CPU time per second over the 8 polls, beside
//       the same thread fetching lists of 50 rings of no pigeon (which the
//       engine is done with at once) while the database is free: it wakes
//       for the bytes of the paced answers either way, and the hand-ins and
//       the waits add little. Identical lists cost it several times more or
//       less from one to the next on a shared host, so the target is a
//       share of one core: under a tenth (100 ms per second), although the
//       held state keeps the line busy for as long as it lasts;
//     - the readings the engine holds: 50 throughout (a list handed again
//       holds nothing twice), no arrival, and the module's tag version never
//       taken meanwhile;
//     then the database is freed: the time until the version is taken, within
//     the engine's pause between tries and one poll cycle (freed in that
//     pause, the readings are stored at the next try and the list fetched
//     then is kept), with every ring stored exactly once, orders 1 to 50.
// The headline figures go to the runner's table (latency in the new-readings
// mode at 5,000 and at 20,000 pigeons: presentation and tag answer to commit;
// the Nth arrivals; the bursts, each checked for every ring stored exactly
// once with consecutive orders and no arrival from the repeated readings;
// the held readings' polls).
// Runs on a simulated root in a temporary directory; the host is never
// touched. Usage: bench_arrival [--burst N] [--samples N]

#include "barecommit.h"
#include "benchrow.h"

#include "core/servicefactory.h"
#include "core/utc.h"
#include "device/hardware_control.h"
#include "device/rfidservice.h"
#include "race/arrivaljournal.h"
#include "race/pigeonbo.h"
#include "storage/storage.h"

#include "innermodulepeer.h"
#include "ringwire.h"
#include "runningengine.h"
#include "storagefixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <pthread.h>
#include <time.h>

namespace {
constexpr int kBaud = 9600;
constexpr int kPigeons = 5000;
constexpr int kBigLoft = 20000;
constexpr int kPollMs = 100;
constexpr int kGpioMains = 51;
constexpr int kGpioRf = 40;
constexpr int kBareCommits = 200;
// Bare commits taken after each latency sample: p99 of the reference is then
// not one single commit's.
constexpr int kBareCommitsPerSample = 3;
constexpr int kTagAnswerDataBytes = 28;
constexpr int kInfoAnswerDataBytes = 32;
constexpr int kMaxJitterMs = kPollMs; // presentations fall anywhere in a poll
constexpr int kArrivalWaitMs = 600000; // a whole burst at 9600 baud takes well under it
constexpr int kStopMs = 10000;
constexpr int kUnpaced = 0;
// The targets: from the tag answer, p99 within the answer's line time and
// the bare commit's p99 plus 10 ms (the road costs nothing beyond the line);
// from the presentation, the same plus one measured poll cycle; a burst
// drained within one and a half bare commits per ring, on the loft of the
// design and on the large one.
constexpr double kLatencySlackMs = 10.0;
constexpr double kBurstRatioTarget = 1.5;
// The Nth arrival in whole-list mode: the line is the limit; the clock's own
// work on top of it stays within half the line's time.
constexpr double kNthRatioTarget = 1.5;
const RFIDService::Timing kTiming{10, 3000};
// Readings held in memory only: the rings presented, the polls watched, how
// often the watcher samples, and the engine's own timing as in service: its
// pause between tries of a failed store, and how long a hand-in waits for
// readings in memory only while the engine tries to store them (its bound).
constexpr int kHeldRings = 50;
constexpr int kHeldPolls = 8;
constexpr int kSampleMs = 2;
constexpr int kArrivalRetryMs = PigeonBo::ArrivalRetry{}.delayMs;
constexpr int kKeptWaitMs = 2000;
// A poll cycle may run this much past the poll period and its answers' line
// time (the scheduler's share), besides the store wait.
constexpr double kCycleSlack = 1.1;
// The polling thread's CPU time while readings are held, beside the same
// thread fetching this many lists that the engine keeps at once; the target
// is a share of one core (ms per second), since identical lists cost that
// thread several times more or less from one to the next on a shared host.
constexpr int kReferenceLists = 4;
constexpr double kHeldCpuTargetMs = 100.0;

qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

QString ringOf(int n)
{
    return QStringLiteral("%1").arg(0xA0000000u + unsigned(n), 8, 16, QLatin1Char('0')).toUpper();
}

// The size on the line of one answer frame of dataBytes (without escapes).
int answerFrameBytes(int dataBytes)
{
    return int(RingWire::frame(RingWire::body(0xFFFF, 0xFFFF, RingWire::kResponseType,
                                              RingWire::responsePayload(0, QByteArray(dataBytes, 0x11))))
                   .size());
}

double lineMs(int bytes)
{
    return bytes * 10.0 * 1000.0 / kBaud;
}

// The line time of one answer frame of dataBytes at 9600 baud (10 bits a
// byte). The peer paces its answers; the clock's short commands go out on
// the pseudo-terminal at once.
double answerLineMs(int dataBytes)
{
    return lineMs(answerFrameBytes(dataBytes));
}

// One getTag answer: the part of "answer -> commit" that is the wire, not
// the clock.
double tagAnswerLineMs()
{
    return answerLineMs(kTagAnswerDataBytes);
}

// Stores of an arrival that failed (the engine tries the reading again later).
std::atomic<int> failedStores{0};

// Quiet, but counts the engine's failed stores.
void quiet(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("PigeonBo::onTagScaned VexException!")))
        ++failedStores;
}

// What a rig may do besides: block the held-arrivals file with a folder
// before the engine starts, and set the engine up in its thread.
struct RigOptions
{
    bool heldFileBlocked = false;
    RunningEngine::Setup engineSetup;
};

// A database of kPigeons basketed pigeons in one running race, the module
// peer paced at 9600 baud, the engine and the polling thread: one run.
class Rig
{
public:
    explicit Rig(bool wholeList, int baud = kBaud, int loftPigeons = kPigeons, RigOptions options = {})
        : pigeons(loftPigeons)
        , engine(std::move(options.engineSetup))
        , rfid(QStringLiteral("/dev/ttyS3"), 0x311)
    {
        UTC::_timeBase = 0;
        UTC::_clubTimeDiff = 0;
        HardwareControl::init(0);
        db.root().setGpio(kGpioMains, 1);
        db.root().setGpio(kGpioRf, 0);
        seed(pigeons);
        if (options.heldFileBlocked)
            QDir(db.root().workDir()).mkdir(QLatin1String(ArrivalJournal::kFileName));
        peer.linkUnder(db.root().root(), QStringLiteral("/dev/ttyS3"));
        RingFault paced;
        paced.baud = baud;
        peer.setFault(paced);
        peer.setWholeList(wholeList);
        peer.start();
        ok = engine.startEngine();
        rfid.setTiming(kTiming);
        rfid.start();
        QElapsedTimer connecting;
        connecting.start();
        while (ok && !rfid.isValid() && connecting.elapsed() < kArrivalWaitMs)
            QThread::msleep(10);
        ok = ok && rfid.isValid();
    }
    ~Rig()
    {
        rfid.requestExit();
        rfid.wait(kStopMs);
        engine.quit();
        engine.wait(kStopMs);
    }

    int exchanges() const { return int(peer.commands(InnerModulePeer::kGroupRace, InnerModulePeer::ExchangeInfo).size()); }
    // The first getTag answer that carried the ring: when it began, and when
    // its last byte left the peer.
    std::pair<qint64, qint64> answeredNs(const QString &ring) const
    {
        const QByteArray bytes = QByteArray::fromHex(ring.toLatin1());
        const QList<InnerModulePeer::Tag> tags = peer.tags();
        for (auto it = tags.crbegin(); it != tags.crend(); ++it) {
            if (it->ring == bytes)
                return {it->firstAnsweredNs, it->firstAnswerEndNs};
        }
        return {0, 0};
    }
    bool committed(const QString &ring) const
    {
        return db.value(QStringLiteral("select count(*) from Record where EringNum='%1' and BackTimeEring<>0").arg(ring))
                   .toInt()
            == 1;
    }

    const int pigeons;
    StorageFixture db;
    InnerModulePeer peer;
    RunningEngine engine;
    RFIDService rfid;
    bool ok = false;

private:
    void seed(int count) const
    {
        const qint64 markMs = UTC::now().value() - 3600000;
        db.exec(QStringLiteral("insert into Race(RaceCode,RaceName,Valid,MarkDeviceTime,MarkReaderTime) "
                               "values('R1','race',3,%1,%1)")
                    .arg(markMs));
        db.exec(QStringLiteral("BEGIN"));
        for (int n = 0; n < count; ++n) {
            const QString assoc = QStringLiteral("NL-24-%1").arg(n, 5, 10, QLatin1Char('0'));
            db.exec(QStringLiteral("insert into Pigeon(AssocNum,EringNum) values('%1','%2')").arg(assoc, ringOf(n)));
            db.exec(QStringLiteral("insert into Record(AssocNum,EringNum,RaceCode,MarkTime) values('%1','%2','R1',%3)")
                        .arg(assoc, ringOf(n))
                        .arg(markMs + n));
        }
        db.exec(QStringLiteral("COMMIT"));
    }
};

struct Bare
{
    double p50 = 0;
    double p99 = 0;
    double mean = 0;
};

struct Latency
{
    std::vector<double> fromPresent;
    std::vector<double> fromAnswer;
    // From the answer's last byte: the clock's own share, whatever the
    // peer's pacing thread made of the line time.
    std::vector<double> fromAnswerEnd;
    int visible = 0;
    double periodMs = 0;
    // Bare commits taken between the samples of this run.
    Bare bare;
};

void latencyRows(const Latency &l, int pigeons)
{
    const Bare &bare = l.bare;
    const QString loft = QStringLiteral("%1 pigeons").arg(pigeons);
    const int n = int(l.fromAnswer.size());
    const bool allVisible = n > 0 && l.visible == n;
    const double lineMs = tagAnswerLineMs();

    BenchRow row;
    row.figure = QStringLiteral("ring presented to arrival saved p50, %1 (n=%2)").arg(loft).arg(n);
    row.value = BenchRow::ms(percentile(l.fromPresent, 0.5));
    row.reference = BenchRow::ms(l.periodMs) + QStringLiteral(" poll cycle (one poll + 100 ms sleep)");
    row.ratio = l.periodMs > 0 ? percentile(l.fromPresent, 0.5) / l.periodMs : -1;
    row.print();

    const double presentRef = l.periodMs + lineMs + bare.p99;
    row = BenchRow();
    row.figure = QStringLiteral("ring presented to arrival saved p99, %1 (n=%2)").arg(loft).arg(n);
    row.value = BenchRow::ms(percentile(l.fromPresent, 0.99));
    row.reference = BenchRow::ms(presentRef) + QStringLiteral(" = poll cycle + answer line + bare commit p99");
    row.ratio = percentile(l.fromPresent, 0.99) / presentRef;
    row.target = QStringLiteral("<= ref + 10 ms, all visible");
    row.met = BenchRow::meets(allVisible && percentile(l.fromPresent, 0.99) <= presentRef + kLatencySlackMs);
    row.print();

    const double p50 = percentile(l.fromAnswer, 0.5);
    const double p99 = percentile(l.fromAnswer, 0.99);
    row = BenchRow();
    row.figure = QStringLiteral("arrival latency p50: tag answer to commit, %1 (n=%2)").arg(loft).arg(n);
    row.value = BenchRow::ms(p50);
    row.reference = BenchRow::ms(lineMs) + QStringLiteral(" answer line time + ") + BenchRow::ms(bare.p50)
        + QStringLiteral(" bare commit p50");
    row.ratio = p50 / (lineMs + bare.p50);
    row.print();

    const double answerRef = lineMs + bare.p99;
    row = BenchRow();
    row.figure = QStringLiteral("arrival latency p99: tag answer to commit, %1 (n=%2)").arg(loft).arg(n);
    row.value = BenchRow::ms(p99);
    row.reference = BenchRow::ms(lineMs) + QStringLiteral(" answer line time + ") + BenchRow::ms(bare.p99)
        + QStringLiteral(" bare commit p99");
    row.ratio = p99 / answerRef;
    row.print();

    // The target is on the clock's own share: the answer's line time as the
    // peer's pacing thread really took it is the wire's, and on a loaded
    // host that thread wakes late now and then.
    const double shareP99 = percentile(l.fromAnswerEnd, 0.99);
    row = BenchRow();
    row.figure = QStringLiteral("arrival latency p99: answer's last byte to commit, %1 (n=%2)").arg(loft).arg(n);
    row.value = BenchRow::ms(shareP99);
    row.reference = BenchRow::ms(bare.p99) + QStringLiteral(" bare commit p99");
    row.ratio = bare.p99 > 0 ? shareP99 / bare.p99 : -1;
    row.target = QStringLiteral("<= ref + 10 ms, all visible");
    row.met = BenchRow::meets(allVisible && shareP99 <= bare.p99 + kLatencySlackMs);
    row.print();
}

Latency latency(bool wholeList, int samples, int pigeons = kPigeons)
{
    Latency l;
    Rig rig(wholeList, kBaud, pigeons);
    if (!rig.ok) {
        std::printf("arrival latency: the rig did not start\n");
        return l;
    }
    // The reference commits are taken between the arrivals, on the same
    // disk at the same moments: a disk that slows down in the middle of the
    // run slows both alike.
    BareCommitter committer(rig.db.root().workDir());
    std::vector<double> commits;
    std::minstd_rand jitter(20240501);
    const int firstExchange = rig.exchanges();
    const qint64 begin = steadyNs();
    for (int i = 0; i < samples; ++i) {
        QThread::msleep(jitter() % kMaxJitterMs);
        const QString ring = ringOf(i);
        const qint64 presented = steadyNs();
        rig.peer.presentTag(ring, QStringLiteral("C0DE%1").arg(i, 4, 16, QLatin1Char('0')), quint16(i));
        if (!rig.engine.waitForArrivals(i + 1, kArrivalWaitMs))
            break;
        const qint64 committed = rig.engine.arrivals().last().steadyNs;
        l.fromPresent.push_back(ms(committed - presented));
        const auto [answerBegin, answerEnd] = rig.answeredNs(ring);
        l.fromAnswer.push_back(ms(committed - answerBegin));
        l.fromAnswerEnd.push_back(ms(committed - answerEnd));
        l.visible += rig.committed(ring) ? 1 : 0;
        for (int c = 0; c < kBareCommitsPerSample; ++c)
            commits.push_back(committer.commitMs());
    }
    l.bare.p50 = percentile(commits, 0.5);
    l.bare.p99 = percentile(commits, 0.99);
    const Bare &bare = l.bare;
    std::vector<double> lineTaken;
    for (size_t i = 0; i < l.fromAnswer.size(); ++i)
        lineTaken.push_back(l.fromAnswer[i] - l.fromAnswerEnd[i]);
    l.periodMs = ms(steadyNs() - begin) / std::max(1, rig.exchanges() - firstExchange);
    std::printf("arrival latency, %s, %d pigeons: n=%zu (visible on a second connection: %d)\n"
                "  presentation -> commit: p50=%.1f ms p99=%.1f ms\n"
                "  tag answer   -> commit: p50=%.1f ms p99=%.1f ms\n"
                "  answer end   -> commit: p50=%.1f ms p99=%.1f ms (line as taken: p50=%.1f ms p99=%.1f ms)\n"
                "  references: poll period %.1f ms (nominal %d + exchange), bare durable commit p50 %.2f ms "
                "p99 %.2f ms, tag answer line time %.1f ms\n"
                "  ratios: presentation p50 / poll period = %.2f; (answer p50 - line time) / bare commit = %.1f\n",
                wholeList ? "whole list each change" : "new readings only", pigeons, l.fromPresent.size(), l.visible,
                percentile(l.fromPresent, 0.5), percentile(l.fromPresent, 0.99), percentile(l.fromAnswer, 0.5),
                percentile(l.fromAnswer, 0.99), percentile(l.fromAnswerEnd, 0.5), percentile(l.fromAnswerEnd, 0.99),
                percentile(lineTaken, 0.5), percentile(lineTaken, 0.99), l.periodMs, kPollMs, bare.p50, bare.p99, tagAnswerLineMs(),
                percentile(l.fromPresent, 0.5) / l.periodMs, (percentile(l.fromAnswer, 0.5) - tagAnswerLineMs()) / bare.p50);
    // Where the slowest answers fell in the run: a start-up effect shows as
    // the first samples, a periodic one (a checkpoint) spread out.
    std::vector<std::pair<double, int>> slowest;
    for (size_t i = 0; i < l.fromAnswer.size(); ++i)
        slowest.emplace_back(l.fromAnswer[i], int(i));
    std::sort(slowest.rbegin(), slowest.rend());
    std::printf("  slowest tag answer -> commit:");
    for (size_t i = 0; i < std::min<size_t>(3, slowest.size()); ++i)
        std::printf(" #%d %.1f ms", slowest[i].second + 1, slowest[i].first);
    std::printf("\n");
    if (!wholeList)
        latencyRows(l, pigeons);
    return l;
}

// Whole-list mode: with n - 1 rings landed, the nth. Each change brings the
// whole list again, so the clock reads n answers before the new ring's; the
// reference is what the line needs for them: the exchange that shows the
// change and n tag answers, after at most one poll cycle.
void nthArrival(int n, double cycleMs)
{
    Rig rig(true);
    if (!rig.ok) {
        std::printf("nth arrival: the rig did not start\n");
        return;
    }
    QList<InnerModulePeer::Reading> landed;
    for (int i = 0; i < n - 1; ++i)
        landed << InnerModulePeer::Reading{ringOf(i), QStringLiteral("C0DE%1").arg(i, 4, 16, QLatin1Char('0')),
                                           quint16(i), QString()};
    if (!landed.isEmpty()) {
        rig.peer.presentTagsAtOnce(landed);
        if (!rig.engine.waitForArrivals(n - 1, kArrivalWaitMs)) {
            std::printf("nth arrival: the first %d did not arrive\n", n - 1);
            return;
        }
    }
    // Past the list's reading: the next presentation falls in a quiet cycle.
    QThread::msleep(kPollMs);
    const qint64 presented = steadyNs();
    rig.peer.presentTag(ringOf(n - 1), QStringLiteral("C0DEFFFF"), quint16(n));
    const bool arrived = rig.engine.waitForArrivals(n, kArrivalWaitMs);
    const double tookMs = arrived ? ms(rig.engine.arrivals().last().steadyNs - presented) : -1;
    const double lineMs = answerLineMs(kInfoAnswerDataBytes) + n * tagAnswerLineMs();
    const double reference = cycleMs + lineMs;
    std::printf("arrival %d in whole-list mode: %.0f ms from presentation to commit; line time of the answers "
                "%.0f ms, poll cycle %.0f ms\n",
                n, tookMs, lineMs, cycleMs);
    BenchRow row;
    row.figure = QStringLiteral("arrival %1 in whole-list module mode, presented to saved").arg(n);
    row.value = BenchRow::ms(tookMs);
    row.reference = BenchRow::ms(reference) + QStringLiteral(" = poll cycle + line time of %1 answers").arg(n + 1);
    row.ratio = tookMs >= 0 ? tookMs / reference : -1;
    row.target = QStringLiteral("<= 1.5x ref");
    row.met = BenchRow::meets(arrived && tookMs <= kNthRatioTarget * reference);
    row.print();
}

struct Drain
{
    bool drained = false;
    double drainMs = 0;
};

// The rows with an arrival, their number, and whether their orders run
// 1, 2, ... without a gap or a repeat.
bool storedOnceInOrder(const Rig &rig, int expected)
{
    const QList<QVariantList> rows = rig.db.rows(QStringLiteral(
        "select count(*), count(distinct BackOrder), min(BackOrder), max(BackOrder) from Record where BackTimeEring<>0"));
    if (rows.isEmpty() || rows.first().size() < 4)
        return false;
    const QVariantList &r = rows.first();
    std::printf("    stored: %d arrivals, %d distinct orders from %d to %d\n", r.at(0).toInt(), r.at(1).toInt(),
                r.at(2).toInt(), r.at(3).toInt());
    return r.at(0).toInt() == expected && r.at(1).toInt() == expected && r.at(2).toInt() == 1
        && r.at(3).toInt() == expected;
}

// Presents the readings at once and waits for the arrivals they must bring;
// prints the drain time and the counts.
Drain burstPhase(Rig &rig, const char *label, const QList<InnerModulePeer::Reading> &readings, int arrivals,
                int rings, double bareMean)
{
    const int arrivalsBefore = rig.engine.arrivalCount();
    const int handedBefore = rig.engine.readingsHanded();
    const quint64 statementsBefore = Storage::statementCount();
    const qint64 presented = steadyNs();
    rig.peer.presentTagsAtOnce(readings);
    const bool drained = rig.engine.waitForArrivals(arrivalsBefore + arrivals, kArrivalWaitMs);
    const QList<RunningEngine::Back> backs = rig.engine.arrivals();
    const qint64 lastCommit = backs.isEmpty() ? steadyNs() : backs.last().steadyNs;
    const qint64 lastAnswer = rig.answeredNs(readings.last().ring).first;
    const int handed = rig.engine.readingsHanded() - handedBefore;
    const double statements = double(Storage::statementCount() - statementsBefore);
    const double drainMs = ms(lastCommit - presented);
    std::printf("  %s: %s; %d readings presented, %d handed to the engine, %d arrivals\n"
                "    drain %.0f ms (last tag answer -> last commit %.1f ms); drain / %d bare commits = %.2f\n"
                "    SQL statements: %.0f, %.2f per arrival, %.2f per reading handed\n",
                label, drained ? "drained" : "NOT DRAINED", int(readings.size()), handed,
                rig.engine.arrivalCount() - arrivalsBefore, drainMs, ms(lastCommit - lastAnswer), rings,
                drainMs / (rings * bareMean), statements, statements / std::max(1, arrivals),
                statements / std::max(1, handed));
    return {drained && rig.engine.arrivalCount() - arrivalsBefore == arrivals, drainMs};
}

void burstRow(int rings, int baud, int pigeons, const Drain &first, bool sound, double bareMean)
{
    BenchRow row;
    row.value = BenchRow::ms(first.drainMs);
    if (baud == kUnpaced) {
        row.figure = QStringLiteral("arrival burst: %1 rings drained, peer unpaced, %L2 pigeons").arg(rings).arg(pigeons);
        row.reference = BenchRow::ms(rings * bareMean) + QStringLiteral(" = %1 bare commits").arg(rings);
        row.ratio = first.drainMs / (rings * bareMean);
        row.target = QStringLiteral("none lost, <= %1").arg(kBurstRatioTarget);
        row.met = BenchRow::meets(sound && row.ratio <= kBurstRatioTarget);
    } else {
        const double lineMs = rings * tagAnswerLineMs();
        row.figure = QStringLiteral("arrival burst: %1 rings drained at %2 baud").arg(rings).arg(baud);
        row.reference = BenchRow::ms(lineMs) + QStringLiteral(" line time of %1 tag answers").arg(rings);
        row.ratio = first.drainMs / lineMs;
        row.target = QStringLiteral("none lost");
        row.met = BenchRow::meets(sound);
    }
    row.print();
}

void burst(bool wholeList, int rings, double bareMean, int baud = kBaud, int pigeons = kPigeons)
{
    Rig rig(wholeList, baud, pigeons);
    if (!rig.ok) {
        std::printf("arrival burst: the rig did not start\n");
        return;
    }
    // The reference of the clock's own drain: as many bare commits on the
    // same disk, half right before it and half right after (the disk's
    // speed drifts with whatever else the machine does).
    const auto bareCommits = [&rig](int commits) {
        double totalMs = 0;
        for (double t : bareCommitsMs(rig.db.root().workDir(), commits))
            totalMs += t;
        return totalMs;
    };
    double bareBeforeMs = 0;
    if (baud == kUnpaced)
        bareBeforeMs = bareCommits(rings / 2);
    std::printf("arrival burst, %s, %s, %d pigeons:\n", wholeList ? "whole list each change" : "new readings only",
                baud == kUnpaced ? "peer unpaced" : "peer paced at 9600 baud", pigeons);
    QList<InnerModulePeer::Reading> first;
    for (int i = 0; i < rings; ++i)
        first << InnerModulePeer::Reading{ringOf(i), QStringLiteral("C0DE%1").arg(i, 4, 16, QLatin1Char('0')),
                                          quint16(i), QString()};
    const Drain distinct = burstPhase(rig, "distinct rings", first, rings, rings, bareMean);
    if (baud == kUnpaced) {
        const double bareAfterMs = bareCommits(rings - rings / 2);
        bareMean = (bareBeforeMs + bareAfterMs) / std::max(1, rings);
        std::printf("  %d bare durable commits, half before and half after: %.0f ms; drain / bare = %.2f\n", rings,
                    bareBeforeMs + bareAfterMs, distinct.drainMs / (rings * bareMean));
    }
    bool sound = distinct.drained && storedOnceInOrder(rig, rings);
    // The same rings again, then one new ring whose arrival marks the end:
    // every repeated reading is looked up and dropped.
    QList<InnerModulePeer::Reading> again = first;
    again << InnerModulePeer::Reading{ringOf(rings), QStringLiteral("C0DEFFFF"), 1, QString()};
    const Drain repeated = burstPhase(rig, "repeated readings + 1 new", again, 1, rings, bareMean);
    sound = sound && repeated.drained && storedOnceInOrder(rig, rings + 1);
    if (!wholeList)
        burstRow(rings, baud, pigeons, distinct, sound, bareMean);
}

// Readings held in memory only: the held-arrivals file blocked by a folder
// and the database held by a second connection while kHeldRings rings land
// at once. Until the engine has them stored, each poll fetches the module's
// whole list again and hands it in once more.
struct HeldPoll
{
    int exchanges = 0;
    int getTags = 0;
    int others = 0;
    int bytes = 0;       // commands and their answers
    int answerBytes = 0; // what the peer paces
};

// What the held readings' run showed.
struct HeldRun
{
    // The watched polls: each cycle's wall time (exchange to exchange), the
    // polling thread's CPU time, the commands and bytes.
    std::vector<double> cyclesMs;
    std::vector<double> cpuPerPollMs;
    std::vector<HeldPoll> polls;
    // The polling thread's CPU time per second over the watched polls, and
    // while it fetches lists the engine keeps at once (the line's own cost).
    double cpuMsPerSecond = -1;
    double listCpuMsPerSecond = -1;
    // The readings the engine held meanwhile (in memory only, and in all).
    int heldMin = 0;
    int heldMax = 0;
    int arrivals = 0;
    int handed = 0;
    bool versionKept = false;
    // From the presentation to the first failed store; from freeing the
    // database to the last arrival stored and to the module's version taken.
    double gaveUpMs = -1;
    double storedMs = -1;
    double takenMs = -1;
    bool storedOnce = false;
};

// The answer's size on the line for a command of the module.
int answerBytes(const RingWire::Frame &command)
{
    if (command.group == InnerModulePeer::kGroupRace && command.command == InnerModulePeer::ExchangeInfo)
        return answerFrameBytes(kInfoAnswerDataBytes);
    if (command.group == InnerModulePeer::kGroupRace && command.command == InnerModulePeer::GetTag)
        return answerFrameBytes(kTagAnswerDataBytes);
    return answerFrameBytes(0);
}

// The polls that begin with the exchanges numbered first .. first + count - 1
// (numbered from 0 among every exchange the peer received), each up to the
// next exchange.
std::vector<HeldPoll> splitPolls(const QList<RingWire::Frame> &frames, int first, int count)
{
    std::vector<HeldPoll> polls(size_t(std::max(0, count)));
    int exchange = -1;
    for (const RingWire::Frame &frame : frames) {
        const bool race = frame.group == InnerModulePeer::kGroupRace;
        if (race && frame.command == InnerModulePeer::ExchangeInfo)
            ++exchange;
        const int poll = exchange - first;
        if (poll < 0)
            continue;
        if (poll >= count)
            break;
        HeldPoll &p = polls[size_t(poll)];
        if (race && frame.command == InnerModulePeer::ExchangeInfo)
            ++p.exchanges;
        else if (race && frame.command == InnerModulePeer::GetTag)
            ++p.getTags;
        else
            ++p.others;
        p.bytes += int(frame.raw.size()) + answerBytes(frame);
        p.answerBytes += answerBytes(frame);
    }
    return polls;
}

bool waitUntil(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs)
            return false;
        QThread::msleep(kSampleMs);
    }
    return true;
}

// The tag version the clock reported holding in its latest exchange.
quint32 versionHeld(const Rig &rig)
{
    const QList<RingWire::Frame> exchanges =
        rig.peer.commands(InnerModulePeer::kGroupRace, InnerModulePeer::ExchangeInfo);
    return exchanges.isEmpty() ? 0 : InnerModulePeer::hostInfo(exchanges.last()).tagVer;
}

double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Watches kHeldPolls polls from the next exchange on: each cycle, the
// polling thread's CPU time, the readings the engine holds, and the arrivals
// and hand-ins meanwhile.
void watchHeldPolls(Rig &rig, PigeonBo *bo, clockid_t cpuClock, HeldRun *run)
{
    const int first = rig.exchanges();
    // When exchange first + k was seen, and the polling thread's CPU time then.
    std::vector<qint64> seenNs;
    std::vector<double> seenCpuMs;
    int handedStart = 0;
    run->heldMin = std::numeric_limits<int>::max();
    QElapsedTimer limit;
    limit.start();
    while (int(seenNs.size()) <= kHeldPolls && limit.elapsed() < kArrivalWaitMs) {
        if (int(seenNs.size()) < rig.exchanges() - first) {
            seenNs.push_back(steadyNs());
            seenCpuMs.push_back(cpuMs(cpuClock));
            if (seenNs.size() == 1)
                handedStart = rig.engine.readingsHanded();
            else if (int(seenNs.size()) == kHeldPolls + 1)
                run->handed = rig.engine.readingsHanded() - handedStart;
        }
        if (!seenNs.empty()) {
            for (int held : {bo->heldInMemoryOnly(), bo->heldArrivals()}) {
                run->heldMin = std::min(run->heldMin, held);
                run->heldMax = std::max(run->heldMax, held);
            }
        }
        QThread::msleep(kSampleMs);
    }
    for (size_t k = 1; k < seenNs.size(); ++k) {
        run->cyclesMs.push_back(ms(seenNs[k] - seenNs[k - 1]));
        run->cpuPerPollMs.push_back(seenCpuMs[k] - seenCpuMs[k - 1]);
    }
    if (seenNs.size() > 1)
        run->cpuMsPerSecond = (seenCpuMs.back() - seenCpuMs.front()) * 1000.0 / ms(seenNs.back() - seenNs.front());
    run->polls = splitPolls(rig.peer.frames(), first, int(run->cyclesMs.size()));
    run->arrivals = rig.engine.arrivalCount();
}

void printHeldRun(const HeldRun &run)
{
    std::printf("held in memory only, %d rings (first failed store after %.0f ms):\n", kHeldRings, run.gaveUpMs);
    for (size_t k = 0; k < run.polls.size(); ++k) {
        const HeldPoll &p = run.polls[k];
        std::printf("  poll %zu: cycle %.0f ms, polling thread CPU %.1f ms; %d exchange, %d getTag, %d other; "
                    "%d bytes, line %.0f ms (answers %.0f ms)\n",
                    k + 1, run.cyclesMs[k], run.cpuPerPollMs[k], p.exchanges, p.getTags, p.others, p.bytes,
                    lineMs(p.bytes), lineMs(p.answerBytes));
    }
    std::printf("  polling thread %.2f ms CPU per second (%.2f while it fetches lists kept at once); engine held "
                "%d..%d readings, %d arrivals, %d readings handed (%.1f per poll); module's version %s\n"
                "  database freed: %d stored after %.0f ms, version taken after %.0f ms; stored once: %s\n",
                run.cpuMsPerSecond, run.listCpuMsPerSecond, run.heldMin, run.heldMax, run.arrivals, run.handed,
                double(run.handed) / std::max<size_t>(1, run.polls.size()),
                run.versionKept ? "kept by the module" : "TAKEN", kHeldRings, run.storedMs, run.takenMs,
                run.storedOnce ? "yes" : "NO");
}

void heldRows(const HeldRun &run)
{
    const int polls = int(run.polls.size());
    int commands = 0;
    int bytes = 0;
    int answerBytes = 0;
    bool exact = polls == kHeldPolls;
    for (const HeldPoll &p : run.polls) {
        commands += p.exchanges + p.getTags + p.others;
        bytes += p.bytes;
        answerBytes += p.answerBytes;
        exact = exact && p.exchanges == 1 && p.getTags == kHeldRings && p.others == 0;
    }
    const double perPoll = double(commands) / std::max(1, polls);
    const double bytesPerPoll = double(bytes) / std::max(1, polls);
    const double pollLineMs = lineMs(int(bytesPerPoll + 0.5));
    // The peer paces only its answers: a cycle takes the poll period and
    // their line time.
    const double cycleRefMs = kPollMs + lineMs(int(double(answerBytes) / std::max(1, polls) + 0.5));
    const double cycleMax = percentile(run.cyclesMs, 1.0);
    const int waited = int(std::count_if(run.cyclesMs.cbegin(), run.cyclesMs.cend(),
                                         [cycleRefMs](double c) { return c > cycleRefMs + kKeptWaitMs / 2; }));

    const QString held = QStringLiteral("readings held in memory only (%1 rings, %2 polls)").arg(kHeldRings).arg(polls);
    BenchRow row;
    row.figure = held + QStringLiteral(": module commands per poll");
    row.value = QString::number(perPoll, 'f', 1);
    row.reference = QStringLiteral("one exchange + %1 getTag = %2").arg(kHeldRings).arg(kHeldRings + 1);
    row.ratio = perPoll / (kHeldRings + 1);
    row.target = QStringLiteral("exactly that in every poll");
    row.met = BenchRow::meets(exact);
    row.print();

    row = BenchRow();
    row.figure = held + QStringLiteral(": bytes and line time per poll at %1 baud").arg(kBaud);
    row.value = BenchRow::ms(pollLineMs) + QStringLiteral(", %1 bytes").arg(bytesPerPoll, 0, 'f', 0);
    row.reference = QStringLiteral("%1 ms poll period").arg(kPollMs);
    row.ratio = pollLineMs / kPollMs;
    row.print();

    row = BenchRow();
    row.figure = held
        + QStringLiteral(": poll cycle, worst (p50 %1; %2 of %3 waited for a store)")
              .arg(BenchRow::ms(percentile(run.cyclesMs, 0.5)))
              .arg(waited)
              .arg(polls);
    row.value = BenchRow::ms(cycleMax);
    row.reference = BenchRow::ms(cycleRefMs) + QStringLiteral(" = poll period + line time of the list's answers");
    row.ratio = cycleMax / cycleRefMs;
    row.target = QStringLiteral("<= %1 x ref + %2 ms store wait").arg(kCycleSlack).arg(kKeptWaitMs);
    row.met = BenchRow::meets(polls == kHeldPolls && cycleMax <= kCycleSlack * cycleRefMs + kKeptWaitMs);
    row.print();

    row = BenchRow();
    row.figure = held
        + QStringLiteral(": polling thread CPU per second (%1% of a core)").arg(run.cpuMsPerSecond / 10.0, 0, 'f', 1);
    row.value = BenchRow::ms(run.cpuMsPerSecond);
    row.reference = BenchRow::ms(run.listCpuMsPerSecond)
        + QStringLiteral(" per second fetching %1-ring lists kept at once").arg(kHeldRings);
    row.ratio = run.listCpuMsPerSecond > 0 ? run.cpuMsPerSecond / run.listCpuMsPerSecond : -1;
    row.target = QStringLiteral("< %1 ms: a tenth of a core").arg(kHeldCpuTargetMs);
    row.met = BenchRow::meets(run.cpuMsPerSecond >= 0 && run.cpuMsPerSecond < kHeldCpuTargetMs);
    row.print();

    row = BenchRow();
    row.figure = held + QStringLiteral(": readings the engine holds, module's tag version");
    row.value = QStringLiteral("%1..%2 held, version %3")
                    .arg(run.heldMin)
                    .arg(run.heldMax)
                    .arg(run.versionKept ? QStringLiteral("kept") : QStringLiteral("taken"));
    row.reference = QStringLiteral("%1 rings presented").arg(kHeldRings);
    row.target = QStringLiteral("%1 throughout, no arrival, version never taken").arg(kHeldRings);
    row.met = BenchRow::meets(run.heldMin == kHeldRings && run.heldMax == kHeldRings && run.arrivals == 0
                              && run.versionKept);
    row.print();

    // Freed during the engine's pause between tries, the readings are stored
    // at its next try, and the list the reader is fetching then is handed in
    // at its end: kept, the version goes with the next exchange.
    const double takenRefMs = kArrivalRetryMs + cycleRefMs;
    row = BenchRow();
    row.figure =
        QStringLiteral("held readings: database freed to the module's version taken, %1 rings").arg(kHeldRings);
    row.value = BenchRow::ms(run.takenMs);
    row.reference = BenchRow::ms(takenRefMs) + QStringLiteral(" = retry pause + poll cycle");
    row.ratio = run.takenMs >= 0 ? run.takenMs / takenRefMs : -1;
    row.target = QStringLiteral("<= ref, each ring stored once");
    row.met = BenchRow::meets(run.takenMs >= 0 && run.takenMs <= takenRefMs && run.storedOnce);
    row.print();
}

// The polling thread's CPU time per second while it fetches lists of
// kHeldRings rings of no pigeon, which the engine is done with at once: from
// each list's presentation until the clock reports its version taken.
double keptListCpu(Rig &rig, clockid_t cpuClock)
{
    double totalCpuMs = 0;
    double totalMs = 0;
    for (int list = 0; list < kReferenceLists; ++list) {
        QStringList strays;
        for (int i = 0; i < kHeldRings; ++i)
            strays << ringOf(kPigeons + 1 + list * kHeldRings + i);
        const double cpuStart = cpuMs(cpuClock);
        const qint64 start = steadyNs();
        rig.peer.presentTags(strays);
        const quint32 version = rig.peer.tagVersion();
        if (!waitUntil([&rig, version] { return versionHeld(rig) >= version; }, kArrivalWaitMs))
            return -1;
        const double listMs = ms(steadyNs() - start);
        const double listCpuMs = cpuMs(cpuClock) - cpuStart;
        std::printf("a list of %d rings of no pigeon, kept at once: presented to version taken %.0f ms, polling "
                    "thread CPU %.1f ms\n",
                    kHeldRings, listMs, listCpuMs);
        totalCpuMs += listCpuMs;
        totalMs += listMs;
    }
    return totalMs > 0 ? totalCpuMs * 1000.0 / totalMs : -1;
}

// Holds the database, presents the rings and waits until the engine's first
// try has failed and it holds them all in memory only. *listVersion: the
// module's tag version with them.
bool holdReadings(Rig &rig, PigeonBo *bo, quint32 *listVersion, HeldRun *run)
{
    if (!rig.db.exec(QStringLiteral("BEGIN EXCLUSIVE")))
        return false;
    failedStores = 0;
    QList<InnerModulePeer::Reading> readings;
    for (int i = 0; i < kHeldRings; ++i)
        readings << InnerModulePeer::Reading{ringOf(i), QStringLiteral("C0DE%1").arg(i, 4, 16, QLatin1Char('0')),
                                             quint16(i), QString()};
    const qint64 presented = steadyNs();
    rig.peer.presentTagsAtOnce(readings);
    *listVersion = rig.peer.tagVersion();
    // The first try ends after the database's whole busy wait.
    if (!waitUntil([bo] { return failedStores > 0 && bo->heldInMemoryOnly() == kHeldRings; }, kArrivalWaitMs))
        return false;
    run->gaveUpMs = ms(steadyNs() - presented);
    return true;
}

// Frees the database: the arrivals stored, the version taken, and two polls
// more in which the module hands nothing again and nothing is stored twice.
void freeDatabase(Rig &rig, PigeonBo *bo, quint32 listVersion, HeldRun *run)
{
    const qint64 released = steadyNs();
    rig.db.exec(QStringLiteral("ROLLBACK"));
    const bool stored = rig.engine.waitForArrivals(kHeldRings, kArrivalWaitMs);
    if (stored)
        run->storedMs = ms(rig.engine.arrivals().last().steadyNs - released);
    if (waitUntil([&rig, listVersion] { return versionHeld(rig) >= listVersion; }, kArrivalWaitMs))
        run->takenMs = ms(steadyNs() - released);
    const int after = rig.exchanges();
    waitUntil([&rig, after] { return rig.exchanges() >= after + 2; }, kArrivalWaitMs);
    run->storedOnce = stored && rig.engine.arrivalCount() == kHeldRings && bo->heldArrivals() == 0
        && storedOnceInOrder(rig, kHeldRings);
}

void heldInMemory()
{
    std::atomic<bool> threadSeen{false};
    pthread_t pollThread{};
    RigOptions options;
    options.heldFileBlocked = true;
    // tagScaned leaves the engine in the thread that hands the readings in:
    // the polling thread.
    options.engineSetup = [&threadSeen, &pollThread](PigeonBo &bo) {
        QObject::connect(
            &bo, &PigeonBo::tagScaned, &bo,
            [&threadSeen, &pollThread] {
                if (!threadSeen) {
                    pollThread = pthread_self();
                    threadSeen = true;
                }
            },
            Qt::DirectConnection);
    };
    Rig rig(false, kBaud, kPigeons, std::move(options));
    PigeonBo *bo = rig.engine.engine();
    // A ring of no pigeon shows the polling thread; then lists of such rings,
    // read while the database is free, show what fetching a list costs it.
    rig.peer.presentTag(ringOf(kPigeons));
    clockid_t cpuClock{};
    if (!rig.ok || !bo || !waitUntil([&threadSeen] { return threadSeen.load(); }, kArrivalWaitMs)
        || pthread_getcpuclockid(pollThread, &cpuClock) != 0
        || !waitUntil([&rig] { return versionHeld(rig) >= rig.peer.tagVersion(); }, kArrivalWaitMs)) {
        std::printf("held readings: the rig did not start\n");
        return;
    }
    HeldRun run;
    run.listCpuMsPerSecond = keptListCpu(rig, cpuClock);
    quint32 listVersion = 0;
    if (!holdReadings(rig, bo, &listVersion, &run)) {
        std::printf("held readings: the engine did not hold the %d readings in memory only\n", kHeldRings);
        rig.db.exec(QStringLiteral("ROLLBACK"));
        return;
    }
    watchHeldPolls(rig, bo, cpuClock, &run);
    run.versionKept = versionHeld(rig) < listVersion;
    freeDatabase(rig, bo, listVersion, &run);
    printHeldRun(run);
    heldRows(run);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    qRegisterMetaType<LFTAG_INFO>("LFTAG_INFO");
    qRegisterMetaType<PigeonRecord>("PigeonRecord");
    int rings = 500;
    int samples = 100;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--burst"))
            rings = std::clamp(args.at(i + 1).toInt(), 1, kPigeons - 1);
        else if (args.at(i) == QLatin1String("--samples"))
            samples = std::clamp(args.at(i + 1).toInt(), 1, kPigeons - 1);
    }

    Bare bare;
    {
        StorageFixture place; // the same kind of directory the rigs use
        const std::vector<double> commits = bareCommitsMs(place.root().workDir(), kBareCommits);
        bare.p50 = percentile(commits, 0.5);
        bare.p99 = percentile(commits, 0.99);
        for (double t : commits)
            bare.mean += t;
        bare.mean /= std::max<size_t>(1, commits.size());
        std::printf("bare durable single-row commit: n=%zu p50=%.2f ms p99=%.2f ms mean=%.2f ms\n", commits.size(),
                    bare.p50, bare.p99, bare.mean);
    }
    const Latency small = latency(false, samples);
    latency(false, samples, kBigLoft);
    // The whole list costs one getTag per listed reading at every change, so
    // its latency run is kept shorter.
    latency(true, std::max(1, samples / 3));
    for (int n : {10, 50, 500})
        nthArrival(n, small.periodMs);
    burst(false, rings, bare.mean, kUnpaced);
    burst(false, rings, bare.mean, kUnpaced, kBigLoft);
    burst(false, rings, bare.mean);
    burst(true, rings, bare.mean);
    heldInMemory();
    return 0;
}
