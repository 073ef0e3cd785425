// The club-system hub on top with the time-status flag (0x8), on the real
// link against the club router peer paced at 9600 baud, ticked at the main
// window's own period: the GUI thread's blocked time per tick as a heartbeat
// sees it (mean and p99, as a fraction of the tick) and the status requests
// per second while the router answers; then, with the router silent for the
// status, the longest block and the blocked share of the window against one
// answer time-out per back-off period. A short window without the status
// flag and bare status calls to the silent router, from the same run, show
// what the GUI thread loses anyway and what the link's time-out costs here.
// Last, the router falling silent and answering again at phases spread over
// the link's timers, with and without the status flag: how long the hub takes
// to show the loss and the renewed authorisation, against the bounds the
// router watch, the answer time-outs and the retry pause allow.
// Usage: bench_hubscreen [seconds] [episodes]   (each window, 60 by default;
// episodes per flag setting, 4 by default)
#include "club/morlanmaster.h"
#include "club/morlanprotolprocess.h"
#include "core/myapp.h"
#include "core/servicefactory.h"
#include "core/vexexception.h"
#include "device/hardware_control.h"
#include "device/rfidservice.h"
#include "race/pigeonbo.h"
#include "ui/mainwindow.h"
#include "ui/pigeon/formmorlanconnect.h"

#include "benchrow.h"
#include "calltiming.h"
#include "clubportpeer.h"
#include "clubrouter.h"
#include "guifixture.h"
#include "guiheartbeat.h"
#include "reportfixture.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr int kDefaultWindowSec = 60;
constexpr int kBaselineWindowMs = 10000;
constexpr int kBareCalls = 3;
constexpr int kFlagTimeStatus = 0x8;
constexpr int kReaderChannelMode = 0x111;
// The heartbeat's period. A gap of more than two periods (a beat missed
// whole) is time the GUI thread was held, less the one period it would have
// waited anyway; shorter delays are the scheduler's, not the screen's.
constexpr int kBeatMs = 5;
constexpr int kHeldGapMs = 2 * kBeatMs;
constexpr int kAuthLimitMs = 20000;
constexpr int kWaitStepMs = 5;
// The mean share of the tick the GUI may spend waiting for the router: half
// of it stays free for keys, painting and the queued signals of the services.
constexpr double kMeanShareTarget = 0.5;
constexpr int kDefaultEpisodes = 4;
// The link's own timers: the router watch of an idle club mode,
// the answer time-outs of the router test (parameter read) and of
// initialise, and the pause after a failed initialise.
constexpr int kRouterWatchMs = 5000;
constexpr int kInitRetryPauseMs = 1000;
// The exchanges of a link coming up take a few frames at 9600 baud. (Each
// answer time-out is a count of 1 ms polls, which a busy machine stretches:
// the bounds take the stretch a bare silent call shows in the same run.)
constexpr int kExchangesMs = 200;
constexpr int kEpisodeLimitMs = 60000;
const char kAuthorisedText[] = "You have connected to club system.\nAuthorization passed!";
const char kNoneText[] = "No club system connected.";

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Runs the event loop until the test holds or the bound passes.
bool waitFor(const std::function<bool()> &done, int limitMs)
{
    return ::waitFor(done, limitMs, kWaitStepMs);
}

// What the GUI thread went through during one window of ticks.
struct Window
{
    double elapsedMs = 0;
    int ticks = 0;
    int statusRequests = 0;
    // The time the heartbeat was held, attributed to the tick it followed.
    std::vector<double> blockedPerTickMs;
    double blockedMs = 0;
    double longestBlockMs = 0;
};

// The device at the club: the database, the paced router peer and the link
// at the production answer time-outs, a race engine and a ring reader
// published (the reader not started), and the main window over them.
struct Hub
{
    Hub()
    {
        fixture.peer().setPacing(true);
        fixture.link().setAnswerTimeoutDivisor(1);
        engine.reflushCache();
        ServiceFactory::getInstance()->pigeonBo = &engine;
        ServiceFactory::getInstance()->rfidService = &reader;
        fixture.link().start();
        gui = std::make_unique<GuiFixture>(&fixture.store());
        screen = gui->window()->formMorlanConnect;
    }
    ~Hub()
    {
        gui->window()->resetSubForms();
        gui.reset();
        ServiceFactory::getInstance()->rfidService = nullptr;
        ServiceFactory::getInstance()->pigeonBo = nullptr;
        HardwareControl::init(0);
    }
    // The window's tick period, from its own timer (stopped by the fixture).
    int tickMs() const { return gui->window()->findChild<QTimer *>()->interval(); }
    int statusFrames() { return fixture.peer().framesOf(ClubRouter::GetTime).size(); }

