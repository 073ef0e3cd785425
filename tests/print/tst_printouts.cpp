#include "printoutpdf.h"
#include "screenshot.h"
#include "zpllabel.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// What the simulated device's printers put on paper, for a person to look
// at: the ZPL label on the PC port drawn as a label printer would (its
// barcode read back by a real decoder, zbarimg), also from damaged ZPL, and
// a list from the club router's printer as a PDF, one page per form feed.
class TestPrintouts : public QObject
{
    Q_OBJECT
private slots:
    void label_barcodeReadsBack_data();
    void label_barcodeReadsBack();
    void list_onePagePerFormFeed_whenThePrinterIsQuiet();
    void list_namedByItsTitle_data();
    void list_namedByItsTitle();
};

namespace {

constexpr int kDecodeMs = 30000;
constexpr int kQuietMs = 1500;

// The label the clock sends for a code.
QByteArray clockLabel(const QByteArray &code)
{
    return "^XA^MNA^FO240,50,^BC,40,N,N,N,N^FD" + code + "^FS^FO350,105^ADN,^AD,26^FD" + code + "^FS^XZ";
}

// What zbarimg reads in a picture, one symbol a line ("" when none).
QString decoded(const QString &png)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png});
    if (!zbar.waitForFinished(kDecodeMs))
        return QStringLiteral("zbarimg did not finish");
    return QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
}

// The pages of a PDF file, counted from its page objects.
int pdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

} // namespace

void TestPrintouts::label_barcodeReadsBack_data()
{
    QTest::addColumn<QByteArray>("zpl");
    QTest::addColumn<QString>("code");    // what the barcode reads
    QTest::addColumn<QString>("problem"); // a note the drawing must make; empty: none at all

    QTest::newRow("the clock's label") << clockLabel("1A2B3C4D-2612") << QStringLiteral("1A2B3C4D-2612") << QString();
    QTest::newRow("no module id") << clockLabel("00000000-2701") << QStringLiteral("00000000-2701") << QString();
    QTest::newRow("wider modules (^BY3)")
        << QByteArray("^XA^BY3^FO40,50^BC,60,N,N,N,N^FD1A2B3C4D-2612^FS^XZ") << QStringLiteral("1A2B3C4D-2612")
        << QString();
    QTest::newRow("damaged: a command it does not know")
        << QByteArray("^XA^FO240,50,^QQ9,9^BC,40,N,N,N,N^FD1A2B3C4D-2612^FS^XZ") << QStringLiteral("1A2B3C4D-2612")
        << QStringLiteral("^QQ not understood, skipped");
    QTest::newRow("damaged: cut off before ^XZ")
        << clockLabel("1A2B3C4D-2612").left(60) << QStringLiteral("1A2B3C4D-2612")
        << QStringLiteral("no ^XZ");
    QTest::newRow("damaged: a position that is no number")
        << QByteArray("^XA^FO240,5x^BC,40,N,N,N,N^FD1A2B3C4D-2612^FS^XZ") << QStringLiteral("1A2B3C4D-2612")
        << QStringLiteral("^FO with parameters that are no numbers");
    QTest::newRow("damaged: line noise before it")
        << QByteArray("\x01\xfe~x") + clockLabel("1A2B3C4D-2612") << QStringLiteral("1A2B3C4D-2612")
        << QStringLiteral("text before the first command");
    QTest::newRow("damaged: a barcode without data")
        << QByteArray("^XA^FO240,50^BC,40^FS^XZ") << QString() << QStringLiteral("a field without data");
}

