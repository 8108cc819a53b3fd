#include "app/programstartup.h"
#include "core/base/applicationidentity.h"
#include "core/messageroutines.h"
#include "data/db/database.h"
#include "data/settings/programsettings.h"
#include "notation/layout/notationfonts.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <memory>

namespace {

const int windowWidth = 1024;
const int windowHeight = 700;

} // namespace

int main(int argc, char *argv[])
{
    TDatabase::setFirebirdEnvironment(argc > 0 ? argv[0] : nullptr);
    QApplication application(argc, argv);
    TProgramSettings::instance()->setApplication(TApplicationIdentity::velmoraApplication);
    const QString appName = TProgramSettings::instance()->appName();
    QApplication::setApplicationName(appName);

    // The start-up object lives for the whole run and is destroyed before
    // the application object.
    auto startup = std::make_unique<TProgramStartup>();
    if (!startup->runStartup())
        return 1;

    // Music cannot be shown without the music font; the program still runs.
    const QString fontError = initNotationFonts();
    if (!fontError.isEmpty())
        IMessageRoutines::showError(nullptr, appName, fontError, false);

    // The plain window stands in until the program's main window exists.
    QMainWindow window;
    window.setWindowTitle(appName);
    auto *label = new QLabel(appName, &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(windowWidth, windowHeight);
    window.show();

    const int exitCode = application.exec();
    startup.reset();
    return exitCode;
}
