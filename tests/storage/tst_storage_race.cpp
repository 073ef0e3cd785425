/*
 * Checks the race side of Storage on a fresh database per test: rows are laid down with raw SQL
 * through StorageFixture, then the singleton Storage::instance() is called, and its results are
 * read back through the fixture's value, rows and dump. Lists, pages and places follow liberation
 * time first and code second. A first save inserts and later saves rewrite every column, and
 * wrongly typed values or unreadable OtherData still load. runOperation is handed to
 * BRELLIUM_POWERCUT_TEST_MAIN so that a child process can run deleteRace while the power-cut test
 * cuts it off.
 */
#include "core/vexexception.h"
#include "storage/nomination.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"

#include "powercut.h"
#include "storagefixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

// Race storage: order and paging, active races, the first and later saves,
// the further-data text, and deleting a race with what hangs on it, all or
// nothing, whatever its code holds.

namespace {

// Keeps the list's order, so comparing against a QStringList checks both which races came back and
// their sequence.
QStringList codesOf(const QList<QSharedPointer<RaceInfo>> &races)
{
    QStringList codes;
    for (const auto &race : races)
        codes << race->raceCode;
    return codes;
}

// Writes a race row directly, without saveRace, so a test controls each column. The code goes
// through Storage::quoted so that codes holding quotes still form one literal, and exec's result
// is returned for the caller's QVERIFY.
bool insertRace(const StorageFixture &db, const QString &code, qint64 liberTime, int valid = 1,
                qint64 markReaderTime = 0)
{
    return db.exec(QStringLiteral("insert into Race(RaceCode,LiberTime,Valid,MarkReaderTime) values(%1,%2,%3,%4)")
                       .arg(Storage::quoted(code))
                       .arg(liberTime)
                       .arg(valid)
                       .arg(markReaderTime));
}

// Two races with basketed, arrived and unbasketed pigeons and nominations.
const char *const kTwoRaces[] = {
    "insert into Race(RaceCode,RaceName,LiberTime) values('R1','one',100),('R2','two',200)",
    "insert into Record(AssocNum,EringNum,RaceCode,UidMarked,RandNumMarked,UidBack,RandNumberBack,GpsValid,GpsOnLine,"
    "NeedSms,SmsSendState,UidUploadState,EringUploadState,BackOrder,BackTimeEring,BackTimeUid,BackHomeLat,BackHomeLon,"
    "MarkReaderId,MarkAuthKey,MarkTime) values"
    "('A','EA','R1','UA',11,'BA',21,1,1,1,1,1,1,1,1000,1001,5,6,'RDR','KA',500),"
    "('B','EB','R1','UB',12,'',0,0,0,0,0,0,0,0,0,0,0,0,'RDR','KB',501),"
    "('C','EC','R2','UC',13,'BC',23,1,0,1,0,1,0,1,2000,2001,7,8,'RDR','KC',502),"
    "('D','ED','',NULL,0,NULL,0,0,0,0,0,0,0,0,0,0,NULL,NULL,NULL,NULL,0)",
    "insert into Nomination(Id,AssocNum,RaceCode,Nom) values(null,'A','R1',1),(null,'B','R1',2),(null,'C','R2',1)",
};

// QVERIFY inside this void helper returns only from the helper: a failed insert marks the test
// failed, but the caller carries on with a partial loft.
void buildTwoRaces(const StorageFixture &db)
{
    for (const char *sql : kTwoRaces)
        QVERIFY(db.exec(QLatin1String(sql)));
}

// Renders one record as twenty space-separated cells in the select's order. NULL shows as the word
// and an empty text as nothing, so a record with an empty RaceCode starts with a space, as in " UA
// 11 ...". Anything but exactly one matching row gives "rows: n", so a failed comparison shows how
// many rows were found.
QString recordRow(const StorageFixture &db, const QString &assocNum)
{
    const QList<QVariantList> rows = db.rows(
        QStringLiteral("select RaceCode,UidMarked,RandNumMarked,UidBack,RandNumberBack,GpsValid,GpsOnLine,NeedSms,"
                       "SmsSendState,UidUploadState,EringUploadState,BackOrder,BackTimeEring,BackTimeUid,BackHomeLat,"
                       "BackHomeLon,MarkReaderId,MarkAuthKey,MarkTime,EringNum from Record where AssocNum=%1")
            .arg(Storage::quoted(assocNum)));
    if (rows.size() != 1)
        return QStringLiteral("rows: %1").arg(rows.size());
    QStringList cells;
    for (const QVariant &v : rows.first())
        cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
    return cells.join(QLatin1Char(' '));
}

// The operations the power-cut runner starts in a child process.
void runOperation(const QString &name)
{
    // Only deleteRace is known, and it always deletes R1, the race with two basketed pigeons that
    // buildTwoRaces lays down for the power-cut test; any other name does nothing.
    if (name == QLatin1String("deleteRace"))
        Storage::instance()->deleteRace(QStringLiteral("R1"));
}

} // namespace

