#pragma once

#include <QLabel>

class QFontMetrics;

// A plain-text label of fixed size for texts that may be longer than it
// (names, places, tips from the PC): a text that does not fit ends in "…"
// at a whole letter instead of being cut mid-letter or running into its
// neighbours. With word wrap it breaks into lines (inside a word too, when
// a word is wider than the label) and elides the last line that fits.
// text() keeps the whole text; shownText() is what is drawn. Screens use it
// through their layouts. GUI thread only.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);
    explicit ElidedLabel(const QString &text, QWidget *parent = nullptr);

    // The text as drawn in the label's present size and font: whole when it
    // fits, else ended with "…"; wrapped lines are joined by '\n'.
    QString shownText() const;
    bool isElided() const;

    // Never wider than a few letters: the label gives way instead of
    // pushing its layout wider.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
    QString fitLines(const QFontMetrics &metrics, int width, int height) const;
    QString fitWrapped(const QFontMetrics &metrics, int width, int height) const;
};
