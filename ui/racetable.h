#pragma once

#include <QStringList>

class QTableWidget;

// The look shared by the tables that list races (the race list, the race to
// basket for): four columns under a transparent header: the race code, the
// liberation site, the liberation time and a count whose widest text is
// lastWidest. The code, the time and the count are as wide as their widest
// values; the site takes the rest and ends in "…" when longer. Rows of a
// fixed height, whole rows selected one at a time, nothing editable. GUI
// thread only.
void setUpRaceTable(QTableWidget *table, const QStringList &headerLabels, int rowHeight, int headerHeight,
                    const QString &lastWidest);

// A liberation time as these tables show it: the date above the time of day,
// in the language's pattern, so that the site keeps a readable width beside
// the code, the time and the count in every language.
QString raceTableTime(qint64 ms);
