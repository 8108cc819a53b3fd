/*
 * Builds the sound settings form and moves its values between the controls, the program settings
 * and the audio and MIDI devices. The constructor fills the controls while the slots are held off,
 * and the first showing queues the opening of the devices. After that, changes go straight into
 * the shared TProgramSettings instance or reopen a device, with note input stopped before and
 * restarted after. Closing stores the settings and opens the audio devices again for the parent
 * window. The form is reached through a registered administration key or, without an owner,
 * through the hook for drill forms.
 */
#include "admin/frmadminsoundpic.h"

#include "admin/adminformkorvel.h"
#include "admin/emphasisexamples.h"
#include "admin/admincaptionrow.h"
#include "admin/registeredadmin.h"
#include "admin/settingsrowsave.h"
#include "core/closebuttonbox.h"
#include "core/helpsystem.h"
#include "core/korvelform.h"
#include "data/content/contentstoreselection.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "drill/form/soundsettingshook.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "sound/midi/midisystem.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "student/settingsmidiin.h"
#include "student/settingsmidiout.h"
#include "student/settingstappingdelay.h"
#include "student/settingswaveoptions.h"
#include "theory/midifile/smf.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int adminSoundPicRegistration = 0;
constexpr int adminSoundPicMinWidth = 600;
// The emphasis sliders: the three that stress beats reach 44, the chord
// emphasis lowers or raises the bass by up to 32.
constexpr int emphasisSliderMaximum = 44;
// The chord slider runs from the negative of this value to the value itself, so 0 lies in its
// middle; the other three sliders start at 0.
constexpr int chordEmphasisLimit = 32;
constexpr int emphasisPageStep = 2;
constexpr int emphasisTickInterval = 4;
constexpr int emphasisSliderMinHeight = 21;
constexpr int emphasisSpacerWidth = 15;
constexpr int emphasisSpacerHeight = 20;
constexpr int headingWeight = 75;

const QString soundHelpPage = QStringLiteral("/admin/sound.html");
// Object names of the tab pages, not their titles. on_adminPage_currentChanged stores them and
// compares them, so they must stay untranslated and differ from one another, while retranslate may
// change the visible titles freely.
const QString outputPageName = QStringLiteral("Output");
const QString inputPageName = QStringLiteral("Input");
const QString emphasisPageName = QStringLiteral("Emphasis");

// Ties the form's key to a factory. create passes on the sub-mode, which the form's constructor
// reads as the tab to show first, and drops the course number, since the form takes none.
class TfrmAdminSoundPicADMIN_SOUND_PIC : public TRegisteredAdmin
{
public:
    TfrmAdminSoundPicADMIN_SOUND_PIC()
        : TRegisteredAdmin(TfrmAdminSoundPic::adminKeySoundPic, adminSoundPicRegistration)
    {
    }

    TAdminForm *create(int subMode, QObject *owner, QWidget *parent, int courseNum) override
    {
        Q_UNUSED(courseNum)
        return new TfrmAdminSoundPic(adminKey, subMode, owner, parent);
    }
};

// Nothing here refers to this object by name. Its constructor, run during static initialisation,
// hands the key to TRegisteredAdmin, so the object has to stay although it looks unreferenced.
TfrmAdminSoundPicADMIN_SOUND_PIC adminSoundPicRegistrationObject;

// A fixed-size dialog with a title bar and only a close button.
constexpr Qt::WindowFlags soundSettingsFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
                                               | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                                               | Qt::WindowCloseButtonHint;

// The sound settings of a drill form: this form in a dialog of its own.
void openDrillSoundSettings(QWidget *parent)
{
    // The null owner shapes the whole form: studentOrNoOwner answers true, so the student's view
    // is shown, and saveSettings leaves out the settings row. Mode 0 keeps the Playback tab in
    // front.
    auto *page = new TfrmAdminSoundPic(0, 0, nullptr, nullptr);
    // The parent may go while the dialog is up and take it along.
    QPointer<TAdminFormKorvel> dialog = new TAdminFormKorvel(page, parent, soundSettingsFlags);
    // exec runs a nested event loop, so the pointer has to be tested again after it returns. A
    // plain pointer would still look valid once the dialog had been deleted; the QPointer reads as
    // null.
    dialog->exec();
    if (dialog) {
        dialog->hide();
        dialog->deleteLater();
    }
}

void installDrillSoundSettings()
{
    TSoundSettingsHook::install(openDrillSoundSettings);
}

QLabel *emphasisHeading(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    font.setWeight(headingWeight);
    label->setFont(font);
    return label;
}

QLabel *wrappedLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QSlider *emphasisSlider(QWidget *parent, const char *name, int minimum, int maximum)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(minimum, maximum);
    slider->setPageStep(emphasisPageStep);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setTickInterval(emphasisTickInterval);
    return slider;
}

