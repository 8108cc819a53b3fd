/*
 * Fills a chord list from the catalogue and keeps two notations and a set of symbol frames in step
 * with the selected row. Setters that change which chords are listed go through fillList(), which
 * ends by redrawing the displays. Rows hold just the catalogue number, and currentChord() turns it
 * back into a chord whenever one is needed. A click on either notation ends in playChord(), which
 * builds its notes from the chord, not from the staff.
 */
#include "student/dchoinfowidget.h"

#include "core/base/numberhelpers.h"
#include "core/base/random.h"
#include "core/updatesblocker.h"
#include "drill/instruments/chordframe.h"
#include "notation/model/notationpart.h"
#include "sound/audiosystem.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/noteoperations.h"
#include "ui_dchoinfowidget.h"

namespace {

// What currentChord() gets from a list without a current row; findChord() must know no chord by
// this number.
constexpr int kNoCatalogueChord = 0;
// These numbers are handed to arrangeChordNotes() as they are, so they must match the styles it
// tells apart.
constexpr int kBlockStyle = 0;
constexpr int kArpeggioStyle = 1;
constexpr int kArpeggioBlockStyle = 2;

// A notation that plays what is clicked, with one centred line and no time
// signature.
void prepareChordNotation(TNotation *notation)
{
    notation->justified = TNotationJustification::SingleMiddle;
    notation->timeSigDraw = false;
    notation->setMouseMode(TNotationMouseMode::SelectToPlay, true);
}

// Writes the notes as one whole-note chord into voice 0 of the part.
void fillChordPart(TNotation *score, TNotationPart *part, QList<TMidiPlayNote> notes)
{
    // makeBlockChord() changes the list in place; the notes come in by value, so the caller's list
    // stays as it was.
    makeBlockChord(notes);
    part->setVoiceFromMusicEvents(notes, score, 0, int(TNotationStemDirection::Either), true);
}

QList<TMidiPlayNote> voicingNotes(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, false);
    return notes;
}

} // namespace

TDChoInfoWidget::TDChoInfoWidget(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::TDChoInfoWidget)
{
    ui->setupUi(this);
    m_symbolFrames = {ui->chordSymbol1, ui->chordSymbol2,  ui->chordSymbol3,  ui->chordSymbol4,
                      ui->chordSymbol5, ui->chordSymbol6,  ui->chordSymbol7,  ui->chordSymbol8,
                      ui->chordSymbol9, ui->chordSymbol10, ui->chordSymbol11, ui->chordSymbol12};
    ui->labelVoiced->hide();
    ui->notationVoiced->hide();
    ui->labelJazzSymbols->hide();
    ui->jazzSymbolGroup->hide();
    prepareChordNotation(ui->notation);
    prepareChordNotation(ui->notationVoiced);
    ui->styleBlock->setChecked(true);
    // The fill comes last because it ends in a redraw that reads all twelve entries of
    // m_symbolFrames.
    fillList();
}

TDChoInfoWidget::~TDChoInfoWidget() = default;

QString TDChoInfoWidget::chordNumbers() const
{
    return intVectorToString(m_numbers);
}

void TDChoInfoWidget::setChordNumbers(const QString &text)
{
    const TChordList &chords = TChordCatalogue::instance()->chords;
    m_numbers.clear();
    // Duplicates stay and give a row each. If no number survives, m_numbers is empty and the list
    // shows the filtered catalogue, just as for an empty text.
    for (int number : intVectorFromString(text)) {
        if (chords.findChord(number))
            m_numbers << number;
    }
    fillList();
}

void TDChoInfoWidget::setShowVoiced(bool on)
{
    m_showVoiced = on;
    ui->labelVoiced->setVisible(on);
    ui->notationVoiced->setVisible(on);
}

void TDChoInfoWidget::setShowJazzSymbols(bool on)
{
    m_showJazzSymbols = on;
    showSymbolFrames();
}

void TDChoInfoWidget::setOnlyJazzSymbols(bool on)
{
    m_onlyJazzSymbols = on;
    showSymbolFrames();
    fillList();
}

void TDChoInfoWidget::setOnlyChoRec(bool on)
{
    m_onlyChoRec = on;
    fillList();
}

