/*
 * A minimal RFB client over one TCP socket: connect() retries until the server listens, then does
 * the 3.8 handshake without security, reads the screen size and name, and asks for 32-bit raw
 * pixels. The asked flag ties request() to readMessage(): a request sets it and the next
 * framebuffer update clears it, so frame() and update() keep at most one request outstanding. The
 * raw rectangles of each update are painted into image, which keeps the whole picture between
 * updates. Pointer events are written straight away, with or without pauses between them.
 */
#include "rfbviewer.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QThread>

namespace {

constexpr int kAnswerMs = 10000;
constexpr int kConnectTryMs = 1000;
constexpr int kConnectPauseMs = 200;
constexpr int kFingerPauseMs = 100;

int be16(const QByteArray &b, int at)
{
    // RFB sends numbers big-endian: bytes 0x01 0xE0 give 480.
    return quint8(b[at]) << 8 | quint8(b[at + 1]);
}

quint32 be32(const QByteArray &b, int at)
{
    // Two big-endian halves: bytes 00 00 01 00 give 256.
    return quint32(be16(b, at)) << 16 | quint32(be16(b, at + 2));
}

} // namespace

bool RfbViewer::connect(quint16 port, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    // The server comes up a moment after the script says so.
    while (true) {
        // Each try waits up to kConnectTryMs and a failed one is aborted so the socket can start
        // again; limitMs is checked only after a try, so the total can exceed it by about one try
        // plus a pause.
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(kConnectTryMs))
            break;
        socket.abort();
        if (timer.elapsed() > limitMs)
            return false;
        QThread::msleep(kConnectPauseMs);
    }
    QByteArray version;
    // Any 3.x server version is accepted, and the client always answers 3.8.
    if (!read(12, &version, kAnswerMs) || !version.startsWith("RFB 003."))
        return false;
    socket.write("RFB 003.008\n");
    QByteArray types;
    // A count of zero security types fails here; otherwise the list must offer type 1.
    if (!read(1, &types, kAnswerMs) || types.at(0) == 0 || !read(quint8(types.at(0)), &types, kAnswerMs)
        || !types.contains(char(1)))
        return false;
    socket.write(QByteArray(1, char(1))); // no authentication
    QByteArray result;
    // Four zero bytes are the success result.
    if (!read(4, &result, kAnswerMs) || result != QByteArray(4, '\0'))
        return false;
    socket.write(QByteArray(1, char(1))); // shared
    QByteArray init;
    if (!read(24, &init, kAnswerMs))
        return false;
    // Width and height are at bytes 0 and 2 and the name's length at byte 20; the name is read
    // only to keep the stream in step.
    width = be16(init, 0);
    height = be16(init, 2);
    QByteArray name;
    if (!read(int(be32(init, 20)), &name, kAnswerMs))
        return false;
    // Starting black means parts no update has covered yet stay black.
    image = QImage(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    // 32 bits a pixel, true colour, and raw rectangles only.
    QByteArray format(20, '\0');
    format[0] = 0; // SetPixelFormat
    const unsigned char pf[16] = {32, 24, 0, 1, 0, 255, 0, 255, 0, 255, 16, 8, 0, 0, 0, 0};
    for (int i = 0; i < 16; ++i)
        format[4 + i] = char(pf[i]);
    socket.write(format);
    QByteArray encodings(8, '\0');
    encodings[0] = 2; // SetEncodings: one, raw (0)
    encodings[3] = 1;
    socket.write(encodings);
    // Succeeds when the writes were flushed in time or nothing was left to write.
    return socket.waitForBytesWritten(kConnectTryMs) || socket.bytesToWrite() == 0;
}

void RfbViewer::request(bool incremental)
{
    // Bytes 2 to 5 stay zero, so the request always covers the whole screen from 0,0.
    QByteArray message(10, '\0');
    message[0] = 3; // FramebufferUpdateRequest
    message[1] = char(incremental ? 1 : 0);
    message[6] = char(width >> 8);
    message[7] = char(width & 0xFF);
    message[8] = char(height >> 8);
    message[9] = char(height & 0xFF);
    socket.write(message);
    socket.flush();
    asked = true;
}

