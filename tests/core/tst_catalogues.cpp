#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

namespace {

constexpr int kLupdateLimitMs = 60000;
constexpr int kShownProblems = 60;

// The system screen's language codes and the locale each catalogue names.
const QList<QPair<QString, QString>> &languages()
{
    static const QList<QPair<QString, QString>> list = {
        {"EN", "en"}, {"CZ", "cs"}, {"DE", "de"}, {"ES", "es"}, {"FR", "fr"}, {"NL", "nl"}, {"PL", "pl"},
        {"PT", "pt"}, {"RO", "ro"}, {"RU", "ru"}, {"SK", "sk"}, {"IT", "it"}, {"UA", "uk"}, {"HU", "hu"},
        {"JP", "ja"}, {"TH", "th"}, {"TW", "zh_TW"}, {"CN", "zh_CN"}, {"AZ", "ar"}};
    return list;
}

const QStringList kSourceFolders = {"core", "storage", "device", "race", "gsm", "club", "print", "ui"};

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString comment;    // the comment for translators the sources give
    bool finished = false;
};

struct Catalogue
{
    QString language;
    QList<Message> messages;
    QString error;
};

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("extracomment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            message.finished = type.isEmpty() && !message.translation.isEmpty();
            catalogue.messages << message;
        }
    }
    if (xml.hasError())
        catalogue.error = xml.errorString();
    return catalogue;
}

QString quoted(const Message &m)
{
    return QStringLiteral("[%1] \"%2\"").arg(m.context, QString(m.source).replace(QLatin1Char('\n'), QLatin1String("\\n")));
}

// %1..%9, each as often as the source has it.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression arg(QStringLiteral("%[1-9]"));
    QStringList found;
    for (auto it = arg.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// The fields of a date-time pattern ("dd", "MM", "yyyy", ...), sorted.
QStringList dateFields(const QString &pattern)
{
    static const QRegularExpression field(QStringLiteral("d+|M+|y+|h+|H+|m+|s+|z+|AP|ap"));
    QStringList found;
    for (auto it = field.globalMatch(pattern); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// Where a printed line has its column bars.
QList<int> barsOf(const QString &line)
{
    QList<int> at;
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) == QLatin1Char('|'))
            at << i;
    }
    return at;
}

bool isDatePattern(const Message &m)
{
    return m.context == QLatin1String("CommonResource") && !dateFields(m.source).isEmpty()
        && m.source.contains(QLatin1String("dd"));
}

// What a finished translation must keep of its source: the placeholders,
// the blanks and line breaks at either end that the code joins texts with,
// a date pattern's fields and width, the printer's character set, the width
// and columns of a printed table line, the width of a padded printed piece,
// Qt's layout-direction word, and that a Chinese source text is
// translated.
QStringList keptProblems(const Message &m, const QString &locale)
{
    QStringList problems;
    const QString &s = m.source;
    const QString &t = m.translation;
    if (placeholders(s) != placeholders(t))
        problems << QStringLiteral("placeholders differ");
    for (const QChar c : {QChar(' '), QChar('\n')}) {
        if (s.startsWith(c) != t.startsWith(c) || s.endsWith(c) != t.endsWith(c))
            problems << QStringLiteral("leading or trailing %1 differs").arg(c == QLatin1Char(' ') ? "blank" : "line break");
    }
    if (isDatePattern(m) && dateFields(s) != dateFields(t))
        problems << QStringLiteral("date fields differ: \"%1\"").arg(t);
    // The printed lists give a time the pattern's width.
    if (isDatePattern(m) && s.size() != t.size())
        problems << QStringLiteral("pattern \"%1\" is %2 characters, not %3").arg(t).arg(t.size()).arg(s.size());
    if (m.context == QLatin1String("ReportPrinter")) {
        for (const QChar c : t) {
            if (c.unicode() > 0xFF) {
                problems << QStringLiteral("the printer has no character '%1'").arg(c);
                break;
            }
        }
        const bool padded = s.startsWith(QLatin1Char(' ')) && s.endsWith(QLatin1Char(' '));
        if (s.contains(QLatin1Char('|')) && s.size() != t.size())
            problems << QStringLiteral("printed line width %1, not %2").arg(t.size()).arg(s.size());
        // A column head keeps its columns, so the values under it stay whole.
        else if (s.contains(QLatin1Char('|')) && barsOf(s) != barsOf(t))
            problems << QStringLiteral("the \"|\" columns moved: \"%1\"").arg(t);
        // Padded at both ends, a printed text is a piece of fixed width: a
        // title, a sex mark in its column.
        else if (padded && s.size() != t.size())
            problems << QStringLiteral("printed piece width %1, not %2").arg(t.size()).arg(s.size());
    }
    // A few service screens have Chinese source texts: only the Chinese
    // catalogue may show them as they are.
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    if (locale != QLatin1String("zh_CN") && s.contains(han) && t == s)
        problems << QStringLiteral("shows the Chinese source text");
    if (m.context == QLatin1String("QGuiApplication") && s == QLatin1String("QT_LAYOUT_DIRECTION")) {
        const QString direction = locale == QLatin1String("ar") ? QStringLiteral("RTL") : QStringLiteral("LTR");
        if (t != direction)
            problems << QStringLiteral("is \"%1\", not \"%2\"").arg(t, direction);
    }
    return problems;
}

} // namespace

