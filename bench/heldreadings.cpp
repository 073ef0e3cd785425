// Readings held in memory only, a section of the arrival benchmark: the
// held-arrivals file unusable (a folder in its place) and the database held
// by a second connection (BEGIN EXCLUSIVE), 50 rings presented at once. The
// reader takes the module's tag version only once the clock keeps every
// reading; until then it keeps the readings it fetched, with their first
// times, and a poll fetches only what is new. Once the engine's first try
// has failed, 8 polls are watched:
// - module commands per poll: one exchange, and no getTag while nothing
//   lands;
// - bytes and line time per poll at 9600 baud (commands and answers),
//   against the 100 ms poll period;
// - the poll cycle (exchange to exchange), worst of the 8, against the poll
//   period plus the line time of the exchange's answer (the peer paces only
//   its answers): a hand-in never waits for the engine to store;
// - the polling thread's CPU time per second over the 8 polls, beside the
//   same thread fetching lists of 50 rings of no pigeon (which the engine is
//   done with at once) while the database is free; the target is a share of
//   one core (under a tenth), since identical lists cost that thread several
//   times more or less from one to the next on a shared host;
// - the readings the engine holds: 50 throughout (a list handed again holds
//   nothing twice), no arrival, and the module's tag version never taken;
// - a pigeon landing meanwhile: the delay from its landing to the time it is
//   stamped with, with 50 and with 200 readings held, against the same with
//   nothing held, in one run (each landing set at another point of the poll
//   cycle); within 1.2 times of it;
// then the database is freed: the time until the version is taken, within
// the engine's pause between tries and one poll cycle, with every ring
// stored exactly once, orders 1 to the last.

#include "heldreadings.h"

#include "arrivalrig.h"
#include "benchrow.h"

#include "race/arrivalbounds.h"
#include "race/arrivaljournal.h"
#include "race/pigeonbo.h"

#include "ringwire.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

#include <pthread.h>
#include <time.h>

