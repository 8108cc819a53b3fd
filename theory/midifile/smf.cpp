#include "theory/midifile/smf.h"

TSMF::TSMF(bool keepSysEx)
    : m_keepSysEx(keepSysEx)
{
}

TSMF::~TSMF() = default;
