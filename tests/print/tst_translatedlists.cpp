#include "print/pigeonsassignmentreport.h"
#include "print/racemarkreport.h"
#include "print/racepigeonsreport.h"
#include "print/reportlayout.h"
#include "print/reportprinter.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"

#include "printoutpdf.h"
#include "reportfixture.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

// Basketing on 14/03/2026 at 07:27:00 UTC (the clock 07:26:53), the race
// struck at 08:59:30 (08:59:28), the first bird home at 08:10:05.
constexpr qint64 kTimeSetMs = 1773473220000;
constexpr qint64 kMemberClockMs = 1773473213000;
constexpr qint64 kStrikeSetMs = 1773478770000;
constexpr qint64 kStrikeClockMs = 1773478768000;
constexpr qint64 kFirstArrivalMs = 1773475805000;
constexpr qint64 kMinuteMs = 60000;

const QStringList kListNames = {"race-marked-list", "race-list", "assignment-list"};

// Counts of five digits, as the screens show them.
const QString kLongestCount = QStringLiteral("99999");
// Country, year and a four-digit number: the English lists fill their field
// with it.
const QString kLongestLoftNo = QStringLiteral("NL-2026-0042");
// An international number: a plus and 15 digits.
const QString kLongestPhone = QStringLiteral("+353861234567890");

// The loft of the lists' fixture with the longest loft and phone numbers,
// its owner's name with letters of ISO 8859-1 beyond ASCII.
LoftInfo loft()
{
    LoftInfo info = ReportFixture::loft();
    info.ownerName = QStringLiteral("Jürgen Müller");
    info.loftNum = kLongestLoftNo;
    info.phoneNo = kLongestPhone;
    return info;
}

// A race with the longest codes: race and liberation codes as long as the
// race table declares them (16), the association code and the router's key
// in hex as long; the router's id is four bytes in hex.
RaceInfo race()
{
    RaceInfo info = ReportFixture::raceCodes();
    info.assocCode = QStringLiteral("ASSOCIATION-0016");
    info.raceCode = QStringLiteral("RACE-CODE-000016");
    info.liberCode = QStringLiteral("LIBERATION-00016");
    info.markAuthKey = QStringLiteral("0A1B2C3D4E5F6A7B");
    info.markReaderTime = kTimeSetMs;
    info.markDeviceTime = kMemberClockMs;
    info.raceStopReaderTime = kStrikeSetMs;
    info.raceStopDeviceTime = kStrikeClockMs;
    info.valid = 4;
    return info;
}

QSharedPointer<PigeonRecord> record(const QString &assocNum, qint64 markTime, int markOrder, qint64 backTime,
                                    int marked, int back)
{
    auto r = QSharedPointer<PigeonRecord>::create();
    r->assocNum = assocNum;
    r->raceCode = race().raceCode;
    r->markTime = markTime;
    r->markOrder = markOrder;
    r->backTimeEring = backTime;
    r->randNumMarked = marked;
    r->randNumberBack = back;
    return r;
}

// A hen home with her numbers checked, a cock home with numbers that
// differ, a bird of no sex not home (its mark deleted on the marked list).
const Birds kBirds{ReportFixture::bird("BE-2024-1000001", "0A1B2C3D", 0, "Blue"),
                   ReportFixture::bird("BE-2024-1000002", "0A1B2C3E", 1, "Red"),
                   ReportFixture::bird("BE-2025-1000003", "0A1B2C3F", 2, "Pied", 2025)};
const Records kArrived{record("BE-2024-1000001", kMemberClockMs, 1, kFirstArrivalMs, 0x3A, 0x3A),
                       record("BE-2024-1000002", kMemberClockMs, 2, kFirstArrivalMs + kMinuteMs, 0x3A, 0x05)};
const Records kNotArrived{record("BE-2025-1000003", 0, 3, 0, 0x11, 0x11)};

// Positions of the column bars of a line.
QList<int> bars(const QString &line)
{
    QList<int> at;
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) == QLatin1Char('|'))
            at << i;
    }
    return at;
}

// What takes a printed line out of the lists' frame, as the printer counts
// it: one byte of ISO 8859-1 a column (the line as the printer got it, a
// character a byte). Its last printed character must stand within the
// frame; only the blanks that pad its last field may run on, and never past
// the paper. Empty when the line keeps inside.
QString frameFault(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1) == QLatin1Char(' '))
        --end;
    if (end > ReportLayout::kLineChars)
        return QStringLiteral("prints to column %1 of the %2-column frame").arg(end).arg(ReportLayout::kLineChars);
    if (line.size() > ReportLayout::kPaperChars)
        return QStringLiteral("runs to column %1 of the %2-column paper")
            .arg(line.size())
            .arg(ReportLayout::kPaperChars);
    return {};
}

