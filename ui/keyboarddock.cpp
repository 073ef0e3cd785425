#include "ui/keyboarddock.h"

#include "ui/formkeyboard.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollArea>

namespace {
// Room kept between the row being typed into and what lies over the form's
// bottom edge (the keyboard, or the bar on it): the gap between two rows of
// the forms, no more, or a sliver of the next row would show.
constexpr int kRowMarginPx = 6;
}

KeyboardDock::KeyboardDock(QScrollArea *formArea, FormKeyBoard *keys)
    : QObject(formArea)
    , form(formArea)
    , keyboard(keys)
    , fullHeight(formArea->height())
{
}

void KeyboardDock::watch(QLineEdit *edit, QWidget *row)
{
    fields.append(Field{edit, row ? row : edit});
    edit->installEventFilter(this);
}

QLineEdit *KeyboardDock::target() const
{
    return current;
}

bool KeyboardDock::isShown() const
{
    return keyboard->isVisible();
}

void KeyboardDock::keepAboveKeyboard(QWidget *buttons)
{
    bar = buttons;
}

void KeyboardDock::hide()
{
    const bool wasShown = !keyboard->isHidden();
    keyboard->hide();
    form->resize(form->width(), fullHeight);
    if (bar)
        bar->move(bar->x(), form->y() + fullHeight);
    if (wasShown)
        emit shownChanged(false);
}

const KeyboardDock::Field *KeyboardDock::fieldOf(const QObject *watched) const
{
    for (const Field &field : fields) {
        if (field.edit == watched)
            return &field;
    }
    return nullptr;
}

bool KeyboardDock::eventFilter(QObject *watched, QEvent *event)
{
    const Field *field = fieldOf(watched);
    if (!field)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        setTarget(field->edit);
        // The window getting the focus back (a box closed) gives it back to
        // the edit too; only the fancier or the screen opens the keyboard.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason)
            showFor(*field);
        break;
    case QEvent::FocusOut:
        if (current == field->edit)
            setTarget(nullptr);
        break;
    case QEvent::MouseButtonPress:
        // A tap on the edit that has the focus brings no focus change: the
        // keyboard that Back or Save closed must come back all the same.
        showFor(*field);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardDock::setTarget(QLineEdit *edit)
{
    if (edit == current)
        return;
    QLineEdit *previous = current;
    current = edit;
    emit targetChanged(previous, current);
}

void KeyboardDock::showFor(const Field &field)
{
    // The keyboard at the bottom of what the form and the bar take when it
    // is hidden, the bar on it, the form above.
    const int barHeight = bar ? bar->height() : 0;
    const int keyboardTop = form->y() + fullHeight + barHeight - keyboard->height();
    const bool wasShown = !keyboard->isHidden();
    keyboard->move(form->x(), keyboardTop);
    keyboard->show();
    keyboard->raise();
    if (bar)
        bar->move(bar->x(), keyboardTop - barHeight);
    form->resize(form->width(), keyboardTop - barHeight - form->y());
    form->ensureWidgetVisible(field.row, 0, kRowMarginPx);
    if (!wasShown)
        emit shownChanged(true);
}
