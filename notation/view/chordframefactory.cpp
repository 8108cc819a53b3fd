/*
 * Holds one function pointer, shared by the whole program, through which the widgets for chord
 * symbols are made, so this code needs no knowledge of their class.
 */
#include "notation/view/chordframefactory.h"

#include "notation/model/notationchordwidget.h"

#include <QWidget>

namespace {

constexpr int barChordFrameWidth = 20;
constexpr int jazzRowFrameHeight = 30;
constexpr int figuredRowFrameHeight = 32;

// Constant-initialised, so it is in place before any start-up function
// installs a maker.
TChordFrameMaker installedMaker = nullptr;

} // namespace

// Replaces the maker installed before; a null pointer turns frame making off.
void installChordFrameMaker(TChordFrameMaker maker)
{
    installedMaker = maker;
}

QWidget *createChordFrame(QWidget *parent, TChordFrameKind kind)
{
    return installedMaker ? installedMaker(parent, kind) : nullptr;
}

INotationChordWidget *createBarChordFrame(QWidget *parent, bool jazz)
{
    QWidget *frame = createChordFrame(parent, TChordFrameKind::BarChord);
    auto *widget = dynamic_cast<INotationChordWidget *>(frame);
    // Covers both a missing frame and one that lacks the chord interface; deleting null does
    // nothing.
    if (!widget) {
        delete frame;
        return nullptr;
    }
    frame->resize(barChordFrameWidth, jazz ? jazzRowFrameHeight : figuredRowFrameHeight);
    frame->show();
    return widget;
}
