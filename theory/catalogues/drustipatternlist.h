#ifndef THEORY_CATALOGUES_DRUSTIPATTERNLIST_H
#define THEORY_CATALOGUES_DRUSTIPATTERNLIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/drustipattern.h"

#include <QSqlDatabase>

class TTaskResult;

// Drum-sticking patterns with the note value that generation draws by. The
// catalogue owns its patterns (note value -1); selections point into it.
class TDruStiPatternList : public TOwnedPointerList<TDruStiPattern>
{
public:
    static constexpr int NoNoteValue = -1;

    using TOwnedPointerList::TOwnedPointerList;

    int noteValue() const { return m_noteValue; }
    void setNoteValue(int noteValue) { m_noteValue = noteValue; }

    // The first pattern of that number; null when none.
    TDruStiPattern *findPattern(int number) const;
    // Fills out with the patterns of that note value led by that hand (a
    // null hand: the empty patterns), sorted by name; out takes this list's
    // note value.
    void selectPatterns(TDruStiPatternList &out, QChar hand, int noteValue) const;
    // Stable: unnamed patterns first, then by name.
    void sortByName();
    // Joins random patterns of the list's note value into out until they
    // fill the bars of the time signature exactly. False for an unknown
    // bar or stroke length, without candidates, or when no join fits after
    // many restarts.
    bool generatePattern(TDruStiPattern &out, int timeSig, int bars) const;
    bool hasLongQuaverPattern() const;

private:
    int m_noteValue = NoNoteValue;
};

// The process-wide catalogue; empty until the start-up data load fills it.
TDruStiPatternList &drumStickingPatterns();

// Empties the list and reads C_DRUSTI_PATTERN in the result's order; false
// with the error when the statement fails.
bool loadDrumStickingPatterns(TDruStiPatternList &list, TTaskResult &result, const QSqlDatabase &database);

#endif // THEORY_CATALOGUES_DRUSTIPATTERNLIST_H
