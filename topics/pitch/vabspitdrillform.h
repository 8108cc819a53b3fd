#ifndef TOPICS_PITCH_VABSPITDRILLFORM_H
#define TOPICS_PITCH_VABSPITDRILLFORM_H

#include "drill/form/drillform.h"
#include "drill/kit/singingprotocol.h"
#include "sound/audio/tonegen.h"
#include "theory/notename.h"

class QGroupBox;
class QLabel;
class QStackedWidget;
class TMicrophoneImage;
class TNotation;
class TSelectNoteWidget;
class TVAbsPitDrill;
class TVAbsPitLevel;

// The window of an absolute pitch question, on one of two pages. The staff
// page takes the notes of a pitch, two pitches or a chord heard: clicked on
// a one-staff note picker, or played on the on-screen keyboard or guitar
// or a MIDI keyboard, in which case the answer is submitted by itself at
// the release that completes it. The singing page shows the named pitch on
// a staff; Submit becomes a Start and Stop button for the microphone, and
// the first note heard is the answer. A one-pitch question may sound as a
// sine tone from the form's own tone generator; the others play as MIDI.
class TVAbsPitDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 500;
    static constexpr int formHeight = 430;
    // The sine tone of a one-pitch question.
    static constexpr int sineDurationMs = 500;
    static constexpr int sineVolume = 30;

    TVAbsPitDrillForm(TDrill *drill, QWidget *parent);
    ~TVAbsPitDrillForm() override;

    QStackedWidget *pageStack() const { return m_pageStack; }
    QWidget *staffPage() const { return m_staffPage; }
    QWidget *singPage() const { return m_singPage; }
    QLabel *prompt() const { return m_prompt; }
    TSelectNoteWidget *selectNote() const { return m_selectNote; }
    QLabel *singingPrompt() const { return m_singingPrompt; }
    TNotation *targetNoteStaff() const { return m_targetNoteStaff; }
    QLabel *singingInstructions() const { return m_singingInstructions; }
    const TToneGen &toneGenerator() const { return m_toneGenerator; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void startAnswer() override;
    void showQuestion() override;
    void storeAnswer() override;

protected slots:
    // A recall question: Start and Stop of the microphone.
    void submitAnswer() override;
    void connectInput() override;
    void disconnectInput() override;

private slots:
    void noteOn(TNoteName noteName, int octave);
    void noteOff(TNoteName noteName, int octave);
    void on_pageStack_currentChanged(int index);

private:
    bool isRecall() const;
    void buildStaffPage();
    void buildSingPage();
    void showTarget();
    void playSineTone();

    TVAbsPitDrill *const m_drill;
    TVAbsPitLevel *m_level = nullptr;
    TToneGen m_toneGenerator;
    // Takes the one sung note of a recall question.
    TSingingProtocol m_singing;
    QMetaObject::Connection m_noteOnConnection;
    QMetaObject::Connection m_noteOffConnection;
    QStackedWidget *m_pageStack = nullptr;
    QWidget *m_staffPage = nullptr;
    QLabel *m_prompt = nullptr;
    TSelectNoteWidget *m_selectNote = nullptr;
    QWidget *m_singPage = nullptr;
    QLabel *m_singingPrompt = nullptr;
    QGroupBox *m_staffGroupBox = nullptr;
    TNotation *m_targetNoteStaff = nullptr;
    TMicrophoneImage *m_microphoneImage = nullptr;
    QLabel *m_singingInstructions = nullptr;
};

#endif // TOPICS_PITCH_VABSPITDRILLFORM_H
