/*
 * Builds a wizard of up to three pages, fills their widgets from the shared TProgramSettings and,
 * in accept, stores the outcome. The constructor creates the widgets first, loads them, then
 * removes the pages that this start does not need. From then on accept tells by the presence of
 * the user page whether an account has to be created. Texts come in two layers, so setTextsInCode
 * has to follow each retranslateUi, and the size is fitted once the texts are in place. Each
 * failed write shows an error and ends the wizard through QWizard::reject.
 */
#include "app/setupwizard.h"

#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "core/messageroutines.h"
#include "data/db/dbtransaction.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "sound/midi/midisystem.h"
#include "student/edituser.h"
#include "student/settingsharmony.h"
#include "student/settingslanguage.h"
#include "student/settingsnotenames.h"
#include "student/settingswaveoptions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// CustomizeWindowHint turns off the default frame hints, so just the title and the maximize button
// listed here are asked for and no close button.
constexpr Qt::WindowFlags setupWizardFlags = Qt::Dialog | Qt::WindowTitleHint
    | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint;
const char *const setupWizardFormContext = "frmSetupWizard";
constexpr int setupWizardDesignWidth = 500;
constexpr int setupWizardDesignHeight = 360;
// The starting width goes into fitSizeToPages unscaled, while the two extras below are multiplied
// by pixelScale.
constexpr int setupWizardStartWidth = 600;
constexpr int setupWizardExtraWidth = 40;
constexpr int setupWizardExtraHeight = 190;
// SECURITY_LEVEL that asks for a login at every start.
constexpr int setupWizardLoginRequired = 2;

// The texts of the form, filed for translation under its context.
struct TSetupWizardTexts
{
    // Gives the struct its own static tr() with the context frmSetupWizard. Plain tr() inside
    // TSetupWizard looks under that class's context instead, so moving a text from one to the
    // other loses its translation.
    Q_DECLARE_TR_FUNCTIONS(frmSetupWizard)
};

// Expands vertically to take up the spare height of a page. The layout that receives the item owns
// it.
QSpacerItem *setupWizardSpacer()
{
    return new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// -1 when the page is no longer part of the wizard.
int setupWizardPageId(const QWizard *wizard, const QWizardPage *wizardPage)
{
    for (int id : wizard->pageIds()) {
        // Pages are compared by pointer because addPage chose their ids and nobody kept them.
        if (wizard->page(id) == wizardPage)
            return id;
    }
    return -1;
}

QLabel *setupWizardInstructions(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}
}

