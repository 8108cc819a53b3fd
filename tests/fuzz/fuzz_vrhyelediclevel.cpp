// A rhythm-element-dictation level row as a school's levels or a cloud
// answer may hold it, with its time signature numbers, read and checked,
// and, when it passes, asked questions that are marked against the right
// row and one with an element changed. The time-signature catalogue holds
// 2/4, 3/4, 4/4 and 6/8; other numbers read as none.
// One line: ELEMENT_0 to ELEMENT_50;NUMBER_BAR;SIMP_TEMPO;COMP_TEMPO, then
// any number of TIME_SIG_NUM values, all separated by ";".

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "smalltimesigcatalogue.h"
#include "theory/timesigdata.h"
#include "topiclevelanswer.h"
#include "topics/rhythm/vrhyeledicdrill.h"
#include "topics/rhythm/vrhyelediclevel.h"

#include <QStringList>

#include <memory>

namespace {

constexpr int questions = 4;
// Questions stay short enough to mark quickly.
constexpr int maximumBars = 8;

QStringList rowColumns()
{
    QStringList columns;
    for (int element = 0; element < RhythmElementCount; ++element)
        columns << QStringLiteral("ELEMENT_%1").arg(element);
    columns << QStringLiteral("NUMBER_BAR") << QStringLiteral("SIMP_TEMPO")
            << QStringLiteral("COMP_TEMPO");
    return columns;
}

// Marks the answer row; the counts always add up.
QString marked(TVRhyEleDicDrill &drill, const QList<int> &answer)
{
    drill.answerElements = answer;
    const QString verdict = drill.isAnswerCorrect();
    const TDrill::ComplexScore &score = drill.questionComplexScore;
    fuzzCheck(score.correct >= 0 && score.incorrect >= 0
                  && score.correct + score.incorrect == score.expected,
              "the element counts add up");
    return verdict;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    loadSmallTimeSigCatalogue();
    static const QStringList columns = rowColumns();
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() < columns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(columns, values.mid(0, columns.size()));
    if (!row)
        return 0;

    TVRhyEleDicLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    for (const QString &value : values.mid(columns.size()))
        level.timeSigs.append(TTimeSigClass::Type(TTimeSigData::timeSigOfNum(value.toInt())));
    if (!level.check().isEmpty() || level.numberOfBars > maximumBars)
        return 0;

    TVRhyEleDicDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < questions; ++question) {
        const QString failure = drill.generateQuestion();
        if (!failure.isEmpty()) {
            fuzzCheck(drill.questionElements.isEmpty(), "a failed question has no elements");
            continue;
        }
        fuzzCheck(level.timeSigs.contains(drill.timeSig), "the time signature is the level's");
        fuzzCheck(drill.questionElements.count() == drill.totalBeats,
                  "one element a beat");
        for (int element : qAsConst(drill.questionElements)) {
            fuzzCheck(level.elements[element]
                          && rhythmElementIsSimple(element) == drill.simpleTime,
                      "the elements are the level's of the time's kind");
        }
        fuzzCheck(marked(drill, drill.questionElements).isEmpty(), "the question's row is right");
        if (drill.totalBeats > 0) {
            QList<int> changed = drill.questionElements;
            changed.last() = TVRhyEleDicDrill::noElement;
            fuzzCheck(!marked(drill, changed).isEmpty(), "a missing element is wrong");
        }
    }
    return 0;
}
