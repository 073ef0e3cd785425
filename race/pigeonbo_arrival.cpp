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
const char kNoUid[] = "00000000";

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

// Readers report a missing uid as empty or as eight zeros.
bool PigeonBo::hasUid(const QString &uid)
{
    return !uid.isEmpty() && uid != QLatin1String(kNoUid);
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
    if (pendingReadings.isEmpty())
        return false;
    *first = pendingReadings.first();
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
    int stored = 0;
    PendingReading first;
    while (!isFinished() && firstWaiting(&first)) {
        if (backlog && stored > 0 && stored % kBacklogReclaimEvery == 0)
            Storage::instance()->reclaimLogSpace();
        if (!tryArrival(first.tag)) {
            // Nothing is dropped: this reading and every one behind it are
            // kept with their times and tried again until they are stored.
            retrying = true;
            keepWaitingReadings();
            if (!retryTimer) {
                retryTimer = new QTimer(this);
                retryTimer->setSingleShot(true);
                connect(retryTimer, &QTimer::timeout, this, &PigeonBo::onArrivalRetry);
            }
            retryTimer->start(arrivalRetry.delayMs);
            break;
        }
        finishReading(first.id);
        ++stored;
    }
}

void PigeonBo::keepWaitingReadings()
{
    QMutexLocker keeping(&keepMutex);
    {
        QMutexLocker lock(&readingsMutex);
        if (std::none_of(pendingReadings.cbegin(), pendingReadings.cend(),
                         [](const PendingReading &pending) { return pending.slot < 0; }))
            return; // every waiting reading is in the file
    }
    // A file that could not be opened, or had no room, is offered the
    // readings again each time: it takes them the moment it can. Before the
    // engine starts (and after it stops) the file is not opened at all.
    const bool usable = journal->isOpen() || (journalWanted && openJournal());
    QList<quint64> ids;
    QList<LFTAG_INFO> tags;
    {
        QMutexLocker lock(&readingsMutex);
        for (PendingReading &pending : pendingReadings) {
            if (pending.slot >= 0)
                continue;
            if (usable) {
                ids.append(pending.id);
                tags.append(pending.tag);
            } else {
                pending.slot = kNotKept;
            }
        }
    }
    if (ids.isEmpty())
        return;
    const QList<int> placed = journal->appendAll(tags);
    QList<int> stored;
    {
        QMutexLocker lock(&readingsMutex);
        QHash<quint64, qsizetype> waiting;
        for (qsizetype i = 0; i < pendingReadings.size(); ++i)
            waiting.insert(pendingReadings.at(i).id, i);
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const auto found = waiting.constFind(ids.at(i));
            if (found != waiting.cend())
                pendingReadings[found.value()].slot = placed.at(i) >= 0 ? placed.at(i) : kNotKept;
            else if (placed.at(i) >= 0)
                stored.append(placed.at(i)); // stored while it was being written
        }
    }
    for (const int slot : std::as_const(stored))
        journal->markDone(slot);
}

void PigeonBo::finishReading(quint64 id)
{
    int slot = kNotKept;
    {
        QMutexLocker lock(&readingsMutex);
        // The first one but for a file opened meanwhile, whose older readings
        // went ahead of it.
        for (qsizetype i = 0; i < pendingReadings.size(); ++i) {
            if (pendingReadings.at(i).id == id) {
                slot = pendingReadings.at(i).slot;
                // Its reader may hand it again until the whole list is kept.
                // (A long backlog stored with no hand-in meanwhile keeps no
                // more than the longest list.)
                doneReadings.add(DoneReadings::keyOf(pendingReadings.at(i).tag), monotonicMs());
                doneReadings.keepAtMost(ArrivalBounds::kDoneRememberedMax);
                pendingReadings.removeAt(i);
                break;
            }
        }
        lastProgressMs = monotonicMs();
    }
    if (slot >= 0)
        journal->markDone(slot);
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
    QList<PendingReading> older;
    const qint64 nowMs = monotonicMs();
    for (const auto &entry : std::as_const(kept)) {
        ServiceFactory::debug(QStringLiteral("PigeonBo: held reading replayed, ring ") + entry.second.eRing
                              + QStringLiteral(" time ") + QString::number(entry.second.time));
        older.append(PendingReading{0, entry.second, entry.first, nowMs});
    }
    QMutexLocker lock(&readingsMutex);
    for (PendingReading &pending : older)
        pending.id = nextReadingId++;
    pendingReadings = older + pendingReadings;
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

bool PigeonBo::tryArrival(const LFTAG_INFO &tag)
{
    try {
        processReading(tag);
        return true;
    } catch (const VexException &) {
        ServiceFactory::debug(QStringLiteral("PigeonBo::onTagScaned VexException!"));
    } catch (...) {
        ServiceFactory::debug(QStringLiteral("PigeonBo::onTagScaned UnknowException!"));
    }
    return false;
}

void PigeonBo::processReading(LFTAG_INFO tag)
{
    Storage *storage = Storage::instance();
    const QSharedPointer<PigeonRecord> found = storage->findRecordByEring(tag.eRing);
    if (!found)
        return; // no pigeon wears this ring
    PigeonRecord record = *found;

    // Basketed: the race must be running, and the time moves to the club
    // reader's clock. A training record (not basketed) has no race to check,
    // whatever its race code.
    if (record.markTime != 0) {
        const QSharedPointer<RaceInfo> race = storage->findRaceById(record.raceCode);
        if (!race || race->valid != kRaceRunning)
            return;
        qint64 corrected = 0;
        if (!toReaderTime(tag.time, *race, &corrected)) {
            ServiceFactory::debug(QStringLiteral("PigeonBo::onTagScaned time out of range: ") + tag.eRing);
            return;
        }
        tag.time = corrected;
        // A replayed reading from before basketing is no arrival.
        if (tag.stored != 0 && tag.time < record.markTime)
            return;
    }

    if (record.backTimeUid != 0)
        return; // ring and uid both taken
    if (record.backTimeEring != 0) {
        // Ring time taken: only a reading with a uid adds anything. Order,
        // SMS flag and position stay as the first arrival set them.
        if (!hasUid(tag.uid))
            return;
        record.uidBack = tag.uid;
        record.backTimeUid = tag.time;
        doRecordSave(&record);
        return;
    }
    fillFirstArrival(tag, &record);
    if (doRecordSave(&record))
        arrivalOrders.stored(record);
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
    // Those kept in the file come back at the next start; those in memory
    // only get a last chance to be written there.
    keepWaitingReadings();
    journalWanted = false;
    QList<PendingReading> left;
    {
        QMutexLocker lock(&readingsMutex);
        left.swap(pendingReadings);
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
