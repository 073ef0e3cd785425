// The texts the engine sends: the six upload payloads, the record flags
// word, the record SMS, the owner notification, the authentication code and
// the sealing pair, on a temporary database. Every expected text is written
// out by hand from the wire format.
#include "core/locationinfo.h"
#include "core/platform.h"
#include "core/utc.h"
#include "device/lfmodule.h"
#include "race/pigeonbo.h"
#include "storage/loftinfo.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"

#include "storagefixture.h"

#include <QCryptographicHash>
#include <QTest>

namespace {

// The fixture's system clock always returns this value, so device times and position ages in the
// expected texts come out exact.
constexpr qint64 kNow = 1700000000000;           // 2023-11-14 22:13:20 UTC
// Equal to kNow, so liberation happens at the fixed clock time and kBackTime lies 3,600,000 ms
// after it.
constexpr qint64 kLiberTime = 1700000000000;
// Nonzero, so arrival() counts as basketed; a markTime of 0 instead turns the same record into a
// training flight in every payload.
constexpr qint64 kMarkTime = 1699990000000;
constexpr qint64 kBackTime = 1700003600000;      // an hour after liberation
// 4294967296 ms is one past the 32-bit range, so the record SMS must spend all sixteen hex digits
// on it: 0000000100000000.
constexpr qint64 kTwoTo32 = qint64(1) << 32;

// A loft, one race "R1" and one pigeon "P1" on a fresh database, the clock
// fixed at kNow and the zone at UTC+8.
struct Loft
{
    Loft()
    {
        // Every clock read inside PigeonBo gets kNow, for example the state text's deviceTime.
        Platform::setSystemClock([] { return kNow; });
        // With both offsets zero, device time equals the fixed clock; state() later sets
        // _clubTimeDiff to 5 and expects 1700000000005.
        UTC::_timeBase = 0;
        UTC::_clubTimeDiff = 0;
        LoftInfo info;
        info.loftNum = QStringLiteral("L100");
        info.password = QStringLiteral("secret");
        info.clubCode = QStringLiteral("C1");
        info.assocCode = QStringLiteral("A1");
        info.ownerName = QStringLiteral("Ann");
        // 28800 s is UTC+8, and the texts carry it in minutes: 28800 / 60 = 480, the 480 at the
        // end of every expected line.
        info.timeZone = 28800;
        // These loft values give the SMS its leading L100, the message code its key "secret", and
        // training records their club C1 and association A1.
        bo.saveLoftInfo(&info);

        RaceInfo race;
        race.raceCode = QStringLiteral("R1");
        race.clubCode = QStringLiteral("RC");
        race.assocCode = QStringLiteral("RA");
        race.liberCode = QStringLiteral("LC");
        race.liberName = QStringLiteral("Paris");
        race.liberTime = kLiberTime;
        // Copied unchanged into the state text's race entry as "valid":3.
        race.valid = 3;
        Storage::instance()->saveRace(&race);

        // Sex 1 gives the arrival line its trailing 1, and test false keeps bit 0x100 out of P1's
        // flags.
        addPigeon(QStringLiteral("P1"), QStringLiteral("blue"), 1, false);
    }
    // Restores the clock, the zone and the club time difference that single tests change, so the
    // next Loft starts from the same settings.
    ~Loft()
    {
        Platform::setSystemClock({});
        UTC::setTimeZone(28800);
        UTC::_clubTimeDiff = 0;
        // Drops the storage instance so the next test's own StorageFixture gives it a fresh
        // database.
        Storage::destroy();
    }

    // Saving an existing assocNum again is how tests give P1 a new color or the test mark; the
    // expected texts show the newer values.
    static void addPigeon(const QString &assocNum, const QString &color, int sex, bool test)
    {
        PigeonInfo pigeon;
        pigeon.assocNum = assocNum;
        // Stored as "E-P1", yet the lines show E1, so the record's own eringNum is what gets sent.
        pigeon.eringNum = QStringLiteral("E-") + assocNum;
        pigeon.color = color;
        pigeon.sex = sex;
        pigeon.test = test;
        Storage::instance()->savePigeon(&pigeon);
    }