// Each private slot is a test function; a slot ending in _data runs first and supplies the rows
// its namesake is run once for.
class TestStorageRace : public QObject
{
    Q_OBJECT
private slots:
    void queryRaces_liberationTimeThenCode();
    void getPageRaces_data();
    void getPageRaces();
    void getRacePlace_itsIndexInTheList();
    void queryActiveRaces_runningOrBasketing();
    void isRaceNomedById_data();
    void isRaceNomedById();
    void saveRace_firstInsertsThenUpdatesEveryColumn();
    void fetch_valueOfAnotherType_data();
    void fetch_valueOfAnotherType();
    void otherData_unreadable_data();
    void otherData_unreadable();
    void otherData_unknownKeysSurviveReadAndSave();
    void otherData_storedCompactWithKeysAscending();
    void hostileRaceCode_data();
    void hostileRaceCode();
    void deleteRace_freesRecordsAndNominationsOfThatRaceOnly();
    void deleteRace_failingStep_changesNothing_data();
    void deleteRace_failingStep_changesNothing();
    void deleteRace_powerCut_allOrNothing();
};

void TestStorageRace::queryRaces_liberationTimeThenCode()
{
    StorageFixture db;
    // Inserted as B, A, C, 0, so neither insertion order nor code order alone gives the expected
    // list.
    QVERIFY(insertRace(db, QStringLiteral("B"), 500));
    QVERIFY(insertRace(db, QStringLiteral("A"), 500));
    QVERIFY(insertRace(db, QStringLiteral("C"), 100));
    QVERIFY(insertRace(db, QStringLiteral("0"), 900));
    Storage *s = Storage::instance();
    // C has time 100, A and B share 500 and fall back to code order, and 0 comes last at 900
    // although its code sorts before every letter.
    QCOMPARE(codesOf(s->queryRaces(QString())), (QStringList{"C", "A", "B", "0"}));
    // The filter is a raw SQL condition; it keeps the two races at 500, still in code order.
    QCOMPARE(codesOf(s->queryRaces(QStringLiteral("LiberTime=500"))), (QStringList{"A", "B"}));
    QCOMPARE(s->getRacesCount(QString()), 4);
    QCOMPARE(s->getRacesCount(QStringLiteral("LiberTime=500")), 2);
    // A caller's malformed clause fails with the driver's error.
    try {
        // An incomplete condition reaches SQLite and must throw VexException with 0x11000001, a
        // code other than the 0x11000000 that the failed deletes below report.
        s->queryRaces(QStringLiteral("LiberTime="));
        QFAIL("a malformed clause was accepted");
    } catch (const VexException &e) {
        QCOMPARE(e.getErrorCode(), 0x11000001);
    }
}

void TestStorageRace::getPageRaces_data()
{
    QTest::addColumn<int>("races");
    QTest::addColumn<QStringList>("expected");
    QStringList eleventhToTwentieth;
    for (int i = 11; i <= 20; ++i)
        eleventhToTwentieth << QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0'));
    // With 25 races the page of ten after the first ten holds the 11th to the 20th; with 15 it
    // holds only R11 to R15; with 5 nothing lies past the first ten.
    QTest::newRow("25 races") << 25 << eleventhToTwentieth;
    QTest::newRow("15 races") << 15 << eleventhToTwentieth.mid(0, 5);
    QTest::newRow("5 races") << 5 << QStringList();
}

