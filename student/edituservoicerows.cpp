/*
 * Offers the voice type in two forms, a list and a group of buttons, and shows the vocal range as
 * one note on each of two staves. The range lives in m_lowNote and m_highNote: defaults or record
 * texts are put there first and then copied to the view by showVoiceRange. What the user edits
 * exists only in the view until readVoiceRange fetches it, which checkRange and storeRange do
 * before they use the notes. The default and custom buttons decide which of the two sources
 * counts.
 */
#include "student/edituservoicerows.h"

#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/editusertexts.h"
#include "student/edituserwidgets.h"
#include "theory/interval.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "theory/pitchrange.h"
#include "widgets/combobox.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>

namespace {

// The range view: one whole note per staff.
constexpr int voiceRangeZoomPercent = 72;
constexpr int voiceRangeMinimumHeight = 120;
constexpr int voiceRangeMeasureAbove = 30;
constexpr int voiceRangeMeasureBelow = 20;
constexpr int voiceRangeNoteDuration = 1;
// The two part numbers have to match the order in which setupVoiceRange adds the staves: treble
// first, bass second.
constexpr int voiceRangeTreblePart = 0;
constexpr int voiceRangeBassPart = 1;
constexpr int voiceRangeMarginLeft = 2;
constexpr int voiceRangeMarginRight = 2;

} // namespace

TEditUserVoiceRows::TEditUserVoiceRows(QFrame *host, QGridLayout *grid, int comboRow, int groupRow,
                                       int rangeRow)
    : QObject(host)
{
    m_lblComboVoice = newEditUserWidget<QLabel>(host, "lblComboVoice");
    grid->addWidget(m_lblComboVoice, comboRow, 0);
    m_comboVoice = newEditUserWidget<TComboBox>(host, "comboVoice");
    grid->addWidget(m_comboVoice, comboRow, 1);

    m_lblGroupVoice =
        addEditUserLabel(host, grid, groupRow, "lblGroupVoice", Qt::AlignLeft | Qt::AlignTop);
    m_grpVoice = newEditUserWidget<QWidget>(host, "grpVoice");
    auto *voices = new QGridLayout(m_grpVoice);
    voices->setContentsMargins(0, 0, 0, 0);
    // Radio buttons with the same parent exclude each other. The voice buttons sit in their own
    // widget and the range buttons in another, so choosing a voice does not clear the choice of
    // range.
    m_rbSoprano = newEditUserWidget<QRadioButton>(m_grpVoice, "rbSoprano");
    m_rbAlto = newEditUserWidget<QRadioButton>(m_grpVoice, "rbAlto");
    m_rbTenor = newEditUserWidget<QRadioButton>(m_grpVoice, "rbTenor");
    m_rbBass = newEditUserWidget<QRadioButton>(m_grpVoice, "rbBass");
    voices->addWidget(m_rbSoprano, 0, 0);
    voices->addWidget(m_rbAlto, 0, 1);
    voices->addWidget(m_rbTenor, 1, 0);
    voices->addWidget(m_rbBass, 1, 1);
    grid->addWidget(m_grpVoice, groupRow, 1);

    m_labelVocalRange =
        addEditUserLabel(host, grid, rangeRow, "labelVocalRange", Qt::AlignLeft | Qt::AlignTop);
    m_grpVoiceRange = newEditUserWidget<QFrame>(host, "grpVoiceRange");
    m_grpVoiceRange->setFrameShape(QFrame::Box);
    auto *range = new QGridLayout(m_grpVoiceRange);
    range->setContentsMargins(voiceRangeMarginLeft, 0, voiceRangeMarginRight, 0);
    m_rbVoiceRangeDefault = newEditUserWidget<QRadioButton>(m_grpVoiceRange, "rbVoiceRangeDefault");
    m_rbVoiceRangeCustom = newEditUserWidget<QRadioButton>(m_grpVoiceRange, "rbVoiceRangeCustom");
    range->addWidget(m_rbVoiceRangeDefault, 0, 0);
    range->addWidget(m_rbVoiceRangeCustom, 0, 1);
    // The empty third column takes the spare width and keeps the two buttons together on the left.
    // The view below spans all three columns.
    range->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    m_voiceRange = newEditUserWidget<TNotation>(m_grpVoiceRange, "voiceRange");
    m_voiceRange->setMinimumHeight(voiceRangeMinimumHeight);
    m_voiceRange->setFrameShape(QFrame::NoFrame);
    range->addWidget(m_voiceRange, 1, 0, 1, 3);
    grid->addWidget(m_grpVoiceRange, rangeRow, 1);
    // Has to come last, since it works on the view created just above.
    setupVoiceRange();
}

