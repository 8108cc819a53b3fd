#ifndef TESTS_SUPPORT_ALSAMICROPHONEFILE_H
#define TESTS_SUPPORT_ALSAMICROPHONEFILE_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>

// A microphone a test sings into, for the forms that listen (the singing
// and clapping forms) run end to end: the home folder's .asoundrc makes
// ALSA's default PCM the file plugin over the null PCM, reading its
// capture from a pipe (the plugin's infile). The program's own capture
// device "Default" then hears, through the wave analyser and the note
// input hub, the samples the test gives to say().
//
// The null PCM has no clock: it is read as fast as data comes. A thread of
// this object therefore writes the pipe at the sample rate, one capture
// period of the program (1024 frames) at a time: the plugin reads the pipe
// once for each read of the program and fills what it finds missing with
// silence. It writes what was said, else silence, so that a recording
// never waits long for its next frames and stops when asked. Sound that no recording
// takes is lost, as a microphone's is: a test says its samples once the
// program listens. The thread outlives this object, saying nothing, since
// the program may keep the device open until the process ends.
//
// The frames are 16-bit little-endian stereo (both channels alike) at
// SampleRate, the shape the program's capture asks for. The configuration
// replaces AlsaCaptureFile's and SoundServer's; a test uses one of them.
class AlsaMicrophoneFile
{
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;
    // The name of the thread that writes the pipe.
    static constexpr char ThreadName[] = "alsamicrophone";

    // The configuration of a capture PCM, pcmName as the configuration
    // names it ("!default" replaces ALSA's default), that reads raw frames
    // from infile and writes a copy of them to copyFile.
    static QByteArray pcmConfiguration(const QString &pcmName, const QString &infile,
                                       const QString &copyFile = QStringLiteral("/dev/null"));

    // The home folder must be the process's HOME; start() makes ALSA read
    // its configuration again.
    explicit AlsaMicrophoneFile(const QString &homeFolder);
    ~AlsaMicrophoneFile();

    AlsaMicrophoneFile(const AlsaMicrophoneFile &) = delete;
    AlsaMicrophoneFile &operator=(const AlsaMicrophoneFile &) = delete;

    // Makes the pipe, writes the configuration and starts the thread.
    bool start();
    // Sounds the samples (mono, -1..1, at SampleRate) after what was said
    // before.
    void say(const QVector<float> &samples);
    // Whether everything said has gone into the pipe.
    bool isQuiet() const;

private:
    // What is still to be said, shared with the thread.
    struct Speech;

    static void speak(int pipe, std::shared_ptr<Speech> speech);

    QString m_home;
    QString m_pipePath;
    std::shared_ptr<Speech> m_speech;
};

#endif // TESTS_SUPPORT_ALSAMICROPHONEFILE_H
