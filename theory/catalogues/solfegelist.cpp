/*
 * Loads the solfege syllables into one shared list and finds them by number. Lists filled by
 * solfegesByNumbers point at the same objects, so they must not be used after the list they came
 * from has freed them.
 */
#include "theory/catalogues/solfegelist.h"

#include "data/db/sqlquery.h"

#include <QSqlRecord>

TSolfegeList &solfegeList()
{
    static TSolfegeList syllables;
    return syllables;
}

bool TSolfegeList::load(TTaskResult &result, const QSqlDatabase &database)
{
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_SOLFEGE ORDER BY SCALE_DEGREE")))
        return false;
    // Each row becomes a heap object of its own, held by the list.
    while (query.next())
        append(new TSolfege(TSolfege::fromRecord(query.record())));
    return true;
}

TSolfege *TSolfegeList::findSolfege(int number) const
{
    for (TSolfege *solfege : *this) {
        if (solfege->number == number)
            return solfege;
    }
    return nullptr;
}

QList<int> TSolfegeList::solfegeNumbers() const
{
    QList<int> numbers;
    for (const TSolfege *solfege : *this)
        numbers.append(solfege->number);
    return numbers;
}

void TSolfegeList::solfegesByNumbers(TSolfegeList &out, const QList<int> &numbers) const
{
    out.clear();
    out.setOwns(false);
    // Repeated numbers repeat the same pointer.
    for (int number : numbers) {
        if (TSolfege *solfege = findSolfege(number))
            out.append(solfege);
    }
}
