/*
 * Each test lays down the kLoft rows through StorageFixture, drives Storage::instance(), and
 * compares the fixture's dump before and after. runOperation maps a name to one compound
 * operation, with the clock fixed at kClockMs. The failing-statement test calls it in process,
 * while BRELLIUM_POWERCUT_TEST_MAIN lets a child process call it for the power cuts, whose rows
 * come from compoundOperations. The PC-filter test checks which raw conditions are refused with an
 * error code and which run, and that the connection still serves plain queries afterwards.
 */
#include "core/platform.h"
#include "core/vexexception.h"
#include "storage/loftinfo.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"

#include "errorcode.h"
#include "powercut.h"
#include "storagefixture.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

// Safe SQL and all-or-nothing writes: hostile values through every operation
// that takes one, compound operations failing or cut off at every statement,
// and compound operations running while another thread stores arrivals.

namespace {

// A fixed clock reading in milliseconds, returned by the clock hook so that every run writes the
// same time.
constexpr qint64 kClockMs = 1700000000000LL;

// The loft every atomicity case starts from: A ringed and basketed in R1,
// B ringed after a training flight, C without a ring.
const char *const kLoft[] = {
    "insert into Pigeon(AssocNum,EringNum,Uid,Color) values('A','RA','UA','blue'),('B','RB','UB','red'),('C','',NULL,'')",
    "insert into Record(AssocNum,EringNum,RaceCode,MarkTime,BackTimeEring,MarkAuthKey) values"
    "('A','RA','R1',100,200,'K'),('B','RB','train',0,300,NULL),('C','','',0,0,NULL)",
    "insert into Race(RaceCode) values('R1')",
    "insert into Nomination(Id,AssocNum,RaceCode,Nom) values(null,'A','R1',1)",
    "insert into APPPARAMS(id,val) values('k','old')",
    "insert into Log(LogId,LogType,LogTime,LogInfo) values(null,4,1,'{}')",
};

// A failed insert marks the test failed but returns only from this helper.
void buildLoft(const StorageFixture &db)
{
    for (const char *sql : kLoft)
        QVERIFY(db.exec(QLatin1String(sql)));
}

// The compound operations under test, by name, so that a child process can
// run them too.
void runOperation(const QString &name)
{
    // The club time that assignments write must be the same in every run.
    Platform::setSystemClock([] { return kClockMs; });
    Storage *s = Storage::instance();
    // N with ring RN is not in the loft, so this takes the path that inserts a pigeon and its
    // record.
    if (name == QLatin1String("savePigeon-new")) {
        PigeonInfo p;
        p.assocNum = QStringLiteral("N");
        p.eringNum = QStringLiteral("RN");
        s->savePigeon(&p);
    } else if (name == QLatin1String("savePigeon-update")) {
        // A exists, so changing its colour takes the update path.
        QSharedPointer<PigeonInfo> p = s->findPigeonById(QStringLiteral("A"));
        p->color = QStringLiteral("white");
        s->savePigeon(p.data());
    } else if (name == QLatin1String("deletePigeon")) {
        s->deletePigeon(QStringLiteral("A"));
    } else if (name == QLatin1String("assignPigeon")) {
        // C has no ring in the loft, so the assignment gives one to a pigeon that has none.
        s->assignPigeon(QStringLiteral("C"), QStringLiteral("RC"), QStringLiteral("UC"));
    } else if (name == QLatin1String("unassignPigeon")) {
        s->unassignPigeon(QStringLiteral("A"));
    } else if (name == QLatin1String("setParam")) {
        s->setParam(QStringLiteral("k"), QStringLiteral("new"));
    } else if (name == QLatin1String("formatDevice")) {
        s->formatDevice(QStringLiteral("L2"), QStringLiteral("pw"));
    } else if (name == QLatin1String("resetTrainRecords")) {
        s->resetTrainRecords();
    } else if (name == QLatin1String("init")) {
        Storage::init();
    }
}

// One power-cut row per name: every name runOperation knows except init.
QStringList compoundOperations()
{
    return {QStringLiteral("savePigeon-new"), QStringLiteral("savePigeon-update"), QStringLiteral("deletePigeon"),
            QStringLiteral("assignPigeon"),   QStringLiteral("unassignPigeon"),    QStringLiteral("setParam"),
            QStringLiteral("formatDevice"),   QStringLiteral("resetTrainRecords")};
}

} // namespace

