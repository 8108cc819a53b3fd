/*
 * Supplies the symbols' category names, the length limit of their question text and their pictures
 * at the wanted size.
 */
#include "theory/catalogues/symbol.h"

#include "data/db/schemacache.h"
#include "theory/catalogues/pictureblob.h"

#include <cmath>

namespace {

// Pictures are stored at four times the size they are shown at.
constexpr double kSymbolStoredScale = 4.0;

} // namespace

QStringList TSymbol::categoryNames()
{
    return {tr("Time and Tempo"), tr("Dynamics"), tr("Style"), tr("Pitch"), tr("Notes"),
            tr("Flow of the Music"), tr("Other")};
}

int TSymbol::questionMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, QStringLiteral("C_SYMBOL"), QStringLiteral("QUESTION_TEXT"));
}

// A picture that cannot be decoded comes back null, before any scaling.
QPixmap TSymbol::picture(double scaleRatio, double devicePixelRatio) const
{
    QPixmap pixmap = pixmapFromPictureBlob(pictureData);
    if (pixmap.isNull())
        return pixmap;
    // At a ratio of 1 the factor is 0.25, so 64 stored pixels become 16; a ratio of 4 skips the
    // scaling.
    const double factor = scaleRatio / kSymbolStoredScale;
    if (factor != 1.0) {
        pixmap = pixmap.scaled(int(std::lround(pixmap.width() * factor)),
                               int(std::lround(pixmap.height() * factor)), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    }
    // Changes no pixels: 32 of them at a device ratio of 2 are laid out as 16.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
