#ifndef SOUND_MIDI_SOUNDFONTCACHERECORD_H
#define SOUND_MIDI_SOUNDFONTCACHERECORD_H

#include <QByteArray>

// What the cache keeps beside a decoded sound font: the source it was made
// from (size, modification time, SHA-256 of its content) and the decoded
// file as written (size, where its samples lie, SHA-256 of everything but
// the samples, which is what FluidSynth parses). One "name value" line
// each, after a first line naming the form.
struct TSoundFontCacheRecord
{
    qint64 sourceSize = -1;
    qint64 sourceModifiedMs = -1;
    QByteArray sourceSha256;
    qint64 cacheSize = -1;
    qint64 sampleDataOffset = -1;
    qint64 sampleDataLength = -1;
    QByteArray cacheSha256;

    QByteArray text() const;
    // False, the record left as it was, unless the text is a whole record
    // of this form with sizes that fit together.
    static bool read(const QByteArray &text, TSoundFontCacheRecord &record);

    bool operator==(const TSoundFontCacheRecord &other) const;
    bool operator!=(const TSoundFontCacheRecord &other) const { return !(*this == other); }
};

#endif // SOUND_MIDI_SOUNDFONTCACHERECORD_H
