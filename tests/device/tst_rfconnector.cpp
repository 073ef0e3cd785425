#include "core/platform.h"
#include "core/utc.h"
#include "core/vexexception.h"
#include "device/rfconnector.h"

#include "clubportpeer.h"
#include "connectorreader.h"
#include "errorcode.h"
#include "messagecapture.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSet>
#include <QTest>

#include <atomic>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Club time during the tests: the device clock's seam holds it still, so
// offsets and record times are exact.
constexpr qint64 kClubNow = 1700000000000;

QByteArray ring(quint32 n)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[3 - i] = char(n >> (8 * i));
    return bytes;
}

QString ringText(quint32 n)
{
    return QString::asprintf("%08X", n);
}

QStringList ringsOf(const QList<LFTAG_INFO> &tags)
{
    QStringList out;
    for (const LFTAG_INFO &tag : tags)
        out.append(tag.eRing);
    return out;
}

QStringList ringTexts(std::initializer_list<quint32> numbers)
{
    QStringList out;
    for (quint32 n : numbers)
        out.append(ringText(n));
    return out;
}

QStringList ringsOf(const QList<ConnectorReader::RingRecord> &records)
{
    QStringList rings;
    for (const ConnectorReader::RingRecord &record : records)
        rings.append(QString::fromLatin1(record.ring.toHex().toUpper()));
    return rings;
}

// The rings the clock's removal requests took while the call ran (a
// renumbering meanwhile clears others, which no removal took).
QStringList ringsRemovedBy(const ConnectorReader &reader, const std::function<void()> &call)
{
    const qsizetype before = reader.removedByRequests().size();
    call();
    return ringsOf(reader.removedByRequests().mid(before));
}

quint32 indexIn(const ConnectorReader::Received &request)
{
    quint32 index = 0;
    for (int i = 0; i < 4; ++i)
        index |= quint32(quint8(request.data.at(1 + i))) << (8 * i);
    return index;
}

} // namespace

// RFConnector against the connector-reader peer on a pseudo-terminal; the
// port is opened by initPort in the test's thread, as the club-link thread
// opens its own.
class TestRFConnector : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstStatus_takesTheOffset_recordInClubTime();
    void backlog_thenOnlyNewRecords_thenRemoval();
    void notRemoved_givenAgainAsTheyCame_eachFetchedOnce();
    void noRecords_firstSyncStillDone();
    void readers_readInOrder_onlyWhenTheirVersionMoves();
    void removeRecords_beforeAnyFetch_sendsNothing();
    void memoryCleared_recordsFromTheNewFirstIndex();
    void renumberedWhileNotKept_eachRecordFetchedOnce();
    void renumbered_data();
    void renumbered();
    void renumberedDuringThePoll_nothingRemovedUnread_data();
    void renumberedDuringThePoll_nothingRemovedUnread();
    void failedMidFetch_givesWhatItRead_data();
    void failedMidFetch_givesWhatItRead();
    void clubTimeMoved_offsetTakenAgain_data();
    void clubTimeMoved_offsetTakenAgain();
    void model_noRecordRemovedUnread_data();
    void model_noRecordRemovedUnread();
    void failedRecordRequest_advancesNothing();
    void clockEqualToClubTime_offsetStoredAsOne();
    void refusals_data();
    void refusals();
    void connect_resetsTheSynchronisation();
    void requests_carryTheAddressExceptTheReaderRequest();
    void badInput_data();
    void badInput();
    void endIndex_doesNotWrap();

private:
    int sync(QList<LFCHANNEL_INFO> *channels = nullptr, QList<LFTAG_INFO> *tags = nullptr);

    std::unique_ptr<ClubPortPeer> peer;
    std::unique_ptr<QSerialPort> port;
    std::unique_ptr<RFConnector> connector;
};

void TestRFConnector::init()
{
    Platform::setSystemClock([] { return kClubNow; });
    peer = std::make_unique<ClubPortPeer>();
    peer->setRole(ClubPortPeer::Role::Connector);
    peer->setPacing(false);
    peer->connector().setClubClock([] { return kClubNow; });
    peer->connector().setAddress(1);
    QVERIFY(peer->start());
    port = std::make_unique<QSerialPort>(peer->slavePath());
    connector = std::make_unique<RFConnector>(port.get());
    connector->address = 1;
    QVERIFY(connector->initPort());
    QCOMPARE(peer->lineSettings().baud, 115200);
    QVERIFY(peer->lineSettings().fits(115200));
    connector->connect();
    QCOMPARE(connector->getDeviceNo(), QStringLiteral("C0FFEE01"));
}

