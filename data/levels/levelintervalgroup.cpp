/*
 * Keeps the interval and group pairs of a level, moves them between the list and the detail table,
 * and answers the counts and random draws that the drills need. The offered lists act as a filter
 * on reading, so they must be filled before readDetails. The counts and draws then work on the
 * entries alone and don't look at the offered lists again. Answer choices are put in order by a
 * sort key that gives the tritones a place of their own.
 */
#include "data/levels/levelintervalgroup.h"

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevel.h"
#include "theory/startnoterange.h"

#include <QSqlDatabase>
#include <QSqlRecord>

#include <algorithm>

namespace {

using Interval = TIntervalNameClass::Type;

const QString levelIntervalTable = QStringLiteral("L_INTERVAL");

// Groups 4 to 9 alternate between ascending and descending.
constexpr int firstAlternatingGroup = 4;
constexpr int lastNamedGroup = 9;

// Sort keys: every value at twice itself, each tritone just above the last
// fourth of its octave.
constexpr Interval lastSimpleFourth = TIntervalNameClass::intQuinAug4;
constexpr Interval lastCompoundFourth = TIntervalNameClass::intQuinAug11;

// Doubling leaves a free odd number between neighbouring values. If the last fourth had value 20,
// its key would be 40, the tritone's 41 and that of value 21 would be 42.
int intervalSortKey(Interval interval)
{
    if (interval == TIntervalNameClass::intTritone)
        return 2 * lastSimpleFourth + 1;
    if (interval == TIntervalNameClass::intCompTritone)
        return 2 * lastCompoundFourth + 1;
    return 2 * interval;
}

// The partners whose presence makes an interval count as already there.
QList<Interval> countedWith(Interval interval)
{
    // The relation runs one way: no partner listed here has partners of its own. Of a related
    // pair, one interval therefore remains when the other is dropped.
    switch (interval) {
    case TIntervalNameClass::intDim1: return {TIntervalNameClass::intAug1};
    case TIntervalNameClass::intDim2: return {TIntervalNameClass::intAug2};
    case TIntervalNameClass::intDim3: return {TIntervalNameClass::intAug3};
    case TIntervalNameClass::intDim4: return {TIntervalNameClass::intAug4};
    case TIntervalNameClass::intTritone:
        return {TIntervalNameClass::intAug4, TIntervalNameClass::intDim5};
    case TIntervalNameClass::intCompTritone:
        return {TIntervalNameClass::intAug11, TIntervalNameClass::intDim12};
    default: return {};
    }
}

} // namespace

bool TLevelIntervalGroup::readDetails(TTaskResult &result, TTopicLevelBatch &batch,
                                      int levelDefNum)
{
    entries.clear();
    TSqlQuery query;
    if (!batch.selectTableRows(result, query, levelDefNum, levelIntervalTable))
        return false;
    // The columns are looked up by name once, before the loop, so the reading doesn't depend on
    // their order in the table.
    const int groupColumn = query.record().indexOf(QStringLiteral("GROUP_NUM"));
    const int intervalColumn = query.record().indexOf(QStringLiteral("INTERVAL_NUM"));
    while (query.next()) {
        const TLevelIntervalItem item(query.valueIntAt(groupColumn),
                                      Interval(query.valueIntAt(intervalColumn)));
        // Rows outside the offered lists are skipped without an error, and with either list empty
        // no row gets through. Writing the entries back afterwards removes the skipped rows from
        // the table.
        if (offeredGroups.contains(item.group) && offeredIntervals.contains(item.interval))
            entries.append(item);
    }
    return true;
}

bool TLevelIntervalGroup::writeDetails(TTaskResult &result, const QSqlDatabase &database,
                                       int levelDefNum) const
{
    if (!TTopicLevel::subLevelDelete(result, database, levelDefNum, levelIntervalTable))
        return false;
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("insert into L_INTERVAL(LEVEL_DEF_NUM, GROUP_NUM, "
                                              "INTERVAL_NUM) values (:ldn,:gn,:inn)")))
        return false;
    // Bound once for all rows; the loop rebinds just the group and the interval.
    query.bindInt(QStringLiteral("ldn"), levelDefNum);
    for (const TLevelIntervalItem &item : entries) {
        query.bindInt(QStringLiteral("gn"), item.group);
        query.bindInt(QStringLiteral("inn"), item.interval);
        if (!query.exec(result))
            return false;
    }
    return true;
}

int TLevelIntervalGroup::countInGroup(int group) const
{
    return int(std::count_if(entries.cbegin(), entries.cend(),
                             [group](const TLevelIntervalItem &item) {
                                 return item.group == group;
                             }));
}

int TLevelIntervalGroup::compoundCount() const
{
    return int(std::count_if(entries.cbegin(), entries.cend(), [](const TLevelIntervalItem &item) {
        return isCompoundInterval(item.interval);
    }));
}

// Compares by value alone, so a tritone and an augmented fourth count as two here, while
// distinctCountInGroups counts them as one.
int TLevelIntervalGroup::distinctIntervalCount() const
{
    QList<Interval> intervals;
    for (const TLevelIntervalItem &item : entries) {
        if (!intervals.contains(item.interval))
            intervals.append(item.interval);
    }
    return intervals.count();
}

