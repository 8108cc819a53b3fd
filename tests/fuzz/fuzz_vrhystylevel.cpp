// A rhythm-styles level row as a school's levels or a cloud answer may hold
// it, read, bound for writing and checked, and, when it passes, asked questions
// over an empty style catalogue, which must name a style of the level. One
// row a line, the 17 style flags separated by ";".

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "topiclevelanswer.h"
#include "topics/rhythm/vrhystydrill.h"
#include "topics/rhythm/vrhystylevel.h"

#include <QStringList>

#include <memory>

namespace {

constexpr int kQuestions = 4;

QStringList styleColumns()
{
    QStringList columns;
    for (int style = 0; style < TVRhyStyLevel::styleCount; ++style)
        columns << QString::fromLatin1(TVRhyStyLevel::styleColumn(style));
    return columns;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList columns = styleColumns();
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != columns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(columns, values);
    if (!row)
        return 0;

    TVRhyStyLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    int selected = 0;
    for (int style = 0; style < TVRhyStyLevel::styleCount; ++style) {
        // The columns are SMALLINT: a number they can hold selects its
        // style exactly when it is not zero.
        bool isNumber = false;
        const short stored = values.at(style).trimmed().toShort(&isNumber);
        fuzzCheck(!isNumber || level.styles[style] == (stored != 0),
                  "a non-zero number selects its style");
        selected += level.styles[style] ? 1 : 0;
    }
    fuzzCheck(level.check().isEmpty() == (selected >= TVRhyStyLevel::minimumStyles),
              "the check asks for two styles");
    if (!level.check().isEmpty())
        return 0;

    TVRhyStyDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question) {
        const QString error = drill.generateQuestion();
        fuzzCheck(error.endsWith(QStringLiteral("hasn't any samples loaded.")),
                  "an empty catalogue has no pattern to play");
        fuzzCheck(level.styles[drill.questionStyle], "the question is of the level's styles");
    }
    return 0;
}
