/*
 * Tests the race selection screen for basketing on the real main window and a seeded database.
 * Each test seeds races, builds a Selection (GUI fixture, screen, driver and table), pushes the
 * screen and then clicks it. It checks the page text, the table cells, the message box, the
 * prompts played and which sub-form is on top. Tests that need the club link use ReportFixture:
 * its peer can refuse or ignore the time request, and its frame log shows whether that request was
 * sent. Changes made to storage after the screen is shown test what the screen reads again on a
 * click or on a return.
 */
#include "club/morlanprotolprocess.h"
#include "core/servicefactory.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"
#include "ui/formmessage.h"
#include "ui/mainwindow.h"
#include "ui/marking/formmarking.h"
#include "ui/marking/formmarkingselectrace.h"

#include "clubportpeer.h"
#include "guifixture.h"
#include "clubrouter.h"
#include "promptqueue.h"
#include "reportfixture.h"
#include "screendriver.h"
#include "storagefixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <memory>

// The race selection for basketing: paging over the races in states 1 and 3,
// and the checks of a row click (race closed, club system not authorised,
// no club time) before the basketing screen opens.

namespace {

// Races "R01".. in liberation order, all in the given state.
void seedRaces(int count, int valid)
{
    // Codes are zero-padded to two digits, so race 3 is "R03" and race 12 is "R12", and text order
    // matches number order. The SQL comparison RaceCode>'R15' in shrunkList_reopensOnLastPage
    // depends on this. Liberation times rise by one hour per race from the fixture's device time,
    // so R01 is liberated first.
    for (int i = 1; i <= count; ++i) {
        RaceInfo race;
        race.raceCode = QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0'));
        race.liberName = QStringLiteral("Site %1").arg(i);
        race.liberTime = ReportFixture::kDeviceMs + i * 3600000LL;
        race.valid = valid;
        Storage::instance()->saveRace(&race);
    }
}

// The selection screen over the kit's window, with its table at hand.
struct Selection
{
    // Members are built in declaration order: gui makes the window, screen is read from it, drive
    // wraps screen, and table is found through drive. Reordering the fields would make an
    // initialiser read a member that is not built yet.
    explicit Selection(StorageFixture *store)
        : gui(store)
        , screen(gui.window()->formMarkingSelectRace)
        , drive(screen, QStringLiteral("tst_formmarkingselectrace"))
        , table(drive.find<QTableWidget>("tableRaces"))
    {
    }
    // A row without an item gives an empty string, so the list always has rowCount entries and can
    // be compared whole.
    QStringList column(int c) const
    {
        QStringList cells;
        for (int row = 0; row < table->rowCount(); ++row)
            cells << (table->item(row, c) ? table->item(row, c)->text() : QString());
        return cells;
    }
    // Clicks the centre of the row's first cell on the viewport, as a tap would. On an empty table
    // the index is invalid, so the click lands on empty space; paging relies on this to check that
    // nothing opens.
    void clickRow(int row) const
    {
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    MainWindow *window() const { return gui.window(); }
    // Declared first so it is built before the widgets taken from its window and destroyed after
    // them.
    GuiFixture gui;
    // Not owned: the window made by gui holds the screen.
    FormMarkingSelectRace *screen = nullptr;
    ScreenDriver drive;
    QTableWidget *table = nullptr;
};

} // namespace

class TestFormMarkingSelectRace : public QObject
{
    Q_OBJECT
private slots:
    void paging_data();
    void paging();
    void shrunkList_reopensOnLastPage();
    void rowClick_refused_data();
    void rowClick_refused();
    void rowClick_opensBasketing_data();
    void rowClick_opensBasketing();
    void backFromBasketing_rewritesClickedCount();
    void sameLiberationTime_orderKeptAfterBasketing();
};

// The page text is "first row/total", with ten rows per page. With 23 races the pages start at 1,
// 11 and 21, holding 10, 10 and 3 rows. Next on the last page and previous on the first page leave
// the page as it is. With 20 races a second next from 11/20 stays put, because 21 would be past
// the end.
void TestFormMarkingSelectRace::paging_data()
{
    QTest::addColumn<int>("races");
    QTest::addColumn<QString>("presses"); // n next, p previous
    QTest::addColumn<QStringList>("pages"); // the page text after opening and after each press
    QTest::addColumn<QList<int>>("rows");
    // An empty list still reads "1/0", and neither button moves it.
    QTest::newRow("none") << 0 << "np" << QStringList{"1/0", "1/0", "1/0"} << QList<int>{0, 0, 0};
    QTest::newRow("23 races") << 23 << "nnnpp" << QStringList{"1/23", "11/23", "21/23", "21/23", "11/23", "1/23"}
                              << QList<int>{10, 10, 3, 3, 10, 10};
    QTest::newRow("20 races: two pages") << 20 << "nnp" << QStringList{"1/20", "11/20", "11/20", "1/20"}
                                         << QList<int>{10, 10, 10, 10};
}

// The total in the page text equals races, which shows that the X'4 and X12 races were left out.
void TestFormMarkingSelectRace::paging()
{
    QFETCH(int, races);
    QFETCH(QString, presses);
    QFETCH(QStringList, pages);
    QFETCH(QList<int>, rows);
    StorageFixture store;
    seedRaces(races, 1);
    // Races in states 4 and 12 are not listed.
    RaceInfo stopped;
    stopped.raceCode = QStringLiteral("X'4");
    stopped.valid = 4;
    Storage::instance()->saveRace(&stopped);
    stopped.raceCode = QStringLiteral("X12");
    stopped.valid = 12;
    Storage::instance()->saveRace(&stopped);
    Selection gui(&store);
    // Collects prompts played from here on; paging must play none.
    PromptQueue sound;
    gui.window()->pushSubForm(gui.screen);
    QCOMPARE(gui.drive.text("racesText"), pages.at(0));
    QCOMPARE(gui.table->rowCount(), rows.at(0));
    if (races > 0) {
        QCOMPARE(gui.column(0).first(), QStringLiteral("R01"));
        // Column 3 is the race's stored record count. No records are seeded, so it reads "0".
        QCOMPARE(gui.column(3).first(), QStringLiteral("0"));
        gui.drive.shot(QStringLiteral("selection"));
    }
    for (int i = 0; i < presses.size(); ++i) {
        // 'n' presses next page; any other character presses previous page.
        gui.drive.click(presses.at(i) == QLatin1Char('n') ? "btnNextPage" : "btnPrePage");
        QCOMPARE(gui.drive.text("racesText"), pages.at(i + 1));
        QCOMPARE(gui.table->rowCount(), rows.at(i + 1));
    }
    // With no races, a click must not open a message box.
    if (races == 0) {
        gui.clickRow(0);
        QVERIFY(!FormMessage::instance()->isActived());
    }
    QCOMPARE(sound.prompts(), QStringList());
    // No press in this test may open the basketing screen.
    QCOMPARE(gui.window()->topSubForm(), static_cast<SubWindow *>(gui.screen));
}

// The page is kept between visits and brought down when the list shrank.
void TestFormMarkingSelectRace::shrunkList_reopensOnLastPage()
{
    // Trace: the 23 races in state 3 are paged to 21/23, then R16 to R23 (eight races) go to state
    // 4, leaving 15. The kept start row 21 is now past the end, so the screen drops to the last
    // page, which starts at 11: "11/15" with five rows, R11 to R15.
    StorageFixture store;
    seedRaces(23, 3);
    Selection gui(&store);
    gui.window()->pushSubForm(gui.screen);
    gui.drive.click("btnNextPage");
    gui.drive.click("btnNextPage");
    QCOMPARE(gui.drive.text("racesText"), QStringLiteral("21/23"));
    // DeactiveHide hides the screen instead of tearing it down, so its page position survives
    // until the next push.
    gui.window()->popSubForm(SubWindow::DeactiveHide);
    QVERIFY(store.exec(QStringLiteral("update Race set Valid=4 where RaceCode>'R15'")));
    gui.window()->pushSubForm(gui.screen);
    QCOMPARE(gui.drive.text("racesText"), QStringLiteral("11/15"));
    QCOMPARE(gui.table->rowCount(), 5);
}

void TestFormMarkingSelectRace::rowClick_refused_data()
{
    // timeAsked is true only where the race and authorisation checks pass, so the time request
    // reaches the peer.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("text"); // empty: the link's own description
    QTest::addColumn<bool>("timeAsked");
    // The stopped and deleted rows change R02 after the list is drawn, so the click has to read
    // the race again rather than trust the row.
    QTest::newRow("race stopped since listed") << "stopped" << "Race is close!" << false;
    QTest::newRow("race deleted since listed") << "deleted" << "Race is close!" << false;
    QTest::newRow("not authorised") << "unauthorised" << "Club system is not authed!" << false;
    QTest::newRow("get time refused") << "refused" << "Morlan unknown exception!" << true;
    QTest::newRow("router silent") << "silent" << "" << true;
}

// Each refusal: an "Error" box, no sound, the basketing screen not opened.
void TestFormMarkingSelectRace::rowClick_refused()
{
    QFETCH(QString, setting);
    QFETCH(QString, text);
    QFETCH(bool, timeAsked);
    ReportFixture fixture;
    seedRaces(2, 1);
    // Without startClub the club system is not authorised; every other setting starts it.
    if (setting != QLatin1String("unauthorised"))
        QVERIFY(fixture.startClub());
    // Bounds how long the silent case waits for a reply that never comes.
    fixture.link().setSyncTimeoutMs(500);
    Selection gui(&fixture.store());
    gui.window()->pushSubForm(gui.screen);
    if (setting == QLatin1String("stopped"))
        QVERIFY(fixture.store().exec(QStringLiteral("update Race set Valid=12 where RaceCode='R02'")));
    if (setting == QLatin1String("deleted"))
        QVERIFY(fixture.store().exec(QStringLiteral("delete from Race where RaceCode='R02'")));
    // The fault is built for every setting but installed only for refused and silent. Silence
    // drops the reply; Refuse answers with a refusal.
    ClubPortPeer::Fault fault;
    fault.kind = setting == QLatin1String("silent") ? ClubPortPeer::Fault::Silence : ClubPortPeer::Fault::Refuse;
    fault.value = 0x01;
    if (setting == QLatin1String("refused") || setting == QLatin1String("silent"))
        fixture.peer().setCommandFault(ClubRouter::GetTime, fault);
    // Drops the frames sent while the club started, so framesOf below sees only what the click
    // sent.
    fixture.peer().clearFrames();
    PromptQueue sound;
    // Row 1 is R02, the later liberation and the race changed above.
    gui.clickRow(1);
    QVERIFY(FormMessage::instance()->isActived());
    QCOMPARE(FormMessage::instance()->title(), QStringLiteral("Error"));
    if (!text.isEmpty())
        QCOMPARE(FormMessage::instance()->text(), text);
    else
        QVERIFY(!FormMessage::instance()->text().isEmpty());
    // GetTime frames are present exactly when timeAsked is true.
    QCOMPARE(fixture.peer().framesOf(ClubRouter::GetTime).isEmpty(), !timeAsked);
    QCOMPARE(sound.prompts(), QStringList());
    QCOMPARE(gui.window()->topSubForm(), static_cast<SubWindow *>(gui.screen));
    // No race got a reader id, so a refused click wrote nothing to Race.
    QCOMPARE(fixture.store().value(QStringLiteral("select count(*) from Race where MarkReaderId<>''")).toInt(), 0);
}

void TestFormMarkingSelectRace::rowClick_opensBasketing_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("buttonText");
    // State 1 shows the basketing button as "Stop" and state 3 as "Start".
    QTest::newRow("new race: reading") << 1 << "Stop";
    QTest::newRow("closed race: stopped") << 3 << "Start";
}

