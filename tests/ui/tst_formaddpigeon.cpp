/*
 * Drives the add-pigeon screen end to end through the GUI fixture, with the system clock fixed and
 * a club time offset set so that stored update times can be predicted. Each test opens the screen
 * with a RecordingHandler as its opener, fills the fields directly or types through the
 * ScreenDriver's keyboard, and clicks Add. It then checks the sound prompts in order, any warning
 * or error box, the rows written and whether the handler was called. A refusal is proved by
 * comparing a whole-database dump taken before the click with one taken after. init builds the
 * fixtures in order and cleanup clears any storage fault before tearing them down in reverse.
 */
#include "core/platform.h"
#include "core/utc.h"
#include "storage/storage.h"
#include "ui/formkeyboard.h"
#include "ui/mainwindow.h"
#include "ui/pigeon/formaddpigeon.h"

#include "guifixture.h"
#include "loftseed.h"
#include "promptqueue.h"
#include "recordinghandler.h"
#include "screendriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {
// Fixed system time in milliseconds, so the club time read after a click equals the one stored
// during it.
constexpr qint64 kNowMs = 1700000000000;
// Club time offset set for each test and put back to 0 in cleanup.
constexpr qint64 kClubDiffMs = 4321;
// Suite name handed to the ScreenDriver, under which its screenshots are taken.
const char kSuite[] = "tst_formaddpigeon";

// Every Pigeon column the add is checked against; ifnull turns a NULL Uid into '<null>' so a null
// can be told apart from an empty text in the compared row.
const QString kPigeonRows = QStringLiteral(
    "select AssocNum, EringNum, ifnull(Uid,'<null>'), Valid, Test, Color, Year, Sex, UpdateTime from Pigeon");
} // namespace

// Adding a pigeon: the keys of the screen's keyboard, the checks of Add in
// their order, what is stored and when the opener hears of it.
class TestFormAddPigeon : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void add_data();
    void add();
    void storeFailure_data();
    void storeFailure();
    void leavingStoresNothing_data();
    void leavingStoresNothing();
    void keys();
    void yearAndSexKeptAcrossUses();
    void typedYear_storedAsShownOrRefused_data();
    void typedYear_storedAsShownOrRefused();

private:
    void open();
    void fill(const QString &assocNum, const QString &color);
    // Looks a child of the screen up by its object name.
    template<class T> T *find(const char *name) const { return screen->findChild<T *>(QLatin1String(name)); }

    std::unique_ptr<GuiFixture> gui;
    std::unique_ptr<PromptQueue> sound;
    std::unique_ptr<RecordingHandler> handler;
    std::unique_ptr<ScreenDriver> driver;
    // Taken from the main window's formAddPigeon member, so the window owns it and cleanup does
    // not delete it.
    FormAddPigeon *screen = nullptr;
};

void TestFormAddPigeon::init()
{
    // Every read of the system clock now returns kNowMs until cleanup installs an empty function
    // again.
    Platform::setSystemClock([] { return kNowMs; });
    UTC::_clubTimeDiff = kClubDiffMs;
    // The window is needed first: the screen, the handler and the driver are all taken from it.
    gui = std::make_unique<GuiFixture>();
    sound = std::make_unique<PromptQueue>();
    QVERIFY(QTest::qWaitForWindowActive(gui->window()));
    screen = gui->window()->formAddPigeon;
    handler = std::make_unique<RecordingHandler>(screen);
    driver = std::make_unique<ScreenDriver>(screen, QLatin1String(kSuite));
}

void TestFormAddPigeon::cleanup()
{
    // Cleared before anything else so that a fault left by a failed test does not reach the next
    // test's fixtures.
    Storage::setFault(Storage::Fault::None);
    driver.reset();
    handler.reset();
    sound.reset();
    gui.reset();
    UTC::_clubTimeDiff = 0;
    Platform::setSystemClock({});
}

void TestFormAddPigeon::open()
{
    // The handler is the opener: it records each call, with the button, the pigeon handed over and
    // whether the opener was still on top.
    screen->showForm(handler.get());
    QCOMPARE(gui->top(), screen);
}

void TestFormAddPigeon::fill(const QString &assocNum, const QString &color)
{
    find<QLineEdit>("editAssocCode")->setText(assocNum);
    find<QLineEdit>("editColor")->setText(color);
}

