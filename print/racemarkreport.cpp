#include "print/racemarkreport.h"

#include "print/reportlayout.h"
#include "storage/pigeonrecord.h"

#include <QLatin1String>

namespace {

constexpr int kBirdChars = 20;
constexpr int kColorChars = 8;
constexpr int kTimeChars = 16;

const char kSeparator[] = "|";
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Title of the basketing list of a race (the pigeons basketed, "marked", for it). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the "|" at either end; centre the title with blanks.
const char *const kTitle =
    QT_TRANSLATE_NOOP("ReportPrinter", "|                      QUARVELO  -  Race Marked List                        |");
const char kColumnRule[] = "---+--------------------+--------+----+--------+----------------+------------";
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Basketing list: the upper line of the column head, over the basketing day and time ("Day Time"): when the pigeon was basketed ("marked"). Keep the 77 characters with every "|" in its column; the word has the 16 characters between its bars.
const char *const kColumnUpperHeader =
    QT_TRANSLATE_NOOP("ReportPrinter", "   |                    |        |    |        |    Marked      |            ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Column head of the basketing list: number, ring number of the bird, electronic ring, sex, colour, basketing day and time, nomination (marking order). Keep the 77 characters with every "|" in its column.
const char *const kColumnHeader =
    QT_TRANSLATE_NOOP("ReportPrinter", "No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       ");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Basketing list: in place of the basketing time of a pigeon whose basketing was cancelled. At most 12 characters (the rest of the line).
const char *const kDeleted = QT_TRANSLATE_NOOP("ReportPrinter", "deleted!");
//: Printed list, club printer: ISO 8859-1 letters only (others print as "?"). Totals line of the basketing list: label of the number of pigeons basketed; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.
const char *const kTotalMarked = QT_TRANSLATE_NOOP("ReportPrinter", "Total Marked: ");

} // namespace

RaceMarkReport::RaceMarkReport(QObject *parent)
    : RaceListReport(parent)
{
}

RaceMarkReport::~RaceMarkReport() = default;

void RaceMarkReport::loadReport(const QString &clockNumber, const LoftInfo &loftInfo, const RaceInfo &raceInfo,
                                QList<QSharedPointer<PigeonRecord>> recordList)
{
    loadRace(clockNumber, loftInfo, raceInfo, std::move(recordList));
}

QList<ReportLayout::LabelledLine> RaceMarkReport::labelledLines()
{
    // A deleted mark's word after the time column.
    const int recordChars = ReportLayout::pigeonColumnsChars(kBirdChars, kColorChars) + kTimeChars
        + int(sizeof(kSeparator) - 1);
    return ReportLayout::loftBlockLines() + ReportLayout::raceHeadLines(false)
        << ReportLayout::totalsLine(kTotalMarked)
        << ReportLayout::LabelledLine{{nullptr, recordChars}, {kDeleted, ReportLayout::kToLineEnd}};
}

void RaceMarkReport::printPageTopic()
{
    printListTopic(ReportLayout::text(kTitle));
}

void RaceMarkReport::printReportTopic()
{
    printLoftAndMarkTimes();
    ReportLayout::printVersionLine(*this);
    doPrintLine(QString());
    ReportLayout::printRaceCodes(*this, raceInfo());
    doPrintLine(QString());
}

void RaceMarkReport::printRecordsTopic()
{
    ReportLayout::printColumnHeads(*this, QLatin1String(kColumnRule),
                                   {ReportLayout::text(kColumnUpperHeader), ReportLayout::text(kColumnHeader)});
}

void RaceMarkReport::printRecord()
{
    const QSharedPointer<PigeonRecord> record = beginRecordLine(kBirdChars, kColorChars);
    if (!record)
        return;
    const QString separator = QLatin1String(kSeparator);
    if (record->markTime == 0) {
        doPrintData(QString(), kTimeChars);
        doPrintData(separator);
        doPrintLine(ReportLayout::text(kDeleted));
        return;
    }
    doPrintData(ReportLayout::recordTime(record->markTime), kTimeChars);
    doPrintData(separator);
    if (record->markOrder > 0)
        doPrintData(QString::asprintf("%03d", record->markOrder));
    doPrintLine(QString());
}

void RaceMarkReport::printReportBottom()
{
    doPrintLine(QString());
    const ReportLayout::Tally tally = ReportLayout::tallyOf(raceRecords());
    ReportLayout::printTotalsLine(*this, kTotalMarked, tally.birds, tally);
}
