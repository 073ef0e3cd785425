/*
 * Drives the home screen through a GuiFixture window. Each test seeds storage through LoftSeed and
 * Storage, may publish a PigeonBo engine in ServiceFactory, pushes FormHome, and reads its labels
 * and race table by object name. Returns reach the screen as pigeonBack signals emitted from a
 * plain thread, so they arrive queued and are awaited with QTRY checks. Periodic refreshes are
 * forced with gui->tick(). init fixes the system clock and the device zone and formats storage
 * with loft L100. cleanup drops the window first, then unpublishes and frees the engine.
 */
#include "core/locationinfo.h"
#include "core/myapp.h"
#include "core/platform.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "device/hardware_control.h"
#include "device/rfidservice.h"
#include "race/pigeonbo.h"
#include "storage/loftinfo.h"
#include "storage/storage.h"
#include "ui/elidedlabel.h"
#include "ui/formhome.h"
#include "ui/formmessage.h"
#include "ui/mainwindow.h"
#include "ui/marking/formnomination.h"
#include "ui/marking/formtrain.h"
#include "ui/race/formhomeracedetail.h"

#include "guifixture.h"
#include "innermodulepeer.h"
#include "loftseed.h"
#include "messagecapture.h"
#include "promptqueue.h"
#include "reportfixture.h"
#include "runningengine.h"
#include "screendriver.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <climits>
#include <memory>

namespace {

// Every seeded time in the file is an offset from this value, so results don't depend on the real
// clock; only the live test clears it.
constexpr qint64 kNowMs = 1780000000000;        // the host's system clock in these tests
constexpr int kZoneSeconds = 7200;              // the device's zone, not the host's
// 05/06/2026 12:03:27 UTC, 14:03:27 in the device's zone.
const qint64 kBackMs = UTC(2026, 6, 5, 12, 3, 27, 0).value();

using Rows = QList<QStringList>;

Rows tableRows(const QTableWidget *table)
{
    Rows rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c)
            row << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("<none>"));
        rows << row;
    }
    return rows;
}

// The thread has no event loop, so the auto connection to the screen in the GUI thread is queued.
// Waiting for the thread means the signal is already posted when this returns, but it is delivered
// only once the test spins the event loop, as the QTRY checks do.
void emitFromPlainThread(PigeonBo *bo, const PigeonRecord &record)
{
    std::unique_ptr<QThread> thread(QThread::create([bo, record] { emit bo->pigeonBack(record); }));
    thread->start();
    thread->wait();
}

// A race return basketed one hour before the fixed clock (kNowMs minus 3600000 ms) and back at
// kBackMs. The returnPanel rows show that a non-zero markTime is what makes it show as Race rather
// than Training.
PigeonRecord raceReturn(const QString &assocNum, const QString &raceCode)
{
    PigeonRecord r;
    r.assocNum = assocNum;
    r.raceCode = raceCode;
    r.markTime = kNowMs - 3600000;
    r.backTimeEring = kBackMs;
    return r;
}

} // namespace

// The home screen: loft summary, race table, position and channel lines, the
// latest return followed live, and the ways into the race detail, training
// and nominations.
class TestFormHome : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void raceTable_countsByStateInRaceOrder();
    void emptyTable_clickDoesNothing();
    void gpsLine_data();
    void gpsLine();
    void channelCounts_data();
    void channelCounts();
    void nominationFlag_data();
    void nominationFlag();
    void goTraining_hiddenWhileAuthorised();
    void noServices_loftFromStorageAndNeutralLines();
    void returnPanel_data();
    void returnPanel();
    void arrival_coveredHomeAndDetailBothUpdate();
    void arrival_afterClosingNeverShows();
    void arrivalBurst_oneRebuildSamePanel();
    void rowClick_opensThatRace();
    void rowClick_deletedRaceOpensNothing();
    void rowClick_failingOpenShowsErrorAndStays();
    void buttons_data();
    void buttons();
    void liveRoad_arrivalsAndChannelsFromTheModule();
    void longTexts_endInEllipsisInTheirPlace();

private:
    void publishEngine();
    FormHome *openHome();
    QString text(const char *name) const;
    QTableWidget *table() const;

    // Created before the window and freed after it. Tests read its size and prompts before and
    // after a step to count the sound cues that step plays.
    std::unique_ptr<PromptQueue> sound;
    std::unique_ptr<GuiFixture> gui;
    std::unique_ptr<PigeonBo> bo;
    // Points into the window owned by gui, so it must be fetched again whenever gui is rebuilt, as
    // goTraining_hiddenWhileAuthorised does.
    FormHome *home = nullptr;
};

