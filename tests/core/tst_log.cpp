/*
 * Exercises Log through its public calls only: code-to-name lookup, the translated name, keyed
 * field access with the piece split, and the display text. init and cleanup share one piece of
 * global state, the UTC time zone, which every expected time string in toDisplayText_data depends
 * on. The translator cases install the catalogue, read all texts, then remove it before comparing,
 * so the rest of the run sees English again.
 */
#include "core/log.h"
#include "core/utc.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <climits>

// The event-log entry: type names (English and translated), keyed fields
// with the five pieces the PC link reads, and the display text with its
// local times.
class TestLog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void getTypeString_data();
    void getTypeString();
    void getTypeText_translatedTypeStringNot();
    void pieces_data();
    void pieces();
    void fields_haveTheirTypes();
    void fields_unknownOrOtherCase_areInvalidAndIgnored();
    void fields_repeatedKeyAndMaps();
    void toDisplayText_data();
    void toDisplayText();
    void toDisplayText_translatedFormat();
};

namespace {

Log makeLog(int type, const QString &info)
{
    Log log;
    log.logType = type;
    log.logInfo = info;
    return log;
}

} // namespace

void TestLog::init()
{
    // 28800 s is UTC+8, so 1700000000000 ms (22:13:20 UTC on 14/11/2023) is expected as 15/11/2023
    // 06:13:20, and time 0 as 01/01/1970 08:00:00.
    UTC::setTimeZone(28800);
}

void TestLog::cleanup()
{
    // Back to zone 0 so the shifted zone does not leak into cases run after this object.
    UTC::setTimeZone(0);
}

void TestLog::getTypeString_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    // Indexed by type code 0 to 19; codes without a name expect the fallback spelled exactly as
    // getTypeString returns it.
    const char *const names[] = {"Unknow", "Pigeon Back", "Internet Upload", "SMS Upload",
                                 "Power on", "Time Verify", "Mark", "Unknow", "Unknow",
                                 "Unassignment", "Unknow", "Delete Race", "Unknow",
                                 "Modify Params", "SMS Notify", "Power off", "Mark Upload",
                                 "Close Upload", "Assignment", "Unknow"};
    for (int code = 0; code <= 19; ++code)
        QTest::addRow("code %d", code) << code << QString::fromLatin1(names[code]);
    // Values outside 0..19 on both sides, down to INT_MIN, all expect the fallback name.
    QTest::newRow("negative") << -1 << QStringLiteral("Unknow");
    QTest::newRow("large") << 256 << QStringLiteral("Unknow");
    QTest::newRow("smallest int") << INT_MIN << QStringLiteral("Unknow");
}

void TestLog::getTypeString()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(makeLog(type, QString()).getTypeString(), name);
}

// The screens show the name in the fancier's language; the English name
// stays what it is, and a name the catalogue lacks shows in English.
void TestLog::getTypeText_translatedTypeStringNot()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/commonresource_test.qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QStringList shown = {makeLog(1, QString()).getTypeText(), makeLog(7, QString()).getTypeText(),
                               makeLog(4, QString()).getTypeText(), makeLog(1, QString()).getTypeString()};
    // Removed before the compare: a failing QCOMPARE returns at once and would otherwise leave the
    // translator installed for later cases.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, (QStringList{"Taube heim", "Unbekannt", "Power on", "Pigeon Back"}));
}

void TestLog::pieces_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("sizes");
    // Pieces hold 150 characters each: 150 still fits one piece, 151 spills one character into the
    // second, and 700 = 4 × 150 + 100 fills all five.
    QTest::newRow("empty") << 0 << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("149") << 149 << QList<int>{149, 0, 0, 0, 0};
    QTest::newRow("150") << 150 << QList<int>{150, 0, 0, 0, 0};
    QTest::newRow("151") << 151 << QList<int>{150, 1, 0, 0, 0};
    QTest::newRow("700") << 700 << QList<int>{150, 150, 150, 150, 100};
}

