// Beat groupings as the time-signature tables, level settings and beam
// choices store them ("2,2,3"), read against a total of beats.

#include "fuzzinput.h"
#include "theory/grouping.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// The ticks of the longest beat, a breve.
constexpr int kLongestBeatTicks = 2048;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    const int total = provider.ConsumeIntegral<int>();
    const std::string rest = provider.ConsumeRemainingBytesAsString();
    QList<int> groups;
    if (!parseGrouping(groups, QString::fromUtf8(rest.data(), int(rest.size())), total))
        return 0;
    QList<int> again;
    fuzzCheck(parseGrouping(again, groupingText(groups), 0) && again == groups,
              "a grouping written as text reads back");
    groupingSpans(groups, total);
    isCompoundGrouping(groups);
    multiplyAll(groups, kLongestBeatTicks);
    return 0;
}
