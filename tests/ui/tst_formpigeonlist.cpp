/*
 * Drives the pigeon list screen through its four entries (user actions, manage actions, race view
 * and race unmark) and checks which action buttons it shows, what its search lists, and what each
 * confirmed or cancelled delete, unassign and unmark leaves in the database, on the screen and in
 * the sound prompts. Each test function starts from init, which pins the system clock, builds a
 * fresh GUI fixture and prompt queue and seeds race R1 as new; cleanup tears these down again and
 * clears any storage fault. A test seeds pigeons with seed, picks a mode with setUserMode before
 * open, then reads the table through listed and current and the buttons through look. Data-driven
 * tests pass entries and kinds as int columns and cast them back to the enums.
 */
#include "core/platform.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "race/pigeonbo.h"
#include "storage/storage.h"
#include "ui/formkeyboard.h"
#include "ui/mainwindow.h"
#include "ui/pigeon/formaddpigeon.h"
#include "ui/pigeon/formlistassignment.h"
#include "ui/pigeon/formpigeonlist.h"

#include "fingertaps.h"
#include "guifixture.h"
#include "loftseed.h"
#include "promptqueue.h"
#include "runningengine.h"
#include "screendriver.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QThread>

#include <memory>

namespace {
// The pinned clock for every test; all seeded times are measured from it.
constexpr qint64 kNowMs = 1700000000000;
// One hour (3,600,000 ms) before the pinned clock, used as basketing and training arrival time, so
// marked records carry a nonzero MarkTime that the unmark test can check is kept or cleared.
constexpr qint64 kMarkMs = kNowMs - 3600000;
// Timeout in ms for the tag reader thread and for the engine to stop.
constexpr int kStopMs = 5000;
// setUserMode writes nothing for this value, so it must differ from every mode a data row passes
// (0, 1, 2 and 7).
constexpr int kUnset = -1; // "userMode" not stored
// Suite name given to each ScreenDriver, including the short-lived ones built for the add and
// assignment screens.
const char kSuite[] = "tst_formpigeonlist";
// Seeded in init; the SQL in open and raceLists writes the same code as the literal 'R1', so
// changing one means changing both.
const QString kRace = QStringLiteral("R1");

// The four ways open brings the list up; data rows store them as int and tests cast back with
// Entry(...).
enum Entry { User, Manage, RaceView, RaceUnmark };
// What seed gives a pigeon: Plain has no ring, Ringed a generated ring, Marked a ring plus
// basketing for R1.
enum Kind { Plain, Ringed, Marked };

// Counts the presses a widget receives.
class PressCount : public QObject
{
public:
    // Counts double clicks as well as presses, since a quick second tap can arrive as a double
    // click; returning false lets the widget still handle the event, so counting never changes
    // what the screen does.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            ++count;
        return false;
    }
    int count = 0;
};

// What a button shows: "" hidden, "-" shown but disabled, else its text.
QString look(const QPushButton *button)
{
    // Checked before enabled, so a hidden button reads "" whether it is enabled or not.
    if (button->isHidden())
        return QString();
    // For example a disabled "Delete" gives "-Delete" and an enabled "Assign" gives "Assign", so
    // one string column holds all three states.
    return button->isEnabled() ? button->text() : QStringLiteral("-") + button->text();
}
} // namespace

// The pigeon list in its four uses: buttons by mode and pigeon, search, the
// race lists, and what each confirmation and each opened screen continues
// with, in the database and on the screen.
class TestFormPigeonList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonsOnOpening_data();
    void buttonsOnOpening();
    void buttonsBySelection_data();
    void buttonsBySelection();
    void searchNoMatch_clearsAndDisables_data();
    void searchNoMatch_clearsAndDisables();
    void raceLists_data();
    void raceLists();
    void search_data();
    void search();
    void addAppendsUnderFilter();
    void addTaps_secondTapStaysOffTheList_data();
    void addTaps_secondTapStaysOffTheList();
    void deleteRow_data();
    void deleteRow();
    void ringAssigned();
    void unassign();
    void unmark_data();
    void unmark();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void oddNumbers_data();
    void oddNumbers();
    void unassignOfVanishedPigeon();
    void deleteRefused();
    void loadFailureLeavesEmptyList();
    void keyboard();

private:
    void open(Entry entry);
    void setUserMode(int userMode) const;
    QPushButton *button(const char *name) const { return screen->findChild<QPushButton *>(QLatin1String(name)); }
    QString text(const char *name) const { return driver->text(name); }
    QTableWidget *table() const { return screen->findChild<QTableWidget *>(QStringLiteral("tablePigeons")); }
    QStringList listed() const;
    QString current() const;
    bool warningShown() const { return !screen->findChild<QLabel *>(QStringLiteral("labelWarning"))->isHidden(); }
    void confirm(QMessageBox::StandardButton answer, const QString &expected);
    void seed(const QString &assocNum, Kind kind) const;

    // Made anew in each init and reset in cleanup, driver first and gui last.
    std::unique_ptr<GuiFixture> gui;
    // Holds the prompts played; tests expect "dong" when a confirmation opens, then "ok" after
    // success or "error" last after a failure.
    std::unique_ptr<PromptQueue> sound;
    std::unique_ptr<ScreenDriver> driver;
    // Not owned: it points into the main window held by gui, so it is only valid between init and
    // cleanup.
    FormPigeonList *screen = nullptr;
    // Counter behind generated rings; mutable so the const seed can bump it. It is never reset, so
    // rings keep counting up across test functions.
    mutable int rings = 0;
};

void TestFormPigeonList::init()
{
    // Pinned before the fixture is built, so every time the screen shows or stores during the test
    // comes from kNowMs.
    Platform::setSystemClock([] { return kNowMs; });
    gui = std::make_unique<GuiFixture>();
    sound = std::make_unique<PromptQueue>();
    // Clicks and key presses sent later reach the window only once it is active.
    QVERIFY(QTest::qWaitForWindowActive(gui->window()));
    screen = gui->window()->formPigeonList;
    driver = std::make_unique<ScreenDriver>(screen, QLatin1String(kSuite));
    // Each test starts with R1 in the new state; open(RaceView) and raceLists change its Valid
    // afterwards.
    LoftSeed::race(kRace, LoftSeed::kRaceNew);
}

void TestFormPigeonList::cleanup()
{
    // Cleared first, so a test that stopped between setting and clearing a fault cannot leave
    // storage failing for the next one.
    Storage::setFault(Storage::Fault::None);
    // The driver was built on the screen that gui owns, so it goes before gui.
    driver.reset();
    sound.reset();
    gui.reset();
    Platform::setSystemClock({});
}

