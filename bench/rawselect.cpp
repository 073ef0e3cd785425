/*
 * Each RawSelect adds its own named SQLite connection to the program's database file and applies
 * the program's connection settings, and rows() runs a select on it and reads every value. The
 * destructor closes the connection and removes it by name.
 */
#include "rawselect.h"

#include "storage/storage.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>

namespace {
// Qt keys connections by name, so this counter gives each instance a distinct one.
int connections = 0;
} // namespace

RawSelect::RawSelect()
    : name(QStringLiteral("bench-raw-select-%1").arg(++connections))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(QLatin1String(Storage::kDatabaseFile));
    open = db.open();
    QSqlQuery q(db);
    // The same page cache as the program's connections: the figures compare
    // the reads, not two cache sizes.
    for (const QString &setting : Storage::connectionSettings())
        open = open && q.exec(setting);
    if (!open)
        std::fprintf(stderr, "raw select: %s\n", qPrintable(db.lastError().text()));
}

RawSelect::~RawSelect()
{
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

int RawSelect::rows(const QString &sql) const
{
    QSqlQuery q(QSqlDatabase::database(name, false));
    // Forward-only so the driver does not keep rows already passed.
    q.setForwardOnly(true);
    if (!q.exec(sql)) {
        std::fprintf(stderr, "raw select: %s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
        return -1;
    }
    const int columns = q.record().count();
    int rows = 0;
    while (q.next()) {
        // Every value is fetched so the count includes the driver's conversion cost.
        for (int c = 0; c < columns; ++c)
            (void)q.value(c);
        ++rows;
    }
    return rows;
}