// Names and places longer than their fields, so that the lists must cut
// them, and where they cut them shows; an address of two lines and more.
LoftInfo longNamedLoft()
{
    LoftInfo info = loft();
    info.clubName = QStringLiteral("Koninklijke Postduivenvereniging De Zwaluw Oostende");
    info.ownerName = QStringLiteral("Jürgen-Maximilian Müller-Lüdenscheidt");
    info.street = QStringLiteral("Résidence Les Colombiers, Bâtiment C, Appartement 42, "
                                 "Chaussée de la Colombophilie Royale 1234, Boîte postale 17");
    info.city = QStringLiteral("Saint-Georges-sur-Meuse");
    return info;
}

RaceInfo longNamedRace(int valid)
{
    RaceInfo info = race();
    info.liberName = QStringLiteral("Saint-Vincent-de-Tyrosse (Landes), France");
    info.valid = valid;
    return info;
}

bool isRule(const QString &line)
{
    static const QRegularExpression rule(QStringLiteral("^[-_+]+$"));
    return rule.match(line).hasMatch();
}

// What of the fancier's data a list shows, in the language installed: each
// must be printed whole, as often as in English.
QStringList dataShown()
{
    const RaceInfo r = race();
    const LoftInfo l = loft();
    QStringList data{ReportFixture::clockNo(), l.loftNum, l.ownerName, l.phoneNo, l.clubName, r.assocCode,
                     r.raceCode, r.markReaderId, r.markAuthKey, r.liberCode, r.liberName,
                     ReportLayout::fullTime(kTimeSetMs), ReportLayout::fullTime(kMemberClockMs),
                     ReportLayout::fullTime(kStrikeSetMs), ReportLayout::fullTime(kStrikeClockMs),
                     ReportLayout::recordTime(kFirstArrivalMs), ReportLayout::versionText(),
                     ReportLayout::timeZoneText(ReportFixture::kZoneSeconds)};
    for (const QSharedPointer<PigeonInfo> &bird : kBirds)
        data << bird->assocNum << bird->eringNum;
    return data;
}

// How often each of dataShown() stands in the text.
QList<int> dataCounts(const QString &text)
{
    QList<int> counts;
    for (const QString &shown : dataShown())
        counts << int(text.count(shown));
    return counts;
}

// The lines of the lists' pages as one text.
QString textOf(const QList<Pages> &lists)
{
    QString text;
    for (const Pages &pages : lists) {
        for (const QStringList &page : pages)
            text += page.join(QLatin1Char('\n')) + QLatin1Char('\f');
    }
    return text;
}

// Every language of the catalogues the build compiles.
QStringList languages()
{
    QStringList codes;
    const QStringList catalogues = QDir(QStringLiteral(BRELLIUM_CATALOGUE_DIR))
                                       .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    for (const QString &file : catalogues)
        codes << file.chopped(3);
    return codes;
}

// The languages whose lists BRELLIUM_LIST_LANGUAGES asks for.
QStringList listLanguages()
{
    return qEnvironmentVariable("BRELLIUM_LIST_LANGUAGES")
        .split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
}

// The longest value that each labelled field of the lists carries, by the
// label's English text, in the language installed: what a translated label
// must leave room for. A name, place or address has no longest value: the
// lists cut a long name or place, in English as in any language, and a long
// address goes on in lines of its own, so only its label must fit. `known`
// tells whether the label is one of them.
QString longestValue(const QString &label, bool *known)
{
    const QString &count = kLongestCount;
    const RaceInfo r = race();
    const QString time = ReportLayout::fullTime(kTimeSetMs);
    const QHash<QString, QString> values{
        {"CLUB: ", ""}, {"MEMBER: ", ""}, {"ADDRESS: ", ""}, {"LIBER SITE: ", ""},
        // The clock's id: the reader module's four-byte number in hex.
        {"CLOCK No: ", ReportFixture::clockNo()},
        {"LOFT No: ", kLongestLoftNo}, {"TELEPHONE: ", kLongestPhone},
        // The race lists' full time, the longer of the two printed times.
        {"PRINTED: ", time}, {"TIME SET:       ", time}, {"MEMBER'S CLOCK: ", time}, {"STRIKE SET:     ", time},
        {"VERSION:        ", ReportLayout::versionText()},
        {"TIME ZONE:      UTC+", "14:00"}, {"TIME ZONE:      UTC-", "12:00"},
        {"ASSOC CODE: ", r.assocCode}, {"RACE CODE: ", r.raceCode}, {"LIBER CODE: ", r.liberCode},
        {"KEY CODE: ", r.markAuthKey}, {"MARKER ID: ", r.markReaderId},
        {"TOTAL BASKETED: ", count}, {"TOTAL ARRIVED: ", count}, {"Total: ", count}, {"Total Marked: ", count},
        {"Total hens: ", count}, {"Total cocks: ", count}, {"Yearlings: ", count},
        // Words that end a bird's line.
        {"deleted!", ""}, {"OK", ""}, {"Not OK", ""}};
    *known = values.contains(label);
    return values.value(label);
}

