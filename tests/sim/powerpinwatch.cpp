/*
 * Counts writes to one GPIO value file through an inotify watch on the file's folder, and reads
 * the level the file holds. follow replaces the watch and drains what is queued. take then reads
 * every pending event and folds each write's several modifications into one count, using the
 * writing flag. read opens the file afresh for each level. Because the folder is watched, a file
 * that is moved in, deleted or recreated is still seen.
 */
#include "powerpinwatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kEventBufferBytes = 4096;
constexpr int kValueBytes = 16;
// A write truncates the file and writes the value (each a modification, which
// inotify may merge into one), then closes it; a value may also be moved in.
constexpr quint32 kPinEvents = IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM;

} // namespace

// IN_NONBLOCK lets take drain with read until nothing is left. A failed init leaves -1, which take
// and the destructor check.
PowerPinWatch::PowerPinWatch()
    : inotifyFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
}

PowerPinWatch::~PowerPinWatch()
{
    if (inotifyFd >= 0)
        ::close(inotifyFd);
}

int PowerPinWatch::fd() const
{
    return inotifyFd;
}

bool PowerPinWatch::follow(const QString &path)
{
    if (watch >= 0)
        ::inotify_rm_watch(inotifyFd, watch);
    watch = -1;
    writing = false;
    valuePath = path;
    fileName.clear();
    // An empty path succeeds with nothing followed; a non-empty path fails when inotify is not
    // available.
    if (path.isEmpty() || inotifyFd < 0)
        return path.isEmpty();
    const QFileInfo file(path);
    QDir().mkpath(file.absolutePath());
    fileName = QFile::encodeName(file.fileName());
    // The watch covers every entry in the folder, and take filters the events by fileName.
    watch = ::inotify_add_watch(inotifyFd, QFile::encodeName(file.absolutePath()).constData(), kPinEvents);
    take(); // what the old watch still had queued
    return watch >= 0;
}

QString PowerPinWatch::path() const
{
    return valuePath;
}

PowerPinWatch::Writes PowerPinWatch::take()
{
    Writes writes;
    if (inotifyFd < 0)
        return writes;
    alignas(inotify_event) char buffer[kEventBufferBytes];
    for (;;) {
        const ssize_t n = ::read(inotifyFd, buffer, sizeof buffer);
        if (n <= 0)
            return writes; // drained (the descriptor does not block)
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                // Writes were lost: the level is read afresh.
                writing = false;
                writes.touched = true;
                continue;
            }
            // Only named events on the current watch for the followed file count, so other files
            // in the folder and leftovers of an old watch are skipped.
            if (event->wd != watch || event->len == 0 || fileName != event->name)
                continue;
            writes.touched = true;
            // With the writing flag, MODIFY, MODIFY, CLOSE_WRITE counts one write, and a MODIFY
            // after the close starts a second.
            if ((event->mask & IN_MODIFY) && !writing) {
                writing = true;
                ++writes.count;
            }
            if (event->mask & IN_MOVED_TO)
                ++writes.count;
            if (event->mask & (IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM))
                writing = false;
        }
    }
}

PowerPinWatch::Level PowerPinWatch::read(const QString &path, qint64 *writtenNs)
{
    if (writtenNs)
        *writtenNs = -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Level::Low;
    const QByteArray value = file.read(kValueBytes).trimmed();
    struct stat st {};
    // The time comes from the open descriptor, so it belongs to the same file the value was read
    // from.
    if (writtenNs && ::fstat(file.handle(), &st) == 0)
        *writtenNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (value.isEmpty())
        return Level::Unwritten;
    // Only exactly "1" after trimming reads high: "1\n" is high, while "01" or "2" is low.
    return value == "1" ? Level::High : Level::Low;
}
