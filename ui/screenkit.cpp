#include "ui/screenkit.h"

#include "core/utc.h"
#include "ui/formkeyboard.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScroller>
#include <QScrollerProperties>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>

namespace {

constexpr int kCountDigits = 5;
// Any time: the patterns give each field a fixed number of digits.
constexpr qint64 kSampleTimeMs = 1798761599000LL; // 31/12/2026 23:59:59 UTC
// Between a column's text and the next one's, beyond the cells' margins:
// closer, two values read as one.
constexpr int kColumnGapPx = 4;

// The on-screen keyboard and the SMS test's digit pad: their keys stay in
// the order every keyboard and phone has.
bool isKeypad(const QWidget *w)
{
    return qobject_cast<const FormKeyBoard *>(w) || w->objectName() == QLatin1String("widgetKeyboard");
}

// A widget whose children are its own business, or which must keep them.
bool keepsItsInside(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w)
        || isKeypad(w);
}

int mirroredX(const QWidget *w, int x)
{
    const QWidget *parent = w->parentWidget();
    return parent && !w->isWindow() ? parent->width() - x - w->width() : x;
}

// A right-to-left view lays out each cell's text right to left, which turns
// a time "11/12 11:00:00" into "11:00:00 11/12". A cell whose paragraph is
// not right to left (a number, a ring, a time) is laid out left to right
// instead, on the cell's mirrored side; the view's own delegate draws it.
class OwnDirectionDelegate : public QAbstractItemDelegate
{
public:
    OwnDirectionDelegate(QAbstractItemDelegate *drawer, QObject *parent)
        : QAbstractItemDelegate(parent)
        , inner(drawer)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!inner)
            return;
        QStyleOptionViewItem own(option);
        if (own.direction == Qt::RightToLeft
            && ScreenKit::paragraphDirection(index.data(Qt::DisplayRole).toString()) != Qt::RightToLeft) {
            own.direction = Qt::LeftToRight;
            if (!(own.displayAlignment & Qt::AlignAbsolute))
                own.displayAlignment = ScreenKit::mirroredSide(own.displayAlignment);
        }
        inner->paint(painter, own, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return inner ? inner->sizeHint(option, index) : QSize();
    }

private:
    QPointer<QAbstractItemDelegate> inner;
};

// A label aligns by its own text's direction, so a ring number or a time
// would keep to the left of its mirrored place, away from its caption.
void mirrorAlignment(QLabel *label)
{
    if (!(label->alignment() & Qt::AlignAbsolute))
        label->setAlignment(ScreenKit::mirroredSide(label->alignment()));
}

void mirrorChildren(QWidget *parent)
{
    // A widget a layout sizes (the main window's central widget) has its
    // size only once the layout ran, and the mirror needs it.
    if (QLayout *layout = parent->layout())
        layout->activate();
    const QObjectList children = parent->children();
    for (QObject *child : children) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        const bool placedByLayout = parent->layout() && parent->layout()->indexOf(w) >= 0;
        if (!placedByLayout)
            w->move(mirroredX(w, w->x()), w->y());
        if (auto *label = qobject_cast<QLabel *>(w))
            mirrorAlignment(label);
        if (auto *view = qobject_cast<QAbstractItemView *>(w))
            view->setItemDelegate(new OwnDirectionDelegate(view->itemDelegate(), view));
        if (!keepsItsInside(w))
            mirrorChildren(w);
        // A page that scrolls: the area places the page itself, mirrored
        // already, but what the page holds is placed like any screen's.
        if (auto *area = qobject_cast<QScrollArea *>(w); area && area->widget())
            mirrorChildren(area->widget());
    }
}

} // namespace

