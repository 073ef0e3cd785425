#include "race/arrivaljournal.h"

#include "core/servicefactory.h"

#include <QByteArray>
#include <QList>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One slot: a state byte, the fields as text, a checksum, padded with blanks
// and ended by a line feed, so that the file can be read by eye.
constexpr int kSlotBytes = ArrivalJournal::kSlotBytes;
constexpr char kEmpty = '\0';
constexpr char kHeld = 'H';
constexpr char kDone = 'D';
// Words of a slot: ring, random number, uid, stored flag, time, sequence,
// whether the reader stamped the time, and checksum. A file written before
// slots were used again has no sequence (its slots were taken in order),
// and one written before the time's source was kept has neither that word:
// there only a stored reading is known to carry its reader's time.
constexpr int kWords = 8;
constexpr int kWordsWithoutSource = 7;
constexpr int kWordsWithoutSequence = 6;

QByteArray fieldsOf(const LFTAG_INFO &tag, qint64 sequence)
{
    // Ring and uid are hex digits (the engine takes no other ring); an empty
    // uid is written as "-" so that every field is one word.
    return tag.eRing.toLatin1() + ' ' + QByteArray::number(tag.randNum) + ' '
        + (tag.uid.isEmpty() ? QByteArray("-") : tag.uid.toLatin1()) + ' ' + QByteArray::number(tag.stored) + ' '
        + QByteArray::number(tag.time) + ' ' + QByteArray::number(sequence) + ' '
        + (tag.timeFromReader ? '1' : '0');
}

QByteArray checksumOf(const QByteArray &fields)
{
    return QByteArray::number(qChecksum(fields), 16).rightJustified(4, '0');
}

// A slot as written: state, fields, checksum; empty when it does not fit.
QByteArray slotOf(const LFTAG_INFO &tag, qint64 sequence)
{
    const QByteArray fields = fieldsOf(tag, sequence);
    const QByteArray bytes = kHeld + fields + ' ' + checksumOf(fields);
    if (bytes.size() >= kSlotBytes)
        return QByteArray();
    return bytes.leftJustified(kSlotBytes - 1, ' ') + '\n';
}

struct HeldSlot
{
    int slot = 0;
    qint64 sequence = 0;
    LFTAG_INFO tag;
};

// A slot's reading, or false for a slot that is empty, done, torn or damaged.
bool parseHeld(const QByteArray &slot, int index, HeldSlot *held)
{
    if (slot.isEmpty() || slot.at(0) != kHeld)
        return false;
    const QList<QByteArray> words = slot.mid(1).simplified().split(' ');
    const int count = int(words.size());
    if ((count != kWords && count != kWordsWithoutSource && count != kWordsWithoutSequence)
        || words.at(count - 1) != checksumOf(words.mid(0, count - 1).join(' ')))
        return false;
    bool ok[4] = {true, true, true, true};
    LFTAG_INFO &tag = held->tag;
    tag.eRing = QString::fromLatin1(words.at(0));
    tag.randNum = words.at(1).toInt(&ok[0]);
    tag.uid = words.at(2) == "-" ? QString() : QString::fromLatin1(words.at(2));
    tag.stored = words.at(3).toInt(&ok[1]);
    tag.time = words.at(4).toLongLong(&ok[2]);
    held->slot = index;
    held->sequence = count == kWordsWithoutSequence ? index : words.at(5).toLongLong(&ok[3]);
    if (count == kWords) {
        if (words.at(6) != "0" && words.at(6) != "1")
            return false;
        tag.timeFromReader = words.at(6) == "1";
    } else {
        tag.timeFromReader = tag.stored != 0;
    }
    return ok[0] && ok[1] && ok[2] && ok[3];
}

} // namespace

ArrivalJournal::ArrivalJournal(int roomSlots)
    : room(qMax(1, roomSlots))
{
}

ArrivalJournal::~ArrivalJournal()
{
    close();
}

int ArrivalJournal::roomFor(int pigeons)
{
    const int perPigeon = qBound(0, pigeons, std::numeric_limits<int>::max() / kSlotBytes - kMarginSlots);
    return qMax(int(kBaseSlots), perPigeon + kMarginSlots);
}

