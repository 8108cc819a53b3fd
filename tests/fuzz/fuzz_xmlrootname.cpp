// The root element's name of an XML document from outside (exchange files,
// catalogues, answers), read from memory and from a file.

#include "core/base/xmlhelpers.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TFuzzFolder folder;
    const TFuzzInput input(data, size);
    bool ok = false;
    const QString fromData = xmlRootName(input.bytes(), &ok);
    const QString path = folder.write(QStringLiteral("document.xml"), input.bytes());
    bool fileOk = false;
    fuzzCheck(xmlFileRootName(path, &fileOk) == fromData && fileOk == ok,
              "a file gives the root name of its bytes");
    return 0;
}
