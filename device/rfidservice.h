#pragma once

#include "core/wakeup.h"
#include "device/lfmodule.h"
#include "device/modulelife.h"

#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>

class PigeonBo;

// Owns the inner ring-reader module: powers it, connects, polls it every
// 100 ms, hands changed channel lists and new ring readings to the race
// engine, keeps the module's clock and the device clock in step on request,
// and reconnects after any failure. A polling QThread: run() creates and owns
// the serial port and the module; other threads reach it only through the
// atomics and the published copies below, which never wait for the line.
class RFIDService : public QThread
{
    Q_OBJECT
public:
    // The waits around a connection; tests shorten them, the link's own
    // polling stays real.
    struct Timing {
        int powerOnDelayMs = 500;    // module power-up before the first connect
        int reconnectDelayMs = 3000; // back-off after a failed connection
    };

    // portName is the fixed device path ("/dev/ttyS3"), mapped by the platform layer.
    RFIDService(const QString &portName, int raceMode, QObject *parent = nullptr);
    ~RFIDService() override;

    // Before start().
    void setTiming(const Timing &timing);

    void requestExit();
    // Takes effect at the next poll; startRace only at the next connection.
    void setRaceMode(int mode);
    int getRaceMode() const;
    // The next poll writes the device time into the module.
    void requestVerifyDevTime();
    // The next poll reads the module's time and sets the device clock from it.
    void requestVerifyRfTime();
    // The next poll that reads channel lists (race mode bit 0x200) reads the
    // module's list whatever its version: the race engine's copy was emptied
    // or held another reader's list, and the module's version has not moved.
    void requestChannelList();
    // A module mode (1 or 2) the next poll makes the module take; other
    // values are discarded there. 0 means none.
    void setPendingModuleMode(quint8 mode);

    // Published copies: any thread, never blocked by the serial line.
    unsigned short getRfDevType() const;
    QString getModuleId() const;
    bool isValid() const;

    // Does nothing: the module has no repair procedure.
    void repairModule();

protected:
    void run() override;

private:
    void doLoop(LFInnerModule &module);
    void doTick(LFInnerModule &module);
    void serveModuleMode(LFInnerModule &module);
    void serveTimeFlags(LFInnerModule &module);
    void readChannels(LFInnerModule &module, const RFMODULE_INFO &answer);
    // At a new connection, before any version goes out: whether the module
    // lives the life whose readings the clock judged, and so which version
    // the clock holds.
    void checkModuleLife(LFInnerModule &module);
    // Sees, within a connection, a module that started afresh; true when it
    // did, and the poll then fetches nothing (see the .cpp).
    bool moduleRestarted(const LFInnerModule &module, const RFMODULE_INFO &answer);
    void readTags(LFInnerModule &module, const RFMODULE_INFO &answer);
    void forgetFetched();
    void flushWatchdog();
    void publish(const LFInnerModule &module);
    // Sleeps up to ms, returning as soon as exit is requested.
    void sleepUnlessExit(int ms);
    static PigeonBo *engine();

    QString portName;
    Timing timing;
    std::atomic<bool> exitRequested{false};
    WakeUp exitWake; // ends the waits around a connection
    std::atomic<bool> writeModuleTime{false};
    std::atomic<bool> readModuleTime{false};
    std::atomic<bool> channelListWanted{false};
    std::atomic<int> raceMode{0};
    std::atomic<quint8> pendingModuleMode{0};

    // Polling thread only.
    qint64 lastWatchdog = 0;
    PIGEONHOST_INFO hostInfo;
    bool tagsKept = true; // the last list handed in was kept: logged as it changes
    // The readings of the module's list fetched while the clock has not
    // taken its version yet (the engine keeps some in memory only), each
    // with the time of its first fetch. Fetching them again would cost line
    // time that stamps the next landing late, and give them later times.
    // Kept across a reconnection to the same module life.
    QList<LFTAG_INFO> fetched;
    // How many of fetched, from its first, the engine said it keeps while
    // the version could not be taken (its record not written): not handed
    // in again, or the engine, which remembers a finished reading only for
    // a while once it said it keeps it, would judge it afresh.
    int keptFetched = 0;
    // The life of the module whose readings the clock judged, on disk.
    ModuleLife life;
    // This run has taken a tag version: what the module lists since is no
    // reading an earlier run handed in.
    bool versionTaken = false;
    // Until then, the time of each reading this run fetched: its own stamp,
    // or the first time of the earlier run's reading it was found to be. A
    // reading the engine knows with one of these times is no earlier run's
    // reading still to be listed again, and lends no later reading its time.
    QSet<qint64> timesFetched;
    // The module of this connection and the newest tag version it answered:
    // a module that restarts numbers its versions from 1 again.
    struct SeenModule {
        QString id;
        quint32 tagVersion = 0;
    };
    SeenModule seen;

    // Published by the polling thread after each connect and disconnect.
    mutable QMutex mutex;
    QString moduleId;
    unsigned short devType = LFInnerModule::kDefaultType;
    bool connected = false;
};
