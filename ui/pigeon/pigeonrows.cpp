/*
 * Stateless helpers shared by the pigeon screens, which hold the list and the table themselves.
 * They set up the table header and column widths, write a row, copy an assignment's results into a
 * list entry, and fill the detail labels. unassignRing stores first and then updates the entry. On
 * a failed store it reconciles the caller's list from storage and has the caller rebuild its table
 * before the failure goes on.
 */
#include "ui/pigeon/pigeonrows.h"

#include "core/utc.h"
#include "device/VexPlayer.h"
#include "storage/pigeoninfo.h"
#include "storage/storage.h"
#include "ui/nofocusdelegate.h"
#include "ui/screenkit.h"
#include "ui/tablerows.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <exception>

namespace {
// Transparent, borderless header sections with white text, so the head strip widget behind the
// table shows through.
const char kHeaderStyle[] = "QHeaderView::section{background:transparent;border:none;color:white;}";
// A style sheet's padding is not mirrored right to left: there the room the
// screens give the header's texts at their start (4 px on the left) goes to
// the right, so that the first text keeps off the head strip's end.
const char kRightToLeftPadding[] = "QHeaderView::section{padding-left:0px;padding-right:4px;}";
// Matches the three header texts the screens pass and the three cells that fillRow writes.
constexpr int kColumns = 3;
} // namespace

namespace PigeonRows {

void setUpTable(QTableWidget *table, const QStringList &headers, const QWidget *headStrip)
{
    table->setHorizontalHeaderLabels(headers);
    QString style = QLatin1String(kHeaderStyle);
    // Appended after the base rule, so its padding applies on top of the shared look.
    if (table->layoutDirection() == Qt::RightToLeft)
        style += QLatin1String(kRightToLeftPadding);
    table->horizontalHeader()->setStyleSheet(style);
    // The header is as tall as the strip, so its texts sit inside the drawn band.
    table->horizontalHeader()->setFixedHeight(headStrip->height());
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ScreenKit::fitValueColumn(table, 0, ScreenKit::widestCount());
    ScreenKit::fitValueColumn(table, 1, ScreenKit::widestRingNumber());
    // The stretched last column keeps this width at least.
    ScreenKit::fitValueColumn(table, 2, ScreenKit::widestElectronicRing());
    table->horizontalHeader()->setStretchLastSection(true);
    // The table is the delegate's parent, so the table deletes it.
    table->setItemDelegate(new NoFocusDelegate(table));
}

void fillRow(QTableWidget *table, int row, const PigeonInfo &pigeon)
{
    // Numbers follow the row position, so row 0 shows "1".
    const QString cells[kColumns] = {QString::number(row + 1), pigeon.assocNum, pigeon.eringNum};
    for (int column = 0; column < kColumns; ++column)
        TableRows::setText(table, row, column, cells[column]);
}

void takeAssignment(PigeonInfo *entry, const PigeonInfo &updated)
{
    // All other fields of the entry, such as colour and year, keep their values.
    entry->uid = updated.uid;
    entry->eringNum = updated.eringNum;
    entry->updateTime = updated.updateTime;
}

void showDetails(const PigeonInfo &pigeon, QLabel *color, QLabel *sex, QLabel *year, QLabel *updateTime)
{
    color->setText(pigeon.color);
    sex->setText(ScreenKit::sexText(pigeon.sex));
    year->setText(QStringLiteral("%1").arg(pigeon.year));
    updateTime->setText(
        UTC::format(pigeon.updateTime, QCoreApplication::translate("CommonResource", "dd/MM/yyyy hh:mm:ss")));
}

void unassignRing(QList<QSharedPointer<PigeonInfo>> &pigeons, int row, const std::function<void()> &changed,
                  const std::function<void()> &reloaded)
{
    // An out-of-range row does nothing: no sound, no storage call, and neither callback runs.
    if (row < 0 || row >= pigeons.size())
        return;
    const QSharedPointer<PigeonInfo> pigeon = pigeons.at(row);
    VexPlayer::playOK();
    Storage *storage = Storage::instance();
    try {
        storage->unassignPigeon(pigeon->assocNum);
    } catch (...) {
        // Kept so that it can be rethrown once the list and the table have been brought back in
        // line with storage.
        const std::exception_ptr failure = std::current_exception();
        // A stored copy overwrites the shared entry in place. A missing pigeon is removed, which
        // moves later rows up by one, so `reloaded` must rebuild the whole table.
        const QSharedPointer<PigeonInfo> stored = storage->findPigeonById(pigeon->assocNum);
        if (stored)
            *pigeon = *stored;
        else
            pigeons.removeAt(row);
        reloaded();
        std::rethrow_exception(failure);
    }
    pigeon->eringNum = QStringLiteral("");
    pigeon->uid = QString();
    pigeon->updateTime = UTC::clubTime().value();
    // The ring is already gone from storage, so `changed` must run even when the log entry fails.
    // That failure is thrown only afterwards.
    std::exception_ptr logFailure;
    try {
        storage->logUnassignmnet(pigeon.data());
    } catch (...) {
        logFailure = std::current_exception();
    }
    changed();
    if (logFailure)
        std::rethrow_exception(logFailure);
}

} // namespace PigeonRows
