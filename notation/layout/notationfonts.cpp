/*
 * Loads the bundled music font once and builds fonts from its family. Asking for the family
 * registers the font first, so callers need no set-up call.
 */
#include "notation/layout/notationfonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString &registeredFamily()
{
    static QString family;
    return family;
}

} // namespace

void initNotationFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Bravura.otf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // The family list is empty when loading failed; the fixed name then still lets an installed
    // font match.
    registeredFamily() = families.isEmpty() ? QStringLiteral("Bravura") : families.first();
}

QString notationMusicFamily()
{
    initNotationFonts();
    return registeredFamily();
}

QFont notationMusicFont(int pixelSize)
{
    QFont font(notationMusicFamily());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
