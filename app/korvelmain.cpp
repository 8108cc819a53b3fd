#include "app/korvelmain.h"

#include "admin/cloudconnecthook.h"
#include "admin/connectionchangehook.h"
#include "app/checkupdate.h"
#include "app/frmabout.h"
#include "app/getprogramversions.h"
#include "app/programstartup.h"
#include "app/setupwizard.h"
#include "core/base/applicationidentity.h"
#include "core/base/quitsignals.h"
#include "core/base/taskresult.h"
#include "core/korvelshowform.h"
#include "core/stylesheetloader.h"
#include "data/session/appsession.h"
#include "data/session/practiceresultswriter.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/toolwindow.h"
#include "notation/geometry/notationfonts.h"
#include "sound/alsa/alsasoundsystems.h"
#include "sound/audioactivationcharm.h"
#include "sound/audiosystem.h"
#include "student/lessonviewermodal.h"
#include "student/pages/mainpages.h"
#include "student/pages/programinfohook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {

// Each link of the start-up chain waits this long for the event loop.
constexpr int korvelMainChainDelayMs = 10;
// The event loop level of the application's own loop.
constexpr int korvelMainTopLoopLevel = 1;
// Screens and windows lower than this compact the practice page
// ("vsquash"): its full layout shows every topic only from about this
// height of the window.
constexpr int korvelMainSquashHeight = 1000;

// The program's exit code when the start-up failed.
constexpr int korvelMainStartupFailedCode = 1;

const char *const korvelMainSquashProperty = "vsquash";

// The window's place and size in the user's settings file, kept from one
// run to the next.
const QString korvelMainGeometryKey = QStringLiteral("mainwindow/geometry");
// At a first start the window takes this share of the screen's free area,
// but no less than the least size that shows a page whole, where it fits.
constexpr int korvelMainFirstStartPercent = 80;
constexpr int korvelMainLeastWidth = 1024;
constexpr int korvelMainLeastHeight = 700;

// The catalogues this product never shows, left out of every data load.
const TProgramStartupBase::LoadFlag korvelMainUnusedCatalogues[] = {
    TProgramStartupBase::LoadChordScaleRelations, TProgramStartupBase::LoadConcepts,
    TProgramStartupBase::LoadDrumStyles,          TProgramStartupBase::LoadOrnaments,
    TProgramStartupBase::LoadScaleHomeKeys,       TProgramStartupBase::LoadSolfege,
    TProgramStartupBase::LoadTerms};

QDialog *korvelMainUpdateDialog(QWidget *parent, const TTaskResult &result,
                                const std::function<void()> &updateContent)
{
    auto *dialog = new TCheckUpdate(parent, result);
    QObject::connect(dialog, &TCheckUpdate::updateContent, dialog, updateContent);
    return dialog;
}

QDialog *korvelMainAboutDialog(QWidget *parent)
{
    return new TfrmAbout(parent);
}

bool korvelMainIsMainWindow(const QWidget *window)
{
    return qobject_cast<const TKorvelMain *>(window) != nullptr;
}

bool korvelMainApplyConnection(QWidget *mainWindow, const TProgramSettings &proposed,
                               QWidget *parent)
{
    return static_cast<TKorvelMain *>(mainWindow)->applyDatabaseSettings(proposed, parent);
}

// The login form below reaches the start-up's cloud connection through its
// hook, the connection form the main window through its own, and the
// settings menu and page the About box and the update check through theirs.
void installKorvelMainHooks()
{
    TCloudConnectHook::install(&TProgramStartup::connectCloud);
    TConnectionChangeHook::Routines connection;
    connection.isMainWindow = &korvelMainIsMainWindow;
    connection.apply = &korvelMainApplyConnection;
    TConnectionChangeHook::install(connection);
    TProgramInfoHook::Routines programInfo;
    programInfo.fetch = &TGetProgramVersions::fetchProgramInfo;
    programInfo.updateDialog = &korvelMainUpdateDialog;
    programInfo.about = &korvelMainAboutDialog;
    TProgramInfoHook::install(programInfo);
}

// The sound interfaces make the ALSA wave and MIDI systems.
void installSoundBackEnds()
{
    TAlsaSoundSystems::install();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installKorvelMainHooks)
