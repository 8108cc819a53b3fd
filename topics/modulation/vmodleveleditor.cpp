/*
 * Moves a modulation level's flags and key signature limits between the level object and the form.
 * flagBoxes() lines the check boxes up with the level's flags, so that loading and storing can
 * walk both by one index. A disabled box counts as off in both directions, and the buttons that
 * set or clear all types pass over it.
 */
#include "topics/modulation/vmodleveleditor.h"

#include "topics/modulation/vmodlevel.h"

#include "ui_vmodleveleditor.h"

#include <QStyle>

#include <algorithm>

TVModLevelEditor::TVModLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVModEditForm)
{
    ui->setupUi(this);
    // The order matters: the box at position n here stands for flag kindCount + n, so swapping two
    // boxes would store one modulation type as another.
    m_typeBoxes = {ui->maj_maj_sub, ui->maj_maj_dom, ui->maj_rel_min, ui->maj_min_sup, ui->min_min_dom,
                   ui->min_min_sub, ui->min_maj_ton, ui->min_rel_maj, ui->min_maj_nat};
    m_kindBoxes = {ui->ask_modtype, ui->ask_finalkey};
    // The "style" property came with the form, after the buttons were
    // first polished.
    for (QWidget *button : {static_cast<QWidget *>(ui->btnModSelect), static_cast<QWidget *>(ui->btnModClear)}) {
        style()->unpolish(button);
        style()->polish(button);
    }
}

TVModLevelEditor::~TVModLevelEditor() = default;

TVModLevel *TVModLevelEditor::modLevel() const
{
    return qobject_cast<TVModLevel *>(level());
}

std::array<QCheckBox *, TLevelModulation::FlagCount> TVModLevelEditor::flagBoxes() const
{
    std::array<QCheckBox *, TLevelModulation::FlagCount> boxes{};
    std::copy(m_kindBoxes.cbegin(), m_kindBoxes.cend(), boxes.begin());
    // The first type box, maj_maj_sub, lands at index kindCount. The two source arrays together
    // have exactly FlagCount places, so the copies fill the result without running past it.
    std::copy(m_typeBoxes.cbegin(), m_typeBoxes.cend(), boxes.begin() + kindCount);
    return boxes;
}

void TVModLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVModLevelEditor::checkEnabledTypes(bool checked)
{
    for (QCheckBox *box : m_typeBoxes) {
        if (box->isEnabled())
            box->setChecked(checked);
    }
}

// Connected through its name when setupUi() runs, so renaming the slot or the button would break
// the connection without a compile error.
void TVModLevelEditor::on_btnModSelect_clicked()
{
    checkEnabledTypes(true);
}

void TVModLevelEditor::on_btnModClear_clicked()
{
    checkEnabledTypes(false);
}

void TVModLevelEditor::loadLevel()
{
    const TVModLevel *level = modLevel();
    if (!level)
        return;
    ui->labelUpToSharps->show();
    ui->labelUpToFlats->show();
    ui->labelKeySigAndOr->setText(tr("and"));
    const auto boxes = flagBoxes();
    // A flag that is set in the level but whose box is disabled shows as unchecked, and the next
    // storeLevel() clears it.
    for (size_t flag = 0; flag < boxes.size(); ++flag)
        boxes[flag]->setChecked(boxes[flag]->isEnabled() && level->flags[flag]);
    ui->num_sharps->setValue(level->sharps);
    ui->num_flats->setValue(level->flats);
}

void TVModLevelEditor::storeLevel()
{
    TVModLevel *level = modLevel();
    if (!level)
        return;
    const auto boxes = flagBoxes();
    for (size_t flag = 0; flag < boxes.size(); ++flag)
        level->flags[flag] = boxes[flag]->isEnabled() && boxes[flag]->isChecked();
    level->sharps = ui->num_sharps->value();
    level->flats = ui->num_flats->value();
}