namespace ArrivalBench {

namespace {
// Readings held in memory only: the rings presented, the polls watched, how
// often the watcher samples, and the engine's pause between tries of a
// failed store as in service.
constexpr int kHeldRings = 50;
constexpr int kMoreHeldRings = 200;
constexpr int kHeldPolls = 8;
constexpr int kSampleMs = 2;
constexpr int kArrivalRetryMs = ArrivalBounds::kRetryDelayMs;
// Landings, one at a time, each at another point of the poll cycle.
constexpr int kLandings = 10;
constexpr double kLandingTarget = 1.2;
// A poll cycle may run this much past the poll period and its answers' line
// time (the scheduler's share).
constexpr double kCycleSlack = 1.1;
// The polling thread's CPU time while readings are held, beside the same
// thread fetching this many lists that the engine keeps at once; the target
// is a share of one core (ms per second).
constexpr int kReferenceLists = 4;
constexpr double kHeldCpuTargetMs = 100.0;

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
    // Landing to stamp of single rings: nothing held, 50 held, 200 held.
    std::vector<double> landingMs[3];
    int presented = 0; // rings of the loft presented in all
};

// The stamp of each reading as the engine first showed it, by ring.
struct Stamps
{
    QMutex mutex;
    QHash<QString, qint64> byRing;
    void note(const LFTAG_INFO &tag)
    {
        QMutexLocker lock(&mutex);
        if (!byRing.contains(tag.eRing))
            byRing.insert(tag.eRing, tag.time);
    }
    qint64 of(const QString &ring)
    {
        QMutexLocker lock(&mutex);
        return byRing.value(ring, -1);
    }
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

// The tag version the clock reported holding in its latest exchange.
quint32 versionHeld(const Rig &rig)
{
    const QList<RingWire::Frame> exchanges =
        rig.peer.commands(InnerModulePeer::kGroupRace, InnerModulePeer::ExchangeInfo);
    return exchanges.isEmpty() ? 0 : InnerModulePeer::hostInfo(exchanges.last()).tagVer;
}

// Watches kHeldPolls polls from the next exchange on: each cycle, the
// polling thread's CPU time, the readings the engine holds, and the arrivals
// and hand-ins meanwhile.
void watchHeldPolls(Rig &rig, PigeonBo *bo, clockid_t cpuClock, HeldRun *run)
{
    const int first = rig.exchanges();
    const int arrivalsBefore = rig.engine.arrivalCount();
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
    run->arrivals = rig.engine.arrivalCount() - arrivalsBefore;
}

const char *const kLandingNames[3] = {"nothing held", "50 held", "200 held"};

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
                "%d..%d readings, %d arrivals, %d readings handed (%.1f per poll); module's version %s\n",
                run.cpuMsPerSecond, run.listCpuMsPerSecond, run.heldMin, run.heldMax, run.arrivals, run.handed,
                double(run.handed) / std::max<size_t>(1, run.polls.size()),
                run.versionKept ? "kept by the module" : "TAKEN");
    for (int c = 0; c < 3; ++c) {
        std::printf("  landing to stamp, %s:", kLandingNames[c]);
        for (double d : run.landingMs[c])
            std::printf(" %.0f", d);
        std::printf(" ms; mean %.1f ms\n", meanOf(run.landingMs[c]));
    }
    std::printf("  database freed: %d stored after %.0f ms, version taken after %.0f ms; stored once: %s\n",
                run.presented, run.storedMs, run.takenMs, run.storedOnce ? "yes" : "NO");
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
        exact = exact && p.exchanges == 1 && p.getTags == 0 && p.others == 0;
    }
    const double perPoll = double(commands) / std::max(1, polls);
    const double bytesPerPoll = double(bytes) / std::max(1, polls);
    const double pollLineMs = lineMs(int(bytesPerPoll + 0.5));
    // The peer paces only its answers: a cycle takes the poll period and
    // their line time.
    const double cycleRefMs = kPollMs + lineMs(int(double(answerBytes) / std::max(1, polls) + 0.5));
    const double cycleMax = percentile(run.cyclesMs, 1.0);

    const QString held = QStringLiteral("readings held in memory only (%1 rings, %2 polls)").arg(kHeldRings).arg(polls);
    BenchRow row;
    row.figure = held + QStringLiteral(": module commands per poll");
    row.value = QString::number(perPoll, 'f', 1);
    row.reference = QStringLiteral("one exchange, no getTag while nothing lands");
    row.ratio = perPoll;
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
    row.figure = held + QStringLiteral(": poll cycle, worst (p50 %1)").arg(BenchRow::ms(percentile(run.cyclesMs, 0.5)));
    row.value = BenchRow::ms(cycleMax);
    row.reference = BenchRow::ms(cycleRefMs) + QStringLiteral(" = poll period + line time of the exchange's answer");
    row.ratio = cycleMax / cycleRefMs;
    row.target = QStringLiteral("<= %1 x ref: no hand-in waits for a store").arg(kCycleSlack);
    row.met = BenchRow::meets(polls == kHeldPolls && cycleMax <= kCycleSlack * cycleRefMs);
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

    // A pigeon that lands while readings are held is stamped as soon as with
    // none held: the next poll fetches it alone.
    const double reference = meanOf(run.landingMs[0]);
    for (int c = 1; c < 3; ++c) {
        const double mean = meanOf(run.landingMs[c]);
        row = BenchRow();
        row.figure = QStringLiteral("held readings: a landing to its time at %1 baud, %2 (mean of %3)")
                         .arg(kBaud)
                         .arg(QLatin1String(kLandingNames[c]))
                         .arg(run.landingMs[c].size());
        row.value = BenchRow::ms(mean);
        row.reference = BenchRow::ms(reference) + QStringLiteral(" with nothing held, same run");
        row.ratio = reference > 0 && mean >= 0 ? mean / reference : -1;
        row.target = QStringLiteral("<= %1 x ref").arg(kLandingTarget);
        row.met = BenchRow::meets(int(run.landingMs[c].size()) == kLandings && row.ratio >= 0
                                  && row.ratio <= kLandingTarget);
        row.print();
    }

    // Freed during the engine's pause between tries, the readings are stored
    // at its next try, and the list is handed in kept at the next poll: the
    // version goes with the exchange after it.
    const double takenRefMs = kArrivalRetryMs + 2 * cycleRefMs;
    row = BenchRow();
    row.figure = QStringLiteral("held readings: database freed to the module's version taken, %1 rings")
                     .arg(run.presented);
    row.value = BenchRow::ms(run.takenMs);
    row.reference = BenchRow::ms(takenRefMs) + QStringLiteral(" = retry pause + two poll cycles");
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

// Rings of the loft not presented before, count of them, as landings at once.
QList<InnerModulePeer::Reading> nextReadings(HeldRun *run, int count)
{
    QList<InnerModulePeer::Reading> readings;
    for (int i = 0; i < count; ++i, ++run->presented)
        readings << InnerModulePeer::Reading{ringOf(run->presented),
                                             QStringLiteral("C0DE%1").arg(run->presented, 4, 16, QLatin1Char('0')),
                                             quint16(run->presented), QString()};
    return readings;
}

