#include "storage/storagerow.h"

#include <QByteArray>

#include <sqlite3.h>

namespace {

// Every byte below 0x80. Anything else (accents, other scripts, and bytes
// that are no valid UTF-8) goes through SQLite's own conversion, as the
// driver's reads do, so that odd bytes read as they always did.
bool isAscii(const char *bytes, int size)
{
    unsigned char any = 0;
    for (int i = 0; i < size; ++i)
        any |= static_cast<unsigned char>(bytes[i]);
    return any < 0x80;
}

// The file keeps texts as UTF-8. Most are plain ASCII (rings, codes,
// numbers), and those are taken as they are stored: SQLite's own UTF-16
// form, which the driver reads, costs a conversion and a copy inside SQLite
// for every cell and gives the same characters.
QLatin1StringView asciiOf(sqlite3_stmt *stmt, int column, bool *ascii)
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    const int size = sqlite3_column_bytes(stmt, column);
    *ascii = isAscii(bytes, size);
    return QLatin1StringView(bytes, size);
}

// As the driver makes it: SQLite's own UTF-16 form of the text.
QStringView utf16Of(sqlite3_stmt *stmt, int column)
{
    const void *chars = sqlite3_column_text16(stmt, column);
    const int bytes = sqlite3_column_bytes16(stmt, column);
    return QStringView(static_cast<const QChar *>(chars), bytes / int(sizeof(QChar)));
}

QString textOf(sqlite3_stmt *stmt, int column)
{
    bool ascii = false;
    const QLatin1StringView stored = asciiOf(stmt, column, &ascii);
    return ascii ? QString(stored) : utf16Of(stmt, column).toString();
}

} // namespace

StorageRow::StorageRow(sqlite3_stmt *statement)
    : stmt(statement)
    , lastText(sqlite3_column_count(statement))
{
}

QVariant StorageRow::value(int column) const
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, column)),
                                   sqlite3_column_bytes(stmt, column)));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        return QVariant(textOf(stmt, column));
    }
}

QString StorageRow::text(int column) const
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_TEXT: {
        QString &last = lastText[column];
        bool ascii = false;
        const QLatin1StringView stored = asciiOf(stmt, column, &ascii);
        if (ascii) {
            if (last.isNull() || last != stored)
                last = QString(stored);
            return last;
        }
        const QStringView chars = utf16Of(stmt, column);
        if (last.isNull() || QStringView(last) != chars)
            last = chars.toString();
        return last;
    }
    case SQLITE_NULL:
        return QStringLiteral("");
    default:
        return value(column).toString();
    }
}

qint64 StorageRow::int64(int column) const
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(stmt, column);
    case SQLITE_NULL:
        return 0;
    default:
        return value(column).toLongLong();
    }
}

int StorageRow::int32(int column) const
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        // Cut to its low 32 bits, as the variant's conversion cuts it.
        return int(sqlite3_column_int64(stmt, column));
    case SQLITE_NULL:
        return 0;
    default:
        return value(column).toInt();
    }
}

bool StorageRow::flag(int column) const
{
    return int64(column) != 0;
}
