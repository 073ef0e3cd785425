#pragma once

#include "storage/storage.h"

#include <QString>

class PigeonRecord;

// The arrivals already stored in a race (or in training), which give the
// next arrival its order. Counting them walks every arrival of the race, so
// a late arrival of a large loft counted thousands of rows; the count is
// kept from one arrival to the next while the database stays as the engine
// left it (no commit by another connection, no other row written on the
// engine's), and counted again otherwise. Service thread only.
class ArrivalOrderCount
{
public:
    // The arrivals stored before this record's, in its race or in training.
    int before(const PigeonRecord &record);
    // The record's first arrival, counted by before() just now, is
    // committed: the count grows by one if nothing else changed meanwhile.
    void stored(const PigeonRecord &record);

private:
    struct Count {
        bool valid = false;
        bool race = false;
        QString raceCode;
        int arrived = 0;
        Storage::ChangeStamp stamp; // taken before the count was read
        bool isFor(const PigeonRecord &record) const;
    };
    Count kept;    // usable by the next before()
    Count pending; // handed out, its arrival not stored yet
};
