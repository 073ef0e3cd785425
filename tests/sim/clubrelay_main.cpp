// The club cable of the simulated device as a process of its own: the clock's
// club port is its pseudo-terminal, and it joins that line to the peer the
// cable is plugged into. Commands on standard input, one a line, answers on
// standard output: "plug NAME" (a peer given with --peer) or "plug none",
// "state", "quit".

#include "clubrelay.h"
#include "consolethread.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>

#include <pthread.h>
#include <signal.h>

namespace {

// Flushes at once, so a process reading standard output through a pipe sees each answer without
// waiting for the buffer to fill.
void say(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// simplified collapses runs of whitespace. A blank line yields an empty verb and an empty answer,
// which the console callback does not print.
QString execute(ClubRelay &relay, const QString &line, bool *quit)
{
    const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    if (verb.isEmpty())
        return QString();
    if (verb == QLatin1String("plug") && words.size() == 2) {
        // "none" becomes an empty name, which plug always accepts as plugging into nothing.
        const QString name = words.at(1) == QLatin1String("none") ? QString() : words.at(1);
        if (!relay.plug(name))
            return QStringLiteral("error: no peer %1 (peers: %2, or none)").arg(name, relay.peerNames().join(QStringLiteral(", ")));
        return QStringLiteral("plugged ") + (name.isEmpty() ? QStringLiteral("none") : name);
    }
    if (verb == QLatin1String("state"))
        return QStringLiteral("plugged=%1 joined=%2 to-peer=%3 to-clock=%4")
            .arg(relay.plugged().isEmpty() ? QStringLiteral("none") : relay.plugged())
            .arg(relay.joined() ? 1 : 0)
            .arg(relay.bytesToPeer())
            .arg(relay.bytesToClock());
    if (verb == QLatin1String("quit")) {
        *quit = true;
        return QStringLiteral("ok");
    }
    return QStringLiteral("error: unknown command (plug NAME|none, state, quit)");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brellium-clubrelay"));
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral(
        "The club cable: the clock's club line, joined to the peer it is plugged into.\n"
        "Commands on standard input: plug NAME | plug none | state | quit."));
    options.addHelpOption();
    const QCommandLineOption link(QStringLiteral("link"), QStringLiteral("Make PATH a symbolic link to the clock's line."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption peer(QStringLiteral("peer"),
                                  QStringLiteral("A peer the cable can go to: NAME=PATH of its line (repeatable)."),
                                  QStringLiteral("NAME=PATH"));
    const QCommandLineOption plug(QStringLiteral("plug"), QStringLiteral("The peer plugged in at the start."),
                                  QStringLiteral("NAME"));
    options.addOptions({link, peer, plug});
    options.process(app);

    // Blocks SIGINT and SIGTERM before the relay and console threads are started. The threads
    // inherit the mask, so the signals stay pending for the sigwait below instead of ending the
    // process.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ClubRelay relay;
    if (!relay.isValid()) {
        say(QStringLiteral("error: no pseudo-terminal"));
        return 1;
    }
    // Splits each NAME=PATH at the first '=', so the path may itself contain '='. at <= 0 rejects
    // both a missing '=' and an empty name. Usage errors exit with 2, and a missing
    // pseudo-terminal or failed link exits with 1.
    for (const QString &given : options.values(peer)) {
        const qsizetype at = given.indexOf(QLatin1Char('='));
        if (at <= 0) {
            say(QStringLiteral("error: --peer NAME=PATH"));
            return 2;
        }
        relay.addPeer(given.left(at), given.mid(at + 1));
    }
    // Checked only after every peer is added, since plug refuses names it does not know.
    if (options.isSet(plug) && !relay.plug(options.value(plug))) {
        say(QStringLiteral("error: no peer ") + options.value(plug));
        return 2;
    }
    if (options.isSet(link) && !relay.linkAt(options.value(link))) {
        say(QStringLiteral("error: cannot link ") + options.value(link));
        return 1;
    }
    relay.start();
    // Printed only after start, so the controlling process learns the clock's line path from the
    // first line of output.
    say(QStringLiteral("line ") + relay.slavePath());

    ConsoleThread control([&relay](const QString &line, bool *quit) {
        const QString answer = execute(relay, line, quit);
        if (!answer.isEmpty())
            say(answer);
    });

    // The main thread waits here for SIGINT or SIGTERM. The console is closed before the relay
    // thread is stopped.
    int signal = 0;
    sigwait(&stopSignals, &signal);
    control.close();
    relay.stop();
    return 0;
}
