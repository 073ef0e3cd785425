/*
 * Drives the club side of the engine in a test, through a MorlanProtocolProcess link running in
 * its own thread, a PigeonBo engine and Storage. open() registers the link with ServiceFactory,
 * starts it as club master and waits for it to be authorised; close() unregisters and stops it.
 * Tag reads and random writes are requested on the link, and the link's answers are taken through
 * Answers, which queues its signals into the caller's thread. startRaceMark, markPigeon,
 * closeBasketing and finishRace then update the race and its records in Storage, and the last two
 * print reports from the stored records.
 */
#include "clubstation.h"

#include "club/morlanprotolprocess.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "core/vexexception.h"
#include "device/hardware_control.h"
#include "print/racemarkreport.h"
#include "print/racepigeonsreport.h"
#include "print/reportprinter.h"
#include "race/pigeonbo.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"

#include <QList>
#include <QTest>

namespace {

constexpr int kAuthoriseMs = 10000;
constexpr int kAuthorisePollMs = 10;
constexpr int kAnswerMs = 5000;
constexpr unsigned long kStopMs = 5000;
// The basketing screen asks again after an empty read; a test lets the
// reader be empty this many times before it gives up.
constexpr int kReadAttempts = 20;
constexpr int kRaceClosed = 3;
constexpr int kRaceFinished = 4;
// Same value as kRaceFinished, so isClosed counts a finished race as closed as well.
constexpr int kRaceStopped = 4;
constexpr int kRaceUploaded = 12;

// A race in any of these states keeps its mark reader and times: startRaceMark returns, and
// closeBasketing only reprints.
bool isClosed(int state)
{
    return state == kRaceClosed || state == kRaceStopped || state == kRaceUploaded;
}

QSharedPointer<RaceInfo> raceOf(const QString &raceCode)
{
    QSharedPointer<RaceInfo> race = Storage::instance()->findRaceById(raceCode);
    // Throws rather than return null, so every caller can dereference the result.
    if (!race)
        throw VexException(0, QStringLiteral("No race ") + raceCode, QString());
    return race;
}

// The link's answers, taken over in the caller's thread: the link emits in
// its own thread, so they are queued to a receiver that lives here.
template <typename Answer>
class Answers
{
public:
    template <typename Signal, typename Take>
    Answers(MorlanProtocolProcess *process, Signal signal, Take take)
    {
        // The receiver lives in the caller's thread, so answers are delivered only while that
        // thread runs its event loop, as qWaitFor does; an Answers object must exist before its
        // request is sent, or an answer emitted earlier is lost.
        QObject::connect(
            process, signal, &receiver, [this, take](auto... args) { got.append(take(args...)); },
            Qt::QueuedConnection);
    }
    // The next answer, waiting up to ms for it; false when none came.
    bool next(int ms, Answer *answer)
    {
        // An answer already queued is returned at once, without waiting.
        if (got.isEmpty() && !QTest::qWaitFor([this] { return !got.isEmpty(); }, ms))
            return false;
        *answer = got.takeFirst();
        return true;
    }

private:
    QObject receiver;
    QList<Answer> got;
};

} // namespace

ClubStation::ClubStation()
    : process(std::make_unique<MorlanProtocolProcess>(_serialPort_miniDin)),
      engine(std::make_unique<PigeonBo>())
{
}

ClubStation::~ClubStation()
{
    close();
}

bool ClubStation::open()
{
    engine->reflushCache();
    // Other code finds the link through ServiceFactory; close() clears it only while it is still
    // this station's.
    ServiceFactory::getInstance()->protocolProcess = process.get();
    if (!process->isRunning())
        process->start(QThread::InheritPriority);
    process->switchWorkMode(MorlanProtocolProcess::ClubMaster, true);
    // Polls every kAuthorisePollMs for up to kAuthoriseMs, which is 1000 tries at most.
    for (int waited = 0; waited < kAuthoriseMs && !process->isAuthed(); waited += kAuthorisePollMs)
        HardwareControl::wait(kAuthorisePollMs);
    return process->isAuthed();
}

void ClubStation::close()
{
    if (ServiceFactory::getInstance()->protocolProcess == process.get())
        ServiceFactory::getInstance()->protocolProcess = nullptr;
    if (process->isRunning()) {
        process->requestExit();
        process->wait(kStopMs);
    }
}

QString ClubStation::readRing()
{
    Answers<QString> answers(process.get(), &MorlanProtocolProcess::readTagEnd,
                             [](const QString &eRing, quint8, const QString &) { return eRing; });
    // An empty ring is asked for again, up to kReadAttempts times, but no answer within kAnswerMs
    // ends the read at once.
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        process->startReadTag();
        QString ring;
        if (!answers.next(kAnswerMs, &ring))
            return QString();
        if (!ring.isEmpty())
            return ring;
    }
    return QString();
}

QString ClubStation::assignRing(const QString &assocNum)
{
    const QString ring = readRing();
    // No ring read, or a ring some pigeon already wears, gives an empty text and assigns nothing.
    if (ring.isEmpty() || !Storage::instance()->findPigeonIdByEringNum(ring).isEmpty())
        return QString();
    const QSharedPointer<PigeonInfo> pigeon = Storage::instance()->assignPigeon(assocNum, ring, QString());
    Storage::instance()->logAssignmnet(pigeon.data());
    return ring;
}

