/*
 * Turns short MIDI messages into FluidSynth calls and has the synthesizer's sound pulled from it
 * by a playback that calls renderInterleaved. Opening loads the sound fonts first, then tries a
 * stream of the sound server, and falls back to ALSA with the rate and periods that followDevice
 * found. A background opening runs the same openDevice on its own thread, but isOpen changes only
 * in takeOpening, after that thread is joined. Settings and synthesizer are made once in the
 * constructor and outlive each playback, so the playback has to be closed before they are deleted.
 */
#include "sound/midi/midioutputfluidsynth.h"

#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "sound/alsa/alsapcm.h"
#include "sound/alsa/alsapcmofdevice.h"
#include "sound/alsa/alsaproperties.h"
#include "sound/midi/soundfontcache.h"

#include <fluidsynth.h>

#include <QFile>
#include <QFileInfo>

Q_LOGGING_CATEGORY(lcFluidsynth, "sound.midi.fluidsynth")

namespace {

constexpr int FluidNoteOff = 0x80;
constexpr int FluidNoteOn = 0x90;
constexpr int FluidControlChange = 0xB0;
constexpr int FluidProgramChange = 0xC0;
constexpr int FluidChannelPressure = 0xD0;
constexpr int FluidPitchBend = 0xE0;
constexpr double MsPerSecond = 1000.0;
constexpr unsigned StereoChannels = 2;

// The hook sits in a function so that it is constructed at its first use, whatever the order in
// which static objects are initialised.
std::function<void()> &openingHold()
{
    static std::function<void()> hold;
    return hold;
}

// The file's absolute path, search prefixes resolved; the entry as written
// when there is no such file.
QString absoluteFontPath(const QString &entry)
{
    const QFileInfo info(entry);
    return info.exists() ? info.absoluteFilePath() : entry;
}

} // namespace

TMidiOutputFluidsynth::TMidiOutputFluidsynth(const QString &name)
    : TMidiOutput(name)
{
    // When this fails, m_synth stays null as well; opening and loading test the pointers and
    // report an error instead of calling FluidSynth.
    m_settings = new_fluid_settings();
    if (!m_settings)
        return;
    applySettings();
    m_synth = new_fluid_synth(m_settings);
}

TMidiOutputFluidsynth::~TMidiOutputFluidsynth()
{
    if (isOpen) {
        fluid_synth_system_reset(m_synth);
        clearSoundingNotes();
    }
    // Joins a background opening and ends the playback, so no other thread renders from the
    // synthesizer when it is deleted below. The settings go last because the synthesizer was made
    // from them.
    close();
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
}

void TMidiOutputFluidsynth::applySettings()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    // FluidSynth's setters answer FLUID_OK on success: reverb and chorus
    // follow only when the gain was taken.
    if (fluid_settings_setnum(m_settings, "synth.gain", double(settings->fluidsynth_gain)) == FLUID_OK
        && fluid_settings_setint(m_settings, "synth.reverb.active", settings->fluidsynth_reverb ? 1 : 0)
               == FLUID_OK)
        fluid_settings_setint(m_settings, "synth.chorus.active", settings->fluidsynth_chorus ? 1 : 0);
    // Values FluidSynth does not take leave its own; the reported latency
    // follows whatever holds.
    fluid_settings_setint(m_settings, "audio.period-size", settings->fluidsynth_period_size);
    fluid_settings_setint(m_settings, "audio.periods", settings->fluidsynth_periods);
    // Read back rather than copied from the program settings: a value out of FluidSynth's range
    // was refused, and followDevice needs the one that holds.
    fluid_settings_getint(m_settings, "audio.periods", &m_wishedPeriods);
    fluid_settings_setnum(m_settings, "synth.sample-rate", PreferredSampleRate);
}

