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

const char *const kFullTimeFormat = QT_TRANSLATE_NOOP("CommonResource", "dd/MM/yyyy hh:mm:ss");
const char *const kRecordTimeFormat = QT_TRANSLATE_NOOP("CommonResource", "dd/MM hh:mm:ss");

const char *const kClub = QT_TRANSLATE_NOOP("ReportPrinter", "CLUB: ");
const char *const kClockNo = QT_TRANSLATE_NOOP("ReportPrinter", "CLOCK No: ");
const char *const kPrinted = QT_TRANSLATE_NOOP("ReportPrinter", "PRINTED: ");
const char *const kMember = QT_TRANSLATE_NOOP("ReportPrinter", "MEMBER: ");
const char *const kLoftNo = QT_TRANSLATE_NOOP("ReportPrinter", "LOFT No: ");
const char *const kTelephone = QT_TRANSLATE_NOOP("ReportPrinter", "TELEPHONE: ");
const char *const kAddress = QT_TRANSLATE_NOOP("ReportPrinter", "ADDRESS: ");
const char kAddressSeparator[] = " - ";
const char kColumnSeparator[] = "|";

const char *const kTimeSet = QT_TRANSLATE_NOOP("ReportPrinter", "TIME SET:       ");
const char *const kMembersClock = QT_TRANSLATE_NOOP("ReportPrinter", "MEMBER'S CLOCK: ");
const char *const kStrikeSet = QT_TRANSLATE_NOOP("ReportPrinter", "STRIKE SET:     ");
const char *const kVersion = QT_TRANSLATE_NOOP("ReportPrinter", "VERSION:        ");
const char *const kZoneWest = QT_TRANSLATE_NOOP("ReportPrinter", "TIME ZONE:      UTC-");
const char *const kZoneEast = QT_TRANSLATE_NOOP("ReportPrinter", "TIME ZONE:      UTC+");
const char *const kAssocCode = QT_TRANSLATE_NOOP("ReportPrinter", "ASSOC CODE: ");
const char *const kRaceCode = QT_TRANSLATE_NOOP("ReportPrinter", "RACE CODE: ");
const char *const kMarkerId = QT_TRANSLATE_NOOP("ReportPrinter", "MARKER ID: ");
const char *const kKeyCode = QT_TRANSLATE_NOOP("ReportPrinter", "KEY CODE: ");
const char *const kLiberCode = QT_TRANSLATE_NOOP("ReportPrinter", "LIBER CODE: ");
const char *const kLiberSite = QT_TRANSLATE_NOOP("ReportPrinter", "LIBER SITE: ");

const char *const kHen = QT_TRANSLATE_NOOP("ReportPrinter", " H  ");
const char *const kCock = QT_TRANSLATE_NOOP("ReportPrinter", " C  ");
const char kNoSex[] = "    ";

const char *const kTotalHens = QT_TRANSLATE_NOOP("ReportPrinter", "Total hens: ");
const char *const kTotalCocks = QT_TRANSLATE_NOOP("ReportPrinter", "Total cocks: ");
const char *const kYearlings = QT_TRANSLATE_NOOP("ReportPrinter", "Yearlings: ");
constexpr int kTotalChars = 20;
constexpr int kTotalsPerLine = 4;
static_assert(kTotalsPerLine * kTotalChars == ReportLayout::kPaperChars, "the totals line fills the paper");

const char *const kVaccinated =
    QT_TRANSLATE_NOOP("ReportPrinter", "All entered pigeons have been fully vaccinated against Paramyxovirus and are ");
const char *const kRegistered = QT_TRANSLATE_NOOP("ReportPrinter", "registered in my name.");
const char *const kSigned =
    QT_TRANSLATE_NOOP("ReportPrinter", "Signed Member:         Flyer:            Club:           Clock Checked:      ");

// The time-zone label for the offset's sign and the offset in whole minutes,
// truncated toward zero as the club's forms show them.
struct ZoneOffset
{
    const char *label = nullptr;
    QString value;
};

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
    const QString separator = QLatin1String(kAddressSeparator);
    printLabelledLine(report, lines.at(0), {loft.clubName, clockNo, printedTime});
    printLabelledLine(report, lines.at(1), {loft.ownerName, loft.loftNum, loft.phoneNo});
    printLabelledLine(report, lines.at(2), {loft.street + separator + loft.city + separator + loft.postCode});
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
    QString lineEnd;
    for (int i = 0; i < line.size(); ++i) {
        const QString field = text(line.at(i).label) + values.value(i);
        if (line.at(i).chars == kToLineEnd)
            lineEnd = field;
        else
            ReportPrinter::doPrintData(field, line.at(i).chars);
    }
    report.doPrintLine(lineEnd);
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
    return {{{kClub, kClubFieldChars}, {kClockNo, kClockFieldChars}, {kPrinted, kToLineEnd}},
            {{kMember, kClubFieldChars}, {kLoftNo, kClockFieldChars}, {kTelephone, kToLineEnd}},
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
