/*
 * Tests the clock's slave side of the PC link. Each test builds a SlaverFixture, whose PcPeer
 * sends real request frames into an in-memory handler and reads the answer frames back. The
 * fixture's link records side effects such as module modes, tips, reflushes and bytes sent, and
 * its database is read back through scalar(), which joins columns with '|' and rows with ';'. A
 * test first seeds rows, then may open a session, whose key tags every later JSON request. It then
 * compares status bytes, reply data or JSON text, and the tables afterwards. Data-driven tests
 * pair a _data method's rows with QFETCH/QTEST by column name.
 */
#include "club/morlanslaver.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "storage/loftinfo.h"
#include "storage/storage.h"

#include "messagecapture.h"
#include "pcpeerconsole.h"
#include "slaverfixture.h"

#include <QCryptographicHash>
#include <QTest>

// The slave commands and the JSON envelope, with the loft, parameter, log and
// GPS methods, driven by the PC peer's own frames through a handler in memory.
class TestMorlanSlaver : public QObject
{
    Q_OBJECT
private slots:
    // Plain commands first: firmware and module mode, tips, device info, authentication,
    // initialisation, and frames the clock must ignore.
    void firmwareAndModuleMode_data();
    void firmwareAndModuleMode();
    void showTip_textBeforeZeroByte_noReply();
    void deviceInfo_data();
    void deviceInfo();
    void authenticate_data();
    void authenticate();
    void authenticate_shortChallenge_keepsTheKey();
    void authenticate_peerConsoleLearnsTheIdWithInfo();
    void peerConsole_requestOverAFrame_refusedAndNotSent_data();
    void peerConsole_requestOverAFrame_refusedAndNotSent();
    void initialise_data();
    void initialise();
    void initialise_refused_data();
    void initialise_refused();
    void initialise_lengthByte5_0x50WithoutSync();
    void foreignFrames_data();
    void foreignFrames();
    void noiseWithoutStartByte_onePollSkipsABoundedRun();
    void replyLimit_data();
    void replyLimit();

    // The JSON envelope: the tag check, request parsing, how the id is kept, and how reply text is
    // written.
    void envelope_data();
    void envelope();
    void requestId_keptUntilTheNextParsedRequest();
    void replyText_sevenEscapesAndUtf8();

    // JSON methods over loft info, parameters, the log and the GPS offset, each checked through
    // its reply and through the stored rows.
    void getLoftInfo_data();
    void getLoftInfo();
    void setLoftInfo_cacheThenStore();
    void setLoftInfo_emptyLoftNumber_cachedChangesLost();
    void setLoftInfo_apnAndLanguageChecked_data();
    void setLoftInfo_apnAndLanguageChecked();
    void params_data();
    void params();
    void queryLog_limit_data();
    void queryLog_limit();
    void getLogInfo_indexDefaultsAndPieces();
    void clearLog_data();
    void clearLog();
    void adjustGpsUtc_storesAndSets();
};

namespace {

// Command bytes of the requests sent below: firmware query, module mode, re-initialisation, tagged
// JSON call and authentication.
constexpr quint8 kFirmware = 0xC5;
constexpr quint8 kModule = 0xC6;
constexpr quint8 kInit = 0xC2;
constexpr quint8 kJson = 0xC0;
constexpr quint8 kAuth = 0xC1;

// The four bytes that open every deviceInfo answer in these tests, followed directly by the loft
// number's UTF-8 bytes.
QByteArray sysId()
{
    return QByteArray::fromHex("1A2B3C4D");
}

// The tables the device initialisation erases, in one text.
QString dataTables(SlaverFixture &f)
{
    // The four tables are joined with '#', so a change in any one of them alters the text. The
    // ORDER BY clauses keep repeated reads comparable, which lets initialise_refused compare the
    // text before and after.
    return f.scalar(QStringLiteral("select * from LOFTINFO")) + QLatin1Char('#')
        + f.scalar(QStringLiteral("select * from pigeon order by AssocNum")) + QLatin1Char('#')
        + f.scalar(QStringLiteral("select * from record order by AssocNum")) + QLatin1Char('#')
        + f.scalar(QStringLiteral("select * from race order by RaceCode"));
}

// Gives the clock a set-up loft, two pigeons, a race and one basketing. Initialisation then has
// rows to erase, and authentication after device info has a loft password to sign with.
void seedClock(SlaverFixture &f)
{
    f.seedLoft(QLatin1String(SlaverFixture::kLoftNum), QLatin1String(SlaverFixture::kPassword));
    f.addPigeon(QStringLiteral("P-1"), QStringLiteral("0A0B0C0D"));
    f.addPigeon(QStringLiteral("P-2"));
    f.addRace(QStringLiteral("R-1"), QStringLiteral("printed"));
    // Basketed 1000 before the fixture's club time, so the record row exists before any command
    // runs.
    f.basket(QStringLiteral("P-1"), QStringLiteral("R-1"), SlaverFixture::kClubTimeMs - 1000);
}

} // namespace

// Columns: the command byte, the frame data sent, the data expected back, and the module modes the
// link must have recorded. The firmware row sends nothing and records no mode.
void TestMorlanSlaver::firmwareAndModuleMode_data()
{
    QTest::addColumn<quint8>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QList<int>>("modes");
    QTest::newRow("firmware") << kFirmware << QByteArray() << QByteArray::fromHex("46300009") << QList<int>{};
    // Each module-mode row expects an empty answer and exactly one recorded mode.
    QTest::newRow("module mode 1") << kModule << QByteArray::fromHex("01") << QByteArray() << QList<int>{1};
    // Passed on as it came: the reader discards what it cannot use.
    QTest::newRow("module mode 3") << kModule << QByteArray::fromHex("03") << QByteArray() << QList<int>{3};
    // A missing data byte is recorded as mode 0 rather than refused; the status check below still
    // expects 0.
    QTest::newRow("module mode missing") << kModule << QByteArray() << QByteArray() << QList<int>{0};
}

void TestMorlanSlaver::firmwareAndModuleMode()
{
    QFETCH(quint8, command);
    QFETCH(QByteArray, data);
    SlaverFixture f;
    // exchange sends one request frame and parses one answer. received and sumOk together say that
    // a whole frame with a good check byte came back.
    const PcPeer::Answer answer = f.peer.exchange(command, data);
    QVERIFY(answer.received && answer.sumOk);
    QCOMPARE(answer.command, command);
    QCOMPARE(answer.address, PcPeer::kAddress);
    QCOMPARE(answer.status, quint8(0));
    // QTEST compares against the current row's "answer" column by name; the same happens for
    // "modes" below.
    QTEST(answer.data, "answer");
    QTEST(f.link.moduleModes, "modes");
}