void TestLog::pieces()
{
    QFETCH(int, length);
    QFETCH(QList<int>, sizes);
    QString info;
    for (int i = 0; i < length; ++i)
        info += QChar(i % 3 == 0 ? u'é' : QChar(u'a' + i % 26)); // characters, not bytes
    Log log = makeLog(1, info);
    QString joined;
    for (int piece = 0; piece < 5; ++piece) {
        // Keys run logInfo0 to logInfo4; the sizes must sum back to the full length.
        const QVariant value = log.getField(QStringLiteral("logInfo%1").arg(piece));
        QCOMPARE(value.typeId(), int(QMetaType::QString));
        QVERIFY(!value.toString().isNull()); // stored and sent as a text, never NULL
        QCOMPARE(value.toString().size(), sizes.at(piece));
        joined += value.toString();
    }
    // Joining the pieces must give back the text unchanged, so no character is lost or doubled at
    // a boundary.
    QCOMPARE(joined, info);
    // infoLen counts characters, so for 700 it stays 700 although the 'é' characters take two
    // bytes each in UTF-8.
    QCOMPARE(log.getField(QStringLiteral("infoLen")), QVariant(length));
    QCOMPARE(log.getField(QStringLiteral("logInfo")).toString(), info);
}

void TestLog::fields_haveTheirTypes()
{
    Log log;
    // 8589934592 is 2^33, past the 32-bit range; given as a text it must come back as a LongLong
    // with the full value, not truncated.
    log.setField(QStringLiteral("logId"), QVariant(QStringLiteral("8589934592")));
    log.setField(QStringLiteral("logType"), 5);
    log.setField(QStringLiteral("logTime"), qint64(1700000000000));
    log.setField(QStringLiteral("logInfo"), QStringLiteral("{}"));
    // Each key paired with the QVariant type and value getField must return; infoLen is never set
    // and must be derived from "{}", giving 2.
    const struct {
        const char *key;
        QMetaType::Type type;
        QVariant value;
    } expected[] = {
        {"logId", QMetaType::LongLong, QVariant(qint64(8589934592))},
        {"logType", QMetaType::Int, QVariant(5)},
        {"logTime", QMetaType::LongLong, QVariant(qint64(1700000000000))},
        {"logInfo", QMetaType::QString, QVariant(QStringLiteral("{}"))},
        {"infoLen", QMetaType::Int, QVariant(2)},
    };
    for (const auto &e : expected) {
        const QVariant value = log.getField(QLatin1String(e.key));
        QCOMPARE(value.typeId(), int(e.type));
        QCOMPARE(value, e.value);
    }
    // QVariant rules: a text that is no number gives 0.
    log.setField(QStringLiteral("logType"), QStringLiteral("abc"));
    QCOMPARE(log.logType, 0);
}

void TestLog::fields_unknownOrOtherCase_areInvalidAndIgnored()
{
    Log log = makeLog(4, QStringLiteral("{\"a\":1}"));
    log.logId = 7;
    const Log before = log;
    // Keys that differ only in case, piece indexes out of 0..4, the empty key and a name found
    // only inside the JSON text all read invalid; writing 99 to them must leave every field as the
    // copy in before holds it.
    for (const char *key : {"logid", "LogType", "logInfo5", "logInfo-1", "", "reason"}) {
        QVERIFY(!log.getField(QLatin1String(key)).isValid());
        log.setField(QLatin1String(key), 99);
    }
    QCOMPARE(log.logId, before.logId);
    QCOMPARE(log.logType, before.logType);
    QCOMPARE(log.logTime, before.logTime);
    QCOMPARE(log.logInfo, before.logInfo);
}

