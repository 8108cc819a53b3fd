/*
 * Chains two lists and two notations: the chosen instrument fills the key list, and the chosen key
 * fills the notations. These serve two views, switched by m_showRange: a lesson note as it sounds
 * and as it is written, or the general and the professional range. on_keyList_currentItemChanged()
 * is the one place that clears the scores and has them refilled. The instrument is looked up anew
 * from the number in its row, while a key is known by its row alone.
 */
#include "student/dinskeyinfowidget.h"

#include "core/base/numberhelpers.h"
#include "core/updatesblocker.h"
#include "notation/view/notation.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "ui_dinskeyinfowidget.h"

namespace {

constexpr int kNoKeyedInstrument = 0;
constexpr int kFirstVoice = 0;
constexpr int kNoStemDirection = 0;

// Appends a part in the clef and key holding the notes.
void addNotesPart(TNotation *score, TClefTypeClass::Type clef, const TKeySignature &key,
                  const QList<TMidiPlayNote> &notes)
{
    // Set anew for each part, before addPart(), so that one score can hold a treble and a bass
    // staff.
    score->defaultClef = clef;
    TNotationPart *part = score->addPart(-1);
    part->setKeySignature(key);
    part->setVoiceFromMusicEvents(notes, score, kFirstVoice, kNoStemDirection, true);
}

// A whole note of the pitch; none for a pitch that names no note.
QList<TMidiPlayNote> wholeNoteOf(const TPitch &pitch)
{
    QList<TMidiPlayNote> notes;
    // addNotesPart() adds its staff for an empty list too, so a missing pitch shows as a blank
    // staff.
    if (pitch.noteName != TNoteNameClass::nnNone)
        appendPitchNote(notes, pitch, Music::WholeNote, 0);
    return notes;
}

// Notes below middle C read in the bass clef, the others in the treble.
TClefTypeClass::Type clefForPitch(const TPitch &pitch)
{
    // The comparison is strict: the B just below middle C takes the bass clef, middle C itself the
    // treble. A pitch without a name falls through to the treble.
    if (pitch.noteName != TNoteNameClass::nnNone
        && pitch.midiNumber() < Music::MiddleC)
        return TClefTypeClass::ctBass;
    return TClefTypeClass::ctTreble;
}

void prepareScore(TNotation *score)
{
    score->justified = TNotationJustification::SingleMiddle;
    score->timeSigDraw = false;
    score->defaultKeySignature = TNotationKeyCount();
}

} // namespace

TDInsKeyInfoWidget::TDInsKeyInfoWidget(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::TDInsKeyInfoWidget)
{
    ui->setupUi(this);
    prepareScore(ui->notationSoundsGeneral);
    prepareScore(ui->notationWrittenPro);
    fillInstrumentList();
}

TDInsKeyInfoWidget::~TDInsKeyInfoWidget() = default;

QString TDInsKeyInfoWidget::insNumbers() const
{
    return intVectorToString(m_numbers);
}

void TDInsKeyInfoWidget::setInsNumbers(const QString &text)
{
    m_numbers = instrumentData().instruments.knownNumbers(intVectorFromString(text));
    fillInstrumentList();
}

void TDInsKeyInfoWidget::setShowRange(bool show)
{
    m_showRange = show;
    ui->lblSoundsGeneral->setText(show ? tr("General") : tr("Sounds"));
    ui->lblWrittenPro->setText(show ? tr("Professional") : tr("Written"));
    // Called directly because the current key has not changed, so no signal would redraw the
    // scores.
    on_keyList_currentItemChanged();
}

void TDInsKeyInfoWidget::fillInstrumentList()
{
    TListWidget *list = ui->instrumentList;
    const TUpdatesBlocker blocker(list);
    list->clear();
    ui->keyList->clear();
    TInstrumentList shown;
    if (m_numbers.isEmpty())
        TInstrumentList::fillWithKeyRanges(instrumentData().instruments, shown);
    else
        instrumentData().instrumentsByNumbers(shown, m_numbers.toList());
    for (const TInstrument *instrument : qAsConst(shown))
        list->addItem(instrument->name, instrument->INSTRUMENT_NUM);
    list->selectRow(0);
    on_instrumentList_currentItemChanged();
}