    ReportFixture fixture;
    PigeonBo engine;
    RFIDService reader{_serialPort_lfInner, kReaderChannelMode, nullptr};
    std::unique_ptr<GuiFixture> gui;
    FormMorlanConnect *screen = nullptr;
};

// Ticks the window at its period for windowMs with a heartbeat beside it.
// Each hold the heartbeat shows (see kHeldGapMs) goes to the tick last
// started before the beat that ended it.
Window runTicks(Hub &hub, int windowMs)
{
    QElapsedTimer clock;
    std::vector<qint64> beatNs;
    std::vector<qint64> tickNs;
    beatNs.reserve(size_t(windowMs / kBeatMs) + 1);
    GuiHeartbeat heartbeat([&beatNs, &clock] { beatNs.push_back(clock.nsecsElapsed()); }, kBeatMs);
    QTimer ticker;
    ticker.setInterval(hub.tickMs());
    QObject::connect(&ticker, &QTimer::timeout, [&hub, &tickNs, &clock] {
        tickNs.push_back(clock.nsecsElapsed());
        hub.gui->tick();
    });
    const int statusBefore = hub.statusFrames();
    QEventLoop loop;
    QTimer::singleShot(windowMs, &loop, &QEventLoop::quit);
    clock.start();
    ticker.start();
    loop.exec();
    ticker.stop();

    Window window;
    window.elapsedMs = double(clock.nsecsElapsed()) / 1e6;
    window.ticks = int(tickNs.size());
    window.statusRequests = hub.statusFrames() - statusBefore;
    window.blockedPerTickMs.assign(tickNs.size(), 0.0);
    size_t tick = 0;
    for (size_t i = 1; i < beatNs.size(); ++i) {
        const double gapMs = double(beatNs[i] - beatNs[i - 1]) / 1e6;
        const double heldMs = gapMs > kHeldGapMs ? gapMs - kBeatMs : 0.0;
        window.blockedMs += heldMs;
        window.longestBlockMs = std::max(window.longestBlockMs, heldMs);
        while (tick + 1 < tickNs.size() && tickNs[tick + 1] <= beatNs[i])
            ++tick;
        if (!tickNs.empty() && tickNs[tick] <= beatNs[i])
            window.blockedPerTickMs[tick] += heldMs;
    }
    return window;
}

