#ifndef TOPICS_RHYTHM_VRHYDICDRILLFORM_H
#define TOPICS_RHYTHM_VRHYDICDRILLFORM_H

#include "drill/kit/notationanswerform.h"

class TNotation;
class TVRhyDicDrill;
class TfrmNotePalette;

// The window in which the student writes down the rhythm heard: a
// one-line staff with the question's bars in its time signature, where
// note values, dots, triplets and (for a melody) rests are entered from
// the note palette. Any staff, even an empty one, may be submitted.
class TVRhyDicDrillForm : public TNotationAnswerForm
{
    Q_OBJECT

public:
    TVRhyDicDrillForm(TDrill *drill, QWidget *parent);


protected:
    void retranslate() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;

private:
    TVRhyDicDrill *const m_drill;
};

#endif // TOPICS_RHYTHM_VRHYDICDRILLFORM_H
