#include "core/commonresource.h"

#include <QtGlobal>

namespace {
// Qt lays every widget out right to left when the installed catalogue
// translates this text of its own context as "RTL". Listing it here keeps
// the entry in every catalogue that lupdate updates ("LTR" elsewhere); the
// comment is Qt's own, so that the lookup and Qt Linguist's hint match.
[[maybe_unused]] const char *const kLayoutDirection[] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left "
    "languages (such as Hebrew and Arabic) to get proper widget layout.");
} // namespace

CommonResource::CommonResource(QObject *parent)
    : QObject(parent)
{
}