    // A race arrival of P1: basketed for R1, home at kBackTime.
    static PigeonRecord arrival()
    {
        PigeonRecord r;
        r.assocNum = QStringLiteral("P1");
        r.eringNum = QStringLiteral("E1");
        r.raceCode = QStringLiteral("R1");
        r.markTime = kMarkTime;
        r.randNumMarked = 5;
        r.randNumberBack = 7;
        // Sent as the eighth line field and as "Order:2" in the owner notification.
        r.backOrder = 2;
        // A nonzero back time sets the arrived bit 0x80, the 128 in the arrival lines.
        r.backTimeEring = kBackTime;
        // The line writes these in decimal; the SMS writes them as 32-bit two's complement hex:
        // -1000 gives FFFFFC18 and 2000 gives 000007D0.
        r.backHomeLon = -1000;
        r.backHomeLat = 2000;
        r.uidBack = QStringLiteral("U1");
        r.uidMarked = QStringLiteral("UM");
        r.markReaderId = QStringLiteral("MR");
        r.markOrder = 3;
        return r;
    }

    // Returns a copy of the stored R1, so an edit reaches only the calls that are handed that copy
    // unless it is saved back.
    RaceInfo race() const { return *Storage::instance()->findRaceById(QStringLiteral("R1")); }

    // Declared before bo, so the database fixture is constructed before PigeonBo and destroyed
    // after it.
    StorageFixture db;
    PigeonBo bo;
};

// Each call wraps its own copy, so listOf(r) + listOf(r) holds two separate records.
QList<QSharedPointer<PigeonRecord>> listOf(const PigeonRecord &record)
{
    QList<QSharedPointer<PigeonRecord>> list;
    list.append(QSharedPointer<PigeonRecord>(new PigeonRecord(record)));
    return list;
}

// The expected message code is the first 4 of the 16 MD5 digest bytes.
QByteArray md5Head(const QByteArray &joined)
{
    return QCryptographicHash::hash(joined, QCryptographicHash::Md5).left(4);
}

} // namespace

// QTest runs each slot that has a _data partner once per row of that partner, and every slot
// builds its own Loft.
class TestUploadPayload : public QObject
{
    Q_OBJECT
private slots:
    void arrivalLine_data();
    void arrivalLine();
    void arrivalLine_batchAndEmpty();
    void commasInTexts_stayInTheirFields();
    void typedArray_sameFieldsAsLine();
    void flagsWord_data();
    void flagsWord();
    void markRecordAndList();
    void arriveData();
    void state_data();
    void state();
    void timeZone_minutesTruncated_data();
    void timeZone_minutesTruncated();
    void escaping_sevenEscapesOthersRaw();
    void smsRecord_data();
    void smsRecord();
    void notification_data();
    void notification();
    void code_md5OfThePartsInOrder();
    void sealing_roundTripOtherKeyEmpty();
};

