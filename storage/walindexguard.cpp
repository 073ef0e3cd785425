#include "storage/walindexguard.h"

#include "core/servicefactory.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// SQLite's lock slots in the index: 0 the write lock, 1 the checkpoint's,
// 2 recovery's, from 3 on the readers' marks. Refused, the first three fail
// their operation at once as a read-only file does (the writer's busy wait
// would only stall the caller); a mark refused is busy, as when other
// readers hold it, and the reader goes on with an older one.
constexpr int kFirstReadMarkSlot = 3;

constexpr char kIndexSuffix[] = "-shm";

// What this process has mapped of one index file: SQLite's unix layer maps
// it once per process, for all of its connections.
struct MappedIndex
{
    dev_t device = 0;
    ino_t inode = 0;
    // Mapped so far: a shorter file faults where the mapping lies past its end.
    sqlite3_int64 bytes = 0;
    // Database files of this process that mapped it; 0 while none has.
    int users = 0;
    // The last check refused it (logged once per change).
    bool refused = false;
};

std::mutex &indexesMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unordered_map<std::string, MappedIndex> &indexes()
{
    static std::unordered_map<std::string, MappedIndex> map;
    return map;
}

enum class Kind { Database, Log, Other };

// The file as SQLite holds it: this header, then the default layer's own.
struct GuardFile
{
    sqlite3_file base;
    // The database's path (SQLite keeps the name it opened a file with
    // until it closes it); null for files of no database.
    const char *database;
    Kind kind;
    // This database file has mapped the index.
    bool mapped;
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

sqlite3_vfs *baseVfs = nullptr;
sqlite3_vfs guardVfs;

GuardFile *guardOf(sqlite3_file *f)
{
    return reinterpret_cast<GuardFile *>(f);
}

sqlite3_file *realOf(sqlite3_file *f)
{
    return guardOf(f)->real();
}

std::string indexPathOf(const char *database)
{
    return std::string(database) + kIndexSuffix;
}

// Why the index file at path cannot take the stores of a mapping as mapped
// records it, or of a first mapping (mapped null); empty when it can.
QString whyUnwritable(const std::string &path, const MappedIndex *mapped)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Not there yet: SQLite creates it. Gone while mapped: another
        // process would make a new one and no longer see this one's writes.
        return mapped ? QStringLiteral("removed: ") + QString::fromLocal8Bit(std::strerror(errno)) : QString();
    }
    if (mapped && (st.st_dev != mapped->device || st.st_ino != mapped->inode))
        return QStringLiteral("replaced by another file");
    if (mapped && st.st_size < mapped->bytes)
        return QStringLiteral("cut short to %1 bytes").arg(st.st_size);
    // The kernel's own answer for this file and this mount: immutable
    // (EPERM), a read-only file system (EROFS), no permission (EACCES).
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

// Logs when an index turns unwritable, and when it can be written again.
void noteState(const std::string &path, const QString &why)
{
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(indexesMutex());
        MappedIndex &index = indexes()[path];
        changed = index.refused != !why.isEmpty();
        index.refused = !why.isEmpty();
        if (index.users == 0 && !index.refused)
            indexes().erase(path);
    }
    if (!changed)
        return;
    const QString name = QString::fromLocal8Bit(path.c_str());
    if (why.isEmpty())
        ServiceFactory::debug(QStringLiteral("Storage: the index ") + name + QStringLiteral(" can be written again"));
    else
        ServiceFactory::debug(QStringLiteral("Storage: the index ") + name + QStringLiteral(" cannot be written (")
                              + why + QStringLiteral("): writes are refused until it can"));
}

// True when no connection of this process maps database's index, or the
// mapped file can take the stores SQLite makes next.
bool storesSafe(const char *database)
{
    if (!database)
        return true;
    const std::string path = indexPathOf(database);
    MappedIndex mapped;
    {
        std::lock_guard<std::mutex> lock(indexesMutex());
        const auto found = indexes().find(path);
        if (found == indexes().end() || found->second.users == 0)
            return true;
        mapped = found->second;
    }
    const QString why = whyUnwritable(path, &mapped);
    noteState(path, why);
    return why.isEmpty();
}

