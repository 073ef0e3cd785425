#include "ui/keyboarddock.h"

#include "ui/formkeyboard.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollArea>

namespace {
// Room kept between the row being typed into and the keyboard's top edge.
constexpr int kRowMarginPx = 8;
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

void KeyboardDock::hide()
{
    keyboard->hide();
    form->resize(form->width(), fullHeight);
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
    const int formHeight = fullHeight - keyboard->height();
    keyboard->move(form->x(), form->y() + formHeight);
    keyboard->show();
    keyboard->raise();
    form->resize(form->width(), formHeight);
    form->ensureWidgetVisible(field.row, 0, kRowMarginPx);
}
