// HTTP over the modem socket: the request text and the incremental reply parser.
#include "gsm/gsmhttp.h"

#include "core/vexexception.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// What one parse of a reply came to; after an exception only errorCode is set and the other fields
// keep their defaults, which is why push() fills the rest of its expectation only for rows that
// succeed.
struct Outcome
{
    int errorCode = 0;
    bool finished = false;
    QByteArray body;
    int contentLength = 0;

    bool operator==(const Outcome &o) const
    {
        return errorCode == o.errorCode && finished == o.finished && body == o.body && contentLength == o.contentLength;
    }
};

// A fresh response is reset and then fed the pieces in order, so each call starts from an empty
// parser. An exception stops the feeding at once and returns only its code; otherwise the finished
// flag, body and length are read after the last piece.
Outcome feed(const QList<QByteArray> &pieces)
{
    GsmHttpResponse response;
    response.reset();
    Outcome out;
    try {
        for (QByteArray piece : pieces)
            response.push(piece);
    } catch (const VexException &e) {
        out.errorCode = e.getErrorCode();
        return out;
    }
    out.finished = response.isFinished();
    out.body = response.getBody();
    out.contentLength = response.getContentLength();
    return out;
}

// Cuts the bytes into pieces of 1 to 39 bytes, since bounded's upper end is exclusive, and the
// last piece may be shorter. A fixed seed gives the same cuts on every run, so a failing split can
// be reproduced.
QList<QByteArray> randomPieces(const QByteArray &bytes, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<QByteArray> pieces;
    for (int i = 0; i < bytes.size();) {
        const int n = random.bounded(1, 40);
        pieces << bytes.mid(i, n);
        i += n;
    }
    return pieces;
}

// Each header line passed in must already end in CRLF; the CRLF appended here is the blank line
// that closes the head.
QByteArray head(const QByteArray &lines)
{
    return "HTTP/1.1 200 OK\r\n" + lines + "\r\n";
}

} // namespace

class TestGsmHttp : public QObject
{
    Q_OBJECT
private slots:
    void createHttpPacket_data();
    void createHttpPacket();
    void push_data();
    void push();
    void megabyteBody_isAcceptedInOnePieceOrMany();
};

void TestGsmHttp::createHttpPacket_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("packet");

    // The Host and Content-Type headers carry no blank after the colon, and Content-Length is the
    // body's byte count: 10 for "0123456789".
    QTest::newRow("path, host with port, 10-byte body")
        << QByteArray("/rpc") << QByteArray("h:9080") << QByteArray("0123456789")
        << QByteArray("POST /rpc HTTP/1.1\r\nHost:h:9080\r\nContent-Type:application/json-rpc;charset=UTF-8\r\n"
                      "Content-Length:10\r\n\r\n0123456789");
    // With an empty body the packet ends at the blank line after Content-Length:0.
    QTest::newRow("empty path is sent as /")
        << QByteArray() << QByteArray("h") << QByteArray()
        << QByteArray("POST / HTTP/1.1\r\nHost:h\r\nContent-Type:application/json-rpc;charset=UTF-8\r\n"
                      "Content-Length:0\r\n\r\n");
}

void TestGsmHttp::createHttpPacket()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, packet);
    GsmHttpRequest request;
    request.path = path;
    request.host = host;
    request.contentType = "application/json-rpc";
    request.charset = "UTF-8";
    request.body = body;
    QCOMPARE(request.createHttpPacket(), packet);
}

