// Values of a cloud login answer: the start answer's LTI data, the LTI
// launch element, a program's allowed languages and the browser content.

#include "cloud/cloudlogininfo.h"
#include "cloud/cloudprogramentry.h"
#include "cloud/httpibase.h"
#include "cloud/ltilaunchinfo.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "fuzzinput.h"

#include <QDomDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const QString text = input.text();
    QDomDocument answer;
    if (answer.setContent(text)) {
        THttpIBase::Driver driver;
        driver.takeStartAnswer(answer.documentElement());
        TCloudLoginInfo info;
        driver.loginInfo(info);
        fuzzCheck(info.hasLtiData || info.ltiData.isEmpty(), "LTI text only with LTI data");
    }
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
