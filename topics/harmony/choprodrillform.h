#ifndef TOPICS_HARMONY_CHOPRODRILLFORM_H
#define TOPICS_HARMONY_CHOPRODRILLFORM_H

#include "drill/form/drillform.h"

class TChoProButtons;
class TChoProDrill;
class TChordGridNotation;
class TfrmNotePalette;

// The window in which the student answers a chord-progression or
// part-dictation question: the progression on two staves with the entered
// voices open for note entry from the note palette, and a row of cells
// under the chords into which the chords picked on the chord palette go.
// It plays the question after the key-setting chords, checks that every
// chord and note is in before the answer is submitted, plays the entered
// voices with the others back, and clears the elements the student picks.
class TChoProDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    TChoProDrillForm(TDrill *drill, QWidget *parent);

    TChordGridNotation *progression() const { return m_progression; }
    TChoProButtons *chordButtons() const { return m_chordButtons; }
    TfrmNotePalette *notePalette() const { return m_notePalette; }

protected:
    void retranslate() override;
    void playMyAnswer() override;
    void clearMyAnswer() override;
    QString checkAnswerComplete() override;
    void startAnswer() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;

private slots:
    void answerClicked(int position, int chordNum);
    void chordClicked(int chordNum);

private:
    // The palette shows the chord of the selected cell, or none.
    void checkSelectedChord();

    TChoProDrill *const m_drill;
    TChordGridNotation *m_progression = nullptr;
    TChoProButtons *m_chordButtons = nullptr;
    TfrmNotePalette *m_notePalette = nullptr;
};

#endif // TOPICS_HARMONY_CHOPRODRILLFORM_H
