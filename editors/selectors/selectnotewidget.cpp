/*
 * Shows one editable staff and keeps the note on it in step with m_range, the range that the
 * checks use. setStartNoteRange() rebuilds the staff; later changes, by a click or by addNote()
 * and clearNotes(), end in recolour(). With m_autoColor set, recolour() reads the staff back
 * through checkSelected() and selectedNote(), which also store the note as the range's starting
 * note, and turns the voice red if the check returns a text. The accidental buttons act on the
 * prompt, not on a note already on the staff.
 */
#include "editors/selectors/selectnotewidget.h"

#include "core/formutilities.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "theory/notes/midiplaynote.h"
#include "theory/notes/noteoperations.h"
#include "widgets/buttongroup.h"

#include "ui_selectnotewidget.h"

#include <QLayout>
#include <QStyle>

namespace {

// The octave of middle C: ranges from it upward are treble ranges.
constexpr int middleOctave = 5;
constexpr int wholeNote = 1;
// These codes double as button ids, so acc_clicked() can pass an id to the prompt as it is.
constexpr int noAccidental = static_cast<int>(TNotationAccidentalType::None);
constexpr int naturalSign = static_cast<int>(TNotationAccidentalType::Natural);
constexpr int flatSign = static_cast<int>(TNotationAccidentalType::Flat);
constexpr int sharpSign = static_cast<int>(TNotationAccidentalType::Sharp);
// TNoteName holds five spellings per letter, double flat first.
constexpr int spellingsPerLetter = 5;

bool isBassOctave(int octave)
{
    // Octaves 1 to 4 count as bass; the lower bound keeps an octave below 1 from choosing the bass
    // clef.
    return octave >= TSelectNoteWidget::lowestOctave && octave < middleOctave;
}

void setBlackEvents(TNotationPart *part)
{
    part->editable = true;
    part->eventColours = {QColor(Qt::black)};
}

} // namespace

TSelectNoteWidget::TSelectNoteWidget(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::selectNoteWidget), m_accidentals(new TButtonGroup(this))
{
    ui->setupUi(this);
    addButtonImages(this);
    // The natural button stands for no accidental rather than for a natural sign, so it hands the
    // prompt code 0.
    m_accidentals->addButton(ui->btnFlat, flatSign);
    m_accidentals->addButton(ui->btnNatural, noAccidental);
    m_accidentals->addButton(ui->btnSharp, sharpSign);
    connect(m_accidentals, &QButtonGroup::idClicked, this, &TSelectNoteWidget::acc_clicked);

    TNotation *view = ui->note;
    view->clear();
    view->barRestsDraw = false;
    view->timeSigDraw = false;
    // This assignment replaces the whole option set; deleting and chord entry are switched off one
    // by one below, as setAllowChords(false) does.
    view->editOptions = TNotationScore::eoCheckBarLength;
    view->justified = TNotationJustification::SingleMiddle;
    view->snapToEvents = true;
    view->setPromptDuration(wholeNote, 0);
    view->prompt()->overrideColour = view->highlightColour;
    view->setMouseMode(TNotationMouseMode::EditingNotes, false);
    addEditablePart();
    m_part->insertMeasure(-1);
    view->setMouseMode(TNotationMouseMode::EditingNotes, false);
    view->setEditOption(TNotationScore::eoAllowDelete, false);
    view->setEditOption(TNotationScore::eoChordBaseNotes, false);
}

// Defined here because unique_ptr can delete the form only where its class is complete.
TSelectNoteWidget::~TSelectNoteWidget() = default;

void TSelectNoteWidget::addEditablePart()
{
    // Both callers clear the view first, so m_part is replaced here before anything uses it again.
    m_part = ui->note->addPart(-1);
    setBlackEvents(m_part);
}

