// The club connector's removals, a section of the arrival benchmark: before
// it removes, the connector reads the oldest record it gave again, so that a
// reader that numbered afresh meanwhile loses nothing. What that costs the
// polls that remove, counted from the requests the connector reader peer
// received (paced at the line's 115200 baud), in three patterns of landings:
// - one record a poll (a steady stream of pigeons);
// - twenty records a poll (a drop of pigeons);
// - one record a poll, kept a poll late (the clock's file or database
//   slow): the removal follows a poll with nothing new.
// A poll is the connector's synchronisation and, where the clock keeps what
// it was given, its removal, as the club link runs them. Per poll that
// removes: the status, the record requests, the new records among them, and
// the removal; the extra exchanges are the record requests beyond the new
// records. Target: at most one extra exchange in every poll that removes.
// The time of a poll that removes, p50, beside the line time of its bytes.

#include "connectorremoval.h"

#include "arrivalrig.h"
#include "benchrow.h"

#include "device/rfconnector.h"

#include "clubportpeer.h"
#include "connectorreader.h"

#include <QByteArray>
#include <QList>
#include <QSerialPort>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace ArrivalBench {

namespace {

constexpr int kBaud = 115200;
constexpr int kPolls = 60;

struct Pattern
{
    const char *name;
    int perPoll = 1;        // records landing before a poll
    bool keptLate = false;  // the poll that fetches them keeps nothing
};

struct PollCount
{
    int statuses = 0;
    int records = 0;
    int fresh = 0; // record requests for an index not asked before
    int removals = 0;
};

quint32 indexIn(const ConnectorReader::Received &request)
{
    quint32 index = 0;
    for (int i = 0; i < 4 && 1 + i < request.data.size(); ++i)
        index |= quint32(quint8(request.data.at(1 + i))) << (8 * i);
    return index;
}

QByteArray ringBytes(int n)
{
    QByteArray bytes(4, '\0');
    bytes[0] = char(0xAB);
    bytes[2] = char(n >> 8);
    bytes[3] = char(n);
    return bytes;
}

// The requests of one poll, by kind; asked collects the record indexes
// requested so far.
PollCount countPoll(const QList<ConnectorReader::Received> &requests, QSet<quint32> *asked)
{
    PollCount count;
    for (const ConnectorReader::Received &request : requests) {
        const int code = (request.group << 8) | request.command;
        if (code == ConnectorReader::Status) {
            ++count.statuses;
        } else if (code == ConnectorReader::Record) {
            ++count.records;
            const quint32 index = indexIn(request);
            if (!asked->contains(index)) {
                asked->insert(index);
                ++count.fresh;
            }
        } else if (code == ConnectorReader::Remove) {
            ++count.removals;
        }
    }
    return count;
}

void runPattern(const Pattern &pattern)
{
    ClubPortPeer peer;
    peer.setRole(ClubPortPeer::Role::Connector);
    peer.setPacing(true);
    if (!peer.start()) {
        std::printf("  %s: the peer did not start\n", pattern.name);
        return;
    }
    ConnectorReader &reader = peer.connector();
    QSerialPort serial(peer.slavePath());
    RFConnector connector(&serial);
    if (!connector.initPort()) {
        std::printf("  %s: cannot open %s\n", pattern.name, qPrintable(peer.slavePath()));
        return;
    }
    connector.connect();
    QList<LFCHANNEL_INFO> channels;
    QList<LFTAG_INFO> tags;
    connector.syncStatus(channels, tags); // the first, empty synchronisation
    reader.clearReceived();

    QSet<quint32> asked;
    std::vector<double> removingMs;
    qint64 removingBytes = 0;
    int removing = 0;
    int worstExtra = 0;
    long totalExtra = 0;
    PollCount sum;
    int ring = 0;
    for (int poll = 0; poll < kPolls; ++poll) {
        // Kept a poll late: records land every other poll, and the poll
        // after them keeps what the one before was given.
        const bool landing = !pattern.keptLate || poll % 2 == 0;
        if (landing) {
            for (int n = 0; n < pattern.perPoll; ++n) {
                ++ring;
                reader.addRecord(ringBytes(ring), quint16(ring));
            }
        }
        const qsizetype before = reader.received().size();
        const qint64 bytesBefore = peer.bytesReceived() + peer.bytesSent();
        const qint64 startNs = steadyNs();
        connector.syncStatus(channels, tags);
        const bool keep = !tags.isEmpty() && (!pattern.keptLate || !landing);
        if (keep)
            connector.removeRecords();
        const double ms = double(steadyNs() - startNs) / 1e6;
        const PollCount count = countPoll(reader.received().mid(before), &asked);
        if (count.removals == 0)
            continue;
        ++removing;
        removingMs.push_back(ms);
        removingBytes += peer.bytesReceived() + peer.bytesSent() - bytesBefore;
        const int extra = count.records - count.fresh;
        worstExtra = std::max(worstExtra, extra);
        totalExtra += extra;
        sum.statuses += count.statuses;
        sum.records += count.records;
        sum.fresh += count.fresh;
        sum.removals += count.removals;
    }
    const int all = ring;
    const bool emptied = reader.recordCount() == 0;
    const double per = removing > 0 ? 1.0 / removing : 0.0;
    const double lineMs = removingBytes * per * 10.0 * 1000.0 / kBaud;
    std::printf("  %s: %d records, %d polls that remove; per such poll %.2f status, %.2f record requests (%.2f new), "
                "%.2f removal; extra record requests %.2f a poll, at most %d; poll p50 %.2f ms, worst %.2f ms, "
                "line %.1f bytes both ways (%.2f ms at the baud rate; the peer paces only its answers); "
                "reader emptied: %s\n",
                pattern.name, all, removing, sum.statuses * per, sum.records * per, sum.fresh * per,
                sum.removals * per, totalExtra * per, worstExtra, percentile(removingMs, 0.5),
                percentile(removingMs, 1.0), removingBytes * per, lineMs, emptied ? "yes" : "no");

    BenchRow row;
    row.figure = QStringLiteral("connector removal check at %1 baud, %2: extra exchanges in a poll that removes "
                                "(mean; status, record requests and removal per such poll %3 / %4 / %5)")
                     .arg(kBaud)
                     .arg(QLatin1String(pattern.name))
                     .arg(sum.statuses * per, 0, 'f', 2)
                     .arg(sum.records * per, 0, 'f', 2)
                     .arg(sum.removals * per, 0, 'f', 2);
    row.value = QStringLiteral("%1 (at most %2)").arg(totalExtra * per, 0, 'f', 2).arg(worstExtra);
    row.reference = QStringLiteral("%1 new records a poll; such a poll p50 %2, its bytes both ways %3 at the baud rate")
                        .arg(sum.fresh * per, 0, 'f', 2)
                        .arg(BenchRow::ms(percentile(removingMs, 0.5)), BenchRow::ms(lineMs));
    row.target = QStringLiteral("at most 1 in every poll that removes; reader emptied");
    row.met = BenchRow::meets(removing > 0 && worstExtra <= 1 && emptied);
    row.print();
}

} // namespace

void connectorRemovals()
{
    std::printf("club connector removals (check before each removal), %d polls a pattern:\n", kPolls);
    for (const Pattern &pattern : {Pattern{"one record a poll", 1, false}, Pattern{"twenty records a poll", 20, false},
                                   Pattern{"one record, kept a poll late", 1, true}})
        runPattern(pattern);
}

} // namespace ArrivalBench
