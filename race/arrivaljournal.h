#pragma once

#include "device/lfmodule.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>

#include <vector>

// The readings the race engine has not stored yet, in a file beside the
// database that survives a power cut: each reading with its original time
// (the only true one: the module's readings carry none of their own) in a
// slot of its own, and marked done once it is stored. Readings are written
// as the reader hands them in, a poll's worth with one synced write, before
// the reader tells its module the clock has them. The file keeps room
// allocated ahead (at least the room asked for: a slot for every pigeon of
// the loft and a margin), taken while the disk has it, so that a disk that
// fills later still takes every arrival; it grows by as much again whenever
// it can, and a reading it cannot take is the caller's to keep in memory and
// to offer again. Slots are used again once done, so a slot's sequence
// number, not its place, gives the order. Any thread: each call is atomic.
class ArrivalJournal
{
public:
    // The file's name, relative to the working directory like the database.
    static constexpr char kFileName[] = "data_20200505.db3-arrivals";
    // The least room the file keeps: 384 KiB of the card.
    static constexpr int kBaseSlots = 4096;
    // Room beyond one slot per pigeon: rings of other lofts' pigeons and
    // uid readings that follow a ring's, held until the engine sees them.
    static constexpr int kMarginSlots = 1024;
    static constexpr int kSlotBytes = 96;

    explicit ArrivalJournal(int roomSlots = kBaseSlots);
    ~ArrivalJournal();
    ArrivalJournal(const ArrivalJournal &) = delete;
    ArrivalJournal &operator=(const ArrivalJournal &) = delete;

    // The room that keeps every arrival of a loft of this many pigeons.
    static int roomFor(int pigeons);

    // Opens (or creates and allocates) the file; the readings still held in
    // it, by slot, in the order they were kept. False when the file cannot
    // be used: readings are then held in memory only.
    bool open(QList<QPair<int, LFTAG_INFO>> *held);
    bool isOpen() const;
    void close();
    // Keeps one reading, synced; its slot, or -1 when the file cannot take
    // it (full and unable to grow, or unusable).
    int append(const LFTAG_INFO &tag);
    // Keeps the readings with one synced write, in their order; a slot for
    // each, -1 for each the file could not take.
    QList<int> appendAll(const QList<LFTAG_INFO> &tags);
    // Puts a reading in the place of the one a held slot keeps, at that
    // one's place in the order, with one synced write: room for a reading
    // that stands in for it when the file has no other. False when the
    // slot holds nothing or the write failed.
    bool replace(int slot, const LFTAG_INFO &tag);
    // The reading of this slot is stored (or needs no storing any more). Not
    // synced: a mark lost to a power cut only brings back a reading that is
    // stored already, which the engine does not store twice.
    void markDone(int slot);
    // Keeps room for at least this many readings from now on, allocated at
    // once while the disk has it (else at the next chance); false when the
    // disk refused it for now.
    bool reserve(int roomSlots);
    // Slots the file has room for now.
    int capacity() const;

private:
    // Allocates room for that many readings; false (room unchanged) when the
    // disk has none.
    bool allocate(int count);
    // The next slot that holds nothing, -1 when there is none.
    int takeFreeSlot();
    void closeLocked();

    // Held by a write from its first slot to the end of its sync, and by
    // whatever opens or closes the file: the sync itself runs outside
    // `mutex`, so that the engine marking its stored readings done never
    // waits for the disk.
    QMutex syncMutex;
    mutable QMutex mutex;
    int room = kBaseSlots;
    int fd = -1;
    int slotCount = 0;
    std::vector<bool> heldSlots; // by slot: a reading not done yet
    int heldCount = 0;
    int cursor = 0;              // where the search for a free slot starts
    qint64 nextSequence = 0;
    bool roomRefused = false;    // logged once until room is found again
    bool openRefused = false;    // logged once until the file opens again
};