// Names and places that the lists cut to their field: a long one fills it
// and leaves no blank to spare.
bool isCutName(const QString &label)
{
    return label == QLatin1String("CLUB: ") || label == QLatin1String("MEMBER: ")
        || label == QLatin1String("LIBER SITE: ");
}

// What keeps a label of the line from leaving its value whole, on the line
// as the lists print it (ReportLayout::linePieces) with the longest value of
// each field and names that fill theirs: each label with its longest value
// must stand whole inside its field and the frame (a line end: inside the
// frame), with a blank after it where a label follows, so that the value
// never runs into the next label.
QStringList labelProblems(const ReportLayout::LabelledLine &line)
{
    QStringList problems;
    QStringList values;
    for (const ReportLayout::LabelledField &field : line) {
        const QString english = QString::fromLatin1(field.label);
        bool known = !field.label;
        const QString value = field.label ? longestValue(english, &known) : QString();
        if (!known)
            problems << QStringLiteral("\"%1\": no longest value known for this field").arg(english);
        values << (isCutName(english) ? QString(ReportLayout::kPaperChars, QLatin1Char('N')) : value);
    }
    const QStringList pieces = ReportLayout::linePieces(line, values);
    int column = 0;
    for (int i = 0; i < line.size(); ++i) {
        const ReportLayout::LabelledField &field = line.at(i);
        const int pieceChars = int(pieces.at(i).size());
        const int inFrame = ReportLayout::kLineChars - column;
        column += pieceChars;
        if (!field.label)
            continue;
        const QString english = QString::fromLatin1(field.label);
        const QString label = ReportLayout::text(field.label);
        const QString value = isCutName(english) ? QString() : values.at(i);
        const bool endsLine = field.chars == ReportLayout::kToLineEnd;
        const int room = endsLine ? inFrame : qMin(pieceChars, inFrame);
        const int blank = i + 1 < line.size() && line.at(i + 1).label ? 1 : 0;
        if (label.size() + value.size() + blank > room)
            problems << QStringLiteral("\"%1\" with \"%2\" takes %3 of %4 columns%5 (\"%6\" in English)")
                            .arg(label, value)
                            .arg(label.size() + value.size())
                            .arg(room)
                            .arg(blank ? QStringLiteral(" and leaves no blank before the next field") : QString())
                            .arg(english);
    }
    return problems;
}

// The rows of a test over every language: the source texts (no catalogue)
// and each catalogue.
void languageRows()
{
    QTest::addColumn<QString>("code"); // empty: the source texts, no catalogue
    QTest::newRow("source") << QString();
    for (const QString &code : languages())
        QTest::newRow(qPrintable(code)) << code;
}

// Installs the compiled catalogue of the language; an empty code installs
// none.
bool installCatalogue(QTranslator &catalogue, const QString &code)
{
    if (code.isEmpty())
        return true;
    return catalogue.load(QStringLiteral(BRELLIUM_RESOURCE_DIR "/%1/%1.qm").arg(code))
        && QCoreApplication::installTranslator(&catalogue);
}

// The labelled lines of the three lists.
QList<ReportLayout::LabelledLine> everyLabelledLine()
{
    return PigeonsAssignmentReport::labelledLines() + RaceMarkReport::labelledLines()
        + RacePigeonsReport::labelledLines();
}

// A list's name and the pieces it printed, in order.
using PrintedList = QPair<QString, QStringList>;

// Every list in the language installed, with the loft given: the marked
// list, the race list running and final, and the ring-assignment list. The
// pieces are read in place of the link, so that all the languages take
// little time.
QList<PrintedList> piecesOfEveryList(const LoftInfo &loftInfo)
{
    QStringList printed;
    ReportPrinter::setPieceFunction([&printed](const QString &piece) { printed << piece; });
    const auto restore = qScopeGuard([] { ReportPrinter::setPieceFunction({}); });
    QList<PrintedList> lists;
    const auto print = [&](const QString &name, ReportPrinter &report) {
        printed.clear();
        report.printAll();
        lists << qMakePair(name, printed);
    };
    {
        RaceMarkReport marked;
        marked.loadReport(ReportFixture::clockNo(), loftInfo, longNamedRace(3), kArrived + kNotArrived);
        print(QStringLiteral("race marked list"), marked);
    }
    for (const int valid : {3, 4}) {
        RacePigeonsReport list;
        list.loadReport(ReportFixture::clockNo(), loftInfo, longNamedRace(valid), kArrived, kNotArrived);
        print(QStringLiteral("race list (state %1)").arg(valid), list);
    }
    {
        PigeonsAssignmentReport assignment;
        assignment.loadReport(ReportFixture::clockNo(), loftInfo, kBirds);
        print(QStringLiteral("assignment list"), assignment);
    }
    return lists;
}

