/*
 * Drives a cellular modem over a serial line with AT commands, and keeps a mutex-guarded record of
 * its flags, signal quality and cell. Each command first discards pending input and then reads
 * answer lines byte by byte. Reads poll with pauses from a replaceable clock and count only idle
 * polls toward their time-outs. Failures leave through fail(), which always throws a GsmException.
 * Setting the exit flag ends any wait with "GSM exit!". The common operations call model-specific
 * steps (_init, _openSocket, _readGPS, _getGsmLocGps) and set or clear state bits from their
 * results.
 */
#include "gsm/gsmmodule.h"

#include "core/platform.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "core/vexexception.h"
#include "device/serialcommport.h"
#include "gsm/attext.h"
#include "gsm/gsmclock.h"
#include "gsm/gsmhttp.h"
#include "gsm/gsmservicecallback.h"
#include "gsm/nmearmc.h"
#include "gsm/smspdu.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QSerialPort>

namespace {

constexpr qint32 kBaudRate = 115200;
constexpr int kPollMs = 10;
constexpr int kCharPollMs = 1;
constexpr int kCommandGapMs = 10;
constexpr int kCancelPauseMs = 500;
// Waits for OK or a prefixed answer give up after this many unrelated lines, each read with its
// own full time-out.
constexpr int kMaxWaitLines = 10;
constexpr int kAnswerMs = 4000;
constexpr int kOperatorMs = 30000;
// Each try pauses kCharPollMs, so the SMS prompt is given about 2000 ms of pauses plus the time
// spent reading.
constexpr int kSmsPromptTries = 2000;
constexpr int kSmsAnswerMs = 15000;
constexpr int kHttpAnswerMs = 15000;
constexpr int kCloseDrainMs = 500;
constexpr int kMaxDrainBytes = 64 * 1024;
// 86400000 ms is 24 hours, the lifetime of a cached cell position.
constexpr qint64 kLocCacheMs = 86400000;
constexpr char kCtrlZ = 0x1A;

bool isMarkedError(const QByteArray &line)
{
    // Wait lines lose spaces, so "+CME ERROR: 10" arrives as "+CMEERROR:10" and matches the second
    // test.
    return line == "ERROR" || line.startsWith("+CMEERROR:");
}

// A read counts only its idle polls toward its time-out. The clock bounds
// only a modem that never stops sending: more than a line's cap has come in
// this read, and twice the time-out has passed. Bounding every read by the
// clock, a busy thread that waited to run again would fail bytes that had
// all arrived.
bool babbling(qint64 bytes, qint64 sinceMs, int timeoutMs)
{
    // With timeoutMs 4000, this is true only after more than kMaxCollectBytes bytes have arrived
    // in this read and 8000 ms have passed since it began.
    return bytes > GsmModule::kMaxCollectBytes && sinceMs >= 2LL * timeoutMs;
}

} // namespace

GsmModule::GsmModule()
    : clock(GsmClock::system())
{
}

GsmModule::~GsmModule()
{
    if (port)
        clear();
    dropPort();
}

void GsmModule::fail(int code, const char *message)
{
    throw GsmException(code, QString::fromLatin1(message), QString());
}

void GsmModule::attachPort(std::unique_ptr<CommPort> p)
{
    // An attached port comes without a QSerialPort, so portFailed() then looks only at isOpen().
    dropPort();
    port = std::move(p);
}

void GsmModule::setClock(GsmClock *c)
{
    // A null clock restores the system clock, so clock is never null.
    clock = c ? c : GsmClock::system();
}

void GsmModule::pause(int ms)
{
    clock->wait(ms);
}

qint64 GsmModule::tickMs() const
{
    return clock->tickMs();
}

// --- port ---------------------------------------------------------------

void GsmModule::open(const QString &device)
{
    dropPort();
    serial = std::make_unique<QSerialPort>();
    serial->setPortName(Platform::path(device));
    serial->setBaudRate(kBaudRate);
    serial->setDataBits(QSerialPort::Data8);
    serial->setParity(QSerialPort::NoParity);
    serial->setStopBits(QSerialPort::OneStop);
    serial->setFlowControl(QSerialPort::HardwareControl);
    // SerialCommPort holds the raw pointer from serial.get(), so serial must outlive port.
    port = std::make_unique<SerialCommPort>(serial.get());
    // A port that fails to open is dropped before the throw, so isOpen() reports false afterwards.
    if (!port->open()) {
        ServiceFactory::debug(QStringLiteral("GsmModule::open ") + device + QStringLiteral(": ") + serial->errorString());
        dropPort();
        fail(257, "GSM open port error!");
    }
}