void TestRFConnector::cleanup()
{
    connector.reset();
    port.reset();
    peer.reset();
    Platform::setSystemClock({});
    UTC::_timeBase = 0;
    UTC::_clubTimeDiff = 0;
}

int TestRFConnector::sync(QList<LFCHANNEL_INFO> *channels, QList<LFTAG_INFO> *tags)
{
    QList<LFCHANNEL_INFO> c;
    QList<LFTAG_INFO> t;
    // Also when it throws: the records read before the failure.
    const auto give = qScopeGuard([&] {
        if (channels)
            *channels = c;
        if (tags)
            *tags = t;
    });
    return connector->syncStatus(c, t);
}

void TestRFConnector::firstStatus_takesTheOffset_recordInClubTime()
{
    peer->connector().setClockOffset(-1000);
    peer->connector().addRecordAt(5000, ring(0x12345678), 0xBEEF, QByteArray::fromHex("a1b2c3d4"),
                                  QByteArray::fromHex("0000fe01"));
    QList<LFTAG_INFO> tags;
    QVERIFY(sync(nullptr, &tags) & RFConnector::kRecordsHeld);
    QCOMPARE(tags.size(), 1);
    QCOMPARE(tags[0].eRing, QStringLiteral("12345678"));
    QCOMPARE(tags[0].uid, QStringLiteral("A1B2C3D4"));
    QCOMPARE(tags[0].randNum, 0xBEEF);
    QCOMPARE(tags[0].extId, QStringLiteral("0000FE01"));
    QCOMPARE(tags[0].time, qint64(6000));
}

void TestRFConnector::backlog_thenOnlyNewRecords_thenRemoval()
{
    peer->connector().renumber(7);
    for (quint32 n : {7, 8, 9})
        peer->connector().addRecord(ring(n), 0);
    QList<LFTAG_INFO> tags;
    QVERIFY(sync(nullptr, &tags) & RFConnector::kRecordsHeld);
    QCOMPARE(ringsOf(tags), ringTexts({7, 8, 9}));
    for (const LFTAG_INFO &tag : tags)
        QCOMPARE(tag.stored, 1);

    for (quint32 n : {10, 11})
        peer->connector().addRecord(ring(n), 0);
    QVERIFY(sync(nullptr, &tags) & RFConnector::kRecordsHeld);
    // Only the new ones are fetched, after the last one fetched before is
    // read again (the reader kept its numbering); the list holds every
    // record not removed.
    QCOMPARE(ringsOf(tags), ringTexts({7, 8, 9, 10, 11}));
    QList<quint32> fetched;
    for (const auto &request : peer->connector().receivedOf(ConnectorReader::Record))
        fetched << indexIn(request);
    QCOMPARE(fetched, (QList<quint32>{7, 8, 9, 9, 10, 11}));
    for (int i = 0; i < tags.size(); ++i)
        QCOMPARE(tags[i].stored, i < 3 ? 1 : 0);

    connector->removeRecords();
    const auto removals = peer->connector().receivedOf(ConnectorReader::Remove);
    QCOMPARE(removals.size(), 1);
    QCOMPARE(indexIn(removals[0]), 11u);
    QCOMPARE(peer->connector().recordCount(), 0);
    QCOMPARE(peer->connector().firstIndex(), 12u);
}

// Records the clock could not keep stay in the reader: each later
// synchronisation gives them again as they first came (the backlog still as
// backlog, with the same times), with the records added meanwhile, and
// fetches only those; a synchronisation with nothing new is one status. Once
// kept, one removal takes them all.
void TestRFConnector::notRemoved_givenAgainAsTheyCame_eachFetchedOnce()
{
    ConnectorReader &reader = peer->connector();
    reader.setClockOffset(-1000);
    reader.renumber(7);
    for (quint32 n : {7, 8})
        reader.addRecordAt(5000 + n, ring(n), 0);
    QList<LFTAG_INFO> first;
    sync(nullptr, &first);
    QCOMPARE(ringsOf(first), ringTexts({7, 8}));

    reader.addRecordAt(5009, ring(9), 0);
    QList<LFTAG_INFO> again;
    sync(nullptr, &again);
    QCOMPARE(ringsOf(again), ringTexts({7, 8, 9}));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(again[i].stored, 1);
        QCOMPARE(again[i].time, first[i].time);
    }
    QCOMPARE(again[2].stored, 0);
    QCOMPARE(again[2].time, qint64(6009));

    reader.clearReceived();
    QList<LFTAG_INFO> nothingNew;
    QVERIFY(sync(nullptr, &nothingNew) & RFConnector::kRecordsHeld);
    QCOMPARE(ringsOf(nothingNew), ringTexts({7, 8, 9}));
    QCOMPARE(nothingNew[2].time, again[2].time);
    QCOMPARE(reader.received().size(), 1);
    QCOMPARE(reader.receivedOf(ConnectorReader::Status).size(), 1);

    connector->removeRecords();
    const auto removals = reader.receivedOf(ConnectorReader::Remove);
    QCOMPARE(removals.size(), 1);
    QCOMPARE(indexIn(removals[0]), 9u);
    QCOMPARE(reader.recordCount(), 0);
    QList<LFTAG_INFO> none;
    QVERIFY(!(sync(nullptr, &none) & RFConnector::kRecordsHeld));
    QVERIFY(none.isEmpty());
}

