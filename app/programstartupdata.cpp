/*
 * Fills the program's catalogues from the database in two ordered lists of steps, then installs
 * the content file store. loadData drives both: the first list reads the local database when that
 * is open, the second reads the main one. In the first list a failed step is reported and passed
 * over, except for the admin manager and the time signatures, which end the load; in the second a
 * failure ends the load, except for the jazz progressions. Some catalogues of the first list may
 * load on m_catalogueWorker while both lists run, so finishStartupDataA has to follow them to
 * collect or drop its outcomes. m_dataLoadedBefore, set once the topics have loaded, decides
 * whether a later load uses that worker and is passed on to the topic queries.
 */
#include "app/programstartup.h"

#include "admin/adminmanager.h"
#include "cloud/readaheadscope.h"
#include "core/base/namedlogcategory.h"
#include "core/base/quitsignals.h"
#include "core/base/taskresult.h"
#include "core/messageroutines.h"
#include "data/content/cloudcontentfilestore.h"
#include "data/content/composerdata.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentoptionlist.h"
#include "data/content/contentquestiondata.h"
#include "data/content/lessonlist.h"
#include "data/content/localhybridcontentfilestore.h"
#include "data/session/appsession.h"
#include "data/session/daterangelist.h"
#include "data/session/ltitasklist.h"
#include "data/session/timezonelist.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "reports/reporttypelist.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "theory/catalogues/cadencemidifilelist.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/chordscalerelationlist.h"
#include "theory/catalogues/conceptlist.h"
#include "theory/catalogues/drumfiledata.h"
#include "theory/catalogues/drustipatternlist.h"
#include "theory/catalogues/guitarsymbollist.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/catalogues/jazzprogressionlist.h"
#include "theory/catalogues/mididrum.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/catalogues/ornamentlist.h"
#include "theory/catalogues/polrhypatternlist.h"
#include "theory/catalogues/rhythmstyledata.h"
#include "theory/catalogues/scalehomekeylist.h"
#include "theory/catalogues/scalelist.h"
#include "theory/catalogues/solfegelist.h"
#include "theory/catalogues/songformdata.h"
#include "theory/catalogues/symbollist.h"
#include "theory/catalogues/termlist.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/melody/melinterval.h"
#include "theory/generators/melody/melodydataloader.h"
#include "theory/generators/melody/melodyintervalloader.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmfragmentloader.h"
#include "theory/timesigdata.h"

#include <QCoreApplication>

namespace {

// The progress form shows only when the load takes longer.
const int dataLoadShowDelayMs = 500;
const QString dataLoadErrorSeparator = QStringLiteral("\n");

// The applications that load the topics of every application.
int topicManagerAppNum(int appNum)
{
    // The comparison binds tighter than the conditional, so numbers 3 and 4 both give 0 and any
    // other number comes back unchanged: 4 gives 0, 2 gives 2. Both dataBStatements and the topic
    // load must use this mapping, or the selects read ahead would be for another application than
    // the ones the load asks for.
    const int allTopicsApp = 3;
    const int webApp = 4;
    return appNum == allTopicsApp || appNum == webApp ? 0 : appNum;
}

} // namespace

