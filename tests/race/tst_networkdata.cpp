// The race engine's data turn on the whole road: the real modem thread (its
// loop scaled) on the u-blox modem peer, whose socket reaches the cloud
// endpoint peer; the engine behind a gate that lets single turns through and
// records their results. Covers the single basketing records, the arrival
// uploads, the turn's result codes and awkward texts, with the database
// checked after each turn, and the endpoint as a process. A turn that sent
// only basketing records (or the state) gives the result of its arrival
// step, 1 when no arrival was due.
#include "storage/storage.h"

#include "networkrig.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The waits and the base arrival time come from the rig, so every timeout here matches its scaled
// modem loop. The uid times below (kBackTime + 2100, kBackTime + 50) are offsets from kBackTime.
constexpr int kWaitMs = NetworkRig::kWaitMs;
constexpr qint64 kBackTime = NetworkRig::kBackTime;
// Within the driver's scaled receive budget.
constexpr int kLateMs = 600;

// Defaults to race "R1", the only race most tests add.
PigeonRecord basketed(const QString &assocNum, qint64 offsetMs, const QString &raceCode = QStringLiteral("R1"))
{
    return NetworkRig::basketed(assocNum, offsetMs, raceCode);
}

// With training set the record is a training arrival. The test below sends it only once upload
// mode also has 0x40.
PigeonRecord arrived(const QString &assocNum, qint64 offsetMs, bool training = false)
{
    return NetworkRig::arrived(assocNum, offsetMs, training);
}

// Reads one named field of a call's JSON payload through the rig, for example "assocNum",
// "markOrder" or "raceCode".
QString payloadField(const CloudCall &call, const QString &key)
{
    return NetworkRig::payloadField(call, key);
}

// The association numbers of a "sendRecords" call's lines (field 4).
QStringList lineAssocNums(const CloudCall &call)
{
    QStringList out;
    // The payload is a JSON array of strings, each a comma-separated record line. A payload that
    // is not an array gives an empty list, and a line with fewer than four fields contributes an
    // empty string.
    for (const QJsonValue &line : QJsonDocument::fromJson(call.payload.toUtf8()).array())
        out << line.toString().split(QLatin1Char(',')).value(3);
    return out;
}

// Keeps call order, so a resent record appears once per attempt (for example "P4", "P4", "P5").
QStringList markedAssocNums(const QList<CloudCall> &calls)
{
    QStringList out;
    for (const CloudCall &call : calls)
        out << payloadField(call, QStringLiteral("assocNum"));
    return out;
}

// Reads the race's stored count of basketing records already sent, which is where the next turn
// resumes.
int uploadedCount(const QString &raceCode)
{
    return NetworkRig::race(raceCode)->getField(QStringLiteral("markUploadedCount")).toInt();
}

// Returns an empty list while the log cannot be opened, so the polling wait in the endpoint test
// just retries until the process has written it.
QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Fails with the call's own problem list joined by commas, so the message names what the endpoint
// found wrong.
void allValid(const QList<CloudCall> &calls)
{
    for (const CloudCall &call : calls)
        QVERIFY2(call.isValid(), qPrintable(call.problems.join(QLatin1Char(','))));
}

} // namespace

// Each slot builds its own rig, which brings up the modem thread, the modem peer, the endpoint
// peer and the gated engine. Turns are run one at a time through the gate, and their result codes
// and the endpoint's recorded calls are checked.
class TestNetworkData : public QObject
{
    Q_OBJECT
private slots:
    void markRecords_resumeAfterCount_failureKeepsIt();
    void markRecords_flagOrStateSkipsRace();
    void markRecords_raceStoppedDuringUpload_staysStopped();
    void markRecords_sameMillisecondResumeAndLaterBasketing();
    // Each _data slot fills rows for the slot of the same name after it, and QTest runs that slot
    // once per row.
    void arrivals_batches_data();
    void arrivals_batches();
    void arrivals_uidFirst_trainingOnlyWith0x40();
    void arrivals_failureChangesNothing_nextTurnResends();
    void arrivals_rowChangedDuringUpload_data();
    void arrivals_rowChangedDuringUpload();
    void resultCodes_data();
    void resultCodes();
    void awkwardTexts_acceptedAndOnlyTheirRowsChanged();
    void endpointProcess_clockSendsWithValidCodes();
};