void TestRFConnector::noRecords_firstSyncStillDone()
{
    QList<LFTAG_INFO> tags;
    QVERIFY(!(sync(nullptr, &tags) & RFConnector::kRecordsHeld));
    QVERIFY(tags.isEmpty());
    peer->connector().addRecord(ring(1), 0);
    QVERIFY(sync(nullptr, &tags) & RFConnector::kRecordsHeld);
    QCOMPARE(ringsOf(tags), ringTexts({1}));
    QCOMPARE(tags[0].stored, 0);
}

void TestRFConnector::readers_readInOrder_onlyWhenTheirVersionMoves()
{
    for (quint8 i = 0; i < 3; ++i) {
        ConnectorReader::ReaderEntry reader;
        reader.id = QByteArray::fromHex("0a0b0c00") + char(i);
        reader.id = reader.id.right(4);
        reader.type = quint16(0x1010 + i);
        reader.major = 2;
        reader.minor = quint8(5 + i);
        reader.attr = quint8(0x40 + i);
        peer->connector().addReader(reader);
    }
    peer->connector().setReaderStatus(1, 0x80);

    QList<LFCHANNEL_INFO> channels;
    QVERIFY(sync(&channels) & RFConnector::kReadersRead);
    QCOMPARE(channels.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(channels[i].id, QStringLiteral("0B0C000%1").arg(i));
        QCOMPARE(channels[i].type, quint16(0x1010 + i));
        QCOMPARE(channels[i].version, QStringLiteral("2.0%1").arg(5 + i));
        QCOMPARE(channels[i].attr, quint8(0x40 + i));
        QCOMPARE(channels[i].status, quint8(i == 1 ? 0x80 : 0));
    }
    // The same version again: no list, no flag.
    QVERIFY(!(sync(&channels) & RFConnector::kReadersRead));
    QVERIFY(channels.isEmpty());
    QCOMPARE(peer->connector().receivedOf(ConnectorReader::Reader).size(), 3);
}

void TestRFConnector::removeRecords_beforeAnyFetch_sendsNothing()
{
    connector->removeRecords();
    sync();
    connector->removeRecords();
    QVERIFY(peer->connector().receivedOf(ConnectorReader::Remove).isEmpty());
}

void TestRFConnector::memoryCleared_recordsFromTheNewFirstIndex()
{
    peer->connector().renumber(48);
    for (quint32 n : {48, 49, 50})
        peer->connector().addRecord(ring(n), 0);
    QList<LFTAG_INFO> tags;
    sync(nullptr, &tags);
    QCOMPARE(tags.size(), 3);
    // The reader lost its memory and starts again at 1.
    peer->connector().renumber(1);
    for (quint32 n : {1, 2, 3})
        peer->connector().addRecord(ring(100 + n), 0);
    sync(nullptr, &tags);
    QCOMPARE(ringsOf(tags), ringTexts({101, 102, 103}));
    connector->removeRecords();
    QCOMPARE(indexIn(peer->connector().receivedOf(ConnectorReader::Remove).last()), 3u);
}

// The reader numbered its memory afresh while the clock could not keep its
// records: each synchronisation gives every record since the renumbering,
// each fetched once, and the removal comes only once all were given.
void TestRFConnector::renumberedWhileNotKept_eachRecordFetchedOnce()
{
    ConnectorReader &reader = peer->connector();
    reader.renumber(1);
    for (quint32 n : {1, 2, 3})
        reader.addRecord(ring(n), 0);
    sync();
    connector->removeRecords();
    QCOMPARE(reader.recordCount(), 0);

    reader.renumber(1);
    reader.clearReceived();
    QStringList expected;
    QList<LFTAG_INFO> tags;
    for (quint32 n = 11; n <= 14; ++n) {
        reader.addRecord(ring(n), 0);
        expected << ringText(n);
        // Two polls: the one that finds the new record, and one more.
        for (int poll = 0; poll < 2; ++poll) {
            sync(nullptr, &tags);
            QCOMPARE(ringsOf(tags), expected);
        }
    }
    // Each fetched once; the last one fetched by an earlier poll is read
    // again before the next ones are fetched, and the oldest one given
    // before the removal.
    QList<quint32> fetched;
    for (const auto &request : reader.receivedOf(ConnectorReader::Record))
        fetched << indexIn(request);
    QCOMPARE(fetched, (QList<quint32>{1, 1, 2, 2, 3, 3, 4}));
    connector->removeRecords();
    QCOMPARE(indexIn(reader.receivedOf(ConnectorReader::Record).last()), 1u);
    const auto removals = reader.receivedOf(ConnectorReader::Remove);
    QCOMPARE(removals.size(), 1);
    QCOMPARE(indexIn(removals[0]), 4u);
    QCOMPARE(reader.recordCount(), 0);
}