void TestUploadPayload::arrivalLine_data()
{
    QTest::addColumn<PigeonRecord>("record");
    QTest::addColumn<QString>("line");

    const PigeonRecord race = Loft::arrival();
    // With R1 found, club, race, association and liberation name come from the race: RC, R1, RA,
    // Paris.
    QTest::newRow("race found") << race
                                << "00000000,RC,R1,P1,E1,5,7,2,1700003600000,-1000,2000,128,RA,Paris,U1,3,480,blue,1";

    PigeonRecord training = race;
    // A zero markTime makes this a training flight: club and association fall back to the loft's
    // C1 and A1, the race field becomes 0 and the name field "train".
    training.markTime = 0;
    training.raceCode = QStringLiteral("train");
    training.markOrder = 0;
    QTest::newRow("training") << training
                              << "00000000,C1,0,P1,E1,5,7,2,1700003600000,-1000,2000,128,A1,train,U1,0,480,blue,1";

    // Taken out of R1 without a new basketing: the stale code names no race of its.
    PigeonRecord stale = training;
    stale.raceCode = QStringLiteral("R1");
    QTest::newRow("training, stale race code")
        << stale << "00000000,C1,0,P1,E1,5,7,2,1700003600000,-1000,2000,128,A1,train,U1,0,480,blue,1";

    PigeonRecord unknownRace = race;
    // The record is basketed but R9 is not stored, so it gets the training fallbacks, while its
    // markOrder 3 is still sent.
    unknownRace.raceCode = QStringLiteral("R9");
    QTest::newRow("basketed, race gone")
        << unknownRace << "00000000,C1,0,P1,E1,5,7,2,1700003600000,-1000,2000,128,A1,train,U1,3,480,blue,1";

    PigeonRecord missing = race;
    // With no stored pigeon, the color field becomes "-" and the sex field 0, and the race fields
    // still come from R1.
    missing.assocNum = QStringLiteral("P404");
    QTest::newRow("pigeon missing")
        << missing << "00000000,RC,R1,P404,E1,5,7,2,1700003600000,-1000,2000,128,RA,Paris,U1,3,480,-,0";
}

void TestUploadPayload::arrivalLine()
{
    QFETCH(PigeonRecord, record);
    QFETCH(QString, line);
    Loft loft;
    // The whole list is one JSON array holding one comma-joined string per record.
    QCOMPARE(loft.bo.toJsonRecordList(listOf(record)), QStringLiteral("[\"") + line + QStringLiteral("\"]"));
}

// A comma inside a text becomes a blank, in the line and in the record SMS
// alike: each keeps its count of fields, so the receiver reads every field
// where it belongs. Other marks stay as they are.
void TestUploadPayload::commasInTexts_stayInTheirFields()
{
    Loft loft;
    // This re-save gives P1 a color that holds a comma, a semicolon and an apostrophe.
    Loft::addPigeon(QStringLiteral("P1"), QStringLiteral("bl,ue;'x"), 1, false);
    RaceInfo race = loft.race();
    race.liberName = QStringLiteral("Paris, \"Nord\";'");
    race.clubCode = QStringLiteral("R,C");
    race.assocCode = QStringLiteral(",RA,");
    Storage::instance()->saveRace(&race);
    PigeonRecord record = Loft::arrival();
    record.uidBack = QStringLiteral("U,1");

    // "Paris, " turns into two blanks; the double quotes are escaped only because the line sits
    // inside a JSON string.
    const QString line = QStringLiteral("00000000,R C,R1,P1,E1,5,7,2,1700003600000,-1000,2000,128, RA ,"
                                        "Paris  \\\"Nord\\\";',U 1,3,480,bl ue;'x,1");
    QCOMPARE(loft.bo.toJsonRecordList(listOf(record)), QStringLiteral("[\"") + line + QStringLiteral("\"]"));
    // In the SMS the quotes stay raw, and the liberation name comes before the association code,
    // an order the line does not use.
    const QString sms = QStringLiteral("L100,00000000,R C,R1,Paris  \"Nord\";', RA ,P1,E1,05,07,2,0000018BD01C5680,"
                                       "FFFFFC18,000007D0,0080,U 1,3,480");
    QCOMPARE(loft.bo.toSmsRecord(&record), sms);
    // 18 fields: one comma inside a text would make 19 and shift every later field.
    QCOMPARE(sms.split(QLatin1Char(',')).size(), 18);
}