Q_COREAPP_STARTUP_FUNCTION(installSoundBackEnds)

TKorvelMain::TKorvelMain(int identity)
    : QMainWindow(nullptr)
    , IMessageRoutines(this)
    , stylesheetLoader(std::make_unique<TStylesheetLoader>(identity))
    , session(std::make_unique<TAppSession>(true))
    , startup(std::make_unique<TProgramStartup>())
    , loginRole(std::make_unique<TKorvelMainLogin>(*this))
    , adminWindows(std::make_unique<TKorvelMainAdmin>(*this, *loginRole))
    , activities(std::make_unique<TKorvelMainActivities>(*this, *adminWindows))
{
    setObjectName(QStringLiteral("korvelMain"));
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    wasMinimised = isMinimized();

    auto *bar = new QStatusBar(this);
    setStatusBar(bar);
    bar->setStyleSheet(QStringLiteral("color:rgb(85, 85, 85)"));
    userLabel = new QLabel(bar);
    userLabel->setObjectName(QStringLiteral("userLabel"));
    bar->addPermanentWidget(userLabel, 0);

    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(identity);
    setWindowTitle(settings->appName());

    if (identity == TApplicationIdentity::velmoraApplication) {
        for (const TProgramStartupBase::LoadFlag flag : korvelMainUnusedCatalogues)
            startup->setLoadFlag(flag, false);
    }
    setProperty("mobile", false);

    connect(session.get(), &TAppSession::currentClassChanged, this, &TKorvelMain::currentClassChanged);
    connect(session.get(), &TAppSession::currentUserChanged, this, &TKorvelMain::currentUserChanged);
    connect(session->practiceResults(), &TPracticeResultsWriter::storeFailed, this,
            [this](const TTaskResult &result) {
                TKorvelMainLogin::showPracticeResultsError(this, result);
            });

    stylesheetLoader->setFileName(TStylesheetLoader::sourceFileName());
    // SIGINT and SIGTERM close the program as the user would, at any stage.
    auto *quitSignals = new TQuitSignals(this);
    connect(quitSignals, &TQuitSignals::quitRequested, this, &TKorvelMain::closeOnQuitSignal);
    QTimer::singleShot(korvelMainChainDelayMs, this, &TKorvelMain::initialiseStartup);
}

TKorvelMain::~TKorvelMain()
{
    // Nothing is asked any more: a platform task's closing only informs.
    loginRole->abandon();
    // The end of a cloud session below runs the event loop: a sound
    // start-up still waiting must not run then.
    soundStartupPending = false;
    activities->finishAll();
    saveWindowPlace();
    TProgramSettings::destroyInstances();
    startup.reset();
    delete pages;
    pages = nullptr;
    // The cloud session ends with the program, not hours later; the local
    // database is left to the connections' own end.
    if (session && session->isCloud())
        session->database().close();
    session.reset();
}

void TKorvelMain::initialiseStartup()
{
    if (!startup->runStartup()) {
        // The failing step has shown its message; a quit signal ends the
        // program as a close does.
        QCoreApplication::exit(TQuitSignals::quitPending() ? 0 : korvelMainStartupFailedCode);
        return;
    }
    // Music cannot be shown without the music font; the program still runs.
    startup->setStep(QStringLiteral("Loading the Music Font"));
    const QString fontError = initNotationFonts();
    startup->logStepTime();
    if (!fontError.isEmpty())
        showError(TProgramSettings::instance()->appName(), fontError, false);
    QTimer::singleShot(korvelMainChainDelayMs, this, &TKorvelMain::initialiseMain);
}

void TKorvelMain::initialiseMain()
{
    startup->setStep(QStringLiteral("Showing the Main Window"));
    session->resetDatabases();
    pages = new TMainPages(session.get(), this);
    connect(pages, &TMainPages::showAdmin, this, &TKorvelMain::adminFormShow);
    connect(pages, &TMainPages::showAdminForm, this, &TKorvelMain::adminFormShowForm);
    connect(pages, &TMainPages::showCopyright, this, &TKorvelMain::showCopyright);
    setCentralWidget(pages);

    new TAudioActivationCharm(this);
    if (layout())
        layout()->update();

    if (TProgramSettings::instance()->isAdminApp()) {
        startup->logStepTime();
        delayedStartupScheduled = true;
        QTimer::singleShot(korvelMainChainDelayMs, this, &TKorvelMain::delayedStartup);
        return;
    }
    // No page yet: the pages are made for the user the login brings, when
    // the login's first page or a button asks for them. The login follows
    // the window's first paint.
    placeWindow();
    show();
    startup->logStepTime();
}

