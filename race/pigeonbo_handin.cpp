#include "race/pigeonbo.h"

#include "core/servicefactory.h"
#include "core/utc.h"

#include <QMutexLocker>

#include <algorithm>
#include <limits>

// Hand-ins: the readers' threads give the engine their readings here. What
// is new is queued for the service thread and written to the held-arrivals
// file; what a reader hands again (it was not told "received") is known and
// adds nothing; and the reader learns at once whether the clock keeps the
// whole list.

namespace {

constexpr int kRingDigits = 8;

// A stored reading is fresh when it is not in the future and at most one day
// old (exactly one day still counts). The time came off a serial line, so no
// difference is formed that could overflow.
bool isFreshStored(qint64 timeMs, qint64 nowMs)
{
    if (timeMs > nowMs)
        return false;
    if (nowMs < std::numeric_limits<qint64>::min() + ArrivalBounds::kStoredReadingMaxAgeMs)
        return true; // every time up to now lies within the day
    return timeMs >= nowMs - ArrivalBounds::kStoredReadingMaxAgeMs;
}

} // namespace

int PigeonBo::heldArrivals() const
{
    QMutexLocker lock(&readingsMutex);
    return holdingLocked() ? pendingReadings.size() : 0;
}

int PigeonBo::heldInMemoryOnly() const
{
    QMutexLocker lock(&readingsMutex);
    return holdingLocked() ? pendingReadings.inMemoryOnly() : 0;
}

int PigeonBo::waitingArrivals() const
{
    QMutexLocker lock(&readingsMutex);
    return pendingReadings.size();
}

int PigeonBo::waitingInMemoryOnly() const
{
    QMutexLocker lock(&readingsMutex);
    return pendingReadings.inMemoryOnly();
}

qint64 PigeonBo::firstTimeOfKnown(const LFTAG_INFO &tag) const
{
    QMutexLocker lock(&readingsMutex);
    const qint64 waiting = pendingReadings.firstTimeOf(tag);
    const qint64 done = doneReadings.firstTimeOf(DoneReadings::keyOf(tag));
    if (waiting < 0 || done < 0)
        return qMax(waiting, done);
    return qMin(waiting, done);
}

bool PigeonBo::holdingLocked() const
{
    const PendingReading *first = pendingReadings.first();
    if (!first)
        return false;
    // A retry under way is not progress: the count does not flicker with
    // each try.
    if (retrying || storeFailing)
        return true;
    const qint64 waitingSinceMs = qMax(first->sinceMs, lastProgressMs);
    return monotonicMs() - waitingSinceMs >= ArrivalBounds::kHeldAfterMs;
}

bool PigeonBo::notifyTagScaned(LFTAG_INFO *tag)
{
    return handIn({*tag});
}

bool PigeonBo::notifyTagsScaned(const QList<LFTAG_INFO> &tags)
{
    return handIn(tags);
}

bool PigeonBo::handIn(const QList<LFTAG_INFO> &tags)
{
    // The waiting readings the reader's answer depends on: those of this
    // list, and the earlier ones of the same rings, which stand for its
    // repeats.
    QList<quint64> watched;
    QList<LFTAG_INFO> shown;
    bool queued = false;
    bool lost = false;
    {
        // One hand-in at a time from the look at what waits to the queueing,
        // so that two readers with one ring cannot both find it new.
        QMutexLocker handing(&handInMutex);
        QList<HandInFate> fates;
        {
            QMutexLocker lock(&readingsMutex);
            const qint64 nowMs = monotonicMs();
            doneReadings.prune(nowMs, pendingReadings.lastOutsideFileMs(nowMs), doneRememberedMs,
                               ArrivalBounds::kDoneRememberedMax);
            fates = knownLocked(tags);
        }
        lost = takeNewReadings(tags, &fates, &shown);
        QMutexLocker lock(&readingsMutex);
        queued = queueLocked(tags, fates, &watched);
    }
    for (const LFTAG_INFO &tag : std::as_const(shown))
        emit tagScaned(tag);
    if (queued) {
        // The engine's thread stores them while this one writes them to the
        // file; from the engine's own thread they are stored at once.
        QMetaObject::invokeMethod(this, qOverload<>(&PigeonBo::onTagScaned), Qt::AutoConnection);
    }
    // Also when nothing new was queued: a reading the file could not take
    // before is offered to it again, so that a repeat is kept the moment
    // the file can take it.
    keepWaitingReadings();
    // Read after the write: an engine that stopped meanwhile may have let go
    // of readings it held in memory only.
    return keptNow(watched) && !lost && !stopped;
}