QPushButton *testButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    // A dynamic property, not a call that sets a QStyle. Style sheet rules can select on its
    // value.
    button->setProperty("style", QStringLiteral("btnBlankDark"));
    return button;
}

} // namespace

// Runs the function from the QCoreApplication constructor, so the hook is in place before a drill
// form can exist. Widgets can't be created that early; the function only hands over a pointer.
Q_COREAPP_STARTUP_FUNCTION(installDrillSoundSettings)

TfrmAdminSoundPic::TfrmAdminSoundPic(int adminKey, int mode, QObject *owner, QWidget *parent)
    : TAdminForm(adminKey, owner, parent, soundSettingsFlags),
      m_database(QSqlDatabase::database(mainConnectionName, false))
{
    // These two connections are made before the controls are filled, so signals raised by the
    // refresh in fillWaveOutput can already arrive; m_starting makes both slots ignore them. The
    // handles are kept for releaseDevices.
    TWaveSystem *waves = TWaveSystem::instance();
    m_nameChangeConnection = connect(waves, &TWaveSystem::audioHardwareNameChanged, this,
                                     &TfrmAdminSoundPic::waveDeviceNameChanged);
    m_deviceChangeConnection = connect(waves, &TWaveSystem::waveOutDeviceChanged, this,
                                       &TfrmAdminSoundPic::waveOutDeviceChanged);

    m_loading = true;
    setupUi();
    addCloseButtonBox(this);

    TAudioSystem *audio = TAudioSystem::instance();
    audio->stopAll();
    TMidiSystem *midi = TMidiSystem::instance();
    // Both refreshes come before fillMidiOutput and fillMidiInput, which read the names; the other
    // way round the lists would show the result of an earlier scan.
    midi->refreshInputs();
    midi->refreshOutputs();
    fillMidiOutput();
    fillMidiInput();
    const TProgramSettings *settings = TProgramSettings::instance();
    m_stopMIDIuponInput->setChecked(settings->MIDI_STOP_UPON_INPUT);
    // The box is worded as a refusal, so it shows the opposite of the setting: mic_input true
    // leaves it unchecked. on_useMicInput_clicked inverts it back when storing.
    m_useMicInput->setChecked(!settings->mic_input);
    reloadSliders();
    m_settingsTappingDelay->loadSettings();
    fillWaveOutput();
    m_loading = false;

    // Tab 0 is in front already, so only 1 and 2 need a call; another number, such as 7, leaves
    // Playback showing. The tab signal is not connected yet, so openDevices calls its handler
    // later.
    if (mode == InputTab || mode == EmphasisTab)
        m_adminPage->setCurrentIndex(mode);
    // The library cache is the cloud store's, kept on this computer.
    m_groupLibraryCache->setVisible(settings->cloudMode());
    applyRoleVisibility();

    // Connected only now that the controls hold their values, so the filling and the choice of tab
    // above set off none of these slots. For the check boxes clicked is used, which, unlike
    // toggled, is not sent by setChecked.
    connect(m_adminPage, &QTabWidget::currentChanged, this,
            &TfrmAdminSoundPic::on_adminPage_currentChanged);
    connect(m_btnHelp, &QToolButton::clicked, this, &TfrmAdminSoundPic::on_btnHelp_clicked);
    connect(m_btnClearLibraryCache, &QPushButton::clicked, this,
            &TfrmAdminSoundPic::on_btnClearLibraryCache_clicked);
    connect(m_settingsMIDIOut, &TSettingsMIDIOut::midiOutputDeviceList_currentIndexChanged, this,
            &TfrmAdminSoundPic::on_settingsMIDIOut_midiOutputDeviceList_currentIndexChanged);
    connect(m_settingsMIDIIn, &TSettingsMIDIIn::useMIDIInput_clicked, this,
            &TfrmAdminSoundPic::on_settingsMIDIIn_useMIDIInput_clicked);
    connect(m_settingsMIDIIn, &TSettingsMIDIIn::midiInputDeviceList_currentIndexChanged, this,
            &TfrmAdminSoundPic::on_settingsMIDIIn_midiInputDeviceList_currentIndexChanged);
    connect(m_stopMIDIuponInput, &QCheckBox::clicked, this,
            &TfrmAdminSoundPic::on_stopMIDIuponInput_clicked);
    connect(m_useMicInput, &QCheckBox::clicked, this, &TfrmAdminSoundPic::on_useMicInput_clicked);
    connect(m_rhythmScale, &QSlider::valueChanged, this,
            &TfrmAdminSoundPic::on_rhythmScale_valueChanged);
    connect(m_metronomeScale, &QSlider::valueChanged, this,
            &TfrmAdminSoundPic::on_metronomeScale_valueChanged);
    connect(m_chordScale, &QSlider::valueChanged, this,
            &TfrmAdminSoundPic::on_chordScale_valueChanged);
    connect(m_melodyScale, &QSlider::valueChanged, this,
            &TfrmAdminSoundPic::on_melodyScale_valueChanged);
    connect(m_btnPlayTestRhythm, &QPushButton::clicked, this,
            &TfrmAdminSoundPic::on_btnPlayTestRhythm_clicked);
    connect(m_btnPlayTestChord, &QPushButton::clicked, this,
            &TfrmAdminSoundPic::on_btnPlayTestChord_clicked);
    connect(m_btnPlayTestMelody, &QPushButton::clicked, this,
            &TfrmAdminSoundPic::on_btnPlayTestMelody_clicked);

    // Cleared last, when the controls exist and are filled, because the tab handler and the device
    // slots use them without testing for null.
    m_starting = false;
}

