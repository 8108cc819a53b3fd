/*
 * Paints one laid-out system from back to front: its own symbol, the part names, braces and system
 * line, and then the run of bars that touches the clip range. The run is found by scanning from
 * the left, which relies on the bars being stored in left-to-right order.
 */
#include "notation/paint/notationsystempainter.h"

#include "notation/model/notationbar.h"
#include "notation/model/notationbraces.h"
#include "notation/model/notationsystem.h"

void TNotationSystemPainter::draw(TCanvas *canvas, int x, int y, int clipLeft, int clipRight)
{
    m_system.TNotationSymbol::draw(canvas, x, y);
    const int ox = x + m_system.position.x;
    const int oy = y + m_system.position.y;
    if (m_system.drawPartNames) {
        for (int j = 0; j < m_system.staffCount(); ++j)
            m_system.staff(j)->draw(canvas, ox, oy);
    }
    if (m_system.drawBraces && m_system.braces)
        m_system.braces->draw(canvas, ox, oy);
    if (m_system.drawSystemLine && m_system.staffCount() > 0)
        m_system.systemLine.draw(canvas, ox, oy, Qt::black);
    int first = 0;
    while (first < m_system.barCount()
           && m_system.bar(first)->position.x + m_system.bar(first)->bounds.right < clipLeft)
        ++first;
    // With first at 0 the start stays at 0. When all bars end left of clipLeft, first equals
    // barCount() and just the last bar is tried.
    for (int i = qMax(0, first - 1); i < m_system.barCount(); ++i) {
        TNotationBar *column = m_system.bar(i);
        if (column->position.x + column->bounds.left > clipRight)
            break;
        column->draw(canvas, ox, oy);
    }
}
