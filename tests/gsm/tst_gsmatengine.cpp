// The AT engine's reading and waits on an in-memory modem with a virtual
// clock: a 30 s time-out costs no real time.
#include "gsm/gsmmodule.h"

#include "core/vexexception.h"
#include "gsmtestclock.h"
#include "scriptedmodem.h"
#include "scriptport.h"
#include "testroot.h"

#include <QTest>

#include <memory>

namespace {

// The engine without a family: every family operation is inert.
class EngineOnly : public GsmModule
{
public:
    // Each family operation returns a fixed value and touches no port: true for the success-style
    // calls, false for the two GPS reads and 0 for the network time, so every row reaches only the
    // engine's own reading and waiting code.
    void setAPN(QByteArray, QByteArray, QByteArray) override {}
    bool closeGps() override { return true; }
    void deactiveNet() override {}
    bool activeNet() override { return true; }
    void configGps() override {}
    bool closeSocket() override { return true; }
    bool sendTcpData(QByteArray) override { return true; }
    bool receiveHttpResponse(GsmHttpResponse &, int) override { return true; }
    bool _init() override { return true; }
    bool _openSocket(QByteArray, bool) override { return true; }
    bool _readGPS(int *, int *, qint64 *, TimeCallback *) override { return false; }
    bool _getGsmLocGps(int *, int *) override { return false; }
    qint64 _getNetUtcTime(TimeCallback *) override { return 0; }
};

// What a modem does in one row: bytes at virtual times, a trickle without
// line end, an exit request, the port failing.
struct Script
{
    // Pairs of virtual time in ms and the bytes the port delivers then; load hands each pair to
    // port->at in order.
    QList<QPair<int, QByteArray>> bytes;
    // When positive, load makes the port trickle 'x' at this period; 0 leaves the port without a
    // trickle.
    int trickleEveryMs = 0;
    bool flood = false; // endless bytes at about 115200 baud, never a line end
    // Both -1 means never; load copies them into the bench's fields of the same names.
    int exitAtMs = -1;
    int failAtMs = -1;
    // If a script sets both this and flood, load installs this onRead last, so it replaces the
    // flood's clock counter.
    int stallPerByteMs = 0; // time each byte read takes beyond the engine's own pauses: a busy thread
};

// One delivery at one virtual time; rows that need more deliveries append pairs to s.bytes, as "OK
// in pieces" does.
Script at(int ms, const QByteArray &bytes)
{
    Script s;
    s.bytes << qMakePair(ms, bytes);
    return s;
}

// Each copy is framed by CRLF on both sides, so lines("RING", 2) gives "\r\nRING\r\n\r\nRING\r\n",
// with an empty line between the copies.
QByteArray lines(const QByteArray &line, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += "\r\n" + line + "\r\n";
    return out;
}

// Runs an engine on a script port with a virtual clock.
struct Bench : ScriptedModem<EngineOnly>
{
    // A bench is loaded once per row; every step here only adds to the port or sets fields, so an
    // empty Script leaves a silent port.
    void load(const Script &s)
    {
        for (const auto &b : s.bytes)
            port->at(b.first, b.second);
        if (s.trickleEveryMs > 0)
            port->trickle('x', s.trickleEveryMs, 0);
        if (s.flood) {
            port->flood('x');
            // A flood never advances time by itself; this counter moves the virtual clock 1 ms for
            // every kBytesPerMs bytes read, so a 4000 ms wait reads about 48000 bytes before its
            // bound.
            port->onRead = [this] {
                if (++floodBytes % kBytesPerMs == 0)
                    clock.advance(1);
            };
        }
        // Captures the stall by value, so each byte read costs that many virtual ms whatever the
        // engine's own pauses are.
        if (s.stallPerByteMs > 0)
            port->onRead = [this, ms = s.stallPerByteMs] { clock.advance(ms); };
        exitAtMs = s.exitAtMs;
        failAtMs = s.failAtMs;
    }

