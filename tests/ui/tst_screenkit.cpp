#include "core/platform.h"
#include "core/utc.h"
#include "core/vexexception.h"
#include "ui/formmessage.h"
#include "ui/guardedcall.h"
#include "ui/mainwindow.h"
#include "ui/elidedlabel.h"
#include "ui/screenkit.h"
#include "ui/tapguard.h"

#include "drawntexts.h"
#include "guifixture.h"
#include "promptqueue.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

namespace {
// The prompts queued when the box first showed: those were heard before it.
class ShowWatch : public QObject
{
public:
    explicit ShowWatch(const PromptQueue *queue)
        : sound(queue)
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            promptsAtShow = sound->prompts();
        }
        return false;
    }
    const PromptQueue *sound;
    bool shown = false;
    QStringList promptsAtShow;
};
} // namespace

// What the screens share: the year choosers follow the club clock, the sex
// words, the failure that is heard before it is read, the label that ends a
// text too long for it in "…", the direction of a right-to-left language's
// sentences, the guard against a tap's quick second and the table column
// that holds its widest value whole.
class TestScreenKit : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void yearList_data();
    void yearList();
    void sexWords_data();
    void sexWords();
    void errorPromptBeforeBox_data();
    void errorPromptBeforeBox();
    void elidedLabel_data();
    void elidedLabel();
    void elidedLabel_fittingTextDrawnAsByQLabel_data();
    void elidedLabel_fittingTextDrawnAsByQLabel();
    void rightToLeftParagraphs_data();
    void rightToLeftParagraphs();
    void tapGuard_data();
    void tapGuard();
    void valueColumn_data();
    void valueColumn();
};

void TestScreenKit::cleanup()
{
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    Platform::setSystemClock({});
    UTC::_clubTimeDiff = 0;
    UTC::setTimeZone(0);
}

void TestScreenKit::yearList_data()
{
    QTest::addColumn<qint64>("deviceMs");
    QTest::addColumn<qint64>("clubDiffMs");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("count");
    // 1 June 2014, 10 December 2026 and 1 January 2040 (UTC).
    QTest::newRow("clock set before 2015") << qint64(1401580800000) << qint64(0) << "2025" << 11;
    QTest::newRow("2026") << qint64(1796860800000) << qint64(0) << "2036" << 22;
    QTest::newRow("2040") << qint64(2208988800000) << qint64(0) << "2050" << 36;
    // The club clock is a second into 2027 while the device is still in 2026.
    QTest::newRow("club time ahead across new year") << qint64(1798761599000) << qint64(2000) << "2037" << 23;
}

void TestScreenKit::yearList()
{
    QFETCH(qint64, deviceMs);
    QFETCH(qint64, clubDiffMs);
    QFETCH(QString, last);
    QFETCH(int, count);
    Platform::setSystemClock([deviceMs] { return deviceMs; });
    UTC::_clubTimeDiff = clubDiffMs;

    const QStringList items = ScreenKit::yearItems();
    QCOMPARE(items.size(), count);
    QCOMPARE(items.first(), QStringLiteral("2015"));
    QCOMPARE(items.last(), last);

    QComboBox box;
    box.addItem(QStringLiteral("stale"));
    ScreenKit::fillYears(&box);
    QCOMPARE(box.count(), count);
    QCOMPARE(box.itemText(0), QStringLiteral("2015"));
}

void TestScreenKit::sexWords_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("text");
    QTest::newRow("hen") << 0 << "Hen";
    QTest::newRow("cock") << 1 << "Cock";
    QTest::newRow("unknown") << 2 << "Unknown";
    QTest::newRow("out of range") << 7 << "Unknown";
    QTest::newRow("negative") << -1 << "Unknown";
}

void TestScreenKit::sexWords()
{
    QFETCH(int, sex);
    QFETCH(QString, text);
    QCOMPARE(ScreenKit::sexText(sex), text);
}

void TestScreenKit::errorPromptBeforeBox_data()
{
    QTest::addColumn<bool>("withPrompt");
    QTest::addColumn<bool>("fails");
    QTest::newRow("plain call, failing") << false << true;
    QTest::newRow("prompted call, failing") << true << true;
    QTest::newRow("prompted call, succeeding") << true << false;
}

void TestScreenKit::errorPromptBeforeBox()
{
    QFETCH(bool, withPrompt);
    QFETCH(bool, fails);
    GuiFixture gui;
    PromptQueue sound;
    const auto action = [&] {
        if (fails)
            throw VexException(7, QStringLiteral("Start failed!"), QString());
    };
    ShowWatch watch(&sound);
    GuiFixture::box()->installEventFilter(&watch);
    const bool done = withPrompt ? guardedCallWithErrorPrompt("TestScreenKit", gui.window(), action)
                                 : guardedCall("TestScreenKit", gui.window(), action);
    GuiFixture::box()->removeEventFilter(&watch);
    const bool boxSeen = GuiFixture::boxShown();
    const QStringList promptsAtBox = watch.promptsAtShow;

    QCOMPARE(done, !fails);
    QCOMPARE(boxSeen, fails);
    if (fails) {
        QCOMPARE(GuiFixture::boxTitle(), QStringLiteral("Error"));
        QCOMPARE(GuiFixture::boxText(), QStringLiteral("Start failed!"));
    }
    QCOMPARE(promptsAtBox, (withPrompt && fails) ? QStringList{QStringLiteral("error")} : QStringList());
}

