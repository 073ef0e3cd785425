#include "device/modulelife.h"

#include "core/servicefactory.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kHeader[] = "brellium module life 1";
const char kCheckKey[] = "check";
// No record longer than a slot is one we wrote.
constexpr qint64 kMaxFileBytes = ModuleLife::kSlotBytes;

QByteArray wordOf(const QString &text)
{
    return text.isEmpty() ? QByteArray("-") : text.toLatin1();
}

QString textOf(const QByteArray &word)
{
    return word == "-" ? QString() : QString::fromLatin1(word);
}

QByteArray markLine(const char *key, const ModuleLife::Mark &mark)
{
    return QByteArray(key) + ' ' + wordOf(mark.eRing) + ' ' + wordOf(mark.uid) + ' ' + QByteArray::number(mark.randNum)
        + ' ' + wordOf(mark.extId) + ' ' + (mark.reserved.isEmpty() ? QByteArray("-") : mark.reserved.toHex()) + '\n';
}

bool parseMark(const QList<QByteArray> &words, ModuleLife::Mark *mark)
{
    if (words.size() != 6)
        return false;
    bool ok = false;
    mark->eRing = textOf(words.at(1));
    mark->uid = textOf(words.at(2));
    mark->randNum = words.at(3).toInt(&ok);
    mark->extId = textOf(words.at(4));
    mark->reserved = words.at(5) == "-" ? QByteArray() : QByteArray::fromHex(words.at(5));
    return ok;
}

QByteArray checkOf(const QByteArray &body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex().left(16);
}

} // namespace

bool ModuleLife::Mark::operator==(const Mark &other) const
{
    return eRing == other.eRing && uid == other.uid && randNum == other.randNum && extId == other.extId
        && reserved == other.reserved;
}

ModuleLife::Mark ModuleLife::markOf(const LFTAG_INFO &tag)
{
    return Mark{tag.eRing, tag.uid, tag.randNum, tag.extId, tag.reserved};
}

ModuleLife::ModuleLife(const QString &filePath)
    : path(filePath)
{
}

const ModuleLife::Record &ModuleLife::record() const
{
    return current;
}

void ModuleLife::load()
{
    current = Record();
    QFile file(path);
    if (file.exists()) {
        QByteArray text;
        if (file.open(QIODevice::ReadOnly))
            text = file.read(2 * kSlotBytes);
        file.close();
        for (int slot = 0; slot < 2; ++slot) {
            const Record candidate = decode(text.mid(slot * kSlotBytes, kSlotBytes));
            if (candidate.valid && (!current.valid || candidate.sequence > current.sequence))
                current = candidate;
        }
        if (!current.valid) {
            ServiceFactory::debug(QStringLiteral("ModuleLife: ") + path
                                  + QStringLiteral(" unreadable or damaged: the module's next list is read whole"));
        }
    }
    // Made now, while the disk has room: a disk that fills later still takes
    // every record.
    const char *failed = nullptr;
    const int fd = openWhole(&failed);
    if (fd >= 0)
        ::close(fd);
}