void GsmModule::close()
{
    dropPort();
}

void GsmModule::dropPort()
{
    if (serial && serial->isOpen() && serial->bytesToWrite() > 0)
        serial->waitForBytesWritten(kCloseDrainMs); // Qt drops what is still queued
    if (port)
        port->close();
    // port is reset before serial because it refers to the QSerialPort that serial owns.
    port.reset();
    serial.reset();
}

bool GsmModule::isOpen() const
{
    return port && port->isOpen();
}

// A vanished USB node shows as QSerialPort's resource error (EIO), a hung-up
// line as its read error (end of file); either way no answer can come, so a
// wait on such a port ends at once, as if its time ran out.
bool GsmModule::portFailed() const
{
    if (!port || !port->isOpen())
        return true;
    // Without a QSerialPort (an attached port), an open port counts as working.
    if (!serial)
        return false;
    const QSerialPort::SerialPortError error = serial->error();
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
}

void GsmModule::clear()
{
    if (port && port->isOpen())
        port->clear();
}

void GsmModule::requestExit()
{
    exitRequested = true;
}

void GsmModule::sendBytes(const QByteArray &bytes)
{
    if (!port || !port->sendBytes(bytes))
        ServiceFactory::debug(QStringLiteral("GsmModule::sendBytes failed!"));
}

void GsmModule::sendCommand(const QByteArray &command)
{
    // Whatever is pending belongs to an earlier command: discard it so that a
    // late answer can never satisfy this command's wait.
    pause(kCommandGapMs);
    clear();
    // The carriage return ends the command line.
    sendBytes(command + '\r');
}

QByteArray GsmModule::readBytes()
{
    QByteArray out;
    // With no open port, this returns an empty array.
    if (port && port->isOpen())
        port->receiveBytes(&out, kMaxDrainBytes);
    return out;
}

void GsmModule::readBytes(int count, QByteArray &out, int timeoutMs)
{
    // Received bytes are appended to out, which is not cleared first. Only idle polls add to
    // elapsed.
    const qint64 start = clock->tickMs();
    int elapsed = 0;
    int got = 0;
    while (got < count) {
        if (exitRequested)
            fail(259, "GSM exit!");
        // portFailed() is checked before every receive, so port is never null at the call below.
        if (elapsed > timeoutMs || babbling(got, clock->tickMs() - start, timeoutMs) || portFailed())
            fail(259, "GSM read byte timeout!");
        const int n = port->receiveBytes(&out, qMin(count - got, kMaxCollectBytes));
        if (n > 0) {
            got += n;
        } else {
            pause(kPollMs);
            elapsed += kPollMs;
        }
    }
}

// --- line reading and waits ---------------------------------------------

GsmModule::Read GsmModule::nextLine(int timeoutMs, int mode, QByteArray &line)
{
    line.clear();
    // A time-out of zero or less ends the read at once, without touching the port.
    if (timeoutMs <= 0)
        return Read::TimedOut;
    // Bytes that make no line (blank or unprintable ones) count as sent too.
    const qint64 start = clock->tickMs();
    int elapsed = 0;
    int bytes = 0;
    while (!exitRequested) {
        if (portFailed())
            return Read::TimedOut;
        unsigned char c = 0;
        if (!port->receiveByte(&c)) {
            pause(kPollMs);
            elapsed += kPollMs;
        } else {
            ++bytes;
            if (c == '\n') {
                // A newline with nothing collected is skipped, so the blank line in
                // "\r\n\r\nOK\r\n" does not end the read.
                if (!line.isEmpty())
                    return Read::Done;
            } else if (c != '\r' && !((mode & kPrintableOnly) && (c <= 0x20 || c >= 0x7F))) {
                if ((mode & kUpperCase) && c >= 'a' && c <= 'z')
                    c = uchar(c - 0x20);
                // A babbling modem must not grow the line for ever.
                if (line.size() < kMaxCollectBytes)
                    line.append(char(c));
            }
        }
        // The time-out is checked after every byte and every poll. With timeoutMs 4000, the read
        // ends after 400 idle polls of 10 ms.
        if (elapsed >= timeoutMs || babbling(bytes, clock->tickMs() - start, timeoutMs))
            return Read::TimedOut;
    }
    return Read::Exit;
}

