#ifndef STUDENT_FRMINPUTRANGE_H
#define STUDENT_FRMINPUTRANGE_H

#include "core/korvelform.h"
#include "data/levels/levelstartnoterange.h"
#include "theory/notename.h"

class QLabel;
class QRadioButton;
class TDialogCaptionRow;
class TSelectNoteWidget;

// Edits a copy of a level's note range: the student's vocal range or a
// custom bottom and top note picked on two staves, checked against the
// span the level's questions need (the range's span, twice over when the
// questions go both ways). It has no buttons: closing the window accepts
// the range, and is refused with a warning while the range fails its
// checks. The starting note and the span are carried through unchanged.
class TfrmInputRange : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TfrmInputRange(QWidget *parent);

    // Runs the dialog modally on a copy of the range; an accepted range is
    // copied back (always as a custom one when the vocal range is not
    // offered) and true returned.
    static bool execute(TLevelStartNoteRange &range, QWidget *parent, bool allowVocalRange);

    void loadRange(const TLevelStartNoteRange &range, bool allowVocalRange);
    TLevelStartNoteRange range() const { return m_range; }
    // The check that blocks closing; empty when the range may be accepted.
    QString validate();

    QRadioButton *rangeVocal() const { return m_rangeVocal; }
    QRadioButton *rangeCustom() const { return m_rangeCustom; }
    TSelectNoteWidget *bottomNote() const { return m_bottomNote; }
    TSelectNoteWidget *topNote() const { return m_topNote; }
    QLabel *rangeInstructions() const { return m_rangeInstructions; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private slots:
    void on_btnHelp_clicked();
    void on_bottomNote_noteClicked(TNoteName noteName, int octave);
    void on_topNote_noteClicked(TNoteName noteName, int octave);
    void on_rangeCustom_clicked();
    void on_rangeVocal_clicked();

private:
    void showBottomNote();
    void showTopNote();
    void applyRangeKind();
    void recolour();

    TLevelStartNoteRange m_range;
    bool m_loading = false;
    TDialogCaptionRow *m_captionRow;
    QRadioButton *m_rangeVocal;
    QRadioButton *m_rangeCustom;
    QLabel *m_rangeInstructions;
    TSelectNoteWidget *m_bottomNote;
    TSelectNoteWidget *m_topNote;
};

#endif // STUDENT_FRMINPUTRANGE_H
