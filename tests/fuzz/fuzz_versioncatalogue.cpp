// The version catalogue as the update server sends it: parsed, then asked
// about every version and program number it names.

#include "data/db/programinfo.h"
#include "fuzzinput.h"

#include <QDomNamedNodeMap>

namespace {

void askAbout(const QDomDocument &document, int number)
{
    // The answers are thrown away: the calls only have to get through any number without crashing.
    int content = 0;
    int contentUpgradeMax = 0;
    dbVersionContentRange(document, number, content, contentUpgradeMax);
    contentUpdateUrl(document, number);
    contentUpdateDigest(document, number);
    QString currentVersion;
    QString releaseDate;
    QString downloadUrl;
    QString whatsNewUrl;
    programVersionInfo(document, number, currentVersion, releaseDate, downloadUrl, whatsNewUrl);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!parseProgramInfo(document, TFuzzInput(data, size).bytes()))
        return 0;
    // Only the root's direct children are visited, but every attribute counts, whatever its name,
    // so unrelated numbers are asked about as well.
    for (QDomElement element = document.documentElement().firstChildElement();
         !element.isNull(); element = element.nextSiblingElement()) {
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            bool ok = false;
            // Text such as "1.2", an empty value or a number too large for an int leaves ok false
            // and is passed over, while a negative number is still asked about.
            const int number = attributes.item(i).nodeValue().toInt(&ok);
            if (ok)
                askAbout(document, number);
        }
    }
    return 0;
}
