#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

class QTemporaryDir;

// One run of the simulated device's script (scripts/run-simulated.sh) with
// the programs of the suite's own build: a person at its console, in a
// sandbox whose home, temporary folder and working directory must stay
// empty. Used by one thread; every wait has a bound.
class ScriptRun
{
public:
    explicit ScriptRun(const QTemporaryDir &sandbox);
    ~ScriptRun();

    // The build folder whose programs run (the suite's own).
    static QString buildDir();
    static quint16 freeUdpPort();
    static quint16 freeTcpPort();

    // The close port the run asks for (instead of a free one of its own).
    void askClosePort(quint16 port);
    // No display and no platform chosen: the script serves the screen over
    // VNC at this port.
    void serveOverVnc(quint16 port);
    // The console wakes as often as it does for a person (every 0.2 s),
    // not as often as for a suite that types slowly.
    void wakeAsForAPerson();

    bool start(const QStringList &options);
    void launch(const QStringList &options);
    // The console is up: the start-up lines are out.
    bool started();

    QString root() const;

    // The console's answer to one command: what it printed until the next prompt.
    QByteArray say(const QByteArray &command);
    void send(const QByteArray &command);
    // A command typed a key at a time, slower than the console wakes; its
    // answer as say() gives it.
    QByteArray type(const QByteArray &command);
    void typeKeys(const QByteArray &command);

    // TERM to the script, as a test's end or a time-out sends it.
    void terminate();
    bool waitFor(const QByteArray &text, int limitMs, qsizetype from = 0);
    bool waitForEnd(int limitMs);
    int exitCode() const;
    QByteArray output();

    // The processes the run started, by name, as it listed them.
    QMap<QString, qint64> pids() const;
    QStringList sandboxLeftovers() const;
    QByteArray readRootFile(const QString &path) const;

private:
    const QString box;
    QProcess script;
    QByteArray out;
};