// Finds by a trial opening what the device really gives, and leaves it in the three m_device
// fields for startAudioDriver and latencyMs. Each early return before they are filled leaves
// m_deviceRate at 0, which startAudioDriver takes as a failure.
void TMidiOutputFluidsynth::followDevice(const QString &pcm)
{
    int periodSize = 0;
    double synthRate = 0;
    fluid_settings_getint(m_settings, "audio.period-size", &periodSize);
    fluid_settings_getnum(m_settings, "synth.sample-rate", &synthRate);
    // An earlier call may have raised this for a sound server's device; each device starts again
    // from the wished count.
    fluid_settings_setint(m_settings, "audio.periods", m_wishedPeriods);
    TAlsaPcm probe;
    TAlsaPcm::Shape wished;
    wished.channels = StereoChannels;
    wished.rate = PreferredSampleRate;
    wished.periodFrames = unsigned(periodSize);
    wished.periods = unsigned(m_wishedPeriods);
    m_deviceRate = 0;
    m_devicePeriodFrames = 0;
    m_devicePeriodCount = 0;
    // A device that does not open now leaves no rate: the output does not
    // open, which tells the user.
    if (!probe.open(pcm, QByteArray(), false, wished).isEmpty()) {
        // A card's own hw PCM may take 16-bit samples alone.
        wished.format = TAlsaPcm::Format::Int16;
        if (!probe.open(pcm, QByteArray(), false, wished).isEmpty())
            return;
    }
    if (probe.rate() == 0)
        return;
    // At 48000 Hz the 80 ms come to 3840 frames.
    const qint64 serverFrames = qint64(ServerBufferMs) * probe.rate() / qint64(MsPerSecond);
    const qint64 bufferFrames = qint64(probe.periodFrames()) * probe.periods();
    if (probe.isServed() && probe.periodFrames() > 0 && bufferFrames < serverFrames) {
        // Rounds up so that the buffer is not shorter than the minimum: with periods of 512
        // frames, (3840 + 511) / 512 gives 8 periods, or 4096 frames, where plain division would
        // give 7 and only 3584.
        wished.periods = unsigned((serverFrames + probe.periodFrames() - 1) / probe.periodFrames());
        probe.close();
        // The device may answer the larger request with another rate or period, so the values kept
        // below are read from this second opening.
        if (!probe.open(pcm, QByteArray(), false, wished).isEmpty() || probe.rate() == 0)
            return;
        fluid_settings_setint(m_settings, "audio.periods", int(wished.periods));
    }
    // The playback asks the device as the probe did, and is given the same.
    m_deviceRate = probe.rate();
    m_devicePeriodFrames = probe.periodFrames();
    m_devicePeriodCount = probe.periods();
    // Closed before the playback opens the same PCM, as a hardware PCM generally takes one opener
    // at a time.
    probe.close();
    if (m_devicePeriodFrames != unsigned(periodSize) || m_devicePeriodCount != unsigned(m_wishedPeriods))
        qCInfo(lcFluidsynth, "The sound output device plays %u periods of %u frames (asked: %d of %d).",
               m_devicePeriodCount, m_devicePeriodFrames, m_wishedPeriods, periodSize);
    if (double(m_deviceRate) == synthRate)
        return;
    // A new synthesizer would have to load the sound fonts again; FluidSynth
    // still changes the rate of this one in place.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    fluid_synth_set_sample_rate(m_synth, float(m_deviceRate));
#pragma GCC diagnostic pop
    // The setting does not follow the synthesizer by itself. startServerStream takes its rate from
    // here, and the next followDevice compares against it to see whether a change is needed.
    fluid_settings_setnum(m_settings, "synth.sample-rate", double(m_deviceRate));
}

void TMidiOutputFluidsynth::setIdleStopMs(int ms)
{
    m_idleStopMs = ms;
}

// Called by whichever playback is open, on the ALSA playback's own thread when that one plays.
bool TMidiOutputFluidsynth::renderInterleaved(float *frames, int count)
{
    // Both channels go into the same buffer, left from offset 0 and right from offset 1, each in
    // steps of 2: frame 3 lands in frames[6] and frames[7].
    fluid_synth_write_float(m_synth, count, frames, 0, StereoChannels, frames, 1, StereoChannels);
    // Judged by the voices, not the samples: a released note still fading out counts as sounding
    // and holds off the idle stop.
    return fluid_synth_get_active_voice_count(m_synth) > 0;
}

// Closes both playbacks without asking which one is in use. The ALSA one joins its thread, so it
// renders nothing after this.
void TMidiOutputFluidsynth::deleteAudioDriver()
{
    m_serverStream.close();
    m_devicePlayback.close();
}