void TestFormHome::init()
{
    // Fixed clock for every test; cleanup restores the real one.
    Platform::setSystemClock([] { return kNowMs; });
    // Both offsets are reset so none carries over from an earlier test.
    UTC::_timeBase = 0;
    UTC::_clubTimeDiff = 0;
    sound = std::make_unique<PromptQueue>();
    gui = std::make_unique<GuiFixture>();
    // The loft number is stored only by a device initialisation (the loft
    // settings' save keeps it as it is).
    Storage::instance()->formatDevice(QStringLiteral("L100"), QStringLiteral("secret"));
    LoftInfo loft;
    Storage::instance()->readLoftInfo(&loft);
    loft.ownerName = QStringLiteral("Ann Smith");
    loft.timeZone = kZoneSeconds;
    Storage::instance()->saveLoftInfo(&loft);
    // The same zone goes into the loft record and into UTC, so both report the device's zone
    // rather than the host's.
    UTC::setTimeZone(kZoneSeconds);
    // The window builds its screens once; home is taken from it here and pushed only by openHome.
    home = gui->window()->formHome;
}

void TestFormHome::cleanup()
{
    // The window is torn down first, then the engine is unpublished and freed, so the screens go
    // while the engine they use still exists.
    gui.reset();
    ServiceFactory::getInstance()->pigeonBo = nullptr;
    bo.reset();
    sound.reset();
    Platform::setSystemClock({});
}

void TestFormHome::publishEngine()
{
    bo = std::make_unique<PigeonBo>();
    // Loads the engine's cache from the storage seeded so far. A test that changes the loft later
    // calls it again, as longTexts_endInEllipsisInTheirPlace does.
    bo->reflushCache();
    ServiceFactory::getInstance()->pigeonBo = bo.get();
}

FormHome *TestFormHome::openHome()
{
    // The screen fills its table and labels when it is shown, so storage must be seeded before
    // this call.
    gui->push(home);
    return home;
}

QString TestFormHome::text(const char *name) const
{
    // A wrong object name gives a null pointer and crashes the test instead of failing a check.
    return home->findChild<QLabel *>(QLatin1String(name))->text();
}

QTableWidget *TestFormHome::table() const
{
    return home->findChild<QTableWidget *>(QStringLiteral("tableRaceInfo"));
}

void TestFormHome::raceTable_countsByStateInRaceOrder()
{
    publishEngine();
    // One day in milliseconds.
    const qint64 day = 86400000;
    // Liberation times give the order; R1 and R3 share one, so the code decides.
    const struct { const char *code; int state; qint64 liber; int marked; int arrived; } races[] = {
        {"R4", 4, kNowMs + 3 * day, 2, 2},
        {"R3", 3, kNowMs + 2 * day, 4, 1},
        {"R1", 1, kNowMs + 2 * day, 5, 0},
        {"R12", 12, kNowMs + day, 3, 3},
        {"Q'é", 3, kNowMs + 4 * day, 1, 1},
    };
    // Bird numbers run on across races, so P1 to P15 stay unique.
    int bird = 0;
    for (const auto &r : races) {
        LoftSeed::race(QString::fromUtf8(r.code), r.state, r.liber);
        for (int i = 0; i < r.marked; ++i) {
            const QString assocNum = QStringLiteral("P%1").arg(++bird);
            LoftSeed::pigeon(assocNum, QStringLiteral("E%1").arg(bird), bird % 3);
            // Basketing times are 1000 ms apart per bird and arrivals 500 ms apart, all before the
            // fixed clock.
            LoftSeed::basket(assocNum, QString::fromUtf8(r.code), kNowMs - 1000 * bird);
            if (i < r.arrived)
                LoftSeed::arrive(assocNum, QString::fromUtf8(r.code), kNowMs - 500 * bird, i + 1);
        }
    }
    // A pigeon of no race counts for the summary only.
    LoftSeed::pigeon(QStringLiteral("LONE"));
    openHome();

    // Column 2 shows the plain marked count for state 3, the count with a leading "*" for state 1,
    // and "--" for states 4 and 12. Column 3 is the arrived count. Rows run by liberation time,
    // with R1 before R3 on their tie.
    const Rows expected = {
        {"R12", "", "--", "3"},
        {"R1", "", "*5", "0"},
        {"R3", "", "4", "1"},
        {"R4", "", "--", "2"},
        {QString::fromUtf8("Q'é"), "", "1", "1"},
    };
    Rows shown = tableRows(table());
    for (QStringList &row : shown)
        row[1] = QString(); // the place is the seed's; only its column matters here
    QCOMPARE(shown, expected);
    // 16 is the 15 basketed birds (2+4+5+3+1) plus LONE.
    QCOMPARE(text("txtTotalPigeon"), QStringLiteral("16"));
    QCOMPARE(text("txtLoftNum"), QStringLiteral("L100"));
    QCOMPARE(text("txtOwner"), QStringLiteral("Ann Smith"));
    QCOMPARE(table()->horizontalHeaderItem(2)->text(), QStringLiteral("Marked"));
    // Only that the shot returns something is checked.
    QVERIFY(!ScreenDriver(home, QStringLiteral("tst_formhome")).shot(QStringLiteral("races")).isEmpty());
}