    // Counts every byte read since the bench was made; it is never reset, which is enough because
    // each row builds a new Bench.
    qint64 floodBytes = 0;
    // 12 bytes per ms is 12000 bytes per second, close to 115200 baud at ten bits per byte.
    static constexpr int kBytesPerMs = 12;
};

// An endless flood with no deliveries, no exit and no port failure.
Script flood()
{
    Script s;
    s.flood = true;
    return s;
}

} // namespace

// Registering Script lets it be a QTest column, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(Script)

class TestGsmAtEngine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void waits_data();
    void waits();
    void lateAnswerOfPreviousCommand_doesNotSatisfyNextWait();
    void longLine_isCappedAndTheWaitGoesOn();
    void readUntil_keepsFindingTheMarkerPastTheCap();
    void command_endsWithCarriageReturnOnly();
    void openMissingNode_throwsGsmException257();

private:
    // Activated once in initTestCase and shared by every test of the class.
    TestRoot root;
};

void TestGsmAtEngine::initTestCase()
{
    root.activate();
}

void TestGsmAtEngine::waits_data()
{
    QTest::addColumn<QString>("op");       // ok, response:<prefix>, line, until:<marker>, bytes:<n>, char:<c>
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<Script>("script");
    // Compared only when code is 0; a row that expects an exception leaves it empty.
    QTest::addColumn<QByteArray>("result"); // "true"/"false" or the bytes
    QTest::addColumn<int>("code");          // 0: no exception
    QTest::addColumn<QString>("message");
    // The row fails if the bench's virtual clock stands later than this after the call.
    QTest::addColumn<int>("maxMs");         // virtual time the call may take

    const QString ok = QStringLiteral("ok");
    const QString csq = QStringLiteral("response:+CSQ:");
    const QString timeout = QStringLiteral("GSM response timeout!");
    const QString exitText = QStringLiteral("GSM exit!");
    const QString errorText = QStringLiteral("GSM response ERROR!");

    // A clean OK five ms in returns true and must take at most 100 virtual ms.
    QTest::newRow("OK") << ok << 4000 << true << at(5, "\r\nOK\r\n") << QByteArray("true") << 0 << QString() << 100;
    QTest::newRow("OK in pieces") << ok << 4000 << true << [] {
        Script s = at(5, "\r\nO");
        s.bytes << qMakePair(300, QByteArray("K\r")) << qMakePair(900, QByteArray("\n"));
        return s;
    }() << QByteArray("true") << 0 << QString() << 1000;
    // The whole answer is there: however long the thread takes between the
    // bytes it reads, the line is read to its end.
    QTest::newRow("OK, busy thread") << ok << 500 << true << [] {
        Script s = at(5, "\r\nOK\r\n");
        s.stallPerByteMs = 600;
        return s;
    }() << QByteArray("true") << 0 << QString() << 4000;
    // Bytes 0x80-0xFF (line noise, a name in another code page): a wait for
    // a marked line drops them as unprintable, a plain line keeps them as
    // they came, and none is taken for a lower-case letter.
    QTest::newRow("OK among high bytes") << ok << 4000 << true << at(5, "\r\n\x80\xffOK\xfe\r\n") << QByteArray("true") << 0
                                         << QString() << 100;
    QTest::newRow("ERROR among high bytes") << ok << 4000 << false << at(5, "\r\n\xc5\x85" "ERROR\xa0\r\n") << QByteArray("false")
                                            << 0 << QString() << 100;
    // With the throwing flag an ERROR becomes code 769 with errorText; without it the same line
    // makes waitOKLine return false.
    QTest::newRow("ERROR, throwing") << ok << 4000 << true << at(5, "\r\nERROR\r\n") << QByteArray() << 769 << errorText << 100;
    QTest::newRow("ERROR, not throwing") << ok << 4000 << false << at(5, "\r\nERROR\r\n") << QByteArray("false") << 0 << QString() << 100;
    QTest::newRow("+CME ERROR, throwing") << ok << 4000 << true << at(5, "\r\n+CME ERROR: 3\r\n") << QByteArray() << 769 << errorText << 100;
    QTest::newRow("+CME ERROR, not throwing") << ok << 4000 << false << at(5, "\r\n+CME ERROR: 3\r\n") << QByteArray("false") << 0 << QString() << 100;
    // Ten lines that are neither OK nor an error end the wait with 259, while nine such lines
    // followed by OK pass, so the count of lines looked at stops at ten.
    QTest::newRow("ten unsolicited lines, throwing") << ok << 4000 << true << at(5, lines("+CIEV: 2,1", 10))
                                                     << QByteArray() << 259 << QStringLiteral("gsm no OK response!") << 200;
    QTest::newRow("ten unsolicited lines, not throwing") << ok << 4000 << false << at(5, lines("RING", 10))
                                                         << QByteArray("false") << 0 << QString() << 200;
    QTest::newRow("nine unsolicited lines, then OK") << ok << 4000 << true << at(5, lines("RING", 9) + "\r\nOK\r\n")
                                                     << QByteArray("true") << 0 << QString() << 200;
    // Silence runs to the full time-out; maxMs equals it, so the wait may not overrun its bound.
    QTest::newRow("silence, throwing") << ok << 30000 << true << Script() << QByteArray() << 259 << timeout << 30000;
    QTest::newRow("silence, not throwing") << ok << 30000 << false << Script() << QByteArray("false") << 0 << QString() << 30000;
    QTest::newRow("exit") << ok << 30000 << true << [] { Script s; s.exitAtMs = 200; return s; }()
                          << QByteArray() << 259 << exitText << 300;
    // The exit request throws 259 even with the flag off: the flag does not suppress an exit.
    QTest::newRow("exit, not throwing") << ok << 30000 << false << [] { Script s; s.exitAtMs = 200; return s; }()
                                        << QByteArray() << 259 << exitText << 300;
    QTest::newRow("trickle without line end, throwing") << ok << 4000 << true << [] { Script s; s.trickleEveryMs = 10; return s; }()
                                                        << QByteArray() << 259 << timeout << 8000;
    QTest::newRow("trickle without line end, not throwing") << ok << 4000 << false << [] { Script s; s.trickleEveryMs = 10; return s; }()
                                                            << QByteArray("false") << 0 << QString() << 8000;
    QTest::newRow("flood without line end, throwing") << ok << 4000 << true << flood() << QByteArray() << 259 << timeout << 8000;
    QTest::newRow("flood without line end, not throwing") << ok << 4000 << false << flood() << QByteArray("false") << 0 << QString() << 8000;
    // The port failing at 100 ms ends the wait with the time-out text before 200 ms, far inside
    // its 30000 ms bound.
    QTest::newRow("port fails") << ok << 30000 << true << [] { Script s; s.failAtMs = 100; return s; }()
                                << QByteArray() << 259 << timeout << 200;
    QTest::newRow("port fails, not throwing") << ok << 30000 << false << [] { Script s; s.failAtMs = 100; return s; }()
                                              << QByteArray("false") << 0 << QString() << 200;

    QTest::newRow("prefix found") << csq << 4000 << true << at(5, "\r\n+CSQ: 18,99\r\n\r\nOK\r\n") << QByteArray("18,99") << 0 << QString() << 100;
    QTest::newRow("prefix after other lines") << csq << 4000 << true << at(5, lines("+CREG: 1", 9) + "\r\n+csq: 7,0\r\n")
                                              << QByteArray("7,0") << 0 << QString() << 200;
    QTest::newRow("prefix, high bytes dropped") << csq << 4000 << true << at(5, "\r\n+\xe3" "CSQ: 1\xe9" "8,\xff" "99\r\n")
                                                << QByteArray("18,99") << 0 << QString() << 100;
    // With a prefix wanted, a bare OK ends the wait as code 769 with capitalised "GSM no OK
    // response!", unlike the 259 text of the OK rows above.
    QTest::newRow("OK before the prefix, throwing") << csq << 4000 << true << at(5, "\r\nOK\r\n")
                                                    << QByteArray() << 769 << QStringLiteral("GSM no OK response!") << 100;
    // Without throwing, a failed response wait returns an empty array, not "false".
    QTest::newRow("OK before the prefix, not throwing") << csq << 4000 << false << at(5, "\r\nOK\r\n") << QByteArray("") << 0 << QString() << 100;
    QTest::newRow("ten other lines, throwing") << csq << 4000 << true << at(5, lines("+CREG: 1", 10))
                                               << QByteArray() << 769 << QStringLiteral("GSM response err!") << 200;
    QTest::newRow("ten other lines, not throwing") << csq << 4000 << false << at(5, lines("+CREG: 1", 10)) << QByteArray("") << 0 << QString() << 200;
    QTest::newRow("response ERROR") << csq << 4000 << true << at(5, "\r\nERROR\r\n") << QByteArray() << 769 << errorText << 100;
    QTest::newRow("response silence, throwing") << csq << 10000 << true << Script() << QByteArray() << 259 << timeout << 10000;
    QTest::newRow("response silence, not throwing") << csq << 10000 << false << Script() << QByteArray("") << 0 << QString() << 10000;
    // A flood may stretch the response wait to twice its time-out, as this row's maxMs of 20000
    // allows.
    QTest::newRow("response flood, not throwing") << csq << 10000 << false << flood() << QByteArray("") << 0 << QString() << 20000;
    QTest::newRow("response exit, not throwing") << csq << 10000 << false << [] { Script s; s.exitAtMs = 50; return s; }()
                                                 << QByteArray() << 259 << exitText << 100;

    QTest::newRow("line, blanks and case kept") << QStringLiteral("line") << 1000 << true << at(5, "\r\n\r\n+Csq: 1\r\n")
                                                << QByteArray("+Csq: 1") << 0 << QString() << 100;
    QTest::newRow("line, high bytes kept") << QStringLiteral("line") << 1000 << true
                                           << at(5, "\r\n+COPS: 0,0,\"\xe9t\xc3\xa9\xff\x80\"\r\n")
                                           << QByteArray("+COPS: 0,0,\"\xe9t\xc3\xa9\xff\x80\"") << 0 << QString() << 100;
    QTest::newRow("line, flood") << QStringLiteral("line") << 1000 << true << flood() << QByteArray() << 259 << timeout << 2000;
    // A time-out of 0 gives up at once, though the OK is there at time 0, and the clock must not
    // move.
    QTest::newRow("line, zero time-out") << QStringLiteral("line") << 0 << true << at(0, "\r\nOK\r\n") << QByteArray() << 259 << timeout << 0;

    // Returns the bytes before the first marker; the rest of the field, "12,", stays unread.
    QTest::newRow("until found") << QStringLiteral("until:,") << 500 << true << at(5, " 3,12,") << QByteArray(" 3") << 0 << QString() << 200;
    // The whole field is there: however long the thread takes between its
    // steps, three bytes are three steps, far inside the bound.
    QTest::newRow("until, busy thread") << QStringLiteral("until:,") << 500 << true << [] {
        Script s = at(5, " 0,");
        s.stallPerByteMs = 600;
        return s;
    }() << QByteArray(" 0") << 0 << QString() << 2000;
    QTest::newRow("until, high bytes kept") << QStringLiteral("until:,") << 500 << true << at(5, "\xe1\xf1\x80\xff,")
                                            << QByteArray("\xe1\xf1\x80\xff") << 0 << QString() << 200;
    // Marker and reply are both in lower case; the bytes before the marker are only the line end.
    QTest::newRow("until, upper case") << QStringLiteral("until:+usord:") << 5000 << true << at(5, "\r\n+usord:")
                                       << QByteArray("\r\n") << 0 << QString() << 200;
    QTest::newRow("until time-out, throwing") << QStringLiteral("until:,") << 500 << true << at(5, "123")
                                              << QByteArray() << 769 << QStringLiteral("GSM receive timeout!") << 600;
    QTest::newRow("until time-out, not throwing") << QStringLiteral("until:,") << 500 << false << Script() << QByteArray("false") << 0 << QString() << 500;
    QTest::newRow("until, trickle") << QStringLiteral("until:,") << 500 << false << [] { Script s; s.trickleEveryMs = 5; return s; }()
                                    << QByteArray("false") << 0 << QString() << 1000;
    // An exit during readUntil reports the receive time-out with code 769, not the exit text.
    QTest::newRow("until, exit") << QStringLiteral("until:,") << 5000 << true << [] { Script s; s.exitAtMs = 100; return s; }()
                                 << QByteArray() << 769 << QStringLiteral("GSM receive timeout!") << 200;

    // Exactly seven bytes are taken, leaving "\r\nOK" on the port.
    QTest::newRow("bytes") << QStringLiteral("bytes:7") << 2000 << true << at(5, "\"hello\"\r\nOK") << QByteArray("\"hello\"") << 0 << QString() << 100;
    // The count arrives in two pieces; the first takes the busy thread longer
    // to read than twice the time-out, the rest is there when it looks again.
    QTest::newRow("bytes, busy thread") << QStringLiteral("bytes:7") << 500 << true << [] {
        Script s = at(5, "\"hel");
        s.bytes << qMakePair(20, QByteArray("lo\"\r\nOK"));
        s.stallPerByteMs = 600;
        return s;
    }() << QByteArray("\"hello\"") << 0 << QString() << 5000;
    // Four of seven bytes ends with 259 after the 2000 ms bound, with 100 ms of slack.
    QTest::newRow("bytes, too few") << QStringLiteral("bytes:7") << 2000 << true << at(5, "\"hel")
                                    << QByteArray() << 259 << QStringLiteral("GSM read byte timeout!") << 2100;
    // Bytes that keep coming do not lengthen the wait past about twice its time-out, as maxMs 4100
    // checks.
    QTest::newRow("bytes, trickle") << QStringLiteral("bytes:100000") << 2000 << true << [] { Script s; s.trickleEveryMs = 10; return s; }()
                                    << QByteArray() << 259 << QStringLiteral("GSM read byte timeout!") << 4100;
    QTest::newRow("bytes, flood") << QStringLiteral("bytes:1000000") << 2000 << true << flood()
                                  << QByteArray() << 259 << QStringLiteral("GSM read byte timeout!") << 4100;
    QTest::newRow("bytes, exit") << QStringLiteral("bytes:7") << 2000 << true << [] { Script s; s.exitAtMs = 100; return s; }()
                                 << QByteArray() << 259 << exitText << 200;

    // Noise before the character is skipped; the call returns nothing, so success is no exception.
    QTest::newRow("char found after noise") << QStringLiteral("char:>") << 2000 << true << at(5, "\r\nxx> ") << QByteArray("true") << 0 << QString() << 100;
    QTest::newRow("char missing") << QStringLiteral("char:>") << 2000 << true << at(5, "\r\nOK\r\n")
                                  << QByteArray() << 259 << QStringLiteral("GSM receive timeout!") << 2000;
    // A hundred thousand bytes without '@' still end at the 4000 ms time-out.
    QTest::newRow("char, flood") << QStringLiteral("char:@") << 4000 << true << at(5, QByteArray(100000, 'x'))
                                 << QByteArray() << 259 << QStringLiteral("GSM receive timeout!") << 4000;
}

