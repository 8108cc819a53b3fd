#ifndef THEORY_CATALOGUES_CONCEPTLIST_H
#define THEORY_CATALOGUES_CONCEPTLIST_H

#include "theory/catalogues/concept.h"
#include "theory/catalogues/ratedquestionlist.h"

#include <QList>
#include <QSqlDatabase>

class TTaskResult;

// The concept bank: built-in concepts and the school's own, sorted by
// question.
class TConceptList : public TRatedQuestionList<TConcept>
{
public:
    using TRatedQuestionList<TConcept>::TRatedQuestionList;

    // The process-wide bank, created empty on first use.
    static TConceptList *instance();

    // Empties the bank and reads C_CONCEPT; false with the error when the
    // statement fails.
    bool load(TTaskResult &result, const QSqlDatabase &database);
    // Built-in questions and answers in the interface language, then sorted.
    void retranslate();

    TConcept *findConcept(int number) const { return findByNumber(number); }
    QList<int> conceptNumbers() const { return numbers(); }
    void conceptsByNumbers(TConceptList &out, const QList<int> &numbers) const
    {
        byNumbers(out, numbers);
    }
    int newConceptNumber(TTaskResult &result, const QSqlDatabase &database) const;
};

#endif // THEORY_CATALOGUES_CONCEPTLIST_H
