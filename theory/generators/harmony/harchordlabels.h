#ifndef THEORY_GENERATORS_HARMONY_HARCHORDLABELS_H
#define THEORY_GENERATORS_HARMONY_HARCHORDLABELS_H

#include "theory/generators/harmony/hardbchord.h"
#include "theory/generators/harmony/harlabeloptions.h"

#include <QString>

// The name of an inversion (0 root position to 3); German figured-bass
// names when the program speaks German and the options ask for them.
QString inversionText(int inversion, bool seventh, const THar_LabelOptions &options);
// Roman numerals in upper or lower case, the quality words kept.
QString setRomanCase(const QString &text, bool upper);
QString applyRomanCase(const QString &text, const THar_LabelOptions &options, int tonality);
// Each chord's one-line label followed by a blank.
QString chordListLabel(const THar_DBChordList &chords, const THar_LabelOptions &options,
                       int tonality);

#endif // THEORY_GENERATORS_HARMONY_HARCHORDLABELS_H
