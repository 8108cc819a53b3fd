#ifndef APP_PROGRAMSTARTUPBASE_H
#define APP_PROGRAMSTARTUPBASE_H

#include "app/catalogueworker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <array>

class QDateTime;
class QWidget;
class TAppSession;
class TTaskResult;

Q_DECLARE_LOGGING_CATEGORY(lcProgramStartup)

// The program's start-up as a fixed sequence of named steps, and the two
// lists of the data load after each login. Every step shows its text, runs,
// writes a "Time:" line and either goes on or stops the sequence with one
// failure report naming the step. The subclass decides how texts and
// failures are shown and supplies the fonts, databases, sounds and language.
class TProgramStartupBase : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(TProgramStartupBase)

public:
    // One flag per optional step of the data load, all on at construction.
    enum LoadFlag : int {
        LoadCadences,
        LoadChords,
        LoadChordScaleRelations,
        LoadComposers,
        LoadConcepts,
        LoadContentFiles,
        LoadContentOptions,
        LoadContentCategoriesAndQuestions,
        LoadDateRanges,
        LoadDrumSticking,
        LoadDrumStyles,
        LoadGuitarSymbols,
        LoadHarmony,
        LoadInstruments,
        LoadJazzHarmony,
        LoadLessons,
        LoadLtiTasks,
        LoadOrnaments,
        LoadMelody,
        LoadMelodyInterval,
        LoadPolyRhythms,
        LoadReports,
        LoadRhythm,
        LoadRhythmStyles,
        LoadScales,
        LoadScaleHomeKeys,
        LoadSolfege,
        LoadSongForms,
        LoadSyllabi,
        LoadSymbols,
        LoadTerms,
        LoadTimeSig,
        LoadTimeZones,
        LoadTopicManager,
        LoadFlagCount
    };

    TProgramStartupBase();
    ~TProgramStartupBase() override;

    virtual void showStepMessage(const QString &text) = 0;
    virtual void stepFailed(TTaskResult &result) = 0;
    virtual bool connectDatabases(QSqlDatabase &main, QSqlDatabase &local) = 0;
    virtual bool loadFonts(TTaskResult &result) = 0;
    virtual bool beginStartup(QWidget *splash, TTaskResult &result);
    virtual bool loadLanguageSupport(QSqlDatabase db, TTaskResult &result);
    virtual bool loadAdminManager(QSqlDatabase db, TTaskResult &result);
    virtual bool startSounds(TTaskResult &result);
    virtual bool waitForSounds(TTaskResult &result);
    virtual void readLaunchArguments();
    virtual void applyLanguage();
    virtual bool connectLocalDatabase(TTaskResult &result, const QString &connectionName,
                                      QSqlDatabase &db) = 0;
    virtual bool runStartup() = 0;
    virtual bool loadData(TAppSession *session, QWidget *parent) = 0;

    // Shows the text, then makes it the current step.
    void setStep(const QString &text);
    // The "Time:" line of the step that just ended; a negative count is none.
    void logStepTime(int count = -1);
    // Seeds the random generator from the local date and time.
    static void seedRandomGenerator();
    // The start-up sequence under the splash widget; false stops the program,
    // as does a quit signal, which is honoured after the step it came in.
    bool runStartupSteps(QWidget *splash);

    // The two lists of the data load, each with one task result of its own.
    // At the first login list A leaves the catalogues that no later step
    // reads to a thread of their own where its connection allows;
    // finishStartupDataA waits for them and, if asked to report, logs and
    // reports their steps as list A's.
    bool loadStartupDataA(QSqlDatabase db);
    bool loadStartupDataB(TAppSession *session, QSqlDatabase db);
    void finishStartupDataA(bool report);
    // The selects that list B's catalogue steps run on its connection, in
    // their order: a cloud connection reads them ahead in one request.
    QStringList dataBStatements(TAppSession *session) const;

    bool loadFlag(LoadFlag flag) const { return m_loadFlags.at(flag); }
    void setLoadFlag(LoadFlag flag, bool on) { m_loadFlags.at(flag) = on; }

    const QString &currentStep() const { return m_currentStep; }
    bool dataLoadedBefore() const { return m_dataLoadedBefore; }
    bool tokenLaunch() const { return m_tokenLaunch; }
    const QString &launchToken() const { return m_launchToken; }
    const QString &launchServerUrl() const { return m_launchServerUrl; }

    // The seed of seedRandomGenerator for a local date and time.
    static quint32 randomSeedOf(const QDateTime &localTime);
    // The text of a "Time:" line.
    static QString stepTimeLine(const QString &step, qint64 milliseconds, int count);

protected:
    QString m_currentStep;
    QElapsedTimer m_stepClock;
    bool m_dataLoadedBefore = false;
    bool m_tokenLaunch = false;
    QString m_launchToken;
    QString m_launchServerUrl;
    std::array<bool, LoadFlagCount> m_loadFlags;
    // List A's catalogues that load beside the rest of the data load: every
    // reader of them waits for it first.
    TCatalogueWorker m_catalogueWorker;

private:
    QList<TCatalogueWorker::Step> dataASideSteps() const;
    // Shows the step, runs it on the database and reports it as list A does.
    void runSideStep(const TCatalogueWorker::Step &step, const QSqlDatabase &db);
    void reportSideStep(TCatalogueWorker::Outcome &outcome);

};

#endif // APP_PROGRAMSTARTUPBASE_H
