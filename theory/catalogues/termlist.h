#ifndef THEORY_CATALOGUES_TERMLIST_H
#define THEORY_CATALOGUES_TERMLIST_H

#include "theory/catalogues/ratedquestionlist.h"
#include "theory/catalogues/term.h"

#include <QList>
#include <QSqlDatabase>

class TTaskResult;

// The term bank: built-in terms and the school's own, sorted by term.
class TTermList : public TRatedQuestionList<TTerm>
{
public:
    using TRatedQuestionList<TTerm>::TRatedQuestionList;

    // The process-wide bank, created empty on first use.
    static TTermList *instance();

    // Empties the bank and reads C_TERM; false with the error when the
    // statement fails.
    bool load(TTaskResult &result, const QSqlDatabase &database);
    // Built-in answers in the interface language, then sorted.
    void retranslate();

    TTerm *findTerm(int number) const { return findByNumber(number); }
    QList<int> termNumbers() const { return numbers(); }
    void termsByNumbers(TTermList &out, const QList<int> &numbers) const { byNumbers(out, numbers); }
    int newTermNumber(TTaskResult &result, const QSqlDatabase &database) const;
};

#endif // THEORY_CATALOGUES_TERMLIST_H
