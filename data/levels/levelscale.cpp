/*
 * Stores which scales a level asks and in which directions, and draws questions from them. The
 * directions are columns of the level's own row, while the scales are numbers in a detail table,
 * turned into catalogue scales on reading. scaleDirections lists the playable pairs and
 * randomScaleAndDirection draws one of them; chooseScales instead builds a list of scales for a
 * direction the caller already has. The scales handed out are borrowed pointers, so callers must
 * not delete them.
 */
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
    if (up || down || upDown)
        return QString();
    return tr("You haven't selected a direction for your scales!  Scales must be played either "
              "ASCENDING, DESCENDING or ASCENDING, THEN DESCENDING!");
}

void TLevelScale::readColumns(const TSqlQuery &query)
{
    up = query.valueBool(scaleUpColumn);
    down = query.valueBool(scaleDownColumn);
    upDown = query.valueBool(scaleUpDownColumn);
}

void TLevelScale::bindColumns(TSqlQuery &query) const
{
    query.bindBool(scaleUpColumn, up);
    query.bindBool(scaleDownColumn, down);
    query.bindBool(scaleUpDownColumn, upDown);
}

bool TLevelScale::readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum)
{
    QList<int> numbers;
    if (!TTopicLevel::subLevelRead(result, batch, levelDefNum, levelScaleTable, levelScaleColumn, numbers))
        return false;
    // Reached only after a successful read, so a failure leaves the previous scales in place.
    scales.assignByNumbers(numbers);
    return true;
}

bool TLevelScale::writeDetails(TTaskResult &result, const QSqlDatabase &database,
                               int levelDefNum) const
{
    return TTopicLevel::subLevelWrite(result, database, levelDefNum, levelScaleTable, levelScaleColumn,
                                      scales.scaleNumbers());
}

// The scales are not consulted, so Descending can come out even for a level whose one scale is the
// melodic minor; the methods that pick scales do that filtering.
int TLevelScale::randomDirection() const
{
    QList<int> directions;
    if (up)
        directions.append(Ascending);
    if (down)
        directions.append(Descending);
    if (upDown)
        directions.append(AscendingDescending);
    return directions.isEmpty() ? int(Ascending) : directions.at(randomInt(directions.count()));
}

// A major scale and the melodic minor with up and down chosen give three pairs: major up, major
// down and melodic minor up. The result is empty when no direction is left or each pair is
// filtered out.
QList<QPair<TScale *, int>> TLevelScale::scaleDirections(bool upDownAllowed, int maxNotes) const
{
    QList<int> directions;
    if (up)
        directions.append(Ascending);
    if (down)
        directions.append(Descending);
    if (upDownAllowed && upDown)
        directions.append(AscendingDescending);
    QList<QPair<TScale *, int>> pairs;
    QList<TMidiPlayNote> notes;
    for (TScale *scale : scales) {
        for (const int direction : qAsConst(directions)) {
            if (direction == Descending && scale->SCALE_NUM == TScale::MelodicMinorNumber)
                continue;
            if (maxNotes > 0) {
                // The length depends on the direction, so the notes are built for each pair; a
                // limit of 8 keeps a list of 8 notes and drops one of 9.
                scale->noteList(notes, direction);
                if (notes.size() > maxNotes)
                    continue;
            }
            pairs.append(qMakePair(scale, direction));
        }
    }
    return pairs;
}

TScale *TLevelScale::randomScaleAndDirection(int &direction, bool upDownAllowed,
                                             int maxNotes) const
{
    // One draw over the finished pairs, rather than a scale and then a direction, keeps the pairs
    // equally likely and cannot land on a forbidden one.
    const QList<QPair<TScale *, int>> pairs = scaleDirections(upDownAllowed, maxNotes);
    if (pairs.isEmpty())
        return nullptr;
    const QPair<TScale *, int> &pair = pairs.at(randomInt(pairs.count()));
    direction = pair.second;
    return pair.first;
}

int TLevelScale::chooseScales(TScaleList &out, int direction, int drawCount, TScale *include) const
{
    out.clear();
    // The scales added below belong to another list, so out must not own them.
    out.setOwns(false);
    QList<TScale *> remaining;
    for (TScale *scale : scales)
        remaining.append(scale);
    for (int i = 0; i < drawCount && !remaining.isEmpty(); ++i) {
        // Taking the scale out of remaining prevents a second draw of it. A skipped draw still
        // uses up a turn: with drawCount 3, out ends with three scales if include was among those
        // drawn and four if it was not, given enough scales and no melodic minor skipped.
        TScale *scale = remaining.takeAt(randomInt(remaining.count()));
        const bool neverDescending =
            direction == Descending && scale->SCALE_NUM == TScale::MelodicMinorNumber;
        const bool included = include && scale->SCALE_NUM == include->SCALE_NUM;
        if (!neverDescending && !included)
            out.append(scale);
    }
    if (include) {
        // include is added whatever the direction. Its index is looked up after the sort, which
        // may move it.
        out.append(include);
        out.sort();
        return out.indexOf(include);
    }
    out.sort();
    return out.isEmpty() ? -1 : randomInt(out.count());
}

void TLevelScale::setRangeSpan(TStartNoteRange &range) const
{
    range.semis = scales.isEmpty() ? 0 : Music::SemitonesPerOctave;
    // Ascending then descending counts as upward only, since it rises from the start note and
    // comes back to it.
    range.up = up || upDown;
    range.down = down;
}
