#include "race/pigeonbo.h"

#include "core/locationinfo.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "core/vexexception.h"
#include "device/VexPlayer.h"
#include "race/arrivaljournal.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"

#include <QHash>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>
#include <chrono>

// Arrival processing: a ring reading, handed in by a reader's thread, is
// written to the held-arrivals file there while the service thread makes it a
// pigeon's stored, logged and announced arrival. Readings are handled one
// after another in the order they came; one whose storing fails is tried
// again with its original time while later readings wait behind it, so the
// arrival order stays the order of the readings.

namespace {

constexpr int kRaceRunning = 3;
// Bits of the loft's notifyMode: SMS for training and for race arrivals.
constexpr int kNotifyTraining = 0x01;
constexpr int kNotifyRace = 0x02;
// This voice mode speaks the last two characters of the association number.
constexpr int kVoiceModeSpoken = 356;
constexpr int kSpokenCharacters = 2;
constexpr int kCodeValid = 0;
// While a backlog is stored, the write-ahead log is emptied after this many
// arrivals (some 100 pages of it, well under a megabyte).
constexpr int kBacklogReclaimEvery = 16;

// The reading's time on the club reader's clock: plus the reader-to-device
// difference noted at basketing. False when it does not fit 64 bits.
bool toReaderTime(qint64 timeMs, const RaceInfo &race, qint64 *corrected)
{
    qint64 residual = 0;
    if (__builtin_sub_overflow(race.markReaderTime, race.markDeviceTime, &residual))
        return false;
    return !__builtin_add_overflow(timeMs, residual, corrected);
}

} // namespace

qint64 PigeonBo::monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool PigeonBo::hasUid(const QString &uid)
{
    return WaitingReadings::hasUid(uid);
}

void PigeonBo::setPositionSource(const PositionSource &source)
{
    QMutexLocker lock(&mutex);
    positionSource = source;
}

void PigeonBo::setArrivalRetry(const ArrivalRetry &retry)
{
    arrivalRetry = retry;
}

void PigeonBo::setDoneRememberedMs(qint64 ms)
{
    doneRememberedMs = ms;
}

void PigeonBo::onTagScaned()
{
    // An exception leaving a queued slot would end the process.
    try {
        drainReadings();
    } catch (const VexException &) {
        ServiceFactory::debug(QStringLiteral("PigeonBo::onTagScaned VexException!"));
    } catch (...) {
        ServiceFactory::debug(QStringLiteral("PigeonBo::onTagScaned UnknowException!"));
    }
}

bool PigeonBo::firstWaiting(PendingReading *first) const
{
    QMutexLocker lock(&readingsMutex);
    const PendingReading *waiting = pendingReadings.first();
    if (!waiting)
        return false;
    *first = *waiting;
    return true;
}

void PigeonBo::drainReadings()
{
    // A receiver of pigeonBack in this thread may hand in a reading; it waits
    // in the queue for the loop below.
    if (draining || retrying)
        return;
    draining = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{draining};
    // A backlog (held readings, or those replayed at start) is stored in one
    // run of commits on a disk that may just have been full: the write-ahead
    // log is emptied every few of them, or it would take the room they need
    // before it empties itself.
    bool backlog = false;
    {
        QMutexLocker lock(&readingsMutex);
        backlog = pendingReadings.size() > 1;
    }
    int finished = 0;
    PendingReading first;
    while (!isFinished() && firstWaiting(&first)) {
        if (backlog && finished > 0 && finished % kBacklogReclaimEvery == 0)
            Storage::instance()->reclaimLogSpace();
        bool stored = false;
        if (!tryArrival(first.tag, &stored)) {
            // Nothing is dropped: this reading and every one behind it are
            // kept with their times and tried again until they are stored.
            retrying = true;
            storeFailing = true;
            keepWaitingReadings();
            if (!retryTimer) {
                retryTimer = new QTimer(this);
                retryTimer->setSingleShot(true);
                connect(retryTimer, &QTimer::timeout, this, &PigeonBo::onArrivalRetry);
            }
            retryTimer->start(arrivalRetry.delayMs);
            break;
        }
        finishReading(first.id, stored);
        ++finished;
    }
}

void PigeonBo::keepWaitingReadings()
{
    QMutexLocker keeping(&keepMutex);
    {
        QMutexLocker lock(&readingsMutex);
        if (pendingReadings.outsideFileCount() == 0)
            return; // every waiting reading is in the file
    }
    // A file that could not be opened, or had no room, is offered the
    // readings again each time: it takes them the moment it can. Before the
    // engine starts (and after it stops) the file is not opened at all.
    const bool usable = journal->isOpen() || (journalWanted && openJournal());
    QList<PendingReading> outside;
    {
        QMutexLocker lock(&readingsMutex);
        if (!usable) {
            pendingReadings.markBeingKeptNotKept();
            return;
        }
        outside = pendingReadings.outsideFile();
    }
    QList<LFTAG_INFO> tags;
    tags.reserve(outside.size());
    for (const PendingReading &pending : std::as_const(outside))
        tags.append(pending.tag);
    const QList<int> placed = journal->appendAll(tags);
    QList<int> stored;
    {
        QMutexLocker lock(&readingsMutex);
        const qint64 nowMs = monotonicMs();
        for (qsizetype i = 0; i < outside.size(); ++i) {
            const quint64 id = outside.at(i).id;
            if (pendingReadings.contains(id))
                pendingReadings.setSlot(id, placed.at(i) >= 0 ? placed.at(i) : kNotKept, nowMs);
            else if (placed.at(i) >= 0)
                stored.append(placed.at(i)); // finished while it was being written
        }
    }
    for (const int slot : std::as_const(stored))
        journal->markDone(slot);
}

