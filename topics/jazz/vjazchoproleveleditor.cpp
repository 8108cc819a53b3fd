/*
 * Moves a jazz chord-progression level between its object and the form's controls, and keeps the
 * list of offered progressions in step with the filter boxes. loadLevel fills the controls and
 * then the list; storeControls reads both back and serves storeLevel as well as the filter slot.
 * The list's items carry catalogue indexes while the level keeps progression names, so
 * fillProgressions and storeControls translate between the two. m_loading holds the slot back
 * while loadLevel is still setting controls.
 */
#include "topics/jazz/vjazchoproleveleditor.h"

#include "core/base/numbertext.h"
#include "theory/catalogues/jazzprogressionlist.h"
#include "topics/jazz/vjazchoprolevel.h"

#include "ui_vjazchoproleveleditor.h"

#include <QButtonGroup>

namespace {

enum Instrument { InstrumentPiano = 0, InstrumentBass = 1, InstrumentDrums = 2 };

} // namespace

TVJazChoProLevelEditor::TVJazChoProLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_groups(new QButtonGroup(this)), m_instruments(new QButtonGroup(this)),
      ui(new Ui::TVJazChoProEditForm)
{
    ui->setupUi(this);
    ui->question_variation->setSuffix(percentSuffix());
    // Button groups are exclusive by default, which would let only one box be ticked at a time;
    // here they serve to find a box by its id.
    m_groups->setExclusive(false);
    m_instruments->setExclusive(false);
    const QList<QCheckBox *> groupBoxes{ui->grp_1, ui->grp_2, ui->grp_3, ui->grp_4,
                                        ui->grp_5, ui->grp_6, ui->grp_7, ui->grp_8};
    for (int i = 0; i < groupBoxes.count(); ++i) {
        // The id is zero-based: grp_1 gets 0 and matches groups[0], while groupEnabled takes 1 for
        // the same group.
        m_groups->addButton(groupBoxes.at(i), i);
        connect(groupBoxes.at(i), &QCheckBox::clicked, this,
                &TVJazChoProLevelEditor::filterProgressionsSlot);
    }
    // The bridge's progressions stay with the levels that have them, but
    // are not offered.
    ui->grp_8->setChecked(false);
    ui->grp_8->hide();
    m_instruments->addButton(ui->instrument_piano, InstrumentPiano);
    m_instruments->addButton(ui->instrument_bass, InstrumentBass);
    m_instruments->addButton(ui->instrument_drums, InstrumentDrums);

    // Unlike clicked, valueChanged also fires when code sets a new value, so loadLevel reaches the
    // slot through this connection and needs m_loading.
    connect(ui->prog_length, qOverload<int>(&QSpinBox::valueChanged), this,
            &TVJazChoProLevelEditor::filterProgressionsSlot);
    for (QCheckBox *box : {ui->key_major, ui->key_harmonic_minor, ui->slash})
        connect(box, &QCheckBox::clicked, this, &TVJazChoProLevelEditor::filterProgressionsSlot);
    connect(ui->question_enter, &QCheckBox::clicked, ui->question_showFirst, &QWidget::setEnabled);
    connect(ui->question_choose, &QCheckBox::clicked, ui->question_variation, &QWidget::setEnabled);
    connect(ui->question_choose, &QCheckBox::clicked, ui->question_variation_label,
            &QWidget::setEnabled);
}

// Defined here, where the form's type is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
TVJazChoProLevelEditor::~TVJazChoProLevelEditor() = default;

TVJazChoProLevel *TVJazChoProLevelEditor::jazLevel() const
{
    return qobject_cast<TVJazChoProLevel *>(level());
}

void TVJazChoProLevelEditor::retranslate()
{
    ui->retranslateUi(this);
    ui->question_variation->setSuffix(percentSuffix());
}

