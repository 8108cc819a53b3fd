// The user's own settings file, as an administrator or another program
// version left it: read at start-up.

#include "data/db/userpassword.h"
#include "data/settings/programsettings.h"
#include "fuzzinput.h"
#include "support/temporaryhome.h"

#include <QCoreApplication>

namespace {

// The application's own start-up: an application object in an empty home.
void startApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char *argv[] = {name, nullptr};
    static TemporaryHome home;
    static QCoreApplication application(argc, argv);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startApplication();
    TProgramSettings settings;
    settings.setApplication(1);
    writeFuzzFile(settings.userIniFilePath(), TFuzzInput(data, size).bytes());
    settings.readIni();
    // The drill-information password is only ever held as a hash.
    fuzzCheck(settings.drillInformationPasswordHash.isEmpty()
                  || TUserPassword::isHash(settings.drillInformationPasswordHash),
              "the drill-information password is a hash");
    return 0;
}
