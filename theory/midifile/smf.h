#ifndef THEORY_MIDIFILE_SMF_H
#define THEORY_MIDIFILE_SMF_H

#include <QCoreApplication>

// One piece of MIDI music: a standard MIDI file held in memory as a list of
// timed events with its file-level values. Positions are in the program's
// ticks, 256 to a crotchet. Held by shared pointer where several owners
// keep one file.
class TSMF
{
    Q_DECLARE_TR_FUNCTIONS(TSMF)
    Q_DISABLE_COPY(TSMF)

public:
    // keepSysEx: SysEx events stay in the list when a file is read.
    explicit TSMF(bool keepSysEx = false);
    ~TSMF();

private:
    bool m_keepSysEx;
};

#endif // THEORY_MIDIFILE_SMF_H
