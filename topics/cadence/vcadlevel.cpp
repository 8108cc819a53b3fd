/*
 * Holds a cadence level's settings, checks them, moves them to and from the database, and turns
 * cadence indices into texts and answer choices. Single settings go through the column table, the
 * play modes through their own loop, and the two index lists through detail tables. The text
 * functions all rest on the same vocabularies, where an index is a position in a fixed list. Those
 * positions are what gets stored, so reordering a list would change the meaning of saved levels.
 */
#include "topics/cadence/vcadlevel.h"

#include "core/base/flagarray.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const QString cadNameTable = QStringLiteral("L_CAD_NAME");
const QString cadNameColumn = QStringLiteral("NAME_INDEX");
const QString cadNumberTable = QStringLiteral("L_CAD_NUMBER");
const QString cadNumberColumn = QStringLiteral("NUMBER_INDEX");
constexpr int cadMinimumCadences = 2;

// The order must follow PlayMode, because the position of a column here is also the index of its
// flag in playModes.
constexpr std::array<const char *, TVCadLevel::PlayModeCount> cadPlayModeColumns{
    "PLAY_ONE", "PLAY_ONE_MELODY", "PLAY_TWO_MELODY"};

// The names of each terminology, translated when they are shown.
const QList<const char *> &cadNames(int terminology)
{
    // The lists keep the source texts, marked only for collection by the translation tools;
    // cadenceText looks up the translation at each call, so a language change takes effect. In
    // each list the final cadences come first, as finalCadenceCount relies on.
    static const QList<const char *> uk{
        QT_TRANSLATE_NOOP("TVCadLevel", "Perfect"), QT_TRANSLATE_NOOP("TVCadLevel", "Plagal"),
        QT_TRANSLATE_NOOP("TVCadLevel", "Imperfect"),
        QT_TRANSLATE_NOOP("TVCadLevel", "Interrupted")};
    static const QList<const char *> usPerfectAuthentic{
        QT_TRANSLATE_NOOP("TVCadLevel", "Perfect Authentic"),
        QT_TRANSLATE_NOOP("TVCadLevel", "Imperfect Authentic"),
        QT_TRANSLATE_NOOP("TVCadLevel", "Plagal"), QT_TRANSLATE_NOOP("TVCadLevel", "Half"),
        QT_TRANSLATE_NOOP("TVCadLevel", "Deceptive")};
    static const QList<const char *> usAuthentic{
        QT_TRANSLATE_NOOP("TVCadLevel", "Authentic"), QT_TRANSLATE_NOOP("TVCadLevel", "Plagal"),
        QT_TRANSLATE_NOOP("TVCadLevel", "Half"), QT_TRANSLATE_NOOP("TVCadLevel", "Deceptive")};
    switch (terminology) {
    case TVCadLevel::TermUK: return uk;
    case TVCadLevel::TermUSPerfectAuthentic: return usPerfectAuthentic;
    default: return usAuthentic;
    }
}

// The chord numbers are the same in every language.
const std::array<const char *, TVCadLevel::chordNumberCount> cadChordNumbers{
    "V - I", "IV - I", "V - VI", "I - V", "II - V", "IV - V", "VI - V", "IV6 - V"};

} // namespace

// Returns the message of the first rule that is broken, or an empty string when the level can be
// used. A list is checked only if its vocabulary is switched on, and both may be on at once.
QString TVCadLevel::check()
{
    if (!cadenceNames && !cadenceNums)
        return tr("You must select to use either cadence names or chord numbers!");
    if (cadenceNames && nameList.count() < cadMinimumCadences)
        return tr("You must select at least two types of cadences in the Cadence Names list.");
    if (cadenceNums && numberList.count() < cadMinimumCadences)
        return tr("You must select at least two types of cadences in the Chord Numbers list.");
    if (countSetFlags(playModes.data(), PlayModeCount) == 0)
        return tr("You must select at least one method of playing your cadences!");
    if (!major && !minor)
        return tr("You haven't selected either major or minor keys!");
    return QString();
}