void TestNetworkData::markRecords_resumeAfterCount_failureKeepsIt()
{
    NetworkRig rig;
    QVERIFY(rig.isReady());
    rig.setLoft([](LoftInfo &l) { l.uploadMode = 0x20; });
    // A count of 3 means P1 to P3 count as sent already, so of the five records only P4 and P5 are
    // due.
    NetworkRig::addRace(QStringLiteral("R1"), 3, {{QStringLiteral("markUploadedCount"), 3}});
    for (int i = 1; i <= 5; ++i)
        NetworkRig::saveRecord(basketed(QStringLiteral("P%1").arg(i), i * 1000));

    rig.endpoint.addFault(CloudFault::ErrorText, 1, "busy");
    // The first call (P4) is answered with an error text. The turn stops there with result 2 and
    // leaves the count at 3, so P5 is not tried.
    QCOMPARE(rig.runTurn(TurnGate::Gprs), 2);
    QCOMPARE(uploadedCount(QStringLiteral("R1")), 3);
    QCOMPARE(markedAssocNums(rig.endpoint.calls()), QStringList{QStringLiteral("P4")});

    QCOMPARE(rig.runTurn(TurnGate::Gprs), 1); // marks sent; the turn gives the arrivals' result
    QCOMPARE(uploadedCount(QStringLiteral("R1")), 5);
    const QList<CloudCall> calls = rig.endpoint.calls(QStringLiteral("uploadMarkRecord"));
    // P4 appears twice: the failed attempt, then its resend, followed by P5. The count moves from
    // 3 to 5 only after both succeed.
    QCOMPARE(markedAssocNums(calls), (QStringList{"P4", "P4", "P5"}));
    // markOrder is the record's rank by basketing time. P5, the latest of five distinct times,
    // ranks 5.
    QCOMPARE(payloadField(calls.last(), QStringLiteral("markOrder")), QStringLiteral("5"));
    allValid(calls);
    // A turn after everything is sent makes no call and still returns 1, because no arrival is
    // due.
    QCOMPARE(rig.runTurn(TurnGate::Gprs), 1);
    QCOMPARE(rig.endpoint.calls().size(), 3); // nothing more
}

void TestNetworkData::markRecords_flagOrStateSkipsRace()
{
    NetworkRig rig;
    QVERIFY(rig.isReady());
    rig.setLoft([](LoftInfo &l) { l.uploadMode = 0x20; });
    // The fancier's "no live upload" switch, and races not running.
    NetworkRig::addRace(QStringLiteral("R1"), 3, {{QStringLiteral("markUploadFlag"), true}});
    NetworkRig::addRace(QStringLiteral("R2"), 1);
    NetworkRig::addRace(QStringLiteral("R3"), 4);
    NetworkRig::saveRecord(basketed(QStringLiteral("P1"), 0, QStringLiteral("R1")));
    NetworkRig::saveRecord(basketed(QStringLiteral("P2"), 0, QStringLiteral("R2")));
    NetworkRig::saveRecord(basketed(QStringLiteral("P3"), 0, QStringLiteral("R3")));
    // No race here qualifies: R1 is in state 3 but flagged, and R2 (1) and R3 (4) are in other
    // states. The turn makes no call and returns the arrival step's 1.
    QCOMPARE(rig.runTurn(TurnGate::Gprs), 1);
    QVERIFY(rig.endpoint.calls().isEmpty());
}