void TestRFConnector::renumbered_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<int>("anew");
    QTest::addColumn<bool>("statusBetween");
    // The reader holds, by the clock's next status, as many records as the
    // clock removed: its first and last index equal the clock's.
    QTest::newRow("1 removed, 1 anew") << 1 << true << 1 << false;
    QTest::newRow("3 removed, 3 anew at once") << 3 << true << 3 << false;
    QTest::newRow("3 removed, 5 anew") << 3 << true << 5 << false;
    QTest::newRow("3 removed, 2 anew") << 3 << true << 2 << false;
    // A status of the empty memory between the renumbering and its records.
    QTest::newRow("3 removed, empty, then 3 anew") << 3 << true << 3 << true;
    // Nothing removed yet: the status shows nothing, the record at the last
    // index fetched does.
    QTest::newRow("3 not removed, 3 anew") << 3 << false << 3 << false;
    QTest::newRow("3 not removed, 5 anew") << 3 << false << 5 << false;
}

// The reader numbers afresh from 1, after a removal or before one: every
// record of the new numbering is given before a removal takes it, and each
// removal takes only records the synchronisation before it gave.
void TestRFConnector::renumbered()
{
    QFETCH(int, first);
    QFETCH(bool, removed);
    QFETCH(int, anew);
    QFETCH(bool, statusBetween);
    ConnectorReader &reader = peer->connector();
    reader.renumber(1);
    for (int n = 1; n <= first; ++n)
        reader.addRecord(ring(quint32(n)), 0);
    QList<LFTAG_INFO> tags;
    sync(nullptr, &tags);
    QCOMPARE(int(tags.size()), first);
    if (removed)
        connector->removeRecords();

    reader.renumber(1);
    if (statusBetween) {
        QVERIFY(!(sync(nullptr, &tags) & RFConnector::kRecordsHeld));
        QVERIFY(tags.isEmpty());
    }
    QSet<QString> anewRings;
    for (int n = 1; n <= anew; ++n) {
        reader.addRecord(ring(quint32(100 + n)), 0);
        anewRings.insert(ringText(quint32(100 + n)));
    }
    QSet<QString> given;
    for (int poll = 0; poll < 3 && reader.recordCount() > 0; ++poll) {
        sync(nullptr, &tags);
        const QStringList list = ringsOf(tags);
        given.unite(QSet<QString>(list.cbegin(), list.cend()));
        const QList<ConnectorReader::RingRecord> before = reader.records();
        connector->removeRecords();
        const QList<ConnectorReader::RingRecord> after = reader.records();
        for (const ConnectorReader::RingRecord &record : before) {
            const QString text = QString::fromLatin1(record.ring.toHex().toUpper());
            const bool gone = std::none_of(after.cbegin(), after.cend(), [&record](const auto &left) {
                return left.ring == record.ring;
            });
            QVERIFY2(!gone || list.contains(text), qPrintable(text + QStringLiteral(" removed unread")));
        }
    }
    QCOMPARE(reader.recordCount(), 0);
    QVERIFY(given.contains(anewRings));
}

void TestRFConnector::renumberedDuringThePoll_nothingRemovedUnread_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("atRequest"); // the record request it renumbers at; 0: during the hand-in
    QTest::addColumn<int>("anew");
    QTest::addColumn<bool>("foundAtRemoval");
    // The reported case: 8 records read, then the new numbering's 9 to 20,
    // while it holds 25; a removal up to 20 took its 1 to 8 unread.
    QTest::newRow("at the 9th of 20, 25 anew") << 20 << 9 << 25 << true;
    QTest::newRow("at the 20th of 20, 25 anew") << 20 << 20 << 25 << true;
    QTest::newRow("at the 2nd of 3, 3 anew") << 3 << 2 << 3 << true;
    QTest::newRow("during the hand-in, 3 anew") << 20 << 0 << 3 << true;
    QTest::newRow("during the hand-in, 25 anew") << 20 << 0 << 25 << true;
    // Before the first record answer, from the first index: every record
    // fetched is of the new numbering, and the removal takes only those.
    QTest::newRow("at the 1st of 20, 25 anew") << 20 << 1 << 25 << false;
}