namespace ScreenKit {

Qt::Alignment mirroredSide(Qt::Alignment align)
{
    const Qt::Alignment vertical = align & Qt::AlignVertical_Mask;
    if (align & Qt::AlignRight)
        return Qt::AlignLeft | Qt::AlignAbsolute | vertical;
    if (align & (Qt::AlignHCenter | Qt::AlignJustify))
        return align;
    return Qt::AlignRight | Qt::AlignAbsolute | vertical;
}

void mirrorForRightToLeft(QWidget *root)
{
    if (QGuiApplication::isRightToLeft())
        mirrorChildren(root);
}

Qt::LayoutDirection paragraphDirection(const QString &text)
{
    if (QGuiApplication::isRightToLeft()) {
        for (const char32_t c : text.toUcs4()) {
            const QChar::Direction letter = QChar::direction(c);
            if (letter == QChar::DirR || letter == QChar::DirAL)
                return Qt::RightToLeft;
        }
    }
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void placeAt(QWidget *w, int x, int y)
{
    w->move(QGuiApplication::isRightToLeft() ? mirroredX(w, x) : x, y);
}

QStringList yearItems(int currentYear)
{
    const int last = std::max(kLastYearAtLeast, currentYear + kYearsAhead);
    QStringList items;
    items.reserve(last - kFirstYear + 1);
    for (int year = kFirstYear; year <= last; ++year)
        items << QString::number(year);
    return items;
}

QStringList yearItems()
{
    const int year = UTC::format(UTC::clubTime().value(), QStringLiteral("yyyy")).toInt();
    return yearItems(year);
}

void selectRow(QTableView *table, int row)
{
    // selectRow takes the row's cell at the view's leading edge, which in a
    // right-to-left view it looks for one pixel past the viewport, where no
    // column is: the row's first column serves in either direction.
    const QModelIndex cell = table->model()->index(row, 0, table->rootIndex());
    if (cell.isValid())
        table->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void fillYears(QComboBox *box)
{
    box->clear();
    box->addItems(yearItems());
}

QString widestRingNumber()
{
    // A three-letter country code, the year, a club and a serial.
    return QStringLiteral("CHN-2026-01-00000000");
}

QString widestElectronicRing()
{
    // D is the widest of the hexadecimal digits.
    return QStringLiteral("DDDDDDDD");
}

QString widestCount()
{
    return QString(kCountDigits, QLatin1Char('0'));
}

QString widestRaceCode()
{
    return QStringLiteral("99991231");
}

QString widestTime(const char *pattern)
{
    return UTC::format(kSampleTimeMs, QCoreApplication::translate("CommonResource", pattern));
}

void fitValueColumn(QTableView *table, int column, const QString &widest)
{
    // The fonts come from the style sheets, applied at polish.
    table->ensurePolished();
    QHeaderView *header = table->horizontalHeader();
    header->ensurePolished();
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const QFontMetrics metrics(table->font());
    int widestLine = 0;
    for (const QString &line : widest.split(QLatin1Char('\n')))
        widestLine = std::max(widestLine, metrics.horizontalAdvance(line));
    const int cell = widestLine + 2 * margin + kColumnGapPx;
    table->setColumnWidth(column, std::max(cell, header->isHidden() ? 0 : header->sectionSizeHint(column)));
}

QString sexText(int sex)
{
    switch (sex) {
    case 0:
        return QCoreApplication::translate("CommonResource", "Hen");
    case 1:
        return QCoreApplication::translate("CommonResource", "Cock");
    default:
        return QCoreApplication::translate("CommonResource", "Unknown");
    }
}

void scrollByDrag(QAbstractScrollArea *area)
{
    QWidget *page = area->viewport();
    // The scroller holds a press back until it knows a tap from a drag (a
    // quarter of a second at most): a drag's press never reaches the widget
    // under the finger, a tap's reaches it as the finger is lifted.
    QScroller::grabGesture(page, QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(page);
    QScrollerProperties properties = scroller->scrollerProperties();
    const QVariant off = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, off);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, off);
    scroller->setScrollerProperties(properties);
}

} // namespace ScreenKit