bool TMidiOutputFluidsynth::startServerStream(const QString &pcm)
{
    TAlsaPcm probe;
    TAlsaPcm::Shape shape;
    shape.channels = StereoChannels;
    shape.rate = PreferredSampleRate;
    // The trial opening only tells whether the PCM belongs to a sound server; its rate and periods
    // are not used.
    if (!probe.open(pcm, QByteArray(), false, shape).isEmpty() || !probe.isServed())
        return false;
    probe.close();
    double rate = 0;
    // The stream has to run at the synthesizer's present rate, which an earlier ALSA device may
    // have changed from the preferred one; another rate would shift the pitch.
    fluid_settings_getnum(m_settings, "synth.sample-rate", &rate);
    const QString error = m_serverStream.open(unsigned(rate), ServerLatencyMs, m_idleStopMs,
                                              [this](float *frames, int count) {
                                                  return renderInterleaved(frames, count);
                                              });
    if (!error.isEmpty()) {
        qCInfo(lcFluidsynth, "The sound server's own stream did not open (%s); ALSA plays instead.",
               qPrintable(error));
        // Not an error for the caller: startAudioDriver goes on with ALSA on the same PCM.
        return false;
    }
    qCInfo(lcFluidsynth, "The sound server plays the synthesizer with a latency of %d ms.",
           m_serverStream.latencyMs());
    return true;
}

QString TMidiOutputFluidsynth::noSoundOutputText()
{
    return tr("No sound output device could be opened.");
}

const QStringList &TMidiOutputFluidsynth::defaultSoundFonts()
{
    static const QStringList fonts{QStringLiteral("soundfonts:FluidR3Mono_GM.sf3")};
    return fonts;
}

bool TMidiOutputFluidsynth::defaultSoundFontsPresent()
{
    for (const QString &font : defaultSoundFonts()) {
        if (!QFile::exists(font))
            return false;
    }
    return true;
}

bool TMidiOutputFluidsynth::soundFontList(QStringList &entries, TTaskResult &result)
{
    entries.clear();
    const QString configured = TProgramSettings::instance()->sound_font_filename;
    // Empty parts are skipped, so "a.sf2,,b.sf2" gives two entries and an empty setting gives
    // none, which selects the default list below.
    for (const QString &entry : configured.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!QFile::exists(entry)) {
            result.setError(tr("Sound font %1 is missing").arg(entry), TTaskResult::GeneralError,
                            QString());
            return false;
        }
        entries.append(entry);
    }
    if (entries.isEmpty())
        entries = defaultSoundFonts();
    return true;
}

bool TMidiOutputFluidsynth::loadSoundFonts(TTaskResult &result)
{
    // The id is -1 until a font has loaded, so reopening the output does not load the fonts again.
    if (m_soundFontId.load() >= 0)
        return true;
    // Only tried, so a caller never waits here. Whoever needs the fonts in place must first wait
    // for the mutex, as the background opening does.
    const std::unique_lock<std::mutex> lock(m_loadMutex, std::try_to_lock);
    if (!lock.owns_lock())
        return true;
    if (!m_synth)
        return result.setError(tr("The synthesizer could not be initialised"),
                               TTaskResult::GeneralError, QString());
    QStringList entries;
    return soundFontList(entries, result) && loadSoundFontList(entries, result);
}