void TestFormHome::emptyTable_clickDoesNothing()
{
    publishEngine();
    openHome();
    QCOMPARE(table()->rowCount(), 0);
    const int prompts = sound->size();
    // A click on an empty spot finds no index. The direct invoke below covers a slot call with an
    // invalid index.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, QPoint(100, 60));
    // The slot itself, as a click that found an index would call it.
    QMetaObject::invokeMethod(home, "on_tableRaceInfo_clicked", Q_ARG(QModelIndex, QModelIndex()));
    // Neither path plays a cue, changes the screen or shows a box.
    QCOMPARE(sound->size(), prompts);
    QCOMPARE(gui->top(), home);
    QVERIFY(!gui->boxShown());
}

void TestFormHome::gpsLine_data()
{
    QTest::addColumn<LocationInfo>("fix");
    QTest::addColumn<QString>("shown");
    // A fix at most 90000 ms old counts as online, and a last valid fix is used while it is at
    // most 900000 ms old. Each row sits on a bound or one millisecond past it.
    const qint64 onlineBound = kNowMs - 90000;
    const qint64 validBound = kNowMs - 900000;
    LocationInfo online;
    online.time = onlineBound;
    online.lo = 433110500;
    online.la = -113652000;
    // Coordinates are in 1/3600000 of a degree. 433110500 / 3600000 is about 120.3085 degrees,
    // shown as E120°18'30" with the half second cut off. A negative latitude turns into S, and a
    // negative longitude into W.
    QTest::newRow("online: the example position") << online << QString::fromUtf8("E120°18'30\",S31°34'12\"");
    LocationInfo lastValid;
    lastValid.time = onlineBound - 1;
    lastValid.lo = 999;
    lastValid.validTime = validBound;
    lastValid.validLo = -3000;
    lastValid.validLa = 2000;
    // One ms too old to be online, so the 999 longitude is ignored and the valid position is shown
    // instead.
    QTest::newRow("only the last valid fix") << lastValid << QString::fromUtf8("W0°00'03\",N0°00'01\"");
    LocationInfo stale = lastValid;
    stale.validTime = validBound - 1;
    // Past both bounds the line is empty, the same as with a default LocationInfo.
    QTest::newRow("neither online nor valid") << stale << QString();
    QTest::newRow("never a fix") << LocationInfo() << QString();
    LocationInfo extremes;
    extremes.time = kNowMs;
    extremes.lo = INT_MIN;
    extremes.la = INT_MAX;
    // INT_MIN and INT_MAX both come out as 596°31'23", since 2147483648 / 3600000 is about 596.52
    // degrees. The magnitude is neither lost on negation nor clamped to 180 or 90.
    QTest::newRow("32-bit extremes") << extremes << QString::fromUtf8("W596°31'23\",N596°31'23\"");
}

void TestFormHome::gpsLine()
{
    QFETCH(LocationInfo, fix);
    QFETCH(QString, shown);
    publishEngine();
    LocationInfo first;
    first.time = kNowMs;
    first.lo = 3600000;
    first.la = 3600000;
    LocationInfo current = first;
    // The source captures current by reference, so assigning current later changes what the next
    // tick reads. It is cleared at the end because the lambda refers to a local.
    bo->setPositionSource([&current] { return current; });
    openHome();
    // 3600000 in both fields is exactly one degree.
    QCOMPARE(text("txtGpsCordination"), QString::fromUtf8("E1°00'00\",N1°00'00\""));
    // The tick follows the fix.
    current = fix;
    gui->tick();
    QCOMPARE(text("txtGpsCordination"), shown);
    bo->setPositionSource({});
}

