/*
 * Keeps a level's five enter/show/hide choices in step with its database row and checks that they
 * make a usable question. Binding and reading build the flag column names from the same prefixes
 * and suffixes, so a value is read back from the column it was written to. Settings shared by
 * other topics go through the base class, and the harmony part handles its own columns and detail
 * rows, for which it is passed the topic number.
 */
#include "topics/harmony/choprolevel.h"

#include "data/db/sqlquery.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclevelcolumn.h"

namespace {

const QString choProEnterPrefix = QStringLiteral("ENTER_");
const QString choProShowPrefix = QStringLiteral("SHOW_");
const QString choProHidePrefix = QStringLiteral("HIDE_");

} // namespace

bool TChoProLevel::isAdvancedTopic(int topic)
{
    return topic == TLevelHarmony::advancedChordProgressionTopic
        || topic == TLevelHarmony::advancedPartDictationTopic;
}

bool TChoProLevel::isPartDictationTopic(int topic)
{
    return topic == TLevelHarmony::partDictationTopic
        || topic == TLevelHarmony::advancedPartDictationTopic;
}

QString TChoProLevel::elementName(int element)
{
    switch (element) {
    case Bass:
        return tr("Bass");
    case Tenor:
        return tr("Tenor");
    case Alto:
        return tr("Alto");
    case Soprano:
        return tr("Soprano");
    case ChordNames:
        return tr("Chord Names");
    default:
        return QString();
    }
}

// The strings stand in the order of the Element enum, since the element is the index: 3 gives
// SOPRANO, which the callers turn into ENTER_SOPRANO, SHOW_SOPRANO and HIDE_SOPRANO. An index
// outside 0 to 4 gives an empty string instead of reading past the array.
QString TChoProLevel::elementColumnSuffix(int element)
{
    static const char *const suffixes[elementCount] = {"BASS", "TENOR", "ALTO", "SOPRANO",
                                                       "CHORDS"};
    return element >= 0 && element < elementCount ? QString::fromLatin1(suffixes[element])
                                                   : QString();
}

// Returns at the first problem found, so the user sees one message at a time: question types, then
// the elements from the bass up to the chord names, then the harmony part.
QString TChoProLevel::check()
{
    if (!questionType1 && !questionType2 && !questionType3)
        return tr("You must select at least one question type!");
    for (int element = 0; element < elementCount; ++element) {
        if (elements.at(size_t(element)).anySet() > 0)
            continue;
        if (element == ChordNames)
            return tr("You must select Enter, Show or Hide for Chord Names.");
        return tr("You must select Enter, Show or Hide for %1 voice.").arg(elementName(element));
    }
    // With every element only shown or hidden the student would have nothing to answer, even
    // though each element has a choice.
    if (!entersAnything())
        return tr("You must select Enter for at least one voice or Chord Names.");
    return harmony.check(topicNum);
}

const QVector<TTopicLevelColumn> &TChoProLevel::columns() const
{
    static const QVector<TTopicLevelColumn> table{
        {"QUESTION_1", &TChoProLevel::questionType1},
        {"QUESTION_2", &TChoProLevel::questionType2},
        {"QUESTION_3", &TChoProLevel::questionType3},
        {"ANSWER_PLAYBACK", &TChoProLevel::answerPlayback},
        {"DISPLAY_FIRST_CHORD", &TChoProLevel::displayFirstChord},
        {"DISPLAY_FIRST_NOTE", &TChoProLevel::displayFirstNote},
    };
    return table;
}

void TChoProLevel::bindColumns(TSqlQuery &query)
{
    TTopicLevel::bindColumns(query);
    for (int element = 0; element < elementCount; ++element) {
        const QString suffix = elementColumnSuffix(element);
        const THar_VoiceOption &option = elements.at(size_t(element));
        query.bindBool(choProEnterPrefix + suffix, option.enter);
        query.bindBool(choProShowPrefix + suffix, option.show);
        query.bindBool(choProHidePrefix + suffix, option.hide);
    }
    harmony.bindColumns(query, topicNum);
}

// Sets flags to true and clears none, so a flag that is already set stays set. Without a topic the
// level's own topic number decides. A chord progression ends up with the four voices hidden and
// the chord names entered.
void TChoProLevel::setDefaults(TRegisteredTopic *topic)
{
    TTopicLevel::setDefaults(topic);
    if (isPartDictationTopic(topic ? topic->topicNum : topicNum)) {
        elements[Bass].enter = true;
        elements[Soprano].enter = true;
        elements[Tenor].show = true;
        elements[Alto].show = true;
        elements[ChordNames].show = true;
    } else {
        for (int voice = 0; voice < voiceCount; ++voice)
            elements[size_t(voice)].hide = true;
        elements[ChordNames].enter = true;
    }
}

// Mirrors bindColumns: a column added to one has to be added to the other, under the same name.
void TChoProLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    for (int element = 0; element < elementCount; ++element) {
        const QString suffix = elementColumnSuffix(element);
        THar_VoiceOption &option = elements.at(size_t(element));
        option.enter = query.valueBool(choProEnterPrefix + suffix);
        option.show = query.valueBool(choProShowPrefix + suffix);
        option.hide = query.valueBool(choProHidePrefix + suffix);
    }
    harmony.readColumns(query, topicNum);
}

bool TChoProLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return harmony.readDetails(result, batch, levelDefNum, topicNum);
}

bool TChoProLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return harmony.writeDetails(result, database, levelDefNum, topicNum);
}

bool TChoProLevel::entersAnything() const
{
    for (const THar_VoiceOption &option : elements) {
        if (option.enter)
            return true;
    }
    return false;
}
