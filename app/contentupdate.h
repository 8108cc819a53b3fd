#ifndef APP_CONTENTUPDATE_H
#define APP_CONTENTUPDATE_H

#include "core/base/taskresult.h"
#include "student/longrunningtask.h"

#include <QPointer>
#include <QSqlDatabase>

class QByteArray;
class TProgressForm;

// Brings a database's built-in content up to a target version, one
// published update at a time: each is downloaded, applied by the database
// layer (which runs only updates whose digest the installed catalogue
// lists) and verified against the version the database then reports.
// Versions applied before a failure stay applied.
class TContentUpdate : public TLongRunningTask
{
    Q_OBJECT

public:
    TContentUpdate(QWidget *parent, QSqlDatabase database);

    // A target of 0 or less: as far as the published updates go.
    TTaskResult run(int target);
    // Applies one downloaded update for the current version.
    bool applyUpdate(const QByteArray &data);

    int currentVersion() const { return m_currentVersion; }
    int targetVersion() const { return m_targetVersion; }

private slots:
    void update_cancelled();

private:
    bool chooseTarget(int target, int content, int contentUpgradeMax);

    int m_currentVersion = 0;
    QSqlDatabase m_database;
    QPointer<QWidget> m_parent;
    TTaskResult m_taskResult;
    int m_targetVersion = 0;
    QPointer<TProgressForm> m_progressForm;
};

#endif // APP_CONTENTUPDATE_H