void TestGsmAtEngine::waits()
{
    QFETCH(QString, op);
    QFETCH(int, timeoutMs);
    QFETCH(bool, flag);
    QFETCH(Script, script);
    QFETCH(QByteArray, result);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(int, maxMs);

    Bench bench;
    bench.load(script);
    GsmModule &m = bench.modem;
    // Everything after the first colon, e.g. "+CSQ:" from "response:+CSQ:" and ">" from "char:>";
    // empty for "ok" and "line".
    const QString arg = op.section(QLatin1Char(':'), 1);
    QByteArray got;
    int gotCode = 0;
    QString gotMessage;
    try {
        if (op == QLatin1String("ok")) {
            // The bool is rendered as text so every op fills the one QByteArray result column.
            got = m.waitOKLine(timeoutMs, flag) ? "true" : "false";
        } else if (op.startsWith(QLatin1String("response:"))) {
            got = m.waitResponseLine(arg.toLatin1(), timeoutMs, flag);
        } else if (op == QLatin1String("line")) {
            got = m.readLine(timeoutMs, 0);
        } else if (op.startsWith(QLatin1String("until:"))) {
            QByteArray before;
            const bool found = m.readUntil(arg.toLatin1(), timeoutMs, before, flag);
            // Found yields the bytes before the marker, otherwise the text "false".
            got = found ? before : QByteArray("false");
        } else if (op.startsWith(QLatin1String("bytes:"))) {
            m.readBytes(arg.toInt(), got, timeoutMs);
        } else if (op.startsWith(QLatin1String("char:"))) {
            // The return value is not used; reaching the next line means the character came.
            m.waitChar(arg.at(0).toLatin1(), timeoutMs);
            got = "true";
        }
    } catch (const GsmException &e) {
        gotCode = e.getErrorCode();
        gotMessage = e.getErrorMessage();
    } catch (const VexException &e) {
        QFAIL(qPrintable(QStringLiteral("not a GsmException: ") + e.getErrorMessage()));
    }
    QCOMPARE(gotCode, code);
    QCOMPARE(gotMessage, message);
    if (code == 0)
        QCOMPARE(got, result);
    // The virtual clock after the call bounds how long the wait took, however much real time it
    // used.
    QVERIFY2(bench.clock.now() <= maxMs, qPrintable(QString::number(bench.clock.now())));
}