// Lines as the printer puts them on paper, in its fixed-width font, black
// on white, kept as a picture for a person to look at.
bool writeLinesPng(const QString &path, const QStringList &lines)
{
    constexpr int kMarginPx = 12;
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    QImage image(2 * kMarginPx + metrics.horizontalAdvance(QLatin1Char('M')) * ReportLayout::kPaperChars,
                 2 * kMarginPx + metrics.lineSpacing() * int(lines.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(kMarginPx, kMarginPx + metrics.ascent() + i * metrics.lineSpacing(), lines.at(i));
    painter.end();
    return image.save(path);
}

} // namespace

// The printed lists in the fancier's language, with the catalogues the
// build compiles: sent through the club router peer, each list keeps the
// page of the English list (its lines, the width of every ruled or
// columned line, the "|" columns, every line inside the frame), reaches
// the printer in ISO 8859-1 (accented letters as their own bytes, never a
// '?'), cuts none of the fancier's data, and is kept as a PDF under
// test-output/<LANG>/ for a person to look at. In every language, each
// label leaves the longest value of its field whole, every line of every
// list keeps inside the frame of 77 columns, and no value runs into the
// label after it; a labelled line fits the frame by the layout's rules.
class TestTranslatedLists : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void lists_keepTheEnglishPage_data();
    void lists_keepTheEnglishPage();
    void labels_leaveTheLongestValuesWhole_data();
    void labels_leaveTheLongestValuesWhole();
    void lines_stayInTheFrame_data();
    void lines_stayInTheFrame();
    void values_keepABlankBeforeTheNextLabel_data();
    void values_keepABlankBeforeTheNextLabel();
    void linePieces_valuesWholeInsideTheFrame_data();
    void linePieces_valuesWholeInsideTheFrame();
    void assignmentList_totalsAfterTheBirdLines_data();
    void assignmentList_totalsAfterTheBirdLines();
    void loftBlock_onlyACity_data();
    void loftBlock_onlyACity();

private:
    QList<Pages> printLists(QString *problem);

    // Languages asked for by name print the ring-assignment list as well.
    bool withAssignment = false;

    std::unique_ptr<ReportFixture> fixture;
    QList<Pages> english;
    QList<int> englishData;
};

void TestTranslatedLists::initTestCase()
{
    fixture = std::make_unique<ReportFixture>();
    QVERIFY(fixture->startClub());
    fixture->storePigeons(kBirds);
    withAssignment = !listLanguages().isEmpty();
    QString problem;
    english = printLists(&problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (const Pages &pages : std::as_const(english)) {
        for (const QStringList &page : pages) {
            for (const QString &line : page) {
                const QString fault = frameFault(line);
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("\"%1\" %2").arg(line, fault)));
            }
        }
    }
    englishData = dataCounts(textOf(english));
    QVERIFY(!englishData.contains(0));
}

void TestTranslatedLists::cleanupTestCase()
{
    fixture.reset();
}

// The race lists (and the ring-assignment list when asked), their pages as
// the printer received them.
QList<Pages> TestTranslatedLists::printLists(QString *problem)
{
    QList<Pages> lists;
    StateRecorder recorder;
    {
        RaceMarkReport marked;
        marked.loadReport(ReportFixture::clockNo(), loft(), race(), kArrived + kNotArrived);
        fixture->clearPrinted();
        lists << fixture->printPages(marked, recorder, problem);
    }
    {
        RacePigeonsReport list;
        list.loadReport(ReportFixture::clockNo(), loft(), race(), kArrived, kNotArrived);
        fixture->clearPrinted();
        lists << fixture->printPages(list, recorder, problem);
    }
    if (withAssignment) {
        PigeonsAssignmentReport assignment;
        assignment.loadReport(ReportFixture::clockNo(), loft(), kBirds);
        fixture->clearPrinted();
        lists << fixture->printPages(assignment, recorder, problem);
    }
    return lists;
}

// Printing a language through the peer takes seconds, so four stand for
// the kinds of catalogue in the race lists: accented letters of ISO 8859-1;
// Czech with the letters the printer lacks written without their marks;
// Ukrainian in Latin letters; Japanese lists printed in English. The labels
// of every language are measured by labels_leaveTheLongestValuesWhole.
// BRELLIUM_LIST_LANGUAGES ("DE IT RO SK") prints those instead, with the
// ring-assignment list, to look at their PDFs.
void TestTranslatedLists::lists_keepTheEnglishPage_data()
{
    QTest::addColumn<QString>("deleted"); // the marked list's word for a deleted mark; null: the catalogue's
    const QHash<QString, QString> words{{"DE", QStringLiteral("gelöscht!")},
                                        {"CZ", QStringLiteral("smazáno!")},
                                        {"UA", QStringLiteral("vydaleno!")},
                                        {"JP", QStringLiteral("deleted!")}};
    QStringList codes = listLanguages();
    if (codes.isEmpty())
        codes = QStringList{"DE", "CZ", "UA", "JP"};
    for (const QString &code : codes)
        QTest::newRow(qPrintable(code)) << words.value(code);
}