void TestScreenKit::elidedLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("lines"); // lines drawn
    QTest::addColumn<bool>("elided");
    const QString name = QStringLiteral("Jan van den Berghe-Vandeputte en Zonen");
    const QString word = QStringLiteral("Saint-Remy-de-Provence-sur-la-Montagne-Noire");
    QTest::newRow("fits") << QStringLiteral("Ann") << false << 1 << false;
    QTest::newRow("empty") << QString() << false << 1 << false;
    QTest::newRow("one line, too long") << name << false << 1 << true;
    QTest::newRow("two given lines, each too long") << name + QLatin1Char('\n') + word << false << 2 << true;
    QTest::newRow("wrapped, fits in two lines") << QStringLiteral("Jan van den Berghe") << true << 2 << false;
    QTest::newRow("wrapped, longer than three lines") << name + QLatin1Char(' ') + name << true << 3 << true;
    QTest::newRow("wrapped, one word wider than the label") << word << true << 3 << true;
}

// The label is 120 px wide and three lines high; what is drawn never runs
// past it, and a text cut short ends in "…" at a whole letter.
void TestScreenKit::elidedLabel()
{
    QFETCH(QString, text);
    QFETCH(bool, wrap);
    QFETCH(int, lines);
    QFETCH(bool, elided);
    QWidget page;
    page.setStyleSheet(QStringLiteral("QLabel{font-size:16px;}"));
    ElidedLabel label(text, &page);
    label.setWordWrap(wrap);
    label.ensurePolished();
    const QFontMetrics polished = label.fontMetrics();
    label.setGeometry(0, 0, 120, polished.lineSpacing() * 3 + 2);
    page.show();
    QCOMPARE(label.text(), text);
    const QString shown = label.shownText();
    const QStringList drawn = shown.split(QLatin1Char('\n'));
    QCOMPARE(drawn.size(), lines);
    for (const QString &line : drawn)
        QVERIFY2(polished.horizontalAdvance(line) <= label.contentsRect().width(), qPrintable(line));
    QCOMPARE(label.isElided(), elided);
    QCOMPARE(shown.endsWith(QChar(0x2026)), elided);
    // Whole letters of the text, in order, before the ellipsis.
    QString letters = shown;
    letters.remove(QChar(0x2026)).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    QString source = text;
    source.remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    if (!elided)
        QCOMPARE(letters, source);
    else if (drawn.size() == 1 || wrap)
        QVERIFY2(source.startsWith(letters), qPrintable(letters));
    QVERIFY(label.minimumSizeHint().width() <= 120);
}

void TestScreenKit::elidedLabel_fittingTextDrawnAsByQLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("alignment");
    const QString time = QStringLiteral("11/12/2026 10:00:00");
    const QString arabic = QStringLiteral("وقت الإطلاق");
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    // As the mirror leaves a value label in a right-to-left screen.
    const int mirrored = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
    QTest::newRow("time, left to right") << time << Qt::LeftToRight << left;
    QTest::newRow("time, right to left") << time << Qt::RightToLeft << left;
    QTest::newRow("time, right to left, mirrored") << time << Qt::RightToLeft << mirrored;
    QTest::newRow("ring with letters, right to left") << QStringLiteral("DV-04711-26-123") << Qt::RightToLeft << left;
    QTest::newRow("Arabic, left to right") << arabic << Qt::LeftToRight << left;
    QTest::newRow("Arabic, right to left, mirrored") << arabic << Qt::RightToLeft << mirrored;
}

// A text that fits is drawn exactly as a QLabel draws it: in the text's own
// direction, whatever the screen's, aligned as QLabel aligns it.
void TestScreenKit::elidedLabel_fittingTextDrawnAsByQLabel()
{
    QFETCH(QString, text);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, alignment);
    // As an installed catalogue sets it: the painter takes the application's
    // direction, not only the widget's.
    QGuiApplication::setLayoutDirection(direction);
    const auto drawn = [&](QLabel *label) {
        QWidget page;
        page.setStyleSheet(QStringLiteral("QLabel{font-size:16px;color:green;}"));
        page.resize(240, 30);
        label->setParent(&page);
        label->setText(text);
        label->setAlignment(Qt::Alignment(alignment));
        // Wide enough for each text: nothing is elided.
        label->setGeometry(10, 3, 220, 24);
        return page.grab().toImage();
    };
    const QImage ours = drawn(new ElidedLabel);
    QVERIFY(ours == drawn(new QLabel));
}

