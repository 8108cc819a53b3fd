/*
 * Chooses by topic number which part of a level is read. The four topic lists share no number, so
 * a topic has at most one part and the order of the checks does not matter. loadCatalogues has to
 * run before levels are read.
 */
#include "support/panellevel.h"

#include "core/base/taskresult.h"
#include "support/generatortables.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/scalelist.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int rhythmTopics[] = {221, 222, 223, 243, 246};
constexpr int melodyTopics[] = {234, 244, 245, 247};
constexpr int scaleTopics[] = {204, 205, 206, 207};
constexpr int chordTopics[] = {211, 212, 215, 216, 220, 240};

template <std::size_t N>
bool holds(const int (&topics)[N], int topic)
{
    return std::find(std::begin(topics), std::end(topics), topic) != std::end(topics);
}

} // namespace

bool PanelLevel::readsRhythm(int topic)
{
    return holds(rhythmTopics, topic);
}

bool PanelLevel::readsMelody(int topic)
{
    return holds(melodyTopics, topic);
}

bool PanelLevel::readsScales(int topic)
{
    return holds(scaleTopics, topic);
}

bool PanelLevel::readsChords(int topic)
{
    return holds(chordTopics, topic);
}

QString PanelLevel::loadCatalogues(const QSqlDatabase &database)
{
    // The static runs its loader on the first call only: later calls return the same text, even
    // after a failure or with another database. The && skips the chords when the scales fail.
    static const QString error = [&database] {
        const QString fragmentsError = loadGeneratorTables(database, RhythmFragmentTable);
        if (!fragmentsError.isEmpty())
            return fragmentsError;
        TTaskResult result;
        return TScaleList::instance()->load(result, database)
                && TChordCatalogue::instance()->load(result, database)
            ? QString()
            : result.fullText();
    }();
    return error;
}

// Only melody and scale topics take columns from the query; rhythm and chord topics read
// everything in readDetails.
void PanelLevel::readColumns(TSqlQuery &query)
{
    if (readsMelody(topicNum))
        melodyRhythm.readColumns(query, topicNum);
    else if (readsScales(topicNum))
        scale.readColumns(query);
}

bool PanelLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    if (readsRhythm(topicNum))
        return rhythm.readDetails(result, batch, levelDefNum);
    if (readsMelody(topicNum))
        return melodyRhythm.readDetails(result, batch, levelDefNum);
    if (readsScales(topicNum))
        return scale.readDetails(result, batch, levelDefNum);
    if (readsChords(topicNum))
        return chords.readDetails(result, batch, levelDefNum);
    // A topic in none of the lists has nothing to read, which counts as success.
    return true;
}