int TLevelIntervalGroup::compoundCountInGroups(int groupA, int groupB) const
{
    return int(std::count_if(entries.cbegin(), entries.cend(),
                             [groupA, groupB](const TLevelIntervalItem &item) {
                                 return (item.group == groupA || item.group == groupB)
                                     && isCompoundInterval(item.interval);
                             }));
}

int TLevelIntervalGroup::distinctCountInGroups(int groupA, int groupB) const
{
    QList<Interval> intervals;
    for (const TLevelIntervalItem &item : entries) {
        if ((item.group == groupA || item.group == groupB) && !intervals.contains(item.interval))
            intervals.append(item.interval);
    }
    // Runs backwards so that a removal doesn't shift the items still to be visited. With the
    // tritone and the augmented fourth in the list, the tritone goes and the count is 1. The order
    // of the entries doesn't change the result, since a partner is itself never removed.
    for (int i = intervals.count() - 1; i >= 0; --i) {
        const QList<Interval> partners = countedWith(intervals.at(i));
        if (std::any_of(partners.cbegin(), partners.cend(),
                        [&intervals](Interval partner) { return intervals.contains(partner); }))
            intervals.removeAt(i);
    }
    return intervals.count();
}

int TLevelIntervalGroup::maxSemitones() const
{
    int widest = 0;
    for (const TLevelIntervalItem &item : entries)
        widest = qMax(widest, intervalSemitones(item.interval));
    return widest;
}

void TLevelIntervalGroup::applyToRange(TStartNoteRange &range) const
{
    // Harmonic entries count as upward, since up is set by any entry whose group isn't Descending.
    // One ascending and one harmonic entry give up without down; an empty list gives neither
    // direction and a span of 0.
    range.semis = maxSemitones();
    range.up = countInGroup(Descending) < entries.count();
    range.down = countInGroup(Descending) > 0;
}

TLevelIntervalItem TLevelIntervalGroup::randomEntry() const
{
    return entries.isEmpty() ? TLevelIntervalItem() : entries.at(randomInt(entries.count()));
}

TLevelIntervalItem TLevelIntervalGroup::randomOtherEntry(const TLevelIntervalItem &previous,
                                                         bool sameGroup) const
{
    QList<TLevelIntervalItem> candidates;
    for (const TLevelIntervalItem &item : entries) {
        // Drops the previous interval in every group, so the same interval in the other direction
        // isn't offered either.
        if (item.interval == previous.interval)
            continue;
        // After a harmonic entry sameGroup has no effect. After another one with sameGroup unset,
        // entries of all groups remain, harmonic ones included.
        if (previous.group == Harmonic ? item.group != Harmonic
                                       : sameGroup && item.group != previous.group)
            continue;
        candidates.append(item);
    }
    return candidates.isEmpty() ? TLevelIntervalItem()
                                : candidates.at(randomInt(candidates.count()));
}

TLevelIntervalItem TLevelIntervalGroup::pickQuestion(int groupA, int groupB,
                                                     QList<Interval> &answers,
                                                     int maxAnswers) const
{
    answers.clear();
    QList<TLevelIntervalItem> candidates;
    for (const TLevelIntervalItem &item : entries) {
        if ((item.group == groupA || item.group == groupB)
            && item.interval != TIntervalNameClass::intUnison)
            candidates.append(item);
    }
    if (candidates.isEmpty())
        return TLevelIntervalItem();

    // An interval entered in both groups is in the candidates twice and so is twice as likely to
    // be asked.
    const TLevelIntervalItem question = candidates.at(randomInt(candidates.count()));
    for (const TLevelIntervalItem &item : candidates)
        addAnswerInterval(answers, item.interval, question.interval);
    // The question's own interval always stays, so at least one answer does.
    const int limit = qMax(1, maxAnswers);
    // A draw that hits the question's interval removes nothing and is repeated, so the loop relies
    // on that interval being in the list no more than once. With 6 answers and a limit of 4, two
    // others are removed.
    while (answers.count() > limit) {
        const int index = randomInt(answers.count());
        if (answers.at(index) != question.interval)
            answers.removeAt(index);
    }
    std::sort(answers.begin(), answers.end(), intervalLess);
    return question;
}

QString TLevelIntervalGroup::groupName(int group)
{
    switch (group) {
    case NoGroup: return tr("None");
    case Ascending: return tr("Asc.");
    case Descending: return tr("Desc.");
    case Harmonic: return tr("Harmonic");
    default: break;
    }
    // Even groups ascend and odd ones descend in this range: 4 gives "Asc.", 9 gives "Desc.", and
    // 10 gives an empty name.
    if (group < firstAlternatingGroup || group > lastNamedGroup)
        return QString();
    return group % 2 == 0 ? tr("Asc.") : tr("Desc.");
}

bool intervalLess(Interval a, Interval b)
{
    // Equal intervals have equal keys and compare as false both ways, which std::sort requires.
    return intervalSortKey(a) < intervalSortKey(b);
}
