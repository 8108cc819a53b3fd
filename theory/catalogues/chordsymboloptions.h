#ifndef THEORY_CATALOGUES_CHORDSYMBOLOPTIONS_H
#define THEORY_CATALOGUES_CHORDSYMBOLOPTIONS_H

#include <QCoreApplication>
#include <QMap>
#include <QString>

class TChord;

// The check of a chord-symbol map (SYMBOL_NUM -> enabled): every chord that
// can be written as a symbol must keep one symbol the drills may show.
class TChordSymbolOptions
{
    Q_DECLARE_TR_FUNCTIONS(TChordSymbolOptions)

public:
    // Empty for no chord, a chord without symbols or one with a symbol
    // enabled; a missing entry counts as disabled.
    static QString checkChord(const QMap<int, bool> &enabled, const TChord *chord);
    // The first complaint over the chord catalogue, in its order.
    static QString checkAll(const QMap<int, bool> &enabled);
};

#endif // THEORY_CATALOGUES_CHORDSYMBOLOPTIONS_H
