// The pigeon list on a busy loft (every pigeon ringed and basketed for
// "R0001"), at 5,000 and at 20,000 pigeons: the time from the entry
// operation to the list shown, in user mode and in the race unmark mode,
// against a raw select of the rows the list shows on a plain connection,
// timed in turn with it; and the statements one opening runs. An opening
// finds the rows of the last showing in the table; the first opening (the
// table empty) is reported beside it.
// Target: an opening within 2x the raw select at 5,000 pigeons, within
// 1.3x at 20,000.
// Usage: bench_pigeonlist [runs]   (default 9)
#include "benchrow.h"
#include "calltiming.h"
#include "loftdatabase.h"
#include "rawselect.h"

#include "core/myapp.h"
#include "core/version.h"
#include "core/vexexception.h"
#include "device/hardware_control.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"
#include "testroot.h"
#include "ui/formmessage.h"
#include "ui/mainwindow.h"
#include "ui/pigeon/formpigeonlist.h"

#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kDefaultRuns = 9;
constexpr int kRaceNew = 1;
constexpr int kFirstOpenings = 3;

const char kPigeonColumns[] = "AssocNum,Uid,EringNum,Valid,Test,AssocCode,Color,Year,Sex,RegNum,UpdateTime";

QString loftTag(int pigeons)
{
    return QStringLiteral(" at %L1 pigeons").arg(pigeons);
}

double targetRatio(int pigeons)
{
    return pigeons > LoftDatabase::kPigeons ? 1.3 : 2.0;
}

void report(const QString &what, int pigeons, const PairTiming &t, int rows, bool withTarget)
{
    std::printf("%s%s: %d rows; opening median %.2f ms (worst %.2f); raw select median %.2f ms; ratio %.2f\n",
                qPrintable(what), qPrintable(loftTag(pigeons)), rows, t.call.medianMs, t.call.worstMs,
                t.reference.medianMs, t.ratio());
    BenchRow row;
    row.figure = QStringLiteral("pigeon list shown, ") + what + loftTag(pigeons);
    row.value = BenchRow::ms(t.call.medianMs);
    row.reference = BenchRow::ms(t.reference.medianMs) + QStringLiteral(" raw select of its rows");
    row.ratio = t.ratio();
    if (withTarget) {
        row.target = QStringLiteral("<= %1x").arg(targetRatio(pigeons));
        row.met = BenchRow::meets(row.ratio >= 0 && row.ratio <= targetRatio(pigeons));
    }
    row.print();
}

void reportStatements(const QString &what, int pigeons, quint64 statements)
{
    BenchRow row;
    row.figure = QStringLiteral("statements per opening, ") + what + loftTag(pigeons);
    row.value = QString::number(statements);
    row.print();
}

bool benchLoft(int pigeons, int runs)
{
    TestRoot root;
    if (!root.isValid())
        return false;
    root.activate();
    root.writeFile(QStringLiteral("/app/brellium/version"), ProgramVersion::kText);
    Storage::init();
    if (!LoftDatabase::fill(pigeons))
        return false;
    Storage *storage = Storage::instance();
    // The unmark mode is the one of a race still new.
    QSharedPointer<RaceInfo> race = storage->findRaceById(QLatin1String(LoftDatabase::kRace));
    if (!race)
        return false;
    race->valid = kRaceNew;
    storage->saveRace(race.data());
    const RawSelect raw;
    if (!raw.isOpen())
        return false;
    const QString userSql = QStringLiteral("select %1 from pigeon order by AssocNum").arg(QLatin1String(kPigeonColumns));
    const QString raceSql = QStringLiteral("select p.%1 from pigeon p join record r on r.AssocNum=p.AssocNum "
                                           "where r.MarkTime<>0 AND r.RaceCode=%2 order by p.AssocNum")
                                .arg(QString::fromLatin1(kPigeonColumns).replace(QLatin1Char(','), QStringLiteral(",p.")),
                                     Storage::quoted(QLatin1String(LoftDatabase::kRace)));

    HardwareControl::init(0);
    MainWindow *window = MainWindow::instance();
    window->findChild<QTimer *>()->stop();
    window->show();
    FormPigeonList *list = window->formPigeonList;
    auto *table = list->findChild<QTableWidget *>(QStringLiteral("tablePigeons"));
    int shown = 0;
    quint64 statements = 0;
    const auto opened = [&](const std::function<void()> &entry) {
        window->resetSubForms();
        const quint64 before = Storage::statementCount();
        entry();
        statements = Storage::statementCount() - before;
        shown = table->rowCount();
    };
    const auto user = [&] { opened([list] { list->doUserActions(); }); };
    const auto unmark = [&] { opened([list] { list->showMarking(QLatin1String(LoftDatabase::kRace)); }); };

    // Cold: the table emptied before each opening, as at the first one.
    const PairTiming first = PairTiming::of(user, [&] { raw.rows(userSql); }, std::min(runs, kFirstOpenings), [&] {
        window->resetSubForms();
        table->setRowCount(0);
    });
    report(QStringLiteral("user mode, first opening"), pigeons, first, shown, false);

    const PairTiming userTiming = PairTiming::of(user, [&] { raw.rows(userSql); }, runs);
    report(QStringLiteral("user mode"), pigeons, userTiming, shown, true);
    reportStatements(QStringLiteral("user mode"), pigeons, statements);

    const PairTiming unmarkTiming = PairTiming::of(unmark, [&] { raw.rows(raceSql); }, runs);
    report(QStringLiteral("race unmark mode"), pigeons, unmarkTiming, shown, true);
    reportStatements(QStringLiteral("race unmark mode"), pigeons, statements);

    window->resetSubForms();
    MainWindow::destroyInstance();
    FormMessage::destroyInstance();
    Storage::destroy();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int runs = kDefaultRuns;
    if (argc > 1)
        runs = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());
    // The storage layer's debug lines would drown the report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    MyApp app(argc, argv);
    MyApp::registerMetaTypes();
    try {
        for (int pigeons : {LoftDatabase::kPigeons, 4 * LoftDatabase::kPigeons}) {
            if (!benchLoft(pigeons, runs))
                return 1;
        }
    } catch (const VexException &e) {
        std::fprintf(stderr, "bench_pigeonlist: %s\n", qPrintable(e.getErrorMessage()));
        return 1;
    }
    return 0;
}