void TKorvelMain::placeWindow()
{
    const std::unique_ptr<QSettings> ini = TProgramSettings::instance()->openUserIni();
    windowPlaced = true;
    if (restoreGeometry(ini->value(korvelMainGeometryKey).toByteArray()))
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize size = (available.size() * korvelMainFirstStartPercent / 100)
                           .expandedTo(QSize(korvelMainLeastWidth, korvelMainLeastHeight))
                           .boundedTo(available.size());
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available));
}

void TKorvelMain::saveWindowPlace()
{
    if (!windowPlaced)
        return;
    const std::unique_ptr<QSettings> ini = TProgramSettings::instance()->openUserIni();
    ini->setValue(korvelMainGeometryKey, saveGeometry());
}

void TKorvelMain::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (delayedStartupScheduled)
        return;
    delayedStartupScheduled = true;
    QTimer::singleShot(korvelMainChainDelayMs, this, &TKorvelMain::delayedStartup);
}

void TKorvelMain::runSetupWizard()
{
    auto *wizard = new TSetupWizard(session.get(), this);
    wizard->exec();
    wizard->deleteLater();
}

void TKorvelMain::delayedStartup()
{
    TProgramSettings *settings = TProgramSettings::instance();
    if (!settings->programRunOnce && !settings->isAdminApp())
        runSetupWizard();

    if (!loginRole->login(this, true)) {
        close();
        return;
    }
    if (TProgramSettings::instance()->isAdminApp()) {
        move(0, 0);
        showMaximized();
    }
    // The sound font's worker takes longer than the way to the first page:
    // the page is drawn before it. Drawn here, not in a later event, so that
    // nothing the user does comes between the login and its welcome page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    repaint();
    startSounds();
}

void TKorvelMain::startSounds()
{
    soundStartupPending = true;
    TUser &user = *session->currentUser();
    const bool welcome = user.SHOW_FIRST_LOGIN_SCREEN;
    const bool task = ltiTaskFollowsLogin();
    if (!welcome && !task) {
        startup->whenSoundsLoaded(this, [this] { finishSoundStartupOutsideNestedLoops(); });
        return;
    }
    if (!finishSoundStartup())
        return;
    if (welcome) {
        user.SHOW_FIRST_LOGIN_SCREEN = false;
        TTaskResult ignored;
        TUser::setShowFirstLoginScreen(ignored, user.USER_NUM, false, session->database());
        TLessonViewerModal::showWelcomePage(this, user.USER_ACCESS);
    }
    if (task)
        activities->startLtiTask();
}

bool TKorvelMain::finishSoundStartup()
{
    if (!soundStartupPending)
        return true;
    soundStartupPending = false;
    if (!startup->finishSounds(this)) {
        close();
        return false;
    }
    startup->setStep(QStringLiteral("Opening Sound Devices"));
    TAudioSystem *audio = TAudioSystem::instance();
    // The synthesizer's device opens on a thread of its own: the pages do
    // not wait for it, and a question asked meanwhile sounds once it plays.
    audio->openAudioDevices(this, true);
    audio->playSoundData(TProgramSettings::instance()->startupSound(), nullptr, false, 1.0f);
    startup->logStepTime();
    return true;
}

void TKorvelMain::finishSoundStartupOutsideNestedLoops()
{
    // A page that waits on the cloud runs an event loop of its own: the
    // devices are opened once it has ended, not in the middle of it.
    if (QThread::currentThread()->loopLevel() > korvelMainTopLoopLevel) {
        QTimer::singleShot(korvelMainChainDelayMs, this,
                           &TKorvelMain::finishSoundStartupOutsideNestedLoops);
        return;
    }
    finishSoundStartup();
}

bool TKorvelMain::ltiTaskFollowsLogin() const
{
    return TProgramSettings::instance()->cloudHasLtiData
           && session->currentUser()->USER_ACCESS == TUser::Student;
}