void TSelectNoteWidget::setStartNoteRange(const TStartNoteRange &range, TClefTypeClass::Type clef)
{
    m_range = range;
    TNotation *view = ui->note;
    view->clear();
    addEditablePart();
    int accidental = noAccidental;
    if (range.startNote.noteName == TNoteNameClass::nnNone) {
        m_part->insertMeasure(-1);
    } else {
        QList<TMidiPlayNote> notes;
        appendPitchNote(notes, range.startNote, wholeNote, 0);
        m_part->setVoiceFromMusicEvents(notes, view, 0, int(TNotationStemDirection::Either), true);
        if (TNotationVoice *voice = firstVoice(); voice && voice->eventCount() > 0) {
            TNotationEvent *event = voice->event(0);
            // Whatever rhythm the import gave the event, it is shown as a plain whole note.
            event->duration = wholeNote;
            event->dotCount = 0;
            event->rest = false;
            event->clearTuplet();
        }
        // The notation's codes follow the spellings, double flat being 1.
        accidental = int(range.startNote.noteName) % spellingsPerLetter + 1;
        // A sharp is the fourth spelling, so remainder 3 gives code 4. A natural gives 2 + 1 = 3,
        // the natural sign, which becomes 0 because the group has no button with code 3.
        if (accidental == naturalSign)
            accidental = noAccidental;
    }
    // Checking a button in code emits no idClicked, so the prompt is set here as well as in
    // acc_clicked().
    m_accidentals->setCheckedId(accidental);
    view->prompt()->insertAccidental = accidental;
    view->refreshMousePosition();

    // An explicit clef wins. Otherwise the octaves decide: a range from 3 to 6 is bass if its
    // starting note lies in octave 4 and treble if it lies in 5, while a range from 2 to 4 is bass
    // whatever its start.
    if (clef != TClefTypeClass::ctNone)
        m_part->clefType = clef;
    else if (range.range.bottom.octave >= middleOctave)
        m_part->clefType = TClefTypeClass::ctTreble;
    else if (isBassOctave(range.range.top.octave) || isBassOctave(range.startNote.octave))
        m_part->clefType = TClefTypeClass::ctBass;
    else
        m_part->clefType = TClefTypeClass::ctTreble;
    // Comes last because it reads the new staff: with m_autoColor on, the range's starting note is
    // taken from there.
    recolour();
}

void TSelectNoteWidget::setRangeBottom(const TPitch &bottom)
{
    if (m_range.range.bottom == bottom)
        return;
    m_range.range.bottom = bottom;
    recolour();
}

void TSelectNoteWidget::setRangeTop(const TPitch &top)
{
    if (m_range.range.top == top)
        return;
    m_range.range.top = top;
    recolour();
}

TPitch TSelectNoteWidget::selectedNote()
{
    // Only the first note of the first event counts, so a chord is represented by one note. An
    // empty staff overwrites the stored starting note with a default TPitch.
    TPitch note;
    const TNotationVoice *voice = firstVoice();
    if (voice && voice->eventCount() > 0 && voice->event(0)->noteCount() > 0) {
        const TNotationNote *first = voice->event(0)->note(0);
        note = TPitch(first->noteName, first->octave);
    }
    m_range.startNote = note;
    return note;
}

void TSelectNoteWidget::selectedNotes(QList<TMidiPlayNote> &notes) const
{
    notes.clear();
    const TNotationVoice *voice = firstVoice();
    if (!voice)
        return;
    for (int i = 0; i < voice->eventCount(); ++i)
        voice->event(i)->appendPlayNotes(notes);
}

QString TSelectNoteWidget::checkSelected()
{
    // Called for its side effect: checkStartNote() judges m_range, which must hold the note now on
    // the staff.
    selectedNote();
    return m_range.checkStartNote();
}

void TSelectNoteWidget::setNoteColour(const QColor &colour)
{
    TNotationVoice *voice = firstVoice();
    if (!voice)
        return;
    voice->eventColour = colour;
    ui->note->relayout();
}

QColor TSelectNoteWidget::noteColour() const
{
    const TNotationVoice *voice = firstVoice();
    return voice ? voice->eventColour : QColor(Qt::black);
}

void TSelectNoteWidget::addNote(TNoteName noteName, int octave)
{
    voiceWithEvent()->event(0)->addNote(noteName, octave);
    recolour();
}

void TSelectNoteWidget::clearNotes()
{
    // The event itself stays, without notes, and selectedNote() then reports none.
    voiceWithEvent()->event(0)->notes.clear();
    recolour();
}