// Text after the first zero byte never reaches the link, and an empty result from showTip means
// the clock wrote no answer frame.
void TestMorlanSlaver::showTip_textBeforeZeroByte_noReply()
{
    SlaverFixture f;
    MessageCapture capture;
    // The non-ASCII character also checks that the text is decoded as UTF-8.
    const QByteArray text = QStringLiteral("Dach für Tauben").toUtf8() + '\0' + "hidden";
    QVERIFY(f.peer.showTip(text).isEmpty());
    QCOMPARE(f.link.tips, QStringList{QStringLiteral("Dach für Tauben")});
    // The debug line shows the text in double quotes (which Qt escapes).
    QVERIFY(capture.contains(QStringLiteral("\\\"Dach für Tauben\\\"")));
}

// The empty-loft row exercises the case where the loft copy was never filled, so a later read goes
// back to storage.
void TestMorlanSlaver::deviceInfo_data()
{
    QTest::addColumn<QString>("loftNum");
    QTest::newRow("clock set up") << QStringLiteral("NL-1234");
    QTest::newRow("empty loft number") << QString();
}

void TestMorlanSlaver::deviceInfo()
{
    QFETCH(QString, loftNum);
    SlaverFixture f;
    f.seedLoft(loftNum, QStringLiteral("pw"));
    PcPeer::Answer answer = f.peer.deviceInfo();
    QCOMPARE(answer.status, quint8(0));
    // No separator or length byte sits between id and loft number, so an empty loft number leaves
    // only the four id bytes.
    QCOMPARE(answer.data, sysId() + loftNum.toUtf8());

    // Changed behind the service's back: a read copy stays, an unread one
    // (empty loft number) is read again.
    Storage::instance()->formatDevice(QStringLiteral("LATE-7"), QStringLiteral("pw"));
    answer = f.peer.deviceInfo();
    // For "NL-1234" the second answer still ends in NL-1234. For the empty row it ends in LATE-7,
    // the value formatDevice wrote.
    QCOMPARE(answer.data, sysId() + (loftNum.isEmpty() ? QByteArray("LATE-7") : loftNum.toUtf8()));
}

// Columns: challenge bytes, whether device info is asked first, the password the PC peer believes,
// and whether its digest check should agree. Without device info the clock signs with an empty
// password even when the loft has one.
void TestMorlanSlaver::authenticate_data()
{
    QTest::addColumn<QByteArray>("challenge");
    QTest::addColumn<bool>("infoFirst");
    QTest::addColumn<QString>("believedPassword");
    QTest::addColumn<bool>("matches");
    QTest::newRow("first in the stay: empty password")
        << QByteArray::fromHex("01020304") << false << QString() << true;
    QTest::newRow("first in the stay: the loft's password does not count")
        << QByteArray::fromHex("01020304") << false << QStringLiteral("s3cret") << false;
    // Only the first four of six bytes count, so this row passes exactly as the four-byte rows do.
    QTest::newRow("six bytes: the first four are the challenge")
        << QByteArray::fromHex("A1A2A3A4A5A6") << false << QString() << true;
    QTest::newRow("after device information: the loft's password")
        << QByteArray::fromHex("FFFEFDFC") << true << QStringLiteral("s3cret") << true;
}

void TestMorlanSlaver::authenticate()
{
    QFETCH(QByteArray, challenge);
    QFETCH(bool, infoFirst);
    QFETCH(QString, believedPassword);
    QFETCH(bool, matches);
    SlaverFixture f;
    // seedClock sets the loft password to kPassword; the s3cret rows expect that value.
    seedClock(f);
    if (infoFirst)
        f.peer.deviceInfo();
    f.peer.setPassword(believedPassword);
    const PcPeer::Answer answer = f.peer.authenticate(challenge);
    QCOMPARE(answer.status, quint8(0));
    // The answer is eight bytes for both four- and six-byte challenges.
    QCOMPARE(answer.data.size(), 8);
    // digestMatched reports whether the peer's own computation with believedPassword agreed with
    // the clock's answer.
    QCOMPARE(f.peer.digestMatched(), matches);
    // A matching digest must also yield a working key: a tagged getParams has to come back
    // answered. Returning when replies is false stops the test at the first bad reply.
    if (matches) // both ends hold the same session key
        if (!f.replies(R"({"method":"getParams"})", R"({"result":{"userMode":2}})"))
        return;
}

void TestMorlanSlaver::authenticate_shortChallenge_keepsTheKey()
{
    SlaverFixture f;
    // The argument picks whether device info (0xC3) comes before authentication (0xC1), as the
    // initialise rows name it.
    f.openSession(false);
    // Three bytes are fewer than a challenge needs. The clock answers 0x50, the same status the
    // 3-byte JSON row and the 255-byte reply row expect.
    QCOMPARE(f.peer.exchange(kAuth, QByteArray::fromHex("010203")).status, quint8(0x50));
    // The key set up by openSession is still in force after the refused challenge.
    if (!f.replies(R"({"method":"getParams"})", R"({"result":{"userMode":2}})"))
        return;
}

// The PC peer's console as a person at the simulated device uses it: a PC
// that does not know the clock's id cannot check the answer and says why;
// once info has told it the id (and it knows the loft's password, which the
// clock signs with from then on), the answer checks.
void TestMorlanSlaver::authenticate_peerConsoleLearnsTheIdWithInfo()
{
    SlaverFixture f;
    seedClock(f);
    // An all-zero id stands for a peer that has not yet asked for device info.
    f.peer.setSystemId(QStringLiteral("00000000")); // a PC that has not asked yet
    PcPeerConsole console(&f.peer);
    bool quit = false;
    // execute returns the console's answer line. quit must stay false through every verb used
    // here.
    const QString unknown = console.execute(QStringLiteral("auth 01020304"), &quit);
    QVERIFY2(unknown.startsWith(QLatin1String("auth digest-mismatch key ")) && unknown.contains(QLatin1String("info learns the id")),
             qPrintable(unknown));
    // The info line prints the link's system id in hex and the loft number, and from then on the
    // console knows the id.
    QCOMPARE(console.execute(QStringLiteral("info"), &quit),
             QStringLiteral("sysid %1 loft %2").arg(f.link.systemIdHex, QLatin1String(SlaverFixture::kLoftNum)));
    QCOMPARE(console.execute(QStringLiteral("password ") + QLatin1String(SlaverFixture::kPassword), &quit),
             QStringLiteral("ok"));
    // The second auth has both the id and the loft password, so the digest now checks.
    QVERIFY(console.execute(QStringLiteral("auth 05060708"), &quit).startsWith(QLatin1String("auth ok key ")));
    QVERIFY(!quit);
}

