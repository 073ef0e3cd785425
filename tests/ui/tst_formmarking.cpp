/*
 * Checks the marking screen from outside it. Each test seeds a loft, its pigeons and its races
 * into a fresh store through LoftSeed, publishes a protocol link or a PigeonBo engine through the
 * ServiceFactory singleton, builds the main window with GuiFixture and drives FormMarking by
 * widget name through ScreenDriver. The reading-loop test hands answers in by emitting the link's
 * readTagEnd and setRandomEnd signals from a short-lived thread. It then compares the link's
 * queued command types, the warning text, the prompts of the last step and the stored marks. The
 * other tests run a started link against a ClubRouter peer inside ReportFixture and check stored
 * fields, event-log counts, router frames and printed pages. Scope guards clear the published
 * pointers before the locals they point at die.
 */
#include "club/morlanprotolprocess.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "device/hardware_control.h"
#include "race/pigeonbo.h"
#include "storage/loftinfo.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"
#include "ui/elidedlabel.h"
#include "ui/formmessage.h"
#include "ui/mainwindow.h"
#include "ui/marking/formmarking.h"
#include "ui/pigeon/formpigeonlist.h"

#include "clubportpeer.h"
#include "guifixture.h"
#include "loftseed.h"
#include "clubrouter.h"
#include "promptqueue.h"
#include "reportfixture.h"
#include "screendriver.h"
#include "storagefixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

// The basketing screen: the reading loop driven by answers handed in on an
// unstarted club link (so the screen's commands stay queued where the test
// reads them), and the close with its printed list against the club router
// peer. What is guarded above all: no mark lost, doubled or given to another
// race, and never two of the screen's commands in the link.

namespace {

// Race codes of the screen's race and of a second race. The ":R1" filter in readingLoop is written
// out as a literal, so it must follow kRace if that changes.
const char kRace[] = "R1";
const char kOtherRace[] = "R2";
// Mark time of P300 in the other race. It is non-zero, so the "MarkTime<>0" query counts P300 as
// marked in every readingLoop row.
constexpr qint64 kOtherMarkTime = 1000;

// The loft's pigeons by the last characters of their ring "0000A...".
struct Bird
{
    const char *assocNum;
    const char *ring;
    // Stored sex code. mark_storesFields expects P101's 0 to show as "Hen" on the screen.
    int sex;
    const char *color;
};
// endToEnd presents these in array order and expects the total to climb 1, 2, 3 with each pigeon's
// assocNum shown in turn.
const Bird kBirds[] = {
    {"P101", "0000A101", 0, "Blue"},
    {"P157", "0000A157", 1, "Red"},
    {"P300", "0000A300", 2, "Grey"}, // basketed for the other race
};
// Already eight characters long, so ringOf hands it on unchanged.
const char kStrangerRing[] = "0000BEEF"; // no pigeon wears it

// Widens a short ring to the full eight characters: "A101" becomes "0000A101", and an
// eight-character ring is returned as it is.
QString ringOf(const QString &shortRing)
{
    return shortRing.size() == 8 ? shortRing : QStringLiteral("0000") + shortRing;
}

// The loft with its voice mode, and its three ringed pigeons.
void seedLoft(int voiceMode)
{
    // Creates the loft first; the voice mode is then changed by a read, modify and save of that
    // same loft row.
    LoftSeed::loft();
    LoftInfo loft;
    Storage::instance()->readLoftInfo(&loft);
    // readingLoop shows the effect: 100 gives the "pigeonValid" prompt on a mark, and 356 speaks
    // the last two characters of the ring instead.
    loft.voiceMode = voiceMode;
    Storage::instance()->saveLoftInfo(&loft);
    for (const Bird &b : kBirds)
        LoftSeed::pigeon(QLatin1String(b.assocNum), QLatin1String(b.ring), b.sex, QLatin1String(b.color));
}

// Runs f in a thread of its own, as the link thread emits its answers, then
// delivers what it posted to the GUI thread.
void fromThread(const std::function<void()> &f)
{
    // Emitting from a thread other than the GUI thread makes Qt queue the call to any receiver
    // living in the GUI thread under an auto or queued connection. wait() makes sure the emit has
    // happened before the queue is flushed.
    std::unique_ptr<QThread> thread(QThread::create(f));
    thread->start();
    thread->wait();
    // Delivers the queued slot calls now, so the test sees their effect right after fromThread
    // returns. processEvents then handles whatever those slots posted in turn.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The link's queue as letters: R a ring read, W a random-number write.
QString queueText(const MorlanProtocolProcess &link)
{
    // Any type other than a read or a write becomes '?', so an unexpected command breaks the
    // string comparison instead of being dropped.
    QString text;
    for (int type : link.queuedCommandTypes())
        text += type == MorlanProtocolProcess::ReadTag ? QLatin1Char('R')
            : type == MorlanProtocolProcess::SetRandom ? QLatin1Char('W')
                                                         : QLatin1Char('?');
    return text;
}

// The suite name handed to every ScreenDriver in this file.
const char kSuite[] = "tst_formmarking";

} // namespace

// Each *_data slot fills the rows that its test of the same name reads with QFETCH, and QtTest
// runs that test once per row.
class TestFormMarking : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readingLoop_data();
    void readingLoop();
    void mark_storesFields_data();
    void mark_storesFields();
    void mark_databaseFailure_writesNeither_data();
    void mark_databaseFailure_writesNeither();
    void opening_data();
    void opening();
    void uploadSwitch_data();
    void uploadSwitch();
    void close_printsList_data();
    void close_printsList();
    void close_clubTimeMissing_data();
    void close_clubTimeMissing();
    void close_printerRefuses_printsAgain();
    void close_reprint_keepsWhatOthersWrote_data();
    void close_reprint_keepsWhatOthersWrote();
    void pigeons_opensListAndRecounts();
    void endToEnd_threeRingsMarkedAndListed();
};

// The "lost" step sets the scale itself around one timer restart and unsets it straight away, so
// every other wait runs at full scale.
void TestFormMarking::initTestCase()
{
    // At full scale the lost-answer bound (15 s) never passes in a test.
    qunsetenv("BRELLIUM_TIME_SCALE");
}

