#pragma once

#include "device/lfmodule.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class DeviceHandler;
class QSerialPort;

// The connector reader's status, as its status command reports it.
struct _RFConnectorInfo
{
    qint64 deviceTime = 0;   // the reader's clock, ms since the epoch
    quint32 firstIndex = 0;  // index of the oldest record held
    quint16 recordCount = 0; // records held
    quint32 readersVer = 0;  // version of the reader (antenna) list
    quint16 readerCount = 0; // readers (antennas)
};

// The club's connector reader on the club link's port: reads its status,
// fetches new ring records and its antenna list (command group 0x11 of the
// ring-reader link), converts record times from the reader's clock to club
// time and removes records once handed on. Not a thread: used only by the
// club-link thread, which owns the port.
class RFConnector
{
public:
    // Bit values of the syncStatus result.
    static constexpr int kReadersRead = 0x1;
    static constexpr int kRecordsHeld = 0x2;

    // The device address sent with the status, record and removal commands:
    // 0 for "channelMode" 1, 1 for 2. The owner sets it before connecting.
    quint8 address = 0;

    explicit RFConnector(QSerialPort *port);
    ~RFConnector();
    RFConnector(const RFConnector &) = delete;
    RFConnector &operator=(const RFConnector &) = delete;

    // Starts a fresh synchronisation and reads the device number; throws what
    // the link throws (the reader then counts as not connected).
    void connect();
    void disconnect();
    QString getDeviceNo() const;
    // The clock offset is taken again at the next status.
    void resetTime();
    // Fills the reader list (when its version moved) and the records not yet
    // removed, in club time: those fetched by earlier calls (each as it came,
    // not fetched again) and the new ones; returns kReadersRead |
    // kRecordsHeld as they apply. Every record carries its reader's time
    // (timeFromReader); those the reader held when the clock connected, or
    // when it found the reader numbering afresh, are its backlog (stored 1).
    // A failure advances nothing: the next call fetches the same again;
    // tags then holds what was fetched before the failure, for the caller
    // to hand in all the same.
    int syncStatus(QList<LFCHANNEL_INFO> &channels, QList<LFTAG_INFO> &tags);
    // Asks the reader to remove its records up to the last one fetched, once
    // the clock keeps every record syncStatus gave; until then the reader
    // keeps them and syncStatus gives them again with any new ones. The
    // oldest record given is read again first: a reader that numbered
    // afresh since has another record there, or none, and then nothing is
    // removed (the next synchronisation fetches the new numbering from its
    // first record, as backlog).
    void removeRecords();
    bool initPort();

    static void getStatus(DeviceHandler *handler, unsigned char address, _RFConnectorInfo *info);
    static void getRecord(DeviceHandler *handler, unsigned char address, unsigned int index, LFTAG_INFO *tag);
    static void removeRecords(DeviceHandler *handler, unsigned char address, unsigned int index);
    static void getReader(DeviceHandler *handler, unsigned int index, LFCHANNEL_INFO *reader);

private:
    // One record as fetched: its index, the reading handed on (its time in
    // club time, as first converted) and the time the reader gave it, by
    // which it is recognised however the offset moved since.
    struct Fetched
    {
        quint32 index = 0;
        LFTAG_INFO tag;
        qint64 readerTime = 0;
    };
    // The indexes a synchronisation moves, taken over once it went through.
    struct Indexes {
        quint32 last = 0;
        quint32 removedUpTo = 0;
        quint32 floor = 0;
        quint32 backlogEnd = 0;
    };

    // Forgets the reader's numbering and what was fetched in it, and takes
    // the offset again: the next synchronisation is a first one, whose
    // records are backlog. At a connection, a renumbering, and a reader
    // that let go of records the clock had not removed.
    void startAfresh();
    // Starts afresh where the status shows the reader let go of records
    // not removed, or numbered its records afresh (which the record at the
    // last index fetched may have to tell).
    void followNumbering(const _RFConnectorInfo &info, quint64 endIndex);
    // Whether the status shows the reader numbered afresh: a first index
    // below the floor, or a last index below the last one fetched. Asks
    // the reader nothing.
    bool statusShowsRenumbering(const _RFConnectorInfo &info, quint64 endIndex) const;
    // Whether the reader, asked for the record at the index of one fetched,
    // gives another record or refuses it: it numbered afresh since that was
    // fetched. A link failure throws.
    bool readerReplaced(const Fetched &record);
    // Appends the records past those fetched to *records as each comes: on
    // a failure those before it are there, and the failure is thrown on.
    void fetchNew(const _RFConnectorInfo &info, quint64 endIndex, Indexes *next, QList<Fetched> *records);
    // One record, its time in club time; 0, or the status by which the
    // reader refused it (it holds none there). A link failure throws.
    int readRecord(quint32 index, Fetched *record);
    static QList<LFTAG_INFO> tagsOf(const QList<Fetched> &records);

    QSerialPort *port;
    qint64 clockOffset = 0;   // club time minus reader time; 0 = not taken
    // UTC::clubTimeBase() when the offset was taken: the club time moved
    // when it no longer matches, and the offset is taken again.
    qint64 offsetClubBase = 0;
    quint32 readersVer = 0;   // reader-list version held; 0 = none
    quint32 lastIndex = 0;    // highest record index fetched; 0 = none
    // The highest index removed in the reader's present numbering; 0 = none.
    quint32 removedUpTo = 0;
    // The lowest first index the reader may report in its present
    // numbering: its first index when the clock first found records, past
    // removedUpTo once it removed. The reader's first index only climbs
    // while it keeps its numbering, so one below means it numbered afresh.
    quint32 floorIndex = 0;
    // The reader's first index at the last status.
    quint32 statusFirst = 0;
    bool firstSyncDone = false;
    // The last record of the backlog the first synchronisation found; 0 = none.
    quint32 backlogEnd = 0;
    // The records fetched since the last removal, each as it was first
    // fetched: handed in again with the new ones until the clock keeps
    // them all, never fetched again.
    QList<Fetched> fetched;
    DeviceHandler *handler;
    QString deviceNo;
};