void TestFormHome::channelCounts_data()
{
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("abnormal");
    QTest::newRow("no channel") << QList<int>{} << "Normal 0" << "Abnormal 0";
    // 0x00 and 0x7f count as normal, 0x80 and 0xff as abnormal.
    QTest::newRow("bit 0x80 alone decides") << QList<int>{0x00, 0x80, 0x7f, 0xff} << "Normal 2" << "Abnormal 2";
    QList<int> many;
    for (int i = 0; i < 300; ++i)
        many << (i % 3 == 0 ? 0x81 : 0x01);
    // Every third of the 300 has the top bit set (0x81): 100 abnormal and 200 normal, more than an
    // 8-bit count could hold.
    QTest::newRow("300 channels") << many << "Normal 200" << "Abnormal 100";
}

void TestFormHome::channelCounts()
{
    QFETCH(QList<int>, statuses);
    QFETCH(QString, normal);
    QFETCH(QString, abnormal);
    publishEngine();
    QList<LFCHANNEL_INFO> channels;
    for (int status : statuses) {
        LFCHANNEL_INFO channel;
        channel.status = quint8(status);
        channels << channel;
    }
    // One default channel before opening gives "Normal 1". The new list then shows only after the
    // tick.
    bo->cacheChannels({LFCHANNEL_INFO()});
    openHome();
    QCOMPARE(text("txtCanOk"), QStringLiteral("Normal 1"));
    bo->cacheChannels(channels);
    gui->tick();
    QCOMPARE(text("txtCanOk"), normal);
    QCOMPARE(text("txtCanErr"), abnormal);
}

void TestFormHome::nominationFlag_data()
{
    QTest::addColumn<unsigned int>("flags");
    QTest::addColumn<bool>("nomination");
    QTest::addColumn<int>("trainX");
    // With the flag set, the nomination button shows at x 250 and the training button moves from x
    // 120 to x 10.
    QTest::newRow("flag 0x0400 clear") << 0u << false << 120;
    QTest::newRow("flag 0x0400 set") << 0x0400u << true << 10;
}

void TestFormHome::nominationFlag()
{
    QFETCH(unsigned int, flags);
    QFETCH(bool, nomination);
    QFETCH(int, trainX);
    publishEngine();
    // The flags are global, so the test sets them back to 0 at its end.
    HardwareControl::init(flags);
    openHome();
    auto *train = home->findChild<QPushButton *>(QStringLiteral("btnGoToTrain"));
    auto *nominate = home->findChild<QPushButton *>(QStringLiteral("btnNomination"));
    QVERIFY(train->isVisible());
    QCOMPARE(train->geometry(), QRect(trainX, 660, 201, 39));
    QCOMPARE(nominate->isVisible(), nomination);
    QCOMPARE(nominate->geometry(), QRect(250, 660, 201, 39));
    const QString name = nomination ? QStringLiteral("with-nomination") : QStringLiteral("training-alone");
    QVERIFY(!ScreenDriver(home, QStringLiteral("tst_formhome")).shot(name).isEmpty());
    HardwareControl::init(0);
}

void TestFormHome::goTraining_hiddenWhileAuthorised()
{
    // The club link, authorised by the router peer, with its database as ours.
    gui.reset();
    // The club fixture has its own store, so the window is rebuilt over it.
    ReportFixture club;
    QVERIFY(club.startClub());
    gui = std::make_unique<GuiFixture>(&club.store());
    // Gone before the database it stands on, also when a check fails.
    const auto dropWindow = qScopeGuard([this] { gui.reset(); });
    // home must be fetched again from the new window.
    home = gui->window()->formHome;
    publishEngine();
    openHome();
    auto *train = home->findChild<QPushButton *>(QStringLiteral("btnGoToTrain"));
    QVERIFY(train->isVisible()); // the focus gain shows it until the next tick
    gui->tick();
    QVERIFY(!train->isVisible());
    // Back from another screen: shown again, hidden again at the tick.
    gui->push(gui->window()->formTrain);
    gui->window()->popSubForm(SubWindow::DeactiveHide);
    QCOMPARE(gui->top(), home);
    QVERIFY(train->isVisible());
    gui->tick();
    QVERIFY(!train->isVisible());
}

