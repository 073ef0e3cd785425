#include "childprocess.h"
#include "clubstation.h"
#include "modulepeerprocess.h"
#include "programprocess.h"
#include "ringmemory.h"
#include "simloft.h"
#include "testroot.h"

#include "core/log.h"
#include "core/utc.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

constexpr int kStartMs = 15000;
constexpr int kAnswerMs = 3000;
// Uploads and SMS wait for the modem thread's first turns (its pauses scaled
// down by the time scale below).
constexpr int kNetworkWorkMs = 60000;
// Mains gone for 5 s, then the ordered shutdown.
constexpr int kPowerOffMs = 30000;
constexpr qint64 kSameDayMs = 600000;
constexpr int kGpioMains = 51;
constexpr int kGpioBattery = 54;
constexpr int kLogPigeonBack = 1;
constexpr int kLogPowerOff = 15;
const char kTimeScale[] = "0.1";

const QString kRaceCode = QStringLiteral("R-2026-07");
// Registered without a ring; its ring is read at the club reader.
const QString kNewPigeon = QStringLiteral("NL-2026-2001");
const QString kNewRing = QStringLiteral("0B0C0D0E");

const QStringList kShutdownSteps{QStringLiteral("Stop RF Service..."),        QStringLiteral("Stop GSM Service..."),
                                 QStringLiteral("Stop Pigeon Service..."),    QStringLiteral("Stop Sound Service..."),
                                 QStringLiteral("Stop Communication Service..."), QStringLiteral("Shutting down...")};

QString buildDir()
{
    return qEnvironmentVariable("BRELLIUM_BUILD_DIR");
}

// The peers of one simulated device, each a process of its own as the run
// script starts them: the ring-reader module, the club router, the cloud
// endpoint and the modem bridged to it.
struct Peers
{
    explicit Peers(const TestRoot &root)
        : module(root)
    {
    }
    ModulePeerProcess module;
    ChildProcess club;
    ChildProcess cloud;
    ChildProcess modem;
    bool hasCloud = false;
};

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QList<Log> logsOfType(int type)
{
    QList<Log> out;
    for (const QSharedPointer<Log> &log : Storage::instance()->queryLogs(0, 100, 0)) {
        if (log->logType == type)
            out << *log;
    }
    return out;
}

// The printed lines the club peer recorded, from the first that holds `from`.
QStringList printedFrom(const QByteArray &record, const QString &from)
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(record).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("printed: ")) && (!lines.isEmpty() || line.contains(from)))
            lines << line.mid(9);
    }
    return lines;
}

// The record line of a bird on a printed race list.
QString listLineOf(const QStringList &lines, const QString &assocNum)
{
    for (const QString &line : lines) {
        if (line.contains(QLatin1Char('|') + assocNum))
            return line;
    }
    return QString();
}

// The ring memory without this ring, as if the router never wrote into it.
bool forgetRing(const QString &root, const QString &ring)
{
    QFile file(RingMemory::pathUnder(root));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text))
        return false;
    QByteArray kept;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith(ring.toLatin1()))
            kept += line + '\n';
    }
    return file.resize(0) && file.write(kept) == kept.size();
}

// Where each shutdown step was written in the program's output; -1 missing.
QList<qsizetype> shutdownPositions(const QByteArray &output)
{
    QList<qsizetype> positions;
    for (const QString &step : kShutdownSteps)
        positions << output.indexOf(step.toUtf8());
    return positions;
}

} // namespace

// The whole road on the simulated device: every peer a process of its own,
// the program itself headless. At the club a new pigeon gets its ring from
// the club reader and two pigeons are basketed through the club router in
// club mode; basketing is closed and its list printed. On the race day the
// program takes a ring at the landing antenna, stores and logs the arrival,
// uploads it to the cloud endpoint and tells the owner by SMS; the close
// datagram, or a mains cut, shuts it down in order and powers it off
// (recorded only), and the arrival survives a restart. After the race the
// club prints the finalization list, on which each ring's secret number
// (written into it at basketing, read back at the landing antenna) checks.
class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void raceDay_closeDatagram_shutsDownInOrder();
    void raceDay_mainsCut_arrivalSurvivesRestart();
    void season_finalizationList_checksSecretNumbers();

