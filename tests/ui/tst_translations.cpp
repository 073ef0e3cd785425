#include "core/platform.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "storage/loftinfo.h"
#include "storage/storage.h"
#include "ui/mainwindow.h"
#include "ui/pigeon/formaddpigeon.h"
#include "ui/pigeon/formassigment.h"
#include "ui/pigeon/formlistassignment.h"
#include "ui/pigeon/formmember.h"
#include "ui/pigeon/formpigeonlist.h"
#include "ui/pigeon/formpigeonsassignment.h"
#include "ui/menu.h"
#include "ui/race/formrace.h"
#include "ui/race/formracedetail.h"
#include "ui/settings/formconfig.h"
#include "ui/settings/formlcdtest.h"
#include "ui/settings/formlogs.h"
#include "ui/settings/formsmstest.h"
#include "ui/settings/formsystem.h"
#include "ui/settings/formtime.h"

#include "guifixture.h"
#include "loftseed.h"
#include "messagecapture.h"
#include "programprocess.h"
#include "screendriver.h"
#include "screenshot.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const char kSuite[] = "tst_translations";
constexpr int kRunLimitMs = 60000;
// 2026-12-11 04:00 UTC; noon at the default +8 h.
constexpr qint64 kNowMs = 1796961600000LL;
constexpr qint64 kHourMs = 3600000;
const QString kTimeScale = QStringLiteral("0.02");

// The suite runs from a folder whose resource/ holds the built catalogues,
// laid out as beside the program.
QString catalogueFolder(const QString &code)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/resource/") + code;
}


// How far a pixel lies from the background, 0 (background) to 1 (the
// farthest pixel of the picture): what a text leaves, whatever its colour.
QList<QList<double>> inkOf(const QImage &picture)
{
    const QColor background = picture.pixelColor(0, 0);
    const auto distance = [&background](const QColor &c) {
        return std::abs(c.redF() - background.redF()) + std::abs(c.greenF() - background.greenF())
            + std::abs(c.blueF() - background.blueF());
    };
    double farthest = 0;
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const double d = distance(picture.pixelColor(x, y));
            farthest = std::max(farthest, d);
            // Faint edges of antialiasing are left out of the box.
            if (d > 0.3)
                box |= QRect(x, y, 1, 1);
        }
    }
    QList<QList<double>> ink;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        QList<double> row;
        for (int x = box.left(); x <= box.right(); ++x)
            row << distance(picture.pixelColor(x, y)) / farthest;
        ink << row;
    }
    return ink;
}

// The ink of text drawn left to right or right to left, alone, in font.
QList<QList<double>> inkOfText(const QString &text, const QFont &font, Qt::LayoutDirection direction)
{
    const QFontMetrics metrics(font);
    QImage picture(metrics.horizontalAdvance(text) + 20, metrics.height() + 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int force = direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
    painter.drawText(picture.rect(), Qt::AlignCenter | force, text);
    painter.end();
    return inkOf(picture);
}

// How unlike two inks are: their differences summed over the larger, laid
// on each other at the top left (what one lacks counts as background).
double unlike(const QList<QList<double>> &a, const QList<QList<double>> &b)
{
    const auto at = [](const QList<QList<double>> &ink, int y, int x) {
        return y < ink.size() && x < ink.at(y).size() ? ink.at(y).at(x) : 0.0;
    };
    const int height = int(std::max(a.size(), b.size()));
    const int width = int(std::max(a.value(0).size(), b.value(0).size()));
    double sum = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            sum += std::abs(at(a, y, x) - at(b, y, x));
    }
    return sum;
}
} // namespace