void TestNetworkData::markRecords_raceStoppedDuringUpload_staysStopped()
{
    NetworkRig rig;
    QVERIFY(rig.isReady());
    rig.setLoft([](LoftInfo &l) { l.uploadMode = 0x20; });
    NetworkRig::addRace(QStringLiteral("R1"), 3);
    NetworkRig::saveRecord(basketed(QStringLiteral("P1"), 0));
    NetworkRig::saveRecord(basketed(QStringLiteral("P2"), 1000));
    // Delays the first answer by 600 ms, which leaves time to change the race while that call is
    // in flight but stays within the driver's receive budget.
    rig.endpoint.addFault(CloudFault::Late, 1, QByteArray(), kLateMs);
    rig.start();
    rig.gate.allow(TurnGate::Gprs, 1);
    // Waits until the first record has reached the endpoint, so the stop below lands mid-upload
    // rather than before the turn starts.
    QVERIFY(rig.endpoint.waitForCalls(1, kWaitMs));
    // The race detail screen stops the race while the first record travels.
    QSharedPointer<RaceInfo> stopped = NetworkRig::race(QStringLiteral("R1"));
    stopped->valid = 4;
    stopped->raceStopDeviceTime = 1700100000000;
    Storage::instance()->saveRace(stopped.data());
    QVERIFY(rig.gate.waitResults(TurnGate::Gprs, 1, kWaitMs));
    // The delayed answer still counts as success, so the turn returns its arrival step's 1.
    QCOMPARE(rig.gate.results(TurnGate::Gprs).first(), 1);

    const QSharedPointer<RaceInfo> after = NetworkRig::race(QStringLiteral("R1"));
    // Whatever the engine writes after the answer must keep the stop: the race stays in state 4
    // with its stop time, not back in state 3.
    QCOMPARE(after->valid, 4);
    QCOMPARE(after->raceStopDeviceTime, qint64(1700100000000));
    // Once the race is stopped, P2 is not sent, so the endpoint saw only P1's call.
    QCOMPARE(rig.endpoint.calls().size(), 1); // nothing more for a stopped race
}

void TestNetworkData::markRecords_sameMillisecondResumeAndLaterBasketing()
{
    NetworkRig rig;
    QVERIFY(rig.isReady());
    rig.setLoft([](LoftInfo &l) { l.uploadMode = 0x20; });
    NetworkRig::addRace(QStringLiteral("R1"), 3);
    // Basketed in the same millisecond, stored out of order.
    for (const char *assoc : {"P3", "P1", "P2"})
        NetworkRig::saveRecord(basketed(QLatin1String(assoc), 0));
    // The second call fails (the first is answered normally, 1 ms late):
    // the turn ends after one sent record.
    rig.endpoint.addFault(CloudFault::Late, 1, QByteArray(), 1);
    rig.endpoint.addFault(CloudFault::ErrorText, 1, "busy");
    // The first turn sends P1 and then hits the error on P2. It returns 2, and the count stays at
    // 1.
    QCOMPARE(rig.runTurn(TurnGate::Gprs), 2);
    QCOMPARE(uploadedCount(QStringLiteral("R1")), 1);
    QCOMPARE(rig.runTurn(TurnGate::Gprs), 1); // marks sent; the turn gives the arrivals' result
    QCOMPARE(uploadedCount(QStringLiteral("R1")), 3);

    // A pigeon basketed later is sent after all earlier ones, and alone.
    NetworkRig::saveRecord(basketed(QStringLiteral("P0"), 5000));
    // P0 was basketed at 5000 ms, after the three at 0 ms. Although "P0" sorts first by number, it
    // goes out last and in a turn of its own. The count goes from 3 to 4.
    QCOMPARE(rig.runTurn(TurnGate::Gprs), 1); // marks sent; the turn gives the arrivals' result
    QCOMPARE(uploadedCount(QStringLiteral("R1")), 4);
    QCOMPARE(markedAssocNums(rig.endpoint.calls()), (QStringList{"P1", "P2", "P2", "P3", "P0"}));
    // Same millisecond, same order.
    QCOMPARE(payloadField(rig.endpoint.calls().at(3), QStringLiteral("markOrder")), QStringLiteral("1"));
    // Equal times share a rank: P1, P2 and P3 are all rank 1. P0 is the fourth record, so it ranks
    // 4, not 2.
    QCOMPARE(payloadField(rig.endpoint.calls().at(4), QStringLiteral("markOrder")), QStringLiteral("4"));
}

