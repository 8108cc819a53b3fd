#ifndef STUDENT_FRMINPUTSTARTNOTE_H
#define STUDENT_FRMINPUTSTARTNOTE_H

#include "core/korvelform.h"
#include "data/levels/levelstartnoterange.h"

class QLabel;
class TDialogCaptionRow;
class TSelectNoteWidget;

// Asks for a level's fixed starting note, checked against the range and the
// content span the caller has set. The picker marks an unsuitable note red.
// The dialog has no buttons: closing the window is refused while the note
// is unsuitable and keeps the note otherwise.
class TfrmInputStartNote : public TKorvelForm
{
    Q_OBJECT

public:
    TfrmInputStartNote(const TLevelStartNoteRange &range, QWidget *parent);

    // Runs the dialog modally on the range. An accepted note becomes the
    // range's starting note and true is returned. Ended otherwise, the
    // range is left alone and the answer is true only when it already has
    // a fixed starting note, so that a first choice not made leaves the
    // level random.
    static bool execute(TLevelStartNoteRange &range, QWidget *parent);
    // The same on a copy of the range; when it answers true, text is the
    // starting note as a music string, else text is left alone.
    static bool executeWithText(TLevelStartNoteRange range, QString &text, QWidget *parent);

    TPitch selectedNote() const;
    TSelectNoteWidget *selectNote() const { return m_selectNote; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private slots:
    void on_btnHelp_clicked();

private:
    TDialogCaptionRow *m_captionRow;
    TSelectNoteWidget *m_selectNote;
    QLabel *m_instructions;
    QLabel *m_moreInstructions;
};

#endif // STUDENT_FRMINPUTSTARTNOTE_H
