/*
 * Drives the race detail screen, which is opened directly with showRaceDetail on a race read from
 * storage. Races come from storedRace; pigeons, basketings and arrivals come from LoftSeed. Labels
 * and the records table are read by object name, and rows are clicked through select. Periodic
 * work is forced with gui->tick(), and live arrivals come as queued pigeonBack signals from a
 * plain thread. The Close&&UL tests replace the fixture with a NetworkRig whose database, engine
 * and modem road stand behind the screen, and a scope guard drops the window before the rig goes.
 */
#include "core/myapp.h"
#include "core/platform.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "core/vexexception.h"
#include "device/hardware_control.h"
#include "race/pigeonbo.h"
#include "storage/nomination.h"
#include "storage/storage.h"
#include "ui/formhome.h"
#include "ui/formmessage.h"
#include "ui/mainwindow.h"
#include "ui/marking/formtrain.h"
#include "ui/race/formhomeracedetail.h"

#include "guifixture.h"
#include "loftseed.h"
#include "messagecapture.h"
#include "networkrig.h"
#include "promptqueue.h"
#include "screendriver.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

constexpr qint64 kNowMs = 1780000000000;
constexpr int kZoneSeconds = 7200; // the device's zone; the process's TZ is another
// Suite name passed to every ScreenDriver shot.
const char kSuite[] = "tst_formhomeracedetail";
// How far in from the panel picture's edge its outline may lie.
constexpr int kPanelOutlinePx = 12;
// 05/06/2026 12:03:27 UTC: 14:03:27 in the device's zone.
const qint64 kBackMs = UTC(2026, 6, 5, 12, 3, 27, 0).value();
// Basketing is a day before liberation. Liberation is at 05:30 UTC, 07:30 in the device's zone, on
// the day of the return.
const qint64 kMarkMs = UTC(2026, 6, 4, 6, 0, 0, 0).value();
const qint64 kLiberMs = UTC(2026, 6, 5, 5, 30, 0, 0).value();

using Rows = QList<QStringList>;

// By default only the first three columns are compared, the ones both lists share; column 3 is
// checked on its own where it matters.
Rows tableRows(const QTableWidget *table, int columns = 3)
{
    Rows rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("<none>"));
        rows << row;
    }
    return rows;
}

// With times above 1, the same record is emitted repeatedly from one thread, so all the copies are
// queued together.
void emitFromPlainThread(PigeonBo *bo, const PigeonRecord &record, int times = 1)
{
    std::unique_ptr<QThread> thread(QThread::create([bo, record, times] {
        for (int i = 0; i < times; ++i)
            emit bo->pigeonBack(record);
    }));
    thread->start();
    thread->wait();
}

// Saves a race liberated at kLiberMs with a fixed place, liberation code and club, after change
// has edited it. The returned copy is the one saved, so a caller can edit it and save it again.
RaceInfo storedRace(const QString &code, int state, const std::function<void(RaceInfo &)> &change = {})
{
    RaceInfo race = LoftSeed::race(code, state, kLiberMs);
    race.liberName = QStringLiteral("Calais");
    race.liberCode = QStringLiteral("LC7");
    race.clubCode = QStringLiteral("C1");
    if (change)
        change(race);
    Storage::instance()->saveRace(&race);
    return race;
}

} // namespace

// The race detail opened from the home screen: button states, the two
// lists, the selected pigeon, the upload counter, live arrivals, Delete and
// Close&&UL against the real modem road.
class TestFormHomeRaceDetail : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layout_listLeavesThePanelOutline();
    void buttons_data();
    void buttons();
    void lists_arrivedAndNotArrived();
    void lists_noBasketedPigeon();
    void selectedPigeon_data();
    void selectedPigeon();
    void selectedPigeon_missingPigeonRowKeepsSexAndYear();
    void counter_firstTickThenEveryFifth();
    void counter_failingReloadShowsNoBox();
    void arrivals_reloadListAndSelectionStaysInBounds();
    void arrival_afterClosingIgnored();
    void raceDeletedElsewhere_ticksAndSelectionGoOn();
    void deleteRace_data();
    void deleteRace();
    void delete_answerAfterHomeChangesNothing();
    void closeUpload_data();
    void closeUpload();
    void closeUpload_failingStopUploadsNothing();

private:
    void publishEngine();
    FormHomeRaceDetail *open(const QString &raceCode);
    QString label(const char *name) const;
    QTableWidget *table() const;
    void select(int row);

    std::unique_ptr<PromptQueue> sound;
    std::unique_ptr<GuiFixture> gui;
    std::unique_ptr<PigeonBo> bo;
    // Taken from the window in init, and again whenever the window is rebuilt.
    FormHomeRaceDetail *detail = nullptr;
};

void TestFormHomeRaceDetail::init()
{
    Platform::setSystemClock([] { return kNowMs; });
    UTC::_timeBase = 0;
    UTC::_clubTimeDiff = 0;
    UTC::setTimeZone(kZoneSeconds);
    sound = std::make_unique<PromptQueue>();
    gui = std::make_unique<GuiFixture>();
    // Loft L100 in the fresh store.
    LoftSeed::loft(QStringLiteral("L100"), QStringLiteral("secret"));
    detail = gui->window()->formHomeRaceDetail;
}

