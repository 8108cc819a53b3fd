/*
 * Validates, defaults, stores and reads the settings of a chord-comparison level, and turns them
 * into choices for a question. The flag arrays and the arrays of column names share their indices,
 * so position i in one belongs to position i in the other. The single settings go through the
 * column table, while the two flag arrays are bound and read by loops around the base class call.
 */
#include "topics/chords/vchocomlevel.h"

#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"

namespace {

// Indexed by QuestionType; an entry moved without the enum would store one type's flag in the
// other's column.
const char *const questionTypeColumns[TVChoComLevel::QuestionTypeCount] = {"ASK_SAME_OR_DIFF",
                                                                           "ASK_ENTER_CHORD"};

const char *const chordTypeColumns[TVChoComLevel::ChordTypeCount] = {
    "MAJOR", "MAJOR1", "MAJOR2", "MINOR", "MINOR1", "MINOR2", "AUG", "DIM", "DOM7"};

// The chord catalogue's numbers of the chord types: the major triad in root
// position, first and second inversion, the minor triad likewise, the
// augmented and diminished triads and the dominant seventh.
constexpr int chordTypeNumbers[TVChoComLevel::ChordTypeCount] = {17, 16, 18, 26, 23, 27, 4, 7, 11};

} // namespace

QString TVChoComLevel::check()
{
    if (countSetFlags(questionTypes, QuestionTypeCount) == 0)
        return tr("You must select at least one question type!");
    if (countSetFlags(chordTypes, ChordTypeCount) == 0)
        return tr("You must select at least one chord type!");
    if (!playHarmonically && !playMelodically)
        return tr("You must select at least one style for playing chords.");
    // Zero means no number was chosen; the default 1 and twoMutations both pass.
    if (numMutations == 0)
        return tr("You must select the number of note changes.");
    return QString();
}

void TVChoComLevel::setDefaults(TRegisteredTopic *topic)
{
    // The base class goes first so that the values below stand. They satisfy check() as they are:
    // one question type, all chord types, block playing and one note change.
    TTopicLevel::setDefaults(topic);
    questionTypes[SameOrDifferent] = true;
    questionTypes[EnterChord] = false;
    setAllFlags(chordTypes, ChordTypeCount);
    numMutations = 1;
    playHarmonically = true;
}

const QVector<TTopicLevelColumn> &TVChoComLevel::columns() const
{
    static const QVector<TTopicLevelColumn> table{
        {"AS_MELODY", &TVChoComLevel::playMelodically},
        {"AS_CHORD", &TVChoComLevel::playHarmonically},
        {"NUM_MUTATIONS", &TVChoComLevel::numMutations},
    };
    return table;
}

void TVChoComLevel::bindColumns(TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        query.bindBool(QLatin1String(questionTypeColumns[i]), questionTypes[i]);
    TTopicLevel::bindColumns(query);
    for (int i = 0; i < ChordTypeCount; ++i)
        query.bindBool(QLatin1String(chordTypeColumns[i]), chordTypes[i]);
}

void TVChoComLevel::readColumns(TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        questionTypes[i] = query.valueBool(QLatin1String(questionTypeColumns[i]));
    TTopicLevel::readColumns(query);
    for (int i = 0; i < ChordTypeCount; ++i)
        chordTypes[i] = query.valueBool(QLatin1String(chordTypeColumns[i]));
}

bool TVChoComLevel::chooseMelodic() const
{
    // With both styles allowed a coin decides; with only one, that style is used. With neither the
    // result is false, a state check() refuses.
    if (!playMelodically)
        return false;
    return playHarmonically ? randomBool() : true;
}

int TVChoComLevel::chordNumber(int chordType)
{
    // Minor1 is 4 and gives 23, while -1 or 9 gives 0 instead of reading outside the table.
    return chordType >= 0 && chordType < ChordTypeCount ? chordTypeNumbers[chordType] : 0;
}