// Calls the screen's own entry point, then checks the list is the top screen; a failed check
// inside this helper returns only from open, and the calling test carries on with the failure
// recorded.
void TestFormPigeonList::open(Entry entry)
{
    switch (entry) {
    case User:
        screen->doUserActions();
        break;
    case Manage:
        screen->doManageActions();
        break;
    case RaceView:
        // Valid=3 is the state raceLists names basketing closed, where Unmark is hidden, so this
        // entry gives the read-only race list.
        QVERIFY(gui->store().exec(QStringLiteral("update Race set Valid=3 where RaceCode='R1'")));
        screen->showMarking(kRace);
        break;
    case RaceUnmark:
        // R1 is left as seeded new, the state in which the race list offers Unmark.
        screen->showMarking(kRace);
        break;
    }
    QCOMPARE(gui->top(), screen);
}

void TestFormPigeonList::setUserMode(int userMode) const
{
    // kUnset leaves the parameter unstored, so the screen's own default is what gets tested;
    // "user, not set" expects the same buttons as mode 2.
    if (userMode != kUnset)
        ServiceFactory::setParamInt32(QStringLiteral("userMode"), userMode);
}

// Collects column 1 of every row; column 0 must hold 1-based row numbers, and any gap or stale
// number turns the whole result into the single entry "bad row number", so a compare fails with a
// readable value. After deleting the middle one of three rows the numbers must read 1 and 2 again.
QStringList TestFormPigeonList::listed() const
{
    QStringList numbers;
    for (int row = 0; row < table()->rowCount(); ++row) {
        if (table()->item(row, 0)->text() != QString::number(row + 1))
            return {QStringLiteral("bad row number")};
        numbers << table()->item(row, 1)->text();
    }
    return numbers;
}

// Gives "" when nothing is selected, the number of the first selected row otherwise, and a marker
// text when the table's current row is not that row, so a highlight that disagrees with the
// current row fails the compare.
QString TestFormPigeonList::current() const
{
    const QList<QTableWidgetItem *> selected = table()->selectedItems();
    if (selected.isEmpty())
        return QString();
    if (table()->currentRow() != selected.first()->row())
        return QStringLiteral("current row is not the selected one");
    return table()->item(selected.first()->row(), 1)->text();
}

// Checks the box is up as a Warning with the expected question, then answers it; what the test
// reads afterwards is the outcome of that answer.
void TestFormPigeonList::confirm(QMessageBox::StandardButton answer, const QString &expected)
{
    QVERIFY(GuiFixture::boxShown());
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Warning"));
    QCOMPARE(GuiFixture::boxText(), expected);
    GuiFixture::answerBox(answer);
}

// A pigeon without ring, with a ring, or with a ring and basketed for R1.
void TestFormPigeonList::seed(const QString &assocNum, Kind kind) const
{
    // The counter in hex, padded to 4 digits and upper-cased behind "0000": the first ring made
    // gives "00000001", the eleventh "0000000B".
    const QString ring =
        kind == Plain ? QString() : QStringLiteral("0000%1").arg(++rings, 4, 16, QLatin1Char('0')).toUpper();
    // Every seeded pigeon is Blue, of year 2022, with the 1 that the details show as "Cock".
    LoftSeed::pigeon(assocNum, ring, 1, QStringLiteral("Blue"), 2022);
    // Basketed for R1 one hour before the clock, so R1's race list shows it.
    if (kind == Marked)
        LoftSeed::basket(assocNum, kRace, kMarkMs);
}

void TestFormPigeonList::buttonsOnOpening_data()
{
    // The three string columns hold the expected look of the Add, Assign and Delete buttons.
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("userMode");
    QTest::addColumn<QString>("add");
    QTest::addColumn<QString>("assign");
    QTest::addColumn<QString>("remove");

    // The list is empty: the actions on a pigeon show, disabled.
    QTest::newRow("user, view only") << int(User) << 0 << "" << "" << "";
    // Mode 1 has no ring actions, so Assign is hidden.
    QTest::newRow("user, no rings") << int(User) << 1 << "Add" << "" << "-Delete";
    QTest::newRow("user, all") << int(User) << 2 << "Add" << "-Assign" << "-Delete";
    // Both an unstored mode and an unknown value 7 give the full set, as mode 2 does.
    QTest::newRow("user, not set") << int(User) << kUnset << "Add" << "-Assign" << "-Delete";
    QTest::newRow("user, other value") << int(User) << 7 << "Add" << "-Assign" << "-Delete";
    // Manage shows Add and Delete even with user mode 0, and hides Assign.
    QTest::newRow("manage") << int(Manage) << 0 << "Add" << "" << "-Delete";
    QTest::newRow("race view") << int(RaceView) << 2 << "" << "" << "";
    // Only the unmark entry shows btnDelete, relabelled Unmark; the same button reads Delete,
    // Unassign or Unmark by entry and pigeon.
    QTest::newRow("race unmark") << int(RaceUnmark) << 2 << "" << "" << "-Unmark";
}

void TestFormPigeonList::buttonsOnOpening()
{
    QFETCH(int, entry);
    QFETCH(int, userMode);
    QFETCH(QString, add);
    QFETCH(QString, assign);
    QFETCH(QString, remove);

    setUserMode(userMode);
    open(Entry(entry));
    QCOMPARE(look(button("btnAddPigeon")), add);
    QCOMPARE(look(button("btnAssigment")), assign);
    QCOMPARE(look(button("btnDelete")), remove);
    // Every entry shows the "No Pigeons" warning when the list is empty.
    QVERIFY(warningShown());
    QCOMPARE(text("labelWarning"), QStringLiteral("No Pigeons"));
    // One row only saves a reference image, so there is a single picture of the empty list.
    if (entry == User && userMode == 2)
        driver->shot(QStringLiteral("empty"));
}

