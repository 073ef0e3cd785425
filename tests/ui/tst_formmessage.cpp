/*
 * Drives the single shared message box through its static calls and checks, against a 480x800 stub
 * main window with two sub-windows, how it looks for each button set, how each way of closing it
 * restores the parent and reports or withholds an answer, how it behaves when reused for the same
 * or another parent, and how a buttonless progress box resists the stack pop. init builds a fresh
 * window for every test, and cleanup destroys the box before the window, so no box state or parent
 * pointer carries over. Buttons are found by object name, and keys are fed straight to the box's
 * key handler.
 */
#include "ui/basewindow.h"
#include "ui/formmessage.h"
#include "ui/formmessagehandler.h"

#include "screenshot.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Keeps every answer in arrival order, so an empty list means the handler was never called;
// nullData stays true only while every call arrived with a null data pointer.
class RecordingHandler : public FormMessageHandler
{
public:
    void onFormMessage(QMessageBox::StandardButton button, void *data) override
    {
        answers << int(button);
        nullData = nullData && data == nullptr;
    }
    QList<int> answers;
    bool nullData = true;
};

// Returns false for every key, so the stub itself handles none.
class StubWindow : public BaseWindow
{
public:
    bool doKeyPress(QKeyEvent *) override { return false; }
};

// Looks the button up by object name, so renaming btnOK or btnCancel inside the box breaks these
// tests.
QPushButton *button(const char *name)
{
    return FormMessage::instance()->findChild<QPushButton *>(QLatin1String(name));
}

// Skips the event loop and hands the key to the box directly; the result says whether the box
// consumed it.
bool key(int k)
{
    QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
    return FormMessage::instance()->doKeyPress(&event);
}

// Marks rows where the handler must not be called at all; -1 cannot equal a StandardButton flag.
constexpr int kNone = -1;
// The tests expect these two pairs on the same two widgets, labelled OK/Cancel and Save/Discard.
const QMessageBox::StandardButtons kQuestion = QMessageBox::Ok | QMessageBox::Cancel;
const QMessageBox::StandardButtons kUnsaved = QMessageBox::Save | QMessageBox::Discard;

} // namespace

// The one message box: refilling, parents disabled and enabled again on
// every closing path, answers to the handler, and the locked progress box.
class TestFormMessage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void look_eachKind();
    void closingPath_data();
    void closingPath();
    void sameParent_refillsInPlace();
    void otherParent_reenablesFirst();
    void progressBox_ignoresEscapeUntilNextBox();
    void unknownButtons_keepPreviousPlacement();

private:
    std::unique_ptr<StubWindow> window;
    SubWindow *a = nullptr;
    SubWindow *b = nullptr;
};

void TestFormMessage::init()
{
    window = std::make_unique<StubWindow>();
    window->resize(480, 800);
    window->show();
    // Both sub-windows are Qt children of window, so window.reset() in cleanup deletes them.
    a = new SubWindow(window.get());
    b = new SubWindow(window.get());
}

void TestFormMessage::cleanup()
{
    // The box goes first, while the sub-windows it may still refer to are alive; the next test's
    // first information call creates a new instance.
    FormMessage::destroyInstance();
    window.reset();
}

