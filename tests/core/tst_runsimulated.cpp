#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTcpServer>
#include <QThread>
#include <QUdpSocket>

#include "rfbviewer.h"
#include "screenshot.h"

#include "club/morlanmaster.h"
#include "device/serialcommport.h"

#include <memory>
#include <utility>

#include <signal.h>

namespace {

constexpr int kAnswerMs = 10000; // the console waits up to 5 s for a peer's answer
constexpr int kStartMs = 30000;
// Mains gone for 5 s, then the ordered shutdown (its pauses scaled down).
constexpr int kPowerOffMs = 40000;
// The script's own bounds when stopping: 30 s for the clock to close, then
// 3 s for each process it started.
constexpr int kStopMs = 90000;
constexpr int kGpioBattery = 54;
// The console wakes this often while it waits for a line; a person typing
// slowly leaves several wakes between two keys.
const char kConsoleWakeS[] = "0.05";
constexpr int kKeyGapMs = 120;
// What a person's terminal shows without wrapping.
constexpr int kTerminalColumns = 80;
// Every command the console takes, each of which help lists.
const char *const kConsoleCommands[] = {"ring",     "club-ring", "mains",       "close",    "arrivals", "pigeons",
                                        "pigeon",   "add-pigeons", "race",      "sms",      "cloud",    "printed",
                                        "plug",     "pc",        "club",        "channels", "channel",  "module-clock",
                                        "stats",    "help",      "quit"};
// The club printer writes a list as a PDF once it has been quiet this long
// after a page; the label printer draws at once.
constexpr int kPaperMs = 20000;
// A loft whose pigeon table is several times the size of the buffer its
// printer writes to a pipe at once.
constexpr int kBigLoftPigeons = 500;
constexpr int kDefaultPigeons = 4;

QString sourceDir()
{
    return QStringLiteral(BRELLIUM_SOURCE_DIR);
}

QString buildDir()
{
    return qEnvironmentVariable("BRELLIUM_BUILD_DIR");
}

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// Rows of the event log of one type, read on a connection of the test's own.
int logRows(const QString &databaseFile, int type, const QString &info)
{
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(databaseFile);
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("select count(*) from Log where LogType=:type and LogInfo like :info"));
            q.bindValue(QStringLiteral(":type"), type);
            q.bindValue(QStringLiteral(":info"), QStringLiteral("%") + info + QStringLiteral("%"));
            if (q.exec() && q.next())
                rows = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}

// Statements run on a connection of the test's own: a loft in a state the
// clock's storage does not make.
bool execute(const QString &databaseFile, const QStringList &statements)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("loft"));
        db.setDatabaseName(databaseFile);
        ok = db.open();
        for (const QString &statement : statements) {
            QSqlQuery q(db);
            ok = ok && q.exec(statement);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("loft"));
    return ok;
}

// The rows a select gives on a connection of the test's own, each row's
// columns joined by "|": what a command must leave exactly as it was.
QStringList selectRows(const QString &databaseFile, const QString &sql)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
        db.setDatabaseName(databaseFile);
        if (db.open()) {
            QSqlQuery q(db);
            if (!q.exec(sql))
                rows << QStringLiteral("failed: ") + q.lastError().text();
            while (q.next()) {
                QStringList columns;
                for (int i = 0; i < q.record().count(); ++i)
                    columns << q.value(i).toString();
                rows << columns.join(QLatin1Char('|'));
            }
        } else {
            rows << QStringLiteral("failed: ") + db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rows"));
    return rows;
}

// The pigeons of a table as the console and brellium-simdb show it, in its
// order: number and ring.
QList<QPair<QString, QString>> pigeonRows(const QByteArray &table)
{
    QList<QPair<QString, QString>> rows;
    static const QRegularExpression row(QStringLiteral("^(NL-\\S+) +([0-9A-F]{8}) "), QRegularExpression::MultilineOption);
    for (auto it = row.globalMatch(QString::fromUtf8(table)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        rows.append({match.captured(1), match.captured(2)});
    }
    return rows;
}

// brellium-simdb on a simulated root of its own, with the new loft a run
// gives it, and no clock.
class SimDb
{
public:
    explicit SimDb(const QTemporaryDir &box)
        : root(box.path() + QStringLiteral("/root"))
    {
    }

    // The tool needs no more of a root than its working directory.
    bool setUp() { return QDir().mkpath(workDir()) && run({QStringLiteral("setup")}) == 0; }

    // The exit code; what it wrote goes to out and err.
    int run(const QStringList &args)
    {
        QProcess db;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CLOCK_ROOT"), root);
        db.setProcessEnvironment(env);
        db.setWorkingDirectory(workDir());
        db.start(buildDir() + QStringLiteral("/brellium-simdb"), args);
        if (!db.waitForFinished(kAnswerMs) || db.exitStatus() != QProcess::NormalExit)
            return -1;
        out = db.readAllStandardOutput();
        err = db.readAllStandardError();
        return db.exitCode();
    }

    QList<QPair<QString, QString>> pigeons()
    {
        return run({QStringLiteral("pigeons")}) == 0 ? pigeonRows(out) : QList<QPair<QString, QString>>();
    }

    QString database() const { return workDir() + QStringLiteral("/data_20200505.db3"); }

    // Every file of the working directory with its bytes.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> found;
        QDirIterator it(workDir(), QDir::Files | QDir::Hidden);
        while (it.hasNext()) {
            QFile file(it.next());
            found.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
        }
        return found;
    }

    QByteArray out;
    QByteArray err;

private:
    QString workDir() const { return root + QStringLiteral("/app/work"); }

    const QString root;
};

