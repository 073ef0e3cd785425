/*
 * Reads and writes the record table as PigeonRecord objects. Every select starts from one fixed
 * column list, adds an optional where and order, and hands each row to _fetch, which reads the
 * columns by position. Inserts and updates bind the same set of values through recordBindings, and
 * upsertRecord picks between them by first looking the assoc number up. Counts go through count()
 * and readRows, and queryRaceCounts splits long lists into batches. Steps that must succeed or
 * fail together run inside inTransaction.
 */
#include "storage/storage.h"

#include "core/vexexception.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/storagerow.h"

#include <algorithm>

// The arrival records: one row per pigeon with its basketing and arrival data
// and its SMS and upload states. Arrivals are written here from the service
// thread while screens, uploads and the club link read.

namespace {

// _fetch reads columns by their position in this list (0 to 20), so a column added or moved here
// must be matched there.
const char kSelectRecords[] =
    "select AssocNum,RaceCode,UidMarked,EringNum,RandNumMarked,UidBack,RandNumberBack,GpsValid,GpsOnLine,NeedSms,"
    "SmsSendState,UidUploadState,EringUploadState,BackOrder,BackTimeEring,BackTimeUid,BackHomeLat,BackHomeLon,"
    "MarkReaderId,MarkAuthKey,MarkTime from record";
const char kCountRecords[] = "select count(*) from record";
// MarkTime is written on insert too: a basketing stored through the insert
// path must read back as basketed, or its arrival would later be dropped.
const char kInsertRecord[] =
    "insert into record(AssocNum,RaceCode,UidMarked,EringNum,RandNumMarked,UidBack,RandNumberBack,GpsValid,GpsOnLine,"
    "NeedSms,SmsSendState,UidUploadState,EringUploadState,BackOrder,BackTimeEring,BackTimeUid,BackHomeLat,BackHomeLon,"
    "MarkReaderId,MarkTime) values(:AssocNum,:RaceCode,:UidMarked,:EringNum,:RandNumMarked,:UidBack,:RandNumberBack,"
    ":GpsValid,:GpsOnLine,:NeedSms,:SmsSendState,:UidUploadState,:EringUploadState,:BackOrder,:BackTimeEring,"
    ":BackTimeUid,:BackHomeLat,:BackHomeLon,:MarkReaderId,:MarkTime) ";
const char kUpdateRecord[] =
    "update record  set RaceCode=:RaceCode,UidMarked=:UidMarked,EringNum=:EringNum,RandNumMarked=:RandNumMarked,"
    "UidBack=:UidBack,RandNumberBack=:RandNumberBack,GpsValid=:GpsValid,GpsOnLine=:GpsOnLine,NeedSms=:NeedSms,"
    "SmsSendState=:SmsSendState,UidUploadState=:UidUploadState,EringUploadState=:EringUploadState,"
    "BackOrder=:BackOrder,BackTimeEring=:BackTimeEring,BackTimeUid=:BackTimeUid,BackHomeLat=:BackHomeLat,"
    "BackHomeLon=:BackHomeLon,MarkReaderId=:MarkReaderId,MarkTime=:MarkTime where AssocNum=:AssocNum";
// Clears every arrival, SMS and upload field, and MarkTime as well. Ring, race code, basketing
// uid, random number and reader stay as they were, and with MarkTime at 0 the record no longer
// counts as basketed.
const char kResetRaceSet[] =
    "UidBack='',RandNumberBack=0,GpsValid=0,GpsOnLine=0,NeedSms=0,SmsSendState=0,UidUploadState=0,"
    "EringUploadState=0,BackOrder=0,BackTimeEring=0,BackTimeUid=0,BackHomeLat=0,BackHomeLon=0,MarkTime=0 ";
// The race code that trainingRecord gives every training record.
const char kTrainRace[] = "train";
// The counts of a list of races: one row per race in the order given, each
// counted through the same indexes as getMarkedPigeonCount and
// getBackedPigeonCount count one race. The codes come as bound values.
const char kSelectRaceCounts[] =
    "select (select count(*) from record where markTime<>0 AND raceCode=column2),"
    "(select count(*) from record where backTimeEring<>0 AND raceCode=column2) from (values %1) order by column1";
// Far below SQLite's limit of bound values; a longer list takes more statements.
constexpr int kRaceCountsPerStatement = 500;



// The insert and the update name the same placeholders, so this one list serves both. Flags are
// stored as 0 or 1. The update matches on :AssocNum, so the assoc number itself is never changed
// through it.
QList<QPair<QString, QVariant>> recordBindings(const PigeonRecord *r)
{
    return {
        {QStringLiteral(":AssocNum"), r->assocNum},
        {QStringLiteral(":RaceCode"), r->raceCode},
        {QStringLiteral(":UidMarked"), r->uidMarked},
        // NOT NULL: a record without the field is stored without a ring.
        {QStringLiteral(":EringNum"), r->eringNum.isNull() ? QStringLiteral("") : r->eringNum},
        {QStringLiteral(":RandNumMarked"), r->randNumMarked},
        {QStringLiteral(":UidBack"), r->uidBack},
        {QStringLiteral(":RandNumberBack"), r->randNumberBack},
        {QStringLiteral(":GpsValid"), r->gpsValid ? 1 : 0},
        {QStringLiteral(":GpsOnLine"), r->gpsOnLine ? 1 : 0},
        {QStringLiteral(":NeedSms"), r->needSms ? 1 : 0},
        {QStringLiteral(":SmsSendState"), r->smsSendState ? 1 : 0},
        {QStringLiteral(":UidUploadState"), r->uidUploadState ? 1 : 0},
        {QStringLiteral(":EringUploadState"), r->eringUploadState ? 1 : 0},
        {QStringLiteral(":BackOrder"), r->backOrder},
        {QStringLiteral(":BackTimeEring"), r->backTimeEring},
        {QStringLiteral(":BackTimeUid"), r->backTimeUid},
        {QStringLiteral(":BackHomeLat"), r->backHomeLat},
        {QStringLiteral(":BackHomeLon"), r->backHomeLon},
        {QStringLiteral(":MarkReaderId"), r->markReaderId},
        {QStringLiteral(":MarkTime"), r->markTime},
    };
}

// Only the assoc number, ring and race code are set; every other field keeps PigeonRecord's
// defaults.
PigeonRecord trainingRecord(const PigeonInfo *pigeon)
{
    PigeonRecord record;
    record.assocNum = pigeon->assocNum;
    record.eringNum = pigeon->eringNum;
    record.raceCode = QLatin1String(kTrainRace);
    return record;
}

} // namespace