private:
    bool startPeers();
    void basketAtTheClub();
    // The program on the root, up and polling the module.
    bool startProgram(ProgramProcess *program);
    // A ring at the landing antenna becomes a stored, logged arrival.
    // `presented` is the rest of the module's tag order (a random number, or
    // "tamper"); none: the number the ring carries.
    void arrive(ProgramProcess *program, const QString &assocNum, const QString &ring,
                const QString &presented = QString());
    void checkUploadAndSms(const QString &ring);
    void checkOrderedPowerOff(ProgramProcess *program);

    std::unique_ptr<TestRoot> root;
    std::unique_ptr<Peers> peers;
    QStringList basketed; // association numbers
};

void TestEndToEnd::init()
{
    // Qt 6.4 runs no cleanup() after a failed init(): the peers of that case
    // must go before the root they work in.
    cleanup();
    root = std::make_unique<TestRoot>(2);
    QVERIFY(root->isValid());
    root->activate();
    QVERIFY(startPeers());
    basketAtTheClub();
    if (QTest::currentTestFailed())
        return;
}

void TestEndToEnd::cleanup()
{
    peers.reset();
    Storage::destroy();
    root.reset();
    basketed.clear();
}

bool TestEndToEnd::startPeers()
{
    peers = std::make_unique<Peers>(*root);
    const QString r = root->root();
    if (!peers->module.start())
        return false;
    // The router answers at once: the basketing list is long at 9600 baud.
    if (!peers->club.start(buildDir() + QStringLiteral("/brellium-clubpeer"),
                           {QStringLiteral("--link"), root->path(QStringLiteral("/dev/ttyS2")), QStringLiteral("--no-pacing"),
                            QStringLiteral("--root"), r})
        || !peers->club.waitForOutput("line ", kStartMs))
        return false;

    Storage::init();
    SimLoft::setUp();
    QStringList modemArgs{QStringLiteral("--family"), QStringLiteral("ublox"),
                          QStringLiteral("--node"), root->path(QStringLiteral("/dev/ttyUSB1")),
                          QStringLiteral("--sms-log"), root->path(QStringLiteral("/var/log/modem-sms")),
                          QStringLiteral("--root"), r};
    const QString cloudPeer = QStringLiteral(CLOUDPEER_PATH);
    if (!peers->cloud.start(cloudPeer, {QStringLiteral("--loft"), SimLoft::kLoftNum + QLatin1Char(':') + SimLoft::kPassword,
                                        QStringLiteral("--log"), root->path(QStringLiteral("/var/log/cloud-calls"))})
        || !peers->cloud.waitForOutput("cloud endpoint on ", kStartMs))
        return false;
    const QRegularExpressionMatch port =
        QRegularExpression(QStringLiteral("127\\.0\\.0\\.1:(\\d+)")).match(QString::fromUtf8(peers->cloud.output()));
    modemArgs << QStringLiteral("--endpoint") << QStringLiteral("127.0.0.1:") + port.captured(1);
    peers->hasCloud = true;
    return peers->modem.start(buildDir() + QStringLiteral("/brellium_modempeer"), modemArgs)
        && peers->modem.waitForOutput("modem peer", kStartMs);
}

