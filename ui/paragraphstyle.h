#pragma once

#include <QProxyStyle>

// The application's style: the platform's own, except that in a
// right-to-left language every text it draws as an item (labels, buttons,
// choosers, headers, group titles) is laid out as a paragraph of
// ScreenKit::paragraphDirection instead of the direction its caller chose,
// which for a label is that of the text's first letter. Where the text
// stands in its room does not change. Set on the application object before
// any widget is built; GUI thread only.
class ParagraphStyle : public QProxyStyle
{
    Q_OBJECT
public:
    ParagraphStyle();

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
