#include "core/base/programversion.h"

#include "core/base/applicationidentity.h"

#include "buildversion.h"

#include <QStringList>
#include <QSysInfo>

namespace {

TSingleton<TProgramVersion> programVersion;

} // namespace

TProgramVersion::TProgramVersion()
    : m_copyright(QStringLiteral(KORVEL_COPYRIGHT))
{
    parseVersion(QStringLiteral(KORVEL_BUILD_VERSION));
}

TProgramVersion *TProgramVersion::instance()
{
    return programVersion.instance();
}

void TProgramVersion::destroyInstance()
{
    programVersion.destroy();
}

void TProgramVersion::parseVersion(const QString &version)
{
    m_version = version;
    // Clearing first leaves missing parts at zero: "2.5" gives 2, 5, 0, 0. Parts after the fourth
    // are ignored, and an unreadable part becomes 0.
    for (int &number : m_numbers)
        number = 0;
    const QStringList parts = version.split(QLatin1Char('.'));
    for (int i = 0; i < parts.size() && i < 4; ++i)
        m_numbers[i] = parts.at(i).trimmed().toInt(nullptr, 10);
}

const QString &TProgramVersion::userAgent()
{
    // Built once and then kept.
    if (m_userAgent.isEmpty()) {
        m_userAgent = TApplicationIdentity::name() + QStringLiteral("Cloud/") + m_version
                      + QStringLiteral(" (%1)").arg(QSysInfo::prettyProductName());
    }
    return m_userAgent;
}
