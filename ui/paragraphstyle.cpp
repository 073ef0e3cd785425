#include "ui/paragraphstyle.h"

#include "ui/screenkit.h"

#include <QGuiApplication>
#include <QPainter>

ParagraphStyle::ParagraphStyle() = default;

void ParagraphStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                                  const QString &text, QPalette::ColorRole textRole) const
{
    // A left-to-right language draws exactly as the platform's style does.
    if (!QGuiApplication::isRightToLeft()) {
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
        return;
    }
    Qt::LayoutDirection asked = painter->layoutDirection();
    if (flags & Qt::TextForceLeftToRight)
        asked = Qt::LeftToRight;
    else if (flags & Qt::TextForceRightToLeft)
        asked = Qt::RightToLeft;
    // Only a sentence is turned: a text without right-to-left letters keeps
    // the direction asked, and with it the place of any blanks that pad it.
    if (asked == Qt::LeftToRight && ScreenKit::paragraphDirection(text) == Qt::RightToLeft) {
        // The side taken left to right, made absolute, so that the new
        // direction turns only the order inside the line.
        const Qt::Alignment side = QStyle::visualAlignment(asked, Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
        flags &= ~(Qt::AlignHorizontal_Mask | Qt::TextForceLeftToRight);
        flags |= int(side) | Qt::TextForceRightToLeft;
    }
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
}
