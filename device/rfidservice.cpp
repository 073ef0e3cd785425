#include "device/rfidservice.h"

#include "core/platform.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "core/vexexception.h"
#include "device/hardware_control.h"
#include "race/pigeonbo.h"
#include "storage/storage.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QSerialPort>

#include <algorithm>

namespace {
constexpr int kPollMs = 100;
constexpr int kStopWaitMs = 5000;     // destructor: a poll and a disconnect take far less
constexpr qint64 kWatchdogMs = 5000;
constexpr int kChannelListBit = 0x200;
// Counts past these are no list a module keeps: a garbled answer, not days
// of reading.
constexpr quint32 kMaxChannels = 255;
constexpr quint32 kMaxTags = 65535;
// A module clock before 2020-01-01 00:00 UTC has lost its time.
constexpr qint64 kEarliestModuleTimeMs = 1577836800000LL;
const char kNoRace[] = "00000000";

[[noreturn]] void formatError()
{
    throw VexException(263, QStringLiteral("Response format error!"), QString());
}
} // namespace

RFIDService::RFIDService(const QString &port, int mode, QObject *parent)
    : QThread(parent)
    , portName(port)
    , raceMode(mode)
{
}

RFIDService::~RFIDService()
{
    requestExit();
    wait(kStopWaitMs);
}

void RFIDService::setTiming(const Timing &value)
{
    timing = value;
}

void RFIDService::requestExit()
{
    exitRequested = true;
    exitWake.ring();
}

void RFIDService::setRaceMode(int mode)
{
    raceMode = mode;
}

int RFIDService::getRaceMode() const
{
    return raceMode;
}

void RFIDService::requestVerifyDevTime()
{
    writeModuleTime = true;
}

void RFIDService::requestVerifyRfTime()
{
    readModuleTime = true;
}

void RFIDService::requestChannelList()
{
    channelListWanted = true;
}

void RFIDService::setPendingModuleMode(quint8 mode)
{
    pendingModuleMode = mode;
}

unsigned short RFIDService::getRfDevType() const
{
    QMutexLocker lock(&mutex);
    return devType;
}

QString RFIDService::getModuleId() const
{
    QMutexLocker lock(&mutex);
    return moduleId;
}

bool RFIDService::isValid() const
{
    if (!isRunning())
        return false;
    QMutexLocker lock(&mutex);
    return connected;
}

void RFIDService::repairModule() {}

PigeonBo *RFIDService::engine()
{
    return ServiceFactory::getInstance()->pigeonBo;
}

void RFIDService::run()
{
    // The port and the module belong to this thread alone.
    QSerialPort serial;
    serial.setPortName(Platform::path(portName));
    LFInnerModule module(&serial);
    try {
        life.load();
        HardwareControl::RfOn();
        sleepUnlessExit(timing.powerOnDelayMs);
        while (!exitRequested) {
            try {
                doLoop(module);
            } catch (const VexException &) {
                ServiceFactory::debug(QStringLiteral("RFIDService::run VexException!"));
            } catch (...) {
                ServiceFactory::debug(QStringLiteral("RFIDService::run UnknowException!"));
            }
            if (exitRequested)
                break;
            if (module.isConnected()) {
                module.disconnect();
                publish(module);
            }
            sleepUnlessExit(timing.reconnectDelayMs);
        }
        Storage::destroy();
        ServiceFactory::debug(QStringLiteral("RFIDService Exit!"));
        if (module.isConnected()) {
            module.disconnect();
            publish(module);
        }
        serial.close();
        HardwareControl::RfOff();
    } catch (...) {
        ServiceFactory::debug(QStringLiteral("RFIDService::run UnknowException!"));
    }
}

void RFIDService::doLoop(LFInnerModule &module)
{
    module.connect();
    publish(module);
    const int mode = raceMode;
    module.startRace(QString::fromLatin1(kNoRace), static_cast<unsigned int>(mode));
    ServiceFactory::debug(QStringLiteral("startRace:") + QLatin1String(kNoRace) + QStringLiteral(",raceMode=")
                          + QString::number(mode));
    // The life check is this connection's first exchange: the polls follow
    // it at their period.
    checkModuleLife(module);
    while (!exitRequested) {
        HardwareControl::wait(kPollMs);
        flushWatchdog();
        if (exitRequested)
            break;
        doTick(module);
    }
    ServiceFactory::debug(QStringLiteral("RFIDService Exit doLoop!"));
}

void RFIDService::doTick(LFInnerModule &module)
{
    serveModuleMode(module);
    hostInfo.time = UTC::now().value();
    hostInfo.flags = raceMode;
    serveTimeFlags(module);

    RFMODULE_INFO answer;
    module.exchangeInfo(&hostInfo, &answer);
    if ((hostInfo.flags & kChannelListBit) && (channelListWanted || answer.channelVer != hostInfo.channelVer))
        readChannels(module, answer);
    // Checked at every poll, whatever the versions: a module that restarts
    // and reads as many rings as before could end at the same version and
    // count.
    if (!moduleRestarted(module, answer) && hostInfo.flags != 0 && answer.tagVer != hostInfo.tagVer)
        readTags(module, answer);
}

