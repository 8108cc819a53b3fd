/*
 * Turns a note name and octave into mouse events on the picker's notation. The accidental is
 * chosen first, then the notation is laid out, and only then is the target point read from the
 * positions of system, bar, measure and column.
 */
#include "support/notepicking.h"

#include "editors/selectors/selectnotewidget.h"
#include "notation/geometry/notationnames.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationsystem.h"
#include "notation/view/notation.h"

#include <QAbstractButton>
#include <QTest>

void pickNoteOnStaff(TSelectNoteWidget *picker, TNoteName name, int octave)
{
    // The notation's accidental codes: double flat 1 to double sharp 5, the
    // natural sign (3) standing for no accidental.
    int code = noteNameAccidental(name) + 1;
    // A plain C gives 2 + 1 = 3, the natural sign, and is changed to None here.
    if (code == static_cast<int>(TNotationAccidentalType::Natural))
        code = static_cast<int>(TNotationAccidentalType::None);
    TNotation *notation = picker->notation();
    if (QAbstractButton *button = picker->accidentalButton(code))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        notation->prompt()->insertAccidental = code;
    notation->relayout();
    const TNotationBar *bar = notation->barAt(0);
    const TNotationSystem *line = bar->system();
    const TNotationMeasure *measure = bar->measure(0);
    const TNotationDivision *column = bar->eventColumn(0);
    // A bar without an event column is clicked 4 units right of where its events start.
    const int x = line->position.x + bar->position.x
                  + (column ? column->position.x : bar->eventsStartX + 4);
    const int y = line->position.y + bar->position.y + measure->position.y
                  + staffPosition(name, octave, false, picker->clef(), 0);
    // Positions are in layout units; the widget's events need them scaled.
    const QPoint at(notation->scaled(x), notation->scaled(y));
    QTest::mouseMove(notation->contentWidget(), at);
    QTest::mouseRelease(notation->contentWidget(), Qt::LeftButton, {}, at);
}
