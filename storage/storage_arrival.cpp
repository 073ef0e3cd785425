#include "storage/storage.h"

#include "core/vexexception.h"
#include "storage/pigeonrecord.h"

#include <QSqlDatabase>

#include <sqlite3.h>

// The write of one arrival. Only the arrival columns change, so that an
// upload or SMS flag that the modem thread set after the record was read is
// never undone; the row must still be the one read (same pigeon, ring,
// race and basketing), or the arrival belongs to nothing stored any more.

namespace {

const char kUpdateArrival[] =
    "update record set RandNumberBack=:RandNumberBack,BackTimeEring=:BackTimeEring,UidBack=:UidBack,"
    "BackTimeUid=:BackTimeUid,BackOrder=:BackOrder,NeedSms=:NeedSms,GpsValid=:GpsValid,GpsOnLine=:GpsOnLine,"
    "BackHomeLat=:BackHomeLat,BackHomeLon=:BackHomeLon "
    "where AssocNum=:AssocNum AND EringNum=:EringNum AND IFNULL(RaceCode,'')=:RaceCode "
    "AND IFNULL(MarkTime,0)=:MarkTime";

} // namespace

bool Storage::saveArrival(const PigeonRecord *r)
{
    const Bindings bindings{
        {QStringLiteral(":RandNumberBack"), r->randNumberBack},
        {QStringLiteral(":BackTimeEring"), r->backTimeEring},
        {QStringLiteral(":UidBack"), r->uidBack},
        {QStringLiteral(":BackTimeUid"), r->backTimeUid},
        {QStringLiteral(":BackOrder"), r->backOrder},
        {QStringLiteral(":NeedSms"), r->needSms ? 1 : 0},
        {QStringLiteral(":GpsValid"), r->gpsValid ? 1 : 0},
        {QStringLiteral(":GpsOnLine"), r->gpsOnLine ? 1 : 0},
        {QStringLiteral(":BackHomeLat"), r->backHomeLat},
        {QStringLiteral(":BackHomeLon"), r->backHomeLon},
        {QStringLiteral(":AssocNum"), r->assocNum},
        {QStringLiteral(":EringNum"), r->eringNum.isNull() ? QStringLiteral("") : r->eringNum},
        {QStringLiteral(":RaceCode"), r->raceCode.isNull() ? QStringLiteral("") : r->raceCode},
        {QStringLiteral(":MarkTime"), r->markTime},
    };
    // One transaction: the arrival is never stored without its log entry, nor
    // the entry without the arrival, and a retry after a failure redoes both.
    bool stored = false;
    inTransaction(
        [&] {
            stored = run(QLatin1String(kUpdateArrival), bindings) > 0;
            if (stored)
                logPigeonBack(r);
        },
        QStringLiteral("Commit failed!"));
    return stored;
}

Storage::ChangeStamp Storage::changeStamp()
{
    ChangeStamp stamp;
    sqlite3 *handle = nullptr;
    try {
        handle = nativeHandle(connection());
    } catch (const DBException &) {
        return stamp;
    }
    if (!handle)
        return stamp;
    // The pragma starts a read of its own, so the version it gives counts
    // every commit made by others up to now, not only those this connection
    // has seen.
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA data_version", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW) {
        stamp.dataVersion = sqlite3_column_int64(stmt, 0);
        stamp.changes = sqlite3_total_changes64(handle);
        stamp.opening = opening;
    }
    sqlite3_finalize(stmt);
    return stamp;
}
