#ifndef STUDENT_FRMINPUTRANGESTARTNOTE_H
#define STUDENT_FRMINPUTRANGESTARTNOTE_H

#include "core/korvelform.h"
#include "data/levels/levelstartnoterange.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class TDialogCaptionRow;
class TSelectNoteWidget;

// Edits a copy of a level's note range and starting note: the student's
// vocal range or a custom bottom and top note, and for a custom range a
// random or fixed starting note. The copy is checked live
// (TStartNoteRange::validate). The dialog has no buttons: closing the
// window is refused while the check fails and accepts the copy otherwise.
class TfrmInputRangeStartNote : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TfrmInputRangeStartNote(QWidget *parent);

    // Runs the dialog modally on a copy of the range; an accepted range is
    // copied back, starting note and all, and true returned.
    static bool execute(TLevelStartNoteRange &range, QWidget *parent);

    void loadRange(const TLevelStartNoteRange &range);
    TLevelStartNoteRange range() const { return m_range; }
    // Empty when the edited range may be accepted.
    QString validate();

    QRadioButton *rangeVocal() const { return m_rangeVocal; }
    QRadioButton *rangeCustom() const { return m_rangeCustom; }
    QRadioButton *startRandom() const { return m_startRandom; }
    QRadioButton *startFixed() const { return m_startFixed; }
    TSelectNoteWidget *rangeBottom() const { return m_rangeBottom; }
    TSelectNoteWidget *rangeTop() const { return m_rangeTop; }
    TSelectNoteWidget *startNote() const { return m_startNote; }
    QGroupBox *startGroup() const { return m_startGroup; }
    QLabel *errorMessage() const { return m_errMsg; }
    QLabel *rangeInstructions() const { return m_rangeInstructions; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private slots:
    void on_rangeVocal_clicked();
    void on_rangeCustom_clicked();
    void on_rangeBottom_noteClicked(TNoteName noteName, int octave);
    void on_rangeTop_noteClicked(TNoteName noteName, int octave);
    void on_startRandom_clicked();
    void on_startFixed_clicked();
    void on_startNote_noteClicked(TNoteName noteName, int octave);
    void on_btnHelp_clicked();

private:
    void showBottomNote();
    void showTopNote();
    void showStartNote();
    void refresh();

    TLevelStartNoteRange m_range;
    bool m_loading = false;
    TDialogCaptionRow *m_captionRow;
    QGroupBox *m_rangeGroup;
    QRadioButton *m_rangeVocal;
    QRadioButton *m_rangeCustom;
    QLabel *m_rangeInstructions;
    TSelectNoteWidget *m_rangeBottom;
    TSelectNoteWidget *m_rangeTop;
    QGroupBox *m_startGroup;
    QRadioButton *m_startRandom;
    QRadioButton *m_startFixed;
    QLabel *m_startInstructions;
    TSelectNoteWidget *m_startNote;
    QLabel *m_errMsg;
};

#endif // STUDENT_FRMINPUTRANGESTARTNOTE_H
