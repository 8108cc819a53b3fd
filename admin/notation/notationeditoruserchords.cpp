// The user notation editor's chord symbols: the figured and jazz palettes
// set up for the score, the selected bar chord shown on its palette and a
// choice written back into it.

#include "admin/notation/notationeditoruser.h"

#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/view/notation.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzchord.h"
#include "theory/generators/harmony/hardata.h"

#include "ui_notationeditoruser.h"

namespace {

// The page writes chord symbols in the first line of each row.
constexpr int firstLine = 0;

} // namespace

// An owner that is not a session leaves the score with the map it already has. Score and jazz
// palette are given the same map, so a symbol looks alike in both.
void TNotationEditorUser::applySessionChordSymbols()
{
    TNotation *score = ui->Notation;
    if (const auto *session = qobject_cast<const TAppSession *>(owner()))
        score->jazzSymbolMap = session->chordSymbols();
    score->updateBarChordTexts();
    ui->jazzPalette->setupChords(score->jazzSymbolMap, true);
}

// Runs at the end of each load because the blanks on the palette depend on the tonality of the
// score just read.
void TNotationEditorUser::setupFiguredPalette()
{
    TNotation *score = ui->Notation;
    const TChoProSymbolStyle style = TProgramSettings::instance()->chordProgressionSymbolStyle();
    score->chordNameOptions = TChoProButtons::labelOptions(style);
    score->updateBarChordTexts();
    score->relayout();
    const THarData &reference = THarData::instance();
    // Only harmonic minor takes the minor list. Every other tonality, an unset one included, falls
    // to the major list.
    const QList<int> &fixed = score->keyTonality == TTonalityClass::tonHarmonicMinor
                                  ? reference.minorPaletteBlanks
                                  : reference.majorPaletteBlanks;
    ui->figuredPalette->setupChords({}, fixed, style, score->keyTonality, true);
}

// Remembers the chord by bar and offset, not by pointer. The palette handlers look it up again, so
// a chord removed in the meantime is simply not found.
void TNotationEditorUser::on_Notation_BarChordSelected(int bar, TNotationBarChord *chord)
{
    if (chord == nullptr)
        return;
    selectedBar = bar;
    selectedChordPosition = chord->offset;
    // Setting a palette can raise its change signal. While the guard is up both palette handlers
    // return at once, so showing a chord does not write it back.
    paletteGuard = true;
    if (chord->isJazz) {
        TJazzChord shown;
        shown.chord = TChordCatalogue::instance()->chords.findChord(chord->chordNumber);
        shown.root = TScaDeg(chord->jazzRootDegree, chord->jazzRootAccidental);
        shown.slash = TScaDeg(chord->jazzSlashDegree, chord->jazzSlashAccidental);
        ui->jazzPalette->setDetails(&shown, ui->Notation->key());
    } else {
        ui->figuredPalette->setCheckedChord(chord->chordNumber);
    }
    paletteGuard = false;
}

void TNotationEditorUser::on_figuredPalette_chordClicked(int chordNum)
{
    TNotation *score = ui->Notation;
    // Bars may have been deleted since the chord was selected. With 4 bars left, index 3 still
    // passes and index 4 is refused.
    if (paletteGuard || selectedBar < 0 || selectedBar >= score->barCount())
        return;
    TNotationBarChord *chord =
        score->barAt(selectedBar)->findChord(selectedChordPosition, false, firstLine);
    if (chord == nullptr)
        return;
    // Compared before the new number is assigned. Afterwards the two would be equal and no change
    // would be noticed.
    if (chordNum != chord->chordNumber)
        score->setModified(true);
    chord->chordNumber = chordNum;
    chord->setText(ui->figuredPalette->chordSymbolText(chordNum));
    score->relayout();
}

void TNotationEditorUser::on_jazzPalette_detailsChanged()
{
    if (paletteGuard)
        return;
    TNotation *score = ui->Notation;
    const TKey key = score->chordKey();
    TJazzChord answer;
    ui->jazzPalette->details(answer, key);
    if (selectedBar < 0 || selectedBar >= score->barCount())
        return;
    TNotationBarChord *chord =
        score->barAt(selectedBar)->findChord(selectedChordPosition, true, firstLine);
    if (chord == nullptr)
        return;
    // Only an answer that alters the chord marks the score as modified, while the text is set
    // again either way.
    if (chord->assignJazzAnswer(answer))
        score->setModified(true);
    chord->setText(answer.symbolText(key, score->jazzSymbolMap, false));
    score->relayout();
}

void TNotationEditorUser::on_figuredPalette_clearAll()
{
    // The removed symbols must not stay drawn from the last layout, and the
    // score has changed.
    TNotation *score = ui->Notation;
    score->removeBarChords(false, false);
    score->setModified(true);
    score->relayout();
}

void TNotationEditorUser::on_jazzPalette_clearAll()
{
    TNotation *score = ui->Notation;
    score->removeBarChords(true, false);
    score->setModified(true);
    score->relayout();
}

// Pages with an Ignored policy do not count in the size the stack asks for, so the stack takes the
// size of the current palette and not of the largest.
void TNotationEditorUser::on_chordPalettes_currentChanged(int index)
{
    for (int i = 0; i < ui->chordPalettes->count(); ++i) {
        const QSizePolicy::Policy policy =
            i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        ui->chordPalettes->widget(i)->setSizePolicy(policy, policy);
    }
    // The layout keeps its last computed size, which is dropped here so that the new policies
    // count.
    ui->chordPalettes->layout()->invalidate();
}
