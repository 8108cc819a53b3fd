// The settings file that a school shares between the users of a machine:
// read at start-up while the user's own file has never been completed.

#include "data/settings/programsettings.h"
#include "fuzzinput.h"
#include "support/temporaryhome.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The application's own start-up: an application object in an empty home
// whose system configuration has the program's folder.
void startApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char *argv[] = {name, nullptr};
    static TemporaryHome home;
    static QCoreApplication application(argc, argv);
    static const bool made = QDir(home.systemConfig()).mkpath(QCoreApplication::organizationName());
    fuzzCheck(made, "the shared settings folder can be made");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startApplication();
    TProgramSettings settings;
    settings.setApplication(1);
    fuzzCheck(!settings.iniFilePath().isEmpty(), "the shared file is found");
    writeFuzzFile(settings.iniFilePath(), TFuzzInput(data, size).bytes());
    settings.readIni();
    return 0;
}