class TestStorageSafety : public QObject
{
    Q_OBJECT
private slots:
    void hostileValue_data();
    void hostileValue();
    void failingStatement_changesNothing_data();
    void failingStatement_changesNothing();
    void powerCut_allOrNothing_data();
    void powerCut_allOrNothing();
    void compoundOperation_whileArrivalsAreCommitted();
    void pcFilter_readsOnlyItsOwnTable_data();
    void pcFilter_readsOnlyItsOwnTable();
};

void TestStorageSafety::hostileValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("quote") << QStringLiteral("O'Brien");
    QTest::newRow("always true") << QStringLiteral("x' OR '1'='1");
    QTest::newRow("second statement") << QStringLiteral("x'; delete from Record; --");
    QTest::newRow("placeholders") << QStringLiteral("%1%2:AssocNum?");
    QTest::newRow("non-ASCII") << QStringLiteral("Łódź-ñ-中文-\U0001F54A");
    QTest::newRow("backslash and double quote") << QStringLiteral("a\\\"b\\'");
    // 9999 quotes and a z, 10000 characters in all.
    QTest::newRow("10000 characters") << QString(9999, QLatin1Char('\'')) + QLatin1Char('z');
}

void TestStorageSafety::hostileValue()
{
    QFETCH(QString, value);
    StorageFixture db;
    buildLoft(db);
    Storage *s = Storage::instance();
    const QString before = db.dump();

    // Look-ups and writes that find nothing change nothing and find nothing.
    QVERIFY(s->findPigeonById(value).isNull());
    QVERIFY(s->findPigeonIdByEringNum(value).isNull());
    QVERIFY(!s->checkDuplicateEringNum(value, value));
    QVERIFY(s->findRecordById(value).isNull());
    QVERIFY(s->findRecordByEring(value).isNull());
    QVERIFY(s->findRecordsByRaceCode(value, QString()).isEmpty());
    QCOMPARE(s->getMarkedPigeonCount(value), 0);
    QCOMPARE(s->getBackedPigeonCount(value), 0);
    QVERIFY(s->queryPigeons(QStringLiteral("AssocNum=") + Storage::quoted(value)).isEmpty());
    QVERIFY(s->queryRecords(QStringLiteral("EringNum=") + Storage::quoted(value), QString()).isEmpty());
    QCOMPARE(s->queryRecordsCount(QStringLiteral("RaceCode=") + Storage::quoted(value)), 0);
    QVERIFY(s->getParam(value).isEmpty());
    // The value is taken as a table name, and no table by that name may be found.
    QVERIFY(!s->findTable(value));
    s->resetRaceRecords(value);
    s->deletePigeon(value);
    s->modifyRecords(QStringLiteral("NeedSms=1"), QStringLiteral("AssocNum=") + Storage::quoted(value));
    // Assigning or unassigning a missing pigeon must throw rather than act on some other row.
    for (bool assign : {true, false}) {
        try {
            if (assign)
                s->assignPigeon(value, value, value);
            else
                s->unassignPigeon(value);
            QFAIL("a pigeon that does not exist was found");
        } catch (const VexException &e) {
            QCOMPARE(e.getErrorMessage(), QStringLiteral("Pigeon not exists!"));
        }
    }
    // Every call above found nothing, so the dump is unchanged.
    QCOMPARE(db.dump(), before);

    // Stored and found exactly, without touching the other rows.
    PigeonInfo pigeon;
    pigeon.assocNum = value;
    pigeon.eringNum = value;
    pigeon.color = value;
    // Saving the pigeon also creates its record, which is found next by the same value used as
    // ring.
    s->savePigeon(&pigeon);
    QCOMPARE(s->findPigeonById(value)->color, value);
    QCOMPARE(s->findPigeonIdByEringNum(value), value);
    QVERIFY(!s->checkDuplicateEringNum(value, value));
    QCOMPARE(s->queryPigeons(QStringLiteral("AssocNum=") + Storage::quoted(value)).size(), 1);
    QSharedPointer<PigeonRecord> record = s->findRecordByEring(value);
    QVERIFY(record);
    QCOMPARE(record->assocNum, value);
    record->raceCode = value;
    record->markTime = 7;
    record->backTimeEring = 8;
    record->uidBack = value;
    s->saveRecord(record.data());
    QCOMPARE(s->findRecordsByRaceCode(value, QString()).size(), 1);
    QCOMPARE(s->findRecordById(value)->uidBack, value);
    QCOMPARE(s->getMarkedPigeonCount(value), 1);
    QCOMPARE(s->getBackedPigeonCount(value), 1);
    QCOMPARE(s->queryRecordsCount(QStringLiteral("RaceCode=") + Storage::quoted(value)), 1);
    // Resetting clears the marking, so the marked count drops to 0, but the record keeps its race
    // code.
    s->resetRaceRecords(value);
    QCOMPARE(s->getMarkedPigeonCount(value), 0);
    QCOMPARE(s->findRecordById(value)->raceCode, value);
    s->unassignPigeon(value);
    // After unassigning, assigning the value again returns the pigeon with that uid.
    QCOMPARE(s->assignPigeon(value, value, value)->uid, value);
    s->setParam(value, value);
    QCOMPARE(s->getParam(value), value);
    s->deletePigeon(value);
    // The parameter is removed with raw SQL so the dump can match the starting one.
    QVERIFY(db.exec(QStringLiteral("delete from APPPARAMS where id=%1").arg(Storage::quoted(value))));
    QCOMPARE(db.dump(), before);

    LoftInfo loft;
    s->readLoftInfo(&loft);
    loft.ownerName = value;
    s->saveLoftInfo(&loft);
    s->readLoftInfo(&loft);
    QCOMPARE(loft.ownerName, value);
    // The value serves as both loft number and password, and exactly one Log row is present
    // afterwards.
    s->formatDevice(value, value);
    s->readLoftInfo(&loft);
    QCOMPARE(loft.loftNum, value);
    QCOMPARE(loft.password, value);
    QCOMPARE(db.value(QStringLiteral("select count(*) from Log")).toInt(), 1);
}

