#pragma once

#include <QString>

// The memory of the rings on a simulated device: what the club router writes
// into a ring at basketing (its random number) is what a landing antenna reads
// back from it on the race day. One small text file under the simulated root
// (<root>/var/sim/rings), a line a ring: its 8 hex digits, a blank, the random
// number as 2 hex digits. The club peer writes it and the module peer reads
// it, each a process of its own; a write replaces the file whole, so a reader
// sees the memory before or after it, never half of it. Any thread.
class RingMemory
{
public:
    explicit RingMemory(const QString &root);

    static QString pathUnder(const QString &root);
    QString path() const { return file; }

    // The random number the ring carries: 0 for a ring never written, as a
    // fresh ring reads.
    quint8 randomOf(const QString &ringHex) const;
    // The router wrote rand into the ring; false when the file could not be
    // replaced (the reason is logged).
    bool write(const QString &ringHex, quint8 rand) const;

    // A ring number as the readers give it: 8 upper-case hex digits, or a
    // null text when the input is not one.
    static QString normal(const QString &ringHex);

private:
    QString file;
};
