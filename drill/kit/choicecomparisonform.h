#ifndef DRILL_KIT_CHOICECOMPARISONFORM_H
#define DRILL_KIT_CHOICECOMPARISONFORM_H

#include "drill/form/drillform.h"

class QFrame;
class QLabel;
class QRadioButton;
class TButtonGroup;

// The window of a comparison answered by a choice: the question's file
// plays what is compared one after the other while two lamps light for
// the one that sounds, following the callback markers of the playing file,
// which the shared MIDI player reports through its queued signal on the GUI
// thread; the student picks the answer among a few radio buttons.
//
// The form makes the lamps and the answer buttons, keeps the buttons'
// group and counts the markers; starting the answer gives Submit the focus
// and plays the question after the settings' delay. A topic's form lays
// them out with its own widgets, names them and plays its question.
class TChoiceComparisonForm : public TDrillForm
{
    Q_OBJECT

public:
    QLabel *indicator1() const { return m_indicator1; }
    QLabel *indicator2() const { return m_indicator2; }
    // Markers met since a file last started playing.
    int callbackCount() const { return m_callbackCount; }

protected:
    TChoiceComparisonForm(TDrill *drill, QWidget *parent);

    // The lamp of part 1 or 2: a centred label named indicator1 or
    // indicator2 in a framed box named playBox1 or playBox2, at least
    // minimumWidth wide.
    QFrame *makeLampBox(int part, QWidget *parent, int minimumWidth = 0);
    // A topic's own labels as the two lamps.
    void setLamps(QLabel *first, QLabel *second);
    // An answer button named name, a child of parent; id is the answer's
    // code in the drill.
    QRadioButton *makeAnswer(const char *name, int id, QWidget *parent);
    TButtonGroup *answerButtons() const { return m_answers; }
    // The id of the checked answer; -1 while none is.
    int chosenAnswer() const;

    // Both lamps dark and the markers counted afresh, as a file starts.
    void restartLamps();
    // The lamps as the marker arrives, counted from 0 since the file
    // started: the first lights the first lamp, the second the second, and
    // any later one neither.
    virtual void showMarker(int marker);

    void startAnswer() override;

private slots:
    void midiPlayCallback();

private:
    TButtonGroup *const m_answers;
    int m_callbackCount = 0;
    QLabel *m_indicator1 = nullptr;
    QLabel *m_indicator2 = nullptr;
};

#endif // DRILL_KIT_CHOICECOMPARISONFORM_H
