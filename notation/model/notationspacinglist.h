#ifndef NOTATION_MODEL_NOTATIONSPACINGLIST_H
#define NOTATION_MODEL_NOTATIONSPACINGLIST_H

#include "notation/model/notationdivision.h"

// The columns of several bars in one flat list, for justification; the
// bars own them.
class TNotationSpacingList : public TNotationSymbolRefList
{
public:
    int append(TNotationDivision *division) { return TNotationSymbolList::append(division); }
    TNotationDivision *division(int i) const { return static_cast<TNotationDivision *>(at(i)); }
};

#endif // NOTATION_MODEL_NOTATIONSPACINGLIST_H
