#ifndef SERVER_SHAREDSESSIONS_H
#define SERVER_SHAREDSESSIONS_H

#include <QList>
#include <QString>

#include <map>
#include <memory>

class TCloudSessionFile;
class TTaskResult;

// The sessions of the schools whose databases are on Firebird servers,
// kept beside each school's data in its database there, so that every
// service serving the school, on this computer or another, answers them.
// A school's table is opened at its first use, as the school's user.
class TSharedSessions
{
    Q_DISABLE_COPY(TSharedSessions)

public:
    TSharedSessions();
    ~TSharedSessions();

    // The school's sessions on its server; null for a school kept in the
    // service's folder (its sessions are the service's own) and, with the
    // error in the result, when the server cannot be reached.
    TCloudSessionFile *forSchool(TTaskResult &result, const QString &school);
    // Those of every school of the service's folder that is on a server
    // and can be reached.
    QList<TCloudSessionFile *> all(TTaskResult &result);

private:
    // An embedded school's entry is null.
    std::map<QString, std::unique_ptr<TCloudSessionFile>> m_files;
};

#endif // SERVER_SHAREDSESSIONS_H
