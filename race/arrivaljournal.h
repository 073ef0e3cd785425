#pragma once

#include "device/lfmodule.h"

#include <QList>
#include <QPair>
#include <QString>

// The readings the race engine holds because they could not be stored yet,
// in a file beside the database that survives a power cut: each held
// reading with its original time (the only true one: the module's readings
// carry none of their own) in a slot of its own, synced, and marked done
// once the reading is stored. The file keeps room for kBaseSlots readings
// allocated ahead, taken while the disk has room, so that a full disk still
// takes the readings that made it full; it grows by as much again whenever
// it can, and a reading it cannot take is the caller's to keep in memory
// and to offer again. Service thread only.
class ArrivalJournal
{
public:
    // The file's name, relative to the working directory like the database.
    static constexpr char kFileName[] = "data_20200505.db3-arrivals";
    // Far more readings than a loft's pigeons make in a race while the
    // database cannot be written; 384 KiB of the card.
    static constexpr int kBaseSlots = 4096;

    explicit ArrivalJournal(int roomSlots = kBaseSlots);
    ~ArrivalJournal();
    ArrivalJournal(const ArrivalJournal &) = delete;
    ArrivalJournal &operator=(const ArrivalJournal &) = delete;

    // Opens (or creates and allocates) the file; the readings still held in
    // it, by slot, in the order they were held. False when the file cannot
    // be used: readings are then held in memory only.
    bool open(QList<QPair<int, LFTAG_INFO>> *held);
    bool isOpen() const;
    void close();
    // Keeps one reading; its slot, or -1 when the file cannot take it (full
    // and unable to grow, or unusable).
    int append(const LFTAG_INFO &tag);
    // The reading of this slot is stored (or needs no storing any more).
    void markDone(int slot);
    // Slots the file has room for now.
    int capacity() const;

private:
    bool writeSlot(int slot, const QByteArray &bytes);
    // Allocates room for that many readings; false (room unchanged) when the
    // disk has none.
    bool allocate(int room);

    int baseSlots = kBaseSlots;
    int fd = -1;
    int slotCount = 0;
    int nextSlot = 0;
    int heldCount = 0;
    bool roomRefused = false; // logged once until room is found again
};
