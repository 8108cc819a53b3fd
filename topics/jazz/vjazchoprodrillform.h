#ifndef TOPICS_JAZZ_VJAZCHOPRODRILLFORM_H
#define TOPICS_JAZZ_VJAZCHOPRODRILLFORM_H

#include "drill/form/drillform.h"

class QStackedWidget;
class TButtonGroup;
class TJazChoProButtons;
class TJazzChordGrid;
class TNotation;
class TVJazChoProDrill;

// The window of a jazz chord-progression question. To enter the chords it
// shows one frame per chord above the progression's rhythm and the jazz
// chord palette: the palette names the chord of the selected frame, and
// each change is stored and moves on to the next frame. To choose the
// progression it shows the rhythm once and a row of chord symbols per
// choice under it, each row with a numbered radio button; a click on a
// row's chord picks the row.
class TVJazChoProDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    TVJazChoProDrillForm(TDrill *drill, QWidget *parent);

    QStackedWidget *pages() const { return m_pages; }
    TNotation *notation() const { return m_notation; }
    TJazzChordGrid *progression() const { return m_progression; }
    TJazChoProButtons *chordButtons() const { return m_chordButtons; }
    TButtonGroup *choiceButtons() const { return m_choiceButtons; }

protected:
    void retranslate() override;
    void clearMyAnswer() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void startAnswer() override;
    void showQuestion() override;
    void storeAnswer() override;

private slots:
    void answerClicked(int index);
    void detailsChanged();
    void multiFrameClicked();

private:
    enum Page { PageChoose = 0, PageEnter = 1 };

    void showChoices();
    // The first chord the student enters: the second when the first is given.
    int firstAnswerIndex() const;
    void showAnswerChord(int index);
    bool storeAnswerChord(int index);

    TButtonGroup *m_choiceButtons;
    TVJazChoProDrill *const m_drill;
    // Set while an answer chord is copied into the palette, whose change
    // signal is then not the student's.
    bool m_showing = false;
    QStackedWidget *m_pages = nullptr;
    TNotation *m_notation = nullptr;
    TJazzChordGrid *m_progression = nullptr;
    TJazChoProButtons *m_chordButtons = nullptr;
};

#endif // TOPICS_JAZZ_VJAZCHOPRODRILLFORM_H
