#include "race/pigeonbo.h"

#include "core/servicefactory.h"
#include "core/utc.h"

#include <QMutexLocker>
#include <QSet>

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
    return holdingLocked() ? int(pendingReadings.size()) : 0;
}

int PigeonBo::heldInMemoryOnly() const
{
    QMutexLocker lock(&readingsMutex);
    if (!holdingLocked())
        return 0;
    return int(std::count_if(pendingReadings.cbegin(), pendingReadings.cend(),
                             [](const PendingReading &pending) { return pending.slot == kNotKept; }));
}

int PigeonBo::waitingArrivals() const
{
    QMutexLocker lock(&readingsMutex);
    return int(pendingReadings.size());
}

int PigeonBo::waitingInMemoryOnly() const
{
    QMutexLocker lock(&readingsMutex);
    return int(std::count_if(pendingReadings.cbegin(), pendingReadings.cend(),
                             [](const PendingReading &pending) { return pending.slot == kNotKept; }));
}

bool PigeonBo::holdingLocked() const
{
    if (pendingReadings.isEmpty())
        return false;
    if (retrying)
        return true;
    const qint64 waitingSinceMs = qMax(pendingReadings.first().sinceMs, lastProgressMs);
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
    // list, and the earlier ones of the same rings that stand for its
    // repeats.
    QList<quint64> watched;
    QList<LFTAG_INFO> shown;
    bool queued = false;
    bool lost = false;
    {
        // A reader hands in a few readings at a time, but while the clock
        // keeps nothing the whole list of a busy day while thousands wait:
        // every look at the waiting readings goes through one index by ring.
        QMutexLocker handing(&handInMutex);
        WaitingByRing waiting;
        QList<HandInFate> fates;
        {
            QMutexLocker lock(&readingsMutex);
            bool inMemory = false;
            waiting = waitingByRing(&inMemory);
            doneReadings.prune(monotonicMs(), inMemory, ArrivalBounds::kDoneRememberedMs,
                               ArrivalBounds::kDoneRememberedMax);
            fates = knownLocked(tags, waiting);
        }
        lost = takeNewReadings(tags, &fates, &shown);
        QMutexLocker lock(&readingsMutex);
        queued = queueLocked(tags, fates, &waiting, &watched);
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

QList<PigeonBo::HandInFate> PigeonBo::knownLocked(const QList<LFTAG_INFO> &tags, const WaitingByRing &waiting) const
{
    QList<HandInFate> fates;
    fates.reserve(tags.size());
    for (const LFTAG_INFO &tag : tags) {
        const DoneReadings::Key key = DoneReadings::keyOf(tag);
        const auto ofRing = waiting.constFind(tag.eRing);
        const bool waits = ofRing != waiting.cend()
            && std::any_of(ofRing->cbegin(), ofRing->cend(), [&key](const WaitingReading &w) { return w.key == key; });
        fates.append(waits || doneReadings.contains(key) ? HandInFate::Known : HandInFate::New);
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

bool PigeonBo::queueLocked(const QList<LFTAG_INFO> &tags, const QList<HandInFate> &fates, WaitingByRing *waiting,
                           QList<quint64> *watched)
{
    bool queued = false;
    const qint64 nowMs = monotonicMs();
    for (qsizetype i = 0; i < tags.size(); ++i) {
        const LFTAG_INFO &tag = tags.at(i);
        QList<WaitingReading> &ofRing = (*waiting)[tag.eRing];
        for (const WaitingReading &w : std::as_const(ofRing))
            watched->append(w.id);
        const HandInFate fate = fates.at(i);
        if (fate == HandInFate::Known || fate == HandInFate::Stopped)
            continue;
        const DoneReadings::Key key = DoneReadings::keyOf(tag);
        if (fate == HandInFate::TurnedDown || repeatsWaiting(*waiting, tag)) {
            doneReadings.add(key, nowMs);
            continue;
        }
        pendingReadings.append(PendingReading{nextReadingId, tag, kBeingKept, nowMs});
        ofRing.append(WaitingReading{nextReadingId, key});
        watched->append(nextReadingId++);
        queued = true;
    }
    return queued;
}

PigeonBo::WaitingByRing PigeonBo::waitingByRing(bool *inMemory) const
{
    WaitingByRing byRing;
    *inMemory = false;
    for (const PendingReading &pending : pendingReadings) {
        byRing[pending.tag.eRing].append(
            WaitingReading{pending.id, DoneReadings::keyOf(pending.tag)});
        *inMemory = *inMemory || pending.slot < 0;
    }
    return byRing;
}

bool PigeonBo::keptNow(const QList<quint64> &ids) const
{
    if (ids.isEmpty())
        return true;
    const QSet<quint64> wanted(ids.cbegin(), ids.cend());
    QMutexLocker lock(&readingsMutex);
    // Each is in the file, or finished and gone from the queue.
    return std::none_of(pendingReadings.cbegin(), pendingReadings.cend(), [&wanted](const PendingReading &pending) {
        return pending.slot < 0 && wanted.contains(pending.id);
    });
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
    return takeLiveRing(tag.eRing);
}

// A new reading of a ring that is still waiting (a second reader's, or the
// ring read again) would find the pigeon back already and add nothing, so it
// neither waits nor takes room in the file, and the count of held readings
// stays true. Only a uid that no waiting reading of the ring brings adds
// something (the uid's time), and waits too.
bool PigeonBo::repeatsWaiting(const WaitingByRing &waiting, const LFTAG_INFO &tag)
{
    const auto found = waiting.constFind(tag.eRing);
    if (found == waiting.cend())
        return false;
    const bool withUid = hasUid(tag.uid);
    return std::any_of(found->cbegin(), found->cend(),
                       [withUid](const WaitingReading &w) { return !withUid || hasUid(w.key.uid); });
}

bool PigeonBo::takeLiveRing(const QString &eRing)
{
    {
        // The ring was checked to be eight digits, so a null (no ring held)
        // never equals it.
        QMutexLocker lock(&mutex);
        if (lastEring == eRing)
            return false;
    }
    cacheLastEring(eRing);
    return true;
}