void TfrmAdminSoundPic::showEvent(QShowEvent *event)
{
    TAdminForm::showEvent(event);
    // A form can be shown again after being hidden, and the flag keeps the devices from being
    // opened each time. It is set before the timer fires, so two showings in quick succession
    // queue a single opening.
    if (m_devicesOpened)
        return;
    m_devicesOpened = true;
    // Queued, so that a box telling of a device that failed opens over the
    // form on the screen, not over a window not yet shown.
    QTimer::singleShot(0, this, &TfrmAdminSoundPic::openDevices);
}

void TfrmAdminSoundPic::openDevices()
{
    // Gone from the screen before this came: the next showing opens them.
    if (!isVisible()) {
        m_devicesOpened = false;
        return;
    }
    TAudioSystem::instance()->openMidiOutput(this,
                                             TAudioSystem::OutputOpening::InSoundSettings);
    // The output may bring its own metronome and chord emphasis.
    reloadSliders();
    // Called by hand because the tab chosen in the constructor sent no signal to this slot. The
    // call sets m_currentPage and, on the Input tab, opens the devices and starts listening.
    // Without it noteOn would compare against an empty page name and the indicator would stay
    // dark.
    on_adminPage_currentChanged(m_adminPage->currentIndex());
}

void TfrmAdminSoundPic::setupUi()
{
    setObjectName(QStringLiteral("frmAdminSoundPic"));
    setMinimumWidth(adminSoundPicMinWidth);
    setStyleSheet(QStringLiteral("#btnClearLibraryCache {min-width: 120px }\n"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_4"));

    const TAdminCaptionRow top(this, "horizontalLayoutTop");
    m_windowCaption = top.caption();
    m_btnHelp = top.helpButton();
    grid->addLayout(top.layout(), 0, 0);

    m_adminPage = new QTabWidget(this);
    m_adminPage->setObjectName(QStringLiteral("adminPage"));
    // The pages must be added in the order of the Tab enum, whose values serve as tab indexes in
    // the constructor and in retranslate. The titles stay empty until retranslate sets them.
    m_adminPage->addTab(buildPlaybackPage(), QString());
    m_adminPage->addTab(buildInputPage(), QString());
    m_adminPage->addTab(buildEmphasisPage(), QString());
    grid->addWidget(m_adminPage, 1, 0);
    // setTabOrder needs both widgets to exist, so the chain follows the three build calls. It
    // crosses the pages: from the MIDI output through the emphasis controls to the microphone box.
    // A new control belongs between two neighbours, with both links adjusted.
    setTabOrder(m_adminPage, m_settingsMIDIOut);
    setTabOrder(m_settingsMIDIOut, m_rhythmScale);
    setTabOrder(m_rhythmScale, m_metronomeScale);
    setTabOrder(m_metronomeScale, m_btnPlayTestRhythm);
    setTabOrder(m_btnPlayTestRhythm, m_chordScale);
    setTabOrder(m_chordScale, m_btnPlayTestChord);
    setTabOrder(m_btnPlayTestChord, m_melodyScale);
    setTabOrder(m_melodyScale, m_btnPlayTestMelody);
    setTabOrder(m_btnPlayTestMelody, m_useMicInput);
    // retranslate writes to widgets of all three pages without null tests, so it can run only
    // after they have been built.
    retranslate();
}

// Creates the widgets without texts or values: the texts come from retranslate, the values from
// fillWaveOutput and fillMidiOutput. Qt parentage owns the widgets, so the members are plain
// pointers that the form never deletes itself.
QWidget *TfrmAdminSoundPic::buildPlaybackPage()
{
    m_outputPage = new QWidget(m_adminPage);
    m_outputPage->setObjectName(outputPageName);
    auto *layout = new QVBoxLayout(m_outputPage);
    layout->setObjectName(QStringLiteral("verticalLayout_5"));
    m_settingsWaveOptions = new TSettingsWaveOptions(m_outputPage);
    m_settingsWaveOptions->setObjectName(QStringLiteral("settingsWaveOptions"));
    m_settingsMIDIOut = new TSettingsMIDIOut(m_outputPage);
    m_settingsMIDIOut->setObjectName(QStringLiteral("settingsMIDIOut"));
    m_groupLibraryCache = new QGroupBox(m_outputPage);
    m_groupLibraryCache->setObjectName(QStringLiteral("groupLibraryCache"));
    auto *cache = new QHBoxLayout(m_groupLibraryCache);
    m_btnClearLibraryCache = new QPushButton(m_groupLibraryCache);
    m_btnClearLibraryCache->setObjectName(QStringLiteral("btnClearLibraryCache"));
    m_btnClearLibraryCache->setProperty("style", QStringLiteral("btnBlankDark"));
    // The stretches on both sides keep the button centred at its own width.
    cache->addStretch();
    cache->addWidget(m_btnClearLibraryCache);
    cache->addStretch();
    layout->addWidget(m_settingsWaveOptions);
    layout->addWidget(m_settingsMIDIOut);
    layout->addWidget(m_groupLibraryCache);
    layout->addStretch();
    return m_outputPage;
}

QWidget *TfrmAdminSoundPic::buildInputPage()
{
    m_inputPage = new QWidget(m_adminPage);
    m_inputPage->setObjectName(inputPageName);
    auto *layout = new QVBoxLayout(m_inputPage);
    layout->setObjectName(QStringLiteral("verticalLayout_4"));
    m_settingsMIDIIn = new TSettingsMIDIIn(m_inputPage);
    m_settingsMIDIIn->setObjectName(QStringLiteral("settingsMIDIIn"));
    // Both check boxes sit in this one group, so applyRoleVisibility hides them from a student
    // with a single call. An option added to the group later is hidden along with them.
    m_groupMIDIQuestionOptions = new QGroupBox(m_inputPage);
    m_groupMIDIQuestionOptions->setObjectName(QStringLiteral("groupMIDIQuestionOptions"));
    auto *options = new QVBoxLayout(m_groupMIDIQuestionOptions);
    m_useMicInput = new QCheckBox(m_groupMIDIQuestionOptions);
    m_useMicInput->setObjectName(QStringLiteral("useMicInput"));
    m_stopMIDIuponInput = new QCheckBox(m_groupMIDIQuestionOptions);
    m_stopMIDIuponInput->setObjectName(QStringLiteral("stopMIDIuponInput"));
    options->addWidget(m_useMicInput);
    options->addWidget(m_stopMIDIuponInput);
    m_settingsTappingDelay = new TSettingsTappingDelay(m_inputPage);
    m_settingsTappingDelay->setObjectName(QStringLiteral("settingsTappingDelay"));
    layout->addWidget(m_settingsMIDIIn);
    layout->addWidget(m_groupMIDIQuestionOptions);
    layout->addWidget(m_settingsTappingDelay);
    layout->addStretch();
    return m_inputPage;
}

// Lays out the page in one grid of four columns, with the explanations on the left and the test
// buttons in column 3. Rhythm takes rows 0 to 2, chords rows 3 and 4, melodies rows 5 and 6, so a
// row inserted in one section shifts the row numbers of those below.
QWidget *TfrmAdminSoundPic::buildEmphasisPage()
{
    m_emphasisPage = new QWidget(m_adminPage);
    m_emphasisPage->setObjectName(emphasisPageName);
    auto *pageLayout = new QVBoxLayout(m_emphasisPage);
    auto *frame = new QFrame(m_emphasisPage);
    frame->setObjectName(QStringLiteral("frame"));
    pageLayout->addWidget(frame);
    pageLayout->addStretch();
    auto *grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("gridLayout"));

    m_rhythmHeading = emphasisHeading(frame, "label_2");
    m_rhythmText = wrappedLabel(frame, "Label6");
    // An empty widget in column 1 that keeps the rhythm text at least 15 pixels away from the
    // metronome slider.
    auto *spacer = new QWidget(frame);
    spacer->setObjectName(QStringLiteral("spacerWidget"));
    spacer->setMinimumSize(emphasisSpacerWidth, emphasisSpacerHeight);
    m_metronomeLabel = new QLabel(frame);
    m_metronomeLabel->setObjectName(QStringLiteral("Label9"));
    m_metronomeScale = emphasisSlider(frame, "metronomeScale", 0, emphasisSliderMaximum);
    m_metronomeScale->setMinimumHeight(emphasisSliderMinHeight);
    m_majorBeatsLabel = new QLabel(frame);
    m_majorBeatsLabel->setObjectName(QStringLiteral("Label8"));
    m_rhythmScale = emphasisSlider(frame, "rhythmScale", 0, emphasisSliderMaximum);
    m_rhythmScale->setMinimumHeight(emphasisSliderMinHeight);
    m_btnPlayTestRhythm = testButton(frame, "btnPlayTestRhythm");
    auto *metronome = new QVBoxLayout;
    metronome->addWidget(m_metronomeLabel);
    metronome->addWidget(m_metronomeScale);
    auto *majorBeats = new QVBoxLayout;
    majorBeats->addWidget(m_majorBeatsLabel);
    majorBeats->addWidget(m_rhythmScale);
    grid->addWidget(m_rhythmHeading, 0, 0);
    grid->addWidget(m_rhythmText, 1, 0);
    grid->addWidget(spacer, 1, 1);
    grid->addLayout(metronome, 1, 2);
    grid->addLayout(majorBeats, 1, 3);
    grid->addWidget(m_btnPlayTestRhythm, 2, 3);

    m_chordsHeading = emphasisHeading(frame, "label");
    m_chordsText = wrappedLabel(frame, "Label7");
    m_chordScale = emphasisSlider(frame, "chordScale", -chordEmphasisLimit, chordEmphasisLimit);
    m_btnPlayTestChord = testButton(frame, "btnPlayTestChord");
    auto *chords = new QVBoxLayout;
    chords->addWidget(m_chordScale);
    chords->addWidget(m_btnPlayTestChord);
    grid->addWidget(m_chordsHeading, 3, 0);
    // Spans columns 0 to 2, as this section has one slider where rhythm has two side by side.
    grid->addWidget(m_chordsText, 4, 0, 1, 3);
    grid->addLayout(chords, 4, 3);

    m_melodiesHeading = emphasisHeading(frame, "label_3");
    m_melodiesText = wrappedLabel(frame, "Label2");
    m_melodyScale = emphasisSlider(frame, "melodyScale", 0, emphasisSliderMaximum);
    m_btnPlayTestMelody = testButton(frame, "btnPlayTestMelody");
    auto *melodies = new QVBoxLayout;
    melodies->addWidget(m_melodyScale);
    melodies->addWidget(m_btnPlayTestMelody);
    grid->addWidget(m_melodiesHeading, 5, 0);
    grid->addWidget(m_melodiesText, 6, 0, 1, 3);
    grid->addLayout(melodies, 6, 3);
    // Column 0 alone has a stretch factor, so extra width goes to the explanations and not to the
    // sliders.
    grid->setColumnStretch(0, 1);
    return m_emphasisPage;
}

void TfrmAdminSoundPic::retranslate()
{
    // The visible heading is the caption label inside the form; the window title holds just a
    // blank.
    setWindowTitle(QStringLiteral(" "));
    m_windowCaption->setText(tr("Sound Settings"));
    m_btnHelp->setToolTip(tr("Help"));
    m_adminPage->setTabText(PlaybackTab, tr("Playback"));
    m_adminPage->setTabText(InputTab, tr("Input"));
    m_adminPage->setTabText(EmphasisTab, tr("Emphasis"));
    m_groupLibraryCache->setTitle(tr("Library Cache"));
    m_btnClearLibraryCache->setText(tr("Clear Library Cache"));
    m_groupMIDIQuestionOptions->setTitle(tr("Input Options"));
    m_useMicInput->setText(tr("Disable microphone input"));
    m_stopMIDIuponInput->setText(tr("Stop question playback when MIDI Input is detected or "
                                    "onscreen controller is used"));
    m_rhythmHeading->setText(tr("Rhythm"));
    m_rhythmText->setText(tr("Major beats are emphasized.  A metronome may also be played "
                             "before and during questions."));
    m_metronomeLabel->setText(tr("Metronome:"));
    m_majorBeatsLabel->setText(tr("Major beats:"));
    m_chordsHeading->setText(tr("Chords"));
    m_chordsText->setText(tr("The bass line emphasis in chord progressions, advanced chord "
                             "progressions, and cadences can be changed."));
    m_melodiesHeading->setText(tr("Melodies"));
    m_melodiesText->setText(tr("When Melodies are played the major beats are emphasized."));
    for (QPushButton *test : {m_btnPlayTestRhythm, m_btnPlayTestChord, m_btnPlayTestMelody})
        test->setText(tr("Test"));
    m_settingsWaveOptions->retranslate();
    m_settingsMIDIOut->retranslate();
    m_settingsMIDIIn->retranslate();
}

// The device list goes in before a device is selected from it. While MIDI_OUTPUT is false the
// whole panel is disabled, but its values are filled in all the same.
void TfrmAdminSoundPic::fillMidiOutput()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    m_settingsMIDIOut->setDeviceList(TMidiSystem::instance()->outputNames());
    m_settingsMIDIOut->setEnabled(settings->MIDI_OUTPUT);
    m_settingsMIDIOut->setVolume(settings->midi_default_volume);
    m_settingsMIDIOut->selectDevice(settings->midi_output_device);
    m_settingsMIDIOut->setGmReset(settings->midi_gm_reset);
}