// The fancier's language: the catalogue that loadLang installs from beside
// the program turns the menu, the screens, the error catalogue's
// descriptions and the date pattern into that language, lays the screens
// right to left for Arabic, leaves the language in use when a catalogue is
// missing or damaged, and follows the system screen's choice at the next
// start of the program.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void installed_showsItsTexts_data();
    void installed_showsItsTexts();
    void wordsOfStateAndService_inTheLanguage_data();
    void wordsOfStateAndService_inTheLanguage();
    void ringAssignmentTip_inTheLanguage_data();
    void ringAssignmentTip_inTheLanguage();
    void arabic_laysOutRightToLeft();
    void arabic_timesKeepTheirOrder_data();
    void arabic_timesKeepTheirOrder();
    void arabic_listsOpenOnTheirFirstRow_data();
    void arabic_listsOpenOnTheirFirstRow();
    void missingCatalogue_keepsTheLanguageInUse();
    void damagedCatalogue_isIgnoredAndLogged_data();
    void damagedCatalogue_isIgnoredAndLogged();
    void nativeNames_drawWithInstalledFonts();
    void chosenLanguage_showsAfterRestart();

private:
    void build();
    QString menuLabel() const;

    std::unique_ptr<GuiFixture> gui;
    QString damagedCode;
};

void TestTranslations::init()
{
    Platform::setSystemClock([] { return kNowMs; });
    UTC::_timeBase = 0;
    UTC::setTimeZone(28800);
    ServiceFactory::loadLang(QStringLiteral("EN"));
}

void TestTranslations::cleanup()
{
    gui.reset();
    if (!damagedCode.isEmpty())
        QDir(catalogueFolder(damagedCode)).removeRecursively();
    damagedCode.clear();
    ServiceFactory::loadLang(QStringLiteral("EN"));
    Platform::setSystemClock(nullptr);
}

// The window is built after the language is installed, as at start-up.
void TestTranslations::build()
{
    gui = std::make_unique<GuiFixture>();
    UTC::setTimeZone(28800);
    LoftSeed::loft();
}

QString TestTranslations::menuLabel() const
{
    // The caption under the pigeon button.
    return gui->window()->mainMenu()->findChild<QLabel *>(QStringLiteral("labelRace"))->text();
}

void TestTranslations::installed_showsItsTexts_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("errorTitle");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("qtCancel");
    QTest::newRow("EN") << "Pigeon Manager" << "Device Information" << "Error" << "Semaphore timeout!"
                        << "11/12/2026 12:00:00" << "Cancel";
    QTest::newRow("DE") << "Tauben" << "Geräteinformation" << "Fehler" << "Zeitüberschreitung!"
                        << "11.12.2026 12:00:00" << "Abbrechen";
    // Qt has no Thai texts of its own: its buttons stay English.
    QTest::newRow("TH") << "จัดการนก" << "ข้อมูลเครื่อง" << "ผิดพลาด" << "หมดเวลารอ!" << "11/12/2026 12:00:00"
                        << "Cancel";
}

// A menu label, a screen's heading, an error box whose text comes from the
// error catalogue (the club time set with no club link), the status bar's
// clock in the language's date pattern, and Qt's own button text where Qt
// has the language.
void TestTranslations::installed_showsItsTexts()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QString, errorTitle);
    QFETCH(QString, errorText);
    QFETCH(QString, clock);
    QFETCH(QString, qtCancel);
    const QString code = QString::fromLatin1(QTest::currentDataTag());
    ServiceFactory::loadLang(code);
    QCOMPARE(ServiceFactory::lang(), code);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    build();
    QCOMPARE(menuLabel(), menu);
    QCOMPARE(gui->window()->findChild<QLabel *>(QStringLiteral("labelTime"))->text(), clock);
    QCOMPARE(gui->window()->formSystem->findChild<QLabel *>(QStringLiteral("label_2"))->text(), title);

    FormTime *time = gui->window()->formTime;
    gui->push(time);
    ScreenDriver driver(time, QLatin1String(kSuite));
    driver.click("btnSet");
    QVERIFY(GuiFixture::boxShown());
    QCOMPARE(GuiFixture::boxTitle(), errorTitle);
    QCOMPARE(GuiFixture::boxText(), errorText);
    driver.shot(QStringLiteral("error-box-") + code);
    GuiFixture::answerBox(QMessageBox::Ok);
}

void TestTranslations::wordsOfStateAndService_inTheLanguage_data()
{
    QTest::addColumn<QString>("logType");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("deleteTitle");
    QTest::addColumn<QString>("configTitle");
    QTest::addColumn<QString>("touch");
    QTest::newRow("EN") << "Power on" << "Back" << "Warning" << "System Initialization" << "Touch";
    QTest::newRow("DE") << "Eingeschaltet" << "Heim" << "Warnung" << "Systemeinstellung" << "Tippen";
}

