#ifndef TESTS_SUPPORT_OGGSOUND_H
#define TESTS_SUPPORT_OGGSOUND_H

#include <QByteArray>

// What an Ogg Vorbis file decodes to, read with libvorbisfile.
struct DecodedSound
{
    bool valid = false;
    long rate = 0;
    qint64 frames = 0;
    float peak = 0.0f;
    double rms = 0.0;
    // From the first to the last sample above silence.
    double audibleSeconds = 0.0;
};

// Decodes the whole stream from memory; not valid when it is no Ogg
// Vorbis stream or breaks off.
DecodedSound decodeOggSound(const QByteArray &bytes);

#endif // TESTS_SUPPORT_OGGSOUND_H
