#ifndef TOPICS_RHYTHM_VRHYELEDICDRILLFORM_H
#define TOPICS_RHYTHM_VRHYELEDICDRILLFORM_H

#include "drill/form/drillform.h"

class TNotation;
class TSelectRhythmElementsBtn;
class TVRhyEleDicDrill;

// The window in which the student writes the rhythm heard element by
// element: a click on an element picture puts it at the cursor's beat of
// the one-line staff and moves the cursor on, wrapping to the first beat
// after the last; a click on the staff moves the cursor to that beat.
class TVRhyEleDicDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    TVRhyEleDicDrillForm(TDrill *drill, QWidget *parent);

    TNotation *notation() const { return m_notation; }
    TSelectRhythmElementsBtn *elementPad() const { return m_elements; }
    // The cursor: the answer position, its bar and its beat within the
    // bar, all from 1; in compound time the beat counts quavers (1, 4, ...).
    int cursorPosition() const { return m_cursorPosition; }
    int cursorBar() const { return m_cursorBar; }
    int cursorBeat() const { return m_cursorBeat; }

public slots:
    void elementClicked(int element);
    void notationPieceClicked();

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void startAnswer() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;

protected slots:
    void clearMyAnswer() override;

private:
    // The answer back to rests and the cursor to the first beat.
    void resetAnswer();
    // Refills the staff from the drill's answer notes.
    void showAnswer();
    // Presses the cursor's element on the pad and selects its beat.
    void showCursor();

    TVRhyEleDicDrill *const m_drill;
    TNotation *m_notation = nullptr;
    TSelectRhythmElementsBtn *m_elements = nullptr;
    // The length of the time signature's lower-number note in score ticks.
    int m_beatUnit = 0;
    int m_cursorPosition = 1;
    int m_cursorBar = 1;
    int m_cursorBeat = 1;
};

#endif // TOPICS_RHYTHM_VRHYELEDICDRILLFORM_H