GsmModule::Read GsmModule::nextLineForWait(int timeoutMs, QByteArray &line)
{
    // Wait lines are upper-cased and stripped, so the callers compare against "OK" and upper-case
    // prefixes only.
    const Read r = nextLine(timeoutMs, kUpperCase | kPrintableOnly, line);
    if (r == Read::Exit)
        fail(259, "GSM exit!");
    return r;
}

QByteArray GsmModule::readLine(int timeoutMs, int mode)
{
    QByteArray line;
    // fail() always throws, so the Exit case never falls through to TimedOut.
    switch (nextLine(timeoutMs, mode, line)) {
    case Read::Done:
        return line;
    case Read::Exit:
        fail(259, "GSM exit!");
    case Read::TimedOut:
        break;
    }
    fail(259, "GSM response timeout!");
}

// Any line other than OK or an error is skipped, so the total wait can reach kMaxWaitLines times
// timeoutMs.
bool GsmModule::waitOKLine(int timeoutMs, bool throwOnError)
{
    QByteArray line;
    for (int i = 0; i < kMaxWaitLines; ++i) {
        if (nextLineForWait(timeoutMs, line) == Read::TimedOut) {
            if (throwOnError)
                fail(259, "GSM response timeout!");
            return false;
        }
        if (line == "OK")
            return true;
        if (isMarkedError(line)) {
            if (throwOnError)
                fail(769, "GSM response ERROR!");
            return false;
        }
    }
    if (throwOnError)
        fail(259, "gsm no OK response!");
    return false;
}

QByteArray GsmModule::waitResponseLine(const QByteArray &prefix, int timeoutMs, bool throwOnError)
{
    // The prefix is upper-cased to match the upper-cased lines. For "+CSQ:", the line "+CSQ:
    // 21,99" arrives as "+CSQ:21,99" and yields "21,99".
    const QByteArray wanted = prefix.toUpper();
    QByteArray line;
    for (int i = 0; i < kMaxWaitLines; ++i) {
        if (nextLineForWait(timeoutMs, line) == Read::TimedOut) {
            if (throwOnError)
                fail(259, "GSM response timeout!");
            return QByteArray();
        }
        if (isMarkedError(line)) {
            if (throwOnError)
                fail(769, "GSM response ERROR!");
            return QByteArray();
        }
        // An OK before the wanted line means the command finished without giving it.
        if (line == "OK") {
            if (throwOnError)
                fail(769, "GSM no OK response!");
            return QByteArray();
        }
        if (line.startsWith(wanted))
            return line.mid(wanted.size());
    }
    if (throwOnError)
        fail(769, "GSM response err!");
    return QByteArray();
}

bool GsmModule::readUntil(QByteArray marker, int timeoutMs, QByteArray &before, bool throwOnTimeout)
{
    // An empty marker succeeds at once and leaves before unchanged. On a time-out, before is also
    // left unchanged.
    if (marker.isEmpty())
        return true;
    marker = marker.toUpper();
    QByteArray collected;
    // Every step waits one poll period, with a byte or without. The steps
    // without one count toward the time-out; all steps together end a
    // trickle that never pauses, at twice the time-out. That bound counts the
    // steps themselves rather than the clock: on the clock, a busy thread
    // would spend it waiting to run again after each of the reader's own
    // pauses, and fail a short field that has fully arrived.
    int elapsed = 0;
    qint64 stepsMs = 0;
    while (elapsed < timeoutMs && stepsMs < 2LL * timeoutMs && !exitRequested && !portFailed()) {
        pause(kPollMs);
        stepsMs += kPollMs;
        unsigned char c = 0;
        if (!port->receiveByte(&c)) {
            elapsed += kPollMs;
            continue;
        }
        // Collected bytes are upper-cased like the marker, so before holds upper-case text and
        // keeps spaces and line ends.
        collected.append(char(c >= 'a' && c <= 'z' ? c - 0x20 : c));
        // Keep only the tail: the marker is still found, the buffer stays small.
        if (collected.size() > kMaxCollectBytes)
            collected.remove(0, collected.size() - kMaxCollectBytes);
        if (collected.endsWith(marker)) {
            before = collected.left(collected.size() - marker.size());
            return true;
        }
    }
    if (throwOnTimeout)
        fail(769, "GSM receive timeout!");
    return false;
}

