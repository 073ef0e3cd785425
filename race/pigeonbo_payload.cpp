/*
 * Builds the JSON texts the engine sends to the cloud service: one basketing record, a race's
 * basketing list, a race's arrival summary, arrival records and the periodic state report. Arrival
 * records go out in two forms, and both come from arrivalFields, so they carry the same 19 values
 * in the same order. The list form turns each record into one comma-joined line inside a JSON
 * array, while toJsonRecord writes the values as typed JSON. Race-dependent values come from the
 * record's race when it was basketed, and otherwise from the loft copy and the training defaults
 * below.
 */
#include "race/pigeonbo.h"

#include "core/jsonwriter.h"
#include "core/locationinfo.h"
#include "core/utc.h"
#include "storage/pigeoninfo.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"

#include <QMutexLocker>
#include <QVariantList>
#include <QVariantMap>

// The texts the engine reports to the cloud service. Every one is written by
// the shared JSON writer, so the bytes signed are the bytes sent; the
// builders read the database and the caches and change nothing.

namespace {

// Reported unchanged in every state report.
const char kFirmware[] = "8.9.30";
// Stands in for the race code of an unbasketed record and of the training entry in the state
// report.
const char kTrainingRaceCode[] = "0";
const char kTrainingLiberName[] = "train";
const char kMissingColor[] = "-";

// One bit per condition, ORed by recordFlags; an uploaded arrival of a test pigeon gives
// 0x001|0x080|0x100 = 0x181.
constexpr int kFlagUploaded = 0x001;
constexpr int kFlagSmsSent = 0x004;
constexpr int kFlagSmsWanted = 0x008;
constexpr int kFlagGpsOnline = 0x020;
constexpr int kFlagGpsValid = 0x040;
constexpr int kFlagArrived = 0x080;
constexpr int kFlagTestPigeon = 0x100;

// Bits of the state report's "state" field.
constexpr int kStateNetVerified = 0x01;
constexpr int kStateGpsOnline = 0x20;
constexpr int kStateGpsValid = 0x40;
constexpr quint8 kTimeModeNetVerified = 1;

// JsonWriter returns UTF-8 bytes; the callers encode the text back with toUtf8 before sending.
QString text(const QByteArray &json)
{
    return QString::fromUtf8(json);
}

// The race of a record, looked up only for a basketed record: a pigeon taken
// out of a race keeps its code, and its training arrival is no race arrival.
QSharedPointer<RaceInfo> raceOfRecord(const PigeonRecord *record)
{
    // A zero markTime means the record was never basketed, so callers get a null race and fall
    // back to the loft's codes and the training names.
    if (record->markTime == 0)
        return {};
    return Storage::instance()->findRaceById(record->raceCode);
}

// The 19 fields of an arrival, typed: the line form writes them as text, the
// array form as JSON values.
QVariantList arrivalFields(const PigeonRecord *record, const QString &deviceId, const LoftInfo &loft)
{
    // A missing pigeon is sent with colour "-", sex 0 and no test flag.
    const QSharedPointer<PigeonInfo> pigeon = Storage::instance()->findPigeonById(record->assocNum);
    const QSharedPointer<RaceInfo> race = raceOfRecord(record);
    // The position of each value is the field's meaning in the comma-joined line, so inserting or
    // removing one shifts every later field.
    QVariantList f;
    f << deviceId;
    f << (race ? race->clubCode : loft.clubCode);
    f << (race ? race->raceCode : QString::fromLatin1(kTrainingRaceCode));
    f << record->assocNum << record->eringNum;
    f << record->randNumMarked << record->randNumberBack << record->backOrder;
    f << record->backTimeEring << record->backHomeLon << record->backHomeLat;
    f << PigeonBo::recordFlags(record, pigeon && pigeon->test);
    f << (race ? race->assocCode : loft.assocCode);
    f << (race ? race->liberName : QString::fromLatin1(kTrainingLiberName));
    f << record->uidBack << record->markOrder << PigeonBo::timeZoneMinutes();
    f << (pigeon ? pigeon->color : QString::fromLatin1(kMissingColor));
    f << (pigeon ? pigeon->sex : 0);
    return f;
}

} // namespace

