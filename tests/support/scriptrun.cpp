/*
 * Runs the simulated device's script under bash as a child process with merged output, in a
 * sandbox that gives it its own home, temporary folder and working directory, and talks to its
 * console through its standard input. The environment is built at construction; askClosePort(),
 * serveOverVnc() and wakeAsForAPerson() change it, which QProcess applies only at the next start.
 * Every read of the output is appended to out, so output() holds the whole run so far, and say(),
 * type() and waitFor() search past an offset taken before a command went out. A script still
 * running at destruction gets TERM and up to kStopMs to end.
 */
#include "scriptrun.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

namespace {

constexpr int kAnswerMs = 10000; // the console waits up to 5 s for a peer's answer
// Bounds the wait for the console's help hint once the process has started.
constexpr int kStartMs = 30000;
// The script's own bounds when stopping: 30 s for the clock to close, then
// 3 s for each process it started.
constexpr int kStopMs = 90000;
// The console wakes this often while it waits for a line; a person typing
// slowly leaves several wakes between two keys.
const char kConsoleWakeS[] = "0.05";
constexpr int kKeyGapMs = 120;

QString sourceDir()
{
    return QStringLiteral(BRELLIUM_SOURCE_DIR);
}

} // namespace

ScriptRun::ScriptRun(const QTemporaryDir &sandbox)
    : box(sandbox.path())
{
    // These are the three folders sandboxLeftovers() later searches.
    for (const char *folder : {"home", "tmp", "cwd"})
        QDir().mkpath(box + QLatin1Char('/') + QLatin1String(folder));
    script.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), box + QStringLiteral("/home"));
    env.insert(QStringLiteral("TMPDIR"), box + QStringLiteral("/tmp"));
    // Removing the display and runtime variables keeps the desktop running the suite away from the
    // script; every run also gets a 0.1 time scale, a free close port and the fast console wake.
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

ScriptRun::~ScriptRun()
{
    if (script.state() != QProcess::NotRunning) {
        script.terminate();
        script.waitForFinished(kStopMs);
    }
}

QString ScriptRun::buildDir()
{
    return qEnvironmentVariable("BRELLIUM_BUILD_DIR");
}

quint16 ScriptRun::freeUdpPort()
{
    QUdpSocket probe;
    // Port 0 lets the system choose a free port, read back before the probe socket closes on
    // return.
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

quint16 ScriptRun::freeTcpPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void ScriptRun::askClosePort(quint16 port)
{
    QProcessEnvironment env = script.processEnvironment();
    env.insert(QStringLiteral("BRELLIUM_CLOSE_PORT"), QString::number(port));
    script.setProcessEnvironment(env);
}

void ScriptRun::serveOverVnc(quint16 port)
{
    QProcessEnvironment env = script.processEnvironment();
    // Removing QT_QPA_PLATFORM undoes the offscreen choice made at construction.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("BRELLIUM_VNC_PORT"), QString::number(port));
    script.setProcessEnvironment(env);
}

void ScriptRun::wakeAsForAPerson()
{
    QProcessEnvironment env = script.processEnvironment();
    env.remove(QStringLiteral("BRELLIUM_CONSOLE_WAKE_S"));
    script.setProcessEnvironment(env);
}

bool ScriptRun::start(const QStringList &options)
{
    launch(options);
    return started();
}

void ScriptRun::launch(const QStringList &options)
{
    // The programs of this test's own build, whatever its folder is called.
    script.start(QStringLiteral("bash"),
                 QStringList{sourceDir() + QStringLiteral("/scripts/run-simulated.sh"), QStringLiteral("--no-build"),
                             QStringLiteral("--build"), buildDir()}
                     + options + QStringList{root()});
}

bool ScriptRun::started()
{
    // True only when the process started and its output shows the help hint within kStartMs.
    return script.waitForStarted(kAnswerMs) && waitFor("Type \"help\"", kStartMs);
}

QString ScriptRun::root() const
{
    return box + QStringLiteral("/root");
}

QByteArray ScriptRun::say(const QByteArray &command)
{
    // The offset taken before writing keeps an earlier prompt from ending the wait; whatever was
    // printed is returned even when no prompt came within kAnswerMs.
    const qsizetype from = output().size();
    script.write(command + '\n');
    waitFor("\n> ", kAnswerMs, from);
    return output().mid(from);
}

void ScriptRun::send(const QByteArray &command)
{
    script.write(command + '\n');
}

QByteArray ScriptRun::type(const QByteArray &command)
{
    const qsizetype from = output().size();
    typeKeys(command);
    waitFor("\n> ", kAnswerMs, from);
    return output().mid(from);
}

void ScriptRun::typeKeys(const QByteArray &command)
{
    // Each key, the newline included, is flushed and followed by kKeyGapMs of event processing, so
    // a 4-character command takes at least 5 × 120 = 600 ms.
    for (const char key : command + '\n') {
        script.write(QByteArray(1, key));
        script.waitForBytesWritten(kAnswerMs);
        QTest::qWait(kKeyGapMs);
    }
}

void ScriptRun::terminate()
{
    script.terminate();
}

bool ScriptRun::waitFor(const QByteArray &text, int limitMs, qsizetype from)
{
    QElapsedTimer timer;
    timer.start();
    // Polls in 100 ms reads; once time is up or the script has ended, it searches once more, so
    // text from the last read still counts.
    while (output().indexOf(text, from) < 0) {
        if (timer.elapsed() > limitMs || script.state() == QProcess::NotRunning)
            return output().indexOf(text, from) >= 0;
        script.waitForReadyRead(100);
    }
    return true;
}

bool ScriptRun::waitForEnd(int limitMs)
{
    script.waitForFinished(limitMs);
    // Drains what the process wrote before it ended, so out holds the whole run.
    output();
    return script.state() == QProcess::NotRunning;
}

int ScriptRun::exitCode() const
{
    // -1 for a crash or kill, so a killed script never reads as exit code 0.
    return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
}

QByteArray ScriptRun::output()
{
    out += script.readAll();
    return out;
}

QMap<QString, qint64> ScriptRun::pids() const
{
    QMap<QString, qint64> map;
    QFile file(root() + QStringLiteral("/run/pids"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Only lines of exactly a name and a number separated by one space count; a missing file
        // gives an empty map, and a repeated name keeps its last number.
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 2)
                map.insert(QString::fromLatin1(words.at(0)), words.at(1).toLongLong());
        }
    }
    return map;
}

QStringList ScriptRun::sandboxLeftovers() const
{
    QStringList found;
    // Lists every entry, hidden and system ones included, recursively; an empty list means the run
    // left the folders empty.
    for (const char *folder : {"home", "tmp", "cwd"}) {
        QDirIterator it(box + QLatin1Char('/') + QLatin1String(folder),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
    }
    return found;
}

QByteArray ScriptRun::readRootFile(const QString &path) const
{
    // path is appended to root() as given, so it must begin with a slash; an unreadable file gives
    // empty bytes, the same as an empty one.
    QFile file(root() + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