// The loop over an unstarted link. Steps: "r" an empty read answer, "r=A101"
// a read of that ring, "w=A101/90" a write answer with its random number,
// "w=" an empty write answer; "stop" (then Cancel), "start", "leave",
// "reopen"; "lost" waits out the bound of an answer that never comes.
void TestFormMarking::readingLoop_data()
{
    // Space-separated steps, run left to right after the opening has already asked one read.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("voiceMode");
    QTest::addColumn<QString>("queued");  // every command the screen asked, in order
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("prompts"); // queued by the last step
    QTest::addColumn<QString>("marks");       // stored marks, assocNum:raceCode

    // P300 is seeded as marked for R2 in every row, so it ends every expected list. Rows that mark
    // nothing expect only it.
    const QString other = QStringLiteral("P300:R2");
    // Sorted by AssocNum as the query orders them, so P101 comes before P300.
    const QString marked = QStringLiteral("P101:R1,") + other;
    const QString tenEmpty = QStringLiteral("r r r r r r r r r r");
    // "RWR" is the opening read, the write asked after the ring was read, and the next read asked
    // once the mark is stored.
    QTest::newRow("a new ring is marked")
        << "r=A101 w=A101/90" << 100 << "RWR" << "Pigeon mark is OK!" << QStringList{"pigeonValid"} << marked;
    // With voice mode 356, ring 0000A157 is spoken as its last two characters, "5" then "7".
    QTest::newRow("voice 356 spells the last two characters")
        << "r=A157 w=A157/90" << 356 << "RWR" << "Pigeon mark is OK!" << QStringList{"5", "7"}
        << QStringLiteral("P157:R1,") + other;
    // Queue: opening R, W after the read, R after the write, one R for each of the ten empty reads
    // and one for the last read, giving RWR plus eleven R. Reading the same ring again is silent.
    QTest::newRow("ten empty reads keep the last ring: silent")
        << QStringLiteral("r=A101 w=A101/90 ") + tenEmpty + QStringLiteral(" r=A101") << 100
        << QStringLiteral("RWR") + QString(11, QLatin1Char('R')) << "Pigeon mark is OK!" << QStringList() << marked;
    // One more empty read than above makes twelve R after RWR. The screen no longer holds the
    // ring, so the next read of it is checked again and refused.
    QTest::newRow("the eleventh forgets it: refused as marked")
        << QStringLiteral("r=A101 w=A101/90 ") + tenEmpty + QStringLiteral(" r r=A101") << 100
        << QStringLiteral("RWR") + QString(12, QLatin1Char('R')) << "Pigeon already marked!"
        << QStringList{"pigeonRepeat"} << marked;
    // The opening read plus eleven empty answers, each asking one more read, gives twelve R.
    QTest::newRow("eleven empty reads show Waiting")
        << QStringLiteral("r ") + tenEmpty << 100 << QString(12, QLatin1Char('R')) << "Waiting..." << QStringList()
        << other;
    // No write is ever asked, so the queue is only reads: the opening one and one after each
    // refusal.
    QTest::newRow("basketed for another race: refused at every read")
        << "r=A300 r=A300" << 100 << "RRR" << "Pigeon already marked!" << QStringList{"pigeonRepeat"} << other;
    // The write goes out before the pigeon is known to be unknown. After "invalid", reading the
    // same ring again gives no prompt.
    QTest::newRow("a ring of no pigeon: written, invalid, then silent")
        << QStringLiteral("r=%1 w=%1/90 r=%1").arg(QLatin1String(kStrangerRing)) << 100 << "RWRR"
        << "Pigeon number is invalid!" << QStringList() << other;
    // An empty write answer is followed by a read, never by a repeated W.
    QTest::newRow("an empty write answer: read again, not written again")
        << "r=A101 w=" << 100 << "RWR" << "Pigeon is marking..." << QStringList() << other;
    QTest::newRow("write answer for a ring of another race: refused")
        << "r=A101 w=A300/90" << 100 << "RWR" << "Pigeon already marked!" << QStringList{"pigeonRepeat"} << other;
    // Start while the opening read is still outstanding queues nothing new. The only prompt is
    // Start's "dong".
    QTest::newRow("stop and start with a read outstanding: no second read")
        << "stop start" << 100 << "R" << "Press <Start> to mark!" << QStringList{"dong"} << other;
    QTest::newRow("stop and start, then the answer")
        << "stop start r=A101" << 100 << "RW" << "Pigeon is marking..." << QStringList() << other;
    // The answer that arrives while stopped triggers no write. Start then asks a second read.
    QTest::newRow("an answer while stopped is not handled; Start reads")
        << "stop r=A101 start" << 100 << "RR" << "Press <Start> to mark!" << QStringList{"dong"} << other;
    // The answer to a write asked before Stop stores no mark and asks nothing more.
    QTest::newRow("stop with a write outstanding: its answer marks nothing")
        << "r=A101 stop w=A101/90" << 100 << "RW" << "Press <Start> to mark!" << QStringList() << other;
    // The second identical read answer asks no second write.
    QTest::newRow("a doubled read answer is handled once")
        << "r=A101 r=A101" << 100 << "RW" << "Pigeon is marking..." << QStringList() << other;
    QTest::newRow("a doubled write answer marks once")
        << "r=A101 w=A101/90 w=A101/90" << 100 << "RWR" << "Pigeon mark is OK!" << QStringList() << marked;
    // A write answer that arrives while a read is awaited neither marks nor queues anything.
    QTest::newRow("a write answer while a read is awaited is ignored")
        << "w=A101/90" << 100 << "R" << "Waiting..." << QStringList() << other;
    QTest::newRow("reopened with a read outstanding: its answer is the first read")
        << "leave reopen r=A101" << 100 << "RW" << "Pigeon is marking..." << QStringList() << other;
    // The write asked before leaving is answered after reopening. It marks nothing, and a read
    // follows it.
    QTest::newRow("reopened with a write outstanding: it marks nothing, a read follows")
        << "r=A101 leave reopen w=A101/90" << 100 << "RWR" << "Waiting..." << QStringList() << other;
    QTest::newRow("left: a late answer reaches nothing")
        << "leave r=A101" << 100 << "R" << "Waiting..." << QStringList() << other;
    // Once the bound passes, exactly one more read is asked and the warning falls back to
    // "Waiting...".
    QTest::newRow("no answer within the bound: Waiting and one read")
        << "lost" << 100 << "RR" << "Waiting..." << QStringList() << other;
    // The bound passes while a write is awaited, so a read is asked. The write answer that comes
    // later stores nothing.
    QTest::newRow("a lost write: read again, the late answer ignored")
        << "r=A101 lost w=A101/90" << 100 << "RWR" << "Waiting..." << QStringList() << other;
}

