#pragma once

#include <QString>

// The reference of the read figures: a select on a plain Qt connection of
// its own to the database file in the working directory, opened with the
// settings the program opens its own with, every column of every row read
// as a QVariant. What SQLite and Qt's driver cost for the rows a screen or
// the service shows, measured beside the program's own read.
class RawSelect
{
public:
    RawSelect();
    ~RawSelect();
    RawSelect(const RawSelect &) = delete;
    RawSelect &operator=(const RawSelect &) = delete;

    bool isOpen() const { return open; }
    // The rows read; -1 (with the driver's text on stderr) when the select failed.
    int rows(const QString &sql) const;

private:
    QString name;
    bool open = false;
};
