/*
 * Moves a melodic-dictation level between its settings object and the teacher's page. loadLevel
 * and storeLevel mirror each other and must cover the same fields, since a setting loaded but not
 * stored would lose the teacher's change. Both do nothing when the current level is missing or
 * belongs to another topic.
 */
#include "topics/melody/vmeldicleveleditor.h"

#include "topics/melody/vmeldiclevel.h"

#include "ui_vmeldicleveleditor.h"

#include <QButtonGroup>

TVMelDicLevelEditor::TVMelDicLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVMelDicEditForm)
{
    ui->setupUi(this);
}

// Defined here, where the generated Ui class is complete, so that the unique_ptr can delete the
// form.
TVMelDicLevelEditor::~TVMelDicLevelEditor() = default;

TVMelDicLevel *TVMelDicLevelEditor::dictationLevel() const
{
    return qobject_cast<TVMelDicLevel *>(level());
}

void TVMelDicLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVMelDicLevelEditor::loadLevel()
{
    TVMelDicLevel *edited = dictationLevel();
    if (!edited)
        return;
    const TLevelMelodyRhythm &part = edited->melodyRhythm;
    ui->display_first_note->setChecked(part.displayFirstNote);
    ui->student_playback->setChecked(part.studentPlayback);
    ui->selectClefs->load(part.clefs);
    ui->selectKeySigs->load(part.keySignatures);
    ui->selectStartingPitch->setStartingPitch(part.startingPitch.value);
    ui->levelEditorMelody->load(part.melody);
    ui->levelEditorMelodyRhythm->load(part);
}

void TVMelDicLevelEditor::storeLevel()
{
    TVMelDicLevel *edited = dictationLevel();
    if (!edited)
        return;
    // A reference, so the sub-editors below write straight into the level being edited and no copy
    // has to be put back.
    TLevelMelodyRhythm &part = edited->melodyRhythm;
    part.displayFirstNote = ui->display_first_note->isChecked();
    part.studentPlayback = ui->student_playback->isChecked();
    ui->selectClefs->store(part.clefs);
    ui->selectKeySigs->store(part.keySignatures);
    // With no context chosen the level stores none, which plays the tonic
    // chord.
    if (ui->selectStartingPitch->buttons()->checkedId() < 0)
        part.startingPitch.value = TLevelStartingPitch::noContext;
    else
        ui->selectStartingPitch->startingPitch(part.startingPitch.value);
    ui->levelEditorMelody->store(part.melody);
    ui->levelEditorMelodyRhythm->store(part);
}
