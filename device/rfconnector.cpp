#include "device/rfconnector.h"

#include "core/servicefactory.h"
#include "core/utc.h"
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

void exchange(DeviceHandler *handler, const _CMDPACKET &cmd, _RESPONSEPACKET *rsp, int minDataBytes)
{
    handler->setTimeout(kAnswerWaitMs);
    handler->sendCmd(&cmd);
    DeviceHandler::checkResponse(*rsp, handler->receiveRsp(rsp), minDataBytes);
}

QString hex4(const unsigned char *bytes)
{
    char text[9];
    SDKHelp::BinToHex(const_cast<unsigned char *>(bytes), 4, text);
    return QString::fromLatin1(text);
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
    clockOffset = 0;
    readersVer = 0;
    lastIndex = 0;
    removedUpTo = 0;
    floorIndex = 0;
    firstSyncDone = false;
    backlogEnd = 0;
    fetched.clear();
    lastFetchedNow = false;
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

int RFConnector::syncStatus(QList<LFCHANNEL_INFO> &channels, QList<LFTAG_INFO> &tags)
{
    _RFConnectorInfo info;
    getStatus(handler, address, &info);
    if (clockOffset == 0) {
        clockOffset = saturatingSub(UTC::clubTime().value(), info.deviceTime);
        if (clockOffset == 0)
            clockOffset = 1; // taken once per connection: 0 would mean "not yet"
    }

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

    Indexes next{lastIndex, removedUpTo, floorIndex, backlogEnd};
    bool forget = false;
    QList<LFTAG_INFO> records;
    if (info.recordCount == 0) {
        // Records fetched and not removed are gone from the reader: it let
        // go of them itself. Holding its later records back for them keeps
        // nothing, and whatever it numbers next is fetched from its first.
        forget = lastIndex > removedUpTo;
        next.last = removedUpTo;
    } else {
        result |= kRecordsHeld;
        records = fetchNew(info, &next, &forget);
    }

    if (readersMoved)
        readersVer = info.readersVer;
    lastIndex = next.last;
    removedUpTo = next.removedUpTo;
    floorIndex = next.floor;
    backlogEnd = next.backlogEnd;
    firstSyncDone = true;
    if (forget)
        fetched.clear();
    lastFetchedNow = !records.isEmpty();
    fetched += records;
    channels = readers;
    tags = fetched;
    return result;
}

QList<LFTAG_INFO> RFConnector::fetchNew(const _RFConnectorInfo &info, Indexes *next, bool *forget)
{
    // In 64 bits: a first index near the top plus the count would wrap.
    const quint64 endIndex
        = std::min<quint64>(quint64(info.firstIndex) + info.recordCount - 1, std::numeric_limits<quint32>::max());
    if (renumbered(info, endIndex)) {
        // Its records are other ones now, fetched from its first, or they
        // would be taken for those fetched before and removed unread.
        *forget = true;
        next->last = 0;
        next->removedUpTo = 0;
        next->floor = 0;
        next->backlogEnd = 0; // the backlog's numbers mean other records now
    }
    if (next->floor == 0)
        next->floor = info.firstIndex;
    if (!firstSyncDone)
        next->backlogEnd = quint32(endIndex);
    QList<LFTAG_INFO> records;
    for (quint64 index = std::max<quint64>(info.firstIndex, quint64(next->last) + 1); index <= endIndex; ++index) {
        LFTAG_INFO tag = fetchRecord(quint32(index));
        // The reader's backlog at the connection is stored readings; what
        // came later is live.
        tag.stored = index <= next->backlogEnd ? 1 : 0;
        records.append(tag);
    }
    next->last = quint32(endIndex);
    return records;
}

bool RFConnector::renumbered(const _RFConnectorInfo &info, quint64 endIndex)
{
    // While the reader keeps its numbering its first index only climbs (past
    // every removal) and its last never falls below what was fetched.
    if (info.firstIndex < floorIndex || endIndex < lastIndex)
        return true;
    // A reader that numbered afresh before anything was removed, and holds
    // by now as many records as were fetched or more, shows neither: the
    // record at the last index fetched tells. Read again only where records
    // wait from an earlier synchronisation and new ones are to be fetched;
    // with nothing new the removal reads it (see removeRecords).
    return !fetched.isEmpty() && endIndex > lastIndex && info.firstIndex <= lastIndex && !lastRecordUnchanged();
}

LFTAG_INFO RFConnector::fetchRecord(quint32 index)
{
    LFTAG_INFO tag;
    getRecord(handler, address, index, &tag);
    tag.time = saturatingAdd(tag.time, clockOffset);
    return tag;
}

bool RFConnector::lastRecordUnchanged()
{
    const LFTAG_INFO now = fetchRecord(lastIndex);
    const LFTAG_INFO &then = fetched.last();
    return now.eRing == then.eRing && now.uid == then.uid && now.randNum == then.randNum && now.extId == then.extId
        && now.time == then.time;
}

void RFConnector::removeRecords()
{
    if (lastIndex == 0)
        return;
    if (!lastFetchedNow && !fetched.isEmpty() && !lastRecordUnchanged()) {
        ServiceFactory::debug(QStringLiteral("RFConnector: the reader numbered its records afresh, none removed"));
        lastIndex = 0;
        removedUpTo = 0;
        floorIndex = 0;
        backlogEnd = 0;
        fetched.clear();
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
    tag->uid = hex4(rsp.data);
    tag->eRing = hex4(rsp.data + 4);
    tag->randNum = SDKHelp::toUInt16(rsp.data + 10);
    tag->extId = hex4(rsp.data + 16);
    tag->time = SDKHelp::toInt64(rsp.data + 24);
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
