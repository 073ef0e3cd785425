#pragma once

#include <QtGlobal>

// The race engine's time and size bounds around held readings, in one place
// so that the engine, its tests and the arrival benchmark agree on them.
namespace ArrivalBounds {

// Readings that wait this long with none stored meanwhile are shown as held:
// an arrival is stored in milliseconds and a burst makes progress all the
// time, while a database another connection holds makes none.
constexpr qint64 kHeldAfterMs = 1000;
// The pause between tries of a reading whose storing fails.
constexpr int kRetryDelayMs = 3000;
// A reader that was not told "received" hands its readings again at its next
// poll (the module every 100 ms, the connector every 50 ms), and keeps
// handing its whole list until every reading of it is kept. The readings the
// engine is done with are remembered this long past both their finish and
// the end of the hold (the last moment a reading waited outside the
// held-arrivals file), so that such a repeat is known.
constexpr qint64 kDoneRememberedMs = 10000;
// The most done readings remembered: a module's list holds at most 65535.
constexpr int kDoneRememberedMax = 65536;
// A reading the club connector held in its memory counts for one day.
constexpr qint64 kStoredReadingMaxAgeMs = 86400000;

} // namespace ArrivalBounds
