#include "app/programstartup.h"

#include "admin/adminmanager.h"
#include "core/base/quitsignals.h"
#include "core/base/taskresult.h"
#include "core/buttonimages.h"
#include "core/helpsystem.h"
#include "core/i18nsystem.h"
#include "core/messageroutines.h"
#include "data/content/composerdata.h"
#include "data/content/contentquestiondata.h"
#include "data/content/lessonlist.h"
#include "data/db/fbdatabase.h"
#include "data/db/schemacache.h"
#include "data/session/appsession.h"
#include "data/session/timezonelist.h"
#include "data/settings/programsettings.h"
#include "reports/reporttypelist.h"
#include "sound/audiosystem.h"
#include "sound/midi/midisystem.h"
#include "sound/midi/threadpriority.h"
#include "student/progressform.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/conceptlist.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/catalogues/mididrum.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/catalogues/ornamentlist.h"
#include "theory/catalogues/scalelist.h"
#include "theory/catalogues/symbollist.h"
#include "theory/catalogues/termlist.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/timesigdata.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSplashScreen>
#include <QtConcurrent>

namespace {

const char *const splashImage = ":/images/splash_cloud.png";
// The application fonts, registered in this order; the first that cannot be
// registered stops the start-up.
const char *const fontFiles[] = {"OpenSans-Regular.ttf", "OpenSans-Bold.ttf",
                                 "OpenSans-BoldItalic.ttf", "OpenSans-Italic.ttf"};
const QString fontFamily = QStringLiteral("Open Sans");
const QString lightFontFamily = QStringLiteral("Open Sans Light");
// Repaints the splash screen or progress form without taking user input.
const QEventLoop::ProcessEventsFlags repaintOnly =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;

// The font file's absolute path through the "fonts:" prefix; a file found
// in none of its folders is named in the first, where it was looked for.
QString fontFilePath(const QString &fileName)
{
    const QFileInfo found(QStringLiteral("fonts:") + fileName);
    if (found.exists())
        return found.absoluteFilePath();
    const QStringList folders = QDir::searchPaths(QStringLiteral("fonts"));
    if (folders.isEmpty())
        return fileName;
    return QDir(folders.first()).absoluteFilePath(fileName);
}

// Reads the schema of the worker's connection into the cache under the
// connection's name.
TCatalogueWorker::Step schemaStep(const QString &connectionName)
{
    return {QStringLiteral("Loading Database Schema"),
            [connectionName](TTaskResult &, const QSqlDatabase &db, int &) {
                return TSchemaCache::instance()->schemaFor(connectionName, db.driver(),
                                                           db.driverName())
                       != nullptr;
            }};
}

} // namespace

TProgramStartup::TProgramStartup()
{
    m_soundsThread.setMaxThreadCount(1);
    // A file-open event with a launch URL may come before the steps run.
    qApp->installEventFilter(this);
    startEngineWarmUp();
}

TProgramStartup::~TProgramStartup()
{
    m_schemaWorker.discard();
    m_catalogueWorker.discard();
    finishEngineWarmUp();
    m_soundsFuture.waitForFinished();
    delete m_soundsResult;
    m_soundsResult = nullptr;
    destroyAdminManager();
    TAudioSystem::instance()->stopAll();
    THarData::instance().clear();
    TButtonImages::destroyInstance();
    TMidiSystem::destroyInstance();
    THelpSystem::destroyInstance();
    Ti18nSystem::destroyInstance();
}

QPixmap TProgramStartup::splashPixmap()
{
    return QPixmap(QLatin1String(splashImage));
}

void TProgramStartup::showStepMessage(const QString &text)
{
    if (m_splashScreen) {
        m_splashScreen->showMessage(text, Qt::AlignLeft | Qt::AlignBottom, Qt::white);
        QCoreApplication::processEvents(repaintOnly);
    } else if (m_progressForm) {
        m_progressForm->setProgressMessage(text);
    }
}

void TProgramStartup::stepFailed(TTaskResult &result)
{
    QWidget *parent = m_splashScreen;
    if (!parent)
        parent = m_progressForm;
    if (!parent)
        return;
    IMessageRoutines::showError(parent, m_currentStep,
                                tr("A problem has occurred during step '%1'.").arg(m_currentStep),
                                result, true);
}

bool TProgramStartup::loadFonts(TTaskResult &result)
{
    for (const char *file : fontFiles) {
        const QString path = fontFilePath(QLatin1String(file));
        if (QFontDatabase::addApplicationFont(path) < 0) {
            return result.setError(QStringLiteral("Unable to load font %1").arg(path),
                                   TTaskResult::GeneralError, QString());
        }
    }
    QFont font = QApplication::font();
    font.setFamily(fontFamily);
    font.setStyleStrategy(QFont::PreferAntialias);
    QApplication::setFont(font);
    if (!QFontInfo(QFont(lightFontFamily)).exactMatch())
        QFont::insertSubstitution(lightFontFamily, fontFamily);
    return true;
}

bool TProgramStartup::beginStartup(QWidget *splash, TTaskResult &result)
{
    Q_UNUSED(splash)
    Q_UNUSED(result)
    return true;
}

bool TProgramStartup::loadLanguageSupport(QSqlDatabase db, TTaskResult &result)
{
    setStep(tr("Loading Language Support"));
    if (!Ti18nSystem::instance()->loadLanguages(result, db,
                                                TProgramSettings::instance()->appNum()))
        return false;
    logStepTime();
    return true;
}

bool TProgramStartup::loadSoundsInWorker()
{
    // The sound font's samples are unpacked by as many threads as there are
    // cores: below the GUI thread's work on the way to the first page.
    lowerThreadPriority();
    return TMidiSystem::instance()->loadSounds(*m_soundsResult);
}