void TestFormAddPigeon::add_data()
{
    QTest::addColumn<QString>("assocNum");
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("existing"); // AB12 stored beforehand
    QTest::addColumn<QString>("warning"); // empty: stored
    // Expected sound prompts in order; an "ok" shows the add got past its checks to the write.
    QTest::addColumn<QStringList>("prompts");

    const QStringList refused{QStringLiteral("dong"), QStringLiteral("error")};
    const QString incomplete = QStringLiteral("Some information not complete!");
    QTest::newRow("trimmed and upper-cased") << " ab12 " << " red " << false << QString()
                                             << QStringList{QStringLiteral("dong"), QStringLiteral("ok")};
    QTest::newRow("blanks only") << "   " << "red" << false << incomplete << refused;
    QTest::newRow("colour empty") << "AB12" << "" << false << incomplete << refused;
    QTest::newRow("both empty") << "" << " " << false << incomplete << refused;
    // Completeness comes before the duplicate check.
    QTest::newRow("existing, colour empty") << "AB12" << "" << true << incomplete << refused;
    // Blanks are trimmed and letters upper-cased before the duplicate check, so " ab12 " meets the
    // stored AB12.
    QTest::newRow("existing in lower case with blanks")
        << " ab12 " << "red" << true << QStringLiteral("Pigeon already exists!") << refused;
}

void TestFormAddPigeon::add()
{
    QFETCH(QString, assocNum);
    QFETCH(QString, color);
    QFETCH(bool, existing);
    QFETCH(QString, warning);
    QFETCH(QStringList, prompts);

    // Seeded with another colour and year, so that only the number can clash.
    if (existing)
        LoftSeed::pigeon(QStringLiteral("AB12"), QString(), 1, QStringLiteral("Grey"), 2020);
    // Taken before open() so that opening the screen is shown to store nothing either.
    const QString before = gui->store().dump();
    open();
    // Values other than the defaults (2015 and index 0), so that the stored row proves they were
    // read from the boxes.
    find<QSpinBox>("editYear")->setValue(2021);
    find<QComboBox>("comboBoxSex")->setCurrentIndex(1);
    fill(assocNum, color);
    QVERIFY(driver->click("btnAddPigeon"));
    QCOMPARE(sound->prompts(), prompts);

    if (!warning.isEmpty()) {
        QVERIFY(GuiFixture::boxShown());
        QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Warning"));
        QCOMPARE(GuiFixture::boxText(), warning);
        QCOMPARE(gui->store().dump(), before);
        QCOMPARE(gui->top(), screen);
        QCOMPARE(find<QLineEdit>("editAssocCode")->text(), assocNum); // input kept
        QCOMPARE(find<QLineEdit>("editColor")->text(), color);
        QCOMPARE(handler->calls(), 0);
        // A screenshot is taken for one row only.
        if (QTest::currentDataTag() == QByteArray("existing in lower case with blanks"))
            driver->shot(QStringLiteral("warning-exists"));
        return;
    }
    QVERIFY(!GuiFixture::boxShown());
    // No time passes between the click and this call, so this is the time the add stored.
    const qint64 added = UTC::clubTime().value(); // the clock stands still
    const QList<QVariantList> rows = gui->store().rows(kPigeonRows);
    QCOMPARE(rows.size(), 1);
    // The number is trimmed and upper-cased, the colour is trimmed but keeps its case, Uid stays
    // NULL, Valid is 1 and Test is 0, and Sex is the box index 1.
    QCOMPARE(rows.first(), (QVariantList{QStringLiteral("AB12"), QStringLiteral(""), QStringLiteral("<null>"), 1, 0,
                                         QStringLiteral("red"), 2021, 1, added}));
    // The add also writes one empty Record row for the pigeon: no ring, MarkTime 0 and no race
    // code.
    QCOMPARE(gui->store().rows(QStringLiteral("select AssocNum, EringNum, MarkTime, ifnull(RaceCode, '') from Record")),
             (QList<QVariantList>{{QStringLiteral("AB12"), QStringLiteral(""), 0, QStringLiteral("")}}));
    QCOMPARE(handler->calls(), 1);
    QCOMPARE(handler->buttons.first(), QMessageBox::Ok);
    // The handler is called only after the screen has left the top of the stack.
    QVERIFY(!handler->openedStillOnTop.first());
    const PigeonInfo &handed = handler->pigeons.first();
    QCOMPARE(handed.assocNum, QStringLiteral("AB12"));
    QVERIFY(handed.eringNum.isEmpty());
    QVERIFY(handed.uid.isNull());
    QVERIFY(!handed.valid);
    QVERIFY(!handed.test);
    QCOMPARE(handed.updateTime, added);
    QVERIFY(gui->top() != screen);
}

void TestFormAddPigeon::storeFailure_data()
{
    QTest::addColumn<bool>("insertFails"); // else the duplicate look-up fails
    QTest::addColumn<QStringList>("prompts");
    QTest::newRow("insert refused") << true
                                    << QStringList{QStringLiteral("dong"), QStringLiteral("ok"), QStringLiteral("error")};
    QTest::newRow("look-up fails") << false << QStringList{QStringLiteral("dong"), QStringLiteral("error")};
}

