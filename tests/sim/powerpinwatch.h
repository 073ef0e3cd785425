#pragma once

#include <QByteArray>
#include <QString>

// A power pin of the simulated board (a GPIO value file under the root), as
// the device on it sees it: every write is noticed through inotify on the
// file's folder, however briefly its value stays, instead of sampling the
// value on a period. The owner polls fd() in its own loop, then takes the
// writes and reads the level. Used by one thread at a time (its owner's lock).
class PowerPinWatch
{
public:
    enum class Level { Low, High, Unwritten };
    // What happened to the pin since the last take.
    struct Writes
    {
        int count = 0;        // writes begun (a value written, or a file moved in)
        bool touched = false; // any change, a removal included
    };

    PowerPinWatch();
    ~PowerPinWatch();
    PowerPinWatch(const PowerPinWatch &) = delete;
    PowerPinWatch &operator=(const PowerPinWatch &) = delete;

    // Readable when the pin was written; -1 when inotify is not available.
    int fd() const;
    // Follows the value file at valuePath (creating its folder when missing);
    // an empty path follows nothing. Writes before this call are not counted.
    bool follow(const QString &valuePath);
    QString path() const;
    // Drains what inotify reported, without blocking.
    Writes take();
    // The level the file holds: "1" high, anything written low, a missing
    // file low; an empty file is a write under way (its end is reported).
    // writtenNs, when given, receives the file's modification time (ns of
    // the system clock; -1 for a missing file): when the level was written.
    static Level read(const QString &valuePath, qint64 *writtenNs = nullptr);

private:
    int inotifyFd = -1;
    int watch = -1;
    QString valuePath;
    QByteArray fileName;
    // A write has begun (the file was modified) and not yet been closed: its
    // further modifications belong to it.
    bool writing = false;
};
