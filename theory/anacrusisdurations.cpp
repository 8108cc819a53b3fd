/*
 * Runs five note codes with zero up to dots dots through one length test against the bar.
 */
#include "theory/duration.h"

#include "theory/timesigdata.h"

#include <QtGlobal>

void TDuration::anacrusisDurations(QList<TDuration> &out, int timeSig, bool withRests,
                                   bool withLonger, int dots)
{
    // Shorter pick-ups than a sixteenth are not offered.
    static constexpr int codes[] = {1, 2, 4, 8, 16};
    const int bar = TTimeSigData::timeSigItem(timeSig).barTicks;
    out.clear();
    for (const int code : codes) {
        for (int dotted = 0; dotted <= qMax(0, dots); ++dotted) {
            const int length = TDuration::baseTicksOf(code, dotted);
            // In 3/4 without withLonger a crotchet passes, while a minim, which doubled makes 4/4,
            // is skipped.
            if (withLonger ? length >= bar : 2 * length > bar)
                continue;
            out.append(TDuration(code, dotted, false));
            if (withRests)
                out.append(TDuration(code, dotted, true));
        }
    }
}
