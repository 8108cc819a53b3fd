/*
 * Holds one process-wide glyph table with its error text and answers glyph and font queries from
 * them. Both are statics filled by the first successful entry into initNotationFonts.
 * notationMusicFamily and notationMusicFont trigger that set-up themselves, but notationGlyph and
 * notationGlyphRect do not and find nothing until it has run.
 */
#include "notation/geometry/notationfonts.h"

#include "notation/geometry/notationtextstyles.h"

#include <QGuiApplication>
#include <QScreen>

const char notationMusicFontFile[] = ":/fonts/Bravura.otf";
const QColor notationHighlightBackground(0xD0, 0xFF, 0xD0);
const QColor notationGreyedColour(Qt::lightGray);
const char notationLabelFamily[] = "Arial";

namespace {

constexpr qreal defaultDpi = 96.0;

TNotationGlyphTable &glyphTable()
{
    static TNotationGlyphTable table;
    return table;
}

QString &notationFontErrorText()
{
    static QString error;
    return error;
}

qreal desktopDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : defaultDpi;
}

} // namespace

QString initNotationFonts()
{
    static bool done = false;
    // Fonts need the graphical application; a bare score under a console
    // application measures nothing and can try again later.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QCoreApplication::translate("TNotationGlyphTable",
                                           "The music font needs a graphical application.");
    // The flag is set before building, so a failed build is not repeated and later calls return
    // the stored error. The text styles are built even when the font failed, since they do not
    // depend on it.
    if (!done) {
        done = true;
        notationFontErrorText() = glyphTable().build(QString::fromLatin1(notationMusicFontFile));
        initNotationTextStyles(desktopDpi());
    }
    return notationFontErrorText();
}

QString notationFontError() { return notationFontErrorText(); }

const TNotationGlyphRecord *notationGlyph(int number) { return glyphTable().glyph(number); }

TNotationRect notationGlyphRect(int number) { return glyphTable().glyphRect(number); }

QString notationMusicFamily()
{
    initNotationFonts();
    return glyphTable().family();
}

QFont notationMusicFont(int pixelSize)
{
    QFont font(notationMusicFamily());
    font.setPixelSize(pixelSize);
    // Without merging, Qt does not fill in a missing character from another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
