#pragma once

// A file system layer over SQLite's default one, made the default by the
// first Storage of the process, that keeps the process alive when the
// write-ahead log's shared index (the "-shm" file) can no longer be written.
//
// SQLite maps that file into memory and writes it with plain stores. A store
// into a mapped page that the kernel can no longer write (the file made
// immutable, its file system remounted read-only after an error, the file cut
// short) raises SIGBUS, which ends the process; a failed write() into the
// -wal file is only an error. So every write SQLite makes into the mapped
// index is first checked here: each follows an exclusive lock of the index
// (the write lock, a reader's mark, a checkpoint, a recovery), a write or sync
// of the log or the database file, or, as the last connection closes, the
// exclusive lock of the database file. When the mapped file cannot take
// writes, that step fails as a write error (the transaction fails, nothing is
// lost, the caller holds what it wanted stored), reads go on, and writing
// resumes on the same connections as soon as the file can be written again.
// The first mapping is refused too while the file exists and cannot be
// written: SQLite would open it read-only, and a connection that did stays
// read-only after the file is mended.
//
// What no check can cover: a file made unwritable in the few microseconds
// between the check (the last system call before the store) and the store,
// and an index cut short while mapped, which faults on reads too, where no
// call precedes them.
//
// Any thread: the state of each mapped index is shared under a lock.
class WalIndexGuard
{
public:
    // Idempotent; before the first connection opens.
    static void install();
};
