#include "print/racepigeonsreport.h"

#include "print/reportlayout.h"
#include "storage/pigeonrecord.h"

#include <QLatin1String>

namespace {

constexpr int kBirdChars = 19;
constexpr int kColorChars = 5;
constexpr int kTimeChars = 15;
constexpr int kRunningRace = 3;

const char kSeparator[] = "|";
const char kNoOrder[] = "   ";
const char kSecretNumbersFormat[] = "%02X %02X ";
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Title of the race list printed while the race is still running (the race's pigeons, those home with their arrival times). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the "|" at either end; centre the title with blanks.
const char *const kTitleInProgress =
    QT_TRANSLATE_NOOP("ReportPrinter", "|                    QUARVELO  -  Race in Progress List                     |");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Title of the race list printed after the clock-off (the race's final result at the club). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the "|" at either end; centre the title with blanks.
const char *const kTitleFinal =
    QT_TRANSLATE_NOOP("ReportPrinter", "|                    QUARVELO  -  Race Finalization List                    |");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race list: label of the number of pigeons basketed for the race; label and number (up to 5 digits) share a field of 39 characters.
const char *const kBasketed = QT_TRANSLATE_NOOP("ReportPrinter", "TOTAL BASKETED: ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race list: label of the number of pigeons home (arrived); label and number (up to 5 digits) share a field of 39 characters.
const char *const kArrived = QT_TRANSLATE_NOOP("ReportPrinter", "TOTAL ARRIVED: ");
const char kColumnRule[] = "---+-------------------+--------+----+-----+---------------+---+-------------";
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race list: the upper line of the column head, over the arrival time ("Day Time") and over the check of the ring's secret numbers ("Checked"). Keep the 77 characters with every "|" in its column.
const char *const kColumnUpperHeader =
    QT_TRANSLATE_NOOP("ReportPrinter", "   |                   |        |    |     |    Arrival    |   | Secret Num  ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Column head of the race list: number, ring number of the bird, electronic ring, sex, colour, arrival day and time, nomination (marking order), the secret numbers checked. Keep the 77 characters with every "|" in its column.
const char *const kColumnHeader =
    QT_TRANSLATE_NOOP("ReportPrinter", "No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race list, last column: the ring's secret number read at basketing matches the one read at the arrival (a status, not a button). At most 7 characters.
const char *const kChecked = QT_TRANSLATE_NOOP("ReportPrinter", "OK");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Race list, last column: the ring's secret numbers of basketing and arrival differ, or the pigeon is not home (a status, not an error message). At most 7 characters.
const char *const kNotChecked = QT_TRANSLATE_NOOP("ReportPrinter", "Not OK");

} // namespace

RacePigeonsReport::RacePigeonsReport(QObject *parent)
    : RaceListReport(parent)
{
}

RacePigeonsReport::~RacePigeonsReport() = default;

void RacePigeonsReport::loadReport(const QString &clockNumber, const LoftInfo &loftInfo, const RaceInfo &raceInfo,
                                   QList<QSharedPointer<PigeonRecord>> arrived,
                                   QList<QSharedPointer<PigeonRecord>> notArrived)
{
    arrivedCount = int(arrived.size());
    QList<QSharedPointer<PigeonRecord>> basketed = std::move(arrived);
    basketed += notArrived;
    basketedCount = int(basketed.size());
    loadRace(clockNumber, loftInfo, raceInfo, std::move(basketed));
}

QList<ReportLayout::LabelledLine> RacePigeonsReport::labelledLines()
{
    // The check's word after the columns and the two secret numbers.
    const int separatorChars = int(sizeof(kSeparator) - 1);
    const int recordChars = ReportLayout::pigeonColumnsChars(kBirdChars, kColorChars) + kTimeChars
        + separatorChars + int(sizeof(kNoOrder) - 1) + separatorChars
        + int(QString::asprintf(kSecretNumbersFormat, 0u, 0u).size());
    return ReportLayout::loftBlockLines() + ReportLayout::raceHeadLines(true)
        << ReportLayout::fieldPairLine(kBasketed, kArrived) << ReportLayout::totalsLine()
        << ReportLayout::LabelledLine{{nullptr, recordChars}, {kChecked, ReportLayout::kToLineEnd}}
        << ReportLayout::LabelledLine{{nullptr, recordChars}, {kNotChecked, ReportLayout::kToLineEnd}};
}

void RacePigeonsReport::printPageTopic()
{
    const char *title = raceInfo().valid == kRunningRace ? kTitleInProgress : kTitleFinal;
    printListTopic(ReportLayout::text(title));
}

void RacePigeonsReport::printReportTopic()
{
    printLoftAndMarkTimes();
    ReportLayout::printStrikeTimes(*this, raceInfo());
    ReportLayout::printVersionLine(*this);
    doPrintLine(QString());
    ReportLayout::printRaceCodes(*this, raceInfo());
    ReportLayout::printLabelledLine(*this, ReportLayout::fieldPairLine(kBasketed, kArrived),
                                    {QString::number(basketedCount), QString::number(arrivedCount)});
    doPrintLine(QString());
}

void RacePigeonsReport::printRecordsTopic()
{
    ReportLayout::printColumnHeads(*this, QLatin1String(kColumnRule),
                                   {ReportLayout::text(kColumnUpperHeader), ReportLayout::text(kColumnHeader)});
}

void RacePigeonsReport::printRecord()
{
    const QSharedPointer<PigeonRecord> record = beginRecordLine(kBirdChars, kColorChars);
    if (!record)
        return;
    const QString separator = QLatin1String(kSeparator);
    const bool arrived = record->backTimeEring != 0;
    doPrintData(arrived ? ReportLayout::recordTime(record->backTimeEring) : QString(), kTimeChars);
    doPrintData(separator);
    doPrintData(record->markOrder > 0 ? QString::asprintf("%03d", record->markOrder) : QLatin1String(kNoOrder));
    doPrintData(separator);
    // The ring's number from basketing against the one read at arrival; only
    // an arrived bird can pass.
    const bool checked = arrived && record->randNumMarked == record->randNumberBack;
    doPrintLine(QString::asprintf(kSecretNumbersFormat, unsigned(record->randNumMarked),
                                  unsigned(record->randNumberBack))
                + ReportLayout::text(checked ? kChecked : kNotChecked));
}

void RacePigeonsReport::printReportBottom()
{
    doPrintLine(QString());
    ReportLayout::printTotalsLine(*this, nullptr, 0, ReportLayout::tallyOf(raceRecords()));
}
