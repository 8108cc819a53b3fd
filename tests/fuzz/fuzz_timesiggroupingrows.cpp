// Rows of the time signatures' groupings as a school's reference tables
// may store them, read into the time-signature catalogue from a small
// in-memory database: one row a line, fields separated by ";":
// TIME_SIG_NUM;GROUPING_NUM;TIME_SIG_GROUPING;TIME_SIG_BEAMING;BEAT_STRENGTHS;DEFAULT_GROUPING
// for 2/4, 3/4, 4/4 and 6/8 (numbers 6, 7, 8 and 20). A catalogue the rows
// spoil is refused with a message; the beaming of every grouping read
// fills its bar.

#include "core/base/taskresult.h"
#include "fuzzinput.h"
#include "smalltimesigcatalogue.h"
#include "theory/grouping.h"
#include "theory/timesigdata.h"

#include <QStringList>

namespace {

constexpr int kFieldCount = 6;
const int kTimeSigCodes[] = {6, 7, 8, 20};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList rows = TFuzzInput(data, size).text().split(QLatin1Char('\n'));
    TTaskResult result;
    // The tonalities, read after the time signatures, are not there: the
    // load ends with their error once the groupings are in.
    loadSmallTimeSigTablesWith(result, QStringLiteral("C_TIME_SIG_GROUPING"), QString(),
                               kFieldCount, rows);
    fuzzCheck(!result.message().isEmpty(), "a catalogue without tonalities says why it stops");
    if (result.message().contains(QLatin1String("TimeSigData")))
        return 0;
    for (const int code : kTimeSigCodes) {
        const TTimeSigItem &item = TTimeSigData::timeSigItem(code);
        for (const TTimeSigGrouping &grouping : item.groupings) {
            QList<int> beams;
            fuzzCheck(parseGrouping(beams, grouping.beaming, item.beamUnitsPerBar),
                      "a grouping's beaming fills its bar");
        }
    }
    return 0;
}
