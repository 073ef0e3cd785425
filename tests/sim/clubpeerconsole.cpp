/*
 * Turns one text command line into calls on a club-port peer, its connector reader and its club
 * router, and returns a one-line answer. execute splits the line into words and tries each verb in
 * a fixed order. Connector and router faults go to connectorFault and routerFault, and the
 * router's own state goes to routerState, which reports through *handled whether it took the verb.
 * A line whose verb matches but whose arguments do not fit falls past every check to the
 * unknown-command error. Numbers may be decimal or 0x hex, byte strings are hex text, and a ring
 * given without a random number takes the one the optional ring memory holds, or 0.
 */
#include "clubpeerconsole.h"

#include "clubportpeer.h"
#include "clubrouter.h"
#include "connectorreader.h"
#include "ringmemory.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The answer of every command that changes state and has nothing to report.
const QString kOk = QStringLiteral("ok");

// Prefixes the text so that every failure answer starts with "error: ".
QString error(const QString &text)
{
    return QStringLiteral("error: ") + text;
}

// Text after a 0x prefix is parsed as base 16 and any other text as base 10, so "0x80" and "128"
// both give 128. *out is written even when parsing fails, so callers read it only on a true
// result. "-0x10" fails, because it is read as decimal.
bool number(const QString &text, qint64 *out)
{
    bool ok = false;
    *out = text.startsWith(QLatin1String("0x")) ? text.mid(2).toLongLong(&ok, 16) : text.toLongLong(&ok);
    return ok;
}

// Turns hex text into bytes; ring numbers, reader ids, keys, fixed answer data and raw fault bytes
// all pass through it.
QByteArray hexBytes(const QString &text)
{
    return QByteArray::fromHex(text.toLatin1());
}

} // namespace

// Only keeps the pointer, but every command dereferences it, so it must not be null while execute
// runs.
ClubPeerConsole::ClubPeerConsole(ClubPortPeer *clubPeer)
    : peer(clubPeer)
{
}

// Fixed text returned for the help verb; it needs no peer, so it is static.
QString ClubPeerConsole::help()
{
    return QStringLiteral(
        "commands (numbers decimal or 0x hex; bytes as hex text):\n"
        "  ring RING [RAND] [UID] [EXTID]  present a ring at the connector reader (RAND: what the ring carries)\n"
        "  reader ID [TYPE] [STATUS]     add a reader (antenna) to the connector\n"
        "  reader-status INDEX STATUS     set a reader's status (0x80: in error)\n"
        "  renumber FIRST                 clear the connector's memory, next index FIRST\n"
        "  offset MS                      connector clock minus club time\n"
        "  address N                      connector device address (0 or 1)\n"
        "  cfault COMMAND KIND [VALUE] [TIMES]  connector fault; COMMAND: devno status record\n"
        "                                 remove reader transponder any; KIND: silent late trickle\n"
        "                                 badcrc status short none\n"
        "  router-ring RING [RAND] | none present a ring at the router's reader, or take it away\n"
        "                                 (RAND by default: what the ring carries)\n"
        "  router-clock [YYYY-MM-DDThh:mm:ss]  set (UTC) or show the router's clock\n"
        "  router-hour on|off             the one-hour flag of the router's time answer\n"
        "  router-status N                the router's time-status byte\n"
        "  router-id ID                   the router id (4 bytes) in its parameter block\n"
        "  router-auth CODE KEY           the router's authorisation code and key\n"
        "  printer 0x54|0x22 STATUS       a printer refuses with STATUS (0 accepts)\n"
        "  printed                        \"printed N\", then the N lines printed so far\n"
        "  answer CMD STATUS [DATA]       fixed router answer to a command byte\n"
        "  fault CMD|next:N KIND [VALUE]  router fault; KIND: refuse silence late echo badsum\n"
        "                                 cut start raw none\n"
        "  role auto|connector|router     pin the role (auto: from the line speed)\n"
        "  pacing on|off                  real line pacing\n"
        "  state                          line state, opens, closes, frames, records\n"
        "  quit");
}

