#ifndef EDITORS_SELECTORS_SELECTNOTEWIDGET_H
#define EDITORS_SELECTORS_SELECTNOTEWIDGET_H

#include "theory/cleftype.h"
#include "theory/pitch.h"
#include "theory/startnoterange.h"

#include <QColor>
#include <QGroupBox>
#include <QList>

#include <memory>

class QAbstractButton;
class TButtonGroup;
class TMidiPlayNote;
class TNotation;
class TNotationPart;
class TNotationVoice;

namespace Ui {
class selectNoteWidget;
}

// A group box with a one-staff notation view on which the user picks a note
// by clicking, flat, natural and sharp buttons that set the accidental of
// the note to be entered, and a button that switches the staff between
// treble and bass clef. With allowChords it takes a chord. The range
// dialogs pick a range's ends and its starting note with it and colour the
// note by their checks (autoColor); drill forms use it as an answer staff.
class TSelectNoteWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool autoColor READ autoColor WRITE setAutoColor)
    Q_PROPERTY(bool allowClefChange READ allowClefChange WRITE setAllowClefChange)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(bool allowChords READ allowChords WRITE setAllowChords)
    Q_PROPERTY(bool mobileStyle READ mobileStyle WRITE setMobileStyle)

public:
    // The lowest and highest octave a range dialog offers; octave 5 holds
    // middle C.
    static constexpr int lowestOctave = 1;
    static constexpr int highestOctave = 9;

    explicit TSelectNoteWidget(QWidget *parent = nullptr);
    ~TSelectNoteWidget() override;

    // Adopts the range for later checks and shows its starting note. ctNone
    // chooses treble or bass from the range.
    void setStartNoteRange(const TStartNoteRange &range, TClefTypeClass::Type clef);
    // Replace one end of the adopted range; a change recolours.
    void setRangeBottom(const TPitch &bottom);
    void setRangeTop(const TPitch &top);

    // The note on the staff (nnNone when there is none), kept as the
    // range's starting note.
    TPitch selectedNote();
    // Every event of the staff, each chord's notes but the last with
    // duration value 0.
    void selectedNotes(QList<TMidiPlayNote> &notes) const;
    // Keeps the note shown as the starting note and checks it.
    QString checkSelected();

    void setNoteColour(const QColor &colour);
    // Black while the staff has no measure or voice.
    QColor noteColour() const;
    // Adds the note to the staff's chord unless it holds it; recolours.
    void addNote(TNoteName noteName, int octave);
    void clearNotes();
    void setStaffSpacing(int spacing);
    void recolour();

    bool autoColor() const { return m_autoColor; }
    void setAutoColor(bool on);
    bool allowClefChange() const { return m_allowClefChange; }
    void setAllowClefChange(bool allow);
    bool allowChords() const;
    void setAllowChords(bool allow);
    bool mobileStyle() const { return m_mobileStyle; }
    void setMobileStyle(bool on);

    TClefTypeClass::Type clef() const;
    const TStartNoteRange &range() const { return m_range; }
    TNotation *notation() const;
    // By the notation's accidental code: 2 flat, 0 natural, 4 sharp.
    QAbstractButton *accidentalButton(int code) const;
    QAbstractButton *clefButton() const;

signals:
    // The note on the staff after the user clicked in the view (nnNone when
    // there is none).
    void noteClicked(TNoteName noteName, int octave);

private slots:
    void acc_clicked(int acc);
    void on_btnClef_clicked();
    void on_note_Clicked();

private:
    void addEditablePart();
    // Voice 0 of measure 0, null when the part has no measure or voice.
    TNotationVoice *firstVoice() const;
    // Voice 0 of measure 0 with at least one event.
    TNotationVoice *voiceWithEvent();

    std::unique_ptr<Ui::selectNoteWidget> ui;
    TButtonGroup *m_accidentals;
    TNotationPart *m_part = nullptr;
    TStartNoteRange m_range;
    bool m_allowClefChange = true;
    bool m_autoColor = false;
    bool m_mobileStyle = false;
};

#endif // EDITORS_SELECTORS_SELECTNOTEWIDGET_H