bool ArrivalJournal::open(QList<QPair<int, LFTAG_INFO>> *held)
{
    QMutexLocker syncLock(&syncMutex);
    QMutexLocker lock(&mutex);
    closeLocked();
    fd = ::open(kFileName, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        const int openErrno = errno;
        // Tried again at every hand-in while it fails: said once.
        if (!openRefused)
            ServiceFactory::debug(QStringLiteral("ArrivalJournal: cannot open ") + QLatin1String(kFileName) + QStringLiteral(": ")
                                  + QString::fromLocal8Bit(strerror(openErrno)));
        openRefused = true;
        closeLocked();
        return false;
    }
    if (openRefused)
        ServiceFactory::debug(QStringLiteral("ArrivalJournal: opened ") + QLatin1String(kFileName));
    openRefused = false;
    // A file of an earlier run keeps its slots, however many it grew to; a
    // torn slot at its end is not one.
    slotCount = int(qMin<qint64>(status.st_size / kSlotBytes, std::numeric_limits<int>::max() / kSlotBytes));
    QByteArray content(slotCount * kSlotBytes, kEmpty);
    qint64 done = 0;
    while (done < content.size()) {
        const ssize_t read = ::pread(fd, content.data() + done, size_t(content.size() - done), off_t(done));
        if (read <= 0)
            break; // what could not be read counts as empty
        done += read;
    }
    heldSlots.assign(size_t(slotCount), false);
    heldCount = 0;
    cursor = 0;
    nextSequence = 0;
    QList<HeldSlot> kept;
    for (int slot = 0; slot < slotCount; ++slot) {
        HeldSlot entry;
        if (parseHeld(content.mid(slot * kSlotBytes, kSlotBytes), slot, &entry)) {
            kept.append(entry);
            heldSlots[size_t(slot)] = true;
            ++heldCount;
            nextSequence = qMax(nextSequence, entry.sequence + 1);
        }
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const HeldSlot &a, const HeldSlot &b) { return a.sequence < b.sequence; });
    for (const HeldSlot &entry : std::as_const(kept))
        held->append(qMakePair(entry.slot, entry.tag));
    // Room ahead, taken now while the disk has it.
    if (slotCount < heldCount + room)
        allocate(heldCount + room);
    return true;
}

bool ArrivalJournal::isOpen() const
{
    QMutexLocker lock(&mutex);
    return fd >= 0;
}

void ArrivalJournal::close()
{
    QMutexLocker syncLock(&syncMutex);
    QMutexLocker lock(&mutex);
    closeLocked();
}

void ArrivalJournal::closeLocked()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    slotCount = 0;
    heldSlots.clear();
    heldCount = 0;
}

int ArrivalJournal::capacity() const
{
    QMutexLocker lock(&mutex);
    return slotCount;
}

bool ArrivalJournal::reserve(int roomSlots)
{
    QMutexLocker lock(&mutex);
    room = qMax(room, roomSlots);
    return fd < 0 || slotCount >= room || allocate(room);
}

int ArrivalJournal::append(const LFTAG_INFO &tag)
{
    return appendAll({tag}).value(0, -1);
}

QList<int> ArrivalJournal::appendAll(const QList<LFTAG_INFO> &tags)
{
    QMutexLocker syncLock(&syncMutex);
    QMutexLocker lock(&mutex);
    QList<int> placed(tags.size(), -1);
    if (fd < 0)
        return placed;
    bool written = false;
    for (qsizetype i = 0; i < tags.size(); ++i) {
        const QByteArray bytes = slotOf(tags.at(i), nextSequence);
        if (bytes.isEmpty())
            continue;
        // Grown before the room runs out, while the disk may still have some.
        if (slotCount - heldCount < room / 2)
            allocate(slotCount + room);
        const int slot = takeFreeSlot();
        if (slot < 0)
            break;
        if (::pwrite(fd, bytes.constData(), size_t(bytes.size()), off_t(slot) * kSlotBytes) != ssize_t(bytes.size())) {
            ServiceFactory::debug(QStringLiteral("ArrivalJournal: write failed in slot ") + QString::number(slot));
            break;
        }
        heldSlots[size_t(slot)] = true;
        ++heldCount;
        ++nextSequence;
        placed[i] = slot;
        written = true;
    }
    if (!written)
        return placed;
    // The file stays open (closing takes syncMutex) and no other write can
    // take a slot meanwhile; only marking done, which needs no sync, goes on
    // during it.
    const int syncFd = fd;
    lock.unlock();
    const bool synced = ::fdatasync(syncFd) == 0;
    const int syncErrno = errno;
    lock.relock();
    if (!synced) {
        // Not on disk for sure: none of them counts as kept.
        ServiceFactory::debug(QStringLiteral("ArrivalJournal: sync failed: ") + QString::fromLocal8Bit(strerror(syncErrno)));
        for (int &slot : placed) {
            if (slot < 0)
                continue;
            if (heldSlots[size_t(slot)]) {
                heldSlots[size_t(slot)] = false;
                --heldCount;
            }
            slot = -1;
        }
    }
    return placed;
}