void TestFormHome::noServices_loftFromStorageAndNeutralLines()
{
    MessageCapture capture;
    // No publishEngine here: ServiceFactory's pigeonBo stays null. The loft still comes from
    // storage, the GPS line is empty and both counts are 0, with only a log message and no box.
    openHome();
    QCOMPARE(gui->top(), home);
    QCOMPARE(text("txtLoftNum"), QStringLiteral("L100"));
    QCOMPARE(text("txtOwner"), QStringLiteral("Ann Smith"));
    QCOMPARE(text("txtGpsCordination"), QString());
    QCOMPARE(text("txtCanOk"), QStringLiteral("Normal 0"));
    QCOMPARE(text("txtCanErr"), QStringLiteral("Abnormal 0"));
    QVERIFY(capture.contains(QStringLiteral("FormHome: no race engine")));
    gui->tick();
    // Without an engine the tick leaves the training button shown.
    QVERIFY(home->findChild<QPushButton *>(QStringLiteral("btnGoToTrain"))->isVisible());
    QVERIFY(!gui->boxShown());
}

void TestFormHome::returnPanel_data()
{
    QTest::addColumn<PigeonRecord>("record");
    QTest::addColumn<QStringList>("shown"); // assoc, time, type, code, place
    QTest::addColumn<QString>("raceCount");  // arrived count of R1 after the return
    // kBackMs in the device's zone.
    const QString time = QStringLiteral("05/06/2026 14:03:27");
    QTest::newRow("race arrival") << raceReturn(QStringLiteral("P1"), QStringLiteral("R1"))
                                  << QStringList{"P1", time, "Race", "R1", "Calais"} << "1";
    PigeonRecord training = raceReturn(QStringLiteral("P2"), QStringLiteral("train"));
    // markTime 0 makes it a training return, so code and place show "---".
    training.markTime = 0;
    QTest::newRow("training arrival") << training << QStringList{"P2", time, "Training", "---", "---"} << "1";
    // GONE has no race record, so the place stays at the value the earlier return of P0 in R1 set.
    QTest::newRow("race deleted meanwhile: place kept")
        << raceReturn(QString::fromUtf8("P'ü"), QStringLiteral("GONE"))
        << QStringList{QString::fromUtf8("P'ü"), time, "Race", "GONE", "Calais"} << "1";
}

void TestFormHome::returnPanel()
{
    QFETCH(PigeonRecord, record);
    QFETCH(QStringList, shown);
    QFETCH(QString, raceCount);
    publishEngine();
    // R1 is the table's only row. It is in state 3, so item(0, 3) is its arrived count.
    RaceInfo race = LoftSeed::race(QStringLiteral("R1"), 3, kNowMs);
    race.liberName = QStringLiteral("Calais");
    Storage::instance()->saveRace(&race);
    LoftSeed::pigeon(QStringLiteral("P1"), QStringLiteral("E1"));
    LoftSeed::basket(QStringLiteral("P1"), QStringLiteral("R1"), kNowMs - 3600000);
    openHome();
    QCOMPARE(text("txtAssocNum"), QStringLiteral("---"));
    // A first race return sets the place the deleted race's return keeps.
    emitFromPlainThread(bo.get(), raceReturn(QStringLiteral("P0"), QStringLiteral("R1")));
    QTRY_COMPARE(text("txtAssocNum"), QStringLiteral("P0"));
    // The stored arrival the signal announces.
    LoftSeed::arrive(QStringLiteral("P1"), QStringLiteral("R1"), kBackMs, 1);
    emitFromPlainThread(bo.get(), record);
    QTRY_COMPARE(text("txtAssocNum"), record.assocNum);
    const QStringList panel = {text("txtAssocNum"), text("txtArrivalTime"), text("txtRaceType"),
                               text("txtRaceCode"), text("txtLibSite")};
    QCOMPARE(panel, shown);
    QCOMPARE(table()->item(0, 3)->text(), raceCount);
    // A shot is taken only for the race arrival row.
    if (record.markTime != 0 && record.raceCode == QLatin1String("R1"))
        QVERIFY(!ScreenDriver(home, QStringLiteral("tst_formhome")).shot(QStringLiteral("return")).isEmpty());
}