bool TMidiOutputFluidsynth::loadSoundFontList(const QStringList &entries, TTaskResult &result)
{
    // FluidSynth gets each font by its absolute path: the process's current
    // directory belongs to every thread and stays as it is. A font with
    // packed samples loads from its decoded copy.
    const TSoundFontCache cache(TSoundFontCache::programFolder());
    for (const QString &entry : entries) {
        const QString font = absoluteFontPath(entry);
        const TSoundFontCache::Choice choice = cache.fileToLoad(font);
        if (choice.outcome == TSoundFontCache::Outcome::Built)
            qCInfo(lcFluidsynth, "The sound font %s was decoded into %s.", qPrintable(font),
                   qPrintable(choice.path));
        // The last argument makes FluidSynth assign the channels' presets anew, so that they use
        // the font just loaded.
        int id = fluid_synth_sfload(m_synth, QFile::encodeName(choice.path).constData(), 1);
        if (id < 0 && choice.path != font) {
            qCWarning(lcFluidsynth, "The decoded copy %s of %s did not load; the font itself loads.",
                      qPrintable(choice.path), qPrintable(font));
            // The copy is discarded before the font itself is tried. When the cache chose the
            // font's own path, there is nothing else to fall back on and the error stands.
            cache.discard(font);
            id = fluid_synth_sfload(m_synth, QFile::encodeName(font).constData(), 1);
        }
        m_soundFontId.store(id);
        if (id < 0)
            return result.setError(tr("Sound font %1 failed to load").arg(entry),
                                   TTaskResult::GeneralError, QString());
    }
    return true;
}

bool TMidiOutputFluidsynth::startAudioDriver(bool force)
{
    // Nothing to do counts as success. openDevice has to force, because isOpen is still false
    // while it runs.
    if (!m_settings || !m_synth || (!isOpen && !force))
        return true;
    // The old playback goes first: it may hold the very device that is about to be tried, and
    // followDevice may change the synthesizer's rate, which must not happen under a running
    // render.
    deleteAudioDriver();
    // The current sound output device, looked up by its name.
    const QString pcm = alsaPcmOfDevice(alsaListDevices(false),
                                        TProgramSettings::instance()->waveOutputDeviceInUse);
    if (startServerStream(pcm))
        return true;
    followDevice(pcm);
    if (m_deviceRate == 0)
        return false;
    TAlsaPcm::Shape shape;
    shape.channels = StereoChannels;
    shape.rate = m_deviceRate;
    shape.periodFrames = m_devicePeriodFrames;
    shape.periods = m_devicePeriodCount;
    // Open means playing: a question may follow at once.
    const QString error = m_devicePlayback.open(pcm, shape, m_idleStopMs, [this](float *frames, int count) {
        return renderInterleaved(frames, count);
    });
    if (!error.isEmpty()) {
        qCWarning(lcFluidsynth, "The sound output device did not play: %s", qPrintable(error));
        return false;
    }
    return true;
}

QString TMidiOutputFluidsynth::open()
{
    // A background opening under way is waited for and its result taken. If it succeeded, the
    // output is open and the next test returns; if it failed, the opening is tried once more here.
    takeOpening();
    if (isOpen)
        return QString();
    if (!m_settings || !m_synth)
        return tr("The synthesizer could not be initialised");
    const QString error = openDevice();
    isOpen = error.isEmpty();
    return error;
}

void TMidiOutputFluidsynth::openInBackground()
{
    // The opening already under way will emit openEnded, which answers this call too.
    if (m_opener.joinable())
        return;
    // Nothing slow is left to do in these cases, so the base class calls open and emits the result
    // before this returns.
    if (isOpen || !m_settings || !m_synth) {
        TMidiOutput::openInBackground();
        return;
    }
    const int generation = ++m_openingGeneration;
    m_opener = std::thread([this, generation] {
        if (openingHold())
            openingHold()();
        // A load the start-up's worker runs is waited for here, not skipped.
        { const std::lock_guard<std::mutex> loaded(m_loadMutex); }
        // The mutex is free again by now, as it has to be: loadSoundFonts tries to lock it itself,
        // and would skip the load if it were still held.
        m_openingError = openDevice();
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                // Suppose this opening is number 1. If open or close took its result first,
                // takeOpening raised the count to 2 and this late report does nothing. Without the
                // test it could join the thread of a newer opening and block until that one ended.
                if (generation == m_openingGeneration)
                    takeOpening();
            },
            Qt::QueuedConnection);
    });
}

void TMidiOutputFluidsynth::setOpeningHold(const std::function<void()> &hold)
{
    openingHold() = hold;
}

QString TMidiOutputFluidsynth::openDevice()
{
    TTaskResult result;
    if (!loadSoundFonts(result))
        return result.message();
    if (!startAudioDriver(true))
        return noSoundOutputText();
    return QString();
}