void TSelectNoteWidget::setStaffSpacing(int spacing)
{
    ui->note->measureMinimumAbove = spacing;
    ui->note->measureMinimumBelow = spacing;
}

void TSelectNoteWidget::recolour()
{
    if (!m_part)
        return;
    if (m_autoColor) {
        setNoteColour(checkSelected().isEmpty() ? QColor(Qt::black) : QColor(Qt::red));
        // The clef may change only when the range reaches both clefs.
        ui->btnClef->setEnabled(m_range.range.bottom.octave < middleOctave
                                && m_range.range.top.octave >= middleOctave);
    } else {
        TNotationPrompt *prompt = ui->note->prompt();
        prompt->highestName = TNoteNameClass::nnNone;
        prompt->lowestName = TNoteNameClass::nnNone;
    }
    ui->note->relayout();
}

void TSelectNoteWidget::setAutoColor(bool on)
{
    m_autoColor = on;
    recolour();
}

void TSelectNoteWidget::setAllowClefChange(bool allow)
{
    m_allowClefChange = allow;
    // Only the visibility changes here; recolour() enables or disables the button on its own.
    ui->btnClef->setVisible(allow);
}

bool TSelectNoteWidget::allowChords() const
{
    return ui->note->mouseMode == TNotationMouseMode::EditingChords;
}

void TSelectNoteWidget::setAllowChords(bool allow)
{
    ui->note->setMouseMode(allow ? TNotationMouseMode::EditingChords
                                 : TNotationMouseMode::EditingNotes,
                           false);
    ui->note->setEditOption(TNotationScore::eoAllowDelete, allow);
    ui->note->setEditOption(TNotationScore::eoChordBaseNotes, allow);
}

void TSelectNoteWidget::setMobileStyle(bool on)
{
    if (m_mobileStyle == on)
        return;
    m_mobileStyle = on;
    if (on) {
        ui->btnClef->setProperty("style", QStringLiteral("btn"));
        layout()->setContentsMargins(0, 0, 0, 0);
    } else {
        ui->btnClef->setProperty("style", QVariant());
    }
    // Style sheets do not follow a changed property by themselves; polishing again makes a rule on
    // "style" take effect.
    ui->btnClef->style()->unpolish(ui->btnClef);
    ui->btnClef->style()->polish(ui->btnClef);
}

TClefTypeClass::Type TSelectNoteWidget::clef() const
{
    return m_part ? m_part->clefType : TClefTypeClass::ctTreble;
}

TNotation *TSelectNoteWidget::notation() const
{
    return ui->note;
}

QAbstractButton *TSelectNoteWidget::accidentalButton(int code) const
{
    return m_accidentals->button(code);
}

QAbstractButton *TSelectNoteWidget::clefButton() const
{
    return ui->btnClef;
}

void TSelectNoteWidget::acc_clicked(int acc)
{
    ui->note->prompt()->insertAccidental = acc;
    ui->note->refreshMousePosition();
}

void TSelectNoteWidget::on_btnClef_clicked()
{
    m_part->clefType = m_part->clefType == TClefTypeClass::ctBass ? TClefTypeClass::ctTreble
                                                                  : TClefTypeClass::ctBass;
    ui->note->relayout();
}

// Connected by name in setupUi(), so the view's object name and this slot's name have to match.
void TSelectNoteWidget::on_note_Clicked()
{
    recolour();
    // Read again because recolour() stores the starting note only when m_autoColor is on.
    const TPitch note = selectedNote();
    emit noteClicked(note.noteName, note.octave);
}

TNotationVoice *TSelectNoteWidget::firstVoice() const
{
    // Checks the counts first, so reading never adds to the staff, whereas voiceWithEvent() may
    // add an event.
    if (!m_part || m_part->measureCount() == 0)
        return nullptr;
    TNotationMeasure *measure = m_part->measureAt(0);
    return measure->voiceCount() > 0 ? measure->voiceAt(0) : nullptr;
}

TNotationVoice *TSelectNoteWidget::voiceWithEvent()
{
    TNotationVoice *voice = m_part->measure(0)->voice(0);
    if (voice->eventCount() == 0) {
        auto *event = new TNotationEvent;
        event->duration = wholeNote;
        voice->addEvent(event);
    }
    return voice;
}