void TestFormMarkingSelectRace::rowClick_opensBasketing()
{
    QFETCH(int, state);
    QFETCH(QString, buttonText);
    ReportFixture fixture;
    seedRaces(1, state);
    QVERIFY(fixture.startClub());
    Selection gui(&fixture.store());
    gui.window()->pushSubForm(gui.screen);
    PromptQueue sound;
    gui.clickRow(0);
    // A successful opening plays a single "dong".
    QCOMPARE(sound.prompts(), QStringList{"dong"});
    FormMarking *marking = gui.window()->formMarking;
    QCOMPARE(gui.window()->topSubForm(), static_cast<SubWindow *>(marking));
    // A fresh driver over the basketing screen is used only to read its widgets' texts.
    QCOMPARE(ScreenDriver(marking, QString()).text("btnStop"), buttonText);
    QCOMPARE(ScreenDriver(marking, QString()).text("txtRaceCode"), QStringLiteral("R01"));
    // Each opening sends exactly one time request.
    QCOMPARE(fixture.peer().framesOf(ClubRouter::GetTime).size(), 1);
}

// Back from basketing only the clicked row's count is read again.
void TestFormMarkingSelectRace::backFromBasketing_rewritesClickedCount()
{
    // Records are inserted while basketing is on top: one for R01 and two for R02. Back on the
    // list, R02 (the clicked row) shows "2" but R01 still shows its old "0", which proves only the
    // clicked row is read again.
    ReportFixture fixture;
    seedRaces(2, 3);
    QVERIFY(fixture.startClub());
    Selection gui(&fixture.store());
    gui.window()->pushSubForm(gui.screen);
    QCOMPARE(gui.column(3), (QStringList{"0", "0"}));
    gui.clickRow(1);
    QCOMPARE(gui.window()->topSubForm(), static_cast<SubWindow *>(gui.window()->formMarking));
    QVERIFY(fixture.store().exec(QStringLiteral(
        "insert into Record(AssocNum,EringNum,RaceCode,MarkTime) values('A','EA','R01',5),('B','EB','R02',6),"
        "('C','EC','R02',7)")));
    // Hiding the basketing screen returns to the selection without rebuilding it.
    gui.window()->popSubForm(SubWindow::DeactiveHide);
    QCOMPARE(gui.window()->topSubForm(), static_cast<SubWindow *>(gui.screen));
    QCOMPARE(gui.column(3), (QStringList{"0", "2"}));
}