// A database file's stores follow only while it maps the index; a log's
// only ever do.
bool fileStoresSafe(GuardFile *file)
{
    if (file->kind == Kind::Database)
        return !file->mapped || storesSafe(file->database);
    if (file->kind == Kind::Log)
        return storesSafe(file->database);
    return true;
}

bool indexMappedHere(const std::string &path)
{
    std::lock_guard<std::mutex> lock(indexesMutex());
    const auto found = indexes().find(path);
    return found != indexes().end() && found->second.users > 0;
}

void noteMapped(GuardFile *file, const std::string &path, sqlite3_int64 bytes)
{
    std::lock_guard<std::mutex> lock(indexesMutex());
    MappedIndex &index = indexes()[path];
    if (!file->mapped) {
        if (index.users == 0) {
            // SQLite's layer has just opened it by this path.
            struct stat st {};
            if (::stat(path.c_str(), &st) == 0) {
                index.device = st.st_dev;
                index.inode = st.st_ino;
            }
            index.bytes = 0;
        }
        ++index.users;
        file->mapped = true;
    }
    index.bytes = std::max(index.bytes, bytes);
}

void noteUnmapped(GuardFile *file)
{
    if (!file->mapped)
        return;
    file->mapped = false;
    std::lock_guard<std::mutex> lock(indexesMutex());
    const auto found = indexes().find(indexPathOf(file->database));
    if (found != indexes().end() && --found->second.users <= 0)
        indexes().erase(found);
}

int guardClose(sqlite3_file *f)
{
    noteUnmapped(guardOf(f));
    return realOf(f)->pMethods->xClose(realOf(f));
}

int guardRead(sqlite3_file *f, void *buffer, int amount, sqlite3_int64 offset)
{
    return realOf(f)->pMethods->xRead(realOf(f), buffer, amount, offset);
}

int guardWrite(sqlite3_file *f, const void *buffer, int amount, sqlite3_int64 offset)
{
    // The log's frames, or a checkpoint's pages: the index is written next.
    if (!fileStoresSafe(guardOf(f)))
        return SQLITE_IOERR_WRITE;
    return realOf(f)->pMethods->xWrite(realOf(f), buffer, amount, offset);
}

int guardTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    if (!fileStoresSafe(guardOf(f)))
        return SQLITE_IOERR_TRUNCATE;
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}

int guardSync(sqlite3_file *f, int flags)
{
    // A commit's or a checkpoint's last call before it writes the index.
    if (!fileStoresSafe(guardOf(f)))
        return SQLITE_IOERR_FSYNC;
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}

int guardFileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}

int guardLock(sqlite3_file *f, int lock)
{
    // The last connection closing takes the database's exclusive lock, and
    // then checkpoints writing the index without locking it: busy, it closes
    // without the checkpoint, leaving the log for the next opening.
    GuardFile *file = guardOf(f);
    if (lock == SQLITE_LOCK_EXCLUSIVE && file->kind == Kind::Database && !fileStoresSafe(file))
        return SQLITE_BUSY;
    return realOf(f)->pMethods->xLock(realOf(f), lock);
}

int guardUnlock(sqlite3_file *f, int lock)
{
    return realOf(f)->pMethods->xUnlock(realOf(f), lock);
}

int guardCheckReservedLock(sqlite3_file *f, int *out)
{
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}

int guardFileControl(sqlite3_file *f, int op, void *arg)
{
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}

int guardSectorSize(sqlite3_file *f)
{
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}

int guardDeviceCharacteristics(sqlite3_file *f)
{
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}

