// The race detail screen on the database of a busy loft (race "R0001": 5,000
// basketed, 4,500 home), and of one of 20,000: the time from opening the
// screen (doRaceActions, which runs onActive) to its first paint, against a
// raw select of the rows it shows (the race's records and its two counts) on
// a plain connection, timed in turn with it, and the statements one opening
// runs. Target: an opening within 2x the raw select and under 500 ms at
// 5,000 pigeons, within 1.3x the raw select at 20,000.
// Runs offscreen on a simulated root in a temporary directory.
// Usage: bench_racedetail [openings]   (default 9)

#include "benchrow.h"
#include "calltiming.h"
#include "loftdatabase.h"
#include "rawselect.h"

#include "core/myapp.h"
#include "core/vexexception.h"
#include "device/hardware_control.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"
#include "testroot.h"
#include "ui/formmessage.h"
#include "ui/mainwindow.h"
#include "ui/race/formracedetail.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kDefaultOpenings = 9;
constexpr double kTargetMs = 500.0;
constexpr double kTargetRatio = 2.0;
constexpr double kLargeLoftTargetRatio = 1.3;
constexpr int kLargeLoft = 4 * LoftDatabase::kPigeons;

// The rows the screen lists and its two counts, every column read.
void rawSelect(const RawSelect &raw)
{
    const QString race = Storage::quoted(QLatin1String(LoftDatabase::kRace));
    raw.rows(QStringLiteral("select * from Record where raceCode=%1 AND markTime<>0 order by backTimeEring,AssocNum")
                 .arg(race));
    raw.rows(QStringLiteral("select count(*) from record where markTime<>0 AND raceCode=%1").arg(race));
    raw.rows(QStringLiteral("select count(*) from record where backTimeEring<>0 AND raceCode=%1").arg(race));
}

// One loft of the given size, on a fresh root.
bool benchLoft(int pigeons, int openings)
{
    TestRoot root;
    if (!root.isValid())
        return false;
    root.activate();
    root.writeFile(QStringLiteral("/app/brellium/version"), "8.9.30");
    Storage::init();
    if (!LoftDatabase::fill(pigeons))
        return false;
    const RawSelect raw;
    if (!raw.isOpen())
        return false;
    HardwareControl::init(0);
    MainWindow *window = MainWindow::instance();
    window->findChild<QTimer *>()->stop();
    window->show();
    window->resetSubForms();
    FormRaceDetail *screen = window->formRaceDetail;
    const QSharedPointer<RaceInfo> race = Storage::instance()->findRaceById(QLatin1String(LoftDatabase::kRace));
    if (!race)
        return false;

    const bool large = pigeons > LoftDatabase::kPigeons;
    quint64 statements = 0;
    const PairTiming t = PairTiming::of(
        [&] {
            const quint64 before = Storage::statementCount();
            screen->doRaceActions(race, nullptr);
            screen->repaint();
            statements = Storage::statementCount() - before;
        },
        [&raw] { rawSelect(raw); }, openings, [window] { window->resetSubForms(); });
    std::printf("race detail opening, %d pigeons: to first paint median %.2f ms (worst %.2f); raw select median "
                "%.2f ms; %llu statements per opening\n",
                pigeons, t.call.medianMs, t.call.worstMs, t.reference.medianMs,
                static_cast<unsigned long long>(statements));
    BenchRow row;
    row.figure = QStringLiteral("race detail: opening to first paint (%L1 basketed)").arg(pigeons);
    row.value = BenchRow::ms(t.call.medianMs);
    row.reference = BenchRow::ms(t.reference.medianMs) + QStringLiteral(" raw select of its records and counts");
    row.ratio = t.ratio();
    if (large) {
        row.target = QStringLiteral("<= %1x").arg(kLargeLoftTargetRatio);
        row.met = BenchRow::meets(row.ratio >= 0 && row.ratio <= kLargeLoftTargetRatio);
    } else {
        row.target = QStringLiteral("<= %1x, < 500 ms").arg(kTargetRatio);
        row.met = BenchRow::meets(row.ratio >= 0 && row.ratio <= kTargetRatio && t.call.medianMs < kTargetMs);
    }
    row.print();
    BenchRow count;
    count.figure = QStringLiteral("race detail: statements per opening (%L1 basketed)").arg(pigeons);
    count.value = QString::number(statements);
    count.print();
    window->resetSubForms();
    MainWindow::destroyInstance();
    FormMessage::destroyInstance();
    Storage::destroy();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MyApp::registerMetaTypes();
    const int openings = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : kDefaultOpenings;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    try {
        for (int pigeons : {LoftDatabase::kPigeons, kLargeLoft}) {
            if (!benchLoft(pigeons, openings))
                return 1;
        }
    } catch (const VexException &e) {
        std::fprintf(stderr, "bench_racedetail: %s\n", qPrintable(e.getErrorMessage()));
        return 1;
    }
    return 0;
}