void TestEndToEnd::basketAtTheClub()
{
    PigeonInfo pigeon;
    pigeon.assocNum = kNewPigeon;
    pigeon.valid = true;
    Storage::instance()->savePigeon(&pigeon);
    RaceInfo race;
    race.raceCode = kRaceCode;
    race.raceName = QStringLiteral("Orleans");
    race.liberName = QStringLiteral("Orleans");
    race.liberTime = UTC::now().value() - 3600000;
    race.valid = 1;
    Storage::instance()->saveRace(&race);

    // The club system's clock shows the time of the day the test runs, so
    // that basketing and the arrival fall on one day.
    // Each order waits for the peer's answer: a ring still on the reader
    // when the clock reads would be the last pigeon's, marked already.
    const auto order = [this](const QByteArray &line) {
        peers->club.write(line);
        return peers->club.readLineStarting({QStringLiteral("ok"), QStringLiteral("error")}, kAnswerMs);
    };
    QCOMPARE(order("router-clock "
                   + QDateTime::fromMSecsSinceEpoch(UTC::now().value(), Qt::UTC).toString(Qt::ISODate).toLatin1()),
             QStringLiteral("ok"));
    ClubStation station;
    QVERIFY(station.open());
    QCOMPARE(order("router-ring " + kNewRing.toLatin1()), QStringLiteral("ok"));
    QCOMPARE(station.assignRing(kNewPigeon), kNewRing);
    QCOMPARE(SimLoft::ringOf(kNewPigeon), kNewRing);

    station.startRaceMark(kRaceCode);
    const RingMemory rings(root->root());
    for (const QString &assocNum : {kNewPigeon, SimLoft::defaultPigeons().at(0).assocNum,
                                    SimLoft::defaultPigeons().at(1).assocNum, SimLoft::defaultPigeons().at(2).assocNum}) {
        const QString ring = SimLoft::ringOf(assocNum);
        QCOMPARE(order("router-ring " + ring.toLatin1()), QStringLiteral("ok"));
        QCOMPARE(station.markPigeon(kRaceCode), ring);
        basketed << assocNum;
        // The router wrote the number it gave into the ring.
        const quint8 marked = quint8(Storage::instance()->findRecordById(assocNum)->randNumMarked);
        QVERIFY(peers->club.waitForOutput(QStringLiteral("ring %1 carries random %2")
                                              .arg(ring, QString::number(marked, 16).rightJustified(2, QLatin1Char('0')).toUpper())
                                              .toLatin1(),
                                          kAnswerMs));
        QCOMPARE(rings.randomOf(ring), marked);
    }
    QCOMPARE(order("router-ring none"), QStringLiteral("ok"));
    station.closeBasketing(kRaceCode);
    station.close();

    const QSharedPointer<RaceInfo> closed = Storage::instance()->findRaceById(kRaceCode);
    QCOMPARE(closed->valid, 3);
    QVERIFY(closed->markPrintFlag);
    QCOMPARE(Storage::instance()->getMarkedPigeonCount(kRaceCode), int(basketed.size()));
    // The router saw club mode's set-up and the basketing list was printed
    // with both pigeons on it.
    QVERIFY(peers->club.waitForOutput("printed: ---- form feed ----", kAnswerMs));
    const QByteArray record = peers->club.output();
    QVERIFY(record.contains("frame router address=00 command=5f")); // authorise
    QVERIFY(record.contains("frame router address=00 command=ba")); // set random
    for (const QString &assocNum : basketed)
        QVERIFY2(record.contains(assocNum.toUtf8()), record.constData());
}

bool TestEndToEnd::startProgram(ProgramProcess *program)
{
    program->setTimeScale(QLatin1String(kTimeScale));
    return program->start() && program->waitForOutput("startRace:", kStartMs);
}