void TestFormHomeRaceDetail::cleanup()
{
    gui.reset();
    ServiceFactory::getInstance()->pigeonBo = nullptr;
    bo.reset();
    sound.reset();
    // Flags are reset here because several tests set them.
    HardwareControl::init(0);
    Platform::setSystemClock({});
}

void TestFormHomeRaceDetail::publishEngine()
{
    bo = std::make_unique<PigeonBo>();
    bo->reflushCache();
    // Set again after reflushCache, so UTC ends on the device's zone.
    UTC::setTimeZone(kZoneSeconds);
    ServiceFactory::getInstance()->pigeonBo = bo.get();
}

FormHomeRaceDetail *TestFormHomeRaceDetail::open(const QString &raceCode)
{
    // The second argument is null in every call in this file.
    detail->showRaceDetail(Storage::instance()->findRaceById(raceCode), nullptr);
    return detail;
}

QString TestFormHomeRaceDetail::label(const char *name) const
{
    return detail->findChild<QLabel *>(QLatin1String(name))->text();
}

QTableWidget *TestFormHomeRaceDetail::table() const
{
    return detail->findChild<QTableWidget *>(QStringLiteral("tableRecords"));
}

void TestFormHomeRaceDetail::select(int row)
{
    // Clicks the centre of the row's column 1. The row must exist, since item() gives null past
    // the end.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualItemRect(table()->item(row, 1)).center());
}

// The list lies inside the panel's face, clear of the outline that the panel
// picture draws within its outer 12 px (at x 7 and 8 px from its right).
void TestFormHomeRaceDetail::layout_listLeavesThePanelOutline()
{
    storedRace(QStringLiteral("R1"), 3);
    LoftSeed::pigeon(QStringLiteral("A1"), QStringLiteral("R1"));
    LoftSeed::basket(QStringLiteral("A1"), QStringLiteral("R1"), kMarkMs);
    LoftSeed::arrive(QStringLiteral("A1"), QStringLiteral("R1"), kBackMs, 1);
    open(QStringLiteral("R1"));
    auto *panel = detail->findChild<QWidget *>(QStringLiteral("frameWidget"));
    QVERIFY(panel);
    // The face is 12 px in from the left, right and bottom, with nothing taken off the top.
    const QRect face = panel->rect().adjusted(kPanelOutlinePx, 0, -kPanelOutlinePx, -kPanelOutlinePx);
    QVERIFY2(face.contains(table()->geometry()),
             qPrintable(QStringLiteral("list at x %1 to %2").arg(table()->x()).arg(table()->geometry().right())));
    QVERIFY(!ScreenDriver(detail, kSuite).shot(QStringLiteral("list-in-panel")).isEmpty());
}

void TestFormHomeRaceDetail::buttons_data()
{
    QTest::addColumn<unsigned int>("flags");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("closeShown");
    QTest::addColumn<bool>("deleteEnabled");
    for (int state : {1, 3, 4, 12}) {
        // Without flag 0x0001, Close&&UL is hidden and Delete is enabled only for states 4 and 12.
        QTest::addRow("flag clear, state %d", state) << 0u << state << false << (state == 4 || state == 12);
        // With the flag, Close&&UL shows and Delete is enabled only for state 12.
        QTest::addRow("flag 0x0001, state %d", state) << 1u << state << true << (state == 12);
    }
}

void TestFormHomeRaceDetail::buttons()
{
    QFETCH(unsigned int, flags);
    QFETCH(int, state);
    QFETCH(bool, closeShown);
    QFETCH(bool, deleteEnabled);
    HardwareControl::init(flags);
    publishEngine();
    storedRace(QStringLiteral("R1"), state);
    open(QStringLiteral("R1"));
    QCOMPARE(gui->top(), detail);
    auto *closeUl = detail->findChild<QPushButton *>(QStringLiteral("btnCloseUl"));
    auto *del = detail->findChild<QPushButton *>(QStringLiteral("btnDelete"));
    QCOMPARE(closeUl->isVisible(), closeShown);
    // Close&&UL stays enabled even when hidden.
    QVERIFY(closeUl->isEnabled());
    // "&&" is how a literal "&" is written in a button text.
    QCOMPARE(closeUl->text(), QStringLiteral("Close&&UL"));
    QVERIFY(del->isVisible());
    QCOMPARE(del->isEnabled(), deleteEnabled);
}