// dataBytes is the size of the frame data the console would send, and fits says whether that is
// within the 255 a length byte can count.
void TestMorlanSlaver::peerConsole_requestOverAFrame_refusedAndNotSent_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("dataBytes"); // the frame's data: a call's text and its tag, a tip's text
    QTest::addColumn<bool>("fits");
    QTest::newRow("json, a full frame") << "json" << 255 << true;
    QTest::newRow("json, a byte more") << "json" << 256 << false;
    QTest::newRow("json, past two frames") << "json" << 600 << false;
    // The faulty-call verb goes through the same length check and is refused before anything is
    // sent.
    QTest::newRow("faulty call, a byte more") << "faulty badsum" << 256 << false;
    QTest::newRow("tip, a full frame") << "tip" << 255 << true;
    QTest::newRow("tip, a byte more") << "tip" << 256 << false;
}

// The length byte of a request counts its data bytes, so one frame holds
// 255 of them: the console sends a call or a tip that fills a frame whole,
// and refuses a longer one, saying so, rather than send a frame whose
// length byte wrapped (which the clock rejects as a bad check byte).
void TestMorlanSlaver::peerConsole_requestOverAFrame_refusedAndNotSent()
{
    QFETCH(QString, verb);
    QFETCH(int, dataBytes);
    QFETCH(bool, fits);
    SlaverFixture f;
    seedClock(f);
    f.openSession(false);
    f.link.sent.clear();
    const bool tip = verb == QLatin1String("tip");
    // A call is padded JSON whose pad string grows with the row; a tip is plain text starting
    // "Loft ".
    const QByteArray head = tip ? QByteArray("Loft ") : QByteArray(R"({"method":"getParams","pad":")");
    const QByteArray tail = tip ? QByteArray() : QByteArray(R"("})");
    // For a call, kTagBytes of the frame data are the tag appended to the text. For the 255 row
    // the text is therefore 255 minus kTagBytes bytes, and the x-padding fills what head and tail
    // leave.
    const int textBytes = dataBytes - (tip ? 0 : PcPeer::kTagBytes);
    const QByteArray text = head + QByteArray(textBytes - head.size() - tail.size(), 'x') + tail;
    MessageCapture capture;
    PcPeerConsole console(&f.peer);
    bool quit = false;
    const QString answer = console.execute(verb + QLatin1Char(' ') + QString::fromLatin1(text), &quit);
    // No "crc error" in the log shows that no frame with a wrapped length byte reached the clock's
    // parser.
    QVERIFY(!capture.contains(QStringLiteral("crc error")));
    if (!fits) {
        QVERIFY2(answer.startsWith(QLatin1String("error: ")) && answer.contains(QString::number(dataBytes))
                     && answer.contains(QLatin1String("at most 255")) && answer.contains(QLatin1String("nothing sent")),
                 qPrintable(answer));
        // sent was cleared after the session opened, so an empty buffer means the refused request
        // never went out.
        QCOMPARE(f.link.sent, QByteArray());
        return;
    }
    // The sent frame's byte at index 3 is its length byte, equal to the full 255 on the fitting
    // rows.
    QCOMPARE(quint8(f.link.sent.at(3)), quint8(dataBytes));
    if (tip) {
        QCOMPARE(answer, QStringLiteral("ok"));
        QCOMPARE(f.link.tips, QStringList{QString::fromLatin1(text)});
    } else {
        QCOMPARE(answer, QStringLiteral(R"({"result":{"userMode":2}})"));
    }
}

// body is "loftNum,password". The last two columns are what LOFTINFO must hold afterwards.
void TestMorlanSlaver::initialise_data()
{
    QTest::addColumn<bool>("info");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("loftNum");
    QTest::addColumn<QString>("password");
    QTest::newRow("after 0xC1 and 0xC3") << true << QByteArray("NEW-9,pw2") << "NEW-9" << "pw2";
    QTest::newRow("0xC1 only: tag without system id") << false << QByteArray("NEW-9,pw2") << "NEW-9" << "pw2";
    QTest::newRow("empty password") << true << QByteArray("NEW-9,") << "NEW-9" << "";
    // The explicit size 19 keeps the zero bytes. Each field is cut at its zero byte, so "NEW-9\0x"
    // becomes NEW-9 and "pw2\0y" becomes pw2, and the third field "extra" is dropped.
    QTest::newRow("fields end at a zero byte, more fields ignored")
        << true << QByteArray("NEW-9\0x,pw2\0y,extra", 19) << "NEW-9" << "pw2";
    // Single quotes are stored as written, which the select below checks.
    QTest::newRow("quote in the loft number") << true << QByteArray("O'NEIL,p'w") << "O'NEIL" << "p'w";
}

void TestMorlanSlaver::initialise()
{
    QFETCH(bool, info);
    QFETCH(QByteArray, body);
    QFETCH(QString, loftNum);
    QFETCH(QString, password);
    SlaverFixture f;
    seedClock(f);
    // A request with id 42 first, so the init reply below carries that id back.
    if (!f.replies(R"({"method":"getParams","id":42})", R"({"id":42,"result":{"userMode":2}})"))
        return;
    // Whether device info came first changes the tag initialise computes, per the row names "after
    // 0xC1 and 0xC3" and "0xC1 only".
    f.openSession(info);
    f.db.root().clearBoardCommands(); // the start-up's own flushes
    // initialise sends kInit with the body and its tag and reads the JSON reply.
    const PcPeer::JsonReply reply = f.peer.initialise(body);
    QVERIFY(reply.tagOk);
    const QByteArray nullWithId = R"({"id":42,"result":null})";
    QCOMPARE(reply.text, nullWithId);
    // One row with Id 1, the new loft number and the new password.
    QCOMPARE(f.scalar(QStringLiteral("select Id,LoftNum,Password from LOFTINFO")),
             QStringLiteral("1|%1|%2").arg(loftNum, password));
    // The sum of the three counts is 0 only if pigeons, records and races were all erased.
    QCOMPARE(f.scalar(QStringLiteral("select (select count(*) from pigeon)+(select count(*) from record)"
                                     "+(select count(*) from race)")),
             QStringLiteral("0"));
    // Exactly one reflush and one sync after the flushes cleared above.
    QCOMPARE(f.link.reflushCount, 1);
    QCOMPARE(f.syncCount(), 1);
    // The loft copy was reset: the next use reads the new row.
    QCOMPARE(f.peer.deviceInfo().data, sysId() + loftNum.toUtf8());
}

