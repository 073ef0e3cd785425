/*
 * Turns one typed command line into calls on a PcPeer and returns one line of answer text. execute
 * splits the line into words and chooses a branch by the lowered first word. Before any request
 * that carries data, tooLongForAFrame checks that the data and its tag fit one frame; if they do
 * not, it returns the refusal and the peer is never called. describe renders a binary answer as an
 * error or as a status with hex data, and checks a JSON reply for receipt, then status, then tag.
 * The info command feeds the learned system id back into the peer, so a later auth signs with it.
 */
#include "pcpeerconsole.h"

#include "pcpeer.h"

#include <QRandomGenerator>
#include <QStringList>

namespace {

const QString kOk = QStringLiteral("ok");

QString error(const QString &text)
{
    return QStringLiteral("error: ") + text;
}

QString hex(const QByteArray &bytes)
{
    // Upper-case hex with no separators: the bytes 0x0A 0xFF give "0AFF".
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// A binary answer in one line: its status and its data as hex.
QString describe(const PcPeer::Answer &answer)
{
    // Receipt is checked before the check byte, so a missing answer is never reported as a bad
    // sum.
    if (!answer.received)
        return error(QStringLiteral("no answer"));
    if (!answer.sumOk)
        return error(QStringLiteral("bad check byte"));
    return QStringLiteral("status %1 data %2").arg(answer.status).arg(hex(answer.data));
}

QString describe(const PcPeer::JsonReply &reply)
{
    // The tag and text are looked at only for a received answer with status 0; anything else is
    // reported as its binary answer.
    if (!reply.answer.received || reply.answer.status != 0)
        return describe(reply.answer);
    if (!reply.tagOk)
        return error(QStringLiteral("bad tag on ")) + QString::fromUtf8(reply.text);
    return QString::fromUtf8(reply.text);
}

QString describeCall(const PcPeer::JsonReply &reply)
{
    // This differs from describe only for a missing answer, which gives a plain "no answer"
    // without the "error: " prefix.
    if (!reply.answer.received)
        return QStringLiteral("no answer");
    return describe(reply);
}

// A request whose data passes what one frame holds is not sent: its length
// byte would wrap, and the clock would read a shorter frame with a wrong
// check byte. Null when the data fits.
QString tooLongForAFrame(qsizetype dataBytes, const QString &what)
{
    // The limit is inclusive, so exactly kMaxRequestDataBytes is still sent. The null result, not
    // merely an empty one, is what callers test with isNull().
    if (dataBytes <= PcPeer::kMaxRequestDataBytes)
        return QString();
    return error(QStringLiteral("%1 takes %2 data bytes, one frame holds at most %3; nothing sent")
                     .arg(what)
                     .arg(dataBytes)
                     .arg(PcPeer::kMaxRequestDataBytes));
}

// The rest of the line after the first `words` words, spaces kept.
QString restOf(const QString &line, int words)
{
    // Each round drops one word and the spaces after it, while runs of spaces inside the rest
    // stay. For "tip  hello  world" with one word, the first space is at 3 and the rest is "hello
    // world". A line with fewer words than asked gives an empty text.
    QString rest = line.trimmed();
    for (int i = 0; i < words; ++i) {
        const int space = rest.indexOf(QLatin1Char(' '));
        rest = space < 0 ? QString() : rest.mid(space + 1).trimmed();
    }
    return rest;
}

} // namespace

// The console never deletes peer, so the peer must outlive every execute call.
PcPeerConsole::PcPeerConsole(PcPeer *pcPeer)
    : peer(pcPeer)
{
}

QString PcPeerConsole::help()
{
    return QStringLiteral(
        "commands (bytes as hex text):\n"
        "  sysid HEX            system id the PC believes (8 hex digits; default 00000000,\n"
        "                       then what info learns)\n"
        "  password [TEXT]      password the PC believes in force (none: empty)\n"
        "  auth [HEX]           authenticate (0xC1) with a 4-byte challenge (random if none)\n"
        "  info                 device information (0xC3): system id and loft number\n"
        "  init LOFT [PASSWORD] initialise the clock (0xC2); run auth and info first\n"
        "  tip TEXT             show a text on the clock (0xC4)\n"
        "  firmware             firmware identifier (0xC5)\n"
        "  module N             reader module mode (0xC6)\n"
        "  json TEXT            one JSON-RPC call (0xC0), written as given; one frame holds 251\n"
        "                       bytes of it (255 with its tag): a longer call is refused\n"
        "  faulty KIND TEXT     the same call sent badly; KIND: stop (half a frame), more (length\n"
        "                       counts bytes never sent), less, garble, badsum, noise (before the\n"
        "                       frame), late (500 ms before it), trickle (5 ms after each byte)\n"
        "  pacing on|off        real 9600-baud pacing of each byte\n"
        "  quit");
}

QString PcPeerConsole::execute(const QString &line, bool *quit)
{
    // Empty parts are skipped, so repeated spaces make no empty words. Where spacing matters,
    // restOf works on the raw line instead.
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QString();
    // Only the verb is case-insensitive; arguments keep their case, apart from the fault kind,
    // which is lowered when passed to faulty.
    const QString verb = words.first().toLower();
    if (verb == QLatin1String("quit")) {
        *quit = true;
        return kOk;
    }
    if (verb == QLatin1String("help"))
        return help();
    // A branch whose word count is wrong falls through to the unknown-command error, as "sysid"
    // alone does.
    if (verb == QLatin1String("sysid") && words.size() == 2) {
        peer->setSystemId(words[1]);
        return kOk;
    }
    if (verb == QLatin1String("password")) {
        // Inner spaces are kept, so a password may contain them; "password" alone sets an empty
        // one.
        peer->setPassword(restOf(line, 1));
        return kOk;
    }
    if (verb == QLatin1String("auth"))
        return authenticate(words);
    if (verb == QLatin1String("info")) {
        // The learned id is taken only from a received answer with status 0; otherwise the
        // believed id stays as it was.
        const PcPeer::Answer answer = peer->deviceInfo();
        if (!answer.received || answer.status != 0)
            return describe(answer);
        // A PC program signs its next authentication with the id the clock
        // gave, as it would after reading the device information.
        peer->setSystemId(hex(peer->learnedSystemId()));
        return QStringLiteral("sysid %1 loft %2").arg(hex(peer->learnedSystemId()), peer->learnedLoftNum());
    }
    if (verb == QLatin1String("init") && words.size() >= 2) {
        // Only the third word is the password, so here a password is cut at its first space,
        // unlike with the password command.
        const QString password = words.size() > 2 ? words[2] : QString();
        // The count is the loft's UTF-8 bytes, one extra byte, the password's bytes and the tag:
        // loft "12" with password "ab" counts 2 + 1 + 2 + kTagBytes.
        const QString refusal = tooLongForAFrame(
            words[1].toUtf8().size() + 1 + password.toUtf8().size() + PcPeer::kTagBytes,
            QStringLiteral("the initialisation with its tag"));
        return refusal.isNull() ? describe(peer->initialise(words[1], password)) : refusal;
    }
    if (verb == QLatin1String("tip") && words.size() >= 2) {
        // The tip is checked against the frame limit without a tag, unlike init and json.
        const QByteArray text = restOf(line, 1).toUtf8();
        const QString refusal = tooLongForAFrame(text.size(), QStringLiteral("the tip"));
        if (!refusal.isNull())
            return refusal;
        const QByteArray heard = peer->showTip(text);
        // No answer is expected, so any bytes heard back are reported as an error.
        return heard.isEmpty() ? kOk : error(QStringLiteral("unexpected answer ") + hex(heard));
    }
    if (verb == QLatin1String("firmware"))
        return describe(peer->firmware());
    if (verb == QLatin1String("module") && words.size() == 2)
        return describe(peer->moduleMode(QByteArray(1, char(words[1].toInt()))));
    if (verb == QLatin1String("json") && words.size() >= 2)
        return json(restOf(line, 1));
    if (verb == QLatin1String("faulty") && words.size() >= 3)
        return faulty(words[1].toLower(), restOf(line, 2));
    if (verb == QLatin1String("pacing") && words.size() == 2) {
        // Any word other than exactly "on", in that case, passes 0.
        peer->setPacing(words[1] == QLatin1String("on") ? PcPeer::kLineBaud : 0);
        return kOk;
    }
    return error(QStringLiteral("unknown command: ") + line.trimmed());
}

QString PcPeerConsole::authenticate(const QStringList &words)
{
    // fromHex skips characters that are not hex digits, and a given challenge is sent at whatever
    // length it parses to: "auth 0102" sends two bytes.
    QByteArray challenge = words.size() > 1 ? QByteArray::fromHex(words[1].toLatin1()) : QByteArray();
    // Without an argument, four bytes come from the global generator, so each plain auth uses a
    // fresh challenge.
    if (words.size() == 1) {
        challenge.resize(4);
        for (char &byte : challenge)
            byte = char(QRandomGenerator::global()->bounded(256));
    }
    const PcPeer::Answer answer = peer->authenticate(challenge);
    if (!answer.received || answer.status != 0)
        return describe(answer);
    // The session key is printed in both outcomes.
    if (peer->digestMatched())
        return QStringLiteral("auth ok key %1").arg(hex(peer->sessionKey()));
    // The clock signs with its system id and the loft's password (an empty
    // one until it has been asked for its information): a PC that believes
    // others cannot check the answer.
    return QStringLiteral("auth digest-mismatch key %1 (the clock signs with its system id and, once info "
                          "was asked, the loft's password; info learns the id, password sets the password)")
        .arg(hex(peer->sessionKey()));
}

QString PcPeerConsole::json(const QString &text)
{
    // The length is measured in UTF-8 bytes, so a non-ASCII character counts two or more.
    const QString refusal = callTooLong(text);
    return refusal.isNull() ? describeCall(peer->call(text.toUtf8())) : refusal;
}

QString PcPeerConsole::callTooLong(const QString &text)
{
    return tooLongForAFrame(text.toUtf8().size() + PcPeer::kTagBytes, QStringLiteral("the call with its tag"));
}

QString PcPeerConsole::faulty(const QString &kind, const QString &text)
{
    using Kind = PcPeer::Fault::Kind;
    // "late" holds the whole frame back by kLateMs, and "trickle" pauses kTrickleGapMs after each
    // byte; both still send a correct frame.
    constexpr int kLateMs = 500;
    constexpr int kTrickleGapMs = 5;
    // The table is built once, on first use. The two timing entries use Kind::None with a delay or
    // a gap; the other entries carry a kind and no timing.
    static const QList<QPair<QString, PcPeer::Fault>> kinds{
        {QStringLiteral("stop"), {Kind::StopMidFrame, 0, 0}},  {QStringLiteral("more"), {Kind::LengthClaimsMore, 0, 0}},
        {QStringLiteral("less"), {Kind::LengthClaimsLess, 0, 0}}, {QStringLiteral("garble"), {Kind::Garbled, 0, 0}},
        {QStringLiteral("badsum"), {Kind::BadSum, 0, 0}},       {QStringLiteral("noise"), {Kind::NoiseBefore, 0, 0}},
        {QStringLiteral("late"), {Kind::None, kLateMs, 0}},     {QStringLiteral("trickle"), {Kind::None, 0, kTrickleGapMs}},
    };
    // An unknown kind is refused after this search and before any length check, so its error takes
    // precedence over a too-long call.
    for (const auto &entry : kinds) {
        if (entry.first != kind)
            continue;
        // A fault is sent on a frame that is right to begin with.
        const QString refusal = callTooLong(text);
        return refusal.isNull() ? describeCall(peer->callFaulty(text.toUtf8(), entry.second)) : refusal;
    }
    return error(QStringLiteral("unknown fault: ") + kind);
}