void TestGsmAtEngine::lateAnswerOfPreviousCommand_doesNotSatisfyNextWait()
{
    Bench bench;
    // The OK is scheduled for 4005 ms, after testAT has already met the ERROR at 5 ms and thrown.
    bench.port->answer("\r\nOK\r\n", 4005); // after the first wait gave up
    bench.port->answer("\r\nERROR\r\n", 5);
    QVERIFY_THROWS_EXCEPTION(GsmException, bench.modem.testAT());
    // A new command must not pick up the stale OK: the following wait returns false instead of
    // true.
    bench.modem.sendCommand("AT+CSQ");
    QCOMPARE(bench.modem.waitOKLine(4000, false), false);
}

void TestGsmAtEngine::longLine_isCappedAndTheWaitGoesOn()
{
    Bench bench;
    // A 20000-byte line with no end is cut at kMaxCollectBytes; the wait after it still finds
    // +CSQ, so the cut line does not end the session.
    bench.load(at(5, QByteArray(20000, 'A') + "\r\n+CSQ: 5,1\r\n"));
    const QByteArray line = bench.modem.readLine(4000, 0);
    QCOMPARE(line.size(), GsmModule::kMaxCollectBytes);
    QCOMPARE(bench.modem.waitResponseLine("+CSQ:", 4000, true), QByteArray("5,1"));
}

