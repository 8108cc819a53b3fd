#include "core/base/programversion.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "server/servicecommands.h"

#include <QCoreApplication>

// velmora-cloud: the cloud service for the program's schools, plain on the
// loopback address or over TLS on the school's network.
int main(int argc, char *argv[])
{
    TDatabase::setFirebirdEnvironment(argv[0]);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-cloud"));
    QCoreApplication::setOrganizationName(QStringLiteral("Korvel Software"));
    QCoreApplication::setApplicationVersion(TProgramVersion::instance()->version());
    initResourceSearchPaths();
    // The site's keys and the engine's password come from the program's
    // settings files.
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(TUser::ThisApplication);
    settings->readIni();
    return TServiceCommands::run(QCoreApplication::arguments());
}
