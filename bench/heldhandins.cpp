// Hand-ins while readings are held in memory only, a section of the arrival
// benchmark beside heldreadings.cpp: the held-arrivals file unusable (a
// folder in its place), the database held by a second connection (BEGIN
// EXCLUSIVE) and the engine's stores giving up after a short busy wait.
// What the clock holds must not slow what it is handed:
// - the club connector's poll, on the real link thread in connector mode
//   ("channelMode" 1) against the router peer as connector reader, paced at
//   115200 baud as the line is: kPolls polls with an empty reader and the
//   engine free, then kPolls with 200 records the clock does not keep (the
//   reader keeps them, and each poll hands them in again), in one run. A
//   poll is a cycle from one status request to the next less the link's
//   50 ms pause (the status exchange and the hand-in); with it the link
//   thread's CPU time over the cycle. p50 and worst; held p50 within 1.2
//   times of nothing held, and while held each poll one status and no
//   record request;
// - one notifyTagsScaned from a plain thread, as a reader's thread calls
//   it, with 50 and with 5,000 readings held: its wall and thread CPU time,
//   mean and worst of kHandIns calls, for a list of one new reading
//   (another reader's landing), within 1.2 times of the 50 case, and for
//   the holding reader's whole list handed again with one new reading, per
//   reading within 1.5 times of the 50 case.

#include "heldhandins.h"

#include "arrivalrig.h"
#include "benchrow.h"

#include "club/morlanprotolprocess.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "race/arrivaljournal.h"
#include "race/pigeonbo.h"
#include "storage/storage.h"

#include "clubportpeer.h"
#include "connectorreader.h"
#include "runningengine.h"
#include "storagefixture.h"

#include <QDir>
#include <QLocale>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include <pthread.h>
#include <time.h>