// The reader numbers afresh from 1 while a poll fetches its 20 records, or
// while the clock hands them in: no removal takes a record the poll before
// it did not give. Where the renumbering is found at the removal, nothing
// is removed, and the next poll fetches the new numbering from its first
// record as backlog.
void TestRFConnector::renumberedDuringThePoll_nothingRemovedUnread()
{
    QFETCH(int, held);
    QFETCH(int, atRequest);
    QFETCH(int, anew);
    QFETCH(bool, foundAtRemoval);
    ConnectorReader &reader = peer->connector();
    reader.renumber(1);
    for (int n = 1; n <= held; ++n)
        reader.addRecord(ring(quint32(n)), 0);
    const auto renumber = [anew](ConnectorReader &r) {
        r.renumber(1);
        for (int n = 1; n <= anew; ++n)
            r.addRecord(ring(quint32(100 + n)), 0);
    };
    if (atRequest > 0)
        reader.beforeRecordRequest(atRequest, renumber);
    QList<LFTAG_INFO> tags;
    sync(nullptr, &tags);
    QCOMPARE(int(tags.size()), held);
    if (atRequest == 0)
        renumber(reader);

    QSet<QString> everGiven;
    int emptyRemovals = 0;
    for (int poll = 0; poll < 4; ++poll) {
        const QStringList given = ringsOf(tags);
        everGiven.unite(QSet<QString>(given.cbegin(), given.cend()));
        for (const LFTAG_INFO &tag : std::as_const(tags))
            QVERIFY(tag.timeFromReader);
        const QStringList removed = ringsRemovedBy(reader, [this] { connector->removeRecords(); });
        for (const QString &ring : removed)
            QVERIFY2(given.contains(ring), qPrintable(ring + QStringLiteral(" removed unread")));
        if (removed.isEmpty()) {
            ++emptyRemovals;
            // Fetched afresh, as backlog.
            sync(nullptr, &tags);
            QVERIFY(!tags.isEmpty());
            for (const LFTAG_INFO &tag : std::as_const(tags))
                QCOMPARE(tag.stored, 1);
            continue;
        }
        if (reader.recordCount() == 0)
            break;
        sync(nullptr, &tags);
    }
    QCOMPARE(reader.recordCount(), 0);
    QCOMPARE(emptyRemovals, foundAtRemoval ? 1 : 0);
    for (int n = 1; n <= anew; ++n)
        QVERIFY2(everGiven.contains(ringText(quint32(100 + n))), qPrintable(ringText(quint32(100 + n))));
}

void TestRFConnector::failedMidFetch_givesWhatItRead_data()
{
    QTest::addColumn<bool>("renumbers");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("afterReconnect");
    QTest::newRow("a garbled answer") << false << 266 << ringTexts({1, 2, 3, 4, 5});
    // Numbered afresh to fewer records: the third is not there any more, and
    // the first two are nowhere but in what the poll read.
    QTest::newRow("numbered afresh to two records") << true << int(ConnectorReader::kNoSuchRecord)
                                                    << ringTexts({101, 102});
}

// A poll that fails in the middle of its fetch gives the records it read
// before the failure, removes nothing, and the next connection fetches
// what the reader holds.
void TestRFConnector::failedMidFetch_givesWhatItRead()
{
    QFETCH(bool, renumbers);
    QFETCH(int, code);
    QFETCH(QStringList, afterReconnect);
    ConnectorReader &reader = peer->connector();
    reader.renumber(1);
    for (quint32 n = 1; n <= 5; ++n)
        reader.addRecord(ring(n), 0);
    if (renumbers) {
        reader.beforeRecordRequest(3, [](ConnectorReader &r) {
            r.renumber(1);
            r.addRecord(ring(101), 0);
            r.addRecord(ring(102), 0);
        });
    } else {
        ConnectorReader::Fault garbled;
        garbled.badCrc = true;
        garbled.times = 1;
        garbled.atIndex = 3;
        reader.setFault(ConnectorReader::Record, garbled);
    }
    QList<LFTAG_INFO> tags;
    QCOMPARE(errorCodeOf([&] { sync(nullptr, &tags); }), code);
    QCOMPARE(ringsOf(tags), ringTexts({1, 2}));
    for (const LFTAG_INFO &tag : std::as_const(tags))
        QCOMPARE(tag.stored, 1);

    connector->connect(); // as the link does after a failed poll
    sync(nullptr, &tags);
    QCOMPARE(ringsOf(tags), afterReconnect);
    QVERIFY(reader.receivedOf(ConnectorReader::Remove).isEmpty());
}