void TestFormHomeRaceDetail::lists_arrivedAndNotArrived()
{
    publishEngine();
    // The reader and device basketing times differ by 5 s, so the shown time tells which one the
    // screen uses.
    storedRace(QStringLiteral("R1"), 3, [](RaceInfo &r) {
        r.markReaderTime = kMarkMs;
        r.markDeviceTime = kMarkMs - 5000;
    });
    // Arrival times out of association-number order; odd codes on purpose.
    const struct { const char *assoc; qint64 back; } birds[] = {
        {"A1", 0}, {"B'2", kBackMs + 60000}, {"C3", kBackMs}, {"D\xc3\xa9" "4", 0}, {"E5", kBackMs + 1000},
    };
    int order = 0;
    for (const auto &b : birds) {
        const QString assoc = QString::fromUtf8(b.assoc);
        LoftSeed::pigeon(assoc, QStringLiteral("R%1").arg(++order));
        LoftSeed::basket(assoc, QStringLiteral("R1"), kMarkMs + order);
        if (b.back)
            LoftSeed::arrive(assoc, QStringLiteral("R1"), b.back, order);
    }
    // Another race's bird and a pigeon of no race stay out.
    storedRace(QStringLiteral("R2"), 3);
    LoftSeed::pigeon(QStringLiteral("X9"), QStringLiteral("R9"));
    LoftSeed::basket(QStringLiteral("X9"), QStringLiteral("R2"), kMarkMs);
    LoftSeed::pigeon(QStringLiteral("Y9"), QStringLiteral("R8"));
    open(QStringLiteral("R1"));

    // Sorted by back time: C3 at kBackMs, E5 one second later, B'2 a minute later. Times are in
    // the device's zone, without the year.
    const Rows arrived = {{"1", "C3", "05/06 14:03:27"}, {"2", "E5", "05/06 14:03:28"}, {"3", "B'2", "05/06 14:04:27"}};
    QCOMPARE(tableRows(table()), arrived);
    // All five are basketed; three are arrived.
    QCOMPARE(label("labelTotalPigeons"), QStringLiteral("5"));
    QCOMPARE(label("labelTotalBack"), QStringLiteral("3"));
    QCOMPARE(label("labelRaceCode"), QStringLiteral("R1"));
    QCOMPARE(label("labelLibName"), QStringLiteral("Calais"));
    QCOMPARE(label("labelClubId"), QStringLiteral("C1"));
    // kLiberMs, 05:30 UTC, plus the zone's two hours.
    QCOMPARE(label("labelLibTime"), QStringLiteral("05/06/2026 07:30:00"));
    QCOMPARE(label("labMarkTime"), QStringLiteral("04/06/2026 08:00:00")); // the club time first
    // No stop time yet, so the arrive label is empty.
    QCOMPARE(label("labArriveTime"), QString());
    // Row 1 of the arrived list is E5.
    select(1);
    QCOMPARE(label("labNom"), QStringLiteral("5")); // E5 was basketed fifth
    QVERIFY(!ScreenDriver(detail, kSuite).shot(QStringLiteral("arrived-selected")).isEmpty());

    // The switch: a key click and the other list; again on it: nothing.
    int prompts = sound->size();
    ScreenDriver(detail, kSuite).click("btnNotArrival");
    QCOMPARE(sound->prompts().mid(prompts), QStringList{QStringLiteral("keyPress")});
    // The not-arrived birds in basketing order (A1 first, Dé4 fourth), with "--" for the time.
    const Rows notArrived = {{"1", "A1", "--"}, {"2", QString::fromUtf8("Dé4"), "--"}};
    QCOMPARE(tableRows(table()), notArrived);
    QCOMPARE(table()->item(1, 3)->text(), QStringLiteral("1")); // its place in the race's records
    prompts = sound->size();
    ScreenDriver(detail, kSuite).click("btnNotArrival");
    // A second click on the list already shown plays no cue and keeps the rows.
    QCOMPARE(sound->size(), prompts);
    QCOMPARE(tableRows(table()), notArrived);
    select(1);
    // Dé4 was basketed fourth.
    QCOMPARE(label("labNom"), QStringLiteral("4"));
    QVERIFY(!ScreenDriver(detail, kSuite).shot(QStringLiteral("not-arrived-selected")).isEmpty());

    // Opened again: the arrived list.
    gui->window()->popSubForm(SubWindow::DeactiveHide);
    open(QStringLiteral("R1"));
    QCOMPARE(tableRows(table()), arrived);
}

void TestFormHomeRaceDetail::lists_noBasketedPigeon()
{
    publishEngine();
    storedRace(QStringLiteral("R1"), 1);
    // A1 exists but is not basketed, so both lists are empty.
    LoftSeed::pigeon(QStringLiteral("A1"), QStringLiteral("R1"));
    open(QStringLiteral("R1"));
    QCOMPARE(table()->rowCount(), 0);
    QCOMPARE(label("labelTotalPigeons"), QStringLiteral("0"));
    QCOMPARE(label("labelTotalBack"), QStringLiteral("0"));
    QCOMPARE(label("labMarkTime"), QString());
    QCOMPARE(label("labArriveTime"), QString());
    ScreenDriver(detail, kSuite).click("btnNotArrival");
    QCOMPARE(table()->rowCount(), 0);
    // A click on the empty table selects nothing.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    // The sex label keeps its "-" placeholder.
    QCOMPARE(label("labSex"), QStringLiteral("-"));
}

void TestFormHomeRaceDetail::selectedPigeon_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<bool>("nominated");
    QTest::addColumn<QString>("sexText");
    QTest::addColumn<QString>("nom");
    // Sex 0 shows Hen, 1 Cock, and anything else Unknown. labNom is the basketing place (B2 is
    // second) unless the race is nominated, in which case it is the stored nomination number.
    QTest::newRow("hen, basketing order") << 0 << false << "Hen" << "2";
    QTest::newRow("cock, basketing order") << 1 << false << "Cock" << "2";
    QTest::newRow("sex 2") << 2 << false << "Unknown" << "2";
    QTest::newRow("other sex value") << 7 << false << "Unknown" << "2";
    QTest::newRow("nominated race: nomination number") << 1 << true << "Cock" << "17";
}

