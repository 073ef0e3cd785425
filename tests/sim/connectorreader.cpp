/*
 * Simulates the connector reader on the line: feed() passes bytes to the RingWire decoder until a
 * frame completes, then, under the mutex, logs the request, takes any fault set for it, builds the
 * answer from the command's group and command byte, and frames the reply the hosting peer sends.
 * The test-side setters and getters share that mutex-guarded state: memory, readers, transponder
 * pages, faults and log. The record and status hooks are swapped out under the lock and run after
 * it is released, because they may call the locking setters on the same object, which a std::mutex
 * held by the same thread would deadlock.
 */
#include "connectorreader.h"

#include <QDateTime>

#include <algorithm>

namespace {

// Used as the source address of every answer body.
constexpr quint16 kAnswerBaseAddr = 0xFFFF;
// Caps the status record count to what its 2-byte field holds; 70000 records report 65535.
constexpr int kMaxCount = 0xFFFF;
// Answered to a group-0 query with selector 4, sent little-endian as 31 43.
constexpr quint16 kDeviceType = 0x4331;

// Appends the low `bytes` bytes of value, least significant first.
void putLe(QByteArray &out, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char(quint8(value >> (8 * i))));
}

// Reads little-endian, treating bytes past the end as zero, so short requests give a partial value
// instead of reading out of range; 3 bytes of data read at offset 1 for 4 bytes yield only bytes 1
// and 2.
quint64 le(const QByteArray &in, int offset, int bytes)
{
    quint64 value = 0;
    for (int i = 0; i < bytes && offset + i < in.size(); ++i)
        value |= quint64(quint8(in.at(offset + i))) << (8 * i);
    return value;
}

// Cuts to 4 bytes or pads with zero bytes at the end; an empty array becomes four zeros.
QByteArray four(const QByteArray &bytes)
{
    QByteArray out = bytes.left(4);
    out.append(QByteArray(4 - out.size(), '\0'));
    return out;
}

} // namespace

// By default the club clock is the system's UTC milliseconds, so the reader time runs in real
// time.
ConnectorReader::ConnectorReader()
    : deviceNo(QByteArray::fromHex("c0ffee01"))
    , clubClock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

// Returns false for every byte that does not finish a frame, and for a finished frame whose
// command check fails.
bool ConnectorReader::feed(quint8 byte, PeerReply *reply)
{
    if (!decoder.feed(char(byte)))
        return false;
    const RingWire::Frame frame = decoder.takeFrame();
    if (!frame.commandOk())
        return false; // a garbled request gets nothing, as from a real reader
    // Group and command form one key: group 0x11, command 0x01 gives 0x1101, Record.
    const int command = (frame.group << 8) | frame.command;
    if (command == Record) {
        std::function<void(ConnectorReader &)> before;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The countdown runs only while an action is set; with nth 2, the first Record request
            // leaves 1 and the second reaches 0, so the action runs just before that second
            // answer, and the swap empties recordAction so it runs once.
            if (recordAction && --recordsUntilAction <= 0)
                before.swap(recordAction);
        }
        if (before)
            before(*this);
    }

    std::function<void(ConnectorReader &)> action;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Every accepted frame is logged, also those whose answer is spoilt or withheld.
        log.append(Received{frame.group, frame.command, frame.data});
        // Only a Record request with an index gets a real index; any other command gets -1, so a
        // fault tied to an index never matches it.
        const qint64 recordIndex = command == Record && frame.data.size() >= 5 ? qint64(le(frame.data, 1, 4)) : -1;
        const Fault fault = takeFault(command, recordIndex);
        // A refused removal removes nothing; every other command is carried
        // out and its answer spoilt.
        const Answer out = command == Remove && fault.status >= 0 ? Answer{} : answer(frame);
        // A fault status replaces the reader's own, while its data is kept (possibly cut short
        // below): 3 data bytes of a 32-byte record answer leave 3.
        const quint16 status = fault.status >= 0 ? quint16(fault.status) : out.status;
        const QByteArray data = fault.dataBytes >= 0 ? out.data.left(fault.dataBytes) : out.data;
        // Delay and gap are passed on even when the answer is silent.
        reply->delayMs = fault.delayMs;
        reply->gapMs = fault.gapMs;
        if (!fault.silent) {
            QByteArray body = RingWire::body(kAnswerBaseAddr, frame.devAddr, RingWire::kResponseType,
                                             RingWire::responsePayload(status, data));
            // XOR with the non-zero 0x5A always changes the last body byte, before the body is
            // framed.
            if (fault.badCrc)
                body.back() = char(quint8(body.back()) ^ 0x5A);
            reply->bytes = RingWire::frame(body);
        }
        // The status hook runs after its answer has been built, so what it changes shows only in
        // later answers.
        if (command == Status)
            action.swap(statusAction);
    }
    if (action)
        action(*this);
    return true;
}

