// The inner ring-reader module as a process of its own, for the simulated
// device: it links <root>/dev/ttyS3 to its pseudo-terminal, answers the
// clock there, and takes orders as text lines on the local socket
// <root>/run/modulepeer.sock. The same program sends one order and prints the
// answer: brellium_modulepeer --root R --send "tag 0A1B2C3D".
//
// Orders: tag <ring> [uid|-] [random|tamper] [extId] | channels <n> |
// channel <index> error|ok | type <hex> | whole on|off | silent on|off |
// keeps | lets-go | reboot | stats | quit
//
// The module lets go of the readings at or below the tag version the clock
// sends (--keeps, or the order "keeps": it keeps every reading since it
// started and lists those past that version). "reboot" restarts it as a
// power glitch would: its list empty, its versions from 1, silent for its
// boot time (--boot-ms, 1500 by default).
//
// A ring carries the random number the club router wrote into it at
// basketing (the rings' memory under the root); a tag order without one
// presents that number, "tamper" presents another on purpose, and a ring
// never written reads 0.
//
// Standard output is its record: each order with its answer, and the race
// commands the clock sent (start, stop, channel and tag fetches; the
// exchange polls only as a count in "stats", with the tag version the clock
// last said it holds).

#include "innermodulepeer.h"
#include "ringmemory.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {
constexpr int kSocketWaitMs = 3000;
constexpr int kRecordPeriodMs = 200;
// A module restarting after a glitch of its supply answers nothing for about
// this long.
constexpr int kDefaultBootMs = 1500;
const char kSocketName[] = "/run/modulepeer.sock";