// One run of the script: a person at its console, in a sandbox whose home,
// temporary folder and working directory must stay empty.
class ScriptRun
{
public:
    explicit ScriptRun(const QTemporaryDir &sandbox)
        : box(sandbox.path())
    {
        for (const char *folder : {"home", "tmp", "cwd"})
            QDir().mkpath(box + QLatin1Char('/') + QLatin1String(folder));
        script.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), box + QStringLiteral("/home"));
        env.insert(QStringLiteral("TMPDIR"), box + QStringLiteral("/tmp"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("BRELLIUM_TIME_SCALE"), QStringLiteral("0.1"));
        env.insert(QStringLiteral("BRELLIUM_CLOSE_PORT"), QString::number(freeUdpPort()));
        env.insert(QStringLiteral("BRELLIUM_CONSOLE_WAKE_S"), QLatin1String(kConsoleWakeS));
        script.setProcessEnvironment(env);
        script.setWorkingDirectory(box + QStringLiteral("/cwd"));
    }

    ~ScriptRun()
    {
        if (script.state() != QProcess::NotRunning) {
            script.terminate();
            script.waitForFinished(kStopMs);
        }
    }

    // The close port the run asks for (instead of a free one of its own).
    void askClosePort(quint16 port)
    {
        QProcessEnvironment env = script.processEnvironment();
        env.insert(QStringLiteral("BRELLIUM_CLOSE_PORT"), QString::number(port));
        script.setProcessEnvironment(env);
    }

    // No display and no platform chosen: the script serves the screen over
    // VNC at this port.
    void serveOverVnc(quint16 port)
    {
        QProcessEnvironment env = script.processEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("BRELLIUM_VNC_PORT"), QString::number(port));
        script.setProcessEnvironment(env);
    }

    bool start(const QStringList &options)
    {
        launch(options);
        return started();
    }

    void launch(const QStringList &options)
    {
        // The programs of this test's own build, whatever its folder is called.
        script.start(QStringLiteral("bash"),
                     QStringList{sourceDir() + QStringLiteral("/scripts/run-simulated.sh"), QStringLiteral("--no-build"),
                                 QStringLiteral("--build"), buildDir()}
                         + options + QStringList{root()});
    }

    // The console is up: the start-up lines are out.
    bool started() { return script.waitForStarted(kAnswerMs) && waitFor("Type \"help\"", kStartMs); }

    QString root() const { return box + QStringLiteral("/root"); }

    // The console's answer to one command: what it printed until the next prompt.
    QByteArray say(const QByteArray &command)
    {
        const qsizetype from = output().size();
        script.write(command + '\n');
        waitFor("\n> ", kAnswerMs, from);
        return output().mid(from);
    }

    void send(const QByteArray &command) { script.write(command + '\n'); }

    // A command typed a key at a time, slower than the console wakes; its
    // answer as say() gives it.
    QByteArray type(const QByteArray &command)
    {
        const qsizetype from = output().size();
        typeKeys(command);
        waitFor("\n> ", kAnswerMs, from);
        return output().mid(from);
    }

    void typeKeys(const QByteArray &command)
    {
        for (const char key : command + '\n') {
            script.write(QByteArray(1, key));
            script.waitForBytesWritten(kAnswerMs);
            QTest::qWait(kKeyGapMs);
        }
    }

    bool waitFor(const QByteArray &text, int limitMs, qsizetype from = 0)
    {
        QElapsedTimer timer;
        timer.start();
        while (output().indexOf(text, from) < 0) {
            if (timer.elapsed() > limitMs || script.state() == QProcess::NotRunning)
                return output().indexOf(text, from) >= 0;
            script.waitForReadyRead(100);
        }
        return true;
    }

    bool waitForEnd(int limitMs)
    {
        script.waitForFinished(limitMs);
        output();
        return script.state() == QProcess::NotRunning;
    }

    int exitCode() const { return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1; }

    QByteArray output()
    {
        out += script.readAll();
        return out;
    }

    // The processes the run started, by name, as it listed them.
    QMap<QString, qint64> pids() const
    {
        QMap<QString, qint64> map;
        QFile file(root() + QStringLiteral("/run/pids"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                const QList<QByteArray> words = line.split(' ');
                if (words.size() == 2)
                    map.insert(QString::fromLatin1(words.at(0)), words.at(1).toLongLong());
            }
        }
        return map;
    }

    QStringList sandboxLeftovers() const
    {
        QStringList found;
        for (const char *folder : {"home", "tmp", "cwd"}) {
            QDirIterator it(box + QLatin1Char('/') + QLatin1String(folder),
                            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                found << it.next();
        }
        return found;
    }

    QByteArray readRootFile(const QString &path) const
    {
        QFile file(root() + path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    const QString box;
    QProcess script;
    QByteArray out;
};

bool alive(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0;
}

// Symbolic links under the root that lead out of it.
QStringList linksLeadingOut(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink() && !info.symLinkTarget().startsWith(root + QLatin1Char('/')))
            out << info.filePath() + QStringLiteral(" -> ") + info.symLinkTarget();
    }
    return out;
}

quint16 freeTcpPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// How many pixels of the screen below the status bar differ.
int changedPixels(const QImage &a, const QImage &b)
{
    int changed = 0;
    for (int y = 40; y < qMin(a.height(), b.height()); ++y) {
        for (int x = 0; x < qMin(a.width(), b.width()); ++x)
            changed += a.pixel(x, y) != b.pixel(x, y);
    }
    return changed;
}

} // namespace