bool GsmModule::waitUntil(const QByteArray &marker, int timeoutMs, bool throwOnTimeout)
{
    QByteArray discarded;
    return readUntil(marker, timeoutMs, discarded, throwOnTimeout);
}

void GsmModule::waitChar(char c, int tries)
{
    // Bytes other than c are read and discarded. A failed port ends the loop, and the throw below
    // reports it as a time-out.
    for (int i = 0; i < tries && !portFailed(); ++i) {
        // A prompt may be waited for seconds; shutdown does not wait with it.
        if (exitRequested)
            fail(259, "GSM exit!");
        pause(kCharPollMs);
        unsigned char b = 0;
        if (port->receiveByte(&b) && char(b) == c)
            return;
    }
    fail(259, "GSM receive timeout!");
}

// A prompt that does not come leaves the modem collecting text: Ctrl-Z ends
// that before the operation gives up.
bool GsmModule::waitCharOrCancel(char c, int tries)
{
    try {
        waitChar(c, tries);
        return true;
    } catch (const VexException &) {
        // sendCommand appends a carriage return after the Ctrl-Z and clears pending input first.
        sendCommand(QByteArray(1, kCtrlZ));
        pause(kCancelPauseMs);
        return false;
    }
}

// --- state record -------------------------------------------------------

GsmState GsmModule::getState() const
{
    QMutexLocker lock(&stateMutex);
    // The whole record is copied under the lock, so readers on other threads never see a
    // half-updated record.
    return state;
}

quint32 GsmModule::flags() const
{
    QMutexLocker lock(&stateMutex);
    return state.flags;
}

void GsmModule::setFlags(quint32 bits)
{
    QMutexLocker lock(&stateMutex);
    state.flags |= bits;
}

void GsmModule::clearFlags(quint32 bits)
{
    QMutexLocker lock(&stateMutex);
    state.flags &= ~bits;
}

void GsmModule::setCsq(int csq)
{
    QMutexLocker lock(&stateMutex);
    state.csq = csq;
}

void GsmModule::setCell(const QByteArray &lac, const QByteArray &cellId)
{
    QMutexLocker lock(&stateMutex);
    state.lac = lac;
    state.cellId = cellId;
}

// --- common operations --------------------------------------------------

void GsmModule::init()
{
    {
        // The flags and signal quality are reset, but the cell codes are kept until the next
        // registration check.
        QMutexLocker lock(&stateMutex);
        state.flags = 0;
        state.csq = 0;
    }
    // Echo goes off first, so no later command's answer begins with its own echoed line.
    echoOff();
    ServiceFactory::debug(QStringLiteral("Gsm echo off!"));
    _init();
    // Bit 0x010 is set only if echoOff and _init both return without throwing. The service calls
    // init() again while that bit is clear.
    setFlags(0x010);
}

bool GsmModule::testAT()
{
    sendCommand("AT");
    return waitOKLine(kAnswerMs, true);
}

bool GsmModule::echoOff()
{
    sendCommand("ATE0");
    return waitOKLine(kAnswerMs, true);
}

bool GsmModule::echoOn()
{
    sendCommand("ATE1");
    return waitOKLine(kAnswerMs, true);
}

bool GsmModule::setSmsMode(int mode)
{
    sendCommand(mode == 0 ? "AT+CMGF=0" : "AT+CMGF=1");
    return waitOKLine(kAnswerMs, true);
}

int GsmModule::getCsq()
{
    sendCommand("AT+CSQ");
    const QByteArray answer = waitResponseLine("+CSQ:", kAnswerMs, true);
    waitOKLine(kAnswerMs, true);
    // From "21,99" the first field gives 21. A field that does not parse gives 0.
    return answer.split(',').value(0).toInt();
}

