#ifndef SERVER_SCHOOLBACKUP_H
#define SERVER_SCHOOLBACKUP_H

#include <QMap>
#include <QString>
#include <QStringList>

class QSqlDatabase;
class TTaskResult;

// A school's database backed up into a file of the engine's own backup
// format, and the school made again from such a file. The backup runs in
// the engine of the calling process, so the service backs up a school it
// serves while it serves it. Paths are absolute; every failure leaves its
// reason, without the service's file paths, in the result.
class TSchoolBackup
{
public:
    TSchoolBackup() = delete;

    // Writes the backup through a temporary file beside the target, renamed
    // onto it at the end (a backup there before is replaced only then), and
    // closed to everyone but its owner. A file in the service's folder is
    // refused.
    static bool backup(TTaskResult &result, const QString &code, const QString &file);
    // Restores the backup into a new file beside the school's database and
    // checks it: every table holds the rows the restore read from the
    // backup, and every user's login finds its account. Only then do the
    // school's sessions end and the new file take the place of the old.
    // Refused while a service serves on the folder, and for a school on a
    // Firebird server, which restoreOnServer restores.
    static bool restore(TTaskResult &result, const QString &code, const QString &file);
    // The same for a school on a Firebird server, as the server's
    // administrator: the backup is restored into a new database beside the
    // school's and checked there first, then restored over the school's
    // database (the engine refuses while any service is attached to it),
    // whose users are then given their rights again and whose sessions end.
    static bool restoreOnServer(TTaskResult &result, const QString &code, const QString &file,
                                const QString &administrator,
                                const QString &administratorPassword);
    // The rows of each of the database's own tables, by name.
    static bool countRows(TTaskResult &result, const QSqlDatabase &database,
                          QMap<QString, qint64> &rows);

private:
    static bool checkSchool(TTaskResult &result, const QString &code);
    static bool isInServiceFolder(const QString &file);
    static bool checkBackupFile(TTaskResult &result, const QString &file);
    static bool readReport(TTaskResult &result, const QStringList &lines,
                           QMap<QString, qint64> &rows);
    // The restored database opened on that server (empty: embedded) as that
    // user.
    static bool checkRestored(TTaskResult &result, const QString &server, const QString &path,
                              const QString &user, const QString &password,
                              const QMap<QString, qint64> &reported);
    static bool checkLogins(TTaskResult &result, const QSqlDatabase &database);
    static bool replaceFile(const QString &from, const QString &to);
};

#endif // SERVER_SCHOOLBACKUP_H
