#include "drawntexts.h"

#include "ui/elidedlabel.h"
#include "ui/screenkit.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTextDocument>
#include <QTextItem>

#include <algorithm>

namespace {

// The unit of room a check box's frame and padding take beside its mark.
constexpr int kButtonFramePx = 4;
// A push button's picture has a rounded rim: a text that reaches it reads as
// running off the button ("Abschlagen" edge to edge). Kept at each side, as
// far as the cells' texts keep from the cell's edge.
constexpr int kButtonRimPx = 3;
// A line edit keeps this much between its frame and its text.
constexpr int kEditMarginPx = 2;
// Two texts on one line closer than this read as one ("1 SAINT-QUENTIN").
constexpr int kMinGapPx = 8;
// After a caption's colon its value may follow at a narrow space.
constexpr int kCaptionGapPx = 3;
// A panel drawn from a framed picture (a style sheet's border-width) has its
// rounded outline this far inside its edge: texts keep inside it at the
// sides and the bottom; the top is the panel's title strip.
constexpr int kPanelEdgePx = 10;
// What a single line may stand above or below its widget before a glyph is
// clipped: the line height includes the font's own air.
constexpr int kLineSlackPx = 2;
// A header's texts keep from its ends as far as the cells' texts keep from
// the cell's edge: the strip drawn under a header rounds off there, and a
// letter at the very end is clipped by it.
constexpr int kHeaderEndPx = 3;

struct Drawn
{
    QString where;
    QString text;  // the whole text
    QString shown; // as drawn: with "…" where it was ended
    QRect extent;  // the drawn text, in top's coordinates
    QRect room;    // what its widget or cell gives it
    QRect visible; // what the panels around leave for texts
    QRect clip;    // where its widget paints: the rest of the text is lost
    const QWidget *widget = nullptr;
    bool elides = false;
    int lines = 1;
    // Texts compared with their neighbours: 0 for the widgets of the
    // screen, a number of its own for each table row.
    int group = 0;
};

QRect mapped(const QWidget *w, const QRect &r, const QWidget *top)
{
    return QRect(w->mapTo(top, r.topLeft()), r.size());
}

// A panel: a widget whose style sheet rule (its own, or one of an
// ancestor's naming it) frames it with a picture's borders.
bool isPanel(const QWidget *w)
{
    if (w->objectName().isEmpty())
        return false;
    const QRegularExpression rule(QStringLiteral("#%1\\s*\\{[^}]*border-width").arg(w->objectName()));
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (p->styleSheet().contains(rule))
            return true;
    }
    return false;
}

// What the ancestors of w leave of the screen, up to top; with faces, only
// the faces of the panels among them.
QRect visibleArea(const QWidget *w, const QWidget *top, bool faces)
{
    QRect area = mapped(top, top->rect(), top);
    for (const QWidget *p = w->parentWidget(); p && p != top; p = p->parentWidget()) {
        QRect r = mapped(p, p->rect(), top);
        if (faces && isPanel(p))
            r.adjust(kPanelEdgePx, 0, -kPanelEdgePx, -kPanelEdgePx);
        area &= r;
    }
    return area;
}

QString nameOf(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    const QWidget *parent = w->parentWidget();
    return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" in ")
        + (parent ? parent->objectName() : QString());
}

void setPlace(Drawn *d, const QWidget *w, const QWidget *top)
{
    d->widget = w;
    d->where = nameOf(w);
    d->visible = visibleArea(w, top, true);
    d->clip = mapped(w, w->rect(), top) & visibleArea(w, top, false);
}

// Where a text of size stands in room, aligned as drawn.
QRect placed(const QSize &size, Qt::Alignment visualAlignment, const QRect &room)
{
    return QStyle::alignedRect(Qt::LeftToRight, visualAlignment, size, room);
}

QSize textSize(const QFontMetrics &metrics, const QStringList &lines)
{
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int tall = lines.size() == 1 ? metrics.height() : int(lines.size()) * metrics.lineSpacing();
    return QSize(widest, tall);
}

