#pragma once

#include <QList>
#include <QSet>
#include <QStringList>

class QWidget;

// What a screen draws as text, measured where and how each widget draws it
// (its font, its room, its alignment, the text's own direction and a
// right-to-left mirror): every label, button, entry field, chooser, table
// cell and table header shown on a window. It finds each text a person
// would not read whole: cut or ended in "…", clipped by a panel around it,
// written over another text or widget, or so close to the text beside it
// that the two read as one. Only the texts given as names and places may
// end in "…", and only in a widget that ends them so. In a right-to-left
// language it also paints each widget into a recorder of the text runs its
// paint engine is given, and finds each text that does not start where its
// reader starts: at the right for a text with right-to-left letters, at the
// left for one without. For the screen suites; GUI thread only.
namespace DrawnTexts {

// One line per text found on top as it is drawn now:
// "<widget> \"<text>\" <what is wrong>". What lies inside the covered
// widgets (the screens under the one shown) is not looked at.
QStringList problems(const QWidget *top, const QSet<QString> &mayElide, const QList<const QWidget *> &covered = {});

} // namespace DrawnTexts
