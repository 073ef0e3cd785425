/*
 * Serves command 0xC0 as a JSON-RPC link whose requests and replies are JSON text followed by a
 * 4-byte tag, the first bytes of an MD5 over the text and sessionKey. cmdJsonMethod checks the tag
 * and parses the object, then keeps its id in requestId so that jsonResponseOK and
 * jsonResponseError echo it. It then finds the method by name in dispatch. The handlers read
 * parameters through fetchParam and answer through the two reply forms. queryLog fills the logs
 * list, which getLogInfo then reads by index, so a client must call queryLog first.
 */
#include "club/morlanslaver.h"

#include "core/jsonwriter.h"
#include "core/languages.h"
#include "core/log.h"
#include "core/servicefactory.h"
#include "core/vexexception.h"
#include "gsm/attext.h"
#include "storage/storage.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonParseError>

// The JSON-RPC service of command 0xC0: the tagged envelope, the two reply
// forms, parameters, dispatch, and the loft, parameter, log and GPS methods.
// The pigeon, race and record methods are in morlanslaver_data.cpp.

namespace {

constexpr quint8 kStatusBadLength = 0x50;
constexpr quint8 kStatusBadTag = 0x51;
// Length of the tag that ends every request and every reply.
constexpr int kTagBytes = 4;

constexpr int kCodeJson = 0x504;
constexpr int kCodeRefused = 0x500;
constexpr int kCodeIndex = 0x507;

// The userMode stored by an empty setParams, and the value getParams reports when none is stored.
constexpr int kDefaultUserMode = 2;
// Upper bound and fallback for queryLog's limit.
constexpr int kMaxLogs = 100;

const QString kParams = QStringLiteral("params");
const QString kMethod = QStringLiteral("method");
const QString kId = QStringLiteral("id");
const QString kCache = QStringLiteral("cache");
const QString kFields = QStringLiteral("fields");
const QString kUserMode = QStringLiteral("userMode");
const QString kGsmNet = QStringLiteral("gsmNet");
const QString kApn = QStringLiteral("apn");
const QString kLanguage = QStringLiteral("language");

// Settings that leave the database for an AT command or a file path are
// checked before anything is taken: the refusal text names the first bad one.
// A language must be one the clock offers, or it would speak and show none.
QString refusedLoftField(const QVariantMap &params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (it.key().compare(kApn, Qt::CaseInsensitive) == 0 && !AtText::apnSetting(it.value().toString()))
            return QStringLiteral("Invalid APN!");
        if (it.key().compare(kLanguage, Qt::CaseInsensitive) == 0
            && !Languages::isOffered(it.value().toString()))
            return QStringLiteral("Invalid language!");
    }
    // A null string means every setting passed, and setLoftInfo tests it with isNull.
    return QString();
}

} // namespace

QByteArray MorlanSlaverHandler::tagOf(const QByteArray &text) const
{
    // For a 10-byte body, the first 6 bytes are the text, and the tag is the first 4 bytes of
    // MD5(text + sessionKey), compared against the last 4.
    return QCryptographicHash::hash(text + sessionKey, QCryptographicHash::Md5).left(kTagBytes);
}

void MorlanSlaverHandler::jsonResponseOK(const MorlanRequestPacket &request, const QVariant &result)
{
    QVariantMap reply;
    if (!requestId.isNull())
        reply.insert(kId, requestId);
    // Replies with no result, such as those of the set and clear methods, therefore send
    // "result":null.
    reply.insert(QStringLiteral("result"), result); // an invalid value is written as null
    // The tag covers exactly the bytes that go out.
    const QByteArray text = JsonWriter::write(reply);
    responseOK(request, text + tagOf(text));
}

void MorlanSlaverHandler::jsonResponseError(const MorlanRequestPacket &request, int code, const QString &message)
{
    QVariantMap reply;
    // Unlike a failed envelope, this is still a successful packet: the error travels inside the
    // tagged JSON.
    reply.insert(QStringLiteral("error"), code);
    if (!requestId.isNull())
        reply.insert(kId, requestId);
    reply.insert(QStringLiteral("result"), message);
    const QByteArray text = JsonWriter::write(reply);
    responseOK(request, text + tagOf(text));
}

QVariantMap MorlanSlaverHandler::fetchParams(const QVariantMap &request)
{
    const auto params = request.constFind(kParams);
    if (params != request.constEnd())
        return params.value().typeId() == QMetaType::QVariantMap ? params.value().toMap() : QVariantMap();
    // Parameters may also stand beside the method.
    QVariantMap beside = request;
    beside.remove(kId);
    beside.remove(kMethod);
    return beside;
}

QVariant MorlanSlaverHandler::fetchParam(const QVariantMap &params, const QString &name)
{
    // Keys are visited in QVariantMap's case-sensitive ascending order, so if both "Fields" and
    // "fields" are sent, "Fields" is found first, because uppercase letters sort before lowercase
    // ones.
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return QVariant();
}

