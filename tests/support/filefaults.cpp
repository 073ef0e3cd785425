/*
 * Lets a test running as root make files and folders unwritable under the program it drives, using
 * a private mount namespace, read-only bind mounts or the immutable attribute. Each failure
 * returns false with the step and errno's text in *why. While an attribute is set, its path is
 * kept and death signals clear it first.
 */
#include "filefaults.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Always false, so a caller can return it directly; it reads errno, so it must run right after the
// failing call.
bool failed(QString *why, const char *what)
{
    *why = QLatin1String(what) + QLatin1String(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// The file left immutable, kept for a test process that dies meanwhile (the
// fault it tests, a SIGBUS, or an abort): its temporary folder could not be
// removed by anyone but root, and only after clearing the attribute.
char immutablePath[4096];
constexpr int kDeathSignals[] = {SIGBUS, SIGSEGV, SIGABRT};
// Indexed like kDeathSignals: entry i is the action signal i had before the handler was installed.
struct sigaction previousActions[sizeof(kDeathSignals) / sizeof(kDeathSignals[0])];

bool changeImmutable(const char *path, bool on)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // Read, change one bit, write back, so the file's other attribute flags stay as they were.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// Only calls safe in a signal handler; then the death goes on as it would.
void clearOnDeath(int signal)
{
    if (immutablePath[0])
        changeImmutable(immutablePath, false);
    for (std::size_t i = 0; i < sizeof(kDeathSignals) / sizeof(kDeathSignals[0]); ++i) {
        if (kDeathSignals[i] == signal)
            ::sigaction(signal, &previousActions[i], nullptr);
    }
    ::raise(signal);
}

void clearOnDeathOnce()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = clearOnDeath;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < sizeof(kDeathSignals) / sizeof(kDeathSignals[0]); ++i)
        ::sigaction(kDeathSignals[i], &action, &previousActions[i]);
}

} // namespace

namespace FileFaults {

bool privateMounts(QString *why)
{
    if (::unshare(CLONE_NEWNS) != 0)
        return failed(why, "unshare");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return failed(why, "private mounts");
    return true;
}

bool setImmutable(const QString &path, bool on, QString *why)
{
    const QByteArray name = QFile::encodeName(path);
    if (on) {
        // Leaves room for the terminating zero copied below: a 4095-byte name fits, 4096 does not.
        if (name.size() >= qsizetype(sizeof(immutablePath)))
            return failed(why, "path too long");
        clearOnDeathOnce();
        // Recorded before the attribute is set, so a death between the two still tries to clear
        // it.
        std::memcpy(immutablePath, name.constData(), size_t(name.size()) + 1);
    }
    if (!changeImmutable(name.constData(), on))
        return failed(why, "file attributes");
    // Forgotten only once clearing succeeded; after a failed clear the handler still tries at
    // death.
    if (!on)
        immutablePath[0] = 0;
    return true;
}

bool bindReadOnly(const QString &folder, QString *why)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
        return failed(why, "bind");
    // This remount is what makes the bind read-only; if it fails, the bind is detached so the
    // folder is not left covered.
    if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        failed(why, "read-only remount");
        ::umount2(path.constData(), MNT_DETACH);
        return false;
    }
    return true;
}

bool unmount(const QString &folder)
{
    return ::umount2(QFile::encodeName(folder).constData(), 0) == 0;
}

} // namespace FileFaults
