#ifndef THEORY_CATALOGUES_CHORDSYMBOLOPTIONS_H
#define THEORY_CATALOGUES_CHORDSYMBOLOPTIONS_H

#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>

// The check of a chord-symbol map (SYMBOL_NUM -> enabled): every chord that
// can be written as a symbol must keep one symbol the drills may show.
class TChordSymbolOptions
{
    Q_DECLARE_TR_FUNCTIONS(TChordSymbolOptions)

public:
    // Empty for no chord, a chord without symbols or one with a symbol
    // enabled; a missing entry counts as disabled.
    static QString checkChord(const QMap<int, bool> &enabled, const TChord *chord)
    {
        if (!chord || !chord->hasSymbols() || chord->symbols.hasEnabledSymbol(enabled))
            return QString();
        return tr("You must enable at least one symbol for the %1 chord!").arg(chord->name);
    }

    // The first complaint over the chord catalogue, in its order.
    static QString checkAll(const QMap<int, bool> &enabled)
    {
        for (const TChord *chord : TChordCatalogue::instance()->chords) {
            const QString problem = checkChord(enabled, chord);
            if (!problem.isEmpty())
                return problem;
        }
        return QString();
    }
};

#endif // THEORY_CATALOGUES_CHORDSYMBOLOPTIONS_H
