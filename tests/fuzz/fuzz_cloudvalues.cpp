// Values of a cloud login answer: the LTI launch element, a program's
// allowed languages and the browser content.

#include "cloud/cloudprogramentry.h"
#include "cloud/ltilaunchinfo.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const QString text = input.text();
    TLtiLaunchInfo launch;
    launch.readXml(text);
    TCloudProgramEntry entry;
    entry.setAllowedLanguages(text);
    for (const QString &language : qAsConst(entry.allowedLanguages))
        fuzzCheck(!language.isEmpty() && language == language.trimmed(),
                  "allowed languages are trimmed and not empty");
    TProgramSettings settings;
    TTaskResult result;
    settings.loadBrowserContent(result, input.bytes());
    return 0;
}
