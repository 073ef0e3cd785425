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
// The headline figures go to the runner's table (latency in the new-readings
// mode at 5,000 and at 20,000 pigeons: presentation and tag answer to commit;
// the Nth arrivals; the bursts, each checked for every ring stored exactly
// once with consecutive orders and no arrival from the repeated readings;
// the held readings' polls, heldreadings.cpp, and the hand-ins beside them,
// heldhandins.cpp; the club connector's removals, connectorremoval.cpp).
// Runs on a simulated root in a temporary directory; the host is never
// touched. Usage: bench_arrival [--burst N] [--samples N] [--section NAME]
// (--section held runs only the section of readings held in memory only,
// --section removal only the connector's removals, --section modulelife only
// the new connection to a module with a long life, modulelifebench.cpp).
#include "arrivalrig.h"
#include "barecommit.h"
#include "benchrow.h"
#include "connectorremoval.h"
#include "heldhandins.h"
#include "heldreadings.h"
#include "modulelifebench.h"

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
using namespace ArrivalBench;

constexpr int kBigLoft = 20000;
constexpr int kBareCommits = 200;
// Bare commits taken after each latency sample: p99 of the reference is then
// not one single commit's.
constexpr int kBareCommitsPerSample = 3;
constexpr int kMaxJitterMs = kPollMs; // presentations fall anywhere in a poll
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

// Readings held in memory only: the polls that keep them, and the
// hand-ins beside them.
void heldSection()
{
    heldInMemory();
    heldHandIns();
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
    QString section;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--burst"))
            rings = std::clamp(args.at(i + 1).toInt(), 1, kPigeons - 1);
        else if (args.at(i) == QLatin1String("--samples"))
            samples = std::clamp(args.at(i + 1).toInt(), 1, kPigeons - 1);
        else if (args.at(i) == QLatin1String("--section"))
            section = args.at(i + 1);
    }
    if (section == QLatin1String("modulelife")) {
        ArrivalBench::moduleLifeAtConnection();
        return 0;
    }
    if (section == QLatin1String("held")) {
        heldSection();
        return 0;
    }
    if (section == QLatin1String("removal")) {
        connectorRemovals();
        return 0;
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
    heldSection();
    connectorRemovals();
    ArrivalBench::moduleLifeAtConnection();
    return 0;
}