namespace ArrivalBench {

namespace {
// The link's pause between connector polls: a poll is what a cycle takes
// beyond it.
constexpr double kConnectorPauseMs = 50.0;
constexpr int kConnectorBaud = 115200;
constexpr int kConnectorRecords = 200;
constexpr int kPolls = 40;
constexpr double kPollTarget = 1.2;
// The stores of the engine (and the link's reads) under the held database
// give up after this busy wait; the service's own is longer, and the
// hand-ins never wait for a store either way.
const char kShortBusy[] = "QSQLITE_BUSY_TIMEOUT=100";
constexpr int kReadyMs = 10000;
constexpr int kStopMs = 10000;
// Readings held and calls timed for the engine's hand-in.
constexpr int kFewHeld = 50;
constexpr int kManyHeld = 5000;
constexpr int kHandIns = 100;
// One new reading's calls are timed in this many runs of each count, taken
// in turn and pooled.
constexpr int kOneNewRounds = 3;
// A reader's thread hands in once per poll: the calls are apart, so that
// each finds the engine as a reader's would rather than straight after the
// last one.
constexpr int kHandInGapMs = 10;
constexpr double kOneNewTarget = 1.2;
constexpr double kPerReadingTarget = 1.5;

QString us(double ms)
{
    return QString::number(ms * 1000.0, 'f', ms < 0.1 ? 1 : 0) + QStringLiteral(" µs");
}

// One status request as the connector reader saw it arrive (before its
// answer): when, the link thread's CPU time then, and the reader's commands
// received so far.
struct StatusSeen
{
    qint64 ns = 0;
    double cpuMs = 0;
    int statuses = 0;
    int records = 0;
    int commands = 0;
};

struct StatusProbe
{
    clockid_t linkCpu{};
    int wanted = 0;
    std::mutex mutex;
    std::condition_variable full;
    std::vector<StatusSeen> seen;
};

// Notes the status requests from the reader's own thread, one after the
// other, until the probe has what it wants.
void armProbe(ConnectorReader &reader, const std::shared_ptr<StatusProbe> &probe)
{
    reader.afterNextStatus([probe](ConnectorReader &r) {
        StatusSeen seen;
        seen.ns = steadyNs();
        seen.cpuMs = cpuMs(probe->linkCpu);
        const QList<ConnectorReader::Received> received = r.received();
        seen.commands = int(received.size());
        for (const ConnectorReader::Received &command : received) {
            const int code = (command.group << 8) | command.command;
            seen.statuses += code == ConnectorReader::Status ? 1 : 0;
            seen.records += code == ConnectorReader::Record ? 1 : 0;
        }
        bool more = false;
        {
            std::lock_guard<std::mutex> lock(probe->mutex);
            probe->seen.push_back(seen);
            more = int(probe->seen.size()) < probe->wanted;
        }
        if (more)
            armProbe(r, probe);
        else
            probe->full.notify_all();
    });
}

std::vector<StatusSeen> watchStatuses(ConnectorReader &reader, clockid_t linkCpu, int count)
{
    auto probe = std::make_shared<StatusProbe>();
    probe->linkCpu = linkCpu;
    probe->wanted = count;
    armProbe(reader, probe);
    std::unique_lock<std::mutex> lock(probe->mutex);
    probe->full.wait_for(lock, std::chrono::milliseconds(kArrivalWaitMs),
                         [&probe] { return int(probe->seen.size()) >= probe->wanted; });
    return probe->seen;
}

// The polls between the statuses seen: wall time beyond the pause, the link
// thread's CPU time, and the commands each sent.
struct PollPhase
{
    std::vector<double> pollMs;
    std::vector<double> cpuMs;
    int statuses = 0;
    int records = 0;
    int others = 0;
    bool onlyStatus = true; // every poll one status and nothing else
    double lineBytesPerPoll = 0;
};

PollPhase pollPhase(const std::vector<StatusSeen> &seen, qint64 lineBytes)
{
    PollPhase phase;
    for (size_t k = 1; k < seen.size(); ++k) {
        phase.pollMs.push_back(ms(seen[k].ns - seen[k - 1].ns) - kConnectorPauseMs);
        phase.cpuMs.push_back(seen[k].cpuMs - seen[k - 1].cpuMs);
        const int statuses = seen[k].statuses - seen[k - 1].statuses;
        const int records = seen[k].records - seen[k - 1].records;
        const int others = seen[k].commands - seen[k - 1].commands - statuses - records;
        phase.statuses += statuses;
        phase.records += records;
        phase.others += others;
        phase.onlyStatus = phase.onlyStatus && statuses == 1 && records == 0 && others == 0;
    }
    phase.onlyStatus = phase.onlyStatus && !phase.pollMs.empty();
    phase.lineBytesPerPoll = double(lineBytes) / std::max<size_t>(1, phase.pollMs.size());
    return phase;
}

// The link in connector mode against the connector reader, the engine in
// its thread, on a loft of kConnectorRecords pigeons in a running race with
// the held-arrivals file blocked.
class ConnectorRig
{
public:
    ConnectorRig();
    ~ConnectorRig();
    ConnectorRig(const ConnectorRig &) = delete;
    ConnectorRig &operator=(const ConnectorRig &) = delete;

    qint64 lineBytes() const { return peer.bytesReceived() + peer.bytesSent(); }