void TestNetworkData::arrivals_batches_data()
{
    QTest::addColumn<unsigned int>("flags");
    QTest::addColumn<QList<int>>("batches");
    // The flags go to the rig's constructor. With 0x200, seven arrivals go as a batch of 5 and
    // then a batch of 2.
    QTest::newRow("flag 0x200: five per call") << 0x200u << QList<int>{5, 2};
    QTest::newRow("without: one per call") << 0u << QList<int>{1, 1, 1, 1, 1, 1, 1};
}

void TestNetworkData::arrivals_batches()
{
    QFETCH(unsigned int, flags);
    QFETCH(QList<int>, batches);
    // Upload mode 0x20 with a race in state 4 makes the arrivals due.
    NetworkRig rig(flags);
    QVERIFY(rig.isReady());
    rig.setLoft([](LoftInfo &l) { l.uploadMode = 0x20; });
    NetworkRig::addRace(QStringLiteral("R1"), 4);
    for (int i = 0; i < 7; ++i)
        NetworkRig::saveRecord(arrived(QStringLiteral("P%1").arg(i), i * 1000));

    // Result 0 means at least one arrival was sent in the turn.
    QCOMPARE(rig.runTurn(TurnGate::Gprs), 0);
    const QList<CloudCall> calls = rig.endpoint.calls(QStringLiteral("sendRecords"));
    QList<int> sizes;
    QStringList sent;
    for (const CloudCall &call : calls) {
        sizes << int(lineAssocNums(call).size());
        sent += lineAssocNums(call);
        // Every "sendRecords" call carries the loft's owner name and four parameters, whatever the
        // batch size.
        QCOMPARE(call.ownerName, QStringLiteral("Ann"));
        QCOMPARE(call.paramCount, 4);
    }
    allValid(calls);
    QCOMPARE(sizes, batches);
    // Sorted before comparing, because only the set of sent arrivals is fixed here, not their
    // order across batches.
    sent.sort();
    QCOMPARE(sent, (QStringList{"P0", "P1", "P2", "P3", "P4", "P5", "P6"}));
    for (int i = 0; i < 7; ++i)
        QVERIFY(NetworkRig::record(QStringLiteral("P%1").arg(i))->eringUploadState);
    // logRows(2) counts seven rows, one for each arrival sent.
    QCOMPARE(rig.logRows(2), 7);
    // Every arrival is now flagged, so the next turn finds nothing and returns 1.
    QCOMPARE(rig.runTurn(TurnGate::Gprs), 1);
}

void TestNetworkData::arrivals_uidFirst_trainingOnlyWith0x40()
{
    NetworkRig rig;
    QVERIFY(rig.isReady());
    rig.setLoft([](LoftInfo &l) { l.uploadMode = 0x20; });
    NetworkRig::addRace(QStringLiteral("R1"), 4);
    PigeonRecord both = arrived(QStringLiteral("PB"), 2000);
    // PB has both an e-ring time and a uid time. The uid time is kept apart from PA's (kBackTime +
    // 1000) and PT's.
    both.backTimeUid = kBackTime + 2100;
    NetworkRig::saveRecord(arrived(QStringLiteral("PA"), 1000));
    NetworkRig::saveRecord(both);
    NetworkRig::saveRecord(arrived(QStringLiteral("PT"), 3000, true));

    // With 0x20 alone, PT (training) is left out, so only PB and PA are sent.
    QCOMPARE(rig.runTurn(TurnGate::Gprs), 0);
    QList<CloudCall> calls = rig.endpoint.calls(QStringLiteral("sendRecords"));
    QCOMPARE(calls.size(), 2);
    QCOMPARE(lineAssocNums(calls.at(0)), QStringList{QStringLiteral("PB")}); // the uid query first
    QCOMPARE(lineAssocNums(calls.at(1)), QStringList{QStringLiteral("PA")});
    const auto pb = NetworkRig::record(QStringLiteral("PB"));
    // The single line sent for PB sets both its e-ring flag and its uid flag.
    QVERIFY(pb->eringUploadState && pb->uidUploadState);
    QVERIFY(!NetworkRig::record(QStringLiteral("PT"))->eringUploadState);

    // Adding 0x40 lets the training arrival through on the next turn. PA and PB are not resent
    // because their flags are already set.
    rig.setLoft([](LoftInfo &l) { l.uploadMode = 0x20 | 0x40; });
    QCOMPARE(rig.runTurn(TurnGate::Gprs), 0);
    calls = rig.endpoint.calls(QStringLiteral("sendRecords"));
    QCOMPARE(calls.size(), 3);
    // Takes the first line of the third call and splits it into its comma fields.
    const QStringList training = QJsonDocument::fromJson(calls.at(2).payload.toUtf8())
                                     .array().at(0).toString().split(QLatin1Char(','));
    QCOMPARE(training.value(3), QStringLiteral("PT"));
    QCOMPARE(training.value(2), QStringLiteral("0"));     // no race
    QCOMPARE(training.value(13), QStringLiteral("train"));
    QCOMPARE(training.value(15), QStringLiteral("0"));    // marking order
    QVERIFY(NetworkRig::record(QStringLiteral("PT"))->eringUploadState);
    // Three rows: PB, PA, and then PT.
    QCOMPARE(rig.logRows(2), 3);
}

