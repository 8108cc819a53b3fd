/*
 * Feeds a recording to the pitch detector frame by frame and tallies the notes it names, then
 * turns the tally into a line of text.
 */
#include "heardnotes.h"

#include "sound/audio/pitchdetector.h"

#include <QStringList>

QMap<int, int> heardNotes(const QVector<float> &samples, int sampleRate)
{
    CPitchDetector detector;
    detector.setInputTiming(CPitchDetector::kDefaultFrameLength, float(sampleRate));
    QMap<int, int> frames;
    const int length = int(CPitchDetector::kDefaultFrameLength);
    // Only whole frames are heard: with frames of 1000 samples, 2600 samples give starts at 0,
    // 500, 1000 and 1500.
    for (int start = 0; start + length <= samples.size(); start += length / 2) {
        const int note = detector.detectPitch(samples.mid(start, length));
        if (note > 0)
            ++frames[note];
    }
    return frames;
}

QString heardNotesText(const QMap<int, int> &frames)
{
    QStringList parts;
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        parts << QStringLiteral("%1 in %2 frames").arg(it.key()).arg(it.value());
    return parts.isEmpty() ? QStringLiteral("no note") : parts.join(QStringLiteral(", "));
}
