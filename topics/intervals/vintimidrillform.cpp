#include "topics/intervals/vintimidrillform.h"

#include "sound/audiosystem.h"
#include "topics/intervals/vintimidrill.h"
#include "widgets/ledwidget.h"

#include "ui_vintimidrillform.h"

namespace {

constexpr Qt::WindowFlags intImiFormFlags = Qt::Dialog | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

TVIntImiDrillForm::TVIntImiDrillForm(TVIntImiDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, intImiFormFlags),
      m_drill(drill),
      ui(new Ui::TVIntImiDrillForm),
      m_singing(this, [this] { resetAnswer(); })
{
    ui->setupUi(this);
    m_lamps = {ui->progress1, ui->progress2};
    replayRestartsAnswer = true;
}

TVIntImiDrillForm::~TVIntImiDrillForm() = default;

void TVIntImiDrillForm::retranslate()
{
    ui->retranslateUi(this);
}

QString TVIntImiDrillForm::checkAnswerComplete()
{
    // Marking tells an incomplete answer apart; nothing asks to confirm it.
    return QString();
}

void TVIntImiDrillForm::playQuestion()
{
    playNotes(m_drill->expectedNotes);
}

void TVIntImiDrillForm::startAnswer()
{
    TMidiHub &hub = TAudioSystem::instance()->midiHub;
    hub.setExpectedNotes(m_drill->expectedNotes, true);
    const TPitchRange voice = m_drill->userVoiceRange();
    hub.setPitchRange(voice.bottom, voice.top);
    m_singing.startAnswer();
}

void TVIntImiDrillForm::showQuestion()
{
    for (std::size_t k = 0; k < m_lamps.size(); ++k) {
        m_lamps[k]->setEnabled(m_drill->expectedCount > int(k));
        m_lamps[k]->setColorOn(Qt::darkBlue);
    }
    ui->instructions->setText(m_drill->instructionText);
    ui->singingInstructions->setText(TDrill::singInstructions());
    ui->intervalName->setVisible(m_drill->displayIntervalName);
    ui->intervalName->setText(m_drill->captionText);
    applyRememberedTempo();
    startAnswer();
}

void TVIntImiDrillForm::storeAnswer()
{
}

void TVIntImiDrillForm::submitAnswer()
{
    m_singing.submitPressed();
}

void TVIntImiDrillForm::connectInput()
{
    m_noteOnConnection = connect(&TAudioSystem::instance()->midiHub, &TMidiHub::noteOn, this,
                                 &TVIntImiDrillForm::noteOn);
}

void TVIntImiDrillForm::disconnectInput()
{
    disconnect(m_noteOnConnection);
}

void TVIntImiDrillForm::noteOn(TNoteName name, int octave)
{
    const bool complete =
        m_singing.takeNote(m_drill->answerNotes, m_drill->answerCount, m_drill->expectedCount,
                           name, octave, TSingingProtocol::SameMidiNumber);
    showProgress();
    if (complete)
        TDrillForm::submitAnswer();
}

void TVIntImiDrillForm::resetAnswer()
{
    m_drill->answerNotes.clear();
    m_drill->answerCount = 0;
    TAudioSystem::instance()->midiHub.setExpectedNoteIndex(0);
    showProgress();
}

void TVIntImiDrillForm::showProgress()
{
    for (std::size_t k = 0; k < m_lamps.size(); ++k)
        m_lamps[k]->setValue(m_drill->answerCount > int(k));
}
