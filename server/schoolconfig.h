#ifndef SERVER_SCHOOLCONFIG_H
#define SERVER_SCHOOLCONFIG_H

#include <QByteArray>
#include <QMap>
#include <QString>

// A school's settings file (school.ini): whether the school is served,
// whether its students may log in, the media limits (KB), how many
// learning-platform results of one user are kept, and the
// program's permission flags, with the digest of the seed that its
// database was made from. A flag the file does not name is not sent, so
// the client keeps its default (every right).
class TSchoolConfig
{
public:
    static constexpr int defaultMediaItemSizeLimit = 65536;
    static constexpr int defaultMediaItemSizeWarningLimit = 10240;
    static constexpr int defaultLtiResultsPerUser = 1000;

    // False when the file is missing or unreadable; the values are then
    // the defaults.
    bool read(const QString &path);
    // Writes every value, the file closed to everyone but its owner.
    bool write(const QString &path) const;

    bool enabled = true;
    bool studentLogins = true;
    int mediaItemSizeLimit = defaultMediaItemSizeLimit;
    int mediaItemSizeWarningLimit = defaultMediaItemSizeWarningLimit;
    int ltiResultsPerUser = defaultLtiResultsPerUser;
    // Hexadecimal SHA-256 of the seed database; read as empty when the
    // file holds anything but hexadecimal digits.
    QByteArray seedDigest;
    // Attribute name to value, only the flags that the file sets.
    QMap<QString, bool> programFlags;
};

#endif // SERVER_SCHOOLCONFIG_H
