#include "core/platform.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "storage/loftinfo.h"
#include "storage/storage.h"
#include "ui/mainwindow.h"
#include "ui/pigeon/formaddpigeon.h"
#include "ui/pigeon/formassigment.h"
#include "ui/pigeon/formlistassignment.h"
#include "ui/menu.h"
#include "ui/settings/formsmstest.h"
#include "ui/settings/formsystem.h"
#include "ui/settings/formtime.h"

#include "guifixture.h"
#include "loftseed.h"
#include "messagecapture.h"
#include "programprocess.h"
#include "screendriver.h"
#include "screenshot.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

const char kSuite[] = "tst_translations";
constexpr int kRunLimitMs = 60000;
// 2026-12-11 04:00 UTC; noon at the default +8 h.
constexpr qint64 kNowMs = 1796961600000LL;
const QString kTimeScale = QStringLiteral("0.02");

// The suite runs from a folder whose resource/ holds the built catalogues,
// laid out as beside the program.
QString catalogueFolder(const QString &code)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/resource/") + code;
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
    void ringAssignmentTip_inTheLanguage_data();
    void ringAssignmentTip_inTheLanguage();
    void arabic_laysOutRightToLeft();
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

void TestTranslations::missingCatalogue_keepsTheLanguageInUse()
{
    ServiceFactory::loadLang(QStringLiteral("DE"));
    MessageCapture log;
    ServiceFactory::loadLang(QStringLiteral("XX"));
    QCOMPARE(ServiceFactory::lang(), QStringLiteral("XX"));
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
