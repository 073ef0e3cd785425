// What one arrival costs the clock on a loft of 5,000 and of 20,000 pigeons,
// in figures that do not depend on the machine's load: the SQL statements
// and SQLite's virtual-machine steps of each arrival (its look-ups, its
// order count, its write and log entry), measured on the engine's own
// connection. The ring readings go straight to a running engine (no line,
// no module), one after another, each waited for before the next: the
// first arrivals of a race, and the arrivals late in it, when nine in ten of
// the loft are home already.
// Target: the steps of an arrival on 20,000 pigeons within 1.3x those on
// 5,000 at the same point of the race (an index one level deeper, never a
// pass over the loft or over the race's arrivals).
// Usage: bench_arrivalwork [arrivals [pigeons home-percent]]   (default 200;
// with a loft and a share home, that one run alone, for a profiler)
#include "benchrow.h"

#include "core/utc.h"
#include "device/hardware_control.h"
#include "race/pigeonbo.h"
#include "storage/storage.h"

#include "programhandle.h"
#include "runningengine.h"
#include "storagefixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

constexpr int kGpioMains = 51;
constexpr int kDefaultArrivals = 200;
constexpr int kSmallLoft = 5000;
constexpr int kLargeLoft = 20000;
// Late in a race: nine in ten of the loft home already.
constexpr int kLateHomePercent = 90;
constexpr int kWaitMs = 60000;
constexpr double kStepRatioTarget = 1.3;

std::atomic<qint64> vmSteps{0};
std::atomic<qint64> fullScanSteps{0};
std::atomic<int> statements{0};

int onStatementEnd(unsigned type, void *, void *statement, void *)
{
    if (type == SQLITE_TRACE_PROFILE) {
        auto *stmt = static_cast<sqlite3_stmt *>(statement);
        // Reset as read: the engine keeps its statements prepared, and their
        // counts would add up over the runs.
        const int steps = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1);
        vmSteps += steps;
        fullScanSteps += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
        ++statements;
        if (qEnvironmentVariableIsSet("ARRIVALWORK_TRACE"))
            std::printf("%8d %.100s\n", steps, sqlite3_sql(stmt));
    }
    return 0;
}


QString ringOf(int n)
{
    return QStringLiteral("%1").arg(0xA0000000u + unsigned(n), 8, 16, QLatin1Char('0')).toUpper();
}

struct Work
{
    double stepsPerArrival = 0;
    double statementsPerArrival = 0;
    qint64 fullScans = 0;
    double msPerArrival = 0;
    bool ok = false;
};

