#include "race/arrivaljournal.h"

#include "core/servicefactory.h"

#include <QByteArray>
#include <QList>

#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One slot: a state byte, the fields as text, a checksum, padded with blanks
// and ended by a line feed, so that the file can be read by eye.
constexpr int kSlotBytes = 96;
constexpr char kEmpty = '\0';
constexpr char kHeld = 'H';
constexpr char kDone = 'D';

QByteArray fieldsOf(const LFTAG_INFO &tag)
{
    // Ring and uid are hex digits (the engine takes no other ring); an empty
    // uid is written as "-" so that every field is one word.
    return tag.eRing.toLatin1() + ' ' + QByteArray::number(tag.randNum) + ' '
        + (tag.uid.isEmpty() ? QByteArray("-") : tag.uid.toLatin1()) + ' ' + QByteArray::number(tag.stored) + ' '
        + QByteArray::number(tag.time);
}

QByteArray checksumOf(const QByteArray &fields)
{
    return QByteArray::number(qChecksum(fields), 16).rightJustified(4, '0');
}

// A slot's reading, or false for a slot that is empty, done, torn or damaged.
bool parseHeld(const QByteArray &slot, LFTAG_INFO *tag)
{
    if (slot.isEmpty() || slot.at(0) != kHeld)
        return false;
    const QList<QByteArray> words = slot.mid(1).simplified().split(' ');
    if (words.size() != 6 || words.at(5) != checksumOf(words.mid(0, 5).join(' ')))
        return false;
    bool ok[3] = {};
    tag->eRing = QString::fromLatin1(words.at(0));
    tag->randNum = words.at(1).toInt(&ok[0]);
    tag->uid = words.at(2) == "-" ? QString() : QString::fromLatin1(words.at(2));
    tag->stored = words.at(3).toInt(&ok[1]);
    tag->time = words.at(4).toLongLong(&ok[2]);
    return ok[0] && ok[1] && ok[2];
}

} // namespace

ArrivalJournal::ArrivalJournal(int roomSlots)
    : baseSlots(qMax(1, roomSlots))
{
}

ArrivalJournal::~ArrivalJournal()
{
    close();
}

bool ArrivalJournal::open(QList<QPair<int, LFTAG_INFO>> *held)
{
    close();
    fd = ::open(kFileName, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        ServiceFactory::debug(QStringLiteral("ArrivalJournal: cannot open ") + QLatin1String(kFileName));
        close();
        return false;
    }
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
    nextSlot = 0;
    heldCount = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        const QByteArray bytes = content.mid(slot * kSlotBytes, kSlotBytes);
        if (bytes.at(0) != kEmpty)
            nextSlot = slot + 1;
        LFTAG_INFO tag;
        if (parseHeld(bytes, &tag)) {
            held->append(qMakePair(slot, tag));
            ++heldCount;
        }
    }
    if (heldCount == 0)
        nextSlot = 0;
    // Room ahead, taken now while the disk has it.
    if (slotCount < nextSlot + baseSlots)
        allocate(nextSlot + baseSlots);
    return true;
}

bool ArrivalJournal::isOpen() const
{
    return fd >= 0;
}

void ArrivalJournal::close()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    slotCount = 0;
}

int ArrivalJournal::capacity() const
{
    return slotCount;
}

int ArrivalJournal::append(const LFTAG_INFO &tag)
{
    if (fd < 0)
        return -1;
    // Grown before the room runs out, while the disk may still have some.
    if (slotCount - nextSlot < baseSlots / 2)
        allocate(slotCount + baseSlots);
    if (nextSlot >= slotCount)
        return -1;
    const QByteArray fields = fieldsOf(tag);
    QByteArray bytes = kHeld + fields + ' ' + checksumOf(fields);
    if (bytes.size() >= kSlotBytes)
        return -1;
    bytes = bytes.leftJustified(kSlotBytes - 1, ' ') + '\n';
    const int slot = nextSlot;
    if (!writeSlot(slot, bytes))
        return -1;
    ++nextSlot;
    ++heldCount;
    return slot;
}

void ArrivalJournal::markDone(int slot)
{
    if (fd < 0 || slot < 0 || slot >= slotCount)
        return;
    if (!writeSlot(slot, QByteArray(1, kDone)))
        return;
    // Nothing held any more: the slots are used again from the start.
    if (--heldCount <= 0) {
        heldCount = 0;
        nextSlot = 0;
    }
}

bool ArrivalJournal::allocate(int room)
{
    const int rc = ::posix_fallocate(fd, 0, off_t(room) * kSlotBytes);
    if (rc != 0) {
        if (!roomRefused)
            ServiceFactory::debug(QStringLiteral("ArrivalJournal: no room for %1 slots: %2")
                                      .arg(room)
                                      .arg(QString::fromLocal8Bit(strerror(rc))));
        roomRefused = true;
        return false;
    }
    roomRefused = false;
    slotCount = qMax(slotCount, room);
    return true;
}

bool ArrivalJournal::writeSlot(int slot, const QByteArray &bytes)
{
    const off_t offset = off_t(slot) * kSlotBytes;
    if (::pwrite(fd, bytes.constData(), size_t(bytes.size()), offset) != ssize_t(bytes.size())
        || ::fdatasync(fd) != 0) {
        ServiceFactory::debug(QStringLiteral("ArrivalJournal: write failed in slot ") + QString::number(slot));
        return false;
    }
    return true;
}
