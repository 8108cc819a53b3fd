// An exchange file of another installation, or of another program, read by
// the import: scrambled hexadecimal in either letter case and broken into
// lines or not, plain XML with or without a byte-order mark, in UTF-8 or in
// the encoding its declaration names, or anything.
// Reading fails only with the import's own error; the scrambled form of
// a plain file reads as the file does.

#include "core/base/scrambler.h"
#include "exchange/xmlerror.h"
#include "exchange/xmlimport.h"
#include "fuzzinput.h"

#include <QCoreApplication>
#include <QSqlDatabase>

namespace {

// The import lets the event loop run while it reads.
void startApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_exchangefile";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// The document read from the file, or a null text when reading failed.
QByteArray loadedDocument(const QString &path)
{
    TXmlImport importer(QSqlDatabase(), nullptr);
    try {
        importer.LoadFile(path);
    } catch (const EXmlError &error) {
        fuzzCheck(error.code() == EXmlError::GeneralFailure, "reading fails with code 0");
        fuzzCheck(error.message().startsWith(QLatin1String("LoadFile: Unable to parse XML: ")),
                  "a file that is there fails only to parse, saying why");
        return QByteArray();
    }
    return importer.document().toByteArray(1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startApplication();
    static TFuzzFolder folder;
    const QByteArray bytes = TFuzzInput(data, size).bytes();
    const QByteArray document = loadedDocument(folder.write(QStringLiteral("file.xml"), bytes));
    if (document.isNull() || isHexDigitStart(bytes))
        return 0;
    QByteArray scrambled = bytes;
    scrambleToHexBytes(scrambled, exchangeScrambleKey());
    fuzzCheck(loadedDocument(folder.write(QStringLiteral("scrambled.xml"), scrambled)) == document,
              "the scrambled form reads as the plain file");
    fuzzCheck(loadedDocument(folder.write(QStringLiteral("upper.xml"), scrambled.toUpper()))
                  == document,
              "upper-case hexadecimal reads as lower-case");
    return 0;
}