bool MorlanSlaverHandler::takeCacheFlag(QVariantMap &params)
{
    // An absent flag reads as false, which means "save".
    const bool cache = fetchParam(params, kCache).toBool();
    // Only the exact spelling is taken out; PC programs rely on it.
    params.remove(kCache);
    return cache;
}

void MorlanSlaverHandler::cmdJsonMethod(const MorlanRequestPacket &request)
{
    // Anything shorter than a tag cannot be split. Exactly 4 bytes gives empty text, which is
    // rejected as unparsable once the tag matches.
    if (request.data.size() < kTagBytes) {
        responseError(request, kStatusBadLength);
        return;
    }
    const QByteArray text = request.data.left(request.data.size() - kTagBytes);
    if (tagOf(text) != request.data.right(kTagBytes)) {
        responseError(request, kStatusBadTag);
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError || !(document.isObject() || document.isArray())) {
        jsonResponseError(request, kCodeJson, QStringLiteral("Json parse falied!"));
        return;
    }
    // An array is no request object: it reads as one without a method.
    const QVariantMap call = document.toVariant().toMap();
    const QVariant method = call.value(kMethod);
    if (method.isNull()) {
        jsonResponseError(request, kCodeJson, QStringLiteral("Method is null"));
        return;
    }
    const QVariant id = call.value(kId);
    // Set before dispatch so that every reply of the handler carries the caller's id. An id of
    // null is dropped from replies.
    requestId = id.isNull() ? QVariant() : id;
    QVariantMap params = fetchParams(call);
    try {
        // Handlers may throw. A VexException becomes an error reply with its own code and text,
        // while any other exception passes through.
        dispatch(request, method.toString(), params);
    } catch (const VexException &e) {
        jsonResponseError(request, e.getErrorCode(), e.getErrorMessage());
    }
}

void MorlanSlaverHandler::dispatch(const MorlanRequestPacket &request, const QString &method, QVariantMap &params)
{
    // Built once, on the first call. Names are matched case-insensitively in list order, and the
    // external name "queryRace" maps to queryRaces.
    static const QList<QPair<QString, Handler>> methods = {
        {QStringLiteral("getLoftInfo"), &MorlanSlaverHandler::getLoftInfo},
        {QStringLiteral("setLoftInfo"), &MorlanSlaverHandler::setLoftInfo},
        {QStringLiteral("setParams"), &MorlanSlaverHandler::setParams},
        {QStringLiteral("getParams"), &MorlanSlaverHandler::getParams},
        {QStringLiteral("savePigeon"), &MorlanSlaverHandler::savePigeon},
        {QStringLiteral("deletePigeon"), &MorlanSlaverHandler::deletePigeon},
        {QStringLiteral("queryPigeon"), &MorlanSlaverHandler::queryPigeon},
        {QStringLiteral("getPigeonInfo"), &MorlanSlaverHandler::getPigeonInfo},
        {QStringLiteral("saveRace"), &MorlanSlaverHandler::saveRace},
        {QStringLiteral("deleteRace"), &MorlanSlaverHandler::deleteRace},
        {QStringLiteral("queryRace"), &MorlanSlaverHandler::queryRaces},
        {QStringLiteral("getRaceInfo"), &MorlanSlaverHandler::getRaceInfo},
        {QStringLiteral("queryRaceRecord"), &MorlanSlaverHandler::queryRaceRecord},
        {QStringLiteral("queryRaceCode"), &MorlanSlaverHandler::queryRaceCode},
        {QStringLiteral("queryLog"), &MorlanSlaverHandler::queryLog},
        {QStringLiteral("getLogInfo"), &MorlanSlaverHandler::getLogInfo},
        {QStringLiteral("clearLog"), &MorlanSlaverHandler::clearLog},
        {QStringLiteral("adjustGpsUtc"), &MorlanSlaverHandler::adjustGpsUtc},
    };
    for (const auto &entry : methods) {
        if (entry.first.compare(method, Qt::CaseInsensitive) == 0) {
            (this->*entry.second)(request, params);
            return;
        }
    }
    // An unknown method gets no reply at all: PC programs probe with it.
}

void MorlanSlaverHandler::getLoftInfo(const MorlanRequestPacket &request, QVariantMap &params)
{
    // Loads the loft record on first use so that getField reads stored values. With no "fields",
    // the reply is an empty object.
    readLoftIfUnread();
    QVariantMap result;
    for (const QString &name : fetchParam(params, kFields).toStringList())
        result.insert(name, loftInfo.getField(name));
    jsonResponseOK(request, result);
}

