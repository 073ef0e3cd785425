/*
 * Checks and cleans settings before they are placed inside AT commands or the HTTP head. Each
 * check returns true when the value fits, and otherwise logs the field name and the broken rule
 * through refuse and returns false. apnSetting turns the rule that apnFault reports into that
 * logged refusal, and withoutControls strips characters instead of refusing. Nothing is kept
 * between calls.
 */
#include "gsm/attext.h"

#include "core/servicefactory.h"

#include <QString>
#include <QStringList>

namespace {

constexpr int kMaxPort = 65535;
// Five digits keep toInt well within int range, so the range test below sees the real value.
constexpr int kMaxPortDigits = 5;
constexpr int kApnParts = 3;
constexpr int kMinOperatorDigits = 5;
constexpr int kMaxOperatorDigits = 6;

// Only ASCII control codes and DEL count; bytes from 0x80 up pass every check that uses this.
bool isControl(uchar c)
{
    return c < 0x20 || c == 0x7F;
}

// Always false, so that a check can end with "return refuse(...)".
bool refuse(const char *field, const char *why)
{
    ServiceFactory::debug(QStringLiteral("Refused %1: %2").arg(QLatin1String(field), QLatin1String(why)));
    return false;
}

} // namespace

bool AtText::quotable(const char *field, const QByteArray &value)
{
    for (char c : value) {
        if (c == '"' || isControl(uchar(c)))
            return refuse(field, "quote or control character");
    }
    return true;
}

bool AtText::validPort(const char *field, const QByteArray &value)
{
    bool digits = !value.isEmpty() && value.size() <= kMaxPortDigits;
    for (char c : value)
        digits = digits && c >= '0' && c <= '9';
    // An empty, too long or non-digit value becomes 0 and fails the range test: "0" and "+1" give
    // 0, and "65536" gives 65536, which is above kMaxPort.
    const int number = digits ? value.toInt() : 0;
    if (number < 1 || number > kMaxPort)
        return refuse(field, "not a port number");
    return true;
}

bool AtText::httpToken(const char *field, const QByteArray &value)
{
    for (char c : value) {
        if (c == ' ' || isControl(uchar(c)))
            return refuse(field, "blank or control character");
    }
    return true;
}

QByteArray AtText::withoutControls(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char c : text) {
        if (!isControl(uchar(c)))
            out.append(c);
    }
    // The size difference is how many control characters were removed.
    if (out.size() != text.size())
        ServiceFactory::debug(QStringLiteral("SMS text: %1 control characters removed").arg(text.size() - out.size()));
    return out;
}

bool AtText::apnSetting(const QString &value)
{
    switch (apnFault(value)) {
    case ApnFault::None:
        return true;
    case ApnFault::Characters:
        return refuse("APN", "not printable ASCII or a quote");
    case ApnFault::NameTooLong:
        return refuse("APN", "name too long");
    case ApnFault::UserTooLong:
        return refuse("APN", "user or password too long");
    }
    // Reached only for a value outside the enum.
    return false;
}

AtText::ApnFault AtText::apnFault(const QString &value)
{
    for (const QChar c : value) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == QLatin1Char('"'))
            return ApnFault::Characters;
    }
    // Split as the modem service splits it: three parts or more are name,
    // user and password (the rest unused); fewer are the name alone.
    const QStringList parts = value.split(QLatin1Char(','));
    // "net,user,pw,x" checks "net", "user" and "pw" and ignores "x". "net,user" has two parts, so
    // the whole string counts as the name (8 characters).
    const bool withUser = parts.size() >= kApnParts;
    if ((withUser ? parts.at(0) : value).size() > kMaxApnChars)
        return ApnFault::NameTooLong;
    if (withUser && (parts.at(1).size() > kMaxApnUserChars || parts.at(2).size() > kMaxApnUserChars))
        return ApnFault::UserTooLong;
    return ApnFault::None;
}

bool AtText::operatorCode(const QString &value)
{
    if (value.isEmpty())
        return true;
    if (value.size() < kMinOperatorDigits || value.size() > kMaxOperatorDigits)
        return refuse("operator code", "not 5 or 6 digits");
    for (const QChar c : value) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return refuse("operator code", "not 5 or 6 digits");
    }
    return true;
}

bool AtText::phoneNumber(const QString &value)
{
    // Only one leading '+' is stripped: "+" alone is refused as empty, and "++1" fails the digit
    // loop.
    const QString digits = value.startsWith(QLatin1Char('+')) ? value.mid(1) : value;
    if (digits.isEmpty() || digits.size() > kMaxPhoneDigits)
        return refuse("phone number", "not 1 to 20 digits");
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return refuse("phone number", "not a digit after an optional '+'");
    }
    return true;
}