// The simulated device's run script, as a person uses it: it makes a root
// with a loft and ringed pigeons, starts every peer and the clock, takes
// console commands, survives a peer's death, and when mains is cut the clock
// powers off (recorded only) and everything it started stops. Nothing of it
// lies outside the root, and a second run keeps the database unless --fresh.
class TestRunSimulated : public QObject
{
    Q_OBJECT
private slots:
    void peers_startAlone_withHelp_data();
    void peers_startAlone_withHelp();
    void simdb_addPigeons_distinctRings_pastThosePresent();
    void simdb_addPigeons_badCount_refusedWritingNothing_data();
    void simdb_addPigeons_badCount_refusedWritingNothing();
    void simdb_race_keepsOtherRaces_newRaceWithoutArrivals();
    void simdb_race_failedWrite_leavesLoftAsItWas();
    void simdb_arrivals_smsDueOnlyWhereSent_data();
    void simdb_arrivals_smsDueOnlyWhereSent();
    void console_mainsCut_powersOffInsideTheRoot();
    void console_printed_namesPaperAndLabel();
    void secondRun_keepsDatabase_freshStartsOver();
    void foreignFolder_isRefused();
    void corruptDatabase_clockStartsAndCloses();
    void sideBySide_eachClosesItsOwn_bigLoftRingsFound();
    void noDisplay_vncViewerClicksTheMenu();

private:
    QTemporaryDir refusingBox;
    std::unique_ptr<SimDb> refusingLoft;
};

void TestRunSimulated::peers_startAlone_withHelp_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("module") << QStringLiteral("tests/sim/brellium_modulepeer");
    QTest::newRow("club") << QStringLiteral("brellium-clubpeer");
    QTest::newRow("pc") << QStringLiteral("brellium-pcpeer");
    QTest::newRow("modem") << QStringLiteral("brellium_modempeer");
    QTest::newRow("database") << QStringLiteral("brellium-simdb");
    QTest::newRow("cloud") << QFileInfo(QStringLiteral(CLOUDPEER_PATH)).fileName();
}

void TestRunSimulated::peers_startAlone_withHelp()
{
    QFETCH(QString, program);
    QProcess peer;
    peer.setProcessChannelMode(QProcess::MergedChannels);
    peer.start(buildDir() + QLatin1Char('/') + program, {QStringLiteral("--help")});
    QVERIFY(peer.waitForFinished(kAnswerMs));
    QCOMPARE(peer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(peer.exitCode(), 0);
    QVERIFY(peer.readAll().contains("Usage:"));
}

// A big loft in one call: N pigeons, each wearing a ring of its own, numbered
// on from the loft's own past every number and ring a pigeon or a record
// already carries, and a second call adds N more beside them. A write that
// fails part-way leaves the loft as it was.
void TestRunSimulated::simdb_addPigeons_distinctRings_pastThosePresent()
{
    QTemporaryDir box;
    SimDb db(box);
    QVERIFY(db.setUp());
    // The next number and ring of the series already taken: one by a pigeon
    // registered by hand, one by a record whose pigeon is gone.
    QCOMPARE(db.run({QStringLiteral("pigeon"), QStringLiteral("0a1b2c42"), QStringLiteral("NL-2026-1005")}), 0);
    QVERIFY(execute(db.database(), {QStringLiteral("insert into Record(AssocNum,EringNum) values('NL-2026-1006','0A1B2C41')")}));
    const QList<QPair<QString, QString>> before = db.pigeons();
    QCOMPARE(before.size(), kDefaultPigeons + 1);

    QList<QPair<QString, QString>> loft = before;
    for (const int call : {1, 2}) {
        QCOMPARE(db.run({QStringLiteral("add-pigeons"), QStringLiteral("7")}), 0);
        QVERIFY2(db.out.startsWith("ok 7 pigeons added, "), db.out.constData());
        const QList<QPair<QString, QString>> now = db.pigeons();
        QCOMPARE(now.size(), before.size() + 7 * call);
        QSet<QString> numbers{QStringLiteral("NL-2026-1006")};
        QSet<QString> rings{QStringLiteral("0A1B2C41")};
        for (const auto &pigeon : now) {
            numbers.insert(pigeon.first);
            rings.insert(pigeon.second);
        }
        QCOMPARE(numbers.size(), now.size() + 1);
        QCOMPARE(rings.size(), now.size() + 1);
        // Those present keep their rings.
        for (const auto &pigeon : std::as_const(loft))
            QVERIFY2(now.contains(pigeon), qPrintable(pigeon.first));
        loft = now;
    }

    // The third pigeon of the next call cannot be written: the first two
    // are not kept either.
    QVERIFY(execute(db.database(), {QStringLiteral("create trigger refuse before insert on Pigeon "
                                                   "when new.AssocNum='NL-2026-1023' begin select raise(abort,'refused'); end")}));
    QCOMPARE(db.run({QStringLiteral("add-pigeons"), QStringLiteral("5")}), 1);
    QVERIFY2(db.err.startsWith("error: "), db.err.constData());
    QCOMPARE(db.pigeons(), loft);
}

void TestRunSimulated::simdb_addPigeons_badCount_refusedWritingNothing_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no number") << QStringList{};
    QTest::newRow("zero") << QStringList{QStringLiteral("0")};
    QTest::newRow("negative") << QStringList{QStringLiteral("-5")};
    QTest::newRow("not digits") << QStringList{QStringLiteral("1e3")};
    QTest::newRow("above the bound") << QStringList{QStringLiteral("20001")};
    QTest::newRow("a second word") << QStringList{QStringLiteral("5"), QStringLiteral("more")};
}

void TestRunSimulated::simdb_addPigeons_badCount_refusedWritingNothing()
{
    QFETCH(QStringList, args);
    // One loft for every row: each leaves it as it found it.
    if (!refusingLoft) {
        refusingLoft = std::make_unique<SimDb>(refusingBox);
        QVERIFY(refusingLoft->setUp());
    }
    SimDb &db = *refusingLoft;
    const QMap<QString, QByteArray> before = db.files();
    QCOMPARE(db.run(QStringList{QStringLiteral("add-pigeons")} + args), 2);
    QCOMPARE(db.err, QByteArray("add-pigeons needs a number of pigeons from 1 to 20000\n"));
    QCOMPARE(db.out, QByteArray());
    QVERIFY(db.files() == before);
}

