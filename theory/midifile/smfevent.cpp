#include "theory/midifile/smfevent.h"

void TSMFEvent::setFirstData(int value)
{
    message = (message & ~quint32(0xFF00)) | (quint32(value & 0x7F) << 8);
}