void TestTranslatedLists::lists_keepTheEnglishPage()
{
    QFETCH(QString, deleted);
    const QString code = QString::fromLatin1(QTest::currentDataTag());
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(BRELLIUM_RESOURCE_DIR "/%1/%1.qm").arg(code)));
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    QString problem;
    const QList<Pages> lists = printLists(&problem);
    const QString printed = textOf(lists);
    // Counted while the language is installed: its time formats differ.
    const QStringList data = dataShown();
    const QList<int> counts = dataCounts(printed);
    if (deleted.isNull())
        deleted = ReportLayout::text("deleted!");
    QCoreApplication::removeTranslator(&catalogue);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QString folder = qEnvironmentVariable("BRELLIUM_TEST_OUTPUT", QStringLiteral("test-output"))
        + QLatin1Char('/') + code;
    QVERIFY(QDir().mkpath(folder));
    for (int i = 0; i < lists.size(); ++i) {
        QString error;
        QVERIFY2(PrintoutPdf::write(folder + QLatin1Char('/') + kListNames.at(i) + QStringLiteral(".pdf"), lists.at(i),
                                    &error), qPrintable(error));
    }

    QVERIFY2(!printed.contains(QLatin1Char('?')), qPrintable(printed));
    QVERIFY2(printed.contains(deleted), qPrintable(printed));
    QVERIFY(printed.contains(loft().ownerName));
    QCOMPARE(lists.size(), english.size());
    QStringList wrong;
    for (int i = 0; i < lists.size(); ++i) {
        QCOMPARE(lists.at(i).size(), english.at(i).size());
        for (int p = 0; p < lists.at(i).size(); ++p) {
            const QStringList &page = lists.at(i).at(p);
            const QStringList &model = english.at(i).at(p);
            QCOMPARE(page.size(), model.size());
            for (int k = 0; k < page.size(); ++k) {
                const QString &line = page.at(k);
                const QString &was = model.at(k);
                // Rules, titles and column heads keep their width; a bird's
                // line (it starts with its number) ends in a word of its own
                // length ("deleted!", "Not OK").
                const bool fixedWidth = isRule(was) || (was.contains(QLatin1Char('|')) && !was.at(0).isDigit());
                if (bars(line) != bars(was) || (fixedWidth && line.size() != was.size())
                    || !frameFault(line).isEmpty())
                    wrong << QStringLiteral("%1 page %2 line %3: \"%4\" for \"%5\" %6")
                                 .arg(kListNames.at(i)).arg(p + 1).arg(k + 1).arg(line, was, frameFault(line));
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QLatin1Char('\n') + wrong.join(QLatin1Char('\n'))));
    for (int i = 0; i < data.size(); ++i)
        QVERIFY2(counts.at(i) == englishData.at(i),
                 qPrintable(QStringLiteral("\"%1\" printed %2 times, in English %3")
                                .arg(data.at(i)).arg(counts.at(i)).arg(englishData.at(i))));
}

void TestTranslatedLists::labels_leaveTheLongestValuesWhole_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : languages())
        QTest::newRow(qPrintable(code)) << code;
}

// Every labelled field of the three lists, measured in each language with
// the layout the lists print by and the compiled catalogue.
void TestTranslatedLists::labels_leaveTheLongestValuesWhole()
{
    QFETCH(QString, code);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(BRELLIUM_RESOURCE_DIR "/%1/%1.qm").arg(code)));
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    const QList<QPair<QString, QList<ReportLayout::LabelledLine>>> lists{
        {QStringLiteral("assignment list"), PigeonsAssignmentReport::labelledLines()},
        {QStringLiteral("race marked list"), RaceMarkReport::labelledLines()},
        {QStringLiteral("race list"), RacePigeonsReport::labelledLines()}};
    // Each problem once, with the lists it shows on.
    QStringList problems;
    QHash<QString, QStringList> shownOn;
    for (const auto &[list, lines] : lists) {
        for (const ReportLayout::LabelledLine &line : lines) {
            for (const QString &problem : labelProblems(line)) {
                if (!problems.contains(problem))
                    problems << problem;
                if (!shownOn[problem].contains(list))
                    shownOn[problem] << list;
            }
        }
    }
    QCoreApplication::removeTranslator(&catalogue);
    QStringList report;
    for (const QString &problem : problems)
        report << QStringLiteral("%1: %2 (%3)").arg(code, problem, shownOn.value(problem).join(QStringLiteral(", ")));
    QVERIFY2(report.isEmpty(), qPrintable(QLatin1Char('\n') + report.join(QLatin1Char('\n'))));
}