// A second race beside a first one that has an arrival: the first keeps
// its pigeons, their arrival and every column as they were; the second takes
// the free pigeons, none home, even one whose record still holds a training
// arrival. Giving a code again keeps that race as it is.
void TestRunSimulated::simdb_race_keepsOtherRaces_newRaceWithoutArrivals()
{
    QTemporaryDir box;
    SimDb db(box);
    QVERIFY(db.setUp());
    QCOMPARE(db.run({QStringLiteral("race"), QStringLiteral("R1")}), 0);
    QCOMPARE(db.out, QByteArray("ok race R1 in state 3, 4 pigeons basketed\n"));
    QVERIFY(execute(db.database(),
                    {QStringLiteral("update Record set BackTimeEring=MarkTime+60000,BackOrder=1,"
                                    "RandNumberBack=RandNumMarked,EringUploadState=1 where AssocNum='NL-2026-1001'")}));
    QCOMPARE(db.run({QStringLiteral("add-pigeons"), QStringLiteral("2")}), 0);
    QVERIFY(execute(db.database(), {QStringLiteral("update Record set RaceCode='train',BackTimeEring=1700000000000,"
                                                   "BackOrder=1,NeedSms=1 where AssocNum='NL-2026-1005'")}));
    const QString firstRace = QStringLiteral("select * from Record where RaceCode='R1' order by AssocNum");
    const QStringList firstRecords = selectRows(db.database(), firstRace);
    QCOMPARE(firstRecords.size(), kDefaultPigeons);
    const QString races = QStringLiteral("select * from Race order by RaceCode");
    const QStringList firstRaceRow = selectRows(db.database(), races);

    QCOMPARE(db.run({QStringLiteral("race"), QStringLiteral("R2")}), 0);
    QCOMPARE(db.out, QByteArray("ok race R2 in state 3, 2 pigeons basketed, 4 kept in R1 "
                                "(a pigeon leaves its race only when that race is deleted)\n"));
    QCOMPARE(selectRows(db.database(), firstRace), firstRecords);
    QCOMPARE(selectRows(db.database(), races).first(), firstRaceRow.first());
    // Basketed at or after the liberation, with nothing of an arrival.
    QCOMPARE(selectRows(db.database(),
                        QStringLiteral("select AssocNum from Record where RaceCode='R2' and MarkTime>=(select LiberTime "
                                       "from Race where RaceCode='R2') and BackTimeEring=0 and BackOrder=0 and "
                                       "BackTimeUid=0 and NeedSms=0 and EringUploadState=0 order by AssocNum")),
             QStringList({QStringLiteral("NL-2026-1005"), QStringLiteral("NL-2026-1006")}));
    QCOMPARE(selectRows(db.database(), QStringLiteral("select count(*) from Record where RaceCode='R2'")),
             QStringList{QStringLiteral("2")});
    // What a tester reads: the one arrival, in the first race.
    QCOMPARE(db.run({QStringLiteral("arrivals")}), 0);
    const QList<QByteArray> arrivals = db.out.trimmed().split('\n');
    QCOMPARE(arrivals.size(), 2);
    QVERIFY2(QString::fromUtf8(arrivals.at(1)).contains(QRegularExpression(QStringLiteral("^NL-2026-1001 .* R1 +1 "))),
             arrivals.at(1).constData());

    const QString everything = QStringLiteral("select * from Record order by AssocNum");
    const QStringList records = selectRows(db.database(), everything);
    const QStringList raceRows = selectRows(db.database(), races);
    const std::pair<const char *, const char *> repeats[] = {
        {"R1", "kept race R1 as it is: state 3, 4 pigeons basketed, 1 home\n"},
        {"R2", "kept race R2 as it is: state 3, 2 pigeons basketed, 0 home\n"}};
    for (const auto &[code, answer] : repeats) {
        QCOMPARE(db.run({QStringLiteral("race"), QLatin1String(code)}), 0);
        QCOMPARE(db.out, QByteArray(answer));
        QCOMPARE(selectRows(db.database(), everything), records);
        QCOMPARE(selectRows(db.database(), races), raceRows);
    }
}

// The race and its marks go in one commit: a mark that cannot be written
// leaves neither the race nor the marks before it.
void TestRunSimulated::simdb_race_failedWrite_leavesLoftAsItWas()
{
    QTemporaryDir box;
    SimDb db(box);
    QVERIFY(db.setUp());
    QVERIFY(execute(db.database(), {QStringLiteral("create trigger refuse before update on Record when "
                                                   "new.AssocNum='NL-2026-1003' and new.RaceCode='R1' "
                                                   "begin select raise(abort,'refused'); end")}));
    const QString everything = QStringLiteral("select * from Record order by AssocNum");
    const QStringList records = selectRows(db.database(), everything);
    QCOMPARE(db.run({QStringLiteral("race"), QStringLiteral("R1")}), 1);
    QVERIFY2(db.err.startsWith("error: "), db.err.constData());
    QCOMPARE(selectRows(db.database(), everything), records);
    QCOMPARE(selectRows(db.database(), QStringLiteral("select count(*) from Race")), QStringList{QStringLiteral("0")});
}

