/*
 * Builds each translation from the source text alone, ignoring context, disambiguation and number.
 */
#include "core/mocktranslator.h"

QString TMockTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    if (!sourceText)
        return QString();
    // The toolkit hands source texts over as UTF-8.
    QString text = QString::fromUtf8(sourceText);
    for (QChar &c : text) {
        const ushort u = c.unicode();
        // 'C' is 67, and 67 + 32 gives 99, which is 'c'. Digits and accented letters fit neither
        // range and stay.
        if (u >= 'A' && u <= 'Z')
            c = QChar(u + ('a' - 'A'));
        else if (u >= 'a' && u <= 'z')
            c = QChar(u - ('a' - 'A'));
    }
    return text;
}