void TEditUserVoiceRows::setupVoiceRange()
{
    TNotation *view = m_voiceRange;
    view->setZoom(voiceRangeZoomPercent);
    view->setViewMargin(0);
    view->measureMarginTop = 0;
    view->measureMarginBottom = 0;
    view->measureMinimumAbove = voiceRangeMeasureAbove;
    view->measureMinimumBelow = voiceRangeMeasureBelow;
    view->systemMarginTop = 0;
    view->systemMarginBottom = 0;
    view->clear();
    // Bar rests and, further down, the time signature are switched off, because the staves show a
    // range and not a piece of music.
    view->barRestsDraw = false;
    view->editOptions = TNotationScore::eoCheckBarLength;
    view->justified = TNotationJustification::SingleMiddle;
    view->snapToEvents = true;
    view->timeSigDraw = false;
    // The prompt uses the same duration as the default notes, so a note the user enters matches
    // the one it replaces.
    view->setPromptDuration(voiceRangeNoteDuration, 0);
    view->setMouseMode(TNotationMouseMode::EditingNotes, false);
    view->clearHighlights();
    // The order of the clefs fixes the part numbers: the treble part becomes 0 and the bass part
    // 1. Swapping them would put the high note on the bass staff.
    for (TClefTypeClass::Type clef : {TClefTypeClass::ctTreble, TClefTypeClass::ctBass}) {
        TNotationPart *part = view->addPart(-1);
        part->setClefType(clef);
        part->editable = true;
        part->eventColours = {QColor(Qt::black)};
    }
    view->part(voiceRangeTreblePart)->insertMeasure(-1);
}

void TEditUserVoiceRows::retranslate()
{
    // Both labels carry the same text because the list and the button group are two forms of one
    // choice.
    m_lblComboVoice->setText(TEditUserTexts::tr("Voice Type:"));
    m_lblGroupVoice->setText(TEditUserTexts::tr("Voice Type:"));
    m_rbSoprano->setText(TEditUserTexts::tr("Soprano"));
    m_rbAlto->setText(TEditUserTexts::tr("Alto"));
    m_rbTenor->setText(TEditUserTexts::tr("Tenor"));
    m_rbBass->setText(TEditUserTexts::tr("Bass"));
    m_labelVocalRange->setText(TEditUserTexts::tr("Vocal Range:"));
    m_rbVoiceRangeDefault->setText(TEditUserTexts::tr("Default"));
    m_rbVoiceRangeCustom->setText(TEditUserTexts::tr("Custom"));
}

void TEditUserVoiceRows::fillVoiceCombo(int selectValue)
{
    m_comboVoice->setItems(TUser::voiceTypeChoices(true), selectValue, -1);
}

QList<QRadioButton *> TEditUserVoiceRows::voiceButtons() const
{
    return {m_rbSoprano, m_rbAlto, m_rbTenor, m_rbBass};
}

// Any other value, -1 included, gives the soprano button, so the result is never null once the
// constructor has run; showUser uses it without a check.
QRadioButton *TEditUserVoiceRows::voiceButton(int voiceType) const
{
    switch (voiceType) {
    case TUser::Bass:
        return m_rbBass;
    case TUser::Tenor:
        return m_rbTenor;
    case TUser::Alto:
        return m_rbAlto;
    default:
        return m_rbSoprano;
    }
}

// The list decides whenever it is not hidden, even if a button is checked. It never yields less
// than 0, so -1 can come only from the buttons.
int TEditUserVoiceRows::voiceType() const
{
    if (isVoiceComboShown())
        return qMax(m_comboVoice->currentValue(0), 0);
    if (m_rbSoprano->isChecked())
        return TUser::Soprano;
    if (m_rbAlto->isChecked())
        return TUser::Alto;
    if (m_rbTenor->isChecked())
        return TUser::Tenor;
    if (m_rbBass->isChecked())
        return TUser::Bass;
    return -1;
}

// Looks at the list's own hidden state, so the answer is already right before the window is shown.
// voiceType and focusVoice both rely on it to pick the form in use.
bool TEditUserVoiceRows::isVoiceComboShown() const
{
    return !m_comboVoice->isHidden();
}

void TEditUserVoiceRows::setDefaultVoiceRange(int voiceType)
{
    // Cleared before the range is checked, so that a voice without a valid range leaves both notes
    // empty and not those of the voice before.
    m_lowNote.clear();
    m_highNote.clear();
    const TPitchRange range(voiceType);
    if (!range.isValid())
        return;
    appendPitchNote(m_lowNote, range.bottom, voiceRangeNoteDuration, 0);
    appendPitchNote(m_highNote, range.top, voiceRangeNoteDuration, 0);
}