void TestEndToEnd::arrive(ProgramProcess *program, const QString &assocNum, const QString &ring,
                          const QString &presented)
{
    const QString order = QStringLiteral("tag ") + ring + (presented.isEmpty() ? QString() : QStringLiteral(" - ") + presented);
    QVERIFY(peers->module.order(order).startsWith(QLatin1String("ok")));
    const auto stored = [&] {
        program->output();
        return Storage::instance()->findRecordById(assocNum)->backTimeEring != 0;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(stored(), program->output().constData(), kStartMs);
    const QSharedPointer<PigeonRecord> arrival = Storage::instance()->findRecordById(assocNum);
    QCOMPARE(arrival->raceCode, kRaceCode);
    QVERIFY(arrival->backOrder >= 1);
    // Basketed minutes ago on the club's clock; the arrival on the loft's.
    QVERIFY(arrival->backTimeEring > arrival->markTime);
    QVERIFY(arrival->backTimeEring - arrival->markTime < kSameDayMs);
    bool logged = false;
    for (const Log &log : logsOfType(kLogPigeonBack))
        logged = logged || (log.logInfo.contains(assocNum) && log.logInfo.contains(kRaceCode));
    QVERIFY2(logged, "no arrival entry in the event log");
}

void TestEndToEnd::checkUploadAndSms(const QString &ring)
{
    QVERIFY2(peers->hasCloud, "the cloud endpoint peer did not start");
    const QString calls = root->path(QStringLiteral("/var/log/cloud-calls"));
    const auto arrivalUploaded = [&] {
        for (const QString &line : fileLines(calls)) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.value(0) == QLatin1String("sendRecords") && fields.value(4).contains(ring))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(arrivalUploaded(), kNetworkWorkMs);
    // Every call carried a valid authentication code for the loft.
    for (const QString &line : fileLines(calls)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        QCOMPARE(fields.value(2), SimLoft::kLoftNum);
        QVERIFY2(fields.value(3) == QLatin1String("valid"), qPrintable(line));
    }
    const auto ownerTold = [&] {
        for (const QString &line : fileLines(root->path(QStringLiteral("/var/log/modem-sms")))) {
            if (line.split(QLatin1Char('\t')).value(1) == SimLoft::kOwnerPhone)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(ownerTold(), kNetworkWorkMs);
}

void TestEndToEnd::checkOrderedPowerOff(ProgramProcess *program)
{
    const QByteArray output = program->output();
    const QList<qsizetype> positions = shutdownPositions(output);
    for (int i = 0; i < positions.size(); ++i) {
        QVERIFY2(positions.at(i) >= 0, qPrintable(kShutdownSteps.at(i)));
        if (i > 0)
            QVERIFY2(positions.at(i) > positions.at(i - 1), qPrintable(kShutdownSteps.at(i)));
    }
    QVERIFY(program->endedNormally());
    // The service thread's power-off after its last flush: on this board the
    // battery line goes off; the host only sees it recorded under the root.
    QVERIFY(output.indexOf("board: sync", positions.last()) > positions.last());
    QCOMPARE(root->boardCommands().last(), QStringLiteral("sync"));
    QCOMPARE(root->gpio(kGpioBattery), 0);
}

void TestEndToEnd::raceDay_closeDatagram_shutsDownInOrder()
{
    ProgramProcess program(*root);
    QVERIFY2(startProgram(&program), program.output().constData());
    arrive(&program, kNewPigeon, kNewRing);
    if (QTest::currentTestFailed())
        return;
    checkUploadAndSms(kNewRing);
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(program.close(ProgramProcess::kCloseLimitMs), program.output().constData());
    checkOrderedPowerOff(&program);
    QCOMPARE(logsOfType(kLogPowerOff).first().logInfo, QStringLiteral("{\"reason\":\"Watchdog\"}"));
}

void TestEndToEnd::raceDay_mainsCut_arrivalSurvivesRestart()
{
    const QString second = basketed.last();
    const QString ring = SimLoft::ringOf(second);
    {
        ProgramProcess program(*root);
        QVERIFY2(startProgram(&program), program.output().constData());
        arrive(&program, second, ring);
        if (QTest::currentTestFailed())
            return;
        root->setGpio(kGpioMains, 0);
        QVERIFY2(program.waitForEnd(kPowerOffMs), program.output().constData());
        checkOrderedPowerOff(&program);
        QCOMPARE(logsOfType(kLogPowerOff).first().logInfo, QStringLiteral("{\"reason\":\"Power Lost\"}"));
    }
    const qint64 arrivedAt = Storage::instance()->findRecordById(second)->backTimeEring;

    // Mains back: the clock starts again on the same root and keeps the arrival.
    root->setGpio(kGpioMains, 1);
    root->setGpio(kGpioBattery, 1);
    ProgramProcess program(*root);
    QVERIFY2(startProgram(&program), program.output().constData());
    QVERIFY2(program.close(ProgramProcess::kCloseLimitMs), program.output().constData());
    const QSharedPointer<PigeonRecord> kept = Storage::instance()->findRecordById(second);
    QCOMPARE(kept->backTimeEring, arrivedAt);
    QCOMPARE(kept->raceCode, kRaceCode);
}

void TestEndToEnd::season_finalizationList_checksSecretNumbers()
{
    // One bird home with the number basketing wrote into its ring, one whose
    // ring reads another number (tampered with), one that never came home,
    // and one whose ring was never written (it reads 00, as a fresh ring).
    const QString honest = basketed.at(0);
    const QString tampered = basketed.at(1);
    const QString missing = basketed.at(2);
    const QString blank = basketed.at(3);
    QVERIFY(forgetRing(root->root(), SimLoft::ringOf(blank)));
    QCOMPARE(RingMemory(root->root()).randomOf(SimLoft::ringOf(blank)), quint8(0));
    {
        ProgramProcess program(*root);
        QVERIFY2(startProgram(&program), program.output().constData());
        arrive(&program, honest, SimLoft::ringOf(honest));
        arrive(&program, tampered, SimLoft::ringOf(tampered), QStringLiteral("tamper"));
        arrive(&program, blank, SimLoft::ringOf(blank));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(program.close(ProgramProcess::kCloseLimitMs), program.output().constData());
    }
    for (const QString &assocNum : {honest, tampered, blank}) {
        const QSharedPointer<PigeonRecord> record = Storage::instance()->findRecordById(assocNum);
        QCOMPARE(record->randNumberBack == record->randNumMarked, assocNum == honest);
    }

    // Back at the club: the race is stopped and its list printed.
    ClubStation station;
    QVERIFY(station.open());
    station.finishRace(kRaceCode);
    station.close();
    QCOMPARE(Storage::instance()->findRaceById(kRaceCode)->valid, 4);
    QStringList list;
    QTRY_VERIFY_WITH_TIMEOUT(
        (list = printedFrom(peers->club.output(), QStringLiteral("Race Finalization List"))).contains(
            QStringLiteral("---- form feed ----")),
        kAnswerMs);
    const QString okLine = listLineOf(list, honest);
    QVERIFY2(QRegularExpression(QStringLiteral("\\|([0-9A-F]{2}) \\1 OK$")).match(okLine).hasMatch(), qPrintable(okLine));
    const QString tamperedLine = listLineOf(list, tampered);
    const QRegularExpressionMatch wrong =
        QRegularExpression(QStringLiteral("\\|([0-9A-F]{2}) ([0-9A-F]{2}) Not OK$")).match(tamperedLine);
    QVERIFY2(wrong.hasMatch() && wrong.captured(1) != wrong.captured(2), qPrintable(tamperedLine));
    const QString missingLine = listLineOf(list, missing);
    QVERIFY2(missingLine.endsWith(QLatin1String("00 Not OK")) && missingLine.contains(QLatin1String("|               |")),
             qPrintable(missingLine));
    const QString blankLine = listLineOf(list, blank);
    const QRegularExpressionMatch unwritten =
        QRegularExpression(QStringLiteral("\\|([0-9A-F]{2}) 00 Not OK$")).match(blankLine);
    QVERIFY2(unwritten.hasMatch() && unwritten.captured(1) != QLatin1String("00"), qPrintable(blankLine));

    // The printer's paper is kept as a PDF: one page per form feed.
    const QRegularExpression paper(QStringLiteral("printout (\\S*/var/print/race-finalization-list-\\S+\\.pdf) \\((\\d+) pages?\\)"));
    QRegularExpressionMatch kept;
    QTRY_VERIFY2_WITH_TIMEOUT((kept = paper.match(QString::fromUtf8(peers->club.output()))).hasMatch(),
                              peers->club.output().right(500).constData(), kNetworkWorkMs);
    // Written once the printer stayed quiet: every line of the list came before.
    list = printedFrom(peers->club.output(), QStringLiteral("Race Finalization List"));
    QCOMPARE(kept.captured(2).toInt(), int(list.count(QStringLiteral("---- form feed ----"))));
    QFile pdf(kept.captured(1));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(int(QString::fromLatin1(pdf.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])")))),
             kept.captured(2).toInt());
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
