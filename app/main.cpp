#include "app/korvelmain.h"
#include "core/base/applicationidentity.h"
#include "core/base/quitsignals.h"
#include "data/db/database.h"
#include "data/settings/programsettings.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // Every thread started from here on leaves SIGINT and SIGTERM to the
    // main window, which closes in order on them.
    TQuitSignals::blockQuitSignals();
    TDatabase::setFirebirdEnvironment(argc > 0 ? argv[0] : nullptr);
    QApplication application(argc, argv);
    const int identity = TApplicationIdentity::velmoraApplication;
    TProgramSettings::instance()->setApplication(identity);
    QApplication::setApplicationName(TProgramSettings::instance()->appName());

    // The main window runs the start-up and lives for the whole run; it
    // goes before the application object.
    auto window = std::make_unique<TKorvelMain>(identity);
    const int exitCode = application.exec();
    window.reset();
    return exitCode;
}