// Copies the notes to the staves; readVoiceRange goes the other way with the same pairing of notes
// and parts, so the two must be changed together.
void TEditUserVoiceRows::showVoiceRange()
{
    const int stems = int(TNotationStemDirection::Either);
    m_voiceRange->part(voiceRangeTreblePart)
        ->setVoiceFromMusicEvents(m_highNote, m_voiceRange, 0, stems, true);
    m_voiceRange->part(voiceRangeBassPart)
        ->setVoiceFromMusicEvents(m_lowNote, m_voiceRange, 0, stems, true);
    // One layout after both parts are filled, so that it works with the new high and low note
    // together.
    m_voiceRange->relayout();
}

// Replaces the notes held here with those in the view. Without this call, lowNoteText and
// highNoteText would give the notes from before the user's edit.
void TEditUserVoiceRows::readVoiceRange()
{
    m_voiceRange->part(voiceRangeTreblePart)->voiceMusicEvents(m_highNote, 0);
    m_voiceRange->part(voiceRangeBassPart)->voiceMusicEvents(m_lowNote, 0);
}

int TEditUserVoiceRows::voiceRangeZoom() const
{
    return m_voiceRange->zoomPercent();
}

// Replaces the 72 percent set by setupVoiceRange. The view holds the only copy of the zoom, and
// voiceRangeZoom reads it from there.
void TEditUserVoiceRows::setVoiceRangeZoom(int percent)
{
    m_voiceRange->setZoom(percent);
}

void TEditUserVoiceRows::showUser(const TUser &user, bool chooseVoice)
{
    m_comboVoice->setCurrentValue(user.VOICETYPE);
    // Without chooseVoice the buttons are left as they are; nothing is unchecked here.
    if (chooseVoice)
        voiceButton(user.VOICETYPE)->setChecked(true);
    // The two buttons exclude each other, so the one set to true clears the other. Setting both
    // from the same flag works whichever was checked before.
    m_rbVoiceRangeDefault->setChecked(!user.RANGE_CUSTOM);
    m_rbVoiceRangeCustom->setChecked(user.RANGE_CUSTOM);
    m_voiceRange->setEnabled(user.RANGE_CUSTOM);
    if (user.RANGE_CUSTOM) {
        // RANGE_START holds the low note and RANGE_FINISH the high one, as storeRange writes them.
        parseMusicString(m_lowNote, user.RANGE_START, false);
        parseMusicString(m_highNote, user.RANGE_FINISH, false);
    } else {
        // Takes the voice from the record and not from voiceType(), because the buttons may show
        // no choice at this point.
        setDefaultVoiceRange(user.VOICETYPE);
    }
    showVoiceRange();
}

bool TEditUserVoiceRows::isCustom() const
{
    return m_rbVoiceRangeCustom->isChecked();
}

// The text form that storeRange writes and showUser parses again; a change of format has to be
// made on both sides.
QString TEditUserVoiceRows::lowNoteText() const
{
    return notesToMusicString(m_lowNote, false);
}

QString TEditUserVoiceRows::highNoteText() const
{
    return notesToMusicString(m_highNote, false);
}

// Besides checking, this brings the held notes up to date with the view, which is why it is not
// const. A default range is not checked at all.
QString TEditUserVoiceRows::checkRange()
{
    if (!isCustom())
        return QString();
    readVoiceRange();
    // Both notes are joined into one list to measure the distance between them. The minimum itself
    // is accepted: if it were 12 semitones, 11 would be refused and 12 would pass. The message is
    // looked up under a different translation context from the labels.
    if (noteSpanSemitones(m_highNote + m_lowNote) < TPitchRange::minVocalRangeSemitones())
        return QCoreApplication::translate(
                   "TEditUser",
                   "You must set a vocal range that is at least a %1 in size (aurally).")
            .arg(intervalName(TPitchRange::minVocalRangeInterval()));
    return QString();
}

void TEditUserVoiceRows::focusVoice()
{
    (isVoiceComboShown() ? static_cast<QWidget *>(m_comboVoice) : m_grpVoice)->setFocus();
}

// Overwrites the notes held and shown, so a custom range entered before is gone from the form.
// Switching back to custom then starts from the default notes.
void TEditUserVoiceRows::useDefaultRange()
{
    m_voiceRange->setEnabled(false);
    setDefaultVoiceRange(voiceType());
    showVoiceRange();
}

// Only opens the view for editing; the notes on the staves stay as the starting point.
void TEditUserVoiceRows::useCustomRange()
{
    m_voiceRange->setEnabled(true);
}

void TEditUserVoiceRows::voiceChanged()
{
    // A custom range belongs to the user and does not follow the voice.
    if (!m_rbVoiceRangeDefault->isChecked())
        return;
    setDefaultVoiceRange(voiceType());
    showVoiceRange();
}
