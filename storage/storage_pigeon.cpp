/*
 * Reads and writes the loft settings, which live in the single LOFTINFO row with Id 1, and the
 * pigeon table, whose rows are saved together with a record row for each pigeon. readLoftInfo
 * creates row 1 when it is missing, saveLoftInfo recreates it, and formatDevice empties every
 * table in one transaction and leaves a fresh row 1. Pigeon lists come from selectPigeons,
 * queryMarkedPigeons and findPigeonsByIds, and each one hands its rows to _fetch in the column
 * order of kSelectPigeons. savePigeon, deletePigeon, assignPigeon and unassignPigeon change a
 * pigeon and its record together, and a process-wide atomic counts pigeon inserts.
 */
#include "storage/storage.h"

#include "core/utc.h"
#include "core/vexexception.h"
#include "storage/loftinfo.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/storagerow.h"

#include <QSqlQuery>

#include <algorithm>
#include <atomic>

// The loft row and the pigeon register, kept in step with each pigeon's one
// arrival record.

namespace {

// The column order here is the index order readLoftInfo reads by position, so adding or moving a
// column means shifting every index after it.
const char kSelectLoft[] =
    "select Id,LoftNum,OwnerName,Street,City,PostCode,PhoneNo,Email,LoftLon,LoftLat,ClubCode,ClubName,ClubStreet,"
    "ClubCity,ClubPostCode,AssocCode,HostIp,HostPath,Apn,notifyMode,uploadMode,UploadInterval,Validate,Password,"
    "Language,TimeZone,HostSmsCode,VoiceMode from LOFTINFO where Id=1";
const char kInsertLoftRow[] = "insert into LOFTINFO(id) values(1)";
const char kUpdateLoft[] =
    "update LOFTINFO set OwnerName=:OwnerName,Street=:Street,City=:City,PostCode=:PostCode,PhoneNo=:PhoneNo,"
    "Email=:Email,LoftLon=:LoftLon,LoftLat=:LoftLat,ClubCode=:ClubCode,ClubName=:ClubName,ClubStreet=:ClubStreet,"
    "ClubCity=:ClubCity,ClubPostCode=:ClubPostCode,AssocCode=:AssocCode,HostIp=:HostIp,HostPath=:HostPath,Apn=:Apn,"
    "NotifyMode=:NotifyMode,UploadMode=:UploadMode,UploadInterval=:UploadInterval,Validate=:Validate,"
    "Language=:Language,TimeZone=:TimeZone,HostSmsCode=:HostSmsCode,VoiceMode=:VoiceMode where Id=1";
// formatDevice runs these deletes in this order inside one transaction, then inserts the fresh
// loft row.
const char *const kFormatDeletes[] = {"delete from LOFTINFO", "delete from PIGEON", "delete from RACE",
                                      "delete from RECORD",   "delete from PHONE",  "delete from Nomination"};
const char kInsertFormattedLoft[] = "insert into LOFTINFO(id,LoftNum,Password) values(1,:LoftNum,:Password)";

// _fetch reads these columns as positions 0 to 10, and queryMarkedPigeons reads race code and mark
// time at 11 and 12 after them, so a new column must go at the end and those two constants must
// move with it.
const char kSelectPigeons[] =
    "select AssocNum,Uid, EringNum, Valid, Test, AssocCode, Color,Year, Sex, RegNum, UpdateTime from pigeon ";
const char kInsertPigeon[] =
    "insert into pigeon(AssocNum,Uid, EringNum, Valid, Test, AssocCode, Color,Year, Sex, RegNum, UpdateTime) "
    "values(:AssocNum,:Uid,:EringNum, :Valid, :Test, :AssocCode, :Color,:Year, :Sex, :RegNum, :UpdateTime)";
const char kUpdatePigeon[] =
    "update pigeon set Uid=:Uid, EringNum=:EringNum,Valid=:Valid, Test=:Test, AssocCode=:AssocCode, Color=:Color,"
    "Year=:Year, Sex=:Sex, RegNum=:RegNum, UpdateTime=:UpdateTime where AssocNum=:AssocNum";


// Far below SQLite's limit of bound values; a longer list takes more statements.
constexpr int kPigeonsPerStatement = 500;

// EringNum is NOT NULL: a pigeon without the field (a PC request that left
// it out) is stored without a ring instead of failing.
QString ringOf(const QString &eringNum)
{
    // A null string would go to SQLite as NULL and be rejected by the NOT NULL column, while an
    // empty string is stored as text.
    return eringNum.isNull() ? QStringLiteral("") : eringNum;
}

} // namespace