void TfrmAdminSoundPic::fillMidiInput()
{
    TProgramSettings *settings = TProgramSettings::instance();
    m_settingsMIDIIn->setDeviceList(TMidiSystem::instance()->inputNames());
    // Without an input device the shared setting itself is turned off, not just its display, so
    // startNoteInput won't listen either. This must precede setUseMIDIInput below, which passes on
    // the result: with 0 devices and a stored true, the panel is given false.
    const bool hasDevices = m_settingsMIDIIn->deviceCount() > 0;
    m_settingsMIDIIn->setUseMIDIInputEnabled(hasDevices);
    if (hasDevices)
        m_settingsMIDIIn->selectDeviceFromSettings();
    else
        settings->MIDI_INPUT = false;
    m_settingsMIDIIn->setUseMIDIInput(settings->MIDI_INPUT);
    m_settingsMIDIIn->setMidiThrough(settings->MIDI_THROUGH);
}

void TfrmAdminSoundPic::fillWaveOutput()
{
    TWaveSystem *waves = TWaveSystem::instance();
    // Comes first because outputDeviceNames is read from the wave system further down. The device
    // in use is selected last, once the list is in place.
    waves->refreshOutputDevices();
    m_settingsWaveOptions->loadSettings();
    m_settingsWaveOptions->setDeviceList(waves->outputDeviceNames);
    m_settingsWaveOptions->selectDevice(TProgramSettings::instance()->waveOutputDeviceInUse);
}

