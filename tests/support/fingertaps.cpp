/*
 * Injects taps straight into the window's event handling with timestamps the caller picks, so a
 * test can make or avoid a double click exactly.
 */
#include "fingertaps.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace FingerTaps {

void tapMiddle(const QWidget *widget, const QList<int> &offsetsMs)
{
    QWidget *top = widget->window();
    QWindow *window = top->windowHandle();
    const QPoint local = widget->mapTo(top, widget->rect().center());
    const QPointF global = top->mapToGlobal(QPointF(local));
    // Well past anything QTest sent before: the first tap starts afresh.
    const int start = QTest::lastMouseTimestamp + 2 * QTest::mouseDoubleClickInterval;
    for (const int offset : offsetsMs) {
        // Press and release share one timestamp, so each tap has no hold time.
        qt_handleMouseEvent(window, QPointF(local), global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, Qt::NoModifier, start + offset);
        qt_handleMouseEvent(window, QPointF(local), global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, Qt::NoModifier, start + offset);
    }
    // With offsets {0, 300} and a 400 ms interval, QTest's clock lands 800 ms past the second tap,
    // too late to pair with it.
    QTest::lastMouseTimestamp = start + (offsetsMs.isEmpty() ? 0 : offsetsMs.last()) + 2 * QTest::mouseDoubleClickInterval;
    QCoreApplication::processEvents();
}

} // namespace FingerTaps
