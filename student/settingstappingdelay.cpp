/*
 * Lets the user match a flashing indicator to a metronome by ear and stores the delay found. The
 * slider holds the total delay, while midi_output_latency_adjust holds that total minus the
 * latency of the open output; loadSettings adds the two parts and on_delay_valueChanged splits
 * them again. For the flash, metronomeSlot waits for the slider's time, flashOn lights the frame
 * and flashOff clears it. The text of the Start button doubles as the record of whether the
 * metronome runs. m_loading keeps the handlers quiet while loadSettings fills the form.
 */
#include "student/settingstappingdelay.h"

#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midioutput.h"
#include "sound/midi/midisystem.h"
#include "student/settingsindicator.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QSpacerItem>
#include <QTimer>
#include <QVariant>

namespace {
const char *const tappingDelayContext = "formSettingsTappingDelay";
constexpr int tappingDelayMaximumMs = 300;
constexpr int tappingFlashMs = 100;
constexpr int tappingMetronomeTempo = 60;
// Low wood block, for the first beat and the others alike.
constexpr int tappingMetronomeNote = 77;
constexpr int tappingIndicatorMinimumWidth = 100;
constexpr int tappingIndicatorHeight = 23;

// The texts of the form, filed for translation under its context.
struct TTappingDelayTexts
{
    Q_DECLARE_TR_FUNCTIONS(formSettingsTappingDelay)
};
} // namespace

TSettingsTappingDelay::TSettingsTappingDelay(QWidget *parent) : QWidget(parent)
{
    // setupUi gives the widgets the object names from which connectSlotsByName builds the
    // connections, so it has to run first. The slider, buttons and check box have no other
    // connection to their slots.
    setupUi();
    QMetaObject::connectSlotsByName(this);
    m_startText = tr("&Start");
    m_stopText = tr("&Stop");
    m_btnStartStop->setText(m_startText);
    // SLOT turns the name into a string, so renaming metronomeSlot without changing it here still
    // compiles but loses the callback.
    TAudioSystem::instance()->midiPlay.connectMidiCallback(this, SLOT(metronomeSlot()));
}

void TSettingsTappingDelay::setupUi()
{
    setObjectName(QLatin1String(tappingDelayContext));
    resize(502, 307);
    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    m_groupBoxOuter = new QGroupBox(this);
    m_groupBoxOuter->setObjectName(QStringLiteral("groupBoxOuter"));
    outer->addWidget(m_groupBoxOuter, 0, 0);
    auto *grid = new QGridLayout(m_groupBoxOuter);

    auto makeLabel = [this](const char *name) {
        auto *label = new QLabel(m_groupBoxOuter);
        label->setObjectName(QLatin1String(name));
        return label;
    };
    m_introLabel = makeLabel("label_2");
    m_introLabel->setWordWrap(true);
    m_introLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_howToLabel = makeLabel("label_4");
    m_howToLabel->setWordWrap(true);
    m_indicatorLabel = makeLabel("label_3");
    m_indicator = new QFrame(m_groupBoxOuter);
    m_indicator->setObjectName(QStringLiteral("indicator"));
    m_indicator->setFrameShape(QFrame::Box);
    m_indicator->setFrameShadow(QFrame::Plain);
    m_indicator->setMinimumSize(tappingIndicatorMinimumWidth, tappingIndicatorHeight);
    m_indicator->setMaximumHeight(tappingIndicatorHeight);
    m_delayLabel = makeLabel("label");
    m_delay = new QSlider(Qt::Horizontal, m_groupBoxOuter);
    m_delay->setObjectName(QStringLiteral("delay"));
    m_delay->setRange(0, tappingDelayMaximumMs);
    m_optionsLabel = makeLabel("label_5");
    m_useMIDITapping = new QCheckBox(m_groupBoxOuter);
    m_useMIDITapping->setObjectName(QStringLiteral("useMIDITapping"));
    m_btnReset = new QPushButton(m_groupBoxOuter);
    m_btnReset->setObjectName(QStringLiteral("btnReset"));
    m_btnReset->setProperty("style", QStringLiteral("btnBlankDark"));
    m_btnStartStop = new QPushButton(m_groupBoxOuter);
    m_btnStartStop->setObjectName(QStringLiteral("btnStartStop"));
    m_btnStartStop->setProperty("style", QStringLiteral("btnBlankDark"));

    grid->addWidget(m_introLabel, 0, 0, 1, 2);
    grid->addWidget(m_howToLabel, 1, 0, 1, 2);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Fixed), 2, 1);
    grid->addWidget(m_indicatorLabel, 3, 0);
    grid->addWidget(m_indicator, 3, 1);
    grid->addWidget(m_delayLabel, 4, 0);
    grid->addWidget(m_delay, 4, 1);
    grid->addWidget(m_optionsLabel, 5, 0);
    grid->addWidget(m_useMIDITapping, 5, 1);
    auto *buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(m_btnReset);
    buttons->addWidget(m_btnStartStop);
    grid->addLayout(buttons, 7, 0, 1, 2);
    retranslate();
}

