/*
 * Finds the program's resources folder and ties Qt's file-name prefixes to it and its subfolders.
 * The application object must exist before the first call, as the folder is derived from the
 * program's own path.
 */
#include "data/db/resourcesearchpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString resourcesFolderOf(const QString &programFolder)
{
    const QDir folder(programFolder);
    const QString buildTree = QDir::cleanPath(folder.absoluteFilePath(QStringLiteral("../Resources")));
    // From /opt/app/bin the candidate is /opt/app/Resources; a plain file of that name does not
    // count.
    if (QFileInfo(buildTree).isDir())
        return buildTree;
    return QDir::cleanPath(folder.absoluteFilePath(QStringLiteral(KORVEL_INSTALLED_RESOURCES)));
}

QString resourcesFolder()
{
    return resourcesFolderOf(QCoreApplication::applicationDirPath());
}

void initResourceSearchPaths()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    const QString folder = resourcesFolder();
    const struct
    {
        const char *prefix;
        const char *subfolder;
    } paths[] = {
        {"i18n", "/i18n"},     {"database", ""},  {"instruments", ""}, {"lessons", "/lessons"},
        {"help", ""},          {"soundfonts", ""}, {"images", ""},     {"fonts", "/fonts"},
    };
    for (const auto &path : paths) {
        // setSearchPaths() replaces a prefix's list while addSearchPath() below appends, so the
        // program's own folders are searched before the system ones.
        QDir::setSearchPaths(QLatin1String(path.prefix),
                             {folder + QLatin1String(path.subfolder)});
    }
    // Debian's fonts-open-sans installs the application fonts here.
    QDir::addSearchPath(QStringLiteral("fonts"),
                        QStringLiteral("/usr/share/fonts/truetype/open-sans"));
    // Debian's packages install the General MIDI sound fonts here.
    QDir::addSearchPath(QStringLiteral("soundfonts"), QStringLiteral("/usr/share/sounds/sf3"));
}