void TestFormHome::arrival_coveredHomeAndDetailBothUpdate()
{
    publishEngine();
    LoftSeed::race(QStringLiteral("R1"), 3, kNowMs);
    LoftSeed::pigeon(QStringLiteral("P1"), QStringLiteral("E1"));
    LoftSeed::basket(QStringLiteral("P1"), QStringLiteral("R1"), kNowMs - 3600000);
    openHome();
    // Opens R1's detail over home, which stays below it on the stack.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualItemRect(table()->item(0, 0)).center());
    FormHomeRaceDetail *detail = gui->window()->formHomeRaceDetail;
    QCOMPARE(gui->top(), detail);
    QCOMPARE(detail->findChild<QLabel *>(QStringLiteral("labelTotalBack"))->text(), QStringLiteral("0"));

    LoftSeed::arrive(QStringLiteral("P1"), QStringLiteral("R1"), kBackMs, 1);
    // One signal reaches both screens: the covered home updates its panel and table, and the
    // detail updates its back count.
    emitFromPlainThread(bo.get(), raceReturn(QStringLiteral("P1"), QStringLiteral("R1")));
    QTRY_COMPARE(text("txtAssocNum"), QStringLiteral("P1"));
    QTRY_COMPARE(detail->findChild<QLabel *>(QStringLiteral("labelTotalBack"))->text(), QStringLiteral("1"));
    QCOMPARE(table()->item(0, 3)->text(), QStringLiteral("1"));
}

void TestFormHome::arrival_afterClosingNeverShows()
{
    publishEngine();
    openHome();
    // Queued before the closing: delivered after it, and ignored.
    emitFromPlainThread(bo.get(), raceReturn(QStringLiteral("EARLY"), QStringLiteral("R1")));
    gui->window()->popSubForm(SubWindow::DeactiveHide);
    // The screen is no longer active when the late return is sent.
    QVERIFY(!home->isActive());
    emitFromPlainThread(bo.get(), raceReturn(QStringLiteral("LATE"), QStringLiteral("R1")));
    // A marker queued behind both: once it ran, both were delivered.
    bool drained = false;
    QMetaObject::invokeMethod(home, [&drained] { drained = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(drained);
    // Neither EARLY nor LATE reached the panel.
    QCOMPARE(text("txtAssocNum"), QStringLiteral("---"));
}

void TestFormHome::arrivalBurst_oneRebuildSamePanel()
{
    publishEngine();
    // Two state-3 races with places, so both rows and the panel have a place to show.
    for (const auto &[code, place] : {std::pair{"R1", "Calais"}, std::pair{"R2", "Dover"}}) {
        RaceInfo race = LoftSeed::race(QLatin1String(code), 3, kNowMs);
        race.liberName = QLatin1String(place);
        Storage::instance()->saveRace(&race);
    }
    openHome();
    // Stored while the table stood: the rebuild after the burst shows them.
    for (const char *assocNum : {"P1", "P2"}) {
        LoftSeed::pigeon(QLatin1String(assocNum), QStringLiteral("E-") + QLatin1String(assocNum));
        LoftSeed::basket(QLatin1String(assocNum), QStringLiteral("R1"), kNowMs - 3600000);
    }
    LoftSeed::arrive(QStringLiteral("P1"), QStringLiteral("R1"), kBackMs, 1);
    // Queued together, as a burst from the engine's thread arrives.
    std::unique_ptr<QThread> sender(QThread::create([this] {
        emit bo->pigeonBack(raceReturn(QStringLiteral("P1"), QStringLiteral("R1")));
        emit bo->pigeonBack(raceReturn(QStringLiteral("P2"), QStringLiteral("R2")));
        emit bo->pigeonBack(raceReturn(QStringLiteral("P3"), QStringLiteral("GONE")));
    }));
    sender->start();
    sender->wait();
    // The panel ends on the last return.
    QTRY_COMPARE(text("txtAssocNum"), QStringLiteral("P3"));
    // As one by one: the gone race keeps the place of the return before it.
    QCOMPARE(text("txtLibSite"), QStringLiteral("Dover"));
    QCOMPARE(text("txtRaceCode"), QStringLiteral("GONE"));
    // R1 now has P1 and P2 basketed and P1 arrived (2 and 1). R2 has none (0 and 0).
    QCOMPARE(tableRows(table()), (Rows{{"R1", "Calais", "2", "1"}, {"R2", "Dover", "0", "0"}}));
}

void TestFormHome::rowClick_opensThatRace()
{
    publishEngine();
    LoftSeed::race(QStringLiteral("R1"), 3, kNowMs);
    // A liberation time 1 ms later puts R'2é in the second row.
    LoftSeed::race(QString::fromUtf8("R'2é"), 4, kNowMs + 1);
    openHome();
    const int prompts = sound->size();
    // A click on any column of the second row opens its race.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualItemRect(table()->item(1, 2)).center());
    FormHomeRaceDetail *detail = gui->window()->formHomeRaceDetail;
    QCOMPARE(gui->top(), detail);
    // Exactly one keyPress cue for the click.
    QCOMPARE(sound->prompts().mid(prompts), QStringList{QStringLiteral("keyPress")});
    QCOMPARE(detail->findChild<QLabel *>(QStringLiteral("labelRaceCode"))->text(), QString::fromUtf8("R'2é"));
}

void TestFormHome::rowClick_deletedRaceOpensNothing()
{
    publishEngine();
    LoftSeed::race(QStringLiteral("R1"), 3, kNowMs);
    openHome();
    // Deleted after the table was built, so the row still shows but the click opens no screen and
    // shows no box.
    Storage::instance()->deleteRace(QStringLiteral("R1"));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualItemRect(table()->item(0, 0)).center());
    QCOMPARE(gui->top(), home);
    QVERIFY(!gui->boxShown());
}

void TestFormHome::rowClick_failingOpenShowsErrorAndStays()
{
    publishEngine();
    LoftSeed::race(QStringLiteral("R1"), 3, kNowMs);
    openHome();
    // The race is found (statement 1); the detail's first read fails.
    Storage::setFault(Storage::Fault::FailStatement, 2);
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualItemRect(table()->item(0, 0)).center());
    // Cleared right after the click, so the second click runs without a fault.
    Storage::setFault(Storage::Fault::None);
    QCOMPARE(gui->top(), home);
    QVERIFY(!gui->window()->formHomeRaceDetail->isActive());
    QVERIFY(gui->boxShown());
    QCOMPARE(FormMessage::instance()->title(), QStringLiteral("Error"));
    // The box is answered before the second click, which then opens the race normally.
    gui->answerBox(QMessageBox::Ok);
    // The home screen goes on: the row opens the race now.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualItemRect(table()->item(0, 0)).center());
    QCOMPARE(gui->top(), gui->window()->formHomeRaceDetail);
}