// Only the verb is lowercased, so arguments such as role names are compared as typed and "role
// AUTO" is an unknown role. An empty or blank line gives an empty answer. quit is written only for
// the quit verb, where it must point to a bool.
QString ClubPeerConsole::execute(const QString &line, bool *quit)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QString();
    const QString verb = words.first().toLower();
    ConnectorReader &reader = peer->connector();
    // Scratch values for the numeric arguments of the simpler verbs; each branch reads them only
    // after number() has succeeded for them.
    qint64 a = 0;
    qint64 b = 0;
    if (verb == QLatin1String("quit")) {
        *quit = true;
        return kOk;
    }
    if (verb == QLatin1String("help"))
        return help();
    // Adds a connector record for the ring. A third word that is not a number counts as absent, so
    // the random number then comes from the ring memory. The uid and extended id default to four
    // zero bytes, and the answer is "record " followed by what addRecord returns.
    if (verb == QLatin1String("ring") && words.size() >= 2) {
        const qint64 rand = words.size() > 2 && number(words[2], &a) ? a : randomOf(words[1]);
        const QByteArray uid = words.size() > 3 ? hexBytes(words[3]) : QByteArray(4, '\0');
        const QByteArray ext = words.size() > 4 ? hexBytes(words[4]) : QByteArray(4, '\0');
        return QStringLiteral("record %1").arg(reader.addRecord(hexBytes(words[1]), quint16(rand), uid, ext));
    }
    if (verb == QLatin1String("reader") && words.size() >= 2) {
        // Type and status keep the entry's defaults unless given as numbers; a word that does not
        // parse is ignored, not rejected.
        ConnectorReader::ReaderEntry entry;
        entry.id = hexBytes(words[1]);
        if (words.size() > 2 && number(words[2], &a))
            entry.type = quint16(a);
        if (words.size() > 3 && number(words[3], &b))
            entry.status = quint8(b);
        reader.addReader(entry);
        return kOk;
    }
    // Both arguments must parse, or the line falls through to the unknown-command error. Values
    // are truncated to the target types, so a status of 0x180 sets 0x80.
    if (verb == QLatin1String("reader-status") && words.size() == 3 && number(words[1], &a) && number(words[2], &b)) {
        reader.setReaderStatus(int(a), quint8(b));
        return kOk;
    }
    if (verb == QLatin1String("renumber") && words.size() == 2 && number(words[1], &a)) {
        reader.renumber(quint32(a));
        return kOk;
    }
    // number() accepts a leading minus in decimal, so an offset such as -500 can be given.
    if (verb == QLatin1String("offset") && words.size() == 2 && number(words[1], &a)) {
        reader.setClockOffset(a);
        return kOk;
    }
    if (verb == QLatin1String("address") && words.size() == 2 && number(words[1], &a)) {
        reader.setAddress(quint8(a));
        return kOk;
    }
    // Dispatched on the verb alone, because connectorFault checks the argument count itself and
    // answers with its own usage error.
    if (verb == QLatin1String("cfault"))
        return connectorFault(words);
    // The data word is optional hex; without it an empty QByteArray is passed as the answer's
    // data.
    if (verb == QLatin1String("answer") && words.size() >= 3 && number(words[1], &a) && number(words[2], &b)) {
        peer->setAnswer(quint8(a), quint8(b), words.size() > 3 ? hexBytes(words[3]) : QByteArray());
        return kOk;
    }
    // Dispatched on the verb alone, like cfault; routerFault gives its own usage error.
    if (verb == QLatin1String("fault"))
        return routerFault(words);
    // routerState's answer alone cannot tell whether it took the verb, so it reports that through
    // handled.
    bool handled = false;
    const QString routerAnswer = routerState(verb, words, &handled);
    if (handled)
        return routerAnswer;
    if (verb == QLatin1String("role") && words.size() == 2) {
        // Built once on first use; the role name must match exactly, in lower case.
        static const QHash<QString, ClubPortPeer::Role> roles{{QStringLiteral("auto"), ClubPortPeer::Role::Auto},
                                                               {QStringLiteral("connector"), ClubPortPeer::Role::Connector},
                                                               {QStringLiteral("router"), ClubPortPeer::Role::Router}};
        if (!roles.contains(words[1]))
            return error(QStringLiteral("unknown role"));
        peer->setRole(roles.value(words[1]));
        return kOk;
    }
    if (verb == QLatin1String("pacing") && words.size() == 2) {
        // Any word other than "on" turns pacing off.
        peer->setPacing(words[1] == QLatin1String("on"));
        return kOk;
    }
    // Further words are ignored. The commands field is the size of the reader's received list, and
    // records is its recordCount().
    if (verb == QLatin1String("state")) {
        const PeerLine::Settings settings = peer->lineSettings();
        return QStringLiteral("open=%1 baud=%2 8n1=%3 opens=%4 closes=%5 frames=%6 commands=%7 records=%8")
            .arg(peer->clockEndOpen() ? 1 : 0)
            .arg(settings.baud)
            .arg(settings.eightNOne ? 1 : 0)
            .arg(peer->openCount())
            .arg(peer->closeCount())
            .arg(peer->frames().size())
            .arg(reader.received().size())
            .arg(reader.recordCount());
    }
    return error(QStringLiteral("unknown command, try help"));
}