// Returns false only when the admin manager or the time signatures fail to load; a true result
// does not mean that every catalogue is filled. On return the worker may still be running, so the
// caller has to end with finishStartupDataA whatever the result. The order of the steps matters
// where one loader looks things up in an earlier catalogue.
bool TProgramStartupBase::loadStartupDataA(QSqlDatabase db)
{
    TTaskResult result;

    // Runs one step whose failure is reported and stepped over; the count
    // is read after the load.
    const auto reportingStep = [this, &result](const QString &text, auto load, auto count) {
        // The count is taken even when the load failed, so the log shows how many entries a partly
        // filled catalogue holds. All steps write to the one result captured by reference, which
        // is why a failure is handed to stepFailed before the next step can run.
        setStep(text);
        const bool loaded = load();
        logStepTime(count());
        if (!loaded)
            stepFailed(result);
    };

    // loadAdminManager leaves reporting to its caller, so the failure is passed on here, once.
    if (!loadAdminManager(db, result)) {
        stepFailed(result);
        return false;
    }
    reportingStep(
        tr("Loading MIDI Drums"), [&] { return loadMidiDrums(midiDrums(), result, db); },
        [] { return midiDrums().count(); });
    reportingStep(
        tr("Loading MIDI Instruments"),
        [&] { return loadMidiInstruments(midiInstruments(), result, db); },
        [] { return midiInstruments().count(); });
    if (loadFlag(LoadTimeSig)) {
        setStep(tr("Loading TimeSig"));
        // A failure here stops the load, unlike that of the catalogues around it, because later
        // loaders depend on the time signatures. This must also be complete before the worker
        // starts below, since its steps read them from another thread.
        if (!TTimeSigData::load(result, db)) {
            stepFailed(result);
            return false;
        }
        logStepTime(TTimeSigData::timeSigChoices().count());
    }
    // The catalogues that no later step reads (their loaders read the time
    // signatures above) load beside the GUI thread's steps on a connection
    // of their own at the first login, when nothing else reads them yet;
    // at later ones, or on a connection that cannot be attached again, here
    // and now.
    const QList<TCatalogueWorker::Step> sideSteps = dataASideSteps();
    if (!m_dataLoadedBefore && TCatalogueWorker::canRead(db)) {
        // From here until finishStartupDataA has taken the outcomes, the catalogues in this list
        // belong to the worker. No step on this thread, in this list or the second, may read or
        // change them; a new step that needs one means taking that catalogue out of dataASideSteps
        // and loading it here first.
        m_catalogueWorker.start(db, sideSteps);
    } else {
        for (const TCatalogueWorker::Step &step : sideSteps)
            runSideStep(step, db);
    }
    if (loadFlag(LoadRhythmStyles)) {
        reportingStep(
            tr("Loading Rhythm Styles"), [&] { return rhythmStyles().load(result, db); },
            [] { return rhythmStyles().fileCount(); });
    }
    if (loadFlag(LoadRhythm)) {
        reportingStep(
            tr("Loading Rhythm"), [&] { return loadRhythmFragments(rhythmFragments(), result, db); },
            [] { return rhythmFragments().count(); });
    }
    if (loadFlag(LoadInstruments)) {
        reportingStep(
            tr("Loading Instruments"), [&] { return instrumentData().load(result, db); },
            [] { return instrumentData().rowCount; });
    }
    // The patterns' part counts load their scores, which look their parts'
    // instruments up in the catalogue above: on this thread, after it, never
    // beside its load.
    if (loadFlag(LoadPolyRhythms)) {
        reportingStep(
            tr("Loading Poly Rhythms"), [&] { return polyRhythmPatterns().load(result, db); },
            [] { return polyRhythmPatterns().count(); });
    }
    if (loadFlag(LoadOrnaments)) {
        reportingStep(
            tr("Loading Ornaments"), [&] { return ornamentList().load(result, db); },
            [] { return ornamentList().count(); });
    }
    if (loadFlag(LoadSolfege)) {
        reportingStep(
            tr("Loading Solfege"), [&] { return solfegeList().load(result, db); },
            [] { return solfegeList().count(); });
    }
    if (loadFlag(LoadDrumStyles)) {
        reportingStep(
            tr("Loading Drum Styles"), [&] { return loadDrumFiles(drumFiles(), result, db); },
            [] { return drumFiles().totalCount(); });
    }
    if (loadFlag(LoadDrumSticking)) {
        reportingStep(
            tr("Loading Drum Sticking"),
            [&] { return loadDrumStickingPatterns(drumStickingPatterns(), result, db); },
            [] { return drumStickingPatterns().count(); });
    }
    if (loadFlag(LoadSongForms)) {
        reportingStep(
            tr("Loading Song Forms"), [&] { return loadSongForms(songForms(), result, db); },
            [] { return songForms().rowCount; });
    }
    // Read by the first cadence drill, not ahead of the first page.
    if (loadFlag(LoadCadences))
        setCadenceMidiFileSource(db.connectionName());
    if (loadFlag(LoadReports)) {
        reportingStep(
            tr("Loading Reports"), [&] { return reportTypeList().load(result, db); },
            [] { return reportTypeList().count(); });
    }
    if (loadFlag(LoadTimeZones)) {
        reportingStep(
            tr("Loading Time Zones"), [&] { return TTimeZoneList::read(result, db); },
            [] { return TTimeZoneList::count(); });
    }
    if (loadFlag(LoadLessons)) {
        reportingStep(
            tr("Loading Lessons"), [&] { return lessons().load(result, db); },
            [] { return lessons().count(); });
    }
    return true;
}