void TestRunSimulated::simdb_arrivals_smsDueOnlyWhereSent_data()
{
    QTest::addColumn<QString>("notifyCount"); // "cmbSMSNotifyNum"; empty: not set (1)
    QTest::addColumn<bool>("phone");          // the loft keeps a phone for notifications
    QTest::addColumn<QStringList>("sms");     // the SMS column for the arrivals of orders 1 to 4
    QTest::newRow("notify count not set: the first only") << QString() << true
                                                          << QStringList{"due", "sent", "-", "-"};
    QTest::newRow("notify count 3") << QStringLiteral("3") << true << QStringList{"due", "sent", "due", "-"};
    QTest::newRow("notify count 2") << QStringLiteral("2") << true << QStringList{"due", "sent", "-", "-"};
    QTest::newRow("every arrival (255)") << QStringLiteral("255") << true << QStringList{"due", "sent", "due", "-"};
    QTest::newRow("no phone: nothing is sent") << QStringLiteral("255") << false << QStringList{"-", "sent", "-", "-"};
}

// The console's arrivals say an owner's SMS is due only where the race
// engine's SMS turn will send it: to a phone of the loft, for an arrival
// within the notify count. Orders 1 to 3 are flagged for an SMS, the second
// one sent already; the fourth is not flagged.
void TestRunSimulated::simdb_arrivals_smsDueOnlyWhereSent()
{
    QFETCH(QString, notifyCount);
    QFETCH(bool, phone);
    QFETCH(QStringList, sms);
    QTemporaryDir box;
    SimDb db(box);
    QVERIFY(db.setUp());
    QStringList statements;
    for (int order = 1; order <= 4; ++order) {
        statements << QStringLiteral("update Record set RaceCode='train',BackTimeEring=%1,BackOrder=%2,NeedSms=%3,"
                                     "SmsSendState=%4 where AssocNum='NL-2026-100%2'")
                          .arg(1700000000000LL + order * 60000)
                          .arg(order)
                          .arg(order < 4 ? 1 : 0)
                          .arg(order == 2 ? 1 : 0);
    }
    if (!notifyCount.isEmpty())
        statements << QStringLiteral("insert into APPPARAMS(id,val) values('cmbSMSNotifyNum','%1')").arg(notifyCount);
    if (!phone)
        statements << QStringLiteral("delete from Phone");
    QVERIFY(execute(db.database(), statements));
    QCOMPARE(db.run({QStringLiteral("arrivals")}), 0);
    const QStringList lines = QString::fromUtf8(db.out).trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 5);
    QStringList shown;
    // Newest first: the fourth arrival heads the table.
    for (int order = 1; order <= 4; ++order) {
        const QString line = lines.at(5 - order);
        QVERIFY2(line.startsWith(QStringLiteral("NL-2026-100%1 ").arg(order)), qPrintable(line));
        shown << line.section(QLatin1Char(' '), -1);
    }
    QCOMPARE(shown, sms);
}

