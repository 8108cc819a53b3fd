#ifndef SERVER_SCHOOLREGISTRY_H
#define SERVER_SCHOOLREGISTRY_H

#include "server/cloudschool.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>

class TTaskResult;

// The schools that the service serves, each opened at its first use and
// kept open. A school whose database is of other versions than the
// program's is not served: the service's start upgrades it
// (TSchoolUpgrade), or the refusal says what to do. A registry's connections
// belong to the thread that opened them; the registries of several threads
// name their connections apart by their tags. A school whose connection
// was lost is opened again (dropIfLost).
class TSchoolRegistry
{
    Q_DISABLE_COPY(TSchoolRegistry)

public:
    // programSeedDigest: hexadecimal SHA-256 of the program's seed.
    explicit TSchoolRegistry(const QByteArray &programSeedDigest,
                             const QString &connectionTag = QString());
    ~TSchoolRegistry();

    // Whether a school of that code exists.
    static bool exists(const QString &code);
    // The open school; null with code 18 in the result when its versions
    // are not the program's or its database does not open.
    TCloudSchool *school(TTaskResult &result, const QString &code);
    // After a failure on the open school's connection: when the connection
    // no longer answers (its server restarted), the school is closed, to be
    // opened anew by the next school(), and true is returned. A caller
    // tries its work once more then, on the connections opened anew.
    bool dropIfLost(const QString &code);
    const QByteArray &programSeedDigest() const { return m_programSeedDigest; }

private:
    QByteArray m_programSeedDigest;
    QString m_connectionTag;
    std::map<QString, std::unique_ptr<TCloudSchool>> m_schools;
};

#endif // SERVER_SCHOOLREGISTRY_H