void TestLog::fields_repeatedKeyAndMaps()
{
    Log log = makeLog(6, QStringLiteral("x"));
    log.logId = 3;
    // The repeated logType collapses into one map entry; together with logId and the invalid
    // nothing that makes 3 entries.
    const QMap<QString, QVariant> fields = log.getFields(
        {QStringLiteral("logType"), QStringLiteral("logId"), QStringLiteral("logType"),
         QStringLiteral("nothing")});
    QCOMPARE(fields.size(), 3);
    QCOMPARE(fields.value(QStringLiteral("logType")), QVariant(6));
    QCOMPARE(fields.value(QStringLiteral("logId")), QVariant(qint64(3)));
    QVERIFY(!fields.value(QStringLiteral("nothing")).isValid());

    Log copy;
    // A full round trip through the map must rebuild id, type and text in a fresh Log.
    copy.setFields(log.getFields({QStringLiteral("logId"), QStringLiteral("logType"),
                                  QStringLiteral("logTime"), QStringLiteral("logInfo"),
                                  QStringLiteral("infoLen")}));
    QCOMPARE(copy.logId, qint64(3));
    QCOMPARE(copy.logType, 6);
    QCOMPARE(copy.logInfo, QStringLiteral("x"));
}

void TestLog::toDisplayText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("text");
    // Shown wherever a time is missing or unreadable: time 0 in the UTC+8 zone set by init.
    const QString epoch = QStringLiteral("01/01/1970 08:00:00");
    const QString both = QStringLiteral("{\"newTime\":1700000061000,\"oldTime\":1700000000000}");
    // Type 5 shows old --> new; newTime is 61 000 ms later, so 06:13:20 becomes 06:14:21.
    QTest::newRow("time verify")
        << 5 << both << both + QStringLiteral("\n15/11/2023 06:13:20 --> 15/11/2023 06:14:21");
    const QString oldOnly = QStringLiteral("{\"oldTime\":1700000000000,\"source\":\"GSM\"}");
    // Without newTime the right side reads 0 and shows as the epoch.
    QTest::newRow("time verify without newTime")
        << 5 << oldOnly << oldOnly + QStringLiteral("\n15/11/2023 06:13:20 --> ") + epoch;
    const QString race = QStringLiteral("{\"liberTime\":1700000000000,\"raceCode\":\"R1\"}");
    QTest::newRow("deleted race")
        << 11 << race << race + QStringLiteral("\nliberTime:15/11/2023 06:13:20");
    // Other types append only the newline, even when the JSON holds times.
    QTest::newRow("another type") << 1 << both << both + QStringLiteral("\n");
    QTest::newRow("empty text, time verify")
        << 5 << QString() << QStringLiteral("\n") + epoch + QStringLiteral(" --> ") + epoch;
    // Text that is not JSON, or JSON that is not an object, leaves every time at 0.
    QTest::newRow("not JSON") << 5 << QStringLiteral("{oops") << QStringLiteral("{oops\n")
                                  + epoch + QStringLiteral(" --> ") + epoch;
    QTest::newRow("JSON but no object") << 11 << QStringLiteral("[1,2]")
                                        << QStringLiteral("[1,2]\nliberTime:") + epoch;
    // 4294967296000 ms is 2^32 seconds, 07/02/2106 06:28:16 UTC, shown as 14:28:16 here, so the
    // time must not wrap at 32 bits.
    QTest::newRow("time beyond 32 bits")
        << 11 << QStringLiteral("{\"liberTime\":4294967296000}")
        << QStringLiteral("{\"liberTime\":4294967296000}\nliberTime:07/02/2106 14:28:16");
    // A time given as a JSON string is not parsed as a number and reads 0.
    QTest::newRow("time as text reads 0")
        << 11 << QStringLiteral("{\"liberTime\":\"1700000000000\"}")
        << QStringLiteral("{\"liberTime\":\"1700000000000\"}\nliberTime:") + epoch;
}

void TestLog::toDisplayText()
{
    QFETCH(int, type);
    QFETCH(QString, info);
    QFETCH(QString, text);
    QCOMPARE(makeLog(type, info).toDisplayText(), text);
}

void TestLog::toDisplayText_translatedFormat()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/commonresource_test.qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString info = QStringLiteral("{\"newTime\":1700000061000,\"oldTime\":1700000000000}");
    const QString shown = makeLog(5, info).toDisplayText();
    QCoreApplication::removeTranslator(&translator);
    // The date layout itself comes from the catalogue: the same instants as the time verify row,
    // in another order and separators.
    QCOMPARE(shown, info + QStringLiteral("\n2023-11-15 06.13.20 --> 2023-11-15 06.14.21"));
}

QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
