#include "print/reportlayout.h"

#include "core/utc.h"
#include "core/version.h"
#include "print/reportprinter.h"
#include "storage/loftinfo.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"

#include <QCoreApplication>
#include <QLatin1String>

namespace {

// The loft block and the two halves of a head line.
constexpr int kClubFieldChars = 29;
constexpr int kClockFieldChars = 21;
constexpr int kHalfLineChars = 39;
constexpr int kSexHen = 0;
constexpr int kSexCock = 1;
constexpr int kNumberChars = 3;
constexpr int kRingChars = 8;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;

const char kReportContext[] = "ReportPrinter";
const char kFormatContext[] = "CommonResource";

//: Date and time pattern (Qt's date format) on the screens and on the printed lists: keep every field and the 19 characters, the printed columns rely on its width.
const char *const kFullTimeFormat = QT_TRANSLATE_NOOP("CommonResource", "dd/MM/yyyy hh:mm:ss");
//: Day and time pattern (Qt's date format) of a pigeon's line on the printed lists and of the training list: keep every field and the 14 characters, the printed columns rely on its width.
const char *const kRecordTimeFormat = QT_TRANSLATE_NOOP("CommonResource", "dd/MM hh:mm:ss");

//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Head of the printed lists: label of the club's name; label and name share a field of 29 characters.
const char *const kClub = QT_TRANSLATE_NOOP("ReportPrinter", "CLUB: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Head of the printed lists: label of this clock's 8-character number; label, number and a blank before the next label share a field of 21 characters, so the label may take at most 12. With the label of the printing time after it, the two labels take at most 20 characters: the line has 77 columns.
const char *const kClockNo = QT_TRANSLATE_NOOP("ReportPrinter", "CLOCK No: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Head of the printed lists: label of the time the list was printed, which follows it (up to 19 characters) at the end of the line. With the label of the clock's number before it, the two labels take at most 20 characters: the line has 77 columns.
const char *const kPrinted = QT_TRANSLATE_NOOP("ReportPrinter", "PRINTED: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Head of the printed lists: label of the fancier's (member's) name; label and name share a field of 29 characters.
const char *const kMember = QT_TRANSLATE_NOOP("ReportPrinter", "MEMBER: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Head of the printed lists: label of the loft number (up to 12 characters, such as NL-2026-0042); label and number share a field of 21 characters, so the label may take at most 9.
const char *const kLoftNo = QT_TRANSLATE_NOOP("ReportPrinter", "LOFT No: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Head of the printed lists: label of the fancier's telephone number, which follows it (up to 16 characters) at the end of the line: label and number share the last 27 of its 77 columns, so the label may take at most 11.
const char *const kTelephone = QT_TRANSLATE_NOOP("ReportPrinter", "TELEPHONE: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Head of the printed lists: label of the fancier's address; the rest of the line.
const char *const kAddress = QT_TRANSLATE_NOOP("ReportPrinter", "ADDRESS: ");
const char kAddressSeparator[] = " - ";
const char kColumnSeparator[] = "|";

//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race lists: label of the club system's basketing time (the time the basketing was set at the club). Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.
const char *const kTimeSet = QT_TRANSLATE_NOOP("ReportPrinter", "TIME SET:       ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race lists: label of this clock's own time beside the club system's time (basketing, strike). Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.
const char *const kMembersClock = QT_TRANSLATE_NOOP("ReportPrinter", "MEMBER'S CLOCK: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race list: label of the club system's time at the clock-off after the race (the club strikes the clock; the race detail screen's "Arrive" button). Not a pigeon's arrival. Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.
const char *const kStrikeSet = QT_TRANSLATE_NOOP("ReportPrinter", "STRIKE SET:     ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race lists: label of the program's version. Keep the 16 characters (pad with blanks).
const char *const kVersion = QT_TRANSLATE_NOOP("ReportPrinter", "VERSION:        ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race lists: label of the time zone west of UTC; "hh:mm" follows at once. Keep the 20 characters and the "UTC-" at the end.
const char *const kZoneWest = QT_TRANSLATE_NOOP("ReportPrinter", "TIME ZONE:      UTC-");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race lists: label of the time zone east of UTC; "hh:mm" follows at once. Keep the 20 characters and the "UTC+" at the end.
const char *const kZoneEast = QT_TRANSLATE_NOOP("ReportPrinter", "TIME ZONE:      UTC+");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race lists: label of the race's association code; label and code share a field of 39 characters.
const char *const kAssocCode = QT_TRANSLATE_NOOP("ReportPrinter", "ASSOC CODE: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race lists: label of the race code; label and code share a field of 39 characters.
const char *const kRaceCode = QT_TRANSLATE_NOOP("ReportPrinter", "RACE CODE: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race lists: label of the number of the club's basketing reader (a device, not a person); label and number share a field of 39 characters.
const char *const kMarkerId = QT_TRANSLATE_NOOP("ReportPrinter", "MARKER ID: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race lists: label of the basketing's key code; label and code share a field of 39 characters.
const char *const kKeyCode = QT_TRANSLATE_NOOP("ReportPrinter", "KEY CODE: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race lists: label of the liberation (release) code; label and code share a field of 39 characters.
const char *const kLiberCode = QT_TRANSLATE_NOOP("ReportPrinter", "LIBER CODE: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race lists: label of the liberation (release) site; label and place share a field of 39 characters.
const char *const kLiberSite = QT_TRANSLATE_NOOP("ReportPrinter", "LIBER SITE: ");

//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Printed lists, the sex column: the mark of a hen. Keep the 4 characters.
const char *const kHen = QT_TRANSLATE_NOOP("ReportPrinter", " H  ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Printed lists, the sex column: the mark of a cock. Keep the 4 characters.
const char *const kCock = QT_TRANSLATE_NOOP("ReportPrinter", " C  ");
const char kNoSex[] = "    ";

//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Totals line of the printed lists: label of the number of hens; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.
const char *const kTotalHens = QT_TRANSLATE_NOOP("ReportPrinter", "Total hens: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Totals line of the printed lists: label of the number of cocks; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.
const char *const kTotalCocks = QT_TRANSLATE_NOOP("ReportPrinter", "Total cocks: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Totals line of the printed lists: label of the number of yearlings (birds of last year), the line's last field; label and number (up to 5 digits) share the 17 characters that the line's 77 columns leave it, so the label may take at most 12.
const char *const kYearlings = QT_TRANSLATE_NOOP("ReportPrinter", "Yearlings: ");
constexpr int kTotalChars = 20;
constexpr int kTotalsPerLine = 4;
static_assert(kTotalsPerLine * kTotalChars == ReportLayout::kPaperChars, "the totals line fills the paper");

//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race lists, the fancier's declaration, first line; it goes on in "registered in my name.". Keep the 77 characters (pad with blanks).
const char *const kVaccinated =
    QT_TRANSLATE_NOOP("ReportPrinter", "All entered pigeons have been fully vaccinated against Paramyxovirus and are ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race lists, the fancier's declaration, second line, after "All entered pigeons have been fully vaccinated against Paramyxovirus and are". At most 77 characters.
const char *const kRegistered = QT_TRANSLATE_NOOP("ReportPrinter", "registered in my name.");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race lists, the signature line: the signatures of the member, of the flyer (the fancier who races the pigeons, not a bird), of the club and of whoever checked the clock. Keep the 77 characters, with blanks to sign in after each label.
const char *const kSigned =
    QT_TRANSLATE_NOOP("ReportPrinter", "Signed Member:         Flyer:            Club:           Clock Checked:      ");

// The time-zone label for the offset's sign and the offset in whole minutes,
// truncated toward zero as the club's forms show them.
struct ZoneOffset
{
    const char *label = nullptr;
    QString value;
};

// A field of a labelled line as linePieces fits it: the text it shows and
// the columns it takes.
struct FittedField
{
    QString shown;
    int width = 0;
    int labelChars = 0;
    bool labelled = false;
    bool name = false;

    // The blanks that pad it beyond the one kept after its text. A column
    // without a label holds a record's columns: no room to give.
    int spareBlanks() const { return labelled ? qMax(0, width - int(shown.size()) - 1) : 0; }
    // The characters of a name it shows after its label.
    int spareNameChars() const { return name ? qMax(0, int(shown.size()) - labelChars) : 0; }
    QString piece() const { return shown.leftJustified(width, QLatin1Char(' ')); }
};

// The field starting at `column`, cut at the frame and at its width; with a
// label after it, its text leaves a blank before that label.
FittedField fitField(const ReportLayout::LabelledField &field, const QString &value, bool labelFollows, int column)
{
    const QString label = field.label ? ReportLayout::text(field.label) : QString();
    const QString fieldText = label + value;
    FittedField fitted;
    fitted.width = field.chars;
    fitted.labelChars = int(label.size());
    fitted.labelled = field.label != nullptr;
    fitted.name = fitted.labelled && field.name;
    const int room = qBound(0, ReportLayout::kLineChars - column, field.chars);
    const int blank = fitted.labelled && labelFollows ? 1 : 0;
    if (fieldText.size() + blank <= room) {
        fitted.shown = fieldText;
    } else if (blank && !fitted.name && fieldText.size() == room && room == field.chars) {
        // A loft number fills its field after its label: cutting it would
        // print another loft, so the field takes a column for the blank.
        fitted.shown = fieldText;
        ++fitted.width;
    } else {
        fitted.shown = fieldText.left(qMax(0, room - blank));
    }
    return fitted;
}

// Takes up to `excess` columns from the fields, the nearest the line's end
// first: first the blanks that pad them, each keeping one after its text,
// then the characters of the names, down to their labels. Returns the
// columns taken.
int giveColumns(QList<FittedField> &fields, int excess)
{
    int given = 0;
    for (qsizetype i = fields.size() - 1; i >= 0 && given < excess; --i) {
        const int taken = qMin(excess - given, fields.at(i).spareBlanks());
        fields[i].width -= taken;
        given += taken;
    }
    for (qsizetype i = fields.size() - 1; i >= 0 && given < excess; --i) {
        const int taken = qMin(excess - given, fields.at(i).spareNameChars());
        fields[i].shown.chop(taken);
        fields[i].width -= taken;
        given += taken;
    }
    return given;
}

ZoneOffset zoneOffset(int zoneSeconds)
{
    int minutes = zoneSeconds / kSecondsPerMinute;
    const char *label = kZoneEast;
    if (minutes < 0) {
        label = kZoneWest;
        minutes = -minutes;
    }
    return {label, QString::asprintf("%02d:%02d", minutes / kMinutesPerHour, minutes % kMinutesPerHour)};
}

} // namespace

QString ReportLayout::text(const char *source)
{
    return QCoreApplication::translate(kReportContext, source);
}

QString ReportLayout::fullTime(qint64 utcMs)
{
    return UTC::format(utcMs, QCoreApplication::translate(kFormatContext, kFullTimeFormat));
}

QString ReportLayout::recordTime(qint64 utcMs)
{
    return UTC::format(utcMs, QCoreApplication::translate(kFormatContext, kRecordTimeFormat));
}

QString ReportLayout::sexMark(int sex)
{
    if (sex == kSexHen)
        return text(kHen);
    if (sex == kSexCock)
        return text(kCock);
    return QLatin1String(kNoSex);
}

QString ReportLayout::rule(char c)
{
    return QString(kLineChars, QLatin1Char(c));
}

QString ReportLayout::boxRule()
{
    return QLatin1Char('+') + QString(kLineChars - 2, QLatin1Char('-')) + QLatin1Char('+');
}

void ReportLayout::printLoftLines(ReportPrinter &report, const QString &clockNo, const LoftInfo &loft,
                                  const QString &printedTime)
{
    const QList<LabelledLine> lines = loftBlockLines();
    printLabelledLine(report, lines.at(0), {loft.clubName, clockNo, printedTime});
    printLabelledLine(report, lines.at(1), {loft.ownerName, loft.loftNum, loft.phoneNo});
    const LabelledField &address = lines.at(2).first();
    for (const QString &line : wrappedLines(text(address.label), addressText(loft)))
        report.doPrintLine(line);
}

QString ReportLayout::addressText(const LoftInfo &loft)
{
    // A part the loft leaves empty (or blank) is left out with its
    // separator: a loft with only a city prints the city alone.
    QStringList parts;
    for (const QString &part : {loft.street, loft.city, loft.postCode}) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts << trimmed;
    }
    return parts.join(QLatin1String(kAddressSeparator));
}

void ReportLayout::printBoxTitle(ReportPrinter &report, const QString &title)
{
    report.doPrintLine(boxRule());
    report.doPrintLine(title);
    report.doPrintLine(boxRule());
    report.doPrintLine(QString());
}

void ReportLayout::printLabelledLine(ReportPrinter &report, const LabelledLine &line, const QStringList &values)
{
    const QStringList pieces = linePieces(line, values);
    const bool endsLine = !line.isEmpty() && line.last().chars == kToLineEnd;
    const qsizetype fieldPieces = endsLine ? pieces.size() - 1 : pieces.size();
    for (qsizetype i = 0; i < fieldPieces; ++i)
        ReportPrinter::doPrintData(pieces.at(i));
    report.doPrintLine(endsLine ? pieces.last() : QString());
}

QStringList ReportLayout::linePieces(const LabelledLine &line, const QStringList &values)
{
    if (line.isEmpty())
        return {};
    const int lastIndex = int(line.size()) - 1;
    QList<FittedField> fields;
    int column = 0;
    // Columns the fields took beyond their widths for the blank before the
    // next label.
    int grown = 0;
    for (int i = 0; i < lastIndex; ++i) {
        fields << fitField(line.at(i), values.value(i), line.at(i + 1).label != nullptr, column);
        column += fields.last().width;
        grown += fields.last().width - line.at(i).chars;
    }
    const LabelledField &last = line.at(lastIndex);
    const bool endsLine = last.chars == kToLineEnd;
    const QString lastText = (last.label ? text(last.label) : QString()) + values.value(lastIndex);
    const int lastChars = endsLine ? int(lastText.size()) : qMin(int(lastText.size()), last.chars);
    int excess = column + lastChars - kLineChars;
    // A last field of its own width is cut at the frame: only what the
    // blanks before it pushed past the frame is taken back.
    if (!endsLine)
        excess = qMin(excess, grown);
    const int given = giveColumns(fields, excess);

    QStringList pieces;
    column = 0;
    for (const FittedField &field : std::as_const(fields)) {
        pieces << field.piece();
        column += field.width;
    }
    if (endsLine) {
        pieces << lastText;
        return pieces;
    }
    // The line keeps its width on the paper: the last field gives back from
    // its padding the columns that the blanks before it still take.
    QString lastPiece = fitField(last, values.value(lastIndex), false, column).piece();
    for (int over = grown - given; over > 0 && lastPiece.endsWith(QLatin1Char(' ')); --over)
        lastPiece.chop(1);
    pieces << lastPiece;
    return pieces;
}

QStringList ReportLayout::wrappedLines(const QString &label, const QString &value)
{
    const int indent = label.size() < kLineChars / 2 ? int(label.size()) : 0;
    QStringList lines;
    QString line = label;
    qsizetype at = 0;
    do {
        // At least one character a line, however long the label.
        const qsizetype room = qMax(qsizetype(1), kLineChars - line.size());
        qsizetype taken = value.size() - at;
        if (taken > room) {
            // The blank stays at the line's end, so the next line starts
            // with the next word.
            const qsizetype blank = value.lastIndexOf(QLatin1Char(' '), at + room - 1);
            taken = blank > at ? blank + 1 - at : room;
            // A character outside the basic plane (an emoji, a rare CJK
            // letter) is two units: it goes to the next line whole, or
            // stays whole on a line that has room for nothing else.
            if (value.at(at + taken - 1).isHighSurrogate() && value.at(at + taken).isLowSurrogate())
                taken += taken > 1 ? -1 : 1;
        }
        lines << line + value.mid(at, taken);
        at += taken;
        line = QString(indent, QLatin1Char(' '));
    } while (at < value.size());
    return lines;
}

void ReportLayout::printMarkTimes(ReportPrinter &report, const RaceInfo &race)
{
    printLabelledLine(report, fieldPairLine(kTimeSet, kMembersClock),
                      {fullTime(race.markReaderTime), fullTime(race.markDeviceTime)});
}

void ReportLayout::printStrikeTimes(ReportPrinter &report, const RaceInfo &race)
{
    printLabelledLine(report, fieldPairLine(kStrikeSet, kMembersClock),
                      {fullTime(race.raceStopReaderTime), fullTime(race.raceStopDeviceTime)});
}

void ReportLayout::printVersionLine(ReportPrinter &report)
{
    const ZoneOffset zone = zoneOffset(UTC::_timezone);
    printLabelledLine(report, fieldPairLine(kVersion, zone.label), {versionText(), zone.value});
}

void ReportLayout::printRaceCodes(ReportPrinter &report, const RaceInfo &race)
{
    printLabelledLine(report, fieldPairLine(kAssocCode, kRaceCode), {race.assocCode, race.raceCode});
    printLabelledLine(report, fieldPairLine(kMarkerId, kKeyCode), {race.markReaderId, race.markAuthKey});
    printLabelledLine(report, fieldPairLine(kLiberCode, kLiberSite), {race.liberCode, race.liberName});
}

void ReportLayout::printDeclaration(ReportPrinter &report)
{
    report.doPrintLine(rule('_'));
    report.doPrintLine(text(kVaccinated));
    report.doPrintLine(text(kRegistered));
    report.doPrintLine(QString());
    report.doPrintLine(text(kSigned));
}

void ReportLayout::printColumnHeads(ReportPrinter &report, const QString &columnRule, const QList<QString> &heads)
{
    report.doPrintLine(columnRule);
    for (const QString &head : heads)
        report.doPrintLine(head);
    report.doPrintLine(columnRule);
}

void ReportLayout::printPigeonColumns(int number, const PigeonInfo &pigeon, int birdChars, int colorChars)
{
    const QString separator = QLatin1String(kColumnSeparator);
    ReportPrinter::doPrintData(QString::number(number), kNumberChars);
    ReportPrinter::doPrintData(separator);
    ReportPrinter::doPrintData(pigeon.assocNum, birdChars);
    ReportPrinter::doPrintData(separator);
    ReportPrinter::doPrintData(pigeon.eringNum, kRingChars);
    ReportPrinter::doPrintData(separator);
    ReportPrinter::doPrintData(sexMark(pigeon.sex));
    ReportPrinter::doPrintData(separator);
    ReportPrinter::doPrintData(pigeon.color, colorChars);
    ReportPrinter::doPrintData(separator);
}

int ReportLayout::pigeonColumnsChars(int birdChars, int colorChars)
{
    constexpr int kSexChars = int(sizeof(kNoSex) - 1);
    constexpr int kSeparatorChars = int(sizeof(kColumnSeparator) - 1);
    constexpr int kColumns = 5;
    return kNumberChars + birdChars + kRingChars + kSexChars + colorChars + kColumns * kSeparatorChars;
}

QSharedPointer<PigeonInfo> ReportLayout::pigeonOf(const QSharedPointer<PigeonRecord> &record)
{
    if (!record)
        return {};
    return Storage::instance()->findPigeonById(record->assocNum);
}

ReportLayout::Tally ReportLayout::tallyOf(const QList<QSharedPointer<PigeonRecord>> &records)
{
    // The pigeons of the whole list in one read: a race of 5,000 would
    // otherwise hold the printing for a read per record.
    QStringList assocNums;
    for (const QSharedPointer<PigeonRecord> &record : records) {
        if (record)
            assocNums << record->assocNum;
    }
    const QHash<QString, QSharedPointer<PigeonInfo>> pigeons = Storage::instance()->findPigeonsByIds(assocNums);
    Tally tally;
    for (const QSharedPointer<PigeonRecord> &record : records) {
        if (const QSharedPointer<PigeonInfo> pigeon = record ? pigeons.value(record->assocNum) : nullptr)
            tally.add(*pigeon);
    }
    return tally;
}

void ReportLayout::printTotalsLine(ReportPrinter &report, const char *leadingLabel, int leadingCount,
                                   const Tally &tally)
{
    QStringList values;
    if (leadingLabel)
        values << QString::number(leadingCount);
    values << QString::number(tally.hens) << QString::number(tally.cocks) << QString::number(tally.yearlings);
    printLabelledLine(report, totalsLine(leadingLabel), values);
}

QList<ReportLayout::LabelledLine> ReportLayout::loftBlockLines()
{
    return {{{kClub, kClubFieldChars, true}, {kClockNo, kClockFieldChars}, {kPrinted, kToLineEnd}},
            {{kMember, kClubFieldChars, true}, {kLoftNo, kClockFieldChars}, {kTelephone, kToLineEnd}},
            {{kAddress, kToLineEnd}}};
}

QList<ReportLayout::LabelledLine> ReportLayout::raceHeadLines(bool withStrike)
{
    QList<LabelledLine> lines{fieldPairLine(kTimeSet, kMembersClock)};
    if (withStrike)
        lines << fieldPairLine(kStrikeSet, kMembersClock);
    lines << fieldPairLine(kVersion, kZoneEast) << fieldPairLine(kVersion, kZoneWest)
          << fieldPairLine(kAssocCode, kRaceCode) << fieldPairLine(kMarkerId, kKeyCode)
          << fieldPairLine(kLiberCode, kLiberSite);
    return lines;
}

ReportLayout::LabelledLine ReportLayout::fieldPairLine(const char *left, const char *right)
{
    return {{left, kHalfLineChars}, {right, kHalfLineChars}};
}

ReportLayout::LabelledLine ReportLayout::totalsLine(const char *leadingLabel)
{
    LabelledLine line;
    if (leadingLabel)
        line << LabelledField{leadingLabel, kTotalChars};
    line << LabelledField{kTotalHens, kTotalChars} << LabelledField{kTotalCocks, kTotalChars}
         << LabelledField{kYearlings, kTotalChars};
    return line;
}

QString ReportLayout::timeZoneText(int zoneSeconds)
{
    const ZoneOffset zone = zoneOffset(zoneSeconds);
    return text(zone.label) + zone.value;
}

QString ReportLayout::versionText()
{
    return QString::asprintf("v%s", ProgramVersion::kText);
}

ReportLayout::Tally::Tally()
    : clubYear(UTC::clubTime().year())
{
}

void ReportLayout::Tally::add(const PigeonInfo &pigeon)
{
    ++birds;
    if (pigeon.sex == kSexHen)
        ++hens;
    else if (pigeon.sex == kSexCock)
        ++cocks;
    if (qint64(pigeon.year) + 1 == clubYear)
        ++yearlings;
}
