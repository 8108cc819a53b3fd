// The rhythm rows of a rhythm-imitation level as a cloud answer brings them
// (L_RHYTHM_TIME, L_RHYTHM_NOTE and L_RHYTHM_FRAGMENT of a topic-levels
// answer, for the level of the first row), read and checked, and, when the
// level passes, asked questions that are tapped back exactly, which is
// right, and without their first note, which is not. The fragment
// catalogue holds a crotchet and a quaver triplet, the drum catalogue the
// tap drum; without the melody material only drum questions can be made.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "fuzzinput.h"
#include "theory/catalogues/mididrum.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "topiclevelanswer.h"
#include "topics/rhythm/vrhyimidrill.h"
#include "topics/rhythm/vrhyimilevel.h"

#include <QDomDocument>

namespace {

constexpr int crotchetFragment = 5;
constexpr int tripletFragment = 100;
constexpr int questions = 4;
// The answers start on this bar of the player's clock.
constexpr int answerBars = 3;

void fillCatalogues(int tapDrum)
{
    if (!rhythmFragments().isEmpty())
        return;
    const QList<QPair<int, QString>> rows{{crotchetFragment, QStringLiteral("C")},
                                          {tripletFragment, QStringLiteral("TTT")}};
    for (const auto &row : rows) {
        auto *fragment = new TRhythmFragment;
        fragment->rhythmNum = row.first;
        fragment->lengths.fill(1);
        fragment->setRhythm(row.second);
        rhythmFragments().append(fragment);
    }
    auto *drum = new TMidiDrum;
    drum->number = tapDrum;
    drum->name = QStringLiteral("Tap");
    drum->sample = "tap sample";
    midiDrums().append(drum);
}

// Marks the taps at these times of the answer; the counts always add up.
QString marked(TVRhyImiDrill &drill, const QList<TTapItem> &taps)
{
    TDrillTapping &tapping = drill.tapping;
    tapping.clearTaps();
    const int start = answerBars * tapping.ticksPerBar;
    for (const TTapItem &tap : taps)
        tapping.recordTapAt(TTapEnums::tkLeft, start + tap.time);
    const QString verdict = drill.isAnswerCorrect();
    const TDrill::ComplexScore &score = drill.questionComplexScore;
    fuzzCheck(score.expected == tapping.expectedTaps.count(), "every note is expected");
    fuzzCheck(score.correct >= 0 && score.incorrect >= 0 && score.correct <= score.expected,
              "the tap counts are in range");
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
    TVRhyImiDrill drill(nullptr, nullptr);
    fillCatalogues(drill.options.tap);
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    TVRhyImiLevel level;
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

    drill.setTopicLevel(&level, {});
    for (int question = 0; question < questions; ++question) {
        const QString failure = drill.generateQuestion();
        if (!failure.isEmpty()) {
            fuzzCheck(drill.melodic
                          || failure == QStringLiteral("Unknown tapping accuracy.")
                          || failure
                                 == QStringLiteral(
                                     "The generated rhythm to tap is empty or only has rests."),
                      "a checked level makes its drum questions");
            continue;
        }
        fuzzCheck(level.rhythm.indexOfTimeSig(drill.timeSig) >= 0,
                  "the time signature is one of the level's");
        const QList<TTapItem> expected = drill.tapping.expectedTaps;
        fuzzCheck(!expected.isEmpty(), "a question has a note to tap");
        fuzzCheck(marked(drill, expected).isEmpty(), "the question's own rhythm is right");
        if (expected.count() > 1)
            fuzzCheck(!marked(drill, expected.mid(1)).isEmpty(), "a missed first note is wrong");
    }
    return 0;
}
