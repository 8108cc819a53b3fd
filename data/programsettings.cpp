#include "data/programsettings.h"

#include "data/databaseconstants.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

TProgramSettings *g_instance = nullptr;
TProgramSettings *g_defaults = nullptr;

} // namespace

TProgramSettings::TProgramSettings()
{
    forceCloudValues();
}

TProgramSettings *TProgramSettings::instance()
{
    if (!g_instance) {
        g_instance = new TProgramSettings;
        defaults();
    }
    return g_instance;
}

// The never-loaded instance that holds the built-in default of every value.
TProgramSettings *TProgramSettings::defaults()
{
    if (!g_defaults)
        g_defaults = new TProgramSettings;
    return g_defaults;
}

void TProgramSettings::destroyInstances()
{
    delete g_instance;
    g_instance = nullptr;
    delete g_defaults;
    g_defaults = nullptr;
}

void TProgramSettings::setInstance(const TProgramSettings &settings)
{
    if (g_instance)
        *g_instance = settings;
    else
        g_instance = new TProgramSettings(settings);
}

QString TProgramSettings::appNameOf(int appNum)
{
    switch (appNum) {
    case 0:
        return QStringLiteral("KorvelAdmin");
    case 1:
        return QStringLiteral("Velmora");
    case 2:
        return QStringLiteral("Dravenix");
    case 3:
        return QStringLiteral("DUR_Uvovevoru");
    case 4:
        return QStringLiteral("WebApp");
    default:
        return QString();
    }
}

void TProgramSettings::setApplication(int appNum)
{
    m_appNum = appNum;
    currentCloudProgram.programId = appNum;
    m_appName = appNameOf(appNum);
    m_appNameLower = m_appName.toLower();
}

QString TProgramSettings::dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QLatin1Char('/') + QCoreApplication::organizationName();
}

QString TProgramSettings::localDatabaseDir(bool &perUser)
{
    perUser = false;
    return dataDir() + QLatin1Char('/') + localDataFolderName;
}

QString TProgramSettings::localDatabaseFilePath()
{
    bool perUser = false;
    return localDatabaseDir(perUser) + QLatin1Char('/') + localDatabaseFileName;
}

void TProgramSettings::forceCloudValues()
{
    databaseCloud = true;
    databaseRemote = false;
    SECURITY_LEVEL = 2;
    USER_LOGIN_FRIENDLY = false;
}

bool TProgramSettings::isGermanLanguage() const
{
    return LANG_CURRENT == QLatin1String("de_DE");
}

bool TProgramSettings::isEnglishLanguage() const
{
    return LANG_CURRENT.isEmpty() || LANG_CURRENT == QLatin1String("en_US");
}
