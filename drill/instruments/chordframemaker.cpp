// Gives the notation widget its chord frames: the cells of kinds 3 and 4 of
// a cell grid and the frames of bar chords (notation/view/chordframefactory.h).

#include "drill/instruments/chordframe.h"
#include "drill/instruments/jazzchordframe.h"
#include "notation/view/chordframefactory.h"

#include <QCoreApplication>
#include <QPalette>

namespace {

// The frames lie over the score: its paper shows through them.
void clearBase(QWidget *frame)
{
    QPalette palette = frame->palette();
    palette.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::transparent, Qt::SolidPattern));
    frame->setPalette(palette);
}

QWidget *makeChordFrame(QWidget *parent, TChordFrameKind kind)
{
    if (kind == TChordFrameKind::CellJazzChord) {
        auto *frame = new TJazzChordFrame(parent);
        clearBase(frame);
        frame->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        frame->setSelected(false);
        return frame;
    }
    auto *frame = new TChordFrame(parent);
    clearBase(frame);
    frame->setJazz(false);
    frame->setSelected(false);
    if (kind == TChordFrameKind::CellChord) {
        frame->setLeftAligned(true);
        return frame;
    }
    frame->setLeftAligned(false);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

void installChordFrames()
{
    installChordFrameMaker(makeChordFrame);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installChordFrames)