int guardShmMap(sqlite3_file *f, int region, int regionBytes, int extend, void volatile **out)
{
    GuardFile *file = guardOf(f);
    if (!file->database)
        return realOf(f)->pMethods->xShmMap(realOf(f), region, regionBytes, extend, out);
    const std::string path = indexPathOf(file->database);
    if (!file->mapped && !indexMappedHere(path)) {
        const QString why = whyUnwritable(path, nullptr);
        noteState(path, why);
        if (!why.isEmpty()) {
            *out = nullptr;
            return SQLITE_IOERR_SHMOPEN;
        }
    }
    const int rc = realOf(f)->pMethods->xShmMap(realOf(f), region, regionBytes, extend, out);
    if (rc == SQLITE_OK)
        noteMapped(file, path, *out ? sqlite3_int64(region + 1) * regionBytes : 0);
    return rc;
}

int guardShmLock(sqlite3_file *f, int offset, int n, int flags)
{
    // Every store into the index is made under an exclusive lock of it.
    if ((flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE) && !fileStoresSafe(guardOf(f)))
        return offset < kFirstReadMarkSlot ? SQLITE_READONLY : SQLITE_BUSY;
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}

void guardShmBarrier(sqlite3_file *f)
{
    realOf(f)->pMethods->xShmBarrier(realOf(f));
}

int guardShmUnmap(sqlite3_file *f, int deleteFlag)
{
    const int rc = realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag);
    noteUnmapped(guardOf(f));
    return rc;
}

int guardFetch(sqlite3_file *f, sqlite3_int64 offset, int amount, void **out)
{
    return realOf(f)->pMethods->xFetch(realOf(f), offset, amount, out);
}

int guardUnfetch(sqlite3_file *f, sqlite3_int64 offset, void *p)
{
    return realOf(f)->pMethods->xUnfetch(realOf(f), offset, p);
}

// One table per version of the layer below, so that SQLite calls only what
// that file has.
const sqlite3_io_methods kMethods[] = {
    {1, guardClose, guardRead, guardWrite, guardTruncate, guardSync, guardFileSize, guardLock, guardUnlock,
     guardCheckReservedLock, guardFileControl, guardSectorSize, guardDeviceCharacteristics, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {2, guardClose, guardRead, guardWrite, guardTruncate, guardSync, guardFileSize, guardLock, guardUnlock,
     guardCheckReservedLock, guardFileControl, guardSectorSize, guardDeviceCharacteristics, guardShmMap,
     guardShmLock, guardShmBarrier, guardShmUnmap, nullptr, nullptr},
    {3, guardClose, guardRead, guardWrite, guardTruncate, guardSync, guardFileSize, guardLock, guardUnlock,
     guardCheckReservedLock, guardFileControl, guardSectorSize, guardDeviceCharacteristics, guardShmMap,
     guardShmLock, guardShmBarrier, guardShmUnmap, guardFetch, guardUnfetch},
};

int guardOpen(sqlite3_vfs *, const char *name, sqlite3_file *f, int flags, int *outFlags)
{
    GuardFile *file = guardOf(f);
    file->base.pMethods = nullptr;
    file->database = nullptr;
    file->kind = Kind::Other;
    file->mapped = false;
    if (name && (flags & SQLITE_OPEN_MAIN_DB)) {
        file->kind = Kind::Database;
        file->database = name;
    } else if (name && (flags & SQLITE_OPEN_WAL)) {
        file->kind = Kind::Log;
        file->database = sqlite3_filename_database(name);
    }
    const int rc = baseVfs->xOpen(baseVfs, name, file->real(), flags, outFlags);
    // Methods only where the file below has them: SQLite then closes
    // exactly what was opened.
    if (const sqlite3_io_methods *below = file->real()->pMethods)
        file->base.pMethods = &kMethods[std::clamp(below->iVersion, 1, 3) - 1];
    return rc;
}

int guardDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    return baseVfs->xDelete(baseVfs, name, syncDir);
}

int guardAccess(sqlite3_vfs *, const char *name, int flags, int *out)
{
    return baseVfs->xAccess(baseVfs, name, flags, out);
}

int guardFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return baseVfs->xFullPathname(baseVfs, name, size, out);
}

void *guardDlOpen(sqlite3_vfs *, const char *name)
{
    return baseVfs->xDlOpen(baseVfs, name);
}