void TestGsmHttp::push_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("contentLength");

    // Chunk sizes are hexadecimal: 5 + 6 gives the 11 bytes of "helloworld!", and the 0-size chunk
    // plus a blank line ends the body.
    const QByteArray chunked = head("Transfer-Encoding: chunked\r\n") + "5\r\nhello\r\n6\r\nworld!\r\n0\r\n\r\n";
    QTest::newRow("length") << head("Content-Length: 5\r\n") + "hello" << 0 << true << QByteArray("hello") << 5;
    QTest::newRow("HTTP/1.0") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nx") << 4101 << false << QByteArray() << 0;
    QTest::newRow("404") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 1\r\n\r\nx") << 4101 << false << QByteArray() << 0;
    QTest::newRow("header case and blanks") << head("content-length : 12\r\n") + "abcdefghijkl" << 0 << true << QByteArray("abcdefghijkl") << 12;
    QTest::newRow("other headers ignored") << head("Server: x\r\nCONTENT-LENGTH:3\r\nX-A: 1\r\n") + "abc" << 0 << true << QByteArray("abc") << 3;
    QTest::newRow("Content-Length 0") << head("Content-Length: 0\r\n") << 0 << true << QByteArray() << 0;
    QTest::newRow("chunked example") << chunked << 0 << true << QByteArray("helloworld!") << 11;
    // With neither header, the body is still read as chunks.
    QTest::newRow("chunked without Transfer-Encoding") << head("") + "3\r\nabc\r\n0\r\n\r\n" << 0 << true << QByteArray("abc") << 3;
    // Bytes after a complete body are ignored rather than taken as a second reply.
    QTest::newRow("bytes after the end") << head("Content-Length: 5\r\n") + "helloHTTP/1.1 404" << 0 << true << QByteArray("hello") << 5;
    QTest::newRow("bytes after the last chunk") << chunked + "garbage\r\n" << 0 << true << QByteArray("helloworld!") << 11;
    QTest::newRow("body not yet complete") << head("Content-Length: 10\r\n") + "hello" << 0 << false << QByteArray("hello") << 10;
    // Without the closing blank line the body is not read yet, but the length from the header line
    // already parsed is reported.
    QTest::newRow("head not yet complete") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n") << 0 << false << QByteArray() << 5;
    QTest::newRow("negative length") << head("Content-Length: -5\r\n") + "hello" << 4101 << false << QByteArray() << 0;
    QTest::newRow("non-numeric length") << head("Content-Length: five\r\n") + "hello" << 4101 << false << QByteArray() << 0;
    QTest::newRow("length over 1 MB") << head("Content-Length: 1048577\r\n") << 4101 << false << QByteArray() << 0;
    QTest::newRow("chunk extension") << head("") + "5;name=value\r\nhello\r\n0\r\n\r\n" << 0 << true << QByteArray("hello") << 5;
    // 0xA is 10 bytes and only 5 have arrived; with no total known yet the length reads -1.
    QTest::newRow("chunk extension, cut body stays unfinished") << head("") + "A;x=1\r\nhello" << 0 << false << QByteArray("hello") << -1;
    // The first chunk was valid, yet the bad size line fails the whole reply, and no body is
    // reported.
    QTest::newRow("chunk size not hexadecimal") << head("") + "5\r\nhello\r\nzz\r\nworld\r\n0\r\n\r\n" << 4101 << false << QByteArray() << 0;
    QTest::newRow("chunk size only an extension") << head("") + "3\r\nabc\r\n;x=1\r\n" << 4101 << false << QByteArray() << 0;
    // After the 3 bytes of the chunk the parser needs CRLF and finds "xyz".
    QTest::newRow("chunk data longer than its size") << head("") + "3\r\nabcxyz\r\n0\r\n\r\n" << 4101 << false << QByteArray() << 0;
    // 0x100001 is 1048577, the size the "length over 1 MB" row refuses as a Content-Length.
    QTest::newRow("chunk over 1 MB") << head("") + "100001\r\nabc" << 4101 << false << QByteArray() << 0;
    // The status line never ends, so the limit must stop it before any CRLF arrives.
    QTest::newRow("status line over 8 KB") << QByteArray("HTTP/1.1 200 ") + QByteArray(9000, 'x') << 4101 << false << QByteArray() << 0;
    QTest::newRow("header over 8 KB") << "HTTP/1.1 200 OK\r\nX-Pad: " + QByteArray(9000, 'p') + "\r\n" << 4101 << false << QByteArray() << 0;
    // Bytes 0x80-0xFF, whichever the signedness of char: dropped from the
    // status, header and chunk-size lines (like blanks and controls), so a
    // line reads the same around them; kept as they are in the body.
    QTest::newRow("status reason with high bytes") << QByteArray("HTTP/1.1 200 \xc3\x96K\xff\r\nContent-Length: 1\r\n\r\nz") << 0
                                                   << true << QByteArray("z") << 1;
    QTest::newRow("header with high bytes ignored") << head("X-Name: \xc3\xa9t\xe9\xff\x80\r\nContent-Length: 2\r\n") + "ok" << 0
                                                    << true << QByteArray("ok") << 2;
    QTest::newRow("length header with high bytes") << head("Content-\xffLength: 1\x80" "2\xfe\r\n") + "abcdefghijkl" << 0 << true
                                                   << QByteArray("abcdefghijkl") << 12;
    // With the high bytes dropped the value is empty, so it is refused like a non-numeric length.
    QTest::newRow("length of only high bytes") << head("Content-Length: \xb5\xb2\r\n") + "hello" << 4101 << false << QByteArray()
                                               << 0;
    QTest::newRow("body of high bytes kept") << head("Content-Length: 5\r\n") + QByteArray("\x80\xff\x00\xfe\n", 5) << 0 << true
                                             << QByteArray("\x80\xff\x00\xfe\n", 5) << 5;
    QTest::newRow("chunk size with high bytes") << head("") + "\xff" "5\xe9\r\nhello\r\n\x80" "0\r\n\r\n" << 0 << true
                                                << QByteArray("hello") << 5;
    QTest::newRow("chunk extension with high bytes") << head("") + "4;n=\xe9\xff\r\n\xf0\x9f\x90\xa6\r\n0\r\n\r\n" << 0 << true
                                                     << QByteArray("\xf0\x9f\x90\xa6") << 4;
    // Once the high bytes are dropped the size line is empty, which fails just as the
    // extension-only line does.
    QTest::newRow("chunk size of only high bytes, then data") << head("") + "3\r\nabc\r\n\xff\xfe\r\nworld\r\n0\r\n\r\n" << 4101
                                                              << false << QByteArray() << 0;
    // 8000 bytes of padding stay under the limit that the 9000-byte header row exceeds.
    QTest::newRow("header of 8 KB passes") << "HTTP/1.1 200 OK\r\nX-Pad:" + QByteArray(8000, 'p') + "\r\nContent-Length: 1\r\n\r\nz"
                                           << 0 << true << QByteArray("z") << 1;
}

