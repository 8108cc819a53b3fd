/*
 * Copies a level's settings between the page's widgets and the level object, and runs the choice
 * of a fixed starting note. loadLevel and storeLevel mirror each other and do nothing without a
 * level. A click on Fixed stores the page first, because the range test and the dialog work on the
 * level, not on the widgets.
 */
#include "topics/melody/vscaleveleditor.h"

#include "core/messageroutines.h"
#include "student/frminputstartnote.h"
#include "theory/direction.h"
#include "topics/melody/vscalevel.h"

#include "ui_vscaleveleditor.h"

TVScaLevelEditor::TVScaLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVScaEditForm)
{
    ui->setupUi(this);
}

TVScaLevelEditor::~TVScaLevelEditor() = default;

void TVScaLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVScaLevelEditor::loadLevel()
{
    const TVScaLevel *level = scaLevel();
    if (!level)
        return;
    const bool fixedStart = level->startNoteRange.fixedStart;
    ui->startFixed->setChecked(fixedStart);
    ui->startRandom->setChecked(!fixedStart);
    ui->directionBox->setChecked(TDirectionClass::dirUp, level->scales.up);
    ui->directionBox->setChecked(TDirectionClass::dirDown, level->scales.down);
    ui->directionBox->setChecked(TDirectionClass::dirUpDown, level->scales.upDown);
    ui->selectScales->load(level->scales.scales);
    ui->selectControllers->load(level->controllers);
}

void TVScaLevelEditor::storeLevel()
{
    TVScaLevel *level = scaLevel();
    if (!level)
        return;
    level->startNoteRange.fixedStart = ui->startFixed->isChecked();
    level->scales.up = ui->directionBox->isChecked(TDirectionClass::dirUp);
    level->scales.down = ui->directionBox->isChecked(TDirectionClass::dirDown);
    level->scales.upDown = ui->directionBox->isChecked(TDirectionClass::dirUpDown);
    ui->selectScales->store(level->scales.scales);
    ui->selectControllers->store(level->controllers);
}

// Connected by its name in setupUi, so renaming the slot alone would unhook it without a compile
// error.
void TVScaLevelEditor::on_startFixed_clicked()
{
    TVScaLevel *level = scaLevel();
    if (!level)
        return;
    // Whether a fixed note was chosen before: cancelling the dialog keeps it.
    const bool wasFixed = level->startNoteRange.fixedStart;
    // The click has already checked Fixed, so this sets fixedStart to true; wasFixed has to be
    // read before it.
    storeLevel();
    // Uses the directions just stored, and must precede the width test, which judges the resulting
    // range.
    level->scales.setRangeSpan(level->startNoteRange);
    if (!level->startNoteRange.checkRangeWidth().isEmpty()) {
        IMessageRoutines::showWarning(
            window(), tr("Scales selection"),
            tr("You can't select a fixed starting note or change your fixed starting note, as "
               "the options you've chosen will result in a range that is too large.\n\nYou will "
               "need to select a different combination of Ascending and Descending."));
        // The level and the button go back to random together, so a later storeLevel does not
        // bring the fixed start back.
        level->startNoteRange.fixedStart = false;
        ui->startRandom->setChecked(true);
        return;
    }
    // storeLevel has overwritten the flag; restoring it lets the dialog tell a first choice from a
    // change of note.
    level->startNoteRange.fixedStart = wasFixed;
    const bool chosen = TfrmInputStartNote::execute(level->startNoteRange, this);
    level->startNoteRange.fixedStart = chosen;
    if (!chosen)
        ui->startRandom->setChecked(true);
}

TVScaLevel *TVScaLevelEditor::scaLevel() const
{
    return qobject_cast<TVScaLevel *>(level());
}
