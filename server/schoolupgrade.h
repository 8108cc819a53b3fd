#ifndef SERVER_SCHOOLUPGRADE_H
#define SERVER_SCHOOLUPGRADE_H

#include <QByteArray>
#include <QString>

class TSchoolConnection;
class TServiceLog;
class TTaskResult;

// Brings a school that an earlier release's service made up to this
// service's database, where it is and with its data. Whether it needs it
// is told by its versions: the seed's digest differs between any two
// builds. The program's own
// upgrade of its local database runs every schema and content package
// between the school's versions and the service's, each in one
// transaction. The school's database is backed up beside it first
// (TServicePaths::schoolUpgradeCopy); the backup stays until a start of
// the service finds the school current. The service does it at its start,
// before it serves, and the upgrade-school command while none serves; a
// school on a Firebird server is upgraded there as the school's
// administrator, which the engine may refuse while another service is
// attached to it.
class TSchoolUpgrade
{
public:
    TSchoolUpgrade() = delete;

    // Every school of the service's folder whose seed is not the
    // program's, each reported in the log; the copies of the current ones
    // are removed.
    static void upgradeSchools(const QByteArray &programSeedDigest, TServiceLog &log);
    // One school; false with the reason in the result. upgraded tells
    // whether the school needed it.
    static bool upgrade(TTaskResult &result, const QString &code,
                        const QByteArray &programSeedDigest, bool &upgraded);
    // Why a school whose seed is not the program's is not served: its
    // versions and the service's, and the command that brings it on; empty
    // when its versions are the service's (the seed of another build).
    // connectionTag names the connection that reads the versions apart
    // from other threads'.
    static QString refusal(const QString &code, const QString &connectionTag);

    // Keeps the seed's digest in the school's settings, so that a later
    // start need not look at its versions again; false with the reason.
    static bool writeSeedDigest(TTaskResult &result, const QString &code,
                                const QByteArray &digest);

private:
    // The school's schema and content versions; false with the reason.
    static bool readVersions(TTaskResult &result, const QString &code,
                             const QString &connectionTag, int &schema, int &content);
    static bool copyBeforeUpgrade(TTaskResult &result, const QString &code,
                                  const TSchoolConnection &connection);
};

#endif // SERVER_SCHOOLUPGRADE_H
