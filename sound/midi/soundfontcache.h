#ifndef SOUND_MIDI_SOUNDFONTCACHE_H
#define SOUND_MIDI_SOUNDFONTCACHE_H

#include <QString>

struct TSoundFontCacheRecord;

// Sound fonts whose samples are packed, decoded once and kept: beside the
// user's data lies the plain form of each with a record of the source it
// was made from. A start whose source and kept copy still match the record
// loads the copy and decodes nothing; any mismatch (the source changed, the
// copy or its record damaged or gone) makes the copy again. A font with
// plain samples, or one that cannot be kept, is loaded as it is.
class TSoundFontCache
{
public:
    enum class Outcome { Source, Reused, Built };
    struct Choice
    {
        QString path;
        Outcome outcome = Outcome::Source;
    };

    // The program's cache folder, in its data folder; the environment's
    // KORVEL_SOUND_FONT_CACHE names another (the tests share one).
    static QString programFolder();

    explicit TSoundFontCache(const QString &folder);

    // The file for FluidSynth to load for the font at the absolute path.
    Choice fileToLoad(const QString &fontPath) const;
    // Removes the font's copy and record, which failed to load.
    void discard(const QString &fontPath) const;
    // Where the font's copy and its record lie.
    QString copyPath(const QString &fontPath) const;
    QString recordPath(const QString &fontPath) const;

private:
    bool copyMatches(const QString &fontPath, const TSoundFontCacheRecord &source) const;
    bool build(const QString &fontPath, const QByteArray &font, TSoundFontCacheRecord &record) const;
    // SHA-256 of the copy's bytes outside its sample data, as hex.
    static QByteArray parsedPartHash(const QString &copy, const TSoundFontCacheRecord &record);

    QString m_folder;
};

#endif // SOUND_MIDI_SOUNDFONTCACHE_H