void TestFormHomeRaceDetail::selectedPigeon()
{
    QFETCH(int, sex);
    QFETCH(bool, nominated);
    QFETCH(QString, sexText);
    QFETCH(QString, nom);
    publishEngine();
    // The nomination field is set only for the nominated row.
    storedRace(QStringLiteral("R1"), 3, [nominated](RaceInfo &r) {
        if (nominated)
            r.setField(QStringLiteral("nomination"), 1);
    });
    LoftSeed::pigeon(QStringLiteral("A1"), QStringLiteral("R1"));
    LoftSeed::basket(QStringLiteral("A1"), QStringLiteral("R1"), kMarkMs);
    // B2 carries the row's sex and the year 2023.
    LoftSeed::pigeon(QStringLiteral("B2"), QStringLiteral("R2"), sex, QStringLiteral("Red"), 2023);
    LoftSeed::basket(QStringLiteral("B2"), QStringLiteral("R1"), kMarkMs + 1000);
    if (nominated) {
        auto n = QSharedPointer<Nomination>::create();
        n->assocNum = QStringLiteral("B2");
        n->raceCode = QStringLiteral("R1");
        n->nom = 17;
        Storage::instance()->saveRaceNoms(QStringLiteral("R1"), {n});
    }
    open(QStringLiteral("R1"));
    // Both birds are in the not-arrived list; row 1 is B2.
    ScreenDriver(detail, kSuite).click("btnNotArrival");
    select(1);
    QCOMPARE(label("labSex"), sexText);
    QCOMPARE(label("labYear"), QStringLiteral("2023"));
    QCOMPARE(label("labNom"), nom);
    // labRaceCode shows the liberation code LC7, not the race code. The liberation time shows as a
    // date only.
    QCOMPARE(label("labRaceCode"), QStringLiteral("LC7"));
    QCOMPARE(label("labLiberTime"), QStringLiteral("05/06/2026"));
    QCOMPARE(label("labRaceSite"), QStringLiteral("Calais"));
}

void TestFormHomeRaceDetail::selectedPigeon_missingPigeonRowKeepsSexAndYear()
{
    publishEngine();
    storedRace(QStringLiteral("R1"), 3);
    LoftSeed::pigeon(QStringLiteral("A1"), QStringLiteral("R1"), 1, QStringLiteral("Blue"), 2021);
    LoftSeed::basket(QStringLiteral("A1"), QStringLiteral("R1"), kMarkMs);
    LoftSeed::pigeon(QStringLiteral("B2"), QStringLiteral("R2"), 0, QStringLiteral("Blue"), 2024);
    LoftSeed::basket(QStringLiteral("B2"), QStringLiteral("R1"), kMarkMs + 1000);
    // Removes B2's pigeon row but keeps its basketing, so the list still shows B2.
    QVERIFY(gui->store().exec(QStringLiteral("delete from Pigeon where AssocNum='B2'")));
    open(QStringLiteral("R1"));
    ScreenDriver(detail, kSuite).click("btnNotArrival");
    select(0);
    QCOMPARE(label("labSex"), QStringLiteral("Cock"));
    // B2 has no pigeon row, so sex and year stay as A1 left them (Cock, 2021). The place, codes
    // and nomination still come from its basketing and the race.
    select(1);
    QCOMPARE(label("labSex"), QStringLiteral("Cock"));
    QCOMPARE(label("labYear"), QStringLiteral("2021"));
    QCOMPARE(label("labNom"), QStringLiteral("2"));
    QCOMPARE(label("labRaceCode"), QStringLiteral("LC7"));
    QCOMPARE(label("labRaceSite"), QStringLiteral("Calais"));
}

void TestFormHomeRaceDetail::counter_firstTickThenEveryFifth()
{
    publishEngine();
    RaceInfo race = storedRace(QStringLiteral("R1"), 3, [](RaceInfo &r) {
        r.setField(QStringLiteral("markUploadedCount"), 7);
    });
    storedRace(QStringLiteral("R2"), 3);
    open(QStringLiteral("R1"));
    // Before the first tick the counter shows "---".
    QCOMPARE(label("labMarkUpload"), QStringLiteral("---"));
    // The first tick loads the count; after that a reload comes every fifth tick.
    gui->tick();
    QCOMPARE(label("labMarkUpload"), QStringLiteral("7"));
    // Written elsewhere (the engine's basketing uploads): seen at the fifth tick.
    race.setField(QStringLiteral("markUploadedCount"), 9);
    Storage::instance()->saveRace(&race);
    // Four ticks later the old value is still shown.
    gui->tick(4);
    QCOMPARE(label("labMarkUpload"), QStringLiteral("7"));
    gui->tick();
    QCOMPARE(label("labMarkUpload"), QStringLiteral("9"));
    // Another race without the key: its count is 0 once the countdown,
    // carried over from the last opening, runs out.
    gui->window()->popSubForm(SubWindow::DeactiveHide);
    open(QStringLiteral("R2"));
    // Opening R2 leaves R1's 9 on the label.
    QCOMPARE(label("labMarkUpload"), QStringLiteral("9"));
    gui->tick(4);
    QCOMPARE(label("labMarkUpload"), QStringLiteral("9"));
    gui->tick();
    // R2 has no markUploadedCount, so its count is 0.
    QCOMPARE(label("labMarkUpload"), QStringLiteral("0"));
}

