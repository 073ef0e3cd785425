#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/storage.h"

#include "storagefixture.h"

#include <QPair>
#include <QTest>

// The reads that give a screen a whole list in one statement give the rows
// and values the reads one pigeon or one race at a time gave, on lofts of
// every size and on rows no screen would write: pigeons without a record,
// records of no pigeon, race codes that differ only in case, hold a quote or
// are empty or NULL, marking times of 0 or of no number at all.

namespace {

enum class Loft { AllBasketed, Mixed, NoRecords };

// n pigeons NL-000000 ...; with AllBasketed every one basketed for R1, with
// Mixed spread over R1, R2, training, reset and broken records, some
// without a record and some home; with NoRecords no record at all.
void fillLoft(const StorageFixture &db, int pigeons, Loft loft)
{
    QVERIFY(db.exec(QStringLiteral("insert into Race(RaceCode,LiberTime,Valid) values('R1',1000,3),('R2',2000,1),"
                                   "('r1',3000,1),('R''Q',4000,1),('EMPTY',5000,1)")));
    if (pigeons == 0)
        return;
    const QString numbers = QStringLiteral("with recursive n(i) as (select 0 union all select i+1 from n where i<%1) ")
                                .arg(pigeons - 1);
    QVERIFY(db.exec(numbers
                    + QStringLiteral("insert into Pigeon(AssocNum,EringNum,Uid,Color,Year,Sex,RegNum,UpdateTime) "
                                     "select printf('NL-%06d',i),printf('E%07X',i),printf('U%d',i),"
                                     "case i%3 when 0 then 'blue' when 1 then 'red' else null end,2020+i%5,i%3,"
                                     "printf('REG%d',i),1700000000000+i from n")));
    if (loft == Loft::NoRecords)
        return;
    const QString race = loft == Loft::AllBasketed
        ? QStringLiteral("'R1'")
        : QStringLiteral("case i%7 when 1 then 'R2' when 2 then 'train' when 3 then null when 4 then '' "
                         "when 5 then 'r1' else 'R1' end");
    const QString mark = loft == Loft::AllBasketed ? QStringLiteral("1000+i")
                                                   : QStringLiteral("case when i%5=4 then 0 else 1000+i end");
    const QString skip = loft == Loft::AllBasketed ? QStringLiteral("") : QStringLiteral(" where i%13<>5");
    // Concatenated: the statement's own % signs are no placeholders.
    QVERIFY(db.exec(numbers + QStringLiteral("insert into Record(AssocNum,EringNum,RaceCode,MarkTime,BackTimeEring) "
                                             "select printf('NL-%06d',i),printf('E%07X',i),")
                    + race + QLatin1Char(',') + mark
                    + QStringLiteral(",case when i%3=0 then 5000+i else 0 end from n") + skip));
}

// Rows written by hand, as no screen writes them.
void addOddRows(const StorageFixture &db)
{
    const char *const pigeons[] = {"ODD-NOREC", "ODD-NULLRACE", "ODD-EMPTYRACE", "ODD-CASE",
                                   "ODD-TEXTMARK", "ODD-QUOTE", "ODD-NULLMARK", "ODD-HOMEONLY"};
    for (const char *assocNum : pigeons)
        QVERIFY(db.exec(QStringLiteral("insert into Pigeon(AssocNum,EringNum) values('%1','')").arg(QLatin1String(assocNum))));
    QVERIFY(db.exec(QStringLiteral(
        "insert into Record(AssocNum,RaceCode,MarkTime,BackTimeEring) values"
        "('ODD-NULLRACE',null,7,0),('ODD-EMPTYRACE','',7,8),('ODD-CASE','r1',7,8),('ODD-TEXTMARK','R1','x',8),"
        "('ODD-QUOTE','R''Q',7,8),('ODD-NULLMARK','R1',null,8),('ODD-HOMEONLY','R1',0,8),('ORPHAN','R1',7,8)")));
}

// Every field of each pigeon, in list order.
QStringList fields(const QList<QSharedPointer<PigeonInfo>> &pigeons)
{
    QStringList rows;
    for (const QSharedPointer<PigeonInfo> &p : pigeons) {
        rows << QStringList{p->assocNum, p->uid, p->eringNum, QString::number(p->valid), QString::number(p->test),
                            p->assocCode, p->color, QString::number(p->year), QString::number(p->sex), p->regNum,
                            QString::number(p->updateTime)}
                    .join(QLatin1Char('|'));
    }
    return rows;
}

// What the pigeon list read before: every pigeon of the search, then a
// look-up of its record each (null when it has none).
using PigeonAndRecord = QPair<QSharedPointer<PigeonInfo>, QSharedPointer<PigeonRecord>>;

QList<PigeonAndRecord> oneByOne(const QString &where)
{
    Storage *storage = Storage::instance();
    QList<PigeonAndRecord> rows;
    for (const QSharedPointer<PigeonInfo> &pigeon : storage->queryPigeons(where))
        rows << PigeonAndRecord{pigeon, storage->findRecordById(pigeon->assocNum)};
    return rows;
}

// And the pigeons it kept for a race's list.
QList<QSharedPointer<PigeonInfo>> markedFor(const QList<PigeonAndRecord> &rows, const QString &raceCode)
{
    QList<QSharedPointer<PigeonInfo>> marked;
    for (const PigeonAndRecord &row : rows) {
        if (row.second && row.second->markTime != 0 && row.second->raceCode == raceCode)
            marked << row.first;
    }
    return marked;
}

const QStringList kRaceCodes{QStringLiteral("R1"),    QStringLiteral("R2"),   QStringLiteral("r1"),
                             QStringLiteral("R'Q"),   QStringLiteral("EMPTY"), QStringLiteral("NONE"),
                             QStringLiteral("train"), QStringLiteral(""),     QString()};

} // namespace