// Needs a session, which is dereferenced at once. The wave system may be null, and every use of it
// below is guarded.
TSetupWizard::TSetupWizard(TAppSession *session, QWidget *parent)
    : QWizard(parent, setupWizardFlags),
      m_windowFlagsHelper(this, setupWizardFlags),
      m_syllabi(session->syllabi()),
      m_database(session->database()),
      m_midiSystem(TMidiSystem::instance()),
      m_waveSystem(TWaveSystem::instance())
{
    TProgramSettings *settings = TProgramSettings::instance();
    // Must come before the rest of the body, which dereferences the page widgets created there.
    setupUi();
    connect(this, &QWizard::currentIdChanged, this, &TSetupWizard::currentIdChanged);
    setOption(QWizard::NoCancelButton, true);
    setWindowTitle(tr("%1 Setup").arg(settings->appName()));
    setModal(true);

    m_settingsLanguage->fillLanguages();
    m_settingsLanguage->selectLanguage(settings->LANG_CURRENT);

    m_settingsWaveOptions->loadSettings();
    m_settingsWaveOptions->setSoundEffectsVisible(false);
    if (m_waveSystem) {
        // The device lists are refreshed before their names and default indexes are read below.
        m_waveSystem->refreshOutputDevices();
        m_waveSystem->refreshInputDevices();
        m_settingsWaveOptions->setDeviceList(m_waveSystem->outputDeviceNames);
    }
    // With no wave system the index is -1, so the range test below stops at its first condition
    // and never dereferences the null pointer.
    const int defaultOutput = m_waveSystem ? m_waveSystem->defaultOutputIndex : -1;
    // A stored device name wins. An empty one is replaced by the default device, provided its
    // index fits the list: index 2 with two names fails 2 < 2 and leaves the setting empty.
    if (!settings->wave_output_device.isEmpty()) {
        m_settingsWaveOptions->selectDevice(settings->wave_output_device);
    } else if (defaultOutput >= 0 && defaultOutput < m_waveSystem->outputDeviceNames.size()) {
        settings->wave_output_device = m_waveSystem->outputDeviceNames.at(defaultOutput);
        // Marks the settings row as changed, so that accept stores the device even if the user
        // touches nothing on the sound page.
        settings->databaseSettingsChanged = true;
        m_settingsWaveOptions->selectDevice(settings->wave_output_device);
    }
    settings->waveOutputDeviceInUse = settings->wave_output_device;

    const int defaultInput = m_waveSystem ? m_waveSystem->defaultInputIndex : -1;
    if (defaultInput >= 0 && defaultInput < m_waveSystem->inputDeviceNames.size()
        && settings->defaultMicInputDevice.isEmpty()) {
        // As with the output device, the default is taken just when no microphone is stored, and
        // the choice is marked for saving.
        settings->defaultMicInputDevice = m_waveSystem->inputDeviceNames.at(defaultInput);
        settings->databaseSettingsChanged = true;
    }
    // Runs in both cases, so the microphone in use follows the stored default, old or new, and
    // stays empty when there is neither.
    settings->mic_input_device = settings->defaultMicInputDevice;

    m_settingsNoteNames->loadValues(settings->LANG_RHYTHM, settings->LANG_GERMAN_NOTATION);
    m_settingsHarmony->setValue(settings->LANG_CHOPRO);
    // Connected after both selectLanguage and loadValues, so a signal sent while the stored
    // language was being selected cannot overwrite the loaded notation setting.
    connect(m_settingsLanguage, &TSettingsLanguage::setGermanNotation, m_settingsNoteNames,
            &TSettingsNoteNames::setGermanNotation);

    // A blank user to start the page with. The account that gets stored is another TUser, which
    // accept fills from the page.
    TUser user;
    m_editUser->setFormType(TEditUser::eufSetupWizard);
    m_editUser->loadLists(m_database);
    m_editUser->setUser(&user, true, 0, false);

    setTextsInCode();

    TTaskResult ignored;
    if (TUser::userCount(ignored, m_database) > 0)
        removePage(setupWizardPageId(this, m_pageUser));
    // In cloud mode the sound page alone remains. The user page may already be gone here, in which
    // case its id is -1. Removing a page does not delete it, so the member pointers stay valid and
    // changeEvent can still retranslate its widgets.
    if (settings->cloudMode()) {
        removePage(setupWizardPageId(this, m_pageUser));
        removePage(setupWizardPageId(this, m_pageLanguageTerminology));
    }
    TAudioSystem::instance()->openAudioDevices(nullptr);
}

TSetupWizard::~TSetupWizard() = default;

