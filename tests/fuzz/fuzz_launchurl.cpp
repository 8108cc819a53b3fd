// Launch URLs as they come on the command line: one URL, and the input's
// lines as the program's arguments. An accepted launch names a configured
// cloud server over HTTPS and keeps no query.

#include "app/programstartup.h"
#include "data/settings/programsettings.h"
#include "fuzzinput.h"
#include "support/temporaryhome.h"

#include <QApplication>
#include <QUrl>

namespace {

const QString storedHost = QStringLiteral("https://school.example:8443/httpibase/");

// One start-up object for every run, as in the program, in an empty home.
TProgramStartup &startup()
{
    static int argc = 1;
    static char name[] = "fuzz_launchurl";
    static char *argv[] = {name, nullptr};
    static TemporaryHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    static bool settingsReady = false;
    if (!settingsReady) {
        TProgramSettings::instance()->setApplication(1);
        TProgramSettings::instance()->cloudHostUrl = storedHost;
        settingsReady = true;
    }
    static TProgramStartup object;
    return object;
}

void checkAccepted(const TProgramStartup &object)
{
    const QUrl server(object.launchServerUrl());
    fuzzCheck(object.tokenLaunch(), "an accepted launch is a token launch");
    fuzzCheck(server.scheme() == QLatin1String("https"), "the server is reached over HTTPS");
    fuzzCheck(!server.hasQuery(), "the server address keeps no query");
    fuzzCheck(server.host() == QLatin1String("school.example")
                  || server.host() == QLatin1String("cloud.velmora.net"),
              "only a configured server takes the token");
    fuzzCheck(TProgramSettings::instance()->databaseCloud, "a launch forces cloud mode");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TProgramStartup &object = startup();
    const QString text = TFuzzInput(data, size).text();
    if (object.parseLaunchUrl(QUrl(text, QUrl::TolerantMode)))
        checkAccepted(object);
    if (object.parseLaunchArguments(text.split(QLatin1Char('\n'))))
        checkAccepted(object);
    return 0;
}
