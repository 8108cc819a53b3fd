/*
 * Loads the concepts into a process-wide list and shows the built-in ones in the interface
 * language. load() keeps each text twice, as shown and untranslated, and retranslate() rebuilds
 * the shown texts from the untranslated ones, so it can run again whenever the language changes.
 */
#include "theory/catalogues/conceptlist.h"

#include "core/base/contenttranslation.h"
#include "core/base/numberhelpers.h"
#include "data/db/sqlquery.h"

namespace {

// The columns in the order the loader reads them.
enum ConceptColumn {
    ConceptQuestion,
    ConceptNumber,
    ConceptLanguage,
    ConceptEditable,
    ConceptFirstAnswer,
    // The eight answers take positions 4 to 11, so the ratings start at 12. The select list in
    // load() must keep this order.
    ConceptFirstRating = ConceptFirstAnswer + TRatedAnswers::AnswerCount
};

} // namespace

TConceptList *TConceptList::instance()
{
    // Created on the first call and never deleted, so the pointer stays valid until the process
    // ends.
    static TConceptList *bank = new TConceptList;
    return bank;
}

bool TConceptList::load(TTaskResult &result, const QSqlDatabase &database)
{
    // Emptied before the statement runs, so a failed load leaves no concepts behind, not the
    // former ones.
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral(
                                "select c.question, c.concept_num, c.question_language, "
                                "c.editable, c.answer_1, c.answer_2, c.answer_3, c.answer_4, "
                                "c.answer_5, c.answer_6, c.answer_7, c.answer_8, c.rating_1, "
                                "c.rating_2, c.rating_3, c.rating_4, c.rating_5, c.rating_6, "
                                "c.rating_7, c.rating_8 from c_concept c order by "
                                "upper(c.question)")))
        return false;
    while (query.next()) {
        auto *item = new TConcept;
        item->question = query.valueStringAt(ConceptQuestion);
        // Copied before retranslate() overwrites the shown question.
        item->untranslatedQuestion = item->question;
        item->number = query.valueIntAt(ConceptNumber);
        item->questionLanguage = query.valueIntAt(ConceptLanguage);
        item->editable = query.valueBoolAt(ConceptEditable);
        for (int i = 0; i < TRatedAnswers::AnswerCount; ++i) {
            item->answers[size_t(i)] = query.valueStringAt(ConceptFirstAnswer + i);
            item->untranslatedAnswers[size_t(i)] = item->answers.at(size_t(i));
            item->ratings[size_t(i)] = query.valueIntAt(ConceptFirstRating + i);
        }
        append(item);
    }
    retranslate();
    return true;
}

void TConceptList::retranslate()
{
    for (TConcept *item : *this) {
        if (!isBuiltInNumber(item->number))
            continue;
        // Starts from the untranslated text, because one already translated would not serve as the
        // source for another language.
        item->question = translateContentText(ccConceptQuestion, item->untranslatedQuestion);
        for (size_t i = 0; i < item->answers.size(); ++i)
            item->answers[i] = translateContentText(ccConceptAnswer, item->untranslatedAnswers.at(i));
    }
    // Comes after the loop, since translating can change the questions and with them their order.
    sortByQuestion();
}

int TConceptList::newConceptNumber(TTaskResult &result, const QSqlDatabase &database) const
{
    TSqlQuery query(database);
    // The number is asked of the database, not worked out from the concepts held here.
    return query.getTableKey(result, QStringLiteral("C_CONCEPT"));
}
