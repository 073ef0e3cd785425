#include "dbreader.h"
#include "filefaults.h"
#include "modulepeerprocess.h"
#include "programprocess.h"
#include "testroot.h"

#include "core/version.h"
#include "storage/storage.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kStartMs = 15000;
constexpr int kStoreMs = 30000;
// Each more ring of a burst, fetched or stored, even in a sanitizer build.
constexpr int kStoreEachMs = 10;
constexpr int kRingsBetweenReads = 100;
constexpr int kGpioRf = 40;
// Presenting a ring to the clock's stamp: the next poll (100 ms) and the
// fetch, with room for a loaded host.
constexpr qint64 kStampSlackMs = 3000;
// A burst the clock reads within a poll or two of each ring, however loaded
// the host.
constexpr int kPollBurstRings = 50;
const char kHeldLine[] = "MainWindow: Arrivals cannot be stored";
const char kFillerName[] = "filler";

QString ringOf(int i)
{
    return QStringLiteral("F%1").arg(i, 7, 10, QLatin1Char('0'));
}

// Fills the file system of folder to the last byte.
bool fill(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(kFillerName));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray chunk(4096, 'x');
    while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

enum class Fault { FullDisk, ReadOnlyFolder, ImmutableIndex, ImmutableLog };
// How the program ends while readings are held: not at all, by the close
// command, or cut off (SIGKILL, as a power cut ends it).
enum class Restart { None, Close, Cut };
// What is wrong with the database when the program starts.
enum class Broken { CorruptHeader, DirectoryInPlace, ReadOnlyFolder };

// An unprivileged user: root ignores the permissions of a folder.
constexpr uint kNobody = 65534;
constexpr int kHeaderBytes = 16;
constexpr int kBrokenRings = 3;

QByteArray md5Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
}

// Hands the folder's tree to a user, as a device gives its program its files.
bool chownTree(const QString &folder, uint uid, uint gid)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    bool ok = ::lchown(QFile::encodeName(folder).constData(), uid, gid) == 0;
    while (it.hasNext())
        ok = ::lchown(QFile::encodeName(it.next()).constData(), uid, gid) == 0 && ok;
    return ok;
}

// The pseudo-terminal behind a serial node of the root, opened by anyone.
bool openToAll(const TestRoot &root, const QString &node)
{
    const QString target = QFileInfo(root.path(node)).canonicalFilePath();
    return !target.isEmpty() && ::chmod(QFile::encodeName(target).constData(), 0666) == 0;
}

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Restart)
Q_DECLARE_METATYPE(Broken)

// No arrival is lost when the database cannot be written: the program with
// the module peer as a process, its working folder on a small tmpfs that the
// test fills (or makes read-only by a bind mount) during a burst of rings, or
// its log or the log's index made immutable. The program lives on, every
// ring ends stored once, with the time it was read and in the order it was
// presented, once writing works again, across a restart or a cut too; the
// screen says meanwhile how many arrivals are held. A database that is
// broken when the program starts (a corrupt file, a folder in its place, a
// folder the program may not write) does not silence the clock either: the
// rings are held, the program closes as usual, the file is left as it was,
// and once it is mended the next start stores them.
class TestFullDisk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void burst_heldThenStoredWithReadingTimes_data();
    void burst_heldThenStoredWithReadingTimes();
    void brokenAtStart_ringsHeldClosedThenStored_data();
    void brokenAtStart_ringsHeldClosedThenStored();

private:
    bool mountsAllowed = false;
    QString noMounts;
};

void TestFullDisk::initTestCase()
{
    // The test's mounts live in a mount namespace of this process's own
    // (and its children's): the host never sees them.
    mountsAllowed = FileFaults::privateMounts(&noMounts);
}