void TestPrintouts::label_barcodeReadsBack()
{
    QFETCH(QByteArray, zpl);
    QFETCH(QString, code);
    QFETCH(QString, problem);
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        QFAIL("zbarimg is missing: run scripts/install-deps.sh");

    const ZplLabel label(zpl);
    if (problem.isEmpty())
        QCOMPARE(label.problems(), QStringList());
    else
        QVERIFY2(label.problems().join(QLatin1Char('\n')).contains(problem), qPrintable(label.problems().join('\n')));
    const QString png = Screenshot::save(label.image(), QStringLiteral("printouts/label-") + QTest::currentDataTag());
    QVERIFY(!png.isEmpty());
    QCOMPARE(decoded(png), code);
    // The code is also printed as text beside the barcode on the clock's label.
    if (zpl.contains("^AD"))
        QCOMPARE(label.fields(), QStringList({code, code}));
}

void TestPrintouts::list_onePagePerFormFeed_whenThePrinterIsQuiet()
{
    QTemporaryDir folder;
    PrintoutPdf paper(folder.path(), kQuietMs);
    QString error;
    const QString rule = QStringLiteral("+") + QString(75, QLatin1Char('-')) + QStringLiteral("+");
    paper.addLine(rule, 0);
    paper.addLine(QStringLiteral("|                    QUARVELO  -  Race Finalization List                    |"), 0);
    paper.addLine(rule, 0);
    for (int i = 1; i <= 40; ++i)
        paper.addLine(QStringLiteral("%1|NL-2026-%2|...").arg(i).arg(1000 + i), 10);
    paper.formFeed(20);
    // A page has ended, but the printer may go on: nothing is written yet.
    QCOMPARE(paper.finish(20 + kQuietMs - 1, false, &error), QString());
    paper.addLine(QStringLiteral("Total hens: 1"), 30);
    paper.formFeed(40);
    QCOMPARE(paper.finish(40 + kQuietMs - 1, false, &error), QString());
    const QString file = paper.finish(40 + kQuietMs, false, &error);
    QVERIFY2(!file.isEmpty(), qPrintable(error));
    QVERIFY2(QFileInfo(file).fileName().startsWith(QLatin1String("race-finalization-list-")), qPrintable(file));
    QCOMPARE(paper.pagesWritten(), 2);
    QCOMPARE(pdfPages(file), 2);
    // The next list starts afresh; one without a title is a printout.
    paper.addLine(QStringLiteral("no title here"), 100);
    paper.formFeed(110);
    const QString second = paper.finish(110, true, &error);
    QVERIFY(QFileInfo(second).fileName().startsWith(QLatin1String("printout-")));
    QCOMPARE(pdfPages(second), 1);
    // A list printed right after another, with no pause: its title ends the one before.
    paper.addLine(QStringLiteral("|   QUARVELO  -  Race Marked List   |"), 200);
    paper.formFeed(210);
    paper.addLine(rule, 211);
    paper.addLine(QStringLiteral("|   QUARVELO  -  Race Finalization List   |"), 212);
    const QString marked = paper.finish(213, false, &error);
    QVERIFY2(QFileInfo(marked).fileName().startsWith(QLatin1String("race-marked-list-")), qPrintable(marked));
    QCOMPARE(pdfPages(marked), 1);
    paper.formFeed(220);
    QVERIFY(QFileInfo(paper.finish(220 + kQuietMs, false, &error)).fileName().startsWith(QLatin1String("race-finalization-list-")));
}

void TestPrintouts::list_namedByItsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << "|    QUARVELO  -  Race in Progress List    |" << "race-in-progress-list";
    QTest::newRow("German") << "|    QUARVELO  -  Abschlussliste Flug    |" << "abschlussliste-flug";
    QTest::newRow("Czech, as printed in ISO 8859-1") << "|   QUARVELO  -  Záverecná listina závodu   |"
                                                     << "zaverecna-listina-zavodu";
    QTest::newRow("assignment list, no bars") << "          QUARVELO - Ringzuordnungsliste          "
                                              << "ringzuordnungsliste";
    QTest::newRow("no title") << "1  |BE-2024-1000001    |0A1B2C3D|" << "printout";
}

void TestPrintouts::list_namedByItsTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(PrintoutPdf::nameOf({{QStringLiteral("+---+"), title}}), name);
}

QTEST_MAIN(TestPrintouts)
#include "tst_printouts.moc"
