#include "ui/timetexts.h"

#include "core/utc.h"

namespace {
// Far more than a loft's arrivals; past it the texts are written afresh.
constexpr qsizetype kMaxTexts = 50000;
} // namespace

QString TimeTexts::format(qint64 ms, const QString &fmt)
{
    const int zone = UTC::_timezone.load();
    if (fmt != pattern || zone != zoneSeconds || texts.size() >= kMaxTexts) {
        texts.clear();
        pattern = fmt;
        zoneSeconds = zone;
    }
    auto found = texts.constFind(ms);
    if (found == texts.constEnd())
        found = texts.insert(ms, UTC::format(ms, fmt));
    return found.value();
}
