#ifndef CORE_BASE_PROGRAMVERSION_H
#define CORE_BASE_PROGRAMVERSION_H

#include "core/base/singleton.h"

#include <QString>

// The program's version and copyright, read once, with the four version
// numbers and the User-Agent text of every network request.
class TProgramVersion
{
public:
    static TProgramVersion *instance();
    static void destroyInstance();

    const QString &version() const { return m_version; }
    const QString &copyright() const { return m_copyright; }
    const int *versionNumbers() const { return m_numbers; }
    const QString &userAgent();

    void parseVersion(const QString &version);

private:
    friend class TSingleton<TProgramVersion>;
    TProgramVersion();

    QString m_copyright;
    QString m_version;
    int m_numbers[4] = {0, 0, 0, 0};
    QString m_userAgent;
};

#endif // CORE_BASE_PROGRAMVERSION_H
