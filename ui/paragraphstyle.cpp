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
    const Qt::LayoutDirection paragraph = ScreenKit::paragraphDirection(text);
    if (paragraph != asked) {
        // The side taken in the asked direction, made absolute, so that the
        // paragraph's direction turns only the order inside the line.
        const Qt::Alignment side = QStyle::visualAlignment(asked, Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
        flags &= ~(Qt::AlignHorizontal_Mask | Qt::TextForceLeftToRight | Qt::TextForceRightToLeft);
        flags |= int(side) | (paragraph == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    }
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
}