void Storage::readLoftInfo(LoftInfo *info)
{
    // The record is reset first, so when no row is found the caller sees init's defaults rather
    // than values left over from an earlier read.
    info->init();
    bool found = false;
    run(QLatin1String(kSelectLoft), {}, [info, &found](const QSqlQuery &q) {
        // Only the first row fills the record, and any further row is ignored.
        if (found)
            return;
        found = true;
        info->loftNum = textAt(q, 1);
        info->ownerName = textAt(q, 2);
        info->street = textAt(q, 3);
        info->city = textAt(q, 4);
        info->postCode = textAt(q, 5);
        info->phoneNo = textAt(q, 6);
        info->email = textAt(q, 7);
        info->loftLon = textAt(q, 8);
        info->loftLat = textAt(q, 9);
        info->clubCode = textAt(q, 10);
        info->clubName = textAt(q, 11);
        info->clubStreet = textAt(q, 12);
        info->clubCity = textAt(q, 13);
        info->clubPostCode = textAt(q, 14);
        info->assocCode = textAt(q, 15);
        info->hostIp = textAt(q, 16);
        info->hostPath = textAt(q, 17);
        info->apn = textAt(q, 18);
        info->notifyMode = q.value(19).toInt();
        info->uploadMode = q.value(20).toInt();
        info->uploadInterval = q.value(21).toUInt();
        info->validate = q.value(22).toLongLong();
        info->password = textAt(q, 23);
        info->language = textAt(q, 24);
        info->timeZone = q.value(25).toInt();
        info->hostSmsCode = textAt(q, 26);
        info->voiceMode = q.value(27).toInt();
    });
    if (found)
        return;
    // The row is made with the table's defaults; the caller keeps the
    // record's own defaults until the next read.
    try {
        // A failed insert is swallowed: this read still returns init's defaults, and saveLoftInfo
        // makes the row itself when its update finds nothing.
        run(QLatin1String(kInsertLoftRow));
    } catch (const DBException &) {
    }
}

void Storage::saveLoftInfo(const LoftInfo *info)
{
    const Bindings bindings{
        {QStringLiteral(":OwnerName"), info->ownerName},
        {QStringLiteral(":Street"), info->street},
        {QStringLiteral(":City"), info->city},
        {QStringLiteral(":PostCode"), info->postCode},
        {QStringLiteral(":PhoneNo"), info->phoneNo},
        {QStringLiteral(":Email"), info->email},
        {QStringLiteral(":LoftLon"), info->loftLon},
        {QStringLiteral(":LoftLat"), info->loftLat},
        {QStringLiteral(":ClubCode"), info->clubCode},
        {QStringLiteral(":ClubName"), info->clubName},
        {QStringLiteral(":ClubStreet"), info->clubStreet},
        {QStringLiteral(":ClubCity"), info->clubCity},
        {QStringLiteral(":ClubPostCode"), info->clubPostCode},
        {QStringLiteral(":AssocCode"), info->assocCode},
        {QStringLiteral(":HostIp"), info->hostIp},
        {QStringLiteral(":HostPath"), info->hostPath},
        {QStringLiteral(":Apn"), info->apn},
        {QStringLiteral(":NotifyMode"), info->notifyMode},
        {QStringLiteral(":UploadMode"), info->uploadMode},
        {QStringLiteral(":UploadInterval"), info->uploadInterval},
        {QStringLiteral(":Validate"), info->validate},
        {QStringLiteral(":Language"), info->language},
        {QStringLiteral(":TimeZone"), info->timeZone},
        {QStringLiteral(":HostSmsCode"), info->hostSmsCode},
        {QStringLiteral(":VoiceMode"), info->voiceMode},
    };
    // The update names Id=1, so a count of 0 changed rows means row 1 is missing, and the settings
    // were not stored.
    if (run(QLatin1String(kUpdateLoft), bindings) > 0)
        return;
    // Row 1 is gone: make it as readLoftInfo would, so the settings the
    // caller was told are saved really are.
    inTransaction(
        [&] {
            // The insert gives the row its table defaults and the same bindings then fill it, both
            // inside one transaction.
            run(QLatin1String(kInsertLoftRow));
            run(QLatin1String(kUpdateLoft), bindings);
        },
        QStringLiteral("Commit failed!"));
}

