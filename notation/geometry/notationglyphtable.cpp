/*
 * Turns a fixed list of rows into measured glyph records for one font file. build registers the
 * file, checks that each row's character exists, and only then measures the rows into a vector
 * indexed by glyph number. A failure at either earlier stage leaves both the family and the vector
 * empty, so lookups afterwards return null or an empty rectangle. Records belong to the table, and
 * pointers to them last until the next build.
 */
#include "notation/geometry/notationglyphtable.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace {

enum GlyphFont { NormalFont, MarkFont, BoldFont, BoldAccidentalFont };

constexpr int boldWeight = 75;
// Nominal sizes become pixel sizes by this percentage.
constexpr int pixelPercent = 132;
// The row with this number gets two more pixels on each side of its measured box, four in width
// altogether.
constexpr int breveHead = 55;
constexpr int breveWidening = 2;

} // namespace

// Position and size corrections for one character. size is nominal and becomes pixels through
// pixelPercent; cx is where the box is centred horizontally and dw is added to its width. dx and
// dy are stored negated as the record's offset, so glyph 9 with dx -1 and dy 10 is moved by (1,
// -10).
struct TNotationGlyphTable::Row
{
    int number;
    int font;
    ushort codePoint;
    int dx;
    int dy;
    int size;
    int cx;
    int dw;
};

