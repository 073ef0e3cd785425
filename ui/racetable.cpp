/*
 * Sets up the four-column race tables and formats their times on two lines. setUpRaceTable fits
 * the code, time and last columns to their widest texts through ScreenKit::fitValueColumn and
 * stretches the site column. The time column is fitted to the same two-line form that
 * raceTableTime shows.
 */
#include "ui/racetable.h"

#include "core/utc.h"
#include "ui/screenkit.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace {
constexpr int kColumnCount = 4;
constexpr int kSiteColumn = 1;
constexpr int kTimeColumn = 2;
const char *const kTimePattern = QT_TRANSLATE_NOOP("CommonResource", "dd/MM/yyyy hh:mm:ss");

// The date and the time of day of a time text, one above the other: every
// language's pattern puts a blank between them.
QString twoLines(QString text)
{
    // Only the first blank becomes a line break, so 31/12/2026 23:59:59 gives 31/12/2026 above
    // 23:59:59, and a text without a blank comes back unchanged.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        text[blank] = QLatin1Char('\n');
    return text;
}
// Below the header's default minimum section: the last column is narrow.
constexpr int kMinimumColumnWidth = 40;
const char kHeaderStyle[] = "QHeaderView::section{background:transparent;border:none;color:white;font-weight:bold;}";
} // namespace

void setUpRaceTable(QTableWidget *table, const QStringList &headerLabels, int rowHeight, int headerHeight,
                    const QString &lastWidest)
{
    table->setColumnCount(kColumnCount);
    table->setHorizontalHeaderLabels(headerLabels);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    QHeaderView *header = table->horizontalHeader();
    header->setVisible(true);
    header->setStyleSheet(QLatin1String(kHeaderStyle));
    header->setFixedHeight(headerHeight);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(kMinimumColumnWidth);
    header->setSectionResizeMode(kSiteColumn, QHeaderView::Stretch);
    ScreenKit::fitValueColumn(table, 0, ScreenKit::widestRaceCode());
    // fitValueColumn measures each line separately, so the column is as wide as the longer of the
    // date and the time of day.
    ScreenKit::fitValueColumn(table, kTimeColumn, twoLines(ScreenKit::widestTime(kTimePattern)));
    ScreenKit::fitValueColumn(table, kColumnCount - 1, lastWidest);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QString raceTableTime(qint64 ms)
{
    // This uses the same context and pattern as the width sample above, so a shown time fits its
    // column.
    return twoLines(UTC::format(ms, QCoreApplication::translate("CommonResource", kTimePattern)));
}