// Drops any partly received frame; the decoder is touched only from the line side, outside the
// mutex.
void ConnectorReader::resetInput()
{
    decoder = RingWire::Decoder();
}

// Called by feed() with the mutex held.
ConnectorReader::Answer ConnectorReader::answer(const RingWire::Frame &frame)
{
    switch ((frame.group << 8) | frame.command) {
    case DeviceNumber: {
        // Empty data counts as selector 0, which falls through to kUnknownCommand.
        const char query = frame.data.isEmpty() ? '\0' : frame.data.at(0);
        if (query == 1)
            return Answer{0, deviceNo};
        if (query == 4) {
            QByteArray type;
            putLe(type, kDeviceType, 2);
            return Answer{0, type};
        }
        break;
    }
    case Status:
        return answerStatus(frame.data);
    case Record:
        return answerRecord(frame.data);
    case Remove:
        return answerRemove(frame.data);
    case Reader:
        return answerReader(frame.data);
    case Transponder:
        return answerTransponder(frame.data);
    default:
        break;
    }
    return Answer{kUnknownCommand, {}};
}

// Answers 20 bytes: reader time 8, first index 4, record count 2, readers version 4, reader count
// 2.
ConnectorReader::Answer ConnectorReader::answerStatus(const QByteArray &data)
{
    if (data.size() < 1 || quint8(data.at(0)) != address)
        return Answer{kWrongAddress, {}};
    QByteArray out;
    putLe(out, quint64(readerTimeLocked()), 8);
    // With an empty memory the first index is the one the next record will get.
    putLe(out, memory.isEmpty() ? nextIndex : memory.first().index, 4);
    putLe(out, forcedCount >= 0 ? forcedCount : std::min<int>(int(memory.size()), kMaxCount), 2);
    putLe(out, readersVer, 4);
    putLe(out, quint64(readers.size()), 2);
    return Answer{0, out};
}

// Answers 32 bytes: uid, ring, 2 zero bytes, random number, 4 zero bytes, external id, 4 zero
// bytes and the 8-byte reader time; an index removed or not yet given gets kNoSuchRecord.
ConnectorReader::Answer ConnectorReader::answerRecord(const QByteArray &data)
{
    if (data.size() < 5 || quint8(data.at(0)) != address)
        return Answer{kWrongAddress, {}};
    const quint32 index = quint32(le(data, 1, 4));
    for (const RingRecord &record : std::as_const(memory)) {
        if (record.index != index)
            continue;
        QByteArray out;
        out += record.uid;
        out += record.ring;
        out += QByteArray(2, '\0');
        putLe(out, record.randNum, 2);
        out += QByteArray(4, '\0');
        out += record.extId;
        out += QByteArray(4, '\0');
        putLe(out, quint64(record.readerTime), 8);
        return Answer{0, out};
    }
    return Answer{kNoSuchRecord, {}};
}

