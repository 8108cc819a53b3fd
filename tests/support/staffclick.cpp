#include "support/staffclick.h"

#include "notation/model/notationsystem.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/view/notation.h"

#include <QTest>

void clickStaffNote(TNotation *notation, int part, int column, TNoteName name, int octave,
                    TClefTypeClass::Type clef)
{
    notation->relayout();
    const TNotationBar *bar = notation->barAt(0);
    const TNotationSystem *line = bar->system();
    const TNotationMeasure *measure = bar->measure(part);
    const TNotationDivision *division = column < 0 ? bar->endDivision : bar->eventColumn(column);
    const int x = line->position.x + bar->position.x
                  + (division ? division->position.x : bar->eventsStartX + 4);
    const int y = line->position.y + bar->position.y + measure->position.y
                  + staffPosition(name, octave, false, clef, 0);
    const QPoint at(notation->scaled(x), notation->scaled(y));
    QTest::mouseMove(notation->contentWidget(), at);
    QTest::mouseRelease(notation->contentWidget(), Qt::LeftButton, {}, at);
}
