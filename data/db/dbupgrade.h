#ifndef DATA_DB_DBUPGRADE_H
#define DATA_DB_DBUPGRADE_H

#include <QDomDocument>
#include <QDomElement>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class TFbDatabase;
class TFbStatement;
class TFbTransaction;

// Brings a local Firebird database file up to date. The database bundle
// carries the version catalogue (":/database/versions.xml") and one package
// per schema version and per content version: a folder with a task list
// ("tasks.xml"), SQL scripts and data files. The upgrader walks from the
// database's schema and content versions to the wanted ones and runs every
// package on the way, in a session of its own on the engine; the toolkit's
// connection is closed meanwhile.
//
// Each entry point returns an error report, empty on success, prefixed
// with the entry point's name. A failing statement is reported with the
// engine's text, the script and the line.
class TDBUpgrade : public QObject
{
    Q_OBJECT

public:
    TDBUpgrade();
    ~TDBUpgrade() override;

    // Creates an empty database file (script "create") or runs one script
    // file unguarded. The connection stays closed.
    QString db_execute(const QSqlDatabase &database, const QString &script);
    // Runs the content package of that version, then reopens the connection.
    QString update_content(const QSqlDatabase &database, int contentVersion);
    // Runs the packages from the schema and content versions of the
    // database up to toVersion, then reopens the connection. A content
    // limit of 1 or more stops content packages there; -1 runs none on the
    // target schema version.
    QString DBUpgrade(const QSqlDatabase &database, int fromVersion, int toVersion,
                      int contentVersion, int contentLimit);

signals:
    void upgradeProgress(qlonglong current, qlonglong total);

private:
    // Runs the session on the connection and prefixes a report.
    QString runEntryPoint(const QSqlDatabase &database, bool reopen, const QString &prefix);
    // One session with the error report of every failure thrown in it.
    QString run();
    QString runSession();
    QString reopenDatabase(QString result);

    QString runPlan();
    QString runContentLoop(int maximum);
    QString runSchemaStep(int version);
    QString runContentStep();
    QString runTaskList();
    QString runBlobTask();

    // Runs scriptFile statement by statement; guarded scripts come from a
    // package and pass each statement through the statement guard.
    QString runScript(bool guarded);
    bool guardStatement();
    void executeStatement();
    void commitPoint();
    void reconnect();
    void makeTransaction();
    void releaseSession();

    // Turns the interval flag columns of older level tables into rows of
    // the interval detail table, for the school's own levels.
    QString runIntervalsTask();
    void convertIntervalRow(TFbStatement &insert, int group);

    QSqlDatabase m_database;
    QString m_upgradeFolder;
    QString m_blobFolder;
    QString m_statementText;
    QString m_scriptFile;
    int m_lineNumber = 0;
    int m_fromVersion = 0;
    int m_toVersion = 0;
    int m_contentVersion = 0;
    int m_contentLimit = 0;
    bool m_insertOrUpdate = true;
    std::unique_ptr<TFbDatabase> m_ibDatabase;
    std::unique_ptr<TFbTransaction> m_ibTransaction;
    std::unique_ptr<TFbStatement> m_ibStatement;
    QDomDocument m_tasksDocument;
    QDomElement m_currentTask;
    bool m_compoundIntervals = false;
    bool m_withUnison = false;
    QString m_columnPrefix;
};

#endif // DATA_DB_DBUPGRADE_H
