#pragma once

#include "device/lfmodule.h"

#include <QByteArray>
#include <QString>

#include <functional>

// What the clock knows of the inner module's life whose readings it judged:
// the module's id, the tag version the clock took, how many readings of that
// life it handed in up to it, and enough of them to recognise them again. A
// new connection asks the module for its list from version 0 (which hides
// and drops nothing, whether the module keeps every reading or lets go of
// those the clock told it it has) and compares a few readings at known
// places with this record, so that a restart of either side neither skips a
// reading nor hands one in again with a new time. Kept in a small file
// beside the database, made at the start while the disk has room: two slots
// written in turn, each synced, the newer whole one counting, so that a power
// cut at any instant leaves the old record or the new, and a disk that fills
// later still takes every record. Written before the module is sent a
// version. Used by the polling thread only.
class ModuleLife
{
public:
    // The file's name, relative to the working directory like the database.
    static constexpr char kFileName[] = "data_20200505.db3-modulelife";
    // One slot of the file; the file holds two.
    static constexpr int kSlotBytes = 1024;

    // What tells one reading from another: all a tag answer carries but its
    // decoding time.
    struct Mark
    {
        QString eRing;
        QString uid;
        int randNum = 0;
        QString extId;
        QByteArray reserved;
        bool operator==(const Mark &other) const;
        bool operator!=(const Mark &other) const { return !(*this == other); }
    };
    static Mark markOf(const LFTAG_INFO &tag);

    struct Record
    {
        bool valid = false;        // false: no life known (first start, a file lost or damaged)
        quint64 sequence = 0;      // counts the records written: the newer slot has the higher
        QString moduleId;
        quint32 version = 0;       // the tag version taken
        quint32 handedIn = 0;      // readings of the life up to that version, all handed in
        quint32 batch = 0;         // how many of them the last version taken brought
        Mark first;                // the life's first reading (handedIn > 0)
        Mark last;                 // its last reading handed in (handedIn > 0)
        Mark batchFirst;           // the first the last version brought (batch > 0)
    };

    // The module's answer to a poll that holds version 0: the readings of
    // the list from index 0, read on demand.
    using TagAt = std::function<LFTAG_INFO(quint32 index)>;
    struct Verdict
    {
        bool sameLife = false;
        // The version the clock holds from now on: the one recorded, or 0
        // (a new life, or one in which the clock has taken none yet).
        quint32 held = 0;
        // Same life: how many of the listed readings were handed in already
        // (the module keeps them, or still holds the last batch).
        quint32 handedListed = 0;
        // What was fetched on an earlier connection and not taken is listed
        // right past the version held: it stays fetched.
        bool keepsPending = false;
    };
    // What the clock fetched on an earlier connection of this run and has
    // not taken yet: from which module, past which version.
    struct Pending
    {
        QString moduleId;
        quint32 version = 0;
        QList<LFTAG_INFO> readings;
    };

    explicit ModuleLife(const QString &path = QLatin1String(kFileName));

    // Reads the file, the newer of its whole slots; a missing or damaged
    // one leaves no life known. Makes the file when there is none.
    void load();
    const Record &record() const;

    // Whether the module that answered id, version and count to a poll
    // holding version 0 lives the life recorded (see the .cpp for the rule
    // and what it cannot see).
    Verdict check(const QString &id, quint32 version, quint32 count, const TagAt &tagAt,
                  const Pending &pending) const;
    Verdict check(const QString &id, quint32 version, quint32 count, const TagAt &tagAt) const;

    // The clock takes newVersion for the readings fetched while it held
    // heldVersion (0: the module's list from its start). The record is on
    // disk, synced, when this returns true; false leaves it as it was, and
    // the version must not be sent.
    bool take(const QString &id, quint32 heldVersion, quint32 newVersion, const QList<LFTAG_INFO> &fetched);

    // The record as stored, and back; an empty or damaged text gives a record
    // that is not valid.
    static QByteArray encode(const Record &record);
    static Record decode(const QByteArray &text);

private:
    bool save(const Record &next);
    // Opens the file for writing, made whole (both slots) if it is not: -1
    // when it cannot be.
    int openWhole(const char **failed);

    QString path;
    Record current;
    bool saveRefused = false; // logged once until a save succeeds again
};
