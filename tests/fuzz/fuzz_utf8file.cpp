// Text files from anywhere (imports, scripts, lists) read line by line as
// UTF-8, with and without normalising the line ends.

#include "core/base/filehelpers.h"
#include "fuzzinput.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TFuzzFolder folder;
    const QString path = folder.write(QStringLiteral("lines.txt"), TFuzzInput(data, size).bytes());
    QStringList lines;
    readUtf8File(path, lines, false);
    readUtf8File(path, lines, true);
    return 0;
}
