// A cluster-chord level row as a school's levels or a cloud answer may hold
// it, and questions of the level marked against an empty staff. One row a
// line, fields separated by ";": CHORDS;FIRST_NOTE_GONE

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "data/topics/registeredtopic.h"
#include "fuzzinput.h"
#include "topiclevelanswer.h"
#include "topics/chords/vcluchodrill.h"
#include "topics/chords/vclucholevel.h"
#include "topics/chords/vcluchotopic.h"

#include <QStringList>

#include <memory>

namespace {

const QStringList kColumns{"CHORDS", "FIRST_NOTE_GONE"};
constexpr int kQuestions = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != kColumns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVCluChoLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    const bool valid = level.check().isEmpty();
    fuzzCheck(!valid || (level.chordCount >= 1 && level.chordCount <= 4),
              "a level that passes its check asks one to four chords");

    const QSharedPointer<TTopic> topic =
        findTopic(TRegisteredTopic::registry(), TVCluChoTopic::topicNumber);
    TVCluChoDrill drill(dynamic_cast<TRegisteredTopic *>(topic.data()), nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question) {
        // Whatever the row holds, a question has one to four chords.
        fuzzCheck(drill.generateQuestion().isEmpty(), "every level makes its questions");
        fuzzCheck(drill.chordCount >= 1 && drill.chordCount <= 4, "one to four chords");
        fuzzCheck(!valid || drill.chordCount == level.chordCount,
                  "a valid level's questions have its chords");
        fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "an empty staff is wrong");
        fuzzCheck(drill.questionComplexScore.correct == 0,
                  "an empty staff has no right note");
    }
    return 0;
}
