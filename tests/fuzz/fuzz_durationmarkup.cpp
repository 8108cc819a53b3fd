// Texts of the database that name durations in markup
// ("[[duration=4 plural]]"), worded in each name style.

#include "fuzzinput.h"
#include "theory/duration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const QString text = input.text();
    for (int style : {TDuration::British, TDuration::American, TDuration::Fractional}) {
        expandDurationMarkup(text, style);
        expandDurationMarkupUtf8(input.bytes(), style);
        durationMarkupItemText(text, style);
    }
    return 0;
}