void TestStorageRace::getPageRaces()
{
    QFETCH(int, races);
    QFETCH(QStringList, expected);
    StorageFixture db;
    // Codes run against the liberation order and the names with it, so the
    // page shows that it follows the time.
    for (int i = 1; i <= races; ++i) {
        // Worked for 25 races: i=1 gives code C25, name R01 and time 1000; i=25 gives C01, R25 and
        // 25000. Sorted by code the names would come out reversed, so ascending names on the page
        // can only come from sorting by time.
        QVERIFY(db.exec(QStringLiteral("insert into Race(RaceCode,RaceName,LiberTime) values('C%1','R%2',%3)")
                            .arg(races + 1 - i, 2, 10, QLatin1Char('0'))
                            .arg(i, 2, 10, QLatin1Char('0'))
                            .arg(1000 * i)));
    }
    QStringList names;
    for (const auto &race : Storage::instance()->getPageRaces(QString(), 10, 10))
        names << race->raceName;
    QCOMPARE(names, expected);
}

// A race's place is where the list shows it: after the races of earlier
// liberation (and those with none stored), among those of its time by code,
// whatever its code holds.
void TestStorageRace::getRacePlace_itsIndexInTheList()
{
    StorageFixture db;
    QVERIFY(insertRace(db, QStringLiteral("B"), 500));
    // A code with a quote among the races at 500, so placing is checked on it too: it is expected
    // at index 4, after A and B.
    QVERIFY(insertRace(db, QStringLiteral("O'Neil"), 500));
    QVERIFY(insertRace(db, QStringLiteral("A"), 500));
    QVERIFY(insertRace(db, QStringLiteral("C"), 100));
    QVERIFY(insertRace(db, QStringLiteral("0"), 900));
    // A race with a NULL liberation time sorts ahead of all others, since SQLite puts NULL first
    // in ascending order.
    QVERIFY(db.exec(QStringLiteral("insert into Race(RaceCode,LiberTime) values('N',NULL)")));
    Storage *s = Storage::instance();
    const QList<QSharedPointer<RaceInfo>> races = s->queryRaces(QString());
    QCOMPARE(codesOf(races), (QStringList{"N", "C", "A", "B", "O'Neil", "0"}));
    // From 1: a race without a time is never placed (a new race has one).
    for (int i = 1; i < races.size(); ++i)
        QCOMPARE(s->getRacePlace(*races.at(i)), i);
}

void TestStorageRace::queryActiveRaces_runningOrBasketing()
{
    StorageFixture db;
    // The third argument is Valid and the fourth MarkReaderTime, as insertRace takes them.
    QVERIFY(insertRace(db, QStringLiteral("new"), 1, 1, 0));
    QVERIFY(insertRace(db, QStringLiteral("basketing"), 2, 1, 77));
    QVERIFY(insertRace(db, QStringLiteral("running"), 3, 3, 0));
    QVERIFY(insertRace(db, QStringLiteral("stopped"), 4, 4, 77));
    QVERIFY(insertRace(db, QStringLiteral("closed"), 5, 12, 77));
    // Of the five races, only Valid 1 with a nonzero MarkReaderTime and Valid 3 come back. Valid 1
    // with reader time 0 is left out, and so are Valid 4 and Valid 12 although they have reader
    // time 77.
    QCOMPARE(codesOf(Storage::instance()->queryActiveRaces()), (QStringList{"basketing", "running"}));
}

void TestStorageRace::isRaceNomedById_data()
{
    QTest::addColumn<QString>("otherData"); // empty: no race at all
    QTest::addColumn<bool>("expected");
    QTest::newRow("no such race") << QString() << false;
    QTest::newRow("no nomination key") << QStringLiteral("{\"markUploadFlag\":true}") << false;
    QTest::newRow("nomination 0") << QStringLiteral("{\"nomination\":0}") << false;
    QTest::newRow("nomination 1") << QStringLiteral("{\"nomination\":1}") << true;
    // Any nonzero number counts, a double included, while a text that is not JSON counts as not
    // nominated.
    QTest::newRow("nomination as a double") << QStringLiteral("{\"nomination\":2.0}") << true;
    QTest::newRow("no JSON") << QStringLiteral("nomination") << false;
}