QList<PigeonBo::HandInFate> PigeonBo::knownLocked(const QList<LFTAG_INFO> &tags) const
{
    QList<HandInFate> fates;
    fates.reserve(tags.size());
    for (const LFTAG_INFO &tag : tags) {
        const DoneReadings::Key key = DoneReadings::keyOf(tag);
        fates.append(pendingReadings.holds(key) || doneReadings.contains(key) ? HandInFate::Known : HandInFate::New);
    }
    return fates;
}

bool PigeonBo::takeNewReadings(const QList<LFTAG_INFO> &tags, QList<HandInFate> *fates, QList<LFTAG_INFO> *shown)
{
    bool lost = false;
    for (qsizetype i = 0; i < tags.size(); ++i) {
        if (fates->at(i) == HandInFate::Known)
            continue;
        const LFTAG_INFO &tag = tags.at(i);
        // The screens that watch the readers (ring test, ring assignment)
        // see each reading once, not each time a reader hands it again.
        shown->append(tag);
        if (stopped) {
            ServiceFactory::debug(QStringLiteral("PigeonBo::notifyTagsScaned dropped ring ") + tag.eRing
                                  + QStringLiteral(" time ") + QString::number(tag.time)
                                  + QStringLiteral(": the engine has stopped; its reader is not told that "
                                                   "the clock keeps it, and hands it again"));
            (*fates)[i] = HandInFate::Stopped;
            lost = true;
        } else if (!acceptReading(tag)) {
            (*fates)[i] = HandInFate::TurnedDown;
        }
    }
    return lost;
}

bool PigeonBo::queueLocked(const QList<LFTAG_INFO> &tags, const QList<HandInFate> &fates, QList<quint64> *watched)
{
    bool queued = false;
    const qint64 nowMs = monotonicMs();
    for (qsizetype i = 0; i < tags.size(); ++i) {
        const LFTAG_INFO &tag = tags.at(i);
        watched->append(pendingReadings.idsOfRing(tag.eRing));
        const HandInFate fate = fates.at(i);
        if (fate == HandInFate::Known || fate == HandInFate::Stopped)
            continue;
        if (fate == HandInFate::TurnedDown) {
            doneReadings.add(DoneReadings::keyOf(tag), nowMs);
            continue;
        }
        // A new live reading of a ring whose live reading still waits would
        // find the pigeon back already and add nothing: it neither waits nor
        // takes room in the file, and the count of held readings stays true.
        // It goes with the waiting one, which its reader's answer then
        // depends on (watched above), and is judged in its place should that
        // one not be stored.
        if (const quint64 standing = pendingReadings.standingFor(tag)) {
            pendingReadings.addRepeat(standing, tag);
            continue;
        }
        watched->append(pendingReadings.append(tag, kBeingKept, nowMs));
        queued = true;
    }
    return queued;
}

bool PigeonBo::keptNow(const QList<quint64> &ids) const
{
    // Each is in the file, or finished and gone from the queue.
    QMutexLocker lock(&readingsMutex);
    return !pendingReadings.anyOutsideFile(ids);
}

// An empty ring would even match every pigeon without a ring.
bool PigeonBo::isRingNumber(const QString &ring)
{
    if (ring.size() != kRingDigits)
        return false;
    for (const QChar c : ring) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
        if (!hex)
            return false;
    }
    return true;
}

bool PigeonBo::acceptReading(const LFTAG_INFO &tag)
{
    if (!isRingNumber(tag.eRing))
        return false;
    if (tag.stored != 0) {
        // Judged against the club time, the clock the reading was taken on:
        // while the club time is held as an offset, the device time would
        // put the newest readings in the future.
        return isFreshStored(tag.time, UTC::clubTime().value());
    }
    // A ring on the landing board is read again and again; only the first of
    // a run of readings goes on. Stored readings neither check nor set it.
    // A live reading its reader stamped is checked, but holds no run of its
    // own: it may be from before basketing, and the landing after it must
    // be judged, not dropped as its repeat.
    if (tag.timeFromReader)
        return !isLastRing(tag.eRing);
    return takeLiveRing(tag.eRing);
}

bool PigeonBo::isLastRing(const QString &eRing)
{
    // The ring was checked to be eight digits, so a null (no ring held)
    // never equals it.
    QMutexLocker lock(&mutex);
    return lastEring == eRing;
}

bool PigeonBo::takeLiveRing(const QString &eRing)
{
    if (isLastRing(eRing))
        return false;
    cacheLastEring(eRing);
    return true;
}