void TestRunSimulated::console_mainsCut_powersOffInsideTheRoot()
{
    QTemporaryDir sandbox;
    ScriptRun run(sandbox);
    QVERIFY2(run.start({}), run.output().constData());
    QVERIFY(run.output().contains("new loft"));

    // Typed slowly, a line is read whole however often the console wakes.
    const QByteArray help = run.type("help");
    QVERIFY2(help.contains("mains off|on") && help.contains("plug club|pc|none"), help.constData());
    // One line a command (no entry goes on to a second line), each readable
    // in an 80-column terminal, and no command left out.
    // (The answer is what came after the prompt; this one may start with it.)
    QString helpText = QString::fromUtf8(help.left(help.lastIndexOf("\n> ")));
    if (helpText.startsWith(QLatin1String("> ")))
        helpText.remove(0, 2);
    for (const QString &line : helpText.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QVERIFY2(QRegularExpression(QStringLiteral("^  \\S")).match(line).hasMatch(), qPrintable(line));
        QVERIFY2(line.size() <= kTerminalColumns, qPrintable(line));
    }
    for (const char *command : kConsoleCommands) {
        const QRegularExpression entry(QStringLiteral("^  %1( |$)").arg(QLatin1String(command)),
                                       QRegularExpression::MultilineOption);
        QVERIFY2(entry.match(helpText).hasMatch(), command);
    }
    QVERIFY(run.type("ring NL-2026-1001 random 7").contains("ok tag version 2 random 07"));
    QVERIFY(run.say("bogus words").contains("Unknown command \"bogus\"; type help."));
    // Without a ring: the pigeons and their rings, to choose from.
    QVERIFY(run.say("ring").contains("0A1B2C3D"));
    // A ring never written at basketing reads 00; tampering presents another number.
    QVERIFY(run.say("ring NL-2026-1001").contains("ok tag version 3 random 00\n"));
    QVERIFY(run.say("ring NL-2026-1001 tamper").contains("random FF"));
    // A ring that no pigeon wears is presented all the same, and the console
    // says what the clock does with it, whichever screen it shows.
    QVERIFY(run.say("ring 0DEADBEE").contains("ok tag version 5 random 00 (no pigeon wears 0DEADBEE: the clock drops it as an "
                                              "arrival; the ring-assignment screen, while it scans at the loft "
                                              "antenna, offers it to assign)"));
    QVERIFY(run.say("ring no-such-pigeon").contains("no ringed pigeon no-such-pigeon\n"));
    QVERIFY(run.say("ring NL-2026-1001 loudly").contains("Unknown word \"loudly\" after ring"));
    // The cable moves at once, also out of every socket.
    QVERIFY(run.say("plug none").contains("The club cable is out"));
    QVERIFY(run.say("plug pc").contains("The club cable goes to the PC program."));
    QVERIFY(run.say("plug club").contains("The club cable goes to the club router."));
    // The console says what the cable's relay answered: a socket it does not
    // have is refused.
    QVERIFY(run.say("plug bench").contains("The club cable did not move: no peer bench (peers: club, pc, or none).\n"));
    QVERIFY(run.say("plug").contains("plug club|pc|none"));
    QVERIFY(run.say("club-ring 0A1B2C3E").contains("record 1"));
    // The pigeon's ring arrives; the ring of no pigeon is dropped by the clock.
    QByteArray arrivals;
    QElapsedTimer timer;
    timer.start();
    while (!(arrivals = run.say("arrivals")).contains("NL-2026-1001") && timer.elapsed() < kStartMs)
        QTest::qWait(200);
    QVERIFY2(arrivals.contains("NL-2026-1001"), arrivals.constData());
    QVERIFY(!arrivals.contains("0DEADBEE"));
    QVERIFY(run.say("pigeons").contains("0A1B2C40"));
    QVERIFY(run.say("printed").contains("(nothing printed yet)"));

    // A peer that dies is reported, and the clock runs on.
    const QMap<QString, qint64> pids = run.pids();
    for (const char *name : {"clock", "module", "club", "pc", "relay", "modem"})
        QVERIFY2(pids.contains(QLatin1String(name)), name);
    QVERIFY(::kill(pid_t(pids.value(QStringLiteral("pc"))), SIGKILL) == 0);
    QVERIFY2(run.waitFor("The pc peer has ended", kAnswerMs), run.output().constData());
    QVERIFY(alive(pids.value(QStringLiteral("clock"))));
    QVERIFY(run.say("plug pc").contains("The club cable goes to the PC program.\n(The pc peer has ended"));
    // A cable whose relay is gone moves nowhere, and the console says so.
    QVERIFY(::kill(pid_t(pids.value(QStringLiteral("relay"))), SIGKILL) == 0);
    QVERIFY2(run.waitFor("The relay peer has ended", kAnswerMs), run.output().constData());
    QVERIFY(run.say("plug club").contains("The club cable did not move: its relay has ended"));

    run.send("mains off");
    QVERIFY2(run.waitForEnd(kPowerOffMs), run.output().constData());
    QCOMPARE(run.exitCode(), 0);
    QVERIFY(run.output().contains("The clock has ended"));

    // The power-off, recorded: the service thread's last flush after the
    // shutdown, and the battery line off (the power-off of this board).
    const QList<QByteArray> commands = run.readRootFile(QStringLiteral("/var/log/board-commands")).trimmed().split('\n');
    QCOMPARE(commands.last(), QByteArray("sync"));
    QCOMPARE(run.readRootFile(QStringLiteral("/sys/class/gpio/gpio%1/value").arg(kGpioBattery)).trimmed(), QByteArray("0"));
    const QByteArray clock = run.readRootFile(QStringLiteral("/var/log/clock.log"));
    QVERIFY(clock.indexOf("Stop RF Service...") < clock.indexOf("Shutting down..."));
    QVERIFY(clock.indexOf("Shutting down...") < clock.lastIndexOf("board: sync"));
    QCOMPARE(logRows(run.root() + QStringLiteral("/app/work/data_20200505.db3"), 15, QStringLiteral("Power Lost")), 1);

    // Each peer recorded what crossed its link, under the root.
    QVERIFY(run.readRootFile(QStringLiteral("/var/log/modulepeer.log")).contains("order tag 0A1B2C3D"));
    QVERIFY(run.readRootFile(QStringLiteral("/var/log/modulepeer.log")).contains("clock sent getTag"));
    QVERIFY(run.readRootFile(QStringLiteral("/var/log/clubpeer.log")).contains("record 1"));
    QVERIFY(run.readRootFile(QStringLiteral("/var/log/modem-peer.log")).contains("modem peer"));

    // Everything it started has stopped; nothing lies outside the root.
    for (auto it = pids.cbegin(); it != pids.cend(); ++it)
        QVERIFY2(!alive(it.value()), qPrintable(it.key()));
    const QStringList leftovers = run.sandboxLeftovers();
    QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char(' '))));
    QCOMPARE(linksLeadingOut(run.root()), QStringList());
}

