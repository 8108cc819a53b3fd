/*
 * Stores one short text code per string and paints the chord box from them. The setters only store
 * codes and request a repaint; parsing happens in paintEvent, which draws the grid first and then
 * one symbol per string on top. Strings are numbered from 1 in the drawing code and in barre
 * codes, but from 0 in the array, so the index is shifted by one on each lookup.
 */
#include "drill/instruments/guitartab.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kTabMinimumWidth = 140;
constexpr int kTabMinimumHeight = 130;
constexpr int kTabGridLeft = 20;
constexpr int kTabGridRight = 121;
constexpr int kTabGridTop = 30;
constexpr int kTabGridBottom = 111;
constexpr int kTabLineStep = 20;
constexpr int kTabFretLines = 5;
// String n lies at x = kTabStringBase - kTabLineStep * n.
constexpr int kTabStringBase = 140;
// A circle's box, corner pixels inclusive: 16 pixels across.
constexpr int kTabCircleLeft = 8;
constexpr int kTabCircleRight = 7;
constexpr int kTabOpenTop = 12;
constexpr int kTabOpenBottom = 27;
constexpr int kTabCrossTop = 12;
constexpr int kTabCrossBottom = 28;
constexpr int kTabCrossHalf = 8;
// Offsets added to 20 times the fret, which centres a dot between two fret lines: fret 1 gives 32
// to 47, between the lines at 30 and 50.
constexpr int kTabDotTop = 12;
constexpr int kTabDotBottom = 27;
constexpr int kTabArcLift = 10;
constexpr int kTabArcControlDrop = 20;

QRect tabCircleBox(int x, int top, int bottom)
{
    return QRect(QPoint(x - kTabCircleLeft, top), QPoint(x + kTabCircleRight, bottom));
}

int tabStringX(int string)
{
    // The numbering runs from right to left: string 1 lies at x = 120, string 6 at x = 20.
    return kTabStringBase - kTabLineStep * string;
}

} // namespace

TGuitarTab::TGuitarTab(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(kTabMinimumWidth, kTabMinimumHeight);
}

void TGuitarTab::setCode(int index, const QString &code)
{
    m_codes[index] = code;
    update();
}

void TGuitarTab::setStrings(const QStringList &codes)
{
    // value() returns an empty string past the end of the list, so a short list also wipes the
    // codes left from before.
    for (int i = 0; i < StringCount; ++i)
        m_codes[i] = codes.value(i);
    update();
}

void TGuitarTab::clear()
{
    for (QString &code : m_codes)
        code.clear();
    update();
}

void TGuitarTab::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int string = 1; string <= StringCount; ++string)
        painter.drawLine(tabStringX(string), kTabGridTop, tabStringX(string), kTabGridBottom);
    for (int line = 0; line < kTabFretLines; ++line) {
        const int y = kTabGridTop + kTabLineStep * line;
        painter.drawLine(kTabGridLeft, y, kTabGridRight, y);
    }

    for (int string = 1; string <= StringCount; ++string) {
        const QString &code = m_codes[string - 1];
        const int sx = tabStringX(string);
        if (code.startsWith(QLatin1Char('O'))) {
            // The brush may still be black from a pressed string drawn earlier in this loop;
            // without the reset the open circle would be filled.
            painter.setBrush(Qt::transparent);
            painter.drawEllipse(tabCircleBox(sx, kTabOpenTop, kTabOpenBottom));
        } else if (code.startsWith(QLatin1Char('U'))) {
            painter.drawLine(sx - kTabCrossHalf, kTabCrossTop, sx + kTabCrossHalf, kTabCrossBottom);
            painter.drawLine(sx - kTabCrossHalf, kTabCrossBottom, sx + kTabCrossHalf, kTabCrossTop);
        } else if (code.startsWith(QLatin1Char('P')) && code.size() >= 2 && code.at(1).isDigit()) {
            const int fret = code.at(1).digitValue();
            painter.setBrush(Qt::black);
            painter.drawEllipse(tabCircleBox(sx, kTabLineStep * fret + kTabDotTop, kTabLineStep * fret + kTabDotBottom));
        } else if (code.startsWith(QLatin1Char('B')) && code.size() >= 3 && code.at(1).isDigit()
                   && code.at(2).isDigit()) {
            const int fret = code.at(1).digitValue();
            // The last digit names the string where the barre ends. "B16" on string 1 puts dots at
            // x = 120 and x = 20 in the first fret space, and an arc from (120, 30) to (20, 30)
            // with its control point at (70, 0), so the curve rises to y = 15.
            const int tx = tabStringX(code.at(2).digitValue());
            painter.setBrush(Qt::black);
            painter.drawEllipse(tabCircleBox(sx, kTabLineStep * fret + kTabDotTop, kTabLineStep * fret + kTabDotBottom));
            painter.drawEllipse(tabCircleBox(tx, kTabLineStep * fret + kTabDotTop, kTabLineStep * fret + kTabDotBottom));
            QPainterPath arc(QPointF(sx, kTabLineStep * fret + kTabArcLift));
            arc.quadTo(QPointF(sx + (tx - sx) / 2, kTabLineStep * fret - kTabArcControlDrop),
                       QPointF(tx, kTabLineStep * fret + kTabArcLift));
            const QBrush brush = painter.brush();
            painter.setBrush(Qt::NoBrush);
            // A pen of width 0 is cosmetic: it stays one pixel wide under any painter scaling.
            painter.strokePath(arc, QPen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.setBrush(brush);
        }
    }
}