// Creates the pages in the order in which they are shown, since addPage hands out ascending ids
// and Next follows them. Every widget has a parent that deletes it, which is why the destructor
// has nothing to do.
void TSetupWizard::setupUi()
{
    setObjectName(QLatin1String(setupWizardFormContext));
    // A provisional size; showEvent replaces it through fitSizeToPages.
    resize(setupWizardDesignWidth, setupWizardDesignHeight);
    setWizardStyle(QWizard::ClassicStyle);

    m_pageLanguageTerminology = new QWizardPage(this);
    m_pageLanguageTerminology->setObjectName(QStringLiteral("wizardPageLanguageTerminology"));
    auto *languageLayout = new QVBoxLayout(m_pageLanguageTerminology);
    m_grpBoxLanguage = new QGroupBox(m_pageLanguageTerminology);
    m_grpBoxLanguage->setObjectName(QStringLiteral("grpBoxLanguage"));
    auto *languageBox = new QVBoxLayout(m_grpBoxLanguage);
    m_settingsLanguage = new TSettingsLanguage(m_grpBoxLanguage);
    m_settingsLanguage->setObjectName(QStringLiteral("settingsLanguage"));
    languageBox->addWidget(m_settingsLanguage);
    languageBox->addItem(setupWizardSpacer());
    m_grpTerminology = new QGroupBox(m_pageLanguageTerminology);
    m_grpTerminology->setObjectName(QStringLiteral("grpTerminology"));
    auto *terminologyBox = new QVBoxLayout(m_grpTerminology);
    m_settingsNoteNames = new TSettingsNoteNames(m_grpTerminology);
    m_settingsNoteNames->setObjectName(QStringLiteral("settingsNoteNames"));
    m_settingsHarmony = new TSettingsHarmony(m_grpTerminology);
    m_settingsHarmony->setObjectName(QStringLiteral("settingsHarmony"));
    terminologyBox->addWidget(m_settingsNoteNames);
    terminologyBox->addWidget(m_settingsHarmony);
    terminologyBox->addItem(setupWizardSpacer());
    languageLayout->addWidget(m_grpBoxLanguage);
    languageLayout->addWidget(m_grpTerminology);
    addPage(m_pageLanguageTerminology);

    m_pageSound = new QWizardPage(this);
    m_pageSound->setObjectName(QStringLiteral("wizardPageSound"));
    auto *soundLayout = new QVBoxLayout(m_pageSound);
    m_settingsWaveOptions = new TSettingsWaveOptions(m_pageSound);
    m_settingsWaveOptions->setObjectName(QStringLiteral("settingsWaveOptions"));
    m_soundInstructions = setupWizardInstructions(m_pageSound, "soundInstructions");
    soundLayout->addWidget(m_settingsWaveOptions);
    soundLayout->addItem(setupWizardSpacer());
    soundLayout->addWidget(m_soundInstructions);
    soundLayout->addItem(setupWizardSpacer());
    addPage(m_pageSound);

    m_pageUser = new QWizardPage(this);
    m_pageUser->setObjectName(QStringLiteral("wizardPageUser"));
    auto *userLayout = new QVBoxLayout(m_pageUser);
    m_userInstructions = setupWizardInstructions(m_pageUser, "userInstructions");
    m_grpUser = new QGroupBox(m_pageUser);
    m_grpUser->setObjectName(QStringLiteral("grpUser"));
    auto *userBox = new QVBoxLayout(m_grpUser);
    // Stays the last widget to be created: changeEvent takes a non-null m_editUser as the sign
    // that all the others exist.
    m_editUser = new TEditUser(m_grpUser);
    m_editUser->setObjectName(QStringLiteral("editUser"));
    userBox->addWidget(m_editUser);
    userLayout->addWidget(m_userInstructions);
    userLayout->addItem(setupWizardSpacer());
    userLayout->addWidget(m_grpUser);
    addPage(m_pageUser);
    retranslateUi();
}

void TSetupWizard::retranslateUi()
{
    m_pageLanguageTerminology->setTitle(TSetupWizardTexts::tr("Language and Terminology"));
    m_grpBoxLanguage->setTitle(TSetupWizardTexts::tr("Language"));
    m_grpTerminology->setTitle(TSetupWizardTexts::tr("Terminology"));
    m_pageSound->setTitle(TSetupWizardTexts::tr("Sound Settings"));
    // The form's own text; setTextsInCode, always called after, puts the
    // instructions in code there.
    m_soundInstructions->setText(TSetupWizardTexts::tr("instructions placeholder"));
    m_pageUser->setTitle(TSetupWizardTexts::tr("User Account"));
    m_userInstructions->setText(TSetupWizardTexts::tr("instructions"));
    m_grpUser->setTitle(TSetupWizardTexts::tr("Login Details"));
}

// Sets the texts that belong to this class's own translation context, over those that
// retranslateUi has put into the same labels.
void TSetupWizard::setTextsInCode()
{
    setWizardButtonTexts(this, nullptr, nullptr);
    m_soundInstructions->setText(
        tr("Musical questions and program sounds are played back using your sound device.  "
           "Choose the most appropriate device and use the 'Test Speakers' button to check the "
           "playback."));
    // The text holds %1 twice, and the single arg() call fills in the application name at both
    // places.
    m_userInstructions->setText(
        tr("%1 requires you to enter a name and password when you enter the program.  Type in a "
           "User Name and Password and choose a voice type.  You will be given SYSTEM "
           "ADMINISTRATOR access to %1.")
            .arg(TProgramSettings::instance()->appName()));
}

