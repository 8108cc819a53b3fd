// The rhythm rows of a rhythmic-dictation level as a cloud answer brings
// them (L_RHYTHM_TIME, L_RHYTHM_NOTE and L_RHYTHM_FRAGMENT of a
// topic-levels answer, for the level of the first row), read and checked,
// and, when the level passes, asked questions that are marked against the
// right rhythm and one with its first note silenced. The fragment
// catalogue holds a crotchet and a quaver triplet; without the melody
// material only drum questions can be made.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "fuzzinput.h"
#include "notation/geometry/notationnames.h"
#include "smallrhythmcatalogue.h"
#include "topiclevelanswer.h"
#include "topics/rhythm/vrhydicdrill.h"
#include "topics/rhythm/vrhydiclevel.h"

#include <QDomDocument>

namespace {

constexpr int questions = 4;

// Marks the answer made of the notes; the counts always add up.
QString marked(TVRhyDicDrill &drill, const QList<TMidiPlayNote> &notes)
{
    drill.answerPart.setVoiceFromMusicEventsInTime(notes, drill.timeSig, 0,
                                                   int(TNotationStemDirection::Either), true);
    const QString verdict = drill.isAnswerCorrect();
    const TDrill::ComplexScore &score = drill.questionComplexScore;
    fuzzCheck(score.correct >= 0 && score.incorrect >= 0
                  && score.correct + score.incorrect == score.expected,
              "the event counts add up");
    return verdict;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    if (!answerTableHasColumns(document, QStringLiteral("L_RHYTHM_TIME"),
                               {"TIME_SIG_NUM", "ANACRUSIS", "SYNCOPATED", "NUMBER_BAR",
                                "NUMBER_BAR_MAX", "PLAY_PERCUSSIVE", "PLAY_MELODIC", "TEMPO",
                                "TEMPO_MAX", "USE_SPECIFIC_FRAGMENTS", "ACCURACY"})
        || !answerTableHasColumns(document, QStringLiteral("L_RHYTHM_NOTE"),
                                  {"TIME_SIG_NUM", "DURATION", "DOTTED", "REST"})
        || !answerTableHasColumns(document, QStringLiteral("L_RHYTHM_FRAGMENT"),
                                  {"TIME_SIG_NUM", "RHYTHM_NUM"}))
        return 0;
    fillSmallRhythmCatalogue();
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    TVRhyDicLevel level;
    level.levelDefNum = firstAnswerLevel(document);
    TTaskResult result;
    const bool read = level.readDetails(result, batch);
    fuzzCheck(read == result.isOk(), "the reader's outcome is its result's");
    seedRandom(static_cast<quint32>(size));
    if (!read || !level.check().isEmpty())
        return 0;
    // Question lengths stay small enough to mark quickly.
    for (const TLevelRhythmTimeSig &item : level.rhythm.items) {
        if (item.barsMax > 8)
            return 0;
    }

    TVRhyDicDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    for (int question = 0; question < questions; ++question) {
        const QString failure = drill.generateQuestion();
        if (!failure.isEmpty()) {
            fuzzCheck(drill.melodic, "a checked level makes its drum questions");
            continue;
        }
        fuzzCheck(level.rhythm.indexOfTimeSig(drill.timeSig) >= 0,
                  "the time signature is one of the level's");
        fuzzCheck(marked(drill, drill.questionNotes).isEmpty(), "the question's rhythm is right");
        QList<TMidiPlayNote> silenced = drill.questionNotes;
        for (TMidiPlayNote &note : silenced) {
            if (note.isPitched()) {
                note.rest = true;
                break;
            }
        }
        if (silenced != drill.questionNotes)
            fuzzCheck(!marked(drill, silenced).isEmpty(), "a silenced note is wrong");
    }
    return 0;
}
