// A new connection to a module with 500 readings in its life, a section of
// the arrival benchmark. The 500 rings land and are stored (the line
// unpaced, to build the life quickly), then the line is paced at 9600 baud
// and the exchange fails once: the clock connects again and first tells the
// module's life it judged from a new one. For a module that keeps every
// reading and for one that lets go of those the clock has:
// - the commands from the connection's startRace to its first poll: the
//   life check's exchange and getTags, against the 500 getTags of the whole
//   list; target a few (at most one exchange and six getTags);
// - the line time of those answers;
// - a ring presented the moment the clock connects again: from its
//   presentation to its commit, against the same for rings landing on a
//   connection with nothing to check (the median of a few), with the target
//   that reference plus the life check's line time and one poll period.

#include "modulelifebench.h"

#include "arrivalrig.h"
#include "benchrow.h"

#include "ringwire.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace ArrivalBench {

namespace {

constexpr int kLifeRings = 500;
constexpr int kIdleLandings = 5;
constexpr int kMaxCheckCommands = 7; // one exchange, at most six getTags

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool isRace(const RingWire::Frame &frame, quint8 command)
{
    return frame.commandOk() && frame.group == InnerModulePeer::kGroupRace && frame.command == command;
}

int countOf(const Rig &rig, quint8 command)
{
    return int(rig.peer.commands(InnerModulePeer::kGroupRace, command).size());
}

// From presentation to commit of one ring, ms; negative when it never came.
double landingMs(Rig &rig, int pigeon)
{
    const int before = rig.engine.arrivalCount();
    const qint64 presented = nowNs();
    rig.peer.presentTag(ringOf(pigeon));
    if (!rig.engine.waitForArrivals(before + 1, kArrivalWaitMs))
        return -1.0;
    return double(rig.engine.arrivals().last().steadyNs - presented) / 1e6;
}

struct Connection
{
    bool ok = false;
    int exchanges = 0;
    int getTags = 0;
    double lineMs = 0.0;
    double landingMs = -1.0;
    double idleMs = 0.0;
};

Connection measure(bool letsGo)
{
    Connection c;
    Rig rig(false, 0);
    if (!rig.ok)
        return c;
    rig.peer.setBehaviour(letsGo ? InnerModulePeer::Behaviour::LetsGo : InnerModulePeer::Behaviour::Keeps);
    QStringList life;
    for (int p = 0; p < kLifeRings; ++p)
        life << ringOf(p);
    rig.peer.presentTags(life);
    if (!rig.engine.waitForArrivals(kLifeRings, kArrivalWaitMs)
        || !waitUntil([&rig] { return countOf(rig, InnerModulePeer::ExchangeInfo) > 0
                                      && InnerModulePeer::hostInfo(rig.peer.commands(InnerModulePeer::kGroupRace,
                                                                                     InnerModulePeer::ExchangeInfo)
                                                                       .last())
                                              .tagVer
                                          == rig.peer.tagVersion(); },
                      kArrivalWaitMs))
        return c;
    RingFault paced;
    paced.baud = kBaud;
    rig.peer.setFault(paced);

    // Rings landing on a connection with nothing to check.
    std::vector<double> idle;
    for (int i = 0; i < kIdleLandings; ++i) {
        QThread::msleep(37 * (i + 1) % kPollMs); // another point of the poll cycle each time
        idle.push_back(landingMs(rig, kLifeRings + i));
    }
    std::sort(idle.begin(), idle.end());
    c.idleMs = idle.at(idle.size() / 2);

    // The exchange fails once: the clock connects again.
    const int starts = countOf(rig, InnerModulePeer::StartRace);
    const qsizetype framesBefore = rig.peer.frames().size();
    rig.peer.silenceOnce(InnerModulePeer::kGroupRace, InnerModulePeer::ExchangeInfo);
    if (!waitUntil([&rig, starts] { return countOf(rig, InnerModulePeer::StartRace) > starts; }, kArrivalWaitMs))
        return c;
    const int pigeon = kLifeRings + kIdleLandings;
    const int before = rig.engine.arrivalCount();
    const qint64 presented = nowNs();
    rig.peer.presentTag(ringOf(pigeon));
    if (!rig.engine.waitForArrivals(before + 1, kArrivalWaitMs))
        return c;
    c.landingMs = double(rig.engine.arrivals().last().steadyNs - presented) / 1e6;

    // From the new connection's startRace to its first poll: the life check.
    const QList<RingWire::Frame> frames = rig.peer.frames();
    qsizetype i = framesBefore;
    while (i < frames.size() && !isRace(frames.at(i), InnerModulePeer::StartRace))
        ++i;
    bool probed = false;
    for (++i; i < frames.size(); ++i) {
        const RingWire::Frame &f = frames.at(i);
        if (isRace(f, InnerModulePeer::ExchangeInfo)) {
            if (probed)
                break; // the first poll
            probed = true;
            ++c.exchanges;
            c.lineMs += answerLineMs(kInfoAnswerDataBytes);
        } else if (isRace(f, InnerModulePeer::GetTag)) {
            ++c.getTags;
            c.lineMs += tagAnswerLineMs();
        }
    }
    c.ok = probed && storedOnceInOrder(rig, kLifeRings + kIdleLandings + 1);
    return c;
}

} // namespace

void moduleLifeAtConnection()
{
    for (const bool letsGo : {false, true}) {
        const QString behaviour = letsGo ? QStringLiteral("lets go") : QStringLiteral("keeps");
        const Connection c = measure(letsGo);
        std::printf("module life at a new connection (%s, %d readings): ok=%d exchanges=%d getTags=%d line=%.1f ms "
                    "landing=%.1f ms idle landing=%.1f ms\n",
                    qPrintable(behaviour), kLifeRings, int(c.ok), c.exchanges, c.getTags, c.lineMs, c.landingMs,
                    c.idleMs);
        const int commands = c.exchanges + c.getTags;
        BenchRow row;
        row.figure = QStringLiteral("new connection, %1 readings in the module's life (%2): life check's commands")
                         .arg(kLifeRings)
                         .arg(behaviour);
        row.value = QStringLiteral("%1 exchange + %2 getTags, %3 line").arg(c.exchanges).arg(c.getTags).arg(BenchRow::ms(c.lineMs));
        row.reference = QStringLiteral("%1 getTags, %2 line (the whole list)")
                            .arg(kLifeRings)
                            .arg(BenchRow::ms(kLifeRings * tagAnswerLineMs()));
        row.ratio = double(commands) / kLifeRings;
        row.target = QStringLiteral("<= %1 commands").arg(kMaxCheckCommands);
        row.met = BenchRow::meets(c.ok && commands <= kMaxCheckCommands);
        row.print();

        const double targetMs = c.idleMs + c.lineMs + kPollMs;
        row = BenchRow();
        row.figure = QStringLiteral("new connection (%1): first landing, presentation to commit").arg(behaviour);
        row.value = BenchRow::ms(c.landingMs);
        row.reference = BenchRow::ms(c.idleMs) + QStringLiteral(" landing with nothing to check (median of %1)")
                                                     .arg(kIdleLandings);
        row.ratio = c.idleMs > 0 ? c.landingMs / c.idleMs : -1.0;
        row.target = QStringLiteral("<= ref + life check line + one poll (%1)").arg(BenchRow::ms(targetMs));
        row.met = BenchRow::meets(c.ok && c.landingMs >= 0 && c.landingMs <= targetMs);
        row.print();
    }
}

} // namespace ArrivalBench
