#ifndef NOTATION_MODEL_NOTATIONSCORESELECTIONS_H
#define NOTATION_MODEL_NOTATIONSCORESELECTIONS_H

#include "notation/model/notationselections.h"

#include <QVector>

class TNotationPart;
class TNotationScore;

// Shows a score as a library question asks (TNotationSelections): the parts
// it views, plays, edits and draws as percussion, the decorations it hides,
// and its ranges highlighted, marked editable, reduced or cleared of chord
// symbols as the score's mouse mode and the record's selection style say.
class TNotationScoreSelections
{
public:
    explicit TNotationScoreSelections(TNotationScore &score) : m_score(score) {}

    // False (with nothing removed) for a range outside the parts or bars,
    // and without any change for a view list that does not fit the score.
    bool apply(const TNotationSelections &selections, bool keepFirst, bool firstIsJazz,
               bool editableOnly);

private:
    void hideDecorations(const TNotationSelections &selections);
    bool applyPartSets(const TNotationSelections &selections, bool editableOnly,
                       QVector<int> &removed);
    // False for a range outside the parts or bars.
    bool applyRange(const TNotationSelections::Range &range, int style, bool editableOnly);
    void makeRangeEditable(const TNotationSelections::Range &range, TNotationPart *target,
                           int last, int style);
    // The reduced parts normalised and the parts not viewed deleted.
    void removeUnselected(int style, QVector<int> &removed);
    // After voices or parts went, the hover and the layout that pointed into
    // them: true when the score was laid out again.
    bool renewLayout();

    TNotationScore &m_score;
    QVector<int> m_reduced;
    // Set when voices or parts go: the layout and the hover point into them.
    bool m_restructured = false;
};

#endif // NOTATION_MODEL_NOTATIONSCORESELECTIONS_H
