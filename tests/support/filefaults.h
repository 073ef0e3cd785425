#pragma once

#include <QString>

// Ways a test makes a file or folder unwritable under a running program, as
// root (to whom permissions are no obstacle) can: each says why it could not
// when the host does not allow it, so that the test can skip.
namespace FileFaults {

// Moves this process (and every child started later) into a mount namespace
// of its own: the host never sees the test's mounts, and they go when the
// test ends, however it ends.
bool privateMounts(QString *why);

// Sets or clears the file's immutable attribute: no write, no new opening
// for writing, no mapped page written, by root either. Should the process
// die of a signal while one file is immutable, it is cleared first.
bool setImmutable(const QString &path, bool on, QString *why);

// Makes folder read-only from here on by a read-only bind mount over it
// (files already open for writing stay writable through their descriptors);
// undone by unmount().
bool bindReadOnly(const QString &folder, QString *why);
bool unmount(const QString &folder);

} // namespace FileFaults
