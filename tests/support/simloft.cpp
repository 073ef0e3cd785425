#include "simloft.h"

#include "core/utc.h"
#include "core/vexexception.h"
#include "race/pigeonbo.h"
#include "storage/loftinfo.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

const QString SimLoft::kLoftNum = QStringLiteral("NL-2026-0042");
const QString SimLoft::kPassword = QStringLiteral("loft-secret");
const QString SimLoft::kOwnerPhone = QStringLiteral("+31612345678");
// The modem peer bridges every socket to the cloud endpoint, whatever host
// the clock names.
const QString SimLoft::kUploadHost = QStringLiteral("cloud.brellium.test");
const QString SimLoft::kUploadPath = QStringLiteral("/rpc");

namespace {
// Race marks and arrivals, and training arrivals, uploaded as data.
constexpr int kUploadData = 0x20 | 0x40;
// The owner is told of race and training arrivals alike.
constexpr int kNotifyRaceAndTraining = 3;
constexpr int kAssocWidth = 16;
// The series the default pigeons start: association numbers NL-2026-1001,
// 1002, ... and rings 0A1B2C3D, 0A1B2C3E, ...
const char kAssocPrefix[] = "NL-2026-";
constexpr int kFirstAssocNo = 1001;
constexpr quint32 kFirstRing = 0x0A1B2C3D;
constexpr int kRingDigits = 8;
constexpr int kRingWidth = 10;

QString cell(const QString &text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '));
}

QString timeText(qint64 ms)
{
    return ms == 0 ? QStringLiteral("-") : UTC::format(ms, QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}
} // namespace

QList<SimLoft::Pigeon> SimLoft::defaultPigeons()
{
    return {{QStringLiteral("NL-2026-1001"), QStringLiteral("0A1B2C3D")},
            {QStringLiteral("NL-2026-1002"), QStringLiteral("0A1B2C3E")},
            {QStringLiteral("NL-2026-1003"), QStringLiteral("0A1B2C3F")},
            {QStringLiteral("NL-2026-1004"), QStringLiteral("0A1B2C40")}};
}

QString SimLoft::normalRing(const QString &text)
{
    static const QRegularExpression hex8(QStringLiteral("^[0-9A-Fa-f]{8}$"));
    return hex8.match(text).hasMatch() ? text.toUpper() : QString();
}

bool SimLoft::setUp()
{
    Storage::init();
    Storage *storage = Storage::instance();
    LoftInfo loft;
    storage->readLoftInfo(&loft);
    if (!loft.loftNum.isEmpty())
        return false;
    storage->formatDevice(kLoftNum, kPassword);
    storage->readLoftInfo(&loft);
    loft.ownerName = QStringLiteral("A. Fancier");
    loft.city = QStringLiteral("Zwolle");
    loft.hostIp = kUploadHost;
    loft.hostPath = kUploadPath;
    loft.apn = QStringLiteral("internet");
    loft.uploadMode = kUploadData;
    loft.notifyMode = kNotifyRaceAndTraining;
    storage->saveLoftInfo(&loft);
    storage->savePhoneCodes({kOwnerPhone});
    for (const Pigeon &pigeon : defaultPigeons())
        registerPigeon(pigeon.assocNum, pigeon.ring);
    return true;
}

void SimLoft::registerPigeon(const QString &assocNum, const QString &ring)
{
    const QString eRing = normalRing(ring);
    if (assocNum.trimmed().isEmpty() || eRing.isEmpty())
        throw VexException(0, QStringLiteral("A pigeon needs an association number and a ring of 8 hex digits!"), QString());
    Storage *storage = Storage::instance();
    const QString wearer = storage->findPigeonIdByEringNum(eRing);
    if (!wearer.isEmpty() && wearer != assocNum)
        throw VexException(0, QStringLiteral("Ring worn by ") + wearer, QString());
    if (!storage->findPigeonById(assocNum)) {
        PigeonInfo pigeon;
        pigeon.assocNum = assocNum;
        pigeon.valid = true;
        pigeon.updateTime = UTC::clubTime().value();
        storage->savePigeon(&pigeon);
    }
    if (storage->findPigeonById(assocNum)->eringNum == eRing)
        return;
    // The assignment screen's way: assign, then log it.
    const QSharedPointer<PigeonInfo> assigned = storage->assignPigeon(assocNum, eRing, QString());
    storage->logAssignmnet(assigned.data());
}

QList<SimLoft::Pigeon> SimLoft::addPigeons(int count)
{
    if (count < 1 || count > kMaxAddedPigeons)
        throw VexException(0, QStringLiteral("The number of pigeons must be from 1 to %1!").arg(kMaxAddedPigeons),
                           QString());
    Storage *storage = Storage::instance();
    // One commit for the lot (each pigeon on its own would cost synced
    // commits of its own), and what is taken is read inside it: the running
    // clock cannot add a pigeon in between.
    storage->_beginTransaction();
    try {
        const QList<Pigeon> added = nextFreePigeons(count);
        const qint64 nowMs = UTC::clubTime().value();
        for (const Pigeon &pigeon : added) {
            PigeonInfo info;
            info.assocNum = pigeon.assocNum;
            info.eringNum = pigeon.ring;
            info.valid = true;
            info.updateTime = nowMs;
            storage->_insertPigeon(&info);
            PigeonRecord record;
            record.assocNum = pigeon.assocNum;
            record.eringNum = pigeon.ring;
            storage->_insertRecord(&record);
        }
        storage->_commit();
        return added;
    } catch (...) {
        storage->_rollback();
        throw;
    }
}

SimLoft::RaceStart SimLoft::startRace(const QString &raceCode)
{
    Storage *storage = Storage::instance();
    const qint64 nowMs = UTC::now().value();
    RaceStart start;
    // The race and its marks in one commit, and the records read inside it:
    // a pigeon the running clock baskets meanwhile is not taken from its race.
    storage->_beginTransaction();
    try {
        // Rewriting a race already there would move its liberation after
        // its arrivals, or take its pigeons' arrivals away.
        if (storage->findRaceById(raceCode)) {
            storage->_commit();
            return start;
        }
        RaceInfo race;
        race.raceCode = raceCode;
        race.raceName = QStringLiteral("Race ") + raceCode;
        race.liberCode = raceCode;
        race.liberName = QStringLiteral("Simulated site");
        race.liberTime = nowMs;
        race.valid = 3;
        race.markDeviceTime = nowMs;
        race.markReaderTime = nowMs;
        // A new race's row is inserted without its basketing fields.
        storage->_insertRace(&race);
        storage->_updateRace(&race);
        start.made = true;

        QHash<QString, QSharedPointer<PigeonRecord>> records;
        for (const QSharedPointer<PigeonRecord> &record : storage->queryRecords(QString(), QString()))
            records.insert(record->assocNum, record);
        QSet<QString> otherRaces;
        for (const QSharedPointer<PigeonInfo> &pigeon : storage->queryPigeons(QString())) {
            const QSharedPointer<PigeonRecord> record = records.value(pigeon->assocNum);
            if (!record)
                continue;
            if (record->markTime != 0) {
                ++start.kept;
                otherRaces.insert(record->raceCode);
                continue;
            }
            // The ring still carries the number its last basketing wrote,
            // so the record keeps it: the ring presented at the antenna
            // then reads as this basketing's.
            record->markFor(race, nowMs + start.basketed, record->randNumMarked);
            storage->_updateRecord(record.data());
            ++start.basketed;
        }
        start.otherRaces = QStringList(otherRaces.cbegin(), otherRaces.cend());
        start.otherRaces.sort();
        storage->_commit();
        return start;
    } catch (...) {
        storage->_rollback();
        throw;
    }
}

QList<SimLoft::Pigeon> SimLoft::nextFreePigeons(int count)
{
    Storage *storage = Storage::instance();
    // Taken: what the pigeons carry, and what records carry whose pigeon is
    // gone (the clock keeps those). Rings compare in upper case, as the
    // readers give them; a ring the PC program wrote in lower case is still
    // the same ring.
    QSet<QString> numbers;
    QSet<QString> rings;
    for (const QSharedPointer<PigeonInfo> &pigeon : storage->queryPigeons(QString())) {
        numbers.insert(pigeon->assocNum);
        rings.insert(pigeon->eringNum.toUpper());
    }
    for (const QSharedPointer<PigeonRecord> &record : storage->queryRecords(QString(), QString())) {
        numbers.insert(record->assocNum);
        rings.insert(record->eringNum.toUpper());
    }
    QList<Pigeon> free;
    int number = kFirstAssocNo;
    quint32 ring = kFirstRing;
    while (free.size() < count) {
        Pigeon pigeon;
        do
            pigeon.assocNum = QLatin1String(kAssocPrefix) + QString::number(number++);
        while (numbers.contains(pigeon.assocNum));
        do
            pigeon.ring = QStringLiteral("%1").arg(ring++, kRingDigits, 16, QLatin1Char('0')).toUpper();
        while (rings.contains(pigeon.ring));
        free.append(pigeon);
    }
    return free;
}

QString SimLoft::ringOf(const QString &assocNum)
{
    const QSharedPointer<PigeonInfo> pigeon = Storage::instance()->findPigeonById(assocNum);
    return pigeon ? pigeon->eringNum : QString();
}

QStringList SimLoft::pigeonTable()
{
    QStringList lines{cell(QStringLiteral("pigeon"), kAssocWidth) + cell(QStringLiteral("ring"), kRingWidth)
                      + QStringLiteral("race")};
    for (const QSharedPointer<PigeonInfo> &pigeon : Storage::instance()->queryPigeons(QString())) {
        const QSharedPointer<PigeonRecord> record = Storage::instance()->findRecordById(pigeon->assocNum);
        QString race = QStringLiteral("-");
        if (record && record->markTime != 0)
            race = record->raceCode + QStringLiteral(" (basketed)");
        lines << cell(pigeon->assocNum, kAssocWidth) + cell(pigeon->eringNum, kRingWidth) + race;
    }
    return lines;
}

QStringList SimLoft::arrivalTable(int limit)
{
    QList<QSharedPointer<PigeonRecord>> records =
        Storage::instance()->queryRecords(QStringLiteral("backTimeEring<>0"), QStringLiteral("backTimeEring desc"));
    QStringList lines{cell(QStringLiteral("pigeon"), kAssocWidth) + cell(QStringLiteral("ring"), kRingWidth)
                      + cell(QStringLiteral("race"), 10) + cell(QStringLiteral("order"), 7)
                      + cell(QStringLiteral("arrival (loft time)"), 25) + QStringLiteral("uploaded sms")};
    // "due" only where the race engine's SMS turn will send: to the loft's
    // phones, for the arrivals within the notify count.
    QSet<QString> due;
    QList<QString> phones = Storage::instance()->queryPhoneCode();
    phones.removeIf([](const QString &phone) { return phone.isEmpty(); });
    if (!phones.isEmpty()) {
        for (const QSharedPointer<PigeonRecord> &r : Storage::instance()->queryRecords(PigeonBo::notificationsDue(), {}))
            due.insert(r->assocNum);
    }
    for (int i = 0; i < records.size() && i < limit; ++i) {
        const PigeonRecord &r = *records.at(i);
        const QString race = r.markTime == 0 ? QStringLiteral("training") : r.raceCode;
        QString sms = QStringLiteral("-");
        if (r.needSms && r.smsSendState)
            sms = QStringLiteral("sent");
        else if (due.contains(r.assocNum))
            sms = QStringLiteral("due");
        lines << cell(r.assocNum, kAssocWidth) + cell(r.eringNum, kRingWidth) + cell(race, 10)
                + cell(QString::number(r.backOrder), 7) + cell(timeText(r.backTimeEring), 25)
                + cell(r.eringUploadState ? QStringLiteral("yes") : QStringLiteral("no"), 9) + sms;
    }
    if (records.isEmpty())
        lines << QStringLiteral("(no arrivals yet)");
    return lines;
}
