/*
 * Turns a time signature type into at most four placed glyphs and converts the type to and from
 * its document attributes. layout chooses and places the glyphs and draw only replays them, so
 * layout must run again after the type changes. The digits are placed by their glyph rectangles,
 * around a middle line at y 0.
 */
#include "notation/model/notationtimesig.h"

#include "notation/model/notationwriter.h"
#include "theory/timesigdata.h"

namespace {

constexpr int commonTimeGlyph = 32;
constexpr int cutCommonGlyph = 33;
// The digits follow each other from here, so 4 is glyph 38.
constexpr int firstDigitGlyph = 34;
// The lower number's top edge; the upper number stands on the middle line.
constexpr int bottomNumberTop = 2;
// Half the gap between the two digits of a two-digit number.
constexpr int digitHalfGap = 1;
// 2/2, which the time signatures know without their catalogue.
constexpr int cutTimeBeats = 2;
constexpr int cutTimeBeatType = 2;

} // namespace

// Takes the next slot of a fixed array without testing for room: layout resets the count, and two
// numbers of at most two digits fill the four slots exactly. The slot is cleared because it may
// still hold the place from an earlier layout. The reference stays valid when another glyph is
// added, which placeNumber relies on.
TNotationGlyph &TNotationTimeSig::addGlyph(int glyph)
{
    TNotationGlyph &item = m_glyphs[m_glyphCount++];
    item = TNotationGlyph();
    item.glyph = glyph;
    item.rect = glyphItemRect(item);
    return item;
}

void TNotationTimeSig::placeNumber(int number, bool top)
{
    if (number < 10) {
        TNotationGlyph &digit = addGlyph(firstDigitGlyph + number);
        if (top) {
            // Lifts the digit until its bottom edge is at 0, or at 1 for a 2: a rectangle with
            // bottom 8 moves by -8, or by -7 for a 2.
            moveItem(digit, 0, -digit.rect.bottom + (number == 2 ? 1 : 0));
        } else {
            // The top edge lands at 1, or at 2 for a 4: with a rectangle top of -7 the digit moves
            // down 8, or 9 for a 4.
            moveItem(digit, 0, bottomNumberTop - digit.rect.top - (number == 4 ? 0 : 1));
        }
        return;
    }
    // Both remainders keep the number to two glyphs: 12 gives digits 1 and 2, and of a number over
    // 99 only the last two digits show.
    TNotationGlyph &tens = addGlyph(firstDigitGlyph + (number / 10) % 10);
    TNotationGlyph &units = addGlyph(firstDigitGlyph + number % 10);
    // The tens end at -1 and the units begin at 1, so the pair stands around x 0 whatever the
    // widths of the digits.
    moveItem(tens, -digitHalfGap - tens.rect.right, 0);
    moveItem(units, digitHalfGap - units.rect.left, 0);
    for (TNotationGlyph *digit : {&tens, &units}) {
        if (top)
            moveItem(*digit, 0, -digit->rect.bottom);
        else
            moveItem(*digit, 0, bottomNumberTop - digit->rect.top - 1);
    }
}

void TNotationTimeSig::layout(bool)
{
    m_glyphCount = 0;
    if (timeSigType == TTimeSigClass::tsCC) {
        addGlyph(cutCommonGlyph);
    } else if (timeSigType == TTimeSigClass::tsC) {
        addGlyph(commonTimeGlyph);
    } else if (timeSigType != TTimeSigClass::tsNone) {
        const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSigType);
        placeNumber(item.beats, true);
        placeNumber(item.beatType, false);
    }
    // Starts afresh so that glyphs of the previous type do not stay in the bounds. With no time
    // signature the bounds remain the default rectangle.
    bounds = TNotationRect();
    for (int i = 0; i < m_glyphCount; ++i)
        addGlyphItemBounds(m_glyphs[i]);
}

void TNotationTimeSig::draw(TCanvas *canvas, int x, int y)
{
    TNotationSymbol::draw(canvas, x, y);
    // Glyph places are relative to the symbol, so its position is added here; the base class gets
    // the parent's origin.
    for (int i = 0; i < m_glyphCount; ++i)
        drawGlyphItem(canvas, x + position.x, y + position.y, m_glyphs[i], currentColour);
}

void TNotationTimeSig::writeAttributes(INotationWriter *writer, int type)
{
    const QString typeName = QStringLiteral("time-sig-type");
    if (type == TTimeSigClass::tsC) {
        writer->writeAttribute(typeName, QStringLiteral("common"));
    } else if (type == TTimeSigClass::tsCC) {
        writer->writeAttribute(typeName, QStringLiteral("cut-common"));
    } else if (type == TTimeSigClass::tsNone) {
        writer->writeAttribute(typeName, QStringLiteral("none"));
    } else {
        const TTimeSigItem &item = TTimeSigData::timeSigItem(type);
        // Without the catalogue the item is the built-in 4/4, while 2/2
        // still reads back as itself: it is written as 2/2 then too.
        const bool cutWithoutCatalogue = type == TTimeSigClass::ts22 && item.code != type;
        writer->writeAttribute(typeName, QStringLiteral("meter"));
        writer->writeIntAttribute(QStringLiteral("meter-count"),
                                  cutWithoutCatalogue ? cutTimeBeats : item.beats, 0);
        writer->writeIntAttribute(QStringLiteral("meter-unit"),
                                  cutWithoutCatalogue ? cutTimeBeatType : item.beatType, 0);
    }
}

// "meter" also returns false, with type untouched, because that form needs its count and unit to
// name a type.
bool TNotationTimeSig::parseTypeName(const QString &text, int &type)
{
    if (text == QLatin1String("common"))
        type = TTimeSigClass::tsC;
    else if (text == QLatin1String("cut-common"))
        type = TTimeSigClass::tsCC;
    else if (text == QLatin1String("none"))
        type = TTimeSigClass::tsNone;
    else
        return false;
    return true;
}