void record(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Writes the race commands received since the last call, one line each.
class CommandRecorder
{
public:
    explicit CommandRecorder(const InnerModulePeer &modulePeer)
        : peer(modulePeer)
    {
    }

    void recordNew()
    {
        static const struct {
            quint8 command;
            const char *name;
        } kinds[] = {{InnerModulePeer::StartRace, "startRace"},
                     {InnerModulePeer::StopRace, "stopRace"},
                     {InnerModulePeer::GetChannel, "getChannel"},
                     {InnerModulePeer::GetTag, "getTag"}};
        for (int i = 0; i < 4; ++i) {
            const int count = int(peer.commands(InnerModulePeer::kGroupRace, kinds[i].command).size());
            for (; seen[i] < count; ++seen[i])
                record(QStringLiteral("clock sent %1").arg(QLatin1String(kinds[i].name)));
        }
    }

private:
    const InnerModulePeer &peer;
    int seen[4] = {0, 0, 0, 0};
};

QString socketPath(const QString &root)
{
    return root + QLatin1String(kSocketName);
}

QString stats(const InnerModulePeer &peer)
{
    const auto count = [&peer](quint8 group, quint8 command) {
        return QString::number(peer.commands(group, command).size());
    };
    // The tag version the clock said it holds in its last exchange: what
    // it has told the module it has.
    const QList<RingWire::Frame> exchanges = peer.commands(InnerModulePeer::kGroupRace, InnerModulePeer::ExchangeInfo);
    const quint32 clockTagVersion = exchanges.isEmpty() ? 0 : InnerModulePeer::hostInfo(exchanges.last()).tagVer;
    return QStringLiteral("exchange=%1 startRace=%2 getChannel=%3 getTag=%4 tagVersion=%5 channelVersion=%6 "
                          "clockTagVersion=%7 behaviour=%8 restarts=%9")
        .arg(QString::number(exchanges.size()), count(InnerModulePeer::kGroupRace, InnerModulePeer::StartRace),
             count(InnerModulePeer::kGroupRace, InnerModulePeer::GetChannel),
             count(InnerModulePeer::kGroupRace, InnerModulePeer::GetTag))
        .arg(peer.tagVersion())
        .arg(peer.channelVersion())
        .arg(clockTagVersion)
        .arg(peer.behaviour() == InnerModulePeer::Behaviour::Keeps ? QStringLiteral("keeps")
                                                                   : QStringLiteral("lets-go"))
        .arg(peer.restarts());
}

// A ring at a landing antenna: the random number is the one the ring
// carries unless the order gives one ("tamper": any other).
QString presentTag(InnerModulePeer &peer, const RingMemory &rings, const QStringList &words)
{
    const QString ring = RingMemory::normal(words.value(1));
    if (ring.isEmpty())
        return QStringLiteral("error: a ring number is 8 hex digits");
    const QString uid = words.value(2) == QLatin1String("-") ? QString() : words.value(2);
    const QString given = words.value(3);
    const quint8 carried = rings.randomOf(ring);
    uint rand = carried;
    bool ok = true;
    if (given == QLatin1String("tamper"))
        rand = quint8(~carried);
    else if (!given.isEmpty())
        rand = given.startsWith(QLatin1String("0x")) ? given.mid(2).toUInt(&ok, 16) : given.toUInt(&ok);
    if (!ok || rand > 0xFFFF)
        return QStringLiteral("error: the random number is 0 to 65535 (0x.. for hex) or tamper");
    peer.presentTag(ring, uid, quint16(rand), words.value(4));
    return QStringLiteral("ok tag version %1 random %2")
        .arg(peer.tagVersion())
        .arg(QString::number(rand, 16).rightJustified(2, QLatin1Char('0')).toUpper());
}

// One order; the answer starts with "ok" or "error".
QString obey(InnerModulePeer &peer, const RingMemory &rings, const QString &line, bool *quit)
{
    const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("error: empty order");
    const QString order = words.first().toLower();
    const auto arg = [&words](int i) { return words.value(i); };
    if (order == QLatin1String("tag") && words.size() >= 2)
        return presentTag(peer, rings, words);
    if (order == QLatin1String("channels") && words.size() == 2) {
        QList<InnerModulePeer::Channel> list;
        for (int i = 0; i < arg(1).toInt() && i < 16; ++i) {
            InnerModulePeer::Channel c;
            c.id = QByteArray::fromHex(QByteArray::number(0xC0010001 + i, 16));
            list << c;
        }
        peer.setChannels(list);
        return QStringLiteral("ok channel version %1").arg(peer.channelVersion());
    }
    if (order == QLatin1String("channel") && words.size() == 3) {
        peer.setChannelStatus(arg(1).toInt(), arg(2) == QLatin1String("error") ? 0x80 : 0x00);
        return QStringLiteral("ok channel version %1").arg(peer.channelVersion());
    }
    if (order == QLatin1String("type") && words.size() == 2) {
        peer.setDevType(quint16(arg(1).toUInt(nullptr, 16)));
        return QStringLiteral("ok");
    }
    if (order == QLatin1String("whole") && words.size() == 2) {
        peer.setWholeList(arg(1) == QLatin1String("on"));
        return QStringLiteral("ok");
    }
    if (order == QLatin1String("silent") && words.size() == 2) {
        RingFault fault;
        fault.silent = arg(1) == QLatin1String("on");
        peer.setFault(fault);
        return QStringLiteral("ok");
    }
    if (order == QLatin1String("keeps") || order == QLatin1String("lets-go")) {
        peer.setBehaviour(order == QLatin1String("keeps") ? InnerModulePeer::Behaviour::Keeps
                                                          : InnerModulePeer::Behaviour::LetsGo);
        return QStringLiteral("ok");
    }
    if (order == QLatin1String("reboot")) {
        peer.reboot();
        return QStringLiteral("ok");
    }
    if (order == QLatin1String("stats"))
        return QStringLiteral("ok ") + stats(peer);
    if (order == QLatin1String("quit")) {
        *quit = true;
        return QStringLiteral("ok");
    }
    return QStringLiteral("error: unknown order: ") + line;
}

int send(const QString &root, const QString &line)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath(root));
    if (!socket.waitForConnected(kSocketWaitMs)) {
        std::fprintf(stderr, "module peer not reachable: %s\n", qPrintable(socket.errorString()));
        return 2;
    }
    socket.write(line.toUtf8() + '\n');
    socket.waitForBytesWritten(kSocketWaitMs);
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(kSocketWaitMs))
        answer += socket.readAll();
    std::printf("%s", answer.constData());
    return answer.startsWith("ok") ? 0 : 1;
}

