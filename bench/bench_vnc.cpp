// The simulated device's screen over VNC, as a person at a viewer meets it:
// the run script started with no display (the clock on a virtual X display
// that the VNC server shares), a viewer that clicks the menu and watches the
// picture. Figures: how many of 20 clicks on the menu change the viewer's
// picture within 1 s, how long each took, and how far the status clock in
// the viewer's picture is behind the X server's own picture of it (a second
// process reads the X server directly and notes when each new clock picture
// appears; the viewer notes when it sees the same pixels).
//
// Usage: bench_vnc [seconds-of-clock-watch]

#include "benchrow.h"
#include "peerline.h"
#include "rfbviewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kStartMs = 60000;
constexpr int kStopMs = 90000;
constexpr int kClicks = 20;
constexpr int kClickBoundMs = 1000;
constexpr int kClickGiveUpMs = 5000;
constexpr int kLagBoundMs = 1000;
constexpr int kDefaultWatchSec = 20;
constexpr int kGrabPeriodMs = 10;
constexpr int kUpdateWaitMs = 20;
// The status clock's digits, at the right of the status bar.
const QRect kClockArea(240, 0, 240, 40);
// The menu's Pigeon Manager, the back button at the foot of every screen,
// and the first start's notice button.
constexpr int kMenuX = 144, kMenuY = 294;
constexpr int kBackX = 441, kBackY = 768;
constexpr int kNoticeX = 242, kNoticeY = 441;
// A click that opens or leaves a screen changes at least this many pixels.
constexpr int kChangedPixels = 480 * 100;

quint64 areaHash(const QImage &image, const QRect &area)
{
    quint64 hash = 1469598103934665603ULL;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x) {
            hash ^= image.pixel(x, y) & 0xFFFFFF;
            hash *= 1099511628211ULL;
        }
    }
    return hash;
}

int changedPixels(const QImage &a, const QImage &b)
{
    int changed = 0;
    for (int y = 40; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            changed += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    }
    return changed;
}

// The second process: the X server's own picture of the clock area, a line
// "<monotonic ms> <hash>" each time it changes, for `seconds`.
int grab(int seconds)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 2;
    quint64 last = 0;
    const qint64 end = PeerLine::nowMs() + qint64(seconds) * 1000;
    while (PeerLine::nowMs() < end) {
        const QImage picture = screen->grabWindow(0, kClockArea.x(), kClockArea.y(), kClockArea.width(),
                                                  kClockArea.height()).toImage();
        const qint64 at = PeerLine::nowMs();
        const quint64 hash = areaHash(picture, picture.rect());
        if (hash != last) {
            std::printf("%lld %llu\n", static_cast<long long>(at), static_cast<unsigned long long>(hash));
            std::fflush(stdout);
            last = hash;
        }
        QThread::msleep(kGrabPeriodMs);
    }
    return 0;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(p * values.size())));
}

// Waits until the viewer's picture differs from `before` by a screen's
// worth; the milliseconds it took, or -1.
double untilChanged(RfbViewer &viewer, const QImage &before, const QElapsedTimer &since)
{
    while (since.elapsed() < kClickGiveUpMs) {
        if (viewer.update(kUpdateWaitMs) && changedPixels(before, viewer.picture()) > kChangedPixels)
            return since.nsecsElapsed() / 1e6;
    }
    return -1;
}

