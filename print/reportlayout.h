#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class LoftInfo;
class PigeonInfo;
class PigeonRecord;
class RaceInfo;
class ReportPrinter;

// The pieces that the three printed lists share: their translated texts and
// time formats, the loft block, the race head lines, the declaration at the
// foot of the race lists and the counting of the totals. Every line goes out
// through the given report, in the GUI thread that prints it.
class ReportLayout
{
public:
    // The frame of the lists: rules, titles and column headers are this
    // wide, and no printed character of any line stands past it.
    static constexpr int kLineChars = 77;
    // The club printer's line: only the blanks that pad a line's last field
    // run on past the frame, up to it (the totals line's four fields of 20
    // fill it).
    static constexpr int kPaperChars = 80;
    // Lines that printDeclaration takes at the foot of a page.
    static constexpr int kDeclarationLines = 5;

    // A label and the field it opens: the label, translated in the context
    // "ReportPrinter", and its value go out as one field of `chars`, cut or
    // padded (see linePieces); a field of kToLineEnd is the last of its line
    // and is never cut. Without a label it stands for columns of a record
    // line that hold no label. A field whose value is a name or a place
    // (`name`) is the one a line may cut to make room.
    struct LabelledField
    {
        const char *label = nullptr;
        int chars = 0;
        bool name = false;
    };
    static constexpr int kToLineEnd = 0;
    // The labelled fields of one printed line, side by side from its start.
    using LabelledLine = QList<LabelledField>;

    // A label, title, header or sex mark in the context "ReportPrinter".
    static QString text(const char *source);
    // "dd/MM/yyyy hh:mm:ss" in the device's zone, format from "CommonResource".
    static QString fullTime(qint64 utcMs);
    // "dd/MM hh:mm:ss" in the device's zone.
    static QString recordTime(qint64 utcMs);
    // " H  " for a hen (sex 0), " C  " for a cock (1), four blanks otherwise.
    static QString sexMark(int sex);
    // kLineChars of one character: "-" and "_" rules.
    static QString rule(char c);
    // "+", dashes, "+".
    static QString boxRule();

    // The loft block: club, clock number and printing time; member, loft
    // number and telephone; the address, never cut: what passes the frame
    // goes on in lines of its own under the address (see wrappedLines).
    static void printLoftLines(ReportPrinter &report, const QString &clockNo, const LoftInfo &loft,
                               const QString &printedTime);
    // The address after its label: street, city and post code with " - "
    // between those the loft has.
    static QString addressText(const LoftInfo &loft);
    // Box rule, the title, box rule, an empty line.
    static void printBoxTitle(ReportPrinter &report, const QString &title);
    // Each field of the line with its value (the value at the field's index),
    // then CR LF: the pieces of linePieces.
    static void printLabelledLine(ReportPrinter &report, const LabelledLine &line, const QStringList &values);
    // The line's pieces as they are printed, one a field. A field is its
    // label and value cut or padded to its width, but what would stand past
    // the frame is cut there too (a name too long: a value fits by its
    // label's room), so the field keeps its width with blanks at the end.
    // A value never touches the label after it: a field followed by a
    // label keeps at least one blank at its end. A name too long for that
    // is cut one shorter; any other value that fills its field whole (a
    // loft number after its label) keeps it whole and takes one column
    // more for the blank, which shifts the fields after it. A line end that
    // would run past the frame, or a last field that the columns so taken
    // would push past it, takes the room from the blanks that pad the
    // labelled fields before it, the nearest first, each field keeping one
    // blank after its text, and then from the names before it, the nearest
    // first, down to their labels; a time or a number is never cut. What
    // still does not fit follows the rules above: a line end runs on whole,
    // a last field is cut at the frame (and gives back from its padding what
    // the blanks before it took, so the line keeps its width).
    static QStringList linePieces(const LabelledLine &line, const QStringList &values);
    // A label and a value that may be longer than the frame, as printed
    // lines: the first starts with the label, each further line with blanks
    // as wide as the label (none when the label takes half the frame), so
    // that the value stands as one block. A line breaks after the last blank
    // that leaves it inside the frame, or at the frame where the line has
    // no blank, but never inside a character of two UTF-16 units (it goes
    // to the next line whole); every character of the value is printed, in
    // order.
    static QStringList wrappedLines(const QString &label, const QString &value);
    // Time set by the club system and the member's clock at basketing.
    static void printMarkTimes(ReportPrinter &report, const RaceInfo &race);
    // Time of the strike by the club system and by the member's clock.
    static void printStrikeTimes(ReportPrinter &report, const RaceInfo &race);
    // The program version and the device's time zone.
    static void printVersionLine(ReportPrinter &report);
    // Association and race code, marker id and key code, liberation.
    static void printRaceCodes(ReportPrinter &report, const RaceInfo &race);
    // The five closing lines of the race lists.
    static void printDeclaration(ReportPrinter &report);
    // The column heads of a list: the rule, each head line, the rule again.
    static void printColumnHeads(ReportPrinter &report, const QString &columnRule, const QList<QString> &heads);
    // The leading columns of a race list line, each closed by "|": number,
    // bird, e-ring, sex and colour.
    static void printPigeonColumns(int number, const PigeonInfo &pigeon, int birdChars, int colorChars);
    // The width of those columns, their bars included.
    static int pigeonColumnsChars(int birdChars, int colorChars);

    // The record's pigeon from storage; null when it is gone (or no record).
    static QSharedPointer<PigeonInfo> pigeonOf(const QSharedPointer<PigeonRecord> &record);
    class Tally;
    // The totals over every record whose pigeon is found.
    static Tally tallyOf(const QList<QSharedPointer<PigeonRecord>> &records);
    // The totals line (totalsLine): the leading count when a leading label
    // is given, then hens, cocks and yearlings, then CR LF.
    static void printTotalsLine(ReportPrinter &report, const char *leadingLabel, int leadingCount,
                                const Tally &tally);

    // The labelled lines as the lists print them, for each list's
    // labelledLines(): the loft block; the race head of the race lists
    // (marking times, strike times when asked, the version beside either
    // time-zone label, the race codes); two labels of half a line each; the
    // totals line, its leading field first when a label is given, each field
    // a quarter of the paper.
    static QList<LabelledLine> loftBlockLines();
    static QList<LabelledLine> raceHeadLines(bool withStrike);
    static LabelledLine fieldPairLine(const char *left, const char *right);
    static LabelledLine totalsLine(const char *leadingLabel = nullptr);

    // "UTC+08:00" with its label: whole minutes, truncated toward zero.
    static QString timeZoneText(int zoneSeconds);
    static QString versionText();

    // The totals of a list: birds found, hens, cocks, and yearlings (born the
    // year before the local year of the club time, taken at construction).
    class Tally
    {
    public:
        Tally();
        void add(const PigeonInfo &pigeon);

        int birds = 0;
        int hens = 0;
        int cocks = 0;
        int yearlings = 0;

    private:
        int clubYear = 0;
    };
};