void ClubStation::startRaceMark(const QString &raceCode)
{
    const qint64 clubTime = process->getTimeSync();
    QSharedPointer<RaceInfo> race = raceOf(raceCode);
    if (isClosed(race->valid))
        return;
    race->markReaderId = process->getRouterId();
    race->markAuthKey = process->getAuthKey();
    Storage::instance()->saveRace(race.data());
    // The club time is checked against the reader only when the engine has no active race.
    if (!engine->hasActiveRace())
        engine->verifyClubTime(clubTime, race->markReaderId);
}

QString ClubStation::markPigeon(const QString &raceCode)
{
    const QString ring = readRing();
    if (ring.isEmpty())
        return QString();
    QSharedPointer<PigeonRecord> record = Storage::instance()->findRecordByEring(ring);
    // A record with a mark time is not marked a second time.
    if (record && record->markTime != 0)
        return QString(); // marked already
    using Written = QPair<QString, quint8>;
    Answers<Written> written(process.get(), &MorlanProtocolProcess::setRandomEnd,
                             [](const QString &eRing, quint8 rand) { return Written(eRing, rand); });
    QString eRing;
    quint8 randNum = 0;
    // Repeats until the link names a ring, with the same limits as readRing.
    for (int attempt = 0; attempt < kReadAttempts && eRing.isEmpty(); ++attempt) {
        process->startSetRandom(QSharedPointer<SemaphoreEx>());
        Written answer;
        if (!written.next(kAnswerMs, &answer))
            return QString();
        eRing = answer.first;
        randNum = answer.second;
    }
    record = Storage::instance()->findRecordByEring(eRing);
    if (!record)
        return QString(); // no pigeon wears it
    const QSharedPointer<RaceInfo> race = raceOf(raceCode);
    // The club time is shifted by the reader-minus-device offset stored at basketing; with
    // markReaderTime 1000 and markDeviceTime 900, the mark is stored 100 later than the club
    // clock.
    record->markFor(*race, UTC::clubTime().value() + race->markReaderTime - race->markDeviceTime, randNum);
    if (!Storage::instance()->saveMark(record.data()))
        return QString();
    return eRing;
}

void ClubStation::closeBasketing(const QString &raceCode)
{
    const qint64 clubTime = process->getTimeSync();
    // A time below 1 means the reader gave none; it is raised as error 0x1201.
    if (clubTime < 1)
        throw VexException(0x1201, QStringLiteral("Morlan unknown exception!"), QString());
    QSharedPointer<RaceInfo> race = raceOf(raceCode);
    if (!isClosed(race->valid)) {
        race->markReaderId = process->getRouterId();
        race->markAuthKey = process->getAuthKey();
        if (engine->hasActiveRace()) {
            // A zero markReaderTime means no offset was recorded yet; a later close keeps the
            // first one.
            if (race->markReaderTime == 0) {
                race->markDeviceTime = UTC::clubTime().value();
                race->markReaderTime = clubTime;
            }
        } else {
            engine->verifyClubTime(clubTime, race->markReaderId);
            // Without an active race both times are the reader's, so markPigeon adds no offset.
            race->markDeviceTime = clubTime;
            race->markReaderTime = clubTime;
        }
    }
    race->markPrintFlag = true;
    race->valid = kRaceClosed;
    Storage::instance()->saveRace(race.data());

    QList<QSharedPointer<PigeonRecord>> records =
        Storage::instance()->findRecordsByRaceCode(raceCode, QStringLiteral("markTime"));
    PigeonRecord::fillMarkOrder(records);
    PigeonRecord::sortByMarkOrder(records);
    RaceMarkReport report;
    report.loadReport(engine->getSystemId(), engine->getLoftInfo(), *race, records);
    // printCount copies are printed; zero prints none.
    for (int copy = 0; copy < race->printCount; ++copy)
        report.printAll();
}

void ClubStation::finishRace(const QString &raceCode)
{
    const qint64 clubTime = process->getTimeSync();
    if (clubTime < 1)
        throw VexException(0x1201, QStringLiteral("Morlan unknown exception!"), QString());
    QSharedPointer<RaceInfo> race = raceOf(raceCode);
    race->backPrintAuthKey = process->getAuthKey();
    race->backPrintReaderId = process->getRouterId();
    race->raceStopReaderTime = clubTime;
    race->raceStopDeviceTime = UTC::clubTime().value();
    race->backPrintFlag = true;
    race->valid = kRaceFinished;
    Storage *db = Storage::instance();
    db->saveRace(race.data());

    // quoted() turns the code into an SQL literal for the two queries below.
    const QString ownRecords = QStringLiteral(" AND raceCode=") + Storage::quoted(raceCode);
    QList<QSharedPointer<PigeonRecord>> arrived =
        db->queryRecords(QStringLiteral("markTime<>0 AND backTimeEring<>0") + ownRecords, QStringLiteral("backTimeEring"));
    PigeonRecord::fillMarkOrder(arrived);
    QList<QSharedPointer<PigeonRecord>> notArrived =
        db->queryRecords(QStringLiteral("markTime<>0 AND backTimeEring=0") + ownRecords, QStringLiteral("assocNum"));
    PigeonRecord::fillMarkOrder(notArrived);
    PigeonRecord::sortByMarkOrder(notArrived);
    RacePigeonsReport report;
    report.loadReport(engine->getSystemId(), engine->getLoftInfo(), *race, arrived, notArrived);
    for (int copy = 0; copy < race->printCount; ++copy)
        report.printAll();
}
