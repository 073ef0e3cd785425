// Home screen and home race detail on a busy loft (5,000 pigeons basketed
// for "R0001", 200 races), and on one of 20,000: the GUI thread's time for
// each screen's opening
// and for each arrival (pigeonBack) it follows, with the detail showing the
// race every pigeon is basketed for, each against a raw select of the rows
// the screen shows on a plain connection, timed in turn with it; the
// statements each refresh runs; and the time until the GUI thread is idle
// again after a burst of 100 arrivals with both screens open, against the
// raw selects of one refresh of each.
// Target: each within 2x its raw select at 5,000 pigeons, within 1.3x at
// 20,000.
// Usage: bench_homescreen [rounds]   (default 20)
#include "core/myapp.h"
#include "core/servicefactory.h"
#include "race/pigeonbo.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"
#include "ui/formhome.h"
#include "ui/formmessage.h"
#include "ui/mainwindow.h"
#include "ui/race/formhomeracedetail.h"

#include "benchrow.h"
#include "calltiming.h"
#include "loftdatabase.h"
#include "rawselect.h"
#include "testroot.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kDefaultRounds = 20;
constexpr int kBurst = 100;
constexpr int kBursts = 7;
constexpr int kIdleLimitMs = 600000;
constexpr double kTargetRatio = 2.0;
constexpr double kLargeLoftTargetRatio = 1.3;
constexpr int kLargeLoft = 4 * LoftDatabase::kPigeons;

// Every column of the races, as the screen reads them, with the two counts.
const QString kRaceRows = QStringLiteral(
    "select *,"
    "(select count(*) from record where markTime<>0 AND raceCode=race.RaceCode),"
    "(select count(*) from record where backTimeEring<>0 AND raceCode=race.RaceCode) "
    "from race order by LiberTime, RaceCode");
const QString kLoftRow = QStringLiteral("select * from LOFTINFO where Id=1");
const QString kPigeonCount = QStringLiteral("select count(*) from pigeon");

QString raceQuoted()
{
    return Storage::quoted(QLatin1String(LoftDatabase::kRace));
}

// The detail's rows: the race's records in arrival order and its two counts.
void detailRows(const RawSelect &raw)
{
    raw.rows(QStringLiteral("select * from record where raceCode=%1 AND markTime<>0 order by backTimeEring,AssocNum")
                 .arg(raceQuoted()));
    raw.rows(QStringLiteral("select count(*) from record where markTime<>0 AND raceCode=%1").arg(raceQuoted()));
    raw.rows(QStringLiteral("select count(*) from record where backTimeEring<>0 AND raceCode=%1").arg(raceQuoted()));
}

double targetRatio(int pigeons)
{
    return pigeons > LoftDatabase::kPigeons ? kLargeLoftTargetRatio : kTargetRatio;
}

void row(const QString &figure, int pigeons, const PairTiming &t, double statements, const QString &reference)
{
    std::printf("%s: median %.2f ms (worst %.2f), %.0f statements; raw select median %.2f ms\n", qPrintable(figure),
                t.call.medianMs, t.call.worstMs, statements, t.reference.medianMs);
    BenchRow r;
    r.figure = figure;
    r.value = BenchRow::ms(t.call.medianMs) + QStringLiteral(", %1 statements").arg(statements);
    r.reference = BenchRow::ms(t.reference.medianMs) + QLatin1Char(' ') + reference;
    r.ratio = t.ratio();
    r.target = QStringLiteral("<= %1x").arg(targetRatio(pigeons));
    r.met = BenchRow::meets(r.ratio >= 0 && r.ratio <= targetRatio(pigeons));
    r.print();
}

// The statements of one call of action, over rounds timed in turn with raw.
PairTiming timed(int rounds, const std::function<void()> &action, const std::function<void()> &raw,
                 const std::function<void()> &prepare, double *statements)
{
    if (prepare)
        prepare();
    action(); // warm the page cache and the prepared statements
    QCoreApplication::processEvents();
    quint64 statementsRun = 0;
    const PairTiming t = PairTiming::of(
        [&] {
            const quint64 before = Storage::statementCount();
            action();
            statementsRun += Storage::statementCount() - before;
        },
        raw, rounds,
        [&] {
            if (prepare)
                prepare();
            // What the last round left to paint is not this round's work.
            QCoreApplication::processEvents();
        });
    *statements = double(statementsRun) / std::max(1, rounds);
    return t;
}

// A screen opened: the entry operation until it returns, the screen's rows
// set (its first paint is left out, as in the other opening figures).
PairTiming opening(int rounds, const std::function<void()> &close, const std::function<void()> &open,
                   const std::function<void()> &raw, double *statements)
{
    return timed(rounds, open, raw, close, statements);
}

// An arrival followed: the call, with the work it posts to the GUI thread's
// queue done (and what it changed painted).
PairTiming following(int rounds, const std::function<void()> &action, const std::function<void()> &raw,
                     double *statements)
{
    return timed(
        rounds,
        [&action] {
            action();
            QCoreApplication::processEvents();
        },
        raw, {}, statements);
}

PigeonRecord arrival()
{
    PigeonRecord record;
    record.assocNum = LoftDatabase::assocNum(1);
    record.raceCode = QLatin1String(LoftDatabase::kRace);
    record.markTime = 1;
    record.backTimeEring = 2;
    return record;
}

