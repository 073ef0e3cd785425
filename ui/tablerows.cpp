#include "ui/tablerows.h"

#include <QTableWidget>
#include <QTableWidgetItem>

namespace TableRows {

void reset(QTableWidget *table, int rows)
{
    // Emptying the table would drop the current cell first and report it.
    table->setCurrentItem(nullptr);
    table->clearSelection();
    table->setRowCount(rows);
    table->scrollToTop();
}

QTableWidgetItem *setText(QTableWidget *table, int row, int column, const QString &text)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem(text);
        table->setItem(row, column, item);
    } else {
        // An equal text changes nothing: no signal, no repaint.
        item->setText(text);
    }
    return item;
}

} // namespace TableRows