void TestFormHomeRaceDetail::counter_failingReloadShowsNoBox()
{
    publishEngine();
    storedRace(QStringLiteral("R1"), 3, [](RaceInfo &r) { r.setField(QStringLiteral("markUploadedCount"), 3); });
    open(QStringLiteral("R1"));
    gui->tick();
    QCOMPARE(label("labMarkUpload"), QStringLiteral("3"));
    MessageCapture capture;
    // Two rounds; in each, the reload at the fifth tick fails at its first statement.
    for (int round = 0; round < 2; ++round) {
        gui->tick(4);
        Storage::setFault(Storage::Fault::FailStatement, 1);
        gui->tick();
        Storage::setFault(Storage::Fault::None);
    }
    QVERIFY(!gui->boxShown());
    QCOMPARE(label("labMarkUpload"), QStringLiteral("3"));
    // Each failure is logged once, with no message box, and the last count is kept.
    QCOMPARE(capture.count(QStringLiteral("FormHomeRaceDetail::onTimeTick VexException!")), 2);
}

void TestFormHomeRaceDetail::arrivals_reloadListAndSelectionStaysInBounds()
{
    publishEngine();
    storedRace(QStringLiteral("R1"), 3);
    for (int i = 1; i <= 6; ++i) {
        const QString assoc = QStringLiteral("P%1").arg(i);
        LoftSeed::pigeon(assoc, QStringLiteral("E%1").arg(i));
        LoftSeed::basket(assoc, QStringLiteral("R1"), kMarkMs + i);
        LoftSeed::arrive(assoc, QStringLiteral("R1"), kBackMs + i * 1000, i);
    }
    open(QStringLiteral("R1"));
    QCOMPARE(table()->rowCount(), 6);
    // Row 5 is P6, the last row.
    select(5);
    QCOMPARE(label("labNom"), QStringLiteral("6"));
    // The race shrinks under the selection (basketing taken back elsewhere),
    // then a burst of arrivals of any flight comes in.
    for (int i = 3; i <= 6; ++i)
        QVERIFY(gui->store().exec(QStringLiteral("update Record set MarkTime=0, BackTimeEring=0 where AssocNum='P%1'").arg(i)));
    // Training returns of another bird. The detail reloads from storage on each arrival, whatever
    // the flight.
    PigeonRecord training;
    training.assocNum = QStringLiteral("T1");
    training.raceCode = QStringLiteral("train");
    training.backTimeEring = kBackMs;
    // 50 copies queued at once.
    emitFromPlainThread(bo.get(), training, 50);
    // Only P1 and P2 remain arrived, so the selection at row 5 now lies past the end of the list.
    QTRY_COMPARE(table()->rowCount(), 2);
    QCOMPARE(label("labelTotalBack"), QStringLiteral("2"));
    // Row 1 is P2, basketed second.
    select(1);
    QCOMPARE(label("labNom"), QStringLiteral("2"));
    QVERIFY(!gui->boxShown());
}

