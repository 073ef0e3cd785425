#pragma once

// The arrival benchmark's club connector removals (see connectorremoval.cpp):
// what the check before a removal adds to the polls that remove. Prints its
// figures and the runner's table rows.
namespace ArrivalBench {
void connectorRemovals();
}
