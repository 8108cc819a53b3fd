// A comma-separated file as a teacher's spreadsheet writes it: read as
// UTF-8 lines, each split into fields; joining the fields and splitting
// again gives them back, except that a field written without quotes loses
// its surrounding white space. A field written as a spreadsheet's text cell
// reads back unchanged.

#include "core/base/csvline.h"
#include "core/base/filehelpers.h"
#include "fuzzinput.h"

#include <QStringList>

namespace {

QStringList fieldsReadBack(const QStringList &fields)
{
    QStringList expected;
    for (const QString &field : fields) {
        const bool quoted = field.isEmpty() || field.contains(QLatin1Char(','))
                            || field.contains(QLatin1Char('"'));
        expected.append(quoted ? field : field.trimmed());
    }
    // A line of white space alone holds no field.
    if (expected.size() == 1 && expected.first().isEmpty() && !fields.first().isEmpty())
        expected.clear();
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TFuzzFolder folder;
    const QString path = folder.write(QStringLiteral("users.csv"), TFuzzInput(data, size).bytes());
    QStringList lines;
    readUtf8File(path, lines, true);
    for (const QString &line : qAsConst(lines)) {
        const QStringList fields = splitCsvLine(line);
        fuzzCheck(splitCsvLine(joinCsvLine(fields)) == fieldsReadBack(fields),
                  "joined fields split into the same fields");
        for (const QString &field : fields)
            fuzzCheck(valueOfSpreadsheetCell(spreadsheetCell(field)) == field,
                      "a cell written as text reads back as its value");
    }
    return 0;
}
