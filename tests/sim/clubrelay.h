#pragma once

#include "peerline.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include <termios.h>

// The club cable of the simulated device. The clock's club port is one
// pseudo-terminal whose far end the relay holds; the relay joins it to the
// line of the peer the cable is plugged into (the club router's or the PC
// program's, each the pseudo-terminal of its peer) or to nothing. While the
// clock has its end open, the relay has the plugged peer's end open, with the
// line settings the clock set, and copies bytes both ways as they come.
// Plugging elsewhere closes that end at once, as pulling the cable does: the
// clock hears silence, the rest of a cut frame, or the other peer. Runs on a
// thread of its own; plug() and the counts from any thread.
class ClubRelay
{
public:
    ClubRelay();
    ~ClubRelay();
    ClubRelay(const ClubRelay &) = delete;
    ClubRelay &operator=(const ClubRelay &) = delete;

    bool isValid() const;
    QString slavePath() const;
    // Makes linkPath (for example <root>/dev/ttyS2) a symbolic link to the clock's line.
    bool linkAt(const QString &linkPath) const;

    // A peer the cable can go to, by name, with the path of its line's end
    // (a node or a link to it). Before start().
    void addPeer(const QString &name, const QString &linePath);
    QStringList peerNames() const;
    // Plugs the cable into the named peer, or into nothing (an empty name);
    // false for a name not known. Takes effect at once.
    bool plug(const QString &name);
    QString plugged() const;
    // Whether the plugged peer's end is open now (the clock's end open and
    // the peer's line there).
    bool joined() const;

    bool start();
    void stop();

    // Bytes carried so far, each way.
    qint64 bytesToPeer() const { return toPeer; }
    qint64 bytesToClock() const { return toClock; }

private:
    void run();
    void follow(bool clockOpen);
    void openPeer(const QString &name);
    void closePeer();
    void mirrorSettings();
    void carryToPeer(const QByteArray &bytes);
    void carryToClock();
    void wake();

    PeerLine clock;
    QMap<QString, QString> peers; // name to line path; fixed once started

    mutable std::mutex mutex; // guards wanted
    QString wanted;

    // The relay thread's own.
    int peerFd = -1;
    QString joinedTo;
    qint64 retryAtMs = 0;
    bool haveMirrored = false;
    termios mirrored{};

    int wakeFd = -1;
    std::atomic<bool> isJoined{false};
    std::atomic<qint64> toPeer{0};
    std::atomic<qint64> toClock{0};
    std::atomic<bool> stopping{false};
    std::thread worker;
};