void TestScreenKit::rightToLeftParagraphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("sentence starting with a Latin word") << QStringLiteral("GSM غير متصل، فشل الرفع!");
    QTest::newRow("sentence with a number, over lines")
        << QStringLiteral("APN غير صالح:\n63 حرفًا على الأكثر.");
    QTest::newRow("sentence starting with an Arabic word") << QStringLiteral("إشعار SMS");
    QTest::newRow("time") << QStringLiteral("11/12/2026 10:00:00");
    QTest::newRow("ring number") << QStringLiteral("CHN-2026-01-00000001");
}

// In a right-to-left language a sentence with Arabic letters reads from the
// right whatever its first word, in a label, a label that elides and a cell
// of a mirrored table; a time or a ring number still reads from the left.
// The drawn texts' check tells where each text starts as drawn.
void TestScreenKit::rightToLeftParagraphs()
{
    QFETCH(QString, text);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QWidget page;
    page.resize(480, 240);
    (new QLabel(text, &page))->setGeometry(10, 10, 460, 50);
    (new ElidedLabel(text, &page))->setGeometry(10, 70, 460, 50);
    auto *table = new QTableWidget(1, 1, &page);
    table->setGeometry(10, 130, 460, 100);
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setItem(0, 0, new QTableWidgetItem(text));
    table->resizeRowsToContents();
    ScreenKit::mirrorForRightToLeft(&page);
    page.show();
    const QStringList problems = DrawnTexts::problems(&page, {});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestScreenKit::tapGuard_data()
{
    // What a finger does at one spot: P press, R release, M move with the
    // button down, each at its ms; S: the top screen changes.
    QTest::addColumn<QString>("taps");
    // For each P, R and M in turn: 1 when the guard drops it.
    QTest::addColumn<QString>("dropped");
    QTest::newRow("double tap, same screen") << "P0 R40 P90 R130" << "0000";
    QTest::newRow("double tap opening a screen") << "P0 R40 S P90 M100 R130" << "00111";
    QTest::newRow("triple tap opening a screen") << "P0 R40 S P90 R130 P180 R220" << "001111";
    QTest::newRow("second tap past the double-click time") << "P0 R40 S P900 R940" << "0000";
    // The touch screen lost a release: the next tap is a tap of its own.
    QTest::newRow("dropped press without release, next tap later") << "P0 R40 S P90 P2000 R2040" << "00100";
    QTest::newRow("kept press without release, next tap later") << "P0 S P2000 R2040" << "000";
    QTest::newRow("dropped press without release, then a quick one") << "P0 R40 S P90 P150 R190" << "00111";
}

// A quick second (or third) tap after a screen change goes to no widget,
// and a release that never comes leaves the guard dropping nothing more.
void TestScreenKit::tapGuard()
{
    QFETCH(QString, taps);
    QFETCH(QString, dropped);
    TapGuard guard;
    const QPointF spot(240, 400);
    QString seen;
    for (const QString &step : taps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("S")) {
            guard.noteScreenChange();
            continue;
        }
        const QChar kind = step.at(0);
        QEvent::Type type = QEvent::MouseButtonPress;
        if (kind == QLatin1Char('R'))
            type = QEvent::MouseButtonRelease;
        else if (kind == QLatin1Char('M'))
            type = QEvent::MouseMove;
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, spot, spot, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // Times start past 0, which the guard reads as made by code.
        event.setTimestamp(10000 + step.mid(1).toULong());
        seen += guard.drops(&event) ? QLatin1Char('1') : QLatin1Char('0');
    }
    QCOMPARE(seen, dropped);
}

void TestScreenKit::valueColumn_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("widest");
    QTest::newRow("a value wider than its header") << QStringLiteral("No.") << ScreenKit::widestRingNumber();
    QTest::newRow("a header wider than its value") << QStringLiteral("Association number") << QStringLiteral("12");
    QTest::newRow("two lines: the wider counts") << QStringLiteral("Time") << QStringLiteral("11/12/2026\n10:00");
}

// The column holds its widest value whole, with room to spare before the
// next column's text, in the font the table's style sheet gives it, and its
// header's text.
void TestScreenKit::valueColumn()
{
    QFETCH(QString, header);
    QFETCH(QString, widest);
    QTableWidget table(1, 2);
    table.setStyleSheet(QStringLiteral("QTableWidget{font-size:20px;}"));
    table.setHorizontalHeaderLabels({header, QStringLiteral("Site")});
    ScreenKit::fitValueColumn(&table, 0, widest);
    const QFontMetrics cells(table.font());
    QCOMPARE(table.font().pixelSize(), 20);
    const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    for (const QString &line : widest.split(QLatin1Char('\n')))
        QVERIFY2(cells.horizontalAdvance(line) + 2 * margin < table.columnWidth(0), qPrintable(line));
    QVERIFY(table.columnWidth(0) >= table.horizontalHeader()->sectionSizeHint(0));
}

BRELLIUM_GUI_TEST_MAIN(TestScreenKit)
#include "tst_screenkit.moc"
