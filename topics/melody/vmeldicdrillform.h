#ifndef TOPICS_MELODY_VMELDICDRILLFORM_H
#define TOPICS_MELODY_VMELDICDRILLFORM_H

#include "drill/kit/notationanswerform.h"
#include "notation/view/notepaletteoptions.h"

class TNotation;
class TVMelDicDrill;
class TfrmNotePalette;

// The window of a melodic-dictation question: an empty staff in the
// melody's clef, time signature and bars (with its key signature when the
// level shows it, and its first note written and fixed when the level
// gives it), the note palette to write the melody with, and Submit, Replay
// and Play My Answer. The question file plays the key context, a count-in
// bar and the melody.
class TVMelDicDrillForm : public TNotationAnswerForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 668;
    static constexpr int formHeight = 350;
    // The palette of the melody forms: rests, dots, tuplets in voice 1,
    // the accidentals and the values from the breve to the semiquaver; no
    // second voice, ties or zoom.
    static constexpr int paletteMask = TNotePaletteOptions::Rest | TNotePaletteOptions::Dot1
        | TNotePaletteOptions::Dot2 | TNotePaletteOptions::Voice1 | TNotePaletteOptions::Tuplet
        | TNotePaletteOptions::Natural | TNotePaletteOptions::Sharp | TNotePaletteOptions::Flat
        | TNotePaletteOptions::DoubleSharp | TNotePaletteOptions::DoubleFlat
        | TNotePaletteOptions::Breve | TNotePaletteOptions::Whole | TNotePaletteOptions::Half
        | TNotePaletteOptions::Quarter | TNotePaletteOptions::Eighth
        | TNotePaletteOptions::Sixteenth;
    // One compact two-row strip.
    static constexpr int paletteButtonLayout = 1;

    TVMelDicDrillForm(TDrill *drill, QWidget *parent);


protected:
    void retranslate() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;

protected slots:
    void playMyAnswer() override;

private:
    // The melody's first note in the first bar, where the student cannot
    // change it.
    void writeFirstNote();

    TVMelDicDrill *const m_drill;
};

#endif // TOPICS_MELODY_VMELDICDRILLFORM_H