void TestFormPigeonList::buttonsBySelection_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("userMode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("afterRaceView");
    QTest::addColumn<QString>("add");
    QTest::addColumn<QString>("assign");
    QTest::addColumn<QString>("remove");

    // User mode 0 hides every action whatever the pigeon.
    QTest::newRow("user 0, plain") << int(User) << 0 << int(Plain) << false << "" << "" << "";
    QTest::newRow("user 0, marked") << int(User) << 0 << int(Marked) << false << "" << "" << "";
    // In mode 1 a ringed pigeon offers neither Unassign nor Delete, while a plain one can be
    // deleted.
    QTest::newRow("user 1, ringed") << int(User) << 1 << int(Ringed) << false << "Add" << "" << "";
    QTest::newRow("user 1, plain") << int(User) << 1 << int(Plain) << false << "Add" << "" << "Delete";
    // The after-a-race-view rows check that the disabled Delete of the race view does not carry
    // over into the user list opened next.
    QTest::newRow("user 1, plain, after a race view") << int(User) << 1 << int(Plain) << true << "Add" << "" << "Delete";
    // In mode 2 a marked pigeon disables both actions, a ringed one can only be unassigned, and a
    // plain one can be assigned or deleted.
    QTest::newRow("user 2, marked") << int(User) << 2 << int(Marked) << false << "Add" << "-Assign" << "-Unassign";
    QTest::newRow("user 2, ringed") << int(User) << 2 << int(Ringed) << false << "Add" << "-Assign" << "Unassign";
    QTest::newRow("user 2, plain") << int(User) << 2 << int(Plain) << false << "Add" << "Assign" << "Delete";
    QTest::newRow("user 2, plain, after a race view") << int(User) << 2 << int(Plain) << true << "Add" << "Assign"
                                                      << "Delete";
    // Manage keeps Delete for a marked pigeon but disabled.
    QTest::newRow("manage, marked") << int(Manage) << 2 << int(Marked) << false << "Add" << "" << "-Delete";
    QTest::newRow("manage, ringed") << int(Manage) << 2 << int(Ringed) << false << "Add" << "" << "Unassign";
    QTest::newRow("manage, plain") << int(Manage) << 2 << int(Plain) << false << "Add" << "" << "Delete";
    // The read-only race list shows no action even for a basketed pigeon.
    QTest::newRow("race view, marked") << int(RaceView) << 2 << int(Marked) << false << "" << "" << "";
    QTest::newRow("race unmark, marked") << int(RaceUnmark) << 2 << int(Marked) << false << "" << "" << "Unmark";
}