// Words that stood in English (or, on the service screens, in Chinese)
// whatever the language: the event log's type names (log and system
// screens), the member list's status of a pigeon, the title of the race
// detail's delete question, and the configuration and display test
// screens, which English shows in English.
void TestTranslations::wordsOfStateAndService_inTheLanguage()
{
    QFETCH(QString, logType);
    QFETCH(QString, status);
    QFETCH(QString, deleteTitle);
    QFETCH(QString, configTitle);
    QFETCH(QString, touch);
    const QString code = QString::fromLatin1(QTest::currentDataTag());
    ServiceFactory::loadLang(code);
    build();
    LoftSeed::pigeon(QStringLiteral("DV-04711-26-123"), QStringLiteral("0A1B2C3D"), 1);
    LoftSeed::arrive(QStringLiteral("DV-04711-26-123"), QString(), kNowMs - kHourMs, 1);
    LoftSeed::race(QStringLiteral("R2026-08"), LoftSeed::kRaceNew, 0, QStringLiteral("Kassel"));
    // The newest entry of the log.
    Storage::instance()->logPowerOn();
    MainWindow *w = gui->window();

    gui->push(w->formLogs);
    QCOMPARE(w->formLogs->findChild<QTableWidget *>(QStringLiteral("tableLog"))->item(0, 2)->text(), logType);
    gui->push(w->formSystem);
    auto *systemLog = w->formSystem->findChild<QTableWidget *>(QStringLiteral("tableLog"));
    QCOMPARE(systemLog->item(systemLog->rowCount() - 1, 2)->text(), logType);
    gui->push(w->formMember);
    QCOMPARE(w->formMember->findChild<QTableWidget *>(QStringLiteral("tablePigeons"))->item(0, 3)->text(), status);
    gui->push(w->formConfig);
    QCOMPARE(w->formConfig->findChild<QLabel *>(QStringLiteral("labTitle"))->text(), configTitle);
    gui->push(w->formLcdTest);
    QCOMPARE(w->formLcdTest->findChild<QLabel *>(QStringLiteral("label_2"))->text(), touch);

    // A race without basketing: its delete question.
    w->formRaceDetail->doRaceActions(Storage::instance()->findRaceById(QStringLiteral("R2026-08")), nullptr);
    QCOMPARE(w->topSubForm(), w->formRaceDetail);
    QVERIFY(QMetaObject::invokeMethod(w->formRaceDetail, "on_btnDelete_clicked"));
    QVERIFY(GuiFixture::boxShown());
    QCOMPARE(GuiFixture::boxTitle(), deleteTitle);
    GuiFixture::answerBox(QMessageBox::Cancel);
}

void TestTranslations::ringAssignmentTip_inTheLanguage_data()
{
    QTest::addColumn<bool>("clubReader");
    QTest::newRow("loft antenna (FormAssigment)") << false;
    QTest::newRow("club reader (FormListAssignment)") << true;
}

// The two ring-assignment screens share their tips, which the catalogue
// holds under the class that shows them both: each screen shows them in
// the fancier's language, not in English.
void TestTranslations::ringAssignmentTip_inTheLanguage()
{
    QFETCH(bool, clubReader);
    ServiceFactory::loadLang(QStringLiteral("DE"));
    build();
    const QString assocNum = QStringLiteral("DV-04711-25-078");
    LoftSeed::pigeon(assocNum);
    MainWindow *w = gui->window();
    SubWindow *screen = nullptr;
    if (clubReader) {
        w->formListAssignment->showForm(assocNum, nullptr);
        screen = w->formListAssignment;
    } else {
        w->formAssigment->showForm(assocNum, nullptr);
        screen = w->formAssigment;
    }
    gui->tick();
    QCOMPARE(gui->top(), screen);
    QCOMPARE(screen->findChild<QLabel *>(QStringLiteral("labTipInfo"))->text(), QStringLiteral("Suche..."));
}