void TestFormMessage::look_eachKind()
{
    struct Kind
    {
        const char *name;
        QMessageBox::StandardButtons buttons;
        const char *title;
        const char *text;
    };
    // Each kind is shown on a without closing the one before, so the loop also refills the open
    // box; the grabbed size stays 480x240 whether the text has one line or two.
    const Kind kinds[] = {
        {"box-notice", QMessageBox::Ok, "Success", "Race saved."},
        {"box-question", kQuestion, "Warning", "Delete the race\nand all its arrivals?"},
        {"box-progress", QMessageBox::NoButton, "Print", "Printing page 2 of 5 ..."},
        {"box-unsaved", kUnsaved, "Warning", "Save the changes?"},
    };
    for (const Kind &kind : kinds) {
        FormMessage::information(a, QLatin1String(kind.title), QLatin1String(kind.text), kind.buttons, nullptr);
        QImage image = FormMessage::instance()->grab().toImage();
        QCOMPARE(image.size(), QSize(480, 240));
        QVERIFY(!Screenshot::save(image, QLatin1String(kind.name)).isEmpty());
    }
    QCOMPARE(FormMessage::instance()->pos(), QPoint(0, 240));
    QVERIFY(FormMessage::instance()->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(FormMessage::instance()->windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestFormMessage::closingPath_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("answer");
    // The columns are int, so the flags are stored as int and turned back with
    // StandardButtons(buttons) in closingPath.
    const int question = int(kQuestion);
    const int unsaved = int(kUnsaved);
    QTest::newRow("OK button") << question << "ok" << int(QMessageBox::Ok);
    QTest::newRow("Cancel button") << question << "cancel" << int(QMessageBox::Cancel);
    QTest::newRow("Return") << question << "return" << int(QMessageBox::Ok);
    QTest::newRow("Enter") << question << "enter" << int(QMessageBox::Ok);
    // Escape is simulated as the stack pop it triggers; the box must close without an answer and a
    // must stay on top.
    QTest::newRow("Escape (stack pop)") << question << "escape" << kNone;
    QTest::newRow("deactive") << question << "deactive" << kNone;
    QTest::newRow("unsaved: Save button") << unsaved << "ok" << int(QMessageBox::Save);
    QTest::newRow("unsaved: Discard button") << unsaved << "cancel" << int(QMessageBox::Discard);
    // Return answers the left button: Save here, Ok for the question set.
    QTest::newRow("unsaved: Return saves") << unsaved << "return" << int(QMessageBox::Save);
    // Neither way: the screen stays with what was typed.
    QTest::newRow("unsaved: Escape") << unsaved << "escape" << kNone;
}

void TestFormMessage::closingPath()
{
    // Each row pushes a, shows the box over it, closes it by one path, then checks that the box is
    // hidden, a is enabled and still on top, and the handler got exactly the row's answer or
    // nothing.
    QFETCH(int, buttons);
    QFETCH(QString, path);
    QFETCH(int, answer);
    RecordingHandler handler;
    window->pushSubForm(a);
    FormMessage::information(a, QStringLiteral("Warning"), QStringLiteral("Sure?"),
                             QMessageBox::StandardButtons(buttons), &handler);
    FormMessage *box = FormMessage::instance();
    QVERIFY(box->isActived() && box->isVisible() && !a->isEnabled());
    // With two buttons, OK sits at x 70 and Cancel at x 260; a lone OK is centred at x 160 (see
    // sameParent_refillsInPlace).
    QCOMPARE(button("btnOK")->pos(), QPoint(70, 180));
    QCOMPARE(button("btnCancel")->pos(), QPoint(260, 180));
    const bool asksToSave = buttons == int(kUnsaved);
    QCOMPARE(button("btnOK")->text(), asksToSave ? QStringLiteral("Save") : QStringLiteral("OK"));
    QCOMPARE(button("btnCancel")->text(), asksToSave ? QStringLiteral("Discard") : QStringLiteral("Cancel"));

    if (path == QLatin1String("ok"))
        QTest::mouseClick(button("btnOK"), Qt::LeftButton);
    else if (path == QLatin1String("cancel"))
        QTest::mouseClick(button("btnCancel"), Qt::LeftButton);
    else if (path == QLatin1String("return"))
        QVERIFY(key(Qt::Key_Return));
    else if (path == QLatin1String("enter"))
        QVERIFY(key(Qt::Key_Enter));
    else if (path == QLatin1String("escape"))
        window->popSubForm(SubWindow::DeactiveHide);
    else
        box->deactive();

    QVERIFY(!box->isActived() && box->isHidden());
    QVERIFY(a->isEnabled());
    QCOMPARE(window->topSubForm(), a);
    QCOMPARE(handler.answers, answer == kNone ? QList<int>() : QList<int>{answer});
    QVERIFY(handler.nullData);
    QVERIFY(!key(Qt::Key_Escape)); // other keys go on to normal delivery
}

// Three calls on a without closing: the visible box takes the new title, text, buttons and handler
// each time, and a stays disabled throughout.
void TestFormMessage::sameParent_refillsInPlace()
{
    RecordingHandler first;
    RecordingHandler second;
    FormMessage::information(a, QStringLiteral("Warning"), QStringLiteral("Save the changes?"), kUnsaved, &first);
    // Going from Save/Discard back to OK/Cancel checks that the labels are reset rather than left
    // over from the previous fill.
    FormMessage::information(a, QStringLiteral("Warning"), QStringLiteral("Stop the race?"), kQuestion, &first);
    QCOMPARE(button("btnOK")->text(), QStringLiteral("OK"));
    QCOMPARE(button("btnCancel")->text(), QStringLiteral("Cancel"));
    FormMessage::information(a, QStringLiteral("Success"), QStringLiteral("Stopped."), QMessageBox::Ok, &second);
    FormMessage *box = FormMessage::instance();
    QCOMPARE(box->title(), QStringLiteral("Success"));
    QCOMPARE(box->text(), QStringLiteral("Stopped."));
    QVERIFY(button("btnCancel")->isHidden());
    QCOMPARE(button("btnOK")->pos(), QPoint(160, 180));
    QVERIFY(!a->isEnabled());

    QTest::mouseClick(button("btnOK"), Qt::LeftButton);
    // first was the handler for two fills but gets nothing; only the handler of the last fill is
    // answered.
    QVERIFY(first.answers.isEmpty());
    QCOMPARE(second.answers, QList<int>{int(QMessageBox::Ok)});
    QVERIFY(a->isEnabled());
}

// Showing the box for b while it is open for a must re-enable a at once, so only the current
// parent is disabled.
void TestFormMessage::otherParent_reenablesFirst()
{
    FormMessage::information(a, QStringLiteral("Warning"), QStringLiteral("A"), QMessageBox::Ok, nullptr);
    QVERIFY(!a->isEnabled());
    FormMessage::information(b, QStringLiteral("Warning"), QStringLiteral("B"), QMessageBox::Ok, nullptr);
    QVERIFY(a->isEnabled());
    QVERIFY(!b->isEnabled());
    FormMessage::instance()->deactive();
    QVERIFY(b->isEnabled());
}

// NoButton gives a locked box with both buttons hidden; the lock outlives the box closing and is
// lifted only by the next box that has buttons.
void TestFormMessage::progressBox_ignoresEscapeUntilNextBox()
{
    window->pushSubForm(a);
    window->pushSubForm(b);
    FormMessage::information(b, QStringLiteral("Print"), QStringLiteral("Printing..."), QMessageBox::NoButton, nullptr);
    FormMessage *box = FormMessage::instance();
    QVERIFY(box->isLocked());
    QVERIFY(button("btnOK")->isHidden() && button("btnCancel")->isHidden());

    window->popSubForm(SubWindow::DeactiveHide); // Escape or Back
    QVERIFY(box->isActived());
    QCOMPARE(window->topSubForm(), b);

    // setText changes only the text; the title and the lock stay.
    box->setText(QStringLiteral("Page 2"));
    QCOMPARE(box->text(), QStringLiteral("Page 2"));
    QCOMPARE(box->title(), QStringLiteral("Print"));
    QVERIFY(box->isLocked() && button("btnOK")->isHidden());

    // Return still closes the locked box and is consumed, even with no visible button.
    QVERIFY(key(Qt::Key_Return));
    QVERIFY(!box->isActived() && box->isHidden());
    QVERIFY(box->isLocked());
    QVERIFY(b->isEnabled());
    // The box is hidden, yet the lock still keeps the pop from removing b.
    window->popSubForm(SubWindow::DeactiveHide); // still dead
    QCOMPARE(window->topSubForm(), b);

    FormMessage::information(b, QStringLiteral("Success"), QStringLiteral("Print OK!"), QMessageBox::Ok, nullptr);
    QVERIFY(!box->isLocked());
    // Once unlocked, the first pop is taken by the open notice and the second reaches the stack,
    // removing b and leaving a.
    window->popSubForm(SubWindow::DeactiveHide); // closes the notice
    QVERIFY(!box->isActived());
    window->popSubForm(SubWindow::DeactiveHide); // and now the screen
    QCOMPARE(window->topSubForm(), a);
}

// Yes belongs to neither known set: the box takes the new text but keeps the previous button
// layout and visibility, and does not lock as it does for NoButton.
void TestFormMessage::unknownButtons_keepPreviousPlacement()
{
    FormMessage::information(a, QStringLiteral("Warning"), QStringLiteral("Sure?"), kQuestion, nullptr);
    FormMessage::information(a, QStringLiteral("Warning"), QStringLiteral("Again?"), QMessageBox::Yes, nullptr);
    QCOMPARE(button("btnOK")->pos(), QPoint(70, 180));
    QVERIFY(!button("btnCancel")->isHidden());
    QVERIFY(!FormMessage::instance()->isLocked());
    QCOMPARE(FormMessage::instance()->text(), QStringLiteral("Again?"));
}

// The class is declared in this .cpp, so its moc output must be included here for Q_OBJECT to
// link.
QTEST_MAIN(TestFormMessage)
#include "tst_formmessage.moc"
