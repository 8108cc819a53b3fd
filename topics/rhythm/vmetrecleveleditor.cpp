/*
 * Moves a level's rhythm settings between the level object and the rhythm panel. loadLevel()
 * completes the list of selectable time signatures before it fills the panel, and storeLevel()
 * writes the panel back into the same rhythm part. Both do nothing when there is no level of this
 * topic's type.
 */
#include "topics/rhythm/vmetrecleveleditor.h"

#include "editors/panels/leveleditorrhythm.h"
#include "theory/timesig.h"
#include "topics/rhythm/vmetreclevel.h"

#include "ui_vmetrecleveleditor.h"

TVMetRecLevelEditor::TVMetRecLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVMetRecEditForm)
{
    ui->setupUi(this);
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
TVMetRecLevelEditor::~TVMetRecLevelEditor() = default;

const QList<int> &TVMetRecLevelEditor::selectableTimeSigs()
{
    static const QList<int> timeSigs{
        TTimeSigClass::ts24, TTimeSigClass::ts34, TTimeSigClass::ts44, TTimeSigClass::ts54,
        TTimeSigClass::ts64, TTimeSigClass::ts74, TTimeSigClass::ts38, TTimeSigClass::ts58,
        TTimeSigClass::ts68, TTimeSigClass::ts78, TTimeSigClass::ts98, TTimeSigClass::ts128};
    return timeSigs;
}

void TVMetRecLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVMetRecLevelEditor::loadLevel()
{
    TVMetRecLevel *level = metRecLevel();
    if (!level)
        return;
    // A stored time signature outside the list is listed after it, so
    // that storing the level keeps it.
    QList<int> selectable = selectableTimeSigs();
    // The first stored entry outside the twelve becomes the thirteenth. The contains() test also
    // keeps a repeated one from being listed twice.
    for (const TLevelRhythmTimeSig &entry : qAsConst(level->rhythm.items)) {
        if (!selectable.contains(entry.timeSig))
            selectable.append(entry.timeSig);
    }
    // Set before load(), which receives the rhythm part with this list in it.
    level->rhythm.selectable = selectable;
    ui->levelEditorRhythm->show();
    ui->levelEditorRhythm->load(level->rhythm);
}

void TVMetRecLevelEditor::storeLevel()
{
    if (TVMetRecLevel *level = metRecLevel())
        ui->levelEditorRhythm->store(level->rhythm);
}

TLevelEditorRhythm *TVMetRecLevelEditor::rhythmPanel() const
{
    return ui->levelEditorRhythm;
}

TVMetRecLevel *TVMetRecLevelEditor::metRecLevel() const
{
    return qobject_cast<TVMetRecLevel *>(level());
}