int serve(const QString &root, InnerModulePeer::Behaviour behaviour, int bootMs)
{
    InnerModulePeer peer;
    peer.setBehaviour(behaviour);
    peer.setBootMs(bootMs);
    if (!peer.isOpen() || !peer.linkUnder(root, QStringLiteral("/dev/ttyS3"))) {
        std::fprintf(stderr, "module peer: no pseudo-terminal\n");
        return 2;
    }
    QDir().mkpath(root + QStringLiteral("/run"));
    QLocalServer::removeServer(socketPath(root));
    QLocalServer server;
    if (!server.listen(socketPath(root))) {
        std::fprintf(stderr, "module peer: %s\n", qPrintable(server.errorString()));
        return 2;
    }
    peer.start();
    const RingMemory rings(root);
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server, &peer, &rings] {
        while (QLocalSocket *client = server.nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, client, [client, &peer, &rings] {
                while (client->canReadLine()) {
                    bool quit = false;
                    const QString line = QString::fromUtf8(client->readLine()).trimmed();
                    const QString answer = obey(peer, rings, line, &quit);
                    if (line != QLatin1String("stats"))
                        record(QStringLiteral("order %1 -> %2").arg(line, answer));
                    client->write(answer.toUtf8() + '\n');
                    client->flush();
                    if (quit)
                        QCoreApplication::quit();
                }
            });
        }
    });
    std::printf("module peer on %s, orders on %s\n", qPrintable(peer.slavePath()), qPrintable(socketPath(root)));
    std::fflush(stdout);
    CommandRecorder recorder(peer);
    QTimer recordTimer;
    QObject::connect(&recordTimer, &QTimer::timeout, &recordTimer, [&recorder] { recorder.recordNew(); });
    recordTimer.start(kRecordPeriodMs);
    const int status = QCoreApplication::exec();
    peer.stop();
    server.close();
    QFile::remove(root + QStringLiteral("/dev/ttyS3"));
    return status;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Inner ring-reader module peer"));
    parser.addHelpOption();
    const QCommandLineOption rootOption(QStringLiteral("root"), QStringLiteral("Simulated root."),
                                        QStringLiteral("folder"));
    const QCommandLineOption sendOption(QStringLiteral("send"), QStringLiteral("Send one order and exit."),
                                        QStringLiteral("order"));
    const QCommandLineOption keepsOption(QStringLiteral("keeps"),
                                         QStringLiteral("The module keeps every reading since it started "
                                                        "(default: it lets go of those the clock has)."));
    const QCommandLineOption bootOption(QStringLiteral("boot-ms"),
                                        QStringLiteral("Silence after a restart, in ms (default 1500)."),
                                        QStringLiteral("ms"), QString::number(kDefaultBootMs));
    parser.addOption(rootOption);
    parser.addOption(sendOption);
    parser.addOption(keepsOption);
    parser.addOption(bootOption);
    parser.process(app);
    const QString root = parser.value(rootOption);
    if (root.isEmpty()) {
        std::fprintf(stderr, "module peer: --root is required\n");
        return 2;
    }
    if (parser.isSet(sendOption))
        return send(root, parser.value(sendOption));
    bool bootOk = false;
    const int bootMs = parser.value(bootOption).toInt(&bootOk);
    if (!bootOk || bootMs < 0) {
        std::fprintf(stderr, "module peer: --boot-ms takes milliseconds\n");
        return 2;
    }
    return serve(root, parser.isSet(keepsOption) ? InnerModulePeer::Behaviour::Keeps
                                                 : InnerModulePeer::Behaviour::LetsGo,
                 bootMs);
}
