/*
 * Simulates an inner module on top of RingReaderPeer: group-0 commands go to the base peer, while
 * race-group commands are answered here from a channel list and a tag list, each with its own
 * version. ExchangeInfo takes snapshots, channelView and tagView, that later GetChannel and GetTag
 * requests index into, so those answer from the state of the last exchange. A restart, by reboot
 * command or reboot(), clears lists and views, sets both versions back to 1 and opens a boot
 * window in which answer() returns false. One-shot failures, the Behaviour setting and the timing
 * stamps of the first answer for each tag are shared under moduleMutex.
 */
#include "innermodulepeer.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QMutexLocker>

#include <chrono>
#include <utility>

namespace {
// After the base peer answers it, this command restarts the module.
constexpr quint8 kCmdReboot = 10;     // group 0
constexpr quint16 kStatusBadRequest = 0x0E;
// Flags 4, channel version 4, tag version 4, time 6.
constexpr int kHostInfoBytes = 18;
// StartRace is refused unless its data is exactly this long.
constexpr int kStartRaceBytes = 16;
constexpr int kIndexBytes = 4;
// Replaces both counts in the exchange answer when countsAllOnes is on.
constexpr quint32 kAllOnes = 0xFFFFFFFFu;
const QByteArray kDefaultId = QByteArray::fromHex("5a0c1b17"); // 0x1B and 0x17 travel escaped

void putLe16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF)).append(char(v >> 8));
}

void putLe32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// No bounds check; callers make sure offset plus 4 is within the data.
quint32 le32(const QByteArray &in, int offset)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= quint32(quint8(in.at(offset + i))) << (8 * i);
    return v;
}

// Monotonic, so boot windows and answer stamps are not moved by wall-clock changes.
qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void putLe64(QByteArray &out, qint64 v)
{
    for (int i = 0; i < 8; ++i)
        out.append(char((quint64(v) >> (8 * i)) & 0xFF));
}

// Keeps the first 4 decoded bytes and pads short values at the front: "1234" gives 00 00 12 34,
// and an empty string four zeros.
QByteArray fourBytes(const QString &hex)
{
    QByteArray bytes = QByteArray::fromHex(hex.toLatin1()).left(4);
    while (bytes.size() < 4)
        bytes.prepend('\0');
    return bytes;
}
} // namespace

InnerModulePeer::InnerModulePeer()
{
    setModuleId(kDefaultId);
    setDevType(kTypePlain);
    QByteArray params(16, '\0');
    params[0] = 1; // module mode 1
    setInitParams(params);
    channelList = {Channel{}};
}

InnerModulePeer::~InnerModulePeer()
{
    stop();
}

void InnerModulePeer::setModuleId(const QByteArray &fourBytes)
{
    // The id is set on the base peer outside moduleMutex and then kept here for the exchange
    // answer.
    setDevNo(fourBytes);
    QMutexLocker l(&moduleMutex);
    moduleId = fourBytes;
}

void InnerModulePeer::setChannels(const QList<Channel> &channels)
{
    QMutexLocker l(&moduleMutex);
    channelList = channels;
    ++channelVer;
}

void InnerModulePeer::setChannelStatus(int index, quint8 status)
{
    QMutexLocker l(&moduleMutex);
    if (index < 0 || index >= channelList.size())
        return;
    channelList[index].status = status;
    ++channelVer;
}

void InnerModulePeer::presentTags(const QStringList &ringsHex)
{
    QMutexLocker l(&moduleMutex);
    // Each ring gets a version of its own, one step apart, with zero uid and external id.
    for (const QString &ringHex : ringsHex) {
        Tag tag;
        tag.stampMs = QDateTime::currentMSecsSinceEpoch();
        tag.ring = fourBytes(ringHex);
        tag.uid = fourBytes(QString());
        tag.extId = fourBytes(QString());
        tag.version = ++tagVer;
        tagList.append(tag);
    }
}

void InnerModulePeer::presentTag(const QString &ringHex, const QString &uidHex, quint16 randNum,
                                 const QString &extIdHex)
{
    presentTagsAtOnce({Reading{ringHex, uidHex, randNum, extIdHex}});
}

void InnerModulePeer::presentTagsAtOnce(const QList<Reading> &readings)
{
    QMutexLocker l(&moduleMutex);
    appendAtOnce(readings);
}

// All readings share one version bump, so they arrive together at the next exchange; an empty list
// still moves the version. Called with moduleMutex held.
void InnerModulePeer::appendAtOnce(const QList<Reading> &readings)
{
    ++tagVer;
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    for (const Reading &r : readings) {
        Tag tag;
        tag.stampMs = nowMs;
        tag.ring = fourBytes(r.ring);
        tag.uid = fourBytes(r.uid);
        tag.randNum = r.randNum;
        tag.extId = fourBytes(r.extId);
        tag.version = tagVer;
        tagList.append(tag);
    }
}

void InnerModulePeer::setWholeList(bool whole)
{
    QMutexLocker l(&moduleMutex);
    wholeList = whole;
}

quint32 InnerModulePeer::channelVersion() const
{
    QMutexLocker l(&moduleMutex);
    return channelVer;
}

