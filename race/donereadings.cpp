/*
 * Remembers finished readings two ways: a deque in the order they were added, so forgetting goes
 * oldest first, and a hash counting each key's entries, so a lookup needs no walk. A key added
 * twice has two entries and stays known until both are dropped.
 */
#include "race/donereadings.h"

#include <QHashFunctions>

bool DoneReadings::Key::operator==(const Key &other) const
{
    return time == other.time && sameButTime(other);
}

bool DoneReadings::Key::sameButTime(const Key &other) const
{
    return randNum == other.randNum && stored == other.stored && eRing == other.eRing && uid == other.uid;
}

// Hashes all five fields, as operator== compares them, so equal keys share a bucket.
size_t qHash(const DoneReadings::Key &key, size_t seed)
{
    return qHashMulti(seed, key.eRing, key.uid, key.randNum, key.stored, key.time);
}

DoneReadings::Key DoneReadings::keyOf(const LFTAG_INFO &tag)
{
    return Key{tag.eRing, tag.uid, tag.randNum, tag.stored, tag.time};
}

bool DoneReadings::contains(const Key &key) const
{
    return counts.contains(key);
}

qint64 DoneReadings::firstTimeOf(const Key &key) const
{
    qint64 first = -1;
    // A linear walk: the hash includes the time, so it cannot find keys that differ only in time.
    for (const Entry &entry : byAge) {
        if (entry.key.sameButTime(key) && (first < 0 || entry.key.time < first))
            first = entry.key.time;
    }
    return first;
}

void DoneReadings::add(const Key &key, qint64 nowMs)
{
    ++counts[key];
    byAge.push_back(Entry{key, nowMs});
}

void DoneReadings::prune(qint64 nowMs, qint64 lastOutsideFileMs, qint64 rememberMs, int maxEntries)
{
    keepAtMost(maxEntries);
    // A reading finished early in a long hold is handed again until the hold
    // ends: its time counts from then.
    if (nowMs - lastOutsideFileMs < rememberMs)
        return;
    // Stops at the first entry younger than rememberMs, taking every later one as no older.
    while (!byAge.empty() && nowMs - byAge.front().doneMs >= rememberMs)
        dropOldest();
}

void DoneReadings::keepAtMost(int maxEntries)
{
    while (int(byAge.size()) > maxEntries)
        dropOldest();
}

void DoneReadings::clear()
{
    counts.clear();
    byAge.clear();
}

int DoneReadings::size() const
{
    return int(byAge.size());
}

void DoneReadings::dropOldest()
{
    const auto found = counts.find(byAge.front().key);
    // The key leaves the hash only when its last entry goes.
    if (found != counts.end() && --found.value() == 0)
        counts.erase(found);
    byAge.pop_front();
}
