#include "ui/tapguard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

bool TapGuard::followsLastTap(const QMouseEvent *event) const
{
    // Events made without a time (by code, not by a finger) never follow.
    if (!releaseSeen || event->timestamp() == 0 || lastReleaseMs == 0)
        return false;
    const qint64 gapMs = qint64(event->timestamp()) - qint64(lastReleaseMs);
    const QStyleHints *hints = QGuiApplication::styleHints();
    return gapMs >= 0 && gapMs <= hints->mouseDoubleClickInterval()
        && (event->globalPosition() - lastReleasePos).manhattanLength() <= hints->mouseDoubleClickDistance();
}

bool TapGuard::drops(const QMouseEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A widget gets the second press of a double click as the double
        // click alone: either starts a tap.
        dropping = followsLastTap(event) && (lastTapDropped || screenChanges != changesAtKeptPress);
        if (!dropping)
            changesAtKeptPress = screenChanges;
        return dropping;
    case QEvent::MouseMove:
        return dropping && event->buttons() != Qt::NoButton;
    case QEvent::MouseButtonRelease: {
        const bool dropped = dropping;
        releaseSeen = true;
        lastReleaseMs = event->timestamp();
        lastReleasePos = event->globalPosition();
        lastTapDropped = dropped;
        dropping = false;
        return dropped;
    }
    default:
        return false;
    }
}
