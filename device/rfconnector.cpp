#include "device/rfconnector.h"

#include "core/servicefactory.h"
#include "core/utc.h"
#include "core/vexexception.h"
#include "device/DeviceComm.h"
#include "device/SDKHelp.h"

#include <QSerialPort>

#include <algorithm>
#include <limits>

namespace {

constexpr unsigned char kGroup = 0x11;
constexpr unsigned char kCmdStatus = 0;
constexpr unsigned char kCmdRecord = 1;
constexpr unsigned char kCmdRemove = 2;
constexpr unsigned char kCmdReader = 3;
constexpr int kAnswerWaitMs = 100;
constexpr int kResponseHeaderBytes = 4; // status and data length
constexpr int kStatusBytes = 20;
constexpr int kRecordBytes = 32;
constexpr int kReaderBytes = 10;
constexpr qint32 kBaud = 115200;

_CMDPACKET command(unsigned char cmd)
{
    _CMDPACKET packet{};
    packet.group = kGroup;
    packet.cmd = cmd;
    return packet;
}

// An address byte and a record index: the record and removal requests.
_CMDPACKET indexedCommand(unsigned char cmd, unsigned char address, unsigned int index)
{
    _CMDPACKET packet = command(cmd);
    packet.data[0] = address;
    SDKHelp::toBytes(index, packet.data + 1);
    packet.dataLen = 5;
    return packet;
}

// One command and its answer, unchecked: the answer's byte count.
int request(DeviceHandler *handler, const _CMDPACKET &cmd, _RESPONSEPACKET *rsp)
{
    handler->setTimeout(kAnswerWaitMs);
    handler->sendCmd(&cmd);
    return handler->receiveRsp(rsp);
}

void exchange(DeviceHandler *handler, const _CMDPACKET &cmd, _RESPONSEPACKET *rsp, int minDataBytes)
{
    DeviceHandler::checkResponse(*rsp, request(handler, cmd, rsp), minDataBytes);
}

QString hex4(const unsigned char *bytes)
{
    char text[9];
    SDKHelp::BinToHex(const_cast<unsigned char *>(bytes), 4, text);
    return QString::fromLatin1(text);
}

// A record answer's fields; its time still the reader's own.
void parseRecord(const _RESPONSEPACKET &rsp, LFTAG_INFO *tag)
{
    tag->uid = hex4(rsp.data);
    tag->eRing = hex4(rsp.data + 4);
    tag->randNum = SDKHelp::toUInt16(rsp.data + 10);
    tag->extId = hex4(rsp.data + 16);
    tag->time = SDKHelp::toInt64(rsp.data + 24);
}

// Both terms come from the wire: a wrapped sum would turn a reading into a
// time decades away, so the sum stops at the ends of the range.
qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

qint64 saturatingSub(qint64 a, qint64 b)
{
    qint64 difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return difference;
}


} // namespace

RFConnector::RFConnector(QSerialPort *serialPort)
    : port(serialPort)
    , handler(new DeviceHandler(serialPort))
{
}

RFConnector::~RFConnector()
{
    delete handler;
}

void RFConnector::connect()
{
    startAfresh();
    readersVer = 0;
    deviceNo.clear();
    deviceNo = handler->getDevNo();
    ServiceFactory::debug(QStringLiteral("RFConnector: ") + deviceNo);
}

void RFConnector::disconnect()
{
    deviceNo.clear();
}

QString RFConnector::getDeviceNo() const
{
    return deviceNo;
}

void RFConnector::resetTime()
{
    clockOffset = 0;
}

void RFConnector::startAfresh()
{
    // A new numbering may come with a reset clock, and a backlog judged
    // against club time needs an offset no older than its status.
    clockOffset = 0;
    lastIndex = 0;
    removedUpTo = 0;
    floorIndex = 0;
    backlogEnd = 0;
    firstSyncDone = false;
    fetched.clear();
}