// The module answered a poll that holds version 0 with its id, its version
// and the count of its list. From version 0 a module that keeps every
// reading lists its whole life; one that lets go lists what it still holds:
// the readings past the last version it was sent. The clock sends a version
// only after recording it, and the version it sent before that is the one
// it held when the recorded one came, so such a module holds either the
// whole last batch (it never got the recorded version) or none of it.
// Hence, in the life recorded:
// - keeps: the handed-in readings are the first handedIn listed; the one at
//   handedIn - 1 is the last handed in, the one at 0 the life's first, and
//   the one at handedIn - batch the last batch's first;
// - lets go, batch still held: the batch is listed first, its first at 0
//   and its last at batch - 1;
// - lets go, batch dropped: what the clock fetched past the version on an
//   earlier connection of this run (not taken yet) is listed first; with
//   nothing such, everything listed is new, as in a new life.
// What was fetched from version 0 (no version taken in this life yet) is
// listed first from version 0 in either behaviour.
// Any other id, a version below the one taken, or no such match means a new
// life (or one of which the clock judged nothing listed): every listed
// reading is new. That costs this exchange and at most six getTags,
// however long the list.
//
// What this cannot tell apart: a new life whose readings at those places
// carry exactly what the recorded ones did (ring, uid, random number, extra
// id and, where the module fills them, its bytes 20-27). Where the module
// stamps its readings there, that cannot happen; where it does not, it takes
// the same pigeons, with the same random numbers, at the same places. A
// module that keeps its readings and whose life began and last ended with
// the same pigeon also matches "batch still held"; it is taken as keeping
// (the batch is still held only when the link failed, or the clock stopped,
// between recording a version and sending it), so the readings between are
// not handed in again with new times.
ModuleLife::Verdict ModuleLife::check(const QString &id, quint32 version, quint32 count, const TagAt &tagAt,
                                      const Pending &pending) const
{
    Verdict verdict;
    const Record &r = current;
    QHash<quint32, Mark> read;
    const auto at = [&read, &tagAt](quint32 index) {
        const auto found = read.constFind(index);
        if (found != read.cend())
            return found.value();
        const Mark mark = markOf(tagAt(index));
        read.insert(index, mark);
        return mark;
    };
    const quint32 fetched = quint32(pending.readings.size());
    const auto pendingListed = [&] {
        return fetched > 0 && pending.moduleId == id && count >= fetched
            && at(0) == markOf(pending.readings.first()) && at(fetched - 1) == markOf(pending.readings.last());
    };
    const bool recorded = r.valid && id == r.moduleId && version >= r.version;
    // Fetched from version 0 (nothing recorded yet, or a new life): listed
    // first from version 0 as long as the module lives on.
    if (pending.version == 0 && pendingListed()) {
        verdict.sameLife = true;
        verdict.keepsPending = true;
        return verdict;
    }
    if (!recorded)
        return verdict;
    // With nothing handed in there is nothing to recognise, and sending the
    // version recorded could make a new life's module drop readings.
    const bool keeps = r.handedIn > 0 && count >= r.handedIn && at(r.handedIn - 1) == r.last && at(0) == r.first
        && (r.batch == 0 || at(r.handedIn - r.batch) == r.batchFirst);
    const bool batchHeld = !keeps && r.batch > 0 && count >= r.batch && at(r.batch - 1) == r.last
        && at(0) == r.batchFirst;
    // A module that let go of the last batch lists first what was fetched
    // past it.
    const bool pendingFirst = !keeps && !batchHeld && pending.version == r.version && pendingListed();
    if (keeps || batchHeld || pendingFirst) {
        verdict.sameLife = true;
        verdict.held = r.version;
        verdict.handedListed = keeps ? r.handedIn : batchHeld ? r.batch : 0;
        verdict.keepsPending = pending.version == r.version;
    }
    return verdict;
}

ModuleLife::Verdict ModuleLife::check(const QString &id, quint32 version, quint32 count, const TagAt &tagAt) const
{
    return check(id, version, count, tagAt, Pending());
}

bool ModuleLife::take(const QString &id, quint32 heldVersion, quint32 newVersion, const QList<LFTAG_INFO> &fetched)
{
    // From version 0 the list starts with the life's first reading (a module
    // that let go of some was judged a new life, and counts from what it
    // listed, as it will list them again).
    const bool continues = heldVersion != 0 && current.valid && current.moduleId == id && heldVersion == current.version;
    Record next;
    next.valid = true;
    next.moduleId = id;
    next.version = newVersion;
    next.handedIn = (continues ? current.handedIn : 0) + quint32(fetched.size());
    next.batch = quint32(fetched.size());
    if (continues && current.handedIn > 0)
        next.first = current.first;
    else if (!fetched.isEmpty())
        next.first = markOf(fetched.first());
    if (!fetched.isEmpty()) {
        next.last = markOf(fetched.last());
        next.batchFirst = markOf(fetched.first());
    } else if (continues) {
        next.last = current.last;
    }
    next.sequence = current.sequence + 1;
    if (!save(next))
        return false;
    current = next;
    return true;
}

QByteArray ModuleLife::encode(const Record &record)
{
    QByteArray body = QByteArray(kHeader) + '\n';
    body += "sequence " + QByteArray::number(record.sequence) + '\n';
    body += "id " + wordOf(record.moduleId) + '\n';
    body += "version " + QByteArray::number(record.version) + '\n';
    body += "handed " + QByteArray::number(record.handedIn) + '\n';
    body += "batch " + QByteArray::number(record.batch) + '\n';
    body += markLine("first", record.first);
    body += markLine("last", record.last);
    body += markLine("batchfirst", record.batchFirst);
    return body + kCheckKey + ' ' + checkOf(body) + '\n';
}

