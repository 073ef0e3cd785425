// The simulated device's screen over VNC, as a person at a viewer meets it:
// the run script started with no display (the clock on a virtual X display
// that the VNC server shares), a viewer that watches the status clock and
// then clicks the menu. Figures: how far the status clock in the viewer's
// picture is behind the X server's own picture of it (a second process reads
// the X server directly and notes when each new clock picture appears; the
// viewer notes when it sees the same pixels), how many clock pictures the
// viewer never showed, and how many of 20 clicks on the menu change the
// viewer's picture within 1 s, and how long each took.
//
// The VNC server falls behind only after it has been without input for a
// while (it naps between polls when it sees no activity), so the clock is
// watched for 150 s, without a click, before the clicks. The same run is made
// first with the older settings (polling, no X DAMAGE) as the reference, so
// that one report shows both.
//
// Usage: bench_vnc [seconds-of-clock-watch [reference-options | none]]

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
constexpr int kDefaultWatchSec = 150;
// The x11vnc options the run script used before it took X DAMAGE without naps.
const char kReferenceOptions[] = "-noxdamage";
// The worst clock lag is reported per stretch of the watch this long, to show
// when a lag sets in.
constexpr int kLagStretchSec = 30;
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

// What one run of the script shows a viewer.
struct Figures
{
    bool ran = false;
    int inTime = 0;
    QList<double> clickMs;
    QList<double> lags;
    int never = 0;
    qsizetype xPictures = 0;

    double worstClick() const { return clickMs.isEmpty() ? -1 : *std::max_element(clickMs.cbegin(), clickMs.cend()); }
    double worstLag() const { return lags.isEmpty() ? -1 : *std::max_element(lags.cbegin(), lags.cend()); }
    QString clicksText() const { return QStringLiteral("%1 of %2").arg(inTime).arg(kClicks); }
    QString clickText() const
    {
        return BenchRow::ms(percentile(clickMs, 0.5)) + QStringLiteral(" / ") + BenchRow::ms(worstClick());
    }
    QString lagText() const
    {
        return BenchRow::ms(percentile(lags, 0.5)) + QStringLiteral(" / ") + BenchRow::ms(worstLag())
            + QStringLiteral(", %1 of %2 never shown").arg(never).arg(std::max<qsizetype>(0, xPictures - 1));
    }
};

// The run script with no display, its VNC server given `vncOptions` (its own
// settings when empty).
class ScriptOnVnc
{
public:
    ScriptOnVnc(const QString &build, const QString &vncOptions)
    {
        script.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("BRELLIUM_VNC_PORT"), QString::number(port));
        env.insert(QStringLiteral("BRELLIUM_CLOSE_PORT"), QString::number(freeUdpPort()));
        if (!vncOptions.isEmpty())
            env.insert(QStringLiteral("BRELLIUM_VNC_OPTIONS"), vncOptions);
        script.setProcessEnvironment(env);
        script.start(QStringLiteral("bash"),
                     {QStringLiteral(BRELLIUM_SOURCE_DIR) + QStringLiteral("/scripts/run-simulated.sh"),
                      QStringLiteral("--no-build"), QStringLiteral("--build"), build, root()});
    }
    ~ScriptOnVnc()
    {
        script.write("quit\n");
        if (!script.waitForFinished(kStopMs))
            script.terminate();
        script.waitForFinished(kStopMs);
    }

    // Until the console is ready; what the script said meanwhile.
    QByteArray waitForConsole()
    {
        QByteArray out;
        QElapsedTimer started;
        started.start();
        while (!out.contains("Type \"help\"") && started.elapsed() < kStartMs && script.state() != QProcess::NotRunning) {
            script.waitForReadyRead(100);
            out += script.readAll();
        }
        return out;
    }

    QString root() const { return sandbox.path() + QStringLiteral("/root"); }
    const quint16 port = freePort();

private:
    QTemporaryDir sandbox;
    QProcess script;
};

// The first start's notice over the menu, out of the way: the screen is up
// once two pictures a moment apart agree.
void dismissNotice(RfbViewer &viewer)
{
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
}