// tag is "wrong" (last tag byte flipped), "with id" (tag includes a system id the session never
// learned) or "good".
void TestMorlanSlaver::initialise_refused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("wrong tag") << QByteArray("NEW-9,pw") << "wrong"
                               << QByteArray(R"({"error":1285,"result":"MD5 Error!"})");
    // The peer tags with an id while the clock, whose session had no 0xC3, expects none.
    QTest::newRow("system id in the tag without 0xC3 in the stay")
        << QByteArray("NEW-9,pw") << "with id" << QByteArray(R"({"error":1285,"result":"MD5 Error!"})");
    // Without a comma the body cannot be split, and the refusal differs from the tag refusals.
    QTest::newRow("no comma") << QByteArray("NEW-9") << "good"
                              << QByteArray(R"({"error":1287,"result":"Unknown exception!"})");
    QTest::newRow("empty loft number") << QByteArray(",pw") << "good"
                                       << QByteArray(R"({"error":285212672,"result":"Loft Number is empty!"})");
}

void TestMorlanSlaver::initialise_refused()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, tag);
    SlaverFixture f;
    seedClock(f);
    const QString before = dataTables(f);
    // Only the "with id" row opens its session without device info.
    f.openSession(tag != QLatin1String("with id"));
    if (tag == QLatin1String("with id"))
        f.peer.setLearnedSystemId(sysId());
    f.db.root().clearBoardCommands();
    QByteArray frameData = body + f.peer.initTag(body);
    if (tag == QLatin1String("wrong"))
        frameData[frameData.size() - 1] = char(frameData.back() ^ 0x01);
    // The kInit frame is built and sent directly, so the deliberately broken tag goes out
    // unchanged.
    const PcPeer::JsonReply reply = f.peer.readJson(f.peer.exchange(kInit, frameData));
    // Refusals still arrive as tagged JSON whose tag checks.
    QVERIFY(reply.tagOk);
    QTEST(reply.text, "reply");
    // Nothing is erased and nothing is reflushed, yet one sync still happens, unlike the five-byte
    // case below.
    QCOMPARE(dataTables(f), before);
    QCOMPARE(f.link.reflushCount, 0);
    QCOMPARE(f.syncCount(), 1);
}

void TestMorlanSlaver::initialise_lengthByte5_0x50WithoutSync()
{
    SlaverFixture f;
    seedClock(f);
    f.openSession();
    f.db.root().clearBoardCommands();
    // Five data bytes get status 0x50 with no JSON reply, no sync, and the loft number left at its
    // seeded value.
    QCOMPARE(f.peer.exchange(kInit, QByteArray("A,xyz")).status, quint8(0x50));
    QCOMPARE(f.syncCount(), 0);
    QCOMPARE(f.scalar(QStringLiteral("select LoftNum from LOFTINFO")), QStringLiteral("NL-1234"));
}

// Each row sends raw bytes and states whether any answer frame may come back.
void TestMorlanSlaver::foreignFrames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("answered");
    const QByteArray good = PcPeer::requestFrame(PcPeer::kAddress, kFirmware, QByteArray());
    QByteArray badSum = good;
    // Adding one to the check byte keeps the length but breaks the sum.
    badSum[badSum.size() - 1] = char(badSum.back() + 1);
    QTest::newRow("address 0x56") << PcPeer::requestFrame(0x56, kFirmware, QByteArray()) << false;
    QTest::newRow("command 0xC7") << PcPeer::requestFrame(PcPeer::kAddress, 0xC7, QByteArray()) << false;
    QTest::newRow("bad sum") << badSum << false;
    // chopped(1) drops the check byte, so the frame never completes.
    QTest::newRow("cut short") << good.chopped(1) << false;
    QTest::newRow("address 0x21 is the clock too") << PcPeer::requestFrame(0x21, kFirmware, QByteArray()) << true;
    // The six leading bytes are skipped until the start byte of the good frame.
    QTest::newRow("garbage before the start byte") << QByteArray("\x00\x33\xFF zz", 6) + good << true;
}

void TestMorlanSlaver::foreignFrames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, answered);
    SlaverFixture f;
    // sendExpectingSilence returns whatever the clock wrote, which is empty when it stayed silent.
    const QByteArray heard = f.peer.sendExpectingSilence(bytes);
    if (!answered) {
        QCOMPARE(heard, QByteArray());
        return;
    }
    // Ten bytes: five before the four firmware data bytes and one after them.
    QCOMPARE(heard.size(), 10);
    QCOMPARE(heard.mid(5, 4), QByteArray::fromHex("46300009"));
}

void TestMorlanSlaver::noiseWithoutStartByte_onePollSkipsABoundedRun()
{
    // A line that always has bytes waiting, none of them a start byte: each
    // poll gives the line back after a bounded run, so the link thread sees
    // a mode change between polls.
    SlaverFixture f;
    constexpr int kNoiseBytes = 100000;
    // 100000 bytes of 0x55, none of them a start byte.
    f.link.port.queueInput(QByteArray(kNoiseBytes, char(0x55)));
    f.link.handler().parseRequest();
    // skipped = 100000 minus what is still waiting. It must be at least 1 and at most 1000, so one
    // poll neither stalls nor drains the line.
    const int skipped = kNoiseBytes - f.link.port.inputWaiting();
    QVERIFY2(skipped > 0 && skipped <= 1000, qPrintable(QString::number(skipped)));
    // Noise produces no answer bytes.
    QVERIFY(f.link.port.written().isEmpty());
}

// extra 0 gives a reply of exactly 254 data bytes. extra 1 gives 255, which is refused with 0x50
// and no data.
void TestMorlanSlaver::replyLimit_data()
{
    QTest::addColumn<int>("extra");
    QTest::addColumn<quint8>("status");
    QTest::newRow("254 data bytes") << 0 << quint8(0);
    QTest::newRow("255 data bytes") << 1 << quint8(0x50);
}

