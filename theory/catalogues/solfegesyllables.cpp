#include "theory/catalogues/solfegesyllables.h"

namespace {

// Natural, raised and lowered syllables of degrees 1 to 7.
const char *const defaultSyllables[TSolfegeSyllables::SetCount][TSolfegeSyllables::DegreeCount]
                                  [TSolfegeSyllables::FormCount] = {
    {
        {"Do", "Do #", ""},
        {"Re", "Re #", "Ra b"},
        {"Mi", "", "Mi b"},
        {"Fa", "Fa #", ""},
        {"Sol", "Sol #", "Sol b"},
        {"La", "La #", "La b"},
        {"Si", "", "Si b"},
    },
    {
        {"do", "di", ""},
        {"re", "ri", "ra"},
        {"mi", "", "me"},
        {"fa", "fi", ""},
        {"sol", "si", "se"},
        {"la", "li", "le"},
        {"ti", "", "te"},
    },
};

} // namespace

TSolfegeSyllables::TSolfegeSyllables()
{
    setDefaultSyllables();
}

void TSolfegeSyllables::setDefaultSyllables()
{
    for (int set = 0; set < SetCount; ++set)
        for (int degree = 0; degree < DegreeCount; ++degree)
            for (int form = 0; form < FormCount; ++form)
                syllables[set][degree][form] =
                    QString::fromUtf8(defaultSyllables[set][degree][form]);
}

bool TSolfegeSyllables::sameSyllables(const TSolfegeSyllables &other, int set) const
{
    for (int degree = 0; degree < DegreeCount; ++degree)
        for (int form = 0; form < FormCount; ++form)
            if (syllables[set][degree][form] != other.syllables[set][degree][form])
                return false;
    return true;
}

QString TSolfegeSyllables::syllable(int degree, int form) const
{
    const int set = isMovable() ? MovableSet : FixedSet;
    return syllables[set][degree - 1][form];
}
