#pragma once

#include "device/rfidservice.h"

#include "innermodulepeer.h"
#include "runningengine.h"
#include "storagefixture.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

#include <time.h>

// What the arrival benchmark's sections share: the figures of the line and
// the loft, and the rig of one run (a loft in one running race, the module
// peer pacing its answers, the real engine in its thread and the real
// polling thread), on a simulated root in a temporary directory.
namespace ArrivalBench {

inline constexpr int kBaud = 9600;
inline constexpr int kPigeons = 5000;
inline constexpr int kPollMs = 100;
inline constexpr int kTagAnswerDataBytes = 28;
inline constexpr int kInfoAnswerDataBytes = 32;
inline constexpr int kArrivalWaitMs = 600000; // a whole burst at 9600 baud takes well under it

qint64 steadyNs();
double ms(qint64 ns);
double percentile(std::vector<double> values, double p);
// The mean; -1 for none.
double meanOf(const std::vector<double> &values);
// The CPU time a clock (a thread's, from pthread_getcpuclockid) has counted.
double cpuMs(clockid_t clock);
// Looks at done() every few milliseconds, sleeping between looks, until it
// holds; false when limitMs passed first.
bool waitUntil(const std::function<bool()> &done, int limitMs);
// A ring of the rig's loft: pigeon n wears it.
QString ringOf(int n);
// The size on the line of one answer frame of dataBytes (without escapes).
int answerFrameBytes(int dataBytes);
// The line time of that many bytes at 9600 baud (10 bits a byte).
double lineMs(int bytes);
// The line time of one answer frame of dataBytes at 9600 baud. The peer
// paces its answers; the clock's short commands go out on the
// pseudo-terminal at once.
double answerLineMs(int dataBytes);
// One getTag answer: the part of "answer -> commit" that is the wire, not
// the clock.
double tagAnswerLineMs();

// Stores of an arrival that failed (the engine tries the reading again later).
extern std::atomic<int> failedStores;
// The message handler: quiet, but counts the engine's failed stores.
void quiet(QtMsgType, const QMessageLogContext &, const QString &message);

// Fills the fixture's database with count pigeons wearing ringOf(0 ..
// count - 1), each basketed in one race running since an hour ago.
void seedLoft(const StorageFixture &db, int count);

// What a rig may do besides: block the held-arrivals file with a folder
// before the engine starts, and set the engine up in its thread.
struct RigOptions
{
    bool heldFileBlocked = false;
    RunningEngine::Setup engineSetup;
};

// A database of kPigeons basketed pigeons in one running race, the module
// peer paced at 9600 baud, the engine and the polling thread: one run.
class Rig
{
public:
    explicit Rig(bool wholeList, int baud = kBaud, int loftPigeons = kPigeons, RigOptions options = {});
    ~Rig();

    int exchanges() const { return int(peer.commands(InnerModulePeer::kGroupRace, InnerModulePeer::ExchangeInfo).size()); }
    // The first getTag answer that carried the ring: when it began, and when
    // its last byte left the peer.
    std::pair<qint64, qint64> answeredNs(const QString &ring) const
    {
        const QByteArray bytes = QByteArray::fromHex(ring.toLatin1());
        const QList<InnerModulePeer::Tag> tags = peer.tags();
        for (auto it = tags.crbegin(); it != tags.crend(); ++it) {
            if (it->ring == bytes)
                return {it->firstAnsweredNs, it->firstAnswerEndNs};
        }
        return {0, 0};
    }
    bool committed(const QString &ring) const
    {
        return db.value(QStringLiteral("select count(*) from Record where EringNum='%1' and BackTimeEring<>0").arg(ring))
                   .toInt()
            == 1;
    }

    const int pigeons;
    StorageFixture db;
    InnerModulePeer peer;
    RunningEngine engine;
    RFIDService rfid;
    bool ok = false;
};

// The rows with an arrival, their number, and whether their orders run
// 1, 2, ... without a gap or a repeat.
bool storedOnceInOrder(const Rig &rig, int expected);

} // namespace ArrivalBench
