#include "ui/elidedlabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

namespace {

const QChar kEllipsis(0x2026);

// At least one line is drawn, however low the label.
int linesThatFit(const QFontMetrics &metrics, int height)
{
    return std::max(1, (height + metrics.leading()) / metrics.lineSpacing());
}

} // namespace

ElidedLabel::ElidedLabel(QWidget *parent)
    : ElidedLabel(QString(), parent)
{
}

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    // What these labels show comes from the fancier, the PC or the club:
    // never read as markup.
    setTextFormat(Qt::PlainText);
}

QRect ElidedLabel::textRect() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString ElidedLabel::shownText() const
{
    // The font may come from a style sheet, applied at polish.
    ensurePolished();
    const QRect area = textRect();
    const QFontMetrics metrics = fontMetrics();
    return wordWrap() ? fitWrapped(metrics, area.width(), area.height())
                      : fitLines(metrics, area.width(), area.height());
}

bool ElidedLabel::isElided() const
{
    return shownText().contains(kEllipsis) && !text().contains(kEllipsis);
}

QString ElidedLabel::fitLines(const QFontMetrics &metrics, int width, int height) const
{
    QStringList lines = text().split(QLatin1Char('\n'));
    const int fit = linesThatFit(metrics, height);
    const bool cutBelow = lines.size() > fit;
    if (cutBelow)
        lines = lines.mid(0, fit);
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // The last line shown stands for the lines that follow it too.
        if (cutBelow && i == lines.size() - 1)
            line += kEllipsis;
        lines[i] = metrics.elidedText(line, Qt::ElideRight, width);
    }
    return lines.join(QLatin1Char('\n'));
}

QString ElidedLabel::fitWrapped(const QFontMetrics &metrics, int width, int height) const
{
    QString source = text();
    source.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(source, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int fit = linesThatFit(metrics, height);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == fit - 1) {
            // The last line that fits takes the rest of the text, elided.
            QString rest = source.mid(line.textStart());
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            lines << metrics.elidedText(rest.trimmed(), Qt::ElideRight, width);
            break;
        }
        QString piece = source.mid(line.textStart(), line.textLength());
        piece.remove(QChar::LineSeparator);
        lines << piece.trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize hint = QLabel::minimumSizeHint();
    const int few = fontMetrics().horizontalAdvance(QStringLiteral("MM") + kEllipsis);
    return QSize(std::min(hint.width(), few), hint.height());
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    // As QLabel: the text is laid out in its own direction, not the
    // widget's, or a time in a right-to-left screen would read
    // "10:00:00 11/12/2026"; its alignment follows the text the same way.
    // The application's style (ParagraphStyle) then lays out a sentence
    // with right-to-left letters right to left, as it does a QLabel's.
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int align = QStyle::visualAlignment(direction, alignment())
        | (direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    style()->drawItemText(&painter, textRect(), align, palette(), isEnabled(), shownText(), foregroundRole());
}
