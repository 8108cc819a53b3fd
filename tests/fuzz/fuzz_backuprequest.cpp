// A line sent to the serving service's backup socket: whatever it accepts
// names a valid school code and an absolute path, and sent again as the
// backup command sends it, it is the same line.

#include "fuzzinput.h"
#include "server/backupcontrol.h"
#include "server/servicepaths.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    QString code;
    QString file;
    if (!TBackupControl::readRequest(input.bytes(), code, file))
        return 0;
    if (!TServicePaths::isValidSchoolCode(code) || !QDir::isAbsolutePath(file))
        std::abort();
    if (QByteArray("backup ") + code.toUtf8() + ' ' + file.toUtf8() != input.bytes())
        std::abort();
    return 0;
}