const QVector<TTopicLevelColumn> &TVCadLevel::columns() const
{
    // The play modes are not listed here because a pointer to member can't name a single element
    // of an array; bindColumns and readColumns add them.
    static const QVector<TTopicLevelColumn> table{
        {"MAJOR", &TVCadLevel::major},
        {"MINOR", &TVCadLevel::minor},
        {"CADENCE_NAMES", &TVCadLevel::cadenceNames},
        {"CADENCE_NUMS", &TVCadLevel::cadenceNums},
        {"TERMINOLOGY", &TVCadLevel::terminology},
    };
    return table;
}

void TVCadLevel::bindColumns(TSqlQuery &query)
{
    TTopicLevel::bindColumns(query);
    for (int mode = 0; mode < PlayModeCount; ++mode)
        query.bindBool(QLatin1String(cadPlayModeColumns[std::size_t(mode)]), playModes[std::size_t(mode)]);
}

void TVCadLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    for (int mode = 0; mode < PlayModeCount; ++mode)
        playModes[std::size_t(mode)] = query.valueBool(QLatin1String(cadPlayModeColumns[std::size_t(mode)]));
}

bool TVCadLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    // The && stops at the first failure, so the chord numbers are not read once reading the names
    // has failed.
    return subLevelRead(result, batch, levelDefNum, cadNameTable, cadNameColumn, nameList)
        && subLevelRead(result, batch, levelDefNum, cadNumberTable, cadNumberColumn, numberList);
}

bool TVCadLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return subLevelWrite(result, database, levelDefNum, cadNameTable, cadNameColumn, nameList)
        && subLevelWrite(result, database, levelDefNum, cadNumberTable, cadNumberColumn, numberList);
}

QString TVCadLevel::cadenceText(int index, bool useNames, int terminology)
{
    // Checked before either lookup, since at() requires an index within the list.
    if (index < 0 || index >= cadenceCount(useNames, terminology))
        return QString();
    if (useNames)
        return tr(cadNames(terminology).at(index));
    return QLatin1String(cadChordNumbers.at(std::size_t(index)));
}

void TVCadLevel::cadenceTexts(QStringList &out, bool useNames, int terminology)
{
    for (int index = 0; index < cadenceCount(useNames, terminology); ++index)
        out << cadenceText(index, useNames, terminology);
}

int TVCadLevel::cadenceCount(bool useNames, int terminology)
{
    return useNames ? cadNames(terminology).count() : chordNumberCount;
}

// The count covers "Perfect Authentic", "Imperfect Authentic" and "Plagal" in the one terminology,
// and the first two entries in the other vocabularies, such as "V - I" and "IV - I".
int TVCadLevel::finalCadenceCount(bool useNames, int terminology)
{
    return useNames && terminology == TermUSPerfectAuthentic ? finalCadencesPerfectAuthentic
                                                             : finalCadences;
}

// This matters only for chord numbers: no terminology has more than five names, so none reaches
// index 7.
bool TVCadLevel::allowedInMajor(int index)
{
    return index != minorOnlyChordNumber;
}

// Works on a copy, so the level's own list stays as the teacher set it. With numberList {5, 2},
// value 5 and includeFinal, the indices become {5, 2, 0, 1}, are sorted to {0, 1, 2, 5}, and the
// result is 3. The result is a position in out, not a cadence index.
int TVCadLevel::cadenceChoices(TIntTextList &out, int value, bool useNames, bool includeFinal) const
{
    QList<int> indices = useNames ? nameList : numberList;
    if (includeFinal) {
        for (int index = 0; index < finalCadenceCount(useNames, terminology); ++index) {
            if (!indices.contains(index))
                indices.append(index);
        }
    }
    std::sort(indices.begin(), indices.end());
    out.clear();
    int position = -1;
    for (const int index : qAsConst(indices)) {
        if (index == value)
            position = out.count();
        out.append(TIntText(index, cadenceText(index, useNames, terminology)));
    }
    return position;
}
