/*
 * Looks for a chord that has symbols but none enabled, and words the complaint about it.
 */
#include "theory/catalogues/chordsymboloptions.h"

#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"

QString TChordSymbolOptions::checkChord(const QMap<int, bool> &enabled, const TChord *chord)
{
    // The null test comes first because the others follow the pointer.
    if (!chord || !chord->hasSymbols() || chord->symbols.hasEnabledSymbol(enabled))
        return QString();
    return tr("You must enable at least one symbol for the %1 chord!").arg(chord->name);
}

QString TChordSymbolOptions::checkAll(const QMap<int, bool> &enabled)
{
    for (const TChord *chord : TChordCatalogue::instance()->chords) {
        const QString problem = checkChord(enabled, chord);
        // Stops at the first complaint, so one chord is reported at a time.
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}