void PigeonBo::finishReading(quint64 id, bool stored)
{
    PendingReading finished;
    QList<quint64> inItsPlace;
    {
        QMutexLocker lock(&readingsMutex);
        const qint64 nowMs = monotonicMs();
        // The first one but for a file opened meanwhile, whose older readings
        // went ahead of it.
        finished = pendingReadings.take(id, !stored, nowMs, &inItsPlace);
        // Its reader may hand it again until the whole list is kept. (A
        // long backlog stored with no hand-in meanwhile keeps no more than
        // the longest list.)
        doneReadings.add(DoneReadings::keyOf(finished.tag), nowMs);
        if (stored) {
            for (const LFTAG_INFO &repeat : std::as_const(finished.repeats))
                doneReadings.add(DoneReadings::keyOf(repeat), nowMs);
        }
        doneReadings.keepAtMost(ArrivalBounds::kDoneRememberedMax);
        lastProgressMs = nowMs;
        storeFailing = false;
    }
    // Repeats judged in its place are in the file before it leaves it.
    if (!stored && !finished.repeats.isEmpty())
        keepWaitingReadings();
    if (finished.slot >= 0 && !passSlotOn(finished.slot, inItsPlace))
        journal->markDone(finished.slot);
}

bool PigeonBo::passSlotOn(int slot, const QList<quint64> &inItsPlace)
{
    // Its reader was told "received" for the repeats once the finished
    // reading was in the file. Where the file had no room of its own for
    // them, the first still outside it takes the finished one's slot
    // rather than wait in memory only; any others are offered to the file
    // again, as every reading it could not take.
    QMutexLocker keeping(&keepMutex);
    LFTAG_INFO tag;
    quint64 heir = 0;
    {
        QMutexLocker lock(&readingsMutex);
        for (const quint64 id : inItsPlace) {
            if (pendingReadings.isOutside(id)) {
                heir = id;
                tag = pendingReadings.tagOf(id);
                break;
            }
        }
    }
    if (heir == 0 || !journal->replace(slot, tag))
        return false;
    bool finishedMeanwhile = false;
    {
        QMutexLocker lock(&readingsMutex);
        finishedMeanwhile = !pendingReadings.contains(heir);
        if (!finishedMeanwhile)
            pendingReadings.setSlot(heir, slot, monotonicMs());
    }
    if (finishedMeanwhile)
        journal->markDone(slot);
    return true;
}

void PigeonBo::replayJournal()
{
    journalWanted = true;
    {
        QMutexLocker keeping(&keepMutex);
        if (!journal->isOpen())
            openJournal();
    }
    reserveJournalRoom();
    // Readings handed in before the start are written now.
    keepWaitingReadings();
    drainReadings();
}

bool PigeonBo::openJournal()
{
    QList<QPair<int, LFTAG_INFO>> kept;
    if (!journal->open(&kept))
        return false;
    for (const auto &entry : std::as_const(kept)) {
        ServiceFactory::debug(QStringLiteral("PigeonBo: held reading replayed, ring ") + entry.second.eRing
                              + QStringLiteral(" time ") + QString::number(entry.second.time));
    }
    QMutexLocker lock(&readingsMutex);
    pendingReadings.prepend(kept, monotonicMs());
    return true;
}

void PigeonBo::reserveJournalRoom()
{
    // Counted again only when pigeons were added since the last count.
    const quint64 added = Storage::pigeonsAdded();
    if (journalRoomCounted && added == pigeonsSeen)
        return;
    journalRoomCounted = true;
    pigeonsSeen = added;
    try {
        journal->reserve(ArrivalJournal::roomFor(Storage::instance()->getPigeonCount()));
    } catch (const VexException &) {
        ServiceFactory::debug(QStringLiteral("PigeonBo::reserveJournalRoom VexException!"));
    }
}

void PigeonBo::onArrivalRetry()
{
    try {
        retrying = false;
        // A disk that filled up may have room again, but not as much as the
        // write-ahead log takes before it empties itself: its space is given
        // back first. (Nothing is lost when this fails too.)
        Storage::instance()->reclaimLogSpace();
        drainReadings();
    } catch (...) {
        ServiceFactory::debug(QStringLiteral("PigeonBo::onArrivalRetry UnknowException!"));
    }
}

bool PigeonBo::tryArrival(const LFTAG_INFO &tag, bool *stored)
{
    try {
        *stored = processReading(tag);
        return true;
    } catch (const VexException &) {
        ServiceFactory::debug(QStringLiteral("PigeonBo::onTagScaned VexException!"));
    } catch (...) {
        ServiceFactory::debug(QStringLiteral("PigeonBo::onTagScaned UnknowException!"));
    }
    return false;
}

