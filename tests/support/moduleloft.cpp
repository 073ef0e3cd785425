/*
 * Builds the loft as a database of pigeons with training records, plus a ring-module peer linked
 * into the test root and started. Queries over Record and Log report what the polling thread
 * stored. The waits count the peer's received exchange requests, each bounded by 15 seconds.
 */
#include "moduleloft.h"

#include "core/utc.h"
#include "device/hardware_control.h"
#include "storage/storage.h"

#include <QElapsedTimer>

namespace {
// Bound for what happens within a few polls, with room for a loaded host.
constexpr int kWaitMs = 15000;
// The board type of the test root powers the reader through this pin.
constexpr int kGpioRf = 40;
const char kShortBusy[] = "QSQLITE_BUSY_TIMEOUT=100";
const char kPort[] = "/dev/ttyS3";
} // namespace

ModuleLoft::ModuleLoft(int pigeons)
{
    // Undone in the destructor, which restores the default options.
    Storage::setConnectOptions(QLatin1String(kShortBusy));
    UTC::_timeBase = 0;
    UTC::_clubTimeDiff = 0;
    HardwareControl::init(0);
    db.root().setGpio(kGpioRf, 0);
    // One transaction for all inserts, so a large loft is written in one commit.
    db.exec(QStringLiteral("BEGIN"));
    for (int p = 0; p < pigeons; ++p) {
        db.exec(QStringLiteral("insert into Pigeon(AssocNum,EringNum) values('L-%1','%2')").arg(p).arg(ringOf(p)));
        basket(p);
    }
    db.exec(QStringLiteral("COMMIT"));
    peer.linkUnder(db.root().root(), QLatin1String(kPort));
    peer.start();
}

ModuleLoft::~ModuleLoft()
{
    Storage::setConnectOptions(QString());
}

QString ModuleLoft::ringOf(int pigeon)
{
    // Hex, zero-padded to six digits, uppercased: pigeon 26 gives B100001A.
    return QStringLiteral("B1%1").arg(pigeon, 6, 16, QLatin1Char('0')).toUpper();
}

bool ModuleLoft::basket(int pigeon) const
{
    return db.exec(QStringLiteral("insert into Record(AssocNum,EringNum,RaceCode,MarkTime) values('L-%1','%2','train',0)")
                       .arg(pigeon)
                       .arg(ringOf(pigeon)));
}

QList<RingWire::Frame> ModuleLoft::race(quint8 command) const
{
    return peer.commands(InnerModulePeer::kGroupRace, command);
}

quint32 ModuleLoft::versionHeld() const
{
    const QList<RingWire::Frame> exchanges = race(InnerModulePeer::ExchangeInfo);
    // 0 until the clock has sent its first exchange.
    return exchanges.isEmpty() ? 0 : InnerModulePeer::hostInfo(exchanges.last()).tagVer;
}

bool ModuleLoft::morePolls(int more) const
{
    // Counted from the requests already received, so only new polls satisfy the wait.
    const int target = int(race(InnerModulePeer::ExchangeInfo).size()) + more;
    return peer.waitForCommands(InnerModulePeer::kGroupRace, InnerModulePeer::ExchangeInfo, target, kWaitMs);
}

bool ModuleLoft::waitForVersionTaken() const
{
    QElapsedTimer timer;
    timer.start();
    while (versionHeld() != peer.tagVersion()) {
        // Each pass waits for one more poll; the overall timer ends the loop even if polls keep
        // coming without the version.
        if (timer.elapsed() > kWaitMs || !morePolls(1))
            return false;
    }
    return true;
}

bool ModuleLoft::failNextExchange(int exchanges)
{
    // Target fixed before silencing, so the silenced exchange counts toward it.
    const int target = int(race(InnerModulePeer::ExchangeInfo).size()) + exchanges;
    peer.silenceOnce(InnerModulePeer::kGroupRace, InnerModulePeer::ExchangeInfo);
    return peer.waitForCommands(InnerModulePeer::kGroupRace, InnerModulePeer::ExchangeInfo, target, kWaitMs);
}

int ModuleLoft::stored() const
{
    // A nonzero return time marks a record as an arrival.
    return db.value(QStringLiteral("select count(*) from Record where BackTimeEring<>0")).toInt();
}

int ModuleLoft::logged() const
{
    return db.value(QStringLiteral("select count(*) from Log where LogType=1")).toInt();
}

qint64 ModuleLoft::storedTime(const QString &ring) const
{
    // The ring goes into the SQL text as is; 0 when no record has it.
    return db.value(QStringLiteral("select BackTimeEring from Record where EringNum='%1'").arg(ring)).toLongLong();
}