void RFIDService::checkModuleLife(LFInnerModule &module)
{
    // Version 0 hides and drops nothing, whether the module keeps every
    // reading or lets go of those it was told the clock has; the answer and
    // a few of its readings tell the life the clock judged from a new one
    // (ModuleLife::check). Same life: the clock holds the version it took,
    // and what it fetched past it on an earlier connection stays fetched.
    // New life: it holds 0, and every reading listed is new.
    PIGEONHOST_INFO probe = hostInfo;
    probe.time = UTC::now().value();
    probe.flags = raceMode;
    probe.tagVer = 0;
    RFMODULE_INFO answer;
    module.exchangeInfo(&probe, &answer);
    if (answer.tagCount > kMaxTags)
        formatError();
    const QString id = module.getModuleId();
    const ModuleLife::Verdict verdict = life.check(
        id, answer.tagVer, answer.tagCount,
        [this, &module](quint32 index) {
            if (exitRequested)
                throw VexException(0, QStringLiteral("RFIDService: exit"), QString());
            LFTAG_INFO tag;
            module.getTag(index, &tag);
            return tag;
        },
        ModuleLife::Pending{seen.id, hostInfo.tagVer, fetched});
    seen = SeenModule{id, answer.tagVer};
    if (!verdict.keepsPending)
        forgetFetched();
    hostInfo.tagVer = verdict.held;
    ServiceFactory::debug(
        verdict.sameLife
            ? QStringLiteral("RFIDService: the module's life goes on at version %1 (%2 listed, %3 of them handed in)")
                  .arg(verdict.held)
                  .arg(answer.tagCount)
                  .arg(verdict.handedListed)
            : QStringLiteral("RFIDService: a module life the clock has not judged (version %1), its list is read whole")
                  .arg(answer.tagVer));
}

bool RFIDService::moduleRestarted(const LFInnerModule &module, const RFMODULE_INFO &answer)
{
    // A module lists the readings newer than the version the clock holds.
    // One that restarted numbers its versions from 1 again: answered with
    // the version of its earlier life, it would list only what it read
    // after passing that version, and the clock would then take its
    // version over readings it never fetched. So once a restart is seen the
    // clock holds version 0, "before the first list", and the whole list
    // comes at the next poll; what was fetched from the earlier life is
    // forgotten (the engine holds it).
    //
    // A restart leaves the module silent for its boot time: the exchange
    // fails, the clock connects again, and checkModuleLife tells the new
    // life from the old before any version goes out. Within a connection a
    // restart shows as a version below the newest one of this connection
    // or, where tags are read, a list shorter than the readings fetched.
    // What is left is a restart that misses no exchange at all (over within
    // one 100 ms poll, so no exchange fails):
    // - the exchange after it carries the version of the old life: a module
    //   that lets go drops the new life's readings up to that version (they
    //   are lost); one that keeps them only hides them until the clock,
    //   having seen the restart, sends 0;
    // - when before that answer the module reads so many rings that its
    //   version reaches the newest one seen and its list is as long as the
    //   readings fetched, the restart is not seen at all, and the new life's
    //   first readings are taken for the old life's.
    // The readings of the new life past the version held are fetched as
    // any others.
    const QString id = module.getModuleId();
    const bool restarted = (!seen.id.isEmpty() && id != seen.id) || answer.tagVer < seen.tagVersion
        || (hostInfo.flags != 0 && answer.tagCount < quint32(fetched.size()));
    seen.id = id;
    seen.tagVersion = restarted ? answer.tagVer : std::max(seen.tagVersion, answer.tagVer);
    if (!restarted)
        return false;
    ServiceFactory::debug(QStringLiteral("RFIDService: the module started afresh (version ")
                          + QString::number(answer.tagVer) + QStringLiteral("), its whole list is read"));
    forgetFetched();
    hostInfo.tagVer = 0;
    // The answer listed what came after the version of the earlier life:
    // fetched now, those readings would be fetched again with the whole
    // list, with later times.
    return true;
}

void RFIDService::serveModuleMode(LFInnerModule &module)
{
    quint8 mode = pendingModuleMode.load();
    if (mode == 0)
        return;
    // A failure leaves the request set for the next connection.
    if (mode == 1 || mode == 2)
        module.syncMode(mode);
    // A request written meanwhile is kept for the next poll.
    pendingModuleMode.compare_exchange_strong(mode, 0);
}

void RFIDService::serveTimeFlags(LFInnerModule &module)
{
    // Each flag is taken before its command goes out, so a request made while
    // the command is on the line stays for the next poll; a failed command
    // puts its flag back.
    if (writeModuleTime.exchange(false)) {
        ServiceFactory::debug(QStringLiteral("setTime to RF:") + QString::number(hostInfo.time));
        try {
            module.setTime(hostInfo.time);
        } catch (...) {
            writeModuleTime = true;
            throw;
        }
    }
    if (readModuleTime.exchange(false)) {
        qint64 moduleTime = 0;
        try {
            moduleTime = module.getTime();
        } catch (...) {
            readModuleTime = true;
            throw;
        }
        ServiceFactory::debug(QStringLiteral("getTime from RF:") + QString::number(moduleTime));
        if (moduleTime < kEarliestModuleTimeMs)
            ServiceFactory::debug(QStringLiteral("RFIDService: module time refused:") + QString::number(moduleTime));
        else
            UTC::setTime(moduleTime, false);
    }
}