// Builds the steps without running them. Each lambda gets its result, connection and count as
// arguments and captures nothing of this object, so it can run on either thread and touches no
// state of the startup object. The flags are looked at here, on the calling thread, and a
// catalogue whose flag is off gets no step at all.
QList<TCatalogueWorker::Step> TProgramStartupBase::dataASideSteps() const
{
    using Step = TCatalogueWorker::Step;
    // A list's load with its count.
    const auto listStep = [](const QString &text, auto &list) {
        // Capturing the reference parameter by reference binds to the catalogue itself and not to
        // the parameter, so the step stays valid after listStep returns. The catalogue must
        // outlive the step, however: pass only objects that last as long as the program's data,
        // never a local list.
        return Step{text, [&list](TTaskResult &result, const QSqlDatabase &db, int &count) {
                        const bool loaded = list.load(result, db);
                        count = list.count();
                        return loaded;
                    }};
    };
    QList<Step> steps;
    if (loadFlag(LoadMelody)) {
        steps << Step{tr("Loading Melody"), [](TTaskResult &result, const QSqlDatabase &db,
                                               int &count) {
                          // The loader reports through its list of messages and fills count
                          // itself. An empty list is success; otherwise the messages are joined
                          // under the heading, one to a line, so two errors give a text of three
                          // lines.
                          const QStringList errors = loadMelodyData(db, count);
                          if (errors.isEmpty())
                              return true;
                          return result.setError(tr("Melody data error:") + dataLoadErrorSeparator
                                                     + errors.join(dataLoadErrorSeparator),
                                                 TTaskResult::GeneralError, QString());
                      }};
    }
    if (loadFlag(LoadMelodyInterval)) {
        steps << Step{tr("Loading Melody Interval"),
                      [](TTaskResult &result, const QSqlDatabase &db, int &count) {
                          // This loader gives back a single message, so there is nothing to join,
                          // and an empty one stands for success.
                          const QString error = loadMelodyIntervals(melodicIntervals(), db, count);
                          if (error.isEmpty())
                              return true;
                          return result.setError(tr("Melody interval error: ") + error,
                                                 TTaskResult::GeneralError, QString());
                      }};
    }
    if (loadFlag(LoadSymbols))
        steps << listStep(tr("Loading Symbols"), symbolList());
    if (loadFlag(LoadGuitarSymbols))
        steps << listStep(tr("Loading Guitar Symbols"), guitarSymbols());
    if (loadFlag(LoadHarmony)) {
        steps << Step{tr("Loading Harmony"), [](TTaskResult &result, const QSqlDatabase &db,
                                                int &count) {
                          QStringList errors;
                          loadHarmonyData(THarData::instance(), db, errors);
                          // Read before the errors are looked at, so a failed load still reports
                          // how many records came in.
                          count = THarData::instance().recordCount;
                          if (errors.isEmpty())
                              return true;
                          return result.setError(tr("Harmony data error:") + dataLoadErrorSeparator
                                                     + errors.join(dataLoadErrorSeparator),
                                                 TTaskResult::GeneralError, QString());
                      }};
    }
    return steps;
}

// Runs a worker step directly on the calling thread and connection. It fills the same kind of
// outcome as the worker would, but the time logged is the step clock's, as for the ordinary steps.
void TProgramStartupBase::runSideStep(const TCatalogueWorker::Step &step, const QSqlDatabase &db)
{
    setStep(step.text);
    TCatalogueWorker::Outcome outcome;
    outcome.loaded = step.load(outcome.result, db, outcome.count);
    logStepTime(outcome.count);
    if (!outcome.loaded)
        stepFailed(outcome.result);
}

// Reports a step that has already run elsewhere. The time comes from the outcome and not from
// m_stepClock, which has been measuring this thread's work in the meantime; calling logStepTime
// here would log the wrong duration.
void TProgramStartupBase::reportSideStep(TCatalogueWorker::Outcome &outcome)
{
    setStep(outcome.text);
    qCDebug(lcProgramStartup).noquote()
        << stepTimeLine(outcome.text, outcome.milliseconds, outcome.count);
    if (!outcome.loaded)
        stepFailed(outcome.result);
}

