#pragma once

// The arrival benchmark's section on readings held in memory only (see
// heldreadings.cpp): prints its figures and the runner's table rows.
namespace ArrivalBench {
void heldInMemory();
}