void TestFormPigeonList::buttonsBySelection()
{
    QFETCH(int, entry);
    QFETCH(int, userMode);
    QFETCH(int, kind);
    QFETCH(bool, afterRaceView);
    QFETCH(QString, add);
    QFETCH(QString, assign);
    QFETCH(QString, remove);

    seed(QStringLiteral("NL-1"), Kind(kind));
    // NL-0 gives the race view a row to show, then is deleted, so the list opened next holds NL-1
    // alone.
    if (afterRaceView) {
        seed(QStringLiteral("NL-0"), Marked);
        open(RaceView);
        QVERIFY(!button("btnDelete")->isEnabled());
        QVERIFY(gui->key(Qt::Key_Escape));
        // Escape leaves the race view; the main window must be active again before the next open
        // sends input.
        QVERIFY(QTest::qWaitForWindowActive(gui->window()));
        QVERIFY(gui->store().exec(QStringLiteral("delete from Pigeon where AssocNum='NL-0'")));
    }
    setUserMode(userMode);
    open(Entry(entry));
    // With a single pigeon, opening the list selects it.
    QCOMPARE(listed(), QStringList{QStringLiteral("NL-1")});
    QCOMPARE(current(), QStringLiteral("NL-1"));
    QVERIFY(!warningShown());
    QCOMPARE(look(button("btnAddPigeon")), add);
    QCOMPARE(look(button("btnAssigment")), assign);
    QCOMPARE(look(button("btnDelete")), remove);
    // The details follow the row in every mode.
    QCOMPARE(text("labColor"), QStringLiteral("Blue"));
    QCOMPARE(text("labSex"), QStringLiteral("Cock"));
    QCOMPARE(text("labYear"), QStringLiteral("2022"));
    // The expected time is computed from UTC::clubTime under the pinned clock rather than written
    // out.
    QCOMPARE(text("labUpdateTime"), UTC::format(UTC::clubTime().value(), QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    if (QTest::currentDataTag() == QByteArray("race unmark, marked"))
        driver->shot(QStringLiteral("unmark-mode"));
}

void TestFormPigeonList::searchNoMatch_clearsAndDisables_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("userMode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("assign"); // with the pigeon found, then with none
    QTest::addColumn<QString>("remove");
    QTest::addColumn<QString>("assignNone");
    QTest::addColumn<QString>("removeNone");

    // For a ringed pigeon Assign is disabled from the start and Unassign turns disabled once
    // nothing is listed.
    QTest::newRow("user 2, ringed") << int(User) << 2 << int(Ringed) << "-Assign" << "Unassign" << "-Assign"
                                    << "-Unassign";
    QTest::newRow("user 2, plain") << int(User) << 2 << int(Plain) << "Assign" << "Delete" << "-Assign" << "-Delete";
    QTest::newRow("user 1, plain") << int(User) << 1 << int(Plain) << "" << "Delete" << "" << "-Delete";
    QTest::newRow("manage, ringed") << int(Manage) << 2 << int(Ringed) << "" << "Unassign" << "" << "-Unassign";
    QTest::newRow("race unmark, marked") << int(RaceUnmark) << 2 << int(Marked) << "" << "Unmark" << ""
                                         << "-Unmark";
}

// A search that finds nothing leaves nothing of the pigeon shown before:
// its details go and the actions on it are disabled, so that a tap on them
// does nothing; a search that finds it again brings both back.
void TestFormPigeonList::searchNoMatch_clearsAndDisables()
{
    QFETCH(int, entry);
    QFETCH(int, userMode);
    QFETCH(int, kind);
    QFETCH(QString, assign);
    QFETCH(QString, remove);
    QFETCH(QString, assignNone);
    QFETCH(QString, removeNone);

    seed(QStringLiteral("NL-1"), Kind(kind));
    setUserMode(userMode);
    open(Entry(entry));
    QCOMPARE(look(button("btnAssigment")), assign);
    QCOMPARE(look(button("btnDelete")), remove);
    QCOMPARE(text("labColor"), QStringLiteral("Blue"));

    auto *search = screen->findChild<QLineEdit *>(QStringLiteral("txtEring"));
    // "ZZZ" is in no seeded number.
    search->setText(QStringLiteral("ZZZ"));
    QVERIFY(driver->click("btnSearch"));
    QVERIFY(warningShown());
    QCOMPARE(listed(), QStringList());
    QCOMPARE(current(), QString());
    QCOMPARE(look(button("btnAddPigeon")), entry == RaceUnmark ? QString() : QStringLiteral("Add"));
    QCOMPARE(look(button("btnAssigment")), assignNone);
    QCOMPARE(look(button("btnDelete")), removeNone);
    // Every detail falls back to "-".
    for (const char *detail : {"labColor", "labSex", "labYear", "labUpdateTime"})
        QCOMPARE(text(detail), QStringLiteral("-"));
    if (QTest::currentDataTag() == QByteArray("user 2, ringed"))
        driver->shot(QStringLiteral("search-no-match"));

    // A real mouse click on the disabled button must leave the prompt count, the absence of a box
    // and the whole database dump as they were.
    const QString before = gui->store().dump();
    const int prompts = sound->prompts().size();
    QTest::mouseClick(button("btnDelete"), Qt::LeftButton);
    QCOMPARE(sound->prompts().size(), prompts);
    QVERIFY(!GuiFixture::boxShown());
    QCOMPARE(gui->store().dump(), before);

    // An empty search lists everything again and reselects the first row, bringing back its
    // buttons and details.
    search->clear();
    QVERIFY(driver->click("btnSearch"));
    QCOMPARE(current(), QStringLiteral("NL-1"));
    QCOMPARE(look(button("btnAssigment")), assign);
    QCOMPARE(look(button("btnDelete")), remove);
    QCOMPARE(text("labColor"), QStringLiteral("Blue"));
}

void TestFormPigeonList::raceLists_data()
{
    QTest::addColumn<QString>("raceCode");
    QTest::addColumn<int>("state"); // 0: no such race
    QTest::addColumn<QString>("remove");
    QTest::addColumn<QStringList>("listed");

    const QStringList in{QStringLiteral("IN-1"), QStringLiteral("IN-2")};
    // R9 is never seeded, so nothing is listed whatever state R1 has.
    QTest::newRow("unknown race") << "R9" << 0 << "" << QStringList();
    // Only IN-1 and IN-2 pass every condition, and they come in number order though IN-2 is seeded
    // first.
    QTest::newRow("new race") << "R1" << 1 << "Unmark" << in;
    // States 3, 4 and 12 hide Unmark; 1 and 5 show it.
    QTest::newRow("basketing closed") << "R1" << 3 << "" << in;
    QTest::newRow("stopped") << "R1" << 4 << "" << in;
    QTest::newRow("uploaded") << "R1" << 12 << "" << in;
    QTest::newRow("other state") << "R1" << 5 << "Unmark" << in;
}

void TestFormPigeonList::raceLists()
{
    QFETCH(QString, raceCode);
    QFETCH(int, state);
    QFETCH(QString, remove);
    QFETCH(QStringList, listed);

    // Sets R1's state; the "unknown race" row writes 0 here but opens R9.
    QVERIFY(gui->store().exec(QStringLiteral("update Race set Valid=%1 where RaceCode='R1'").arg(state)));
    // Each decoy fails one condition: OTHER is basketed for R2, CASE for lower-case "r1", UNMARKED
    // for R1 with mark time 0, TRAINED has an arrival with no race, and NORECORD has no record
    // row.
    LoftSeed::race(QStringLiteral("R2"), LoftSeed::kRaceNew);
    seed(QStringLiteral("IN-2"), Marked);
    seed(QStringLiteral("IN-1"), Marked);
    seed(QStringLiteral("OTHER"), Ringed);
    LoftSeed::basket(QStringLiteral("OTHER"), QStringLiteral("R2"), kMarkMs);
    seed(QStringLiteral("CASE"), Ringed);
    LoftSeed::basket(QStringLiteral("CASE"), QStringLiteral("r1"), kMarkMs);
    seed(QStringLiteral("UNMARKED"), Ringed);
    LoftSeed::basket(QStringLiteral("UNMARKED"), kRace, 0);
    seed(QStringLiteral("TRAINED"), Ringed);
    LoftSeed::arrive(QStringLiteral("TRAINED"), QString(), kMarkMs, 1);
    seed(QStringLiteral("NORECORD"), Ringed);
    QVERIFY(gui->store().exec(QStringLiteral("delete from Record where AssocNum='NORECORD'")));

    screen->showMarking(raceCode);
    QCOMPARE(gui->top(), screen);
    // this-> is needed because the fetched column shadows the member listed().
    QCOMPARE(this->listed(), listed);
    QCOMPARE(look(button("btnAddPigeon")), QString());
    QCOMPARE(look(button("btnAssigment")), QString());
    QCOMPARE(look(button("btnDelete")), remove);
    QCOMPARE(warningShown(), listed.isEmpty());
}

void TestFormPigeonList::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");

    // An empty search lists all five, in number order, BE-120 first.
    QTest::newRow("empty") << "" << QStringList{"BE-120", "NL-12-1", "NL-2", "O'HARA", "X 12"};
    // The text matches anywhere in the number.
    QTest::newRow("12 anywhere") << "12" << QStringList{"BE-120", "NL-12-1", "X 12"};
    // Lower-case "nl" still finds the upper-case numbers.
    QTest::newRow("lower case") << "nl" << QStringList{"NL-12-1", "NL-2"};
    // The leading blank is kept, so only "X 12" matches, not "BE-120" or "NL-12-1".
    QTest::newRow("blank used as typed") << " 12" << QStringList{"X 12"};
    // A single quote is searched as an ordinary character.
    QTest::newRow("quote") << "'" << QStringList{"O'HARA"};
    // Quotes and an always-true condition are matched as plain text, so nothing is listed and, per
    // the check after the search, no error box opens.
    QTest::newRow("quote closing the text") << "A') or ('1'='1" << QStringList();
    QTest::newRow("no match") << "ZZZ" << QStringList();
}

void TestFormPigeonList::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, listed);

    for (const char *number : {"NL-2", "NL-12-1", "BE-120", "O'HARA", "X 12"})
        seed(QLatin1String(number), Plain);
    // BE-120 alone is Red, so the colour check proves the details follow the row selected on
    // opening.
    QVERIFY(gui->store().exec(QStringLiteral("update Pigeon set Color='Red' where AssocNum='BE-120'")));
    open(User);
    QCOMPARE(current(), QStringLiteral("BE-120"));
    QCOMPARE(this->text("labColor"), QStringLiteral("Red"));

    screen->findChild<QLineEdit *>(QStringLiteral("txtEring"))->setText(text);
    QVERIFY(driver->click("btnSearch"));
    QVERIFY(!GuiFixture::boxShown());
    QCOMPARE(this->listed(), listed);
    // value(0) yields "" for an empty list, which is what current gives when nothing is selected.
    QCOMPARE(current(), listed.value(0));
    QCOMPARE(warningShown(), listed.isEmpty());
    if (listed.isEmpty())
        QCOMPARE(this->text("labColor"), QStringLiteral("-")); // the details go with the rows
}

