#ifndef TESTS_SUPPORT_PITCHSCORE_H
#define TESTS_SUPPORT_PITCHSCORE_H

#include "labelledtrack.h"

#include <QVector>

// The measures of a pitch tracker on labelled notes. Frames count from
// 100 ms after a note's onset to 50 ms before its offset; a frame is right
// within 50 cents of the label and an octave error within 50 cents of the
// label one or two octaves away; a frame without a pitch is a miss.
struct PitchFrame
{
    // The time the tracker gives the frame, and its pitch (0 for none).
    double seconds = 0.0;
    double pitch = 0.0;
};

struct NoteStart
{
    double seconds = 0.0;
    int midi = 0;
};

struct PitchTally
{
    int frames = 0;
    int hits = 0;
    int octaveErrors = 0;
    int notes = 0;
    // From the onset to the end of the frame that first gives the right
    // note; notes never given are left out.
    QVector<double> latencies;
    QVector<double> noteOnLatencies;

    void add(const PitchTally &other);
    double accuracy() const;
    double octaveErrorShare() const;
    // Notes whose first right frame ends within the time of their onset.
    double notesFoundWithin(double seconds) const;
    static double median(QVector<double> values);
};

// One note: frameEnd is how far a frame's analysed audio reaches past the
// time the tracker gives it.
PitchTally scoreNote(const LabelledNote &note, const QVector<PitchFrame> &frames, double frameEnd,
                     const QVector<NoteStart> &starts);

struct ClapTally
{
    int claps = 0;
    int found = 0;
    int extra = 0;
    double worstErrorMs = 0.0;
    QVector<double> errorsMs;

    void add(const ClapTally &other);
};

// Each labelled clap is found when one reported onset lies within the
// tolerance; every other onset is extra.
ClapTally scoreClaps(const QVector<double> &labels, const QVector<double> &reported, double toleranceSeconds);

#endif // TESTS_SUPPORT_PITCHSCORE_H