void Storage::formatDevice(const QString &loftNum, const QString &password)
{
    // An empty loft number is refused before anything is deleted, so the tables stay as they were.
    if (loftNum.isEmpty())
        throw DBException(0, QStringLiteral("Loft Number is empty!"), QString());
    // One transaction: a cut between the deletes must not leave records
    // without pigeons, which would make adding such a pigeon again fail.
    inTransaction(
        [&] {
            for (const char *sql : kFormatDeletes)
                run(QLatin1String(sql));
            run(QLatin1String(kInsertFormattedLoft),
                {{QStringLiteral(":LoftNum"), loftNum}, {QStringLiteral(":Password"), password}});
        },
        QStringLiteral("Commit failed!"));
}

void Storage::_fetch(const StorageRow &row, PigeonInfo *pigeon)
{
    pigeon->assocNum = row.text(0);
    pigeon->uid = row.text(1);
    pigeon->eringNum = row.text(2);
    pigeon->valid = row.flag(3);
    pigeon->test = row.flag(4);
    pigeon->assocCode = row.text(5);
    pigeon->color = row.text(6);
    pigeon->year = row.int32(7);
    pigeon->sex = row.int32(8);
    pigeon->regNum = row.text(9);
    pigeon->updateTime = row.int64(10);
}

// The clause is appended as SQL text after where, so every named parameter it uses must come in
// through bindings. Rows come back ordered by AssocNum.
QList<QSharedPointer<PigeonInfo>> Storage::selectPigeons(const QString &clause, const Bindings &bindings)
{
    QString sql = QLatin1String(kSelectPigeons);
    if (!clause.isEmpty())
        sql += QStringLiteral(" where ") + clause;
    sql += QStringLiteral(" order by AssocNum");
    QList<QSharedPointer<PigeonInfo>> pigeons;
    readRows(sql, bindings, [&pigeons](const StorageRow &row) {
        auto pigeon = QSharedPointer<PigeonInfo>::create();
        _fetch(row, pigeon.data());
        pigeons.append(pigeon);
    });
    return pigeons;
}

QList<QSharedPointer<PigeonInfo>> Storage::queryPigeons(const QString &where)
{
    return selectPigeons(where, {});
}

int Storage::getPigeonCount()
{
    return count(QStringLiteral("select count(*) from pigeon"));
}

QList<QSharedPointer<PigeonInfo>> Storage::queryMarkedPigeons(const QString &where, const QString &raceCode)
{
    // The caller's clause is written for the pigeon table alone, so it stays
    // inside a select of that table. The join hands over the record's race
    // code and marking time; the condition on them only narrows the rows
    // read, and each row is then judged on the values as findRecordById
    // reads them. An empty code is also what a NULL race code reads as.
    QString pigeons = QLatin1String(kSelectPigeons);
    if (!where.isEmpty())
        pigeons += QStringLiteral(" where ") + where;
    const QString sql = QStringLiteral("select p.*,r.RaceCode,r.MarkTime from (") + pigeons
        + QStringLiteral(") p join record r on r.AssocNum=p.AssocNum where r.MarkTime<>0 AND ")
        + (raceCode.isEmpty() ? QStringLiteral("(r.RaceCode='' OR r.RaceCode IS NULL)")
                              : QStringLiteral("r.RaceCode=:raceCode"))
        + QStringLiteral(" order by p.AssocNum");
    // These two positions follow the eleven pigeon columns that p.* yields.
    constexpr int kRaceColumn = 11;
    constexpr int kMarkTimeColumn = 12;
    QList<QSharedPointer<PigeonInfo>> marked;
    const Bindings bindings = raceCode.isEmpty() ? Bindings() : Bindings{{QStringLiteral(":raceCode"), raceCode}};
    readRows(sql, bindings, [&marked, &raceCode](const StorageRow &row) {
        // This checks the values as they are read. For example, with raceCode "" a row whose
        // RaceCode is NULL reads as "" and is kept. With "R1", only rows whose code reads exactly
        // "R1" and whose mark time is not 0 pass.
        if (row.int64(kMarkTimeColumn) == 0 || row.text(kRaceColumn) != raceCode)
            return;
        auto pigeon = QSharedPointer<PigeonInfo>::create();
        _fetch(row, pigeon.data());
        marked.append(pigeon);
    });
    return marked;
}

