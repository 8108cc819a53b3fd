#ifndef TESTS_SUPPORT_ALSACAPTUREFILE_H
#define TESTS_SUPPORT_ALSACAPTUREFILE_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>

// Catches what a program plays through ALSA in a test's home folder: the
// home's .asoundrc makes the default PCM a plug (mono, 16-bit little-endian
// samples at SampleRate) over ALSA's file plugin, whose slave is the null
// PCM. Whatever opens "default" (the built-in synthesizer's own driver
// among them) then writes raw samples into the plugin's file.
//
// The null PCM takes data as fast as it comes, so the plugin's file is a
// pipe that a thread of this object empties at the sample rate into the
// capture file: the writer waits on the pipe as on a sound card, and a
// note played a second after another lies a second after it in the file.
// Played unpaced, a synthesizer held up between two notes would render
// them at the same place. A writer that falls behind the clock is not let
// catch up, as a card that ran dry.
//
// The thread outlives this object, emptying the pipe without keeping what
// it reads: the synthesizer may go on writing until the process ends, and a
// pipe no one empties would hold it up for ever.
//
// release() empties the capture file while the thread keeps its place:
// later samples still land at their own offsets (the file becomes sparse),
// so offsets taken before stay valid and the disk holds only what is new.
class AlsaCaptureFile
{
public:
    static constexpr int SampleRate = 44100;
    static constexpr int BytesPerSample = 2;
    // The name of the thread that empties the pipe.
    static constexpr char ThreadName[] = "alsacapture";

    // The home folder must be the process's HOME before ALSA first reads
    // its configuration.
    explicit AlsaCaptureFile(const QString &homeFolder);
    ~AlsaCaptureFile();

    AlsaCaptureFile(const AlsaCaptureFile &) = delete;
    AlsaCaptureFile &operator=(const AlsaCaptureFile &) = delete;

    // Writes the configuration, makes the pipe and starts taking the sound.
    bool start();
    // The configuration that makes a PCM of that name play into this
    // capture ("!default" replaces ALSA's default, as start() writes it), so
    // that an output can be given it beside another default PCM.
    QByteArray pcmConfiguration(const QString &pcmName) const;
    const QString &path() const { return m_path; }
    // The end of what was written so far; 0 before the first write.
    qint64 size() const;
    void release() const;
    // The samples from the byte offset to the end, as -1..1.
    QVector<float> samplesFrom(qint64 offset) const;

private:
    bool writeConfiguration() const;

    QString m_home;
    QString m_path;
    QString m_pipePath;
    // Whether the thread still writes what it reads to the capture file.
    std::shared_ptr<std::atomic<bool>> m_keeping;
};

#endif // TESTS_SUPPORT_ALSACAPTUREFILE_H
