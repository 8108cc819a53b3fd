#ifndef NOTATION_MODEL_NOTATIONPARTLIST_H
#define NOTATION_MODEL_NOTATIONPARTLIST_H

#include "notation/model/notationpart.h"

// The parts of a score in score order, owned.
class TNotationPartList : public TNotationSymbolList
{
public:
    TNotationPart *part(int i) const { return static_cast<TNotationPart *>(at(i)); }
    QList<TNotationPart *> parts() const;
    int labelButtonsWidth() const;
    bool firstBracedPart(int &index) const;
    // Switches off the names of the second parts of braced pairs; true
    // when any part shows a name (or a background).
    bool hasPartLabels();
};

#endif // NOTATION_MODEL_NOTATIONPARTLIST_H
