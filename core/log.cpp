#include "core/log.h"

#include "core/utc.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The PC link reads long details in five pieces of this many characters; the
// last piece takes the rest.
constexpr int kPieceChars = 150;
constexpr int kPieces = 5;
constexpr int kTimeVerify = 5;
constexpr int kDeleteRace = 11;

QString nonNull(const QString &text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// The names of the type codes, translated in the context "Log" for the
// screens; the English name is the code's fixed name.
const char *typeName(int type)
{
    // Each name labels one kind of entry in the event-log list of the
    // system and log screens.
    switch (type) {
    //: Event-log type (a list column of about 140 px, keep it short): a pigeon's arrival clocked at the loft (its ring read by the landing antenna).
    case 1: return QT_TRANSLATE_NOOP("Log", "Pigeon Back");
    //: Event-log type (a list column of about 140 px, keep it short): a pigeon's arrival sent to the server over the mobile data link.
    case 2: return QT_TRANSLATE_NOOP("Log", "Internet Upload");
    //: Event-log type (a list column of about 140 px, keep it short): a pigeon's arrival sent to the server by SMS.
    case 3: return QT_TRANSLATE_NOOP("Log", "SMS Upload");
    //: Event-log type (a list column of about 140 px, keep it short): the clock was switched on.
    case 4: return QT_TRANSLATE_NOOP("Log", "Power on");
    //: Event-log type (a list column of about 140 px, keep it short): the clock's time was set (by hand, from the mobile network or at basketing from the club system).
    case 5: return QT_TRANSLATE_NOOP("Log", "Time Verify");
    //: Event-log type (a list column of about 140 px, keep it short): a pigeon was basketed (marked) for a race at the club.
    case 6: return QT_TRANSLATE_NOOP("Log", "Mark");
    //: Event-log type (a list column of about 140 px, keep it short): an electronic ring was taken off a pigeon (unassigned).
    case 9: return QT_TRANSLATE_NOOP("Log", "Unassignment");
    //: Event-log type (a list column of about 140 px, keep it short): a race was deleted from the clock.
    case 11: return QT_TRANSLATE_NOOP("Log", "Delete Race");
    //: Event-log type (a list column of about 140 px, keep it short): the clock's communication settings (upload, SMS, server) were changed.
    case 13: return QT_TRANSLATE_NOOP("Log", "Modify Params");
    //: Event-log type (a list column of about 140 px, keep it short): an arrival notice was sent by SMS to a phone number of the notify list.
    case 14: return QT_TRANSLATE_NOOP("Log", "SMS Notify");
    //: Event-log type (a list column of about 140 px, keep it short): the clock was switched off.
    case 15: return QT_TRANSLATE_NOOP("Log", "Power off");
    //: Event-log type (a list column of about 140 px, keep it short): the basketing of a race was sent to the server.
    case 16: return QT_TRANSLATE_NOOP("Log", "Mark Upload");
    //: Event-log type (a list column of about 140 px, keep it short): a race was closed and its clock-off times sent to the server.
    case 17: return QT_TRANSLATE_NOOP("Log", "Close Upload");
    //: Event-log type (a list column of about 140 px, keep it short): an electronic ring was assigned to a pigeon.
    case 18: return QT_TRANSLATE_NOOP("Log", "Assignment");
    //: Event-log type (a list column of about 140 px) of an entry without a name of its own: "Unknown".
    default: return QT_TRANSLATE_NOOP("Log", "Unknow");
    }
}

} // namespace

Log::Log()
    : logInfo(QLatin1String(""))
{
}

QString Log::getTypeString() const
{
    return QString::fromLatin1(typeName(logType));
}

QString Log::getTypeText() const
{
    return QCoreApplication::translate("Log", typeName(logType));
}

QVariant Log::getField(const QString &key) const
{
    if (key == QLatin1String("logId"))
        return logId;
    if (key == QLatin1String("logType"))
        return logType;
    if (key == QLatin1String("logTime"))
        return logTime;
    if (key == QLatin1String("logInfo"))
        return logInfo;
    if (key == QLatin1String("infoLen"))
        return int(logInfo.size());
    for (int piece = 0; piece < kPieces; ++piece) {
        if (key != QLatin1String("logInfo") + QString::number(piece))
            continue;
        const int length = piece == kPieces - 1 ? -1 : kPieceChars;
        return nonNull(logInfo.mid(piece * kPieceChars, length));
    }
    return QVariant();
}

void Log::setField(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("logId"))
        logId = value.toLongLong();
    else if (key == QLatin1String("logType"))
        logType = value.toInt();
    else if (key == QLatin1String("logTime"))
        logTime = value.toLongLong();
    else if (key == QLatin1String("logInfo"))
        logInfo = value.toString();
}

QMap<QString, QVariant> Log::getFields(const QList<QString> &keys) const
{
    QMap<QString, QVariant> fields;
    for (const QString &key : keys)
        fields.insert(key, getField(key));
    return fields;
}

void Log::setFields(const QMap<QString, QVariant> &fields)
{
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        setField(it.key(), it.value());
}

QString Log::toDisplayText() const
{
    QJsonObject details;
    if (!logInfo.isEmpty())
        details = QJsonDocument::fromJson(logInfo.toUtf8()).object();
    QString text = logInfo + QLatin1Char('\n');
    const QString fmt = QCoreApplication::translate("CommonResource", "dd/MM/yyyy hh:mm:ss");
    // toInteger, not toInt: real times do not fit in 32 bits.
    if (logType == kTimeVerify) {
        text += UTC::format(details.value(QLatin1String("oldTime")).toInteger(), fmt)
            + QStringLiteral(" --> ")
            + UTC::format(details.value(QLatin1String("newTime")).toInteger(), fmt);
    } else if (logType == kDeleteRace) {
        text += QStringLiteral("liberTime:")
            + UTC::format(details.value(QLatin1String("liberTime")).toInteger(), fmt);
    }
    return text;
}