void TestUploadPayload::arrivalLine_batchAndEmpty()
{
    Loft loft;
    // P2 has sex 0 and the test mark, which gives the trailing 0 and flags 384 = 0x80 arrived +
    // 0x100 test.
    Loft::addPigeon(QStringLiteral("P2"), QStringLiteral("red"), 0, true);
    PigeonRecord second = Loft::arrival();
    second.assocNum = QStringLiteral("P2");
    second.backOrder = 3;
    second.backHomeLon = 5;
    auto records = listOf(Loft::arrival()) + listOf(second);
    QCOMPARE(loft.bo.toJsonRecordList(records),
             QStringLiteral("[\"00000000,RC,R1,P1,E1,5,7,2,1700003600000,-1000,2000,128,RA,Paris,U1,3,480,blue,1\","
                            "\"00000000,RC,R1,P2,E1,5,7,3,1700003600000,5,2000,384,RA,Paris,U1,3,480,red,0\"]"));
    // An empty list still gives a valid, empty JSON array.
    QCOMPARE(loft.bo.toJsonRecordList({}), QStringLiteral("[]"));
}

void TestUploadPayload::typedArray_sameFieldsAsLine()
{
    Loft loft;
    const PigeonRecord race = Loft::arrival();
    // Same nineteen fields in the same order; texts become JSON strings and numbers stay bare.
    QCOMPARE(loft.bo.toJsonRecord(&race),
             QStringLiteral("[\"00000000\",\"RC\",\"R1\",\"P1\",\"E1\",5,7,2,1700003600000,-1000,2000,128,\"RA\","
                            "\"Paris\",\"U1\",3,480,\"blue\",1]"));
    PigeonRecord training = race;
    // The copy still has raceCode R1, so markTime 0 alone selects the fallbacks "C1", "0", "A1"
    // and "train".
    training.markTime = 0;
    training.markOrder = 0;
    PigeonRecord missing = training;
    missing.assocNum = QStringLiteral("P404");
    QCOMPARE(loft.bo.toJsonRecord(&missing),
             QStringLiteral("[\"00000000\",\"C1\",\"0\",\"P404\",\"E1\",5,7,2,1700003600000,-1000,2000,128,\"A1\","
                            "\"train\",\"U1\",0,480,\"-\",0]"));
}

void TestUploadPayload::flagsWord_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("flags");
    QTest::newRow("eringUploadState") << "eringUploadState" << 0x001;
    QTest::newRow("smsSendState") << "smsSendState" << 0x004;
    QTest::newRow("needSms") << "needSms" << 0x008;
    QTest::newRow("gpsOnLine") << "gpsOnLine" << 0x020;
    QTest::newRow("gpsValid") << "gpsValid" << 0x040;
    QTest::newRow("arrived") << "backTimeEring" << 0x080;
    QTest::newRow("test pigeon") << "test" << 0x100;
    // uidUploadState is set in this row, yet the expected word is 0.
    QTest::newRow("uidUploadState never counts") << "uidUploadState" << 0;
    // 0x001 + 0x004 + 0x008 + 0x020 + 0x040 + 0x080 + 0x100 = 0x1ED.
    QTest::newRow("all but uid: 0x1ED") << "all" << 0x1ED;
}

void TestUploadPayload::flagsWord()
{
    QFETCH(QString, field);
    QFETCH(int, flags);
    PigeonRecord r;
    // "all" also sets uidUploadState, so its row shows once more that the uid flag adds nothing.
    const bool all = field == QLatin1String("all");
    r.eringUploadState = all || field == QLatin1String("eringUploadState");
    r.smsSendState = all || field == QLatin1String("smsSendState");
    r.needSms = all || field == QLatin1String("needSms");
    r.gpsOnLine = all || field == QLatin1String("gpsOnLine");
    r.gpsValid = all || field == QLatin1String("gpsValid");
    // The arrived bit comes from a nonzero back time, not from a flag of its own.
    r.backTimeEring = (all || field == QLatin1String("backTimeEring")) ? kBackTime : 0;
    r.uidUploadState = all || field == QLatin1String("uidUploadState");
    // The test mark is passed as its own argument, not read from the record.
    QCOMPARE(PigeonBo::recordFlags(&r, all || field == QLatin1String("test")), flags);
}

