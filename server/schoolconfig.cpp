/*
 * Loads a school's settings from an INI file into the object and writes them back under the same
 * keys. Reading starts from the defaults, so a value the file lacks keeps its default, while a
 * program flag it lacks stays out of the map. Writing replaces the whole content, so a read
 * followed by a write drops the keys not known here.
 */
#include "server/schoolconfig.h"

#include "cloud/cloudprotocol.h"
#include "server/servicepaths.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>

namespace {

const QString enabledKey = QStringLiteral("school/enabled");
const QString studentLoginsKey = QStringLiteral("school/student_logins");
const QString mediaLimitKey = QStringLiteral("school/media_item_size_limit_kb");
const QString mediaWarningKey = QStringLiteral("school/media_item_size_warning_limit_kb");
const QString ltiResultsKey = QStringLiteral("school/lti_results_per_user");
const QString seedDigestKey = QStringLiteral("school/seed_sha256");
const QString programGroup = QStringLiteral("program/");

} // namespace

bool TSchoolConfig::read(const QString &path)
{
    *this = TSchoolConfig();
    if (!QFile::exists(path))
        return false;
    const QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return false;
    // The fallback is the member's own value, still the default after the reset above. It stands
    // in only for a missing key: a limit of "abc" is read as 0.
    enabled = ini.value(enabledKey, enabled).toBool();
    studentLogins = ini.value(studentLoginsKey, studentLogins).toBool();
    mediaItemSizeLimit = ini.value(mediaLimitKey, mediaItemSizeLimit).toInt();
    mediaItemSizeWarningLimit = ini.value(mediaWarningKey, mediaItemSizeWarningLimit).toInt();
    ltiResultsPerUser = ini.value(ltiResultsKey, ltiResultsPerUser).toInt();
    // A digest is hexadecimal; anything else, which could not be written
    // back as it was read, names no seed.
    static const QRegularExpression hexadecimal(QStringLiteral("^[0-9a-fA-F]*$"));
    const QString digest = ini.value(seedDigestKey).toString();
    if (hexadecimal.match(digest).hasMatch())
        seedDigest = digest.toLatin1();
    // Only names that the protocol lists are looked up. contains() keeps a flag set to false apart
    // from one not set.
    for (const QString &flag : CloudProtocol::programFlags) {
        const QString key = programGroup + flag;
        if (ini.contains(key))
            programFlags.insert(flag, ini.value(key).toBool());
    }
    return true;
}

bool TSchoolConfig::write(const QString &path) const
{
    {
        QSettings ini(path, QSettings::IniFormat);
        // Without this, a flag no longer in programFlags would survive from the old file.
        ini.clear();
        ini.setValue(enabledKey, enabled);
        ini.setValue(studentLoginsKey, studentLogins);
        ini.setValue(mediaLimitKey, mediaItemSizeLimit);
        ini.setValue(mediaWarningKey, mediaItemSizeWarningLimit);
        ini.setValue(ltiResultsKey, ltiResultsPerUser);
        ini.setValue(seedDigestKey, QString::fromLatin1(seedDigest));
        for (auto flag = programFlags.cbegin(); flag != programFlags.cend(); ++flag)
            ini.setValue(programGroup + flag.key(), flag.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
    }
    // Set after the sync, which creates a missing file. A failure here returns false although the
    // values are already stored.
    return QFile::setPermissions(path, TServicePaths::filePermissions);
}
