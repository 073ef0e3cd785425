/*
 * Shared helpers and the one-run rig for the arrival benchmark: clock and statistics helpers,
 * line-time arithmetic built from real RingWire frames, a message handler that counts failed
 * stores, loft seeding, and the Rig itself. The Rig constructor seeds the loft first. It then
 * links and starts the paced peer, starts the engine and then the RFID service, and waits until
 * the service reports valid. ok tells callers whether all of that succeeded. After a run,
 * storedOnceInOrder checks the stored rows.
 */
#include "arrivalrig.h"

#include "core/utc.h"
#include "device/hardware_control.h"
#include "race/arrivaljournal.h"

#include "ringwire.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace ArrivalBench {

namespace {
constexpr int kGpioMains = 51;
constexpr int kGpioRf = 40;
constexpr int kStopMs = 10000;
// How often waitUntil looks.
constexpr int kLookMs = 2;
const RFIDService::Timing kTiming{10, 3000};
} // namespace

qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // The vector is taken by copy, so sorting leaves the caller's unsorted. The index is the
    // rounded nearest rank: 100 values at p = 0.99 give size_t(98.01 + 0.5) = 98, and at p = 0.5
    // give 50. Empty input gives 0.
    const size_t index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

double meanOf(const std::vector<double> &values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? -1 : sum / double(values.size());
}

double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

bool waitUntil(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    // done() is checked before the timer, so a condition that already holds returns true at once,
    // even with limitMs 0.
    while (!done()) {
        if (timer.elapsed() > limitMs)
            return false;
        QThread::msleep(kLookMs);
    }
    return true;
}

QString ringOf(int n)
{
    // Consecutive n give consecutive rings, as eight zero-padded upper-case hex digits.
    return QStringLiteral("%1").arg(0xA0000000u + unsigned(n), 8, 16, QLatin1Char('0')).toUpper();
}

// The size on the line of one answer frame of dataBytes (without escapes).
int answerFrameBytes(int dataBytes)
{
    // Measures a real frame built around filler data, so the figure follows RingWire's framing as
    // it stands.
    return int(RingWire::frame(RingWire::body(0xFFFF, 0xFFFF, RingWire::kResponseType,
                                              RingWire::responsePayload(0, QByteArray(dataBytes, 0x11))))
                   .size());
}

double lineMs(int bytes)
{
    // For example, 96 bytes take 96 * 10 * 1000 / 9600 = 100 ms.
    return bytes * 10.0 * 1000.0 / kBaud;
}

// The line time of one answer frame of dataBytes at 9600 baud (10 bits a
// byte). The peer paces its answers; the clock's short commands go out on
// the pseudo-terminal at once.
double answerLineMs(int dataBytes)
{
    return lineMs(answerFrameBytes(dataBytes));
}

// One getTag answer: the part of "answer -> commit" that is the wire, not
// the clock.
double tagAnswerLineMs()
{
    return answerLineMs(kTagAnswerDataBytes);
}

std::atomic<int> failedStores{0};

void quiet(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // Every other message is dropped; only this one text is counted.
    if (message.contains(QLatin1String("PigeonBo::onTagScaned VexException!")))
        ++failedStores;
}

Rig::Rig(bool wholeList, int baud, int loftPigeons, RigOptions options)
    : pigeons(loftPigeons)
    , engine(std::move(options.engineSetup))
    , rfid(QStringLiteral("/dev/ttyS3"), 0x311)
{
    // Both offsets are set before seedLoft reads UTC::now and before the engine starts.
    UTC::_timeBase = 0;
    UTC::_clubTimeDiff = 0;
    HardwareControl::init(0);
    db.root().setGpio(kGpioMains, 1);
    db.root().setGpio(kGpioRf, 0);
    seedLoft(db, pigeons);
    if (options.heldFileBlocked)
        QDir(db.root().workDir()).mkdir(QLatin1String(ArrivalJournal::kFileName));
    peer.linkUnder(db.root().root(), QStringLiteral("/dev/ttyS3"));
    RingFault paced;
    paced.baud = baud;
    peer.setFault(paced);
    peer.setWholeList(wholeList);
    peer.start();
    ok = engine.startEngine();
    rfid.setTiming(kTiming);
    rfid.start();
    QElapsedTimer connecting;
    connecting.start();
    // Polls every 10 ms for at most kArrivalWaitMs, and is skipped when the engine failed to
    // start. ok ends false if the service never became valid.
    while (ok && !rfid.isValid() && connecting.elapsed() < kArrivalWaitMs)
        QThread::msleep(10);
    ok = ok && rfid.isValid();
}

Rig::~Rig()
{
    // The polling thread is asked to stop before the engine, and each wait is bounded by kStopMs.
    rfid.requestExit();
    rfid.wait(kStopMs);
    engine.quit();
    engine.wait(kStopMs);
}

void seedLoft(const StorageFixture &db, int count)
{
    const qint64 markMs = UTC::now().value() - 3600000;
    db.exec(QStringLiteral("insert into Race(RaceCode,RaceName,Valid,MarkDeviceTime,MarkReaderTime) "
                           "values('R1','race',3,%1,%1)")
                .arg(markMs));
    // One transaction wraps all count pigeons. Each Record gets MarkTime markMs + n, so the marks
    // are distinct.
    db.exec(QStringLiteral("BEGIN"));
    for (int n = 0; n < count; ++n) {
        const QString assoc = QStringLiteral("NL-24-%1").arg(n, 5, 10, QLatin1Char('0'));
        db.exec(QStringLiteral("insert into Pigeon(AssocNum,EringNum) values('%1','%2')").arg(assoc, ringOf(n)));
        db.exec(QStringLiteral("insert into Record(AssocNum,EringNum,RaceCode,MarkTime) values('%1','%2','R1',%3)")
                    .arg(assoc, ringOf(n))
                    .arg(markMs + n));
    }
    db.exec(QStringLiteral("COMMIT"));
}

bool storedOnceInOrder(const Rig &rig, int expected)
{
    const QList<QVariantList> rows = rig.db.rows(QStringLiteral(
        "select count(*), count(distinct BackOrder), min(BackOrder), max(BackOrder) from Record where BackTimeEring<>0"));
    // A missing or short row counts as a failure.
    if (rows.isEmpty() || rows.first().size() < 4)
        return false;
    const QVariantList &r = rows.first();
    std::printf("    stored: %d arrivals, %d distinct orders from %d to %d\n", r.at(0).toInt(), r.at(1).toInt(),
                r.at(2).toInt(), r.at(3).toInt());
    // Together the four tests mean the orders are exactly 1 .. expected. For example, 500 rows
    // with 500 distinct values, min 1 and max 500 leave no gap and no repeat.
    return r.at(0).toInt() == expected && r.at(1).toInt() == expected && r.at(2).toInt() == 1
        && r.at(3).toInt() == expected;
}

} // namespace ArrivalBench
