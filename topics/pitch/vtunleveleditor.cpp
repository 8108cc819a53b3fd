/*
 * Connects the controls of the tuning level's page with the level's fields. loadLevel fills the
 * controls, storeLevel writes back what differs, and the mistuning slider also sets the upper
 * limit of the answer slider. The Play button builds a detuned unison and sends it to the audio
 * system's player, which is why storing ends with a stop and a centred bend.
 */
#include "topics/pitch/vtunleveleditor.h"

#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "theory/midifile/midimessage.h"
#include "theory/midifile/smf.h"
#include "theory/notes/musicstring.h"
#include "topics/pitch/vtundrill.h"
#include "topics/pitch/vtunlevel.h"

#include "ui_vtunleveleditor.h"

#include <QAbstractButton>

namespace {

// The example sounds on the first General MIDI program.
constexpr int tunExampleProgram = 1;
constexpr int tunExampleTrack = 1;

// Writes the control's value into the level's field when they differ,
// marking the row changed.
template <class Value>
void tunStore(Value &field, Value value, bool &modified)
{
    if (field == value)
        return;
    field = value;
    modified = true;
}

TMidiPlay &tunPlayer()
{
    return TAudioSystem::instance()->midiPlay;
}

} // namespace

TVTunLevelEditor::TVTunLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVTunEditForm)
{
    ui->setupUi(this);
    showCentsInfo();
    // valueChanged comes only when a value changes, so the slots are called by hand to fill in the
    // texts and the answer limit at the start.
    on_tuning_slider_valueChanged(ui->tuning_slider->value());
    on_answer_slider_valueChanged(ui->answer_slider->value());
}

TVTunLevelEditor::~TVTunLevelEditor() = default;

void TVTunLevelEditor::retranslate()
{
    // retranslateUi may put the form's own texts back, so those set at run time are written again
    // after it.
    ui->retranslateUi(this);
    showCentsInfo();
    on_tuning_slider_valueChanged(ui->tuning_slider->value());
    on_answer_slider_valueChanged(ui->answer_slider->value());
}

void TVTunLevelEditor::showCentsInfo()
{
    const bool american = TProgramSettings::instance()->LANG_RHYTHM != 0;
    ui->centsInfo->setText(
        american ? tr("There are 100 cents in a half-step.  We have limited the possibilities "
                      "here to between 1 and 40 cents.  Click on the Play buttons to hear an "
                      "example.")
                 : tr("There are 100 cents in a semitone.  We have limited the possibilities "
                      "here to between 1 and 40 cents.  Click on the Play buttons to hear an "
                      "example."));
}

void TVTunLevelEditor::loadLevel()
{
    const TVTunLevel *level = tunLevel();
    if (!level)
        return;
    ui->question_1->setChecked(level->questionTypes[TVTunLevel::SharpOrFlat]);
    ui->question_2->setChecked(level->questionTypes[TVTunLevel::TuneInterval]);
    ui->interval_unison->setChecked(level->intervals[TVTunLevel::Unison]);
    ui->interval_fourth->setChecked(level->intervals[TVTunLevel::Fourth]);
    ui->interval_fifth->setChecked(level->intervals[TVTunLevel::Fifth]);
    ui->interval_octave->setChecked(level->intervals[TVTunLevel::Octave]);
    // The slider keeps the values in its range; its slot limits the answer.
    ui->tuning_slider->setValue(level->tuningVariation);
    // Set after the mistuning, whose slot raises the limit: with a limit of 10 left from another
    // level, an answer of 20 set first would be cut to 10.
    ui->answer_slider->setValue(level->answerVariation);
    // setChecked sends no clicked signal, so the group's state is brought up to date here.
    on_question_2_clicked();
}

void TVTunLevelEditor::storeLevel()
{
    TVTunLevel *level = tunLevel();
    if (level) {
        bool &modified = level->modified;
        tunStore(level->questionTypes[TVTunLevel::SharpOrFlat], ui->question_1->isChecked(),
                 modified);
        tunStore(level->questionTypes[TVTunLevel::TuneInterval], ui->question_2->isChecked(),
                 modified);
        tunStore(level->intervals[TVTunLevel::Unison], ui->interval_unison->isChecked(), modified);
        tunStore(level->intervals[TVTunLevel::Fourth], ui->interval_fourth->isChecked(), modified);
        tunStore(level->intervals[TVTunLevel::Fifth], ui->interval_fifth->isChecked(), modified);
        tunStore(level->intervals[TVTunLevel::Octave], ui->interval_octave->isChecked(), modified);
        tunStore(level->tuningVariation, ui->tuning_slider->value(), modified);
        tunStore(level->answerVariation, ui->answer_slider->value(), modified);
    }
    // The example left channel 2 bent.
    tunPlayer().stop();
    tunPlayer().sendPitchBend(TVTunDrill::upperChannel, PitchBendCentre);
}

// Lowering the maximum also pulls the answer down: with the answer at 30, a mistuning of 20 makes
// it 20, and raising the mistuning again doesn't bring the 30 back.
void TVTunLevelEditor::on_tuning_slider_valueChanged(int value)
{
    ui->tuning_slider_text->setText(QString::number(value));
    // The answer may never miss by more than the mistuning.
    ui->answer_slider->setMaximum(value);
}

void TVTunLevelEditor::on_answer_slider_valueChanged(int value)
{
    ui->answer_slider_text->setText(QString::number(value));
}

void TVTunLevelEditor::on_btnPlayExample_clicked()
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, TVTunLevel::intervalMusicString(TVTunLevel::Unison), false);
    TSMF example(false);
    example.addProgramChange(0, tunExampleTrack, TVTunDrill::upperChannel, tunExampleProgram);
    // The minus sign makes the example flat: a slider at 25 bends channel 2 by -25 cents, while
    // the unison's first note on channel 1 stays in tune.
    example.addPitchBend(0, tunExampleTrack, TVTunDrill::upperChannel, -ui->tuning_slider->value());
    example.addNotes(notes, 0, tunExampleTrack, 0);
    tunPlayer().stop();
    tunPlayer().playSmf(example, false, false, 0);
}

void TVTunLevelEditor::on_question_2_clicked()
{
    // The answer variation matters only to a tune question. A disabled group keeps its slider
    // value, which storeLevel still writes.
    ui->grpAnswerVariation->setEnabled(ui->question_2->isChecked());
}

TVTunLevel *TVTunLevelEditor::tunLevel() const
{
    // The cast also gives null for a level of another type.
    return qobject_cast<TVTunLevel *>(level());
}