void TestTranslations::arabic_laysOutRightToLeft()
{
    ServiceFactory::loadLang(QStringLiteral("AZ"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    // The clock's own catalogue carries the direction, not only Qt's.
    QTranslator own;
    QVERIFY(own.load(catalogueFolder(QStringLiteral("AZ")) + QStringLiteral("/AZ.qm")));
    QCOMPARE(own.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), QStringLiteral("RTL"));
    build();
    MainWindow *w = gui->window();
    QCOMPARE(w->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(menuLabel(), QStringLiteral("إدارة الحمام"));
    // The screens mirror: the menu's first button and a caption stand on
    // the right, the caption's value to its left; the keyboard's and the
    // digit pad's keys keep their order.
    const auto centreX = [w](const QWidget *widget) {
        return widget->mapTo(w, QPoint(widget->width() / 2, 0)).x();
    };
    QVERIFY(centreX(w->mainMenu()->findChild<QPushButton *>(QStringLiteral("pushButtonHome"))) > w->width() / 2);
    FormSystem *system = w->formSystem;
    QVERIFY(centreX(system->findChild<QLabel *>(QStringLiteral("label_4")))
            > centreX(system->findChild<QLabel *>(QStringLiteral("labelVersion"))));
    w->formAddPigeon->showForm(nullptr);
    auto *keyQ = w->formAddPigeon->findChild<QPushButton *>(QStringLiteral("btnKeyQ"));
    auto *keyW = w->formAddPigeon->findChild<QPushButton *>(QStringLiteral("btnKeyW"));
    QVERIFY(keyQ && keyW);
    QVERIFY(centreX(keyQ) < centreX(keyW));
    auto *digit1 = w->formSmsTest->findChild<QPushButton *>(QStringLiteral("pushButton1"));
    auto *digit2 = w->formSmsTest->findChild<QPushButton *>(QStringLiteral("pushButton2"));
    QVERIFY(digit1 && digit2);
    QVERIFY(centreX(digit1) < centreX(digit2));
    gui.reset();

    // Back to a language written left to right.
    ServiceFactory::loadLang(QStringLiteral("EN"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    build();
    QCOMPARE(gui->window()->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(menuLabel(), QStringLiteral("Pigeon Manager"));
    QVERIFY(gui->window()->mainMenu()->findChild<QPushButton *>(QStringLiteral("pushButtonHome"))
                ->mapTo(gui->window(), QPoint(0, 0)).x() < gui->window()->width() / 2);
}

void TestTranslations::arabic_timesKeepTheirOrder_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    // A label that ends a long text in "…" (the liberation time).
    QTest::newRow("race detail, elided label") << "labelLibTime" << "11/12/2026 10:00:00";
    // A table cell (the arrival list's time column).
    QTest::newRow("race detail, table cell") << "tableRecords" << "11/12 11:30:00";
}

// In Arabic the screens mirror, but a time stays a left-to-right text: it
// reads date before time wherever it is shown, as drawn left to right on its
// own, and not "10:00:00 11/12/2026" as a right-to-left line turns it.
void TestTranslations::arabic_timesKeepTheirOrder()
{
    QFETCH(QString, widget);
    QFETCH(QString, text);
    ServiceFactory::loadLang(QStringLiteral("AZ"));
    build();
    const QString race = QStringLiteral("R2026-07");
    LoftSeed::pigeon(QStringLiteral("DV-04711-26-123"), QStringLiteral("0A1B2C3D"), 1);
    LoftSeed::race(race, LoftSeed::kRaceRunning, kNowMs - 2 * kHourMs, QStringLiteral("Hannover"));
    LoftSeed::basket(QStringLiteral("DV-04711-26-123"), race, kNowMs - 30 * kHourMs);
    LoftSeed::arrive(QStringLiteral("DV-04711-26-123"), race, kNowMs - kHourMs / 2, 1);
    MainWindow *w = gui->window();
    FormRaceDetail *shown = w->formRaceDetail;
    shown->doRaceActions(Storage::instance()->findRaceById(race), nullptr);
    QCOMPARE(w->topSubForm(), shown);
    gui->tick();

    QImage picture;
    QFont font;
    if (auto *table = shown->findChild<QTableWidget *>(widget)) {
        QCOMPARE(table->item(0, 2)->text(), text);
        table->clearSelection();
        // Inside the cell's grid lines.
        const QRect cell = table->visualRect(table->model()->index(0, 2)).adjusted(2, 2, -2, -2);
        picture = table->viewport()->grab(cell).toImage();
        font = table->font();
    } else {
        auto *label = shown->findChild<QLabel *>(widget);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        picture = w->grab(QRect(label->mapTo(w, QPoint(0, 0)), label->size())).toImage();
        font = label->font();
    }
    Screenshot::save(QStringLiteral("tst_translations/AZ-race-detail"));
    const QList<QList<double>> drawn = inkOf(picture);
    QVERIFY(!drawn.isEmpty());
    const double dateFirst = unlike(drawn, inkOfText(text, font, Qt::LeftToRight));
    const double timeFirst = unlike(drawn, inkOfText(text, font, Qt::RightToLeft));
    QVERIFY2(dateFirst * 3 < timeFirst,
             qPrintable(QStringLiteral("unlike date first %1, time first %2").arg(dateFirst).arg(timeFirst)));
}

void TestTranslations::arabic_listsOpenOnTheirFirstRow_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("table");
    // The colour of the pigeon whose details the screen shows; empty where
    // it shows none.
    QTest::addColumn<QString>("colour");
    QTest::newRow("pigeon list") << "formPigeonList" << "tablePigeons" << "Red";
    QTest::newRow("ring assignment") << "formPigeonsAssignment" << "tablePigeons" << "Red";
    QTest::newRow("member data") << "formMember" << "tablePigeons" << "Red";
    QTest::newRow("race list") << "formRace" << "tableRaces" << "";
}

// A list that opens on its first row does so right to left too: the row is
// current and selected, and the screen shows that pigeon's details, so that
// its actions have a pigeon to act on.
void TestTranslations::arabic_listsOpenOnTheirFirstRow()
{
    QFETCH(QString, screen);
    QFETCH(QString, table);
    QFETCH(QString, colour);
    ServiceFactory::loadLang(QStringLiteral("AZ"));
    build();
    LoftSeed::pigeon(QStringLiteral("DV-04711-26-123"), QStringLiteral("0A1B2C3D"), 1, QStringLiteral("Red"));
    LoftSeed::race(QStringLiteral("R2026-07"), LoftSeed::kRaceNew, kNowMs + kHourMs, QStringLiteral("Hannover"));
    MainWindow *w = gui->window();
    const QHash<QString, SubWindow *> screens = {
        {"formPigeonList", w->formPigeonList},
        {"formPigeonsAssignment", w->formPigeonsAssignment},
        {"formMember", w->formMember},
        {"formRace", w->formRace},
    };
    SubWindow *shown = screens.value(screen);
    gui->push(shown);
    QCOMPARE(w->topSubForm(), shown);
    auto *list = shown->findChild<QTableWidget *>(table);
    QVERIFY(list);
    QCOMPARE(list->layoutDirection(), Qt::RightToLeft);
    QVERIFY(list->rowCount() > 0);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(list->selectionModel()->selectedRows().first().row(), 0);
    if (!colour.isEmpty())
        QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("labColor"))->text(), colour);
    Screenshot::save(QStringLiteral("tst_translations/AZ-%1").arg(screen.toLower()));
}

void TestTranslations::missingCatalogue_keepsTheLanguageInUse()
{
    ServiceFactory::loadLang(QStringLiteral("DE"));
    MessageCapture log;
    ServiceFactory::loadLang(QStringLiteral("XX"));
    QCOMPARE(ServiceFactory::lang(), QStringLiteral("XX"));
    QCOMPARE(ServiceFactory::shownLang(), QStringLiteral("DE"));
    QVERIFY(log.contains(QStringLiteral("ServiceFactory: no translation ")));
    build();
    QCOMPARE(menuLabel(), QStringLiteral("Tauben"));
}

void TestTranslations::damagedCatalogue_isIgnoredAndLogged_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not a catalogue") << QByteArray("<?xml version=\"1.0\"?><TS></TS>");
    QByteArray header = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");
    QTest::newRow("header, then garbage") << header + QByteArray(64, '\xff');
}

