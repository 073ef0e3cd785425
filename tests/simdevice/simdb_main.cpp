// The simulated device's database helper: sets up the loft a new simulated
// root starts with and shows what the clock stored, through the clock's own
// storage operations (no SQL of its own). Runs in the root's working
// directory with CLOCK_ROOT naming the root, like the clock itself:
//   brellium-simdb setup | pigeon RING ASSOCNUM | add-pigeons N | ring-of ASSOCNUM |
//                  wearer RING | credentials | pigeons | arrivals [N] | race [CODE]

#include "simloft.h"

#include "core/platform.h"
#include "core/utc.h"
#include "core/vexexception.h"
#include "storage/loftinfo.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>

namespace {

constexpr int kDefaultArrivalRows = 10;

void print(const QStringList &lines)
{
    for (const QString &line : lines)
        std::printf("%s\n", line.toUtf8().constData());
}

// The storage layer's debug lines are for the clock's log, not this console.
void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

void useLoftZone()
{
    LoftInfo loft;
    Storage::instance()->readLoftInfo(&loft);
    UTC::setTimeZone(loft.timeZone);
}

// A race flying now with the loft's free pigeons basketed for it; those of
// other races stay in them. A code already in use keeps its race as it is.
int basketRace(const QString &raceCode)
{
    const QByteArray code = raceCode.toUtf8();
    const SimLoft::RaceStart start = SimLoft::startRace(raceCode);
    if (!start.made) {
        const QSharedPointer<RaceInfo> race = Storage::instance()->findRaceById(raceCode);
        std::printf("kept race %s as it is: state %d, %d pigeons basketed, %d home\n", code.constData(),
                    race ? race->valid : 0, Storage::instance()->getMarkedPigeonCount(raceCode),
                    Storage::instance()->getBackedPigeonCount(raceCode));
        return 0;
    }
    std::printf("ok race %s in state 3, %d pigeons basketed", code.constData(), start.basketed);
    if (start.kept > 0)
        std::printf(", %d kept in %s (a pigeon leaves its race only when that race is deleted)", start.kept,
                    start.otherRaces.join(QLatin1Char(' ')).toUtf8().constData());
    std::printf("\n");
    return 0;
}

// add-pigeons N: a number typed in digits only, so that "1e3", "0x20" or
// "-5" are refused before anything is written.
int addPigeons(const QStringList &args)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const int count = args.size() == 2 && digits.match(args.at(1)).hasMatch() ? args.at(1).toInt() : 0;
    if (count < 1 || count > SimLoft::kMaxAddedPigeons) {
        std::fprintf(stderr, "add-pigeons needs a number of pigeons from 1 to %d\n", SimLoft::kMaxAddedPigeons);
        return 2;
    }
    const QList<SimLoft::Pigeon> added = SimLoft::addPigeons(count);
    const SimLoft::Pigeon &first = added.first();
    const SimLoft::Pigeon &last = added.last();
    std::printf("ok %d pigeon%s added, %s wearing %s", count, count == 1 ? "" : "s",
                first.assocNum.toUtf8().constData(), first.ring.toUtf8().constData());
    if (count > 1)
        std::printf(" to %s wearing %s", last.assocNum.toUtf8().constData(), last.ring.toUtf8().constData());
    std::printf("\n");
    return 0;
}

