#include "clubrelay.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// A peer whose line is not there (its process not started yet, or ended) is
// looked for again after this.
constexpr int kRetryMs = 200;
// Nothing else wakes the relay while everything is quiet; this bounds a
// sleep all the same.
constexpr int kIdleMs = 1000;
// A peer that stops reading: past this the rest is dropped, as a line drops it.
constexpr int kWriteStallMs = 200;

// What a serial line carries of the clock's settings; the rest stays raw.
constexpr tcflag_t kControlFlags = CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS;
constexpr tcflag_t kInputFlags = IXON | IXOFF;

bool sameLine(const termios &a, const termios &b)
{
    return (a.c_cflag & kControlFlags) == (b.c_cflag & kControlFlags)
        && (a.c_iflag & kInputFlags) == (b.c_iflag & kInputFlags) && cfgetispeed(&a) == cfgetispeed(&b)
        && cfgetospeed(&a) == cfgetospeed(&b);
}

} // namespace

ClubRelay::ClubRelay()
    : wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

ClubRelay::~ClubRelay()
{
    stop();
    closePeer();
    if (wakeFd >= 0)
        ::close(wakeFd);
}

bool ClubRelay::isValid() const { return clock.isValid() && wakeFd >= 0; }
QString ClubRelay::slavePath() const { return clock.slavePath(); }
bool ClubRelay::linkAt(const QString &linkPath) const { return clock.linkAt(linkPath); }

void ClubRelay::addPeer(const QString &name, const QString &linePath)
{
    peers.insert(name, linePath);
}

QStringList ClubRelay::peerNames() const
{
    return peers.keys();
}

bool ClubRelay::plug(const QString &name)
{
    if (!name.isEmpty() && !peers.contains(name))
        return false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        wanted = name;
    }
    wake();
    return true;
}

QString ClubRelay::plugged() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return wanted;
}

bool ClubRelay::joined() const { return isJoined; }

bool ClubRelay::start()
{
    if (!isValid())
        return false;
    if (!worker.joinable()) {
        stopping = false;
        worker = std::thread([this] { run(); });
    }
    return true;
}

void ClubRelay::stop()
{
    stopping = true;
    wake();
    if (worker.joinable())
        worker.join();
}

void ClubRelay::wake()
{
    const quint64 one = 1;
    if (wakeFd >= 0 && ::write(wakeFd, &one, sizeof one) < 0 && errno != EAGAIN) {
        // Nothing to do: the relay wakes on its own within kIdleMs.
    }
}

void ClubRelay::run()
{
    while (!stopping) {
        clock.takeOpenCloseEvents();
        const bool clockOpen = clock.clockEndOpen();
        follow(clockOpen);
        pollfd fds[4] = {{wakeFd, POLLIN, 0}, {clock.eventFd(), POLLIN, 0}, {-1, POLLIN, 0}, {-1, POLLIN, 0}};
        if (clockOpen)
            fds[2].fd = clock.masterFd();
        fds[3].fd = peerFd;
        const bool looking = clockOpen && peerFd < 0 && !plugged().isEmpty();
        ::poll(fds, 4, looking ? kRetryMs : kIdleMs);
        if (fds[0].revents & POLLIN) {
            quint64 count = 0;
            if (::read(wakeFd, &count, sizeof count) < 0 && errno != EAGAIN)
                break;
        }
        if (fds[2].revents & POLLIN) {
            const QByteArray bytes = clock.readInput();
            // Plugged elsewhere meanwhile: these go to the new end, as they
            // would down the cable once it is in.
            follow(clock.clockEndOpen());
            carryToPeer(bytes);
        }
        if (fds[3].revents & (POLLIN | POLLHUP | POLLERR))
            carryToClock();
    }
}

void ClubRelay::follow(bool clockOpen)
{
    const QString target = plugged();
    if (peerFd >= 0 && (!clockOpen || target != joinedTo))
        closePeer();
    if (peerFd < 0 && clockOpen && !target.isEmpty() && PeerLine::nowMs() >= retryAtMs)
        openPeer(target);
    if (peerFd >= 0)
        mirrorSettings();
}

void ClubRelay::openPeer(const QString &name)
{
    const QByteArray path = peers.value(name).toLocal8Bit();
    peerFd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (peerFd < 0) {
        retryAtMs = PeerLine::nowMs() + kRetryMs;
        return;
    }
    joinedTo = name;
    haveMirrored = false;
    isJoined = true;
}

void ClubRelay::closePeer()
{
    if (peerFd >= 0)
        ::close(peerFd);
    peerFd = -1;
    joinedTo.clear();
    isJoined = false;
}

void ClubRelay::mirrorSettings()
{
    termios clockSide{};
    if (tcgetattr(clock.masterFd(), &clockSide) != 0)
        return;
    if (haveMirrored && sameLine(clockSide, mirrored))
        return;
    termios peerSide{};
    cfmakeraw(&peerSide);
    peerSide.c_cflag = (peerSide.c_cflag & ~kControlFlags) | (clockSide.c_cflag & kControlFlags) | CREAD | CLOCAL;
    peerSide.c_iflag = (peerSide.c_iflag & ~kInputFlags) | (clockSide.c_iflag & kInputFlags);
    cfsetispeed(&peerSide, cfgetispeed(&clockSide));
    cfsetospeed(&peerSide, cfgetospeed(&clockSide));
    if (tcsetattr(peerFd, TCSANOW, &peerSide) == 0) {
        mirrored = clockSide;
        haveMirrored = true;
    }
}

void ClubRelay::carryToPeer(const QByteArray &bytes)
{
    if (peerFd < 0)
        return; // plugged into nothing: the bytes go nowhere
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(peerFd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
        pollfd pfd{peerFd, POLLOUT, 0};
        if (::poll(&pfd, 1, kWriteStallMs) <= 0)
            break;
    }
    toPeer += done;
}

void ClubRelay::carryToClock()
{
    char buffer[4096];
    const ssize_t n = ::read(peerFd, buffer, sizeof buffer);
    if (n > 0) {
        toClock += clock.write(QByteArray(buffer, int(n)), 0, 0);
        return;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    // The peer's line hung up (its process ended): look for it again later.
    closePeer();
    retryAtMs = PeerLine::nowMs() + kRetryMs;
}