void TestFormMarking::readingLoop()
{
    QFETCH(QString, steps);
    QFETCH(int, voiceMode);
    QFETCH(QString, queued);
    QFETCH(QString, warning);
    QFETCH(QStringList, prompts);
    QFETCH(QString, marks);

    // Created first, so the seeding below and the window built later both use this fixture's
    // store.
    StorageFixture store;
    seedLoft(voiceMode);
    LoftSeed::race(QLatin1String(kRace), 1);
    LoftSeed::race(QLatin1String(kOtherRace), 1);
    LoftSeed::basket(QStringLiteral("P300"), QLatin1String(kOtherRace), kOtherMarkTime);
    // Never started, so each command the screen asks stays in its queue, where queueText reads it.
    MorlanProtocolProcess link(_serialPort_miniDin);
    PigeonBo engine;
    // Called only once the loft, races and P300's mark are seeded.
    engine.reflushCache();
    ServiceFactory::getInstance()->protocolProcess = &link;
    ServiceFactory::getInstance()->pigeonBo = &engine;
    // Clears the factory's pointers on every way out of the function, including an early return
    // from a failed QCOMPARE, before link and engine go out of scope.
    const auto unpublish = qScopeGuard([] {
        ServiceFactory::getInstance()->protocolProcess = nullptr;
        ServiceFactory::getInstance()->pigeonBo = nullptr;
    });
    GuiFixture gui(&store);
    FormMarking *screen = gui.window()->formMarking;
    ScreenDriver drive(screen, QLatin1String(kSuite));
    // Created again before each step, so after the loop it holds only the prompts of the last
    // step.
    std::unique_ptr<PromptQueue> sound;

    const qint64 clubTime = UTC::clubTime().value();
    screen->startRaceMark(QLatin1String(kRace), clubTime);
    QCOMPARE(gui.window()->topSubForm(), screen);
    // Opening an open race asks exactly one read, and nothing more yet.
    QCOMPARE(queueText(link), QStringLiteral("R"));

    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        sound.reset(); // withdraws its thread: the new one must be published after
        // The new queue begins recording only after the old one has gone.
        sound = std::make_unique<PromptQueue>();
        if (step == QLatin1String("r")) {
            // An empty read answer: no ring, zero and no uid.
            fromThread([&link] { emit link.readTagEnd(QString(), 0, QString()); });
        } else if (step.startsWith(QLatin1String("r="))) {
            const QString ring = ringOf(step.mid(2));
            fromThread([&link, ring] { emit link.readTagEnd(ring, 7, QStringLiteral("UID")); });
        } else if (step == QLatin1String("w=")) {
            fromThread([&link] { emit link.setRandomEnd(QString(), 0); });
        } else if (step.startsWith(QLatin1String("w="))) {
            const QStringList parts = step.mid(2).split(QLatin1Char('/'));
            const QString ring = ringOf(parts.at(0));
            // "90" becomes the byte 90 passed with the write answer.
            const quint8 rand = quint8(parts.at(1).toInt());
            fromThread([&link, ring, rand] { emit link.setRandomEnd(ring, rand); });
        } else if (step == QLatin1String("stop")) {
            drive.click("btnStop");
            // Stop always asks this question first; Cancel then stops reading but leaves the race
            // open.
            QCOMPARE(FormMessage::instance()->text(), QStringLiteral("Print right now?"));
            GuiFixture::answerBox(QMessageBox::Cancel);
        } else if (step == QLatin1String("start")) {
            // The same button acts as Start while reading is stopped.
            drive.click("btnStop");
        } else if (step == QLatin1String("leave")) {
            // Leaves the screen hidden without closing the race. The test then checks the screen
            // reports itself inactive.
            gui.window()->popSubForm(SubWindow::DeactiveHide);
            QVERIFY(!screen->isActive());
        } else if (step == QLatin1String("reopen")) {
            // Reopens the same screen on the same race with the same club time, as the test's
            // opening did.
            screen->startRaceMark(QLatin1String(kRace), clubTime);
        } else if (step == QLatin1String("lost")) {
            // The bound scaled to 15 ms for this step only: the answer awaited
            // is given up once, and the test looks before the next bound.
            QTimer *bound = screen->findChild<QTimer *>();
            QVERIFY(bound && bound->isActive());
            qputenv("BRELLIUM_TIME_SCALE", "0.001");
            // Restarts the bound at the scaled interval: the 15 s bound at scale 0.001 becomes 15
            // ms.
            bound->start(MainWindow::scaledMs(bound->interval()));
            qunsetenv("BRELLIUM_TIME_SCALE");
            QSignalSpy passed(bound, &QTimer::timeout);
            // Waits for this one timeout, so the test looks before any later bound would pass.
            QVERIFY(passed.wait());
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    QCOMPARE(queueText(link), queued);
    QCOMPARE(drive.text("labelWarning"), warning);
    QCOMPARE(sound->prompts(), prompts);
    QStringList stored;
    // Every pigeon with a non-zero MarkTime, whatever its race, as "AssocNum:RaceCode".
    for (const QVariantList &row :
         store.rows(QStringLiteral("select AssocNum,RaceCode from Record where MarkTime<>0 order by AssocNum")))
        stored << row.at(0).toString() + QLatin1Char(':') + row.at(1).toString();
    QCOMPARE(stored.join(QLatin1Char(',')), marks);
    // Every mark of this race has its one entry in the event log.
    QCOMPARE(store.value(QStringLiteral("select count(*) from Log where LogType=6")).toInt(),
             stored.filter(QStringLiteral(":R1")).size());
    // Screenshots for two rows only, taken after all the checks have passed.
    if (QTest::currentDataTag() == QByteArray("a new ring is marked"))
        drive.shot(QStringLiteral("marked"));
    if (QTest::currentDataTag() == QByteArray("basketed for another race: refused at every read"))
        drive.shot(QStringLiteral("refused"));
}

void TestFormMarking::mark_storesFields_data()
{
    QTest::addColumn<qint64>("readerAheadMs"); // 0: no time pair stamped
    QTest::newRow("time pair not stamped: the club time") << qint64(0);
    // The reader clock is stamped 1000 ms ahead of the device clock, so MarkTime should be the
    // device's club time plus 1000.
    QTest::newRow("reader 1000 ms ahead") << qint64(1000);
}

// The mark as stored: race, random number, reader and time; arrival, SMS and
// upload state cleared; ring and uid kept; the screen's total and texts.
void TestFormMarking::mark_storesFields()
{
    QFETCH(qint64, readerAheadMs);
    ReportFixture fixture;
    seedLoft(100);
    RaceInfo race = LoftSeed::race(QLatin1String(kRace), 1);
    // Stamps a time pair one minute back; the reader's time is the device's plus readerAheadMs.
    if (readerAheadMs != 0) {
        race.markDeviceTime = UTC::clubTime().value() - 60000;
        race.markReaderTime = race.markDeviceTime + readerAheadMs;
        Storage::instance()->saveRace(&race);
    }
    // Fills P101's arrival, GPS, SMS and upload columns with non-zero values, so the test can see
    // the mark clear them. UidMarked is set too and must survive the mark.
    QVERIFY(fixture.store().exec(QStringLiteral(
        "update Record set UidMarked='U101',BackTimeEring=5,RandNumberBack=6,BackTimeUid=7,UidBack='UB',BackOrder=2,"
        "GpsValid=1,GpsOnLine=1,BackHomeLat=8,BackHomeLon=9,NeedSms=1,SmsSendState=1,EringUploadState=1,"
        "UidUploadState=1 where AssocNum='P101'")));
    // The router id in hex; it must come back as the text "0A0B0C0D" in MarkReaderId.
    fixture.peer().router().setRouterId(QByteArray::fromHex("0A0B0C0D"));
    QVERIFY(fixture.startClub());
    PigeonBo engine;
    engine.reflushCache();
    ServiceFactory::getInstance()->pigeonBo = &engine;
    const auto unpublish = qScopeGuard([] { ServiceFactory::getInstance()->pigeonBo = nullptr; });
    GuiFixture gui(&fixture.store());
    FormMarking *screen = gui.window()->formMarking;
    ScreenDriver drive(screen, QLatin1String(kSuite));
    screen->startRaceMark(QLatin1String(kRace), fixture.peer().router().clock());
    // Without a stamped pair the opening locked the club time to the
    // router's; the device clock stands still.
    const qint64 deviceClub = UTC::clubTime().value();
    // The link reads and writes for real: the router hands out the ring.
    fixture.peer().router().setNextRandom(0x5A);
    fixture.peer().router().presentRing(QByteArray::fromHex("0000A101"), 3);
    // The link is running for real, so the test polls until the mark has gone through.
    QTRY_COMPARE(drive.text("labelWarning"), QStringLiteral("Pigeon mark is OK!"));
    // Removed again after the mark, so no further read finds the ring still there.
    fixture.peer().router().takeRingAway();

    const QList<QVariantList> rows = fixture.store().rows(QStringLiteral(
        "select RaceCode,RandNumMarked,MarkReaderId,MarkTime,BackTimeEring,RandNumberBack,BackTimeUid,UidBack,"
        "BackOrder,GpsValid,GpsOnLine,BackHomeLat,BackHomeLon,NeedSms,SmsSendState,EringUploadState,UidUploadState,"
        "EringNum,UidMarked from Record where AssocNum='P101'"));
    QCOMPARE(rows.size(), 1);
    const QVariantList &r = rows.first();
    QCOMPARE(r.at(0).toString(), QLatin1String(kRace));
    QCOMPARE(r.at(1).toInt(), 0x5A);
    QCOMPARE(r.at(2).toString(), QStringLiteral("0A0B0C0D"));
    QCOMPARE(r.at(3).toLongLong(), deviceClub + readerAheadMs);
    // Columns 4 to 16 are BackTimeEring through UidUploadState. Each must be NULL, empty or zero
    // after the mark.
    for (int column = 4; column <= 16; ++column)
        QVERIFY2(r.at(column).toString().isEmpty() || r.at(column).toLongLong() == 0, qPrintable(QString::number(column)));
    QCOMPARE(r.at(17).toString(), QStringLiteral("0000A101"));
    QCOMPARE(r.at(18).toString(), QStringLiteral("U101"));
    QCOMPARE(drive.text("txtPigeonTotal"), QStringLiteral("1"));
    QCOMPARE(drive.text("txtPigeonAssoc"), QStringLiteral("P101"));
    QCOMPARE(drive.text("txtPigeonSex"), QStringLiteral("Hen"));
    QCOMPARE(drive.text("txtPigeonColor"), QStringLiteral("Blue"));
    QCOMPARE(drive.text("txtPigeonERing"), QStringLiteral("0000A101"));
    // The mark writes exactly one event-log entry of type 6.
    QCOMPARE(fixture.store().value(QStringLiteral("select count(*) from Log where LogType=6")).toInt(), 1);
    // Exactly one random-number write reached the router.
    QCOMPARE(fixture.peer().framesOf(ClubRouter::SetRandom).size(), 1);
}

void TestFormMarking::mark_databaseFailure_writesNeither_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("table");
    // Each row makes one statement fail: the record update or the log insert.
    QTest::newRow("record update") << "UPDATE" << "Record";
    QTest::newRow("log insert") << "INSERT" << "Log";
}