// Ends the worker's part of the load. With report false its outcomes are dropped unseen, which
// suits a load that failed or was told to quit. With report true they are logged and their
// failures shown here, on the calling thread; such a failure does not change the result of the
// load, just as it would not have done in runSideStep.
void TProgramStartupBase::finishStartupDataA(bool report)
{
    if (!report) {
        m_catalogueWorker.discard();
        return;
    }
    QList<TCatalogueWorker::Outcome> outcomes = m_catalogueWorker.takeOutcomes();
    // Empty when no worker was started, as at a later login, or when no side step was wanted;
    // there was then no wait worth logging.
    if (outcomes.isEmpty())
        return;
    // What the GUI thread waited for them after its own steps.
    qCDebug(lcProgramStartup).noquote()
        << stepTimeLine(QStringLiteral("Waiting for the Catalogue Thread"), m_stepClock.restart(),
                        -1);
    for (TCatalogueWorker::Outcome &outcome : outcomes)
        reportSideStep(outcome);
    // Showing the outcomes takes time of its own, failure messages above all, and this keeps it
    // out of whatever is measured next.
    m_stepClock.restart();
}

// Lists the selects that the steps of loadStartupDataB will send, under the same flags and with
// the same arguments. Keep the two in step: when a load's flag, application number or option
// changes there, it has to change here too, or the answers fetched ahead will not be the ones the
// step asks for. A step with no entry here, such as the terms or the concepts, simply sends its
// own request.
QStringList TProgramStartupBase::dataBStatements(TAppSession *session) const
{
    const TProgramSettings *settings = TProgramSettings::instance();
    QStringList statements;
    if (loadFlag(LoadChords)) {
        statements << TChordCatalogue::loadStatements();
        // Nested under the chords as in the load itself: with LoadChords off, the jazz
        // progressions are neither read ahead nor loaded, whatever their own flag says.
        if (loadFlag(LoadJazzHarmony))
            statements << jazzProgressionStatements();
    }
    if (loadFlag(LoadScales))
        statements << TScaleList::loadStatement();
    if (loadFlag(LoadTopicManager))
        statements << TTopicManager::loadStatements(topicManagerAppNum(settings->appNum()),
                                                    m_dataLoadedBefore);
    if (loadFlag(LoadSyllabi))
        statements << session->syllabiReloadStatements(false, TSyllabusList::LevelsWhenNeeded);
    if (loadFlag(LoadDateRanges))
        statements << TDateRangeList::readStatement();
    if (loadFlag(LoadComposers))
        statements << TComposerData::loadStatement();
    if (loadFlag(LoadContentOptions))
        statements << TContentOptionList::readStatement();
    if (loadFlag(LoadContentFiles))
        statements << TContentFileList::readStatements();
    if (loadFlag(LoadContentCategoriesAndQuestions))
        statements << TContentQuestionData::instance()->readStatements(
            settings->appNum(), TContentQuestionData::UsageWhenNeeded);
    return statements;
}