// The Start button is left out: its text tells whether the metronome runs, and setting it here
// would lose that.
void TSettingsTappingDelay::retranslate()
{
    setWindowTitle(TTappingDelayTexts::tr("Form"));
    m_groupBoxOuter->setTitle(TTappingDelayTexts::tr("Tapping delay"));
    m_introLabel->setText(TTappingDelayTexts::tr(
        "This setting controls the delay that is added when performing tapping "
        "exercises.  It makes up for the time it takes for sounds to be heard."));
    m_howToLabel->setText(TTappingDelayTexts::tr(
        "Press Start, then adjust the delay until the "
        "indicator flashes in time with the tapping sound. "));
    m_indicatorLabel->setText(TTappingDelayTexts::tr("Indicator:"));
    m_delayLabel->setText(TTappingDelayTexts::tr("Delay:"));
    m_optionsLabel->setText(TTappingDelayTexts::tr("Options:"));
    m_useMIDITapping->setText(TTappingDelayTexts::tr("Use MIDI for tapping sounds"));
    m_btnReset->setText(TTappingDelayTexts::tr("&Reset"));
}

int TSettingsTappingDelay::currentLatencyMs()
{
    // Both a missing and a closed output count as latency 0, so the slider value is then the whole
    // adjustment.
    TMidiOutput *output = TAudioSystem::instance()->midiPlay.output();
    return output && output->isOpen ? output->latencyMs() : 0;
}

bool TSettingsTappingDelay::isMetronomeRunning() const
{
    // Start and stop texts must differ in every translation, and the button's text may be set only
    // to these two. With equal texts the metronome would count as running from the beginning.
    return m_btnStartStop->text() == m_stopText;
}

void TSettingsTappingDelay::loadSettings()
{
    // Setting the slider emits valueChanged. Without the guard, a latency of 40 and a stored
    // adjustment of 30 would set the slider to 70, and with no output open the handler would store
    // 70 - 0 = 70 over the 30.
    const QScopedValueRollback<bool> guard(m_loading, true);
    const TProgramSettings *settings = TProgramSettings::instance();
    const QList<TMidiOutput *> &outputs = TMidiSystem::instance()->outputs;
    if (settings->MIDI_OUTPUT && !outputs.isEmpty()) {
        // The first output stands in when none has the stored device name. If several have it, the
        // last one counts.
        int latency = outputs.first()->latencyMs();
        for (TMidiOutput *output : outputs) {
            if (output->name == settings->midi_output_device)
                latency = output->latencyMs();
        }
        // The adjustment may be negative: latency 40 with -60 gives -20, which is raised to 0. At
        // the other end the slider's range cuts the sum at 300.
        m_delay->setValue(qMax(latency + settings->midi_output_latency_adjust, 0));
    } else {
        m_delay->setEnabled(false);
    }
    m_useMIDITapping->setChecked(settings->midi_output_for_tapping);
    m_btnStartStop->setText(m_startText);
}

void TSettingsTappingDelay::stopMetronome()
{
    // The click slot is a toggle, so without this test a call while the metronome is silent would
    // start it.
    if (isMetronomeRunning())
        on_btnStartStop_clicked();
}

void TSettingsTappingDelay::on_btnStartStop_clicked()
{
    if (m_loading)
        return;
    TAudioSystem *audio = TAudioSystem::instance();
    // The state must be read before the text is changed, because the text is the state.
    if (!isMetronomeRunning()) {
        m_btnStartStop->setText(m_stopText);
        audio->midiPlay.setTempo(tappingMetronomeTempo);
        audio->midiPlay.playMetronome(tappingMetronomeNote, tappingMetronomeNote);
    } else {
        m_btnStartStop->setText(m_startText);
        audio->midiPlay.stopNotes();
        audio->resetPlayerDefaults();
    }
}

void TSettingsTappingDelay::on_btnReset_clicked()
{
    // Works through the slider's signal: with latency 40 and the slider at 70, moving it to 40
    // makes on_delay_valueChanged store 40 - 40 = 0. If the slider is already there, no signal
    // comes and the settings stay as they are.
    m_delay->setValue(currentLatencyMs());
}

void TSettingsTappingDelay::on_delay_valueChanged()
{
    if (m_loading)
        return;
    TProgramSettings *settings = TProgramSettings::instance();
    // The reverse of the sum in loadSettings: slider 20 with latency 40 stores -20, and loading
    // gives 40 - 20 = 20 again. This holds as long as the open output is the one that loadSettings
    // picks.
    settings->midi_output_latency_adjust = m_delay->value() - currentLatencyMs();
}

void TSettingsTappingDelay::on_useMIDITapping_clicked()
{
    if (m_loading)
        return;
    TProgramSettings::instance()->midi_output_for_tapping = m_useMIDITapping->isChecked();
}

void TSettingsTappingDelay::metronomeSlot()
{
    // The slider is read anew for each beat, so a change shows from the next one without a
    // restart. With this as the receiver, a pending timer is dropped when the form is destroyed.
    QTimer::singleShot(m_delay->value(), this, &TSettingsTappingDelay::flashOn);
}

void TSettingsTappingDelay::flashOn()
{
    m_indicator->setStyleSheet(QLatin1String(settingsIndicatorLitStyle));
    // At the longest setting the indicator goes dark about 300 + 100 = 400 ms after the beat was
    // reported.
    QTimer::singleShot(tappingFlashMs, this, &TSettingsTappingDelay::flashOff);
}

void TSettingsTappingDelay::flashOff()
{
    m_indicator->setStyleSheet(QString());
}
