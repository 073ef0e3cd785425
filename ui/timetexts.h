#pragma once

#include <QHash>
#include <QString>

// A screen's times as UTC::format writes them, each written once: a list
// redrawn after every arrival formats only the times it did not show
// before. A new pattern or time zone starts over. GUI thread only.
class TimeTexts
{
public:
    QString format(qint64 ms, const QString &pattern);

private:
    QString pattern;
    int zoneSeconds = 0;
    QHash<qint64, QString> texts;
};