namespace {

// The music font's own code points of each role. The chord marks are its
// chord-symbol major-seventh triangle, diminished circle and half-diminished
// circle.
const TNotationGlyphTable::Row glyphRows[] = {
    {1, NormalFont, 0xE264, -2, 0, 27, -1, 1},
    {2, NormalFont, 0xE260, -2, 0, 27, -1, 1},
    {3, NormalFont, 0xE261, -2, 0, 28, -1, 1},
    {4, NormalFont, 0xE262, -2, 0, 28, -1, 1},
    {5, NormalFont, 0xE263, -2, 0, 28, -1, 1},
    {6, NormalFont, 0xE050, -2, 0, 30, -2, 0},
    {7, NormalFont, 0xE062, -1, 0, 30, -1, 0},
    {8, NormalFont, 0xE05C, -1, -1, 30, -1, 0},
    {9, NormalFont, 0xE069, -1, 10, 30, -1, 0},
    {10, NormalFont, 0xE0A2, -2, -2, 28, -2, 0},
    {19, NormalFont, 0xE4E5, -1, 0, 30, -1, 0},
    {20, NormalFont, 0xE4E6, -2, 0, 30, -2, 0},
    {21, NormalFont, 0xE4E7, -2, 0, 30, -2, 0},
    {22, NormalFont, 0xE4E8, -1, 0, 30, 0, 0},
    {23, NormalFont, 0xE0A3, -2, -2, 26, -2, 0},
    {24, NormalFont, 0xE0A4, -2, -2, 27, -2, 0},
    {25, NormalFont, 0xE240, -1, -10, 30, 1, 1},
    {26, NormalFont, 0xE242, -1, -10, 30, 0, 1},
    {28, NormalFont, 0xE241, 0, 0, 30, -1, 2},
    {29, NormalFont, 0xE243, 0, 10, 30, -1, 1},
    {31, NormalFont, 0xE1E7, -2, 0, 26, -2, 0},
    {32, NormalFont, 0xE08A, -2, 0, 30, -2, 0},
    {33, NormalFont, 0xE08B, -2, 0, 30, -2, 1},
    {34, NormalFont, 0xE080, -1, 4, 30, -1, 1},
    {35, NormalFont, 0xE081, -1, 1, 29, -1, 1},
    {36, NormalFont, 0xE082, -2, 1, 29, -2, 1},
    {37, NormalFont, 0xE083, -1, 0, 30, -1, 1},
    {38, NormalFont, 0xE084, -1, 0, 29, -1, 1},
    {39, NormalFont, 0xE085, -1, 0, 29, -1, 1},
    {40, NormalFont, 0xE086, -1, 0, 29, -1, 1},
    {41, NormalFont, 0xE087, -1, 0, 29, -1, 1},
    {42, NormalFont, 0xE088, -1, 0, 29, -1, 0},
    {43, NormalFont, 0xE089, -2, 0, 30, -2, 1},
    {44, MarkFont, 0xE873, 0, 0, 12, 0, 0},
    {45, MarkFont, 0xE870, 0, 0, 9, 0, 0},
    {46, MarkFont, 0xE871, 0, 0, 9, 0, 0},
    {47, BoldFont, 0xE873, 0, 0, 12, 0, 0},
    {48, BoldFont, 0xE870, 0, 0, 9, 0, 0},
    {49, BoldFont, 0xE871, 0, 0, 9, 0, 0},
    {50, BoldAccidentalFont, 0xE264, -2, 0, 28, -1, 1},
    {51, BoldAccidentalFont, 0xE260, -2, 0, 28, -1, 1},
    {52, BoldAccidentalFont, 0xE261, -2, 0, 28, -1, 1},
    {53, BoldAccidentalFont, 0xE262, -2, 0, 28, -1, 1},
    {54, BoldAccidentalFont, 0xE263, -2, 0, 28, -1, 1},
    {breveHead, NormalFont, 0xE0A2, -2, 0, 26, -2, 0},
    {56, MarkFont, 0xE873, 0, 0, 18, 0, 0},
    {57, MarkFont, 0xE870, 0, 0, 13, 0, 0},
    {58, MarkFont, 0xE871, 0, 0, 13, 0, 0},
    {59, BoldFont, 0xE873, 0, 0, 18, 0, 0},
    {60, BoldFont, 0xE870, 0, 0, 13, 0, 0},
    {61, BoldFont, 0xE871, 0, 0, 13, 0, 0},
};

// Both numbers must keep a row in glyphRows, because build dereferences their records without a
// null check.
constexpr int trebleClef = 6;
constexpr int digitZero = 34;

// Merging is off so that a character is not silently taken from another family. The size is left
// open here, since measureRow sets it for each row.
QFont musicFont(const QString &family, int weight)
{
    QFont font(family, -1, weight, false);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

QString TNotationGlyphTable::build(const QString &fontFile)
{
    // Clearing first makes a failed rebuild leave an empty table instead of records from the
    // previous font. It also destroys the records that earlier callers may still point to.
    m_family.clear();
    m_glyphs.clear();
    const int id = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty())
        return tr("The music font %1 could not be registered.").arg(fontFile);

    const QString family = families.first();
    QFont normal = musicFont(family, -1);
    QFont mark = normal;
    QFont bold = musicFont(family, boldWeight);
    QFont boldAccidental = bold;
    // Two fonts are enough for the check, since mark is a copy of normal and boldAccidental a copy
    // of bold. The check comes before the first record is made, so a missing character cannot
    // leave a half-filled table.
    const QString missing = checkCharacters(normal, bold);
    if (!missing.isEmpty())
        return missing;

    m_family = family;
    // Slots 0 to 61 exist; numbers without a row, such as 0, 11 to 18, 27 and 30, keep a null
    // pointer. A row numbered 62 or higher would need a larger glyphCount, because measureRow
    // indexes without a bounds check.
    m_glyphs.resize(glyphCount);
    for (const Row &row : glyphRows) {
        QFont &font = row.font == NormalFont ? normal
                    : row.font == MarkFont   ? mark
                    : row.font == BoldFont   ? bold
                                             : boldAccidental;
        measureRow(row, font);
    }
    // Corrections made after the loop, when the records exist: the treble clef's box grows one
    // pixel downwards, while the zero's box moves up one pixel at unchanged size.
    m_glyphs[trebleClef]->rect.bottom += 1;
    m_glyphs[digitZero]->rect.translate(0, -1);
    return QString();
}

QString TNotationGlyphTable::checkCharacters(const QFont &normal, const QFont &bold) const
{
    for (const Row &row : glyphRows) {
        const bool isBold = row.font == BoldFont || row.font == BoldAccidentalFont;
        if (!QFontMetrics(isBold ? bold : normal).inFont(QChar(row.codePoint))) {
            return tr("The music font %1 has no character U+%2 for glyph %3.")
                .arg(normal.family())
                .arg(row.codePoint, 4, 16, QLatin1Char('0'))
                .arg(row.number);
        }
    }
    return QString();
}

void TNotationGlyphTable::measureRow(const Row &row, QFont &font)
{
    auto record = std::make_unique<TNotationGlyphRecord>();
    // Integer arithmetic drops the fraction: a nominal size of 30 gives 3960 / 100 = 39 pixels,
    // and 27 gives 35. The font is set to this size before it is measured and copied into the
    // record, so box and drawing font agree.
    record->pixelSize = row.size * pixelPercent / 100;
    font.setPixelSize(record->pixelSize);
    QRect br = QFontMetrics(font).boundingRect(QChar(row.codePoint));
    if (row.number == breveHead)
        br.adjust(-breveWidening, 0, breveWidening, 0);
    const int f = br.width();
    // The horizontal position comes from cx, not from the font's own bearing, while top and height
    // are kept as measured from the baseline. A box 21 wide with cx -2 and dw 0 runs from -12 to
    // 9.
    record->rect = TNotationRect::fromSize(row.cx - f / 2, br.top(), f + row.dw, br.height());
    record->offset = {-row.dx, -row.dy};
    record->codePoint = row.codePoint;
    record->font = font;
    m_glyphs[row.number] = std::move(record);
}

const TNotationGlyphRecord *TNotationGlyphTable::glyph(int number) const
{
    // The size test also covers a table that was never built or failed to build, whose vector is
    // empty. Within range, a number without a row still yields null.
    if (number < 0 || number >= static_cast<int>(m_glyphs.size()))
        return nullptr;
    return m_glyphs[number].get();
}

TNotationRect TNotationGlyphTable::glyphRect(int number) const
{
    const TNotationGlyphRecord *record = glyph(number);
    return record ? record->rect.translated(record->offset) : TNotationRect();
}