void TestUploadPayload::markRecordAndList()
{
    Loft loft;
    const RaceInfo race = loft.race();
    const PigeonRecord record = Loft::arrival();
    // A list entry keeps only the pigeon's own fields; the race-wide fields move to the list's
    // head.
    const QString object = QStringLiteral(
        "{\"assocNum\":\"P1\",\"eringNum\":\"E1\",\"markOrder\":3,\"markReaderId\":\"MR\",\"markTime\":1699990000000,"
        "\"randNumMarked\":5,\"uidMarked\":\"UM\"}");
    // One mark record merges the race's fields, the pigeon's fields, deviceId and timezone 480,
    // with keys in alphabetical order.
    QCOMPARE(loft.bo.toJsonMarkRecord(&record, &race),
             QStringLiteral("{\"assocCode\":\"RA\",\"assocNum\":\"P1\",\"clubCode\":\"RC\",\"deviceId\":\"00000000\","
                            "\"eringNum\":\"E1\",\"liberCode\":\"LC\",\"liberTime\":1700000000000,\"markOrder\":3,"
                            "\"markReaderId\":\"MR\",\"markTime\":1699990000000,\"raceCode\":\"R1\","
                            "\"randNumMarked\":5,\"timezone\":480,\"uidMarked\":\"UM\"}"));
    const QString head = QStringLiteral("{\"assocCode\":\"RA\",\"clubCode\":\"RC\",\"deviceId\":\"00000000\","
                                        "\"liberCode\":\"LC\",\"liberTime\":1700000000000,\"raceCode\":\"R1\","
                                        "\"records\":[");
    // Duplicates are kept: two records give two objects joined by a comma.
    QCOMPARE(loft.bo.toJsonMarkRecordList(listOf(record) + listOf(record), &race),
             head + object + QLatin1Char(',') + object + QStringLiteral("],\"timezone\":480}"));
    // An empty list keeps the head and the timezone around an empty records array.
    QCOMPARE(loft.bo.toJsonMarkRecordList({}, &race), head + QStringLiteral("],\"timezone\":480}"));
}

void TestUploadPayload::arriveData()
{
    Loft loft;
    // Basketing and stopping write these, not the race's own save.
    RaceInfo race = loft.race();
    // Each time differs by 1 ms, so each key shows its source: clubArriveTime comes from
    // raceStopReaderTime and deviceArriveTime from raceStopDeviceTime.
    race.markDeviceTime = 1699990000001;
    race.markReaderTime = 1699990000002;
    race.raceStopDeviceTime = 1700010000001;
    race.raceStopReaderTime = 1700010000002;
    // Unlike the mark texts, this one carries liberName and the loft number L100.
    QCOMPARE(loft.bo.toJsonArriveData(&race),
             QStringLiteral("{\"assocCode\":\"RA\",\"clubArriveTime\":1700010000002,\"clubCode\":\"RC\","
                            "\"deviceArriveTime\":1700010000001,\"deviceId\":\"00000000\",\"liberCode\":\"LC\","
                            "\"liberName\":\"Paris\",\"liberTime\":1700000000000,\"loftNum\":\"L100\","
                            "\"markDeviceTime\":1699990000001,\"markReaderTime\":1699990000002,\"raceCode\":\"R1\","
                            "\"timezone\":480}"));
}

void TestUploadPayload::state_data()
{
    QTest::addColumn<bool>("withRace");
    QTest::addColumn<int>("currentAgeMs");   // -1: no current fix
    QTest::addColumn<int>("lastAgeMs");      // -1: no last fix
    QTest::addColumn<bool>("netVerified");
    QTest::addColumn<QString>("gps");        // "gpsLa":..,"gpsLo":..
    QTest::addColumn<int>("state");

    QTest::newRow("no fix at all, no race") << false << -1 << -1 << false << "\"gpsLa\":0,\"gpsLo\":0" << 0;
    // A current position 1 s old is used as is, 22 and 11, and only this row verifies net time;
    // its state is 0x61.
    QTest::newRow("current fix online") << true << 1000 << 1000 << true << "\"gpsLa\":22,\"gpsLo\":11" << 0x61;
    // A current position 91 s old no longer counts, so the last valid position, 60 s old, supplies
    // 44 and 33.
    QTest::newRow("current stale, last valid") << true << 91000 << 60000 << false << "\"gpsLa\":44,\"gpsLo\":33" << 0x40;
    // A last valid position 901 s old is too old as well, so both coordinates are 0 and the state
    // is 0.
    QTest::newRow("both stale") << true << 91000 << 901000 << false << "\"gpsLa\":0,\"gpsLo\":0" << 0;
}

