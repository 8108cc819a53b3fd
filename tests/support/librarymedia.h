#ifndef TESTS_SUPPORT_LIBRARYMEDIA_H
#define TESTS_SUPPORT_LIBRARYMEDIA_H

#include <QByteArray>
#include <QString>

class MemoryContentStore;
class SampleContentLibrary;
class TContentFile;

// Media items of every kind for the library tests, made from sources in
// tests/support/librarymedia/:
//
//   chorale:  chorale-g-major.musicxml, a chorale phrase in G major, 4/4,
//             two parts (soprano and alto, tenor and bass), a one-beat
//             anacrusis, then eight full bars ending on a perfect cadence;
//   waltz:    waltz-three-four.musicxml, six bars of 3/4 in C major, two
//             parts, no anacrusis;
//   tones:    twelve seconds of stereo test tones encoded to Ogg Opus by
//             the program's encoder when first asked for: second k holds
//             the harmonic tone of MIDI note toneFirstNote + k for
//             toneNoteMs, then silence; the right channel at half the
//             level of the left;
//   folk tune: folk-tune.txt, a MIDI listing that tools/makemidi writes at
//             build time: a melody over a bass, four bars of 4/4 at 120.
namespace librarymedia {

enum : int {
    choraleBars = 8,
    waltzBars = 6,
    toneLengthMs = 12000,
    toneRate = 48000,
    toneFirstNote = 60,
    toneNoteMs = 800,
    folkTuneLengthMs = 8000
};

QByteArray choraleMusicXml();
QByteArray waltzMusicXml();
QByteArray toneRecordingOpus();
QByteArray folkTuneMidi();

// A library item of the kind (CONTENT_TYPE) holding the bytes, stored in
// the memory store under a new UUID, added to the sample library with its
// default extract as the whole item: END_POS is the last bar of a notation
// item, the length in milliseconds of an audio or MIDI item.
TContentFile *addItem(SampleContentLibrary &library, MemoryContentStore &store, int fileNum,
                      int kind, const QString &title, int extractNum, const QByteArray &bytes,
                      int length);

} // namespace librarymedia

#endif // TESTS_SUPPORT_LIBRARYMEDIA_H
