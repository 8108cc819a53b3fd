#ifndef SERVER_CLOUDSCHOOL_H
#define SERVER_CLOUDSCHOOL_H

#include <QSqlDatabase>
#include <QString>

class TTaskResult;

// One school's database, open on an embedded connection of its own for as
// long as the object lives. The engine locks the file to this process. Each
// thread that reads a school has its own, named apart by the tag.
class TCloudSchool
{
    Q_DISABLE_COPY(TCloudSchool)

public:
    explicit TCloudSchool(const QString &code, const QString &connectionTag = QString());
    ~TCloudSchool();

    // Opens the school's database file; false with the engine's error,
    // without file paths, in the result.
    bool open(TTaskResult &result);
    const QString &code() const { return m_code; }
    QSqlDatabase database() const;

private:
    QString m_code;
    QString m_connectionName;
};

#endif // SERVER_CLOUDSCHOOL_H