bool PigeonBo::processReading(LFTAG_INFO tag)
{
    Storage *storage = Storage::instance();
    const QSharedPointer<PigeonRecord> found = storage->findRecordByEring(tag.eRing);
    if (!found)
        return false; // no pigeon wears this ring
    PigeonRecord record = *found;

    // Basketed: the race must be running, and the time moves to the club
    // reader's clock. A training record (not basketed) has no race to check,
    // whatever its race code.
    if (record.markTime != 0) {
        const QSharedPointer<RaceInfo> race = storage->findRaceById(record.raceCode);
        if (!race || race->valid != kRaceRunning)
            return false;
        qint64 corrected = 0;
        if (!toReaderTime(tag.time, *race, &corrected)) {
            ServiceFactory::debug(QStringLiteral("PigeonBo::onTagScaned time out of range: ") + tag.eRing);
            return false;
        }
        tag.time = corrected;
        // A time a reader stamped (a connector's record, live or from its
        // memory) can lie anywhere: one from before basketing is no
        // arrival. A time the clock stamped as it decoded the reading is
        // now, and a live one is not compared.
        if ((tag.stored != 0 || tag.timeFromReader) && tag.time < record.markTime)
            return false;
    }

    if (record.backTimeUid != 0)
        return false; // ring and uid both taken
    if (record.backTimeEring != 0) {
        // Ring time taken: only a reading with a uid adds anything. Order,
        // SMS flag and position stay as the first arrival set them.
        if (!hasUid(tag.uid))
            return false;
        record.uidBack = tag.uid;
        record.backTimeUid = tag.time;
        return doRecordSave(&record);
    }
    fillFirstArrival(tag, &record);
    if (!doRecordSave(&record))
        return false;
    arrivalOrders.stored(record);
    return true;
}

void PigeonBo::fillFirstArrival(const LFTAG_INFO &tag, PigeonRecord *record)
{
    record->randNumberBack = tag.randNum;
    record->backTimeEring = tag.time;
    if (hasUid(tag.uid)) {
        record->uidBack = tag.uid;
        record->backTimeUid = record->backTimeEring;
    }

    // Counted before this record is stored: only earlier arrivals.
    const bool race = record->markTime != 0;
    record->backOrder = arrivalOrders.before(*record) + 1;

    const int notifyMode = copyLocked(loft.notifyMode);
    record->needSms = (notifyMode & (race ? kNotifyRace : kNotifyTraining)) != 0;

    LocationInfo position;
    getGpsInfo(&position);
    record->gpsOnLine = position.isOnline();
    record->gpsValid = position.isValid();
    // The current fix while online, else the last valid one, else 0.
    record->backHomeLat = position.getLa();
    record->backHomeLon = position.getLo();
}

bool PigeonBo::doRecordSave(const PigeonRecord *record)
{
    // Stored and logged together; a failure throws before anything is
    // announced, so a retry cannot announce an arrival twice.
    if (!Storage::instance()->saveArrival(record)) {
        ServiceFactory::debug(QStringLiteral("PigeonBo::doRecordSave record changed, dropped ring ") + record->eringNum
                              + QStringLiteral(" time ") + QString::number(record->backTimeEring));
        return false;
    }
    // Committed: whatever happens now must not lead to a second try.
    try {
        announce(*record);
    } catch (...) {
        ServiceFactory::debug(QStringLiteral("PigeonBo::doRecordSave UnknowException!"));
    }
    return true;
}

void PigeonBo::announce(const PigeonRecord &record)
{
    emit pigeonBack(record);
    if (getVoiceMode() == kVoiceModeSpoken)
        VexPlayer::readWords(record.assocNum.right(kSpokenCharacters));
    else
        VexPlayer::playPigeonBack(kCodeValid);
}

void PigeonBo::dropPendingReadings()
{
    stopped = true;
    if (retryTimer)
        retryTimer->stop();
    retrying = false;
    storeFailing = false;
    // Those kept in the file come back at the next start; those in memory
    // only get a last chance to be written there.
    keepWaitingReadings();
    journalWanted = false;
    QList<PendingReading> left;
    {
        QMutexLocker lock(&readingsMutex);
        left = pendingReadings.takeAll(monotonicMs());
        doneReadings.clear();
    }
    // Their readers were never told that the clock keeps them: the module
    // lists them again and the connector keeps its records, so the next
    // start reads them again, with the time of that reading. The first
    // time stays in the log, so that the arrival can be put right by hand.
    for (const PendingReading &pending : std::as_const(left)) {
        if (pending.slot < 0)
            ServiceFactory::debug(QStringLiteral("PigeonBo::stop dropped ring ") + pending.tag.eRing
                                  + QStringLiteral(" time ") + QString::number(pending.tag.time)
                                  + QStringLiteral(" from memory: its reader was not told that the clock keeps "
                                                   "it, and hands it again"));
    }
    QMutexLocker keeping(&keepMutex);
    journal->close();
}
