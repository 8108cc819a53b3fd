/*
 * Validates the choices of a question as a set, asking each choice to check its own content on the
 * way, and reports the first problem found.
 */
#include "data/content/questionchoicelist.h"

#include <algorithm>

QString TQuestionChoiceList::check(int choiceExtractType) const
{
    int correct = 0;
    for (int i = 0; i < count(); ++i) {
        const TQuestionChoice *choice = at(i);
        // The list position dictates the number: index 0 must hold choice 1. A gap, a duplicate or
        // a wrong order stops here.
        if (choice->CHOICE_SEQ_NUM != i + 1)
            return tr("Multiple Choice: Internal error.  Question %1, Sequence %2, Index+1 %3.")
                .arg(choice->QUESTION_NUM)
                .arg(choice->CHOICE_SEQ_NUM)
                .arg(i + 1);
        const QString message = choice->check(choiceExtractType);
        if (!message.isEmpty())
            return message;
        if (choice->IS_CORRECT_ANSWER)
            ++correct;
    }
    // Tested after the loop, so a lone choice without content gets the content message first; an
    // empty list arrives here directly.
    if (count() < 2)
        return tr("You have selected question type 'Multiple choice', you must specify at least "
                  "2 choices, with at least one correct choice.");
    if (correct == 0)
        return tr("You have selected question type 'Multiple choice', you must specify at least "
                  "one correct choice.");
    // With 3 choices, 1 or 2 may be correct, but not 3.
    if (correct == count())
        return tr("You have selected question type 'Multiple choice', you cannot have all "
                  "choices marked as correct.");
    return QString();
}

bool TQuestionChoiceList::anyDirty() const
{
    return std::any_of(begin(), end(),
                       [](const TQuestionChoice *choice) { return choice->isDirty(); });
}
