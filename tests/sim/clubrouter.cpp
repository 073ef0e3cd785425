/*
 * Simulates the club router's side of the line: answer takes an address, a command byte and its
 * data and returns a status and data, while setters let tests shape the ring, clock,
 * authorisation, parameter block and printers. One mutex guards all state. answer takes it and
 * dispatches through answerLocked to helpers that assume it is held, and the ring-written callback
 * runs only after the mutex is released. The clock is a base time plus the steady-clock time
 * elapsed since it was set. Printed data, written blocks and digital outputs are recorded until
 * clearRecords, and printedLines rebuilds printed text as lines.
 */
#include "clubrouter.h"

#include <QDateTime>

namespace {

// The parameter block is 16 bytes, with the router id at bytes 4 to 7.
constexpr int kParameterBytes = 16;
constexpr int kRouterIdAt = 4;
constexpr int kRouterIdBytes = 4;
constexpr int kRingNumberBytes = 4;
constexpr int kSetTimeBytes = 6;
constexpr quint8 kOneHourFlag = 0x02;
constexpr qint64 kOneHourMs = 3600000;
constexpr char kFormFeed = '\f';

// A date the tests can recognise: 2026-03-09 12:00:00 UTC.
constexpr qint64 kDefaultClockMs = 1773057600000;

// Keeps the last two decimal digits, zero-padded: 2026 gives "26" and 7 gives "07".
QByteArray twoDigits(int value)
{
    return QByteArray::number(value % 100).rightJustified(2, '0');
}

// Reads past the end as 0, so short request data gives zero fields instead of failing.
quint8 byteAt(const QByteArray &bytes, int index)
{
    return index < bytes.size() ? quint8(bytes.at(index)) : quint8(0);
}

} // namespace

// A single form feed; printedLines emits it as a line of its own at each page break.
const QString ClubRouter::kPageBreak = QStringLiteral("\f");

// The clock starts at the default time and runs from construction, because clockSetAt is taken
// now.
ClubRouter::ClubRouter()
    : params(kParameterBytes, '\0')
    , authKey(QByteArray::fromHex("a1b2c3d4e5f6"))
    , clockBaseMs(kDefaultClockMs)
    , clockSetAt(std::chrono::steady_clock::now())
{
    // The rest of the block is the router's own: a type and version word.
    params[0] = 'M';
    params[1] = 'R';
    params[2] = 0x01;
    params[3] = 0x07;
    params.replace(kRouterIdAt, kRouterIdBytes, QByteArray::fromHex("0badcafe"));
}

QByteArray ClubRouter::parameters() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return params;
}

void ClubRouter::setParameters(const QByteArray &block)
{
    std::lock_guard<std::mutex> lock(mutex);
    params = block;
}

void ClubRouter::setRouterId(const QByteArray &id)
{
    std::lock_guard<std::mutex> lock(mutex);
    // The id is cut or zero-padded to exactly 4 bytes before it overwrites bytes 4 to 7, so id ab
    // gives ab 00 00 00 and exactly four bytes are replaced.
    params.replace(kRouterIdAt, kRouterIdBytes, id.left(kRouterIdBytes).leftJustified(kRouterIdBytes, '\0'));
}

void ClubRouter::setAuthorisation(quint8 code, const QByteArray &key)
{
    std::lock_guard<std::mutex> lock(mutex);
    authCode = code;
    authKey = key;
}

void ClubRouter::presentRing(const QByteArray &number, quint8 rand)
{
    std::lock_guard<std::mutex> lock(mutex);
    hasRing = true;
    ringNumber = number;
    ringRand = rand;
}

void ClubRouter::takeRingAway()
{
    std::lock_guard<std::mutex> lock(mutex);
    hasRing = false;
}

// Either out pointer may be null. takeRingAway clears only the presence flag, so the last number
// and random number are still reported, with a false result.
bool ClubRouter::ring(QByteArray *number, quint8 *rand) const
{
    std::lock_guard<std::mutex> lock(mutex);
    if (number)
        *number = ringNumber;
    if (rand)
        *rand = ringRand;
    return hasRing;
}

