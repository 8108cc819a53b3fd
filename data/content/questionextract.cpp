/*
 * Maps a media link onto its database row, identified by question, usage and choice number
 * together.
 */
#include "data/content/questionextract.h"

#include "data/db/sqlquery.h"

QString TQuestionExtract::keyText() const
{
    // Choice 2 of question 12 with usage 3 gives "12,3,2".
    return QStringLiteral("%1,%2,%3").arg(QUESTION_NUM).arg(EXTRACT_USAGE).arg(CHOICE_SEQ_NUM);
}

QString TQuestionExtract::tableName() const
{
    return QStringLiteral("C_QUESTION_EXTRACT");
}

void TQuestionExtract::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("QUESTION_NUM"), QUESTION_NUM);
    query.bindInt(QStringLiteral("EXTRACT_USAGE"), EXTRACT_USAGE);
    query.bindInt(QStringLiteral("CHOICE_SEQ_NUM"), CHOICE_SEQ_NUM);
    // The extract number and options are not part of the key.
    if (keyOnly)
        return;
    query.bindInt(QStringLiteral("EXTRACT_NUM"), EXTRACT_NUM, true, 0);
    query.bindString(QStringLiteral("OPTIONS"), OPTIONS);
}