void TestFormPigeonList::addAppendsUnderFilter()
{
    seed(QStringLiteral("A-1"), Plain);
    seed(QStringLiteral("B-1"), Plain);
    seed(QStringLiteral("A-2"), Plain);
    open(User);
    // The "A" filter leaves A-1 and A-2 on screen before the add.
    screen->findChild<QLineEdit *>(QStringLiteral("txtEring"))->setText(QStringLiteral("A"));
    QVERIFY(driver->click("btnSearch"));
    QCOMPARE(listed(), (QStringList{QStringLiteral("A-1"), QStringLiteral("A-2")}));

    QVERIFY(driver->click("btnAddPigeon"));
    FormAddPigeon *add = gui->window()->formAddPigeon;
    QCOMPARE(gui->top(), add);
    // Typed in lower case; the list and database checks below expect "B-0".
    add->findChild<QLineEdit *>(QStringLiteral("editAssocCode"))->setText(QStringLiteral("b-0"));
    add->findChild<QLineEdit *>(QStringLiteral("editColor"))->setText(QStringLiteral("Grey"));
    ScreenDriver(add, QLatin1String(kSuite)).click("btnAddPigeon");

    QCOMPARE(gui->top(), screen);
    // The new pigeon is appended and selected even though it does not match the "A" filter still
    // in the field.
    QCOMPARE(listed(), (QStringList{QStringLiteral("A-1"), QStringLiteral("A-2"), QStringLiteral("B-0")}));
    QCOMPARE(current(), QStringLiteral("B-0"));
    QCOMPARE(text("labColor"), QStringLiteral("Grey"));
    // Exactly one row is stored, under the upper-case number.
    QCOMPARE(gui->store().value(QStringLiteral("select count(*) from Pigeon where AssocNum='B-0'")).toInt(), 1);
}

void TestFormPigeonList::addTaps_secondTapStaysOffTheList_data()
{
    QTest::addColumn<QList<int>>("taps"); // ms after the first
    QTest::addColumn<bool>("reachesList");
    QTest::newRow("one tap") << QList<int>{0} << false;
    QTest::newRow("double tap within 20 ms") << QList<int>{0, 20} << false;
    QTest::newRow("double tap within 50 ms") << QList<int>{0, 50} << false;
    // Three taps 40 ms apart must still send only the first through to the add screen.
    QTest::newRow("triple tap, 40 ms apart") << QList<int>{0, 40, 80} << false;
    // Past the double-click time it is a tap of its own, meant for the list.
    QTest::newRow("second tap 900 ms later") << QList<int>{0, 900} << true;
}

// Add on the new pigeon screen tapped twice in a row: the first stores the
// pigeon and goes back to the list, which selects the new row; the second
// must not fall through to the list under the finger.
void TestFormPigeonList::addTaps_secondTapStaysOffTheList()
{
    QFETCH(QList<int>, taps);
    QFETCH(bool, reachesList);
    // Twelve pigeons P-01 to P-12 put the new row further down, so the test can check the list
    // scrolls it into view.
    for (int n = 1; n <= 12; ++n)
        seed(QStringLiteral("P-%1").arg(n, 2, 10, QLatin1Char('0')), Plain);
    open(User);
    QVERIFY(driver->click("btnAddPigeon"));
    FormAddPigeon *add = gui->window()->formAddPigeon;
    QCOMPARE(gui->top(), add);
    add->findChild<QLineEdit *>(QStringLiteral("editAssocCode"))->setText(QStringLiteral("NEW-1"));
    add->findChild<QLineEdit *>(QStringLiteral("editColor"))->setText(QStringLiteral("Grey"));
    auto *addButton = add->findChild<QPushButton *>(QStringLiteral("btnAddPigeon"));
    // What lies under the finger once the list is back.
    const QPoint spot = screen->mapFromGlobal(addButton->mapToGlobal(addButton->rect().center()));
    // childAt uses the list's own layout while the add screen is still on top, so this is the
    // widget that would take a late tap.
    QWidget *under = screen->childAt(spot);
    QVERIFY(under);
    PressCount presses;
    under->installEventFilter(&presses);

    // Taps at the given ms offsets from the first.
    FingerTaps::tapMiddle(addButton, taps);
    // The single pigeon row proves the first tap stored it and any later tap added nothing.
    QCOMPARE(gui->top(), screen);
    QCOMPARE(gui->store().value(QStringLiteral("select count(*) from Pigeon where AssocNum='NEW-1'")).toInt(), 1);
    QCOMPARE(presses.count > 0, reachesList);
    // A tap 900 ms later hits the list and may change its selection, so the checks below hold only
    // for quick taps.
    if (reachesList)
        return;
    QCOMPARE(listed().last(), QStringLiteral("NEW-1"));
    QCOMPARE(current(), QStringLiteral("NEW-1"));
    QCOMPARE(text("labColor"), QStringLiteral("Grey"));
    // Shown: the list scrolled to it.
    const QRect row = table()->visualRect(table()->model()->index(table()->rowCount() - 1, 0));
    // The new last row lies wholly inside the visible viewport.
    QVERIFY(table()->viewport()->rect().contains(row));
    if (taps.size() == 3)
        driver->shot(QStringLiteral("added-after-triple-tap"));
}

void TestFormPigeonList::deleteRow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("selected");

    // Deleting the middle row selects the row that moves up into its place.
    QTest::newRow("middle row") << 3 << 1 << QStringList{"P-1", "P-3"} << "P-3";
    // Deleting the last row leaves nothing selected.
    QTest::newRow("last row") << 3 << 2 << QStringList{"P-1", "P-2"} << "";
    QTest::newRow("only row") << 1 << 0 << QStringList() << "";
}

void TestFormPigeonList::deleteRow()
{
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(QStringList, left);
    QFETCH(QString, selected);

    for (int n = 1; n <= count; ++n)
        seed(QStringLiteral("P-%1").arg(n), Plain);
    open(User);
    table()->selectRow(row);
    const QString gone = QStringLiteral("P-%1").arg(row + 1);
    QCOMPARE(current(), gone);
    QVERIFY(driver->click("btnDelete"));
    if (row == 1)
        driver->shot(QStringLiteral("confirm-delete"));
    confirm(QMessageBox::Ok, QStringLiteral("Please confirm you want to delete this pigeon!"));

    // "dong" as the question opens, then "ok" after the delete.
    QCOMPARE(sound->prompts(), (QStringList{QStringLiteral("dong"), QStringLiteral("ok")}));
    QCOMPARE(listed(), left);
    QCOMPARE(current(), selected);
    QCOMPARE(warningShown(), left.isEmpty());
    // Both the pigeon and its record go.
    QCOMPARE(gui->store().value(QStringLiteral("select count(*) from Pigeon where AssocNum='%1'").arg(gone)).toInt(), 0);
    QCOMPARE(gui->store().value(QStringLiteral("select count(*) from Record where AssocNum='%1'").arg(gone)).toInt(), 0);
    // Every other pigeon stays.
    QCOMPARE(gui->store().value(QStringLiteral("select count(*) from Pigeon")).toInt(), count - 1);
    if (!selected.isEmpty()) {
        QCOMPARE(look(button("btnDelete")), QStringLiteral("Delete"));
        return;
    }
    // Nothing selected: the bird gone is not shown, and nothing offers to
    // act on it.
    for (const char *detail : {"labColor", "labSex", "labYear", "labUpdateTime"})
        QCOMPARE(text(detail), QStringLiteral("-"));
    // The mode is unstored here, so Assign shows, but disabled while nothing is selected.
    QCOMPARE(look(button("btnAssigment")), QStringLiteral("-Assign"));
    QCOMPARE(look(button("btnDelete")), QStringLiteral("-Delete"));
    if (row == 2)
        driver->shot(QStringLiteral("deleted-last-row"));
    // Touching a row offers its actions again.
    if (!left.isEmpty()) {
        // Selecting a remaining row brings back its details and Delete.
        table()->selectRow(0);
        QCOMPARE(text("labColor"), QStringLiteral("Blue"));
        QCOMPARE(look(button("btnDelete")), QStringLiteral("Delete"));
    }
}