// The status clock: the X server's picture against the viewer's, for
// watchSec without any input.
void watchClock(RfbViewer &viewer, const QString &display, const QString &root, int watchSec, Figures *figures)
{
    QProcess grabber;
    QProcessEnvironment grabEnv = QProcessEnvironment::systemEnvironment();
    grabEnv.insert(QStringLiteral("DISPLAY"), display);
    grabEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    grabEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/run/xdg"));
    grabber.setProcessEnvironment(grabEnv);
    grabber.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--grab"), QString::number(watchSec)});
    QHash<quint64, qint64> seenInViewer;
    const qint64 watchStart = PeerLine::nowMs();
    const qint64 watchEnd = watchStart + qint64(watchSec) * 1000;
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
    figures->xPictures = xPictures.size();
    // Each clock picture of the X server: how long until the viewer showed
    // it, or a later one when it never showed this one.
    QList<double> worstInStretch((watchSec + kLagStretchSec - 1) / kLagStretchSec, 0.0);
    for (int i = 1; i < xPictures.size(); ++i) { // the first was there before the watch
        qint64 shown = -1;
        for (int j = i; j < xPictures.size() && shown < 0; ++j)
            shown = seenInViewer.value(xPictures.at(j).second, -1);
        const qsizetype stretch = std::clamp<qsizetype>((xPictures.at(i).first - watchStart) / (kLagStretchSec * 1000), 0,
                                                        worstInStretch.size() - 1);
        if (shown < 0) {
            ++figures->never;
            continue;
        }
        const double lag = double(std::max<qint64>(0, shown - xPictures.at(i).first));
        figures->lags << lag;
        worstInStretch[stretch] = std::max(worstInStretch.at(stretch), lag);
    }
    std::printf("clock pictures of the X server: %lld, seen by the viewer: %lld, never: %d\n",
                static_cast<long long>(xPictures.size()), static_cast<long long>(figures->lags.size()), figures->never);
    for (qsizetype i = 0; i < worstInStretch.size(); ++i)
        std::printf("  worst clock lag %3lld..%3lld s: %s\n", static_cast<long long>(i * kLagStretchSec),
                    static_cast<long long>((i + 1) * kLagStretchSec), qPrintable(BenchRow::ms(worstInStretch.at(i))));
}

// Clicks: the menu item opens its screen, the back button returns.
void clickTheMenu(RfbViewer &viewer, Figures *figures)
{
    for (int i = 0; i < kClicks; ++i) {
        const bool opening = i % 2 == 0;
        if (i > 0)
            QThread::msleep(300); // the screen settles, as between a person's clicks
        const QImage before = viewer.frame();
        QElapsedTimer since;
        viewer.tap(opening ? kMenuX : kBackX, opening ? kMenuY : kBackY);
        since.start();
        const double ms = untilChanged(viewer, before, since);
        std::printf("click %2d (%s): %s\n", i + 1, opening ? "menu item" : "back",
                    ms < 0 ? "no change in 5 s" : qPrintable(BenchRow::ms(ms)));
        if (ms >= 0) {
            figures->clickMs << ms;
            figures->inTime += ms <= kClickBoundMs ? 1 : 0;
        }
    }
}

Figures measure(const QString &build, const QString &vncOptions, int watchSec)
{
    Figures figures;
    std::printf("\n== VNC server options: %s\n",
                vncOptions.isEmpty() ? "the run script's own" : qPrintable(vncOptions));
    ScriptOnVnc script(build, vncOptions);
    std::printf("%s\n", script.waitForConsole().constData());
    const QString display = xDisplay(script.root());
    RfbViewer viewer;
    if (display.isEmpty() || !viewer.connect(script.port, kStartMs)) {
        std::printf("no VNC server or no X display (is Xvfb with a VNC server installed?)\n");
        return figures;
    }
    std::printf("X display %s, VNC at 127.0.0.1:%u\n", qPrintable(display), script.port);
    dismissNotice(viewer);
    watchClock(viewer, display, script.root(), watchSec, &figures);
    clickTheMenu(viewer, &figures);
    figures.ran = true;
    return figures;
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
    const QString referenceOptions = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QLatin1String(kReferenceOptions);
    QString build = qEnvironmentVariable("BRELLIUM_BUILD_DIR");
    if (build.isEmpty())
        build = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();

    Figures reference;
    if (referenceOptions != QLatin1String("none"))
        reference = measure(build, referenceOptions, watchSec);
    const Figures figures = measure(build, QString(), watchSec);
    if (!figures.ran)
        return 2;

    const QString olderNote = QStringLiteral(" with the older settings (%1)").arg(referenceOptions);
    const auto referenceOf = [&](const QString &value) { return reference.ran ? value + olderNote : QString(); };
    BenchRow{QStringLiteral("VNC: menu clicks shown within 1 s, after %1 s without input").arg(watchSec),
             figures.clicksText(), referenceOf(reference.clicksText()), -1, QStringLiteral("%1 of %1").arg(kClicks),
             BenchRow::meets(figures.inTime == kClicks)}
        .print();
    BenchRow{QStringLiteral("VNC: click to changed picture, p50 / max"), figures.clickText(),
             referenceOf(reference.clickText()), -1, QStringLiteral("max <= 1000 ms"),
             BenchRow::meets(!figures.clickMs.isEmpty() && figures.inTime == kClicks)}
        .print();
    BenchRow{QStringLiteral("VNC: status clock behind the X server over %1 s, p50 / max").arg(watchSec),
             figures.lagText(), referenceOf(reference.lagText()), -1, QStringLiteral("max <= 1000 ms, none missed"),
             BenchRow::meets(!figures.lags.isEmpty() && figures.never == 0 && figures.worstLag() <= kLagBoundMs)}
        .print();
    return 0;
}
