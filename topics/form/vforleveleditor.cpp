/*
 * Copies a form level's settings into the page's check boxes and back; without a form level both
 * directions do nothing. loadLevel and storeLevel mirror each other, so a new setting needs a line
 * in each.
 */
#include "topics/form/vforleveleditor.h"

#include "ui_vforleveleditor.h"

TVForLevelEditor::TVForLevelEditor(QWidget *parent) : TLevelEditor(parent), ui(new Ui::TVForEditForm)
{
    ui->setupUi(this);
    // The order must match TVForLevel::Form, since boxes and flags are paired by index.
    m_formBoxes = {ui->form_binary, ui->form_ternary, ui->form_rondo, ui->form_aaba, ui->form_theme};
}

// Defined here because deleting ui needs the complete Ui class.
TVForLevelEditor::~TVForLevelEditor() = default;

TVForLevel *TVForLevelEditor::forLevel() const
{
    return qobject_cast<TVForLevel *>(level());
}

void TVForLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVForLevelEditor::loadLevel()
{
    const TVForLevel *level = forLevel();
    if (!level)
        return;
    ui->instrument_diff->setChecked(level->instrumentDiff);
    ui->instrument_same->setChecked(level->instrumentSame);
    for (size_t form = 0; form < m_formBoxes.size(); ++form)
        m_formBoxes[form]->setChecked(level->forms[form]);
}

void TVForLevelEditor::storeLevel()
{
    TVForLevel *level = forLevel();
    if (!level)
        return;
    level->instrumentDiff = ui->instrument_diff->isChecked();
    level->instrumentSame = ui->instrument_same->isChecked();
    for (size_t form = 0; form < m_formBoxes.size(); ++form)
        level->forms[form] = m_formBoxes[form]->isChecked();
}