void TestFormMarking::mark_databaseFailure_writesNeither()
{
    QFETCH(QString, kind);
    QFETCH(QString, table);
    StorageFixture store;
    seedLoft(100);
    LoftSeed::race(QLatin1String(kRace), 1);
    MorlanProtocolProcess link(_serialPort_miniDin);
    ServiceFactory::getInstance()->protocolProcess = &link;
    const auto unpublish = qScopeGuard([] { ServiceFactory::getInstance()->protocolProcess = nullptr; });
    GuiFixture gui(&store);
    FormMarking *screen = gui.window()->formMarking;
    ScreenDriver drive(screen, QLatin1String(kSuite));
    screen->startRaceMark(QLatin1String(kRace), UTC::clubTime().value());
    // The read answer comes first, so the screen asks its write. The failure is armed only after
    // that, so the read path meets no database error.
    fromThread([&link] { emit link.readTagEnd(QStringLiteral("0000A101"), 0, QString()); });
    QVERIFY(store.failOn(kind, table));
    // Snapshot of the whole store, taken after arming and before the write answer.
    const QString before = store.dump();
    fromThread([&link] { emit link.setRandomEnd(QStringLiteral("0000A101"), 9); });
    QVERIFY(FormMessage::instance()->isActived());
    QCOMPARE(FormMessage::instance()->title(), QStringLiteral("Error"));
    // Neither the record update nor the log insert remains, whichever of the two failed.
    QCOMPARE(store.dump(), before);
    // After the error the screen still goes on to its next read.
    QCOMPARE(queueText(link), QStringLiteral("RWR"));
}

