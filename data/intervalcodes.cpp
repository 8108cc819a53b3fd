#include "data/intervalcodes.h"

namespace {

constexpr int kCodeCount = 25;

constexpr TIntervalNameClass::Type kCodeIntervals[kCodeCount] = {
    TIntervalNameClass::intMin2, TIntervalNameClass::intMaj2, TIntervalNameClass::intMin3,
    TIntervalNameClass::intMaj3, TIntervalNameClass::intPer4, TIntervalNameClass::intTritone,
    TIntervalNameClass::intPer5, TIntervalNameClass::intMin6, TIntervalNameClass::intMaj6,
    TIntervalNameClass::intMin7, TIntervalNameClass::intMaj7, TIntervalNameClass::intPer8,
    TIntervalNameClass::intMin9, TIntervalNameClass::intMaj9, TIntervalNameClass::intMin10,
    TIntervalNameClass::intMaj10, TIntervalNameClass::intPer11, TIntervalNameClass::intCompTritone,
    TIntervalNameClass::intPer12, TIntervalNameClass::intMin13, TIntervalNameClass::intMaj13,
    TIntervalNameClass::intMin14, TIntervalNameClass::intMaj14, TIntervalNameClass::intPer15,
    TIntervalNameClass::intUnison};

} // namespace

TIntervalNameClass::Type intervalFromDbCode(int code)
{
    if (code < 0 || code >= kCodeCount)
        return TIntervalNameClass::intNone;
    return kCodeIntervals[code];
}

int dbCodeOfInterval(TIntervalNameClass::Type interval)
{
    for (int code = 0; code < kCodeCount; ++code) {
        if (kCodeIntervals[code] == interval)
            return code;
    }
    return -1;
}
