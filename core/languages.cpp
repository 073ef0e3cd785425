#include "core/languages.h"

#include <iterator>

namespace {

const Languages::Entry s_localeList[] = {
    {"EN", "English"},
    {"CZ", u8"český"},
    {"DE", "Deutsch"},
    {"ES", u8"español"},
    {"FR", u8"français"},
    {"NL", "Nederlands"},
    {"PL", "polski"},
    {"PT", u8"português"},
    {"RO", u8"România"},
    // Its first four letters are Latin, as the clock has always shown it.
    {"RU", u8"pycc\u043a\u0438\u0439"},
    {"SK", "Slovensko"},
    {"IT", "italiano"},
    {"UA", u8"Україна"},
    {"HU", "magyar"},
    {"JP", u8"日本の"},
    {"TH", u8"ไทย"},
    {"TW", u8"繁体"},
    {"CN", u8"简体"},
    {"AZ", u8"أرابيا"},
};

} // namespace

int Languages::count()
{
    return int(std::size(s_localeList));
}

Languages::Entry Languages::at(int index)
{
    return s_localeList[index];
}

bool Languages::isOffered(const QString &code)
{
    // Exact: the code becomes a folder name, and folders differ by case.
    for (const Entry &entry : s_localeList) {
        if (code == QLatin1String(entry.code))
            return true;
    }
    return false;
}
