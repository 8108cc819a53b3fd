// Microphone samples as an input device hands them over: the first two
// bytes pick the rate and the mode, the rest are 16-bit samples in buffers
// of a device's size. Whatever they hold, every reported time lies within
// the recording and every reported note within the detector's reach.

#include "sound/audio/waveanalyser.h"
#include "fuzzinput.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace {

const uint kRates[] = {8000, 22050, 44100, 48000, 96000};
constexpr int kBufferSize = 441;
// Accepted notes lie in 36..84; the refiner measures periods between 7/8
// and 7/6 of the note's, under 3 semitones away, and the detector's own
// period reading lies within a semitone of it.
constexpr int kLowestPitch = 33;
constexpr int kHighestPitch = 87;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_waveanalyser";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    if (size < 2)
        return 0;
    const uint rate = kRates[data[0] % (sizeof(kRates) / sizeof(kRates[0]))];
    TWaveAnalyser analyser;
    analyser.setMode(TWaveAnalyser::PitchRecognition + data[1] % 2);
    const int sampleCount = int((size - 2) / 2);
    const qint64 lengthMs = qint64(sampleCount) * 1000 / rate;
    QObject::connect(&analyser, &TWaveAnalyser::soundDetected, [lengthMs](int ms) {
        fuzzCheck(ms >= 0 && ms <= lengthMs, "frame times lie within the recording");
    });
    QObject::connect(&analyser, &TWaveAnalyser::clapEvent, [lengthMs](int ms) {
        fuzzCheck(ms >= 0 && ms <= lengthMs, "clap times lie within the recording");
    });
    QObject::connect(&analyser, &TWaveAnalyser::pitchDetected, [](int, int midi, float deviation) {
        fuzzCheck(midi >= kLowestPitch && midi <= kHighestPitch && deviation >= -0.5f && deviation <= 0.5f,
                  "pitches are notes of the detector's reach");
    });
    analyser.recordingStarted(rate);
    TWaveMono buffer;
    buffer.sampleRate = int(rate);
    for (int start = 0; start < sampleCount; start += kBufferSize) {
        const int count = std::min(kBufferSize, sampleCount - start);
        buffer.samples.resize(count);
        std::memcpy(buffer.samples.data(), data + 2 + 2 * start, size_t(count) * 2);
        analyser.bufferIn(buffer);
    }
    analyser.recordingStopped();
    return 0;
}