const TInstrument *TDInsKeyInfoWidget::currentInstrument() const
{
    return instrumentData().instruments.findInstrument(
        ui->instrumentList->currentValue(kNoKeyedInstrument));
}

void TDInsKeyInfoWidget::on_instrumentList_currentItemChanged()
{
    TListWidget *keys = ui->keyList;
    keys->clear();
    const TInstrument *instrument = currentInstrument();
    if (!instrument)
        return;
    const TInstrumentKeyRange *common = instrument->commonKeyRange();
    // Rows follow the order of keyRanges and must stay unsorted, because the row number later
    // serves as the index into that list; the value 0 is the same for each row and identifies
    // nothing.
    for (const TInstrumentKeyRange *range : instrument->keyRanges) {
        QString text = range->key.name();
        // Compared by address, so the mark appears only if commonKeyRange() points to an entry of
        // keyRanges, not to an equal copy.
        if (range == common)
            text += tr(" (Common)");
        keys->addItem(text, 0);
    }
    keys->selectRow(0);
}

void TDInsKeyInfoWidget::on_keyList_currentItemChanged()
{
    ui->notationSoundsGeneral->clear();
    ui->notationWrittenPro->clear();
    const TInstrument *instrument = currentInstrument();
    const int row = ui->keyList->currentRow();
    // currentRow() is -1 when no key is selected; the check keeps at() within the list, and the
    // scores then stay empty.
    if (instrument && row >= 0 && row < instrument->keyRanges.count()) {
        const TInstrumentKeyRange &range = *instrument->keyRanges.at(row);
        if (m_showRange)
            showRanges(range);
        else
            showSoundingAndWritten(range);
    }
    ui->notationSoundsGeneral->relayout();
    ui->notationWrittenPro->relayout();
}

void TDInsKeyInfoWidget::showSoundingAndWritten(const TInstrumentKeyRange &range)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, range.LESSON_SOUNDS_NOTE, false);
    setTimedNoteDurations(notes, Music::WholeNote);
    const TKey concert = TKey::cMajor();
    addNotesPart(ui->notationSoundsGeneral, range.defaultClef(), concert.keySignature, notes);

    // The sounding staff is finished by now, so the same list can be changed in place for the
    // written one. With a transposition of a major second and OCTAVE 0, a sounding C becomes a
    // written D.
    transposeNotesByInterval(notes, range.transposition, TDirectionClass::dirUp);
    shiftNotesByOctaves(notes, range.OCTAVE);
    addNotesPart(ui->notationWrittenPro, range.defaultClef(),
                 range.writtenKey(concert).keySignature, notes);
}

void TDInsKeyInfoWidget::showRanges(const TInstrumentKeyRange &range)
{
    const TKeySignature noAccidentals = TKey::cMajor().keySignature;
    const TPitch regularHigh = range.rangePitch(false, false);
    const TPitch regularLow = range.rangePitch(false, true);
    // The clefs come from the general range and are reused for the professional one, so both
    // scores have matching staves. A range from the G below middle C to a C above it gives a
    // treble and a bass staff; one wholly above middle C gives two treble staves.
    const TClefTypeClass::Type highClef = clefForPitch(regularHigh);
    const TClefTypeClass::Type lowClef = clefForPitch(regularLow);
    addNotesPart(ui->notationSoundsGeneral, highClef, noAccidentals, wholeNoteOf(regularHigh));
    addNotesPart(ui->notationSoundsGeneral, lowClef, noAccidentals, wholeNoteOf(regularLow));
    addNotesPart(ui->notationWrittenPro, highClef, noAccidentals,
                 wholeNoteOf(range.rangePitch(true, false)));
    addNotesPart(ui->notationWrittenPro, lowClef, noAccidentals,
                 wholeNoteOf(range.rangePitch(true, true)));
}