void TestTranslatedLists::lines_stayInTheFrame_data()
{
    languageRows();
}

// Every line of every list in every language, with the longest values,
// names too long for their fields and an address of several lines,
// measured as the printer counts it (the link's own way to the printer,
// ISO 8859-1, is the same toLatin1); lists_keepTheEnglishPage measures
// what the peer received.
void TestTranslatedLists::lines_stayInTheFrame()
{
    QFETCH(QString, code);
    QTranslator catalogue;
    QVERIFY(installCatalogue(catalogue, code));
    const QList<PrintedList> lists = piecesOfEveryList(longNamedLoft());
    QCoreApplication::removeTranslator(&catalogue);

    // Each line at fault once, with where it shows.
    QStringList wrong;
    QHash<QString, QStringList> shownAt;
    for (const auto &[name, pieces] : lists) {
        QString problem;
        const Pages pages = ReportFixture::pagesOf(QString::fromLatin1(pieces.join(QString()).toLatin1()), &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(name + QStringLiteral(": ") + problem));
        QVERIFY(!pages.isEmpty());
        for (int p = 0; p < pages.size(); ++p) {
            for (int k = 0; k < pages.at(p).size(); ++k) {
                const QString &line = pages.at(p).at(k);
                const QString fault = frameFault(line);
                if (fault.isEmpty())
                    continue;
                const QString at = QStringLiteral("\"%1\" %2").arg(line, fault);
                if (!shownAt.contains(at))
                    wrong << at;
                shownAt[at] << QStringLiteral("%1 page %2 line %3").arg(name).arg(p + 1).arg(k + 1);
            }
        }
    }
    QStringList report;
    for (const QString &at : std::as_const(wrong))
        report << at + QStringLiteral(" (") + shownAt.value(at).join(QStringLiteral(", ")) + QLatin1Char(')');
    QVERIFY2(report.isEmpty(), qPrintable(QLatin1Char('\n') + report.join(QLatin1Char('\n'))));
}

void TestTranslatedLists::values_keepABlankBeforeTheNextLabel_data()
{
    languageRows();
}

// On every line of every list in every language, with the longest values,
// with names that leave room and with names too long for their fields: a
// field followed by a label on its line (as each list's labelledLines()
// lays them out) ends in at least one blank, so that its value never runs
// into that label. The pieces are the fields as they went to the printer.
void TestTranslatedLists::values_keepABlankBeforeTheNextLabel()
{
    QFETCH(QString, code);
    QTranslator catalogue;
    QVERIFY(installCatalogue(catalogue, code));
    QStringList leading;
    QStringList following;
    for (const ReportLayout::LabelledLine &line : everyLabelledLine()) {
        for (int i = 0; i + 1 < line.size(); ++i) {
            if (line.at(i).label && line.at(i + 1).label) {
                leading << ReportLayout::text(line.at(i).label);
                following << ReportLayout::text(line.at(i + 1).label);
            }
        }
    }
    QList<PrintedList> lists = piecesOfEveryList(loft());
    for (PrintedList &list : piecesOfEveryList(longNamedLoft())) {
        list.first += QStringLiteral(" with long names");
        lists << list;
    }
    QCoreApplication::removeTranslator(&catalogue);

    const auto opensWith = [](const QString &piece, const QStringList &labels) {
        return std::any_of(labels.cbegin(), labels.cend(),
                           [&piece](const QString &label) { return piece.startsWith(label); });
    };
    QStringList wrong;
    for (const auto &[name, pieces] : std::as_const(lists)) {
        int pairs = 0;
        int lineStart = 0;
        for (int i = 0; i < pieces.size(); ++i) {
            if (pieces.at(i).endsWith(QLatin1String("\r\n")) || pieces.at(i) == QLatin1String("\f")) {
                lineStart = i + 1;
                continue;
            }
            if (i + 1 == pieces.size() || !opensWith(pieces.at(i), leading)
                || !opensWith(pieces.at(i + 1), following))
                continue;
            ++pairs;
            if (pieces.at(i).endsWith(QLatin1Char(' ')))
                continue;
            QString line;
            for (int k = lineStart; k < pieces.size() && !line.endsWith(QLatin1String("\r\n")); ++k)
                line += pieces.at(k);
            wrong << QStringLiteral("%1: \"%2\" runs into \"%3\": \"%4\"")
                         .arg(name, pieces.at(i), pieces.at(i + 1).trimmed(), line.trimmed());
        }
        // The loft block alone has four such pairs: the check found the
        // fields it is meant for.
        QVERIFY2(pairs >= 4, qPrintable(QStringLiteral("%1: %2 labels after a value found").arg(name).arg(pairs)));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QLatin1Char('\n') + wrong.join(QLatin1Char('\n'))));
}

