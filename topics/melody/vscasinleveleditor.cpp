#include "topics/melody/vscasinleveleditor.h"

#include "student/frminputrangestartnote.h"
#include "theory/direction.h"
#include "topics/melody/vscasinlevel.h"

#include "ui_vscasinleveleditor.h"

#include <QStyle>

TVScaSinLevelEditor::TVScaSinLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVScaSinEditForm)
{
    ui->setupUi(this);
    // The button's "style" property takes effect once it is polished again.
    style()->unpolish(ui->btnRangeStartNote);
    style()->polish(ui->btnRangeStartNote);
}

TVScaSinLevelEditor::~TVScaSinLevelEditor() = default;

void TVScaSinLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVScaSinLevelEditor::loadLevel()
{
    const TVScaSinLevel *level = scaSinLevel();
    if (!level)
        return;
    ui->directionBox->setChecked(TDirectionClass::dirUp, level->scales.up);
    ui->directionBox->setChecked(TDirectionClass::dirDown, level->scales.down);
    ui->directionBox->setChecked(TDirectionClass::dirUpDown, level->scales.upDown);
    ui->selectScales->load(level->scales.scales);
    ui->selectControllers->load(level->controllers);
}

void TVScaSinLevelEditor::storeLevel()
{
    TVScaSinLevel *level = scaSinLevel();
    if (!level)
        return;
    level->scales.up = ui->directionBox->isChecked(TDirectionClass::dirUp);
    level->scales.down = ui->directionBox->isChecked(TDirectionClass::dirDown);
    level->scales.upDown = ui->directionBox->isChecked(TDirectionClass::dirUpDown);
    ui->selectScales->store(level->scales.scales);
    ui->selectControllers->store(level->controllers);
    // The box is hidden, but keeps what a loaded level held: singing never
    // shuts out the other answers.
    level->controllers.disableOtherEntry = false;
}

void TVScaSinLevelEditor::on_btnRangeStartNote_clicked()
{
    TVScaSinLevel *level = scaSinLevel();
    if (!level)
        return;
    storeLevel();
    // The dialog checks the range against the directions chosen now.
    level->scales.setRangeSpan(level->startNoteRange);
    TfrmInputRangeStartNote::execute(level->startNoteRange, this);
}

TVScaSinLevel *TVScaSinLevelEditor::scaSinLevel() const
{
    return qobject_cast<TVScaSinLevel *>(level());
}
