/*
 * Loads the terms from C_TERM into one shared bank and puts the answers of built-in terms into the
 * interface language. The loader reads columns by position, so the select list and the TermColumn
 * values have to agree. Stored answers are kept apart from the shown ones, which lets retranslate
 * run again after a language change.
 */
#include "theory/catalogues/termlist.h"

#include "core/base/contenttranslation.h"
#include "core/base/numberhelpers.h"
#include "data/db/sqlquery.h"

namespace {

// The columns in the order the loader reads them.
enum TermColumn {
    // A column added to or moved in the select statement must be moved here too.
    TermQuestion,
    TermNumber,
    TermCategory,
    TermLanguage,
    TermEditable,
    TermFirstAnswer,
    // The answers start at 5 and there are eight of them, so the ratings start at 13.
    TermFirstRating = TermFirstAnswer + TRatedAnswers::AnswerCount
};

} // namespace

TTermList *TTermList::instance()
{
    // The bank is created on the first call and is not deleted at exit, so it stays usable while
    // other static objects are destroyed.
    static TTermList *bank = new TTermList;
    return bank;
}

bool TTermList::load(TTaskResult &result, const QSqlDatabase &database)
{
    // Emptied before the statement runs, so a failure leaves an empty bank.
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral(
                                "select c.question, c.term_num, c.category, c.question_language, "
                                "c.editable, c.answer_1, c.answer_2, c.answer_3, c.answer_4, "
                                "c.answer_5, c.answer_6, c.answer_7, c.answer_8, c.rating_1, "
                                "c.rating_2, c.rating_3, c.rating_4, c.rating_5, c.rating_6, "
                                "c.rating_7, c.rating_8 from c_term c order by upper(c.question)")))
        return false;
    while (query.next()) {
        auto *term = new TTerm;
        term->question = query.valueStringAt(TermQuestion);
        term->number = query.valueIntAt(TermNumber);
        term->category = query.valueIntAt(TermCategory);
        term->questionLanguage = query.valueIntAt(TermLanguage);
        term->editable = query.valueBoolAt(TermEditable);
        // One pass fills an answer and its rating: i = 2 reads columns 7 and 15.
        for (int i = 0; i < TRatedAnswers::AnswerCount; ++i) {
            term->answers[size_t(i)] = query.valueStringAt(TermFirstAnswer + i);
            term->untranslatedAnswers[size_t(i)] = term->answers.at(size_t(i));
            term->ratings[size_t(i)] = query.valueIntAt(TermFirstRating + i);
        }
        append(term);
    }
    retranslate();
    return true;
}

void TTermList::retranslate()
{
    for (TTerm *term : *this) {
        // Terms that are not built in keep their answers as entered.
        if (!isBuiltInNumber(term->number))
            continue;
        for (size_t i = 0; i < term->answers.size(); ++i)
            term->answers[i] = translateContentText(ccTermAnswer, term->untranslatedAnswers.at(i));
    }
    sortByQuestion();
}

int TTermList::newTermNumber(TTaskResult &result, const QSqlDatabase &database) const
{
    TSqlQuery query(database);
    return query.getTableKey(result, QStringLiteral("C_TERM"));
}
