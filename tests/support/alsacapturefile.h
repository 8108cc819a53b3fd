#ifndef TESTS_SUPPORT_ALSACAPTUREFILE_H
#define TESTS_SUPPORT_ALSACAPTUREFILE_H

#include <QString>
#include <QVector>

// Catches what a program plays through ALSA in a test's home folder: the
// home's .asoundrc makes the default PCM a plug (mono, 16-bit little-endian
// samples at SampleRate) over ALSA's file plugin, whose slave is the null
// PCM. Whatever opens "default" (the built-in synthesizer's own driver
// among them) then writes raw samples into the file. The null PCM takes
// data as fast as it comes, so the file grows faster than real time and
// holds the sound stretched in time but true in pitch.
//
// release() empties the file while the writer keeps its place: later
// samples still land at their own offsets (the file becomes sparse), so
// offsets taken before stay valid and the disk holds only what is new.
class AlsaCaptureFile
{
public:
    static constexpr int SampleRate = 44100;
    static constexpr int BytesPerSample = 2;

    // The home folder must be the process's HOME before ALSA first reads
    // its configuration.
    explicit AlsaCaptureFile(const QString &homeFolder);

    bool writeConfiguration() const;
    const QString &path() const { return m_path; }
    // The end of what was written so far; 0 before the first write.
    qint64 size() const;
    void release() const;
    // The samples from the byte offset to the end, as -1..1.
    QVector<float> samplesFrom(qint64 offset) const;

private:
    QString m_home;
    QString m_path;
};

#endif // TESTS_SUPPORT_ALSACAPTUREFILE_H
