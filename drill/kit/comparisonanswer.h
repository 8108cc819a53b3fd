#ifndef DRILL_KIT_COMPARISONANSWER_H
#define DRILL_KIT_COMPARISONANSWER_H

// The student's answer to a same-or-different comparison, which the form
// stores and the marking reads. A highlight or a corrected copy is the
// drill's answerPart.
struct TComparisonAnswer
{
    enum Choice { NoChoice = -1, Same = 0, Different = 1 };

    // A Choice; the form stores its buttons' checked id.
    int sameOrDifferent = Same;
};

#endif // DRILL_KIT_COMPARISONANSWER_H