void TestFormPigeonList::ringAssigned()
{
    // The engine is started so the tag scan reaches the assignment screen through it.
    RunningEngine engine;
    QVERIFY(engine.startEngine());
    seed(QStringLiteral("P-1"), Plain);
    seed(QStringLiteral("P-2"), Plain);
    open(User);
    table()->selectRow(1);
    QVERIFY(driver->click("btnAssigment"));
    FormListAssignment *assignment = gui->window()->formListAssignment;
    QCOMPARE(gui->top(), assignment);

    LFTAG_INFO tag;
    tag.eRing = QStringLiteral("0000ABCD");
    tag.uid = QStringLiteral("99887766");
    PigeonBo *bo = engine.engine();
    // The scan is reported from another thread, as a reader would; tag is captured by reference,
    // and waiting for the thread keeps it alive for the whole call.
    std::unique_ptr<QThread> reader(QThread::create([bo, &tag] { bo->notifyTagScaned(&tag); }));
    reader->start();
    QVERIFY(reader->wait(kStopMs));
    // Delivers the queued calls posted to the assignment screen, which is how the cross-thread
    // scan reaches it before Assign is clicked.
    QCoreApplication::sendPostedEvents(assignment, QEvent::MetaCall);
    ScreenDriver(assignment, QLatin1String(kSuite)).click("btnAssign");

    QCOMPARE(gui->top(), screen);
    // Column 2 of P-2's row shows the scanned ring.
    QCOMPARE(table()->item(1, 2)->text(), QStringLiteral("0000ABCD"));
    QCOMPARE(current(), QStringLiteral("P-2"));
    // Once ringed, Assign turns disabled and the shared button reads Unassign.
    QCOMPARE(look(button("btnAssigment")), QStringLiteral("-Assign"));
    QCOMPARE(look(button("btnDelete")), QStringLiteral("Unassign"));
    // The engine is stopped and waited for before the test ends.
    engine.quit();
    QVERIFY(engine.wait(kStopMs));
}

