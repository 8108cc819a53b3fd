/*
 * Moves a sight-singing level's settings between the level object and the form's widgets.
 * loadLevel() fills the widgets and storeLevel() writes the same fields back, so a setting added
 * to one needs its counterpart in the other. Both do nothing when there is no level of this topic.
 */
#include "topics/melody/vsigsinleveleditor.h"

#include "topics/melody/vsigsinlevel.h"

#include "ui_vsigsinleveleditor.h"

TVSigSinLevelEditor::TVSigSinLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVSigSinEditForm)
{
    ui->setupUi(this);
}

// Defined here because the unique_ptr needs the complete form class to delete it, and the header
// only declares that class.
TVSigSinLevelEditor::~TVSigSinLevelEditor() = default;

TVSigSinLevel *TVSigSinLevelEditor::sigSinLevel() const
{
    // The cast gives null both for no level and for a level of another class.
    return qobject_cast<TVSigSinLevel *>(level());
}

void TVSigSinLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVSigSinLevelEditor::loadLevel()
{
    const TVSigSinLevel *edited = sigSinLevel();
    if (!edited)
        return;
    const TLevelMelodyRhythm &part = edited->melodyRhythm;
    ui->different_octave_OK->setChecked(edited->differentOctaveOk);
    ui->give_feedback->setChecked(edited->giveFeedback);
    // The box keeps to 3..16: a row outside it shows the nearest end.
    ui->num_pitches->setValue(edited->numPitches);
    ui->play_first_note->setChecked(part.playFirstNote);
    ui->show_solfege_syllables->setChecked(
        edited->controllers.enabled[TLevelControllers::Solfege]);
    ui->selectClefs->load(part.clefs);
    ui->selectKeySigs->load(part.keySignatures);
    ui->selectStartingPitch->setStartingPitch(part.startingPitch.value);
    ui->levelEditorMelody->load(part.melody);
}

void TVSigSinLevelEditor::storeLevel()
{
    TVSigSinLevel *edited = sigSinLevel();
    if (!edited)
        return;
    TLevelMelodyRhythm &part = edited->melodyRhythm;
    edited->differentOctaveOk = ui->different_octave_OK->isChecked();
    edited->giveFeedback = ui->give_feedback->isChecked();
    // A row with 20 pitches was loaded as 16, so storing it without an edit writes 16 back.
    edited->numPitches = ui->num_pitches->value();
    part.playFirstNote = ui->play_first_note->isChecked();
    // The solfege controller stands for the syllables; the first enabled
    // controller becomes the default.
    edited->controllers.setController(TLevelControllers::Solfege,
                                      ui->show_solfege_syllables->isChecked());
    ui->selectClefs->store(part.clefs);
    ui->selectKeySigs->store(part.keySignatures);
    ui->selectStartingPitch->startingPitch(part.startingPitch.value);
    ui->levelEditorMelody->store(part.melody);
}