void TestNetworkData::arrivals_failureChangesNothing_nextTurnResends()
{
    NetworkRig rig;
    QVERIFY(rig.isReady());
    rig.setLoft([](LoftInfo &l) { l.uploadMode = 0x20; });
    NetworkRig::addRace(QStringLiteral("R1"), 4);
    NetworkRig::saveRecord(arrived(QStringLiteral("P1"), 0));
    NetworkRig::saveRecord(arrived(QStringLiteral("P2"), 1000));
    // A text dump of the whole database before the turn, so that the failed turn can be checked
    // byte for byte.
    const QString before = rig.db.dump();

    rig.endpoint.addFault(CloudFault::ErrorObject, 1);
    QCOMPARE(rig.runTurn(TurnGate::Gprs), 2);
    // An error object from the endpoint leaves every row as it was, with no flag and no log row.
    QCOMPARE(rig.db.dump(), before);
    QCOMPARE(rig.endpoint.calls().size(), 1); // the turn ended at the failing item

    // The next turn sends P1 and P2 afresh. Total calls are 3: the failed one plus two.
    QCOMPARE(rig.runTurn(TurnGate::Gprs), 0);
    QVERIFY(NetworkRig::record(QStringLiteral("P1"))->eringUploadState);
    QVERIFY(NetworkRig::record(QStringLiteral("P2"))->eringUploadState);
    QCOMPARE(rig.logRows(2), 2);
    QCOMPARE(rig.endpoint.calls().size(), 3);
}

void TestNetworkData::arrivals_rowChangedDuringUpload_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("uid completed meanwhile") << false;
    QTest::newRow("race reset meanwhile") << true;
}

