#ifndef THEORY_GENERATORS_HARMONY_HARTIMINGSTATS_H
#define THEORY_GENERATORS_HARMONY_HARTIMINGSTATS_H

#include <QStringList>

// Milliseconds and counts of the phases of harmony generation, summed over
// every try of every run until cleared; totalMs is the last run's length.
class THar_TimingStats
{
public:
    void clear() { *this = THar_TimingStats(); }
    // One line per phase, "Frmwrk: 12.000(3)", then "TOTAL: 40.000".
    QStringList lines() const;

    int totalMs = 0;
    int frameworkMs = 0;
    int frameworkCount = 0;
    int cadenceMs = 0;
    int cadenceCount = 0;
    int chordMs = 0;
    int chordCount = 0;
    int allocationMs = 0;
    int allocationCount = 0;
    int voiceLeadingMs = 0;
    int voiceLeadingCount = 0;
};

#endif // THEORY_GENERATORS_HARMONY_HARTIMINGSTATS_H