void MorlanSlaverHandler::setLoftInfo(const MorlanRequestPacket &request, QVariantMap &params)
{
    // Checked before loading or changing anything, so a refused request leaves both the memory
    // copy and the database untouched.
    const QString refused = refusedLoftField(params);
    if (!refused.isNull()) {
        jsonResponseError(request, kCodeRefused, refused);
        return;
    }
    readLoftIfUnread();
    // With "cache" true, the fields change only the in-memory copy until a later call without the
    // flag saves it.
    const bool save = !takeCacheFlag(params);
    // QVariantMap iterates in ascending key order, as the fields are applied.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        loftInfo.setField(it.key(), it.value());
    if (save)
        Storage::instance()->saveLoftInfo(&loftInfo);
    jsonResponseOK(request, QVariant());
}

void MorlanSlaverHandler::setParams(const MorlanRequestPacket &request, QVariantMap &params)
{
    // The operator code is validated before any write, so a refusal changes nothing. Here keys
    // must match exactly, unlike with fetchParam.
    if (params.contains(kGsmNet) && !AtText::operatorCode(params.value(kGsmNet).toString())) {
        jsonResponseError(request, kCodeRefused, QStringLiteral("Invalid operator code!"));
        return;
    }
    // An empty call resets userMode to its default.
    if (params.isEmpty())
        ServiceFactory::setParamInt32(kUserMode, kDefaultUserMode);
    if (params.contains(kUserMode))
        ServiceFactory::setParamInt32(kUserMode, params.value(kUserMode).toInt());
    if (params.contains(kGsmNet))
        Storage::instance()->setParam(kGsmNet, params.value(kGsmNet).toString());
    jsonResponseOK(request, QVariant());
}

void MorlanSlaverHandler::getParams(const MorlanRequestPacket &request, QVariantMap &params)
{
    const QStringList fields = fetchParam(params, kFields).toStringList();
    QVariantMap result;
    // Without "fields", only userMode is returned. gsmNet is sent only when it is asked for.
    if (fields.isEmpty() || fields.contains(kUserMode))
        result.insert(kUserMode, ServiceFactory::getParamInt32(kUserMode, kDefaultUserMode));
    if (fields.contains(kGsmNet))
        result.insert(kGsmNet, Storage::instance()->getParam(kGsmNet));
    jsonResponseOK(request, result);
}

void MorlanSlaverHandler::queryLog(const MorlanRequestPacket &request, QVariantMap &params)
{
    int limit = fetchParam(params, QStringLiteral("limit")).toInt();
    // Zero, a negative or a missing limit, and anything above 100, all become 100. For example,
    // 250 becomes 100 and 30 stays 30.
    if (limit <= 0 || limit > kMaxLogs)
        limit = kMaxLogs;
    const int logId = fetchParam(params, QStringLiteral("logId")).toInt();
    // The list is kept for getLogInfo, and the reply gives only its size, which is the index range
    // the client may then ask for.
    logs = Storage::instance()->queryLogs(logId, limit, 0);
    jsonResponseOK(request, int(logs.size()));
}

void MorlanSlaverHandler::getLogInfo(const MorlanRequestPacket &request, QVariantMap &params)
{
    const int index = fetchParam(params, QStringLiteral("index")).toInt();
    // Valid indexes are 0 to size-1 of the last queryLog result. Before any query the list is
    // empty, so every index overflows.
    if (index < 0 || index >= logs.size()) {
        jsonResponseError(request, kCodeIndex, QStringLiteral("Index overflow!"));
        return;
    }
    QStringList fields = fetchParam(params, kFields).toStringList();
    // logInfo0 is the first 150 characters of the details. The client asks for logInfo1 to
    // logInfo4 for longer texts.
    if (fields.isEmpty())
        fields = QStringList{QStringLiteral("logId"), QStringLiteral("logType"), QStringLiteral("logTime"),
                             QStringLiteral("logInfo0")};
    jsonResponseOK(request, QVariantMap(logs.at(index)->getFields(fields)));
}

void MorlanSlaverHandler::clearLog(const MorlanRequestPacket &request, QVariantMap &params)
{
    // A missing count is passed on as 0.
    Storage::instance()->clearLogs(fetchParam(params, QStringLiteral("count")).toInt());
    jsonResponseOK(request, QVariant());
}

void MorlanSlaverHandler::adjustGpsUtc(const MorlanRequestPacket &request, QVariantMap &params)
{
    // A missing offset reads as 0, which both stores and applies a zero adjustment.
    const int offset = fetchParam(params, QStringLiteral("offset")).toInt();
    // Stored first: a failed store is answered as an error and leaves the
    // modem's adjustment as it was.
    ServiceFactory::setParamInt32(QStringLiteral("GPS_UTC_ADJUST"), offset);
    ServiceFactory::GPS_UTC_ADJUST = offset;
    jsonResponseOK(request, QVariant());
}
