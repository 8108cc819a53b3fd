/*
 * Names the song forms and picks random recordings of them. A form is identified by its number
 * together with the jazz flag, since each of the two name tables counts from 0.
 */
#include "theory/catalogues/songform.h"

#include "core/base/random.h"

#include <array>

namespace {

// The position is the form number, so moving an entry would rename the forms stored under these
// numbers.
constexpr std::array<const char *, 5> StandardFormNames = {
    QT_TRANSLATE_NOOP("TSongForm", "Binary (AB)"),
    QT_TRANSLATE_NOOP("TSongForm", "Ternary (ABA)"),
    QT_TRANSLATE_NOOP("TSongForm", "Rondo (ABACA)"),
    QT_TRANSLATE_NOOP("TSongForm", "AABA"),
    QT_TRANSLATE_NOOP("TSongForm", "Theme and Variations"),
};

// Numbered apart from the standard forms: 4 is "Basic Blues" here but "Theme and Variations"
// there.
constexpr std::array<const char *, 12> JazzFormNames = {
    QT_TRANSLATE_NOOP("TSongForm", "Major II - V - I"),
    QT_TRANSLATE_NOOP("TSongForm", "Minor II - V - I"),
    QT_TRANSLATE_NOOP("TSongForm", "Major Turnaround"),
    QT_TRANSLATE_NOOP("TSongForm", "Minor Turnaround"),
    QT_TRANSLATE_NOOP("TSongForm", "Basic Blues"),
    QT_TRANSLATE_NOOP("TSongForm", "Jazz Blues"),
    QT_TRANSLATE_NOOP("TSongForm", "Minor Blues"),
    QT_TRANSLATE_NOOP("TSongForm", "Parker Blues"),
    QT_TRANSLATE_NOOP("TSongForm", "Coltrane Blues"),
    QT_TRANSLATE_NOOP("TSongForm", "Basic Rhythm Changes (A)"),
    QT_TRANSLATE_NOOP("TSongForm", "Jazz Rhythm Changes (A)"),
    QT_TRANSLATE_NOOP("TSongForm", "Rhythm Changes (B)"),
};

// Negative numbers are turned away before the cast to an unsigned type. The text is translated at
// each call, so it follows the current language.
template <std::size_t Count>
QString nameIn(const std::array<const char *, Count> &names, int number)
{
    if (number < 0 || std::size_t(number) >= Count)
        return QString();
    return TSongForm::tr(names.at(std::size_t(number)));
}

} // namespace

void TSongForm::randomFile(TSongFormFile &out, int timeSig) const
{
    QList<const TSongFormFile *> candidates;
    for (const TSongFormFile &file : files) {
        if (timeSig == AnyTimeSig || file.timeSig == timeSig)
            candidates.append(&file);
    }
    // The random index is drawn only when there is something to choose from.
    if (!candidates.isEmpty())
        out = *candidates.at(randomInt(candidates.size()));
}

QString TSongForm::nameOf(int formNumber, bool jazz)
{
    return jazz ? nameIn(JazzFormNames, formNumber) : nameIn(StandardFormNames, formNumber);
}