void TestNetworkData::arrivals_rowChangedDuringUpload()
{
    QFETCH(bool, reset);
    NetworkRig rig;
    QVERIFY(rig.isReady());
    rig.setLoft([](LoftInfo &l) { l.uploadMode = 0x20; });
    NetworkRig::addRace(QStringLiteral("R1"), 4);
    NetworkRig::saveRecord(arrived(QStringLiteral("P1"), 0));
    // Holds P1's answer for 600 ms so that the row can be changed while the upload is in flight.
    rig.endpoint.addFault(CloudFault::Late, 1, QByteArray(), kLateMs);
    rig.start();
    rig.gate.allow(TurnGate::Gprs, 1);
    // Waits for P1's call to reach the endpoint, so the change below happens mid-upload.
    QVERIFY(rig.endpoint.waitForCalls(1, kWaitMs));
    const qint64 uidTime = kBackTime + 50;
    if (reset) {
        Storage::instance()->resetRaceRecords(QStringLiteral("R1"));
    } else {
        PigeonRecord completed = *NetworkRig::record(QStringLiteral("P1"));
        completed.backTimeUid = uidTime;
        completed.uidBack = QStringLiteral("UID1");
        NetworkRig::saveRecord(completed);
    }
    QVERIFY(rig.gate.waitResults(TurnGate::Gprs, 1, kWaitMs));
    // The endpoint accepted P1, so the turn reports 0 in both cases, even where the row no longer
    // holds the arrival.
    QCOMPARE(rig.gate.results(TurnGate::Gprs).first(), 0);

    const auto p1 = NetworkRig::record(QStringLiteral("P1"));
    if (reset) {
        // The reset holds: no flag set on an arrival that is gone.
        QCOMPARE(p1->backTimeEring, qint64(0));
        QCOMPARE(p1->markTime, qint64(0));
        QVERIFY(!p1->eringUploadState);
        return;
    }
    QCOMPARE(p1->backTimeUid, uidTime);
    QCOMPARE(p1->uidBack, QStringLiteral("UID1"));
    QVERIFY(p1->eringUploadState);
    QVERIFY(!p1->uidUploadState); // still to send
    // The uid that arrived during the upload goes out on the next turn. That turn sets
    // uidUploadState and brings the endpoint's total to 2 calls.
    QCOMPARE(rig.runTurn(TurnGate::Gprs), 0);
    QVERIFY(NetworkRig::record(QStringLiteral("P1"))->uidUploadState);
    QCOMPARE(rig.endpoint.calls().size(), 2);
}

void TestNetworkData::resultCodes_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("result");
    // Each row pairs a situation with the turn's code. 0 means sent, 1 means nothing due, 2 means
    // any failure at the endpoint or socket, and -1 means the modem itself failed.
    QTest::newRow("sent") << "sent" << 0;
    QTest::newRow("nothing to send") << "nothing" << 1;
    QTest::newRow("endpoint error") << "error" << 2;
    QTest::newRow("endpoint status 500") << "status" << 2;
    QTest::newRow("endpoint closes mid-reply") << "close" << 2;
    QTest::newRow("chunked reply") << "chunked" << 0;
    QTest::newRow("endpoint answers another id") << "wrongId" << 2;
    QTest::newRow("endpoint answers no JSON") << "notJson" << 2;
    QTest::newRow("endpoint silent") << "endpointSilent" << 2;
    QTest::newRow("socket refused") << "refused" << 2;
    // The driver's failures are GsmException: a modem failure, -1.
    QTest::newRow("modem silent mid-send") << "silent" << -1;
}

void TestNetworkData::resultCodes()
{
    QFETCH(QString, situation);
    QFETCH(int, result);
    NetworkRig rig;
    QVERIFY(rig.isReady());
    rig.setLoft([](LoftInfo &l) { l.uploadMode = 0x20; });
    NetworkRig::addRace(QStringLiteral("R1"), 4);
    // In the "nothing" row no record is saved, so the turn has nothing to send.
    if (situation != QLatin1String("nothing"))
        NetworkRig::saveRecord(arrived(QStringLiteral("P1"), 0));
    if (situation == QLatin1String("error"))
        rig.endpoint.addFault(CloudFault::ErrorText, 1, "no");
    else if (situation == QLatin1String("status"))
        rig.endpoint.addFault(CloudFault::Status, 1, "500 Server Error");
    else if (situation == QLatin1String("close"))
        rig.endpoint.addFault(CloudFault::CloseMidReply, 1);
    else if (situation == QLatin1String("chunked"))
        rig.endpoint.addFault(CloudFault::Chunked, 1);
    else if (situation == QLatin1String("wrongId"))
        rig.endpoint.addFault(CloudFault::WrongId, 1);
    else if (situation == QLatin1String("notJson"))
        rig.endpoint.addFault(CloudFault::RawBody, 1, "<html>busy</html>");
    else if (situation == QLatin1String("endpointSilent"))
        rig.endpoint.addFault(CloudFault::Silence, 1);
    else if (situation == QLatin1String("refused"))
        rig.peer.update([](ModemState &s) { s.connectSucceeds = false; });
    else if (situation == QLatin1String("silent"))
        rig.peer.addFault(ModemFault::SilenceMidSend, "AT+USOWR", 1);

    // Only the first call gets the fault. The turn stops at that item, so one arrival is enough.
    QCOMPARE(rig.runTurn(TurnGate::Gprs), result);
    // In the "nothing" row there is no P1 record, and the missing record counts as unflagged. The
    // flag is set exactly when the turn returned 0.
    QCOMPARE(NetworkRig::record(QStringLiteral("P1")) ? NetworkRig::record(QStringLiteral("P1"))->eringUploadState
                                                       : false,
             result == 0);
    // A log row is written only for a sent arrival, so a failed or empty turn leaves none.
    QCOMPARE(rig.logRows(2), result == 0 ? 1 : 0);
}