class TestStorageListReads : public QObject
{
    Q_OBJECT
private slots:
    void lists_data();
    void lists();
    void texts_readAsTheDriverReadsThem_data();
    void texts_readAsTheDriverReadsThem();
};

void TestStorageListReads::lists_data()
{
    QTest::addColumn<int>("pigeons");
    QTest::addColumn<int>("loft");
    QTest::addColumn<bool>("odd");

    QTest::newRow("no pigeons") << 0 << int(Loft::AllBasketed) << false;
    QTest::newRow("one pigeon basketed") << 1 << int(Loft::AllBasketed) << false;
    QTest::newRow("one pigeon without a record") << 1 << int(Loft::NoRecords) << false;
    QTest::newRow("rows written by hand") << 0 << int(Loft::Mixed) << true;
    QTest::newRow("5,000 basketed for one race") << 5000 << int(Loft::AllBasketed) << false;
    QTest::newRow("5,000 mixed with rows by hand") << 5000 << int(Loft::Mixed) << true;
    QTest::newRow("20,000 mixed with rows by hand") << 20000 << int(Loft::Mixed) << true;
}

void TestStorageListReads::lists()
{
    QFETCH(int, pigeons);
    QFETCH(int, loft);
    QFETCH(bool, odd);

    StorageFixture db;
    fillLoft(db, pigeons, Loft(loft));
    if (odd)
        addOddRows(db);
    Storage *storage = Storage::instance();

    // The pigeon list of a race: as the search and the race give it.
    for (const QString &where : {QString(), QStringLiteral("(AssocNum like '%1%')")}) {
        const QList<PigeonAndRecord> rows = oneByOne(where);
        for (const QString &race : kRaceCodes)
            QCOMPARE(fields(storage->queryMarkedPigeons(where, race)), fields(markedFor(rows, race)));
    }
    if (Loft(loft) == Loft::AllBasketed)
        QCOMPARE(storage->queryMarkedPigeons(QString(), QStringLiteral("R1")).size(), qsizetype(pigeons));

    // The counts of a list of races, a code given twice and codes of no race
    // among them, in the order given.
    const QList<RaceCounts> counts = storage->queryRaceCounts(kRaceCodes + QStringList{QStringLiteral("R1")});
    QCOMPARE(counts.size(), kRaceCodes.size() + 1);
    for (int i = 0; i < counts.size(); ++i) {
        const QString code = i < kRaceCodes.size() ? kRaceCodes.at(i) : QStringLiteral("R1");
        QCOMPARE(counts.at(i).marked, storage->getMarkedPigeonCount(code));
        QCOMPARE(counts.at(i).arrived, storage->getBackedPigeonCount(code));
    }
    QVERIFY(storage->queryRaceCounts({}).isEmpty());

    QCOMPARE(storage->getPigeonCount(), int(storage->queryPigeons(QString()).size()));

    // The pigeons of a list's records, as the printed totals count them:
    // numbers of no pigeon (a record left without one), given twice, empty
    // or holding a quote among them.
    QStringList numbers;
    for (const QVariantList &row : db.rows(QStringLiteral("select AssocNum from Record order by rowid desc")))
        numbers << row.value(0).toString();
    numbers << QStringLiteral("NONE") << QStringLiteral("") << QStringLiteral("O'NE") << numbers.value(0);
    const QHash<QString, QSharedPointer<PigeonInfo>> found = storage->findPigeonsByIds(numbers);
    const auto listOf = [](const QSharedPointer<PigeonInfo> &pigeon) {
        return pigeon ? QList<QSharedPointer<PigeonInfo>>{pigeon} : QList<QSharedPointer<PigeonInfo>>{};
    };
    for (const QString &number : std::as_const(numbers))
        QCOMPARE(fields(listOf(found.value(number))), fields(listOf(storage->findPigeonById(number))));
    QVERIFY(storage->findPigeonsByIds({}).isEmpty());
}

