// The per-file pitch command of the pitch-chain benchmark: one line per
// analysed frame of each WAV file named, the frame's time in seconds and the
// refined MIDI pitch, 0 where there is none. It holds only the analyser and
// the WAV reader, so that the processor time the benchmark measures for it
// is that of the analysis, not of loading the whole program library.

#include "support/analyserrun.h"
#include "support/labelledtrack.h"

#include <cstdio>

namespace {

constexpr int kBufferSize = 1024;
constexpr double kMsPerSecond = 1000.0;

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        QVector<float> samples;
        int rate = 0;
        const QString error = readWavMono(QString::fromLocal8Bit(argv[i]), samples, rate);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        AnalyserRun run;
        run.play(samples, rate, kBufferSize);
        for (const AnalyserRun::Frame &frame : run.frames)
            std::printf("%f %f\n", frame.ms / kMsPerSecond, double(frame.pitch));
    }
    return 0;
}