void TestUploadPayload::state()
{
    QFETCH(bool, withRace);
    QFETCH(int, currentAgeMs);
    QFETCH(int, lastAgeMs);
    QFETCH(bool, netVerified);
    QFETCH(QString, gps);
    QFETCH(int, state);
    Loft loft;
    if (!withRace)
        Storage::instance()->deleteRace(QStringLiteral("R1"));
    LocationInfo location;
    // A negative age in the row leaves that position unset.
    if (currentAgeMs >= 0) {
        location.lo = 11;
        location.la = 22;
        location.time = kNow - currentAgeMs;
    }
    if (lastAgeMs >= 0) {
        location.validLo = 33;
        location.validLa = 44;
        location.validTime = kNow - lastAgeMs;
    }
    // The lambda holds its own copy of location, so every position query made by bo returns this
    // row's values.
    loft.bo.setPositionSource([location] { return location; });
    if (netVerified)
        loft.bo.verifyTime(kNow, false);
    // Two cached channels make boardCount 2.
    loft.bo.cacheChannels({LFCHANNEL_INFO(), LFCHANNEL_INFO()});
    UTC::_clubTimeDiff = 5; // the device time in club time

    // The training entry always comes first: the loft's codes, race code "0", an empty liberCode
    // and valid 0.
    const QString training =
        QStringLiteral("{\"assocCode\":\"A1\",\"clubCode\":\"C1\",\"liberCode\":\"\",\"raceCode\":\"0\",\"valid\":0}");
    const QString race =
        QStringLiteral(",{\"assocCode\":\"RA\",\"clubCode\":\"RC\",\"liberCode\":\"LC\",\"raceCode\":\"R1\",\"valid\":3}");
    // deviceTime is kNow plus the club difference: 1700000000000 + 5.
    QCOMPARE(loft.bo.makeJsonStateString(),
             QStringLiteral("{\"boardCount\":2,\"deviceId\":\"00000000\",\"deviceTime\":1700000000005,"
                            "\"firmware\":\"8.9.30\",")
                 + gps + QStringLiteral(",\"races\":[") + training + (withRace ? race : QString())
                 + QStringLiteral("],\"state\":%1,\"timeZone\":480}").arg(state));
}

void TestUploadPayload::timeZone_minutesTruncated_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("minutes");
    QTest::newRow("UTC+8") << 28800 << 480;
    // -12600 / 60 = -210 exactly, so a half-hour zone keeps its 30 minutes.
    QTest::newRow("UTC-3:30") << -12600 << -210;
    QTest::newRow("UTC+5:30") << 19800 << 330;
    QTest::newRow("UTC-4:30") << -16200 << -270;
    QTest::newRow("+59 s toward zero") << 59 << 0;
    // -119 / 60 = -1.98, which truncates to -1; rounding down would give -2.
    QTest::newRow("-119 s toward zero") << -119 << -1;
}

void TestUploadPayload::timeZone_minutesTruncated()
{
    QFETCH(int, seconds);
    QFETCH(int, minutes);
    Loft loft;
    UTC::setTimeZone(seconds);
    QCOMPARE(PigeonBo::timeZoneMinutes(), minutes);
    const RaceInfo race = loft.race();
    // Both payloads end with the same minutes, spelled timezone in the arrival data and timeZone
    // in the state.
    QVERIFY(loft.bo.toJsonArriveData(&race).endsWith(QStringLiteral("\"timezone\":%1}").arg(minutes)));
    QVERIFY(loft.bo.makeJsonStateString().endsWith(QStringLiteral("\"timeZone\":%1}").arg(minutes)));
}

