#ifndef NOTATION_MODEL_NOTATIONCHORDMEASURE_H
#define NOTATION_MODEL_NOTATIONCHORDMEASURE_H

#include <QString>

// Measures the width in pixels of a bar chord's symbol as the answer
// screens will draw it. The chord-symbol renderer sits above the notation
// model and installs its measure when the application starts; while none is
// installed the text is measured in the application font.
using TChordSymbolMeasure = int (*)(const QString &text, bool jazz);

void installChordSymbolMeasure(TChordSymbolMeasure measure);
int measureChordSymbol(const QString &text, bool jazz);

#endif // NOTATION_MODEL_NOTATIONCHORDMEASURE_H