// markOrder has no column and is reset to 0 on every read. A NULL column reads as an empty text,
// or as 0 or false.
void Storage::_fetch(const StorageRow &row, PigeonRecord *record)
{
    record->assocNum = row.text(0);
    record->raceCode = row.text(1);
    record->uidMarked = row.text(2);
    record->eringNum = row.text(3);
    record->randNumMarked = row.int32(4);
    record->uidBack = row.text(5);
    record->randNumberBack = row.int32(6);
    record->gpsValid = row.flag(7);
    record->gpsOnLine = row.flag(8);
    record->needSms = row.flag(9);
    record->smsSendState = row.flag(10);
    record->uidUploadState = row.flag(11);
    record->eringUploadState = row.flag(12);
    record->backOrder = row.int32(13);
    record->backTimeEring = row.int64(14);
    record->backTimeUid = row.int64(15);
    record->backHomeLat = row.int32(16);
    record->backHomeLon = row.int32(17);
    record->markReaderId = row.text(18);
    record->markAuthKey = row.text(19);
    record->markTime = row.int64(20);
    record->markOrder = 0;
}

// clause and order are pasted in as SQL text, and only the values in bindings are bound. With an
// empty clause every row is returned. Each row becomes a new shared record, and a query that
// matches nothing returns an empty list.
QList<QSharedPointer<PigeonRecord>> Storage::selectRecords(const QString &clause, const Bindings &bindings,
                                                           const QString &order)
{
    QString sql = QLatin1String(kSelectRecords);
    if (!clause.isEmpty())
        sql += QStringLiteral(" where ") + clause;
    if (!order.isEmpty())
        sql += QStringLiteral(" order by ") + order;
    QList<QSharedPointer<PigeonRecord>> records;
    readRows(sql, bindings, [&records](const StorageRow &row) {
        auto record = QSharedPointer<PigeonRecord>::create();
        _fetch(row, record.data());
        records.append(record);
    });
    return records;
}

