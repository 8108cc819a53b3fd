// The engine's report of a restore, its lines split at "|": every table it
// accepts has a name and a count of none or more rows.

#include "fuzzinput.h"
#include "server/restorereport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    TRestoreReport report;
    if (!report.read(input.text().split(QLatin1Char('|'))))
        return 0;
    for (auto table = report.rows().cbegin(); table != report.rows().cend(); ++table) {
        if (table.key().isEmpty() || table.value() < 0)
            std::abort();
    }
    return 0;
}