void TestNetworkData::awkwardTexts_acceptedAndOnlyTheirRowsChanged()
{
    NetworkRig rig;
    QVERIFY(rig.isReady());
    // Quotes, commas, control characters and text beyond Latin-1 in the
    // settings and codes: the code still covers what travels, and no field
    // of an arrival line moves.
    const QString loftNum = QStringLiteral("L'1,\"x\"");
    const QString password = QString::fromUtf8("s\xc3\xa9" "cret\xe2\x82\xac");
    // The endpoint is given the same loft number and password, so it can check the codes
    // calculated from them.
    rig.endpoint.setLoft(loftNum, password);
    rig.setLoft([&](LoftInfo &l) {
        l.loftNum = loftNum;
        l.password = password;
        l.ownerName = QString::fromUtf8("Ann, \"\xc3\x96\" \xe6\x9d\x8e\t");
        l.uploadMode = 0x20;
    });
    // The race code mixes a quote, a comma, a control byte and non-ASCII UTF-8, so the race's key
    // itself is awkward.
    const QString raceCode = QString::fromUtf8("R'1,\x01\xc3\xa9\xe2\x82\xac");
    NetworkRig::addRace(raceCode, 3);
    // P'1 is only basketed, so it goes out only as a basketing record of that race.
    NetworkRig::saveRecord(basketed(QStringLiteral("P'1"), 0, raceCode));
    // P'2 is both basketed and arrived in the awkward race, and its uid text holds a backslash
    // sequence, a newline and non-ASCII text.
    PigeonRecord home = arrived(QStringLiteral("P'2"), 1000);
    home.raceCode = raceCode;
    home.uidBack = QString::fromUtf8("\\u0041\n\xe2\x82\xac");
    NetworkRig::saveRecord(home);
    // Look-alikes that must stay as they are.
    NetworkRig::saveRecord(arrived(QStringLiteral("P1"), 2000));
    NetworkRig::saveRecord(arrived(QStringLiteral("P2"), 3000, true));

    QCOMPARE(rig.runTurn(TurnGate::Gprs), 0);
    const QList<CloudCall> calls = rig.endpoint.calls();
    QCOMPARE(calls.size(), 4); // two basketing records (P'1, P'2), two race arrivals (P'2, P1)
    allValid(calls);
    // The race code's comma went as a blank: each arrival line keeps its 19
    // fields, the association number the fourth.
    QStringList lineAssocs;
    // Collects the association numbers from every arrival line and checks that each line still
    // splits into exactly 19 fields.
    for (const CloudCall &call : rig.endpoint.calls(QStringLiteral("sendRecords"))) {
        lineAssocs << lineAssocNums(call);
        for (const QJsonValue &line : QJsonDocument::fromJson(call.payload.toUtf8()).array())
            QCOMPARE(line.toString().split(QLatin1Char(',')).size(), 19);
    }
    lineAssocs.sort();
    QCOMPARE(lineAssocs, (QStringList{"P'2", "P1"}));
    // The loft number reaches the endpoint unchanged, despite its quote, comma and double quotes.
    QCOMPARE(calls.first().loftNum, loftNum);
    // The password is used only to calculate the code. Its UTF-8 bytes never appear in the request
    // body.
    QVERIFY(!calls.first().rawBody.contains(password.toUtf8()));
    // In the JSON of a basketing record the race code arrives whole, unlike the blanked comma in
    // the arrival lines.
    QCOMPARE(payloadField(calls.first(), QStringLiteral("raceCode")), raceCode);
    // Both of the race's basketing records, P'1 and P'2, count as sent.
    QCOMPARE(uploadedCount(raceCode), 2);
    QVERIFY(NetworkRig::record(QStringLiteral("P'2"))->eringUploadState);
    QVERIFY(NetworkRig::record(QStringLiteral("P1"))->eringUploadState);
    QVERIFY(!NetworkRig::record(QStringLiteral("P2"))->eringUploadState); // training: not with 0x20 alone
    QCOMPARE(rig.logRows(2), 2);
}

