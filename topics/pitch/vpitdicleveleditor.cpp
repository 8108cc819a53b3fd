/*
 * Moves a pitch-dictation level's settings between the level object and the form's widgets.
 * loadLevel fills the widgets and storeLevel writes them back; both return at once, changing
 * nothing, when the edited level is missing or of another type. The clef, controller, key and
 * melody selectors copy their own parts of the level.
 */
#include "topics/pitch/vpitdicleveleditor.h"

#include "topics/pitch/vpitdiclevel.h"

#include "ui_vpitdicleveleditor.h"

TVPitDicLevelEditor::TVPitDicLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVPitDicEditForm)
{
    ui->setupUi(this);
    // The order must follow QuestionType, because loading and storing index this array by type: 0
    // is the staff button, 1 the scale degree button. It is filled after setupUi, which creates
    // the buttons.
    m_questionTypeButtons = {ui->qtype_notate, ui->qtype_scale_degree};
}

// Defined here, where the ui header makes the form class complete, as the unique_ptr must be able
// to delete it.
TVPitDicLevelEditor::~TVPitDicLevelEditor() = default;

void TVPitDicLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVPitDicLevelEditor::loadLevel()
{
    const TVPitDicLevel *level = pitDicLevel();
    if (!level)
        return;
    const TLevelMelodyRhythm &part = level->melodyRhythm;
    for (int type = 0; type < TVPitDicLevel::QuestionTypeCount; ++type)
        m_questionTypeButtons[size_t(type)]->setChecked(level->questionTypes[type]);
    ui->display_first_note->setChecked(part.displayFirstNote);
    ui->num_pitches->setValue(level->numPitches);
    ui->student_playback->setChecked(part.studentPlayback);
    ui->selectClefs->load(part.clefs);
    ui->selectControllers->load(level->controllers);
    ui->selectKeySigs->load(part.keySignatures);
    ui->selectStartingPitch->setStartingPitch(part.startingPitch.value);
    ui->levelEditorMelody->load(part.melody);
    // setChecked does not emit clicked, so the slot is called by hand to bring the controller
    // selector into line with the loaded type.
    on_qtype_notate_clicked();
}

void TVPitDicLevelEditor::storeLevel()
{
    TVPitDicLevel *level = pitDicLevel();
    if (!level)
        return;
    TLevelMelodyRhythm &part = level->melodyRhythm;
    for (int type = 0; type < TVPitDicLevel::QuestionTypeCount; ++type)
        level->questionTypes[type] = m_questionTypeButtons[size_t(type)]->isChecked();
    part.displayFirstNote = ui->display_first_note->isChecked();
    level->numPitches = ui->num_pitches->value();
    part.studentPlayback = ui->student_playback->isChecked();
    ui->selectClefs->store(part.clefs);
    // A disabled selector stores every controller off.
    ui->selectControllers->store(level->controllers);
    ui->selectKeySigs->store(part.keySignatures);
    ui->selectStartingPitch->startingPitch(part.startingPitch.value);
    ui->levelEditorMelody->store(part.melody);
}

// setupUi connects this slot by its name, so it must keep matching the button's object name.
void TVPitDicLevelEditor::on_qtype_notate_clicked()
{
    // The controllers serve notated answers only.
    ui->selectControllers->setEnabled(ui->qtype_notate->isChecked());
}

TVPitDicLevel *TVPitDicLevelEditor::pitDicLevel() const
{
    return qobject_cast<TVPitDicLevel *>(level());
}