void TestMorlanSlaver::replyLimit()
{
    QFETCH(int, extra);
    SlaverFixture f;
    f.seedLoft(QStringLiteral("NL-1"), QString());
    // The owner's name sized so that text and tag fill the frame exactly.
    const int frame = int(QByteArray(R"({"result":{"ownerName":""}})").size()) + 4;
    LoftInfo loft;
    Storage::instance()->readLoftInfo(&loft);
    loft.ownerName = QString(254 - frame + extra, QLatin1Char('x'));
    Storage::instance()->saveLoftInfo(&loft);
    // No session is opened, and fields sits beside the method rather than under params.
    const PcPeer::JsonReply reply = f.peer.call(R"({"method":"getLoftInfo","fields":["ownerName"]})");
    QVERIFY(reply.answer.received && reply.answer.sumOk);
    QTEST(reply.answer.status, "status");
    if (extra == 0) {
        QCOMPARE(reply.answer.data.size(), 254);
        QVERIFY(reply.ok());
    } else {
        QVERIFY(reply.answer.data.isEmpty());
    }
}

// session says whether authentication runs first. tag is "raw" (no tag, status only), "keyed" (the
// peer's own tag via f.json), "wrong" (keyed with one bit flipped) or "alone" (first four MD5
// bytes of the text). reply is the JSON or "status" plus the hex status.
void TestMorlanSlaver::envelope_data()
{
    QTest::addColumn<bool>("session");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("reply");
    const QByteArray userMode = R"({"result":{"userMode":2}})";
    const QByteArray getParams = R"({"method":"getParams"})";
    // Three bytes are too short for text and tag, giving status 50 in hex.
    QTest::newRow("3 data bytes") << false << "raw" << QByteArray("abc") << QByteArray("status 50");
    QTest::newRow("wrong last tag byte") << true << "wrong" << getParams << QByteArray("status 51");
    // Before authentication the peer's keyed tag is taken over the text alone, and the clock
    // accepts it.
    QTest::newRow("before 0xC1: tags over the text alone") << false << "keyed" << getParams << userMode;
    QTest::newRow("after 0xC1: tags keyed") << true << "keyed" << getParams << userMode;
    // Once a session exists, the unkeyed MD5 tag is refused with 0x51.
    QTest::newRow("after 0xC1: a tag over the text alone") << true << "alone" << getParams
                                                           << QByteArray("status 51");
    // The method name matches in any case, the params object supplies the fields, and the id is
    // echoed.
    QTest::newRow("method in capitals")
        << true << "keyed" << QByteArray(R"({"method":"GETLOFTINFO","params":{"fields":["loftNum"]},"id":1})")
        << QByteArray(R"({"id":1,"result":{"loftNum":"NL-1234"}})");
    QTest::newRow("parameters beside the method")
        << true << "keyed" << QByteArray(R"({"method":"getLoftInfo","fields":["loftNum"],"id":5})")
        << QByteArray(R"({"id":5,"result":{"loftNum":"NL-1234"}})");
    // With params not an object, the reply matches a plain getParams with no fields.
    QTest::newRow("params not an object") << true << "keyed"
                                          << QByteArray(R"({"method":"getParams","params":7,"fields":["gsmNet"]})")
                                          << userMode;
    // A top-level array counts as a request without a method, while a bare number or string fails
    // to parse.
    QTest::newRow("array") << true << "keyed" << QByteArray(R"([{"method":"getParams"}])")
                           << QByteArray(R"({"error":1284,"result":"Method is null"})");
    QTest::newRow("number") << true << "keyed" << QByteArray("5")
                            << QByteArray(R"({"error":1284,"result":"Json parse falied!"})");
    QTest::newRow("string") << true << "keyed" << QByteArray(R"("getParams")")
                            << QByteArray(R"({"error":1284,"result":"Json parse falied!"})");
    QTest::newRow("cut JSON") << true << "keyed" << QByteArray(R"({"method":"getPar)")
                              << QByteArray(R"({"error":1284,"result":"Json parse falied!"})");
    QTest::newRow("no method") << true << "keyed" << QByteArray(R"({"id":3})")
                               << QByteArray(R"({"error":1284,"result":"Method is null"})");
    QTest::newRow("null method") << true << "keyed" << QByteArray(R"({"method":null,"id":3})")
                                 << QByteArray(R"({"error":1284,"result":"Method is null"})");
    // An unknown method gets no reply at all, hence the empty expected text.
    QTest::newRow("unknown method: silence") << true << "keyed" << QByteArray(R"({"method":"formatDisk","id":4})")
                                             << QByteArray();
    QTest::newRow("duplicate keys: the last wins")
        << true << "keyed" << QByteArray(R"({"method":"getLoftInfo","method":"getParams"})") << userMode;
    // Reply keys come out in ascending order, so id sits between error and result.
    QTest::newRow("error with id") << true << "keyed" << QByteArray(R"({"method":"savePigeon","id":7})")
                                   << QByteArray(R"({"error":1280,"id":7,"result":"AssocNum is null!"})");
    // count -1 clears nothing (see clearLog), and with no id or a null id the reply has no id key.
    QTest::newRow("null result, no id") << true << "keyed" << QByteArray(R"({"method":"clearLog","count":-1})")
                                        << QByteArray(R"({"result":null})");
    QTest::newRow("null id") << true << "keyed" << QByteArray(R"({"method":"clearLog","count":-1,"id":null})")
                             << QByteArray(R"({"result":null})");
    // A structured id is echoed with its object keys sorted: b before a in the request, a before b
    // in the reply.
    QTest::newRow("structured id, keys ascending")
        << true << "keyed" << QByteArray(R"({"method":"clearLog","count":-1,"id":{"b":[1,"x"],"a":true}})")
        << QByteArray(R"({"id":{"a":true,"b":[1,"x"]},"result":null})");
    // A string index is read as 0, and with no logs seeded index 0 overflows.
    QTest::newRow("wrong value type: \"abc\" as an index is 0")
        << true << "keyed" << QByteArray(R"({"method":"getLogInfo","index":"abc"})")
        << QByteArray(R"({"error":1287,"result":"Index overflow!"})");
}