// Single pigeons landing one after another, each at another point of the
// poll cycle (the n-th a tenth of the period later after an exchange than
// the one before): from the landing to the time the reading is stamped with.
bool land(Rig &rig, Stamps *stamps, HeldRun *run, std::vector<double> *delaysMs)
{
    for (int k = 0; k < kLandings; ++k) {
        const int exchanges = rig.exchanges();
        if (!waitUntil([&rig, exchanges] { return rig.exchanges() > exchanges; }, kArrivalWaitMs))
            return false;
        QThread::msleep(k * kPollMs / kLandings);
        const QString ring = ringOf(run->presented);
        const QList<InnerModulePeer::Reading> one = nextReadings(run, 1);
        const qint64 landed = QDateTime::currentMSecsSinceEpoch();
        rig.peer.presentTagsAtOnce(one);
        if (!waitUntil([stamps, &ring] { return stamps->of(ring) >= 0; }, kArrivalWaitMs))
            return false;
        delaysMs->push_back(double(stamps->of(ring) - landed));
    }
    return true;
}

// Holds the database, presents the rings and waits until the engine's first
// try has failed and it holds them all in memory only.
bool holdReadings(Rig &rig, PigeonBo *bo, HeldRun *run)
{
    if (!rig.db.exec(QStringLiteral("BEGIN EXCLUSIVE")))
        return false;
    failedStores = 0;
    const qint64 presented = steadyNs();
    rig.peer.presentTagsAtOnce(nextReadings(run, kHeldRings));
    // The first try ends after the database's whole busy wait.
    if (!waitUntil([bo] { return failedStores > 0 && bo->heldInMemoryOnly() == kHeldRings; }, kArrivalWaitMs))
        return false;
    run->gaveUpMs = ms(steadyNs() - presented);
    return true;
}

// Frees the database: the arrivals stored, the version taken, and two polls
// more in which the module hands nothing again and nothing is stored twice.
void freeDatabase(Rig &rig, PigeonBo *bo, HeldRun *run)
{
    const quint32 listVersion = rig.peer.tagVersion();
    const qint64 released = steadyNs();
    rig.db.exec(QStringLiteral("ROLLBACK"));
    const bool stored = rig.engine.waitForArrivals(run->presented, kArrivalWaitMs);
    if (stored)
        run->storedMs = ms(rig.engine.arrivals().last().steadyNs - released);
    if (waitUntil([&rig, listVersion] { return versionHeld(rig) >= listVersion; }, kArrivalWaitMs))
        run->takenMs = ms(steadyNs() - released);
    const int after = rig.exchanges();
    waitUntil([&rig, after] { return rig.exchanges() >= after + 2; }, kArrivalWaitMs);
    run->storedOnce = stored && rig.engine.arrivalCount() == run->presented && bo->heldArrivals() == 0
        && storedOnceInOrder(rig, run->presented);
}

// The run after the rig started: landings with nothing held, 50 readings
// held and their polls watched, landings, 200 held, landings, the database
// freed. False where the engine did not hold what it should.
bool heldRun(Rig &rig, PigeonBo *bo, clockid_t cpuClock, Stamps *stamps, HeldRun *run)
{
    if (!land(rig, stamps, run, &run->landingMs[0]))
        return false;
    // A landing is stamped when it is handed in, before it is stored: the
    // last one, still on its way to the database when the hold begins,
    // would be held with the 50.
    if (!rig.engine.waitForArrivals(run->presented, kArrivalWaitMs))
        return false;
    if (!holdReadings(rig, bo, run))
        return false;
    watchHeldPolls(rig, bo, cpuClock, run);
    run->versionKept = versionHeld(rig) < rig.peer.tagVersion();
    if (!land(rig, stamps, run, &run->landingMs[1]))
        return false;
    // Every ring presented since the hold is held. Counted from what was
    // presented: the last landing, stamped, may not count as held in memory
    // only yet (it is offered to the file after it is shown).
    const int heldNow = run->presented - rig.engine.arrivalCount();
    rig.peer.presentTagsAtOnce(nextReadings(run, kMoreHeldRings - heldNow));
    if (!waitUntil([bo] { return bo->heldInMemoryOnly() == kMoreHeldRings; }, kArrivalWaitMs))
        return false;
    return land(rig, stamps, run, &run->landingMs[2]);
}

} // namespace

void heldInMemory()
{
    std::atomic<bool> threadSeen{false};
    pthread_t pollThread{};
    Stamps stamps;
    RigOptions options;
    options.heldFileBlocked = true;
    // tagScaned leaves the engine in the thread that hands the readings in:
    // the polling thread. It carries each reading's stamp.
    options.engineSetup = [&threadSeen, &pollThread, &stamps](PigeonBo &bo) {
        QObject::connect(
            &bo, &PigeonBo::tagScaned, &bo,
            [&threadSeen, &pollThread, &stamps](const LFTAG_INFO &tag) {
                stamps.note(tag);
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
    if (!heldRun(rig, bo, cpuClock, &stamps, &run)) {
        std::printf("held readings: the engine did not hold the readings in memory only, or a landing was not "
                    "read\n");
        rig.db.exec(QStringLiteral("ROLLBACK"));
        return;
    }
    freeDatabase(rig, bo, &run);
    printHeldRun(run);
    heldRows(run);
}

} // namespace ArrivalBench
