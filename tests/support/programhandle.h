#pragma once

struct sqlite3;

// The SQLite handle of the program's own connection in the calling thread
// (Storage names a thread's connection after the thread), for counting the
// work its statements do; null while that thread has none open.
sqlite3 *programHandle();