void TestMorlanSlaver::envelope()
{
    QFETCH(bool, session);
    QFETCH(QString, tag);
    QFETCH(QByteArray, text);
    SlaverFixture f;
    // The loft password is empty, so the loft's password does not change the tags.
    f.seedLoft(QLatin1String(SlaverFixture::kLoftNum), QString());
    if (session)
        f.openSession(false);
    QByteArray reply;
    if (tag == QLatin1String("raw")) {
        // The status is printed in hex without a prefix, so 0x50 becomes "status 50".
        reply = "status " + QByteArray::number(f.peer.exchange(kJson, text).status, 16);
    } else if (tag == QLatin1String("keyed")) {
        // f.json tags with the peer's current key and returns the reply text.
        reply = f.json(text);
    } else {
        QByteArray bytes = tag == QLatin1String("alone")
            ? QCryptographicHash::hash(text, QCryptographicHash::Md5).left(4)
            : f.peer.jsonTag(text);
        if (tag == QLatin1String("wrong"))
            bytes[3] = char(bytes[3] ^ 0x80);
        // callTagged sends the text with exactly the tag given, so wrong tags reach the clock
        // unchanged.
        const PcPeer::JsonReply answer = f.peer.callTagged(text, bytes);
        reply = "status " + QByteArray::number(answer.answer.status, 16);
    }
    QTEST(reply, "reply");
}

void TestMorlanSlaver::requestId_keptUntilTheNextParsedRequest()
{
    SlaverFixture f;
    f.openSession(false);
    // Sets the remembered id to 9.
    if (!f.replies(R"({"method":"getParams","id":9})", R"({"id":9,"result":{"userMode":2}})"))
        return;
    const QByteArray broken = R"({"method":)";
    const QByteArray failedWithId9 = R"({"error":1284,"id":9,"result":"Json parse falied!"})";
    // A request that fails to parse carries no id of its own, so the reply reuses 9.
    QCOMPARE(f.json(broken), failedWithId9);
    // A request whose tag fails changes nothing, not even the id.
    const QByteArray other = R"({"method":"getParams","id":10})";
    QByteArray wrongTag = f.peer.jsonTag(other);
    wrongTag[0] = char(wrongTag[0] ^ 0x01);
    // 0x51 for the bad tag, and the clock does not parse the text.
    QCOMPARE(f.peer.callTagged(other, wrongTag).answer.status, quint8(0x51));
    // Still 9: id 10 was never taken.
    QCOMPARE(f.json(broken), failedWithId9);
    // An unknown method is not answered, but its id is taken.
    if (!f.replies(R"({"method":"noSuch","id":"eleven"})", QByteArray()))
        return;
    // The string id "eleven" from the unanswered request is echoed by the next error.
    f.replies(R"({"method":null})", R"({"error":1284,"id":"eleven","result":"Method is null"})");
}

void TestMorlanSlaver::replyText_sevenEscapesAndUtf8()
{
    SlaverFixture f;
    f.seedLoft(QLatin1String(SlaverFixture::kLoftNum), QString());
    f.openSession(false);
    if (!f.replies(R"({"method":"setLoftInfo","ownerName":"q\"b\\t\t\u0001é\n","id":3})", R"({"id":3,"result":null})"))
        return;
    // In the reply the quote, backslash, tab and newline are escaped, while 0x01 and é are written
    // raw, é as UTF-8.
    const QByteArray expected = QByteArray(R"({"result":{"ownerName":"q\"b\\t\t)") + '\x01'
        + QStringLiteral("é").toUtf8() + QByteArray(R"(\n"}})");
    if (!f.replies(R"({"method":"getLoftInfo","fields":["ownerName"]})", expected))
        return;
    // The table holds the unescaped characters.
    QCOMPARE(f.scalar(QStringLiteral("select OwnerName from LOFTINFO")),
             QStringLiteral("q\"b\\t\t\x01é\n"));
}

// The reply object's keys are sorted (clubCode, initFlag, loftNum, ownerName, password) regardless
// of the order they were requested in.
void TestMorlanSlaver::getLoftInfo_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("listed fields") << QByteArray(R"({"method":"getLoftInfo","fields":["loftNum","initFlag","password","ownerName","clubCode"]})")
                                   << QByteArray(R"({"result":{"clubCode":"C7","initFlag":true,"loftNum":"NL-1234","ownerName":"Jan","password":""}})");
    // Field names match in any case, and the reply key is spelled as requested.
    QTest::newRow("names in any case, kept as written")
        << QByteArray(R"({"method":"getLoftInfo","fields":["LOFTNUM"]})")
        << QByteArray(R"({"result":{"LOFTNUM":"NL-1234"}})");
    // An unknown field is answered with null instead of an error.
    QTest::newRow("unknown field") << QByteArray(R"({"method":"getLoftInfo","fields":["nosuch"]})")
                                   << QByteArray(R"({"result":{"nosuch":null}})");
    // Missing or empty fields both give an empty result object.
    QTest::newRow("no fields") << QByteArray(R"({"method":"getLoftInfo"})") << QByteArray(R"({"result":{}})");
    QTest::newRow("empty fields") << QByteArray(R"({"method":"getLoftInfo","fields":[]})")
                                  << QByteArray(R"({"result":{}})");
}

void TestMorlanSlaver::getLoftInfo()
{
    QFETCH(QByteArray, request);
    SlaverFixture f;
    f.seedLoft(QLatin1String(SlaverFixture::kLoftNum), QLatin1String(SlaverFixture::kPassword));
    f.openSession();
    QTEST(f.json(request), "reply");
}

void TestMorlanSlaver::setLoftInfo_cacheThenStore()
{
    SlaverFixture f;
    f.seedLoft(QLatin1String(SlaverFixture::kLoftNum), QLatin1String(SlaverFixture::kPassword));
    const QString row = QStringLiteral("select LoftNum,Password,OwnerName,City,TimeZone from LOFTINFO");
    const QString before = f.scalar(row);
    f.openSession();
    // cache:true changes the working copy and UTC::_timezone but leaves the table as it was.
    if (!f.replies(R"({"method":"setLoftInfo","cache":true,"timeZone":3600,"ownerName":"Piet"})", R"({"result":null})"))
        return;
    QCOMPARE(int(UTC::_timezone), 3600);
    QCOMPARE(f.scalar(row), before);
    // getLoftInfo reads the cached values.
    if (!f.replies(R"({"method":"getLoftInfo","fields":["ownerName","timeZone"]})", R"({"result":{"ownerName":"Piet","timeZone":3600}})"))
        return;

    // Without cache the working copy is stored, with the cached name and time zone. loftNum and
    // password in this request are not taken, so the row keeps NL-1234 and s3cret.
    if (!f.replies(R"({"method":"setLoftInfo","city":"Gent","loftNum":"HIJACK","password":"x"})", R"({"result":null})"))
        return;
    QCOMPARE(f.scalar(row), QStringLiteral("NL-1234|s3cret|Piet|Gent|3600"));
}

