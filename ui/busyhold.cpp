/*
 * Counts busy holds on a screen: the constructor raises the screen's busyHolds count, and
 * release(), the destructor or a move-assignment drops it once, after which screen is null. A move
 * passes the count on without touching it, and the QPointer goes null if the screen is destroyed
 * first.
 */
#include "ui/busyhold.h"

#include "ui/subwindow.h"

#include <QCoreApplication>

#include <utility>

BusyHold::BusyHold(SubWindow *busyScreen)
    : screen(busyScreen)
{
    if (busyScreen)
        ++busyScreen->busyHolds;
}

BusyHold::~BusyHold()
{
    release();
}

BusyHold::BusyHold(BusyHold &&other) noexcept
    : screen(std::exchange(other.screen, nullptr))
{
}

BusyHold &BusyHold::operator=(BusyHold &&other) noexcept
{
    if (this != &other) {
        // This hold's own count is dropped first, or its old screen would stay busy for good.
        release();
        screen = std::exchange(other.screen, nullptr);
    }
    return *this;
}

void BusyHold::release()
{
    // A screen that went first took its count with it.
    if (screen)
        --screen->busyHolds;
    screen = nullptr;
}

void BusyHold::releaseAfterQueuedInput()
{
    // Queued taps and keys are delivered here while the count is still raised, so they are
    // refused.
    if (screen)
        QCoreApplication::processEvents();
    release();
}

bool BusyHold::isHeld() const
{
    return !screen.isNull();
}
