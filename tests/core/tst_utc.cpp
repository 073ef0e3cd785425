/*
 * Drives the device clock on a fake system clock and a simulated root, checking what each setTime
 * call does to the offset, the sync counter, the two-slot offset file, the board's commands and
 * the RF hook. It then checks a time value's zone arithmetic against Qt's fixed-offset times. The
 * clock's state is static, so init gives each test a fresh root, the fake clock at kSystemMs, and
 * zone, club difference and hook cleared, and cleanup undoes them before deleting the root.
 * Expected file bytes are built independently by makeRecord and crcXmodem, never read from the
 * code under test.
 */
#include "core/log.h"
#include "core/platform.h"
#include "core/utc.h"
#include "storage/pigeonrecord.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"

#include "messagecapture.h"
#include "storagefixture.h"
#include "testroot.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <climits>

// The device clock on a fake system clock and a simulated root: the offset,
// the synchronisation counter, the two-slot offset file and the board's
// "sync", then the zone arithmetic of the time value. CTest runs this suite
// under a host zone with a half-hour offset, so any use of host local time
// shows.
class TestUTC : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setTime_sequences_data();
    void setTime_sequences();
    void record_fields_data();
    void record_fields();
    void setTime_unwritableFile_data();
    void setTime_unwritableFile();
    void setTime_concurrentWriters_keepBothSlotsValid();
    void setTime_farOutTime_isIgnored();

    void zone_fields_data();
    void zone_fields();
    void zone_beyond32BitProduct_formatsLikeShiftedTime_data();
    void zone_beyond32BitProduct_formatsLikeShiftedTime();
    void parse_badInput_givesZero_data();
    void parse_badInput_givesZero();
    void loadFromLocal_rollsOver();
    void clubTime_addsClubDifference();
    void timePast2038_computedStoredAndFormatted_data();
    void timePast2038_computedStoredAndFormatted();

private:
    TestRoot *root = nullptr;
};