quint32 InnerModulePeer::tagVersion() const
{
    QMutexLocker l(&moduleMutex);
    return tagVer;
}

QList<InnerModulePeer::Tag> InnerModulePeer::tags() const
{
    QMutexLocker l(&moduleMutex);
    return tagList;
}

void InnerModulePeer::setBehaviour(Behaviour behaviour)
{
    QMutexLocker l(&moduleMutex);
    kept = behaviour;
}

InnerModulePeer::Behaviour InnerModulePeer::behaviour() const
{
    QMutexLocker l(&moduleMutex);
    return kept;
}

void InnerModulePeer::setStampsReadings(bool on)
{
    QMutexLocker l(&moduleMutex);
    stampsReadings = on;
}

void InnerModulePeer::setBootMs(int ms)
{
    QMutexLocker l(&moduleMutex);
    // Negative values become 0; the length applies from the next restart.
    bootMs = qMax(0, ms);
}

void InnerModulePeer::reboot(const QList<Reading> &readAtOnce)
{
    QMutexLocker l(&moduleMutex);
    restartLocked();
    // Readings after a restart get version 2, since the restart reset the version to 1.
    if (!readAtOnce.isEmpty())
        appendAtOnce(readAtOnce);
}

bool InnerModulePeer::booting() const
{
    QMutexLocker l(&moduleMutex);
    return bootingLocked();
}

int InnerModulePeer::restarts() const
{
    QMutexLocker l(&moduleMutex);
    return restartCount;
}

void InnerModulePeer::restartLocked()
{
    tagList.clear();
    tagView.clear();
    channelView.clear();
    channelVer = 1;
    tagVer = 1;
    // Dropping the tag on the line keeps answerSent() from stamping a tag that is gone.
    onLine.reset();
    bootEndsNs = steadyNs() + qint64(bootMs) * 1000000;
    ++restartCount;
}

bool InnerModulePeer::bootingLocked() const
{
    // A bootEndsNs of 0 means no restart has happened yet, so the module answers.
    return bootEndsNs != 0 && steadyNs() < bootEndsNs;
}

void InnerModulePeer::setCountsAllOnes(bool on)
{
    QMutexLocker l(&moduleMutex);
    countsAllOnes = on;
}

void InnerModulePeer::failOnce(quint8 group, quint8 command, quint16 status, int index)
{
    QMutexLocker l(&moduleMutex);
    failures.append(OnceFailure{group, command, index, status, false});
}

void InnerModulePeer::silenceOnce(quint8 group, quint8 command, int index)
{
    QMutexLocker l(&moduleMutex);
    failures.append(OnceFailure{group, command, index, 0, true});
}

QList<RingWire::Frame> InnerModulePeer::commands(quint8 group, quint8 command) const
{
    QList<RingWire::Frame> out;
    const QList<RingWire::Frame> all = frames();
    for (const RingWire::Frame &f : all) {
        if (f.commandOk() && f.group == group && f.command == command)
            out.append(f);
    }
    return out;
}

bool InnerModulePeer::waitForCommands(quint8 group, quint8 command, int count, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    // Each wait asks for one frame more than now recorded, under one deadline shared by all the
    // waits.
    while (commands(group, command).size() < count) {
        // Each frame received wakes the wait; a frame of another command
        // only makes it look again.
        if (!waitForFrames(int(frames().size()) + 1, int(deadline.remainingTime())))
            return commands(group, command).size() >= count;
    }
    return true;
}

InnerModulePeer::HostInfo InnerModulePeer::hostInfo(const RingWire::Frame &exchange)
{
    HostInfo info;
    if (exchange.data.size() < kHostInfoBytes)
        return info;
    info.present = true;
    info.flags = qint32(le32(exchange.data, 0));
    info.channelVer = le32(exchange.data, 4);
    info.tagVer = le32(exchange.data, 8);
    quint64 time = 0;
    for (int i = 0; i < 6; ++i)
        time |= quint64(quint8(exchange.data.at(12 + i))) << (8 * i);
    // The time is a signed 48-bit value: with bit 47 set the top 16 bits are filled, so six FF
    // bytes give -1.
    if (time & (quint64(1) << 47))
        time |= ~((quint64(1) << 48) - 1);
    info.time = qint64(time);
    return info;
}

bool InnerModulePeer::answer(const RingWire::Frame &command, quint16 *status, QByteArray *data)
{
    {
        // A booting module answers nothing.
        QMutexLocker l(&moduleMutex);
        if (bootingLocked())
            return false;
    }
    if (command.group == 0) {
        const bool answering = RingReaderPeer::answer(command, status, data);
        QMutexLocker l(&moduleMutex);
        // The restart follows only an answered reboot, and happens even if a failure then silences
        // the answer.
        if (answering && command.command == kCmdReboot)
            restartLocked();
        bool keep = answering;
        // Checked after the base peer has set the status, so a queued failure overrides it.
        if (takeFailure(command, status, &keep))
            return keep;
        return answering;
    }
    if (command.group == kGroupRace)
        return answerRace(command, status, data);
    return false;
}

