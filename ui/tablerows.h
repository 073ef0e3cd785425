#pragma once

class QString;
class QTableWidget;
class QTableWidgetItem;

// The redraw of a table that shows a list read whole (a race's records
// after each arrival, the pigeons at each opening): the table ends as
// emptying and filling it again would leave it (no current cell, no
// selection, scrolled to the top), but the items stay and a cell whose text
// does not change is not touched, so a redraw that changes one row costs
// little more than the reads and repaints only that row. GUI thread only.
namespace TableRows {

// Starts a redraw of rows rows: the current cell and the selection go (the
// table's current-cell signal reports row -1 as the emptying would), rows
// past the new count go, new ones come empty.
void reset(QTableWidget *table, int rows);

// The item of the cell with text, made when the cell has none.
QTableWidgetItem *setText(QTableWidget *table, int row, int column, const QString &text);

} // namespace TableRows
