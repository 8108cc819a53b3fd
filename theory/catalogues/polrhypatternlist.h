#ifndef THEORY_CATALOGUES_POLRHYPATTERNLIST_H
#define THEORY_CATALOGUES_POLRHYPATTERNLIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/polrhypattern.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>

class TTaskResult;

// Polyrhythm patterns. The catalogue owns its patterns; selections made by
// setPatterns point into the catalogue and own nothing.
class TPolRhyPatternList : public TOwnedPointerList<TPolRhyPattern>
{
    Q_DECLARE_TR_FUNCTIONS(TPolyRhythmData)

public:
    // The code of a pattern whose notation is refused.
    static constexpr int NotationErrorCode = 16;

    using TOwnedPointerList::TOwnedPointerList;

    // Replaces the content with the rows of C_POLRHY_PATTERN by SORT_KEY.
    // False with the error when the statement fails, or at the first
    // pattern whose notation cannot be read or has other than two parts;
    // the patterns before it stay.
    bool load(TTaskResult &result, const QSqlDatabase &database);
    // The first pattern of that number; null when none.
    TPolRhyPattern *findPattern(int number) const;
    QList<int> patternNumbers() const;
    // Empties the list, which then owns nothing, and appends the
    // catalogue's pattern of each number in order; unknown numbers add
    // nothing.
    void setPatterns(const QList<int> &numbers);
    void retranslate();
};

// The process-wide catalogue; empty until the start-up data load fills it.
TPolRhyPatternList &polyRhythmPatterns();

#endif // THEORY_CATALOGUES_POLRHYPATTERNLIST_H