namespace {

constexpr qint64 kSystemMs = 1700000000000; // 2023-11-14 22:13:20 UTC
// Atomic because the writer threads in the concurrent test read it through the system clock
// function.
std::atomic<qint64> fakeClockMs{kSystemMs};
// A path inside the simulated root; root->path maps it to the real file on disk.
const QString kFileName = QStringLiteral("/etc/timediff2");
const QString kFmt = QStringLiteral("dd/MM/yyyy hh:mm:ss");

// Bit by bit, as the polynomial is defined: a table-driven product CRC and
// this one cannot share a mistake.
quint16 crcXmodem(const QByteArray &bytes)
{
    // A CRC-16 with initial value 0: each byte enters the top eight bits, and eight shift steps
    // follow, each XORing 0x1021 whenever the bit shifted out was set.
    quint16 crc = 0;
    for (char c : bytes) {
        crc ^= quint16(quint8(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// Builds one 16-byte slot: the offset as a little-endian int64 in bytes 0-7, the counter as a
// little-endian uint32 in 8-11, bytes 12-13 left zero, and the CRC of bytes 0-13 little-endian in
// 14-15. makeRecord(1000, 1) starts e8 03, then six zero bytes, then 01 00 00 00.
QByteArray makeRecord(qint64 offsetMs, quint32 syncId)
{
    QByteArray record(16, '\0');
    qToLittleEndian<qint64>(offsetMs, record.data());
    qToLittleEndian<quint32>(syncId, record.data() + 8);
    qToLittleEndian<quint16>(crcXmodem(record.left(14)), record.data() + 14);
    return record;
}

// type is what the hook's first function reports as the module type; calls counts how often its
// second function runs.
struct Counter {
    std::atomic<int> calls{0};
    int type = 0;
};

// The hook holds only the pointer: the first function answers counter->type, and the second adds
// one to counter->calls.
void installHook(Counter *counter)
{
    UTC::setRfHook({[counter] { return counter->type; }, [counter] { ++counter->calls; }});
}

} // namespace

// 19800 s is +05:30. Under any other TZ the check is skipped and the suite runs anyway.
void TestUTC::initTestCase()
{
    // The zone CTest sets must really apply, or this suite proves nothing
    // about independence from the host's zone.
    if (qEnvironmentVariable("TZ") == QLatin1String("Asia/Kolkata"))
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(0).offsetFromUtc(), 19800);
}

void TestUTC::init()
{
    // Activated first, so every file path used later in the test resolves inside this root.
    root = new TestRoot;
    root->activate();
    // Tests move the fake clock, so each one starts again at kSystemMs.
    fakeClockMs = kSystemMs;
    Platform::setSystemClock([] { return fakeClockMs.load(); });
    UTC::init();
    // Zone, club difference and hook are static state, reset so that no test sees what the one
    // before left.
    UTC::setTimeZone(0);
    UTC::_clubTimeDiff = 0;
    UTC::clearRfHook();
}

void TestUTC::cleanup()
{
    UTC::clearRfHook();
    UTC::setTimeZone(0);
    // An empty function hands the system clock back to the platform.
    Platform::setSystemClock({});
    delete root;
    root = nullptr;
}

// Each row is a sequence of setTime calls, pairing diffs[i] with persists[i], and gives the final
// offset, counter, file, sync count and hook calls. The rows encode the rules. A persistent change
// increments the counter and writes slot counter % 2, the 16 bytes at 16 × slot, leaving all other
// bytes alone. A persistent time within 500 ms of the current offset is ignored, offset included.
// A non-persistent call moves only the offset.
void TestUTC::setTime_sequences_data()
{
    QTest::addColumn<QList<qint64>>("diffs");      // new time minus system clock
    QTest::addColumn<QList<bool>>("persists");
    QTest::addColumn<int>("rfType");
    QTest::addColumn<QByteArray>("before");         // file content beforehand
    QTest::addColumn<qint64>("timeBase");
    QTest::addColumn<int>("syncId");
    QTest::addColumn<QByteArray>("after");          // null: no file
    QTest::addColumn<int>("syncs");
    QTest::addColumn<int>("verifyCalls");

    const QByteArray none;
    const QByteArray zeros(16, '\0');
    // Counter 1 is odd, so slot 1 is written; slot 0 comes out as zeros because the file did not
    // exist before.
    QTest::newRow("first persistent change lands in slot 1")
        << QList<qint64>{1000} << QList<bool>{true} << 0 << none
        << qint64(1000) << 1 << zeros + makeRecord(1000, 1) << 1 << 0;
    QTest::newRow("second one goes to slot 0, slot 1 kept")
        << QList<qint64>{1000, 3000} << QList<bool>{true, true} << 0 << none
        << qint64(3000) << 2 << makeRecord(3000, 2) + makeRecord(1000, 1) << 2 << 0;
    // |1500 - 1000| = 500 is inside the band, so offset 1000 and counter 1 stay.
    QTest::newRow("+500 after a sync changes nothing")
        << QList<qint64>{1000, 1500} << QList<bool>{true, true} << 0 << none
        << qint64(1000) << 1 << zeros + makeRecord(1000, 1) << 1 << 0;
    QTest::newRow("-500 after a sync changes nothing")
        << QList<qint64>{1000, 500} << QList<bool>{true, true} << 0 << none
        << qint64(1000) << 1 << zeros + makeRecord(1000, 1) << 1 << 0;
    // 501 ms is the smallest difference that counts as a change.
    QTest::newRow("+501 is written")
        << QList<qint64>{1000, 1501} << QList<bool>{true, true} << 0 << none
        << qint64(1501) << 2 << makeRecord(1501, 2) + makeRecord(1000, 1) << 2 << 0;
    QTest::newRow("-501 is written")
        << QList<qint64>{1000, 499} << QList<bool>{true, true} << 0 << none
        << qint64(499) << 2 << makeRecord(499, 2) + makeRecord(1000, 1) << 2 << 0;
    // Compared with the starting offset 0, 500 is no change: no file is made and the offset stays
    // 0.
    QTest::newRow("500 from a fresh start is within the band")
        << QList<qint64>{500} << QList<bool>{true} << 0 << none
        << qint64(0) << 0 << none << 0 << 0;
    QTest::newRow("not persistent: offset only")
        << QList<qint64>{-2000} << QList<bool>{false} << 0 << none
        << qint64(-2000) << 0 << none << 0 << 0;
    // The first call sets offset 1000 without persisting it, so the persistent call differs by 0
    // and writes nothing.
    QTest::newRow("same time made persistent later is no change")
        << QList<qint64>{1000, 1000} << QList<bool>{false, true} << 0 << none
        << qint64(1000) << 0 << none << 0 << 0;
    QTest::newRow("negative offset")
        << QList<qint64>{-123456789} << QList<bool>{true} << 0 << none
        << qint64(-123456789) << 1 << zeros + makeRecord(-123456789, 1) << 1 << 0;
    // With the hook reporting 0x4B31, the one persistent call runs the hook's second function
    // instead of writing the file and sending sync, and the counter stays 0. The non-persistent
    // calls still move the offset, ending at 9000.
    QTest::newRow("clock module: the module takes the time")
        << QList<qint64>{1000, 5000, 9000} << QList<bool>{false, true, false} << 0x4B31 << none
        << qint64(9000) << 0 << none << 0 << 1;
    // With 0x4B30 reported, the file and sync happen as with no hook at all.
    QTest::newRow("another module type: the file")
        << QList<qint64>{1000} << QList<bool>{true} << 0x4B30 << none
        << qint64(1000) << 1 << zeros + makeRecord(1000, 1) << 1 << 0;
    const QByteArray other(40, '\xAA');
    // Before the call the file holds 40 bytes of 0xAA; slot 1 replaces only bytes 16-31, and bytes
    // 0-15 and 32-39 stay.
    QTest::newRow("existing bytes outside the slot stay")
        << QList<qint64>{1000} << QList<bool>{true} << 0 << other
        << qint64(1000) << 1 << other.left(16) + makeRecord(1000, 1) + other.mid(32) << 1 << 0;
    // The second write replaces slot 0 only, so slot 1 keeps the first record and the tail stays.
    QTest::newRow("existing bytes: slot 0 alone changes")
        << QList<qint64>{1000, 3000} << QList<bool>{true, true} << 0 << other
        << qint64(3000) << 2 << makeRecord(3000, 2) + makeRecord(1000, 1) + other.mid(32) << 2 << 0;
}

void TestUTC::setTime_sequences()
{
    QFETCH(QList<qint64>, diffs);
    QFETCH(QList<bool>, persists);
    QFETCH(int, rfType);
    QFETCH(QByteArray, before);
    QFETCH(qint64, timeBase);
    QFETCH(int, syncId);
    QFETCH(QByteArray, after);
    QFETCH(int, syncs);
    QFETCH(int, verifyCalls);

    Counter counter;
    counter.type = rfType;
    // The hook is installed only for module rows, so rows with rfType 0 run the path with no hook.
    if (rfType != 0)
        installHook(&counter);
    // A null before means no file at all; otherwise its bytes are written first.
    if (!before.isNull())
        root->writeFile(kFileName, before);
    // Commands from set-up are dropped, and the capture starts here, so the counts below cover
    // only these calls.
    root->clearBoardCommands();
    MessageCapture capture;

    for (int i = 0; i < diffs.size(); ++i) {
        // Each call sees a clock 7 ms further on. Each diff is relative to the clock at its own
        // call, so the expected offset equals the diff, whatever the drift.
        fakeClockMs += 7; // the system clock runs on between calls
        UTC::setTime(fakeClockMs + diffs.at(i), persists.at(i));
    }

    QCOMPARE(UTC::_timeBase.load(), timeBase);
    // now() is the system clock plus the offset.
    QCOMPARE(UTC::now().value(), fakeClockMs.load() + timeBase);
    QCOMPARE(int(UTC::_syncId.load()), syncId);
    if (after.isNull())
        QVERIFY(!QFile::exists(root->path(kFileName)));
    else
        QCOMPARE(root->readFile(kFileName).toHex(' '), after.toHex(' '));
    // One sync per counted change, and no other board command.
    QCOMPARE(root->boardCommands().count(QStringLiteral("sync")), syncs);
    QCOMPARE(root->boardCommands().size(), syncs);
    // One log line per counted change, and the last one names the final counter.
    QCOMPARE(capture.count(QStringLiteral("_syncId updated:")), syncs);
    if (syncs > 0)
        QVERIFY(capture.contains(QStringLiteral("_syncId updated: %1").arg(syncId)));
    QCOMPARE(counter.calls.load(), verifyCalls);
}

void TestUTC::record_fields_data()
{
    // offset is 16 when the last counter is odd and 0 when it is even, following the slot rule.
    QTest::addColumn<QList<qint64>>("diffs");
    QTest::addColumn<int>("offset");                // where the last record lies
    QTest::addColumn<QByteArray>("head");           // expected bytes 0 to 13
    // 0 differs from 1000 by more than the band, so the counter reaches 2 and slot 0 holds offset
    // 0.
    QTest::newRow("diff 0 with counter 2")
        << QList<qint64>{1000, 0} << 0 << QByteArray::fromHex("0000000000000000020000000000");
    QTest::newRow("positive offset, counter 1")
        << QList<qint64>{0x0102030405} << 16 << QByteArray::fromHex("0504030201000000010000000000");
    QTest::newRow("negative offset, counter 1")
        << QList<qint64>{-2000} << 16 << QByteArray::fromHex("30f8ffffffffffff010000000000");
    // -3000 is the third change, so counter 3 lands in slot 1.
    QTest::newRow("counter 3")
        << QList<qint64>{1000, 2000, -3000} << 16 << QByteArray::fromHex("48f4ffffffffffff030000000000");
}

void TestUTC::record_fields()
{
    QFETCH(QList<qint64>, diffs);
    QFETCH(int, offset);
    QFETCH(QByteArray, head);
    // The clock does not move between calls, so each diff is exactly the offset written.
    for (qint64 diff : diffs)
        UTC::setTime(kSystemMs + diff, true);
    const QByteArray record = root->readFile(kFileName).mid(offset, 16);
    QCOMPARE(record.left(14).toHex(), head.toHex());
    // The stored CRC is read little-endian from bytes 14-15 and recomputed here over the expected
    // head. This checks both the layout and the checksum without using makeRecord.
    const quint16 crc = quint16(quint8(record.at(14))) | quint16(quint8(record.at(15))) << 8;
    QCOMPARE(crc, crcXmodem(head));
}

// Two ways the file cannot be written: no /etc at all, or a directory in the file's place.
void TestUTC::setTime_unwritableFile_data()
{
    QTest::addColumn<bool>("etcMissing");
    QTest::newRow("etc missing") << true;
    QTest::newRow("file cannot be opened") << false;
}

void TestUTC::setTime_unwritableFile()
{
    QFETCH(bool, etcMissing);
    if (etcMissing)
        QVERIFY(QDir(root->path(QStringLiteral("/etc"))).removeRecursively());
    else
        QVERIFY(QDir().mkpath(root->path(kFileName))); // a folder where the file belongs
    // The write fails, yet the offset and the counter are still updated.
    UTC::setTime(kSystemMs + 10000, true);
    QCOMPARE(UTC::_timeBase.load(), qint64(10000));
    QCOMPARE(int(UTC::_syncId.load()), 1);
    // isFile is false both for a missing path and for the directory.
    QVERIFY(!QFileInfo(root->path(kFileName)).isFile());
}

void TestUTC::setTime_concurrentWriters_keepBothSlotsValid()
{
    // Every value differs from every other by far more than the dead band,
    // so each persistent call is a change that must be counted and written.
    constexpr int kCalls = 150;
    // Each thread calls setTime kCalls times with offset first + step × i. a rises from +1,000,000
    // and b falls from -1,000,000, while c's non-persistent offsets start at +5,000,000, so none
    // of them meets a persistent value.
    auto writer = [](qint64 first, qint64 step, bool persist) {
        return QThread::create([=] {
            for (int i = 0; i < kCalls; ++i)
                UTC::setTime(kSystemMs + first + step * i, persist);
        });
    };
    root->clearBoardCommands();
    QThread *a = writer(1000000, 10000, true);
    QThread *b = writer(-1000000, -10000, true);
    QThread *c = writer(5000000, 10000, false);
    for (QThread *t : {a, b, c})
        t->start();
    for (QThread *t : {a, b, c}) {
        // The 60 s bound makes a hang fail the test instead of blocking it.
        QVERIFY(t->wait(60000));
        delete t;
    }

    // Only the 300 persistent calls count; c adds none.
    QCOMPARE(int(UTC::_syncId.load()), 2 * kCalls);
    QCOMPARE(root->boardCommands().count(QStringLiteral("sync")), 2 * kCalls);
    const QByteArray file = root->readFile(kFileName);
    // The file stays two slots long whatever the interleaving.
    QCOMPARE(file.size(), 32);
    for (int slot = 0; slot < 2; ++slot) {
        const QByteArray record = file.mid(slot * 16, 16);
        const quint32 id = qFromLittleEndian<quint32>(record.constData() + 8);
        const qint64 offsetMs = qFromLittleEndian<qint64>(record.constData());
        // Matching parity and a correct CRC show each slot holds one whole record, with no two
        // writes mixed.
        QCOMPARE(int(id % 2), slot);
        QCOMPARE(record, makeRecord(offsetMs, id));
        // c's offsets start at 5,000,000, so a value below that came from a or b.
        QVERIFY(offsetMs != 0 && offsetMs < 5000000); // a persistent writer's value
    }
    // 300 is even, so the final counter sits in slot 0.
    QCOMPARE(qFromLittleEndian<quint32>(file.constData() + 8), quint32(2 * kCalls));
}

void TestUTC::setTime_farOutTime_isIgnored()
{
    // A time so far off that the offset would not fit is no time at all:
    // the clock keeps its offset.
    UTC::setTime(kSystemMs + 1000, false);
    // LLONG_MIN minus the system clock does not fit in a qint64. The first call set 1000 so that a
    // lost offset would show, and counter 0 shows that nothing was persisted.
    UTC::setTime(LLONG_MIN, true);
    QCOMPARE(UTC::_timeBase.load(), qint64(1000));
    QCOMPARE(int(UTC::_syncId.load()), 0);
}

void TestUTC::zone_fields_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("epochText");         // format(0, ...)
    QTest::addColumn<qint64>("eightLocal");         // loadFromLocal(1970, 1, 1, 8, 0, 0, 0)
    QTest::addColumn<qint64>("earlyClock");         // a system time early or late in the local day
    QTest::addColumn<qint64>("sinceMidnight");      // its local time of day

    const qint64 hour = 3600000;
    // 2023-11-14 00:00 UTC is 1699920000000.
    const qint64 day = 1699920000000;
    // At UTC, local 08:00 on 1 January 1970 is 8 hours after the epoch, and 02:00 on the sample
    // day is 2 hours past midnight.
    QTest::newRow("UTC") << 0 << QStringLiteral("01/01/1970 00:00:00") << 8 * hour
                         << day + 2 * hour << 2 * hour;
    // At +8 h, local 08:00 is the epoch itself, and 18:00 UTC on the 13th is 02:00 local on the
    // 14th.
    QTest::newRow("+08:00") << 28800 << QStringLiteral("01/01/1970 08:00:00") << qint64(0)
                            << day - 6 * hour << 2 * hour; // 02:00 local, the UTC day before
    // At -9:30, the epoch is 14:30 local on the day before. Local 08:00 is 17:30 UTC, which is 8 h
    // + 34,200,000 ms. 08:30 UTC on the 14th is 23:00 local on the 13th.
    QTest::newRow("-09:30") << -34200 << QStringLiteral("31/12/1969 14:30:00")
                            << 8 * hour + 34200000 << day + 8 * hour + 30 * 60000 << 23 * hour;
    // At +14 h, local 08:00 is 18:00 UTC on the day before, which is -6 h.
    QTest::newRow("+14:00") << 50400 << QStringLiteral("01/01/1970 14:00:00") << -6 * hour
                            << day - 13 * hour << hour; // 01:00 local
}

void TestUTC::zone_fields()
{
    QFETCH(int, zone);
    QFETCH(QString, epochText);
    QFETCH(qint64, eightLocal);
    QFETCH(qint64, earlyClock);
    QFETCH(qint64, sinceMidnight);
    UTC::setTimeZone(zone);

    // The static and member forms of format must give the same text.
    QCOMPARE(UTC::format(0, kFmt), epochText);
    QCOMPARE(UTC(0).format(kFmt), epochText);
    UTC eight;
    eight.loadFromLocal(1970, 1, 1, 8, 0, 0, 0);
    QCOMPARE(eight.value(), eightLocal);
    // UTC fields ignore the zone.
    QCOMPARE(UTC(0).utcHour(), 0);

    const QString fullFmt = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
    // Around midnights on both sides, before the epoch and at a leap day.
    const qint64 samples[] = {0, 1699920000000 - 1, 1699920000000 + 34200000, -86400001,
                              951782400000 + 45296789, 4102444799999};
    for (qint64 t : samples) {
        const UTC value(t);
        // The host's zone must never enter: compare with a fixed-offset Qt time.
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(t, Qt::OffsetFromUTC, zone);
        const QDateTime utc = QDateTime::fromMSecsSinceEpoch(t, Qt::UTC);
        QCOMPARE(value.year(), local.date().year());
        QCOMPARE(value.month(), local.date().month());
        QCOMPARE(value.day(), local.date().day());
        QCOMPARE(value.hour(), local.time().hour());
        QCOMPARE(value.minute(), local.time().minute());
        QCOMPARE(value.second(), local.time().second());
        QCOMPARE(value.millsecond(), local.time().msec());
        QCOMPARE(value.utcYear(), utc.date().year());
        QCOMPARE(value.utcMonth(), utc.date().month());
        QCOMPARE(value.utcDay(), utc.date().day());
        QCOMPARE(value.utcHour(), utc.time().hour());
        QCOMPARE(value.utcMinute(), utc.time().minute());
        QCOMPARE(value.utcSecond(), utc.time().second());

        UTC back;
        // The local fields read off must load back to the same instant, including before the
        // epoch.
        back.loadFromLocal(value.year(), value.month(), value.day(), value.hour(), value.minute(),
                           value.second(), value.millsecond());
        QCOMPARE(back.value(), t);
        const QString text = UTC::format(t, fullFmt);
        QCOMPARE(text, local.toString(fullFmt));
        QCOMPARE(UTC::parseLocal(text, fullFmt).value(), t);
        // parseUTC reads the local text as UTC, so the result lands zone seconds later. At +8 h, t
        // = 0 prints as 08:00 and parses to 28,800,000.
        QCOMPARE(UTC::parseUTC(text, fullFmt).value(), t + qint64(zone) * 1000);
    }
    // Local fields cross midnight where UTC fields do not (and the reverse).
    const UTC nearMidnight(1699920000000 + 12 * 3600000);
    QCOMPARE(nearMidnight.utcDay(), 14);
    // 12:00 UTC on the 14th is the 15th locally only from +12 h (43200 s), which among these rows
    // is +14:00.
    QCOMPARE(nearMidnight.day(), zone >= 43200 ? 15 : 14);

    // With offset 0, the device clock now reads earlyClock, and today() is the local midnight at
    // or before it.
    fakeClockMs = earlyClock;
    const UTC today = UTC::today();
    QCOMPARE(today.format(QStringLiteral("hh:mm:ss")), QStringLiteral("00:00:00"));
    QCOMPARE(UTC::now().value() - today.value(), sinceMidnight);
    // Bounding the gap below one day rules out an older midnight.
    QVERIFY(UTC::now().value() - today.value() < 86400000);
}

void TestUTC::zone_beyond32BitProduct_formatsLikeShiftedTime_data()
{
    QTest::addColumn<int>("zone");
    // 2147484 × 1000 = 2,147,484,000, just past INT_MAX, so the zone in milliseconds needs 64
    // bits.
    QTest::newRow("just beyond") << 2147484;
    QTest::newRow("largest int") << INT_MAX;
    QTest::newRow("smallest int") << INT_MIN;
}

void TestUTC::zone_beyond32BitProduct_formatsLikeShiftedTime()
{
    QFETCH(int, zone);
    const qint64 t = 1700000000123;
    UTC::setTimeZone(0);
    // The expected text shifts t in 64-bit arithmetic and formats it at zone 0.
    const QString shifted = UTC::format(t + qint64(zone) * 1000, kFmt);
    UTC::setTimeZone(zone);
    QCOMPARE(UTC::format(t, kFmt), shifted);
    UTC back;
    // The local fields must load back to t even at these extreme zones.
    back.loadFromLocal(UTC(t).year(), UTC(t).month(), UTC(t).day(), UTC(t).hour(), UTC(t).minute(),
                       UTC(t).second(), UTC(t).millsecond());
    QCOMPARE(back.value(), t);
}

void TestUTC::parse_badInput_givesZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fmt");
    QTest::newRow("garbage") << QStringLiteral("garbled") << kFmt;
    QTest::newRow("empty") << QString() << kFmt;
    // With dd/MM, 13 is read as the month.
    QTest::newRow("month 13") << QStringLiteral("01/13/2023 10:00:00") << kFmt;
    QTest::newRow("31 February") << QStringLiteral("31/02/2023 10:00:00") << kFmt;
    QTest::newRow("hour 25") << QStringLiteral("01/01/2023 25:00:00") << kFmt;
    QTest::newRow("trailing text") << QStringLiteral("01/01/2023 10:00:00x") << kFmt;
}

void TestUTC::parse_badInput_givesZero()
{
    QFETCH(QString, text);
    QFETCH(QString, fmt);
    // With a nonzero zone, a failed parse that still applied the zone would show ±28,800,000
    // instead of 0.
    UTC::setTimeZone(28800);
    QCOMPARE(UTC::parseUTC(text, fmt).value(), qint64(0));
    QCOMPARE(UTC::parseLocal(text, fmt).value(), qint64(0));
}

void TestUTC::loadFromLocal_rollsOver()
{
    // At +05:30 the rollover happens in local fields, not UTC ones.
    UTC::setTimeZone(19800);
    auto local = [](int y, int mo, int d, int h, int mi, int s, int ms) {
        UTC value;
        value.loadFromLocal(y, mo, d, h, mi, s, ms);
        return value.value();
    };
    // 2023 is no leap year, so 31 February is 3 days past 28 February, which is 3 March.
    QCOMPARE(local(2023, 2, 31, 10, 0, 0, 0), local(2023, 3, 3, 10, 0, 0, 0));
    QCOMPARE(local(2023, 13, 1, 0, 0, 0, 0), local(2024, 1, 1, 0, 0, 0, 0));
    QCOMPARE(local(2023, 0, 1, 0, 0, 0, 0), local(2022, 12, 1, 0, 0, 0, 0));
    QCOMPARE(local(2023, 1, 1, 24, 0, 0, 0), local(2023, 1, 2, 0, 0, 0, 0));
    // -1 ms borrows through every field into the previous year.
    QCOMPARE(local(2023, 1, 1, 0, 0, 0, -1), local(2022, 12, 31, 23, 59, 59, 999));
    // Extreme fields wrap rather than crash.
    local(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    local(INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN);

    // The calendar constructor checks its fields instead.
    QCOMPARE(UTC(2023, 13, 1, 0, 0, 0, 0).value(), qint64(0));
    // 2023 has no 29 February, so the constructor rejects what loadFromLocal would roll over.
    QCOMPARE(UTC(2023, 2, 29, 0, 0, 0, 0).value(), qint64(0));
    QCOMPARE(UTC(2023, 1, 1, 24, 0, 0, 0).value(), qint64(0));
    // These fields are UTC whatever the zone: 2024-02-29 00:00 UTC is 1,709,164,800,000, and
    // 12:30:15.250 adds 45,015,250.
    QCOMPARE(UTC(2024, 2, 29, 12, 30, 15, 250).value(), qint64(1709209815250));
}

void TestUTC::clubTime_addsClubDifference()
{
    UTC::setTime(kSystemMs + 4000, false);
    // 90,061,001 ms is one day, hour, minute, second and millisecond, so every field of the
    // difference shows.
    UTC::_clubTimeDiff = -90061001;
    QCOMPARE(UTC::clubTime().value(), kSystemMs + 4000 - 90061001);
    UTC::_clubTimeDiff = 0;
    // With no club difference the club time equals the device time.
    QCOMPARE(UTC::clubTime().value(), UTC::now().value());
}

// A 32-bit board's C library counts seconds in 32 bits and ends at
// 2038-01-19 03:14:07 UTC; the clock's own times are 64-bit milliseconds and
// must not notice. The expected values are worked out outside the program.
void TestUTC::timePast2038_computedStoredAndFormatted_data()
{
    QTest::addColumn<QList<int>>("utcFields"); // year, month, day, hour, minute, second, msec
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("local"); // at a zone of +8 hours
    QTest::addColumn<qint64>("localMidnightMs");

    // At +8 h, local midnight for this row and the next is 16:00 UTC on the 18th: 2,147,483,647 s
    // minus 11:14:07 gives 2,147,443,200 s.
    QTest::newRow("last second of 32 bits") << QList<int>{2038, 1, 19, 3, 14, 7, 0} << qint64(2147483647000)
                                            << QStringLiteral("2038-01-19 11:14:07.000") << qint64(2147443200000);
    QTest::newRow("first moment past it") << QList<int>{2038, 1, 19, 3, 14, 8, 500} << qint64(2147483648500)
                                          << QStringLiteral("2038-01-19 11:14:08.500") << qint64(2147443200000);
    // 20:00 UTC is 04:00 on the next local day, so today() moves there: 2,147,544,000,000 minus 4
    // h.
    QTest::newRow("local day after the UTC one") << QList<int>{2038, 1, 19, 20, 0, 0, 0} << qint64(2147544000000)
                                                 << QStringLiteral("2038-01-20 04:00:00.000") << qint64(2147529600000);
    // Without a 29 February in 2100, eight hours later lands on 1 March.
    QTest::newRow("2100 is no leap year") << QList<int>{2100, 2, 28, 23, 59, 59, 999} << qint64(4107542399999)
                                          << QStringLiteral("2100-03-01 07:59:59.999") << qint64(4107513600000);
    // 2^32 seconds, beyond even an unsigned 32-bit count.
    QTest::newRow("past unsigned 32 bits") << QList<int>{2106, 2, 7, 6, 28, 16, 0} << qint64(4294967296000)
                                           << QStringLiteral("2106-02-07 14:28:16.000") << qint64(4294915200000);
}

void TestUTC::timePast2038_computedStoredAndFormatted()
{
    QFETCH(QList<int>, utcFields);
    QFETCH(qint64, ms);
    QFETCH(QString, local);
    QFETCH(qint64, localMidnightMs);
    const QString fmt = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
    UTC::setTimeZone(8 * 3600);

    // Arithmetic: calendar fields to milliseconds and back, local fields
    // through the zone, the device clock's offset and its day.
    const UTC time(utcFields[0], utcFields[1], utcFields[2], utcFields[3], utcFields[4], utcFields[5], utcFields[6]);
    QCOMPARE(time.value(), ms);
    QCOMPARE((QList<int>{time.utcYear(), time.utcMonth(), time.utcDay(), time.utcHour(), time.utcMinute(),
                         time.utcSecond()}),
             utcFields.mid(0, 6));
    // The local fields are cut from the expected text at the fixed positions of yyyy-MM-dd
    // hh:mm:ss.zzz.
    const QList<int> localFields{local.mid(0, 4).toInt(),  local.mid(5, 2).toInt(),  local.mid(8, 2).toInt(),
                                 local.mid(11, 2).toInt(), local.mid(14, 2).toInt(), local.mid(17, 2).toInt(),
                                 local.mid(20, 3).toInt()};
    QCOMPARE((QList<int>{time.year(), time.month(), time.day(), time.hour(), time.minute(), time.second(),
                         time.millsecond()}),
             localFields);
    UTC fromLocal;
    fromLocal.loadFromLocal(localFields[0], localFields[1], localFields[2], localFields[3], localFields[4],
                            localFields[5], localFields[6]);
    QCOMPARE(fromLocal.value(), ms);
    // The system clock is put 90 s behind, so setTime makes an offset of 90,000 and now() returns
    // exactly ms.
    fakeClockMs = ms - 90000;
    UTC::setTime(ms, false);
    QCOMPARE(UTC::now().value(), ms);
    // today() is the local midnight of ms at +8 h.
    QCOMPARE(UTC::today().value(), localMidnightMs);

    // Formatting and reading back.
    QCOMPARE(UTC::format(ms, fmt), local);
    QCOMPARE(UTC::parseLocal(local, fmt).value(), ms);

    // Storage: a race, an arrival and a log entry of that moment.
    StorageFixture db;
    Storage *storage = Storage::instance();
    RaceInfo race;
    race.raceCode = QStringLiteral("R2038");
    race.liberTime = ms;
    storage->saveRace(&race);
    PigeonRecord arrival;
    arrival.assocNum = QStringLiteral("P1");
    arrival.eringNum = QStringLiteral("E1");
    arrival.raceCode = race.raceCode;
    arrival.markTime = ms - 3600000;
    arrival.backTimeEring = ms;
    arrival.backTimeUid = ms + 7;
    storage->saveRecord(&arrival);
    // The log entry is given no time here, so its expected logTime of ms ties it to the clock set
    // above.
    storage->insertLog(1, QStringLiteral("{}"));

    const QSharedPointer<RaceInfo> raceBack = storage->findRaceById(race.raceCode);
    QVERIFY(raceBack);
    QCOMPARE(raceBack->liberTime, ms);
    const QSharedPointer<PigeonRecord> arrivalBack = storage->findRecordById(arrival.assocNum);
    QVERIFY(arrivalBack);
    QCOMPARE((QList<qint64>{arrivalBack->markTime, arrivalBack->backTimeEring, arrivalBack->backTimeUid}),
             (QList<qint64>{ms - 3600000, ms, ms + 7}));
    const QList<QSharedPointer<Log>> logs = storage->queryLogs(0, 10, 0);
    QVERIFY(!logs.isEmpty());
    QCOMPARE(logs.last()->logTime, ms);
    // The file holds the whole number, not a truncated one read back alike.
    QCOMPARE(db.value(QStringLiteral("select BackTimeEring from Record where AssocNum='P1'")).toLongLong(), ms);
}

QTEST_GUILESS_MAIN(TestUTC)
#include "tst_utc.moc"