void TestFormMarking::opening_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("otherActive"); // another race in state 3
    QTest::addColumn<QString>("place");    // null: the seed's own
    QTest::newRow("new race, no active race: club time locked") << 1 << false << QString();
    QTest::newRow("new race, another in state 3: not locked") << 1 << true << QString();
    QTest::newRow("closed race: shown stopped") << 3 << false << QString();
    QTest::newRow("closed race, a place longer than its line")
        << 3 << false << QStringLiteral("Saint-Remy-de-Provence sur la Montagne Noire");
}

void TestFormMarking::opening()
{
    QFETCH(int, state);
    QFETCH(bool, otherActive);
    QFETCH(QString, place);
    ReportFixture fixture;
    seedLoft(100);
    RaceInfo race = LoftSeed::race(QLatin1String(kRace), state);
    if (!place.isNull()) {
        race.liberName = place;
        Storage::instance()->saveRace(&race);
    }
    if (otherActive)
        LoftSeed::race(QLatin1String(kOtherRace), 3);
    fixture.peer().router().setRouterId(QByteArray::fromHex("0A0B0C0D"));
    // The authorisation key given here must come back as the race's markAuthKey text "11223344".
    fixture.peer().router().setAuthorisation(0x01, QByteArray::fromHex("11223344"));
    QVERIFY(fixture.startClub());
    PigeonBo engine;
    engine.reflushCache();
    ServiceFactory::getInstance()->pigeonBo = &engine;
    const auto unpublish = qScopeGuard([] { ServiceFactory::getInstance()->pigeonBo = nullptr; });
    GuiFixture gui(&fixture.store());
    FormMarking *screen = gui.window()->formMarking;
    ScreenDriver drive(screen, QLatin1String(kSuite));
    // Drops the frames sent while the club started, so only frames caused by the opening are
    // counted.
    fixture.peer().clearFrames();
    screen->startRaceMark(QLatin1String(kRace), fixture.peer().router().clock());
    QCOMPARE(gui.window()->topSubForm(), screen);

    const QSharedPointer<RaceInfo> stored = Storage::instance()->findRaceById(QLatin1String(kRace));
    // Event-log entries of type 5 whose text names the router id after "mark:".
    const QString timeLogs = QStringLiteral("select count(*) from Log where LogType=5 and LogInfo like '%mark:0A0B0C0D%'");
    // An open race stores the reader id and key. The time log is written only when no other race
    // is in state 3.
    if (state == 1) {
        QCOMPARE(stored->markReaderId, QStringLiteral("0A0B0C0D"));
        QCOMPARE(stored->markAuthKey, QStringLiteral("11223344"));
        QCOMPARE(fixture.store().value(timeLogs).toInt(), otherActive ? 0 : 1);
        QCOMPARE(drive.text("btnStop"), QStringLiteral("Stop"));
        QVERIFY(!drive.find<QAbstractButton>("btnPrintMarkingList")->isEnabled());
        QVERIFY(!drive.find<QAbstractButton>("btnPigeons")->isEnabled());
        // The read reaches the router asynchronously, so the test polls for it.
        QTRY_VERIFY(!fixture.peer().framesOf(ClubRouter::ReadTransponder).isEmpty());
    } else {
        // A closed race stores no reader id, writes no time log and waits for Start.
        QVERIFY(stored->markReaderId.isEmpty());
        QCOMPARE(fixture.store().value(timeLogs).toInt(), 0);
        QCOMPARE(drive.text("labelWarning"), QStringLiteral("Press <Start> to mark!"));
        QCOMPARE(drive.text("btnStop"), QStringLiteral("Start"));
        QVERIFY(drive.find<QAbstractButton>("btnPrintMarkingList")->isEnabled());
        QVERIFY(drive.find<QAbstractButton>("btnPigeons")->isEnabled());
        QCOMPARE(drive.text("btnPrintMarkingList"), QStringLiteral("Print(1)"));
        drive.shot(place.isNull() ? QStringLiteral("stopped") : QStringLiteral("long-place"));
        // Nothing asked of the link.
        QCOMPARE(fixture.link().queuedCommandCount(), 0);
        QVERIFY(fixture.peer().framesOf(ClubRouter::ReadTransponder).isEmpty());
    }
    QCOMPARE(drive.text("txtRaceCode"), QLatin1String(kRace));
    // The seed's own place is "Paris" when the row gives none.
    QCOMPARE(drive.text("txtLibName"), place.isNull() ? QStringLiteral("Paris") : place);
    // A place longer than its line ends in "…" inside the race panel.
    auto *shownPlace = drive.find<ElidedLabel>("txtLibName");
    QCOMPARE(shownPlace->isElided(), !place.isNull());
    // The shown text fits the label's width, and the label ends inside its parent.
    QVERIFY(shownPlace->fontMetrics().horizontalAdvance(shownPlace->shownText()) <= shownPlace->width());
    QVERIFY(shownPlace->geometry().right() < shownPlace->parentWidget()->width());
}

void TestFormMarking::uploadSwitch_data()
{
    QTest::addColumn<QVariant>("flag"); // "markUploadFlag" as stored; invalid: missing
    QTest::addColumn<bool>("checked");
    // The switch shows the inverse of the stored flag; with no flag stored it starts checked.
    QTest::newRow("flag true: unchecked") << QVariant(true) << false;
    QTest::newRow("flag false: checked") << QVariant(false) << true;
    QTest::newRow("flag missing: checked") << QVariant() << true;
}

