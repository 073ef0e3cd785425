#pragma once

#include <QSqlDatabase>

struct sqlite3;

// The program's own connection in the calling thread (Storage names a
// thread's connection after the thread), not a fixture's; invalid while that
// thread has none open.
QSqlDatabase programConnection();

// Its SQLite handle, for counting the work its statements do; null while
// the thread has no connection open.
sqlite3 *programHandle();