QSharedPointer<PigeonInfo> Storage::findPigeonById(const QString &assocNum)
{
    const auto pigeons = selectPigeons(QStringLiteral("AssocNum=:assocNum"), {{QStringLiteral(":assocNum"), assocNum}});
    return pigeons.isEmpty() ? QSharedPointer<PigeonInfo>() : pigeons.first();
}

QHash<QString, QSharedPointer<PigeonInfo>> Storage::findPigeonsByIds(const QStringList &assocNums)
{
    QHash<QString, QSharedPointer<PigeonInfo>> found;
    // The numbers are split into chunks of kPigeonsPerStatement. For example, 1200 numbers give
    // three statements covering indexes 0–499, 500–999 and 1000–1199.
    for (qsizetype first = 0; first < assocNums.size(); first += kPigeonsPerStatement) {
        const qsizetype end = std::min<qsizetype>(assocNums.size(), first + kPigeonsPerStatement);
        QStringList names;
        Bindings bindings;
        for (qsizetype i = first; i < end; ++i) {
            // The names restart at :a0 in each chunk, because each statement gets its own
            // bindings; the last chunk in the example uses :a0 to :a199.
            names << QStringLiteral(":a%1").arg(i - first);
            bindings.append({names.last(), assocNums.at(i)});
        }
        readRows(QLatin1String(kSelectPigeons) + QStringLiteral(" where AssocNum in (") + names.join(QLatin1Char(','))
                     + QLatin1Char(')'),
                 bindings, [&found](const StorageRow &row) {
                     auto pigeon = QSharedPointer<PigeonInfo>::create();
                     _fetch(row, pigeon.data());
                     // The hash is keyed by the stored AssocNum. A number asked for twice yields
                     // one entry and an unknown number yields none, so the hash can be smaller
                     // than the list.
                     found.insert(pigeon->assocNum, pigeon);
                 });
    }
    return found;
}

QString Storage::findPigeonIdByEringNum(const QString &eringNum)
{
    QString assocNum;
    run(QStringLiteral("select AssocNum from pigeon where EringNum=:eringNum"),
        {{QStringLiteral(":eringNum"), eringNum}}, [&assocNum](const QSqlQuery &q) {
            // Only the first matching row's number is kept, and with no match a null string is
            // returned.
            if (assocNum.isNull())
                assocNum = textAt(q, 0);
        });
    return assocNum;
}

bool Storage::checkDuplicateEringNum(const QString &assocNum, const QString &eringNum)
{
    bool found = false;
    // Any other pigeon with the same ring counts as a duplicate. The pigeon's own row is excluded,
    // so saving it again unchanged passes.
    run(QStringLiteral("select AssocNum from pigeon where AssocNum<>:assocNum and EringNum=:eringNum order by AssocNum"),
        {{QStringLiteral(":assocNum"), assocNum}, {QStringLiteral(":eringNum"), eringNum}},
        [&found](const QSqlQuery &) { found = true; });
    return found;
}

namespace {

QList<QPair<QString, QVariant>> pigeonBindings(const PigeonInfo *p)
{
    return {
        {QStringLiteral(":AssocNum"), p->assocNum},
        {QStringLiteral(":Uid"), p->uid},
        {QStringLiteral(":EringNum"), ringOf(p->eringNum)},
        {QStringLiteral(":Valid"), 1}, // a pigeon written is a valid one
        {QStringLiteral(":Test"), p->test ? 1 : 0},
        {QStringLiteral(":AssocCode"), p->assocCode},
        {QStringLiteral(":Color"), p->color},
        {QStringLiteral(":Year"), p->year},
        {QStringLiteral(":Sex"), p->sex},
        {QStringLiteral(":RegNum"), p->regNum},
        {QStringLiteral(":UpdateTime"), p->updateTime},
    };
}

// Process-wide and shared by every thread that saves pigeons. It is not stored, so it starts at 0
// on each run and is raised only after the insert statement returns.
std::atomic<quint64> _pigeonsAdded{0};

} // namespace

