#ifndef TESTS_SUPPORT_FLUIDSYNTHRENDERING_H
#define TESTS_SUPPORT_FLUIDSYNTHRENDERING_H

#include <fluidsynth/types.h>

#include "support/recordingmidioutput.h"

#include <QList>
#include <QString>
#include <QVector>

class TMidiOutputFluidsynth;
class TSMF;

// Drives the built-in synthesizer without an audio device: opens it with
// its sound fonts but no driver, so that what sendShort plays is rendered
// on the calling thread, and measures the rendered tone.
class FluidsynthRendering
{
public:
    static constexpr double SampleRate = 48000.0;

    // One channel message of a MIDI file at its frame.
    struct TimedMessage
    {
        qint64 frame;
        quint32 message;
    };

    // The file's channel messages at their frames, at the file's tempo and
    // then its tempo events.
    static QList<TimedMessage> timedMessages(const TSMF &file);
    // The file played from its start, each message sent at its frame, with
    // tailFrames rendered after the last: the left channel.
    static QVector<float> renderFile(TMidiOutputFluidsynth &output, const TSMF &file,
                                     int tailFrames);
    // The messages a recording output was sent, each at its frame from the
    // first one on, as a device would have played them.
    static QList<TimedMessage> timedMessages(const QList<RecordingMidiOutput::ShortMessage> &sent);
    // The messages sent each at its frame, with tailFrames rendered after the
    // last: the left channel.
    static QVector<float> renderMessages(TMidiOutputFluidsynth &output,
                                         const QList<TimedMessage> &messages, int tailFrames);

    // Empty on success, else the loading error.
    static QString openWithoutDriver(TMidiOutputFluidsynth &output);
    // The left channel of the next frames.
    static QVector<float> render(TMidiOutputFluidsynth &output, int frames);
    static fluid_synth_t *synth(TMidiOutputFluidsynth &output);
    static fluid_settings_t *settings(TMidiOutputFluidsynth &output);

    // The fundamental in Hz, from the strongest autocorrelation between
    // 250 and 800 Hz; 0 for silence.
    static double fundamentalHz(const QVector<float> &samples);
    static double rms(const QVector<float> &samples);
};

#endif // TESTS_SUPPORT_FLUIDSYNTHRENDERING_H
