#include "ui/screenkit.h"

#include "core/utc.h"
#include "ui/formkeyboard.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>

namespace {

// A widget whose children are its own business, or which must keep them.
bool keepsItsInside(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w)
        || qobject_cast<const FormKeyBoard *>(w);
}

int mirroredX(const QWidget *w, int x)
{
    const QWidget *parent = w->parentWidget();
    return parent && !w->isWindow() ? parent->width() - x - w->width() : x;
}

// A label aligns by its own text's direction, so a ring number or a time
// would keep to the left of its mirrored place, away from its caption: the
// side is fixed as the mirror wants it.
void mirrorAlignment(QLabel *label)
{
    const Qt::Alignment align = label->alignment();
    if (align & Qt::AlignAbsolute)
        return;
    const Qt::Alignment vertical = align & Qt::AlignVertical_Mask;
    if (align & Qt::AlignRight)
        label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | vertical);
    else if (!(align & (Qt::AlignHCenter | Qt::AlignJustify)))
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | vertical);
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
        if (!keepsItsInside(w))
            mirrorChildren(w);
    }
}

} // namespace

namespace ScreenKit {

void mirrorForRightToLeft(QWidget *root)
{
    if (QGuiApplication::isRightToLeft())
        mirrorChildren(root);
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

void fillYears(QComboBox *box)
{
    box->clear();
    box->addItems(yearItems());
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

} // namespace ScreenKit
