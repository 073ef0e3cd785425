#pragma once

#include <QProxyStyle>

// The application's style: the platform's own, except that in a
// right-to-left language a text it draws as an item (labels, buttons,
// choosers, headers, group titles) that holds a right-to-left letter is
// laid out right to left (ScreenKit::paragraphDirection) even where its
// caller asked for left to right, as a label asks for a text that starts
// with a Latin word. Where the text stands in its room does not change.
// Set on the application object before any widget is built; GUI thread
// only.
class ParagraphStyle : public QProxyStyle
{
    Q_OBJECT
public:
    ParagraphStyle();

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