// Reads only the record's stored states; the test bit comes from the caller, because the pigeon
// lives in another table.
int PigeonBo::recordFlags(const PigeonRecord *record, bool testPigeon)
{
    int flags = 0;
    if (record->eringUploadState)
        flags |= kFlagUploaded;
    if (record->smsSendState)
        flags |= kFlagSmsSent;
    if (record->needSms)
        flags |= kFlagSmsWanted;
    if (record->gpsOnLine)
        flags |= kFlagGpsOnline;
    if (record->gpsValid)
        flags |= kFlagGpsValid;
    // The arrival bit is derived from a nonzero ering back time, not from a stored flag.
    if (record->backTimeEring != 0)
        flags |= kFlagArrived;
    if (testPigeon)
        flags |= kFlagTestPigeon;
    return flags;
}

// Replaces each comma with a space, so "Blue, white" becomes "Blue  white" and the joined line
// keeps its field count.
QString PigeonBo::recordField(const QString &text)
{
    QString field = text;
    field.replace(QLatin1Char(','), QLatin1Char(' '));
    return field;
}

int PigeonBo::timeZoneMinutes()
{
    // For example, 19800 gives 330, and -150 gives -2 rather than -3.
    return UTC::_timezone.load() / 60; // C++ division truncates toward zero
}

// The race is dereferenced without a check, so callers must pass one; uploadRaceMarks passes the
// race whose marks it is sending.
QString PigeonBo::toJsonMarkRecord(const PigeonRecord *record, const RaceInfo *race)
{
    const QVariantMap json{
        {QStringLiteral("assocCode"), race->assocCode},
        {QStringLiteral("assocNum"), record->assocNum},
        {QStringLiteral("clubCode"), race->clubCode},
        {QStringLiteral("deviceId"), getSystemId()},
        {QStringLiteral("eringNum"), record->eringNum},
        {QStringLiteral("liberCode"), race->liberCode},
        {QStringLiteral("liberTime"), race->liberTime},
        {QStringLiteral("markOrder"), record->markOrder},
        {QStringLiteral("markReaderId"), record->markReaderId},
        {QStringLiteral("markTime"), record->markTime},
        {QStringLiteral("raceCode"), race->raceCode},
        {QStringLiteral("randNumMarked"), record->randNumMarked},
        {QStringLiteral("timezone"), timeZoneMinutes()},
        {QStringLiteral("uidMarked"), record->uidMarked},
    };
    return text(JsonWriter::write(json));
}

// Race-level values are written once, and each record contributes only its own basketing values;
// an empty list yields an empty "records" array.
QString PigeonBo::toJsonMarkRecordList(QList<QSharedPointer<PigeonRecord>> records, const RaceInfo *race)
{
    QVariantList list;
    for (const QSharedPointer<PigeonRecord> &r : records) {
        list << QVariantMap{
            {QStringLiteral("assocNum"), r->assocNum},
            {QStringLiteral("eringNum"), r->eringNum},
            {QStringLiteral("markOrder"), r->markOrder},
            {QStringLiteral("markReaderId"), r->markReaderId},
            {QStringLiteral("markTime"), r->markTime},
            {QStringLiteral("randNumMarked"), r->randNumMarked},
            {QStringLiteral("uidMarked"), r->uidMarked},
        };
    }
    const QVariantMap json{
        {QStringLiteral("assocCode"), race->assocCode},
        {QStringLiteral("clubCode"), race->clubCode},
        {QStringLiteral("deviceId"), getSystemId()},
        {QStringLiteral("liberCode"), race->liberCode},
        {QStringLiteral("liberTime"), race->liberTime},
        {QStringLiteral("raceCode"), race->raceCode},
        {QStringLiteral("records"), list},
        {QStringLiteral("timezone"), timeZoneMinutes()},
    };
    return text(JsonWriter::write(json));
}

// Carries the race's stop and basketing times as read from both the reader and the device, plus
// the loft number from a fresh loft copy.
QString PigeonBo::toJsonArriveData(const RaceInfo *race)
{
    const QVariantMap json{
        {QStringLiteral("assocCode"), race->assocCode},
        {QStringLiteral("clubArriveTime"), race->raceStopReaderTime},
        {QStringLiteral("clubCode"), race->clubCode},
        {QStringLiteral("deviceArriveTime"), race->raceStopDeviceTime},
        {QStringLiteral("deviceId"), getSystemId()},
        {QStringLiteral("liberCode"), race->liberCode},
        {QStringLiteral("liberName"), race->liberName},
        {QStringLiteral("liberTime"), race->liberTime},
        {QStringLiteral("loftNum"), getLoftInfo().loftNum},
        {QStringLiteral("markDeviceTime"), race->markDeviceTime},
        {QStringLiteral("markReaderTime"), race->markReaderTime},
        {QStringLiteral("raceCode"), race->raceCode},
        {QStringLiteral("timezone"), timeZoneMinutes()},
    };
    return text(JsonWriter::write(json));
}

