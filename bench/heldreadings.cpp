// Readings held in memory only, a section of the arrival benchmark: the
// held-arrivals file unusable (a folder in its place) and the database held
// by a second connection (BEGIN EXCLUSIVE), 50 rings presented at once. The
// reader takes the module's tag version only once the clock keeps every
// reading, so until then each poll fetches the whole list again and hands it
// in once more. Once the engine's first try has failed (after the database's
// busy wait; its pause between tries is the one of service), 8 polls are
// watched:
// - module commands per poll: one exchange and 50 getTag, in every poll;
// - bytes and line time per poll at 9600 baud (commands and answers),
//   against the 100 ms poll period: the line hardly rests;
// - the poll cycle (exchange to exchange), worst of the 8, against the poll
//   period plus the line time of the list's answers (the peer paces only
//   those): a poll whose hand-in falls in a try of the engine waits for that
//   try, at most the engine's own bound of 2 s, so the target is a tenth
//   past the reference plus those 2 s;
// - the polling thread's CPU time per second over the 8 polls, beside the
//   same thread fetching lists of 50 rings of no pigeon (which the engine is
//   done with at once) while the database is free: it wakes for the bytes of
//   the paced answers either way, and the hand-ins and the waits add little.
//   Identical lists cost it several times more or less from one to the next
//   on a shared host, so the target is a share of one core: under a tenth
//   (100 ms per second), although the held state keeps the line busy for as
//   long as it lasts;
// - the readings the engine holds: 50 throughout (a list handed again holds
//   nothing twice), no arrival, and the module's tag version never taken
//   meanwhile;
// then the database is freed: the time until the version is taken, within
// the engine's pause between tries and one poll cycle (freed in that pause,
// the readings are stored at the next try and the list fetched then is
// kept), with every ring stored exactly once, orders 1 to 50.

#include "heldreadings.h"

#include "arrivalrig.h"
#include "benchrow.h"

#include "race/arrivaljournal.h"
#include "race/pigeonbo.h"

#include "ringwire.h"

#include <QElapsedTimer>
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

} // namespace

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

} // namespace ArrivalBench