int run(const QStringList &args)
{
    const QString command = args.value(0);
    if (command == QLatin1String("setup")) {
        const bool made = SimLoft::setUp();
        std::printf("%s loft %s\n", made ? "new" : "kept", SimLoft::kLoftNum.toUtf8().constData());
        print(SimLoft::pigeonTable());
        return 0;
    }
    if (command == QLatin1String("pigeon") && args.size() == 3) {
        SimLoft::registerPigeon(args.at(2), args.at(1));
        std::printf("ok pigeon %s wears %s\n", args.at(2).toUtf8().constData(),
                    SimLoft::normalRing(args.at(1)).toUtf8().constData());
        return 0;
    }
    if (command == QLatin1String("add-pigeons"))
        return addPigeons(args);
    if (command == QLatin1String("ring-of") && args.size() == 2) {
        const QString ring = SimLoft::ringOf(args.at(1));
        if (ring.isEmpty()) {
            std::fprintf(stderr, "no ringed pigeon %s\n", args.at(1).toUtf8().constData());
            return 1;
        }
        std::printf("%s\n", ring.toUtf8().constData());
        return 0;
    }
    if (command == QLatin1String("wearer") && args.size() == 2) {
        // One indexed look-up, whatever the loft's size, and only a whole
        // ring matches.
        const QString ring = SimLoft::normalRing(args.at(1));
        const QString wearer = ring.isEmpty() ? QString() : Storage::instance()->findPigeonIdByEringNum(ring);
        if (wearer.isEmpty()) {
            std::fprintf(stderr, "no pigeon wears %s\n", args.at(1).toUtf8().constData());
            return 1;
        }
        std::printf("%s\n", wearer.toUtf8().constData());
        return 0;
    }
    if (command == QLatin1String("credentials") && args.size() == 1) {
        LoftInfo loft;
        Storage::instance()->readLoftInfo(&loft);
        std::printf("%s:%s\n", loft.loftNum.toUtf8().constData(), loft.password.toUtf8().constData());
        return loft.loftNum.isEmpty() ? 1 : 0;
    }
    if (command == QLatin1String("pigeons") && args.size() == 1) {
        print(SimLoft::pigeonTable());
        return 0;
    }
    if (command == QLatin1String("arrivals") && args.size() <= 2) {
        useLoftZone();
        print(SimLoft::arrivalTable(args.size() == 2 ? args.at(1).toInt() : kDefaultArrivalRows));
        return 0;
    }
    if (command == QLatin1String("race") && args.size() <= 2)
        return basketRace(args.size() == 2 ? args.at(1) : QStringLiteral("R0001"));
    std::fprintf(stderr, "unknown command; see --help\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The simulated device's database, through the clock's own storage.\n"
        "Run in <root>/app/work with CLOCK_ROOT=<root>.\n\n"
        "  setup                 initialise a clock without a loft: loft, owner, upload host, pigeons\n"
        "  pigeon RING ASSOCNUM  register a pigeon wearing RING (8 hex digits)\n"
        "  add-pigeons N         register N more pigeons (1 to %1), each wearing a ring of its own,\n"
        "                        numbered on from those present, in one transaction\n"
        "  ring-of ASSOCNUM      the ring a pigeon wears\n"
        "  wearer RING           the pigeon that wears RING\n"
        "  credentials           the loft number and password, as NUMBER:PASSWORD\n"
        "  pigeons               the pigeons and their rings\n"
        "  arrivals [N]          the latest N arrivals, newest first\n"
        "  race [CODE]           a race flying now (state 3), every pigeon not basketed for another\n"
        "                        race basketed for it, none home; a race of that code is kept as it is")
                                          .arg(SimLoft::kMaxAddedPigeons));
    parser.addHelpOption();
    // What follows the command is its arguments: "add-pigeons -5" is a bad
    // number, refused by the command, not an unknown option.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("What to do."));
    parser.process(app);

    // A board command (the sync after creating the file) must only ever be
    // recorded: refuse to run on the device itself.
    if (!Platform::isSimulated()) {
        std::fprintf(stderr, "CLOCK_ROOT must name a simulated root\n");
        return 2;
    }
    qInstallMessageHandler(quietHandler);
    int status = 2;
    try {
        status = run(parser.positionalArguments());
    } catch (const VexException &e) {
        std::fprintf(stderr, "error: %s\n", e.getErrorMessage().toUtf8().constData());
        status = 1;
    }
    Storage::destroy();
    return status;
}