QImage RfbViewer::frame()
{
    // An incremental request still outstanding is answered first.
    bool changed = false;
    // Any read failure returns a null image, and asked may then stay set.
    while (asked) {
        if (!readMessage(&changed))
            return QImage();
    }
    request(false);
    while (asked) {
        if (!readMessage(&changed))
            return QImage();
    }
    return image;
}

bool RfbViewer::update(int waitMs)
{
    if (!asked)
        request(true);
    // With nothing within waitMs it returns false, but the request stays outstanding, so the next
    // call waits for the same answer instead of asking again.
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(waitMs))
        return false;
    bool changed = false;
    // Bell and cut-text messages leave asked set, so reading goes on; an update with no rectangles
    // clears it and reports no change.
    while (asked && !changed) {
        if (!readMessage(&changed))
            return false;
    }
    return changed;
}

bool RfbViewer::readMessage(bool *changed)
{
    *changed = false;
    QByteArray type;
    if (!read(1, &type, kAnswerMs))
        return false;
    if (type.at(0) == 2) // bell
        return true;
    if (type.at(0) == 3) { // cut text
        QByteArray head;
        QByteArray text;
        return read(7, &head, kAnswerMs) && read(int(be32(head, 3)), &text, kAnswerMs);
    }
    if (type.at(0) != 0)
        return false;
    QByteArray head;
    if (!read(3, &head, kAnswerMs))
        return false;
    const int rects = be16(head, 1);
    for (int r = 0; r < rects; ++r) {
        QByteArray rect;
        // Bytes 8 to 11 hold the encoding, and anything but raw (0) fails.
        if (!read(12, &rect, kAnswerMs) || be32(rect, 8) != 0)
            return false;
        const int x = be16(rect, 0);
        const int y = be16(rect, 2);
        const int w = be16(rect, 4);
        const int h = be16(rect, 6);
        QByteArray pixels;
        if (!read(w * h * 4, &pixels, kAnswerMs))
            return false;
        for (int row = 0; row < h; ++row) {
            for (int col = 0; col < w; ++col) {
                const int at = (row * w + col) * 4;
                // The first three bytes of a pixel are taken low first: 0x33 0x22 0x11 gives
                // 0x112233; the fourth byte is ignored.
                const quint32 px = quint8(pixels[at]) | quint8(pixels[at + 1]) << 8 | quint8(pixels[at + 2]) << 16;
                // Pixels beyond the size read at connect are dropped instead of written outside
                // the image.
                if (x + col < width && y + row < height)
                    image.setPixel(x + col, y + row, px);
            }
        }
    }
    // Only a framebuffer update answers a request, so only here is asked cleared.
    asked = false;
    *changed = rects > 0;
    return true;
}

void RfbViewer::pointer(int buttons, int x, int y)
{
    QByteArray event(6, '\0');
    event[0] = 5; // PointerEvent
    event[1] = char(buttons);
    // Coordinates go as big-endian 16-bit values.
    event[2] = char(x >> 8);
    event[3] = char(x & 0xFF);
    event[4] = char(y >> 8);
    event[5] = char(y & 0xFF);
    socket.write(event);
    socket.waitForBytesWritten(kConnectTryMs);
}

void RfbViewer::click(int x, int y)
{
    // Moved there first, then pressed and released as a finger does.
    for (const int buttons : {0, 1, 0}) {
        pointer(buttons, x, y);
        QThread::msleep(kFingerPauseMs);
    }
}

void RfbViewer::tap(int x, int y)
{
    // No pauses: the three events follow one another as fast as each write completes.
    for (const int buttons : {0, 1, 0})
        pointer(buttons, x, y);
}

// Collects exactly n bytes over as many arrivals as needed; false when waitMs passes with nothing
// new. An n of 0 succeeds at once with empty out.
bool RfbViewer::read(int n, QByteArray *out, int waitMs)
{
    out->clear();
    while (out->size() < n) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(waitMs))
            return false;
        out->append(socket.read(n - out->size()));
    }
    return true;
}