void TestStorageSafety::failingStatement_changesNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("table");
    QTest::newRow("savePigeon: record insert") << "savePigeon-new" << "INSERT" << "Record";
    QTest::newRow("savePigeon: pigeon update") << "savePigeon-update" << "UPDATE" << "Pigeon";
    QTest::newRow("deletePigeon: record delete") << "deletePigeon" << "DELETE" << "Record";
    QTest::newRow("assignPigeon: pigeon update") << "assignPigeon" << "UPDATE" << "Pigeon";
    QTest::newRow("unassignPigeon: pigeon update") << "unassignPigeon" << "UPDATE" << "Pigeon";
    QTest::newRow("setParam: insert") << "setParam" << "INSERT" << "APPPARAMS";
    // formatDevice is made to fail at two points: its delete from Nomination and its insert into
    // LOFTINFO.
    QTest::newRow("formatDevice: last delete") << "formatDevice" << "DELETE" << "Nomination";
    QTest::newRow("formatDevice: loft insert") << "formatDevice" << "INSERT" << "LOFTINFO";
    QTest::newRow("resetTrainRecords: update") << "resetTrainRecords" << "UPDATE" << "Record";
}

void TestStorageSafety::failingStatement_changesNothing()
{
    QFETCH(QString, operation);
    QFETCH(QString, kind);
    QFETCH(QString, table);
    StorageFixture db;
    buildLoft(db);
    QVERIFY(db.failOn(kind, table));
    const QString before = db.dump();
    try {
        // Called in process, so the exception reaches this test.
        runOperation(operation);
        QFAIL("the operation succeeded");
    } catch (const VexException &e) {
        // Checked with getErrorType rather than getErrorCode: every row's failure here has this
        // type.
        QCOMPARE(e.getErrorType(), 0x11000000);
    }
    QCOMPARE(db.dump(), before);
    // Nothing is left open: the next start and the next write work.
    QVERIFY(db.exec(QStringLiteral("drop trigger fail_%1_%2").arg(kind, table)));
    // Storage is destroyed and started again on the same database and then writes a parameter, so
    // neither the restart nor the write may be blocked by the failed operation.
    Storage::destroy();
    Storage::init();
    Storage::instance()->setParam(QStringLiteral("after"), QStringLiteral("1"));
}