// The switch follows the race at each opening; a change is stored at once,
// also after Stop and Cancel; a closed race refuses it and the switch stays.
void TestFormMarking::uploadSwitch()
{
    QFETCH(QVariant, flag);
    QFETCH(bool, checked);
    StorageFixture store;
    seedLoft(100);
    RaceInfo race = LoftSeed::race(QLatin1String(kRace), 1);
    if (flag.isValid()) {
        race.setField(QStringLiteral("markUploadFlag"), flag);
        // A non-zero count, so the test can see a change of the switch reset it to 0.
        race.setField(QStringLiteral("markUploadedCount"), 4);
        Storage::instance()->saveRace(&race);
    }
    MorlanProtocolProcess link(_serialPort_miniDin);
    ServiceFactory::getInstance()->protocolProcess = &link;
    const auto unpublish = qScopeGuard([] { ServiceFactory::getInstance()->protocolProcess = nullptr; });
    GuiFixture gui(&store);
    FormMarking *screen = gui.window()->formMarking;
    ScreenDriver drive(screen, QLatin1String(kSuite));
    screen->startRaceMark(QLatin1String(kRace), UTC::clubTime().value());
    QAbstractButton *upload = drive.find<QAbstractButton>("btnUpload");
    QCOMPARE(upload->isChecked(), checked);

    // Stop and Cancel: reading is stopped but the race stays open, so the switch still accepts a
    // change.
    drive.click("btnStop");
    GuiFixture::answerBox(QMessageBox::Cancel);
    QTest::mouseClick(upload, Qt::LeftButton);
    QCOMPARE(upload->isChecked(), !checked);
    const QSharedPointer<RaceInfo> stored = Storage::instance()->findRaceById(QLatin1String(kRace));
    // The stored flag is again the inverse of the new switch state, written at once.
    QCOMPARE(stored->getField(QStringLiteral("markUploadFlag")).toBool(), checked);
    QCOMPARE(stored->getField(QStringLiteral("markUploadedCount")).toInt(), 0);
    // The image shows "normal" when the switch is now unchecked and "pressed" when it is now
    // checked.
    QVERIFY(screen->findChild<QLabel *>(QStringLiteral("imgUploadChecked"))
                ->styleSheet()
                .contains(checked ? QStringLiteral("btn_Checkbox_normal") : QStringLiteral("btn_Checkbox_pressed")));

    // Closed elsewhere: refused, the switch as it was, nothing stored.
    QVERIFY(store.exec(QStringLiteral("update Race set Valid=3")));
    // Snapshot taken after the race is set to state 3, to prove the refused click writes nothing.
    const QString before = store.dump();
    QTest::mouseClick(upload, Qt::LeftButton);
    QCOMPARE(upload->isChecked(), !checked);
    QCOMPARE(FormMessage::instance()->text(), QStringLiteral("Race is running!"));
    QCOMPARE(store.dump(), before);
}

void TestFormMarking::close_printsList_data()
{
    QTest::addColumn<int>("printCount");
    QTest::addColumn<bool>("nominated");
    QTest::addColumn<bool>("otherActive");
    QTest::newRow("one copy") << 1 << false << false;
    QTest::newRow("three copies") << 3 << false << false;
    // A print count of 0 gives no pages, but "Print OK!" still follows.
    QTest::newRow("no copy") << 0 << false << false;
    QTest::newRow("nominated race: nomination order") << 1 << true << false;
    // With another race in state 3, the time pair is stamped but the device time is left as the
    // club time.
    QTest::newRow("another race active: pair stamped without a lock") << 1 << false << true;
}

// Stop, Ok: the race stamped and closed (state 3, print flag), the list
// printed printCount times in its order, "Print OK!" once; then Start and
// the switch are refused.
void TestFormMarking::close_printsList()
{
    QFETCH(int, printCount);
    QFETCH(bool, nominated);
    QFETCH(bool, otherActive);
    ReportFixture fixture;
    seedLoft(100);
    RaceInfo race = LoftSeed::race(QLatin1String(kRace), 1);
    race.printCount = printCount;
    if (nominated)
        race.setField(QStringLiteral("nomination"), 1);
    Storage::instance()->saveRace(&race);
    if (otherActive)
        LoftSeed::race(QLatin1String(kOtherRace), 3);
    // Marked in the order P157, P101; nominated the other way round.
    LoftSeed::basket(QStringLiteral("P157"), QLatin1String(kRace), ReportFixture::kDeviceMs - 2000);
    LoftSeed::basket(QStringLiteral("P101"), QLatin1String(kRace), ReportFixture::kDeviceMs - 1000);
    if (nominated) {
        // P101 is nominated first and P157 second, the reverse of their mark order.
        QVERIFY(fixture.store().exec(QStringLiteral("insert into Nomination(AssocNum,EringNum,RaceCode,Nom) values"
                                                    "('P101','','R1',1),('P157','','R1',2)")));
    }
    fixture.peer().router().setRouterId(QByteArray::fromHex("0A0B0C0D"));
    QVERIFY(fixture.startClub());
    PigeonBo engine;
    engine.reflushCache();
    ServiceFactory::getInstance()->pigeonBo = &engine;
    const auto unpublish = qScopeGuard([] { ServiceFactory::getInstance()->pigeonBo = nullptr; });
    GuiFixture gui(&fixture.store());
    FormMarking *screen = gui.window()->formMarking;
    ScreenDriver drive(screen, QLatin1String(kSuite));
    const qint64 routerTime = fixture.peer().router().clock();
    screen->startRaceMark(QLatin1String(kRace), routerTime);
    drive.click("btnStop");
    QCOMPARE(FormMessage::instance()->text(), QStringLiteral("Print right now?"));
    drive.shot(QStringLiteral("question"));
    // Empties the printed pages only now, so only the close's own print is counted.
    fixture.clearPrinted();
    // Ok runs the close: the time stamp, state 3 and the printing, all before the next message.
    GuiFixture::answerBox(QMessageBox::Ok);
    QCOMPARE(FormMessage::instance()->text(), QStringLiteral("Print OK!"));
    QCOMPARE(FormMessage::instance()->title(), QStringLiteral("Success"));

    const QSharedPointer<RaceInfo> stored = Storage::instance()->findRaceById(QLatin1String(kRace));
    QCOMPARE(stored->valid, 3);
    QVERIFY(stored->markPrintFlag);
    QCOMPARE(stored->markReaderId, QStringLiteral("0A0B0C0D"));
    // The router tells its time in whole seconds.
    QVERIFY(stored->markReaderTime >= routerTime - routerTime % 1000);
    // Without a lock, the device time is the club time; with the lock, it matches the reader time.
    if (otherActive)
        QCOMPARE(stored->markDeviceTime, UTC::clubTime().value());
    else
        QCOMPARE(stored->markDeviceTime, stored->markReaderTime);
    QString problem;
    const QList<QStringList> pages = fixture.printedPages(&problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // One printed page for each copy asked for.
    QCOMPARE(pages.size(), qMax(0, printCount));
    if (printCount > 0) {
        const QString list = pages.first().join(QLatin1Char('\n'));
        const int first = list.indexOf(QStringLiteral("P101"));
        const int second = list.indexOf(QStringLiteral("P157"));
        QVERIFY(first >= 0 && second >= 0);
        // Without nomination the list follows mark order (P157 first), so P101 comes first only in
        // the nominated row.
        QCOMPARE(first < second, nominated);
    }

    // Dismisses "Print OK!", then shows that a closed race refuses Start.
    GuiFixture::answerBox(QMessageBox::Ok);
    drive.click("btnStop");
    QCOMPARE(FormMessage::instance()->text(), QStringLiteral("Remark is disabled!"));
    GuiFixture::answerBox(QMessageBox::Ok);
    QAbstractButton *upload = drive.find<QAbstractButton>("btnUpload");
    const bool wasChecked = upload->isChecked();
    // The switch is refused too and keeps its state.
    QTest::mouseClick(upload, Qt::LeftButton);
    QCOMPARE(FormMessage::instance()->text(), QStringLiteral("Race is running!"));
    QCOMPARE(upload->isChecked(), wasChecked);
}

void TestFormMarking::close_clubTimeMissing_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("text");
    // A refused get-time request gives this fixed text. A silent router may give any non-empty
    // error text.
    QTest::newRow("get time refused") << int(ClubPortPeer::Fault::Refuse) << "Morlan unknown exception!";
    QTest::newRow("router silent") << int(ClubPortPeer::Fault::Silence) << "";
}