// Whatever the file holds, the texts stay in the language in use (English
// at start) and the log names the file.
void TestTranslations::damagedCatalogue_isIgnoredAndLogged()
{
    QFETCH(QByteArray, content);
    damagedCode = QStringLiteral("ZZ");
    QVERIFY(QDir().mkpath(catalogueFolder(damagedCode)));
    const QString path = catalogueFolder(damagedCode) + QStringLiteral("/ZZ.qm");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    MessageCapture log;
    ServiceFactory::loadLang(damagedCode);
    QVERIFY2(log.contains(QStringLiteral("ServiceFactory: translation ") + path + QStringLiteral(" is damaged")),
             qPrintable(log.lines().join(QLatin1Char('\n'))));
    build();
    QCOMPARE(menuLabel(), QStringLiteral("Pigeon Manager"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Every language's own name on the system screen has its glyphs in an
// installed font, so that none shows as empty boxes.
void TestTranslations::nativeNames_drawWithInstalledFonts()
{
    build();
    auto *languages = gui->window()->formSystem->findChild<QComboBox *>(QStringLiteral("cmbLanguage"));
    QCOMPARE(languages->count(), 19);
    QList<QRawFont> fonts;
    const QStringList families = QFontDatabase::families();
    for (const QString &family : families) {
        QRawFont raw = QRawFont::fromFont(QFont(family));
        if (raw.isValid())
            fonts << raw;
    }
    QStringList lacking;
    for (int i = 0; i < languages->count(); ++i) {
        const QString name = languages->itemText(i);
        for (const QChar c : name) {
            const bool drawn = std::any_of(fonts.cbegin(), fonts.cend(),
                                           [c](const QRawFont &f) { return f.supportsCharacter(c); });
            if (!drawn)
                lacking << QStringLiteral("%1 (U+%2 in %3)").arg(c).arg(c.unicode(), 4, 16, QLatin1Char('0')).arg(name);
        }
    }
    QVERIFY2(lacking.isEmpty(), qPrintable(lacking.join(QStringLiteral(", "))));
    gui->push(gui->window()->formSystem);
    Screenshot::save(QStringLiteral("tst_translations/formsystem-languages"));
    // The list open at the Thai name, for a person to see its letters drawn.
    languages->showPopup();
    const QModelIndex thai = languages->model()->index(languages->findText(QStringLiteral("ไทย")), 0);
    QVERIFY(thai.isValid());
    languages->view()->scrollTo(thai);
    QVERIFY(languages->view()->visualRect(thai).intersects(languages->view()->viewport()->rect()));
    QCoreApplication::processEvents();
    Screenshot::save(QStringLiteral("tst_translations/formsystem-languages-open"));
    languages->hidePopup();
}

// The fancier chooses German on the system screen and saves; the next
// start of the program shows German: the shutdown steps it logs as it
// shows them are the German texts.
void TestTranslations::chosenLanguage_showsAfterRestart()
{
    build();
    FormSystem *system = gui->window()->formSystem;
    gui->push(system);
    ScreenDriver driver(system, QLatin1String(kSuite));
    auto *languages = system->findChild<QComboBox *>(QStringLiteral("cmbLanguage"));
    languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
    driver.click("btnSave");
    GuiFixture::answerBox(QMessageBox::Ok);
    LoftInfo loft;
    Storage::instance()->readLoftInfo(&loft);
    QCOMPARE(loft.language, QStringLiteral("DE"));

    ProgramProcess program(gui->root());
    program.setTimeScale(kTimeScale);
    QVERIFY(program.start());
    const QByteArray installed = "resource/DE/DE.qm installed (de)";
    QVERIFY2(program.waitForOutput(installed, kRunLimitMs), program.output().right(4000).constData());
    QVERIFY2(program.close(kRunLimitMs), program.output().right(4000).constData());
    const QByteArray output = program.output();
    QVERIFY2(output.contains(QStringLiteral("Beende Ringleser...").toUtf8()), output.right(4000).constData());
    QVERIFY(!output.contains("Stop RF Service..."));
}

BRELLIUM_GUI_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