void TMidiOutputFluidsynth::takeOpening()
{
    if (!m_opener.joinable())
        return;
    // The join comes before m_openingError is read: the opening thread writes that string without
    // a lock, and only its end makes the read sound.
    m_opener.join();
    // Makes the report still queued by the joined thread out of date.
    ++m_openingGeneration;
    isOpen = m_openingError.isEmpty();
    emit openEnded(m_openingError);
}

void TMidiOutputFluidsynth::close()
{
    // Joined first, or the opening could start a playback after this has returned.
    takeOpening();
    if (!isOpen)
        return;
    // Comes while isOpen still holds, since sendShort drops messages otherwise, and while the
    // playback still runs, so that the pause lets the note-offs be rendered.
    silenceSoundingNotes();
    deleteAudioDriver();
    isOpen = false;
}

void TMidiOutputFluidsynth::reset()
{
    if (!isOpen)
        return;
    fluid_synth_system_reset(m_synth);
    // The reset silences the synthesizer without passing through sendShort, so the flags are
    // cleared by hand.
    clearSoundingNotes();
}

void TMidiOutputFluidsynth::sendShort(quint32 message)
{
    if (!isOpen)
        return;
    // Both are woken, so a sender need not find out which one is playing.
    m_serverStream.wake();
    m_devicePlayback.wake();
    trackMessage(message);
    const int status = int(message & 0xFF);
    // For the message 0x643C90 the status is 0x90, data1 is 0x3C (60) and data2 is 0x64 (100):
    // note 60 on channel 0. The masks keep both values within 0 to 127.
    const int data1 = int((message >> 8) & 0x7F);
    const int data2 = int((message >> 16) & 0x7F);
    const int channel = status & 0x0F;
    switch (status & 0xF0) {
    case FluidNoteOff:
        fluid_synth_noteoff(m_synth, channel, data1);
        break;
    case FluidNoteOn:
        // Velocity 0 ends the note, just as trackMessage counts it.
        if (data2 != 0)
            fluid_synth_noteon(m_synth, channel, data1, data2);
        else
            fluid_synth_noteoff(m_synth, channel, data1);
        break;
    case FluidControlChange:
        fluid_synth_cc(m_synth, channel, data1, data2);
        break;
    case FluidProgramChange:
        fluid_synth_program_change(m_synth, channel, data1);
        break;
    case FluidChannelPressure:
        fluid_synth_channel_pressure(m_synth, channel, data1);
        break;
    case FluidPitchBend:
        // The second data byte holds the upper seven bits: 0x40 and 0 give 8192, the middle of 0
        // to 16383, which is no bend.
        fluid_synth_pitch_bend(m_synth, channel, data2 << 7 | data1);
        break;
    default:
        // Key pressure, data bytes and system messages.
        break;
    }
}

void TMidiOutputFluidsynth::sendLong(const QByteArray &)
{
}

bool TMidiOutputFluidsynth::hasMasterVolume()
{
    return false;
}

// Overridden to do nothing, as sendLong drops the message the base class would send.
void TMidiOutputFluidsynth::setMasterVolume(int)
{
}

int TMidiOutputFluidsynth::latencyMs()
{
    if (m_serverStream.isOpen())
        return m_serverStream.latencyMs();
    // The whole buffer counts: 16 periods of 64 frames at 48000 Hz are 1024 frames, or 21 ms after
    // the cut to an integer.
    if (m_deviceRate > 0)
        return int(qint64(m_devicePeriodFrames) * m_devicePeriodCount * MsPerSecond / m_deviceRate);
    // Before any device has been followed, the figure is estimated from the settings; 0 means that
    // they could not be read.
    double sampleRate = 0;
    int periods = 0;
    int periodSize = 0;
    if (!m_settings || fluid_settings_getnum(m_settings, "synth.sample-rate", &sampleRate) != FLUID_OK
        || fluid_settings_getint(m_settings, "audio.periods", &periods) != FLUID_OK
        || fluid_settings_getint(m_settings, "audio.period-size", &periodSize) != FLUID_OK
        || sampleRate <= 0)
        return 0;
    return int(periodSize * periods * MsPerSecond / sampleRate);
}

bool TMidiOutputFluidsynth::isBuiltInSynth()
{
    return true;
}