int RFConnector::syncStatus(QList<LFCHANNEL_INFO> &channels, QList<LFTAG_INFO> &tags)
{
    _RFConnectorInfo info;
    getStatus(handler, address, &info);
    // The offset as of this status, taken before any further exchange. The
    // club time's base is read first: should the club time move meanwhile,
    // the next status finds it moved and takes the offset again.
    const qint64 clubBase = UTC::clubTimeBase();
    qint64 statusOffset = saturatingSub(UTC::clubTime().value(), info.deviceTime);
    if (statusOffset == 0)
        statusOffset = 1; // 0 would mean "not taken"

    // Everything is read into local lists and the indexes and versions held
    // move only once the whole status went through.
    int result = 0;
    QList<LFCHANNEL_INFO> readers;
    const bool readersMoved = readersVer == 0 || readersVer != info.readersVer;
    if (readersMoved) {
        for (unsigned int index = 0; index < info.readerCount; ++index) {
            LFCHANNEL_INFO reader;
            getReader(handler, index, &reader);
            readers.append(reader);
        }
        result |= kReadersRead;
    }

    // In 64 bits: a first index near the top plus the count would wrap.
    const quint64 endIndex = info.recordCount == 0
        ? 0
        : std::min<quint64>(quint64(info.firstIndex) + info.recordCount - 1, std::numeric_limits<quint32>::max());
    followNumbering(info, endIndex);
    // Taken once per connection and again whenever the club time moved, so
    // that a record's time is the club time of its reading. Records fetched
    // before keep the time they were handed on with.
    if (clockOffset == 0 || clubBase != offsetClubBase) {
        clockOffset = statusOffset;
        offsetClubBase = clubBase;
    }

    Indexes next{lastIndex, removedUpTo, floorIndex, backlogEnd};
    QList<Fetched> records;
    if (info.recordCount != 0) {
        result |= kRecordsHeld;
        try {
            fetchNew(info, endIndex, &next, &records);
        } catch (...) {
            channels = readers;
            tags = tagsOf(fetched) + tagsOf(records);
            throw;
        }
    }

    if (readersMoved)
        readersVer = info.readersVer;
    lastIndex = next.last;
    removedUpTo = next.removedUpTo;
    floorIndex = next.floor;
    backlogEnd = next.backlogEnd;
    statusFirst = info.firstIndex;
    firstSyncDone = true;
    fetched += records;
    channels = readers;
    tags = tagsOf(fetched);
    return result;
}

void RFConnector::fetchNew(const _RFConnectorInfo &info, quint64 endIndex, Indexes *next, QList<Fetched> *records)
{
    if (next->floor == 0)
        next->floor = info.firstIndex;
    if (!firstSyncDone)
        next->backlogEnd = quint32(endIndex);
    for (quint64 index = std::max<quint64>(info.firstIndex, quint64(next->last) + 1); index <= endIndex; ++index) {
        Fetched record;
        // The reader holds every record its status counted: a refusal
        // fails the synchronisation, as any other exchange's does.
        if (const int refusal = readRecord(quint32(index), &record))
            throw VexException(refusal, QStringLiteral("Response error!"), QString());
        // The reader's backlog at the connection (or at a new numbering)
        // is stored readings; what came later is live.
        record.tag.stored = index <= next->backlogEnd ? 1 : 0;
        records->append(record);
    }
    next->last = quint32(endIndex);
}

void RFConnector::followNumbering(const _RFConnectorInfo &info, quint64 endIndex)
{
    if (info.recordCount == 0) {
        // Records fetched and not removed are gone from the reader: it let
        // go of them itself. Holding its later records back for them keeps
        // nothing, and whatever it holds next is fetched from its first.
        if (lastIndex > removedUpTo) {
            ServiceFactory::debug(QStringLiteral("RFConnector: the reader let go of records not removed"));
            startAfresh();
        }
    } else if (statusShowsRenumbering(info, endIndex)
               || (!fetched.isEmpty() && endIndex > lastIndex && info.firstIndex <= lastIndex
                   && readerReplaced(fetched.last()))) {
        // A reader that numbered afresh before anything was removed, and
        // holds by now as many records as were fetched or more, shows
        // nothing in its status: the record at the last index fetched
        // tells. Read again only where records wait from an earlier
        // synchronisation and new ones are to be fetched; with nothing new
        // the removal reads the oldest one again.
        ServiceFactory::debug(QStringLiteral("RFConnector: the reader numbered its records afresh"));
        startAfresh();
    }
}

bool RFConnector::statusShowsRenumbering(const _RFConnectorInfo &info, quint64 endIndex) const
{
    // While the reader keeps its numbering its first index only climbs (past
    // every removal) and its last never falls below what was fetched.
    return info.firstIndex < floorIndex || endIndex < lastIndex;
}

int RFConnector::readRecord(quint32 index, Fetched *record)
{
    _RESPONSEPACKET rsp{};
    const int payloadBytes = request(handler, indexedCommand(kCmdRecord, address, index), &rsp);
    if (payloadBytes >= kResponseHeaderBytes && rsp.status != 0)
        return rsp.status;
    DeviceHandler::checkResponse(rsp, payloadBytes, kRecordBytes);
    record->index = index;
    parseRecord(rsp, &record->tag);
    record->readerTime = record->tag.time;
    record->tag.time = saturatingAdd(record->tag.time, clockOffset);
    record->tag.timeFromReader = true;
    return 0;
}

