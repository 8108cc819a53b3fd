// The harmony part's detail rows as a cloud answer brings them: the
// L_HARMONY_CHORD, L_HARMONY_APPCHORD, L_HARMONY_CAD_INTERNAL,
// L_HARMONY_CAD_FINAL and L_HARMONY_VOCAB rows of a topic-levels answer,
// read for the level of the first row, then checked and handed to the
// harmony generator as every topic of the part would.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/levels/levelharmony.h"
#include "data/levels/levelharmonytonality.h"
#include "fuzzinput.h"
#include "topiclevelanswer.h"
#include "theory/generators/harmony/hargenerator.h"

#include <QDomDocument>
#include <QHash>

namespace {

const QList<int> harmonyTopics{128, 157, 158, 213, 219, 248, 249};
// The columns the part reads by name from each table.
const QHash<QString, QStringList> harmonyColumns{
    {"L_HARMONY_CHORD", {"TONALITY", "CHORD_NUM"}},
    {"L_HARMONY_APPCHORD", {"TONALITY", "APPLIED_CHORD", "CHORD_NUM"}},
    {"L_HARMONY_CAD_INTERNAL", {"TONALITY", "SEQUENCE_NUM"}},
    {"L_HARMONY_CAD_FINAL", {"TONALITY", "SEQUENCE_NUM"}},
    {"L_HARMONY_VOCAB", {"TONALITY", "VOCAB_NUM"}}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    for (auto table = harmonyColumns.cbegin(); table != harmonyColumns.cend(); ++table) {
        if (!answerTableHasColumns(document, table.key(), table.value()))
            return 0;
    }
    const int level = firstAnswerLevel(document);
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);
    seedRandom(1);

    for (int topic : harmonyTopics) {
        TLevelHarmony harmony;
        TTaskResult result;
        const bool ok = harmony.readDetails(result, batch, level, topic);
        fuzzCheck(ok == result.isOk(), "the harmony reader's outcome is its result's");
        QList<int> tonalities;
        for (const TLevelHarmonyTonality *item : harmony.tonalities()) {
            fuzzCheck(item->owner == &harmony, "every item read belongs to the level");
            fuzzCheck(!tonalities.contains(item->tonality), "one item per tonality");
            tonalities.append(item->tonality);
        }
        harmony.check(topic);
        harmony.fewChordsTonality();
        const TLevelHarmony copy(harmony);
        fuzzCheck(copy.tonalities().count() == harmony.tonalities().count(),
                  "a copy holds every item");
        THar_Generator generator;
        harmony.setupGenerator(generator, true, TLevelHarmony::isAdvancedTopic(topic),
                               topic == TLevelHarmony::partDictationTopic);
    }
    return 0;
}