ConnectorReader::Answer ConnectorReader::answerRemove(const QByteArray &data)
{
    if (data.size() < 5 || quint8(data.at(0)) != address)
        return Answer{kWrongAddress, {}};
    const quint32 index = quint32(le(data, 1, 4));
    // Removes every record up to and including the index; the stable partition keeps both groups
    // in their order, so removedLog gets the taken ones oldest first, and an index below all
    // records removes nothing yet still answers 0.
    const auto kept = std::stable_partition(memory.begin(), memory.end(),
                                            [index](const RingRecord &record) { return record.index > index; });
    removedLog.append(QList<RingRecord>(kept, memory.end()));
    memory.erase(kept, memory.end());
    return Answer{0, {}};
}

ConnectorReader::Answer ConnectorReader::answerReader(const QByteArray &data)
{
    // The reader request carries its index alone, no address byte.
    const int index = int(le(data, 0, 2));
    // The size check follows the tolerant read, so a 1-byte request is refused here.
    if (data.size() < 2 || index >= readers.size())
        return Answer{kNoSuchReader, {}};
    const ReaderEntry &reader = readers.at(index);
    // Answers 10 bytes; minor comes before major.
    QByteArray out = four(reader.id);
    putLe(out, reader.type, 2);
    out.append(char(reader.minor));
    out.append(char(reader.major));
    out.append(char(reader.attr));
    out.append(char(reader.status));
    return Answer{0, out};
}

ConnectorReader::Answer ConnectorReader::answerTransponder(const QByteArray &data)
{
    // The first 3 bytes select the operation; a fourth byte, when present, is the page.
    const QByteArray selector = data.left(3);
    const int page = data.size() > 3 ? quint8(data.at(3)) : -1;
    if (selector == QByteArray::fromHex("00e002"))
        return Answer{0, fdx};
    if (selector == QByteArray::fromHex("00e001"))
        return Answer{0, id64};
    if (selector == QByteArray::fromHex("00e100"))
        return Answer{0, hitagActivation};
    if (selector == QByteArray::fromHex("00e102") && page >= 0)
        return Answer{0, four(hitagPages.value(page))};
    // A write needs selector, page and 4 data bytes; later bytes are ignored and the 4 written
    // bytes are echoed.
    if (selector == QByteArray::fromHex("00e103") && page >= 0 && data.size() >= 8) {
        hitagPages.insert(page, data.mid(4, 4));
        return Answer{0, data.mid(4, 4)};
    }
    return Answer{kUnknownCommand, {}};
}

// Looks at the exact command first, then AnyCommand, so an exact fault tied to another record
// index lets an AnyCommand fault apply; only a positive count runs down, and the fault is erased
// when it reaches 0.
ConnectorReader::Fault ConnectorReader::takeFault(int command, qint64 recordIndex)
{
    for (int key : {command, int(AnyCommand)}) {
        auto it = faults.find(key);
        if (it == faults.end())
            continue;
        if (it->atIndex >= 0 && it->atIndex != recordIndex)
            continue;
        const Fault fault = *it;
        if (it->times > 0 && --it->times == 0)
            faults.erase(it);
        return fault;
    }
    return Fault{};
}

// Calls the club clock with the mutex held, so that function must not call back into this reader.
qint64 ConnectorReader::readerTimeLocked() const
{
    return clubClock() + clockOffset;
}

void ConnectorReader::setDeviceNo(const QByteArray &fourBytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    deviceNo = four(fourBytes);
}

void ConnectorReader::setAddress(quint8 value)
{
    std::lock_guard<std::mutex> lock(mutex);
    address = value;
}

void ConnectorReader::setClubClock(std::function<qint64()> clubTimeMs)
{
    std::lock_guard<std::mutex> lock(mutex);
    clubClock = std::move(clubTimeMs);
}

void ConnectorReader::setClockOffset(qint64 ms)
{
    std::lock_guard<std::mutex> lock(mutex);
    clockOffset = ms;
}

qint64 ConnectorReader::readerTime() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return readerTimeLocked();
}

// readerTime() releases the lock before addRecordAt() takes it again.
quint32 ConnectorReader::addRecord(const QByteArray &ring, quint16 randNum, const QByteArray &uid,
                                   const QByteArray &extId)
{
    return addRecordAt(readerTime(), ring, randNum, uid, extId);
}