// A one-shot value: the next SetRandom with a ring present uses it and resets it to -1.
void ClubRouter::setNextRandom(quint8 rand)
{
    std::lock_guard<std::mutex> lock(mutex);
    nextRandom = rand;
}

void ClubRouter::setClock(qint64 utcMs)
{
    std::lock_guard<std::mutex> lock(mutex);
    clockBaseMs = utcMs;
    clockSetAt = std::chrono::steady_clock::now();
}

qint64 ClubRouter::clock() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return clockLocked();
}

// The caller must hold the mutex. For example, a clock set to 12:00:00 and read 90 s later gives
// 12:01:30.
qint64 ClubRouter::clockLocked() const
{
    const auto ran = std::chrono::steady_clock::now() - clockSetAt;
    return clockBaseMs + std::chrono::duration_cast<std::chrono::milliseconds>(ran).count();
}

void ClubRouter::setOneHourFlag(bool on)
{
    std::lock_guard<std::mutex> lock(mutex);
    oneHourFlag = on;
}

void ClubRouter::setTimeStatus(quint8 status)
{
    std::lock_guard<std::mutex> lock(mutex);
    timeStatus = status;
}

// Addresses other than the two printers are ignored.
void ClubRouter::setPrinterRefusal(quint8 address, quint8 status)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (address == kPrinter)
        refusalAt54 = status;
    else if (address == kSecondPrinter)
        refusalAt22 = status;
}

QList<ClubRouter::Printed> ClubRouter::printed() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return printRecords;
}

// Copies the records under the lock through printed(), then concatenates them without holding it.
QByteArray ClubRouter::printedBytes() const
{
    QByteArray all;
    for (const Printed &piece : printed())
        all += piece.bytes;
    return all;
}

// Carriage returns are dropped and a line feed ends a line. A form feed ends any non-empty pending
// line and adds a kPageBreak line, and a trailing line without a line feed is kept. For example,
// "AB\r\n\fC" gives "AB", a page break and "C".
QStringList ClubRouter::printedLines() const
{
    QStringList lines;
    QString line;
    const QByteArray bytes = printedBytes();
    for (char c : bytes) {
        if (c == '\r')
            continue;
        if (c == '\n') {
            lines << line;
            line.clear();
        } else if (c == kFormFeed) {
            if (!line.isEmpty())
                lines << line;
            line.clear();
            lines << kPageBreak;
        } else {
            line += QChar(uchar(c)); // the printer's character set is ISO 8859-1
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QList<QByteArray> ClubRouter::writtenBlocks() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return blocks;
}

QList<quint8> ClubRouter::digitalOutputs() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return outputs;
}

void ClubRouter::clearRecords()
{
    std::lock_guard<std::mutex> lock(mutex);
    printRecords.clear();
    blocks.clear();
    outputs.clear();
}

// Formats hhmmss, a space, then DDMMYY, so 07:05:09 on 2026-03-01 UTC gives "070509 010326".
QByteArray ClubRouter::timeText(qint64 utcMs)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC);
    return twoDigits(time.time().hour()) + twoDigits(time.time().minute()) + twoDigits(time.time().second()) + ' '
        + twoDigits(time.date().day()) + twoDigits(time.date().month()) + twoDigits(time.date().year());
}

void ClubRouter::setRingWritten(RingWritten written)
{
    std::lock_guard<std::mutex> lock(mutex);
    ringWritten = std::move(written);
}

// The callback is copied under the lock and called after the lock is released, so it may call back
// into the router without deadlocking on the non-recursive mutex. It fires only for a SetRandom
// with status 0, with the first 4 bytes of the ring number and the new random number.
ClubRouter::Reply ClubRouter::answer(quint8 address, quint8 command, const QByteArray &data)
{
    RingWritten told;
    QByteArray ring;
    quint8 rand = 0;
    Reply reply;
    {
        std::lock_guard<std::mutex> lock(mutex);
        reply = answerLocked(address, command, data);
        if (command == SetRandom && reply.status == 0) {
            told = ringWritten;
            ring = ringNumber.left(kRingNumberBytes);
            rand = ringRand;
        }
    }
    if (told)
        told(ring, rand);
    return reply;
}