QList<QSharedPointer<PigeonRecord>> Storage::queryRecords(const QString &where, const QString &order)
{
    return selectRecords(where, {}, order);
}

// where is pasted in as SQL text; when it is empty, every row is counted.
int Storage::queryRecordsCount(const QString &where)
{
    QString sql = QLatin1String(kCountRecords);
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    return count(sql);
}

// Only records basketed for the race are returned (markTime not 0).
QList<QSharedPointer<PigeonRecord>> Storage::findRecordsByRaceCode(const QString &raceCode, const QString &order)
{
    return selectRecords(QStringLiteral("raceCode=:raceCode AND markTime<>0 "),
                         {{QStringLiteral(":raceCode"), raceCode}}, order);
}

int Storage::getMarkedPigeonCount()
{
    return count(QLatin1String(kCountRecords) + QStringLiteral(" where markTime<>0"));
}

int Storage::getMarkedPigeonCount(const QString &raceCode)
{
    return count(QLatin1String(kCountRecords) + QStringLiteral(" where markTime<>0 AND raceCode=:raceCode"),
                 {{QStringLiteral(":raceCode"), raceCode}});
}

int Storage::getBackedPigeonCount(const QString &raceCode)
{
    return count(QLatin1String(kCountRecords) + QStringLiteral(" where backTimeEring<>0 AND raceCode=:raceCode"),
                 {{QStringLiteral(":raceCode"), raceCode}});
}

// Each batch binds its codes as :r0, :r1 and so on, starting again at :r0, and orders its rows by
// that index. Results are therefore appended in the order the codes were given. For example, 1200
// codes run as three statements of 500, 500 and 200. An empty list runs no statement and returns
// an empty list.
QList<RaceCounts> Storage::queryRaceCounts(const QStringList &raceCodes)
{
    QList<RaceCounts> counts;
    counts.reserve(raceCodes.size());
    for (qsizetype first = 0; first < raceCodes.size(); first += kRaceCountsPerStatement) {
        const qsizetype end = std::min<qsizetype>(raceCodes.size(), first + kRaceCountsPerStatement);
        QStringList rows;
        Bindings bindings;
        for (qsizetype i = first; i < end; ++i) {
            const QString name = QStringLiteral(":r%1").arg(i - first);
            // A row such as "(0,:r0)": column1 is the position used for ordering, and column2 is
            // the bound code.
            rows << QStringLiteral("(%1,%2)").arg(i - first).arg(name);
            // A null code is counted as the single counts count it: as NULL,
            // which no record matches.
            const QString &code = raceCodes.at(i);
            bindings.append({name, code.isNull() ? QVariant() : QVariant(code)});
        }
        readRows(QString::fromLatin1(kSelectRaceCounts).arg(rows.join(QLatin1Char(','))), bindings,
                 [&counts](const StorageRow &row) { counts.append({row.int32(0), row.int32(1)}); });
    }
    return counts;
}

// Only times above 0 are returned, in ascending order.
QList<qint64> Storage::queryMarkTimes(const QString &raceCode)
{
    QList<qint64> times;
    readRows(QStringLiteral("select MarkTime from record where raceCode=:raceCode AND markTime>0 order by MarkTime"),
             {{QStringLiteral(":raceCode"), raceCode}}, [&times](const StorageRow &row) { times.append(row.int64(0)); });
    return times;
}

// Returns a null pointer when no row matches, and the first row when several share the assoc
// number.
QSharedPointer<PigeonRecord> Storage::findRecordById(const QString &assocNum)
{
    const auto records =
        selectRecords(QStringLiteral("assocNum=:assocNum"), {{QStringLiteral(":assocNum"), assocNum}}, QString());
    return records.isEmpty() ? QSharedPointer<PigeonRecord>() : records.first();
}

// An empty ring matches every record stored without one, and the first of them is returned.
QSharedPointer<PigeonRecord> Storage::findRecordByEring(const QString &eringNum)
{
    const auto records =
        selectRecords(QStringLiteral("eringNum=:eringNum"), {{QStringLiteral(":eringNum"), eringNum}}, QString());
    return records.isEmpty() ? QSharedPointer<PigeonRecord>() : records.first();
}

void Storage::_insertRecord(const PigeonRecord *record)
{
    run(QLatin1String(kInsertRecord), recordBindings(record));
}

