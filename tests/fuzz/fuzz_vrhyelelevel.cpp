// A rhythm-elements level row as a school's levels or a cloud answer may
// hold it, read, bound and checked, then asked questions whatever the
// check said: a row without elements must give up at once, any other must
// ask only its elements with a count-in of their kind, marking the right
// element right and another wrong. One row a line, fields separated by
// ";": ELEMENT_0 to ELEMENT_50, then SIMP_TEMPO.

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "theory/catalogues/rhythmelementcodes.h"
#include "theory/timesig.h"
#include "topiclevelanswer.h"
#include "topics/rhythm/vrhyeledrill.h"
#include "topics/rhythm/vrhyelelevel.h"

#include <QStringList>

#include <memory>

namespace {

constexpr int kQuestions = 6;

QStringList columnNames()
{
    QStringList names;
    for (int i = 0; i < RhythmElementCount; ++i)
        names << QStringLiteral("ELEMENT_%1").arg(i);
    names << QStringLiteral("SIMP_TEMPO");
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList columns = columnNames();
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != columns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(columns, values);
    if (!row)
        return 0;

    TVRhyEleLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    fuzzCheck(level.check().isEmpty() == (level.selectedCount() >= TVRhyEleLevel::minElements),
              "the check asks for two elements");

    TVRhyEleDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question) {
        const QString error = drill.generateQuestion();
        if (level.selectedCount() == 0) {
            fuzzCheck(error == QStringLiteral("No elements selected."),
                      "a level without elements says so");
            return 0;
        }
        fuzzCheck(error.isEmpty(), "a level with elements makes its questions");
        const int element = drill.questionElement;
        fuzzCheck(element >= 0 && element < RhythmElementCount && level.elements[element],
                  "the element is the level's");
        fuzzCheck(drill.questionSmf.timeSig()
                      == (rhythmElementIsSimple(element) ? int(TTimeSigClass::ts24)
                                                         : int(TTimeSigClass::ts68)),
                  "the count-in is of the element's kind");
        drill.answerElement = element;
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the right element is right");
        drill.answerElement = (element + 1) % RhythmElementCount;
        fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "another element is wrong");
    }
    return 0;
}
