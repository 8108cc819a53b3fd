#ifndef SOUND_MIDI_MIDIOUTPUTFLUIDSYNTH_H
#define SOUND_MIDI_MIDIOUTPUTFLUIDSYNTH_H

#include "sound/midi/alsaplayback.h"
#include "sound/midi/pulseplayback.h"
#include "sound/midi/midioutput.h"

#include <fluidsynth/types.h>

#include <QLoggingCategory>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

class TTaskResult;

Q_DECLARE_LOGGING_CATEGORY(lcFluidsynth)

// The built-in synthesizer: FluidSynth renders the messages and plays them
// on the current sound output device. A device of the desktop's sound
// server gets a stream of the server's own, asking for ServerLatencyMs,
// corked while nothing sounds and played again by the next message.
// Elsewhere, or when the server's stream does not open, a playback thread
// of ALSA's plays on the device, at 48 kHz
// where the device offers it, in periods near those the program settings
// give; a sound server's stream gets ServerBufferMs at least, as a thread
// without real-time priority lets a shorter one run dry under load and the
// server answers that with a new stream, which starts late. After
// IdleStopMs of silence the device is stopped and the thread sleeps until
// the next message, which starts the device again. Opening
// returns once the device plays, and the latency reported is the one the
// device gave; opening in the background does all that on a thread of its
// own, the output closed until it reports. The sound fonts load once, from the configured list or the
// default one (a packed one from its decoded copy in the cache), and stay
// loaded until the object goes.
class TMidiOutputFluidsynth : public TMidiOutput
{
    Q_OBJECT

public:
    explicit TMidiOutputFluidsynth(const QString &name);
    ~TMidiOutputFluidsynth() override;

    QString open() override;
    void openInBackground() override;
    void close() override;
    void reset() override;
    // From the player's timer thread and the GUI thread; FluidSynth's calls
    // are safe for both, so nothing here locks or allocates.
    void sendShort(quint32 message) override;
    void sendLong(const QByteArray &data) override;
    bool hasMasterVolume() override;
    void setMasterVolume(int volume) override;
    int latencyMs() override;
    bool isBuiltInSynth() override;

    // Loads the sound fonts unless they are loaded. A second caller while a
    // load runs returns true at once without waiting.
    bool loadSoundFonts(TTaskResult &result);
    // (Re)makes the playback on the current sound output device; only
    // while open unless forced.
    bool startAudioDriver(bool force);

    // What opening answers when no sound output device opens.
    static QString noSoundOutputText();
    static const QStringList &defaultSoundFonts();
    static bool defaultSoundFontsPresent();

    static constexpr int PreferredSampleRate = 48000;
    static constexpr int IdleStopMs = 3000;
    static constexpr int ServerBufferMs = 80;
    static constexpr int ServerLatencyMs = 20;
    // Test seam: runs on the opening thread of a background opening before
    // anything opens, so a test can hold the opening there. Empty: none.
    static void setOpeningHold(const std::function<void()> &hold);
    // The silence after which the device stops; for the next playback made.
    void setIdleStopMs(int ms);
    // Whether the ALSA playback renders, how many periods it has handed the
    // device, silent ones too, and how often it stopped the device.
    bool isRendering() const { return m_devicePlayback.isOpen() && !m_devicePlayback.isStopped(); }
    qint64 devicePeriods() const { return m_devicePlayback.periods(); }
    qint64 deviceStops() const { return m_devicePlayback.stops(); }
    // Whether the sound server's own stream plays, and how often it was
    // corked since it opened.
    bool playsOnServerStream() const { return m_serverStream.isOpen(); }
    qint64 serverStreamCorkings() const { return m_serverStream.corkings(); }
    qint64 serverStreamUnderflows() const { return m_serverStream.underflows(); }

private:
    friend class FluidsynthRendering;

    // The configured sound fonts, or the default list when none is
    // configured; false with the result set when a configured one is
    // missing.
    // The sound fonts and the device; empty on success, else the error.
    QString openDevice();
    // Waits for a background opening and takes its result as the output's
    // state, reporting it; nothing without one.
    void takeOpening();
    static bool soundFontList(QStringList &entries, TTaskResult &result);
    bool loadSoundFontList(const QStringList &entries, TTaskResult &result);
    void applySettings();
    // Sets the synthesizer to the device's rate nearest the preferred one
    // and keeps the periods the device gives.
    void followDevice(const QString &pcm);
    void deleteAudioDriver();
    // Plays on a stream of the sound server when the device is the
    // server's; false, nothing opened, otherwise.
    bool startServerStream(const QString &pcm);
    // Renders the frames, the two channels interleaved; whether anything
    // sounds in them.
    bool renderInterleaved(float *frames, int count);

    fluid_settings_t *m_settings = nullptr;
    fluid_synth_t *m_synth = nullptr;
    // Live as long as the output: the senders wake them without a lock.
    TPulsePlayback m_serverStream;
    TAlsaPlayback m_devicePlayback;
    std::atomic<int> m_soundFontId{-1};
    // Only ever tried: whoever comes second does not wait for the load.
    std::mutex m_loadMutex;

    // The periods the settings ask for, as FluidSynth took them.
    int m_wishedPeriods = 0;
    // The periods of the device in use, as it gave them; 0 while none was
    // opened.
    unsigned m_deviceRate = 0;
    unsigned m_devicePeriodFrames = 0;
    unsigned m_devicePeriodCount = 0;

    int m_idleStopMs = IdleStopMs;
    // A background opening: its error is read once the thread is joined;
    // the generation tells its own report from one a wait took already.
    std::thread m_opener;
    QString m_openingError;
    int m_openingGeneration = 0;
};

#endif // SOUND_MIDI_MIDIOUTPUTFLUIDSYNTH_H