void TestMorlanSlaver::setLoftInfo_emptyLoftNumber_cachedChangesLost()
{
    SlaverFixture f;
    f.seedLoft(QString(), QString());
    f.openSession();
    // With an empty loft number the cached name is accepted but does not survive: the next read
    // shows an empty name and initFlag false.
    if (!f.replies(R"({"method":"setLoftInfo","cache":true,"ownerName":"Piet"})", R"({"result":null})"))
        return;
    if (!f.replies(R"({"method":"getLoftInfo","fields":["ownerName","initFlag"]})", R"({"result":{"initFlag":false,"ownerName":""}})"))
        return;
}

void TestMorlanSlaver::setLoftInfo_apnAndLanguageChecked_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    // scalar joins the three columns with '|'; "seeded" is the row set up below.
    QTest::addColumn<QString>("stored"); // Apn|Language|OwnerName afterwards
    const QByteArray apnRefused = R"({"error":1280,"result":"Invalid APN!"})";
    const QByteArray langRefused = R"({"error":1280,"result":"Invalid language!"})";
    const QString seeded = QStringLiteral("web|EN|");
    // Each refused row keeps the seeded values, so an ownerName in the same request is not taken
    // either.
    QTest::newRow("apn with quotes") << QByteArray(R"({"method":"setLoftInfo","apn":"in\"ter'net","ownerName":"X"})")
                                     << apnRefused << seeded;
    QTest::newRow("apn with a comma-split quote")
        << QByteArray(R"({"method":"setLoftInfo","apn":"internet,us\"er,pw"})") << apnRefused << seeded;
    QTest::newRow("apn with a control character")
        << QByteArray(R"({"method":"setLoftInfo","apn":"inter\rnet"})") << apnRefused << seeded;
    QTest::newRow("apn of 200 characters")
        << QByteArray(R"({"method":"setLoftInfo","apn":")") + QByteArray(200, 'a') + QByteArray(R"("})")
        << apnRefused << seeded;
    QTest::newRow("language out of its folder")
        << QByteArray(R"({"method":"setLoftInfo","language":"../../etc/x","ownerName":"X"})") << langRefused << seeded;
    QTest::newRow("language with a blank") << QByteArray(R"({"method":"setLoftInfo","Language":"E N"})")
                                           << langRefused << seeded;
    QTest::newRow("language the clock does not offer")
        << QByteArray(R"({"method":"setLoftInfo","language":"ZZ","ownerName":"X"})") << langRefused << seeded;
    QTest::newRow("language in lower case") << QByteArray(R"({"method":"setLoftInfo","language":"de"})")
                                            << langRefused << seeded;
    // A comma-separated apn with user and password and an offered upper-case language are accepted
    // together with the name.
    QTest::newRow("apn, user and password; a language")
        << QByteArray(R"({"method":"setLoftInfo","apn":"internet,user,pw","language":"DE","ownerName":"X"})")
        << QByteArray(R"({"result":null})") << QStringLiteral("internet,user,pw|DE|X");
}

// Settings that end up in an AT command or a file path are checked before
// any field is taken: a refused request changes nothing, not even the
// working copy.
void TestMorlanSlaver::setLoftInfo_apnAndLanguageChecked()
{
    QFETCH(QByteArray, request);
    SlaverFixture f;
    f.seedLoft(QLatin1String(SlaverFixture::kLoftNum), QLatin1String(SlaverFixture::kPassword));
    // Seeds Apn, Language and an empty OwnerName before the session, which are the values the
    // refused rows expect to find.
    QVERIFY(f.db.exec(QStringLiteral("update LOFTINFO set Apn='web',Language='EN',OwnerName=''")));
    f.openSession();
    QTEST(f.json(request), "reply");
    QTEST(f.scalar(QStringLiteral("select Apn,Language,OwnerName from LOFTINFO")), "stored");
    // getLoftInfo must report the table's language, so a refusal also left the working copy
    // unchanged.
    if (!f.replies(R"({"method":"getLoftInfo","fields":["language"]})", R"({"result":{"language":")"
                   + f.scalar(QStringLiteral("select Language from LOFTINFO")).toUtf8() + R"("}})"))
        return;
}

void TestMorlanSlaver::params_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("stored");
    // Rows are ordered by id and joined with ';'; the quote in net'1 must survive storage.
    const QString seeded = QStringLiteral("gsmNet|net'1;userMode|5");
    // fields [] and a missing fields list both answer with userMode only.
    QTest::newRow("getParams, fields []") << QByteArray(R"({"method":"getParams","fields":[]})")
                                          << QByteArray(R"({"result":{"userMode":5}})") << seeded;
    QTest::newRow("getParams, fields missing") << QByteArray(R"({"method":"getParams"})")
                                               << QByteArray(R"({"result":{"userMode":5}})") << seeded;
    QTest::newRow("getParams gsmNet") << QByteArray(R"({"method":"getParams","fields":["gsmNet"]})")
                                      << QByteArray(R"({"result":{"gsmNet":"net'1"}})") << seeded;
    // Names are matched exactly, so GSMNET is skipped and only userMode comes back.
    QTest::newRow("getParams, exact names")
        << QByteArray(R"({"method":"getParams","fields":["GSMNET","userMode"]})")
        << QByteArray(R"({"result":{"userMode":5}})") << seeded;
    // An empty params object is answered null, and afterwards userMode holds 2.
    QTest::newRow("setParams {}") << QByteArray(R"({"method":"setParams","params":{}})")
                                  << QByteArray(R"({"result":null})") << QStringLiteral("gsmNet|net'1;userMode|2");
    // The operator code reaches an AT command: only a numeric code is taken,
    // and a refused request changes nothing.
    QTest::newRow("setParams, a quote in gsmNet, refused")
        << QByteArray(R"({"method":"setParams","userMode":4,"gsmNet":"x' OR '1'='1"})")
        << QByteArray(R"({"error":1280,"result":"Invalid operator code!"})") << seeded;
    QTest::newRow("setParams, control character in gsmNet, refused")
        << QByteArray(R"({"method":"setParams","gsmNet":"26201\r"})")
        << QByteArray(R"({"error":1280,"result":"Invalid operator code!"})") << seeded;
    // A numeric operator code is stored together with the new userMode.
    QTest::newRow("setParams, an operator code")
        << QByteArray(R"({"method":"setParams","userMode":4,"gsmNet":"26201"})")
        << QByteArray(R"({"result":null})") << QStringLiteral("gsmNet|26201;userMode|4");
    // UserMode with a capital is not taken, so the seeded 5 stays.
    QTest::newRow("setParams, exact names") << QByteArray(R"({"method":"setParams","UserMode":4})")
                                            << QByteArray(R"({"result":null})") << seeded;
}