void TDChoInfoWidget::showSymbolFrames()
{
    // Either setting is enough, so switching one off leaves the frames visible while the other is
    // on.
    const bool shown = m_showJazzSymbols || m_onlyJazzSymbols;
    ui->labelJazzSymbols->setVisible(shown);
    ui->jazzSymbolGroup->setVisible(shown);
}

void TDChoInfoWidget::fillList()
{
    TListWidget *list = ui->chordList;
    {
        const TUpdatesBlocker blocker(list);
        list->clear();
        // The naming follows m_showJazzSymbols alone; with only m_onlyJazzSymbols set, the rows
        // keep classical names.
        const int terminology = m_showJazzSymbols ? TChord::JazzName : TChord::ClassicalName;
        const TChordList &chords = TChordCatalogue::instance()->chords;
        // The filters apply to the whole catalogue only. Chords named by the page appear in the
        // page's order, even one without CHOREC while m_onlyChoRec is on.
        if (m_numbers.isEmpty()) {
            for (const TChord *chord : chords) {
                if ((m_onlyChoRec && !chord->CHOREC) || (m_onlyJazzSymbols && !chord->hasSymbols()))
                    continue;
                list->addItem(chord->displayName(terminology), chord->CHORD_NUM);
            }
        } else {
            for (int number : qAsConst(m_numbers)) {
                if (const TChord *chord = chords.findChord(number))
                    list->addItem(chord->displayName(terminology), chord->CHORD_NUM);
            }
        }
        list->selectRow(0);
    }
    // The displays are rebuilt even when row 0 was current before.
    on_chordList_currentItemChanged();
}

const TChord *TDChoInfoWidget::currentChord() const
{
    const int number = ui->chordList->currentValue(kNoCatalogueChord);
    return TChordCatalogue::instance()->chords.findChord(number);
}

void TDChoInfoWidget::on_chordList_currentItemChanged()
{
    TNotation *written = ui->notation;
    TNotation *voiced = ui->notationVoiced;
    // The part(0) used below comes from this loop; without a current chord the scores keep just
    // this empty part.
    for (TNotation *score : {written, voiced}) {
        score->clear();
        score->addPart(-1);
    }
    if (const TChord *chord = currentChord()) {
        fillChordPart(written, written->part(0), chord->noteList(false, false, true));
        TChordVoicingList enabled;
        chord->voicings.enabledVoicings(enabled);
        if (!enabled.isEmpty()) {
            // One enabled voicing is drawn by lot on each redraw, so selecting the same chord
            // again can show another one.
            const TChordVoicing *voicing = enabled.at(randomInt(enabled.count()));
            fillChordPart(voiced, voiced->part(0), voicingNotes(voicing->NOTES_MP_T));
            TNotationPart *bass = voiced->addPart(-1);
            bass->setClefType(TClefTypeClass::ctBass);
            fillChordPart(voiced, bass, voicingNotes(voicing->NOTES_MP_B));
        }
        // Frames beyond the chord's symbols are blanked: with 3 symbols, frames 0 to 2 are filled
        // and 3 to 11 get an empty string, so nothing remains from the chord before.
        for (int i = 0; i < symbolFrameCount; ++i) {
            m_symbolFrames.at(i)->setChord(i < chord->symbols.count() ? chord->symbols.at(i)->SYMBOL
                                                                      : QString());
        }
    }
    for (TNotation *score : {written, voiced})
        score->relayout();
}

void TDChoInfoWidget::on_notation_Clicked()
{
    playChord(ui->notation, false);
}

void TDChoInfoWidget::on_notationVoiced_Clicked()
{
    playChord(ui->notationVoiced, true);
}

void TDChoInfoWidget::playChord(TNotation *notation, bool voiced)
{
    // The click started the notation's own playback; the chord replaces it.
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    player.stop();
    const TChord *chord = currentChord();
    if (!chord)
        return;
    QList<TMidiPlayNote> notes = chord->noteList(voiced, false, true);
    // Stays in force when neither styleBlock nor styleArpeggio is checked.
    int style = kArpeggioBlockStyle;
    if (ui->styleBlock->isChecked())
        style = kBlockStyle;
    else if (ui->styleArpeggio->isChecked())
        style = kArpeggioStyle;
    arrangeChordNotes(notes, style);
    player.setNotation(notation);
    player.playNotes(notes);
}
