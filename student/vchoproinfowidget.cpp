/*
 * Lists the chords of the harmony table for C major or C minor, writes the chosen one on a staff
 * and plays it. Switching the tonality refills the list and sets the key signature; a change of
 * the current row draws the chord, and the play button sounds it. Drawing and playing both start
 * from chordNotes, so the pitches seen and heard agree.
 */
#include "student/vchoproinfowidget.h"

#include "core/updatesblocker.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/choprobuttons.h"
#include "notation/model/notationpart.h"
#include "sound/audiosystem.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/hartonality.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "ui_vchoproinfowidget.h"

namespace {

// Stands for no selection wherever a list value is read.
constexpr int kNoHarmonyChord = 0;
constexpr int kHarmonyBlockStyle = 0;
constexpr int kHarmonyBrokenStyle = 1;

} // namespace

TVChoProInfoWidget::TVChoProInfoWidget(QWidget *parent)
    : QGroupBox(parent),
      ui(new Ui::TVChoProInfoWidget),
      m_labelOptions(
          TChoProButtons::labelOptions(TProgramSettings::instance()->chordProgressionSymbolStyle()))
{
    ui->setupUi(this);
    ui->notationChord->justified = TNotationJustification::SingleMiddle;
    ui->notationChord->timeSigDraw = false;
    // fillList reads this button through tonality, so it is set first. setChecked does not emit
    // clicked, hence the explicit call after it.
    ui->showMajor->setChecked(true);
    fillList();
}

TVChoProInfoWidget::~TVChoProInfoWidget() = default;

int TVChoProInfoWidget::tonality() const
{
    return ui->showMajor->isChecked() ? THar_Tonality::Major : THar_Tonality::Minor;
}

TKey TVChoProInfoWidget::key() const
{
    return tonality() == THar_Tonality::Major ? TKey::cMajor() : TKey::cMinor();
}

void TVChoProInfoWidget::on_showMajor_clicked()
{
    fillList();
}

void TVChoProInfoWidget::on_showMinor_clicked()
{
    fillList();
}

void TVChoProInfoWidget::fillList()
{
    const int shown = tonality();
    ui->notationChord->setKeySignature(key().getKeySignature());
    TListWidget *list = ui->chordList;
    // Read before the list is cleared, so that the same chord can be selected again if the other
    // tonality offers it too.
    const int remembered = list->currentValue(kNoHarmonyChord);
    const TUpdatesBlocker blocker(list);
    list->clear();
    for (const THar_DBChord *chord : THarData::instance().chords) {
        // Only a chord with a pure construction can be written out.
        if (chord->pureConstruction->voicingNum >= 0 && chord->isActiveIn(shown))
            list->addItem(chord->label(false, m_labelOptions, shown), chord->chordNum);
    }
    ui->notationChord->clear();
    list->selectRow(list->rowOfValueOrFirst(remembered));
}

// Null without a current row or when the table has no chord of that number; both callers then do
// nothing more.
const THar_DBChord *TVChoProInfoWidget::currentChord() const
{
    const QListWidgetItem *item = ui->chordList->currentItem();
    if (!item)
        return nullptr;
    return findHarChord(THarData::instance().chords, TListWidget::itemValue(item, kNoHarmonyChord));
}

// Each call builds a new list, which the callers may rearrange without touching the chord table.
// The octave shift comes from the chord's own construction.
QList<TMidiPlayNote> TVChoProInfoWidget::chordNotes(const THar_DBChord &chord) const
{
    QList<TMidiPlayNote> notes;
    chord.pureNotes(key(), notes);
    shiftNotesByOctaves(notes, chord.pureConstruction->lessonsOctaveAdjust);
    return notes;
}

void TVChoProInfoWidget::on_chordList_currentItemChanged(QListWidgetItem *current)
{
    // Qt reports a null item when the list loses its current row, as on clearing.
    if (!current)
        return;
    TNotation *score = ui->notationChord;
    // Cleared before the lookup, so that a chord not found leaves an empty staff instead of the
    // previous chord.
    score->clear();
    const THar_DBChord *chord = currentChord();
    if (!chord)
        return;
    QList<TMidiPlayNote> notes = chordNotes(*chord);
    makeBlockChord(notes);
    TNotationPart *part = score->addPart(-1);
    part->setVoiceFromMusicEvents(notes, score, 0, int(TNotationStemDirection::Either), true);
    score->relayout();
}

void TVChoProInfoWidget::on_btnPlayChord_clicked()
{
    const THar_DBChord *chord = currentChord();
    if (!chord)
        return;
    QList<TMidiPlayNote> notes = chordNotes(*chord);
    arrangeChordNotes(notes,
                      ui->arpeggiate->isChecked() ? kHarmonyBrokenStyle : kHarmonyBlockStyle);
    // The tonic triad goes in front only after the chord has been arranged, so arpeggiating breaks
    // up the chord and not the triad.
    if (ui->playTonic->isChecked()) {
        QList<TMidiPlayNote> tonic;
        appendKeyContext(tonic, key(), ContextTonicTriad, false, Music::HalfNote);
        insertNotes(notes, 0, tonic);
    }
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    // Silences what the player still plays, so that a second click starts the example from its
    // beginning.
    player.stop();
    player.playNotes(notes);
}