// Without a ring memory every ring gets 0 as its random number.
quint8 ClubPeerConsole::randomOf(const QString &ringHex) const
{
    return rings ? rings->randomOf(ringHex) : quint8(0);
}

// Parses COMMAND KIND [VALUE] [TIMES] and installs one connector fault for that command, or clears
// it for kind none.
QString ClubPeerConsole::connectorFault(const QStringList &words)
{
    static const QHash<QString, int> commands{{QStringLiteral("devno"), ConnectorReader::DeviceNumber},
                                              {QStringLiteral("status"), ConnectorReader::Status},
                                              {QStringLiteral("record"), ConnectorReader::Record},
                                              {QStringLiteral("remove"), ConnectorReader::Remove},
                                              {QStringLiteral("reader"), ConnectorReader::Reader},
                                              {QStringLiteral("transponder"), ConnectorReader::Transponder},
                                              {QStringLiteral("any"), ConnectorReader::AnyCommand}};
    if (words.size() < 3 || !commands.contains(words[1]))
        return error(QStringLiteral("cfault COMMAND KIND [VALUE] [TIMES]"));
    const int command = commands.value(words[1]);
    const QString kind = words[2];
    qint64 value = 0;
    // A value that is given must parse even for kinds that ignore it, such as silent or none. A
    // missing value stays 0, so "late" without one sets delayMs to 0.
    if (words.size() > 3 && !number(words[3], &value))
        return error(QStringLiteral("bad value"));
    ConnectorReader::Fault fault;
    // A TIMES that is missing or is not a number leaves the Fault's own default count in place.
    qint64 times = -1;
    if (words.size() > 4 && number(words[4], &times))
        fault.times = int(times);
    // Checked after VALUE and TIMES are parsed, so "cfault status none x" still fails with bad
    // value.
    if (kind == QLatin1String("none")) {
        peer->connector().clearFault(command);
        return kOk;
    }
    // Each kind sets one field of a freshly made Fault: silent and badCrc are flags, while late
    // sets delayMs, trickle gapMs, status the status and short dataBytes from VALUE.
    if (kind == QLatin1String("silent"))
        fault.silent = true;
    else if (kind == QLatin1String("late"))
        fault.delayMs = int(value);
    else if (kind == QLatin1String("trickle"))
        fault.gapMs = int(value);
    else if (kind == QLatin1String("badcrc"))
        fault.badCrc = true;
    else if (kind == QLatin1String("status"))
        fault.status = int(value);
    else if (kind == QLatin1String("short"))
        fault.dataBytes = int(value);
    else
        return error(QStringLiteral("unknown fault"));
    peer->connector().setFault(command, fault);
    return kOk;
}

// Parses CMD|next:N KIND [VALUE] into one router fault, aimed either at a command byte or, with
// next:N, at setNextFaults.
QString ClubPeerConsole::routerFault(const QStringList &words)
{
    static const QHash<QString, ClubPortPeer::Fault::Kind> kinds{
        {QStringLiteral("refuse"), ClubPortPeer::Fault::Refuse},   {QStringLiteral("silence"), ClubPortPeer::Fault::Silence},
        {QStringLiteral("late"), ClubPortPeer::Fault::Late},       {QStringLiteral("echo"), ClubPortPeer::Fault::WrongEcho},
        {QStringLiteral("badsum"), ClubPortPeer::Fault::BadSum},   {QStringLiteral("cut"), ClubPortPeer::Fault::CutOff},
        {QStringLiteral("start"), ClubPortPeer::Fault::WrongStart}, {QStringLiteral("raw"), ClubPortPeer::Fault::Raw},
        {QStringLiteral("none"), ClubPortPeer::Fault::None}};
    // Kind names must match exactly. none is one of them and is passed on like any other kind.
    if (words.size() < 3 || !kinds.contains(words[2]))
        return error(QStringLiteral("fault CMD|next:N KIND [VALUE]"));
    ClubPortPeer::Fault fault;
    fault.kind = kinds.value(words[2]);
    qint64 value = 0;
    // raw takes its VALUE as hex bytes. Every other kind takes a number, and a VALUE that does not
    // parse is ignored, leaving the Fault's default value.
    if (fault.kind == ClubPortPeer::Fault::Raw)
        fault.raw = words.size() > 3 ? hexBytes(words[3]) : QByteArray();
    else if (words.size() > 3 && number(words[3], &value))
        fault.value = int(value);
    qint64 target = 0;
    // next:N needs a number after the colon, so next:3 gives 3. "next:x" fails here and then fails
    // again as a command byte below.
    if (words[1].startsWith(QLatin1String("next:")) && number(words[1].mid(5), &target)) {
        peer->setNextFaults(int(target), fault);
        return kOk;
    }
    if (!number(words[1], &target))
        return error(QStringLiteral("bad command byte"));
    // The command byte is truncated to 8 bits, so 0x154 targets 0x54.
    peer->setCommandFault(quint8(target), fault);
    return kOk;
}