void TKorvelMain::on_actionTestSetupWizard_triggered()
{
    TProgramSettings::instance()->programRunOnce = false;
    runSetupWizard();
}

void TKorvelMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (screenWatchInstalled && windowHandle())
        updateScreenSquash(windowHandle()->screen());
}

void TKorvelMain::showEvent(QShowEvent *event)
{
    if (!screenWatchInstalled) {
        QWindow *window = windowHandle();
        if (window) {
            updateScreenSquash(window->screen());
            connect(window, &QWindow::screenChanged, this, &TKorvelMain::updateScreenSquash);
        }
        screenWatchInstalled = true;
    }
    QMainWindow::showEvent(event);
}

void TKorvelMain::updateScreenSquash(QScreen *screen)
{
    if (!screen)
        return;
    const QRect geometry = screen->geometry();
    const bool squash = geometry.bottom() - geometry.top() + 1 < korvelMainSquashHeight
        || height() < korvelMainSquashHeight;
    const QVariant current = property(korvelMainSquashProperty);
    if (current.isValid() && current.toBool() == squash)
        return;
    setProperty(korvelMainSquashProperty, squash);
    if (pages)
        pages->repolishPractisePage();
}

void TKorvelMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const bool minimised = isMinimized();
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *form = qobject_cast<TKorvelShowForm *>(widget))
                form->followMinimised(minimised);
        }
        followMainWindowState(this);
        wasMinimised = minimised;
    } else if (event->type() == QEvent::LanguageChange && startup) {
        // Without the start-up the window is being taken down: the session's
        // end runs the event loop, and a language change still waiting has
        // nothing left to retranslate.
        startup->retranslateCatalogues(session.get());
        setWindowTitle(TProgramSettings::instance()->appName() + QLatin1Char(' ') + tr("Cloud"));
        session->retranslateLists();
        // Before the login there is no user to name yet.
        if (isLoginComplete())
            updateUserLabel();
        if (pages)
            pages->retranslate();
        activities->retranslate();
    }
    QMainWindow::changeEvent(event);
}

void TKorvelMain::closeEvent(QCloseEvent *event)
{
    if (confirmClose())
        event->accept();
    else
        event->ignore();
}

void TKorvelMain::closeOnQuitSignal()
{
    quitSignalled = true;
    // A modal box runs an event loop of its own, inside the code that opened
    // it: each goes as its Cancel would make it go, the top one first, so
    // that the code under it runs on and returns.
    QWidget *modal = QApplication::activeModalWidget();
    while (modal) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        QWidget *next = QApplication::activeModalWidget();
        if (next == modal)
            break;
        modal = next;
    }
    // Before the window is up (the start-up steps) there is nothing to close;
    // a window that plays its closing sound quits when the sound ends.
    if (isVisible())
        close();
    if (!isVisible())
        QCoreApplication::quit();
}

bool TKorvelMain::confirmClose()
{
    if (!loginRole->isComplete())
        return true;
    // A quit signal is the answer to the question.
    if (pagesDisabled && !quitSignalled
        && !question(tr("Close"), tr("Are you sure that you want to close the application?"),
                     QMessageBox::No))
        return false;
    // A page that cannot store its edits has said why; closing is still the
    // user's choice, the edits lost.
    if (pages && !pages->saveBeforeLeaving()
        && !question(tr("Close"),
                     tr("Your changes on this page could not be saved. Close the application "
                        "anyway and lose them?"),
                     QMessageBox::No))
        return false;
    // A program on its way out opens no devices and plays no start-up sound.
    soundStartupPending = false;
    const QByteArray sound = TProgramSettings::instance()->closingSound();
    if (sound.isEmpty())
        return true;
    int durationMs = 0;
    const QString error = TAudioSystem::instance()->playSoundData(sound, &durationMs);
    if (!error.isEmpty() || durationMs <= 0)
        return true;
    QTimer::singleShot(durationMs, qApp, &QCoreApplication::quit);
    return false;
}

bool TKorvelMain::pagesAllowLeaving() const
{
    return !pages || pages->leaveOrDiscard();
}

void TKorvelMain::setPagesEnabled(bool enabled)
{
    pagesDisabled = !enabled;
    if (pages)
        pages->setPagesEnabled(enabled);
}
