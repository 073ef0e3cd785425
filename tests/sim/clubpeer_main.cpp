// The club-port peer as a process of its own, for the simulated device: the
// far end of the clock's club line on a pseudo-terminal, driven by text
// commands on standard input (one a line, answers on standard output).
// Standard output is also its record: each router command received
// ("frame ...") and each printed line as it completes ("printed: ...", a
// page break as "printed: ---- form feed ----"). With a simulated root, the
// random number the router writes into a ring at basketing goes into the
// rings' memory under it ("ring ... carries ..."), where the landing
// antenna's peer reads it back, and each printed list is kept as a PDF under
// <root>/var/print/ ("printout <file> (N pages)", "(1 page)").

#include "clubpeerconsole.h"
#include "clubportpeer.h"
#include "clubrouter.h"
#include "consolethread.h"
#include "printoutpdf.h"
#include "ringmemory.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace {

constexpr auto kRecordPeriod = std::chrono::milliseconds(100);
// A list is whole once the printer has stayed quiet this long after a page.
constexpr int kListQuietMs = 1500;
const char kFormFeedLine[] = "---- form feed ----";

// The console and the recorder both write lines.
std::mutex &outputMutex()
{
    static std::mutex mutex;
    return mutex;
}

void say(const QString &text)
{
    std::lock_guard<std::mutex> lock(outputMutex());
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Writes what crossed the line since the last call: router commands (the
// connector's polls are too many to be worth a line each) and the printed
// lines completed so far.
class Recorder
{
public:
    Recorder(ClubPortPeer *clubPeer, PrintoutPdf *paper)
        : peer(clubPeer)
        , pdf(paper)
    {
    }

    // `ending`: the last call, which writes a list still being gathered.
    void recordNew(bool ending = false)
    {
        const QList<ClubPortPeer::Frame> frames = peer->frames();
        if (frames.size() < framesSeen)
            framesSeen = 0; // the records were cleared
        for (; framesSeen < frames.size(); ++framesSeen) {
            const ClubPortPeer::Frame &f = frames.at(framesSeen);
            if (f.role != ClubPortPeer::Role::Router)
                continue;
            say(QStringLiteral("frame router address=%1 command=%2 data=%3%4")
                    .arg(f.address, 2, 16, QLatin1Char('0'))
                    .arg(f.command, 2, 16, QLatin1Char('0'))
                    .arg(QString::fromLatin1(f.data.toHex()), f.sumOk ? QString() : QStringLiteral(" bad-sum")));
        }
        const qint64 now = PeerLine::nowMs();
        const QByteArray printed = peer->router().printedBytes();
        if (printed.size() < bytesSeen)
            bytesSeen = 0;
        int end = int(printed.size());
        while (end > bytesSeen && printed.at(end - 1) != '\n' && printed.at(end - 1) != '\f')
            --end;
        QString line;
        for (int i = bytesSeen; i < end; ++i) {
            const char c = printed.at(i);
            if (c == '\r')
                continue;
            if (c == '\n' || c == '\f') {
                if (c == '\n' || !line.isEmpty()) {
                    say(QStringLiteral("printed: ") + line);
                    if (pdf)
                        pdf->addLine(line, now);
                }
                if (c == '\f') {
                    say(QStringLiteral("printed: ") + QLatin1String(kFormFeedLine));
                    if (pdf)
                        pdf->formFeed(now);
                }
                line.clear();
            } else {
                line += QChar(uchar(c)); // the printer's character set is ISO 8859-1
            }
        }
        bytesSeen = end;
        if (!pdf)
            return;
        QString error;
        const QString file = pdf->finish(now, ending, &error);
        if (!file.isEmpty())
            say(QStringLiteral("printout %1 (%2 %3)")
                    .arg(file)
                    .arg(pdf->pagesWritten())
                    .arg(pdf->pagesWritten() == 1 ? QStringLiteral("page") : QStringLiteral("pages")));
        else if (!error.isEmpty())
            say(QStringLiteral("printout not kept: ") + error);
    }

private:
    ClubPortPeer *peer;
    PrintoutPdf *pdf;
    int framesSeen = 0;
    int bytesSeen = 0;
};

} // namespace

int main(int argc, char **argv)
{
    // The PDF of a printed list needs fonts, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brellium-clubpeer"));
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("The club line's far end: club connector reader at 115200 baud, club router at 9600.\n\n")
        + ClubPeerConsole::help());
    options.addHelpOption();
    const QCommandLineOption link(QStringLiteral("link"), QStringLiteral("Make PATH a symbolic link to the line."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption role(QStringLiteral("role"), QStringLiteral("auto, connector or router."),
                                  QStringLiteral("ROLE"), QStringLiteral("auto"));
    const QCommandLineOption noPacing(QStringLiteral("no-pacing"), QStringLiteral("Write answers at once."));
    const QCommandLineOption root(QStringLiteral("root"),
                                  QStringLiteral("Simulated root: the rings' memory is kept under it."),
                                  QStringLiteral("ROOT"));
    options.addOptions({link, role, noPacing, root});
    options.process(app);

    // Signals are taken by sigwait in this thread only.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ClubPortPeer peer;
    ClubPeerConsole console(&peer);
    bool unused = false;
    const QString roleAnswer = console.execute(QStringLiteral("role ") + options.value(role), &unused);
    if (roleAnswer.startsWith(QLatin1String("error"))) {
        say(roleAnswer);
        return 2;
    }
    peer.setPacing(!options.isSet(noPacing));
    std::unique_ptr<RingMemory> rings;
    std::unique_ptr<PrintoutPdf> paper;
    if (options.isSet(root)) {
        paper = std::make_unique<PrintoutPdf>(options.value(root) + QStringLiteral("/var/print"), kListQuietMs);
        rings = std::make_unique<RingMemory>(options.value(root));
        console.setRingMemory(rings.get());
        peer.router().setRingWritten([memory = rings.get()](const QByteArray &ring, quint8 rand) {
            const QString hex = QString::fromLatin1(ring.toHex().toUpper());
            if (memory->write(hex, rand))
                say(QStringLiteral("ring %1 carries random %2")
                        .arg(hex, QString::number(rand, 16).rightJustified(2, QLatin1Char('0')).toUpper()));
        });
    }
    if (!peer.start()) {
        say(QStringLiteral("error: no pseudo-terminal"));
        return 1;
    }
    if (options.isSet(link) && !peer.linkAt(options.value(link))) {
        say(QStringLiteral("error: cannot link ") + options.value(link));
        return 1;
    }
    say(QStringLiteral("line ") + peer.slavePath());

    // The console: at end of input the peer keeps running until a signal.
    // Destroyed before the console and the peer: a command still running
    // when a signal ends the process finishes first.
    ConsoleThread control([&console](const QString &line, bool *quit) {
        const QString answer = console.execute(line, quit);
        if (!answer.isEmpty())
            say(answer);
    });

    std::atomic<bool> stopping{false};
    std::thread recording([&peer, &stopping, &paper] {
        Recorder recorder(&peer, paper.get());
        while (!stopping) {
            std::this_thread::sleep_for(kRecordPeriod);
            recorder.recordNew();
        }
        recorder.recordNew(true);
    });

    int signal = 0;
    sigwait(&stopSignals, &signal);
    stopping = true;
    recording.join();
    peer.stop();
    return 0;
}