void TestStorageRace::isRaceNomedById()
{
    QFETCH(QString, otherData);
    QFETCH(bool, expected);
    StorageFixture db;
    // A nominated race under another code is always present, so a look-up that ignored the code
    // would answer true in the rows that expect false.
    QVERIFY(db.exec(QStringLiteral("insert into Race(RaceCode,OtherData) values('other','{\"nomination\":1}')")));
    if (!otherData.isEmpty())
        QVERIFY(db.exec(QStringLiteral("insert into Race(RaceCode,OtherData) values('R',%1)").arg(Storage::quoted(otherData))));
    QCOMPARE(Storage::instance()->isRaceNomedById(QStringLiteral("R")), expected);
}

void TestStorageRace::saveRace_firstInsertsThenUpdatesEveryColumn()
{
    StorageFixture db;
    RaceInfo race;
    race.raceCode = QStringLiteral("R-2024-07");
    race.raceName = QStringLiteral("Orléans ' 2024");
    race.clubCode = QStringLiteral("C1");
    race.assocCode = QStringLiteral("NL");
    race.liberCode = QStringLiteral("L7");
    // 2^41 does not fit in 32 bits, so the time must survive save and load as a 64-bit integer.
    race.liberTime = 1LL << 41;
    race.liberName = QStringLiteral("Orléans");
    race.liberLon = QStringLiteral("E1°54'");
    race.liberLat = QStringLiteral("N47°54'");
    race.markReaderId = QStringLiteral("READER");
    race.markAuthKey = QStringLiteral("AUTH");
    race.markDeviceTime = (1LL << 41) + 1;
    race.markReaderTime = (1LL << 41) + 2;
    race.markPrintFlag = true;
    race.raceStopDeviceTime = (1LL << 41) + 3;
    race.raceStopReaderTime = (1LL << 41) + 4;
    race.backPrintFlag = true;
    race.backPrintReaderId = QStringLiteral("BPR");
    race.backPrintAuthKey = QStringLiteral("BPA");
    race.printCount = 3;
    // The nomination flag lives in the OtherData JSON and is reached through setField rather than
    // a member.
    race.setField(QStringLiteral("nomination"), 1);
    // A new race starts at valid 0; the first save sets it to 1.
    QCOMPARE(race.valid, 0);

    Storage *s = Storage::instance();
    s->saveRace(&race);
    QCOMPARE(race.valid, 1);
    // After the first save the marking, back-printing and stop columns are still NULL or 0,
    // although the race carries values for them: the first save inserts without those columns.
    const QString untouched = QStringLiteral("NULL NULL 0 0 0 NULL NULL 0 0 0");
    const QString marking = QStringLiteral(
        "select ifnull(MarkReaderId,'NULL')||' '||ifnull(MarkAuthKey,'NULL')||' '||MarkDeviceTime||' '||MarkReaderTime"
        "||' '||MarkPrintFlag||' '||ifnull(BackPrintReaderId,'NULL')||' '||ifnull(BackPrintAuthKey,'NULL')||' '||"
        "BackPrintFlag||' '||RaceStopReaderTime||' '||RaceStopDeviceTime from Race");
    QCOMPARE(db.value(marking).toString(), untouched);
    QSharedPointer<RaceInfo> back = s->findRaceById(race.raceCode);
    QVERIFY(back);
    QCOMPARE(back->valid, 1);
    QCOMPARE(back->raceName, race.raceName);
    QCOMPARE(back->liberTime, race.liberTime);
    QCOMPARE(back->printCount, 3);
    // markReaderId loads from the NULL column as an empty but non-null QString.
    QCOMPARE(back->markReaderId, QString());
    QVERIFY(!back->markReaderId.isNull());
    QCOMPARE(back->getField(QStringLiteral("nomination")).toInt(), 1);

    // A second save of the same code updates instead of inserting, now with valid 3. The loop then
    // checks that every field comes back equal, including the ones the insert skipped.
    race.valid = 3;
    s->saveRace(&race);
    QCOMPARE(race.valid, 3);
    QCOMPARE(db.value(QStringLiteral("select count(*) from Race")).toInt(), 1);
    back = s->findRaceById(race.raceCode);
    QVERIFY(back);
    for (const char *key : {"raceCode", "raceName", "clubCode", "assocCode", "valid", "liberCode", "liberTime",
                            "liberName", "liberLon", "liberLat", "markReaderId", "markAuthKey", "markDeviceTime",
                            "markReaderTime", "markPrintFlag", "raceStopDeviceTime", "raceStopReaderTime",
                            "backPrintFlag", "backPrintReaderId", "backPrintAuthKey", "printCount", "nomination"})
        QVERIFY2(back->getField(QLatin1String(key)) == race.getField(QLatin1String(key)), key);
    // Times, flags and valid are stored as SQLite integers, not as text or real.
    QCOMPARE(db.value(QStringLiteral("select typeof(LiberTime)||typeof(MarkPrintFlag)||typeof(Valid) from Race")).toString(),
             QStringLiteral("integerintegerinteger"));
}