// Every figure on a fresh loft of the given size.
bool benchLoft(MyApp &app, int pigeons, int rounds)
{
    TestRoot root;
    if (!root.isValid())
        return false;
    root.writeFile(QStringLiteral("/app/brellium/version"), "8.9.30"); // no upgrade notice
    root.activate();
    MyApp::init(); // the clock, the board and the database of this root
    if (!LoftDatabase::fill(pigeons))
        return false;
    const RawSelect raw;
    if (!raw.isOpen())
        return false;
    const QString loft = QStringLiteral("%L1 pigeons").arg(pigeons);

    // The engine published but not started: the bench emits its signal.
    PigeonBo bo;
    bo.reflushCache();
    ServiceFactory::getInstance()->pigeonBo = &bo;
    MainWindow *window = MainWindow::instance();
    window->findChild<QTimer *>()->stop();
    window->show();
    window->resetSubForms();
    Storage *db = Storage::instance();
    const QString race = QLatin1String(LoftDatabase::kRace);
    const PigeonRecord record = arrival();
    double statements = 0;

    const auto homeRows = [&raw] { raw.rows(kRaceRows); };
    PairTiming t = opening(
        rounds, [window] { window->resetSubForms(); }, [window] { window->pushSubForm(window->formHome); },
        [&raw, &homeRows] {
            raw.rows(kLoftRow);
            raw.rows(kPigeonCount);
            homeRows();
        },
        &statements);
    row(QStringLiteral("home screen: opening (200 races, %1)").arg(loft), pigeons, t, statements,
        QStringLiteral("raw select of the loft, the pigeon count and the races with their counts"));

    t = following(
        rounds,
        [&] {
            QMetaObject::invokeMethod(window->formHome, "onPigeonBack", Qt::DirectConnection,
                                      Q_ARG(PigeonRecord, record));
        },
        homeRows, &statements);
    row(QStringLiteral("home screen: GUI time per pigeonBack (200 races, %1)").arg(loft), pigeons, t, statements,
        QStringLiteral("raw select of the races with their counts"));

    FormHomeRaceDetail *detail = window->formHomeRaceDetail;
    const QSharedPointer<RaceInfo> shown = db->findRaceById(race);
    t = opening(
        rounds,
        [&] {
            if (window->topSubForm() == detail)
                window->popSubForm(SubWindow::DeactiveHide);
        },
        [&] { detail->showRaceDetail(shown, nullptr); }, [&raw] { detailRows(raw); }, &statements);
    row(QStringLiteral("home race detail: opening (%L1 basketed)").arg(pigeons), pigeons, t, statements,
        QStringLiteral("raw select of the race's records and counts"));

    t = following(
        rounds,
        [&] {
            QMetaObject::invokeMethod(detail, "onPigeonBack", Qt::DirectConnection, Q_ARG(PigeonRecord, record));
        },
        [&raw] { detailRows(raw); }, &statements);
    row(QStringLiteral("home race detail: GUI time per pigeonBack (%L1 basketed)").arg(pigeons), pigeons, t,
        statements,
        QStringLiteral("raw select of the race's records and counts"));

    // Bursts queued from another thread, as the engine's thread sends them,
    // with the detail on top and the home screen open beneath it.
    quint64 burstStatements = 0;
    const PairTiming bursts = PairTiming::of(
        [&] {
            const quint64 before = Storage::statementCount();
            QElapsedTimer clock;
            clock.start();
            std::unique_ptr<QThread> sender(QThread::create([&bo, record] {
                for (int i = 0; i < kBurst; ++i)
                    emit bo.pigeonBack(record);
            }));
            sender->start();
            sender->wait();
            bool idle = false;
            QTimer::singleShot(0, &app, [&idle] { idle = true; });
            while (!idle && clock.elapsed() < kIdleLimitMs)
                app.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 10);
            burstStatements = Storage::statementCount() - before;
        },
        [&] {
            homeRows();
            detailRows(raw);
        },
        kBursts, [] { QCoreApplication::processEvents(); });
    std::printf("bursts of %d arrivals: GUI thread idle after median %.1f ms (worst %.1f), %llu statements; raw "
                "selects of one refresh of each screen median %.2f ms\n",
                kBurst, bursts.call.medianMs, bursts.call.worstMs, static_cast<unsigned long long>(burstStatements),
                bursts.reference.medianMs);
    BenchRow burst;
    burst.figure = QStringLiteral("GUI thread idle after 100 arrivals (home and detail open, %1)").arg(loft);
    burst.value = BenchRow::ms(bursts.call.medianMs) + QStringLiteral(", %1 statements").arg(burstStatements);
    // A burst already queued costs one refresh of each screen.
    burst.reference = BenchRow::ms(bursts.reference.medianMs) + QStringLiteral(" raw selects of one refresh of each");
    burst.ratio = bursts.ratio();
    burst.target = QStringLiteral("<= %1x").arg(targetRatio(pigeons));
    burst.met = BenchRow::meets(burst.ratio >= 0 && burst.ratio <= targetRatio(pigeons));
    burst.print();

    window->resetSubForms();
    ServiceFactory::getInstance()->pigeonBo = nullptr;
    MainWindow::destroyInstance();
    FormMessage::destroyInstance();
    Storage::destroy();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("BRELLIUM_CLOSE_PORT", "0");
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : kDefaultRounds;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    MyApp app(argc, argv);
    MyApp::registerMetaTypes();
    for (int pigeons : {LoftDatabase::kPigeons, kLargeLoft}) {
        if (!benchLoft(app, pigeons, rounds))
            return 1;
    }
    return 0;
}