void TestTranslatedLists::linePieces_valuesWholeInsideTheFrame_data()
{
    // A line of labelled fields (width 0: the line end; label "": columns of
    // a record line), the fields whose values are names, its values, and
    // the pieces it prints.
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("names");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("pieces");
    const QStringList head{"A: ", "B: ", "C: "};
    const QList<int> headWidths{29, 21, ReportLayout::kToLineEnd};
    const QString time = QStringLiteral("14/03/2026 17:28:58");
    const auto field = &ReportFixture::field;
    QTest::newRow("inside the frame: every field its width")
        << head << headWidths << QList<int>{} << QStringList{"a", "b", time}
        << QStringList{field("A: a", 29), field("B: b", 21), "C: " + time};
    QTest::newRow("past it: the nearest field gives blanks")
        << head << headWidths << QList<int>{} << QStringList{"a", "b", time + "12345678901"}
        << QStringList{field("A: a", 29), field("B: b", 15), "C: " + time + "12345678901"};
    QTest::newRow("then the one before it, each keeping a blank")
        << head << headWidths << QList<int>{} << QStringList{"a", "0123456789ABCDEF", time + "12345678901"}
        << QStringList{field("A: a", 24), field("B: 0123456789ABCDEF", 20), "C: " + time + "12345678901"};
    const QString name(40, QLatin1Char('N'));
    const QString named = QStringLiteral("A: ") + name;
    QTest::newRow("no blanks to give: the line end runs on whole, the values cut before their blanks")
        << head << headWidths << QList<int>{} << QStringList{name, name, time + "12345678901"}
        << QStringList{field(named, 28) + " ", field(QStringLiteral("B: ") + name, 20) + " ",
                       "C: " + time + "12345678901"};
    QTest::newRow("a field across the frame is cut there, keeping its width")
        << QStringList{"A: ", "B: "} << QList<int>{39, 39} << QList<int>{} << QStringList{"a", name}
        << QStringList{field("A: a", 39), field(QStringLiteral("B: ") + name, 38) + " "};
    QTest::newRow("columns without a label give no blanks")
        << QStringList{"", "WORDWORD"} << QList<int>{70, ReportLayout::kToLineEnd} << QList<int>{}
        << QStringList{"", ""} << QStringList{QString(70, QLatin1Char(' ')), "WORDWORD"};

    // The member's line: a loft number fills its field after its label.
    const QList<int> loftWidths{29, 21, ReportLayout::kToLineEnd};
    const QStringList loftValues{QStringLiteral("Jürgen Müller"), "NL-2026-0042", "+353861234567890"};
    QTest::newRow("EN: a value filling its field takes a column for its blank from the padding before it")
        << QStringList{"MEMBER: ", "LOFT No: ", "TELEPHONE: "} << loftWidths << QList<int>{0} << loftValues
        << QStringList{field(QStringLiteral("MEMBER: Jürgen Müller"), 28), "LOFT No: NL-2026-0042 ",
                       "TELEPHONE: +353861234567890"};
    QTest::newRow("IT: the same, the line end shorter: nothing to give back")
        << QStringList{"SOCIO: ", "COLOMB.: ", "TELEFONO: "} << loftWidths << QList<int>{0} << loftValues
        << QStringList{field(QStringLiteral("SOCIO: Jürgen Müller"), 29), "COLOMB.: NL-2026-0042 ",
                       "TELEFONO: +353861234567890"};
    const QString longName = QStringLiteral("Jürgen-Maximilian Müller-Lüdenscheidt");
    const QString member = QStringLiteral("MEMBER: ") + longName;
    QTest::newRow("a name too long is cut before its blank, and further for a line end past the frame")
        << QStringList{"MEMBER: ", "LOFT No: ", "TELEPHONE: "} << loftWidths << QList<int>{0}
        << QStringList{longName, "NL-2026-0042", "+353861234567890"}
        << QStringList{field(member, 27) + " ", "LOFT No: NL-2026-0042 ", "TELEPHONE: +353861234567890"};
    QTest::newRow("a name that fills its field exactly is cut like a longer one")
        << QStringList{"MEMBER: ", "LOFT No: ", "TELEPHONE: "} << loftWidths << QList<int>{0}
        << QStringList{longName.left(21), "NL-2026-0042", "+353861234567890"}
        << QStringList{field(member, 27) + " ", "LOFT No: NL-2026-0042 ", "TELEPHONE: +353861234567890"};
    QTest::newRow("a first field filled whole pushes the last, which keeps the line's width")
        << QStringList{"A: ", "B: "} << QList<int>{39, 39} << QList<int>{}
        << QStringList{QString(36, QLatin1Char('7')), time}
        << QStringList{"A: " + QString(36, QLatin1Char('7')) + " ", field("B: " + time, 38)};
}

