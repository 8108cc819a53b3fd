/*
 * Flattens a score into plain lists that tests can compare. soundingNotes() gives one line per
 * part and voice with the time, length and pitches of its events, while struckPitches() gives the
 * pitches of each part without those continued by a tie. Both walk parts, measures, voices and
 * events in that order. firstDifference() then names the first word in which two such lists of
 * lines differ.
 */
#include "support/notationnotes.h"

#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationnote.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvoice.h"
#include "theory/notename.h"

#include <QMap>

QStringList soundingNotes(const TNotationScore &score)
{
    QStringList lines;
    for (int p = 0; p < score.partCount(); ++p) {
        const TNotationPart *part = score.part(p);
        // Keyed by voice index and kept for the whole part, so a voice's events from all measures
        // join in one line, and the lines come out in voice order.
        QMap<int, QStringList> voices;
        int barStart = 0;
        for (int m = 0; m < part->measureCount(); ++m) {
            const TNotationMeasure *measure = part->measureAt(m);
            for (int v = 0; v < measure->voiceCount(); ++v) {
                TNotationVoice *voice = measure->voiceAt(v);
                // The offsets read below are only up to date after this call.
                voice->computeOffsets();
                for (int e = 0; e < voice->eventCount(); ++e) {
                    const TNotationEvent *event = voice->event(e);
                    // An event that is neither a rest nor holds a note leaves no trace in the
                    // line.
                    if (!event->rest && event->noteCount() == 0)
                        continue;
                    QString pitches = event->rest ? QStringLiteral("r") : QString();
                    for (int n = 0; n < event->noteCount(); ++n) {
                        const TNotationNote *note = event->note(n);
                        pitches += (n > 0 ? QStringLiteral(",") : QString())
                            + QString::number(noteMidiNumber(note->noteName, note->octave));
                    }
                    // In a bar that starts at 1920, an event at offset 480 lasting 240 ticks with
                    // pitches 60 and 64 becomes "2400:240:60,64"; a rest there becomes
                    // "2400:240:r".
                    voices[v] << QStringLiteral("%1:%2:%3")
                                     .arg(barStart + event->offset)
                                     .arg(event->ticks(true))
                                     .arg(pitches);
                }
            }
            // The next bar starts after the nominal length of this one, however much its voices
            // hold, so a short or overfull voice does not shift later bars. Measures beyond the
            // score's bars add nothing.
            if (m < score.barCount())
                barStart += score.barAt(m)->nominalLength();
        }
        for (auto it = voices.cbegin(); it != voices.cend(); ++it)
            lines << QStringLiteral("%1/%2: %3").arg(p).arg(it.key()).arg(it.value().join(' '));
    }
    return lines;
}

QList<QList<int>> struckPitches(const TNotationScore &score)
{
    QList<QList<int>> parts;
    for (int p = 0; p < score.partCount(); ++p) {
        const TNotationPart *part = score.part(p);
        // For each voice, the pitches that its last sounding event ties onward. It outlives the
        // measure loop, so a tie across a bar line still joins its notes.
        QMap<int, QList<int>> tiedOn;
        QList<int> struck;
        for (int m = 0; m < part->measureCount(); ++m) {
            const TNotationMeasure *measure = part->measureAt(m);
            for (int v = 0; v < measure->voiceCount(); ++v) {
                const TNotationVoice *voice = measure->voiceAt(v);
                for (int e = 0; e < voice->eventCount(); ++e) {
                    const TNotationEvent *event = voice->event(e);
                    if (event->rest)
                        continue;
                    QList<int> tied;
                    for (int n = 0; n < event->noteCount(); ++n) {
                        const TNotationNote *note = event->note(n);
                        const int midi = noteMidiNumber(note->noteName, note->octave);
                        // If 60 is tied into a chord of 60 and 64 in the same voice, the list gets
                        // 60, 64 and not a second 60.
                        if (!tiedOn.value(v).contains(midi))
                            struck << midi;
                        if (note->tieState == TNotationNote::TiedInSystem
                            || note->tieState == TNotationNote::TiedAcrossBreak)
                            tied << midi;
                    }
                    // Replaces the earlier pitches, so a chain of ties goes on only while each
                    // note in it is tied itself.
                    tiedOn[v] = tied;
                }
            }
        }
        parts << struck;
    }
    return parts;
}

QString firstDifference(const QStringList &expected, const QStringList &actual)
{
    for (int i = 0; i < qMax(expected.size(), actual.size()); ++i) {
        // Past the end of a list value() gives an empty text, so a missing line is compared as an
        // empty one.
        const QString a = expected.value(i);
        const QString b = actual.value(i);
        if (a == b)
            continue;
        const QStringList wa = a.split(' ');
        const QStringList wb = b.split(' ');
        for (int w = 0; w < qMax(wa.size(), wb.size()); ++w) {
            if (wa.value(w) != wb.value(w))
                return QStringLiteral("line %1 word %2: expected %3, got %4")
                    .arg(i)
                    .arg(w)
                    .arg(wa.value(w), wb.value(w));
        }
    }
    return QString();
}
