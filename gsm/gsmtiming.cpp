/*
 * Derives the test copy of the modem loop's timing record by dividing each duration, and the delay
 * before a modem restarts with a changed APN or operator.
 */
#include "gsm/gsmtiming.h"

#include <QtGlobal>

namespace {
// Integer division that never yields zero: a 3000 ms wait divided by 10000 gives 1 ms, not 0.
int shorten(int ms, int divisor)
{
    return qMax(1, ms / divisor);
}
} // namespace

GsmTiming GsmTiming::scaled(int divisor) const
{
    // A divisor of zero or below counts as 1, which avoids dividing by zero and leaves the copy
    // unscaled.
    const int d = qMax(1, divisor);
    GsmTiming t;
    t.usbWaitMs = shorten(usbWaitMs, d);
    t.nodeWaitMs = shorten(nodeWaitMs, d);
    t.settleMs = shorten(settleMs, d);
    t.cyclePauseMs = shorten(cyclePauseMs, d);
    t.minPowerOffMs = shorten(minPowerOffMs, d);
    t.regIntervalMs = shorten(regIntervalMs, d);
    t.offlineLimitMs = shorten(offlineLimitMs, d);
    t.netTimeIntervalMs = shorten(netTimeIntervalMs, d);
    t.cellTimeRetryMs = shorten(cellTimeRetryMs, d);
    t.netTimeRetryMs = shorten(netTimeRetryMs, d);
    t.gpsIntervalMs = shorten(gpsIntervalMs, d);
    t.smsIdleMs = shorten(smsIdleMs, d);
    t.smsRetryMs = shorten(smsRetryMs, d);
    t.gprsIdleMs = shorten(gprsIdleMs, d);
    t.gprsRetryMs = shorten(gprsRetryMs, d);
    t.activationRetryMs = shorten(activationRetryMs, d);
    t.watchdogMs = shorten(watchdogMs, d);
    t.backoffCapMs = shorten(backoffCapMs, d);
    return t;
}

int GsmTiming::restartForSettingsMs(bool usbHostModule) const
{
    // With the defaults: max(5000, 5000) + max(10000, 10000) + 2000 on a USB host board gives
    // 17000 ms.
    const int stepMs = qMax(gprsRetryMs, activationRetryMs);
    return stepMs + qMax(cyclePauseMs, minPowerOffMs) + (usbHostModule ? usbWaitMs : 0);
}
