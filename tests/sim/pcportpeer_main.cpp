// The PC program on the clock's PC port as a process of its own, for the
// simulated device: it listens on a pseudo-terminal and prints each line it
// receives ("received: ..."), and each open and close of the clock's end.
// A ZPL label it receives is printed as a label printer would, into a PNG
// under <root>/var/print/ ("label <file>"), with a note for each part of the
// ZPL it could not print.

#include "pcportpeer.h"
#include "zpllabel.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

#include <pthread.h>
#include <signal.h>

namespace {

void say(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The labels in what the clock sent: each from its ^XA to its ^XZ, or to
// the end of what came when the clock closed the port before the ^XZ.
class LabelPrinter
{
public:
    explicit LabelPrinter(const QString &printFolder)
        : folder(printFolder)
    {
    }

    void printNew(const QByteArray &received, bool portClosed)
    {
        while (true) {
            const qsizetype start = received.indexOf("^XA", cursor);
            if (start < 0)
                return;
            const qsizetype end = received.indexOf("^XZ", start);
            if (end < 0 && !portClosed)
                return; // the rest of the label is still coming
            const qsizetype stop = end < 0 ? received.size() : end + 3;
            print(received.mid(start, stop - start));
            cursor = stop;
        }
    }

private:
    void print(const QByteArray &zpl)
    {
        const ZplLabel label(zpl);
        for (const QString &problem : label.problems())
            say(QStringLiteral("label: ") + problem);
        QDir().mkpath(folder);
        const QString stem =
            folder + QStringLiteral("/label-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString path = stem + QStringLiteral(".png");
        for (int n = 2; QFile::exists(path); ++n)
            path = stem + QStringLiteral("-%1.png").arg(n);
        if (label.image().save(path, "PNG"))
            say(QStringLiteral("label %1 (%2)").arg(path, label.fields().join(QStringLiteral(", "))));
        else
            say(QStringLiteral("label not kept: cannot write ") + path);
    }

    QString folder;
    qsizetype cursor = 0;
};

} // namespace

int main(int argc, char **argv)
{
    // Printing a label needs fonts, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brellium-pcportpeer"));
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral(
        "The PC program on the clock's PC port (/dev/ttyS1): receives the export, one JSON line at a time,\n"
        "and prints \"received: <line>\" for each (control bytes as \\xNN), \"open\" and \"close\" for the\n"
        "clock's end, with the line settings seen. With --root, a ZPL label is printed into a PNG\n"
        "under ROOT/var/print/ (\"label <file>\"). Stops on SIGINT or SIGTERM."));
    options.addHelpOption();
    const QCommandLineOption link(QStringLiteral("link"), QStringLiteral("Make PATH a symbolic link to the line."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption paced(QStringLiteral("paced"), QStringLiteral("Read at 9600-baud pace."));
    const QCommandLineOption root(QStringLiteral("root"), QStringLiteral("Simulated root: labels go under it."),
                                  QStringLiteral("ROOT"));
    options.addOptions({link, paced, root});
    options.process(app);

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    PcPortPeer peer;
    if (!peer.isValid()) {
        say(QStringLiteral("error: no pseudo-terminal"));
        return 1;
    }
    if (options.isSet(link) && !peer.linkAt(options.value(link))) {
        say(QStringLiteral("error: cannot link ") + options.value(link));
        return 1;
    }
    peer.setPaced(options.isSet(paced));
    peer.start();
    say(QStringLiteral("line ") + peer.slavePath());

    // The printer: every 100 ms, what came since (a poll that sleeps its period).
    std::atomic<bool> done{false};
    std::unique_ptr<LabelPrinter> labels;
    if (options.isSet(root))
        labels = std::make_unique<LabelPrinter>(options.value(root) + QStringLiteral("/var/print"));
    // A label between export lines is told as a label, not as line text.
    static const QRegularExpression wholeLabel(QStringLiteral("\\^XA.*?\\^XZ"));
    std::thread printer([&] {
        int lines = 0;
        int opens = 0;
        int closes = 0;
        while (!done) {
            for (; opens < peer.openCount(); ++opens)
                say(QStringLiteral("open"));
            const QList<QByteArray> all = peer.lines();
            for (; lines < all.size(); ++lines) {
                const QString text = PcPortPeer::printable(all.at(lines)).remove(wholeLabel);
                if (!text.isEmpty())
                    say(QStringLiteral("received: ") + text);
            }
            if (labels) {
                const bool closedSince = peer.closeCount() > closes; // before the bytes: they came first
                labels->printNew(peer.received(), closedSince);
            }
            for (; closes < peer.closeCount(); ++closes) {
                const PeerLine::Settings s = peer.lastSettings();
                say(QStringLiteral("close (last settings %1 baud, 8N1 %2, flow control %3)")
                        .arg(s.baud)
                        .arg(s.eightNOne ? QStringLiteral("yes") : QStringLiteral("no"))
                        .arg(s.flowControl ? QStringLiteral("yes") : QStringLiteral("no")));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    int signal = 0;
    sigwait(&stopSignals, &signal);
    done = true;
    printer.join();
    peer.stop();
    return 0;
}