void TestRFConnector::clubTimeMoved_offsetTakenAgain_data()
{
    QTest::addColumn<qint64>("deviceMoved");
    QTest::addColumn<qint64>("clubDiffMoved");
    QTest::addColumn<qint64>("clubMoved");
    // Basketing locks the club time on a verified clock: an offset.
    QTest::newRow("club time locked as an offset") << qint64(0) << qint64(3000) << qint64(3000);
    // Basketing sets the clock, or network time corrects an unlocked one.
    QTest::newRow("device clock set, the club time with it") << qint64(-2500) << qint64(0) << qint64(-2500);
    // Network time corrects a clock whose club time is locked: the offset
    // takes the move back, the club time goes on.
    QTest::newRow("device clock set, the club time kept") << qint64(4000) << qint64(-4000) << qint64(0);
}

// The reader's clock runs on while the club time moves: a record read after
// the move is stamped in the club time of its reading; one fetched before
// keeps the time it was given with.
void TestRFConnector::clubTimeMoved_offsetTakenAgain()
{
    QFETCH(qint64, deviceMoved);
    QFETCH(qint64, clubDiffMoved);
    QFETCH(qint64, clubMoved);
    ConnectorReader &reader = peer->connector();
    reader.setClockOffset(-1000);
    reader.addRecordAt(5000, ring(1), 0);
    QList<LFTAG_INFO> tags;
    sync(nullptr, &tags);
    QCOMPARE(tags.value(0).time, qint64(6000));

    UTC::_timeBase = UTC::_timeBase.load() + deviceMoved;
    UTC::_clubTimeDiff = UTC::_clubTimeDiff.load() + clubDiffMoved;
    reader.addRecordAt(5000, ring(2), 0);
    sync(nullptr, &tags);
    QCOMPARE(ringsOf(tags), ringTexts({1, 2}));
    QCOMPARE(tags[0].time, qint64(6000));
    QCOMPARE(tags[1].time, 6000 + clubMoved);
    QCOMPARE(tags[1].stored, 0);
}

void TestRFConnector::failedRecordRequest_advancesNothing()
{
    peer->connector().renumber(7);
    for (quint32 n = 7; n <= 11; ++n)
        peer->connector().addRecord(ring(n), 0);
    ConnectorReader::Fault once;
    once.status = 5;
    once.times = 1;
    once.atIndex = 9;
    peer->connector().setFault(ConnectorReader::Record, once);
    QCOMPARE(errorCodeOf([&] { sync(); }), 5);
    connector->removeRecords(); // nothing fetched yet: nothing removed
    QVERIFY(peer->connector().receivedOf(ConnectorReader::Remove).isEmpty());

    QList<LFTAG_INFO> tags;
    sync(nullptr, &tags);
    QCOMPARE(ringsOf(tags), ringTexts({7, 8, 9, 10, 11}));
    QCOMPARE(tags[0].stored, 1); // still the first synchronisation
}

void TestRFConnector::clockEqualToClubTime_offsetStoredAsOne()
{
    peer->connector().addRecordAt(kClubNow - 300, ring(5), 0);
    QList<LFTAG_INFO> tags;
    sync(nullptr, &tags);
    QCOMPARE(tags.value(0).time, kClubNow - 300 + 1);
}

void TestRFConnector::refusals_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("status 5") << 5 << -1 << 5 << "Response error!";
    QTest::newRow("status 5 with no data") << 5 << 0 << 5 << "Response error!";
    QTest::newRow("19 bytes") << -1 << 19 << 263 << "Response length error!";
}

void TestRFConnector::refusals()
{
    QFETCH(int, status);
    QFETCH(int, dataBytes);
    QFETCH(int, code);
    QFETCH(QString, message);
    ConnectorReader::Fault fault;
    fault.status = status;
    fault.dataBytes = dataBytes;
    peer->connector().setFault(ConnectorReader::Status, fault);
    QString thrown;
    QCOMPARE(errorCodeOf([&] { sync(); }, &thrown), code);
    QCOMPARE(thrown, message);
}