void TVJazChoProLevelEditor::loadLevel()
{
    const TVJazChoProLevel *edited = jazLevel();
    if (!edited)
        return;
    m_loading = true;
    ui->question_enter->setChecked(edited->enterChords);
    ui->question_choose->setChecked(edited->chooseProgression);
    ui->question_variation->setValue(edited->variation);
    ui->question_showFirst->setChecked(edited->showFirst);
    ui->prog_length->setValue(edited->maxLength);
    ui->key_major->setChecked(edited->major);
    ui->key_harmonic_minor->setChecked(edited->minor);
    ui->slash->setChecked(edited->slash);
    for (int i = 0; i < TVJazChoProLevel::groupCount; ++i)
        m_groups->button(i)->setChecked(edited->groups[std::size_t(i)]);
    m_instruments->button(InstrumentPiano)->setChecked(edited->piano);
    m_instruments->button(InstrumentBass)->setChecked(edited->bass);
    m_instruments->button(InstrumentDrums)->setChecked(edited->drums);
    ui->bass_two->setChecked(edited->bassTwo);
    ui->bass_walk->setChecked(edited->bassWalk);
    ui->selectStartingPitch->setStartingPitch(edited->startingPitch.value);
    ui->select_key_sig->load(edited->keySignatures);
    // setChecked emits no clicked signal, so the constructor's connections do not run and the
    // enabled states are set by hand.
    ui->question_showFirst->setEnabled(ui->question_enter->isChecked());
    ui->question_variation->setEnabled(ui->question_choose->isChecked());
    ui->question_variation_label->setEnabled(ui->question_choose->isChecked());
    m_loading = false;
    // Filled from the level rather than from the controls, since the lists still hold their
    // previous content and reading them back would lose the level's own progressions.
    fillProgressions(*edited);
}

void TVJazChoProLevelEditor::storeLevel()
{
    if (TVJazChoProLevel *edited = jazLevel())
        storeControls(*edited);
}

void TVJazChoProLevelEditor::storeControls(TVJazChoProLevel &level) const
{
    level.enterChords = ui->question_enter->isChecked();
    level.chooseProgression = ui->question_choose->isChecked();
    level.variation = ui->question_variation->value();
    level.showFirst = ui->question_showFirst->isChecked();
    level.maxLength = ui->prog_length->value();
    level.major = ui->key_major->isChecked();
    level.minor = ui->key_harmonic_minor->isChecked();
    level.slash = ui->slash->isChecked();
    for (int i = 0; i < TVJazChoProLevel::groupCount; ++i)
        level.groups[std::size_t(i)] = m_groups->button(i)->isChecked();
    level.piano = m_instruments->button(InstrumentPiano)->isChecked();
    level.bass = m_instruments->button(InstrumentBass)->isChecked();
    level.drums = m_instruments->button(InstrumentDrums)->isChecked();
    level.bassTwo = ui->bass_two->isChecked();
    level.bassWalk = ui->bass_walk->isChecked();
    ui->selectStartingPitch->startingPitch(level.startingPitch.value);
    ui->select_key_sig->store(level.keySignatures);
    level.progressions.clear();
    for (const int index : ui->select_progressions->selectedValues()) {
        if (const TJazzProgression *progression = jazzProgressions.value(index))
            level.progressions.append(progression->name);
    }
}

void TVJazChoProLevelEditor::fillProgressions(const TVJazChoProLevel &level)
{
    TSelectAvailable *lists = ui->select_progressions;
    lists->clear();
    for (int i = 0; i < jazzProgressions.count(); ++i) {
        const TJazzProgression *progression = jazzProgressions.at(i);
        const bool major = progression->key.getKeyTonality() == TTonalityClass::tonMajor;
        // A progression must pass every filter, and a key that is not major counts as minor. With
        // maxLength 24, one of 24 chords is offered and one of 25 is skipped; one without slash
        // chords passes whatever the slash box says.
        if (!level.groupEnabled(progression->JAZCHOGROUP) || (progression->hasSlash && !level.slash)
            || (major && !level.major) || (!major && !level.minor)
            || progression->chords.count() > level.maxLength)
            continue;
        // The '!' is dropped from the shown text only; inclusion is decided by name.
        lists->addItem(i, progression->symbolsText().remove(QLatin1Char('!')),
                       level.progressions.contains(progression->name));
    }
    lists->selectAvailableRow(0);
}

void TVJazChoProLevelEditor::filterProgressionsSlot()
{
    if (m_loading)
        return;
    // A temporary level takes the controls, so the edited level stays as it is until storeLevel.
    // It carries the included names along with the filters, which keeps those progressions
    // included. One that a filter drops loses that mark: lower the length from 24 to 8 and back,
    // and an included 12-chord progression returns as merely available.
    TVJazChoProLevel filters;
    storeControls(filters);
    fillProgressions(filters);
}
