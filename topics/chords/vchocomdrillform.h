#ifndef TOPICS_CHORDS_VCHOCOMDRILLFORM_H
#define TOPICS_CHORDS_VCHOCOMDRILLFORM_H

#include "drill/kit/choicecomparisonform.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QShowEvent;
class QStackedWidget;
class TNotation;
class TSelectNoteWidget;
class TVChoComDrill;

// The window of a chord comparison question, on one of two pages. For a
// same-or-different question the lamps "Chord 1" and "Chord 2" light while
// each chord sounds, and two radio buttons take the answer. For a written question the first chord
// stands on a staff and the student writes the second on a one-staff note
// picker, which the answer buttons play and clear. Notes from the MIDI
// keyboard are not taken.
class TVChoComDrillForm : public TChoiceComparisonForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 700;
    static constexpr int formHeight = 440;
    static constexpr int formMinimumHeight = 350;

    TVChoComDrillForm(TDrill *drill, QWidget *parent);

    QStackedWidget *pageStack() const { return m_pageStack; }
    QWidget *pageSameDiff() const { return m_pageSameDiff; }
    QWidget *pageNotate() const { return m_pageNotate; }
    QRadioButton *answerSame() const { return m_answerSame; }
    QRadioButton *answerDiff() const { return m_answerDiff; }
    TNotation *chordShow() const { return m_chordShow; }
    TSelectNoteWidget *chordEdit() const { return m_chordEdit; }

protected:
    void retranslate() override;
    void showEvent(QShowEvent *event) override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;

protected slots:
    void playMyAnswer() override;
    void clearMyAnswer() override;

private slots:
    void on_pageStack_currentChanged(int index);

private:
    void buildSameDiffPage();
    void buildNotatePage();
    // The first chord as a whole-note block chord on the shown staff.
    void showFirstChord();

    TVChoComDrill *const m_drill;
    QStackedWidget *m_pageStack = nullptr;
    QWidget *m_pageSameDiff = nullptr;
    QGroupBox *m_answerGroup = nullptr;
    QRadioButton *m_answerSame = nullptr;
    QRadioButton *m_answerDiff = nullptr;
    QWidget *m_pageNotate = nullptr;
    QLabel *m_labelInstructions = nullptr;
    QGroupBox *m_groupBoxChordShow = nullptr;
    TNotation *m_chordShow = nullptr;
    TSelectNoteWidget *m_chordEdit = nullptr;
};

#endif // TOPICS_CHORDS_VCHOCOMDRILLFORM_H
