/*
 * Fills a group of controls from one extract, keeps dependent controls in step while the user
 * edits, and writes the values back into that extract. loadContent binds the extract and has to
 * run before storeContent, which does nothing without one. The flag m_updating is set while code
 * fills the controls, so that the change slots then return at once. The stored choices noted
 * during loading decide in storeContent which fields are left as they are.
 */
#include "admin/library/contentmusicalwidget.h"

#include "admin/storechangedvalue.h"
#include "data/content/contentextract.h"
#include "drill/instruments/tempoinput.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/key.h"
#include "theory/timesigdata.h"
#include "theory/tonalitydata.h"
#include "widgets/combobox.h"

#include "ui_contentmusicalwidget.h"

namespace {

// The tempo whose term an extract without one shows.
constexpr int termlessTempo = 90;
constexpr int notApplicableTonic = -1;
// The instrument list marks "Not applicable" with 0 and the tonic list with -1, so the two
// constants cannot be swapped.
constexpr int notApplicableInstrument = 0;

} // namespace

TContentMusicalWidget::TContentMusicalWidget(QWidget *parent)
    : QGroupBox(parent), ui(std::make_unique<Ui::ContentMusicalWidget>())
{
    // Filling the lists below can emit change signals. m_updating starts as true in the class, so
    // the slots ignore them until the last line of the constructor clears it.
    ui->setupUi(this);
    setTitle(tr("Musical Content"));
    ui->tonality->setItems(TTonalityData::tonalityChoices(), 0, -1);
    ui->keySignature->setItems(TKey::keySignatureChoices(), 0, -1);
    TIntTextList tonics;
    tonics.append(TIntText(notApplicableTonic, tr("Not applicable")));
    tonics.append(noteNameChoices());
    // Here -1 is the value of a real entry, so the last argument is -2 and not the -1 passed for
    // the other lists.
    ui->tonicNote->setItems(tonics, notApplicableTonic, -2);
    ui->meter->setItems(TTimeSigData::timeSigChoicesWithMixed(), TTimeSigClass::ts44, -1);
    ui->tempoName->setItems(TTimeSigData::tempoRangeChoices(), 0, -1);
    TIntTextList instruments;
    instruments.append(TIntText(notApplicableInstrument, tr("Not applicable")));
    instruments.append(instrumentData().keyRangeChoices(true));
    ui->instrument->setItems(instruments, notApplicableInstrument, -1);
    m_updating = false;
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
TContentMusicalWidget::~TContentMusicalWidget() = default;

void TContentMusicalWidget::loadContent(TContentFile *file, TContentExtract *extract)
{
    m_file = file;
    m_extract = extract;
    // Clearing comes before the null check, so notes about the previous extract are dropped even
    // when nothing new is bound.
    m_storedChoices.clear();
    if (!extract)
        return;
    m_updating = true;
    m_storedChoices.show(ui->tonality, extract->START_TONALITY, true);
    m_storedChoices.show(ui->keySignature, extract->START_KEY_SIG, false);
    m_storedChoices.show(ui->tonicNote, extract->START_TONIC_NOTE, true);
    m_storedChoices.show(ui->meter, extract->timeSig, false);
    // The tempo control takes metre and tempo together, and its own tempo list is then noted with
    // the stored tempo so that storeContent can ask about it like the other controls.
    ui->tempo->setTempo(extract->timeSig, extract->START_TEMPO);
    m_storedChoices.noteShown(ui->tempo->tempoList(), extract->START_TEMPO);
    m_storedChoices.show(ui->instrument,
              extract->metaItemInt(TContentExtract::MetaFeaturedInstrument, notApplicableInstrument),
              true);
    // The range of the tempo now shown is the fallback for an extract without a tempo term, so the
    // tempo control must be filled first. A stored term of 0 or less is replaced by the range of
    // termlessTempo.
    const int shownRange = TTimeSigData::tempoRangeOf(ui->tempo->tempo());
    int range = extract->metaItemInt(TContentExtract::MetaTempoTerm, shownRange);
    if (range <= 0)
        range = TTimeSigData::tempoRangeOf(termlessTempo);
    m_storedChoices.show(ui->tempoName, range, true);
    m_updating = false;
}

void TContentMusicalWidget::storeContent()
{
    if (!m_extract)
        return;
    // Each field is skipped while its control still stands for the stored value. Otherwise reading
    // the control would replace a value missing from its list with the fallback passed to
    // currentValue.
    TContentExtract &extract = *m_extract;
    if (!m_storedChoices.keepsStored(ui->tonality))
        storeChangedValue(extract.START_TONALITY, ui->tonality->currentValue(0), extract.modified);
    if (!m_storedChoices.keepsStored(ui->keySignature))
        storeChangedValue(extract.START_KEY_SIG, ui->keySignature->currentValue(0), extract.modified);
    if (!m_storedChoices.keepsStored(ui->tonicNote)) {
        storeChangedValue(extract.START_TONIC_NOTE, ui->tonicNote->currentValue(notApplicableTonic),
                          extract.modified);
    }
    if (!m_storedChoices.keepsStored(ui->tempoName))
        extract.setMetaItemInt(TContentExtract::MetaTempoTerm, ui->tempoName->currentValue(0));
    if (!m_storedChoices.keepsStored(ui->instrument)) {
        extract.setMetaItemInt(TContentExtract::MetaFeaturedInstrument,
                               ui->instrument->currentValue(notApplicableInstrument));
    }
    if (!m_storedChoices.keepsStored(ui->meter)) {
        storeChangedValue(extract.timeSig, TTimeSigClass::Type(ui->meter->currentValue(0)),
                          extract.modified);
    }
    if (!m_storedChoices.keepsStored(ui->tempo->tempoList()))
        storeChangedValue(extract.START_TEMPO, ui->tempo->tempo(), extract.modified);
}

void TContentMusicalWidget::on_meter_currentIndexChanged(int index)
{
    if (m_updating)
        return;
    // The tempo number is kept and only its metre changes; an index without a value counts as 4/4.
    ui->tempo->setTempo(ui->meter->valueAt(index, TTimeSigClass::ts44), ui->tempo->tempo());
}

void TContentMusicalWidget::on_tempo_tempoChanged(int tempo)
{
    if (m_updating)
        return;
    // The link runs one way: a new tempo selects its term, but choosing a term leaves the tempo
    // alone.
    ui->tempoName->selectValue(TTimeSigData::tempoRangeOf(tempo));
}

void TContentMusicalWidget::on_tonality_currentIndexChanged(int)
{
    setTonicFromKey();
}

void TContentMusicalWidget::on_keySignature_currentIndexChanged(int)
{
    setTonicFromKey();
}

// Derives the tonic from key signature and tonality together, so both slots call it: two sharps in
// major give D, in minor B. The user can still pick another tonic afterwards, which stays until
// either control changes again.
void TContentMusicalWidget::setTonicFromKey()
{
    if (m_updating)
        return;
    m_updating = true;
    const TKey key = TKey::fromSignedAccidentals(
        ui->keySignature->currentValue(0), TTonalityClass::Type(ui->tonality->currentValue(0)));
    // A combination that forms no valid key leaves the tonic as it was.
    if (key.isValid())
        ui->tonicNote->setCurrentValue(key.tonicNoteName());
    m_updating = false;
}