// The catalogues never fall behind the sources: a copy of each is brought
// up to date by lupdate exactly as scripts/update-translations.sh does, and
// every text of the sources must then be in it, finished, with the sources'
// comment for translators and keeping what the code relies on. Each problem
// is named with its language, context and text. BRELLIUM_CATALOGUES
// ("EN DE TH") limits the languages checked.
class TestCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void catalogue_data();
    void catalogue();

private:
    std::unique_ptr<QTemporaryDir> copies;
};

void TestCatalogues::initTestCase()
{
    copies = std::make_unique<QTemporaryDir>();
    QVERIFY(copies->isValid());
}

void TestCatalogues::catalogue_data()
{
    QTest::addColumn<QString>("locale");
    const QStringList only = qEnvironmentVariable("BRELLIUM_CATALOGUES")
                                 .split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
    for (const auto &[code, locale] : languages()) {
        if (only.isEmpty() || only.contains(code))
            QTest::newRow(qPrintable(code)) << locale;
    }
}

void TestCatalogues::catalogue()
{
    QFETCH(QString, locale);
    const QString code = QString::fromLatin1(QTest::currentDataTag());
    const QString sourceDir = QStringLiteral(BRELLIUM_SOURCE_DIR);
    const QString original = sourceDir + QStringLiteral("/resource/translations/") + code + QStringLiteral(".ts");
    if (!QFile::exists(original))
        QFAIL(qPrintable(code + QStringLiteral(": no catalogue ") + original));
    const Catalogue before = readCatalogue(original);
    QVERIFY2(before.error.isEmpty(), qPrintable(code + QStringLiteral(": ") + before.error));
    QCOMPARE(before.language, locale);

    const QString copy = copies->filePath(code + QStringLiteral(".ts"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(original, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.setWorkingDirectory(sourceDir);
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args{"-silent", "-no-obsolete", "-locations", "none", "-I", ".", "-source-language", "en",
                     "-target-language", locale};
    args << kSourceFolders << "-ts" << copy;
    lupdate.start(QStringLiteral(LUPDATE_PATH), args);
    QVERIFY2(lupdate.waitForFinished(kLupdateLimitMs), "lupdate did not end");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    const Catalogue after = readCatalogue(copy);
    QVERIFY2(after.error.isEmpty(), qPrintable(after.error));
    // Each text with the comment for translators the catalogue holds: a
    // translator reads the sources' comment there, so it must be the current one.
    QHash<QString, QString> known;
    for (const Message &m : before.messages)
        known.insert(m.context + QChar(0) + m.source, m.comment);
    QStringList problems;
    for (const Message &m : after.messages) {
        const auto held = known.constFind(m.context + QChar(0) + m.source);
        if (held == known.cend())
            problems << QStringLiteral("%1: missing %2").arg(code, quoted(m));
        else if (!m.finished)
            problems << QStringLiteral("%1: unfinished %2").arg(code, quoted(m));
        else if (*held != m.comment)
            problems << QStringLiteral("%1: %2: the comment for translators is not the sources' one").arg(code, quoted(m));
        else
            for (const QString &p : keptProblems(m, locale))
                problems << QStringLiteral("%1: %2: %3").arg(code, quoted(m), p);
    }
    if (problems.size() > kShownProblems) {
        const int more = problems.size() - kShownProblems;
        problems = problems.mid(0, kShownProblems);
        problems << QStringLiteral("%1: and %2 more").arg(code).arg(more);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
