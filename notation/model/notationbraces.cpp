/*
 * Draws each brace as a single music-font character, scaled to span two neighbouring staves. Their
 * heights are read from the system's first bar at drawing time, so that bar must be laid out
 * beforehand.
 */
#include "notation/model/notationbraces.h"

#include "notation/geometry/notationfonts.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationsystem.h"
#include "notation/geometry/canvas.h"

#include <QFontMetrics>

namespace {

const QChar braceCharacter(0xE000);
constexpr int braceReach = 17;

} // namespace

void TNotationBraces::layout(bool) { bounds = {0, -1, 5, 1}; }

void TNotationBraces::draw(TCanvas *canvas, int x, int y)
{
    TNotationSymbol::draw(canvas, x, y);
    if (!system || system->barCount() == 0 || system->staffCount() < 2)
        return;
    const TNotationBar *bar = system->bar(0);
    const int ox = x + position.x;
    const int oy = y + position.y;
    for (int i = 0; i + 1 < system->staffCount(); ++i) {
        // The bar may have fewer measures than the system has staves, and measure(i + 1) is read
        // below.
        if (!system->isBracedToNext(i) || i + 1 >= bar->measureCount())
            continue;
        const int top = bar->measure(i)->staffTop();
        const int bottom = bar->measure(i + 1)->staffBottom() - 1;
        QFont font(notationMusicFamily(), -1, -1, false);
        // Qt accepts only pixel sizes above 0.
        font.setPixelSize(qMax(1, bottom - top));
        const QRect br = QFontMetrics(font).boundingRect(braceCharacter);
        canvas->setPenColour(Qt::black);
        canvas->setFont(font);
        // A character with left 0 and right 9 shifts by 8, so it ends at 17; a wider one starts at
        // 0.
        canvas->drawText(ox + qMax(0, br.left() - br.right() + braceReach), oy + bottom,
                         QString(braceCharacter));
    }
}
