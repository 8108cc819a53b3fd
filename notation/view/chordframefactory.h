#ifndef NOTATION_VIEW_CHORDFRAMEFACTORY_H
#define NOTATION_VIEW_CHORDFRAMEFACTORY_H

class INotationChordWidget;
class QWidget;

// The frames that show chord symbols in the notation widget: cells of a
// cell grid and the frames of bar chords. They belong to the answer
// instruments, above the notation area, which install their maker when the
// application starts; while none is installed no frame is made.
enum class TChordFrameKind {
    // A chord frame, jazz off, the symbol left-aligned (cell kind 3).
    CellChord,
    // A jazz chord frame, the symbol left and vertically centred (cell kind 4).
    CellJazzChord,
    // A bar chord's frame: centred, frameless, transparent for the mouse
    // (the score takes the clicks).
    BarChord
};

// A new frame of that kind, child of parent, not yet sized or shown; its
// Base colour is transparent and it is not selected.
using TChordFrameMaker = QWidget *(*)(QWidget *parent, TChordFrameKind kind);

void installChordFrameMaker(TChordFrameMaker maker);
// Null while no maker is installed.
QWidget *createChordFrame(QWidget *parent, TChordFrameKind kind);

// A bar chord's frame on parent, 20 wide and as high as its row (jazz
// chords stand above the systems, figured chords below), shown; null while
// no maker is installed.
INotationChordWidget *createBarChordFrame(QWidget *parent, bool jazz);

#endif // NOTATION_VIEW_CHORDFRAMEFACTORY_H