bool ArrivalJournal::replace(int slot, const LFTAG_INFO &tag)
{
    QMutexLocker syncLock(&syncMutex);
    QMutexLocker lock(&mutex);
    if (fd < 0 || slot < 0 || slot >= slotCount || !heldSlots[size_t(slot)])
        return false;
    // The reading it stands in for keeps its place in the order: the one
    // in the slot gives its sequence.
    QByteArray current(kSlotBytes, kEmpty);
    HeldSlot held;
    const bool known = ::pread(fd, current.data(), size_t(kSlotBytes), off_t(slot) * kSlotBytes) == kSlotBytes
        && parseHeld(current, slot, &held);
    const QByteArray bytes = slotOf(tag, known ? held.sequence : nextSequence);
    if (bytes.isEmpty())
        return false;
    if (!known)
        ++nextSequence;
    // One write of the whole slot: before the sync lands the slot holds
    // the old reading or the new one (or, torn, neither, as a reading in
    // memory only would be lost).
    if (::pwrite(fd, bytes.constData(), size_t(bytes.size()), off_t(slot) * kSlotBytes) != ssize_t(bytes.size())) {
        ServiceFactory::debug(QStringLiteral("ArrivalJournal: write failed in slot ") + QString::number(slot));
        return false;
    }
    const int syncFd = fd;
    lock.unlock();
    const bool synced = ::fdatasync(syncFd) == 0;
    if (!synced)
        ServiceFactory::debug(QStringLiteral("ArrivalJournal: sync failed: ") + QString::fromLocal8Bit(strerror(errno)));
    return synced;
}

void ArrivalJournal::markDone(int slot)
{
    QMutexLocker lock(&mutex);
    if (fd < 0 || slot < 0 || slot >= slotCount || !heldSlots[size_t(slot)])
        return;
    if (::pwrite(fd, &kDone, 1, off_t(slot) * kSlotBytes) != 1) {
        ServiceFactory::debug(QStringLiteral("ArrivalJournal: write failed in slot ") + QString::number(slot));
        return; // replayed at the next start, and not stored twice
    }
    heldSlots[size_t(slot)] = false;
    --heldCount;
}

int ArrivalJournal::takeFreeSlot()
{
    if (heldCount >= slotCount)
        return -1;
    // Onwards from the last slot taken, so that a slot just done is not
    // written again at once.
    for (int i = 0; i < slotCount; ++i) {
        const int slot = (cursor + i) % slotCount;
        if (!heldSlots[size_t(slot)]) {
            cursor = (slot + 1) % slotCount;
            return slot;
        }
    }
    return -1;
}

bool ArrivalJournal::allocate(int count)
{
    const int rc = ::posix_fallocate(fd, 0, off_t(count) * kSlotBytes);
    if (rc != 0) {
        if (!roomRefused)
            ServiceFactory::debug(QStringLiteral("ArrivalJournal: no room for %1 slots: %2")
                                      .arg(count)
                                      .arg(QString::fromLocal8Bit(strerror(rc))));
        roomRefused = true;
        return false;
    }
    roomRefused = false;
    if (count > slotCount) {
        slotCount = count;
        heldSlots.resize(size_t(slotCount), false);
    }
    return true;
}