// A value SQLite keeps in a type other than the column's (a file written by
// another program, a PC's bulk update) reads as the number or text it
// converts to, the same whether the race comes alone or in a list.
void TestStorageRace::fetch_valueOfAnotherType_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");
    // '12x' reads as 0, not as the 12 at its start.
    QTest::newRow("word in a number") << "PrintCount" << "'12x'" << "printCount" << QVariant(0);
    // Reals round to the nearest integer with halves away from zero: 2.5 gives 3 and -1.5 gives
    // -2. A flag is true from 0.5 up, so 0.4 gives false.
    QTest::newRow("real in a number, rounded") << "PrintCount" << "2.5" << "printCount" << QVariant(3);
    // 8589934593 is 2^33 + 1; its low 32 bits are 1, which is what valid reads.
    QTest::newRow("wide number, low 32 bits") << "Valid" << "8589934593" << "valid" << QVariant(1);
    QTest::newRow("negative real in a time") << "LiberTime" << "-1.5" << "liberTime" << QVariant(-2LL);
    QTest::newRow("word in a time") << "MarkDeviceTime" << "'soon'" << "markDeviceTime" << QVariant(0LL);
    QTest::newRow("null time") << "RaceStopReaderTime" << "NULL" << "raceStopReaderTime" << QVariant(0LL);
    QTest::newRow("real below a half in a flag") << "BackPrintFlag" << "0.4" << "backPrintFlag" << QVariant(false);
    QTest::newRow("real of a half in a flag") << "MarkPrintFlag" << "0.5" << "markPrintFlag" << QVariant(true);
    QTest::newRow("word in a flag") << "BackPrintFlag" << "'yes'" << "backPrintFlag" << QVariant(false);
    QTest::newRow("bytes in a text") << "RaceName" << "X'4142'" << "raceName" << QVariant(QStringLiteral("AB"));
    QTest::newRow("number in a text") << "LiberName" << "12" << "liberName" << QVariant(QStringLiteral("12"));
    QTest::newRow("null text") << "ClubCode" << "NULL" << "clubCode" << QVariant(QStringLiteral(""));
}

void TestStorageRace::fetch_valueOfAnotherType()
{
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);
    StorageFixture db;
    QVERIFY(insertRace(db, QStringLiteral("R1"), 1000));
    // Column and literal are spliced unquoted, so SQLite keeps the literal's own type in the
    // column.
    QVERIFY(db.exec(QStringLiteral("update Race set %1=%2").arg(column, stored)));
    const QSharedPointer<RaceInfo> one = Storage::instance()->findRaceById(QStringLiteral("R1"));
    QVERIFY(one);
    QCOMPARE(one->getField(field), expected);
    // The list path must give the same value as the single look-up.
    const auto all = Storage::instance()->queryRaces(QString());
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.first()->getField(field), expected);
}