void TestFormHomeRaceDetail::arrival_afterClosingIgnored()
{
    publishEngine();
    storedRace(QStringLiteral("R1"), 3);
    LoftSeed::pigeon(QStringLiteral("P1"), QStringLiteral("E1"));
    LoftSeed::basket(QStringLiteral("P1"), QStringLiteral("R1"), kMarkMs);
    open(QStringLiteral("R1"));
    QCOMPARE(table()->rowCount(), 0);
    LoftSeed::arrive(QStringLiteral("P1"), QStringLiteral("R1"), kBackMs, 1);
    // Only the assoc number is set.
    PigeonRecord back;
    back.assocNum = QStringLiteral("P1");
    emitFromPlainThread(bo.get(), back); // queued before the closing
    gui->window()->popSubForm(SubWindow::DeactiveHide);
    bool drained = false;
    // Queued behind the return, so once it has run, the return has been delivered.
    QMetaObject::invokeMethod(detail, [&drained] { drained = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(drained);
    // The stored arrival was not picked up after closing.
    QCOMPARE(table()->rowCount(), 0);
    QCOMPARE(label("labelTotalBack"), QStringLiteral("0"));
}

void TestFormHomeRaceDetail::raceDeletedElsewhere_ticksAndSelectionGoOn()
{
    publishEngine();
    storedRace(QStringLiteral("R1"), 3, [](RaceInfo &r) { r.setField(QStringLiteral("markUploadedCount"), 4); });
    LoftSeed::pigeon(QStringLiteral("P1"), QStringLiteral("E1"), 1);
    LoftSeed::basket(QStringLiteral("P1"), QStringLiteral("R1"), kMarkMs);
    open(QStringLiteral("R1"));
    gui->tick();
    QCOMPARE(label("labMarkUpload"), QStringLiteral("4"));
    ScreenDriver(detail, kSuite).click("btnNotArrival");
    // Deleted by another thread (the PC data service) while open.
    std::unique_ptr<QThread> remover(QThread::create([] {
        Storage::instance()->deleteRace(QStringLiteral("R1"));
        Storage::destroy();
    }));
    remover->start();
    QVERIFY(remover->wait(10000));
    // Six ticks include a reload at the fifth tick of the now-deleted race. The counter keeps 4
    // and no box shows.
    gui->tick(6);
    QCOMPARE(label("labMarkUpload"), QStringLiteral("4"));
    select(0);
    // P1 still selects. Its sex comes from its pigeon row, and the race fields show "--".
    QCOMPARE(label("labSex"), QStringLiteral("Cock"));
    QCOMPARE(label("labRaceCode"), QStringLiteral("--"));
    QCOMPARE(label("labLiberTime"), QStringLiteral("--"));
    QCOMPARE(label("labRaceSite"), QStringLiteral("--"));
    QVERIFY(!gui->boxShown());
    QCOMPARE(gui->top(), detail);
}

void TestFormHomeRaceDetail::deleteRace_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("OK deletes and returns home") << true;
    QTest::newRow("Cancel changes nothing") << false;
}

void TestFormHomeRaceDetail::deleteRace()
{
    QFETCH(bool, confirm);
    publishEngine();
    // A race code with a quote and an accent. R2 is there to show that only the one race is
    // deleted.
    const QString code = QString::fromUtf8("R'é");
    storedRace(code, 4);
    storedRace(QStringLiteral("R2"), 4);
    LoftSeed::pigeon(QStringLiteral("P1"), QStringLiteral("E1"));
    LoftSeed::basket(QStringLiteral("P1"), code, kMarkMs);
    // Home is pushed under the detail, so a confirmed delete returns to it.
    FormHome *home = gui->window()->formHome;
    gui->push(home);
    open(code);
    // A full dump of the store, compared after a Cancel.
    const QString before = gui->store().dump();
    int prompts = sound->size();
    ScreenDriver(detail, kSuite).click("btnDelete");
    QVERIFY(gui->boxShown());
    QCOMPARE(FormMessage::instance()->title(), QStringLiteral("Warning"));
    QCOMPARE(gui->boxText(), QStringLiteral(" Please confirm you want to delete this race!"));
    QCOMPARE(sound->prompts().mid(prompts), QStringList{QStringLiteral("dong")});
    if (confirm)
        QVERIFY(!ScreenDriver(detail, kSuite).shot(QStringLiteral("delete-question")).isEmpty());
    prompts = sound->size();
    gui->answerBox(confirm ? QMessageBox::Ok : QMessageBox::Cancel);
    if (!confirm) {
        QCOMPARE(gui->store().dump(), before);
        QCOMPARE(gui->top(), detail);
        return;
    }
    // OK plays the ok cue.
    QCOMPARE(sound->prompts().mid(prompts), QStringList{QStringLiteral("ok")});
    QVERIFY(!Storage::instance()->findRaceById(code));
    QVERIFY(Storage::instance()->findRaceById(QStringLiteral("R2")));
    // P1's basketing is cleared (markTime 0) while its record stays.
    QCOMPARE(Storage::instance()->findRecordById(QStringLiteral("P1"))->markTime, 0);
    // One log row of type 11, and it names the code.
    QCOMPARE(gui->store().value(QStringLiteral("select count(*) from Log where LogType=11")).toInt(), 1);
    QVERIFY(gui->store().value(QStringLiteral("select LogInfo from Log where LogType=11")).toString().contains(code));
    QCOMPARE(gui->top(), home);
    const QTableWidget *races = home->findChild<QTableWidget *>(QStringLiteral("tableRaceInfo"));
    // Home's table is rebuilt with R2 alone.
    QCOMPARE(races->rowCount(), 1);
    QCOMPARE(races->item(0, 0)->text(), QStringLiteral("R2"));
}

void TestFormHomeRaceDetail::delete_answerAfterHomeChangesNothing()
{
    publishEngine();
    storedRace(QStringLiteral("R1"), 4);
    gui->push(gui->window()->formHome);
    open(QStringLiteral("R1"));
    ScreenDriver(detail, kSuite).click("btnDelete");
    QVERIFY(gui->boxShown());
    // Home closes every screen and leaves the question open; another screen
    // is opened under it before it is answered.
    gui->window()->resetSubForms();
    gui->push(gui->window()->formTrain);
    const QString before = gui->store().dump();
    MessageCapture capture;
    // The late OK leaves the store as it was and the training screen on top; the screen logs that
    // it ignored the answer.
    gui->answerBox(QMessageBox::Ok);
    QCOMPARE(gui->store().dump(), before);
    QCOMPARE(gui->top(), static_cast<SubWindow *>(gui->window()->formTrain));
    QVERIFY(capture.contains(QStringLiteral("answer after closing ignored")));
}

void TestFormHomeRaceDetail::closeUpload_data()
{
    // fault picks one failure on the road, or none when empty. endState is the race's state
    // afterwards, stamped says whether a new stop time was stored, and logRows is the count of log
    // rows of type 17.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("basketSync");
    QTest::addColumn<int>("endState");
    QTest::addColumn<bool>("stamped");
    QTest::addColumn<QString>("box");       // a pattern of the result box's text
    QTest::addColumn<int>("logRows");
    QTest::newRow("state 3 with a basketing sync") << "" << 3 << true << 12 << true << "^Upload OK!$" << 1;
    // Without a basketing sync the race still ends at 12, but no stop time is stored.
    QTest::newRow("state 3 without a basketing sync") << "" << 3 << false << 12 << false << "^Upload OK!$" << 1;
    // State 12 keeps its earlier stop time.
    QTest::newRow("state 12: uploaded again") << "" << 12 << true << 12 << false << "^Upload OK!$" << 1;
    // Failures after the stop leave the race at 4 with a stop time and no log row.
    QTest::newRow("endpoint error") << "endpoint" << 3 << true << 4 << true << "^Net error!$" << 0;
    QTest::newRow("silent modem") << "silence" << 3 << true << 4 << true << "^(Net error!|timeout!)$" << 0;
    QTest::newRow("mailbox held") << "held" << 3 << true << 4 << true << "^Last command is running!$" << 0;
    QTest::newRow("empty host") << "host" << 3 << true << 4 << true << "^timeout!$" << 0;
    // Offline: no question is asked, nothing is stored, and the race stays at 3.
    QTest::newRow("no data connection") << "offline" << 3 << true << 3 << false
                                        << "^GSM is offline, upload failed!$" << 0;
}

void TestFormHomeRaceDetail::closeUpload()
{
    QFETCH(QString, fault);
    QFETCH(int, state);
    QFETCH(bool, basketSync);
    QFETCH(int, endState);
    QFETCH(bool, stamped);
    QFETCH(QString, box);
    QFETCH(int, logRows);
    // The rig's database and clock replace the fixture's.
    gui.reset();
    Platform::setSystemClock({});
    NetworkRig rig(0x0001);
    QVERIFY(rig.isReady());
    // Club time runs 125000 ms ahead of the clock; clubAfter below adds the same amount.
    UTC::_clubTimeDiff = 125000;
    ServiceFactory::getInstance()->pigeonBo = &rig.engine;
    gui = std::make_unique<GuiFixture>(&rig.db);
    // Gone before the database it stands on, also when a check fails.
    const auto dropWindow = qScopeGuard([this] { gui.reset(); });
    HardwareControl::init(0x0001); // the fixture starts without flags
    detail = gui->window()->formHomeRaceDetail;
    // Only state 12 starts with a stop time, which must survive unchanged.
    const qint64 stopBefore = state == 12 ? 1700000500000 : 0;
    RaceInfo race;
    race.raceCode = QStringLiteral("R1");
    race.liberName = QStringLiteral("Calais");
    race.liberTime = 1700000000000;
    race.valid = state;
    race.markReaderTime = basketSync ? NetworkRig::kMarkTime : 0;
    race.markDeviceTime = basketSync ? NetworkRig::kMarkTime : 0;
    race.raceStopReaderTime = stopBefore;
    race.raceStopDeviceTime = stopBefore;
    race.backPrintReaderId = QStringLiteral("ROUTER");
    race.backPrintFlag = true;
    Storage::instance()->saveRace(&race); // inserted as a new race
    Storage::instance()->saveRace(&race); // with its stop and print fields
    // The club time is locked at its current value while the race runs.
    rig.engine.lockClubTime(UTC::clubTime().value());
    // A short mailbox wait for the empty-host row, so its timeout comes quickly.
    rig.engine.setMailboxWait({fault == QLatin1String("host") ? 50 : 1500, 10});

    std::unique_ptr<QThread> holder;
    // The offline row never starts the rig, so there is no data connection.
    if (fault != QLatin1String("offline")) {
        rig.start();
        rig.gate.allow(TurnGate::Gprs, -1);
        QTRY_VERIFY_WITH_TIMEOUT(rig.service.getGSMState().flags & 0x8, NetworkRig::kWaitMs);
    }
    if (fault == QLatin1String("endpoint"))
        rig.endpoint.addFault(CloudFault::ErrorText, -1, "refused");
    if (fault == QLatin1String("silence"))
        rig.peer.addFault(ModemFault::Silence, "AT+USOWR", -1);
    if (fault == QLatin1String("host"))
        rig.setLoft([](LoftInfo &l) { l.hostIp.clear(); });

    detail->showRaceDetail(Storage::instance()->findRaceById(QStringLiteral("R1")), nullptr);
    // Calls made before the click are set aside, so only the screen's own upload is counted.
    const int callsBefore = rig.endpoint.calls(QStringLiteral("uploadArriveData")).size();
    // A fresh queue holds only the cues played after this point.
    const PromptQueue prompts;
    const qint64 clubBefore = UTC::clubTime().value();
    QTest::mouseClick(detail->findChild<QPushButton *>(QStringLiteral("btnCloseUl")), Qt::LeftButton);
    if (fault != QLatin1String("offline")) {
        QCOMPARE(FormMessage::instance()->text(), QStringLiteral(" Please confirm you want to stop and upload this race!"));
        QCOMPARE(prompts.prompts(), QStringList{QStringLiteral("dong")});
        if (fault.isEmpty() && state == 3 && basketSync)
            QVERIFY(!ScreenDriver(detail, kSuite).shot(QStringLiteral("close-question")).isEmpty());
        if (fault == QLatin1String("held")) {
            // Another caller's upload in flight, answered late. Started only
            // now, so that the late answer need outlast only the confirmation,
            // not the screen's opening too (many times slower when emulated).
            rig.endpoint.addFault(CloudFault::Late, 1, QByteArray(), 600);
            // The holder copies race and swallows the exception its upload may throw. It destroys
            // the storage it used in its own thread before it ends.
            holder.reset(QThread::create([&rig, race] {
                try {
                    rig.engine.uploadArriveData(&race);
                } catch (const VexException &) {
                }
                Storage::destroy();
            }));
            holder->start();
            // The holder's call reaches the endpoint before the OK click, so the screen finds the
            // mailbox held.
            QVERIFY(rig.endpoint.waitForCalls(1, NetworkRig::kWaitMs));
        }
        QTest::mouseClick(FormMessage::instance()->findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
    } else {
        QVERIFY(prompts.prompts().isEmpty());
    }
    // The stop unlocks the club time, which takes its difference away.
    const qint64 clubAfter = UTC::now().value() + 125000;
    if (holder)
        QVERIFY(holder->wait(NetworkRig::kWaitMs));

    // A result box is up in every row.
    QVERIFY(FormMessage::instance()->isActived());
    QVERIFY2(QRegularExpression(box).match(FormMessage::instance()->text()).hasMatch(),
             qPrintable(FormMessage::instance()->text()));
    // The title is Success only when the text says OK.
    QCOMPARE(FormMessage::instance()->title(),
             box.contains(QLatin1String("OK")) ? QStringLiteral("Success") : QStringLiteral("Error"));
    const QSharedPointer<RaceInfo> stored = Storage::instance()->findRaceById(QStringLiteral("R1"));
    QCOMPARE(stored->valid, endState);
    QCOMPARE(rig.logRows(17), logRows);
    if (stamped) {
        // The new stop lies between the club time before the click and the unlocked clock after it
        // plus the club difference.
        QVERIFY(stored->raceStopReaderTime >= clubBefore && stored->raceStopReaderTime <= clubAfter);
        QCOMPARE(stored->raceStopDeviceTime, stored->raceStopReaderTime);
        QVERIFY(stored->backPrintReaderId.isEmpty());
        QVERIFY(!stored->backPrintFlag);
        QCOMPARE(detail->findChild<QLabel *>(QStringLiteral("labArriveTime"))->text(),
                 UTC::format(stored->raceStopReaderTime, QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        // No race left running: the clock leaves the club time.
        QCOMPARE(rig.engine.getTimeMode() & 2, 0);
    } else {
        QCOMPARE(stored->raceStopReaderTime, stopBefore);
        QCOMPARE(stored->raceStopDeviceTime, stopBefore);
    }
    const int screenCalls = rig.endpoint.calls(QStringLiteral("uploadArriveData")).size() - callsBefore;
    // Exactly one upload from the screen on success; the fault rows don't fix the count.
    if (fault.isEmpty())
        QCOMPARE(screenCalls, 1);
    if (fault.isEmpty() && state == 3 && basketSync)
        QVERIFY(!ScreenDriver(detail, kSuite).shot(QStringLiteral("upload-ok")).isEmpty());
    if (fault == QLatin1String("endpoint"))
        QVERIFY(!ScreenDriver(detail, kSuite).shot(QStringLiteral("upload-error")).isEmpty());
    // Delete follows the stored state: enabled once the race is at 12.
    // (the screen itself is disabled under the box)
    QCOMPARE(detail->findChild<QPushButton *>(QStringLiteral("btnDelete"))->isEnabledTo(detail), endState == 12);
    // Unpublished before the rig and its engine go out of scope.
    ServiceFactory::getInstance()->pigeonBo = nullptr;
}

void TestFormHomeRaceDetail::closeUpload_failingStopUploadsNothing()
{
    gui.reset();
    Platform::setSystemClock({});
    NetworkRig rig(0x0001);
    QVERIFY(rig.isReady());
    ServiceFactory::getInstance()->pigeonBo = &rig.engine;
    gui = std::make_unique<GuiFixture>(&rig.db);
    // Gone before the database it stands on, also when a check fails.
    const auto dropWindow = qScopeGuard([this] { gui.reset(); });
    HardwareControl::init(0x0001); // the fixture starts without flags
    detail = gui->window()->formHomeRaceDetail;
    NetworkRig::addRace(QStringLiteral("R1"), 3);
    RaceInfo race = *NetworkRig::race(QStringLiteral("R1"));
    race.markReaderTime = NetworkRig::kMarkTime;
    Storage::instance()->saveRace(&race);
    rig.start();
    rig.gate.allow(TurnGate::Gprs, -1);
    QTRY_VERIFY_WITH_TIMEOUT(rig.service.getGSMState().flags & 0x8, NetworkRig::kWaitMs);
    // Every UPDATE on Race fails from here on, so the stop cannot be stored.
    QVERIFY(rig.db.failOn(QStringLiteral("UPDATE"), QStringLiteral("Race")));

    detail->showRaceDetail(NetworkRig::race(QStringLiteral("R1")), nullptr);
    // The arrive label as it was before the click.
    const QString arriveBefore = detail->findChild<QLabel *>(QStringLiteral("labArriveTime"))->text();
    QTest::mouseClick(detail->findChild<QPushButton *>(QStringLiteral("btnCloseUl")), Qt::LeftButton);
    QTest::mouseClick(FormMessage::instance()->findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
    // The failed stop shows an error and makes no upload. The race stays at 3 with no stop time,
    // the label is unchanged, and no log row is written.
    QCOMPARE(FormMessage::instance()->title(), QStringLiteral("Error"));
    QVERIFY(rig.endpoint.calls(QStringLiteral("uploadArriveData")).isEmpty());
    QCOMPARE(NetworkRig::race(QStringLiteral("R1"))->valid, 3);
    QCOMPARE(NetworkRig::race(QStringLiteral("R1"))->raceStopReaderTime, 0);
    QCOMPARE(detail->findChild<QLabel *>(QStringLiteral("labArriveTime"))->text(), arriveBefore);
    QCOMPARE(rig.logRows(17), 0);
    ServiceFactory::getInstance()->pigeonBo = nullptr;
}

BRELLIUM_GUI_TEST_MAIN(TestFormHomeRaceDetail)
#include "tst_formhomeracedetail.moc"
