#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/storage.h"

#include "core/vexexception.h"

#include "filefaults.h"
#include "storagefixture.h"

#include <QScopeGuard>
#include <QTest>

namespace {

enum class Unwritable { ImmutableIndex, ReadOnlyFolder };

constexpr int kPigeons = 2;
constexpr qint64 kArrivalMs = 1700003600000;

QString assocOf(int i)
{
    return QStringLiteral("NL-%1").arg(i);
}

// The loft's pigeons, each with its record.
void addPigeons()
{
    for (int i = 0; i < kPigeons; ++i) {
        PigeonInfo pigeon;
        pigeon.assocNum = assocOf(i);
        pigeon.eringNum = QStringLiteral("E%1").arg(i);
        Storage::instance()->savePigeon(&pigeon);
    }
}

// Pigeon i's arrival as the engine stores it.
bool storeArrival(int i)
{
    PigeonRecord record = *Storage::instance()->findRecordById(assocOf(i));
    record.backTimeEring = kArrivalMs + i;
    record.backOrder = i + 1;
    return Storage::instance()->saveArrival(&record);
}

// Makes the database unwritable under its open connections, and writable
// again as the scope ends (a second call is harmless).
class Fault
{
public:
    Fault(Unwritable faultKind, StorageFixture &db)
        : kind(faultKind)
        , folder(db.root().workDir())
        , index(db.databasePath() + QStringLiteral("-shm"))
    {
    }
    ~Fault() { undo(); }
    bool apply(QString *why)
    {
        active = kind == Unwritable::ImmutableIndex ? FileFaults::setImmutable(index, true, why)
                                                    : FileFaults::bindReadOnly(folder, why);
        return active;
    }
    bool undo()
    {
        if (!active)
            return true;
        QString why;
        active = !(kind == Unwritable::ImmutableIndex ? FileFaults::setImmutable(index, false, &why)
                                                      : FileFaults::unmount(folder));
        return !active;
    }

private:
    Unwritable kind;
    QString folder;
    QString index;
    bool active = false;
};

} // namespace

Q_DECLARE_METATYPE(Unwritable)

// A database whose write-ahead log's shared index (the -shm file SQLite maps
// into memory), or whose whole folder, can no longer be written while
// connections are open: every write fails as an error the caller can hold
// on to, reads go on, the process lives through closing and opening its
// connections meanwhile, and writing works again, with nothing committed
// before lost, as soon as the file can be written. (An index made immutable
// used to end the process with SIGBUS at the next commit, or at the close.)
class TestStorageUnwritable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void unwritable_writeFailsReadsGoOnThenStored_data();
    void unwritable_writeFailsReadsGoOnThenStored();
    void reopenedWhileUnwritable_storedOnceWritable_data();
    void reopenedWhileUnwritable_storedOnceWritable();

private:
    bool mountsAllowed = false;
    QString noMounts;
};

void TestStorageUnwritable::initTestCase()
{
    mountsAllowed = FileFaults::privateMounts(&noMounts);
}

void TestStorageUnwritable::unwritable_writeFailsReadsGoOnThenStored_data()
{
    QTest::addColumn<Unwritable>("kind");
    QTest::newRow("index immutable") << Unwritable::ImmutableIndex;
    QTest::newRow("folder remounted read-only") << Unwritable::ReadOnlyFolder;
}

void TestStorageUnwritable::unwritable_writeFailsReadsGoOnThenStored()
{
    QFETCH(Unwritable, kind);
    if (kind == Unwritable::ReadOnlyFolder && !mountsAllowed)
        QSKIP(qPrintable(QStringLiteral("a read-only bind needs mount rights: ") + noMounts));
    StorageFixture db;
    addPigeons();
    QVERIFY(storeArrival(0)); // the connection has mapped the index
    QCOMPARE(db.value(QStringLiteral("select count(*) from Record where BackTimeEring<>0")).toInt(), 1);

    Fault fault(kind, db);
    QString why;
    if (!fault.apply(&why))
        QSKIP(qPrintable(why));
    QVERIFY_THROWS_EXCEPTION(DBException, storeArrival(1));
    QVERIFY_THROWS_EXCEPTION(DBException, Storage::instance()->setParam(QStringLiteral("k"), QStringLiteral("v")));
    // Reads go on, on this connection and on another one.
    QCOMPARE(Storage::instance()->findRecordById(assocOf(0))->backTimeEring, kArrivalMs);
    QCOMPARE(Storage::instance()->findRecordById(assocOf(1))->backTimeEring, qint64(0));
    QCOMPARE(db.value(QStringLiteral("select count(*) from Record where BackTimeEring<>0")).toInt(), 1);

    QVERIFY(fault.undo());
    QVERIFY(storeArrival(1));
    Storage::instance()->setParam(QStringLiteral("k"), QStringLiteral("v"));
    QCOMPARE(Storage::instance()->getParam(QStringLiteral("k")), QStringLiteral("v"));
    QCOMPARE(db.value(QStringLiteral("select count(*) from Record where BackTimeEring<>0")).toInt(), kPigeons);
    QCOMPARE(db.value(QStringLiteral("select count(*) from Log where LogType=1")).toInt(), kPigeons);
}

void TestStorageUnwritable::reopenedWhileUnwritable_storedOnceWritable_data()
{
    unwritable_writeFailsReadsGoOnThenStored_data();
}

// The last connection of the process closes while the index cannot be
// written (SQLite checkpoints into the file then, writing the index without
// a lock), and a new one opens before it can: the commits before stay in the
// log, and the new connection writes once the file can be written.
void TestStorageUnwritable::reopenedWhileUnwritable_storedOnceWritable()
{
    QFETCH(Unwritable, kind);
    if (kind == Unwritable::ReadOnlyFolder && !mountsAllowed)
        QSKIP(qPrintable(QStringLiteral("a read-only bind needs mount rights: ") + noMounts));
    StorageFixture db;
    addPigeons();
    QVERIFY(storeArrival(0));

    Fault fault(kind, db);
    QString why;
    if (!fault.apply(&why))
        QSKIP(qPrintable(why));
    Storage::destroy();
    QVERIFY_THROWS_EXCEPTION(DBException, storeArrival(1));

    QVERIFY(fault.undo());
    QVERIFY(storeArrival(1));
    QCOMPARE(db.value(QStringLiteral("select count(*) from Record where BackTimeEring<>0")).toInt(), kPigeons);
    QCOMPARE(db.value(QStringLiteral("select count(*) from Log where LogType=1")).toInt(), kPigeons);
}

QTEST_GUILESS_MAIN(TestStorageUnwritable)
#include "tst_storage_unwritable.moc"