void TestStorageRace::otherData_unreadable_data()
{
    QTest::addColumn<QString>("stored"); // SQL literal
    // None of these is a JSON object: an array, plain text, an empty or NULL value, a bare number
    // or string, an object missing its closing brace, and a blob.
    QTest::newRow("array") << QStringLiteral("'[1]'");
    QTest::newRow("not JSON") << QStringLiteral("'x'");
    QTest::newRow("empty") << QStringLiteral("''");
    QTest::newRow("NULL") << QStringLiteral("NULL");
    QTest::newRow("scalar") << QStringLiteral("'5'");
    QTest::newRow("string") << QStringLiteral("'\"nomination\"'");
    QTest::newRow("cut short") << QStringLiteral("'{\"nomination\":1'");
    QTest::newRow("number as blob") << QStringLiteral("x'00ff'");
}

void TestStorageRace::otherData_unreadable()
{
    QFETCH(QString, stored);
    StorageFixture db;
    // Valid 3 is stored alongside to show that the rest of the row still loads.
    QVERIFY(db.exec(QStringLiteral("insert into Race(RaceCode,Valid,OtherData) values('R',3,%1)").arg(stored)));
    QSharedPointer<RaceInfo> race = Storage::instance()->findRaceById(QStringLiteral("R"));
    QVERIFY(race);
    QVERIFY(race->otherData.isEmpty());
    QCOMPARE(race->valid, 3);
    QCOMPARE(Storage::instance()->queryRaces(QString()).size(), 1);
    // Saved again, the column becomes an empty object.
    Storage::instance()->saveRace(race.data());
    QCOMPARE(db.value(QStringLiteral("select OtherData from Race")).toString(), QStringLiteral("{}"));
}

void TestStorageRace::otherData_unknownKeysSurviveReadAndSave()
{
    StorageFixture db;
    // Holds a value with escaped quotes and a non-ASCII letter, the nomination key, and a nested
    // value under x; clubNote and x are keys that RaceInfo has no field for.
    QVERIFY(db.exec(QStringLiteral(
        "insert into Race(RaceCode,OtherData) values('R','{\"clubNote\":\"a \\\"b\\\" é\",\"nomination\":1,\"x\":[1,{\"y\":null}]}')")));
    QSharedPointer<RaceInfo> race = Storage::instance()->findRaceById(QStringLiteral("R"));
    QVERIFY(race);
    QCOMPARE(race->otherData.value(QStringLiteral("clubNote")).toString(), QStringLiteral("a \"b\" é"));
    race->setField(QStringLiteral("markUploadedCount"), 4);
    Storage::instance()->saveRace(race.data());
    const QByteArray stored = db.value(QStringLiteral("select OtherData from Race")).toString().toUtf8();
    QCOMPARE(stored,
             QByteArray("{\"clubNote\":\"a \\\"b\\\" \xc3\xa9\",\"markUploadedCount\":4,\"nomination\":1,"
                        "\"x\":[1,{\"y\":null}]}"));
    QSharedPointer<RaceInfo> again = Storage::instance()->findRaceById(QStringLiteral("R"));
    QCOMPARE(again->otherData.value(QStringLiteral("clubNote")).toString(), QStringLiteral("a \"b\" é"));
    QCOMPARE(again->getField(QStringLiteral("markUploadedCount")).toInt(), 4);
}

void TestStorageRace::otherData_storedCompactWithKeysAscending()
{
    StorageFixture db;
    RaceInfo race;
    race.raceCode = QStringLiteral("R");
    // Known field names match in any case and are stored under one spelling: NOMINATION becomes
    // nomination and markuploadedcount becomes markUploadedCount, as the expected text shows.
    race.setField(QStringLiteral("NOMINATION"), 2);
    race.setField(QStringLiteral("markUploadFlag"), true);
    race.setField(QStringLiteral("markuploadedcount"), 7);
    // Zeta is inserted into otherData directly, so it keeps its case; its value carries a tab, a
    // newline and a control character.
    race.otherData.insert(QStringLiteral("Zeta"), QStringLiteral("tab\there\nline\x01"));
    Storage::instance()->saveRace(&race);
    const QByteArray stored = db.value(QStringLiteral("select OtherData from Race")).toString().toUtf8();
    // Upper case sorts before lower case; only the seven escapes are used.
    QCOMPARE(stored, QByteArray("{\"Zeta\":\"tab\\there\\nline\x01\",\"markUploadFlag\":true,"
                                "\"markUploadedCount\":7,\"nomination\":2}"));
    const QJsonDocument parsed = QJsonDocument::fromJson(stored);
    QVERIFY(parsed.isObject());
    QCOMPARE(parsed.object().value(QStringLiteral("Zeta")).toString(), QStringLiteral("tab\there\nline\x01"));
}