void TestFormAddPigeon::storeFailure()
{
    QFETCH(bool, insertFails);
    QFETCH(QStringList, prompts);

    // With the insert refused, the prompts end "ok" then "error": both checks passed and the write
    // failed.
    if (insertFails)
        QVERIFY(gui->store().failOn(QStringLiteral("INSERT"), QStringLiteral("Pigeon")));
    const QString before = gui->store().dump();
    open();
    fill(QStringLiteral("NL-1"), QStringLiteral("Blue"));
    // Armed only after open(), so opening the screen does not meet the fault; the click's
    // duplicate look-up does.
    if (!insertFails)
        Storage::setFault(Storage::Fault::FailStatement, 1);
    QVERIFY(driver->click("btnAddPigeon"));
    // Cleared straight after the click so that the dump below runs without the fault.
    Storage::setFault(Storage::Fault::None);

    QCOMPARE(sound->prompts(), prompts);
    QVERIFY(GuiFixture::boxShown());
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Error"));
    QVERIFY(!GuiFixture::boxText().isEmpty());
    QCOMPARE(gui->top(), screen);
    QCOMPARE(find<QLineEdit>("editAssocCode")->text(), QStringLiteral("NL-1"));
    QCOMPARE(handler->calls(), 0);
    QCOMPARE(gui->store().dump(), before);
}

void TestFormAddPigeon::leavingStoresNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Home") << int(Qt::Key_Home);
}

void TestFormAddPigeon::leavingStoresNothing()
{
    QFETCH(int, key);
    const QString before = gui->store().dump();
    open();
    fill(QStringLiteral("NL-2"), QStringLiteral("Blue"));
    // True when the key was handled; the screen leaves without storing the typed pigeon.
    QVERIFY(gui->key(key));
    QVERIFY(gui->top() != screen);
    QVERIFY(!screen->isVisible());
    QCOMPARE(handler->calls(), 0);
    QCOMPARE(gui->store().dump(), before);
}

void TestFormAddPigeon::keys()
{
    open();
    auto *assoc = find<QLineEdit>("editAssocCode");
    auto *color = find<QLineEdit>("editColor");
    auto *year = find<QSpinBox>("editYear");
    auto *sex = find<QComboBox>("comboBoxSex");
    auto *keyboard = screen->findChild<FormKeyBoard *>();
    QVERIFY(keyboard);
    QVERIFY(keyboard->isVisible());
    // The keyboard's bottom edge is the screen's last pixel row.
    QCOMPARE(keyboard->geometry().bottom(), screen->height() - 1);
    // The fields lie above the keyboard.
    QVERIFY(color->mapTo(screen, QPoint(0, color->height())).y() < keyboard->y());

    // Keys go to the number first, letters upper-cased whatever the caps.
    QVERIFY(driver->type(QStringLiteral("nl-a1")));
    QCOMPARE(assoc->text(), QStringLiteral("NL-A1"));
    // A backspace removes the last character.
    QVERIFY(driver->type(QStringLiteral("\b")));
    QCOMPARE(assoc->text(), QStringLiteral("NL-A"));

    // The colour takes the letters as typed.
    color->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(color->hasFocus());
    QVERIFY(driver->type(QStringLiteral("aB.")));
    QCOMPARE(color->text(), QStringLiteral("aB."));

    // The sex box keeps the keys going to the last edit.
    sex->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(sex->hasFocus());
    QVERIFY(driver->type(QStringLiteral("c")));
    // The "c" typed while the sex box had focus went to the colour, the last edit that had focus.
    QCOMPARE(color->text(), QStringLiteral("aB.c"));
    driver->shot(QStringLiteral("keyboard"));

    // With the year focused the keys change nothing.
    year->setFocus(Qt::MouseFocusReason);
    // Focus may land on the spin box itself or on its inner line edit.
    QTRY_VERIFY(year->hasFocus() || year->findChild<QLineEdit *>()->hasFocus());
    QVERIFY(driver->type(QStringLiteral("9x\b")));
    // Still the default year: typing with the year focused changes nothing.
    QCOMPARE(year->value(), 2015);
    QCOMPARE(assoc->text(), QStringLiteral("NL-A"));
    QCOMPARE(color->text(), QStringLiteral("aB.c"));

    // The limits: 20 characters for the number, 10 for the colour.
    color->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(color->hasFocus());
    QVERIFY(driver->type(QStringLiteral("DEFGHIJKLM")));
    // "aB.c" has 4 characters, so only 6 of the 10 typed fit within the 10-character limit.
    QCOMPARE(color->text(), QStringLiteral("aB.cDEFGHI"));
    assoc->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(assoc->hasFocus());
    QVERIFY(driver->type(QStringLiteral("1234567890123456789")));
    // "NL-A" plus 16 of the 19 typed digits makes the 20-character limit.
    QCOMPARE(assoc->text(), QStringLiteral("NL-A1234567890123456"));

    QVERIFY(driver->click("btnAddPigeon"));
    QCOMPARE(gui->store().value(QStringLiteral("select Color from Pigeon where AssocNum='NL-A1234567890123456'")),
             QVariant(QStringLiteral("aB.cDEFGHI")));
}