void TestGsmHttp::push()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, errorCode);
    QFETCH(bool, finished);
    QFETCH(QByteArray, body);
    QFETCH(int, contentLength);

    // A failing row's expectation keeps the default body, flag and length, matching what feed
    // returns after an exception.
    Outcome expected;
    expected.errorCode = errorCode;
    if (errorCode == 0) {
        expected.finished = finished;
        expected.body = body;
        expected.contentLength = contentLength;
    }
    // The same reply goes in three ways: whole, one byte at a time, and in five random splits. The
    // parser's result must not depend on where the pieces break, which covers a CRLF, a header or
    // a chunk size split across pushes.
    QList<QByteArray> bytes;
    for (char c : reply)
        bytes << QByteArray(1, c);
    QCOMPARE(feed({reply}), expected);
    QCOMPARE(feed(bytes), expected);
    for (quint32 seed = 1; seed <= 5; ++seed)
        QCOMPARE(feed(randomPieces(reply, seed)), expected);
}

void TestGsmHttp::megabyteBody_isAcceptedInOnePieceOrMany()
{
    // A body of exactly the limit must be accepted, the edge opposite the rejected 1048577.
    const QByteArray body(GsmHttpResponse::kMaxBodyBytes, 'b');
    const QByteArray reply = head("Content-Length: " + QByteArray::number(body.size()) + "\r\n") + body;
    const Outcome whole = feed({reply});
    QVERIFY(whole.finished);
    QCOMPARE(whole.body.size(), body.size());
    // The random cuts turn the megabyte into tens of thousands of small pushes, and the result
    // must equal the single push.
    QCOMPARE(feed(randomPieces(reply, 9)), whole);
}

QTEST_GUILESS_MAIN(TestGsmHttp)
#include "tst_gsmhttp.moc"
