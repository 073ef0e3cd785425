/*
 * Sets up one report test: a simulated club side on the fixture's storage root, a frozen device
 * clock, a fixed club time difference and time zone, and a pause hook that records each printer
 * pause instead of waiting. A test prints through a ReportPrinter bound to a StateRecorder, which
 * logs every notify state with the record index, line count and the number of pieces the club
 * router has taken so far. The router's printed bytes are then split into pages at form feeds and
 * CR LF and compared with pages built from the expected-line helpers. ReportSuite makes a fresh
 * fixture and starts the club before each test, and drops it after, which resets the process-wide
 * clock and printer hooks.
 */
#include "reportfixture.h"

#include "core/platform.h"
#include "core/utc.h"
#include "print/reportprinter.h"
#include "storage/pigeoninfo.h"
#include "storage/storage.h"

#include "clubportpeer.h"
#include "clubrouter.h"
#include "clubside.h"

#include <QTest>

// Replaces process-wide time sources: every read of the system clock returns kDeviceMs, and the
// pause function only appends the requested milliseconds to pauses, so printing runs without real
// delays and its pauses can be checked afterwards.
ReportFixture::ReportFixture()
    : club(std::make_unique<ClubSide>(storage.root()))
{
    Platform::setSystemClock([] { return kDeviceMs; });
    UTC::_timeBase = 0;
    UTC::_clubTimeDiff = kClubDiffMs;
    UTC::setTimeZone(kZoneSeconds);
    ReportPrinter::setPauseFunction([this](int ms) { pauses << ms; });
}

ReportFixture::~ReportFixture()
{
    // The club side is dropped first, while the pause function (which captures this) and the fixed
    // clock are still in place; the time zone is set back to kZoneSeconds rather than cleared.
    club.reset();
    ReportPrinter::setPauseFunction({});
    UTC::_clubTimeDiff = 0;
    UTC::setTimeZone(kZoneSeconds);
    Platform::setSystemClock({});
}

bool ReportFixture::startClub()
{
    return club->startClub();
}

ClubPortPeer &ReportFixture::peer()
{
    return club->peer();
}

MorlanProtocolProcess &ReportFixture::link()
{
    return club->link();
}

void ReportFixture::setClock(qint64 deviceMs, qint64 clubDiffMs, int zoneSeconds)
{
    // The lambda captures deviceMs by value, so the clock stays frozen at it until setClock is
    // called again or the fixture ends.
    Platform::setSystemClock([deviceMs] { return deviceMs; });
    UTC::_clubTimeDiff = clubDiffMs;
    UTC::setTimeZone(zoneSeconds);
}

LoftInfo ReportFixture::loft()
{
    LoftInfo info;
    info.clubName = QStringLiteral("Ostend Club");
    info.ownerName = QStringLiteral("Jan Peeters");
    info.loftNum = QStringLiteral("BE-4411");
    info.phoneNo = QStringLiteral("+32 59 123456");
    info.street = QStringLiteral("Kerkstraat 12");
    info.city = QStringLiteral("Oostende");
    info.postCode = QStringLiteral("8400");
    return info;
}

QString ReportFixture::clockNo()
{
    return QStringLiteral("C0FFEE01");
}

QString ReportFixture::field(const QString &text, int width)
{
    // Pads with spaces to width, or cuts to exactly width when longer because truncate is true;
    // field("ab", 4) gives "ab  ".
    return text.leftJustified(width, QLatin1Char(' '), true);
}

QSharedPointer<PigeonInfo> ReportFixture::bird(const QString &assocNum, const QString &ring, int sex,
                                               const QString &color, int year)
{
    auto p = QSharedPointer<PigeonInfo>::create();
    p->assocNum = assocNum;
    p->eringNum = ring;
    p->sex = sex;
    p->color = color;
    p->year = year;
    return p;
}

RaceInfo ReportFixture::raceCodes()
{
    RaceInfo info;
    info.raceCode = QStringLiteral("R2026-07");
    info.assocCode = QStringLiteral("KBDB");
    info.liberCode = QStringLiteral("LIB9");
    info.liberName = QStringLiteral("Orleans");
    info.markReaderId = QStringLiteral("00A1B2C3");
    info.markAuthKey = QStringLiteral("0A1B2C3D");
    return info;
}

QStringList ReportFixture::boxTitleLines(const QString &title)
{
    // A plus, 75 dashes and a plus make 77 characters, the same width as the report frame.
    const QString boxRule = QLatin1Char('+') + QString(75, QLatin1Char('-')) + QLatin1Char('+');
    return {boxRule, title, boxRule, QString()};
}

QStringList ReportFixture::loftLines(const QString &printed)
{
    // The clock number's field is 21 wide, but gives the race lists' full
    // time the blank it needs to end within the frame of 77 columns.
    const int clockChars = printed.size() == 19 ? 20 : 21;
    // With a 19-character print time the first line is 29 + 20 + 9 ("PRINTED: ") + 19 = 77
    // columns; any other length keeps the 21-wide field.
    return {field("CLUB: Ostend Club", 29) + field("CLOCK No: C0FFEE01", clockChars) + "PRINTED: " + printed,
            field("MEMBER: Jan Peeters", 29) + field("LOFT No: BE-4411", 21) + "TELEPHONE: +32 59 123456",
            "ADDRESS: Kerkstraat 12 - Oostende - 8400"};
}