bool RFConnector::readerReplaced(const Fetched &record)
{
    Fetched now;
    if (readRecord(record.index, &now) != 0)
        return true; // it holds no record there any more
    const LFTAG_INFO &a = now.tag;
    const LFTAG_INFO &b = record.tag;
    return a.eRing != b.eRing || a.uid != b.uid || a.randNum != b.randNum || a.extId != b.extId
        || now.readerTime != record.readerTime;
}

QList<LFTAG_INFO> RFConnector::tagsOf(const QList<Fetched> &records)
{
    QList<LFTAG_INFO> tags;
    tags.reserve(records.size());
    for (const Fetched &record : records)
        tags.append(record.tag);
    return tags;
}

void RFConnector::removeRecords()
{
    if (fetched.isEmpty())
        return;
    // The removal takes every record up to the last index fetched, whatever
    // the reader holds there by now. So the oldest record given that the
    // reader still showed at its status is read again first (one exchange):
    // a reader that numbered afresh at any moment since that record was
    // fetched (in the middle of the fetch, or during the hand-in) holds
    // another record there, or none, and then nothing is removed.
    //
    // What this cannot see, as no request of the reader's can: a reader that
    // numbers afresh from below the first index fetched between the status
    // and the first record request (one exchange), and has read by that
    // request rings up to that index, at least two within milliseconds;
    // and one that numbers afresh between this check and the removal
    // itself and reads a ring at an index the removal takes.
    const Fetched *oldest = &fetched.first();
    for (const Fetched &record : std::as_const(fetched)) {
        if (record.index >= statusFirst) {
            oldest = &record;
            break;
        }
    }
    if (readerReplaced(*oldest)) {
        ServiceFactory::debug(QStringLiteral("RFConnector: the reader numbered its records afresh, none removed"));
        startAfresh();
        return;
    }
    removeRecords(handler, address, lastIndex);
    ServiceFactory::debug(QStringLiteral("remove records:") + QString::number(lastIndex));
    removedUpTo = lastIndex;
    if (lastIndex < std::numeric_limits<quint32>::max())
        floorIndex = std::max(floorIndex, lastIndex + 1);
    fetched.clear();
}

bool RFConnector::initPort()
{
    if (port->isOpen())
        port->close();
    port->setBaudRate(kBaud);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    return port->open(QIODevice::ReadWrite);
}

void RFConnector::getStatus(DeviceHandler *handler, unsigned char address, _RFConnectorInfo *info)
{
    _CMDPACKET cmd = command(kCmdStatus);
    cmd.data[0] = address;
    cmd.dataLen = 1;
    _RESPONSEPACKET rsp{};
    exchange(handler, cmd, &rsp, kStatusBytes);
    info->deviceTime = SDKHelp::toInt64(rsp.data);
    info->firstIndex = SDKHelp::toUInt32(rsp.data + 8);
    info->recordCount = SDKHelp::toUInt16(rsp.data + 12);
    info->readersVer = SDKHelp::toUInt32(rsp.data + 14);
    info->readerCount = SDKHelp::toUInt16(rsp.data + 18);
}

void RFConnector::getRecord(DeviceHandler *handler, unsigned char address, unsigned int index, LFTAG_INFO *tag)
{
    _RESPONSEPACKET rsp{};
    exchange(handler, indexedCommand(kCmdRecord, address, index), &rsp, kRecordBytes);
    parseRecord(rsp, tag);
}

void RFConnector::removeRecords(DeviceHandler *handler, unsigned char address, unsigned int index)
{
    _RESPONSEPACKET rsp{};
    exchange(handler, indexedCommand(kCmdRemove, address, index), &rsp, 0);
}

void RFConnector::getReader(DeviceHandler *handler, unsigned int index, LFCHANNEL_INFO *reader)
{
    // Unlike the other commands of the group, the reader request carries no
    // address byte: the index alone, in two bytes.
    _CMDPACKET cmd = command(kCmdReader);
    cmd.data[0] = quint8(index);
    cmd.data[1] = quint8(index >> 8);
    cmd.dataLen = 2;
    _RESPONSEPACKET rsp{};
    exchange(handler, cmd, &rsp, kReaderBytes);
    reader->id = hex4(rsp.data);
    reader->type = SDKHelp::toUInt16(rsp.data + 4);
    reader->version = QString::asprintf("%X.%02X", rsp.data[7], rsp.data[6]);
    reader->attr = rsp.data[8];
    reader->status = rsp.data[9];
}