bool TProgramStartup::startSounds(TTaskResult &result)
{
    Q_UNUSED(result)
    m_soundsFuture.waitForFinished();
    delete m_soundsResult;
    m_soundsResult = new TTaskResult;
    setStep(tr("Loading Sounds"));
    // The MIDI system is made here, on the GUI thread, before the worker uses it.
    TMidiSystem::instance();
    m_soundsFuture =
        QtConcurrent::run(&m_soundsThread, this, &TProgramStartup::loadSoundsInWorker);
    logStepTime();
    return true;
}

bool TProgramStartup::waitForSounds(TTaskResult &result)
{
    setStep(tr("Loading Sounds"));
    m_soundsFuture.waitForFinished();
    logStepTime();
    if (m_soundsResult) {
        result.assign(*m_soundsResult);
        delete m_soundsResult;
        m_soundsResult = nullptr;
    }
    // Without a worker (sounds switched on after the start-up) there is
    // nothing to join.
    if (m_soundsFuture.resultCount() == 0)
        return true;
    return m_soundsFuture.result();
}

bool TProgramStartup::finishSounds(QWidget *parent)
{
    if (!TProgramSettings::instance()->fluidsynth_load_fonts)
        return true;
    TTaskResult result;
    if (waitForSounds(result))
        return true;
    IMessageRoutines::showError(parent, m_currentStep,
                                tr("A problem has occurred during step '%1'.").arg(m_currentStep),
                                result, true);
    return false;
}

void TProgramStartup::whenSoundsLoaded(QObject *context, const std::function<void()> &then)
{
    auto *watcher = new QFutureWatcher<bool>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, then] {
        watcher->deleteLater();
        then();
    });
    // A future without a worker counts as ended: the watcher says so too.
    watcher->setFuture(m_soundsFuture);
}

void TProgramStartup::applyLanguage()
{
    setStep(tr("Set Language"));
    const TProgramSettings *settings = TProgramSettings::instance();
    Ti18nSystem::instance()->setLanguage(settings->LANG_CURRENT, true, settings->appName());
    logStepTime();
}

bool TProgramStartup::runStartup()
{
    m_splashScreen = new QSplashScreen(splashPixmap());
    m_splashScreen->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_splashScreen->show();
    m_splashScreen->activateWindow();
    m_splashScreen->raise();
    QCoreApplication::processEvents(repaintOnly);

    // Only file-open events that came before the steps carry a launch URL.
    qApp->removeEventFilter(this);

    bool ok = false;
    try {
        ok = runStartupSteps(m_splashScreen);
    } catch (...) {
        IMessageRoutines::showError(
            m_splashScreen, tr("Data load exception"),
            tr("An exception has occurred during step '%1'.").arg(m_currentStep), true);
        ok = false;
    }

    m_splashScreen->finish(nullptr);
    m_splashScreen->deleteLater();
    m_splashScreen = nullptr;
    QCoreApplication::processEvents();
    return ok;
}

bool TProgramStartup::connectDatabases(QSqlDatabase &main, QSqlDatabase &local)
{
    TTaskResult result;
    QString localName = mainConnectionName;
    TProgramSettings *settings = TProgramSettings::instance();

    if (settings->databaseCloud) {
        // The cloud connection is made at login; until then the local
        // database serves as the main one.
        m_serverBypassed = true;
    } else if (settings->databaseRemote) {
        setStep(QStringLiteral("Connecting to network database"));
        const bool connected = connectNetworkDatabase(result, mainConnectionName, main);
        logStepTime();
        if (connected) {
            localName = localConnectionName;
        } else {
            if (!askUseLocalDatabase(result))
                return false;
            result.clear();
            m_serverBypassed = true;
        }
    }
    if (TQuitSignals::quitPending())
        return false;

    const bool connected = connectLocalDatabase(result, localName, local);
    logStepTime();
    // A quit signal during the step ends the program after it, without a
    // report of a connection it cut short.
    if (TQuitSignals::quitPending())
        return false;
    if (!connected) {
        IMessageRoutines::showError(m_splashScreen, tr("Local Database Error"), QString(), result,
                                    true);
        return false;
    }
    if (localName == mainConnectionName)
        main = local;
    setStep(QStringLiteral("Loading Database Schema"));
    // The schema serves writes, the first of which comes later: read on a
    // thread of its own while the start-up goes on; a write that comes
    // sooner waits for it in the cache.
    if (localName == mainConnectionName && TCatalogueWorker::canRead(local))
        m_schemaWorker.start(local, {schemaStep(local.connectionName())});
    else
        schemaAddConnection(local, main, settings->appNum());
    logStepTime();
    return true;
}

void TProgramStartup::retranslateCatalogues(TAppSession *session)
{
    // A language change may come while the catalogue thread still fills them.
    m_catalogueWorker.wait();
    retranslateProgramCatalogues(session);
}

void retranslateProgramCatalogues(TAppSession *session)
{
    Ti18nSystem::instance()->translateLanguageNames();
    if (session)
        session->retranslateLists();
    retranslateMidiDrums(midiDrums());
    retranslateMidiInstruments(midiInstruments());
    TTimeSigData::retranslate();
    TChordCatalogue::instance()->retranslate();
    TScaleList::instance()->retranslate();
    TTermList::instance()->retranslate();
    TConceptList::instance()->retranslate();
    instrumentData().retranslate();
    ornamentList().retranslate();
    symbolList().retranslate();
    lessons().retranslate();
    // The library's rating and type names, which the question editor lists.
    TContentQuestionData::instance()->refreshTexts();
    TTimeZoneList::retranslate();
    composers().retranslate();
    THarData::instance().retranslate();
    reportTypeList().retranslate();
    TAdminManager::instance()->retranslateCaptions();
}
