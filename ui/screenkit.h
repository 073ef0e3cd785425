#pragma once

#include <QString>
#include <QStringList>

class QAbstractScrollArea;
class QComboBox;
class QTableView;
class QWidget;

// What several screens show alike: the year choosers, the sex words of the
// pigeon screens, how long a club read may stay unanswered and how a page
// longer than the screen scrolls. GUI thread only.
namespace ScreenKit {

constexpr int kFirstYear = 2015;
// A chooser always reaches at least this year, whatever the clock says.
constexpr int kLastYearAtLeast = 2025;
constexpr int kYearsAhead = 10;

// A club read that got no answer after this long counts as lost and is
// asked again: the link answers or drops a read within one 5 s answer
// time-out, behind at most one other command.
constexpr int kClubReadLostMs = 15000;

// "2015" up to ten years past currentYear, never ending before "2025".
QStringList yearItems(int currentYear);
// The same for the year of the club time.
QStringList yearItems();
// Replaces the items of a year chooser with yearItems().
void fillYears(QComboBox *box);

// Languages written right to left: Qt mirrors what a layout places, but the
// screens place their widgets at fixed positions, so this mirrors those the
// same way (x becomes the parent's width minus x minus the width), from root
// down, once, and a label's text keeps to the mirrored side whatever its
// script. Widgets that lay out their own insides (tables, combo boxes, edits,
// buttons) mirror those themselves; the page of a scroll area is mirrored as
// a screen is; the on-screen keyboard and the digit pad keep their keys where
// they are. Nothing happens in a left-to-right language.
void mirrorForRightToLeft(QWidget *root);
// The side an alignment takes in the mirror, made absolute so that the
// text's own direction no longer turns it.
Qt::Alignment mirroredSide(Qt::Alignment align);
// Moves w to x (given left to right) and y, mirrored as above in a
// right-to-left language: for what a screen places after it is built.
void placeAt(QWidget *w, int x, int y);

// Lets a finger scroll an area's page: a drag anywhere on it, on a field or a
// button too, moves the page with the finger and flicks on when let go,
// without the overshoot that would show what lies behind the page. A tap
// still reaches what it lands on, as soon as the finger is lifted; a drag
// that starts on a field, a chooser or a button neither focuses, opens nor
// presses it.
void scrollByDrag(QAbstractScrollArea *area);

// The direction a text is laid out in as a paragraph. In a right-to-left
// language, right to left whenever the text holds a right-to-left letter,
// also when it starts with a Latin word ("GSM ...", "APN ..."): its colon
// or "!" then ends the sentence on the left, where the reader ends, while
// the Latin words and numbers inside still read left to right. A text
// without such a letter (a number, a ring, a time, a Latin name), and every
// text in a left-to-right language, keeps the direction of its first
// letter: a right-to-left paragraph would turn "11/12 10:00" into
// "10:00 11/12".
Qt::LayoutDirection paragraphDirection(const QString &text);

// Makes row the current and only selected row of a table that selects whole
// rows one at a time, as QTableView::selectRow does, in either direction:
// Qt 6.4's selectRow selects nothing in a right-to-left table.
void selectRow(QTableView *table, int row);

// "Hen" for 0, "Cock" for 1, "Unknown" for any other code, translated in
// the shared context.
QString sexText(int sex);

// The widest values the screens make room for: a number, ring number, code,
// time or date is never cut or ended in "…"; only names and places are.
// Digits share one width in the screens' font, so these stand for every
// value of their length.
// A ring (association) number of the 20 characters Add Pigeon takes.
QString widestRingNumber();
// An electronic ring number: eight hexadecimal digits.
QString widestElectronicRing();
// A count or an order of five digits.
QString widestCount();
// A race code as Add Race makes it: the liberation code (4) and MMdd.
QString widestRaceCode();
// A time in the given pattern (translated in the shared context).
QString widestTime(const char *pattern);

// Makes a table column just wide enough for the widest value it shows (its
// widest line), in the table's font, with the cell's margins and a gap to
// the next column's text, or for its header's text when that is wider.
void fitValueColumn(QTableView *table, int column, const QString &widest);

} // namespace ScreenKit