    StorageFixture db;
    ClubPortPeer peer;
    // The thread that hands the readings in: the link thread.
    std::atomic<bool> linkSeen{false};
    pthread_t linkThread{};
    RunningEngine engine;
    std::unique_ptr<MorlanProtocolProcess> link;
    bool ok = false;
};

ConnectorRig::ConnectorRig()
    : engine([this](PigeonBo &bo) {
        // tagScaned leaves the engine in the thread that hands the reading in.
        QObject::connect(
            &bo, &PigeonBo::tagScaned, &bo,
            [this] {
                if (!linkSeen) {
                    linkThread = pthread_self();
                    linkSeen = true;
                }
            },
            Qt::DirectConnection);
    })
{
    UTC::_timeBase = 0;
    UTC::_clubTimeDiff = 0;
    seedLoft(db, kConnectorRecords);
    Storage::instance()->setParam(QStringLiteral("channelMode"), QStringLiteral("1"));
    QDir(db.root().workDir()).mkdir(QLatin1String(ArrivalJournal::kFileName));
    Storage::setConnectOptions(QLatin1String(kShortBusy));
    QDir().mkpath(db.root().path(QStringLiteral("/dev")));
    peer.setRole(ClubPortPeer::Role::Connector);
    ok = peer.linkAt(db.root().path(QStringLiteral("/dev/ttyS2"))) && peer.start() && engine.startEngine();
    if (!ok)
        return;
    link = std::make_unique<MorlanProtocolProcess>(_serialPort_miniDin);
    link->start();
    link->switchWorkMode(MorlanProtocolProcess::Normal, true);
    ok = waitUntil([this] { return link->isConnectorReady(); }, kReadyMs);
}

ConnectorRig::~ConnectorRig()
{
    if (link) {
        link->requestExit();
        link->wait(kStopMs);
    }
    link.reset();
    engine.quit();
    engine.wait(kStopMs);
    Storage::setConnectOptions(QString());
}

void printPollPhase(const char *label, const PollPhase &phase)
{
    std::printf("  %s: %zu polls; poll (cycle - %.0f ms) p50 %.3f ms, worst %.3f ms, mean %.3f ms; link thread CPU "
                "p50 %.1f us, worst %.1f us, mean %.1f us; commands %d status, %d record, %d other; line about "
                "%.0f bytes a poll (%.2f ms at %d baud)\n",
                label, phase.pollMs.size(), kConnectorPauseMs, percentile(phase.pollMs, 0.5),
                percentile(phase.pollMs, 1.0), meanOf(phase.pollMs), percentile(phase.cpuMs, 0.5) * 1000.0,
                percentile(phase.cpuMs, 1.0) * 1000.0, meanOf(phase.cpuMs) * 1000.0, phase.statuses, phase.records,
                phase.others, phase.lineBytesPerPoll, phase.lineBytesPerPoll * 10.0 * 1000.0 / kConnectorBaud,
                kConnectorBaud);
}

void pollRows(const PollPhase &nothingHeld, const PollPhase &held, int keptByReader)
{
    const QString figure = QStringLiteral("held readings: connector poll at %1 baud, %2 records kept back")
                               .arg(kConnectorBaud)
                               .arg(kConnectorRecords);
    const double heldP50 = percentile(held.pollMs, 0.5);
    const double freeP50 = percentile(nothingHeld.pollMs, 0.5);
    BenchRow row;
    row.figure = figure
        + QStringLiteral(", poll (status to status less the %1 ms pause) p50 of %2 (worst %3; nothing held %4)")
              .arg(kConnectorPauseMs, 0, 'f', 0)
              .arg(held.pollMs.size())
              .arg(BenchRow::ms(percentile(held.pollMs, 1.0)), BenchRow::ms(percentile(nothingHeld.pollMs, 1.0)));
    row.value = BenchRow::ms(heldP50);
    row.reference = BenchRow::ms(freeP50) + QStringLiteral(" nothing held, same run");
    row.ratio = freeP50 > 0 ? heldP50 / freeP50 : -1;
    row.target = QStringLiteral("<= %1 x ref").arg(kPollTarget);
    row.met = BenchRow::meets(int(held.pollMs.size()) == kPolls && row.ratio > 0 && row.ratio <= kPollTarget);
    row.print();

    const double heldCpu = percentile(held.cpuMs, 0.5);
    const double freeCpu = percentile(nothingHeld.cpuMs, 0.5);
    row = BenchRow();
    row.figure = figure
        + QStringLiteral(", link thread CPU per poll p50 (worst %1; nothing held %2)")
              .arg(us(percentile(held.cpuMs, 1.0)), us(percentile(nothingHeld.cpuMs, 1.0)));
    row.value = us(heldCpu);
    row.reference = us(freeCpu) + QStringLiteral(" nothing held, same run");
    row.ratio = freeCpu > 0 ? heldCpu / freeCpu : -1;
    row.print();

    row = BenchRow();
    row.figure = figure + QStringLiteral(", line commands per poll");
    row.value = QStringLiteral("%1 status, %2 record, %3 other")
                    .arg(double(held.statuses) / std::max<size_t>(1, held.pollMs.size()), 0, 'f', 1)
                    .arg(double(held.records) / std::max<size_t>(1, held.pollMs.size()), 0, 'f', 1)
                    .arg(double(held.others) / std::max<size_t>(1, held.pollMs.size()), 0, 'f', 1);
    row.reference = QStringLiteral("%1 records left in the reader").arg(keptByReader);
    row.target = QStringLiteral("1 status, 0 record in every poll; reader keeps all");
    row.met = BenchRow::meets(held.onlyStatus && int(held.pollMs.size()) == kPolls
                              && keptByReader == kConnectorRecords);
    row.print();
}

// Holds the database and lets the reader take kConnectorRecords landings:
// true once the engine holds them all in memory only and the link has
// polled twice more.
bool holdRecords(ConnectorRig &rig, PigeonBo *bo)
{
    if (!rig.db.exec(QStringLiteral("BEGIN EXCLUSIVE")))
        return false;
    failedStores = 0;
    ConnectorReader &reader = rig.peer.connector();
    for (int n = 0; n < kConnectorRecords; ++n)
        reader.addRecord(QByteArray::fromHex(ringOf(n).toLatin1()), quint16(n + 1));
    if (!waitUntil([bo] { return failedStores > 0 && bo->heldInMemoryOnly() == kConnectorRecords; },
                   kArrivalWaitMs))
        return false;
    const qsizetype polls = reader.receivedOf(ConnectorReader::Status).size();
    return waitUntil([&reader, polls] { return reader.receivedOf(ConnectorReader::Status).size() >= polls + 2; },
                     kArrivalWaitMs);
}

void connectorPolls()
{
    ConnectorRig rig;
    ConnectorReader &reader = rig.peer.connector();
    PigeonBo *bo = rig.engine.engine();
    // A ring no pigeon wears shows the link thread; the clock is done with
    // it at once, and the reader is empty again.
    reader.addRecord(QByteArray::fromHex(ringOf(kConnectorRecords).toLatin1()), 1);
    clockid_t linkCpu{};
    if (!rig.ok || !bo || !waitUntil([&rig] { return rig.linkSeen.load(); }, kArrivalWaitMs)
        || pthread_getcpuclockid(rig.linkThread, &linkCpu) != 0
        || !waitUntil([&reader] { return reader.recordCount() == 0; }, kArrivalWaitMs)) {
        std::printf("connector polls: the link did not start in connector mode\n");
        return;
    }
    reader.clearReceived();
    qint64 bytes = rig.lineBytes();
    const std::vector<StatusSeen> freeSeen = watchStatuses(reader, linkCpu, kPolls + 1);
    const PollPhase nothingHeld = pollPhase(freeSeen, rig.lineBytes() - bytes);

    const qint64 heldFrom = steadyNs();
    if (!holdRecords(rig, bo)) {
        std::printf("connector polls: the engine did not hold the records in memory only\n");
        rig.db.exec(QStringLiteral("ROLLBACK"));
        return;
    }
    const double heldAfterMs = ms(steadyNs() - heldFrom);
    reader.clearReceived();
    bytes = rig.lineBytes();
    const std::vector<StatusSeen> heldSeen = watchStatuses(reader, linkCpu, kPolls + 1);
    const PollPhase held = pollPhase(heldSeen, rig.lineBytes() - bytes);
    const int keptByReader = reader.recordCount();
    const int heldInMemory = bo->heldInMemoryOnly();

    // Freed, the records are stored and only then removed from the reader.
    const qint64 released = steadyNs();
    rig.db.exec(QStringLiteral("ROLLBACK"));
    const bool emptied = waitUntil([&reader] { return reader.recordCount() == 0; }, kArrivalWaitMs);
    const double emptiedMs = ms(steadyNs() - released);
    const int stored = rig.db.value(QStringLiteral("select count(*) from Record where BackTimeEring<>0")).toInt();

    std::printf("connector polls at %d baud, link in connector mode (one run):\n", kConnectorBaud);
    printPollPhase("nothing held (empty reader, engine free)", nothingHeld);
    std::printf("  %d records landed with the database held: held in memory only after %.0f ms\n", kConnectorRecords,
                heldAfterMs);
    printPollPhase("200 records kept back", held);
    std::printf("  meanwhile the engine held %d in memory only and the reader kept %d; database freed: reader %s "
                "after %.0f ms, %d arrivals stored\n",
                heldInMemory, keptByReader, emptied ? "emptied" : "NOT emptied", emptiedMs, stored);
    pollRows(nothingHeld, held, keptByReader);
}

// What a reader hands in: a live reading of ring n, as a landing antenna
// gives it.
LFTAG_INFO landing(int n, qint64 timeMs)
{
    LFTAG_INFO tag;
    tag.eRing = ringOf(n);
    tag.uid = QStringLiteral("C0DE%1").arg(n & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper();
    tag.randNum = n & 0xFF;
    tag.time = timeMs + n;
    return tag;
}

enum class Shape { OneNew, WholeListAgain };

struct HandInCost
{
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    int listSize = 0;
    int heldFirst = 0; // in memory only before the first call and after the last
    int heldLast = 0;
    bool neverKept = true; // no answer said the clock keeps the list
};

// The held readings handed in once, then kHandIns calls timed, all from a
// plain thread as a reader's.
HandInCost timeHandIns(PigeonBo *bo, int held, Shape shape)
{
    HandInCost cost;
    const qint64 nowMs = UTC::clubTime().value();
    QList<LFTAG_INFO> holding;
    for (int n = 0; n < held; ++n)
        holding << landing(n, nowMs);
    failedStores = 0;
    std::thread([bo, &holding] { (void)bo->notifyTagsScaned(holding); }).join();
    if (!waitUntil([bo, held] { return failedStores > 0 && bo->heldInMemoryOnly() == held; }, kArrivalWaitMs))
        return cost;
    cost.heldFirst = bo->heldInMemoryOnly();
    std::thread reader([&] {
        for (int i = 0; i < kHandIns; ++i) {
            QList<LFTAG_INFO> list;
            if (shape == Shape::WholeListAgain)
                list = holding;
            list << landing(held + i, nowMs);
            QThread::msleep(kHandInGapMs);
            const double cpuStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
            const qint64 start = steadyNs();
            const bool kept = bo->notifyTagsScaned(list);
            const qint64 end = steadyNs();
            cost.cpuMs.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - cpuStart);
            cost.wallMs.push_back(ms(end - start));
            cost.neverKept = cost.neverKept && !kept;
            cost.listSize = int(list.size());
        }
    });
    reader.join();
    cost.heldLast = bo->heldInMemoryOnly();
    return cost;
}

// A fresh loft and engine with held readings in memory only; the calls
// timed on it.
HandInCost handInCost(int held, Shape shape)
{
    StorageFixture db;
    UTC::_timeBase = 0;
    UTC::_clubTimeDiff = 0;
    seedLoft(db, held + kHandIns);
    QDir(db.root().workDir()).mkdir(QLatin1String(ArrivalJournal::kFileName));
    Storage::setConnectOptions(QLatin1String(kShortBusy));
    HandInCost cost;
    {
        RunningEngine engine;
        PigeonBo *bo = engine.startEngine() ? engine.engine() : nullptr;
        if (bo && db.exec(QStringLiteral("BEGIN EXCLUSIVE")))
            cost = timeHandIns(bo, held, shape);
        // Stopped while the database is still held: the backlog is not stored.
        engine.quit();
        engine.wait(kStopMs);
        db.exec(QStringLiteral("ROLLBACK"));
    }
    Storage::setConnectOptions(QString());
    const char *name = shape == Shape::OneNew ? "one new reading" : "the whole list again + 1 new";
    std::printf("  hand-in of %s (%d readings), %d held in memory only (%d..%d over the calls): wall mean %.1f us, "
                "p50 %.1f us, worst %.1f us; thread CPU mean %.1f us, worst %.1f us; per reading %.3f us; never "
                "told kept: %s\n",
                name, cost.listSize, held, cost.heldFirst, cost.heldLast, meanOf(cost.wallMs) * 1000.0,
                percentile(cost.wallMs, 0.5) * 1000.0, percentile(cost.wallMs, 1.0) * 1000.0,
                meanOf(cost.cpuMs) * 1000.0, percentile(cost.cpuMs, 1.0) * 1000.0,
                meanOf(cost.wallMs) * 1000.0 / std::max(1, cost.listSize), cost.neverKept ? "yes" : "NO");
    return cost;
}

bool complete(const HandInCost &cost, int rounds = 1)
{
    return int(cost.wallMs.size()) == rounds * kHandIns && cost.neverKept;
}

// The calls of another run added to these.
void pool(HandInCost *into, const HandInCost &more)
{
    into->wallMs.insert(into->wallMs.end(), more.wallMs.begin(), more.wallMs.end());
    into->cpuMs.insert(into->cpuMs.end(), more.cpuMs.begin(), more.cpuMs.end());
    into->listSize = more.listSize;
    into->heldLast = more.heldLast;
    into->neverKept = into->neverKept && more.neverKept;
}

void handInRows(const HandInCost &fewOne, const HandInCost &manyOne, const HandInCost &fewWhole,
                const HandInCost &manyWhole)
{
    const QString many = QLocale(QLocale::English).toString(kManyHeld);
    // Medians: one call costs some tens of microseconds, which the host's
    // state (caches, clock speed) moves by as much from one run to the next.
    BenchRow row;
    row.figure = QStringLiteral("held readings: hand-in of one new reading, %1 held in memory only, wall p50 of %2 "
                                "(mean %3, worst %4; thread CPU p50 %5)")
                     .arg(many)
                     .arg(manyOne.wallMs.size())
                     .arg(us(meanOf(manyOne.wallMs)), us(percentile(manyOne.wallMs, 1.0)),
                          us(percentile(manyOne.cpuMs, 0.5)));
    row.value = us(percentile(manyOne.wallMs, 0.5));
    row.reference = us(percentile(fewOne.wallMs, 0.5)) + QStringLiteral(" with %1 held (CPU %2)")
                                                             .arg(kFewHeld)
                                                             .arg(us(percentile(fewOne.cpuMs, 0.5)));
    row.ratio = percentile(fewOne.wallMs, 0.5) > 0
        ? percentile(manyOne.wallMs, 0.5) / percentile(fewOne.wallMs, 0.5)
        : -1;
    row.target = QStringLiteral("<= %1 x ref: not growing with what is held").arg(kOneNewTarget);
    row.met = BenchRow::meets(complete(fewOne, kOneNewRounds) && complete(manyOne, kOneNewRounds) && row.ratio > 0
                              && row.ratio <= kOneNewTarget);
    row.print();

    const double manyPer = meanOf(manyWhole.wallMs) / std::max(1, manyWhole.listSize);
    const double fewPer = meanOf(fewWhole.wallMs) / std::max(1, fewWhole.listSize);
    row = BenchRow();
    row.figure = QStringLiteral("held readings: the whole list handed again (%1 known + 1 new), per reading")
                     .arg(many);
    row.value = us(manyPer);
    row.reference = us(fewPer) + QStringLiteral(" per reading of %1 known + 1 new").arg(kFewHeld);
    row.ratio = fewPer > 0 ? manyPer / fewPer : -1;
    row.target = QStringLiteral("<= %1 x ref").arg(kPerReadingTarget);
    row.met = BenchRow::meets(complete(fewWhole) && complete(manyWhole) && row.ratio > 0
                              && row.ratio <= kPerReadingTarget);
    row.print();

    row = BenchRow();
    row.figure = QStringLiteral("held readings: the whole list handed again, %1 held, wall mean of %2 (worst %3; "
                                "thread CPU mean %4)")
                     .arg(many)
                     .arg(manyWhole.wallMs.size())
                     .arg(BenchRow::ms(percentile(manyWhole.wallMs, 1.0)), BenchRow::ms(meanOf(manyWhole.cpuMs)));
    row.value = BenchRow::ms(meanOf(manyWhole.wallMs));
    row.reference = us(meanOf(fewWhole.wallMs)) + QStringLiteral(" with %1 held").arg(kFewHeld);
    row.ratio = meanOf(fewWhole.wallMs) > 0 ? meanOf(manyWhole.wallMs) / meanOf(fewWhole.wallMs) : -1;
    row.print();
}

void handInCosts()
{
    std::printf("hand-ins to the engine from a plain thread, the readings held in memory only (%d calls, %d ms "
                "apart):\n",
                kHandIns, kHandInGapMs);
    // Each shape on both counts in turn, so that the machine's state weighs
    // on both alike.
    HandInCost fewOne;
    HandInCost manyOne;
    for (int round = 0; round < kOneNewRounds; ++round) {
        pool(&fewOne, handInCost(kFewHeld, Shape::OneNew));
        pool(&manyOne, handInCost(kManyHeld, Shape::OneNew));
    }
    const HandInCost fewWhole = handInCost(kFewHeld, Shape::WholeListAgain);
    const HandInCost manyWhole = handInCost(kManyHeld, Shape::WholeListAgain);
    handInRows(fewOne, manyOne, fewWhole, manyWhole);
}

} // namespace

void heldHandIns()
{
    connectorPolls();
    handInCosts();
}

} // namespace ArrivalBench
