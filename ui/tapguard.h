#pragma once

#include <QPointF>
#include <QtGlobal>

class QMouseEvent;

// Keeps the second tap of a double tap off the screen that its first tap
// opened or uncovered: a quick second tap on Add would otherwise land on
// whatever now lies under the finger, a row of the list below or a button
// of the next screen. A tap counts as the second one when it starts within
// Qt's double-click time and distance of the end of the tap before, and the
// screen changed since that tap began; a third quick tap goes the same way.
// Fed with the mouse events bound for widgets and told of every change of
// the top screen by the screen stack. GUI thread only.
class TapGuard
{
public:
    void noteScreenChange() { ++screenChanges; }
    // True for the press, moves, double click and release of a tap to drop.
    bool drops(const QMouseEvent *event);

private:
    bool followsLastTap(const QMouseEvent *event) const;

    quint64 screenChanges = 0;
    quint64 changesAtKeptPress = 0;
    bool dropping = false;       // the tap under way is dropped
    bool lastTapDropped = false;
    bool releaseSeen = false;
    quint64 lastReleaseMs = 0;
    QPointF lastReleasePos;
};