Qt::LayoutDirection directionOf(const QString &text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void addLabel(const QLabel *label, const QWidget *top, QList<Drawn> *out)
{
    const auto *elided = qobject_cast<const ElidedLabel *>(label);
    if (label->wordWrap() || label->textFormat() == Qt::RichText
        || (!elided && label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return;
    Drawn d;
    d.text = label->text();
    if (d.text.trimmed().isEmpty())
        return;
    d.shown = elided ? elided->shownText() : d.text;
    d.elides = elided != nullptr;
    const QStringList lines = d.shown.split(QLatin1Char('\n'));
    d.lines = int(lines.size());
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment align = QStyle::visualAlignment(directionOf(d.text), label->alignment());
    d.room = mapped(label, room, top);
    d.extent = mapped(label, placed(textSize(label->fontMetrics(), lines), align, room), top);
    setPlace(&d, label, top);
    out->append(d);
}

void addButton(const QAbstractButton *button, const QWidget *top, QList<Drawn> *out)
{
    Drawn d;
    d.text = QString(button->text())
                 .replace(QLatin1String("&&"), QLatin1String("\x01"))
                 .remove(QLatin1Char('&'))
                 .replace(QLatin1Char('\x01'), QLatin1Char('&'));
    if (d.text.trimmed().isEmpty())
        return;
    d.shown = d.text;
    const QStringList lines = d.text.split(QLatin1Char('\n'));
    d.lines = int(lines.size());
    QRect room = button->contentsRect();
    Qt::Alignment align = Qt::AlignCenter;
    if (qobject_cast<const QPushButton *>(button)) {
        room.adjust(kButtonRimPx, 0, -kButtonRimPx, 0);
    } else {
        // The check mark and its gap stand before the text.
        const int mark = button->iconSize().width() + kButtonFramePx * 4;
        if (button->layoutDirection() == Qt::RightToLeft)
            room.adjust(0, 0, -mark, 0);
        else
            room.adjust(mark, 0, 0, 0);
        align = QStyle::visualAlignment(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
    }
    d.room = mapped(button, room, top);
    d.extent = mapped(button, placed(textSize(button->fontMetrics(), lines), align, room), top);
    setPlace(&d, button, top);
    out->append(d);
}

void addEdit(const QLineEdit *edit, const QWidget *top, QList<Drawn> *out)
{
    Drawn d;
    d.text = edit->displayText();
    if (d.text.trimmed().isEmpty())
        return;
    d.shown = d.text;
    // A field longer than its edit scrolls: a name or a place may.
    d.elides = true;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins()).adjusted(kEditMarginPx, 0, -kEditMarginPx, 0);
    const Qt::Alignment align = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
    d.room = mapped(edit, room, top);
    d.extent = mapped(edit, placed(textSize(edit->fontMetrics(), {d.text}), align, room), top);
    setPlace(&d, edit, top);
    out->append(d);
}

void addCombo(const QComboBox *combo, const QWidget *top, QList<Drawn> *out)
{
    // An editable chooser shows its text in its line edit.
    if (combo->isEditable())
        return;
    Drawn d;
    d.text = combo->currentText();
    if (d.text.trimmed().isEmpty())
        return;
    d.shown = d.text;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    option.currentText = d.text;
    const QRect room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const Qt::Alignment align = QStyle::visualAlignment(combo->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
    d.room = mapped(combo, room, top);
    d.extent = mapped(combo, placed(textSize(combo->fontMetrics(), {d.text}), align, room), top);
    setPlace(&d, combo, top);
    out->append(d);
}

struct HeaderText
{
    int section = 0;
    QString text;
    QRect extent; // the text itself, in the header's coordinates
};

// Where a section's text is drawn: in the label part the style leaves of the
// section (the style sheet's padding taken off), aligned as drawn. Its width
// is what the text adds to the section's size as the style measures it (in
// the font the style sheets give the sections, which no widget reports):
// the size of the text twice over less the size of it once.
QRect headerTextExtent(const QHeaderView *header, int section, const QString &text, Qt::Alignment align,
                       const QRect &sectionRect)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = sectionRect;
    option.section = section;
    option.orientation = Qt::Horizontal;
    option.textAlignment = align;
    // Headers are sized for a bold face, as the header view sizes them.
    QFont bold = header->font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    const auto widthOf = [header, &option](const QString &shown) {
        option.text = shown;
        return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
    };
    const int width = widthOf(text + text) - widthOf(text);
    option.text = text;
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    const QSize size(width, label.height());
    return QStyle::alignedRect(header->layoutDirection(), align, size, label);
}

// A header's texts read one by one: none at the very end of the header, and
// two neighbours never so close that they read as one heading ("Ora di
// lancio Ingabb.").
void checkHeaderTexts(const QHeaderView *header, QList<HeaderText> texts, int shown, QStringList *found)
{
    const QString table = nameOf(header->parentWidget());
    std::sort(texts.begin(), texts.end(),
              [](const HeaderText &a, const HeaderText &b) { return a.extent.left() < b.extent.left(); });
    for (int i = 0; i < texts.size(); ++i) {
        const HeaderText &t = texts.at(i);
        if (t.extent.left() < kHeaderEndPx || t.extent.right() >= shown - kHeaderEndPx)
            found->append(QStringLiteral("%1 header %2 \"%3\" at the header's end: %4 to %5 of %6 px")
                              .arg(table)
                              .arg(t.section)
                              .arg(t.text)
                              .arg(t.extent.left())
                              .arg(t.extent.right())
                              .arg(shown));
        if (i == 0)
            continue;
        const HeaderText &before = texts.at(i - 1);
        const int gap = t.extent.left() - before.extent.right() - 1;
        if (gap < kMinGapPx)
            found->append(QStringLiteral("%1 header %2 \"%3\" runs into header %4 \"%5\": %6 px apart")
                              .arg(table)
                              .arg(before.section)
                              .arg(before.text)
                              .arg(t.section)
                              .arg(t.text)
                              .arg(gap));
    }
}

// The header's sections, as wide as the style asks for their texts (the
// section's font and padding of the style sheet), placed by the header's
// alignment in their section and in the part of it the table shows.
void checkHeader(const QHeaderView *header, const QWidget *top, QStringList *found)
{
    const auto *table = qobject_cast<const QAbstractScrollArea *>(header->parentWidget());
    if (!header->isVisibleTo(top) || !header->model() || header->orientation() != Qt::Horizontal || !table)
        return;
    // A vertical scroll bar stands over the header's end.
    const int shown = table->viewport()->width();
    QList<HeaderText> texts;
    for (int i = 0; i < header->count(); ++i) {
        const QString text = header->model()->headerData(i, header->orientation()).toString();
        if (header->isSectionHidden(i) || header->sectionSize(i) <= 0 || text.isEmpty())
            continue;
        const QRect section(header->sectionViewportPosition(i), 0, header->sectionSize(i), header->height());
        const QVariant alignData = header->model()->headerData(i, header->orientation(), Qt::TextAlignmentRole);
        const Qt::Alignment align = alignData.isValid() ? Qt::Alignment(alignData.toInt()) : header->defaultAlignment();
        const QSize needed(header->sectionSizeHint(i), 1);
        const QRect extent = placed(needed, QStyle::visualAlignment(header->layoutDirection(), align), section);
        if (needed.width() > section.width() || extent.left() < 0 || extent.right() >= shown)
            found->append(QStringLiteral("%1 header %2 \"%3\" cut: %4 px at %5 in %6 at %7, %8 shown")
                              .arg(nameOf(header->parentWidget()))
                              .arg(i)
                              .arg(text)
                              .arg(needed.width())
                              .arg(extent.left())
                              .arg(section.width())
                              .arg(section.left())
                              .arg(shown));
        else
            texts << HeaderText{i, text, headerTextExtent(header, i, text, align, section)};
    }
    checkHeaderTexts(header, texts, shown, found);
}

// The cells of the rows in view and of the last row (a list's longest
// number stands there), each row a group of its own.
void addCells(const QTableView *table, const QWidget *top, int *group, QList<Drawn> *out)
{
    const QAbstractItemModel *model = table->model();
    if (!model || model->rowCount() == 0)
        return;
    const QWidget *port = table->viewport();
    const QHeaderView *columns = table->horizontalHeader();
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const QRect portArea = mapped(port, port->rect(), top) & visibleArea(port, top, false);
    const bool rightToLeft = table->layoutDirection() == Qt::RightToLeft;
    QList<int> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const int y = table->rowViewportPosition(row);
        if (table->isRowHidden(row) || y + table->rowHeight(row) <= 0)
            continue;
        if (y >= port->height())
            break;
        rows << row;
    }
    if (!rows.contains(model->rowCount() - 1))
        rows << model->rowCount() - 1;
    for (int row : std::as_const(rows)) {
        ++*group;
        const int y = table->rowViewportPosition(row);
        for (int column = 0; column < model->columnCount(); ++column) {
            if (table->isColumnHidden(column))
                continue;
            const QModelIndex index = model->index(row, column);
            Drawn d;
            d.text = index.data(Qt::DisplayRole).toString();
            if (d.text.trimmed().isEmpty())
                continue;
            const QVariant fontData = index.data(Qt::FontRole);
            const QFontMetrics metrics(fontData.isValid() ? fontData.value<QFont>() : table->font());
            const QRect cell(columns->sectionViewportPosition(column), y, columns->sectionSize(column),
                             table->rowHeight(row));
            const QRect room = cell.adjusted(margin, 0, -margin, 0);
            const QVariant alignData = index.data(Qt::TextAlignmentRole);
            Qt::Alignment align = alignData.isValid() ? Qt::Alignment(alignData.toInt())
                                                      : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
            Qt::LayoutDirection direction = table->layoutDirection();
            if (rightToLeft && ScreenKit::paragraphDirection(d.text) != Qt::RightToLeft) {
                direction = Qt::LeftToRight;
                if (!(align & Qt::AlignAbsolute))
                    align = ScreenKit::mirroredSide(align); // as the screen kit's mirror draws it
            }
            // Each line is ended on its own.
            d.elides = table->textElideMode() != Qt::ElideNone;
            QStringList lines = d.text.split(QLatin1Char('\n'));
            for (QString &line : lines) {
                if (d.elides && metrics.horizontalAdvance(line) > room.width())
                    line = metrics.elidedText(line, table->textElideMode(), room.width());
            }
            d.shown = lines.join(QLatin1Char('\n'));
            d.lines = int(lines.size());
            d.room = mapped(port, room, top);
            d.extent = mapped(port,
                              placed(textSize(metrics, lines), QStyle::visualAlignment(direction, align), room),
                              top);
            d.widget = table;
            d.where = QStringLiteral("%1 row %2 column %3").arg(nameOf(table)).arg(row).arg(column);
            // A row out of view counts only across.
            d.visible = QRect(portArea.left(), d.room.top(), portArea.width(), d.room.height());
            d.clip = mapped(port, cell, top) & d.visible;
            d.group = *group;
            out->append(d);
        }
    }
}

bool isAncestor(const QWidget *ancestor, const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (p == ancestor)
            return true;
    }
    return false;
}

// The widgets shown on top: visible, and inside none of the covered.
QList<const QWidget *> shownWidgets(const QWidget *top, const QList<const QWidget *> &covered)
{
    QList<const QWidget *> shown;
    const QList<QWidget *> widgets = top->findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        if (!w->isVisibleTo(top) || w->width() <= 0)
            continue;
        if (std::none_of(covered.cbegin(), covered.cend(), [w](const QWidget *c) { return isAncestor(c, w); }))
            shown << w;
    }
    return shown;
}