// Two races liberated at the same time keep their rows once one of them is
// basketed (its marks stored, its basketing times stamped, its list
// printed), and a row opens the race it shows.
void TestFormMarkingSelectRace::sameLiberationTime_orderKeptAfterBasketing()
{
    ReportFixture fixture;
    const qint64 liberTime = ReportFixture::kDeviceMs + 3600000LL;
    // Stored in the other order than they are listed.
    for (const QString &code : {QStringLiteral("R02"), QStringLiteral("R01")}) {
        RaceInfo race;
        race.raceCode = code;
        race.liberName = QStringLiteral("Site");
        race.liberTime = liberTime;
        race.valid = 1;
        Storage::instance()->saveRace(&race);
    }
    QVERIFY(fixture.startClub());
    Selection gui(&fixture.store());
    MainWindow *window = gui.window();
    window->pushSubForm(gui.screen);
    QCOMPARE(gui.column(0), (QStringList{"R01", "R02"}));

    gui.clickRow(1);
    QCOMPARE(window->topSubForm(), static_cast<SubWindow *>(window->formMarking));
    QCOMPARE(ScreenDriver(window->formMarking, QString()).text("txtRaceCode"), QStringLiteral("R02"));
    QVERIFY(fixture.store().exec(
        QStringLiteral("insert into Record(AssocNum,EringNum,RaceCode,MarkTime) values('A','EA','R02',5)")));
    // Stamps R02 the way basketing would: reader and device times, the print flag, and state 3.
    const QSharedPointer<RaceInfo> basketed = Storage::instance()->findRaceById(QStringLiteral("R02"));
    QVERIFY(basketed);
    basketed->markDeviceTime = ReportFixture::kDeviceMs;
    basketed->markReaderTime = ReportFixture::kDeviceMs;
    basketed->markPrintFlag = true;
    basketed->valid = 3;
    Storage::instance()->saveRace(basketed.data());
    // Back on the unrebuilt list, the rows must still read R01, R02.
    window->popSubForm(SubWindow::DeactiveHide);
    QCOMPARE(gui.column(0), (QStringList{"R01", "R02"}));

    // Opened again: the list is read afresh.
    window->popSubForm(SubWindow::DeactiveHide);
    window->pushSubForm(gui.screen);
    QCOMPARE(gui.column(0), (QStringList{"R01", "R02"}));
    QCOMPARE(gui.column(3), (QStringList{"0", "1"}));
    // Row 0 must open R01, the race the row shows, and not a stale entry.
    gui.clickRow(0);
    QCOMPARE(window->topSubForm(), static_cast<SubWindow *>(window->formMarking));
    QCOMPARE(ScreenDriver(window->formMarking, QString()).text("txtRaceCode"), QStringLiteral("R01"));
}

BRELLIUM_GUI_TEST_MAIN(TestFormMarkingSelectRace)
#include "tst_formmarkingselectrace.moc"
