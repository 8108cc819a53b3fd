#include "app/korvelmain.h"
#include "app/programinformation.h"
#include "core/base/applicationidentity.h"
#include "core/base/quitsignals.h"
#include "data/db/database.h"
#include "data/settings/programsettings.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    const int identity = TApplicationIdentity::velmoraApplication;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString information = TProgramInformation::forArguments(arguments, identity);
    if (!information.isEmpty()) {
        std::fputs(qPrintable(information), stdout);
        return 0;
    }

    // Every thread started from here on leaves SIGINT and SIGTERM to the
    // main window, which closes in order on them.
    TQuitSignals::blockQuitSignals();
    TDatabase::setFirebirdEnvironment(argc > 0 ? argv[0] : nullptr);
    QApplication application(argc, argv);
    TProgramSettings::instance()->setApplication(identity);
    QApplication::setApplicationName(TProgramSettings::instance()->appName());

    // The main window runs the start-up and lives for the whole run; it
    // goes before the application object.
    auto window = std::make_unique<TKorvelMain>(identity);
    const int exitCode = application.exec();
    window.reset();
    return exitCode;
}
