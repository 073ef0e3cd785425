#pragma once

// The arrival benchmark's section on a new connection to a module with a
// long life behind it (see modulelifebench.cpp): prints its figures and the
// runner's table rows.
namespace ArrivalBench {
void moduleLifeAtConnection();
}
