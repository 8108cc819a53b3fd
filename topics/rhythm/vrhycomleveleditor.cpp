/*
 * Moves a rhythm-comparison level's settings between the level object and the widgets of the
 * editor page. loadLevel() and storeLevel() mirror each other, so a new setting has to be added to
 * both, and both do nothing without a level of this topic.
 */
#include "topics/rhythm/vrhycomleveleditor.h"

#include "topics/rhythm/vrhycomlevel.h"

#include "ui_vrhycomleveleditor.h"

TVRhyComLevelEditor::TVRhyComLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVRhyComEditForm)
{
    ui->setupUi(this);
    // The order must match QuestionType, since loading and storing use the enum value as the
    // index.
    questionTypeBoxes = {ui->qtypeHighlight, ui->qtypeSameOrDiff, ui->qtypeNotate};
}

// Defined here, where the generated UI class is complete, because the unique_ptr in the header
// only sees a forward declaration.
TVRhyComLevelEditor::~TVRhyComLevelEditor() = default;

TVRhyComLevel *TVRhyComLevelEditor::comparisonLevel() const
{
    return qobject_cast<TVRhyComLevel *>(level());
}

void TVRhyComLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVRhyComLevelEditor::loadLevel()
{
    TVRhyComLevel *edited = comparisonLevel();
    if (!edited)
        return;
    for (int i = 0; i < TVRhyComLevel::QuestionTypeCount; ++i)
        questionTypeBoxes.at(size_t(i))->setChecked(edited->questionTypes[i]);
    ui->displayNumberAlterations->setChecked(edited->displayNumberAlterations);
    ui->numAlterations->setValue(edited->numAlterations);
    ui->selectRhythm->load(edited->rhythm);
}

void TVRhyComLevelEditor::storeLevel()
{
    TVRhyComLevel *edited = comparisonLevel();
    if (!edited)
        return;
    for (int i = 0; i < TVRhyComLevel::QuestionTypeCount; ++i)
        edited->questionTypes[i] = questionTypeBoxes.at(size_t(i))->isChecked();
    edited->displayNumberAlterations = ui->displayNumberAlterations->isChecked();
    edited->numAlterations = ui->numAlterations->value();
    ui->selectRhythm->store(edited->rhythm);
}

// setupUi() connects this slot by its name, so renaming the slot or the selectRhythm widget breaks
// the connection.
void TVRhyComLevelEditor::on_selectRhythm_numBarsMaxChanged(int bars)
{
    // The maximum never drops below 1: 4 bars allow 4 alterations, while 0 bars still allow 1.
    ui->numAlterations->setMaximum(bars > 0 ? bars : 1);
}
