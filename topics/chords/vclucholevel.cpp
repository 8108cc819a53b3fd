/*
 * Checks the chord count, maps it to its level table column and supplies the default of 3.
 */
#include "topics/chords/vclucholevel.h"

#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"

QString TVCluChoLevel::check()
{
    // Zero gets its own message, so the range test below is left with negative counts and those
    // above 4.
    if (chordCount == 0)
        return QStringLiteral("You haven't selected the number of chords!");
    // The drill builds and marks at most four chords.
    if (chordCount < minimumChords || chordCount > maximumChords)
        return tr("The number of chords must be from 1 to 4.");
    return QString();
}

const QVector<TTopicLevelColumn> &TVCluChoLevel::columns() const
{
    static const QVector<TTopicLevelColumn> table{
        {"CHORDS", &TVCluChoLevel::chordCount},
    };
    return table;
}

void TVCluChoLevel::bindColumns(TSqlQuery &query)
{
    TTopicLevel::bindColumns(query);
    // FIRST_NOTE_GONE has no field in this class and is absent from columns(), so it is bound
    // separately.
    query.bindBool(QStringLiteral("FIRST_NOTE_GONE"), false);
}

void TVCluChoLevel::setDefaults(TRegisteredTopic *)
{
    chordCount = defaultChords;
}
