/*
 * Points the environment of the process into a temporary folder, which QTemporaryDir removes with
 * the object; the variables aren't set back.
 */
#include "support/temporaryhome.h"

#include <QCoreApplication>
#include <QDir>

TemporaryHome::TemporaryHome()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Korvel Software"));
    // Without a folder the environment stays as it was, so isValid should be checked first.
    if (!m_folder.isValid())
        return;
    // Only the home folder is created here; the others are just named.
    QDir(path()).mkpath(QStringLiteral("home"));
    qputenv("HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("cache"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemConfig()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_folder.filePath(QStringLiteral("share"))));
}

QString TemporaryHome::configHome() const
{
    return m_folder.filePath(QStringLiteral("config"));
}

QString TemporaryHome::dataHome() const
{
    return m_folder.filePath(QStringLiteral("data"));
}

QString TemporaryHome::systemConfig() const
{
    return m_folder.filePath(QStringLiteral("xdg"));
}
