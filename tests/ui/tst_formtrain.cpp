/*
 * Drives the training-arrivals screen through a GUI fixture with its own store, and checks the
 * rows, speed texts, tab buttons and reloads it shows. Each test writes Pigeon, Record and
 * APPPARAMS rows on the fixture's connection. It then opens the screen by pushing it on the
 * fixture's window stack and reads the table and labels back by object name. init pins the clock
 * one hour after kLiber and sets the loft zone; cleanup unpublishes any engine before it tears
 * down the driver and fixture. Arrivals come either from the engine's pigeonBack signal, emitted
 * on a worker thread, or, in the last test, from a tag presented to a peer serial module that a
 * real RFID service polls.
 */
#include "core/myapp.h"
#include "core/platform.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "device/hardware_control.h"
#include "device/rfidservice.h"
#include "race/pigeonbo.h"
#include "storage/storage.h"
#include "ui/formmessage.h"
#include "ui/mainwindow.h"
#include "ui/marking/formtrain.h"

#include "guifixture.h"
#include "innermodulepeer.h"
#include "messagecapture.h"
#include "promptqueue.h"
#include "runningengine.h"
#include "screendriver.h"
#include "storagefixture.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QThread>

#include <memory>

namespace {
// Loft zone offset in seconds, since loftTime multiplies it by 1000: 28800 s puts the loft eight
// hours ahead of UTC. init hands it to UTC::setTimeZone.
constexpr int kZone = 28800;
// Timeout for the antenna test's waits, where a real polling thread and a real engine must act
// before the table changes.
constexpr int kWaitMs = 15000;
// 1 July 2026 10:00:00 UTC: the liberation of most cases.
constexpr qint64 kLiber = 1782900000000LL;
// Image name that appears in the style sheet of whichever tab button has its list shown; tabs
// checks that it is on exactly one of the two buttons.
const QString kArrivedLook = QStringLiteral("Total-Of-Marking.png");

// The arrival time as the loft reads it: UTC shifted by the loft's zone,
// never the host's.
QString loftTime(qint64 ms, const QString &pattern)
{
    // Adding the offset first and then formatting in Qt::UTC gives the loft's wall time whatever
    // TZ says. For example, kLiber at 10:00:00 UTC formats as 18:00:00 with pattern hh:mm:ss.
    return QDateTime::fromMSecsSinceEpoch(ms + kZone * 1000LL, Qt::UTC).toString(pattern);
}

// One pigeon and its record, written on the fixture's connection.
void addPigeon(const StorageFixture &db, const QString &assoc, const QString &ring, const QString &race,
               qint64 markTime, qint64 backTime)
{
    // QVERIFY in a void helper returns only from the helper: the failure is still recorded, but
    // the calling test carries on. In the tests' data, a time of 0 means not basketed or not back.
    QVERIFY(db.exec(QStringLiteral("insert into Pigeon(AssocNum,EringNum) values('%1','%2')").arg(assoc, ring)));
    QVERIFY(db.exec(QStringLiteral("insert into Record(AssocNum,EringNum,RaceCode,MarkTime,BackTimeEring) "
                                   "values('%1','%2','%3',%4,%5)")
                        .arg(assoc, ring, race)
                        .arg(markTime)
                        .arg(backTime)));
}

// The old value is always deleted. A null text then leaves the key absent, which the speed rows
// use for "never stored"; an empty but non-null text is still inserted.
void setParam(const StorageFixture &db, const QString &key, const QString &text)
{
    QVERIFY(db.exec(QStringLiteral("delete from APPPARAMS where id='%1'").arg(key)));
    if (!text.isNull())
        QVERIFY(db.exec(QStringLiteral("insert into APPPARAMS(id,val) values('%1','%2')").arg(key, text)));
}

// Seven-digit zero-padded ring numbers: 20 gives D0000020 and 301 gives D0000301.
QString ringOf(int n)
{
    return QStringLiteral("D%1").arg(n, 7, 10, QLatin1Char('0'));
}

// pigeonBack as the engine emits it: from a thread of its own, queued to the
// screen. The thread has ended when this returns, so every signal is queued
// before the test's event loop runs again.
void emitBacks(PigeonBo *engine, int count)
{
    std::unique_ptr<QThread> thread(QThread::create([engine, count] {
        for (int i = 0; i < count; ++i) {
            PigeonRecord record;
            record.assocNum = QStringLiteral("any");
            // The emit happens on another thread, so the automatic connection queues it for the
            // screen's thread instead of calling the slot here. The record's content is
            // irrelevant: each test changes storage before emitting and checks the list against
            // it.
            emit engine->pigeonBack(record);
        }
    }));
    thread->start();
    thread->wait();
}

// Runs the event loop until what is queued now, and what that queues in
// turn, has been delivered.
void drainEvents()
{
    // Two passes: the first marker runs after everything queued so far, including any slot that
    // queues a follow-up; the second marker runs after that follow-up. QTRY_VERIFY spins the loop
    // and fails the test if a marker never runs within its default timeout.
    for (int pass = 0; pass < 2; ++pass) {
        bool reached = false;
        QMetaObject::invokeMethod(qApp, [&reached] { reached = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(reached);
    }
}

} // namespace

// The training arrivals: which records each list shows and in what order,
// the speed texts, the two tabs, and the reload on every stored arrival
// while the screen is open.
class TestFormTrain : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lists_data();
    void lists();
    void columnsFit_longNumbers_data();
    void columnsFit_longNumbers();
    void speed_data();
    void speed();
    void speed_isSinglePrecision();
    void unitChange_changesEveryRow();
    void tabs_data();
    void tabs();
    void shownListKeptAcrossVisits();
    void arrival_reloadsWhileActive_data();
    void arrival_reloadsWhileActive();
    void arrival_afterLeaving_nothingHappens();
    void burst_oneReload();
    void noEngine_listsLoad();
    void failingQuery_boxAndScreenRunsOn_data();
    void failingQuery_boxAndScreenRunsOn();
    void ringAtAntenna_appearsWithSpeed();

private:
    // Valid only between init and cleanup, while fixture is set. label expects the named QLabel to
    // exist among the screen's children.
    FormTrain *screen() const { return fixture->window()->formTrain; }
    QTableWidget *table() const { return screen()->findChild<QTableWidget *>(QStringLiteral("tablePigeonList")); }
    QString label(const char *name) const { return screen()->findChild<QLabel *>(QLatin1String(name))->text(); }
    QStringList column(int c) const;
    void open();
    void publishEngine();
    void seedLoft() const;
    void verifyColumnsFit() const;

    // Re-created by init and destroyed by cleanup around every test function and data row.
    std::unique_ptr<GuiFixture> fixture;
    std::unique_ptr<ScreenDriver> driver;
    // Set only by publishEngine. Empty means no engine was published, and cleanup then leaves the
    // factory's pointer alone.
    std::unique_ptr<PigeonBo> engine;
};

void TestFormTrain::init()
{
    // The fixture comes first because screen(), which the driver below is built on, is reached
    // through its window.
    fixture = std::make_unique<GuiFixture>();
    // Pins now one hour after kLiber. The static UTC state is reset next, so nothing a previous
    // test left shifts the times, and the loft zone is set before any screen text is made.
    Platform::setSystemClock([] { return kLiber + 3600000; });
    UTC::_timeBase = 0;
    UTC::_clubTimeDiff = 0;
    UTC::setTimeZone(kZone);
    driver = std::make_unique<ScreenDriver>(screen(), QStringLiteral("tst_formtrain"));
}

void TestFormTrain::cleanup()
{
    if (engine) {
        // The engine is unpublished before it is destroyed, so the factory never points at a
        // deleted engine.
        ServiceFactory::getInstance()->pigeonBo = nullptr;
        engine.reset();
    }
    // The driver was built on screen(), which is reached through the fixture, so it is released
    // first.
    driver.reset();
    fixture.reset();
    // An empty function clears the fixed clock that init set.
    Platform::setSystemClock({});
}

QStringList TestFormTrain::column(int c) const
{
    // Reads column c from top to bottom. Every row must have an item in that column.
    QStringList texts;
    for (int row = 0; row < table()->rowCount(); ++row)
        texts << table()->item(row, c)->text();
    return texts;
}

void TestFormTrain::open()
{
    // The compare fails the test if anything other than this screen, such as a message box, ends
    // up on top after the push.
    fixture->push(screen());
    QCOMPARE(fixture->top(), static_cast<SubWindow *>(screen()));
}

// An engine published as the service thread does, never started: the test
// emits its signal.
void TestFormTrain::publishEngine()
{
    // Constructed but not started, so pigeonBack fires only when emitBacks emits it.
    engine = std::make_unique<PigeonBo>();
    ServiceFactory::getInstance()->pigeonBo = engine.get();
}

// Every kind of record the lists must sort out.
void TestFormTrain::seedLoft() const
{
    const StorageFixture &db = fixture->store();
    // These four rows are arrived: mark time 0 plus a back time, with race code train, empty or
    // another race. Back times 100, 200 and 300 s after kLiber give the arrived order E-3, O-1,
    // T-20.
    addPigeon(db, QStringLiteral("T-20"), ringOf(20), QStringLiteral("train"), 0, kLiber + 300000);
    addPigeon(db, QStringLiteral("E-3"), ringOf(3), QString(""), 0, kLiber + 100000);
    addPigeon(db, QStringLiteral("O-1"), ringOf(1), QStringLiteral("R9"), 0, kLiber + 200000);
    // Not arrived: back time 0. As text, N-1, N-10, N-2 sort in that order, not as 1, 2, 10.
    addPigeon(db, QStringLiteral("N-2"), ringOf(102), QStringLiteral("train"), 0, 0);
    addPigeon(db, QStringLiteral("N-10"), ringOf(110), QStringLiteral("train"), 0, 0);
    addPigeon(db, QStringLiteral("N-1"), ringOf(101), QString(""), 0, 0);
    // Basketed for a race, arrived or not; and without a ring.
    addPigeon(db, QStringLiteral("B-1"), ringOf(201), QStringLiteral("R1"), kLiber - 86400000, kLiber + 50000);
    addPigeon(db, QStringLiteral("B-2"), ringOf(202), QStringLiteral("R1"), kLiber - 86400000, 0);
    addPigeon(db, QStringLiteral("U-1"), QString(""), QStringLiteral("train"), 0, kLiber + 60000);
    addPigeon(db, QStringLiteral("U-2"), QString(""), QStringLiteral("train"), 0, 0);
}

void TestFormTrain::lists_data()
{
    // seeded false leaves the store without pigeons, for the rows that expect an empty list.
    QTest::addColumn<bool>("seeded");
    QTest::addColumn<bool>("arrivedTab");
    QTest::addColumn<QStringList>("assocNums");
    QTest::addColumn<QList<qint64>>("backTimes");

    QTest::newRow("arrived: any race code with mark time 0, earliest first")
        << true << true << QStringList{"E-3", "O-1", "T-20"}
        << QList<qint64>{kLiber + 100000, kLiber + 200000, kLiber + 300000};
    QTest::newRow("not arrived: by association number as text")
        << true << false << QStringList{"N-1", "N-10", "N-2"} << QList<qint64>{0, 0, 0};
    QTest::newRow("arrived, nothing matches") << false << true << QStringList{} << QList<qint64>{};
    QTest::newRow("not arrived, nothing matches") << false << false << QStringList{} << QList<qint64>{};
}

void TestFormTrain::lists()
{
    QFETCH(bool, seeded);
    QFETCH(bool, arrivedTab);
    QFETCH(QStringList, assocNums);
    QFETCH(QList<qint64>, backTimes);
    if (seeded)
        seedLoft();
    // The liberation is stored in every row, so labLiberTime always has a value to show.
    setParam(fixture->store(), QStringLiteral("train_libertime"), QString::number(kLiber));
    open();
    // The screen opens on the arrived list; this button switches to the other one.
    if (!arrivedTab)
        driver->click("btnNotArrived");

    QCOMPARE(label("labelTotalPigeon"), QString::number(assocNums.size()));
    QCOMPARE(column(1), assocNums);
    QStringList numbers;
    QStringList times;
    // Column 0 numbers the rows from 1. Column 2 shows the back time in loft time on the arrived
    // list and -- on the other.
    for (int i = 0; i < assocNums.size(); ++i) {
        numbers << QString::number(i + 1);
        times << (arrivedTab ? loftTime(backTimes.at(i), QStringLiteral("dd/MM hh:mm:ss")) : QStringLiteral("--"));
    }
    QCOMPARE(column(0), numbers);
    QCOMPARE(column(2), times);
    if (!arrivedTab)
        QCOMPARE(column(3), QStringList(assocNums.size(), QStringLiteral("--")));
    else if (seeded) // the default 100 km over 100, 200 and 300 s
        QCOMPARE(column(3), (QStringList{"60000.00 m/m", "30000.00 m/m", "20000.00 m/m"}));
    // The liberation label uses the full date pattern, also in loft time.
    QCOMPARE(label("labLiberTime"), loftTime(kLiber, QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    QCOMPARE(table()->columnCount(), 4);
    QCOMPARE(table()->horizontalHeaderItem(3)->text(), QStringLiteral("Speed"));
    // Shot names combine list and store, such as arrived-loft or notarrived-empty.
    driver->shot(QStringLiteral("%1-%2").arg(arrivedTab ? "arrived" : "notarrived", seeded ? "loft" : "empty"));
    verifyColumnsFit();
}

// Every column lies within the table, and every number, time and speed fits
// its cell (a long association number is elided in the middle).
void TestFormTrain::verifyColumnsFit() const
{
    // A visible horizontal scroll bar, or a header longer than the viewport, would mean a column
    // lies outside the view.
    QVERIFY(!table()->horizontalScrollBar()->isVisible());
    QHeaderView *header = table()->horizontalHeader();
    QVERIFY2(header->length() <= table()->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(header->length()).arg(table()->viewport()->width())));
    const QFontMetrics cells(table()->font());
    for (int row = 0; row < table()->rowCount(); ++row) {
        // Column 1 is left out because long association numbers are elided there. The others must
        // be strictly narrower than their column.
        for (int col : {0, 2, 3}) {
            const QString cellText = table()->item(row, col)->text();
            QVERIFY2(cells.horizontalAdvance(cellText) < table()->columnWidth(col),
                     qPrintable(QStringLiteral("%1 in column %2").arg(cellText).arg(col)));
        }
    }
}

void TestFormTrain::columnsFit_longNumbers_data()
{
    QTest::addColumn<QString>("standard");
    // Standard 0 is metric; the speed rows show that any other value means imperial.
    QTest::newRow("metric") << "0";
    QTest::newRow("imperial") << "1";
}

void TestFormTrain::columnsFit_longNumbers()
{
    QFETCH(QString, standard);
    const StorageFixture &db = fixture->store();
    setParam(db, QStringLiteral("train_libertime"), QString::number(kLiber));
    setParam(db, QStringLiteral("standard"), standard);
    // 100 km or miles in a little under an hour, and many rows.
    for (int i = 0; i < 30; ++i)
        addPigeon(db, QStringLiteral("NL-2026-%1").arg(1234560 + i, 12, 10, QLatin1Char('0')), ringOf(300 + i),
                  QStringLiteral("train"), 0, kLiber + 3000000 + i * 1000);
    open();
    QCOMPARE(table()->rowCount(), 30);
    // The item keeps the full number; the eliding happens only when the cell is drawn.
    QCOMPARE(table()->item(0, 1)->text(), QStringLiteral("NL-2026-000001234560"));
    verifyColumnsFit();
    driver->shot(QStringLiteral("arrived-long-numbers-") + standard);
}

void TestFormTrain::speed_data()
{
    QTest::addColumn<QString>("distance"); // stored text; null = never stored
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("liberation");
    QTest::addColumn<qint64>("backTime");
    QTest::addColumn<QString>("expected");

    const QString liber = QString::number(kLiber);
    const QString none;
    // 21500 stands for 10 km and 1500 m, so 11500 m over 30 minutes is 383.33 m/m. As imperial, 10
    // miles of 1760 yards plus 1500 yards is 19100 yards, or 636.67 Y/M.
    QTest::newRow("10 km 1500 m in 1800 s") << "21500" << "0" << liber << kLiber + 1800000 << "383.33 m/m";
    QTest::newRow("10 miles 1500 yards in 1800 s") << "21500" << "1" << liber << kLiber + 1800000 << "636.67 Y/M";
    QTest::newRow("any unit other than 0 is imperial") << "21500" << "-3" << liber << kLiber + 1800000 << "636.67 Y/M";
    // Without a stored distance, the default of 100 km or 100 miles holds. Over 60 minutes, 100000
    // m gives 1666.67 m/m and 176000 yards gives 2933.33 Y/M.
    QTest::newRow("no distance stored, metric") << none << "0" << liber << kLiber + 3600000 << "1666.67 m/m";
    QTest::newRow("no distance stored, imperial") << none << "1" << liber << kLiber + 3600000 << "2933.33 Y/M";
    QTest::newRow("no unit stored") << "21500" << none << liber << kLiber + 1800000 << "383.33 m/m";
    // Text that is not a number counts as zero distance, not as the default.
    QTest::newRow("distance not a number") << "far" << "0" << liber << kLiber + 1800000 << "0.00 m/m";
    // Flight time is cut to whole seconds, and zero seconds shows --. Anything from 1000 to 1999
    // ms counts as one second: 11500 m times 60 is 690000.00 m/m.
    QTest::newRow("before the liberation") << "21500" << "0" << liber << kLiber - 1 << "--";
    QTest::newRow("at the liberation") << "21500" << "0" << liber << kLiber << "--";
    QTest::newRow("999 ms after") << "21500" << "0" << liber << kLiber + 999 << "--";
    QTest::newRow("1000 ms after: one second") << "21500" << "0" << liber << kLiber + 1000 << "690000.00 m/m";
    QTest::newRow("1999 ms after: still one second") << "21500" << "0" << liber << kLiber + 1999 << "690000.00 m/m";
    // Before the first training flight no speed can be worked out.
    QTest::newRow("no liberation stored") << none << "0" << none << qint64(3600000) << "--";
}

void TestFormTrain::speed()
{
    QFETCH(QString, distance);
    QFETCH(QString, standard);
    QFETCH(QString, liberation);
    QFETCH(qint64, backTime);
    QFETCH(QString, expected);
    const StorageFixture &db = fixture->store();
    // A null value in the data removes the key, giving the "never stored" cases.
    setParam(db, QStringLiteral("train_distance"), distance);
    setParam(db, QStringLiteral("standard"), standard);
    setParam(db, QStringLiteral("train_libertime"), liberation);
    addPigeon(db, QStringLiteral("S-1"), ringOf(1), QStringLiteral("train"), 0, backTime);
    open();
    QCOMPARE(column(3), QStringList{expected});
    // Only the row without a liberation checks the label and takes a shot.
    if (liberation.isNull()) {
        QCOMPARE(label("labLiberTime"), QStringLiteral("--"));
        driver->shot(QStringLiteral("arrived-before-first-flight"));
    }
}

// The speed is worked out in single precision, as every clock of the loft's
// federation does; a double result rounds some second decimals differently.
void TestFormTrain::speed_isSinglePrecision()
{
    int metres = 0;
    int seconds = 0;
    QString single;
    // Searches metres from 10001 and seconds from 61 for the first pair whose two-decimal text
    // differs between float and double. The outer loop stops as soon as one pair is found.
    for (int m = 10001; m < 20000 && single.isEmpty(); m += 7) {
        for (int s = 61; s < 4000; s += 13) {
            const float f = float(m) / float(s) * 60.0f;
            const QString asFloat = QString::asprintf("%.2f", double(f));
            if (asFloat != QString::asprintf("%.2f", double(m) / double(s) * 60.0)) {
                metres = m;
                seconds = s;
                single = asFloat;
                break;
            }
        }
    }
    QVERIFY2(!single.isEmpty(), "no input where the precisions round apart");
    // Metres below 1000 in whole kilometres plus a remainder: 2000 per km.
    const int distance = (metres / 1000) * 2000 + metres % 1000;
    // For example, 12345 metres is stored as 24345: 12 thousands times 2000, plus 345.
    setParam(fixture->store(), QStringLiteral("train_distance"), QString::number(distance));
    setParam(fixture->store(), QStringLiteral("train_libertime"), QString::number(kLiber));
    addPigeon(fixture->store(), QStringLiteral("S-1"), ringOf(1), QStringLiteral("train"), 0,
              kLiber + seconds * 1000LL);
    open();
    QCOMPARE(column(3), QStringList{single + QStringLiteral(" m/m")});
}

void TestFormTrain::unitChange_changesEveryRow()
{
    const StorageFixture &db = fixture->store();
    setParam(db, QStringLiteral("train_libertime"), QString::number(kLiber));
    setParam(db, QStringLiteral("train_distance"), QStringLiteral("21500"));
    setParam(db, QStringLiteral("standard"), QStringLiteral("0"));
    addPigeon(db, QStringLiteral("S-1"), ringOf(1), QStringLiteral("train"), 0, kLiber + 1800000);
    addPigeon(db, QStringLiteral("S-2"), ringOf(2), QStringLiteral("train"), 0, kLiber + 3600000);
    open();
    QCOMPARE(column(3), (QStringList{"383.33 m/m", "191.67 m/m"}));
    // The unit changes only in storage; switching away and back reloads the list. 11500 m in 30
    // and 60 minutes gives 383.33 and 191.67 m/m, and 19100 yards gives 636.67 and 318.33 Y/M.
    setParam(db, QStringLiteral("standard"), QStringLiteral("1"));
    driver->click("btnNotArrived");
    driver->click("btnArrived");
    QCOMPARE(column(3), (QStringList{"636.67 Y/M", "318.33 Y/M"}));
}

void TestFormTrain::tabs_data()
{
    QTest::addColumn<bool>("startOnArrived");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<bool>("switches");

    QTest::newRow("arrived shown, Arrived") << true << QByteArray("btnArrived") << false;
    QTest::newRow("arrived shown, Not Arrived") << true << QByteArray("btnNotArrived") << true;
    QTest::newRow("not arrived shown, Not Arrived") << false << QByteArray("btnNotArrived") << false;
    QTest::newRow("not arrived shown, Arrived") << false << QByteArray("btnArrived") << true;
}

void TestFormTrain::tabs()
{
    QFETCH(bool, startOnArrived);
    QFETCH(QByteArray, button);
    QFETCH(bool, switches);
    seedLoft();
    open();
    if (!startOnArrived)
        driver->click("btnNotArrived");
    // Counts only prompts from here on, so the switch to the not-arrived list during setup adds
    // none.
    PromptQueue sound;
    // Baseline for the check below that a click on the tab already shown runs no statement.
    const quint64 before = Storage::statementCount();
    driver->click(button.constData());

    // The arrived list ends up shown when exactly one of "started on it" and "switches" holds. For
    // example, starting on not arrived and clicking Arrived gives true.
    const bool arrivedShown = startOnArrived != switches;
    QCOMPARE(sound.prompts(), switches ? QStringList{QStringLiteral("keyPress")} : QStringList{});
    if (!switches)
        QCOMPARE(Storage::statementCount(), before); // no reload
    QCOMPARE(column(1), arrivedShown ? (QStringList{"E-3", "O-1", "T-20"}) : (QStringList{"N-1", "N-10", "N-2"}));
    const auto *arrived = screen()->findChild<QPushButton *>(QStringLiteral("btnArrived"));
    const auto *notArrived = screen()->findChild<QPushButton *>(QStringLiteral("btnNotArrived"));
    QCOMPARE(arrived->styleSheet().contains(kArrivedLook), arrivedShown);
    QCOMPARE(notArrived->styleSheet().contains(kArrivedLook), !arrivedShown);
    QVERIFY(!fixture->boxShown());
}

void TestFormTrain::shownListKeptAcrossVisits()
{
    seedLoft();
    open();
    driver->click("btnNotArrived");
    // Escape leaves the screen, and nothing else is left on the stack.
    QVERIFY(fixture->key(Qt::Key_Escape));
    QCOMPARE(fixture->top(), nullptr);
    // An arrival meanwhile: the next visit loads afresh.
    QVERIFY(fixture->store().exec(QStringLiteral("update Record set BackTimeEring=%1 where AssocNum='N-10'")
                                      .arg(kLiber + 400000)));
    open();
    // The not-arrived list is shown again on the next visit, now without N-10.
    QCOMPARE(column(1), (QStringList{"N-1", "N-2"}));
    QCOMPARE(label("labelTotalPigeon"), QStringLiteral("2"));
}

void TestFormTrain::arrival_reloadsWhileActive_data()
{
    QTest::addColumn<bool>("arrivedTab");
    QTest::addColumn<bool>("startScreenOnTop");
    QTest::addColumn<QStringList>("after");

    // N-10 is back 400 s after kLiber, later than T-20, so it sorts last among the arrived.
    QTest::newRow("arrived list") << true << false << QStringList{"E-3", "O-1", "T-20", "N-10"};
    QTest::newRow("not arrived list") << false << false << QStringList{"N-1", "N-2"};
    QTest::newRow("start screen on top") << true << true << QStringList{"E-3", "O-1", "T-20", "N-10"};
}

void TestFormTrain::arrival_reloadsWhileActive()
{
    QFETCH(bool, arrivedTab);
    QFETCH(bool, startScreenOnTop);
    QFETCH(QStringList, after);
    seedLoft();
    publishEngine();
    open();
    if (!arrivedTab)
        driver->click("btnNotArrived");
    if (startScreenOnTop)
        driver->click("btnReset");

    // Storage changes before the signal. The emitted record names no real pigeon, so only a reload
    // from storage can change the list.
    QVERIFY(fixture->store().exec(QStringLiteral("update Record set BackTimeEring=%1 where AssocNum='N-10'")
                                      .arg(kLiber + 400000)));
    emitBacks(engine.get(), 1);
    // QTRY spins the event loop until the queued signal has been delivered and the list reloaded.
    QTRY_COMPARE(column(1), after);
    QCOMPARE(label("labelTotalPigeon"), QString::number(after.size()));
    if (arrivedTab)
        driver->shot(startScreenOnTop ? QStringLiteral("arrival-under-start") : QStringLiteral("arrival-arrived"));
}

void TestFormTrain::arrival_afterLeaving_nothingHappens()
{
    seedLoft();
    publishEngine();
    open();
    QVERIFY(fixture->key(Qt::Key_Escape));
    QVERIFY(fixture->store().exec(QStringLiteral("update Record set BackTimeEring=%1 where AssocNum='N-10'")
                                      .arg(kLiber + 400000)));
    const quint64 before = Storage::statementCount();
    emitBacks(engine.get(), 3);
    // Lets every queued delivery run before counting, so a late reload would still show up as
    // statements.
    drainEvents();
    QCOMPARE(Storage::statementCount(), before);
    QCOMPARE(column(1), (QStringList{"E-3", "O-1", "T-20"}));
}

// A loft's whole team landing within a second: one reload, not one per bird.
void TestFormTrain::burst_oneReload()
{
    const StorageFixture &db = fixture->store();
    setParam(db, QStringLiteral("train_libertime"), QString::number(kLiber));
    for (int n = 1; n <= 50; ++n)
        addPigeon(db, QStringLiteral("P-%1").arg(n, 2, 10, QLatin1Char('0')), ringOf(n), QStringLiteral("train"), 0, 0);
    publishEngine();
    open();

    // What one arrival costs.
    QVERIFY(db.exec(QStringLiteral("update Record set BackTimeEring=%1 where AssocNum='P-01'").arg(kLiber + 1000)));
    quint64 before = Storage::statementCount();
    emitBacks(engine.get(), 1);
    // Every back time was 0, so the arrived list started empty; P-01 is now its only row.
    QTRY_COMPARE(table()->rowCount(), 1);
    drainEvents();
    const quint64 oneReload = Storage::statementCount() - before;
    QVERIFY(oneReload > 0);

    // Every remaining pigeon gets its own back time, kLiber plus 2000 plus its rowid, so all 50
    // are now arrived.
    QVERIFY(db.exec(QStringLiteral("update Record set BackTimeEring=%1+rowid where BackTimeEring=0").arg(kLiber + 2000)));
    before = Storage::statementCount();
    emitBacks(engine.get(), 50);
    drainEvents();
    // Fifty signals must cost the statements of exactly one reload.
    QCOMPARE(Storage::statementCount() - before, oneReload);
    QCOMPARE(table()->rowCount(), 50);
    QCOMPARE(label("labelTotalPigeon"), QStringLiteral("50"));
}

void TestFormTrain::noEngine_listsLoad()
{
    seedLoft();
    // Captures log messages from before opening, so the screen's message about the missing engine
    // is caught. No engine is published in this test.
    MessageCapture log;
    open();
    QCOMPARE(column(1), (QStringList{"E-3", "O-1", "T-20"}));
    QVERIFY(log.contains(QStringLiteral("no race engine")));
    QVERIFY(!fixture->boxShown());
}

void TestFormTrain::failingQuery_boxAndScreenRunsOn_data()
{
    QTest::addColumn<bool>("byArrival"); // else by switching the list
    QTest::newRow("switching the list") << false;
    QTest::newRow("an arrival") << true;
}

void TestFormTrain::failingQuery_boxAndScreenRunsOn()
{
    QFETCH(bool, byArrival);
    seedLoft();
    publishEngine();
    open();
    // The list's query (after the liberation read) fails.
    Storage::setFault(Storage::Fault::FailStatement, 2);
    // The fault is set after open, so the first load succeeds. It is lifted once the box is up, so
    // the later reload can run.
    if (byArrival) {
        emitBacks(engine.get(), 1);
        // The arrival is queued, so the box appears only after the loop runs; the click path shows
        // it at once.
        QTRY_VERIFY(fixture->boxShown());
    } else {
        driver->click("btnNotArrived");
        QVERIFY(fixture->boxShown());
    }
    Storage::setFault(Storage::Fault::None);
    QCOMPARE(fixture->box()->title(), QStringLiteral("Error"));
    // The box carries the failure's own text, not the catch-all message.
    QVERIFY(fixture->boxText() != QStringLiteral("Unknown Exception!"));
    if (byArrival)
        driver->shot(QStringLiteral("query-failed"));
    fixture->answerBox(QMessageBox::Ok);
    // Answering the box leaves this screen on top.
    QCOMPARE(fixture->top(), static_cast<SubWindow *>(screen()));

    // The screen runs on: the next reload shows the list.
    QVERIFY(fixture->store().exec(QStringLiteral("update Record set BackTimeEring=%1 where AssocNum='N-10'")
                                      .arg(kLiber + 400000)));
    emitBacks(engine.get(), 1);
    // The list that the failed attempt left shown decides the count. Arrived holds E-3, O-1, T-20
    // and N-10; not arrived keeps N-1 and N-2.
    QTRY_COMPARE(label("labelTotalPigeon"), byArrival ? QStringLiteral("4") : QStringLiteral("2"));
    QVERIFY(!fixture->boxShown());
}

// The whole road: a ring at the landing antenna, the polling thread, the
// real engine storing the arrival, and the open list showing it.
void TestFormTrain::ringAtAntenna_appearsWithSpeed()
{
    StorageFixture &db = fixture->store();
    // Liberation 30 minutes before club time, so the stored arrival gets a positive flight time
    // and a real speed.
    const qint64 liber = UTC::clubTime().value() - 1800000;
    setParam(db, QStringLiteral("train_libertime"), QString::number(liber));
    setParam(db, QStringLiteral("train_distance"), QStringLiteral("21500"));
    addPigeon(db, QStringLiteral("R-1"), ringOf(1), QStringLiteral("train"), 0, 0);
    db.root().setGpio(51, 1); // mains present
    db.root().setGpio(40, 0);

    InnerModulePeer peer;
    // The peer answers at /dev/ttyS3 under the store's root, the same path the RFID service opens.
    peer.linkUnder(db.root().root(), QStringLiteral("/dev/ttyS3"));
    peer.start();
    RunningEngine running;
    // The engine runs before the service and the screen start, so a read tag has somewhere to go.
    QVERIFY(running.startEngine());
    RFIDService rfid(QStringLiteral("/dev/ttyS3"), 0x311);
    rfid.setTiming(RFIDService::Timing{20, 200});
    rfid.start();
    open();
    // The record starts without a back time, so the list stays empty until the tag is read.
    QCOMPARE(table()->rowCount(), 0);
    // Waits for the service to report a valid link before presenting the tag.
    QTRY_VERIFY_WITH_TIMEOUT(rfid.isValid(), kWaitMs);

    peer.presentTag(ringOf(1), QStringLiteral("1234ABCD"), 7);
    QTRY_COMPARE_WITH_TIMEOUT(column(1), QStringList{"R-1"}, kWaitMs);
    // The speed must be an actual metric value, not the -- shown when no flight time can be worked
    // out.
    QVERIFY(column(3).first().endsWith(QStringLiteral(" m/m")));
    QVERIFY(column(3).first() != QStringLiteral("--"));
    driver->shot(QStringLiteral("ring-at-antenna"));

    // Shutdown order: leave the screen, stop and join the RFID thread, then the engine, each
    // waited for up to 5 s. The remaining locals are then destroyed in reverse order.
    QVERIFY(fixture->key(Qt::Key_Escape));
    rfid.requestExit();
    rfid.wait(5000);
    running.quit();
    running.wait(5000);
}

int main(int argc, char *argv[])
{
    // Any use of the host's zone instead of the loft's shows in the texts.
    qputenv("TZ", "America/Sao_Paulo");
    // TZ is set before MyApp is constructed, so the whole process runs in that zone.
    MyApp app(argc, argv);
    TestFormTrain test;
    // qExec runs every private slot as a test, with init and cleanup around each function and data
    // row.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_formtrain.moc"
