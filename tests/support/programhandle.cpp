/*
 * Finds the calling thread's named SQL connection and exposes its raw SQLite handle.
 */
#include "programhandle.h"

#include <QSqlDriver>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>

QSqlDatabase programConnection()
{
    const auto id = reinterpret_cast<quintptr>(QThread::currentThreadId());
    // Thread id 0x1A2B names connection S00001A2B.
    const QString name = QLatin1Char('S') + QString::number(id, 16).toUpper().rightJustified(8, QLatin1Char('0'));
    return QSqlDatabase::database(name, false);
}

sqlite3 *programHandle()
{
    const QSqlDatabase db = programConnection();
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // nullptr unless the connection exists and its driver hands out a sqlite3 pointer.
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}