bool InnerModulePeer::takeFailure(const RingWire::Frame &command, quint16 *status, bool *answering)
{
    int index = -1;
    // Takes the index from the first 4 bytes, or the single selector byte; any other size leaves
    // -1, which only index-free failures match. Called with moduleMutex held; only the first match
    // is used and removed.
    if (command.data.size() >= kIndexBytes)
        index = int(le32(command.data, 0));
    else if (command.data.size() == 1)
        index = quint8(command.data.at(0)); // the selector of a group-0 query
    for (int i = 0; i < failures.size(); ++i) {
        const OnceFailure &f = failures.at(i);
        if (f.group == command.group && f.command == command.command && (f.index < 0 || f.index == index)) {
            *status = f.status;
            *answering = !f.silent;
            failures.removeAt(i);
            return true;
        }
    }
    return false;
}

void InnerModulePeer::noteFirstAnswer(const Tag &sent)
{
    for (Tag &t : tagList) {
        // tagView holds copies, so the stored tag is found by version and ring and stamped only
        // the first time; onLine remembers it for answerSent().
        if (t.version == sent.version && t.ring == sent.ring && t.firstAnsweredNs == 0) {
            t.firstAnsweredNs = steadyNs();
            onLine = t;
            return;
        }
    }
}

void InnerModulePeer::answerSent()
{
    QMutexLocker l(&moduleMutex);
    if (!onLine)
        return;
    // Takes the pending tag so that each answer end is stamped once.
    const Tag sent = *std::exchange(onLine, std::nullopt);
    for (Tag &t : tagList) {
        if (t.version == sent.version && t.ring == sent.ring && t.firstAnswerEndNs == 0) {
            t.firstAnswerEndNs = steadyNs();
            return;
        }
    }
}

bool InnerModulePeer::answerRace(const RingWire::Frame &command, quint16 *status, QByteArray *data)
{
    QMutexLocker l(&moduleMutex);
    *status = 0;
    bool answering = true;
    // A failure is taken before anything else, so a failed exchange does not refresh the views.
    if (takeFailure(command, status, &answering))
        return answering;
    switch (command.command) {
    case ExchangeInfo: {
        const HostInfo host = hostInfo(command);
        // Empty data counts as no host info with tag version 0, so all tags are listed; non-empty
        // data shorter than 18 bytes is refused.
        if (!host.present && !command.data.isEmpty()) {
            *status = kStatusBadRequest;
            return true;
        }
        channelView = channelList;
        tagView.clear();
        // Letting go: what the clock says it holds is gone for good, also
        // when it names a version this module never gave (it restarted).
        if (kept == Behaviour::LetsGo && host.present && host.tagVer > 0)
            tagList.removeIf([&host](const Tag &t) { return t.version <= host.tagVer; });
        for (const Tag &t : std::as_const(tagList)) {
            // With the host at version 3 and tags at versions 2, 4 and 4, the view holds the two
            // at 4.
            if (wholeList || t.version > host.tagVer)
                tagView.append(t);
        }
        // The answer is 32 bytes: 4 zero bytes, module id, channel version and count, tag version
        // and count, 8 zero bytes.
        putLe32(*data, 0);
        data->append(moduleId);
        putLe32(*data, channelVer);
        putLe32(*data, countsAllOnes ? kAllOnes : quint32(channelView.size()));
        putLe32(*data, tagVer);
        putLe32(*data, countsAllOnes ? kAllOnes : quint32(tagView.size()));
        data->append(QByteArray(8, '\0'));
        return true;
    }
    case StartRace:
        if (command.data.size() != kStartRaceBytes)
            *status = kStatusBadRequest;
        return true;
    case StopRace:
        return true;
    case GetChannel: {
        // Data not exactly 4 bytes long, or an index above INT_MAX that turns negative, is
        // refused.
        const int index = command.data.size() == kIndexBytes ? int(le32(command.data, 0)) : -1;
        if (index < 0 || index >= channelView.size()) {
            *status = kStatusBadRequest;
            return true;
        }
        const Channel &c = channelView.at(index);
        data->append(c.id);
        putLe16(*data, c.type);
        data->append(char(c.minor)).append(char(c.major)).append(char(c.attr)).append(char(c.status));
        data->append(QByteArray(2, '\0'));
        return true;
    }
    case GetTag: {
        const int index = command.data.size() == kIndexBytes ? int(le32(command.data, 0)) : -1;
        if (index < 0 || index >= tagView.size()) {
            *status = kStatusBadRequest;
            return true;
        }
        const Tag &t = tagView.at(index);
        noteFirstAnswer(t);
        // Answers 32 bytes: uid, ring, 2 zero bytes, random number, 4 zero bytes, external id,
        // then the 8-byte stamp or zeros.
        data->append(t.uid).append(t.ring);
        data->append(QByteArray(2, '\0'));
        putLe16(*data, t.randNum);
        data->append(QByteArray(4, '\0'));
        data->append(t.extId);
        if (stampsReadings)
            putLe64(*data, t.stampMs);
        else
            data->append(QByteArray(8, '\0'));
        return true;
    }
    default:
        // An unknown race command gets no answer at all.
        return false;
    }
}
