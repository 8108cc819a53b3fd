#include "app/programstartup.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "sound/midi/midisystem.h"
#include "support/messageboxrecorder.h"
#include "support/startuplog.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSplashScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>

namespace {

// The real start-up, noting the message the splash screen shows after each
// step text.
class WatchedStartup : public TProgramStartup
{
public:
    QStringList splashTexts;

    void showStepMessage(const QString &text) override
    {
        TProgramStartup::showStepMessage(text);
        if (splashScreen())
            splashTexts.append(splashScreen()->message());
    }
};

const QString laterVersionText = QStringLiteral(
    "Your local database is a later version than this version of the software supports.");

// The schema version of the extracted local database file.
bool setLocalSchemaVersion(int version)
{
    const QString name = QStringLiteral("schemaversion");
    bool ok = false;
    {
        QSqlDatabase db;
        TDatabase::addLocalConnection(db, name, TDatabase::localServerHost(),
                                      TProgramSettings::localDatabaseFilePath(),
                                      QStringLiteral("SYSDBA"), TDatabase::firebirdAdminPassword());
        if (db.open() && db.transaction()) {
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("UPDATE g_version SET version_num = %1").arg(version))
                 && db.commit();
            if (!ok)
                qWarning() << query.lastError().text() << db.lastError().text();
            db.close();
        } else {
            qWarning() << db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

int niceOfThisThread()
{
    return getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
}

// Keeps the nice value of the thread that loads the sounds.
class NiceRecordingMidiSystem : public TMidiSystem
{
public:
    void refreshInputs() override {}
    void refreshOutputs() override {}
    bool loadSounds(TTaskResult &) override
    {
        loaderNice = niceOfThisThread();
        return true;
    }
    static int loaderNice;
};

int NiceRecordingMidiSystem::loaderNice = 0;

TMidiSystem *makeNiceRecordingMidiSystem()
{
    return new NiceRecordingMidiSystem;
}

} // namespace

// The program's start-up object in an empty home that holds the user's
// settings file: the splash screen with every step, the local database
// extracted from the seed, the fonts, the sound worker and the failures
// that end the start-up.
class TestProgramStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startupOnScreen();
    void missingFontStopsAtLoadingFonts();
    void laterLocalSchemaEndsTheStartup();
    void failureWithoutWindowIsSilent();
    void soundsJoinedOrAbsent();
    void soundsAwaitedWithTheEventLoopRunning();
    void soundsLoadBelowTheGuiThread();
    void failedSoundsShownOverTheWindow();

private:
    TemporaryHome m_home;
};

void TestProgramStartup::initTestCase()
{
    QVERIFY(m_home.isValid());
    TProgramSettings::instance()->setApplication(1);
}

// The user's own settings file, completed: the local database is used
// rather than the cloud.
void TestProgramStartup::init()
{
    QSettings ini(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("program/programRunOnce"), false);
    ini.sync();
    QCOMPARE(ini.status(), QSettings::NoError);
}

void TestProgramStartup::startupOnScreen()
{
    const QString databaseFile = TProgramSettings::localDatabaseFilePath();
    QFile::remove(databaseFile);
    TMessageBoxRecorder boxes;
    StartupLog log;
    {
        WatchedStartup startup;
        QVERIFY(startup.runStartup());
        QVERIFY(!startup.splashScreen());

        const QStringList expected{QStringLiteral("Loading Fonts"),
                                   QStringLiteral("Loading Settings"),
                                   QStringLiteral("Extracting database"),
                                   QStringLiteral("Connecting to local database"),
                                   QStringLiteral("Loading Database Schema"),
                                   QStringLiteral("Reading Database Settings"),
                                   QStringLiteral("Set Language"),
                                   QStringLiteral("Loading Countries"),
                                   QStringLiteral("Loading Sounds"),
                                   QStringLiteral("Loading Language Support")};
        QCOMPARE(startup.splashTexts, expected);
        QCOMPARE(log.steps(), expected);
        // Cloud mode was on until the user's settings file switched it off.
        QVERIFY(startup.serverBypassed());
    }
    QCOMPARE(boxes.count(), 0);

    // Every line pads its time to five places; the countries line its
    // count to four.
    for (const QString &line : log.lines())
        QVERIFY2(QRegularExpression(QStringLiteral("^Time: [ \\d]{4}\\dms ")).match(line).hasMatch(),
                 qPrintable(line));
    const QString countries = log.lines().at(7);
    QVERIFY2(QRegularExpression(QStringLiteral("^Time: [ \\d]{5}ms Qty: [ \\d]{3}\\d - Loading "
                                               "Countries$"))
                 .match(countries)
                 .hasMatch(),
             qPrintable(countries));

    const TProgramSettings *settings = TProgramSettings::instance();
    QVERIFY(!settings->databaseCloud);
    QCOMPARE(settings->localDatabaseVersion, 114);
    QVERIFY(QFileInfo(databaseFile).isFile());
    QCOMPARE(QFile::permissions(databaseFile) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(QApplication::font().family(), QStringLiteral("Open Sans"));
}

void TestProgramStartup::missingFontStopsAtLoadingFonts()
{
    QTemporaryDir noFonts;
    QVERIFY(noFonts.isValid());
    const QStringList fontPaths = QDir::searchPaths(QStringLiteral("fonts"));
    QDir::setSearchPaths(QStringLiteral("fonts"), {noFonts.path()});
    TMessageBoxRecorder boxes;
    StartupLog log;
    bool started = true;
    QStringList shown;
    {
        WatchedStartup startup;
        started = startup.runStartup();
        shown = startup.splashTexts;
    }
    QDir::setSearchPaths(QStringLiteral("fonts"), fontPaths);

    QVERIFY(!started);
    QCOMPARE(shown, QStringList{QStringLiteral("Loading Fonts")});
    QVERIFY(log.lines().isEmpty());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Loading Fonts"));
    QVERIFY(boxes.last().text.startsWith(
        QStringLiteral("A problem has occurred during step 'Loading Fonts'.")));
    QVERIFY2(boxes.last().detail.contains(noFonts.filePath(QStringLiteral("OpenSans-Regular.ttf"))),
             qPrintable(boxes.last().detail));
    QCOMPARE(boxes.last().icon, QMessageBox::Critical);
}

void TestProgramStartup::laterLocalSchemaEndsTheStartup()
{
    if (!QFile::exists(TProgramSettings::localDatabaseFilePath())) {
        TMessageBoxRecorder boxes;
        WatchedStartup first;
        QVERIFY(first.runStartup());
    }
    QVERIFY(setLocalSchemaVersion(115));
    TMessageBoxRecorder boxes;
    StartupLog log;
    bool started = true;
    {
        WatchedStartup startup;
        started = startup.runStartup();
        QCOMPARE(startup.splashTexts.last(), QStringLiteral("Connecting to local database"));
    }
    QVERIFY(setLocalSchemaVersion(114));

    QVERIFY(!started);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Local Database Error"));
    QVERIFY2(boxes.last().text.startsWith(laterVersionText), qPrintable(boxes.last().text));
    QVERIFY(boxes.last().text.contains(QStringLiteral("Please download a software update for Velmora from:")));
    QVERIFY(!log.steps().contains(QStringLiteral("Reading Database Settings")));
}

// Without a splash screen or progress form a failing step shows nothing.
void TestProgramStartup::failureWithoutWindowIsSilent()
{
    TMessageBoxRecorder boxes;
    TProgramStartup startup;
    TTaskResult result(QStringLiteral("failed"), TTaskResult::GeneralError, QString());
    startup.setStep(QStringLiteral("Loading Countries"));
    startup.stepFailed(result);
    QCOMPARE(boxes.count(), 0);
}

void TestProgramStartup::soundsJoinedOrAbsent()
{
    TProgramStartup startup;
    TTaskResult result;
    // Sounds switched on after the start-up: nothing to join.
    QVERIFY(startup.waitForSounds(result));
    QVERIFY(result.isOk());
    QVERIFY(startup.startSounds(result));
    QVERIFY(startup.waitForSounds(result));
    QVERIFY(result.isOk());
    // A later data load gets the same answer again.
    QVERIFY(startup.waitForSounds(result));
}

// The main window goes on handling events while the worker loads: the
// call comes from the event loop once the worker has ended, and not at all
// once its context is gone.
void TestProgramStartup::soundsAwaitedWithTheEventLoopRunning()
{
    TProgramStartup startup;
    TTaskResult result;
    int withoutWorker = 0;
    QObject context;
    startup.whenSoundsLoaded(&context, [&withoutWorker] { ++withoutWorker; });
    QCOMPARE(withoutWorker, 0);
    QTRY_COMPARE(withoutWorker, 1);

    QVERIFY(startup.startSounds(result));
    int afterWorker = 0;
    auto gone = std::make_unique<QObject>();
    bool calledForGone = false;
    startup.whenSoundsLoaded(gone.get(), [&calledForGone] { calledForGone = true; });
    gone.reset();
    startup.whenSoundsLoaded(&context, [&afterWorker, &startup] {
        ++afterWorker;
        TTaskResult joined;
        QVERIFY(startup.waitForSounds(joined));
    });
    QCOMPARE(afterWorker, 0);
    QTRY_COMPARE(afterWorker, 1);
    QVERIFY(!calledForGone);
    QCoreApplication::processEvents();
    QCOMPARE(withoutWorker, 1);
    QCOMPARE(afterWorker, 1);
}

// The sounds are joined once the first page is up: a sound font that does
// not load is shown over the window as the end of the start.
// The sound font is unpacked below the GUI thread's work, on a thread that
// serves nothing else.
void TestProgramStartup::soundsLoadBelowTheGuiThread()
{
    TMidiSystem::destroyInstance();
    const TMidiSystem::Factory installed =
        TMidiSystem::installFactory(makeNiceRecordingMidiSystem);
    const auto restore = qScopeGuard([installed] {
        TMidiSystem::destroyInstance();
        TMidiSystem::installFactory(installed);
    });
    const int guiNice = niceOfThisThread();
    NiceRecordingMidiSystem::loaderNice = guiNice;
    {
        TProgramStartup startup;
        TTaskResult result;
        QVERIFY(startup.startSounds(result));
        QVERIFY(startup.waitForSounds(result));
    }
    QVERIFY(NiceRecordingMidiSystem::loaderNice > guiNice);
    QCOMPARE(niceOfThisThread(), guiNice);
    // The shared pool's threads keep their priority.
    int pooled = guiNice - 1;
    QtConcurrent::run([&pooled] { pooled = niceOfThisThread(); }).waitForFinished();
    QCOMPARE(pooled, guiNice);
}

void TestProgramStartup::failedSoundsShownOverTheWindow()
{
    initResourceSearchPaths();
    if (!TMidiOutputFluidsynth::defaultSoundFontsPresent())
        QSKIP("Debian's fluidr3mono-gm-soundfont is not installed");
    // The test environment keeps the synthesizer out of the tests' lists.
    qunsetenv("DISABLE_FLUIDSYNTH");
    TMidiSystem::destroyInstance();
    TProgramSettings *settings = TProgramSettings::instance();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("missing.sf2"));
    settings->sound_font_filename = missing;
    TMessageBoxRecorder boxes;
    QWidget window;
    bool joined = true;
    {
        TProgramStartup startup;
        TTaskResult result;
        QVERIFY(startup.startSounds(result));
        joined = startup.finishSounds(&window);
    }
    settings->sound_font_filename.clear();
    qputenv("DISABLE_FLUIDSYNTH", "1");

    QVERIFY(!joined);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().parent.data(), &window);
    QCOMPARE(boxes.last().caption, QStringLiteral("Loading Sounds"));
    QCOMPARE(boxes.last().text, QStringLiteral("A problem has occurred during step 'Loading "
                                               "Sounds'.\n\nVelmora will now close."));
    QVERIFY2(boxes.last().detail.contains(missing), qPrintable(boxes.last().detail));
    QCOMPARE(boxes.last().icon, QMessageBox::Critical);
}

KORVEL_TEST_MAIN(TestProgramStartup)
#include "tst_programstartup.moc"
