// The race detail screen on the database of a busy loft (race "R0001": 5,000
// basketed, 4,500 home): the time from opening the screen (doRaceActions,
// which runs onActive) to its first paint, against a raw select of the rows
// it shows (the race's records and its two counts) on a plain connection,
// timed in turn with it, and the statements one opening runs. Target: an
// opening within 2x the raw select, and under 500 ms.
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

// The rows the screen lists and its two counts, every column read.
void rawSelect(const RawSelect &raw)
{
    const QString race = Storage::quoted(QLatin1String(LoftDatabase::kRace));
    raw.rows(QStringLiteral("select * from Record where raceCode=%1 AND markTime<>0 order by backTimeEring,AssocNum")
                 .arg(race));
    raw.rows(QStringLiteral("select count(*) from record where markTime<>0 AND raceCode=%1").arg(race));
    raw.rows(QStringLiteral("select count(*) from record where backTimeEring<>0 AND raceCode=%1").arg(race));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MyApp::registerMetaTypes();
    const int openings = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : kDefaultOpenings;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    TestRoot root;
    if (!root.isValid())
        return 1;
    root.activate();
    root.writeFile(QStringLiteral("/app/brellium/version"), "8.9.30");
    try {
        Storage::init();
        if (!LoftDatabase::fill())
            return 1;
        const RawSelect raw;
        if (!raw.isOpen())
            return 1;
        HardwareControl::init(0);
        MainWindow *window = MainWindow::instance();
        window->findChild<QTimer *>()->stop();
        window->show();
        window->resetSubForms();
        FormRaceDetail *screen = window->formRaceDetail;
        const QSharedPointer<RaceInfo> race = Storage::instance()->findRaceById(QLatin1String(LoftDatabase::kRace));
        if (!race)
            return 1;

        quint64 statements = 0;
        const PairTiming t = PairTiming::of(
            [&] {
                const quint64 before = Storage::statementCount();
                screen->doRaceActions(race, nullptr);
                screen->repaint();
                statements = Storage::statementCount() - before;
            },
            [&raw] { rawSelect(raw); }, openings, [window] { window->resetSubForms(); });
        std::printf("race detail opening: to first paint median %.2f ms (worst %.2f); raw select median %.2f ms; "
                    "%llu statements per opening\n",
                    t.call.medianMs, t.call.worstMs, t.reference.medianMs, static_cast<unsigned long long>(statements));
        BenchRow row;
        row.figure = QStringLiteral("race detail: opening to first paint (5,000 basketed)");
        row.value = BenchRow::ms(t.call.medianMs);
        row.reference = BenchRow::ms(t.reference.medianMs) + QStringLiteral(" raw select of its records and counts");
        row.ratio = t.ratio();
        row.target = QStringLiteral("<= %1x, < 500 ms").arg(kTargetRatio);
        row.met = BenchRow::meets(row.ratio >= 0 && row.ratio <= kTargetRatio && t.call.medianMs < kTargetMs);
        row.print();
        BenchRow count;
        count.figure = QStringLiteral("race detail: statements per opening");
        count.value = QString::number(statements);
        count.print();
        window->resetSubForms();
        MainWindow::destroyInstance();
        FormMessage::destroyInstance();
    } catch (const VexException &e) {
        std::fprintf(stderr, "bench_racedetail: %s\n", qPrintable(e.getErrorMessage()));
        return 1;
    }
    Storage::destroy();
    return 0;
}