void TestRFConnector::connect_resetsTheSynchronisation()
{
    peer->connector().setClockOffset(-1000);
    peer->connector().addRecordAt(5000, ring(1), 0);
    QList<LFTAG_INFO> tags;
    sync(nullptr, &tags);
    QCOMPARE(tags.value(0).time, qint64(6000));

    // resetTime alone: a new offset at the next status.
    peer->connector().setClockOffset(-4000);
    connector->resetTime();
    peer->connector().addRecordAt(5000, ring(2), 0);
    sync(nullptr, &tags);
    QCOMPARE(ringsOf(tags), ringTexts({1, 2}));
    QCOMPARE(tags[1].time, qint64(9000));
    QCOMPARE(tags[1].stored, 0);

    // A reconnection: the backlog comes again, stored, with a fresh offset.
    peer->connector().setClockOffset(-2000);
    connector->disconnect();
    QVERIFY(connector->getDeviceNo().isEmpty());
    connector->connect();
    QCOMPARE(connector->getDeviceNo(), QStringLiteral("C0FFEE01"));
    QList<LFCHANNEL_INFO> channels;
    QVERIFY(sync(&channels, &tags) & RFConnector::kReadersRead);
    QCOMPARE(ringsOf(tags), ringTexts({1, 2}));
    QCOMPARE(tags[0].stored, 1);
    QCOMPARE(tags[0].time, qint64(7000));
}

void TestRFConnector::requests_carryTheAddressExceptTheReaderRequest()
{
    ConnectorReader::ReaderEntry reader;
    reader.id = QByteArray::fromHex("01020304");
    peer->connector().addReader(reader);
    peer->connector().addRecord(ring(1), 0);
    sync();
    connector->removeRecords();
    const auto status = peer->connector().receivedOf(ConnectorReader::Status);
    const auto record = peer->connector().receivedOf(ConnectorReader::Record);
    const auto removal = peer->connector().receivedOf(ConnectorReader::Remove);
    const auto readers = peer->connector().receivedOf(ConnectorReader::Reader);
    QCOMPARE(status.value(0).data, QByteArray::fromHex("01"));
    QCOMPARE(record.value(0).data, QByteArray::fromHex("0101000000"));
    QCOMPARE(removal.value(0).data, QByteArray::fromHex("0101000000"));
    QCOMPARE(readers.value(0).data, QByteArray::fromHex("0000"));
    const auto devNo = peer->connector().receivedOf(ConnectorReader::DeviceNumber);
    QCOMPARE(devNo.value(0).data, QByteArray::fromHex("01"));
}

void TestRFConnector::badInput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("silence") << "silence" << 259;
    QTest::newRow("bad CRC") << "crc" << 266;
    QTest::newRow("a count of 65535 the memory does not hold") << "count" << int(ConnectorReader::kNoSuchRecord);
    QTest::newRow("a record vanishes after the status") << "vanish" << int(ConnectorReader::kNoSuchRecord);
    QTest::newRow("status for another address") << "address" << int(ConnectorReader::kWrongAddress);
}

void TestRFConnector::badInput()
{
    QFETCH(QString, kind);
    QFETCH(int, code);
    ConnectorReader &reader = peer->connector();
    reader.renumber(20);
    for (quint32 n : {20, 21, 22})
        reader.addRecord(ring(n), 0);
    ConnectorReader::Fault once;
    once.times = 1;
    if (kind == QLatin1String("silence")) {
        once.silent = true;
        reader.setFault(ConnectorReader::Record, once);
    } else if (kind == QLatin1String("crc")) {
        once.badCrc = true;
        reader.setFault(ConnectorReader::Record, once);
    } else if (kind == QLatin1String("count")) {
        reader.forceRecordCount(65535);
    } else if (kind == QLatin1String("vanish")) {
        reader.afterNextStatus([](ConnectorReader &r) { r.removeUpTo(21); });
    } else {
        reader.setAddress(0);
    }
    QCOMPARE(errorCodeOf([&] { sync(); }), code);
    // Nothing advanced: once the reader behaves, what it holds comes whole.
    reader.forceRecordCount(-1);
    reader.setAddress(1);
    QList<LFTAG_INFO> tags;
    sync(nullptr, &tags);
    QCOMPARE(ringsOf(tags).last(), ringText(22));
    QCOMPARE(tags[0].stored, 1);
}

void TestRFConnector::endIndex_doesNotWrap()
{
    ConnectorReader &reader = peer->connector();
    // The reader's clock at the bottom of the range and a record time at the
    // top: offset and record time stop at the ends of the range, never wrap.
    reader.setClubClock([] { return qint64(0); });
    reader.setClockOffset(std::numeric_limits<qint64>::min() + 10);
    reader.renumber(0xFFFFFFFE);
    reader.addRecordAt(std::numeric_limits<qint64>::max() - 5, ring(1), 0);
    reader.addRecordAt(0, ring(2), 0);
    reader.addRecordAt(0, ring(3), 0); // index 0 after the wrap: not reachable
    QList<LFTAG_INFO> tags;
    sync(nullptr, &tags);
    QCOMPARE(ringsOf(tags), ringTexts({1, 2}));
    QCOMPARE(tags[0].time, std::numeric_limits<qint64>::max());
    connector->removeRecords();
    QCOMPARE(indexIn(reader.receivedOf(ConnectorReader::Remove).last()), 0xFFFFFFFFu);
}