void TestFormPigeonList::unassign()
{
    seed(QStringLiteral("P-1"), Plain);
    seed(QStringLiteral("P-2"), Ringed);
    // The arrival has no race, and unassign must reset it.
    LoftSeed::arrive(QStringLiteral("P-2"), QString(), kMarkMs, 1); // a training arrival to be reset
    // Taken before the clock moves, to show the details keep their old time.
    const QString shownTime = UTC::format(UTC::clubTime().value(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    open(User);
    table()->selectRow(1);
    QCOMPARE(look(button("btnDelete")), QStringLiteral("Unassign"));
    // Moving the clock a minute on proves the unassign writes a new UpdateTime.
    Platform::setSystemClock([] { return kNowMs + 60000; });
    QVERIFY(driver->click("btnDelete"));
    confirm(QMessageBox::Ok, QStringLiteral("Please confirm you want to unassign this pigeon!"));

    QVERIFY(!GuiFixture::boxShown());
    QCOMPARE(sound->prompts(), (QStringList{QStringLiteral("dong"), QStringLiteral("ok")}));
    // Ring cleared to "", Uid null and UpdateTime at the moved clock.
    QCOMPARE(gui->store().rows(QStringLiteral(
                 "select EringNum, Uid is null, UpdateTime from Pigeon where AssocNum='P-2'")),
             (QList<QVariantList>{{QStringLiteral(""), 1, kNowMs + 60000}}));
    // The record keeps its row but loses race, back time, order and back uid.
    QCOMPARE(gui->store().rows(QStringLiteral(
                 "select ifnull(RaceCode,''), BackTimeEring, BackOrder, ifnull(UidBack,'') from Record "
                 "where AssocNum='P-2'")),
             (QList<QVariantList>{{QStringLiteral(""), 0, 0, QStringLiteral("")}}));
    // A single log of type 9 is written, and its info holds the empty ring.
    const QList<QVariantList> logs = gui->store().rows(QStringLiteral("select LogInfo from Log where LogType=9"));
    QCOMPARE(logs.size(), 1);
    QVERIFY2(logs.first().first().toString().contains(QStringLiteral("\"eringNum\":\"\"")),
             qPrintable(logs.first().first().toString()));
    QCOMPARE(table()->item(1, 2)->text(), QString());
    // With the ring gone, the pigeon can be deleted or assigned again.
    QCOMPARE(look(button("btnDelete")), QStringLiteral("Delete"));
    QCOMPARE(look(button("btnAssigment")), QStringLiteral("Assign"));
    QCOMPARE(text("labUpdateTime"), shownTime); // the details are not rewritten
    QCOMPARE(current(), QStringLiteral("P-2"));
}

void TestFormPigeonList::unmark_data()
{
    QTest::addColumn<bool>("recordGone");
    QTest::addColumn<int>("row");
    QTest::newRow("basketed and arrived") << false << 0;
    // The record is deleted after the question opens and before it is answered.
    QTest::newRow("record gone meanwhile") << true << 0;
    // No row follows it into the selection.
    QTest::newRow("last row") << false << 1;
}

void TestFormPigeonList::unmark()
{
    QFETCH(bool, recordGone);
    QFETCH(int, row);
    seed(QStringLiteral("M-1"), Marked);
    seed(QStringLiteral("M-2"), Marked);
    // M-1 arrived for R1 one second before the clock.
    LoftSeed::arrive(QStringLiteral("M-1"), kRace, kNowMs - 1000, 1);
    // Nonzero arrival fields, so the record check proves unmark clears them.
    QVERIFY(gui->store().exec(QStringLiteral("update Record set GpsValid=1, NeedSms=1, BackHomeLat=5, "
                                             "RandNumberBack=4 where AssocNum='M-1'")));
    open(RaceUnmark);
    QCOMPARE(listed(), (QStringList{QStringLiteral("M-1"), QStringLiteral("M-2")}));
    QCOMPARE(current(), QStringLiteral("M-1"));
    table()->selectRow(row);
    // Row 0 unmarks M-1 and keeps M-2; row 1 the reverse.
    const QString gone = QStringLiteral("M-%1").arg(row + 1);
    const QString kept = QStringLiteral("M-%1").arg(2 - row);
    QCOMPARE(current(), gone);
    QVERIFY(driver->click("btnDelete"));
    if (recordGone)
        QVERIFY(gui->store().exec(QStringLiteral("delete from Record where AssocNum='%1'").arg(gone)));
    // Taken after the record is gone: with no record the unmark must write nothing, not even a
    // log.
    const QString before = gui->store().dump();
    confirm(QMessageBox::Ok, QStringLiteral("Please confirm you want to unmark this pigeon!"));

    QVERIFY(!GuiFixture::boxShown());
    QCOMPARE(listed(), QStringList{kept});
    if (row == 0) {
        // The kept pigeon moves up into the freed row and is selected.
        QCOMPARE(current(), kept);
    } else {
        // The bird unmarked is not shown, and nothing offers to act on it.
        QCOMPARE(current(), QString());
        for (const char *detail : {"labColor", "labSex", "labYear", "labUpdateTime"})
            QCOMPARE(text(detail), QStringLiteral("-"));
        QVERIFY(!button("btnAssigment")->isEnabled());
        QCOMPARE(look(button("btnDelete")), QStringLiteral("-Unmark"));
        driver->shot(QStringLiteral("unmarked-last-row"));
    }
    if (recordGone) {
        QCOMPARE(gui->store().dump(), before);
        return;
    }
    // Read back because seed generates the ring.
    const QString ring = gui->store().value(QStringLiteral("select EringNum from Pigeon where AssocNum='%1'").arg(gone)).toString();
    // Number, ring and the "UM"-prefixed UidMarked are kept; race, mark and arrival fields all
    // return to empty or 0.
    QCOMPARE(gui->store().rows(QStringLiteral(
                 "select AssocNum, EringNum, UidMarked, ifnull(RaceCode,''), MarkTime, RandNumMarked, "
                 "ifnull(MarkReaderId,''), BackTimeEring, BackTimeUid, BackOrder, "
                 "BackHomeLat, GpsValid, NeedSms, RandNumberBack, ifnull(UidBack,'') from Record where AssocNum='%1'").arg(gone)),
             (QList<QVariantList>{{gone, ring, QStringLiteral("UM") + gone, QStringLiteral(""), 0, 0,
                                   QStringLiteral(""), 0, 0, 0, 0, 0, 0, 0, QStringLiteral("")}}));
    // A single log of type 7, with the race code emptied.
    const QList<QVariantList> logs = gui->store().rows(QStringLiteral("select LogInfo from Log where LogType=7"));
    QCOMPARE(logs.size(), 1);
    const QString info = logs.first().first().toString();
    QVERIFY2(info.contains(QStringLiteral("\"raceCode\":\"\"")), qPrintable(info));
    // The other pigeon is untouched.
    QCOMPARE(gui->store().value(QStringLiteral("select MarkTime from Record where AssocNum='%1'").arg(kept)).toLongLong(),
             kMarkMs);
}

void TestFormPigeonList::cancelChangesNothing_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("question");
    // Each row picks an entry and kind where btnDelete asks this question.
    QTest::newRow("delete") << int(User) << int(Plain) << "Please confirm you want to delete this pigeon!";
    QTest::newRow("unassign") << int(Manage) << int(Ringed) << "Please confirm you want to unassign this pigeon!";
    QTest::newRow("unmark") << int(RaceUnmark) << int(Marked) << "Please confirm you want to unmark this pigeon!";
}

void TestFormPigeonList::cancelChangesNothing()
{
    QFETCH(int, entry);
    QFETCH(int, kind);
    QFETCH(QString, question);
    seed(QStringLiteral("C-1"), Kind(kind));
    open(Entry(entry));
    const QString before = gui->store().dump();
    QVERIFY(driver->click("btnDelete"));
    confirm(QMessageBox::Cancel, question);
    // Cancel leaves the database dump and the list as they were.
    QCOMPARE(gui->store().dump(), before);
    QCOMPARE(listed(), QStringList{QStringLiteral("C-1")});
    // Only the question's "dong" plays; no "ok".
    QCOMPARE(sound->prompts(), QStringList{QStringLiteral("dong")});
}

void TestFormPigeonList::oddNumbers_data()
{
    QTest::addColumn<QString>("number");
    // A quote inside the number, which SQL text must escape.
    QTest::newRow("quote") << "O'B";
    // % and _ are LIKE wildcards; the look-alikes 50X and AXB, seeded in the test, would match
    // "50%" and "A_B" if the number were used as a pattern.
    QTest::newRow("percent") << "50%";
    QTest::newRow("underscore") << "A_B";
    // 64 characters long.
    QTest::newRow("64 characters") << QString(64, QLatin1Char('Q'));
}

// Numbers the PC may store: listed, deleted, unassigned and unmarked with
// no SQL error, touching no other pigeon.
void TestFormPigeonList::oddNumbers()
{
    QFETCH(QString, number);
    seed(QStringLiteral("AXB"), Marked);
    seed(QStringLiteral("50X"), Ringed);
    seed(number, Marked);
    // Snapshot of the two look-alikes' number, ring and mark time, compared at the end.
    const auto others = [this] {
        return gui->store().rows(QStringLiteral(
            "select p.AssocNum, p.EringNum, r.MarkTime from Pigeon p join Record r on r.AssocNum=p.AssocNum "
            "where p.AssocNum in ('AXB','50X') order by p.AssocNum"));
    };
    const QList<QVariantList> untouched = others();

    // Unmark first, while the pigeon is still basketed.
    open(RaceUnmark);
    table()->selectRow(listed().indexOf(number));
    QCOMPARE(current(), number);
    QVERIFY(driver->click("btnDelete"));
    confirm(QMessageBox::Ok, QStringLiteral("Please confirm you want to unmark this pigeon!"));
    QVERIFY(!GuiFixture::boxShown());
    // Escape leaves the race list before the manage list opens.
    QVERIFY(gui->key(Qt::Key_Escape));

    open(Manage);
    table()->selectRow(listed().indexOf(number));
    QCOMPARE(current(), number);
    QVERIFY(driver->click("btnDelete"));
    // Unassign removes the ring, and the same button then reads Delete.
    confirm(QMessageBox::Ok, QStringLiteral("Please confirm you want to unassign this pigeon!"));
    QVERIFY(!GuiFixture::boxShown());
    QVERIFY(driver->click("btnDelete"));
    confirm(QMessageBox::Ok, QStringLiteral("Please confirm you want to delete this pigeon!"));
    QVERIFY(!GuiFixture::boxShown());
    QVERIFY(!listed().contains(number));
    // The number goes through Storage::quoted, since it can hold a quote.
    QCOMPARE(gui->store().value(QStringLiteral("select count(*) from Pigeon where AssocNum=%1")
                                    .arg(Storage::quoted(number))).toInt(), 0);
    QCOMPARE(others(), untouched);
}

void TestFormPigeonList::unassignOfVanishedPigeon()
{
    seed(QStringLiteral("V-1"), Ringed);
    seed(QStringLiteral("V-2"), Ringed);
    open(Manage);
    // V-1 is the first row and selected on opening; it is deleted between the question and the
    // answer.
    QVERIFY(driver->click("btnDelete"));
    QVERIFY(gui->store().exec(QStringLiteral("delete from Pigeon where AssocNum='V-1'")));
    confirm(QMessageBox::Ok, QStringLiteral("Please confirm you want to unassign this pigeon!"));
    // An Error box replaces the success path.
    QVERIFY(GuiFixture::boxShown());
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Error"));
    QCOMPARE(GuiFixture::boxText(), QStringLiteral("Pigeon not exists!"));
    QCOMPARE(sound->prompts().last(), QStringLiteral("error"));
    // The list is reloaded without the vanished pigeon.
    QCOMPARE(listed(), QStringList{QStringLiteral("V-2")});
    // No log of type 9 is written when the unassign fails.
    QCOMPARE(gui->store().value(QStringLiteral("select count(*) from Log where LogType=9")).toInt(), 0);
}

void TestFormPigeonList::deleteRefused()
{
    seed(QStringLiteral("D-1"), Plain);
    seed(QStringLiteral("D-2"), Plain);
    // Makes the store refuse deletes on Pigeon.
    QVERIFY(gui->store().failOn(QStringLiteral("DELETE"), QStringLiteral("Pigeon")));
    open(User);
    const QString before = gui->store().dump();
    QVERIFY(driver->click("btnDelete"));
    confirm(QMessageBox::Ok, QStringLiteral("Please confirm you want to delete this pigeon!"));
    QVERIFY(GuiFixture::boxShown());
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Error"));
    QCOMPARE(listed(), (QStringList{QStringLiteral("D-1"), QStringLiteral("D-2")}));
    QCOMPARE(current(), QStringLiteral("D-1"));
    // An unchanged dump shows nothing was removed, not even the record.
    QCOMPARE(gui->store().dump(), before);
}

void TestFormPigeonList::loadFailureLeavesEmptyList()
{
    seed(QStringLiteral("F-1"), Plain);
    ServiceFactory::setParamInt32(QStringLiteral("userMode"), 2);
    // The first statement reads the user mode, the second the pigeons.
    Storage::setFault(Storage::Fault::FailStatement, 2);
    open(User);
    // Cleared right after opening, so the search below reads again.
    Storage::setFault(Storage::Fault::None);
    QVERIFY(GuiFixture::boxShown());
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Error"));
    QCOMPARE(gui->top(), screen);
    QCOMPARE(listed(), QStringList());
    QVERIFY(warningShown());
    // After the error is answered, a search retries the load and finds the pigeon.
    GuiFixture::answerBox(QMessageBox::Ok);
    QVERIFY(driver->click("btnSearch"));
    QCOMPARE(listed(), QStringList{QStringLiteral("F-1")});
}

void TestFormPigeonList::keyboard()
{
    seed(QStringLiteral("K-12"), Plain);
    seed(QStringLiteral("K-3"), Plain);
    open(User);
    auto *board = screen->findChild<FormKeyBoard *>();
    auto *field = screen->findChild<QLineEdit *>(QStringLiteral("txtEring"));
    QVERIFY(board);
    // Hidden until the field takes focus.
    QVERIFY(board->isHidden());
    QVERIFY(!screen->hasSubWidget());

    const auto focusField = [&] {
        field->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(!board->isHidden());
    };
    focusField();
    // The keyboard sits on the screen's bottom edge, and the field's bottom lies above it.
    QCOMPARE(board->geometry().bottom(), screen->height() - 1);
    QVERIFY(field->mapTo(screen, QPoint(0, field->height())).y() < board->y());
    // "\b" is a backspace, so "k-1", backspace, "1" leaves "k-1".
    QVERIFY(driver->type(QStringLiteral("k-1\b1")));
    QCOMPARE(field->text(), QStringLiteral("k-1"));
    driver->shot(QStringLiteral("user-keyboard"));
    QVERIFY(driver->click("btnSearch"));
    QVERIFY(board->isHidden());
    // Searching hides the keyboard; "k-1" matches K-12 but not K-3.
    QCOMPARE(listed(), QStringList{QStringLiteral("K-12")});

    // Each action hides the keyboard; Delete opens a box, answered with Cancel, and Assign opens
    // another screen, left with Escape.
    for (const char *name : {"btnAssigment", "btnDelete"}) {
        focusField();
        QVERIFY(driver->click(name));
        QVERIFY2(board->isHidden(), name);
        if (GuiFixture::boxShown()) {
            GuiFixture::answerBox(QMessageBox::Cancel);
            // The box was the active window; typing goes to the main one.
            gui->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(gui->window()));
        }
        // Escape only when another screen came up.
        if (gui->top() != screen)
            QVERIFY(gui->key(Qt::Key_Escape));
        QCOMPARE(gui->top(), screen);
    }
    focusField();
    QVERIFY(driver->click("btnAddPigeon"));
    // Add hides the keyboard and opens the add screen, left with Escape.
    QVERIFY(board->isHidden());
    QVERIFY(gui->key(Qt::Key_Escape));
    QCOMPARE(gui->top(), screen);

    // Escape closes the keyboard first, then the screen.
    focusField();
    QVERIFY(gui->key(Qt::Key_Escape));
    QVERIFY(board->isHidden());
    QCOMPARE(gui->top(), screen);
    QVERIFY(gui->key(Qt::Key_Escape));
    QVERIFY(gui->top() != screen);
}

BRELLIUM_GUI_TEST_MAIN(TestFormPigeonList)
#include "tst_formpigeonlist.moc"
