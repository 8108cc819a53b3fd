#ifndef TESTS_SUPPORT_HEARDNOTES_H
#define TESTS_SUPPORT_HEARDNOTES_H

#include <QMap>
#include <QString>
#include <QVector>

// The notes the program's pitch detector names in a recording (-1..1 at
// the rate given): how many of its half-overlapping frames each note has.
QMap<int, int> heardNotes(const QVector<float> &samples, int sampleRate);
// "69 in 12 frames, 74 in 3 frames", or "no note".
QString heardNotesText(const QMap<int, int> &frames);

#endif // TESTS_SUPPORT_HEARDNOTES_H