// An answer "0,1,\"1A2B\",\"01C3\"" has status 1. Its codes become the bytes 0x1A 0x2B and 0x01
// 0xC3.
void GsmModule::checkNetReg()
{
    sendCommand("AT+CREG?");
    const QByteArray answer = waitResponseLine("+CREG:", kAnswerMs, true);
    waitOKLine(kAnswerMs, true);
    const QList<QByteArray> fields = answer.split(',');
    if (fields.size() < 2) {
        const QString text = QString::fromLatin1(answer);
        throw GsmException(770, QStringLiteral("GPRS response error:") + text,
                           QCoreApplication::translate("ExceptionResource", "GPRS response error:") + text);
    }
    // The status is the second field (the first is the report mode).
    const int status = fields.at(1).toInt();
    // Status 1 and 5 are registered (home and roaming) in the standard +CREG scheme. Status 2 is
    // still searching, and it keeps only bit 0x020.
    if (status == 1 || status == 5) {
        setFlags(0x020 | 0x040);
        setCsq(getCsq());
    } else if (status == 2) {
        setCsq(0);
        clearFlags(0x040 | 0x008 | 0x400);
        setFlags(0x020);
        // Losing registration also voids the cached cell position.
        locCacheUntil = 0;
    } else {
        locCacheUntil = 0;
        setCsq(0);
        clearFlags(0x020 | 0x040 | 0x008 | 0x400);
    }
    // fromHex skips the quotes around the codes.
    if (fields.size() >= 4)
        setCell(QByteArray::fromHex(fields.at(2)), QByteArray::fromHex(fields.at(3)));
    else
        setCell(QByteArray(), QByteArray());
}

bool GsmModule::selectNet(QByteArray operatorCode)
{
    if (operatorCode.isEmpty()) {
        sendCommand("AT+COPS=0");
    } else {
        if (!AtText::quotable("operator code", operatorCode))
            fail(769, "GSM response ERROR!");
        // Mode 4 with format 2 asks for the numeric operator, with automatic fallback. The code is
        // checked before it is placed inside quotes.
        sendCommand("AT+COPS=4,2,\"" + operatorCode + '"');
    }
    return waitOKLine(kOperatorMs, true);
}

bool GsmModule::sendPDUSms(QByteArray number, QString text)
{
    // A number or text that SmsPdu rejects returns false before anything is sent to the modem.
    if (!SmsPdu::accepts(number, text))
        return false;
    setSmsMode(0);
    sendCommand(QString::asprintf("AT+CMGS=%d", SmsPdu::tpduLength(number, text)).toLatin1());
    // Here a missing prompt throws, and no Ctrl-Z cancel is sent.
    waitChar('>', kSmsPromptTries);
    sendCommand(SmsPdu::build(number, text) + kCtrlZ);
    // The answer is awaited without throwing, so a refused message returns false.
    return waitOKLine(kSmsAnswerMs, false);
}

bool GsmModule::sendTextSmsBody(const QByteArray &number, const QByteArray &text)
{
    if (!AtText::quotable("SMS number", number))
        return false;
    const QByteArray clean = AtText::withoutControls(text);
    setSmsMode(1);
    sendCommand("AT+CMGS=\"" + number + '"');
    if (!waitCharOrCancel('>', kSmsPromptTries))
        return false;
    sendCommand(clean + kCtrlZ);
    // This returns as soon as the text is sent; sendTXTSms then waits for the answer.
    return true;
}

bool GsmModule::sendTXTSms(QByteArray number, QByteArray text)
{
    if (!sendTextSmsBody(number, text))
        return false;
    // The send counts only if a +CMGS reference line arrives and then OK, each within 15 s.
    if (waitResponseLine("+CMGS:", kSmsAnswerMs, false).isEmpty())
        return false;
    return waitOKLine(kSmsAnswerMs, false);
}

bool GsmModule::_activeNet(QString command, int timeoutMs)
{
    sendCommand(command.toLatin1());
    if (!waitOKLine(timeoutMs, false)) {
        // A refused activation also clears bit 0x400 along with the data bit 0x008.
        clearFlags(0x008 | 0x400);
        return false;
    }
    ServiceFactory::debug(QStringLiteral("_activeNet OK!"));
    setFlags(0x008);
    return true;
}

