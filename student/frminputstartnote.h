#ifndef STUDENT_FRMINPUTSTARTNOTE_H
#define STUDENT_FRMINPUTSTARTNOTE_H

#include "core/korvelform.h"
#include "data/levels/levelstartnoterange.h"

class QDialogButtonBox;
class QLabel;
class TSelectNoteWidget;

// Asks for a level's fixed starting note, checked against the range and the
// content span the caller has set. The picker marks an unsuitable note red;
// OK (or closing the window) is refused while the note is unsuitable.
class TfrmInputStartNote : public TKorvelForm
{
    Q_OBJECT

public:
    TfrmInputStartNote(const TLevelStartNoteRange &range, QWidget *parent);

    // Runs the dialog modally on the range. OK stores the chosen note and
    // returns true; Cancel leaves the range alone and returns true only when
    // it already has a fixed starting note, so a cancelled first choice
    // leaves the level random.
    static bool execute(TLevelStartNoteRange &range, QWidget *parent);

    TPitch selectedNote() const;
    TSelectNoteWidget *selectNote() const { return m_selectNote; }
    QDialogButtonBox *buttons() const { return m_buttons; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private slots:
    void on_buttons_accepted();

private:
    // Empty when the note may be kept, else the warning shown.
    QString acceptNote();

    TSelectNoteWidget *m_selectNote;
    QLabel *m_caption;
    QLabel *m_instructions;
    QLabel *m_moreInstructions;
    QDialogButtonBox *m_buttons;
};

#endif // STUDENT_FRMINPUTSTARTNOTE_H