QList<Drawn> drawnTexts(const QWidget *top, const QList<const QWidget *> &widgets, QStringList *found)
{
    QList<Drawn> drawn;
    int group = 0;
    for (const QWidget *w : widgets) {
        if (const auto *label = qobject_cast<const QLabel *>(w))
            addLabel(label, top, &drawn);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            addButton(button, top, &drawn);
        else if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            addEdit(edit, top, &drawn);
        else if (const auto *combo = qobject_cast<const QComboBox *>(w))
            addCombo(combo, top, &drawn);
        else if (const auto *table = qobject_cast<const QTableView *>(w))
            addCells(table, top, &group, &drawn);
        else if (const auto *header = qobject_cast<const QHeaderView *>(w))
            checkHeader(header, top, found);
    }
    return drawn;
}

QString quotedText(const Drawn &d)
{
    return QStringLiteral("%1 \"%2\"").arg(d.where, QString(d.text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

// Cut or ended in "…" where it may not be, or clipped by what lies around it.
void checkWhole(const Drawn &d, const QSet<QString> &mayElide, QStringList *found)
{
    if (d.elides && mayElide.contains(d.text))
        return;
    if (d.shown != d.text) {
        found->append(quotedText(d) + QStringLiteral(" shown as \"%1\"").arg(d.shown));
        return;
    }
    const int tallSlack = d.lines == 1 ? kLineSlackPx : 0;
    if (d.extent.width() > d.room.width() || d.extent.height() > d.room.height() + tallSlack) {
        found->append(quotedText(d) + QStringLiteral(" cut: %1x%2 px in %3x%4")
                                          .arg(d.extent.width())
                                          .arg(d.extent.height())
                                          .arg(d.room.width())
                                          .arg(d.room.height()));
        return;
    }
    // The line's own air above and below may fall outside.
    const QRect ink = d.extent.adjusted(0, tallSlack, 0, -tallSlack);
    if (!d.visible.contains(ink))
        found->append(quotedText(d) + QStringLiteral(" clipped: at %1,%2 %3x%4, the panel shows %5,%6 %7x%8")
                                          .arg(ink.x())
                                          .arg(ink.y())
                                          .arg(ink.width())
                                          .arg(ink.height())
                                          .arg(d.visible.x())
                                          .arg(d.visible.y())
                                          .arg(d.visible.width())
                                          .arg(d.visible.height()));
}

// What of the text is drawn (its widget clips the rest), without the
// line's own air above and below.
QRect inkOf(const Drawn &d)
{
    const int slack = d.lines == 1 ? kLineSlackPx : 0;
    return d.extent.adjusted(0, slack, 0, -slack) & d.clip;
}

bool isCaption(const QString &text)
{
    const QString end = text.trimmed().right(1);
    return end == QLatin1String(":") || end == QString(QChar(0xFF1A));
}

bool onOneLine(const QRect &a, const QRect &b)
{
    const int shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return shared >= std::min(a.height(), b.height()) / 2;
}

// Two texts of one line written over each other or standing so close that
// they read as one.
void checkNeighbours(const QList<Drawn> &drawn, QStringList *found)
{
    for (int i = 0; i < drawn.size(); ++i) {
        const Drawn &a = drawn.at(i);
        const QRect inkA = inkOf(a);
        for (int j = i + 1; j < drawn.size(); ++j) {
            const Drawn &b = drawn.at(j);
            if (a.group != b.group || isAncestor(a.widget, b.widget) || isAncestor(b.widget, a.widget)
                || (a.group != 0 && a.widget != b.widget))
                continue;
            const QRect inkB = inkOf(b);
            if (inkA.isEmpty() || inkB.isEmpty() || !onOneLine(inkA, inkB))
                continue;
            const int gap = std::max(inkB.left() - inkA.right(), inkA.left() - inkB.right()) - 1;
            // The one read first, on the left in a left-to-right screen.
            const bool aLeft = inkA.left() < inkB.left();
            const Drawn &first = (aLeft == (QGuiApplication::layoutDirection() == Qt::LeftToRight)) ? a : b;
            if (gap < 0)
                found->append(quotedText(a) + QStringLiteral(" written over ") + quotedText(b));
            else if (gap < (isCaption(first.text) ? kCaptionGapPx : kMinGapPx))
                found->append(quotedText(a) + QStringLiteral(" runs into ") + quotedText(b)
                              + QStringLiteral(": %1 px apart").arg(gap));
        }
    }
}

// A piece of text as a widget's painting hands it to the paint engine: the
// letters of one direction, script and font, and where they stand.
struct Run
{
    QString text;
    QRectF box; // in top's coordinates, from the line's ascent to its descent
};

// Keeps the runs of text drawn on it and nothing else.
class RunEngine : public QPaintEngine
{
public:
    RunEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QPointF at = painter()->combinedTransform().map(p);
        runs.append({item.text(), QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent())});
    }
    Type type() const override { return QPaintEngine::User; }

    QList<Run> runs;
};

// A device of a widget's size and resolution that draws into a RunEngine.
class RunRecorder : public QPaintDevice
{
public:
    explicit RunRecorder(const QWidget *source)
        : like(source)
    {
    }
    QPaintEngine *paintEngine() const override { return &engine; }
    QList<Run> runs() const { return engine.runs; }

protected:
    int metric(PaintDeviceMetric kind) const override
    {
        switch (kind) {
        case PdmWidth:
            return like->width();
        case PdmHeight:
            return like->height();
        case PdmWidthMM:
            return like->widthMM();
        case PdmHeightMM:
            return like->heightMM();
        case PdmNumColors:
            return like->colorCount();
        case PdmDepth:
            return like->depth();
        case PdmDpiX:
            return like->logicalDpiX();
        case PdmDpiY:
            return like->logicalDpiY();
        case PdmPhysicalDpiX:
            return like->physicalDpiX();
        case PdmPhysicalDpiY:
            return like->physicalDpiY();
        case PdmDevicePixelRatio:
            return int(like->devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return int(like->devicePixelRatio() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget *like;
    mutable RunEngine engine;
};

// The runs w draws itself (not its children), in top's coordinates.
QList<Run> drawnRuns(const QWidget *w, const QWidget *top)
{
    RunRecorder recorder(w);
    {
        // A painter of a widget on the screen lays out a text that asks for
        // no direction in the application's; one on a device of its own
        // would take each text's first letter.
        QPainter painter(&recorder);
        painter.setLayoutDirection(QGuiApplication::layoutDirection());
        const_cast<QWidget *>(w)->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
    }
    QList<Run> runs = recorder.runs();
    const QPointF offset = w->mapTo(top, QPoint(0, 0));
    for (Run &run : runs)
        run.box.translate(offset);
    return runs;
}

bool holdsRightToLeftLetter(const QString &text)
{
    for (const uint c : text.toUcs4()) {
        const QChar::Direction direction = QChar::direction(c);
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return true;
    }
    return false;
}

// Which end of its first line a text starts at, as drawn: the run that
// holds its first letters stands at the right end of an Arabic sentence
// and at the left end of a Latin one. Blanks are not looked at: a reader
// sees only letters and signs. A line of one run reads the same in either
// direction (only its alignment tells, which checkWhole measures); nor does
// one whose first run stands inside it, which no paragraph direction alone
// makes.
enum class Start { Left, Right, Either, Inside, Unknown };

Start startOf(const QString &text, const QList<Run> &runs)
{
    QList<Run> inked;
    for (const Run &run : runs) {
        if (!run.text.trimmed().isEmpty())
            inked << run;
    }
    if (inked.isEmpty())
        return Start::Unknown;
    qreal top = inked.first().box.top();
    for (const Run &run : std::as_const(inked))
        top = std::min(top, run.box.top());
    QList<Run> line;
    for (const Run &run : std::as_const(inked)) {
        if (run.box.top() < top + 1)
            line << run;
    }
    const QString letters = text.trimmed();
    const Run *first = nullptr;
    for (const Run &run : std::as_const(line)) {
        const QString own = run.text.trimmed();
        if (letters.startsWith(own) && (!first || own.size() > first->text.trimmed().size()))
            first = &run;
    }
    if (!first)
        return Start::Unknown;
    bool leftmost = true;
    bool rightmost = true;
    for (const Run &run : std::as_const(line)) {
        leftmost = leftmost && first->box.left() <= run.box.left() + 0.5;
        rightmost = rightmost && first->box.right() >= run.box.right() - 0.5;
    }
    if (leftmost && rightmost)
        return Start::Either;
    return leftmost ? Start::Left : rightmost ? Start::Right : Start::Inside;
}

// In a right-to-left language: a text that holds a right-to-left letter is
// read as a right-to-left paragraph, starting at the right, whatever its
// first letter ("GSM" or "APN" in an Arabic sentence); one that holds none
// (a number, a ring, a time, a Latin name) reads from the left, or its
// numbers would stand in reverse order.
void checkDirections(const QList<Drawn> &drawn, const QWidget *top, QStringList *found)
{
    QHash<const QWidget *, QList<Run>> painted;
    for (const Drawn &d : drawn) {
        const auto *view = qobject_cast<const QAbstractScrollArea *>(d.widget);
        const QWidget *w = view ? view->viewport() : d.widget;
        if (!painted.contains(w))
            painted.insert(w, drawnRuns(w, top));
        // A cell's runs stand in it; a field's text may scroll past its
        // edge.
        QList<Run> runs;
        for (const Run &run : painted.value(w)) {
            if (view ? d.clip.contains(run.box.center().toPoint()) : d.clip.intersects(run.box.toAlignedRect()))
                runs << run;
        }
        const bool rightToLeft = holdsRightToLeftLetter(d.text);
        const Start start = startOf(d.shown, runs);
        if (start == Start::Unknown && !view)
            found->append(quotedText(d) + QStringLiteral(" not found as drawn"));
        else if (start == (rightToLeft ? Start::Left : Start::Right))
            found->append(quotedText(d)
                          + (rightToLeft ? QStringLiteral(" laid out left to right: it starts at the left")
                                         : QStringLiteral(" laid out right to left: it starts at the right")));
    }
}

bool isSolid(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractItemView *>(w);
}

// Whether a is painted after b: of the two children of their nearest
// common ancestor that hold them, a's comes later in the stacking order.
bool paintsAbove(const QWidget *a, const QWidget *b)
{
    for (const QWidget *holderA = a; holderA->parentWidget(); holderA = holderA->parentWidget()) {
        const QWidget *parent = holderA->parentWidget();
        if (!isAncestor(parent, b))
            continue;
        const QWidget *holderB = b;
        while (holderB->parentWidget() != parent)
            holderB = holderB->parentWidget();
        const QObjectList order = parent->children();
        return order.indexOf(holderA) > order.indexOf(holderB);
    }
    return false;
}

// A text of the screen hidden under a button, an entry field or a list
// painted over it. A text painted over a button's picture, or lying wholly
// inside a button (a caption under its icon, on its see-through part), is
// the button's caption.
void checkUnderWidgets(const QList<const QWidget *> &widgets, const QList<Drawn> &drawn, const QWidget *top,
                       QStringList *found)
{
    QList<const QWidget *> solids;
    for (const QWidget *w : widgets) {
        if (isSolid(w))
            solids << w;
    }
    for (const Drawn &d : drawn) {
        if (d.group != 0)
            continue;
        const QRect ink = inkOf(d);
        for (const QWidget *solid : std::as_const(solids)) {
            if (isAncestor(solid, d.widget) || isAncestor(d.widget, solid) || !paintsAbove(solid, d.widget))
                continue;
            const QRect area = mapped(solid, solid->rect(), top);
            if (qobject_cast<const QAbstractButton *>(solid) && area.contains(ink))
                continue;
            if (ink.intersects(area))
                found->append(quotedText(d) + QStringLiteral(" runs under ") + nameOf(solid));
        }
    }
}

} // namespace

namespace DrawnTexts {

QStringList problems(const QWidget *top, const QSet<QString> &mayElide, const QList<const QWidget *> &covered)
{
    QStringList found;
    const QList<const QWidget *> widgets = shownWidgets(top, covered);
    const QList<Drawn> drawn = drawnTexts(top, widgets, &found);
    for (const Drawn &d : drawn)
        checkWhole(d, mayElide, &found);
    checkNeighbours(drawn, &found);
    checkUnderWidgets(widgets, drawn, top, &found);
    if (QGuiApplication::isRightToLeft())
        checkDirections(drawn, top, &found);
    return found;
}

} // namespace DrawnTexts