void RFIDService::readChannels(LFInnerModule &module, const RFMODULE_INFO &answer)
{
    if (answer.channelCount > kMaxChannels)
        formatError();
    // Taken before the list is read: a request made meanwhile reads it again.
    // A list not read whole leaves the request (and the version) for the
    // next poll.
    const bool wanted = channelListWanted.exchange(false);
    QList<LFCHANNEL_INFO> channels;
    try {
        for (quint32 i = 0; i < answer.channelCount; ++i) {
            if (exitRequested) {
                if (wanted)
                    channelListWanted = true;
                return; // the version stays: the list was not read whole
            }
            LFCHANNEL_INFO channel;
            module.getChannel(i, &channel);
            channels.append(channel);
        }
    } catch (...) {
        if (wanted)
            channelListWanted = true;
        throw;
    }
    // The club connector took over while the list was read (the race mode
    // no longer reads channels): its list is the one the engine shows. The
    // version stays, so the module's list is read again once it is back.
    if (!(raceMode & kChannelListBit))
        return;
    hostInfo.channelVer = answer.channelVer;
    if (PigeonBo *bo = engine())
        bo->cacheChannels(channels);
}

void RFIDService::readTags(LFInnerModule &module, const RFMODULE_INFO &answer)
{
    if (answer.tagCount > kMaxTags)
        formatError();
    PigeonBo *bo = engine();
    if (!bo)
        return; // nobody keeps them: the module keeps its list meanwhile
    // Only the readings past those fetched already are fetched. The
    // readings fetched are handed in even when the list is not read
    // whole (a failure, an exit): the engine keeps what it has, and the
    // version stays, so the module hands the list again.
    try {
        for (quint32 i = quint32(fetched.size()); i < answer.tagCount && !exitRequested; ++i) {
            LFTAG_INFO tag;
            module.getTag(i, &tag);
            // Until this run takes a version, the module may list again what
            // an earlier run handed in without taking its version: the
            // engine has it from the held-arrivals file, with its first
            // time, which it keeps (waiting, or stored since). A time this
            // run fetched already is its own reading, or an earlier one
            // found listed already: a later reading of the ring is new.
            if (!versionTaken) {
                const qint64 first = bo->firstTimeOfKnown(tag);
                if (first >= 0 && !timesFetched.contains(first))
                    tag.time = first;
                timesFetched.insert(tag.time);
            }
            fetched.append(tag);
        }
    } catch (...) {
        (void)bo->notifyTagsScaned(fetched.mid(keptFetched));
        throw;
    }
    // The version tells the module that the clock has the list, and the
    // module then lets it go: it is taken only once every reading is in the
    // held-arrivals file or stored, or a power cut would lose readings the
    // module has dropped. Until then the module keeps them, and each poll
    // hands the list in again with what it brought new.
    const bool kept = bo->notifyTagsScaned(fetched.mid(keptFetched));
    if (kept != tagsKept) {
        tagsKept = kept;
        ServiceFactory::debug(kept ? QStringLiteral("RFIDService: readings kept, tag version taken")
                                   : QStringLiteral("RFIDService: readings not kept yet, the module keeps its list"));
    }
    // The life's record is on disk before the module is sent the version:
    // a restart of the clock then knows what it judged. Kept readings whose
    // version is not taken are not handed in again (keptFetched).
    if (!kept)
        return;
    if (!exitRequested && life.take(module.getModuleId(), hostInfo.tagVer, answer.tagVer, fetched)) {
        hostInfo.tagVer = answer.tagVer;
        forgetFetched();
        versionTaken = true;
        timesFetched = QSet<qint64>();
    } else {
        keptFetched = int(fetched.size());
    }
}

void RFIDService::forgetFetched()
{
    fetched.clear();
    keptFetched = 0;
}

void RFIDService::flushWatchdog()
{
    const qint64 now = UTC::now().value();
    if (now - lastWatchdog > kWatchdogMs || lastWatchdog - now > kWatchdogMs) {
        lastWatchdog = now;
        HardwareControl::flushWatchdog(QStringLiteral("rfid:60000"));
    }
}

void RFIDService::publish(const LFInnerModule &module)
{
    QMutexLocker lock(&mutex);
    moduleId = module.getModuleId();
    devType = module.getRfDevType();
    connected = module.isConnected();
}

void RFIDService::sleepUnlessExit(int ms)
{
    // The exit request rings the sleep: no slices to wake for meanwhile.
    const QDeadlineTimer end(ms);
    while (!exitRequested && !end.hasExpired())
        exitWake.sleepFor(end.remainingTime());
}