// What the club router printed is kept as a PDF, and a label sent to the PC
// port as a PNG; "printed" names both files. The test plays the clock on its
// two lines while it stands idle on its home screen, with the clock's own
// router command set: a two-page list through the club cable to the router's
// printer, a barcode label to the PC port.
void TestRunSimulated::console_printed_namesPaperAndLabel()
{
    QTemporaryDir sandbox;
    ScriptRun run(sandbox);
    QVERIFY2(run.start({}), run.output().constData());
    QVERIFY(run.say("printed").contains("(nothing printed yet)"));

    // The clock keeps its end of the club line open while it waits on its
    // home screen (its link rests there without a connector). The test
    // writes on that same terminal as a second opener, under the terminal's
    // own name, where the clock's lock on the line's name is not in the way.
    QSerialPort club(QFileInfo(run.root() + QStringLiteral("/dev/ttyS2")).canonicalFilePath());
    club.setBaudRate(QSerialPort::Baud9600); // the router's speed: the club peer answers as the router
    QVERIFY2(club.open(QIODevice::ReadWrite), qPrintable(club.errorString()));
    SerialCommPort clubPort(&club);
    MorlanMasterHandler router(&clubPort);
    QCOMPARE(router.print(QStringLiteral("|    QUARVELO  -  Race in Progress List    |\nNL-2026-1001\n\f"
                                         "NL-2026-1002\n\f"),
                          MorlanMasterHandler::kPrinterAddress),
             0);
    club.close();
    QSerialPort pc(run.root() + QStringLiteral("/dev/ttyS1"));
    pc.setBaudRate(QSerialPort::Baud9600);
    QVERIFY2(pc.open(QIODevice::ReadWrite), qPrintable(pc.errorString()));
    pc.write("^XA^MNA^FO240,50,^BC,40,N,N,N,N^FD1A2B3C4D-2612^FS^FO350,105^ADN,^AD,26^FD1A2B3C4D-2612^FS^XZ");
    QVERIFY(pc.waitForBytesWritten(kAnswerMs));
    pc.close();

    const QRegularExpression paper(QStringLiteral("^List on paper: (\\S+/var/print/race-in-progress-list-\\S+\\.pdf) \\(2 pages\\)$"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpression label(QStringLiteral("^Label: (\\S+/var/print/label-\\S+\\.png) \\(.*1A2B3C4D-2612"),
                                   QRegularExpression::MultilineOption);
    QString printed;
    QTRY_VERIFY2_WITH_TIMEOUT(paper.match(printed = QString::fromUtf8(run.say("printed"))).hasMatch()
                                  && label.match(printed).hasMatch(),
                              qPrintable(printed), kPaperMs);
    // The printed lines come first, the files after them; each file is there.
    QVERIFY2(printed.contains(QLatin1String("| NL-2026-1002")), qPrintable(printed));
    QVERIFY(printed.indexOf(QLatin1String("| NL-2026-1002")) < printed.indexOf(QLatin1String("List on paper: ")));
    for (const QRegularExpression &named : {paper, label}) {
        const QFileInfo file(named.match(printed).captured(1));
        QVERIFY2(file.isFile() && file.size() > 0, qPrintable(file.filePath()));
        QCOMPARE(file.absolutePath(), run.root() + QStringLiteral("/var/print"));
    }
    run.send("quit");
    QVERIFY2(run.waitForEnd(kStopMs), run.output().constData());
}

void TestRunSimulated::secondRun_keepsDatabase_freshStartsOver()
{
    QTemporaryDir sandbox;
    const QString database = sandbox.path() + QStringLiteral("/root/app/work/data_20200505.db3");
    {
        ScriptRun first(sandbox);
        QVERIFY2(first.start({}), first.output().constData());
        QVERIFY(first.say("pigeon 0C0C0C0C NL-2026-3001").contains("ok pigeon NL-2026-3001 wears 0C0C0C0C"));
        first.typeKeys("quit");
        QVERIFY2(first.waitForEnd(kStopMs), first.output().constData());
        QVERIFY(first.output().contains("Closing the clock..."));
    }
    QCOMPARE(logRows(database, 15, QStringLiteral("Watchdog")), 1);
    {
        ScriptRun second(sandbox);
        QVERIFY2(second.start({}), second.output().constData());
        QVERIFY(second.output().contains("kept loft"));
        QVERIFY(second.say("pigeons").contains("NL-2026-3001"));
        second.send("quit");
        QVERIFY2(second.waitForEnd(kStopMs), second.output().constData());
    }
    QCOMPARE(logRows(database, 15, QStringLiteral("Watchdog")), 2);
    {
        ScriptRun fresh(sandbox);
        QVERIFY2(fresh.start({QStringLiteral("--fresh")}), fresh.output().constData());
        QVERIFY(fresh.output().contains("new loft"));
        QVERIFY(!fresh.say("pigeons").contains("NL-2026-3001"));
        fresh.send("quit");
        QVERIFY2(fresh.waitForEnd(kStopMs), fresh.output().constData());
    }
    QCOMPARE(logRows(database, 15, QStringLiteral("Watchdog")), 1);
}

void TestRunSimulated::foreignFolder_isRefused()
{
    QTemporaryDir sandbox;
    QDir().mkpath(sandbox.path() + QStringLiteral("/root"));
    QFile mine(sandbox.path() + QStringLiteral("/root/notes.txt"));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.close();
    ScriptRun run(sandbox);
    QVERIFY(!run.start({QStringLiteral("--fresh")}));
    QVERIFY(run.waitForEnd(kAnswerMs));
    QCOMPARE(run.exitCode(), 2);
    QVERIFY(run.output().contains("was not made by this script"));
    QVERIFY(QFile::exists(mine.fileName()));
}

// A root whose database the clock cannot use: the script says so and goes
// on, the clock runs on it (rings presented by number still reach it) and
// closes as usual, and the file is left exactly as it was.
void TestRunSimulated::corruptDatabase_clockStartsAndCloses()
{
    QTemporaryDir sandbox;
    // A root of a simulated device whose database file is no database.
    const QString root = sandbox.path() + QStringLiteral("/root");
    QVERIFY(QDir().mkpath(root + QStringLiteral("/proc")) && QDir().mkpath(root + QStringLiteral("/app/work")));
    QFile version(root + QStringLiteral("/proc/version"));
    QVERIFY(version.open(QIODevice::WriteOnly));
    version.write("Linux version 3.0.35-OmbrixaW5BR (builder@host) (gcc version 4.6.2) #1 PREEMPT\n");
    version.close();
    QFile file(root + QStringLiteral("/app/work/data_20200505.db3"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray broken = QByteArray(16, 'X') + QByteArray(4080, '\0');
    QCOMPARE(file.write(broken), qint64(broken.size()));
    file.close();

    ScriptRun run(sandbox);
    QVERIFY2(run.start({}), run.output().constData());
    QVERIFY(run.output().contains("The loft could not be set up"));
    QVERIFY(run.say("ring 0C0C0C0C").contains("ok tag"));
    run.send("quit");
    QVERIFY2(run.waitForEnd(kStopMs), run.output().constData());
    QVERIFY(run.output().contains("Closing the clock..."));
    QVERIFY(!run.output().contains("did not close"));
    QFile log(root + QStringLiteral("/var/log/clock.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("main: database error: "));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), broken);
}

// Two simulated devices on one host, started together and both asked for the
// same close port: one takes it, the other the next free one and says so,
// and closing that one leaves the first running. One of them has a loft of
// 500 pigeons, whose table is far longer than a pipe takes at once: its
// console finds every ring it is given, wherever the pigeon stands in it.
void TestRunSimulated::sideBySide_eachClosesItsOwn_bigLoftRingsFound()
{
    QTemporaryDir bigBox;
    QTemporaryDir smallBox;
    ScriptRun big(bigBox);
    ScriptRun small(smallBox);
    const quint16 asked = freeUdpPort();
    big.askClosePort(asked);
    small.askClosePort(asked);
    big.launch({});
    small.launch({});
    QVERIFY2(big.started(), big.output().constData());
    QVERIFY2(small.started(), small.output().constData());

    // The start-up lines name each run's own port, within a terminal's width.
    const QRegularExpression portLine(QStringLiteral("^Close port: UDP (\\d+)(.*); \"close\" and \"quit\" send there\\.$"),
                                      QRegularExpression::MultilineOption);
    const QRegularExpressionMatch bigPort = portLine.match(QString::fromUtf8(big.output()));
    const QRegularExpressionMatch smallPort = portLine.match(QString::fromUtf8(small.output()));
    QVERIFY2(bigPort.hasMatch(), big.output().constData());
    QVERIFY2(smallPort.hasMatch(), small.output().constData());
    const bool bigFirst = bigPort.captured(1) == QString::number(asked);
    const QRegularExpressionMatch &firstPort = bigFirst ? bigPort : smallPort;
    const QRegularExpressionMatch &secondPort = bigFirst ? smallPort : bigPort;
    QCOMPARE(firstPort.captured(1), QString::number(asked));
    QCOMPARE(firstPort.captured(2), QString());
    QVERIFY(secondPort.captured(1) != firstPort.captured(1));
    QCOMPARE(secondPort.captured(2), QStringLiteral(" (%1 is taken)").arg(asked));
    QVERIFY(secondPort.captured(0).size() <= kTerminalColumns);

    // The big loft made from its console, in one command.
    const QByteArray added = QByteArray::number(kBigLoftPigeons - kDefaultPigeons);
    const QByteArray made = big.say("add-pigeons " + added);
    QVERIFY2(made.contains("ok " + added + " pigeons added"), made.constData());
    const QList<QPair<QString, QString>> loft = pigeonRows(big.say("ring"));
    QCOMPARE(loft.size(), kBigLoftPigeons);
    // Rings from the top of the table to its end, by number.
    for (const int row : {0, kDefaultPigeons, 124, 304, kBigLoftPigeons - 1}) {
        const QString &ring = loft.at(row).second;
        const QByteArray answer = big.say("ring " + ring.toLatin1());
        QVERIFY2(answer.contains("ok tag") && !answer.contains("no pigeon wears"), answer.constData());
    }

    // The quit of the run that moved ends it and only it (its clock alone
    // would have had no port, and its close datagrams would have reached
    // the other's).
    ScriptRun &first = bigFirst ? big : small;
    ScriptRun &second = bigFirst ? small : big;
    const QString firstDatabase = first.root() + QStringLiteral("/app/work/data_20200505.db3");
    second.send("quit");
    QVERIFY2(second.waitForEnd(kStopMs), second.output().constData());
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(alive(first.pids().value(QStringLiteral("clock"))));
    QCOMPARE(logRows(firstDatabase, 15, QStringLiteral("Watchdog")), 0);
    // The other's close reaches its own clock.
    QVERIFY(first.say("close").contains(QStringLiteral("Close datagram sent to port %1.").arg(asked).toLatin1()));
    QVERIFY2(first.waitForEnd(kStopMs), first.output().constData());
    QVERIFY(first.output().contains("The clock has ended"));
    QCOMPARE(logRows(firstDatabase, 15, QStringLiteral("Watchdog")), 1);
}

QTEST_GUILESS_MAIN(TestRunSimulated)
void TestRunSimulated::noDisplay_vncViewerClicksTheMenu()
{
    QTemporaryDir sandbox;
    ScriptRun run(sandbox);
    const quint16 port = freeTcpPort();
    run.serveOverVnc(port);
    QVERIFY2(run.start({}), run.output().constData());
    QVERIFY2(run.output().contains("a viewer can click and type"), run.output().constData());

    RfbViewer viewer;
    QVERIFY(viewer.connect(port, kStartMs));
    QCOMPARE(viewer.width, 480);
    QCOMPARE(viewer.height, 800);
    // A first start shows the upgrade notice over the menu: the screen is
    // up once two frames a moment apart agree.
    QImage black(480, 800, QImage::Format_RGB32);
    black.fill(Qt::black);
    QImage notice;
    QTRY_VERIFY_WITH_TIMEOUT(!(notice = viewer.frame()).isNull() && changedPixels(notice, black) > 480 * 300
                                 && changedPixels(notice, viewer.frame()) == 0,
                             kStartMs);
    // Its OK button, then the menu's Pigeon Manager (the third item of its
    // grid): each click changes a large part of the screen.
    viewer.click(242, 441);
    QImage menu;
    QTRY_VERIFY_WITH_TIMEOUT(!(menu = viewer.frame()).isNull() && changedPixels(notice, menu) > 480 * 100,
                             kAnswerMs);
    viewer.click(144, 294);
    QImage opened;
    QTRY_VERIFY_WITH_TIMEOUT(!(opened = viewer.frame()).isNull() && changedPixels(menu, opened) > 480 * 100,
                             kAnswerMs);
    Screenshot::save(notice, QStringLiteral("runsimulated/vnc-1-first-start"));
    Screenshot::save(menu, QStringLiteral("runsimulated/vnc-2-menu"));
    Screenshot::save(opened, QStringLiteral("runsimulated/vnc-3-pigeons"));
    run.send("quit");
    QVERIFY2(run.waitForEnd(kStopMs), run.output().constData());
}

#include "tst_runsimulated.moc"