void Storage::_insertPigeon(const PigeonInfo *pigeon)
{
    run(QLatin1String(kInsertPigeon), pigeonBindings(pigeon));
    ++_pigeonsAdded;
}

quint64 Storage::pigeonsAdded()
{
    return _pigeonsAdded;
}

void Storage::_updatePigeon(const PigeonInfo *pigeon)
{
    run(QLatin1String(kUpdatePigeon), pigeonBindings(pigeon));
}

void Storage::_deletePigeon(const QString &assocNum)
{
    run(QStringLiteral("delete from pigeon where AssocNum=:AssocNum"), {{QStringLiteral(":AssocNum"), assocNum}});
}

void Storage::savePigeon(const PigeonInfo *pigeon)
{
    // An empty ring skips the check, so any number of pigeons may be stored without a ring.
    if (!pigeon->eringNum.isEmpty() && checkDuplicateEringNum(pigeon->assocNum, pigeon->eringNum))
        throw DBException(0, QStringLiteral("Duplicate ering Number!"), QString());
    inTransaction(
        [&] {
            // Whether the AssocNum already exists decides between update and insert. The lookup
            // runs inside the same transaction as the write.
            if (findPigeonById(pigeon->assocNum)) {
                // The record stays as it is, even when the ring changed.
                _updatePigeon(pigeon);
                return;
            }
            _insertPigeon(pigeon);
            // A new pigeon gets a fresh record with only its number and ring set; every other
            // field keeps PigeonRecord's defaults.
            PigeonRecord record;
            record.assocNum = pigeon->assocNum;
            record.eringNum = ringOf(pigeon->eringNum);
            _insertRecord(&record);
        },
        QStringLiteral("Save pigeon failed!"));
}

void Storage::deletePigeon(const QString &assocNum)
{
    inTransaction(
        [&] {
            // Both deletes run in one transaction, so the pigeon and its record go together or not
            // at all.
            _deletePigeon(assocNum);
            _deleteRecord(assocNum);
        },
        QStringLiteral("Delete pigeon failed!"));
}

QSharedPointer<PigeonInfo> Storage::assignPigeon(const QString &assocNum, const QString &eringNum, const QString &uid)
{
    QSharedPointer<PigeonInfo> pigeon = findPigeonById(assocNum);
    if (!pigeon)
        throw DBException(0, QStringLiteral("Pigeon not exists!"), QString());
    // Only a pigeon with an empty ring can be assigned; a ringed pigeon must go through
    // unassignPigeon first.
    if (!pigeon->eringNum.isEmpty())
        throw DBException(0, QStringLiteral("Pigeon alread assigned!"), QString());
    pigeon->eringNum = eringNum;
    pigeon->uid = uid;
    pigeon->updateTime = UTC::clubTime().value();
    // The record handed on holds only the number and the new ring, and it is saved together with
    // the changed pigeon.
    PigeonRecord record;
    record.assocNum = assocNum;
    record.eringNum = ringOf(eringNum);
    savePigeonRecord(pigeon.data(), &record);
    return pigeon;
}

void Storage::unassignPigeon(const QString &assocNum)
{
    QSharedPointer<PigeonInfo> pigeon = findPigeonById(assocNum);
    if (!pigeon)
        throw DBException(0, QStringLiteral("Pigeon not exists!"), QString());
    // The ring is set to an empty string, not null, because EringNum is NOT NULL. The empty ring
    // is also what lets assignPigeon accept this pigeon again.
    pigeon->eringNum = QStringLiteral("");
    pigeon->uid = QString(); // stored as NULL
    pigeon->updateTime = UTC::clubTime().value();
    PigeonRecord record;
    record.assocNum = assocNum;
    // The record handed on carries no ring, so its eringNum keeps PigeonRecord's default.
    savePigeonRecord(pigeon.data(), &record);
}