quint32 ConnectorReader::addRecordAt(qint64 readerTimeMs, const QByteArray &ring, quint16 randNum,
                                     const QByteArray &uid, const QByteArray &extId)
{
    std::lock_guard<std::mutex> lock(mutex);
    RingRecord record;
    // Indexes rise by one per record and renumber() clears the memory, so the memory stays in
    // index order and first() holds the lowest.
    record.index = nextIndex++;
    record.ring = four(ring);
    record.randNum = randNum;
    record.uid = four(uid);
    record.extId = four(extId);
    record.readerTime = readerTimeMs;
    memory.append(record);
    return record.index;
}

// A test-side removal is not added to removedLog and leaves nextIndex alone.
void ConnectorReader::removeUpTo(quint32 index)
{
    std::lock_guard<std::mutex> lock(mutex);
    memory.erase(std::remove_if(memory.begin(), memory.end(),
                                [index](const RingRecord &record) { return record.index <= index; }),
                 memory.end());
}

void ConnectorReader::renumber(quint32 first)
{
    std::lock_guard<std::mutex> lock(mutex);
    memory.clear();
    nextIndex = first;
}

quint32 ConnectorReader::firstIndex() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return memory.isEmpty() ? nextIndex : memory.first().index;
}

int ConnectorReader::recordCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return int(memory.size());
}

QList<ConnectorReader::RingRecord> ConnectorReader::records() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return memory;
}

QList<ConnectorReader::RingRecord> ConnectorReader::removedByRequests() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return removedLog;
}

void ConnectorReader::forceRecordCount(int count)
{
    std::lock_guard<std::mutex> lock(mutex);
    forcedCount = count;
}

void ConnectorReader::afterNextStatus(std::function<void(ConnectorReader &)> action)
{
    std::lock_guard<std::mutex> lock(mutex);
    statusAction = std::move(action);
}

// An nth of 1 or less runs the action before the very next Record request.
void ConnectorReader::beforeRecordRequest(int nth, std::function<void(ConnectorReader &)> action)
{
    std::lock_guard<std::mutex> lock(mutex);
    recordAction = std::move(action);
    recordsUntilAction = nth;
}

void ConnectorReader::addReader(const ReaderEntry &reader)
{
    std::lock_guard<std::mutex> lock(mutex);
    readers.append(reader);
    ++readersVer;
}

// An index out of range changes nothing, not even the version.
void ConnectorReader::setReaderStatus(int index, quint8 status)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (index < 0 || index >= readers.size())
        return;
    readers[index].status = status;
    ++readersVer;
}

quint32 ConnectorReader::readersVersion() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return readersVer;
}

void ConnectorReader::setFdx(const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(mutex);
    fdx = data;
}

void ConnectorReader::setId64(const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(mutex);
    id64 = data;
}

void ConnectorReader::setHitagActivation(const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(mutex);
    hitagActivation = data;
}

void ConnectorReader::setHitagPage(int page, const QByteArray &fourBytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    hitagPages.insert(page, four(fourBytes));
}

QByteArray ConnectorReader::hitagPage(int page) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return four(hitagPages.value(page));
}

// Replaces any fault already set for the same command key, AnyCommand included.
void ConnectorReader::setFault(int command, const Fault &fault)
{
    std::lock_guard<std::mutex> lock(mutex);
    faults.insert(command, fault);
}

void ConnectorReader::clearFault(int command)
{
    std::lock_guard<std::mutex> lock(mutex);
    faults.remove(command);
}

void ConnectorReader::clearFaults()
{
    std::lock_guard<std::mutex> lock(mutex);
    faults.clear();
}

QList<ConnectorReader::Received> ConnectorReader::received() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return log;
}

// Copies the log under the lock, then filters the copy without it.
QList<ConnectorReader::Received> ConnectorReader::receivedOf(int command) const
{
    QList<Received> out;
    for (const Received &r : received()) {
        if (((r.group << 8) | r.command) == command)
            out.append(r);
    }
    return out;
}

void ConnectorReader::clearReceived()
{
    std::lock_guard<std::mutex> lock(mutex);
    log.clear();
}