void guardDlError(sqlite3_vfs *, int size, char *out)
{
    baseVfs->xDlError(baseVfs, size, out);
}

void (*guardDlSym(sqlite3_vfs *, void *handle, const char *symbol))(void)
{
    return baseVfs->xDlSym(baseVfs, handle, symbol);
}

void guardDlClose(sqlite3_vfs *, void *handle)
{
    baseVfs->xDlClose(baseVfs, handle);
}

int guardRandomness(sqlite3_vfs *, int size, char *out)
{
    return baseVfs->xRandomness(baseVfs, size, out);
}

int guardSleep(sqlite3_vfs *, int microseconds)
{
    return baseVfs->xSleep(baseVfs, microseconds);
}

int guardCurrentTime(sqlite3_vfs *, double *out)
{
    return baseVfs->xCurrentTime(baseVfs, out);
}

int guardGetLastError(sqlite3_vfs *, int size, char *out)
{
    return baseVfs->xGetLastError(baseVfs, size, out);
}

int guardCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *out)
{
    return baseVfs->xCurrentTimeInt64(baseVfs, out);
}

int guardSetSystemCall(sqlite3_vfs *, const char *name, sqlite3_syscall_ptr call)
{
    return baseVfs->xSetSystemCall(baseVfs, name, call);
}

sqlite3_syscall_ptr guardGetSystemCall(sqlite3_vfs *, const char *name)
{
    return baseVfs->xGetSystemCall(baseVfs, name);
}

const char *guardNextSystemCall(sqlite3_vfs *, const char *name)
{
    return baseVfs->xNextSystemCall(baseVfs, name);
}

} // namespace

void WalIndexGuard::install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        baseVfs = sqlite3_vfs_find(nullptr);
        if (!baseVfs) {
            ServiceFactory::debug(QStringLiteral("WalIndexGuard::install: no file system layer"));
            return;
        }
        // Only the calls the layer below has (its version says which).
        guardVfs = sqlite3_vfs{};
        guardVfs.iVersion = std::min(baseVfs->iVersion, 3);
        guardVfs.szOsFile = int(sizeof(GuardFile)) + baseVfs->szOsFile;
        guardVfs.mxPathname = baseVfs->mxPathname;
        guardVfs.zName = "brellium-walindexguard";
        guardVfs.xOpen = guardOpen;
        guardVfs.xDelete = guardDelete;
        guardVfs.xAccess = guardAccess;
        guardVfs.xFullPathname = guardFullPathname;
        guardVfs.xDlOpen = baseVfs->xDlOpen ? guardDlOpen : nullptr;
        guardVfs.xDlError = baseVfs->xDlError ? guardDlError : nullptr;
        guardVfs.xDlSym = baseVfs->xDlSym ? guardDlSym : nullptr;
        guardVfs.xDlClose = baseVfs->xDlClose ? guardDlClose : nullptr;
        guardVfs.xRandomness = guardRandomness;
        guardVfs.xSleep = guardSleep;
        guardVfs.xCurrentTime = guardCurrentTime;
        guardVfs.xGetLastError = guardGetLastError;
        if (guardVfs.iVersion >= 2)
            guardVfs.xCurrentTimeInt64 = baseVfs->xCurrentTimeInt64 ? guardCurrentTimeInt64 : nullptr;
        if (guardVfs.iVersion >= 3) {
            guardVfs.xSetSystemCall = baseVfs->xSetSystemCall ? guardSetSystemCall : nullptr;
            guardVfs.xGetSystemCall = baseVfs->xGetSystemCall ? guardGetSystemCall : nullptr;
            guardVfs.xNextSystemCall = baseVfs->xNextSystemCall ? guardNextSystemCall : nullptr;
        }
        const int rc = sqlite3_vfs_register(&guardVfs, 1);
        if (rc != SQLITE_OK)
            ServiceFactory::debug(QStringLiteral("WalIndexGuard::install: ") + QString::fromUtf8(sqlite3_errstr(rc)));
    });
}
