/*
 * Compares what a pitch tracker or clap detector reported with labelled times and notes.
 * scoreNote() and scoreClaps() each fill a fresh tally for one note or one recording, and add()
 * merges tallies into a total. The ratios are worked out from the totals on demand, so merging
 * comes first. Times are in seconds and pitches in semitones on the MIDI scale, except for the
 * clap errors, which are in milliseconds.
 */
#include "pitchscore.h"

#include "theory/musicconstants.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSettle = 0.100;
constexpr double kBeforeOffset = 0.050;
constexpr double kTolerance = 0.5;

bool near(double pitch, double target)
{
    return std::fabs(pitch - target) <= kTolerance;
}

} // namespace

void PitchTally::add(const PitchTally &other)
{
    // Counts are summed, not ratios, so longer notes weigh more: 9 hits of 10 frames and 45 of 90
    // give 54/100, not the mean of 0.9 and 0.5.
    frames += other.frames;
    hits += other.hits;
    octaveErrors += other.octaveErrors;
    notes += other.notes;
    latencies += other.latencies;
    noteOnLatencies += other.noteOnLatencies;
}

double PitchTally::accuracy() const
{
    return frames > 0 ? double(hits) / double(frames) : 0.0;
}

double PitchTally::octaveErrorShare() const
{
    return frames > 0 ? double(octaveErrors) / double(frames) : 0.0;
}

double PitchTally::notesFoundWithin(double seconds) const
{
    // Divides by all notes, so one never found counts against the share: 4 notes with latencies
    // 0.05 and 0.2 give 1/4 within 0.1.
    if (notes == 0)
        return 0.0;
    const auto within = std::count_if(latencies.cbegin(), latencies.cend(),
                                      [seconds](double latency) { return latency <= seconds; });
    return double(within) / double(notes);
}

double PitchTally::median(QVector<double> values)
{
    if (values.isEmpty())
        return 0.0;
    // Sorts the by-value copy, so the caller's order stays. An even count gives the upper middle
    // value: 1, 2, 3, 4 gives 3.
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

PitchTally scoreNote(const LabelledNote &note, const QVector<PitchFrame> &frames, double frameEnd,
                     const QVector<NoteStart> &starts)
{
    PitchTally tally;
    tally.notes = 1;
    bool found = false;
    for (const PitchFrame &frame : frames) {
        const double t = frame.seconds;
        // The search covers the whole note, not just the scored stretch below. With the onset at
        // 1.0 and frameEnd 0.05, a frame at 0.98 can match, with latency 0.03. The first match in
        // the vector counts, so frames have to be in time order.
        if (!found && t + frameEnd >= note.onset && t <= note.offset && frame.pitch > 0.0
            && int(std::floor(frame.pitch + 0.5)) == note.midi) {
            found = true;
            tally.latencies.append(std::max(t + frameEnd - note.onset, 0.0));
        }
        if (t < note.onset + kSettle || t > note.offset - kBeforeOffset)
            continue;
        const double label = note.pitchAt(t);
        // Counted before the pitch is looked at, so a frame without one lowers the accuracy.
        ++tally.frames;
        if (frame.pitch <= 0.0)
            continue;
        if (near(frame.pitch, label))
            ++tally.hits;
        else if (near(frame.pitch, label + Music::SemitonesPerOctave)
                 || near(frame.pitch, label - Music::SemitonesPerOctave)
                 || near(frame.pitch, label + 2 * Music::SemitonesPerOctave)
                 || near(frame.pitch, label - 2 * Music::SemitonesPerOctave))
            ++tally.octaveErrors;
    }
    for (const NoteStart &start : starts) {
        if (start.midi == note.midi && start.seconds >= note.onset && start.seconds <= note.offset + frameEnd) {
            tally.noteOnLatencies.append(start.seconds - note.onset);
            break;
        }
    }
    return tally;
}

void ClapTally::add(const ClapTally &other)
{
    claps += other.claps;
    found += other.found;
    extra += other.extra;
    worstErrorMs = std::max(worstErrorMs, other.worstErrorMs);
    errorsMs += other.errorsMs;
}

ClapTally scoreClaps(const QVector<double> &labels, const QVector<double> &reported, double toleranceSeconds)
{
    ClapTally tally;
    tally.claps = labels.size();
    QVector<bool> used(reported.size(), false);
    // Each clap takes the nearest onset still unused. With labels 1.00 and 2.00, onsets 1.02, 1.04
    // and 2.50 and a tolerance of 0.05, one clap is found and two onsets are extra.
    for (double clap : labels) {
        int best = -1;
        for (int i = 0; i < reported.size(); ++i) {
            if (!used[i] && std::fabs(reported[i] - clap) <= toleranceSeconds
                && (best < 0 || std::fabs(reported[i] - clap) < std::fabs(reported[best] - clap)))
                best = i;
        }
        if (best < 0)
            continue;
        used[best] = true;
        ++tally.found;
        // Signed, positive for a late onset; the worst error compares magnitudes.
        const double errorMs = (reported[best] - clap) * 1000.0;
        tally.errorsMs.append(errorMs);
        tally.worstErrorMs = std::max(tally.worstErrorMs, std::fabs(errorMs));
    }
    tally.extra = int(std::count(used.cbegin(), used.cend(), false));
    return tally;
}