void TestFormHome::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::newRow("Go Training") << "btnGoToTrain" << "formTrain";
    QTest::newRow("Go Nomination") << "btnNomination" << "formNomination";
}

void TestFormHome::buttons()
{
    QFETCH(QString, button);
    QFETCH(QString, screen);
    publishEngine();
    // Flag 0x0400 so the nomination button is shown and clickable.
    HardwareControl::init(0x0400);
    openHome();
    const int prompts = sound->size();
    QTest::mouseClick(home->findChild<QPushButton *>(button), Qt::LeftButton);
    SubWindow *expected = screen == QLatin1String("formTrain") ? static_cast<SubWindow *>(gui->window()->formTrain)
                                                              : static_cast<SubWindow *>(gui->window()->formNomination);
    QCOMPARE(gui->top(), expected);
    // Only the first cue after the click is checked; any later cues are not.
    QCOMPARE(sound->prompts().mid(prompts).value(0), QStringLiteral("dong"));
    HardwareControl::init(0);
}

void TestFormHome::liveRoad_arrivalsAndChannelsFromTheModule()
{
    // The whole road: module peer, the real polling thread and the real
    // engine in its own thread, on the real clock.
    Platform::setSystemClock({});
    const qint64 markMs = UTC::now().value() - 3600000;
    // Basketing an hour back, with the device and reader marks a minute before that.
    RaceInfo race = LoftSeed::race(QStringLiteral("R1"), 3, markMs);
    race.liberName = QStringLiteral("Calais");
    race.markDeviceTime = markMs - 60000;
    race.markReaderTime = markMs - 60000;
    Storage::instance()->saveRace(&race);
    // Saved twice, as in the Close&&UL tests: first as a new race, then again over the stored row.
    Storage::instance()->saveRace(&race);
    LoftSeed::pigeon(QStringLiteral("NL-1"), QStringLiteral("A0000001"));
    LoftSeed::basket(QStringLiteral("NL-1"), QStringLiteral("R1"), markMs);
    // T-1 is not basketed, so its return counts as training.
    LoftSeed::pigeon(QStringLiteral("T-1"), QStringLiteral("D0000001"));
    gui->root().setGpio(51, 1); // mains present
    gui->root().setGpio(40, 0);
    InnerModulePeer peer;
    // The peer answers on /dev/ttyS3 under the fixture's root, the same port RFIDService opens
    // below.
    peer.linkUnder(gui->root().root(), QStringLiteral("/dev/ttyS3"));
    peer.start();
    RunningEngine engine;
    QVERIFY(engine.startEngine());
    RFIDService rfid(QStringLiteral("/dev/ttyS3"), 0x311);
    rfid.setTiming({20, 200});
    rfid.start();
    openHome();

    InnerModulePeer::Channel broken;
    broken.status = 0x80;
    // Two default channels and one with the top bit set: 2 normal and 1 abnormal.
    peer.setChannels({InnerModulePeer::Channel(), InnerModulePeer::Channel(), broken});
    // The comma operator ticks the screen on every retry, because channel counts refresh only on a
    // tick. 15 s leaves room for the real poll.
    QTRY_VERIFY_WITH_TIMEOUT((gui->tick(), text("txtCanErr") == QLatin1String("Abnormal 1")), 15000);
    QCOMPARE(text("txtCanOk"), QStringLiteral("Normal 2"));

    // The tag of the basketed bird, so it reaches the panel as a race return.
    peer.presentTag(QStringLiteral("A0000001"));
    QTRY_COMPARE_WITH_TIMEOUT(text("txtAssocNum"), QStringLiteral("NL-1"), 15000);
    QCOMPARE(text("txtRaceType"), QStringLiteral("Race"));
    QCOMPARE(text("txtRaceCode"), QStringLiteral("R1"));
    QCOMPARE(text("txtLibSite"), QStringLiteral("Calais"));
    QCOMPARE(table()->item(0, 3)->text(), QStringLiteral("1"));
    QVERIFY(!ScreenDriver(home, QStringLiteral("tst_formhome")).shot(QStringLiteral("live-return")).isEmpty());

    peer.presentTag(QStringLiteral("D0000001"));
    QTRY_COMPARE_WITH_TIMEOUT(text("txtAssocNum"), QStringLiteral("T-1"), 15000);
    QCOMPARE(text("txtRaceType"), QStringLiteral("Training"));
    QCOMPARE(text("txtRaceCode"), QStringLiteral("---"));

    // The reader thread is stopped before the engine, each within 5 s.
    rfid.requestExit();
    QVERIFY(rfid.wait(5000));
    engine.quit();
    QVERIFY(engine.wait(5000));
}