void TfrmAdminSoundPic::reloadSliders()
{
    // The old value is restored instead of simply clearing the flag, because the constructor calls
    // this inside its own loading stretch, which must not end here.
    const bool wasLoading = m_loading;
    m_loading = true;
    const TProgramSettings *settings = TProgramSettings::instance();
    // QSlider bounds a value to its range: a stored 50 puts this slider at 44. As m_loading is
    // set, the slot does not write the 44 back, and the setting stays 50 until the user moves the
    // slider. In the same way a chord value of -40 shows as -32.
    m_rhythmScale->setValue(settings->midi_emph_rhy);
    m_metronomeScale->setValue(settings->midi_emph_met);
    m_chordScale->setValue(settings->midi_emph_cho);
    m_melodyScale->setValue(settings->midi_emph_mel);
    m_loading = wasLoading;
}

bool TfrmAdminSoundPic::studentOrNoOwner() const
{
    // The cast gives null both for a null owner and for one that is not a TAppSession, and either
    // counts as the student's view. With a session the answer is true only for a current user who
    // is not deleted and has Student access.
    const auto *session = qobject_cast<const TAppSession *>(owner());
    if (!session)
        return true;
    const QSharedPointer<TUser> user = session->currentUser();
    return user && !user->deleted && user->USER_ACCESS == TUser::Student;
}