void TestStorageSafety::powerCut_allOrNothing_data()
{
    QTest::addColumn<QString>("operation");
    for (const QString &operation : compoundOperations())
        QTest::newRow(qPrintable(operation)) << operation;
}

void TestStorageSafety::powerCut_allOrNothing()
{
    QFETCH(QString, operation);
    StorageFixture db;
    buildLoft(db);
    int cuts = 0;
    // After each cut the lambda checks that no pigeon is left without exactly one record.
    db.checkPowerCuts(operation, &cuts, [&db] { QCOMPARE(db.pigeonsWithoutOneRecord(), 0); });
    if (QTest::currentTestFailed())
        return;
    // At least three cut points were tried.
    QVERIFY(cuts >= 3);
}

void TestStorageSafety::compoundOperation_whileArrivalsAreCommitted()
{
    constexpr int kRinged = 200;
    constexpr int kArrivalRounds = 3;
    constexpr int kCompoundOperations = 40;
    constexpr int kThreadLimitMs = 60000;
    StorageFixture db;
    QVERIFY(db.exec(QStringLiteral("BEGIN")));
    // 200 pigeons, each with a record basketed in R1 at MarkTime 5, inserted in one transaction.
    for (int i = 0; i < kRinged; ++i) {
        QVERIFY(db.exec(QStringLiteral("insert into Pigeon(AssocNum,EringNum) values('P%1','R%1')").arg(i)));
        QVERIFY(db.exec(QStringLiteral("insert into Record(AssocNum,EringNum,RaceCode,MarkTime) values('P%1','R%1','R1',5)")
                            .arg(i)));
    }
    QVERIFY(db.exec(QStringLiteral("COMMIT")));

    // The service thread stores arrivals as the rings come in.
    std::atomic<int> writerFailures{0};
    QSemaphore arriving;
    // The writer makes 3 rounds of 200 arrivals, 600 saves in all, each setting its order from the
    // count of arrivals so far.
    std::unique_ptr<QThread> arrivals(QThread::create([&] {
        Storage *s = Storage::instance();
        for (int round = 0; round < kArrivalRounds; ++round) {
            for (int i = 0; i < kRinged; ++i) {
                try {
                    QSharedPointer<PigeonRecord> r = s->findRecordByEring(QStringLiteral("R%1").arg(i));
                    // Arrival times grow across rounds: in round 0 ring R0 gets 1000, and in round
                    // 2 ring R199 gets 1000 + 400 + 199 = 1599.
                    r->backTimeEring = 1000 + round * kRinged + i;
                    r->backOrder = s->queryRecordsCount(QStringLiteral("raceCode='R1' AND backTimeEring<>0")) + 1;
                    s->saveRecord(r.data());
                } catch (const VexException &) {
                    ++writerFailures;
                }
                // Released after the first arrival, so the main thread starts its operations while
                // the writer is still busy.
                if (round == 0 && i == 0)
                    arriving.release();
            }
        }
        Storage::destroy();
    }));
    arrivals->start();
    // Waits up to 60 s for the writer to have handled its first arrival.
    QVERIFY(arriving.tryAcquire(1, kThreadLimitMs));
    // Meanwhile a screen saves pigeons and starts training flights: each
    // reads, then writes, inside its transaction. Begun without the write
    // lock, some of them fail at once with "database is locked".
    int failures = 0;
    for (int n = 0; n < kCompoundOperations; ++n) {
        PigeonInfo p;
        p.assocNum = QStringLiteral("new%1").arg(n);
        p.eringNum = QStringLiteral("N%1").arg(n);
        try {
            Storage::instance()->savePigeon(&p);
            Storage::instance()->resetTrainRecords();
        } catch (const VexException &) {
            ++failures;
        }
    }
    QVERIFY(arrivals->wait(kThreadLimitMs));
    // Neither side may fail, every pigeon must still have one record, and all 200 records of R1
    // must have an arrival time.
    QCOMPARE(failures, 0);
    QCOMPARE(writerFailures.load(), 0);
    QCOMPARE(db.pigeonsWithoutOneRecord(), 0);
    QCOMPARE(db.value(QStringLiteral("select count(*) from Record where RaceCode='R1' and BackTimeEring<>0")).toInt(),
             kRinged);
}