void TestUploadPayload::escaping_sevenEscapesOthersRaw()
{
    Loft loft;
    RaceInfo race = loft.race();
    // One character for each of the seven short JSON escapes, in order.
    race.liberCode = QStringLiteral("a\\b\"c\bd\fe\nf\rg\th");
    // Two control characters and two characters that take several bytes in UTF-8.
    race.clubCode = QString::fromUtf8("x\x01y\x1f\xc3\xa9\xe2\x82\xac");
    const QByteArray json = loft.bo.toJsonArriveData(&race).toUtf8();
    QVERIFY2(json.contains("\"liberCode\":\"a\\\\b\\\"c\\bd\\fe\\nf\\rg\\th\""), json.constData());
    // Another control character and text beyond ASCII go raw, in UTF-8.
    QVERIFY2(json.contains("\"clubCode\":\"x\x01y\x1f\xc3\xa9\xe2\x82\xac\""), json.constData());
    QVERIFY(!json.contains("\\u"));
}

void TestUploadPayload::smsRecord_data()
{
    QTest::addColumn<PigeonRecord>("record");
    QTest::addColumn<bool>("testPigeon");
    QTest::addColumn<QString>("text");

    // Awkward field values: 2^32 ms, longitude -1, random numbers 7 and 300, flags 0x1ED.
    PigeonRecord race = Loft::arrival();
    race.randNumMarked = 7;
    // 300 is 12C, so the back random number widens past two digits, while 7 is padded to 07.
    race.randNumberBack = 300;
    race.backTimeEring = kTwoTo32;
    // -1 becomes FFFFFFFF, all 32 bits set.
    race.backHomeLon = -1;
    // Five flags set here, plus the arrival and the test mark added in smsRecord, make 0x1ED, sent
    // as 01ED.
    race.eringUploadState = race.smsSendState = race.needSms = race.gpsOnLine = race.gpsValid = true;
    QTest::newRow("race, field examples")
        << race << true << "L100,00000000,RC,R1,Paris,RA,P1,E1,07,12C,2,0000000100000000,FFFFFFFF,000007D0,01ED,U1,3,480";

    PigeonRecord plain = Loft::arrival();
    QTest::newRow("race, plain")
        << plain << false << "L100,00000000,RC,R1,Paris,RA,P1,E1,05,07,2,0000018BD01C5680,FFFFFC18,000007D0,0080,U1,3,480";

    PigeonRecord training = Loft::arrival();
    training.markTime = 0;
    training.raceCode = QStringLiteral("train");
    training.markOrder = 0;
    QTest::newRow("training fallbacks")
        << training << false << "L100,00000000,C1,0,0,A1,P1,E1,05,07,2,0000018BD01C5680,FFFFFC18,000007D0,0080,U1,0,480";

    PigeonRecord stale = training;
    // markTime is still 0, so the R1 code is ignored and the text matches the training row.
    stale.raceCode = QStringLiteral("R1");
    QTest::newRow("training arrival, stale race code")
        << stale << false << "L100,00000000,C1,0,0,A1,P1,E1,05,07,2,0000018BD01C5680,FFFFFC18,000007D0,0080,U1,0,480";
}

void TestUploadPayload::smsRecord()
{
    QFETCH(PigeonRecord, record);
    QFETCH(bool, testPigeon);
    QFETCH(QString, text);
    Loft loft;
    if (testPigeon)
        Loft::addPigeon(QStringLiteral("P1"), QStringLiteral("blue"), 1, true);
    QCOMPARE(loft.bo.toSmsRecord(&record), text);
}

