/*
 * Wraps one QProcess so a test can start a program, optionally as another user, and read what it
 * writes, with stdout and stderr merged. Every read goes through output(), which appends what
 * QProcess has buffered to collected, so the whole output stays available while readLine moves
 * lineCursor over it and readLineStarting builds on readLine. start() resets both, so a line from
 * an earlier run is never returned. Each wait polls in slices of at most kReadPollMs and gives up
 * early once the process has ended.
 */
#include "childprocess.h"

#include "childdeath.h"

#include <QElapsedTimer>

#include <grp.h>
#include <unistd.h>

namespace {
constexpr int kStartLimitMs = 3000;
constexpr int kStopLimitMs = 5000;
constexpr int kReadPollMs = 50;
} // namespace

ChildProcess::ChildProcess()
{
    process.setProcessChannelMode(QProcess::MergedChannels);
}

ChildProcess::~ChildProcess()
{
    // stop() is virtual; a subclass stops its own way in its destructor.
    ChildProcess::stop();
}

bool ChildProcess::start(const QString &program, const QStringList &args, const QProcessEnvironment &env,
                         const QString &workDir)
{
    collected.clear();
    lineCursor = 0;
    // An empty environment is replaced by the system one, so the child gets the test's variables.
    process.setProcessEnvironment(env.isEmpty() ? QProcessEnvironment::systemEnvironment() : env);
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    // Copied into locals so the lambda, which runs in the forked child, captures plain values
    // rather than this.
    const uid_t uid = userId;
    const gid_t gid = groupId;
    dieWithTest(process, [uid, gid] {
        // Zero keeps the test's own user and skips the switch.
        if (uid == 0)
            return;
        // Fails the exec below rather than run as root unnoticed.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            _exit(127);
    });
    process.start(program, args);
    return process.waitForStarted(kStartLimitMs);
}

void ChildProcess::setUser(uint uid, uint gid)
{
    userId = uid;
    groupId = gid;
}

QByteArray ChildProcess::output()
{
    collected += process.readAll();
    return collected;
}

bool ChildProcess::waitForOutput(const QByteArray &text, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!output().contains(text)) {
        if (timer.elapsed() > limitMs || !running())
            return output().contains(text);
        process.waitForReadyRead(kReadPollMs);
    }
    return true;
}

QString ChildProcess::readLine(int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // The search starts at the cursor so lines already returned are not found again; with
        // "ok\nnext" collected and the cursor at 0, "ok" is returned and the cursor moves to 3,
        // leaving "next" until its newline comes.
        const qsizetype end = output().indexOf('\n', lineCursor);
        if (end >= 0) {
            const QByteArray line = collected.mid(lineCursor, end - lineCursor);
            lineCursor = end + 1;
            return QString::fromUtf8(line).trimmed();
        }
        const qint64 leftMs = limitMs - timer.elapsed();
        if (leftMs <= 0 || !running())
            return QString();
        // Waits no longer than the time left, so the call stays within limitMs.
        process.waitForReadyRead(int(qMin<qint64>(kReadPollMs, leftMs)));
    }
}

QString ChildProcess::readLineStarting(const QStringList &prefixes, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const qint64 left = limitMs - timer.elapsed();
        // The limit shrinks with each skipped line; at zero, readLine still returns a line already
        // collected but no longer waits.
        const QString line = readLine(int(qMax<qint64>(0, left)));
        if (line.isNull())
            return line;
        for (const QString &prefix : prefixes) {
            if (line.startsWith(prefix))
                return line;
        }
    }
}

bool ChildProcess::waitForEnd(int limitMs)
{
    process.waitForFinished(limitMs);
    // Collects the last output, so output() after this call includes what was written before the
    // end.
    output();
    return !running();
}

void ChildProcess::write(const QByteArray &line)
{
    process.write(line + '\n');
    process.waitForBytesWritten(kStartLimitMs);
}

bool ChildProcess::running() const
{
    return process.state() != QProcess::NotRunning;
}

bool ChildProcess::endedNormally() const
{
    return !running() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void ChildProcess::cut()
{
    if (!running())
        return;
    process.kill();
    process.waitForFinished(kStopLimitMs);
    output();
}

void ChildProcess::stop()
{
    if (!running())
        return;
    process.terminate();
    // A process that ignores SIGTERM is killed after kStopLimitMs.
    if (!process.waitForFinished(kStopLimitMs))
        cut();
    output();
}
