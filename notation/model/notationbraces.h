#ifndef NOTATION_MODEL_NOTATIONBRACES_H
#define NOTATION_MODEL_NOTATIONBRACES_H

#include "notation/model/notationsymbol.h"

class TNotationSystem;

// The braces at the start of a system, each joining a staff to the one
// below it where the system marks it so. Always black.
class TNotationBraces : public TNotationSymbol
{
public:
    void layout(bool children) override;
    void draw(TCanvas *canvas, int x, int y) override;

    // Not owned.
    TNotationSystem *system = nullptr;
};

#endif // NOTATION_MODEL_NOTATIONBRACES_H
