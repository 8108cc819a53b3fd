// SQL scripts of upgrade packages as files: read as UTF-8 lines and split
// into statements, with "SET TERM" changing the terminator as the script
// runner does.

#include "core/base/filehelpers.h"
#include "data/db/sqlscriptreader.h"
#include "fuzzinput.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TFuzzFolder folder;
    const QString path = folder.write(QStringLiteral("script.sql"), TFuzzInput(data, size).bytes());
    QStringList lines;
    readUtf8File(path, lines, false);
    TSqlScriptReader reader(lines);
    QString statement;
    int firstLine = 0;
    while (!reader.atEnd() && reader.readStatement(statement, firstLine)) {
        fuzzCheck(firstLine >= 1 && firstLine <= reader.lineCount(),
                  "a statement starts on a line of the script");
        if (statement.startsWith(QLatin1String("SET TERM ")) && statement.size() > 9)
            reader.setTerminator(statement.at(9));
    }
    return 0;
}