ModuleLife::Record ModuleLife::decode(const QByteArray &slot)
{
    // A slot is padded with zero bytes after its check line.
    const QByteArray text = slot.left(slot.indexOf('\0') < 0 ? slot.size() : slot.indexOf('\0'));
    Record record;
    const qsizetype checkAt = text.lastIndexOf(QByteArray("\n") + kCheckKey + ' ');
    if (text.size() > kMaxFileBytes || checkAt < 0)
        return Record();
    const QByteArray body = text.left(checkAt + 1);
    if (text.mid(checkAt + 1).trimmed() != QByteArray(kCheckKey) + ' ' + checkOf(body))
        return Record();
    const QList<QByteArray> lines = body.trimmed().split('\n');
    if (lines.size() != 9 || lines.at(0) != kHeader)
        return Record();
    bool ok[5] = {false, false, false, false, false};
    const auto value = [&lines](int line, const char *key) {
        const QList<QByteArray> words = lines.at(line).split(' ');
        return words.size() == 2 && words.at(0) == key ? words.at(1) : QByteArray();
    };
    record.sequence = value(1, "sequence").toULongLong(&ok[4]);
    record.moduleId = textOf(value(2, "id"));
    record.version = value(3, "version").toUInt(&ok[0]);
    record.handedIn = value(4, "handed").toUInt(&ok[1]);
    record.batch = value(5, "batch").toUInt(&ok[2]);
    ok[3] = parseMark(lines.at(6).split(' '), &record.first) && parseMark(lines.at(7).split(' '), &record.last)
        && parseMark(lines.at(8).split(' '), &record.batchFirst);
    record.valid = ok[0] && ok[1] && ok[2] && ok[3] && ok[4] && !record.moduleId.isEmpty()
        && record.batch <= record.handedIn;
    return record.valid ? record : Record();
}

int ModuleLife::openWhole(const char **failed)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        *failed = "open";
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        *failed = "open";
        ::close(fd);
        return -1;
    }
    if (status.st_size >= 2 * kSlotBytes)
        return fd;
    // Both slots written out (not only reserved), and the new file's name
    // synced with its folder, so that no later write needs room.
    QByteArray whole(2 * kSlotBytes, '\0');
    if (status.st_size > 0) {
        const ssize_t got = ::pread(fd, whole.data(), size_t(status.st_size), 0);
        if (got != ssize_t(status.st_size))
            whole.fill('\0');
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    int dir = -1;
    if (::pwrite(fd, whole.constData(), size_t(whole.size()), 0) != ssize_t(whole.size()))
        *failed = "write";
    else if (::fsync(fd) != 0)
        *failed = "sync";
    else if ((dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) < 0 || ::fsync(dir) != 0)
        *failed = "folder sync";
    if (dir >= 0)
        ::close(dir);
    if (*failed) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool ModuleLife::save(const Record &next)
{
    // Into the slot of the older record: a power cut while it is written
    // leaves the newer one whole.
    QByteArray bytes = encode(next);
    const char *failed = bytes.size() > kSlotBytes ? "encode" : nullptr;
    int error = 0;
    const int fd = failed ? -1 : openWhole(&failed);
    if (fd < 0) {
        error = errno;
    } else {
        bytes = bytes.leftJustified(kSlotBytes, '\0');
        const off_t at = off_t(next.sequence % 2) * kSlotBytes;
        if (::pwrite(fd, bytes.constData(), size_t(bytes.size()), at) != ssize_t(bytes.size())) {
            failed = "write";
            error = errno;
        } else if (::fdatasync(fd) != 0) {
            failed = "sync";
            error = errno;
        }
        ::close(fd);
    }
    if (failed) {
        if (!saveRefused) {
            ServiceFactory::debug(QStringLiteral("ModuleLife: %1 of %2 failed: %3; the module's version is not taken")
                                      .arg(QLatin1String(failed), path, QString::fromLocal8Bit(strerror(error))));
        }
        saveRefused = true;
        return false;
    }
    if (saveRefused)
        ServiceFactory::debug(QStringLiteral("ModuleLife: ") + path + QStringLiteral(" written again"));
    saveRefused = false;
    return true;
}