void TestFullDisk::burst_heldThenStoredWithReadingTimes_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("rings");
    QTest::addColumn<Restart>("restart");
    QTest::newRow("disk full, 50 rings") << Fault::FullDisk << 50 << Restart::None;
    QTest::newRow("disk full, restart while full") << Fault::FullDisk << 10 << Restart::Close;
    // More than the held-arrivals file's least room: the room it keeps for
    // the loft's pigeons takes them all.
    QTest::newRow("disk full, 5000 rings, cut while full") << Fault::FullDisk << 5000 << Restart::Cut;
    QTest::newRow("folder read-only, 10 rings") << Fault::ReadOnlyFolder << 10 << Restart::None;
    // The log's shared index, which SQLite maps into memory, made immutable
    // (as root may): a store into it used to end the program with SIGBUS at
    // the next commit, and the close's checkpoint too.
    QTest::newRow("index immutable, 10 rings") << Fault::ImmutableIndex << 10 << Restart::None;
    QTest::newRow("index immutable, restart while immutable") << Fault::ImmutableIndex << 10 << Restart::Close;
    // The log itself immutable: its writes fail as errors, as they always did.
    QTest::newRow("log immutable, 10 rings") << Fault::ImmutableLog << 10 << Restart::None;
}

void TestFullDisk::burst_heldThenStoredWithReadingTimes()
{
    QFETCH(Fault, fault);
    QFETCH(int, rings);
    QFETCH(Restart, restart);
    if (!mountsAllowed)
        QSKIP(qPrintable(QStringLiteral("a private tmpfs needs mount rights: ") + noMounts));
    TestRoot root(2);
    root.setGpio(kGpioRf, 0);
    // No upgrade notice: the error boxes are what this test waits for.
    root.writeFile(QStringLiteral("/app/brellium/version"), QByteArray(ProgramVersion::kText));
    const QByteArray work = QFile::encodeName(root.workDir());
    // An immutable file stays on the root's own file system: on a tmpfs a
    // mapped page of an immutable file is written all the same.
    const bool onTmpfs = fault == Fault::FullDisk || fault == Fault::ReadOnlyFolder;
    if (onTmpfs)
        QVERIFY(::mount("tmpfs", work.constData(), "tmpfs", 0, "size=8m") == 0);
    const QString immutable = root.workDir() + QLatin1Char('/')
        + QLatin1String(fault == Fault::ImmutableLog ? Storage::kWalFile : Storage::kShmFile);
    bool faulted = false;
    const auto mend = [&] {
        if (!faulted)
            return true;
        QString why;
        if (fault == Fault::FullDisk)
            faulted = !QFile::remove(root.workDir() + QLatin1Char('/') + QLatin1String(kFillerName));
        else if (fault == Fault::ReadOnlyFolder)
            faulted = !FileFaults::unmount(root.workDir());
        else
            faulted = !FileFaults::setImmutable(immutable, false, &why);
        return !faulted;
    };
    const auto unmount = qScopeGuard([&] {
        mend();
        if (faulted && fault == Fault::ReadOnlyFolder)
            ::umount2(work.constData(), MNT_DETACH);
        if (onTmpfs)
            ::umount2(work.constData(), MNT_DETACH);
    });

    // The loft is there when the clock starts, which counts it then (and as
    // pigeons are registered on it) to keep room for their arrivals. The
    // database is made by the clock's own storage code, on the tmpfs.
    root.activate();
    Storage::init();
    Storage::destroy();
    DbReader db(root.workDir() + QLatin1Char('/') + QLatin1String(Storage::kDatabaseFile));
    QVERIFY(db.exec(QStringLiteral("BEGIN")));
    for (int i = 0; i < rings; ++i) {
        const QString assocNum = QStringLiteral("NL-%1").arg(i);
        QVERIFY(db.exec(QStringLiteral("insert into Pigeon(AssocNum,EringNum) values('%1','%2')").arg(assocNum, ringOf(i))));
        QVERIFY(db.exec(QStringLiteral("insert into Record(AssocNum,EringNum,RaceCode,MarkTime) values('%1','%2','train',0)")
                            .arg(assocNum, ringOf(i))));
    }
    QVERIFY(db.exec(QStringLiteral("COMMIT")));
    db.close();

    ModulePeerProcess peer(root);
    QVERIFY(peer.start());
    ProgramProcess program(root);
    QVERIFY(program.start());
    QTRY_VERIFY_WITH_TIMEOUT(peer.stat(QStringLiteral("exchange")) >= 3, kStartMs);

    QString why;
    if (fault == Fault::FullDisk) {
        faulted = fill(root.workDir());
        QVERIFY(faulted);
    } else if (fault == Fault::ReadOnlyFolder) {
        faulted = FileFaults::bindReadOnly(root.workDir(), &why);
        QVERIFY2(faulted, qPrintable(why));
    } else {
        // The program has them open by now: it read the loft at its start.
        faulted = FileFaults::setImmutable(immutable, true, &why);
        if (!faulted)
            QSKIP(qPrintable(QStringLiteral("no immutable files here: ") + why));
    }

    // The burst: each ring presented, with the host time around it.
    QList<QPair<qint64, qint64>> presented;
    // When every ring was seen held: each was read (and stamped) by then.
    qint64 allHeldMs = 0;
    int version = 0; // the module's tag version once the last ring is in its list
    for (int i = 0; i < rings; ++i) {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const QString answer = peer.order(QStringLiteral("tag ") + ringOf(i));
        QVERIFY2(answer.startsWith(QLatin1String("ok tag version ")), qPrintable(ringOf(i) + QLatin1String(": ") + answer));
        version = answer.section(QLatin1Char(' '), 3, 3).toInt();
        presented.append(qMakePair(before, QDateTime::currentMSecsSinceEpoch()));
        // The peer and the program write a line of record now and then: read
        // as they come, or a full pipe would stop them in mid-burst.
        if (i % kRingsBetweenReads == kRingsBetweenReads - 1)
            QCoreApplication::processEvents();
    }
    // Every fault holds every ring in the file, and the box follows the
    // count: the disk has no room, the log cannot be written, or its index
    // cannot (the folder read-only above the files the program holds open,
    // or the index itself immutable), so no commit can be made.
    const QByteArray all = kHeldLine + QByteArray(": ") + QByteArray::number(rings) + " held.";
    // Waited for with the event loop running, so that the peer's record of
    // the clock's fetches is read meanwhile: a full pipe would stop it.
    QTRY_VERIFY2_WITH_TIMEOUT(program.output().contains(all) || !program.running(),
                              program.output().right(3000).constData(), kStoreMs + rings * kStoreEachMs);
    QVERIFY2(program.running(), program.output().right(3000).constData());
    QVERIFY2(program.output().contains(all), program.output().right(3000).constData());
    allHeldMs = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(!program.output().contains("in memory only"));
    // The count shows a reading as soon as it is handed in, while it is
    // still being written to the file; the module is told only once every
    // one is there, and only then may the power go.
    QTRY_VERIFY2_WITH_TIMEOUT(peer.stat(QStringLiteral("clockTagVersion")) >= version,
                              program.output().right(3000).constData(), kStoreMs);

    if (restart != Restart::None) {
        if (restart == Restart::Close)
            QVERIFY2(program.close(ProgramProcess::kCloseLimitMs), program.output().constData());
        else
            program.cut();
        QVERIFY2(program.endedNormally() || restart == Restart::Cut, program.output().right(3000).constData());
        QVERIFY(program.start());
        // Still unwritable: the held readings come back from the journal and
        // are held again, and the screen says so.
        QTRY_VERIFY2_WITH_TIMEOUT(program.output().contains("PigeonBo: held reading replayed"),
                                  program.output().right(3000).constData(), kStartMs);
        QTRY_VERIFY2_WITH_TIMEOUT(program.output().contains(kHeldLine), program.output().right(3000).constData(),
                                  kStoreMs + rings * kStoreEachMs);
    }

    QVERIFY(mend());
    const auto stored = [&db] {
        const int n = db.value(QStringLiteral("select count(*) from Record where BackTimeEring<>0")).toInt();
        db.close();
        return n;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(stored() == rings, program.output().right(3000).constData(),
                              kStoreMs + rings * kStoreEachMs);

    const QList<QVariantList> rows =
        db.rows(QStringLiteral("select EringNum,BackTimeEring,BackOrder from Record where BackTimeEring<>0 "
                               "order by BackOrder"));
    QCOMPARE(db.value(QStringLiteral("select count(*) from Log where LogType=1")).toInt(), rings);
    db.close();
    QCOMPARE(rows.size(), rings);
    for (int i = 0; i < rings; ++i) {
        const QVariantList &row = rows.at(i);
        QCOMPARE(row.at(0).toString(), ringOf(i)); // the order presented
        QCOMPARE(row.at(2).toInt(), i + 1);
        const qint64 time = row.at(1).toLongLong();
        // A ring that lands while others are held is read at the next poll,
        // as with none held. Only a burst of thousands, presented faster than
        // a loaded host fetches it, is read behind its presentation, by
        // seconds; a ring held keeps the time it was read either way, before
        // all were seen held, not the time it is stored.
        const qint64 latest = rings > kPollBurstRings ? qMax(presented.at(i).second + kStampSlackMs, allHeldMs)
                                                      : presented.at(i).second + kStampSlackMs;
        QVERIFY2(time >= presented.at(i).first && time <= latest,
                 qPrintable(QStringLiteral("%1: %2 not in %3..%4")
                                .arg(ringOf(i))
                                .arg(time)
                                .arg(presented.at(i).first)
                                .arg(presented.at(i).second)));
    }
    QVERIFY2(program.close(ProgramProcess::kCloseLimitMs), program.output().constData());
    QVERIFY(peer.quit());
}

void TestFullDisk::brokenAtStart_ringsHeldClosedThenStored_data()
{
    QTest::addColumn<Broken>("broken");
    QTest::newRow("corrupt header") << Broken::CorruptHeader;
    QTest::newRow("directory in place of the file") << Broken::DirectoryInPlace;
    QTest::newRow("folder read-only to the program") << Broken::ReadOnlyFolder;
}

void TestFullDisk::brokenAtStart_ringsHeldClosedThenStored()
{
    QFETCH(Broken, broken);
    if (broken == Broken::ReadOnlyFolder && ::geteuid() != 0)
        QSKIP("the program runs as another user only when the test runs as root");
    TestRoot root(2);
    root.setGpio(kGpioRf, 0);
    root.writeFile(QStringLiteral("/app/brellium/version"), QByteArray(ProgramVersion::kText));
    const QString file = root.workDir() + QLatin1Char('/') + QLatin1String(Storage::kDatabaseFile);
    ModulePeerProcess peer(root);
    QVERIFY(peer.start());

    // A clock that worked: its database made, a few pigeons, closed cleanly.
    ProgramProcess program(root);
    QVERIFY(program.start());
    QTRY_VERIFY_WITH_TIMEOUT(peer.stat(QStringLiteral("exchange")) >= 3, kStartMs);
    {
        DbReader db(file);
        for (int i = 0; i < kBrokenRings; ++i) {
            const QString assocNum = QStringLiteral("NL-%1").arg(i);
            QVERIFY(db.exec(QStringLiteral("insert into Pigeon(AssocNum,EringNum) values('%1','%2')")
                                .arg(assocNum, ringOf(i))));
            QVERIFY(db.exec(QStringLiteral("insert into Record(AssocNum,EringNum,RaceCode,MarkTime) "
                                           "values('%1','%2','train',0)")
                                .arg(assocNum, ringOf(i))));
        }
        db.close();
    }
    QVERIFY2(program.close(ProgramProcess::kCloseLimitMs), program.output().constData());

    // Broken while the clock was off.
    QByteArray header;
    QByteArray brokenMd5;
    const QString kept = file + QStringLiteral(".kept");
    if (broken == Broken::CorruptHeader) {
        QFile db(file);
        QVERIFY(db.open(QIODevice::ReadWrite));
        header = db.read(kHeaderBytes);
        QVERIFY(db.seek(0));
        QCOMPARE(db.write(QByteArray(kHeaderBytes, 'X')), qint64(kHeaderBytes));
        db.close();
        brokenMd5 = md5Of(file);
    } else if (broken == Broken::DirectoryInPlace) {
        QVERIFY(QFile::rename(file, kept));
        QVERIFY(QDir().mkdir(file));
    } else {
        QVERIFY(chownTree(root.root(), kNobody, kNobody));
        QVERIFY(openToAll(root, QStringLiteral("/dev/ttyS3")));
        QVERIFY(QFile::setPermissions(root.workDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                          | QFileDevice::ReadOther | QFileDevice::ExeOther));
        brokenMd5 = md5Of(file);
        program.setUser(kNobody, kNobody);
    }

    // The clock starts all the same: it says what is wrong, reads the rings
    // and holds them in its file with their times, and closes as usual.
    QVERIFY(program.start());
    QVERIFY2(peer.waitForPolls(3, kStartMs, &program), program.output().constData());
    QVERIFY2(program.waitForOutput("main: database error: ", kStartMs), program.output().constData());
    QVERIFY2(program.waitForOutput("MainWindow: The database cannot be used:", kStartMs),
             program.output().constData());
    QList<QPair<qint64, qint64>> presented;
    for (int i = 0; i < kBrokenRings; ++i) {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(peer.order(QStringLiteral("tag ") + ringOf(i)).startsWith(QLatin1String("ok")));
        presented.append(qMakePair(before, QDateTime::currentMSecsSinceEpoch()));
    }
    const QByteArray held = kHeldLine + QByteArray(": ") + QByteArray::number(kBrokenRings) + " held.";
    QVERIFY2(program.waitForOutput(held, kStoreMs), program.output().right(3000).constData());
    QVERIFY2(program.close(ProgramProcess::kCloseLimitMs), program.output().constData());
    QVERIFY2(program.endedNormally(), program.output().right(3000).constData());
    QVERIFY(!program.output().contains("in memory only"));

    // Nothing was made over the broken file, nor in its place.
    if (broken == Broken::DirectoryInPlace) {
        QVERIFY(QFileInfo(file).isDir());
        QVERIFY(QDir(file).isEmpty());
    } else {
        QCOMPARE(md5Of(file), brokenMd5);
    }

    // Mended: the next start stores the held rings, with their reading times.
    if (broken == Broken::CorruptHeader) {
        QFile db(file);
        QVERIFY(db.open(QIODevice::ReadWrite));
        QCOMPARE(db.write(header), qint64(kHeaderBytes));
        db.close();
    } else if (broken == Broken::DirectoryInPlace) {
        QVERIFY(QDir().rmdir(file));
        QVERIFY(QFile::rename(kept, file));
    } else {
        QVERIFY(QFile::setPermissions(root.workDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                          | QFileDevice::ExeOther));
    }
    QVERIFY(program.start());
    DbReader db(file);
    const auto stored = [&db] {
        const int n = db.value(QStringLiteral("select count(*) from Record where BackTimeEring<>0")).toInt();
        db.close();
        return n;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(stored() == kBrokenRings, program.output().right(3000).constData(), kStoreMs);
    const QList<QVariantList> rows =
        db.rows(QStringLiteral("select EringNum,BackTimeEring from Record where BackTimeEring<>0 order by BackOrder"));
    QCOMPARE(db.value(QStringLiteral("select count(*) from Log where LogType=1")).toInt(), kBrokenRings);
    db.close();
    QCOMPARE(rows.size(), kBrokenRings);
    for (int i = 0; i < kBrokenRings; ++i) {
        QCOMPARE(rows.at(i).at(0).toString(), ringOf(i));
        const qint64 time = rows.at(i).at(1).toLongLong();
        QVERIFY(time >= presented.at(i).first && time <= presented.at(i).second + kStampSlackMs);
    }
    QVERIFY2(program.close(ProgramProcess::kCloseLimitMs), program.output().constData());
    QVERIFY(peer.quit());
}

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