// Sizes the window for its largest page, so that it does not change size between pages. With a
// scale of 1.5 and pages needing at most 520 by 400, the width stays at 600 and becomes 660, and
// the height becomes 400 + 285 = 685.
void TSetupWizard::fitSizeToPages()
{
    QSize size(setupWizardStartWidth, 0);
    for (int id : pageIds()) {
        QWizardPage *wizardPage = page(id);
        // Pages not shown yet have layouts that were never activated, so their size hints would be
        // out of date without this.
        activateLayoutsRecursively(wizardPage);
        size = size.expandedTo(wizardPage->sizeHint()).expandedTo(wizardPage->minimumSizeHint());
    }
    const qreal scale = pixelScale();
    size += QSize(qRound(setupWizardExtraWidth * scale), qRound(setupWizardExtraHeight * scale));
    // The minimum is set first. After a change to a language with shorter texts, the old and
    // larger minimum would otherwise hold the window at its former size.
    setMinimumSize(size);
    resize(size);
}

// Accepts a null result for failures without database details. Callers still reject the wizard and
// return afterwards.
void TSetupWizard::showFatalError(const QString &text, const TTaskResult *result)
{
    if (result)
        IMessageRoutines::showError(this, windowTitle(), text, *result, true);
    else
        IMessageRoutines::showError(this, windowTitle(), text, true);
}

// Works in a fixed order: check the input, write the settings file, insert the account, then save
// the settings row. A later step runs only if the earlier ones succeeded.
void TSetupWizard::accept()
{
    TProgramSettings *settings = TProgramSettings::instance();
    const bool userPageShown = setupWizardPageId(this, m_pageUser) >= 0;
    // When present, the user page is the last one, so Done is pressed on it. A problem found there
    // returns without closing, and the user can correct the entry.
    if (currentPage() == m_pageUser) {
        const QString problem = m_editUser->validate(true);
        if (!problem.isEmpty()) {
            IMessageRoutines::showError(this, windowTitle(), problem, false);
            return;
        }
    }

    // Writing the settings file forces the cloud values into the settings,
    // so the mode and security level as they were before decide what is
    // stored.
    const bool cloud = settings->cloudMode();
    const int securityLevel = settings->SECURITY_LEVEL;
    // Read before the next line overwrites it; the choice of security level further down needs the
    // old value.
    const bool ranBefore = settings->programRunOnce;
    // Set before writeIni, so the flag already holds its new value when the file is written.
    settings->programRunOnce = true;
    if (!settings->writeIni()) {
        showFatalError(tr("Sorry.  We couldn't save your settings due to a problem writing to "
                          "your ini file.")
                           + QLatin1Char('\n')
                           + tr("Note that you need to be logged into your computer as an "
                                "Administrator when you run %1 for the first time.")
                                 .arg(settings->appName()),
                       nullptr);
        QWizard::reject();
        return;
    }
    // Cloud mode ends here: no account, security level or settings row is written to the database.
    if (cloud) {
        QWizard::accept();
        return;
    }

    if (userPageShown) {
        TTaskResult result;
        // The account is committed on its own, before saveSettingsRow opens a second transaction.
        // A failure there leaves the new account in place.
        TDbTransaction transaction(m_database);
        TUser user;
        m_editUser->storeUser(&user);
        // Access, class and applications are assigned after storeUser, so nothing taken over from
        // the page can replace them.
        user.USER_ACCESS = TUser::SystemAdministrator;
        user.CLASS_NUM = TUser::defaultClassNum;
        user.classes = {TUser::defaultClassNum};
        user.classesChanged = true;
        user.applications = {TUser::ThisApplication, TUser::SiblingApplication};
        user.applicationsChanged = true;
        if (!user.insertNew(result, m_database)) {
            showFatalError(tr("Sorry.  We couldn't save your user details due to a database "
                              "problem."),
                           &result);
            QWizard::reject();
            return;
        }
        if (!transaction.commit(result)) {
            showFatalError(tr("Sorry.  We couldn't commit your user details due to a database "
                              "problem."),
                           &result);
            QWizard::reject();
            return;
        }
        // Raised only after the commit, so a login is not demanded for an account that failed to
        // be stored.
        settings->SECURITY_LEVEL = setupWizardLoginRequired;
        // Reached when no account was created, typically because the database already has users. A
        // first run with level 0 is raised to 2 and saved; once the program has run before, the
        // level is left alone.
        settings->databaseSettingsChanged = true;
    } else if (!ranBefore && securityLevel != setupWizardLoginRequired) {
        settings->SECURITY_LEVEL = setupWizardLoginRequired;
        settings->databaseSettingsChanged = true;
    }

    // The flag may have been set above, by the constructor's default devices or by a page. On
    // failure saveSettingsRow has already rejected the wizard, so accept must not follow.
    if (settings->databaseSettingsChanged && !saveSettingsRow())
        return;
    QWizard::accept();
}

