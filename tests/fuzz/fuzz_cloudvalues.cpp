// Values of a cloud login answer: the start answer with its program
// entries and LTI data, the LTI launch element, a program's allowed
// languages and the browser content.

#include "cloud/cloudlogininfo.h"
#include "cloud/cloudprogramentry.h"
#include "cloud/cloudprotocol.h"
#include "cloud/httpibase.h"
#include "cloud/ltilaunchinfo.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "fuzzinput.h"

#include <QDomDocument>

// Feeds one input to four readers that share no state: the driver's start answer, the LTI launch
// element, a program's allowed languages and the browser content. Only the first needs text that
// parses as XML; the other three run on every input. The driver takes the answer's root element
// and then fills a login info, whose program entries are checked against the elements they came
// from.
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
        fuzzCheck(info.contentVersion == 0, "the answer never sets the content version");
        int programs = 0;
        const QDomElement root = answer.documentElement();
        // Counts direct children of the root only, so a program element nested deeper must not
        // produce an entry.
        for (QDomElement program = root.firstChildElement(CloudProtocol::programElement);
             !program.isNull();
             program = program.nextSiblingElement(CloudProtocol::programElement))
            ++programs;
        fuzzCheck(info.programs.size() == programs, "one entry per program element");
        for (const TCloudProgramEntry &program : qAsConst(info.programs)) {
            // The implication runs one way: an entry that restricts courses may give any filter,
            // one that does not must give an empty one.
            fuzzCheck(program.restrictsCourses() || program.courseFilterSql("c").isEmpty(),
                      "a filter only under content packs");
            for (int course : program.allowedCourses)
                fuzzCheck(program.allowsCourse(course), "a listed course is allowed");
        }
    }
    TLtiLaunchInfo launch;
    launch.readXml(text);
    TCloudProgramEntry entry;
    entry.setAllowedLanguages(text);
    // Both tests are needed: an empty string equals its trimmed form, so the comparison alone
    // would let it pass.
    for (const QString &language : qAsConst(entry.allowedLanguages))
        fuzzCheck(!language.isEmpty() && language == language.trimmed(),
                  "allowed languages are trimmed and not empty");
    TProgramSettings settings;
    TTaskResult result;
    settings.loadBrowserContent(result, input.bytes());
    return 0;
}
