/*
 * Turns a MIDI file, or the messages a recording output took down, into one list of messages at
 * frame positions, then plays that list by rendering audio up to each message before sending it.
 * The output must have its sound fonts loaded through openWithoutDriver first, as nothing here
 * loads them on demand. Each rendering goes on from where the synthesizer stood, so notes still
 * sounding from one call are heard in the next. The measuring functions work on plain samples and
 * need no synthesizer.
 */
#include "fluidsynthrendering.h"

#include "core/base/taskresult.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"

#include <fluidsynth.h>

#include <cmath>

namespace {

// The same as 120 crotchets a minute, taken when the file gives no tempo above zero.
constexpr double DefaultMicrosecondsPerCrotchet = 500000.0;
constexpr double MicrosecondsPerSecond = 1e6;
constexpr double LowestHz = 250.0;
constexpr double HighestHz = 800.0;

// The mean product of the samples with themselves lag places later. Dividing by the number of
// pairs keeps long lags, which have fewer pairs, comparable with short ones. The lag must be
// smaller than the number of samples.
double correlation(const QVector<float> &samples, int lag)
{
    double sum = 0;
    for (int i = 0; i + lag < samples.size(); ++i)
        sum += double(samples.at(i)) * double(samples.at(i + lag));
    return sum / (samples.size() - lag);
}

bool isChannelMessage(TSMFEvent::Type type)
{
    switch (type) {
    case TSMFEvent::evProgramChange:
    case TSMFEvent::evControlChange:
    case TSMFEvent::evNoteOff:
    case TSMFEvent::evNoteOn:
    case TSMFEvent::evPitchBend:
    case TSMFEvent::evPolyPressure:
    case TSMFEvent::evChannelPressure:
        return true;
    default:
        return false;
    }
}

} // namespace

QList<FluidsynthRendering::TimedMessage> FluidsynthRendering::timedMessages(const TSMF &file)
{
    QList<TimedMessage> messages;
    // The file's own tempo (crotchets a minute) until its first tempo event.
    double microsecondsPerCrotchet = file.tempo() > 0 ? 60 * MicrosecondsPerSecond / file.tempo()
                                                      : DefaultMicrosecondsPerCrotchet;
    // Time is counted from the last tempo event, so a change affects only what follows it. The
    // events must come in tick order for this to hold.
    double lastTempoSeconds = 0;
    int lastTempoTick = 0;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        const double seconds = lastTempoSeconds
                               + (event.tick - lastTempoTick) * microsecondsPerCrotchet
                                     / Music::PlayTicksPerQuarter / MicrosecondsPerSecond;
        // The event's own time was worked out above with the old tempo, and becomes the new
        // starting point. The message word holds the microseconds per crotchet.
        if (event.type == TSMFEvent::evTempo) {
            lastTempoSeconds = seconds;
            lastTempoTick = event.tick;
            microsecondsPerCrotchet = event.message;
        } else if (isChannelMessage(event.type)) {
            // At 500000 microseconds a crotchet, an event one crotchet in is at 0.5 s, which is
            // frame 24000.
            messages.append({qRound64(seconds * SampleRate), event.message});
        }
    }
    return messages;
}

QVector<float> FluidsynthRendering::renderFile(TMidiOutputFluidsynth &output, const TSMF &file,
                                               int tailFrames)
{
    return renderMessages(output, timedMessages(file), tailFrames);
}

QList<FluidsynthRendering::TimedMessage>
FluidsynthRendering::timedMessages(const QList<RecordingMidiOutput::ShortMessage> &sent)
{
    QList<TimedMessage> messages;
    for (const RecordingMidiOutput::ShortMessage &message : sent) {
        // The first message is at frame 0. An empty list never reaches first().
        const std::chrono::duration<double> since = message.time - sent.first().time;
        messages.append({qRound64(since.count() * SampleRate), message.word});
    }
    return messages;
}

QVector<float> FluidsynthRendering::renderMessages(TMidiOutputFluidsynth &output,
                                                   const QList<TimedMessage> &messages,
                                                   int tailFrames)
{
    QVector<float> samples;
    qint64 frame = 0;
    for (const TimedMessage &timed : messages) {
        // Messages at the same frame go out one after the other with no audio between them.
        if (timed.frame > frame) {
            samples += render(output, int(timed.frame - frame));
            frame = timed.frame;
        }
        output.sendShort(timed.message);
    }
    samples += render(output, tailFrames);
    return samples;
}

QString FluidsynthRendering::openWithoutDriver(TMidiOutputFluidsynth &output)
{
    TTaskResult result;
    if (!output.loadSoundFonts(result))
        return result.message();
    // Set only once the fonts are loaded; on failure the flag is left as it was.
    output.isOpen = true;
    return QString();
}

QVector<float> FluidsynthRendering::render(TMidiOutputFluidsynth &output, int frames)
{
    QVector<float> left(frames);
    QVector<float> right(frames);
    // The synthesizer writes stereo, so the right channel needs a buffer too, though it is
    // dropped.
    fluid_synth_write_float(output.m_synth, frames, left.data(), 0, 1, right.data(), 0, 1);
    return left;
}

fluid_synth_t *FluidsynthRendering::synth(TMidiOutputFluidsynth &output)
{
    return output.m_synth;
}

fluid_settings_t *FluidsynthRendering::settings(TMidiOutputFluidsynth &output)
{
    return output.m_settings;
}

// At 48000 frames a second the lags tried run from 60 to 192, so more than 192 samples are needed.
double FluidsynthRendering::fundamentalHz(const QVector<float> &samples)
{
    const int shortestLag = int(SampleRate / HighestHz);
    const int longestLag = int(SampleRate / LowestHz);
    int best = 0;
    double bestValue = 0;
    for (int lag = shortestLag; lag <= longestLag; ++lag) {
        const double value = correlation(samples, lag);
        // A 600 Hz tone repeats at lag 80 and again at 160. The strict comparison keeps the
        // shorter lag when both score the same.
        if (value > bestValue) {
            bestValue = value;
            best = lag;
        }
    }
    // A peak at either end may belong to a tone outside the range. Silence leaves best at 0 and
    // ends here too.
    if (best <= shortestLag || best >= longestLag)
        return 0;
    // The peak between the lags, from the parabola through three of them.
    const double before = correlation(samples, best - 1);
    const double after = correlation(samples, best + 1);
    // With 0.8, 1.0 and 0.9 around lag 100, the curvature is -0.3 and the offset about 0.17, which
    // gives some 479.2 Hz instead of 480.
    const double curvature = before - 2 * bestValue + after;
    const double offset = curvature == 0 ? 0 : 0.5 * (before - after) / curvature;
    return SampleRate / (best + offset);
}

double FluidsynthRendering::rms(const QVector<float> &samples)
{
    double sum = 0;
    for (float sample : samples)
        sum += double(sample) * double(sample);
    return samples.isEmpty() ? 0 : std::sqrt(sum / samples.size());
}