// A fancier's name of 24 letters and more, and a long place, end in "…"
// inside their own place on the panel, short of the next caption; a ring
// number of 20 characters shows whole.
void TestFormHome::longTexts_endInEllipsisInTheirPlace()
{
    publishEngine();
    LoftInfo loft;
    Storage::instance()->readLoftInfo(&loft);
    loft.ownerName = QStringLiteral("Johannes Vandenberghe-Vermeulen");
    Storage::instance()->saveLoftInfo(&loft);
    // Called again after the owner change, so the engine's cache holds the long name.
    bo->reflushCache();
    RaceInfo race = LoftSeed::race(QStringLiteral("R1"), 3, kNowMs);
    race.liberName = QStringLiteral("Saint-Remy-de-Provence");
    Storage::instance()->saveRace(&race);
    openHome();
    // A ring number of exactly 20 characters.
    emitFromPlainThread(bo.get(), raceReturn(QStringLiteral("CHN-2026-01-12345678"), QStringLiteral("R1")));
    QTRY_COMPARE(text("txtAssocNum"), QStringLiteral("CHN-2026-01-12345678"));
    for (const char *name : {"txtOwner", "txtLibSite"}) {
        auto *label = home->findChild<ElidedLabel *>(QLatin1String(name));
        QVERIFY2(label && label->isElided(), name);
        // The cut text fits the label's width, and the label ends inside its parent.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->shownText()) <= label->width(), name);
        QVERIFY2(label->geometry().right() < label->parentWidget()->width(), name);
    }
    // A ring number is never ended in "…": one of 20 characters has room.
    const auto *ring = home->findChild<QLabel *>(QStringLiteral("txtAssocNum"));
    // txtAssocNum is a plain QLabel, so it has no eliding of its own.
    QVERIFY(!qobject_cast<const ElidedLabel *>(ring));
    QVERIFY(ring->fontMetrics().horizontalAdvance(ring->text()) <= ring->contentsRect().width());
    // text() still returns the full strings; only shownText is cut.
    QCOMPARE(text("txtOwner"), QStringLiteral("Johannes Vandenberghe-Vermeulen"));
    QCOMPARE(text("txtLibSite"), QStringLiteral("Saint-Remy-de-Provence"));
    QVERIFY(!ScreenDriver(home, QStringLiteral("tst_formhome")).shot(QStringLiteral("long-texts")).isEmpty());
}

BRELLIUM_GUI_TEST_MAIN(TestFormHome)
#include "tst_formhome.moc"
