// A chord-progression or part-dictation level as a cloud answer brings it:
// the row of V_CHOPRO, V_ADVCHOPRO, V_PARDIC or V_ADVPARDIC (the first
// table of the four in the answer names the topic) and the L_HARMONY_ rows
// of a topic-levels answer, read for the level of the first row, checked,
// and asked a question. Without the harmony data no progression can be
// made: the drill says so in its own words, and marks any answer with
// counts that add up.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/levels/levelharmonytonality.h"
#include "data/topics/registeredtopic.h"
#include "fuzzinput.h"
#include "smalltimesigcatalogue.h"
#include "topiclevelanswer.h"
#include "topics/harmony/choprodrill.h"
#include "topics/harmony/choprolevel.h"
#include "topics/harmony/choprotopic.h"

#include <QDomDocument>

namespace {

struct ChoProTable
{
    int topicNum;
    const char *table;
};

const ChoProTable choProTables[] = {{TChoProTopic::chordProgressionNumber, "V_CHOPRO"},
                                    {TChoProTopic::advancedChordProgressionNumber, "V_ADVCHOPRO"},
                                    {TChoProTopic::partDictationNumber, "V_PARDIC"},
                                    {TChoProTopic::advancedPartDictationNumber, "V_ADVPARDIC"}};

// The columns the level and its harmony part read by name.
QStringList rowColumns()
{
    QStringList columns{"QUESTION_1",     "QUESTION_2",      "QUESTION_3",
                        "ANSWER_PLAYBACK", "DISPLAY_FIRST_CHORD", "DISPLAY_FIRST_NOTE",
                        "CS_ROMAN",       "CS_FIGURED_BASS", "SHOW_KEY_SIGNATURE",
                        "LENGTH_BAR",     "NUMBER_BAR",      "NUMBER_CHORD",
                        "NUMBER_CADENCES", "TEMPO_SIMP",     "TIME_SIGNATURE",
                        "STARTING_PITCH", "SUBJECT_CHORDS"};
    for (int element = 0; element < TChoProLevel::elementCount; ++element) {
        const QString suffix = TChoProLevel::elementColumnSuffix(element);
        columns << QStringLiteral("ENTER_") + suffix << QStringLiteral("SHOW_") + suffix
                << QStringLiteral("HIDE_") + suffix;
    }
    for (int accidentals = 0; accidentals <= 7; ++accidentals)
        columns << QStringLiteral("KEY_SHARP_%1").arg(accidentals)
                << QStringLiteral("KEY_FLAT_%1").arg(accidentals);
    return columns;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    loadSmallTimeSigCatalogue();
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    ChoProTable chosen = choProTables[0];
    for (const ChoProTable &candidate : choProTables) {
        if (!document.documentElement().firstChildElement(QLatin1String(candidate.table)).isNull()) {
            chosen = candidate;
            break;
        }
    }
    const QString table = QLatin1String(chosen.table);
    if (!answerTableHasColumns(document, table, rowColumns())
        || !answerTableHasColumns(document, QStringLiteral("L_HARMONY_CHORD"),
                                  {"TONALITY", "CHORD_NUM"})
        || !answerTableHasColumns(document, QStringLiteral("L_HARMONY_APPCHORD"),
                                  {"TONALITY", "APPLIED_CHORD", "CHORD_NUM"})
        || !answerTableHasColumns(document, QStringLiteral("L_HARMONY_CAD_INTERNAL"),
                                  {"TONALITY", "SEQUENCE_NUM"})
        || !answerTableHasColumns(document, QStringLiteral("L_HARMONY_CAD_FINAL"),
                                  {"TONALITY", "SEQUENCE_NUM"})
        || !answerTableHasColumns(document, QStringLiteral("L_HARMONY_VOCAB"),
                                  {"TONALITY", "VOCAB_NUM"}))
        return 0;
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    TChoProLevel level;
    level.topicNum = chosen.topicNum;
    level.levelDefNum = firstAnswerLevel(document);
    TTaskResult result;
    TSqlQuery query;
    if (batch.selectTableRows(result, query, level.levelDefNum, table) && query.next())
        level.readColumns(query);
    const QList<QList<int>> &subject = level.harmony.subjectChords;
    fuzzCheck(TLevelHarmony::subjectFromText(TLevelHarmony::subjectText(subject)) == subject,
              "the subject as the level stores it reads back the same");
    result.clear();
    const bool read = level.readDetails(result, batch);
    fuzzCheck(read == result.isOk(), "the level's detail reader's outcome is its result's");
    for (const TLevelHarmonyTonality *item : level.harmony.tonalities())
        fuzzCheck(item->owner == &level.harmony, "every tonality read belongs to the level");

    const QString problem = level.check();
    if (!level.questionType1 && !level.questionType2 && !level.questionType3)
        fuzzCheck(problem == QStringLiteral("You must select at least one question type!"),
                  "no question type is refused first");
    if (!level.entersAnything())
        fuzzCheck(!problem.isEmpty(), "a level that enters nothing is refused");

    // The drill reads the level; with no harmony data it can make no
    // progression, and says so as its own error.
    seedRandom(quint32(size));
    TRegisteredTopic *topic = nullptr;
    for (const QSharedPointer<TTopic> &registered : TRegisteredTopic::registry()) {
        if (registered->topicNum == chosen.topicNum)
            topic = dynamic_cast<TRegisteredTopic *>(registered.data());
    }
    TChoProDrill drill(topic, nullptr);
    drill.setTopicLevel(&level, {});
    const QString failure = drill.generateQuestion();
    fuzzCheck(failure.startsWith(QStringLiteral("TChoProDrill.generateQuestion: ")),
              "a question without harmony data fails in the drill's words");
    fuzzCheck(drill.chords.isEmpty() && drill.questionSmf.eventCount() == 0,
              "a failed question holds no progression");
    drill.chordsToEnter = true;
    drill.chordAnswers = {1, 0, int(size % 200)};
    fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "chords of no progression are wrong");
    fuzzCheck(drill.questionComplexScore.incorrect == drill.chordAnswers.count(),
              "every chord past the progression's end is wrong");
    return 0;
}