void TestUploadPayload::notification_data()
{
    QTest::addColumn<bool>("training");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("text");
    QTest::newRow("race, UTC+8")
        << false << 28800
        << "Order:2,Club:RC,Lib Code:LC,Lib Time:15/11/2023 06:13:20,Race:R1,Pigeon:P1,Back Time:15/11 07:13:20";
    QTest::newRow("race, UTC-3:30")
        << false << -12600
        << "Order:2,Club:RC,Lib Code:LC,Lib Time:14/11/2023 18:43:20,Race:R1,Pigeon:P1,Back Time:14/11 19:43:20";
    // A training notification leaves out the club, liberation and race parts.
    QTest::newRow("training") << true << 28800 << "Order:2,Training,Pigeon:P1,Back Time:15/11 07:13:20";
}

void TestUploadPayload::notification()
{
    QFETCH(bool, training);
    QFETCH(int, zone);
    QFETCH(QString, text);
    Loft loft;
    UTC::setTimeZone(zone);
    PigeonRecord record = Loft::arrival();
    if (training)
        record.markTime = 0; // its stale race code names no race
    QCOMPARE(loft.bo.toUserSms(&record), text);
}

void TestUploadPayload::code_md5OfThePartsInOrder()
{
    const QByteArray text = "{\"a\":1}";
    const QByteArray mac = PigeonBo::getMacW5(text, "L100", "secret");
    // The code is MD5 over the device id, then the password, then the text, cut to 4 bytes.
    QCOMPARE(mac, md5Head("L100secret{\"a\":1}"));
    QCOMPARE(mac.size(), 4);
    QVERIFY(PigeonBo::getMacW5(text, "L100", "secret2") != mac);
    QVERIFY(PigeonBo::getMacW5(text, "L101", "secret") != mac);
    QVERIFY(PigeonBo::getMacW5(text, "secret", "L100") != mac); // the order counts

    // The record SMS: device id, password, record text.
    Loft loft;
    const PigeonRecord record = Loft::arrival();
    const QByteArray smsText = loft.bo.toSmsRecord(&record).toLatin1();
    // For the SMS the device id 00000000 comes first, then the loft password, then the record
    // text.
    QCOMPARE(PigeonBo::getMacW5(smsText, "00000000", "secret"), md5Head("00000000secret" + smsText));
    QVERIFY(PigeonBo::getMacW5(smsText, "00000001", "secret") != md5Head("00000000secret" + smsText));
    // The password goes into the code only, never into the SMS text.
    QVERIFY(!smsText.contains("secret"));
    // Here computeKey returns the loft password, whatever argument it is given.
    QCOMPARE(loft.bo.computeKey("ignored"), QByteArray("secret"));
}

void TestUploadPayload::sealing_roundTripOtherKeyEmpty()
{
    // The length is given because the data holds a zero byte: 8 + 3 + 5 = 16 bytes.
    const QByteArray data("arrival \0\x01\xff data", 16);
    const QByteArray sealed = PigeonBo::encrypt(data, "secret");
    // Sealing adds 16 bytes to any input; an empty input gives exactly 16.
    QCOMPARE(sealed.size(), data.size() + 16);
    QVERIFY(!sealed.contains("arrival"));
    QCOMPARE(PigeonBo::decrypt(sealed, "secret"), data);
    // A wrong key yields an empty result rather than garbled bytes.
    QVERIFY(PigeonBo::decrypt(sealed, "secreT").isEmpty());
    QByteArray damaged = sealed;
    // Flipping one bit of the first byte is enough to make opening fail.
    damaged[0] = char(damaged[0] ^ 1);
    QVERIFY(PigeonBo::decrypt(damaged, "secret").isEmpty());
    QCOMPARE(PigeonBo::encrypt(QByteArray(), "secret").size(), 16);
    // An empty input comes back empty, which looks the same as a failed opening.
    QVERIFY(PigeonBo::decrypt(PigeonBo::encrypt(QByteArray(), "k"), "k").isEmpty());
    // Five bytes is less than the 16 that sealing always adds, so opening gives an empty result.
    QVERIFY(PigeonBo::decrypt("short", "secret").isEmpty());
}

QTEST_GUILESS_MAIN(TestUploadPayload)
#include "tst_uploadpayload.moc"
