#include "race/arrivalordercount.h"

#include "storage/pigeonrecord.h"

bool ArrivalOrderCount::Count::isFor(const PigeonRecord &record) const
{
    // Training arrivals count together, whatever race code their records
    // carry.
    const bool ofRace = record.markTime != 0;
    return valid && race == ofRace && (!ofRace || raceCode == record.raceCode);
}

int ArrivalOrderCount::before(const PigeonRecord &record)
{
    Storage *storage = Storage::instance();
    // Taken before the count: a commit in between shows at the next look.
    const Storage::ChangeStamp now = storage->changeStamp();
    Count count;
    count.valid = true;
    count.race = record.markTime != 0;
    count.raceCode = record.raceCode;
    count.stamp = now;
    if (kept.isFor(record) && kept.stamp == now) {
        count.arrived = kept.arrived;
    } else {
        const QString where = count.race
            ? QStringLiteral("markTime<>0 AND backTimeEring<>0 AND RaceCode=") + Storage::quoted(record.raceCode)
            : QStringLiteral("markTime=0 AND backTimeEring<>0");
        count.arrived = storage->queryRecordsCount(where);
    }
    // Until its arrival is stored, the count serves no other.
    kept.valid = false;
    pending = count;
    return count.arrived;
}

void ArrivalOrderCount::stored(const PigeonRecord &record)
{
    if (!pending.isFor(record))
        return;
    const Storage::ChangeStamp now = Storage::instance()->changeStamp();
    // Only this arrival (its row and its log entry) was written since the
    // count, or the count is read again next time.
    if (now.sameOthers(pending.stamp)) {
        kept = pending;
        ++kept.arrived;
        kept.stamp = now;
    }
    pending.valid = false;
}
