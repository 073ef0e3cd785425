#pragma once

#include "device/lfmodule.h"

#include <QHash>
#include <QString>

#include <deque>

// The readings the race engine is done with (stored, found to be no
// arrival, or a repeat of one waiting), known by what a reader hands again:
// ring, uid, random number, stored flag and time. A reader that was not
// told "received" hands the same readings, with the times they first had,
// at each poll until the clock keeps every one; these are told apart from
// new readings so that none is queued, held or shown twice. Not thread-safe:
// the engine uses it under its readings mutex.
class DoneReadings
{
public:
    struct Key
    {
        QString eRing;
        QString uid;
        int randNum = 0;
        int stored = 0;
        qint64 time = 0;
        bool operator==(const Key &other) const;
        // Carries what other does but, perhaps, its time: the same reading
        // handed again with another time (after a restart).
        bool sameButTime(const Key &other) const;
    };
    static Key keyOf(const LFTAG_INFO &tag);

    bool contains(const Key &key) const;
    // The earliest time of an entry that carries what this one does but its
    // time; -1 for none. Walks every entry: for the few lists a reader hands
    // again right after a restart.
    qint64 firstTimeOf(const Key &key) const;
    void add(const Key &key, qint64 nowMs);
    // Forgets what no reader hands again: a reader hands its list until it
    // is told that the clock keeps every reading of it, so an entry is kept
    // until rememberMs past both its own finish and lastOutsideFileMs, the
    // last moment a reading waited outside the held-arrivals file (and some
    // reader was not told). Always forgets the oldest past maxEntries.
    void prune(qint64 nowMs, qint64 lastOutsideFileMs, qint64 rememberMs, int maxEntries);
    // Forgets the oldest past maxEntries.
    void keepAtMost(int maxEntries);
    void clear();
    int size() const;

private:
    struct Entry
    {
        Key key;
        qint64 doneMs = 0;
    };
    void dropOldest();

    // By key: how many entries of the queue carry it (a key done twice).
    QHash<Key, int> counts;
    std::deque<Entry> byAge;
};

size_t qHash(const DoneReadings::Key &key, size_t seed = 0);