void TestStorageRace::hostileRaceCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("quote") << QStringLiteral("O'Brien");
    QTest::newRow("always true") << QStringLiteral("x' OR '1'='1");
    QTest::newRow("second statement") << QStringLiteral("x'; delete from Record; --");
    // %1 and %2 would be replaced if the code went through QString::arg after being spliced in;
    // :raceCode and ? are SQL bind markers.
    QTest::newRow("placeholders") << QStringLiteral("%1%2:raceCode?");
    QTest::newRow("non-ASCII") << QStringLiteral("Łódź-中文-\U0001F54A");
    // 3000 quotes followed by %2, 3002 characters, nearly all of which need quoting.
    QTest::newRow("long") << QString(3000, QLatin1Char('\'')) + QStringLiteral("%2");
}

void TestStorageRace::hostileRaceCode()
{
    QFETCH(QString, code);
    StorageFixture db;
    buildTwoRaces(db);
    Storage *s = Storage::instance();
    // A text dump of the whole database, compared later to show that nothing else changed.
    const QString before = db.dump();

    // Nothing of another race is found, nominated or deleted.
    QVERIFY(s->findRaceById(code).isNull());
    QVERIFY(!s->isRaceNomedById(code));
    QCOMPARE(s->getRacePigeonNom(QStringLiteral("A"), code), 0);
    QCOMPARE(s->getRacesCount(QStringLiteral("raceCode=") + Storage::quoted(code)), 0);
    // Deleting a race that does not exist must touch nothing.
    s->deleteRace(code);
    QCOMPARE(db.dump(), before);

    // Saved, found, counted, nominated and deleted exactly.
    RaceInfo race;
    race.raceCode = code;
    race.raceName = code;
    race.liberTime = 50;
    race.setField(QStringLiteral("nomination"), 1);
    // Saved twice, so the code goes through both the insert and the update path.
    s->saveRace(&race);
    s->saveRace(&race);
    QSharedPointer<RaceInfo> back = s->findRaceById(code);
    QVERIFY(back);
    QCOMPARE(back->raceCode, code);
    QCOMPARE(back->raceName, code);
    QVERIFY(s->isRaceNomedById(code));
    QCOMPARE(s->getRacesCount(QStringLiteral("raceCode=") + Storage::quoted(code)), 1);
    QCOMPARE(codesOf(s->queryRaces(QStringLiteral("raceCode=") + Storage::quoted(code))), QStringList{code});
    // Time 50 is earlier than R1's 100 and R2's 200, so the new race sorts first.
    QCOMPARE(codesOf(s->queryRaces(QString())), (QStringList{code, "R1", "R2"}));

    auto nomination = QSharedPointer<Nomination>::create();
    nomination->assocNum = code;
    nomination->nom = 5;
    // The nomination is stored with the code also serving as the pigeon's number.
    s->saveRaceNoms(code, {nomination});
    QCOMPARE(s->getRacePigeonNom(code, code), 5);
    QCOMPARE(s->getRacePigeonNom(QStringLiteral("A"), QStringLiteral("R1")), 1);
    // Pigeon D, unbasketed in buildTwoRaces, is put into the new race so that deleteRace has a
    // record to free.
    QVERIFY(db.exec(QStringLiteral("update Record set RaceCode=%1, MarkTime=9 where AssocNum='D'").arg(Storage::quoted(code))));

    s->deleteRace(code);
    QVERIFY(s->findRaceById(code).isNull());
    // Once freed, D has an empty race code and zeros, but UidBack is now empty text and
    // BackHomeLat and BackHomeLon are 0 where the loft had NULL.
    QCOMPARE(recordRow(db, QStringLiteral("D")), QStringLiteral(" NULL 0  0 0 0 0 0 0 0 0 0 0 0 0 NULL NULL 0 ED"));
    // Those three columns are set back to NULL so the dump can match the starting one; the
    // nomination was removed with the race.
    QVERIFY(db.exec(QStringLiteral("update Record set UidBack=NULL, BackHomeLat=NULL, BackHomeLon=NULL where AssocNum='D'")));
    QCOMPARE(db.dump(), before);
}