// Called once, from the constructor, so an open form keeps the view it started with even if the
// session's user changes.
void TfrmAdminSoundPic::applyRoleVisibility()
{
    const bool student = studentOrNoOwner();
    m_settingsMIDIIn->setMidiThroughVisible(!student);
    m_groupMIDIQuestionOptions->setVisible(!student);
    // The one choice here that does not depend on the role alone: a student sees the sound effects
    // when CLOUD_CAN_CHANGE_SOUNDS is true, and everyone else sees them whatever its value.
    m_settingsWaveOptions->setSoundEffectsVisible(
        !student || TProgramSettings::instance()->CLOUD_CAN_CHANGE_SOUNDS);
    m_settingsWaveOptions->setStudentOverrideVisible(!student);
}

// May be called repeatedly: disconnecting an empty or already cut handle does nothing. A handle
// tests false after the disconnect, which is what startNoteInput checks before it connects again.
void TfrmAdminSoundPic::stopNoteInput()
{
    TAudioSystem *audio = TAudioSystem::instance();
    audio->stopListening(false);
    audio->midiHub.setMidiInputListening(false);
    disconnect(m_noteOnConnection);
    disconnect(m_noteOffConnection);
}

// Testing the handles keeps a second call from connecting twice, which would run the slots two
// times for one note. Listening follows the setting: with MIDI_INPUT false the slots are
// connected, but the hub is told not to listen.
void TfrmAdminSoundPic::startNoteInput()
{
    TAudioSystem *audio = TAudioSystem::instance();
    if (!m_noteOnConnection)
        m_noteOnConnection =
            connect(&audio->midiHub, &TMidiHub::noteOn, this, &TfrmAdminSoundPic::noteOn);
    if (!m_noteOffConnection)
        m_noteOffConnection =
            connect(&audio->midiHub, &TMidiHub::noteOff, this, &TfrmAdminSoundPic::noteOff);
    audio->midiHub.setMidiInputListening(TProgramSettings::instance()->MIDI_INPUT);
}