// *handled starts true and is cleared only at the end, so every branch that returns early counts
// as handled, including its error answers.
QString ClubPeerConsole::routerState(const QString &verb, const QStringList &words, bool *handled)
{
    ClubRouter &router = peer->router();
    qint64 a = 0;
    *handled = true;
    if (verb == QLatin1String("router-ring") && words.size() >= 2) {
        // none takes the ring away; any other word must be exactly 4 hex bytes, for example
        // 01020304.
        if (words[1] == QLatin1String("none")) {
            router.takeRingAway();
            return kOk;
        }
        const QByteArray ring = hexBytes(words[1]);
        if (ring.size() != 4)
            return error(QStringLiteral("a ring number is 4 bytes"));
        // As with ring, a third word that is not a number falls back to the ring memory's random
        // number.
        router.presentRing(ring, quint8(words.size() > 2 && number(words[2], &a) ? a : randomOf(words[1])));
        return kOk;
    }
    if (verb == QLatin1String("router-clock")) {
        // With no argument the router clock is shown in ISO 8601 form, in UTC.
        if (words.size() == 1)
            return QStringLiteral("clock ")
                + QDateTime::fromMSecsSinceEpoch(router.clock(), Qt::UTC).toString(Qt::ISODate);
        // Fields read from text without a zone are then taken as UTC, so 2026-01-02T03:04:05 sets
        // 03:04:05 UTC.
        QDateTime time = QDateTime::fromString(words[1], Qt::ISODate);
        time.setTimeSpec(Qt::UTC);
        if (!time.isValid())
            return error(QStringLiteral("router-clock YYYY-MM-DDThh:mm:ss"));
        router.setClock(time.toMSecsSinceEpoch());
        return kOk;
    }
    if (verb == QLatin1String("router-hour") && words.size() == 2) {
        // Any word other than on clears the flag.
        router.setOneHourFlag(words[1] == QLatin1String("on"));
        return kOk;
    }
    if (verb == QLatin1String("router-status") && words.size() == 2 && number(words[1], &a)) {
        router.setTimeStatus(quint8(a));
        return kOk;
    }
    if (verb == QLatin1String("router-id") && words.size() == 2) {
        // setRouterId fits the bytes to four, so a shorter id is padded with zeros and a longer
        // one is cut.
        router.setRouterId(hexBytes(words[1]));
        return kOk;
    }
    // The code must be a number; the key is hex bytes of any length.
    if (verb == QLatin1String("router-auth") && words.size() == 3 && number(words[1], &a)) {
        router.setAuthorisation(quint8(a), hexBytes(words[2]));
        return kOk;
    }
    qint64 status = 0;
    // Only the two printer addresses are accepted; a status of 0 makes that printer accept again.
    if (verb == QLatin1String("printer") && words.size() == 3 && number(words[1], &a) && number(words[2], &status)) {
        if (a != ClubRouter::kPrinter && a != ClubRouter::kSecondPrinter)
            return error(QStringLiteral("the printers are 0x54 and 0x22"));
        router.setPrinterRefusal(quint8(a), quint8(status));
        return kOk;
    }
    if (verb == QLatin1String("printed")) {
        QStringList lines = router.printedLines();
        // printedLines marks each form feed with a line that is exactly a form feed; only such
        // lines are replaced by a visible marker.
        lines.replaceInStrings(QRegularExpression(QStringLiteral("^\\f$")), QStringLiteral("---- form feed ----"));
        // The count line comes first, so the reader knows how many lines follow: "printed 2" and
        // then two lines.
        return (QStringList{QStringLiteral("printed %1").arg(lines.size())} + lines).join(QLatin1Char('\n'));
    }
    *handled = false;
    // Not a router-state verb: the caller ignores this empty answer because handled is false.
    return QString();
}