void TestNetworkData::endpointProcess_clockSendsWithValidCodes()
{
    QProcess help;
    // The endpoint binary's path comes from CLOUDPEER_PATH. Its help text is checked first: it
    // must exit 0 and list the --loft option.
    help.start(QStringLiteral(CLOUDPEER_PATH), {QStringLiteral("--help")});
    QVERIFY(help.waitForFinished(kWaitMs));
    QCOMPARE(help.exitCode(), 0);
    // Only the option name is checked, not the wording of the help.
    QVERIFY(help.readAllStandardOutput().contains("--loft"));

    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("calls.log"));
    QProcess endpoint;
    endpoint.start(QStringLiteral(CLOUDPEER_PATH),
                   {QStringLiteral("--loft"), QStringLiteral("L100:secret"), QStringLiteral("--log"), log});
    QVERIFY(endpoint.waitForStarted(kWaitMs));
    // The process prints its banner once it is listening. The test blocks on that line before
    // reading the port.
    QVERIFY(endpoint.waitForReadyRead(kWaitMs));
    const QByteArray banner = endpoint.readLine().trimmed();
    QVERIFY2(banner.startsWith("cloud endpoint on 127.0.0.1:"), banner.constData());
    // The port is the number after the last colon of the banner. A banner that does not parse
    // gives port 0.
    const quint16 port = quint16(banner.mid(banner.lastIndexOf(':') + 1).toUInt());

    NetworkRig rig;
    QVERIFY(rig.isReady());
    // Points the modem peer's socket at the separate process instead of the in-process endpoint.
    rig.peer.setEndpoint(port);
    // Adding 0x10 to 0x20 puts the state report into the turn ahead of the records.
    rig.setLoft([](LoftInfo &l) { l.uploadMode = 0x10 | 0x20; });
    NetworkRig::addRace(QStringLiteral("R1"), 3);
    NetworkRig::saveRecord(basketed(QStringLiteral("P1"), 0));
    NetworkRig::saveRecord(arrived(QStringLiteral("P2"), 1000));
    // State, the two basketing records, the arrival.
    QCOMPARE(rig.runTurn(TurnGate::Gprs), 0);

    // The process writes its log on its own schedule, so the test polls until four lines are
    // there.
    QTRY_VERIFY_WITH_TIMEOUT(fileLines(log).size() >= 4, kWaitMs);
    const QStringList lines = fileLines(log);
    QStringList methods;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        methods << fields.value(0);
        // Each line is tab-separated. Field 2 must be the loft "L100" given by --loft, and field 3
        // "valid", meaning the process accepted each call's code.
        QCOMPARE(fields.value(2), QStringLiteral("L100"));
        QCOMPARE(fields.value(3), QStringLiteral("valid"));
    }
    // The state goes out first, then the two basketing records, then the arrival.
    QCOMPARE(methods, (QStringList{"sendState4", "uploadMarkRecord", "uploadMarkRecord", "sendRecords"}));
    // The process is stopped before the temporary directory and its log are removed.
    endpoint.terminate();
    QVERIFY(endpoint.waitForFinished(kWaitMs));
}

// Runs the test object under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestNetworkData)
#include "tst_networkdata.moc"