// Leaves the old page before entering the new one. The metronome, note input and indicator are
// reset for whichever tab comes up; only the Input tab goes on to reopen the devices and listen.
void TfrmAdminSoundPic::on_adminPage_currentChanged(int index)
{
    if (m_starting)
        return;
    m_settingsTappingDelay->stopMetronome();
    // widget returns null for an index without a page, such as -1. The stored name is then empty
    // and matches no page.
    const QWidget *page = m_adminPage->widget(index);
    m_currentPage = page ? page->objectName() : QString();
    stopNoteInput();
    m_settingsMIDIIn->setIndicator(false);
    if (m_currentPage != inputPageName)
        return;
    TAudioSystem *audio = TAudioSystem::instance();
    {
        // The braces bound the life of this object: its destructor runs when the devices have been
        // reopened and before startNoteInput.
        const TLongRunningTask task(true, this, tr("Refreshing input devices"), true,
                                    TProgressForm::HourglassAnimation, 0);
        audio->suspendDevices();
        audio->openAudioDevices(this);
    }
    startNoteInput();
    m_settingsTappingDelay->loadSettings();
}

void TfrmAdminSoundPic::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(soundHelpPage, QString());
}

void TfrmAdminSoundPic::on_btnClearLibraryCache_clicked()
{
    if (!question(tr("Are you sure you wish to clear your library cache?\n\nYou should only do "
                     "this if you need to recover some disk space.  Any items required in the "
                     "future will be downloaded again."),
                  QMessageBox::No))
        return;
    clearLibraryCache();
}

void TfrmAdminSoundPic::on_settingsMIDIOut_midiOutputDeviceList_currentIndexChanged()
{
    if (m_starting)
        return;
    // Note input is off while the output is being replaced. The order matters at the end too:
    // openMidiOutput may change the emphasis settings, so the sliders are reloaded only after it.
    stopNoteInput();
    TAudioSystem::instance()->openMidiOutput(this,
                                             TAudioSystem::OutputOpening::InSoundSettings);
    // A newly chosen output brings its own metronome and chord emphasis.
    reloadSliders();
    startNoteInput();
}

// Switching the input on or off takes the same path as choosing another device: reopen, then
// listen according to MIDI_INPUT. The checked argument is therefore not needed.
void TfrmAdminSoundPic::on_settingsMIDIIn_useMIDIInput_clicked(bool checked)
{
    Q_UNUSED(checked)
    on_settingsMIDIIn_midiInputDeviceList_currentIndexChanged();
}

void TfrmAdminSoundPic::on_settingsMIDIIn_midiInputDeviceList_currentIndexChanged()
{
    if (m_starting)
        return;
    stopNoteInput();
    TAudioSystem::instance()->openMidiInput(this);
    startNoteInput();
}

void TfrmAdminSoundPic::on_stopMIDIuponInput_clicked()
{
    if (m_loading)
        return;
    TProgramSettings *settings = TProgramSettings::instance();
    settings->MIDI_STOP_UPON_INPUT = m_stopMIDIuponInput->isChecked();
    settings->databaseSettingsChanged = true;
    // The hub has a member of its own for this choice; without this line it would keep the old
    // value after the click.
    TAudioSystem::instance()->midiHub.stopPlaybackOnInput = settings->MIDI_STOP_UPON_INPUT;
}

void TfrmAdminSoundPic::on_useMicInput_clicked()
{
    if (m_loading)
        return;
    TProgramSettings::instance()->mic_input = !m_useMicInput->isChecked();
}

// Lights the indicator, and noteOff puts it out, under the same two tests. The page is checked
// because changing the MIDI output starts listening while the Playback tab is in front. The source
// is checked because the hub also tells of notes that did not come from the MIDI input.
void TfrmAdminSoundPic::noteOn()
{
    if (m_currentPage == inputPageName
        && TAudioSystem::instance()->midiHub.lastNoteOnSource == TMidiHub::MidiInputSource)
        m_settingsMIDIIn->setIndicator(true);
}

void TfrmAdminSoundPic::noteOff()
{
    if (m_currentPage == inputPageName
        && TAudioSystem::instance()->midiHub.lastNoteOffSource == TMidiHub::MidiInputSource)
        m_settingsMIDIIn->setIndicator(false);
}

// The four slider slots differ only in the setting they write. The value arrives within the
// slider's range and stays in memory until closeEvent has the settings saved.
void TfrmAdminSoundPic::on_rhythmScale_valueChanged(int value)
{
    if (!m_loading)
        TProgramSettings::instance()->midi_emph_rhy = value;
}

