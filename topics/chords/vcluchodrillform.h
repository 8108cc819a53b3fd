#ifndef TOPICS_CHORDS_VCLUCHODRILLFORM_H
#define TOPICS_CHORDS_VCLUCHODRILLFORM_H

#include "drill/kit/notationanswerform.h"

class TNotation;
class TVCluChoDrill;
class TfrmNotePalette;

// The window in which the student writes the chords of a cluster-chord
// question: a staff with the starting note in the first bar and again at
// the head of one bar per chord, where whole notes and accidentals from
// the note palette are added. The staff as written is the answer; chords
// left out are marked wrong.
class TVCluChoDrillForm : public TNotationAnswerForm
{
    Q_OBJECT

public:
    TVCluChoDrillForm(TDrill *drill, QWidget *parent);


protected:
    void retranslate() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;

private:
    TVCluChoDrill *const m_drill;
};

#endif // TOPICS_CHORDS_VCLUCHODRILLFORM_H
