#pragma once

#include "device/lfmodule.h"
#include "race/donereadings.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <list>

// The readings the race engine has taken and not finished, in the order they
// are stored, with what a hand-in asks of them kept ready between hand-ins:
// which reading waits by id and by ring, and which are outside the
// held-arrivals file. So a hand-in costs what its own readings cost, however
// many wait. Not thread-safe: the engine uses it under its readings mutex.
class WaitingReadings
{
public:
    // Slots of a reading not in the file: one whose hand-in is writing it
    // there (its reader has not told its source yet), and one the file could
    // not take, held in memory only.
    static constexpr int kBeingKept = -2;
    static constexpr int kNotKept = -1;

    struct Reading
    {
        quint64 id = 0;
        LFTAG_INFO tag;
        int slot = kNotKept; // in the file, once kept there
        qint64 sinceMs = 0;  // monotonic: when it was handed in
        // Later live readings of the ring that add nothing once this one is
        // stored: done with it then, judged in its place otherwise.
        QList<LFTAG_INFO> repeats;
    };

    // Readers report a missing uid as empty or as eight zeros.
    static bool hasUid(const QString &uid);

    bool isEmpty() const;
    int size() const;
    // The first reading; null when none waits.
    const Reading *first() const;
    bool contains(quint64 id) const;
    // The reading of this id; an empty one when none waits.
    LFTAG_INFO tagOf(quint64 id) const;
    // Queues a reading at the end; its id.
    quint64 append(const LFTAG_INFO &tag, int slot, qint64 nowMs);
    // Puts readings ahead of every one waiting (older ones from the file),
    // in their order.
    void prepend(const QList<QPair<int, LFTAG_INFO>> &slotted, qint64 nowMs);
    // Takes a reading out, with its repeats, or with its repeats queued in
    // its place (slot kBeingKept, the ids of those queued in *inItsPlace):
    // the first as a reading of its own, with the later ones as its repeats
    // (a later one with a uid stands on its own unless the first has one
    // too); a reading with id 0 when there is none such.
    Reading take(quint64 id, bool repeatsInItsPlace, qint64 nowMs, QList<quint64> *inItsPlace = nullptr);
    // Whether this reading waits outside the file.
    bool isOutside(quint64 id) const;
    QList<Reading> takeAll(qint64 nowMs);

    // The file took (slot >= 0) or could not take (kNotKept) a reading.
    void setSlot(quint64 id, int slot, qint64 nowMs);
    // The readings outside the file, oldest hand-in first.
    QList<Reading> outsideFile() const;
    // Those being kept could not be: they are held in memory only.
    void markBeingKeptNotKept();
    int outsideFileCount() const;
    int inMemoryOnly() const;
    // Whether one of these readings is outside the file.
    bool anyOutsideFile(const QList<quint64> &ids) const;
    // Now while a reading is outside the file, else when the last one left
    // it: until then some reader was not told that the clock keeps its list.
    qint64 lastOutsideFileMs(qint64 nowMs) const;

    // Whether this reading waits, itself or as a repeat.
    bool holds(const DoneReadings::Key &key) const;
    // The readings of the ring waiting, by id (a repeat by its reading's).
    QList<quint64> idsOfRing(const QString &eRing) const;
    // The waiting reading that a new live reading repeats (same ring, and a
    // uid where it has one), 0 for none. Only a waiting live reading whose
    // time the clock stamped stands for another (canStand): a reading from
    // a reader's memory, or one its reader stamped, may turn out to be from
    // before basketing, and each is judged on its own.
    quint64 standingFor(const LFTAG_INFO &tag) const;
    // The earliest time of a waiting reading (or repeat) that carries what
    // this one does but its time (ring, uid, random number, stored flag):
    // the same reading handed again after a restart; -1 for none.
    qint64 firstTimeOf(const LFTAG_INFO &tag) const;
    static bool canStand(const LFTAG_INFO &tag);
    void addRepeat(quint64 id, const LFTAG_INFO &tag);

private:
    using Order = std::list<Reading>;
    struct RingEntry
    {
        quint64 id = 0;
        DoneReadings::Key key;
        bool stands = false; // a waiting live reading, not a repeat
    };

    Order::iterator insert(Order::iterator before, const LFTAG_INFO &tag, int slot, qint64 nowMs);
    Reading erase(Order::iterator at, qint64 nowMs);
    void unindexRing(const Reading &reading);
    void setOutside(quint64 id, int slot, qint64 nowMs);

    Order order;
    QHash<quint64, Order::iterator> byId;
    QHash<QString, QList<RingEntry>> byRing;
    // The readings outside the file, by id: those being kept (few, a
    // hand-in's own, however many are held) and those held in memory only.
    QSet<quint64> beingKept;
    QSet<quint64> notKept;
    qint64 outsideEmptiedMs = 0;
    quint64 nextId = 1;
};