void TfrmAdminSoundPic::on_metronomeScale_valueChanged(int value)
{
    if (!m_loading)
        TProgramSettings::instance()->midi_emph_met = value;
}

void TfrmAdminSoundPic::on_chordScale_valueChanged(int value)
{
    if (!m_loading)
        TProgramSettings::instance()->midi_emph_cho = value;
}

void TfrmAdminSoundPic::on_melodyScale_valueChanged(int value)
{
    if (!m_loading)
        TProgramSettings::instance()->midi_emph_mel = value;
}

// The examples play what they made even when a generator gave up early.
void TfrmAdminSoundPic::on_btnPlayTestRhythm_clicked()
{
    TAudioSystem *audio = TAudioSystem::instance();
    TSMF smf;
    TEmphasisExamples::rhythm(smf);
    // The reset falls between the old playback and the new one, so it does not change the player's
    // defaults under an example that is still sounding.
    audio->midiPlay.stop();
    audio->resetPlayerDefaults();
    audio->midiPlay.playSmf(smf, false, true, 0);
}

void TfrmAdminSoundPic::on_btnPlayTestChord_clicked()
{
    TAudioSystem *audio = TAudioSystem::instance();
    audio->midiPlay.stop();
    TSMF smf;
    // Unlike the other two examples, this one plays only when its generator returns true. After a
    // false the button leaves silence, as earlier playback has already been stopped.
    if (TEmphasisExamples::chords(smf))
        audio->midiPlay.playSmf(smf, true, true, 0);
}

void TfrmAdminSoundPic::on_btnPlayTestMelody_clicked()
{
    TAudioSystem *audio = TAudioSystem::instance();
    TSMF smf;
    TEmphasisExamples::melody(smf);
    audio->midiPlay.stop();
    audio->midiPlay.playSmf(smf, false, true, 0);
}

void TfrmAdminSoundPic::waveDeviceNameChanged(bool isInput, const QString &oldName,
                                              const QString &newName)
{
    // Only a renamed output reaches the panel; with isInput true the call does nothing.
    if (!isInput && !m_starting)
        m_settingsWaveOptions->renameDevice(oldName, newName);
}

// A sound device plugged in or taken away while the form is open.
void TfrmAdminSoundPic::waveOutDeviceChanged()
{
    if (m_starting)
        return;
    // The list is replaced as a whole, so the device in use is selected again afterwards, as in
    // fillWaveOutput. There is no refresh here: the names are those the wave system already holds.
    m_settingsWaveOptions->setDeviceList(TWaveSystem::instance()->outputDeviceNames);
    m_settingsWaveOptions->selectDevice(TProgramSettings::instance()->waveOutputDeviceInUse);
}

// A failed save ignores the event, which keeps the window open, and returns before releaseDevices,
// so the form goes on with its connections intact. Playback and the metronome are stopped in
// either case.
void TfrmAdminSoundPic::closeEvent(QCloseEvent *event)
{
    TAudioSystem::instance()->midiPlay.stop();
    m_settingsTappingDelay->stopMetronome();
    if (!saveSettings()) {
        event->ignore();
        return;
    }
    releaseDevices();
    TAdminForm::closeEvent(event);
}

// The result depends on the settings row alone. An ini file that can't be written brings up an
// error box, but the remaining steps still run and the form may close.
bool TfrmAdminSoundPic::saveSettings()
{
    TProgramSettings *settings = TProgramSettings::instance();
    if (!settings->writeIni()) {
        showError(tr("%1 can't save your changes.\n\nPlease ensure that you can write to the "
                     "ini file, shown below.  (This generally means having Administrator "
                     "access on your local machine, but only when making changes to "
                     "settings.)")
                          .arg(settings->appName())
                      + QStringLiteral("\n\n") + settings->userIniFilePath());
    }
    // A student's own choice of sounds, where the school lets students
    // choose.
    if (settings->userMayChangeSounds())
        settings->writeCloudSettings(true);
    // The dialog of a drill form ends here with success, having no session whose row could be
    // written. The ini file and, where allowed, the cloud settings have been handled by then.
    if (!owner())
        return true;
    return saveSettingsRow(*this, owner(), tr("Unable to save sound details."),
                           tr("Unable to commit sound details."), tr("Save changes"));
}

// The devices stay open for the rest of the program, their boxes over the
// window the form was opened from.
void TfrmAdminSoundPic::releaseDevices()
{
    // The connections are cut before the devices are opened again, so signals raised by the
    // opening no longer reach the slots of a form that is closing.
    stopNoteInput();
    disconnect(m_nameChangeConnection);
    disconnect(m_deviceChangeConnection);
    TAudioSystem::instance()->openAudioDevices(parentWidget());
}