void TestRFConnector::model_noRecordRemovedUnread_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 2u, 3u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// A seeded run of the reader and the clock side by side: records land, the
// reader numbers afresh from 1 (its memory lost) between polls, in the
// middle of a poll's fetch or while the clock hands a poll's records in,
// the link connects afresh, a record answer is garbled, a removal is
// refused, and the clock keeps or does not keep what it was given, in random
// order. A removal never takes a record that the list just kept did not
// hold.
//
// A renumbering in the middle of a fetch comes after the fetch's first
// record answer: before it, a reader that numbered afresh from below the
// first index fetched and read rings up to it within that one exchange
// would be seen by no request of the poll (see RFConnector::removeRecords).
void TestRFConnector::model_noRecordRemovedUnread()
{
    QFETCH(quint32, seed);
    constexpr int kSteps = 1000;
    QRandomGenerator random(seed);
    ConnectorReader &reader = peer->connector();
    quint32 nextRing = 1;
    int removedRecords = 0;
    int renumberings = 0;
    int reconnections = 0;
    int handInRenumberings = 0;
    // Counted in the reader's thread, read here once the poll is over.
    auto midFetchRenumberings = std::make_shared<std::atomic<int>>(0);
    for (int step = 0; step < kSteps; ++step) {
        const int action = int(random.bounded(100));
        if (action < 28) {
            for (int n = int(random.bounded(1, 4)); n > 0; --n)
                reader.addRecord(ring(nextRing++), 0);
        } else if (action < 33) {
            reader.renumber(1);
            ++renumberings;
        } else if (action < 36) {
            connector->connect();
            ++reconnections;
        } else if (action < 38) {
            ConnectorReader::Fault garbled;
            garbled.badCrc = true;
            garbled.times = 1;
            reader.setFault(ConnectorReader::Record, garbled);
        } else if (action < 43) {
            // Rings of their own, taken now: the reader's thread adds them.
            const quint32 first = nextRing;
            const int count = int(random.bounded(0, 9));
            nextRing += quint32(count);
            const int atRequest = int(random.bounded(2, 7));
            reader.beforeRecordRequest(atRequest, [first, count, midFetchRenumberings](ConnectorReader &r) {
                r.renumber(1);
                for (int n = 0; n < count; ++n)
                    r.addRecord(ring(first + quint32(n)), 0);
                ++*midFetchRenumberings;
            });
        } else {
            QList<LFTAG_INFO> tags;
            try {
                sync(nullptr, &tags);
            } catch (const VexException &) {
                reader.clearFaults();
                connector->connect(); // as the link thread does after a failed poll
                ++reconnections;
                continue;
            }
            if (tags.isEmpty() || random.bounded(100) < 40)
                continue; // not kept: the reader keeps them
            const QStringList given = ringsOf(tags);
            if (random.bounded(100) < 5) {
                ConnectorReader::Fault refused;
                refused.status = 9;
                refused.times = 1;
                reader.setFault(ConnectorReader::Remove, refused);
            }
            if (random.bounded(100) < 8) {
                // While the clock hands the poll's records in.
                reader.renumber(1);
                for (int n = int(random.bounded(0, 4)); n > 0; --n)
                    reader.addRecord(ring(nextRing++), 0);
                ++handInRenumberings;
            }
            const QStringList removed = ringsRemovedBy(reader, [&] {
                try {
                    connector->removeRecords();
                } catch (const VexException &) {
                    reader.clearFaults();
                    connector->connect();
                    ++reconnections;
                }
            });
            for (const QString &ring : removed)
                QVERIFY2(given.contains(ring), qPrintable(QStringLiteral("step %1: ring %2 removed unread, given %3")
                                                              .arg(step)
                                                              .arg(ring, given.join(QLatin1Char(' ')))));
            removedRecords += int(removed.size());
        }
    }
    // The run did what it is for.
    QVERIFY2(removedRecords > 100, qPrintable(QString::number(removedRecords)));
    QVERIFY2(renumberings > 20, qPrintable(QString::number(renumberings)));
    QVERIFY2(reconnections > 20, qPrintable(QString::number(reconnections)));
    QVERIFY2(midFetchRenumberings->load() > 10, qPrintable(QString::number(midFetchRenumberings->load())));
    QVERIFY2(handInRenumberings > 10, qPrintable(QString::number(handInRenumberings)));
}

QTEST_GUILESS_MAIN(TestRFConnector)
#include "tst_rfconnector.moc"