// How a labelled line fits the frame, with labels no catalogue holds.
void TestTranslatedLists::linePieces_valuesWholeInsideTheFrame()
{
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, names);
    QFETCH(QStringList, values);
    QFETCH(QStringList, pieces);
    QList<QByteArray> kept; // the labels' bytes, alive while the line is used
    ReportLayout::LabelledLine line;
    for (int i = 0; i < labels.size(); ++i) {
        kept << labels.at(i).toLatin1();
        line << ReportLayout::LabelledField{labels.at(i).isEmpty() ? nullptr : kept.last().constData(), widths.at(i),
                                            names.contains(i)};
    }
    QCOMPARE(ReportLayout::linePieces(line, values), pieces);
}

void TestTranslatedLists::assignmentList_totalsAfterTheBirdLines_data()
{
    languageRows();
}

// The ring-assignment list in every language: the line that ends the bird
// lines stands before the totals. After an even number of birds it is
// empty; after an odd number it ends the last bird's half line, so the
// totals follow that line directly, in English as in any language.
void TestTranslatedLists::assignmentList_totalsAfterTheBirdLines()
{
    QFETCH(QString, code);
    const Birds four = kBirds + Birds{ReportFixture::bird("BE-2025-1000004", "0A1B2C40", 1, "Red", 2025)};
    QTranslator catalogue;
    QVERIFY(installCatalogue(catalogue, code));
    QStringList printed;
    ReportPrinter::setPieceFunction([&printed](const QString &piece) { printed << piece; });
    const auto restore = qScopeGuard([] { ReportPrinter::setPieceFunction({}); });
    const QString totalLabel = ReportLayout::text("Total: ");
    QStringList wrong;
    for (const Birds &birds : {four, kBirds}) {
        printed.clear();
        PigeonsAssignmentReport assignment;
        assignment.loadReport(ReportFixture::clockNo(), loft(), birds);
        assignment.printAll();
        QString problem;
        const Pages pages = ReportFixture::pagesOf(printed.join(QString()), &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(pages.size(), 1);
        const QStringList &page = pages.first();
        const QString totals = totalLabel + QString::number(birds.size());
        const auto at = std::find_if(page.cbegin(), page.cend(),
                                     [&totals](const QString &line) { return line.startsWith(totals); });
        QVERIFY2(at != page.cend() && at != page.cbegin(), qPrintable(totals));
        const QString expected =
            birds.size() % 2 == 0 ? QString() : QStringLiteral("3  |BE-2025-1000003    |Pied |0A1B2C3F|");
        if (*(at - 1) != expected)
            wrong << QStringLiteral("%1 birds: \"%2\" before \"%3\"").arg(birds.size()).arg(*(at - 1), *at);
    }
    QCoreApplication::removeTranslator(&catalogue);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestTranslatedLists::loftBlock_onlyACity_data()
{
    languageRows();
}

// A loft with only a city prints the city alone after the address's label,
// in every language; the head of the race list is kept as a picture under
// test-output/<LANG>/ (EN for the source texts).
void TestTranslatedLists::loftBlock_onlyACity()
{
    QFETCH(QString, code);
    LoftInfo cityOnly = loft();
    cityOnly.street.clear();
    cityOnly.city = QStringLiteral("Zwolle");
    cityOnly.postCode.clear();
    QTranslator catalogue;
    QVERIFY(installCatalogue(catalogue, code));
    QStringList printed;
    ReportPrinter::setPieceFunction([&printed](const QString &piece) { printed << piece; });
    const auto restore = qScopeGuard([] { ReportPrinter::setPieceFunction({}); });
    RacePigeonsReport list;
    list.loadReport(ReportFixture::clockNo(), cityOnly, longNamedRace(3), kArrived, kNotArrived);
    list.printAll();
    const QString address = ReportLayout::text("ADDRESS: ") + QStringLiteral("Zwolle");
    QCoreApplication::removeTranslator(&catalogue);
    QString problem;
    const Pages pages = ReportFixture::pagesOf(QString::fromLatin1(printed.join(QString()).toLatin1()), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(!pages.isEmpty());
    // The boxed title, the loft block and the race's head.
    const QStringList head = pages.first().mid(0, 17);
    QCOMPARE(head.at(6), QString::fromLatin1(address.toLatin1()));
    const QString folder = qEnvironmentVariable("BRELLIUM_TEST_OUTPUT", QStringLiteral("test-output"))
        + QLatin1Char('/') + (code.isEmpty() ? QStringLiteral("EN") : code);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeLinesPng(folder + QStringLiteral("/loft-block-only-a-city.png"), head));
}

QTEST_MAIN(TestTranslatedLists)
#include "tst_translatedlists.moc"
