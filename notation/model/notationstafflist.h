#ifndef NOTATION_MODEL_NOTATIONSTAFFLIST_H
#define NOTATION_MODEL_NOTATIONSTAFFLIST_H

#include "notation/model/notationstaff.h"

// The staves of a system, top to bottom, owned.
class TNotationStaffList : public TNotationSymbolList
{
public:
    TNotationStaff *staff(int i) const { return static_cast<TNotationStaff *>(at(i)); }
};

#endif // NOTATION_MODEL_NOTATIONSTAFFLIST_H