void TestFormAddPigeon::yearAndSexKeptAcrossUses()
{
    open();
    // Defaults on the first use: year 2015, and "Hen" at index 0 of three entries.
    QCOMPARE(find<QSpinBox>("editYear")->value(), 2015);
    QCOMPARE(find<QComboBox>("comboBoxSex")->currentIndex(), 0);
    QCOMPARE(find<QComboBox>("comboBoxSex")->currentText(), QStringLiteral("Hen"));
    QCOMPARE(find<QComboBox>("comboBoxSex")->count(), 3);
    find<QSpinBox>("editYear")->setValue(2023);
    find<QComboBox>("comboBoxSex")->setCurrentIndex(2);
    fill(QStringLiteral("NL-3"), QStringLiteral("Red"));
    QVERIFY(driver->click("btnAddPigeon"));
    QCOMPARE(handler->calls(), 1);

    // Reopening clears both text fields but keeps the year and sex chosen last time.
    open();
    QCOMPARE(find<QLineEdit>("editAssocCode")->text(), QString());
    QCOMPARE(find<QLineEdit>("editColor")->text(), QString());
    QCOMPARE(find<QSpinBox>("editYear")->value(), 2023);
    QCOMPARE(find<QComboBox>("comboBoxSex")->currentText(), QStringLiteral("Unknown"));
    fill(QStringLiteral("NL-4"), QStringLiteral("Red"));
    QVERIFY(driver->click("btnAddPigeon"));
    QCOMPARE(gui->store().rows(QStringLiteral("select Year, Sex from Pigeon where AssocNum='NL-4'")),
             (QList<QVariantList>{{2023, 2}}));
}


void TestFormAddPigeon::typedYear_storedAsShownOrRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored"); // 0: refused
    QTest::newRow("1999") << "1999" << "1999" << 0;
    QTest::newRow("0") << "0" << "0" << 0;
    QTest::newRow("nothing") << "" << "" << 0;
    // The box takes no fourth digit past its range: 205 stays.
    QTest::newRow("2051") << "2051" << "205" << 0;
    QTest::newRow("2000") << "2000" << "2000" << 2000;
    QTest::newRow("2014") << "2014" << "2014" << 2014;
    QTest::newRow("2050") << "2050" << "2050" << 2050;
}

// A hardware keyboard types into the year box; Add stores the year shown,
// or refuses with the reason and stores nothing.
void TestFormAddPigeon::typedYear_storedAsShownOrRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    open();
    auto *year = find<QSpinBox>("editYear");
    // Starting at 2025 means that what is shown afterwards comes from the typed text alone.
    year->setValue(2025);
    fill(QStringLiteral("NL-5"), QStringLiteral("Red"));
    auto *yearText = year->findChild<QLineEdit *>();
    year->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(yearText->hasFocus());
    // Selecting all and deleting empties the box, so the typed text replaces the value rather than
    // joining it.
    yearText->selectAll();
    QTest::keyClick(yearText, Qt::Key_Delete);
    QTest::keyClicks(yearText, typed);
    QCOMPARE(yearText->text(), shown);
    const QString before = gui->store().dump();
    QVERIFY(driver->click("btnAddPigeon"));
    if (stored != 0) {
        QVERIFY(!GuiFixture::boxShown());
        QCOMPARE(gui->store().value(QStringLiteral("select Year from Pigeon where AssocNum='NL-5'")), QVariant(stored));
        QCOMPARE(handler->calls(), 1);
        return;
    }
    QCOMPARE(sound->prompts(), (QStringList{QStringLiteral("dong"), QStringLiteral("error")}));
    QVERIFY(GuiFixture::boxShown());
    QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Warning"));
    // The warning gives the accepted range, 2000 to 2050, matching the rows stored as typed.
    QCOMPARE(GuiFixture::boxText(), QStringLiteral("Invalid date!\nYear: 2000 - 2050"));
    QCOMPARE(gui->store().dump(), before);
    QCOMPARE(handler->calls(), 0);
    QCOMPARE(gui->top(), screen);
    // Only the "1999" row takes the year-warning screenshot.
    if (QTest::currentDataTag() == QByteArray("1999"))
        driver->shot(QStringLiteral("warning-year"));
}

BRELLIUM_GUI_TEST_MAIN(TestFormAddPigeon)
#include "tst_formaddpigeon.moc"