QStringList ReportFixture::raceCodeLines()
{
    return {field("ASSOC CODE: KBDB", 39) + field("RACE CODE: R2026-07", 39),
            field("MARKER ID: 00A1B2C3", 39) + field("KEY CODE: 0A1B2C3D", 39),
            field("LIBER CODE: LIB9", 39) + field("LIBER SITE: Orleans", 39)};
}

QStringList ReportFixture::declarationLines()
{
    return {QString(77, QLatin1Char('_')),
            "All entered pigeons have been fully vaccinated against Paramyxovirus and are ",
            "registered in my name.", QString(),
            "Signed Member:         Flyer:            Club:           Clock Checked:      "};
}

QString ReportFixture::totalsLine(const QString &leading, int hens, int cocks, int yearlings)
{
    // A null leading drops the first cell, while an empty but non-null one still adds 20 blanks;
    // each cell is cut or padded to 20, so the line is 60 or 80 characters.
    return (leading.isNull() ? QString() : field(leading, 20)) + field(QStringLiteral("Total hens: %1").arg(hens), 20)
        + field(QStringLiteral("Total cocks: %1").arg(cocks), 20)
        + field(QStringLiteral("Yearlings: %1").arg(yearlings), 20);
}

QStringList ReportFixture::closedPage(QStringList page, int lines, const QStringList &closing)
{
    while (page.size() < lines - closing.size())
        page << QString();
    return page + closing;
}

void ReportFixture::storePigeons(const QList<QSharedPointer<PigeonInfo>> &pigeons)
{
    for (const QSharedPointer<PigeonInfo> &pigeon : pigeons)
        Storage::instance()->savePigeon(pigeon.data());
}

void ReportFixture::setPageSize(int pageSize)
{
    Storage::instance()->setParam(QStringLiteral("cmbPrintPageSize"), QString::number(pageSize));
}

QList<QStringList> ReportFixture::printPages(ReportPrinter &report, StateRecorder &recorder, QString *problem)
{
    // The recorder is bound before printAll so every state change of the run is logged; problem is
    // set only when the output does not split cleanly into pages.
    report.bindNotify(&recorder);
    report.printAll();
    return printedPages(problem);
}

QStringList ReportFixture::pieces() const
{
    QStringList out;
    for (const ClubRouter::Printed &piece : club->peer().router().printed())
        out << QString::fromLatin1(piece.bytes);
    return out;
}

int ReportFixture::pieceCount() const
{
    return int(club->peer().router().printed().size());
}

QString ReportFixture::printedText() const
{
    return QString::fromLatin1(club->peer().router().printedBytes());
}

void ReportFixture::clearPrinted()
{
    // Clearing both the router's records and the peer's frames makes later pieceCount() and
    // printedText() see only what prints after this call.
    club->peer().router().clearRecords();
    club->peer().clearFrames();
}

QList<QStringList> ReportFixture::pagesOf(const QString &text, QString *problem)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QStringList chunks = text.split(QLatin1Char('\f'));
    // Every page must end with CR LF and a form feed, so the piece after the last form feed must
    // be empty; empty text splits into one empty piece and gives no pages and no problem. On any
    // failure *problem is written and no pages are returned.
    if (!chunks.last().isEmpty()) {
        *problem = QStringLiteral("text after the last form feed: ") + chunks.last().left(80);
        return {};
    }
    chunks.removeLast();
    QList<QStringList> pages;
    for (const QString &chunk : chunks) {
        if (!chunk.endsWith(lineEnd)) {
            *problem = QStringLiteral("page %1 does not end with CR LF").arg(pages.size() + 1);
            return {};
        }
        // "A\r\nB\r\n" splits into A, B and an empty tail, which is removed.
        QStringList lines = chunk.split(lineEnd);
        lines.removeLast();
        for (const QString &line : lines) {
            // A CR or LF left inside a line is a break other than CR LF.
            if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'))) {
                *problem = QStringLiteral("a lone CR or LF on page %1: ").arg(pages.size() + 1) + line;
                return {};
            }
        }
        pages << lines;
    }
    return pages;
}

QList<QStringList> ReportFixture::printedPages(QString *problem) const
{
    return pagesOf(printedText(), problem);
}

StateRecorder::StateRecorder(ReportFixture *printerFixture)
    : fixture(printerFixture)
{
}

void StateRecorder::onState(ReportPrinter *report, IPrinterNotify::PrintNotifyState state)
{
    // Each entry captures the report's position and the router's piece count at the moment of the
    // state; with no fixture the count is 0. The hook, when set, runs after the entry is stored.
    entries << Entry{int(state), report->getRecordIndex(), report->getLineCount(),
                     fixture ? fixture->pieceCount() : 0};
    if (hook)
        hook(report, int(state));
}

QList<int> StateRecorder::states() const
{
    QList<int> out;
    for (const Entry &entry : entries)
        out << entry.state;
    return out;
}

void ReportSuite::init()
{
    fixture = std::make_unique<ReportFixture>();
    // A failure here ends init, so the test itself does not run.
    QVERIFY(fixture->startClub());
}

void ReportSuite::cleanup()
{
    fixture.reset();
}

void ReportSuite::checkPrintedPages(ReportPrinter &report, StateRecorder &recorder, const Pages &expected)
{
    QString problem;
    const Pages printed = fixture->printPages(report, recorder, &problem);
    // The split problem is checked first, so a malformed printout reports its reason rather than
    // only a mismatch with empty pages.
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(printed, expected);
}