// The X display the script's Xvfb serves, from its command line.
QString xDisplay(const QString &root)
{
    QFile pids(root + QStringLiteral("/run/pids"));
    if (!pids.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray &line : pids.readAll().split('\n')) {
        if (!line.startsWith("xvfb "))
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(QString::fromLatin1(line.mid(5))));
        if (cmdline.open(QIODevice::ReadOnly)) {
            for (const QByteArray &arg : cmdline.readAll().split('\0')) {
                if (arg.startsWith(':'))
                    return QString::fromLatin1(arg);
            }
        }
    }
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--grab") {
        QGuiApplication app(argc, argv);
        return grab(QByteArray(argv[2]).toInt());
    }
    QCoreApplication app(argc, argv);
    const int watchSec = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : kDefaultWatchSec;
    QString build = qEnvironmentVariable("BRELLIUM_BUILD_DIR");
    if (build.isEmpty())
        build = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();

    QTemporaryDir sandbox;
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        env.remove(QLatin1String(name));
    const quint16 port = freePort();
    env.insert(QStringLiteral("BRELLIUM_VNC_PORT"), QString::number(port));
    env.insert(QStringLiteral("BRELLIUM_CLOSE_PORT"), QString::number(freeUdpPort()));
    script.setProcessEnvironment(env);
    const QString root = sandbox.path() + QStringLiteral("/root");
    script.start(QStringLiteral("bash"), {QStringLiteral(BRELLIUM_SOURCE_DIR) + QStringLiteral("/scripts/run-simulated.sh"),
                                          QStringLiteral("--no-build"), QStringLiteral("--build"), build, root});
    QByteArray out;
    QElapsedTimer started;
    started.start();
    while (!out.contains("Type \"help\"") && started.elapsed() < kStartMs && script.state() != QProcess::NotRunning) {
        script.waitForReadyRead(100);
        out += script.readAll();
    }
    std::printf("%s\n", out.constData());
    const QString display = xDisplay(root);
    RfbViewer viewer;
    if (display.isEmpty() || !viewer.connect(port, kStartMs)) {
        std::printf("no VNC server or no X display (is Xvfb with a VNC server installed?)\n");
        return 2;
    }
    std::printf("X display %s, VNC at 127.0.0.1:%u\n", qPrintable(display), port);

    // The first start's notice over the menu: the screen is up once two
    // pictures a moment apart agree.
    QImage notice;
    for (QElapsedTimer up; !up.isValid() || up.elapsed() < kStartMs;) {
        if (!up.isValid())
            up.start();
        notice = viewer.frame();
        QThread::msleep(500);
        if (!notice.isNull() && changedPixels(notice, QImage(480, 800, QImage::Format_RGB32)) > 480 * 300
            && changedPixels(notice, viewer.frame()) == 0)
            break;
    }
    viewer.tap(kNoticeX, kNoticeY);
    QElapsedTimer noticeGone;
    noticeGone.start();
    untilChanged(viewer, notice, noticeGone);

    // Clicks: the menu item opens its screen, the back button returns.
    QList<double> clickMs;
    int inTime = 0;
    for (int i = 0; i < kClicks; ++i) {
        const bool opening = i % 2 == 0;
        QThread::msleep(300); // the screen settles, as between a person's clicks
        const QImage before = viewer.frame();
        QElapsedTimer since;
        viewer.tap(opening ? kMenuX : kBackX, opening ? kMenuY : kBackY);
        since.start();
        const double ms = untilChanged(viewer, before, since);
        std::printf("click %2d (%s): %s\n", i + 1, opening ? "menu item" : "back", ms < 0 ? "no change in 5 s" : qPrintable(BenchRow::ms(ms)));
        if (ms >= 0) {
            clickMs << ms;
            inTime += ms <= kClickBoundMs ? 1 : 0;
        }
    }

    // The status clock: the X server's picture against the viewer's.
    QProcess grabber;
    QProcessEnvironment grabEnv = QProcessEnvironment::systemEnvironment();
    grabEnv.insert(QStringLiteral("DISPLAY"), display);
    grabEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    grabEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/run/xdg"));
    grabber.setProcessEnvironment(grabEnv);
    grabber.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--grab"), QString::number(watchSec)});
    QHash<quint64, qint64> seenInViewer;
    const qint64 watchEnd = PeerLine::nowMs() + qint64(watchSec) * 1000;
    while (PeerLine::nowMs() < watchEnd) {
        if (viewer.update(kUpdateWaitMs)) {
            const quint64 hash = areaHash(viewer.picture(), kClockArea);
            if (!seenInViewer.contains(hash))
                seenInViewer.insert(hash, PeerLine::nowMs());
        }
    }
    grabber.waitForFinished(kStartMs);
    QList<QPair<qint64, quint64>> xPictures;
    for (const QByteArray &line : grabber.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2)
            xPictures << qMakePair(words.at(0).toLongLong(), words.at(1).toULongLong());
    }
    // Each clock picture of the X server: how long until the viewer showed
    // it, or a later one when it never showed this one.
    QList<double> lags;
    int never = 0;
    for (int i = 1; i < xPictures.size(); ++i) { // the first was there before the watch
        qint64 shown = -1;
        for (int j = i; j < xPictures.size() && shown < 0; ++j)
            shown = seenInViewer.value(xPictures.at(j).second, -1);
        if (shown < 0) {
            ++never;
            continue;
        }
        lags << double(std::max<qint64>(0, shown - xPictures.at(i).first));
    }
    const double worstLag = lags.isEmpty() ? -1 : *std::max_element(lags.cbegin(), lags.cend());
    std::printf("clock pictures of the X server: %lld, seen by the viewer: %lld, never: %d\n",
                static_cast<long long>(xPictures.size()), static_cast<long long>(lags.size()), never);

    script.write("quit\n");
    script.waitForFinished(kStopMs);

    BenchRow{QStringLiteral("VNC: menu clicks shown within 1 s"), QStringLiteral("%1 of %2").arg(inTime).arg(kClicks),
             QString(), -1, QStringLiteral("%1 of %1").arg(kClicks), BenchRow::meets(inTime == kClicks)}
        .print();
    BenchRow{QStringLiteral("VNC: click to changed picture, p50 / max"),
             BenchRow::ms(percentile(clickMs, 0.5)) + QStringLiteral(" / ")
                 + BenchRow::ms(clickMs.isEmpty() ? -1 : *std::max_element(clickMs.cbegin(), clickMs.cend())),
             QString(), -1, QStringLiteral("max <= 1000 ms"),
             BenchRow::meets(!clickMs.isEmpty() && inTime == kClicks)}
        .print();
    BenchRow{QStringLiteral("VNC: status clock behind the X server, p50 / max"),
             BenchRow::ms(percentile(lags, 0.5)) + QStringLiteral(" / ") + BenchRow::ms(worstLag), QString(), -1,
             QStringLiteral("max <= 1000 ms"), BenchRow::meets(!lags.isEmpty() && never == 0 && worstLag <= kLagBoundMs)}
        .print();
    return 0;
}