void Storage::_updateRecord(const PigeonRecord *record)
{
    run(QLatin1String(kUpdateRecord), recordBindings(record));
}

// Both set and where are raw SQL. A where that is blank or only spaces updates every row.
void Storage::_modifyRecords(const QString &set, const QString &where)
{
    QString sql = QStringLiteral("update record  set ") + set;
    if (!where.trimmed().isEmpty())
        sql += QStringLiteral(" where ") + where;
    run(sql);
}

void Storage::_deleteRecord(const QString &assocNum)
{
    run(QStringLiteral("delete from record where AssocNum=:AssocNum"), {{QStringLiteral(":AssocNum"), assocNum}});
}

// The lookup and the write are two separate statements. savePigeonRecord wraps them in a
// transaction together with the pigeon update.
void Storage::upsertRecord(const PigeonRecord *record)
{
    if (findRecordById(record->assocNum))
        _updateRecord(record);
    else
        _insertRecord(record);
}

void Storage::saveRecord(const PigeonRecord *record)
{
    upsertRecord(record);
}

// The record and the pigeon are stored together or not at all. The text is what inTransaction is
// given for a failure.
void Storage::savePigeonRecord(const PigeonInfo *pigeon, const PigeonRecord *record)
{
    inTransaction(
        [&] {
            upsertRecord(record);
            _updatePigeon(pigeon);
        },
        QStringLiteral("Update pigeon failed!"));
}

void Storage::modifyRecords(const QString &set, const QString &where)
{
    _modifyRecords(set, where);
}

// Returns 0 without running any statement when both times are 0. The row must still hold the same
// BackTimeEring, so an arrival whose ring time changed since the upload was taken matches no row
// and stays unsent. Example: eringTime 0 and uidTime 5 set only UidUploadState=1, where
// BackTimeEring=0 and BackTimeUid=5.
int Storage::markRecordUploaded(const QString &assocNum, qint64 backTimeEring, qint64 backTimeUid)
{
    QStringList set;
    if (backTimeEring != 0)
        set << QStringLiteral("EringUploadState=1");
    if (backTimeUid != 0)
        set << QStringLiteral("UidUploadState=1");
    if (set.isEmpty())
        return 0;
    QString sql = QStringLiteral("update record set ") + set.join(QLatin1Char(','))
        + QStringLiteral(" where AssocNum=:AssocNum AND BackTimeEring=:BackTimeEring");
    Bindings bindings{{QStringLiteral(":AssocNum"), assocNum}, {QStringLiteral(":BackTimeEring"), backTimeEring}};
    // A uid time that was not sent is no condition: one completed meanwhile
    // stays unsent and goes with the next upload.
    if (backTimeUid != 0) {
        sql += QStringLiteral(" AND BackTimeUid=:BackTimeUid");
        bindings.append({QStringLiteral(":BackTimeUid"), backTimeUid});
    }
    return run(sql, bindings);
}

// Only the race's basketed records are cleared, and they stop counting as basketed.
void Storage::resetRaceRecords(const QString &raceCode)
{
    // Bound: a race code from the PC holding a quote must clear that race
    // only, never every race.
    run(QStringLiteral("update record  set ") + QLatin1String(kResetRaceSet)
            + QStringLiteral(" where RaceCode=:raceCode AND markTime<>0 "),
        {{QStringLiteral(":raceCode"), raceCode}});
}

// Covers only pigeons that have a ring. A pigeon without a record gets a new training record, and
// an unbasketed record is overwritten by one.
void Storage::resetTrainRecords()
{
    // One transaction: a failure or cut must not leave part of the loft with
    // the last flight's arrivals while the new flight is already set.
    inTransaction(
        [&] {
            const auto pigeons = queryPigeons(QStringLiteral("EringNum<>''"));
            for (const auto &pigeon : pigeons) {
                const QSharedPointer<PigeonRecord> current = findRecordById(pigeon->assocNum);
                const PigeonRecord fresh = trainingRecord(pigeon.data());
                if (!current)
                    _insertRecord(&fresh);
                else if (current->markTime == 0)
                    _updateRecord(&fresh);
                // A pigeon basketed for a race keeps its record.
            }
        },
        QStringLiteral("Commit failed!"));
}