double mean(const std::vector<double> &v)
{
    return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

void answeredRows(const Window &w, const Window &baseline, int tickMs)
{
    const double baselineMs = mean(baseline.blockedPerTickMs);
    const double meanMs = mean(w.blockedPerTickMs);
    const double p99Ms = percentile(w.blockedPerTickMs, 0.99);
    const double perSecond = w.statusRequests * 1000.0 / std::max(1.0, w.elapsedMs);
    const double tickRate = 1000.0 / tickMs;
    std::printf("without the status flag: %d ticks in %.0f ms, GUI held per tick: mean %.1f ms, p99 %.1f ms\n",
                baseline.ticks, baseline.elapsedMs, baselineMs, percentile(baseline.blockedPerTickMs, 0.99));
    std::printf("router answering: %d ticks in %.0f ms, %d status requests; GUI held per tick: mean %.1f ms, "
                "p50 %.1f ms, p99 %.1f ms, max %.1f ms; longest block %.1f ms\n",
                w.ticks, w.elapsedMs, w.statusRequests, meanMs, percentile(w.blockedPerTickMs, 0.5), p99Ms,
                percentile(w.blockedPerTickMs, 1.0), w.longestBlockMs);

    const QString tick = QStringLiteral("%1 ms tick").arg(tickMs);
    BenchRow row;
    row.figure = QStringLiteral("club hub, flag 0x8, router answering at 9600 baud: GUI blocked per tick, mean");
    row.value = BenchRow::ms(meanMs);
    row.reference = tick + QStringLiteral(" (%1 without the flag)").arg(BenchRow::ms(baselineMs));
    row.ratio = meanMs / tickMs;
    row.target = QStringLiteral("<= %1 of the tick").arg(kMeanShareTarget);
    row.met = BenchRow::meets(w.ticks > 0 && row.ratio <= kMeanShareTarget);
    row.print();
    row = BenchRow();
    row.figure = QStringLiteral("club hub, flag 0x8, router answering at 9600 baud: GUI blocked per tick, p99");
    row.value = BenchRow::ms(p99Ms);
    row.reference = tick;
    row.ratio = p99Ms / tickMs;
    row.target = QStringLiteral("< 1: no tick runs into the next");
    row.met = BenchRow::meets(w.ticks > 0 && row.ratio < 1.0);
    row.print();
    row = BenchRow();
    row.figure = QStringLiteral("club hub, flag 0x8, router answering at 9600 baud: status requests per second");
    row.value = QString::number(perSecond, 'f', 2);
    row.reference = QStringLiteral("one per tick = %1/s").arg(tickRate, 0, 'f', 2);
    row.ratio = perSecond / tickRate;
    // Asked at every tick while the router answers, never more often.
    row.target = QStringLiteral("one per tick (%1 requests for %2 ticks)").arg(w.statusRequests).arg(w.ticks);
    row.met = BenchRow::meets(w.ticks > 0 && w.statusRequests <= w.ticks && w.statusRequests >= 0.9 * w.ticks);
    row.print();
}

void silentRows(const Window &w, const Window &baseline, double bareCallMs, int tickMs)
{
    const int answerMs = MorlanMasterHandler::kShortAnswerMs;
    const int pauseMs = FormMorlanConnect::kStatusPauseMs;
    // Each back-off period is one blocked read and the pause after it; those
    // begun within the window may each block for one answer time-out.
    const int periods = int(std::ceil(w.elapsedMs / double(answerMs + pauseMs)));
    const double share = w.blockedMs / std::max(1.0, w.elapsedMs);
    const double referenceShare = double(periods) * answerMs / std::max(1.0, w.elapsedMs);
    // The link bounds a silent answer by its count of 1 ms polls, which a
    // busy machine stretches: the screen may hold the GUI for one such call,
    // as bare calls take it in this run, and one tick besides.
    const double allowedBlockMs = std::max(double(answerMs), bareCallMs) + tickMs;
    // Every other tick holds the GUI as long as a tick of the hub does
    // without the status flag (measured in this run): the share is what the
    // silent router adds on top of that.
    const double ordinaryTickMs = mean(baseline.blockedPerTickMs);
    const int ordinaryTicks = std::max(0, w.ticks - periods);
    const double allowedShare
        = (periods * allowedBlockMs + ordinaryTicks * ordinaryTickMs) / std::max(1.0, w.elapsedMs);
    std::printf("router silent for the status: %d ticks in %.0f ms, %d status requests, %d back-off periods of "
                "%d + %d ms begun; GUI held %.0f ms in all, longest block %.1f ms; bare status call to the "
                "silent router: %.1f ms\n",
                w.ticks, w.elapsedMs, w.statusRequests, periods, answerMs, pauseMs, w.blockedMs,
                w.longestBlockMs, bareCallMs);

    const QString window = QStringLiteral("%1 s").arg(w.elapsedMs / 1000.0, 0, 'f', 0);
    BenchRow row;
    row.figure = QStringLiteral("club hub, flag 0x8, router silent for the status: longest GUI block");
    row.value = BenchRow::ms(w.longestBlockMs);
    row.reference = QStringLiteral("%1 ms answer time-out").arg(answerMs);
    row.ratio = w.longestBlockMs / answerMs;
    row.target = QStringLiteral("<= one bare silent call (%1) + one %2 ms tick")
                     .arg(BenchRow::ms(bareCallMs))
                     .arg(tickMs);
    row.met = BenchRow::meets(w.statusRequests > 0 && w.longestBlockMs <= allowedBlockMs);
    row.print();
    row = BenchRow();
    row.figure = QStringLiteral("club hub, flag 0x8, router silent for the status: GUI blocked share over ") + window;
    row.value = BenchRow::percent(100.0 * share);
    row.reference = BenchRow::percent(100.0 * referenceShare)
        + QStringLiteral(" = one answer time-out per back-off period (%1 begun)").arg(periods);
    row.ratio = referenceShare > 0 ? share / referenceShare : -1.0;
    row.target = QStringLiteral("<= %1: one bare silent call + one tick per period, other ticks as without the flag")
                     .arg(BenchRow::percent(100.0 * allowedShare));
    row.met = BenchRow::meets(w.statusRequests > 0 && w.statusRequests <= periods && share <= allowedShare);
    row.print();
}

// One loss and recovery: ms from the router falling silent to the hub
// showing no club system, and from the router answering again to the hub
// showing the authorisation with its buttons; negative when not seen within
// the limit.
struct Episode
{
    double lossMs = -1;
    double recoveryMs = -1;
};

QString warningOf(Hub &hub)
{
    return hub.screen->findChild<QLabel *>(QStringLiteral("labelWarning"))->text();
}

// Authorised, with ring assignment and basketing offered (basketing waits
// for a time status read with the flag).
bool offersTheClub(Hub &hub)
{
    return warningOf(hub) == QLatin1String(kAuthorisedText)
        && hub.screen->findChild<QPushButton *>(QStringLiteral("btnAssignment"))->isEnabled()
        && hub.screen->findChild<QPushButton *>(QStringLiteral("btnMarking"))->isEnabled();
}

// Waits, the window ticking at its period, for a state of the hub; the ms
// waited, or -1.
double tickUntil(Hub &hub, const std::function<bool()> &shown)
{
    QTimer ticker;
    ticker.setInterval(hub.tickMs());
    QObject::connect(&ticker, &QTimer::timeout, [&hub] { hub.gui->tick(); });
    QElapsedTimer clock;
    clock.start();
    ticker.start();
    const bool seen = waitFor(shown, kEpisodeLimitMs);
    return seen ? double(clock.nsecsElapsed()) / 1e6 : -1.0;
}

// The router falls silent silentAfterMs after its last answer and answers
// again answerAfterMs after the hub showed the loss.
Episode runEpisode(Hub &hub, int silentAfterMs, int answerAfterMs)
{
    Episode episode;
    ClubPortPeer &peer = hub.fixture.peer();
    if (tickUntil(hub, [&hub] { return offersTheClub(hub); }) < 0)
        return episode;
    const int answered = peer.answersSent();
    tickUntil(hub, [&peer, answered] { return peer.answersSent() > answered; });
    tickUntil(hub, [silentAfterMs, start = QDeadlineTimer(silentAfterMs)] { return start.hasExpired(); });
    ClubPortPeer::Fault silence;
    silence.kind = ClubPortPeer::Fault::Silence;
    peer.setNextFaults(1 << 30, silence);
    episode.lossMs = tickUntil(hub, [&hub] { return warningOf(hub) == QLatin1String(kNoneText); });
    if (episode.lossMs < 0)
        return episode;
    tickUntil(hub, [answerAfterMs, start = QDeadlineTimer(answerAfterMs)] { return start.hasExpired(); });
    peer.clearFaults();
    episode.recoveryMs = tickUntil(hub, [&hub] { return offersTheClub(hub); });
    return episode;
}

// The bounds the link's timers set. Loss: without the status flag the router
// test comes at most one watch period after the router's last answer and
// ends at its answer time-out; with the flag the status read, asked at the
// next tick, ends at its answer time-out and the router test follows at
// once. Then one tick shows it. Recovery: the router may come back just after
// an initialise went unanswered: that one's time-out, the pause, the next
// initialise, parameter read and authorisation, and one tick.
void episodeRows(const QString &setting, bool statusFlag, const std::vector<Episode> &episodes, int tickMs,
                 double pollStretch)
{
    const double shortAnswerMs = pollStretch * MorlanMasterHandler::kShortAnswerMs;
    const double longAnswerMs = pollStretch * MorlanMasterHandler::kLongAnswerMs;
    const double lossBoundMs =
        (statusFlag ? tickMs + shortAnswerMs : kRouterWatchMs) + shortAnswerMs + tickMs + kExchangesMs;
    const double recoveryBoundMs = longAnswerMs + kInitRetryPauseMs + kExchangesMs + tickMs;
    std::vector<double> losses;
    std::vector<double> recoveries;
    bool complete = !episodes.empty();
    for (const Episode &e : episodes) {
        complete = complete && e.lossMs >= 0 && e.recoveryMs >= 0;
        losses.push_back(e.lossMs < 0 ? kEpisodeLimitMs : e.lossMs);
        recoveries.push_back(e.recoveryMs < 0 ? kEpisodeLimitMs : e.recoveryMs);
        std::printf("%s: loss shown after %.0f ms, authorisation after %.0f ms\n", qPrintable(setting), e.lossMs,
                    e.recoveryMs);
    }
    const double worstLoss = percentile(losses, 1.0);
    const double worstRecovery = percentile(recoveries, 1.0);

    BenchRow row;
    row.figure = QStringLiteral("club hub, %1: router falls silent, loss shown after (worst of %2, median %3)")
                     .arg(setting)
                     .arg(episodes.size())
                     .arg(BenchRow::ms(percentile(losses, 0.5)));
    row.value = BenchRow::ms(worstLoss);
    row.reference = statusFlag ? QStringLiteral("tick + 2 x %1 ms answer time-out + tick")
                                     .arg(MorlanMasterHandler::kShortAnswerMs)
                               : QStringLiteral("%1 ms watch + %2 ms answer time-out + tick")
                                     .arg(kRouterWatchMs)
                                     .arg(MorlanMasterHandler::kShortAnswerMs);
    row.reference += QStringLiteral(" (time-outs x %1 as polled here)").arg(pollStretch, 0, 'f', 2);
    row.ratio = worstLoss / lossBoundMs;
    row.target = QStringLiteral("<= %1").arg(BenchRow::ms(lossBoundMs));
    row.met = BenchRow::meets(complete && worstLoss <= lossBoundMs);
    row.print();
    row = BenchRow();
    row.figure = QStringLiteral("club hub, %1: router answers again, authorisation shown after (worst of %2, median %3)")
                     .arg(setting)
                     .arg(episodes.size())
                     .arg(BenchRow::ms(percentile(recoveries, 0.5)));
    row.value = BenchRow::ms(worstRecovery);
    row.reference = QStringLiteral("%1 ms initialise time-out + %2 ms pause + tick (time-out x %3 as polled here)")
                        .arg(MorlanMasterHandler::kLongAnswerMs)
                        .arg(kInitRetryPauseMs)
                        .arg(pollStretch, 0, 'f', 2);
    row.ratio = worstRecovery / recoveryBoundMs;
    row.target = QStringLiteral("<= %1").arg(BenchRow::ms(recoveryBoundMs));
    row.met = BenchRow::meets(complete && worstRecovery <= recoveryBoundMs);
    row.print();
}

// Episodes with the phases of silence spread over the router watch and
// those of the answer spread over the initialise retry period.
std::vector<Episode> runEpisodes(Hub &hub, int count)
{
    std::vector<Episode> episodes;
    const int retryPeriodMs = MorlanMasterHandler::kLongAnswerMs + kInitRetryPauseMs;
    for (int i = 0; i < count; ++i)
        episodes.push_back(runEpisode(hub, i * kRouterWatchMs / count, i * retryPeriodMs / count));
    return episodes;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    MyApp app(argc, argv);
    MyApp::registerMetaTypes();
    qInstallMessageHandler(quiet);
    const int windowSec = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : kDefaultWindowSec;
    const int episodeCount = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : kDefaultEpisodes;

    Hub hub;
    HardwareControl::init(kFlagTimeStatus);
    hub.gui->push(hub.screen);
    if (!waitFor([&hub] { return hub.fixture.link().isAuthed(); }, kAuthLimitMs)) {
        std::printf("the router did not authorise the clock\n");
        return 1;
    }
    const int tickMs = hub.tickMs();
    hub.gui->tick();

    HardwareControl::init(0);
    const Window baseline = runTicks(hub, std::min(kBaselineWindowMs, windowSec * 1000));
    HardwareControl::init(kFlagTimeStatus);
    const Window answered = runTicks(hub, windowSec * 1000);
    answeredRows(answered, baseline, tickMs);

    ClubPortPeer::Fault silence;
    silence.kind = ClubPortPeer::Fault::Silence;
    hub.fixture.peer().setCommandFault(ClubRouter::GetTime, silence);
    const Window silent = runTicks(hub, windowSec * 1000);
    const CallTiming bare = CallTiming::of(
        [&hub] {
            try {
                hub.fixture.link().getTimeStatusSync();
            } catch (const VexException &) {
            }
        },
        kBareCalls);
    silentRows(silent, baseline, bare.medianMs, tickMs);
    hub.fixture.peer().setCommandFault(ClubRouter::GetTime, ClubPortPeer::Fault());

    const bool ran = answered.statusRequests > 0 && silent.statusRequests > 0 && hub.fixture.link().isAuthed();
    if (!ran)
        std::printf("the hub did not ask the router for the time status, or the router was dropped\n");

    const double pollStretch = std::max(1.0, bare.medianMs / MorlanMasterHandler::kShortAnswerMs);
    HardwareControl::init(0);
    episodeRows(QStringLiteral("no flag"), false, runEpisodes(hub, episodeCount), tickMs, pollStretch);
    HardwareControl::init(kFlagTimeStatus);
    episodeRows(QStringLiteral("flag 0x8"), true, runEpisodes(hub, episodeCount), tickMs, pollStretch);
    return ran ? 0 : 1;
}
