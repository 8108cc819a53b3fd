/*
 * Moves a pitch-imitation level's settings between the level object and the form, and marks the
 * level as modified when a stored value differs. The instrument is kept as a program number in the
 * level but as a list position in the form; m_instruments links the two and must stay in step with
 * the lookup's items.
 */
#include "topics/pitch/vpitimileveleditor.h"

#include "theory/catalogues/gminstruments.h"
#include "topics/pitch/vpitimilevel.h"

#include "ui_vpitimileveleditor.h"

namespace {

// The instrument of a level that plays with the syllabus's.
constexpr int pitImiSyllabusInstrument = 0;

} // namespace

TVPitImiLevelEditor::TVPitImiLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVPitImiEditForm)
{
    ui->setupUi(this);
    fillInstruments();
}

// The form class is complete here through the ui header, which the unique_ptr needs to delete it.
TVPitImiLevelEditor::~TVPitImiLevelEditor() = default;

void TVPitImiLevelEditor::retranslate()
{
    ui->retranslateUi(this);
    // The lookup's items are set in code, so retranslateUi does not renew them.
    fillInstruments();
}

void TVPitImiLevelEditor::loadLevel()
{
    const TVPitImiLevel *level = pitImiLevel();
    if (!level)
        return;
    ui->selectNotes->load(level->notes.pitchClasses.data());
    ui->DisplayNameCB->setChecked(level->displayNote);
    ui->DiffOctaveOKCB->setChecked(level->octaves);
    ui->DisplayStaffCB->setChecked(level->displayStaff);
    ui->VocalRangeOnlyCB->setChecked(level->vocalRange);
    if (level->instrument != pitImiSyllabusInstrument) {
        ui->instrument_other->setChecked(true);
        // A program that is not among those offered has no valid index, and qMax then selects the
        // first entry.
        ui->instrumentLookup->setCurrentIndex(
            qMax(0, midiInstrumentIndex(m_instruments, level->instrument)));
    } else {
        ui->instrument_syllabus->setChecked(true);
    }
    // Called directly because toggled is not emitted when the button already had the state just
    // set.
    on_instrument_syllabus_toggled();
}

void TVPitImiLevelEditor::storeLevel()
{
    TVPitImiLevel *level = pitImiLevel();
    if (!level)
        return;
    // Collected in a local copy first, so that the level's old flags are still there for the
    // comparison.
    TLevelNotes notes;
    ui->selectNotes->store(notes.pitchClasses.data());
    int instrument = pitImiSyllabusInstrument;
    if (!ui->instrument_syllabus->isChecked()) {
        const TMidiInstrument *chosen =
            m_instruments.value(qMax(0, ui->instrumentLookup->currentIndex()));
        // value() gives null for a position outside the list, for instance when the list is empty;
        // the level then falls back to the syllabus's instrument.
        instrument = chosen ? chosen->MIDI_NUMBER : pitImiSyllabusInstrument;
    }
    // This comparison has to come before the assignments below, which would make both sides equal.
    // The flag is only ever set here, so an earlier change stays marked.
    if (notes.pitchClasses != level->notes.pitchClasses
        || level->displayNote != ui->DisplayNameCB->isChecked()
        || level->octaves != ui->DiffOctaveOKCB->isChecked()
        || level->displayStaff != ui->DisplayStaffCB->isChecked()
        || level->vocalRange != ui->VocalRangeOnlyCB->isChecked()
        || level->instrument != instrument)
        level->modified = true;
    level->notes = notes;
    level->displayNote = ui->DisplayNameCB->isChecked();
    level->octaves = ui->DiffOctaveOKCB->isChecked();
    level->displayStaff = ui->DisplayStaffCB->isChecked();
    level->vocalRange = ui->VocalRangeOnlyCB->isChecked();
    level->instrument = instrument;
}

void TVPitImiLevelEditor::on_instrument_syllabus_toggled()
{
    ui->instrumentLookup->setEnabled(!ui->instrument_syllabus->isChecked());
}

TVPitImiLevel *TVPitImiLevelEditor::pitImiLevel() const
{
    return qobject_cast<TVPitImiLevel *>(level());
}

void TVPitImiLevelEditor::fillInstruments()
{
    m_instruments.clear();
    const QList<int> offered = gmInstrumentPrograms();
    // Walking the catalogue rather than the offered programs keeps the catalogue's order.
    for (TMidiInstrument *instrument : midiInstruments()) {
        if (offered.contains(instrument->MIDI_NUMBER))
            m_instruments.append(instrument);
    }
    // Made from the filtered list, so a position in the lookup is also a position in
    // m_instruments.
    ui->instrumentLookup->setItems(midiInstrumentChoices(m_instruments),
                                   pitImiSyllabusInstrument, pitImiSyllabusInstrument);
}
