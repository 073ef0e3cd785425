#pragma once

#include <QList>

class QWidget;

// Taps of a finger on the clock's screen as its touch screen delivers them,
// at times of the test's choosing on the events' own clock: a press and a
// release at one spot of the window, each to whatever lies under the spot at
// that moment. Taps close enough in time and place make Qt's double click, as
// on the device. QTest's clock is moved past them, so that its own clicks
// after them never count as a second tap.
namespace FingerTaps {

// Taps the middle of widget at each offset, in ms after the first tap.
void tapMiddle(const QWidget *widget, const QList<int> &offsetsMs);

} // namespace FingerTaps
