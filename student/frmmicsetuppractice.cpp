// The practice exercise of the microphone set-up: the exercise staff moved
// into the student's voice range, listening and recording, the notes heard
// and the replay of the recording.

#include "student/frmmicsetup.h"

#include "data/settings/programsettings.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "sound/audiosystem.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"

#include "ui_frmmicsetup.h"

namespace {

// The music string of each exercise and the name of its staff; none for
// "Single pitch".
struct TMicExercise
{
    const char *music;
    const char *staffName;
};

const TMicExercise micExercises[] = {
    {"", ""},
    {"L1CDEFGAB>C", QT_TRANSLATE_NOOP("TfrmMicSetup", "Scale")},
    {"L1CG", QT_TRANSLATE_NOOP("TfrmMicSetup", "Interval")},
    {"L1CEG", QT_TRANSLATE_NOOP("TfrmMicSetup", "Chord")},
};
// The lower staff, which the notes heard fill; a name in every language.
const QString sungStaffName = QStringLiteral("Your\nNotes");
constexpr int upperStaff = 0;
constexpr int lowerStaff = 1;
constexpr int sungNoteDuration = 1;

TAudioSystem *micSound()
{
    return TAudioSystem::instance();
}

} // namespace

void TfrmMicSetup::setupExercise()
{
    const int index = qBound(int(SinglePitch), ui->comboPractise->currentIndex(), int(Chord));
    m_singlePitch = index == SinglePitch;
    ui->btnStart->setEnabled(true);
    const TMicExercise &exercise = micExercises[index];

    m_sungNotes.clear();
    m_exerciseNotes.clear();
    parseMusicString(m_exerciseNotes, QLatin1String(exercise.music), false);
    fitNotesToRange(m_exerciseNotes, m_voiceRange.bottom, m_voiceRange.top);

    TNotation *notation = ui->notation;
    notation->clear();
    notation->defaultClef = chooseClefForNotes(m_exerciseNotes, true, false, false, true);
    TNotationPart *upper = notation->addPart(-1);
    upper->insertMeasure(-1);
    TNotationPart *lower = notation->addPart(-1);

    for (QWidget *control : {static_cast<QWidget *>(ui->btnStart),
                             static_cast<QWidget *>(ui->btnReplay),
                             static_cast<QWidget *>(ui->comboVoice)})
        control->setEnabled(!m_singlePitch);
    if (m_singlePitch) {
        notation->justified = TNotationJustification::SingleMiddle;
        upper->setClefType(TClefTypeClass::ctTreble);
        lower->setClefType(TClefTypeClass::ctBass);
        notation->setMouseMode(TNotationMouseMode::Nothing, true);
        notation->playMode = 0;
    } else {
        notation->justified = TNotationJustification::Single;
        upper->partName = tr(exercise.staffName);
        upper->measure(0)->setVoiceFromMusicEvents(m_exerciseNotes, 0,
                                                   m_exerciseNotes.size() - 1, 0,
                                                   int(TNotationStemDirection::Either));
        lower->partName = sungStaffName;
        // A click on a staff plays it.
        notation->setMouseMode(TNotationMouseMode::SelectToPlay, true);
        notation->playMode = pmPart;
    }
    notation->relayout();
    ui->btnStart->setText(tr("Record"));

    // Before the devices are open, their opening starts the listening.
    if (m_initialising || !m_devicesOpen)
        return;
    if (m_singlePitch)
        startListening();
    else
        stopListening();
}

void TfrmMicSetup::on_comboPractise_currentIndexChanged(int)
{
    setupExercise();
}

void TfrmMicSetup::startListening()
{
    if (m_listening)
        return;
    stopReplay();
    TAudioSystem *sound = micSound();
    sound->openMicrophone(this, true);
    // The exercises keep the recording for the replay.
    sound->startListening(!m_singlePitch);
    ui->btnStart->setText(m_singlePitch ? tr("Start") : tr("Restart"));
    m_listening = sound->midiHub.isWaveInputRecording();
}

void TfrmMicSetup::stopListening()
{
    if (!m_listening)
        return;
    micSound()->stopListening(false);
    ui->btnStart->setText(tr("Start"));
    m_listening = false;
}

void TfrmMicSetup::on_btnStart_clicked()
{
    m_sungNotes.clear();
    if (TNotationPart *lower = ui->notation->part(lowerStaff))
        lower->clear();
    ui->notation->relayout();
    startListening();
}

void TfrmMicSetup::noteOn(TNoteName name, int octave)
{
    TProgramSettings *settings = TProgramSettings::instance();
    // A note heard counts the device as set up, at the volume it has.
    if (const TWaveInput *input = micSound()->midiHub.waveInput())
        settings->microphoneVolumes.insert(input->name, m_gain);
    if (m_singlePitch)
        m_sungNotes.clear();
    appendNote(m_sungNotes, name, octave, sungNoteDuration, false, 0);
    showSungNotes();
    if (!m_singlePitch && m_sungNotes.size() == m_exerciseNotes.size())
        stopListening();
}

void TfrmMicSetup::showSungNotes()
{
    TNotation *notation = ui->notation;
    if (!m_singlePitch) {
        TNotationPart *lower = notation->part(lowerStaff);
        lower->clear();
        lower->measure(0)->setVoiceFromMusicEvents(m_sungNotes, 0, m_sungNotes.size() - 1, 0,
                                                   int(TNotationStemDirection::Either));
        notation->relayout();
        return;
    }
    notation->part(upperStaff)->clear();
    notation->part(lowerStaff)->clear();
    // Below middle C on the bass staff, else on the treble staff.
    const TMidiPlayNote &heard = m_sungNotes.last();
    const int staff =
        noteMidiNumber(heard.noteName, heard.octave) < Music::MiddleC ? lowerStaff : upperStaff;
    notation->part(staff)->setVoiceFromMusicEvents(m_sungNotes, notation, 0,
                                                   int(TNotationStemDirection::Either), true);
    notation->relayout();
}

void TfrmMicSetup::on_btnReplay_clicked()
{
    if (m_replaying)
        stopReplay();
    else
        startReplay();
}

void TfrmMicSetup::startReplay()
{
    if (m_replaying)
        return;
    stopListening();
    micSound()->midiPlay.stop();
    micSound()->replayRecording(this);
    ui->btnReplay->setText(tr("Stop"));
    // Also when the recording could not play: the box has told why, and
    // Stop gives the button back.
    m_replaying = true;
}

void TfrmMicSetup::stopReplay()
{
    if (!m_replaying)
        return;
    micSound()->closeWaveOutput();
    m_replaying = false;
    ui->btnReplay->setText(tr("Replay Singing"));
}

void TfrmMicSetup::replayFinished()
{
    ui->btnReplay->setText(tr("Play Singing"));
    m_replaying = false;
}

void TfrmMicSetup::waveInputRecordingHasStopped()
{
    ui->btnStart->setText(tr("Start"));
    // A later Start opens the input again.
    m_listening = false;
}
