// A metre-recognition level as a cloud answer brings it: its V_METREC row
// and its L_RHYTHM_TIME, L_RHYTHM_NOTE and L_RHYTHM_FRAGMENT rows, read
// for the level of the first row over the small fragment and time-signature
// catalogues, bound back and checked. A level that passes its check, played on the drum,
// asks questions in its time signatures, offered in order of value, that
// are marked against the right and a wrong answer.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "smallrhythmcatalogue.h"
#include "smalltimesigcatalogue.h"
#include "topiclevelanswer.h"
#include "topics/rhythm/vmetrecdrill.h"
#include "topics/rhythm/vmetreclevel.h"

#include <QDomDocument>

#include <algorithm>

namespace {

constexpr int kQuestions = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    if (!answerTableHasColumns(document, QStringLiteral("L_RHYTHM_TIME"),
                               {"TIME_SIG_NUM", "ANACRUSIS", "SYNCOPATED", "NUMBER_BAR",
                                "NUMBER_BAR_MAX", "PLAY_PERCUSSIVE", "PLAY_MELODIC", "TEMPO",
                                "TEMPO_MAX", "USE_SPECIFIC_FRAGMENTS", "ACCURACY"}))
        return 0;
    fillSmallRhythmCatalogue();
    loadSmallTimeSigCatalogue();
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    TVMetRecLevel level;
    level.levelDefNum = firstAnswerLevel(document);
    TTaskResult result;
    const bool read = level.readDetails(result, batch);
    fuzzCheck(read == result.isOk(), "the reader's outcome is its result's");
    TSqlQuery binding;
    level.bindColumns(binding);
    // The melody generator has its own targets; here every entry plays on
    // the drum.
    for (TLevelRhythmTimeSig &entry : level.rhythm.items) {
        entry.playPercussive = true;
        entry.playMelodic = false;
    }
    if (!level.check().isEmpty())
        return 0;
    fuzzCheck(level.rhythm.items.count() >= TVMetRecLevel::minimumTimeSigs,
              "a valid level offers a choice");

    TVMetRecDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question) {
        fuzzCheck(drill.generateQuestion().isEmpty(), "a valid level makes its questions");
        fuzzCheck(drill.timeSigChoices.contains(drill.timeSig),
                  "the question's time signature is offered");
        fuzzCheck(std::is_sorted(drill.timeSigChoices.cbegin(), drill.timeSigChoices.cend()),
                  "the choices run by value");
        fuzzCheck(!drill.melodic && drill.barCount > 0, "a drum rhythm of whole bars");
        drill.answerTimeSig = drill.timeSig;
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the right time signature is right");
        for (const int other : qAsConst(drill.timeSigChoices)) {
            if (other == drill.timeSig)
                continue;
            drill.answerTimeSig = other;
            fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "another time signature is wrong");
        }
    }
    return 0;
}
