#include "sound/midi/midimessagelength.h"

namespace {

// By the upper four bits: data bytes, then the channel messages 0x8 to 0xE;
// 0xF is looked up by the lower four bits.
constexpr int ChannelMessageLengths[16] = {1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 2, 2, 3, 0};
constexpr int SystemMessageLengths[16] = {1, 2, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

} // namespace

int midiMessageLength(uchar firstByte)
{
    const int kind = firstByte >> 4;
    if (kind == 0x0F)
        return SystemMessageLengths[firstByte & 0x0F];
    return ChannelMessageLengths[kind];
}