void GsmModule::_deactiveNet(QString command, int timeoutMs)
{
    // An empty command sends nothing, but the flags and socket id are still reset.
    if (!command.isEmpty()) {
        sendCommand(command.toLatin1());
        waitOKLine(timeoutMs, false);
    }
    clearFlags(0x008 | 0x400);
    socketId = -1;
}

bool GsmModule::_closeSocket(QString command, int timeoutMs)
{
    sendCommand(command.toLatin1());
    return waitOKLine(timeoutMs, false);
}

bool GsmModule::openSocket(QByteArray address)
{
    const bool ok = _openSocket(address, false);
    // Bit 0x400 mirrors the result of the last socket open.
    if (ok)
        setFlags(0x400);
    else
        clearFlags(0x400);
    return ok;
}

bool GsmModule::getNetUtcTime(TimeCallback *cb)
{
    // A zero result from the model step means no time was taken, and bit 0x800 stays as it was.
    if (_getNetUtcTime(cb) == 0)
        return false;
    setFlags(0x800);
    return true;
}

qint64 GsmModule::getGsmLocTime(TimeCallback *)
{
    // This always returns 0, which the service reads as no time taken.
    return 0;
}

int GsmModule::readGPS(int *lon, int *lat, qint64 *utcMs, TimeCallback *cb)
{
    // utcMs may be null, but lon and lat must not be.
    if (utcMs)
        *utcMs = 0;
    *lon = 0;
    *lat = 0;
    if (!_readGPS(lon, lat, utcMs, cb)) {
        locCacheUntil = 0;
        return 0;
    }
    // Returns 0 for no fix, which also voids the cached cell position. Returns 2 when bits 0x200
    // and 0x008 are both set, otherwise 1.
    return (flags() & 0x208) == 0x208 ? 2 : 1;
}

int GsmModule::readGsmLoc(int *lon, int *lat)
{
    *lon = 0;
    *lat = 0;
    const qint64 now = UTC::now().value();
    // A cached position returns 12 (4 plus the cached bit 8), so callers can tell it apart from a
    // fresh one.
    if (now < locCacheUntil) {
        *lon = locLon;
        *lat = locLat;
        return 4 + 8;
    }
    // A fresh reading needs bits 0x002 and 0x008 both set. It is cached for 24 hours by the UTC
    // clock.
    if ((flags() & 0x00A) == 0x00A && _getGsmLocGps(lon, lat)) {
        locLon = *lon;
        locLat = *lat;
        locCacheUntil = now + kLocCacheMs;
        return 4;
    }
    locCacheUntil = 0;
    return 0;
}

bool GsmModule::requestHttp(const GsmHttpRequest &request, GsmHttpResponse &response)
{
    // The host and path are checked before anything is sent over the socket.
    if (!AtText::httpToken("HTTP host", request.host) || !AtText::httpToken("HTTP path", request.path))
        return false;
    if (!sendTcpData(request.createHttpPacket())) {
        ServiceFactory::debug(QStringLiteral("sendTcpData failed!"));
        return false;
    }
    if (!receiveHttpResponse(response, kHttpAnswerMs)) {
        ServiceFactory::debug(QStringLiteral("receiveHttpResponse failed!"));
        return false;
    }
    return true;
}

int GsmModule::gsmLocToInt(double degrees)
{
    // This converts degrees to thousandths of an arc second, truncated toward zero. For example,
    // 12.5 degrees gives 12.5 × 3600 × 1000 = 45,000,000.
    return static_cast<int>(degrees * 3600 * 1000);
}

bool GsmModule::parseGRMC(const QString &sentence, int *lon, int *lat, qint64 *utcMs)
{
    if (utcMs)
        *utcMs = 0;
    // The outputs keep their values when the sentence does not parse or reports no valid fix;
    // utcMs, if given, is already zero.
    NmeaRmc rmc;
    if (!NmeaRmc::parse(sentence, &rmc) || !rmc.fixValid)
        return false;
    *lon = rmc.lon;
    *lat = rmc.lat;
    // Like the modem's other clock readings, the fix time gets half a second.
    if (utcMs && rmc.timeMs != 0)
        *utcMs = rmc.timeMs + 500;
    return true;
}