void TestStorageSafety::pcFilter_readsOnlyItsOwnTable_data()
{
    QTest::addColumn<bool>("races");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("found"); // -1: refused
    // Eleven values after UNION SELECT, most of them the loft's Password column.
    const QString union11 = QStringLiteral(
        "0 UNION SELECT Password,Password,Password,1,1,Password,Password,1,1,Password,1 FROM loftinfo");
    QTest::newRow("pigeons: a plain condition") << false << QStringLiteral("AssocNum='A'") << 1;
    // Only B matches: its colour red lowers to a match for 'R%' because LIKE ignores ASCII case,
    // and no uid in the loft has 9 characters.
    QTest::newRow("pigeons: allowed functions")
        << false << QStringLiteral("lower(Color) like 'R%' or length(Uid)=9") << 1;
    // A and B have a ring and C has none, which gives 2.
    QTest::newRow("pigeons: subquery on the same table")
        << false << QStringLiteral("AssocNum in (select AssocNum from Pigeon where EringNum<>'')") << 2;
    // An empty filter selects all three pigeons.
    QTest::newRow("pigeons: empty, all") << false << QString() << 3;
    QTest::newRow("races: a plain condition") << true << QStringLiteral("RaceCode='R1'") << 1;
    QTest::newRow("UNION SELECT from loftinfo") << false << union11 << -1;
    QTest::newRow("subquery on another table")
        << false << QStringLiteral("AssocNum in (select AssocNum from Record)") << -1;
    QTest::newRow("subquery on the loft") << false << QStringLiteral("(select count(*) from LOFTINFO)>0") << -1;
    QTest::newRow("; DELETE") << false << QStringLiteral("1=1; DELETE FROM Pigeon") << -1;
    QTest::newRow("; DELETE, rest commented") << true << QStringLiteral("1=1; delete from race; --") << -1;
    QTest::newRow("ATTACH") << false << QStringLiteral("1=1; ATTACH DATABASE 'x.db' AS x") << -1;
    QTest::newRow("PRAGMA") << false << QStringLiteral("1=1; PRAGMA writable_schema=1") << -1;
    QTest::newRow("pragma table function")
        << false << QStringLiteral("AssocNum in (select name from pragma_table_info('LOFTINFO'))") << -1;
    QTest::newRow("load_extension") << false << QStringLiteral("load_extension('./x.so') is null") << -1;
    QTest::newRow("randomblob") << false << QStringLiteral("length(randomblob(100000000))>0") << -1;
    QTest::newRow("sqlite_master") << true << QStringLiteral("RaceCode in (select sql from sqlite_master)") << -1;
    // For the races query, Password is repeated 22 times after UNION SELECT.
    QTest::newRow("races: UNION SELECT from loftinfo")
        << true
        << QStringLiteral("0 UNION SELECT Password") + QStringLiteral(",Password").repeated(21)
            + QStringLiteral(" FROM loftinfo")
        << -1;
    // A plain-shaped condition on the pigeon table, expected to be refused at this size.
    QTest::newRow("10000 characters")
        << false << QStringLiteral("AssocNum='") + QString(9988, QLatin1Char('A')) + QStringLiteral("'") << -1;
    // Work without end or memory without bound, stopped by the guard's
    // limits rather than refused up front.
    QStringList aliases;
    QStringList years;
    for (char alias = 'a'; alias <= 't'; ++alias) {
        aliases << QStringLiteral("Pigeon ") + QLatin1Char(alias);
        years << QLatin1Char(alias) + QStringLiteral(".Year");
    }
    // Twenty copies of the three-row table give 3^20 = 3,486,784,401 combinations to search for a
    // sum of -1.
    QTest::newRow("the table joined with itself 20 times")
        << false
        << QStringLiteral("EXISTS (SELECT 1 FROM ") + aliases.join(QLatin1Char(',')) + QStringLiteral(" WHERE ")
            + years.join(QLatin1Char('+')) + QStringLiteral("=-1)")
        << -1;
    QString grown = QStringLiteral("AssocNum");
    // Seven nested replaces each turn one A into eight, so an A grows to 8^7 = 2,097,152
    // characters.
    for (int i = 0; i < 7; ++i)
        grown = QStringLiteral("replace(%1,'A','AAAAAAAA')").arg(grown);
    QTest::newRow("a text grown eight-fold seven times") << false << QStringLiteral("length(%1)>0").arg(grown) << -1;
    // The recursive CTE has no stop condition.
    QTest::newRow("recursive CTE")
        << false
        << QStringLiteral("AssocNum in (with recursive n(i) as (select 1 union all select i+1 from n) "
                          "select i from n)")
        << -1;
    // Asks for a blob of a billion bytes.
    QTest::newRow("zeroblob") << false << QStringLiteral("length(zeroblob(1000000000))>0") << -1;
    // Accepted: 300 underscores need at least 300 characters, more than any colour in the loft
    // has, so it matches none.
    QTest::newRow("long LIKE pattern")
        << false << QStringLiteral("Color like '%") + QStringLiteral("_%").repeated(300) + QStringLiteral("'") << 0;
}

