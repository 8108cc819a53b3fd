#ifndef SOUND_MIDI_MIDIOUTPUTFLUIDSYNTH_H
#define SOUND_MIDI_MIDIOUTPUTFLUIDSYNTH_H

#include "sound/midi/midioutput.h"

#include <fluidsynth/types.h>

#include <QLoggingCategory>
#include <QStringList>

#include <atomic>
#include <mutex>

class TTaskResult;

Q_DECLARE_LOGGING_CATEGORY(lcFluidsynth)

// The built-in synthesizer: FluidSynth renders the messages and plays them
// through its ALSA driver on the current sound output device. The sound
// fonts load once, from the configured list or the default one, and stay
// loaded until the object goes.
class TMidiOutputFluidsynth : public TMidiOutput
{
    Q_OBJECT

public:
    explicit TMidiOutputFluidsynth(const QString &name);
    ~TMidiOutputFluidsynth() override;

    QString open() override;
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
    // (Re)makes the audio driver on the current sound output device; only
    // while open unless forced.
    bool startAudioDriver(bool force);

    static const QStringList &defaultSoundFonts();
    static bool defaultSoundFontsPresent();

private:
    friend class FluidsynthRendering;

    // The configured sound fonts, or the default list when none is
    // configured; false with the result set when a configured one is
    // missing.
    static bool soundFontList(QStringList &entries, TTaskResult &result);
    bool loadSoundFontList(const QStringList &entries, TTaskResult &result);
    void applySettings();

    fluid_settings_t *m_settings = nullptr;
    fluid_synth_t *m_synth = nullptr;
    fluid_audio_driver_t *m_audioDriver = nullptr;
    std::atomic<int> m_soundFontId{-1};
    // Only ever tried: whoever comes second does not wait for the load.
    std::mutex m_loadMutex;
};

#endif // SOUND_MIDI_MIDIOUTPUTFLUIDSYNTH_H
