#pragma once

#include <QString>

// The languages the clock offers: each code names the folder of its
// translation and voice prompts under resource/, and is shown by its own
// name. The system screen lists them in this order; a code that comes from
// elsewhere (the PC program) is taken only when it is one of them.
class Languages
{
public:
    struct Entry
    {
        const char *code;
        const char *name; // UTF-8, never translated
    };

    static int count();
    static Entry at(int index);
    static bool isOffered(const QString &code);
};