void TestStorageRace::deleteRace_freesRecordsAndNominationsOfThatRaceOnly()
{
    StorageFixture db;
    buildTwoRaces(db);
    // C belongs to R2 and D to no race, and both must be left as they were.
    const QString recordC = recordRow(db, QStringLiteral("C"));
    const QString recordD = recordRow(db, QStringLiteral("D"));
    Storage::instance()->deleteRace(QStringLiteral("R1"));

    QCOMPARE(codesOf(Storage::instance()->queryRaces(QString())), QStringList{"R2"});
    // Race code, arrival, SMS and upload states and basketing time go; the
    // basketing uid, random number, reader, key and ring stay.
    QCOMPARE(recordRow(db, QStringLiteral("A")), QStringLiteral(" UA 11  0 0 0 0 0 0 0 0 0 0 0 0 RDR KA 0 EA"));
    QCOMPARE(recordRow(db, QStringLiteral("B")), QStringLiteral(" UB 12  0 0 0 0 0 0 0 0 0 0 0 0 RDR KB 0 EB"));
    QCOMPARE(recordRow(db, QStringLiteral("C")), recordC);
    QCOMPARE(recordRow(db, QStringLiteral("D")), recordD);
    // Only R2's nomination is left; both of R1's went with the race.
    QCOMPARE(db.rows(QStringLiteral("select AssocNum, RaceCode, Nom from Nomination")),
             (QList<QVariantList>{{QStringLiteral("C"), QStringLiteral("R2"), 1}}));
}

void TestStorageRace::deleteRace_failingStep_changesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("table");
    // Each row makes one of deleteRace's three statements fail, through a trigger the fixture
    // installs for that statement kind and table.
    QTest::newRow("freeing the records") << "UPDATE" << "Record";
    QTest::newRow("deleting the nominations") << "DELETE" << "Nomination";
    QTest::newRow("deleting the race") << "DELETE" << "Race";
}

void TestStorageRace::deleteRace_failingStep_changesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, table);
    StorageFixture db;
    buildTwoRaces(db);
    QVERIFY(db.failOn(kind, table));
    const QString before = db.dump();
    try {
        Storage::instance()->deleteRace(QStringLiteral("R1"));
        QFAIL("deleteRace succeeded");
    } catch (const VexException &e) {
        // Whichever step fails, the caller sees the same message and code.
        QCOMPARE(e.getErrorMessage(), QStringLiteral("Delete race failed!"));
        QCOMPARE(e.getErrorCode(), 0x11000000);
    }
    // An unchanged dump shows that the steps which ran before the failing one were undone as well.
    QCOMPARE(db.dump(), before);
    // Nothing stays open: the next write on this connection works.
    QVERIFY(db.exec(QStringLiteral("drop trigger fail_%1_%2").arg(kind, table)));
    Storage::instance()->deleteRace(QStringLiteral("R1"));
    // One race left shows that the retry ran to its end.
    QCOMPARE(db.value(QStringLiteral("select count(*) from Race")).toInt(), 1);
}

void TestStorageRace::deleteRace_powerCut_allOrNothing()
{
    StorageFixture db;
    buildTwoRaces(db);
    int cuts = 0;
    // Runs deleteRace through runOperation in a child process, cutting it off at each point the
    // fixture can, and counts the cuts; a cut that leaves a partial state fails the test.
    db.checkPowerCuts(QStringLiteral("deleteRace"), &cuts);
    // Stops before the count check once the fixture has already reported a failure.
    if (QTest::currentTestFailed())
        return;
    // After the begin, each of the three steps and the commit.
    QCOMPARE(cuts, 5);
}

// Builds main around the test class and runOperation, so the same binary can also be started as
// the child that runs one named operation.
BRELLIUM_POWERCUT_TEST_MAIN(TestStorageRace, runOperation)
#include "tst_storage_race.moc"