// The PC's filter stays a raw condition, but can read only the table it
// filters and change nothing; a refused one fails as a failed statement
// does, and the connection serves the next query.
void TestStorageSafety::pcFilter_readsOnlyItsOwnTable()
{
    QFETCH(bool, races);
    QFETCH(QString, filter);
    QFETCH(int, found);
    StorageFixture db;
    buildLoft(db);
    // A known password in the loft row; the last check reads it back through readLoftInfo.
    QVERIFY(db.exec(QStringLiteral("update LOFTINFO set Password='s3cret'")));
    Storage *s = Storage::instance();
    const QString before = db.dump();
    int count = -1;
    QString message;
    // errorCodeOf runs the query and returns its error code, 0 when nothing was thrown, along with
    // the message.
    const int code = errorCodeOf(
        [&] {
            count = races ? int(s->queryRacesFiltered(filter).size()) : int(s->queryPigeonsFiltered(filter).size());
        },
        &message);
    if (found < 0) {
        // A refusal shares its top 24 bits with 0x11000000 but must differ in the low byte.
        QCOMPARE(code & 0xFFFFFF00, 0x11000000);
        QVERIFY(code != 0x11000000);
        QVERIFY(!message.isEmpty());
    } else {
        QCOMPARE(code, 0);
        QCOMPARE(count, found);
    }
    QCOMPARE(db.dump(), before);
    // The same connection serves the next query, unguarded ones included.
    QCOMPARE(s->queryPigeonsFiltered(QStringLiteral("AssocNum='B'")).size(), 1);
    QCOMPARE(s->queryRecordsCount(QStringLiteral("MarkTime<>0")), 1);
    LoftInfo loft;
    s->readLoftInfo(&loft);
    QCOMPARE(loft.password, QStringLiteral("s3cret"));
}

// Builds main so that the binary can also be started as the child that runs one operation by name.
BRELLIUM_POWERCUT_TEST_MAIN(TestStorageSafety, runOperation)
#include "tst_storage_safety.moc"