void TestGsmAtEngine::readUntil_keepsFindingTheMarkerPastTheCap()
{
    Bench bench;
    // 6000 bytes pass the cap before the marker; before keeps the last kMaxCollectBytes - 1 bytes,
    // upper-cased as "Z9" shows.
    bench.load(at(5, QByteArray(6000, 'z') + "9,"));
    QByteArray before;
    QVERIFY(bench.modem.readUntil(",", 100000, before, true));
    QCOMPARE(before.size(), GsmModule::kMaxCollectBytes - 1);
    QVERIFY(before.endsWith("Z9"));
}

void TestGsmAtEngine::command_endsWithCarriageReturnOnly()
{
    Bench bench;
    // Input already waiting before the command is sent must be gone after it.
    bench.load(at(0, "stale\r\n"));
    bench.modem.sendCommand("AT+CSQ");
    QCOMPARE(bench.port->written(), QByteArray("AT+CSQ\r"));
    QCOMPARE(bench.port->inputWaiting(), 0); // what was waiting was discarded first
    // sendCommand's own pauses total 10 virtual ms.
    QCOMPARE(bench.clock.now(), qint64(10));
}

void TestGsmAtEngine::openMissingNode_throwsGsmException257()
{
    EngineOnly modem;
    try {
        // A node that does not exist; open throws 257 and leaves the module closed.
        modem.open(QStringLiteral("/dev/ttyUSB9"));
        QFAIL("no exception");
    } catch (const GsmException &e) {
        QCOMPARE(e.getErrorCode(), 257);
        QCOMPARE(e.getErrorMessage(), QStringLiteral("GSM open port error!"));
    }
    QVERIFY(!modem.isOpen());
}

QTEST_GUILESS_MAIN(TestGsmAtEngine)
#include "tst_gsmatengine.moc"
