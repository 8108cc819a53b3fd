/*
 * Binds a concept to its C_CONCEPT row and checks that it is complete. The texts of a built-in
 * concept may be translations, so bindValues() turns them back into their stored form, while other
 * concepts are written as they stand. check() tests the question itself and leaves answers and
 * ratings to failedAnswerRule().
 */
#include "theory/catalogues/concept.h"

#include "core/base/contenttranslation.h"
#include "core/base/numberhelpers.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"

QString TConcept::keyText() const
{
    return QString::number(number);
}

QString TConcept::tableName() const
{
    return QStringLiteral("C_CONCEPT");
}

void TConcept::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral(":CONCEPT_NUM"), number);
    if (keyOnly)
        return;
    const bool builtIn = isBuiltInNumber(number);
    // Binding the shown text of a built-in concept directly would put a translation into the
    // column from which later translations start.
    query.bindString(QStringLiteral(":QUESTION"),
                     builtIn ? storedFormOf(question, untranslatedQuestion, ccConceptQuestion)
                             : question);
    query.bindInt(QStringLiteral(":QUESTION_LANGUAGE"), questionLanguage);
    query.bindBool(QStringLiteral(":EDITABLE"), editable);
    for (size_t i = 0; i < answers.size(); ++i) {
        // Columns count from 1 and the arrays from 0: answers.at(0) goes to :ANSWER_1 and
        // ratings.at(7) to :RATING_8.
        const QString suffix = QString::number(i + 1);
        query.bindString(QStringLiteral(":ANSWER_") + suffix,
                         builtIn ? storedFormOf(answers.at(i), untranslatedAnswers.at(i),
                                                ccConceptAnswer)
                                 : answers.at(i));
        query.bindInt(QStringLiteral(":RATING_") + suffix, ratings.at(i));
    }
}

QString TConcept::check() const
{
    // A question of nothing but blanks counts as empty; the trimmed copy is used for this test
    // alone.
    if (question.trimmed().isEmpty())
        return tr("You must fill in the concept question text!");
    // One failed rule is reported per call, so another may show up once the first is mended.
    switch (failedAnswerRule()) {
    case BlankAnswer:
        return tr("You must fill in all the answer fields for the following concept: \n\n%1")
            .arg(question);
    case RatingOutOfRange:
        return tr("You must fill in all the rating fields for the following concept: \n\n%1")
            .arg(question);
    case NotOneRightAnswer:
        return tr("You must have one, and only one, answer at rating 1 for the following concept: "
                  "\n\n%1")
            .arg(question);
    case RatingUnused:
        return tr("You must ensure that there is at least one answer for each rating level for the "
                  "following concept: \n\n%1")
            .arg(question);
    case RulesPass:
        break;
    }
    return QString();
}

int TConcept::questionLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, QStringLiteral("C_CONCEPT"), QStringLiteral("QUESTION"));
}

int TConcept::answerLength(const QSqlDatabase &database)
{
    // The length of ANSWER_1 serves for all the answers, which holds only while their columns are
    // equally wide.
    return schemaColumnLength(database, QStringLiteral("C_CONCEPT"), QStringLiteral("ANSWER_1"));
}
