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
    void resetTime();
    // Fills the reader list (when its version moved) and the records not yet
    // removed, in club time: those fetched by earlier calls (each as it came,
    // not fetched again) and the new ones; returns kReadersRead |
    // kRecordsHeld as they apply. A failure advances nothing: the next call
    // fetches the same again.
    int syncStatus(QList<LFCHANNEL_INFO> &channels, QList<LFTAG_INFO> &tags);
    // Asks the reader to remove its records up to the last one fetched, once
    // the clock keeps every record syncStatus gave; until then the reader
    // keeps them and syncStatus gives them again with any new ones. Where
    // that last record was fetched by an earlier synchronisation, it is
    // first read again: a reader that numbered afresh meanwhile has another
    // record there, and nothing is removed (the next synchronisation fetches
    // the new numbering from its first record).
    void removeRecords();
    bool initPort();

    static void getStatus(DeviceHandler *handler, unsigned char address, _RFConnectorInfo *info);
    static void getRecord(DeviceHandler *handler, unsigned char address, unsigned int index, LFTAG_INFO *tag);
    static void removeRecords(DeviceHandler *handler, unsigned char address, unsigned int index);
    static void getReader(DeviceHandler *handler, unsigned int index, LFCHANNEL_INFO *reader);

private:
    // The indexes a synchronisation moves, taken over once it went through.
    struct Indexes {
        quint32 last = 0;
        quint32 removedUpTo = 0;
        quint32 floor = 0;
        quint32 backlogEnd = 0;
    };
    // Fetches the records past those fetched, or all of them when the
    // reader numbered afresh (*forget then set).
    QList<LFTAG_INFO> fetchNew(const _RFConnectorInfo &info, Indexes *next, bool *forget);
    // Whether the reader numbered afresh: a first index below the floor, a
    // last index below the last one fetched, or, while records fetched by
    // an earlier synchronisation are held, another record at the last index
    // fetched (read again only when there is something new to fetch).
    bool renumbered(const _RFConnectorInfo &info, quint64 endIndex);
    // One record, its time in club time.
    LFTAG_INFO fetchRecord(quint32 index);
    // Whether the reader still holds, at the last index fetched, the record
    // fetched there.
    bool lastRecordUnchanged();

    QSerialPort *port;
    qint64 clockOffset = 0;   // club time minus reader time; 0 = not taken
    quint32 readersVer = 0;   // reader-list version held; 0 = none
    quint32 lastIndex = 0;    // highest record index fetched; 0 = none
    // The highest index removed in the reader's present numbering; 0 = none.
    quint32 removedUpTo = 0;
    // The lowest first index the reader may report in its present
    // numbering: its first index when the clock first found records, past
    // removedUpTo once it removed. The reader's first index only climbs
    // while it keeps its numbering, so one below means it numbered afresh.
    quint32 floorIndex = 0;
    bool firstSyncDone = false;
    // The last record of the backlog the first synchronisation found; 0 = none.
    quint32 backlogEnd = 0;
    // The records fetched since the last removal, each as it was first
    // fetched: handed in again with the new ones until the clock keeps
    // them all, never fetched again.
    QList<LFTAG_INFO> fetched;
    // Whether the last synchronisation fetched the record at lastIndex
    // itself (else it was fetched earlier, and the reader may have numbered
    // afresh since).
    bool lastFetchedNow = false;
    DeviceHandler *handler;
    QString deviceNo;
};