void TestFormMarking::close_clubTimeMissing()
{
    QFETCH(int, fault);
    QFETCH(QString, text);
    ReportFixture fixture;
    seedLoft(100);
    LoftSeed::race(QLatin1String(kRace), 1);
    QVERIFY(fixture.startClub());
    // Shortens the wait for an answer to 1 s, so the silent row fails quickly.
    fixture.link().setSyncTimeoutMs(1000);
    GuiFixture gui(&fixture.store());
    FormMarking *screen = gui.window()->formMarking;
    ScreenDriver drive(screen, QLatin1String(kSuite));
    screen->startRaceMark(QLatin1String(kRace), fixture.peer().router().clock());
    drive.click("btnStop");
    // Snapshot taken after Stop's question, before Ok starts the close.
    const QString before = fixture.store().dump();
    ClubPortPeer::Fault f;
    f.kind = ClubPortPeer::Fault::Kind(fault);
    f.value = 0x01;
    // Armed only after the opening, so only the close's time request meets the fault.
    fixture.peer().setCommandFault(ClubRouter::GetTime, f);
    GuiFixture::answerBox(QMessageBox::Ok);
    QCOMPARE(FormMessage::instance()->title(), QStringLiteral("Error"));
    if (!text.isEmpty())
        QCOMPARE(FormMessage::instance()->text(), text);
    else
        QVERIFY(!FormMessage::instance()->text().isEmpty());
    // A close without the router's time stores nothing and prints nothing.
    QCOMPARE(fixture.store().dump(), before);
    QCOMPARE(fixture.pieceCount(), 0);
}

// The printer refuses part-way: the error shown, the race stays closed, and
// Print prints the whole list again.
void TestFormMarking::close_printerRefuses_printsAgain()
{
    ReportFixture fixture;
    seedLoft(100);
    LoftSeed::race(QLatin1String(kRace), 1);
    LoftSeed::basket(QStringLiteral("P101"), QLatin1String(kRace), ReportFixture::kDeviceMs - 1000);
    QVERIFY(fixture.startClub());
    GuiFixture gui(&fixture.store());
    FormMarking *screen = gui.window()->formMarking;
    ScreenDriver drive(screen, QLatin1String(kSuite));
    screen->startRaceMark(QLatin1String(kRace), fixture.peer().router().clock());
    drive.click("btnStop");
    ClubPortPeer::Fault refuse;
    refuse.kind = ClubPortPeer::Fault::Refuse;
    refuse.value = 0x01;
    fixture.peer().setCommandFault(ClubRouter::Print, refuse, 3);
    GuiFixture::answerBox(QMessageBox::Ok);
    QCOMPARE(FormMessage::instance()->title(), QStringLiteral("Error"));
    QVERIFY(FormMessage::instance()->text().startsWith(QStringLiteral("Print failed!")));
    // The race stays in state 3 even though its print failed.
    QCOMPARE(Storage::instance()->findRaceById(QLatin1String(kRace))->valid, 3);
    GuiFixture::answerBox(QMessageBox::Ok);

    fixture.peer().clearFaults();
    // Faults cleared and old pages dropped, so the reprint is judged on its own pages.
    fixture.clearPrinted();
    QVERIFY(drive.find<QAbstractButton>("btnPrintMarkingList")->isEnabled());
    drive.click("btnPrintMarkingList");
    QCOMPARE(FormMessage::instance()->text(), QStringLiteral("Print OK!"));
    QString problem;
    const QList<QStringList> pages = fixture.printedPages(&problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The reprint gives the whole list again as a single page.
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages.first().join(QLatin1Char('\n')).contains(QStringLiteral("P101")));
}

void TestFormMarking::close_reprint_keepsWhatOthersWrote_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("uploadedCount");
    // The rows are: closed and printed, then the uploaded count raised elsewhere; or the state
    // changed to 4 elsewhere while only stopped.
    QTest::newRow("reprint after the engine raised the uploaded count") << true << 3 << 5;
    QTest::newRow("race stopped elsewhere while open, then Print") << false << 4 << 0;
}

void TestFormMarking::close_reprint_keepsWhatOthersWrote()
{
    QFETCH(bool, closeFirst);
    QFETCH(int, state);
    QFETCH(int, uploadedCount);
    ReportFixture fixture;
    seedLoft(100);
    LoftSeed::race(QLatin1String(kRace), 1);
    QVERIFY(fixture.startClub());
    GuiFixture gui(&fixture.store());
    FormMarking *screen = gui.window()->formMarking;
    ScreenDriver drive(screen, QLatin1String(kSuite));
    screen->startRaceMark(QLatin1String(kRace), fixture.peer().router().clock());
    drive.click("btnStop");
    // Ok closes and prints; Cancel only stops, so the screen keeps the race open in its copy.
    GuiFixture::answerBox(closeFirst ? QMessageBox::Ok : QMessageBox::Cancel);
    if (closeFirst) {
        QCOMPARE(FormMessage::instance()->text(), QStringLiteral("Print OK!"));
        GuiFixture::answerBox(QMessageBox::Ok);
    }
    // Written elsewhere while the screen holds its copy.
    QSharedPointer<RaceInfo> elsewhere = Storage::instance()->findRaceById(QLatin1String(kRace));
    if (closeFirst)
        elsewhere->setField(QStringLiteral("markUploadedCount"), uploadedCount);
    else
        elsewhere->valid = state;
    Storage::instance()->saveRace(elsewhere.data());

    // Printing must not overwrite the state or uploaded count written elsewhere, but it still sets
    // the print flag.
    drive.click("btnPrintMarkingList");
    QCOMPARE(FormMessage::instance()->text(), QStringLiteral("Print OK!"));
    const QSharedPointer<RaceInfo> stored = Storage::instance()->findRaceById(QLatin1String(kRace));
    QCOMPARE(stored->valid, state);
    QCOMPARE(stored->getField(QStringLiteral("markUploadedCount")).toInt(), uploadedCount);
    QVERIFY(stored->markPrintFlag);
}

