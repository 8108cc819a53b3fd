// A school's settings file (school.ini) as an administrator's editor or a
// crash may leave it, read by the service: whatever it holds, the settings
// read write back and read again as the same settings, the flags kept are
// the program's own, and a file that does not read leaves the defaults.

#include "cloud/cloudprotocol.h"
#include "fuzzinput.h"
#include "server/schoolconfig.h"

namespace {

bool sameSettings(const TSchoolConfig &one, const TSchoolConfig &other)
{
    return one.enabled == other.enabled && one.studentLogins == other.studentLogins
        && one.mediaItemSizeLimit == other.mediaItemSizeLimit
        && one.mediaItemSizeWarningLimit == other.mediaItemSizeWarningLimit
        && one.ltiResultsPerUser == other.ltiResultsPerUser && one.seedDigest == other.seedDigest
        && one.programFlags == other.programFlags;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzFolder folder;
    const QString path = folder.write(QStringLiteral("school.ini"), TFuzzInput(data, size).bytes());
    TSchoolConfig config;
    config.enabled = false;
    config.programFlags.insert(QStringLiteral("show_help"), false);
    if (!config.read(path)) {
        fuzzCheck(sameSettings(config, TSchoolConfig()), "a file that does not read leaves the defaults");
        return 0;
    }
    for (auto flag = config.programFlags.cbegin(); flag != config.programFlags.cend(); ++flag)
        fuzzCheck(CloudProtocol::programFlags.contains(flag.key()), "only the program's flags are kept");
    const QString copy = folder.filePath(QStringLiteral("copy.ini"));
    fuzzCheck(config.write(copy), "the settings read can be written");
    TSchoolConfig again;
    fuzzCheck(again.read(copy), "the settings written read back");
    fuzzCheck(sameSettings(again, config), "the settings written read back as they were");
    return 0;
}