QString PigeonBo::toJsonRecordList(QList<QSharedPointer<PigeonRecord>> records)
{
    // The loft copy and device id are taken once and shared by every line of the list.
    const LoftInfo loftCopy = getLoftInfo();
    const QString deviceId = getSystemId();
    QVariantList lines;
    for (const QSharedPointer<PigeonRecord> &record : records) {
        const QVariantList fields = arrivalFields(record.data(), deviceId, loftCopy);
        // Numbers through the pattern "%1" of the engine's context; texts
        // without the separator, so that the line keeps its 19 fields.
        QStringList parts;
        for (const QVariant &field : fields) {
            // Only QString values pass through recordField; every other value is written as an
            // integer, so all 19 parts become text.
            if (field.typeId() == QMetaType::QString)
                parts << recordField(field.toString());
            else
                parts << tr("%1").arg(field.toLongLong());
        }
        // Each record becomes one string element of the JSON array.
        lines << parts.join(QLatin1Char(','));
    }
    return text(JsonWriter::write(lines));
}

QString PigeonBo::toJsonRecord(const PigeonRecord *record)
{
    // The same values as the list form, but kept typed and unjoined, so commas in texts need no
    // replacing.
    return text(JsonWriter::write(arrivalFields(record, getSystemId(), getLoftInfo())));
}

QString PigeonBo::makeJsonStateString()
{
    const LoftInfo loftCopy = getLoftInfo();
    QVariantList races;
    // A fixed training entry, with race code "0", an empty liberation code and valid 0, always
    // comes before the stored races.
    races << QVariantMap{
        {QStringLiteral("assocCode"), loftCopy.assocCode},
        {QStringLiteral("clubCode"), loftCopy.clubCode},
        {QStringLiteral("liberCode"), QString(QLatin1String(""))},
        {QStringLiteral("raceCode"), QString::fromLatin1(kTrainingRaceCode)},
        {QStringLiteral("valid"), 0},
    };
    // Uses the same empty condition that uploadMarkData uses to scan the races, and reports each
    // race's valid state as it is.
    for (const QSharedPointer<RaceInfo> &race : Storage::instance()->queryRaces(QString())) {
        races << QVariantMap{
            {QStringLiteral("assocCode"), race->assocCode},
            {QStringLiteral("clubCode"), race->clubCode},
            {QStringLiteral("liberCode"), race->liberCode},
            {QStringLiteral("raceCode"), race->raceCode},
            {QStringLiteral("valid"), race->valid},
        };
    }
    LocationInfo location;
    getGpsInfo(&location);
    int state = 0;
    {
        // Read under the engine's mutex, like the mailbox fields that the modem turn takes.
        QMutexLocker lock(&mutex);
        if (timeMode.load() & kTimeModeNetVerified)
            state |= kStateNetVerified;
    }
    // Both GPS bits come from the location that getGpsInfo filled just above; if neither holds,
    // only the network bit can be set.
    if (location.isOnline())
        state |= kStateGpsOnline;
    if (location.isValid())
        state |= kStateGpsValid;
    // boardCount is cast to int because size() returns a qsizetype, and deviceTime is the club
    // time rather than the UTC::now value that paces the uploads.
    const QVariantMap json{
        {QStringLiteral("boardCount"), int(getChannels().size())},
        {QStringLiteral("deviceId"), getSystemId()},
        {QStringLiteral("deviceTime"), UTC::clubTime().value()},
        {QStringLiteral("firmware"), QString::fromLatin1(kFirmware)},
        {QStringLiteral("gpsLa"), location.getLa()},
        {QStringLiteral("gpsLo"), location.getLo()},
        {QStringLiteral("races"), races},
        {QStringLiteral("state"), state},
        {QStringLiteral("timeZone"), timeZoneMinutes()},
    };
    return text(JsonWriter::write(json));
}