// Pigeons opens the race's list on top; a pigeon unmarked there lowers the
// total on the way back.
void TestFormMarking::pigeons_opensListAndRecounts()
{
    StorageFixture store;
    seedLoft(100);
    // A closed race, so the Pigeons button is enabled at opening.
    LoftSeed::race(QLatin1String(kRace), 3);
    LoftSeed::basket(QStringLiteral("P101"), QLatin1String(kRace), 1000);
    LoftSeed::basket(QStringLiteral("P157"), QLatin1String(kRace), 2000);
    GuiFixture gui(&store);
    FormMarking *screen = gui.window()->formMarking;
    ScreenDriver drive(screen, QLatin1String(kSuite));
    screen->startRaceMark(QLatin1String(kRace), UTC::clubTime().value());
    // Both seeded marks count in the total.
    QCOMPARE(drive.text("txtPigeonTotal"), QStringLiteral("2"));
    // Created before the click, so it records that click's prompt only.
    PromptQueue sound;
    drive.click("btnPigeons");
    QCOMPARE(sound.prompts(), QStringList{"dong"});
    QCOMPARE(gui.window()->topSubForm(), gui.window()->formPigeonList);
    // Unmarks P101 directly in the store while the list is on top.
    QVERIFY(store.exec(QStringLiteral("update Record set MarkTime=0,RaceCode='' where AssocNum='P101'")));
    gui.window()->popSubForm(SubWindow::DeactiveHide);
    QCOMPARE(gui.window()->topSubForm(), screen);
    // Coming back recounts from the store rather than keeping the old total.
    QCOMPARE(drive.text("txtPigeonTotal"), QStringLiteral("1"));
}

// The link running against the router peer: three rings presented and taken
// away in turn give three marks with one random-number write each, and Stop
// and Ok print one list of the three.
void TestFormMarking::endToEnd_threeRingsMarkedAndListed()
{
    ReportFixture fixture;
    seedLoft(100);
    LoftSeed::race(QLatin1String(kRace), 1);
    QVERIFY(fixture.startClub());
    GuiFixture gui(&fixture.store());
    FormMarking *screen = gui.window()->formMarking;
    ScreenDriver drive(screen, QLatin1String(kSuite));
    screen->startRaceMark(QLatin1String(kRace), fixture.peer().router().clock());
    // Expected total after each ring.
    int marked = 0;
    for (const Bird &b : kBirds) {
        fixture.peer().router().presentRing(QByteArray::fromHex(b.ring), 1);
        ++marked;
        QTRY_COMPARE(drive.text("txtPigeonTotal"), QString::number(marked));
        QCOMPARE(drive.text("txtPigeonAssoc"), QLatin1String(b.assocNum));
        // Removed before the next ring, so each ring is a separate presentation.
        fixture.peer().router().takeRingAway();
    }
    // One random-number write and one type-6 log entry for each of the three pigeons.
    QCOMPARE(fixture.peer().framesOf(ClubRouter::SetRandom).size(), 3);
    QCOMPARE(fixture.store().value(QStringLiteral("select count(*) from Log where LogType=6")).toInt(), 3);

    drive.click("btnStop");
    // Emptied after Stop's question and before Ok, so only the close's print is counted.
    fixture.clearPrinted();
    // The progress as the print shows it, pictured at the first record line.
    QStringList progress;
    QString picture;
    // Re-arms itself with a zero-delay timer until a "Print OK" text appears. While the print
    // pumps events it records each distinct message once.
    std::function<void()> watch = [&] {
        const QString shown = FormMessage::instance()->text();
        if (progress.isEmpty() || progress.last() != shown)
            progress << shown;
        if (picture.isEmpty() && shown.contains(QStringLiteral("Report record"))) {
            picture = drive.shot(QStringLiteral("printing"));
            // Taps reach the screen while the print pumps events (the box
            // disables it, so they are handed straight to its slots): none
            // may start reading, a second print, a switch change or a screen.
            for (const char *slot : {"on_btnStop_clicked", "on_btnPrintMarkingList_clicked", "on_btnPigeons_clicked"})
                QMetaObject::invokeMethod(screen, slot);
            QMetaObject::invokeMethod(screen, "on_btnUpload_clicked", Q_ARG(bool, false));
            // Return then Home: the progress box stays and the screen too.
            gui.key(Qt::Key_Return);
            gui.key(Qt::Key_Home);
            QVERIFY(GuiFixture::boxShown());
            QCOMPARE(gui.top(), static_cast<SubWindow *>(screen));
        }
        if (!shown.startsWith(QStringLiteral("Print OK")))
            QTimer::singleShot(0, screen, watch);
    };
    // Armed before Ok, so the watch runs from inside the print's own event pumping.
    QTimer::singleShot(0, screen, watch);
    GuiFixture::answerBox(QMessageBox::Ok);
    QCOMPARE(FormMessage::instance()->text(), QStringLiteral("Print OK!"));
    // The progress texts for head, third record and tailer, spelled exactly as the screen shows
    // them.
    QVERIFY(progress.contains(QStringLiteral("Printing....\nReport head")));
    QVERIFY(progress.contains(QStringLiteral("Print...\nReport record 3")));
    QVERIFY(progress.contains(QStringLiteral("Printing...\nReport tailer")));
    QString problem;
    const QList<QStringList> pages = fixture.printedPages(&problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(pages.size(), 1);
    QVERIFY(!picture.isEmpty());
    // After the print the screen stays on top, shows Start, and the invoked switch slot left the
    // switch checked.
    QCOMPARE(gui.window()->topSubForm(), screen);
    QCOMPARE(drive.text("btnStop"), QStringLiteral("Start"));
    QVERIFY(drive.find<QAbstractButton>("btnUpload")->isChecked());
    const QString list = pages.first().join(QLatin1Char('\n'));
    // Each pigeon appears exactly once in the list.
    for (const Bird &b : kBirds)
        QCOMPARE(list.count(QLatin1String(b.assocNum)), 1);
}

BRELLIUM_GUI_TEST_MAIN(TestFormMarking)
#include "tst_formmarking.moc"