// Returns false at the first step that fails, which leaves the later catalogues and the content
// file store as they were. The chords may already be new at that point, since nothing is rolled
// back.
bool TProgramStartupBase::loadStartupDataB(TAppSession *session, QSqlDatabase db)
{
    TTaskResult result;
    TProgramSettings *settings = TProgramSettings::instance();

    // The catalogues only read: on a cloud connection their selects travel
    // in one request ahead of the steps, and each step takes its answers,
    // rows or failure, as its own requests would have had them. A batch
    // that fails leaves the steps to send their selects one by one.
    const THttpIBase::ReadAheadScope readAhead(db, dataBStatements(session));

    // Runs one step whose failure stops the list; the count is read after
    // the load.
    const auto stoppingStep = [this, &result](const QString &text, auto load, auto count) {
        // On failure the count is neither read nor logged. The calls below have the form "flag &&
        // !stoppingStep(...)": with the flag off the step never runs and the load goes on, and
        // with it on only a failed step makes the condition true and returns.
        setStep(text);
        if (!load()) {
            stepFailed(result);
            return false;
        }
        logStepTime(count());
        return true;
    };

    if (loadFlag(LoadChords)) {
        if (!stoppingStep(
                tr("Loading Chords"), [&] { return TChordCatalogue::instance()->load(result, db); },
                [] { return TChordCatalogue::instance()->chords.count(); }))
            return false;
        if (loadFlag(LoadJazzHarmony)) {
            // Written out instead of using stoppingStep because a failure here is reported but
            // does not end the load; the count is logged in both cases.
            setStep(tr("Loading Jazz Harmony"));
            const bool loaded = loadJazzProgressions(jazzProgressions, result, db);
            logStepTime(jazzProgressions.count());
            if (!loaded)
                stepFailed(result);
        }
    }
    if (loadFlag(LoadScales)
        && !stoppingStep(
            tr("Loading Scales"), [&] { return TScaleList::instance()->load(result, db); },
            [] { return TScaleList::instance()->count(); }))
        return false;
    if (loadFlag(LoadChordScaleRelations)
        && !stoppingStep(
            tr("Loading Chord Scale Relations"),
            [&] { return TChordScaleRelationList::instance()->load(result, db); },
            [] { return TChordScaleRelationList::instance()->count(); }))
        return false;
    if (loadFlag(LoadScaleHomeKeys)
        && !stoppingStep(
            tr("Loading Scale Home Keys"),
            [&] { return TScaleHomeKeyList::instance()->load(result, db); },
            [] { return TScaleHomeKeyList::instance()->count(); }))
        return false;
    if (loadFlag(LoadTerms)
        && !stoppingStep(
            tr("Loading Terms"), [&] { return TTermList::instance()->load(result, db); },
            [] { return TTermList::instance()->count(); }))
        return false;
    if (loadFlag(LoadConcepts)
        && !stoppingStep(
            tr("Loading Concepts"), [&] { return TConceptList::instance()->load(result, db); },
            [] { return TConceptList::instance()->count(); }))
        return false;

    setStep(tr("Loading Topic Manager"));
    if (loadFlag(LoadTopicManager)) {
        // The shared pointer held here keeps this topic manager alive through the load and the
        // count, even if the session should replace its own.
        const QSharedPointer<TTopicManager> topics = session->topicManager();
        bool loaded = false;
        {
            // The inner block ends the log category with the load, so the failure report and the
            // timing line below fall outside it.
            const TNamedLogCategory scope(QStringLiteral("topic manager load"));
            loaded = topics->load(result, db, topicManagerAppNum(settings->appNum()),
                                  m_dataLoadedBefore);
        }
        if (!loaded) {
            stepFailed(result);
            return false;
        }
        // Set only after a successful load, so a retry after a failure still counts as the first.
        // It must not move above the load, which takes the old value as an argument just as the
        // statements read ahead did.
        m_dataLoadedBefore = true;
        logStepTime(topics->topics().count());
    }

    if (loadFlag(LoadSyllabi)) {
        setStep(tr("Loading Syllabi"));
        // The levels, which grow with the school's syllabi, are read by
        // the page that first shows a syllabus's, one syllabus at a time.
        if (!session->reloadSyllabi(false, TSyllabusList::LevelsWhenNeeded)) {
            // The session runs this load itself and keeps the outcome in its own result; the local
            // one knows nothing of it.
            stepFailed(session->result());
            return false;
        }
        logStepTime(session->syllabi()->count());
    }
    if (loadFlag(LoadDateRanges)
        && !stoppingStep(
            tr("Loading Date Ranges"), [&] { return dateRangeList.read(result, db); },
            [] { return dateRangeList.count(); }))
        return false;
    if (loadFlag(LoadComposers)
        && !stoppingStep(
            tr("Loading Composers"),
            [&] {
                if (!composers().load(result, db))
                    return false;
                // Sorting waits for a successful load and is part of the same step, so its time is
                // included in the composers' line.
                composers().sort(true);
                return true;
            },
            [] { return composers().count(); }))
        return false;
    if (loadFlag(LoadContentOptions)
        && !stoppingStep(
            tr("Loading Content Options"), [&] { return contentOptions().read(result, db); },
            [] { return contentOptions().count(); }))
        return false;
    if (loadFlag(LoadContentFiles)
        && !stoppingStep(
            tr("Loading Content Files and Extract details"),
            [&] { return contentFiles().read(result, db); }, [] { return contentFiles().count(); }))
        return false;
    if (loadFlag(LoadContentCategoriesAndQuestions)
        && !stoppingStep(
            tr("Loading Content Categories and Questions"),
            [&] {
                return TContentQuestionData::instance()->read(
                    result, db, settings->appNum(), 0, TContentQuestionData::UsageWhenNeeded);
            },
            [] {
                const TContentQuestionData *data = TContentQuestionData::instance();
                // One step loads both lists, so the log gets their sum: 12 categories and 300
                // questions are logged as 312.
                return data->categories.count() + data->questions.count();
            }))
        return false;
    if (loadFlag(LoadLtiTasks)
        && !stoppingStep(
            tr("Loading %1 Tasks").arg(settings->cloudLtiLaunch.lmsName()),
            [&] { return TLtiTaskList::instance().read(result, db, QString()); },
            [] { return TLtiTaskList::instance().count(); }))
        return false;

    // Reached only when every stopping step has succeeded, so a failed load keeps the earlier
    // store. deleteLater puts off the deletion until control is back in the event loop, by which
    // time the new store has been set below. The earlier store has to be fetched before that,
    // while contentFileStore() still returns it.
    if (TContentFileStore *earlier = contentFileStore())
        earlier->deleteLater();
    if (settings->cloudMode())
        setContentFileStore(new TCloudContentFileStore(&session->database(), true));
    else
        setContentFileStore(new TLocalHybridContentFileStore(&session->database()));
    // The sounds go on loading in their worker: the main window joins it
    // once the first page is on screen.
    return true;
}

