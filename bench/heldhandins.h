#pragma once

// The arrival benchmark's hand-ins while readings are held in memory only
// (see heldhandins.cpp): the club connector's poll with records kept back,
// and one hand-in to the engine beside 50 and 5,000 held readings. Prints
// its figures and the runner's table rows.
namespace ArrivalBench {
void heldHandIns();
}
