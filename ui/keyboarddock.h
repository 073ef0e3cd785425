#pragma once

#include <QList>
#include <QObject>

class FormKeyBoard;
class QLineEdit;
class QScrollArea;

// Shows a screen's on-screen keyboard on demand, docked at the bottom of a
// form that scrolls: every tap on one of the watched edits, and the focus
// moved into one, shows the keyboard, shrinks the form's scroll area to the
// space above it and scrolls the edit's row into view, so the field being
// typed into is never under the keyboard and what stays visible can be
// tapped. A bar of buttons under the form (Save) may ride on top of the
// keyboard while it shows, so that it stays within reach while typing.
// Keys are meant for target(), the watched edit that has the focus. The
// screen reports the keyboard to the stack with isShown() and hide().
// GUI thread only; lives as long as its screen.
class KeyboardDock : public QObject
{
    Q_OBJECT
public:
    // The keyboard and the form are siblings; the form's height when the
    // keyboard is hidden is its height now.
    KeyboardDock(QScrollArea *form, FormKeyBoard *keyboard);

    // Watches edit; row is what must be in view while typing into it (the
    // edit itself when null).
    void watch(QLineEdit *edit, QWidget *row = nullptr);
    // bar lies right under the form, a sibling of it; while the keyboard
    // shows it sits on the keyboard's top edge and the form above it.
    void keepAboveKeyboard(QWidget *bar);
    QLineEdit *target() const;
    bool isShown() const;
    void hide();

signals:
    // The focus left previous (null for none) and entered current (null for
    // none); the screen may mark the field in use.
    void targetChanged(QLineEdit *previous, QLineEdit *current);
    // The keyboard was shown or hidden.
    void shownChanged(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Field
    {
        QLineEdit *edit = nullptr;
        QWidget *row = nullptr;
    };

    const Field *fieldOf(const QObject *watched) const;
    void setTarget(QLineEdit *edit);
    void showFor(const Field &field);

    QScrollArea *form = nullptr;
    FormKeyBoard *keyboard = nullptr;
    QWidget *bar = nullptr;
    int fullHeight = 0;
    QList<Field> fields;
    QLineEdit *current = nullptr;
};