void TestMorlanSlaver::params()
{
    QFETCH(QByteArray, request);
    SlaverFixture f;
    // Seeded directly in storage before the session opens.
    Storage::instance()->setParam(QStringLiteral("userMode"), QStringLiteral("5"));
    Storage::instance()->setParam(QStringLiteral("gsmNet"), QStringLiteral("net'1"));
    f.openSession();
    QTEST(f.json(request), "reply");
    QTEST(f.scalar(QStringLiteral("select id,val from APPPARAMS where id in ('userMode','gsmNet') order by id")),
          "stored");
}

// A limit of 0, a negative limit or one over 100 all give 100. logId 140 counts the 10 logs after
// it, 141 to 150.
void TestMorlanSlaver::queryLog_limit_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("count");
    QTest::newRow("limit 0") << QByteArray(R"({"method":"queryLog","limit":0})") << 100;
    QTest::newRow("limit -5") << QByteArray(R"({"method":"queryLog","limit":-5})") << 100;
    QTest::newRow("limit 500") << QByteArray(R"({"method":"queryLog","limit":500})") << 100;
    QTest::newRow("limit 3") << QByteArray(R"({"method":"queryLog","limit":3})") << 3;
    QTest::newRow("after log id 140") << QByteArray(R"({"method":"queryLog","logId":140})") << 10;
}

void TestMorlanSlaver::queryLog_limit()
{
    QFETCH(QByteArray, request);
    QFETCH(int, count);
    SlaverFixture f;
    // 150 logs with ids 1 to 150, as checked just below.
    f.addLogs(150);
    QCOMPARE(f.scalar(QStringLiteral("select min(logId),max(logId) from log")), QStringLiteral("1|150"));
    // The result is just the count, e.g. {"result":3} for limit 3.
    const QByteArray counted = QByteArray(R"({"result":)") + QByteArray::number(count) + '}';
    QCOMPARE(f.json(request), counted);
    // Newest first.
    if (!f.replies(R"({"method":"getLogInfo","index":0,"fields":["logId"]})", R"({"result":{"logId":150}})"))
        return;
}

void TestMorlanSlaver::getLogInfo_indexDefaultsAndPieces()
{
    SlaverFixture f;
    f.addLogs(2);
    QString details;
    for (int piece = 0; piece < 5; ++piece)
        details += QString(piece < 4 ? 150 : 100, QLatin1Char('a' + piece));
    // The third log, so both its id and its type are 3.
    Storage::instance()->insertLog(3, details);
    if (!f.replies(R"({"method":"queryLog"})", R"({"result":3})"))
        return;
    // Only indices 0 to 2 exist, so 3 and -1 both overflow.
    for (const char *index : {"3", "-1"}) {
        if (!f.replies(QByteArray(R"({"method":"getLogInfo","index":)") + index + "}",
                       R"({"error":1287,"result":"Index overflow!"})"))
            return;
    }
    const PcPeer::JsonReply reply = f.peer.call(R"({"method":"getLogInfo","index":0})");
    QVERIFY(reply.ok());
    const QVariantMap fields = reply.result().toMap();
    // Without fields the reply gives the id, the time, the type and only the first piece of the
    // text.
    QCOMPARE(fields.keys(), (QStringList{"logId", "logInfo0", "logTime", "logType"}));
    QCOMPARE(fields.value("logId").toInt(), 3);
    QCOMPARE(fields.value("logType").toInt(), 3);
    QCOMPARE(fields.value("logInfo0").toString(), details.left(150));
    for (int piece = 1; piece < 5; ++piece) {
        const QByteArray name = "logInfo" + QByteArray::number(piece);
        const PcPeer::JsonReply more =
            f.peer.call(R"({"method":"getLogInfo","index":0,"fields":["infoLen",")" + name + R"("]})");
        QVERIFY(more.ok());
        // infoLen is the full text length, 700.
        QCOMPARE(more.result().toMap().value("infoLen").toInt(), 700);
        // Piece n is characters 150n to 150n+149, except the last, which runs to the end: 600 to
        // 699.
        QCOMPARE(more.result().toMap().value(name).toString(), details.mid(150 * piece, piece < 4 ? 150 : -1));
    }
}

void TestMorlanSlaver::clearLog_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("left");
    // count 0 clears the whole log, 2 removes the oldest two, and -1 leaves every log; left is the
    // remaining ids joined with ';'.
    QTest::newRow("0: the whole log") << 0 << QString();
    QTest::newRow("2: the two oldest") << 2 << QStringLiteral("3;4;5");
    QTest::newRow("-1: nothing") << -1 << QStringLiteral("1;2;3;4;5");
}

void TestMorlanSlaver::clearLog()
{
    QFETCH(int, count);
    SlaverFixture f;
    f.addLogs(5);
    if (!f.replies(R"({"method":"clearLog","count":)" + QByteArray::number(count) + "}", R"({"result":null})"))
        return;
    QTEST(f.scalar(QStringLiteral("select logId from log order by logId")), "left");
}

void TestMorlanSlaver::adjustGpsUtc_storesAndSets()
{
    SlaverFixture f;
    // The offset is set in ServiceFactory and stored as the GPS_UTC_ADJUST parameter.
    if (!f.replies(R"({"method":"adjustGpsUtc","offset":-18})", R"({"result":null})"))
        return;
    QCOMPARE(int(ServiceFactory::GPS_UTC_ADJUST), -18);
    QCOMPARE(f.scalar(QStringLiteral("select val from APPPARAMS where id='GPS_UTC_ADJUST'")), QStringLiteral("-18"));
}

// Runs the tests without a GUI application; the .moc include is needed because the QObject test
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestMorlanSlaver)
#include "tst_morlanslaver.moc"
