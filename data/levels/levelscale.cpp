#include "data/levels/levelscale.h"

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevel.h"
#include "theory/musicconstants.h"
#include "theory/startnoterange.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>

namespace {

const QString levelScaleTable = QStringLiteral("L_SCALE");
const QString levelScaleColumn = QStringLiteral("SCALE_NUM");
const QString scaleUpColumn = QStringLiteral("SCALE_UP");
const QString scaleDownColumn = QStringLiteral("SCALE_DOWN");
const QString scaleUpDownColumn = QStringLiteral("SCALE_UP_DOWN");

} // namespace

QString TLevelScale::check() const
{
    if (ascending || descending || ascendingDescending)
        return QString();
    return tr("You haven't selected a direction for your scales!  Scales must be played either "
              "ASCENDING, DESCENDING or ASCENDING, THEN DESCENDING!");
}

void TLevelScale::readColumns(const TSqlQuery &query)
{
    ascending = query.valueBool(scaleUpColumn);
    descending = query.valueBool(scaleDownColumn);
    ascendingDescending = query.valueBool(scaleUpDownColumn);
}

void TLevelScale::bindColumns(TSqlQuery &query) const
{
    query.bindBool(scaleUpColumn, ascending);
    query.bindBool(scaleDownColumn, descending);
    query.bindBool(scaleUpDownColumn, ascendingDescending);
}

bool TLevelScale::readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum)
{
    QList<int> numbers;
    if (!TTopicLevel::subLevelRead(result, batch, levelDefNum, levelScaleTable, levelScaleColumn, numbers))
        return false;
    TScaleList::instance()->scalesByNumbers(scales, numbers);
    return true;
}

bool TLevelScale::writeDetails(TTaskResult &result, const QSqlDatabase &database,
                               int levelDefNum) const
{
    return TTopicLevel::subLevelWrite(result, database, levelDefNum, levelScaleTable, levelScaleColumn,
                                      scales.scaleNumbers());
}

int TLevelScale::randomDirection() const
{
    QList<int> directions;
    if (ascending)
        directions.append(Ascending);
    if (descending)
        directions.append(Descending);
    if (ascendingDescending)
        directions.append(AscendingDescending);
    return directions.isEmpty() ? int(Ascending) : directions.at(randomInt(directions.count()));
}

TScale *TLevelScale::randomScale(int &direction, bool allowUpDown) const
{
    QList<QPair<TScale *, int>> pairs;
    for (TScale *scale : scales) {
        if (ascending)
            pairs.append(qMakePair(scale, int(Ascending)));
        if (descending && scale->SCALE_NUM != melodicMinorScale)
            pairs.append(qMakePair(scale, int(Descending)));
        if (allowUpDown && ascendingDescending)
            pairs.append(qMakePair(scale, int(AscendingDescending)));
    }
    if (pairs.isEmpty())
        return nullptr;
    const QPair<TScale *, int> &pair = pairs.at(randomInt(pairs.count()));
    direction = pair.second;
    return pair.first;
}

int TLevelScale::answerChoices(TScaleList &out, int direction, int picks, TScale *correct) const
{
    out.clear();
    out.setOwns(false);
    QList<TScale *> remaining;
    for (TScale *scale : scales)
        remaining.append(scale);
    for (int i = 0; i < picks && !remaining.isEmpty(); ++i) {
        TScale *scale = remaining.takeAt(randomInt(remaining.count()));
        const bool neverDescending =
            direction == Descending && scale->SCALE_NUM == melodicMinorScale;
        const bool isCorrect = correct && scale->SCALE_NUM == correct->SCALE_NUM;
        if (!neverDescending && !isCorrect)
            out.append(scale);
    }
    if (correct) {
        out.append(correct);
        out.sortByName();
        return out.indexOf(correct);
    }
    out.sortByName();
    return out.isEmpty() ? -1 : randomInt(out.count());
}

void TLevelScale::setRangeOptions(TStartNoteRange &range) const
{
    range.semis = scales.isEmpty() ? 0 : Music::SemitonesPerOctave;
    range.up = ascending || ascendingDescending;
    range.down = descending;
}
