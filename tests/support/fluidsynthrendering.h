#ifndef TESTS_SUPPORT_FLUIDSYNTHRENDERING_H
#define TESTS_SUPPORT_FLUIDSYNTHRENDERING_H

#include <fluidsynth/types.h>

#include <QString>
#include <QVector>

class TMidiOutputFluidsynth;

// Drives the built-in synthesizer without an audio device: opens it with
// its sound fonts but no driver, so that what sendShort plays is rendered
// on the calling thread, and measures the rendered tone.
class FluidsynthRendering
{
public:
    static constexpr double SampleRate = 44100.0;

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