// The caller must hold the mutex; the helpers called from here rely on that too.
ClubRouter::Reply ClubRouter::answerLocked(quint8 address, quint8 command, const QByteArray &data)
{
    Reply reply;
    switch (command) {
    case Authorise:
        reply.data = QByteArray(1, char(authCode)) + authKey;
        break;
    case ReadParameters:
        reply.data = params;
        break;
    case ReadTransponder:
        return ringAnswer(data, false);
    case SetRandom:
        return ringAnswer(data, true);
    case WriteTransponder:
        // Stores the written data without its first two bytes.
        blocks.append(data.mid(2));
        break;
    case SetDigout:
        // Records data byte 1 as the output value and echoes it back; missing bytes read as 0.
        outputs.append(byteAt(data, 1));
        reply.data = QByteArray(1, char(byteAt(data, 1)));
        break;
    case GetTime:
        return getTime();
    case SetTime:
        return setTime(data);
    case Print:
        return print(address, data);
    default:
        break; // initialise, and commands it does not know: a bare success
    }
    return reply;
}

ClubRouter::Reply ClubRouter::ringAnswer(const QByteArray &request, bool newRandom)
{
    Reply reply;
    // With no ring present the reply carries only kNoRing and no data, and the random number is
    // left as it was.
    if (!hasRing) {
        reply.status = kNoRing;
        return reply;
    }
    if (newRandom) {
        // A pending setNextRandom value wins. Otherwise the random number steps by one and wraps,
        // so 255 becomes 0.
        ringRand = nextRandom >= 0 ? quint8(nextRandom) : quint8(ringRand + 1);
        nextRandom = -1;
    }
    // Two leading bytes (the router echoes the request's two), then the ring
    // block: the number and the random number.
    reply.data.append(char(byteAt(request, 0)));
    reply.data.append(char(byteAt(request, 1)));
    reply.data.append(ringNumber.left(kRingNumberBytes));
    reply.data.append(char(ringRand));
    return reply;
}

ClubRouter::Reply ClubRouter::getTime()
{
    Reply reply;
    // With the one-hour flag on, the reported time is an hour ahead and the flag bit is set in the
    // reply.
    const qint64 shown = clockLocked() + (oneHourFlag ? kOneHourMs : 0);
    reply.data = timeText(shown);
    reply.data.append(char(oneHourFlag ? kOneHourFlag : 0));
    reply.data.append(char(timeStatus));
    return reply;
}

// The data bytes are year minus 2000, month, day, hour, minute and second, so 26 1 31 23 59 58
// sets 2026-01-31 23:59:58 UTC. Fewer than 6 bytes, or an impossible date or time, give kBadTime
// and leave the clock alone.
ClubRouter::Reply ClubRouter::setTime(const QByteArray &data)
{
    Reply reply;
    const QDate date(2000 + byteAt(data, 0), byteAt(data, 1), byteAt(data, 2));
    const QTime time(byteAt(data, 3), byteAt(data, 4), byteAt(data, 5));
    if (data.size() < kSetTimeBytes || !date.isValid() || !time.isValid()) {
        reply.status = kBadTime;
        return reply;
    }
    clockBaseMs = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    // Restarting the steady-clock mark makes the clock run on from the time just set.
    clockSetAt = std::chrono::steady_clock::now();
    return reply;
}

// The printer's refusal status becomes the reply status, and an unknown address gets
// kNoSuchPrinter. Only data with status 0 is recorded.
ClubRouter::Reply ClubRouter::print(quint8 address, const QByteArray &data)
{
    Reply reply;
    if (address == kPrinter)
        reply.status = refusalAt54;
    else if (address == kSecondPrinter)
        reply.status = refusalAt22;
    else
        reply.status = kNoSuchPrinter;
    if (reply.status == 0)
        printRecords.append(Printed{address, data});
    return reply;
}
