#ifndef NOTATION_MODEL_NOTATIONSCOREHOVER_H
#define NOTATION_MODEL_NOTATIONSCOREHOVER_H

#include "notation/model/notationhover.h"

#include <QPointer>
#include <QWidget>

class TNotationBar;
class TNotationDivision;
class TNotationEvent;
class TNotationMeasure;
class TNotationPart;
class TNotationSymbol;
class TNotationSystem;
class TNotationVoice;

// What lies under the mouse in a score, rebuilt by every mouse move. Its
// pointers are valid only until the next layout.
struct TNotationScoreHover
{
    // The note name that stands for no pitch.
    static constexpr int noNoteName = 35;

    QPointer<QWidget> owner;
    int modeAtReset = 0;
    int lastX = -1;
    int lastY = -1;
    bool singleSystem = false;
    int gridExtent = 0;
    TNotationSystem *system = nullptr;
    int systemIndex = -1;
    TNotationBar *bar = nullptr;
    int barIndex = -1;
    bool atBarStart = false;
    TNotationDivision *column = nullptr;
    TNotationPart *part = nullptr;
    int partIndex = -1;
    TNotationMeasure *measure = nullptr;
    TNotationSymbol *symbol = nullptr;
    TNotationEvent *event = nullptr;
    int octave = 0;
    int noteName = noNoteName;
    int keySigSlot[2] = {0, 0};
    TNotationVoice *beamVoice = nullptr;
    // What the bar's and measure's hit tests found below the bar.
    TNotationHover hit;
};

#endif // NOTATION_MODEL_NOTATIONSCOREHOVER_H