// Runs the two lists, settles the worker and tells whether the program can go on. False covers a
// failed step, a pending quit signal and an exception alike; only the exception gets its message
// here, as failed steps have been reported along the way.
bool TProgramStartup::loadData(TAppSession *session, QWidget *parent)
{
    TProgramSettings *settings = TProgramSettings::instance();
    QSqlDatabase &main = session->database();
    QSqlDatabase &local = session->localDatabase();
    try {
        // The task must outlive all the steps, as they report to its progress form. If an
        // exception leaves the block, the task is destroyed before the handler runs, so the error
        // message comes up after the task has ended.
        const TLongRunningTask task(true, parent, QCoreApplication::applicationName(), true,
                                    TProgressForm::connectionAnimation(settings->cloudMode()),
                                    dataLoadShowDelayMs);
        m_progressForm = TLongRunningTask::sharedProgressForm;
        // Started ahead of the first step, because the step times are measured from this clock.
        m_stepClock.start();
        if (!settings->cloudHasLtiData)
            setLoadFlag(LoadLtiTasks, false);
        // The catalogues only read: a quit signal ends the load between its
        // two lists and after it.
        bool loaded = loadStartupDataA(local.isOpen() ? local : main);
        if (loaded && !TQuitSignals::quitPending())
            loaded = loadStartupDataB(session, main);
        // A quit that arrived during or before the second list is turned into a failure here. For
        // example, with a signal pending after the first list, loaded is still true, the second
        // list is skipped, and this line makes it false, so the worker's outcomes are discarded
        // instead of reported.
        loaded = loaded && !TQuitSignals::quitPending();
        // A load that stopped ends the program: nothing more to report.
        finishStartupDataA(loaded);
        // Checked once more, since collecting and reporting the worker's outcomes takes time in
        // which a signal may arrive.
        loaded = loaded && !TQuitSignals::quitPending();
        m_progressForm = nullptr;
        return loaded;
    } catch (...) {
        // The exception may have skipped finishStartupDataA, so the worker is dealt with here. The
        // form pointer is cleared as well, because the task it was taken from is already gone.
        m_catalogueWorker.discard();
        m_progressForm = nullptr;
    }
    IMessageRoutines::showError(parent, tr("Data load exception"),
                                tr("An exception has occurred during step '%1'.").arg(m_currentStep),
                                true);
    return false;
}

// Fills the admin manager for the current application and returns false without reporting, which
// its caller does. The application number goes in as it is, not through topicManagerAppNum, so
// applications 3 and 4 load under their own numbers.
bool TProgramStartup::loadAdminManager(QSqlDatabase db, TTaskResult &result)
{
    setStep(tr("Loading Admin Manager"));
    TAdminManager *manager = TAdminManager::instance();
    if (!manager->load(result, db, TProgramSettings::instance()->appNum()))
        return false;
    logStepTime(manager->registrations().count());
    return true;
}

// Gives up the instance that loadAdminManager fills; pointers taken from TAdminManager::instance()
// before this call must not be used after it.
void TProgramStartup::destroyAdminManager()
{
    TAdminManager::destroyInstance();
}