Work measure(int pigeons, int arrivals, int homeBefore)
{
    Work w;
    StorageFixture db;
    UTC::_timeBase = 0;
    UTC::_clubTimeDiff = 0;
    HardwareControl::init(0);
    db.root().setGpio(kGpioMains, 1);
    const qint64 markMs = UTC::now().value() - 3600000;
    db.exec(QStringLiteral("insert into Race(RaceCode,RaceName,Valid,MarkDeviceTime,MarkReaderTime) "
                           "values('R1','race',3,%1,%1)")
                .arg(markMs));
    db.exec(QStringLiteral("BEGIN"));
    for (int n = 0; n < pigeons; ++n) {
        const QString assoc = QStringLiteral("NL-24-%1").arg(n, 5, 10, QLatin1Char('0'));
        // The first homeBefore pigeons are home already, in that order.
        const bool home = n < homeBefore;
        db.exec(QStringLiteral("insert into Pigeon(AssocNum,EringNum) values('%1','%2')").arg(assoc, ringOf(n)));
        db.exec(QStringLiteral("insert into Record(AssocNum,EringNum,RaceCode,MarkTime,BackTimeEring,BackOrder) "
                               "values('%1','%2','R1',%3,%4,%5)")
                    .arg(assoc, ringOf(n))
                    .arg(markMs + n)
                    .arg(home ? markMs + 1800000 + n : 0)
                    .arg(home ? n + 1 : 0));
    }
    db.exec(QStringLiteral("COMMIT"));

    RunningEngine engine;
    if (!engine.startEngine())
        return w;
    PigeonBo *bo = engine.engine();
    // The tracer goes on the engine's own connection, in its thread.
    const auto trace = [bo](bool on) {
        QMetaObject::invokeMethod(
            bo,
            [on] {
                Storage::instance()->getParam(QStringLiteral("open")); // the connection, opened
                if (sqlite3 *handle = programHandle())
                    sqlite3_trace_v2(handle, on ? SQLITE_TRACE_PROFILE : 0, on ? onStatementEnd : nullptr, nullptr);
            },
            Qt::BlockingQueuedConnection);
    };
    trace(true);
    // Each ring once: a ring read again within its hold is no new arrival.
    arrivals = std::min(arrivals, pigeons - homeBefore - 1);
    QElapsedTimer timer;
    const int before = engine.arrivalCount();
    // The first arrival after the start is not measured: whatever the engine
    // reads once and then keeps is read there.
    for (int i = -1; i < arrivals; ++i) {
        if (i == 0) {
            vmSteps = 0;
            fullScanSteps = 0;
            statements = 0;
            timer.start();
        }
        LFTAG_INFO tag;
        // Rings of pigeons not home yet, spread over the loft.
        const int n = homeBefore + int((qint64(i + 1) * 7919) % (pigeons - homeBefore));
        tag.eRing = ringOf(n);
        tag.time = UTC::now().value();
        bo->notifyTagScaned(&tag);
        if (!engine.waitForArrivals(before + i + 2, kWaitMs))
            return w;
    }
    const double elapsedMs = double(timer.nsecsElapsed()) / 1e6;
    trace(false);
    w.stepsPerArrival = double(vmSteps) / arrivals;
    w.statementsPerArrival = double(statements) / arrivals;
    w.fullScans = fullScanSteps;
    w.msPerArrival = elapsedMs / arrivals;
    w.ok = true;
    engine.quit();
    engine.wait();
    return w;
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    qRegisterMetaType<LFTAG_INFO>("LFTAG_INFO");
    qRegisterMetaType<PigeonRecord>("PigeonRecord");
    const int arrivals = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : kDefaultArrivals;
    if (argc > 3) {
        const int pigeons = std::max(2, QString::fromLocal8Bit(argv[2]).toInt());
        const int homePercent = std::clamp(QString::fromLocal8Bit(argv[3]).toInt(), 0, 99);
        const Work w = measure(pigeons, arrivals, homePercent * pigeons / 100);
        std::printf("arrival work at %d pigeons, %d %% home before: %.1f statements, %.0f VM steps\n", pigeons,
                    homePercent, w.statementsPerArrival, w.stepsPerArrival);
        return w.ok ? 0 : 1;
    }
    for (int homePercent : {0, kLateHomePercent}) {
        Work small;
        for (int pigeons : {kSmallLoft, kLargeLoft}) {
            const Work w = measure(pigeons, arrivals, homePercent * pigeons / 100);
            if (!w.ok) {
                std::printf("arrival work at %d pigeons: the engine did not store the arrivals\n", pigeons);
                return 1;
            }
            std::printf("arrival work at %d pigeons, %d %% home before, %d measured: %.1f statements, %.0f VM steps, "
                        "%lld full-scan steps, %.2f ms per arrival\n",
                        pigeons, homePercent, arrivals, w.statementsPerArrival, w.stepsPerArrival,
                        static_cast<long long>(w.fullScans), w.msPerArrival);
            const QString when = homePercent == 0 ? QStringLiteral("first arrivals")
                                                  : QStringLiteral("%1 % of the loft home").arg(homePercent);
            BenchRow row;
            row.figure = QStringLiteral("SQLite steps per arrival, %1, %L2 pigeons").arg(when).arg(pigeons);
            row.value = QString::number(w.stepsPerArrival, 'f', 0);
            if (pigeons == kLargeLoft) {
                row.reference = QString::number(small.stepsPerArrival, 'f', 0) + QStringLiteral(" at %L1 pigeons").arg(kSmallLoft);
                row.ratio = small.stepsPerArrival > 0 ? w.stepsPerArrival / small.stepsPerArrival : -1;
                row.target = QStringLiteral("<= %1x").arg(kStepRatioTarget);
                row.met = BenchRow::meets(row.ratio >= 0 && row.ratio <= kStepRatioTarget && w.fullScans == 0);
            } else {
                small = w;
            }
            row.print();
            row = BenchRow();
            row.figure = QStringLiteral("statements per arrival, %1, %L2 pigeons").arg(when).arg(pigeons);
            row.value = QString::number(w.statementsPerArrival, 'f', 1);
            row.print();
        }
    }
    return 0;
}
