/*
 * Gives each tuplet member its place by adding up member lengths until they fill the span set on
 * opening.
 */
#include "theory/notes/musicstringtuplet.h"

#include "core/base/numberhelpers.h"

namespace {

// A member that fills the span up to this much counts as its end.
constexpr double kSpanTolerance = 1e-7;

} // namespace

void TMusicStringTuplet::open(int base, int left, int right)
{
    m_open = true;
    m_base = base;
    m_left = left;
    m_right = right;
    // "T8:3:2" spans (1024 / 8) * 2 = 256 ticks, filled by three triplet eighths of 85.33.
    m_span = (Music::PlayTicksPerWhole / base) * right;
    m_accumulated = 0.0;
}

void TMusicStringTuplet::setTriplet()
{
    m_left = 3;
    m_right = 2;
}

void TMusicStringTuplet::rebase(int base)
{
    m_base = base;
    m_span = 2 * (Music::PlayTicksPerWhole / base);
}

bool TMusicStringTuplet::add(TMidiPlayNote &note)
{
    note.tupletBase = m_base;
    note.tupletLeft = m_left;
    note.tupletRight = m_right;
    const double length = note.exactTicks();
    m_accumulated += length;
    // With nothing filled before it, a note is the start even if it fills the span alone.
    if (m_accumulated - length == 0.0) {
        note.tupletPosition = TDuration::Start;
        return false;
    }
    if (compareWithTolerance(m_accumulated, m_span, kSpanTolerance) >= 0) {
        note.tupletPosition = TDuration::End;
        return true;
    }
    note.tupletPosition = TDuration::Middle;
    return false;
}
