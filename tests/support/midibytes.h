#ifndef TESTS_SUPPORT_MIDIBYTES_H
#define TESTS_SUPPORT_MIDIBYTES_H

#include <QByteArray>
#include <QList>

// Standard MIDI files written byte by byte: a header chunk and track chunks
// whose bodies the tests give as hexadecimal text ("00 90 3c 40 ...").
QByteArray midiHeaderChunk(int format, int trackCount, int division);
QByteArray midiTrackChunk(const char *hexBody);
QByteArray midiTrackChunkOf(const QByteArray &body);
QByteArray midiFile(int format, int division, const QList<QByteArray> &trackChunks);

#endif // TESTS_SUPPORT_MIDIBYTES_H