// Writes the settings and the syllabus terminology in one transaction, so that both are committed
// or neither is. False means that the error was shown and the wizard rejected.
bool TSetupWizard::saveSettingsRow()
{
    TProgramSettings *settings = TProgramSettings::instance();
    TTaskResult result;
    TDbTransaction transaction(m_database);
    if (!settings->writeDatabaseSettings(result, m_database)) {
        showFatalError(tr("Sorry.  We couldn't save your user program details due to a database "
                          "problem."),
                       &result);
        QWizard::reject();
        return false;
    }
    // Without a syllabus list the terminology step is skipped and the settings alone are
    // committed.
    if (m_syllabi
        && !m_syllabi->changeTerminology(result, m_database, settings->LANG_RHYTHM,
                                         settings->LANG_CHOPRO, settings->LANG_CADENCE,
                                         settings->LANG_CADENCE)) {
        showFatalError(tr("Sorry.  We couldn't update your syllabus terminology due to a database "
                          "problem."),
                       &result);
        QWizard::reject();
        return false;
    }
    if (!transaction.commit(result)) {
        showFatalError(tr("Sorry.  We couldn't commit your user program details due to a "
                          "database problem."),
                       &result);
        QWizard::reject();
        return false;
    }
    return true;
}

void TSetupWizard::showEvent(QShowEvent *event)
{
    // Done before the base class handles the event, so that the size is settled by then.
    fitSizeToPages();
    QWizard::showEvent(event);
}

void TSetupWizard::keyPressEvent(QKeyEvent *event)
{
    // QDialog would treat a plain Escape as reject and end the setup. With a modifier held, the
    // key goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        return;
    QWizard::keyPressEvent(event);
}

void TSetupWizard::closeEvent(QCloseEvent *event)
{
    // Keeps the window open when the system asks to close it, for example by Alt+F4. The base
    // class is not called because it would reject the dialog.
    event->ignore();
}

void TSetupWizard::changeEvent(QEvent *event)
{
    // The event can arrive before setupUi has run, when the widgets are still null. The resize
    // comes last because translated texts differ in length.
    if (event->type() == QEvent::LanguageChange && m_editUser) {
        retranslateUi();
        m_settingsHarmony->retranslate();
        m_settingsNoteNames->retranslate();
        m_settingsWaveOptions->retranslate();
        m_editUser->retranslate();
        setTextsInCode();
        fitSizeToPages();
    }
    QWizard::changeEvent(event);
}

void TSetupWizard::currentIdChanged(int id)
{
    setWizardButtonTexts(this, nullptr, nullptr);
    QWizardPage *shown = page(id);
    // There is no page for id -1, which QWizard uses when no page is current.
    if (!shown)
        return;
    // The search goes through nested widgets too, so a control inside a group box can take the
    // focus. isHidden() asks whether the widget itself was hidden, not whether its window is
    // already on screen.
    for (QWidget *child : shown->findChildren<QWidget *>()) {
        if (child->focusPolicy() != Qt::NoFocus && child->isEnabled() && !child->isHidden()) {
            child->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
