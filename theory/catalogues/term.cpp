/*
 * Supplies what the database layer needs to store a term (key text, table name and bound values)
 * and tests whether the term is complete. The number serves as the key and also decides, through
 * isBuiltInNumber, how the answers are written back. Column lengths are read from the schema, so
 * input limits can follow the table.
 */
#include "theory/catalogues/term.h"

#include "core/base/contenttranslation.h"
#include "core/base/numberhelpers.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"

QString TTerm::keyText() const
{
    return QString::number(number);
}

QString TTerm::tableName() const
{
    return QStringLiteral("C_TERM");
}

void TTerm::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral(":TERM_NUM"), number);
    // A key-only statement has no other placeholders to fill, so binding ends after the number.
    if (keyOnly)
        return;
    query.bindString(QStringLiteral(":QUESTION"), question);
    query.bindInt(QStringLiteral(":CATEGORY"), category);
    query.bindInt(QStringLiteral(":QUESTION_LANGUAGE"), questionLanguage);
    query.bindBool(QStringLiteral(":EDITABLE"), editable);
    // The answers of a built-in term may be shown in translation, so both the shown and the
    // untranslated text go to storedFormOf; other terms are stored as typed.
    const bool builtIn = isBuiltInNumber(number);
    for (size_t i = 0; i < answers.size(); ++i) {
        const QString suffix = QString::number(i + 1);
        query.bindString(QStringLiteral(":ANSWER_") + suffix,
                         builtIn ? storedFormOf(answers.at(i), untranslatedAnswers.at(i), ccTermAnswer)
                                 : answers.at(i));
        query.bindInt(QStringLiteral(":RATING_") + suffix, ratings.at(i));
    }
}

QString TTerm::check() const
{
    // The question is tested first because all later messages quote it.
    if (question.trimmed().isEmpty())
        return tr("You must fill in the term question text!");
    switch (failedAnswerRule()) {
    case BlankAnswer:
        return tr("You must fill in all the answer fields for the following term: \n\n%1").arg(question);
    case RatingOutOfRange:
        return tr("You must fill in all the rating fields for the following term: \n\n%1").arg(question);
    case NotOneRightAnswer:
        return tr("You must have one, and only one, answer at rating 1 for the following term: "
                  "\n\n%1")
            .arg(question);
    case RatingUnused:
        return tr("You must ensure that there is at least one answer for each rating level for the "
                  "following term: \n\n%1")
            .arg(question);
    case RulesPass:
        break;
    }
    // Languages count from 1, so the default 0 means none was chosen. Category 0 is valid, and
    // only a negative one is refused.
    if (questionLanguage < 1)
        return tr("You must select the original language for the following term: \n\n%1").arg(question);
    if (category < 0)
        return tr("You must select a category for the following term: \n\n%1").arg(question);
    return QString();
}

int TTerm::questionLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, QStringLiteral("C_TERM"), QStringLiteral("QUESTION"));
}

int TTerm::answerLength(const QSqlDatabase &database)
{
    // ANSWER_1 stands for all eight answer columns.
    return schemaColumnLength(database, QStringLiteral("C_TERM"), QStringLiteral("ANSWER_1"));
}

QStringList TTerm::categoryNames()
{
    return {tr("Tempo"), tr("Dynamics"), tr("Style"), tr("Other")};
}

int TTerm::excludedQuestionLanguage()
{
    // 0 excludes nothing, since check accepts no language below 1.
    return TProgramSettings::instance()->isGermanLanguage() ? GermanLanguage : 0;
}