void TestStorageListReads::texts_readAsTheDriverReadsThem_data()
{
    // SQL values, one pigeon each in list order: a list read shares a text
    // with the row before when it is the same, so neighbours matter.
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("plain, repeated and changed")
        << QStringList{QStringLiteral("'blue'"), QStringLiteral("'blue'"), QStringLiteral("'red'"), QStringLiteral("''"),
                       QStringLiteral("'blue'")};
    QTest::newRow("accents and other scripts")
        << QStringList{QStringLiteral("'M\u00fcller'"), QStringLiteral("'M\u00fcller'"), QStringLiteral("'M\u00ebller'"),
                       QStringLiteral("'\u9e3d\u5b50'"), QStringLiteral("'\U0001F54A'")};
    QTest::newRow("plain after other of the same length")
        << QStringList{QStringLiteral("'\u00e9'"), QStringLiteral("'e'"), QStringLiteral("'\u00e9'"), QStringLiteral("'e'")};
    QTest::newRow("control characters and NUL")
        << QStringList{QStringLiteral("char(127)"), QStringLiteral("'a'||char(0)||'b'"), QStringLiteral("char(1)"),
                       QStringLiteral("char(9)")};
    QTest::newRow("bytes that are no UTF-8")
        << QStringList{QStringLiteral("cast(x'80' as text)"), QStringLiteral("cast(x'c3' as text)"),
                       QStringLiteral("cast(x'ff41' as text)"), QStringLiteral("cast(x'eda080' as text)"),
                       QStringLiteral("cast(x'c0af' as text)")};
    QTest::newRow("numbers, bytes and NULL in a text column")
        << QStringList{QStringLiteral("42"), QStringLiteral("null"), QStringLiteral("4.5"), QStringLiteral("x'41'"),
                       QStringLiteral("'42'")};
}

void TestStorageListReads::texts_readAsTheDriverReadsThem()
{
    QFETCH(QStringList, stored);
    StorageFixture db;
    for (int i = 0; i < stored.size(); ++i) {
        QVERIFY(db.exec(QStringLiteral("insert into Pigeon(AssocNum,Color,RegNum) values('NL-%1',%2,%2)")
                            .arg(i)
                            .arg(stored.at(i))));
        QVERIFY(db.exec(QStringLiteral("insert into APPPARAMS(id,val) values('k%1',%2)").arg(i).arg(stored.at(i))));
    }
    const QList<QVariantList> byDriver = db.rows(QStringLiteral("select Color,RegNum from Pigeon order by AssocNum"));
    const QList<QSharedPointer<PigeonInfo>> pigeons = Storage::instance()->queryPigeons(QString());
    QCOMPARE(pigeons.size(), byDriver.size());
    for (int i = 0; i < pigeons.size(); ++i) {
        QCOMPARE(pigeons.at(i)->color, byDriver.at(i).at(0).toString());
        QCOMPARE(pigeons.at(i)->regNum, byDriver.at(i).at(1).toString());
        const QString key = QStringLiteral("k%1").arg(i);
        QCOMPARE(Storage::instance()->getParam(key),
                 db.value(QStringLiteral("select val from APPPARAMS where id='%1'").arg(key)).toString());
    }
}

QTEST_GUILESS_MAIN(TestStorageListReads)
#include "tst_storage_listreads.moc"
