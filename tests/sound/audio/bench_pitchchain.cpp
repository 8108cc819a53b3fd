// Measures the pitch and clap recognition on the generated labelled audio,
// beside aubio's aubiopitch (yinfft, frame 4096, hop 2048) and aubioonset on
// the same files, scored by the same rules, per class of track. The processor
// time of the per-file command pitchframes, built beside this program, and
// of aubiopitch is summed over the pitch tracks, each run as a process of
// its own. Run it by hand on a release build:
//
//   bench_pitchchain                 the tables over the whole set
//   pitchframes <file.wav>...        one line per analysed frame of each
//                                    file: time in seconds and the refined
//                                    MIDI pitch, 0 where there is none

#include "sound/audio/waveanalyser.h"

#include "support/analyserrun.h"
#include "support/labelledtrack.h"
#include "support/pitchscore.h"
#include "theory/musicconstants.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kBufferSize = 1024;
constexpr double kMsPerSecond = 1000.0;
// In seconds, like the times passed to scoreClaps.
constexpr double kClapTolerance = 0.010;
constexpr double kNoteLatencyGoal = 0.100;

constexpr double kLatencyShare = 0.9;
// A note never found counts as this late.
constexpr double kNeverFound = 9.999;

// Both sides are scored on the same notes, so their columns can be compared row by row.
struct Tallies
{
    PitchTally chain;
    PitchTally aubio;
};

struct ClapTallies
{
    ClapTally chain;
    ClapTally aubio;
};

// Seconds of processor time the finished child processes have used.
double childProcessorSeconds()
{
    rusage usage{};
    // The system counts a child here only once it has been waited for, and the sum covers all
    // children so far. Callers therefore take the difference of two readings around a run.
    getrusage(RUSAGE_CHILDREN, &usage);
    // User and system time are added, seconds and microseconds apart: 1 s 600000 us and 0 s 700000
    // us give 1 + 1.3 = 2.3 s.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The latency within which the given share of the notes found their first
// right pitch; notes never found count as never.
double latencyPercentile(const PitchTally &tally, double share)
{
    // A copy, so the padding for missed notes does not get into the tally.
    QVector<double> values = tally.latencies;
    while (values.size() < tally.notes)
        values.append(kNeverFound);
    // Without notes the rank below would be 0 and the index -1.
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    // The nearest rank, counted from 1. Of 25 notes, 0.9 * 25 = 22.5 rounds up to the 23rd
    // smallest, index 22. If three of the 25 were never found, that one is already 9.999 s.
    return values.at(int(std::ceil(share * double(values.size()))) - 1);
}

bool isClickTrack(const LabelledTrack &track)
{
    // The kind catches click tracks without a labelled clap, on which each reported clap is a
    // false one.
    return !track.claps.isEmpty() || track.kind.startsWith(QStringLiteral("clicks"));
}

// Seconds from a frame's reported time to the end of the audio it analysed.
double chainFrameEnd(int rate)
{
    // Half a frame, as the reported time stands at its middle.
    return double(TWaveAnalyser::kDefaultFrameLength / 2) / double(rate);
}

// aubiopitch stamps a frame with the start of its newest hop.
double aubioFrameEnd(int rate)
{
    // Must stay equal to the hop given with -H in aubioFrames(). At 48000 Hz it is about 42.7 ms.
    return 2048.0 / double(rate);
}

// Turns milliseconds into seconds, the unit aubiopitch prints, so scoreNote can treat both sides
// alike.
QVector<PitchFrame> chainFrames(const AnalyserRun &run)
{
    QVector<PitchFrame> frames;
    for (const AnalyserRun::Frame &frame : run.frames)
        frames.append({frame.ms / kMsPerSecond, double(frame.pitch)});
    return frames;
}

QVector<NoteStart> chainNoteStarts(const AnalyserRun &run, int rate)
{
    QVector<NoteStart> starts;
    for (const AnalyserRun::NoteChange &change : run.notes) {
        // Note-offs are left out. The start is moved to the end of its frame, because the note
        // could not be known before that audio had been heard.
        if (change.on)
            starts.append({change.frameMs / kMsPerSecond + chainFrameEnd(rate), change.midi});
    }
    return starts;
}

// Returns the output split into lines, or an empty list when the program cannot be started or
// exits with an error. Output ending in a newline gives an empty last item, and no output at all
// gives a single empty one, so fewer than two items means there was nothing to read.
QList<QByteArray> runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // -1 waits without a time limit. Waiting here is also what brings the child into
    // childProcessorSeconds().
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput().split('\n');
}

// aubiopitch prints "<seconds> <pitch>", the pitch 0 where it has none.
QVector<PitchFrame> aubioFrames(const QString &wav)
{
    QVector<PitchFrame> frames;
    const QList<QByteArray> lines = runTool(QStringLiteral("aubiopitch"),
        {QStringLiteral("-i"), wav, QStringLiteral("-p"), QStringLiteral("yinfft"), QStringLiteral("-B"),
         QStringLiteral("4096"), QStringLiteral("-H"), QStringLiteral("2048"), QStringLiteral("-u"),
         QStringLiteral("midi")});
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Skips the empty last item and any line that is not a pair.
        if (fields.size() == 2)
            frames.append({fields[0].toDouble(), fields[1].toDouble()});
    }
    return frames;
}

QVector<double> aubioOnsets(const QString &wav)
{
    QVector<double> onsets;
    const QList<QByteArray> lines = runTool(QStringLiteral("aubioonset"), {QStringLiteral("-i"), wav});
    for (const QByteArray &line : lines) {
        bool ok = false;
        const double seconds = line.trimmed().toDouble(&ok);
        // Tests the conversion and not the value, so an onset at 0.0 is kept while empty lines are
        // dropped.
        if (ok)
            onsets.append(seconds);
    }
    return onsets;
}

QString octaveName(int midi)
{
    // The whole division comes first: 60 / 12 - 1 gives C4, and 59 falls to C3.
    return QStringLiteral("octave C%1").arg(midi / Music::SemitonesPerOctave - 1);
}

// The widths match the header lines in runWholeSet() and have to be changed together with them.
// Note-on is printed for the chain alone, since aubiopitch is scored without note starts.
void printPitchRow(const QString &name, const Tallies &tallies, bool withAubio)
{
    const PitchTally &c = tallies.chain;
    std::printf("%-18s %6d %7.2f %6.2f %7.1f %7.0f %8.0f", qPrintable(name), c.frames, 100.0 * c.accuracy(),
                100.0 * c.octaveErrorShare(), 100.0 * c.notesFoundWithin(kNoteLatencyGoal),
                kMsPerSecond * latencyPercentile(c, kLatencyShare),
                kMsPerSecond * PitchTally::median(c.noteOnLatencies));
    if (withAubio) {
        const PitchTally &a = tallies.aubio;
        std::printf(" | %7.2f %6.2f %7.1f %7.0f", 100.0 * a.accuracy(), 100.0 * a.octaveErrorShare(),
                    100.0 * a.notesFoundWithin(kNoteLatencyGoal), kMsPerSecond * latencyPercentile(a, kLatencyShare));
    }
    std::printf("\n");
}

void printClapRow(const QString &name, const ClapTallies &tallies, bool withAubio)
{
    const auto print = [](const ClapTally &tally) {
        double sum = 0.0;
        // Absolute values, so early and late claps do not cancel out: -4 and 6 ms give a mean of
        // 5, not 1.
        for (double e : tally.errorsMs)
            sum += std::fabs(e);
        std::printf("%5d/%-5d %5d %7.1f %7.1f", tally.found, tally.claps, tally.extra,
                    tally.errorsMs.isEmpty() ? 0.0 : sum / tally.errorsMs.size(), tally.worstErrorMs);
    };
    std::printf("%-18s ", qPrintable(name));
    print(tallies.chain);
    if (withAubio) {
        std::printf(" | ");
        print(tallies.aubio);
    }
    std::printf("\n");
}

// Gathers all tallies first and prints afterwards, so a track that fails to load or a failing
// pitchframes ends the run with 1 before any table appears.
int runWholeSet(const QString &program)
{
    const QStringList names = LabelledTrack::names();
    if (names.isEmpty()) {
        std::fprintf(stderr, "No labelled audio in %s: build the target labelled_audio\n",
                     qPrintable(LabelledTrack::folder()));
        return 1;
    }
    // Looked up once for the whole run. Without it the run goes on, and the rows leave out the
    // aubio columns.
    const bool withAubio = !QStandardPaths::findExecutable(QStringLiteral("aubiopitch")).isEmpty();
    // QMap is walked in the order of its keys, which sorts the rows, and operator[] starts a new
    // class with empty tallies.
    QMap<QString, Tallies> byClass;
    QMap<QString, Tallies> byOctave;
    Tallies total;
    QMap<QString, ClapTallies> clapsByClass;
    ClapTallies clapTotal;
    double chainSeconds = 0.0;
    double aubioSeconds = 0.0;
    for (const QString &name : names) {
        LabelledTrack track;
        const QString error = track.load(name);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        const QString wav = QDir(LabelledTrack::folder()).filePath(name + QStringLiteral(".wav"));
        // No else follows: a track with both claps and notes is analysed twice, each time by a
        // fresh AnalyserRun, so the clap mode does not carry over to the pitch run.
        if (isClickTrack(track)) {
            AnalyserRun run;
            run.analyser().setMode(TWaveAnalyser::ClapRecognition);
            run.play(track.samples, track.rate, kBufferSize);
            QVector<double> reported;
            for (const AnalyserRun::Clap &clap : run.claps)
                reported.append(clap.ms / kMsPerSecond);
            ClapTallies tallies;
            tallies.chain = scoreClaps(track.claps, reported, kClapTolerance);
            if (withAubio)
                tallies.aubio = scoreClaps(track.claps, aubioOnsets(wav), kClapTolerance);
            // One result goes into two sums, that of the track's class and the total.
            for (ClapTallies *sum : {&clapsByClass[track.kind], &clapTotal}) {
                sum->chain.add(tallies.chain);
                sum->aubio.add(tallies.aubio);
            }
        }
        // Tracks without notes end here, so they add nothing to the processor times either.
        if (track.notes.isEmpty())
            continue;
        AnalyserRun run;
        run.play(track.samples, track.rate, kBufferSize);
        const QVector<PitchFrame> frames = chainFrames(run);
        const QVector<NoteStart> starts = chainNoteStarts(run, track.rate);
        double before = childProcessorSeconds();
        // Run for its processor time only: the lines are checked for being there, while the scored
        // frames come from the run in this process.
        if (runTool(program, {wav}).size() < 2) {
            std::fprintf(stderr, "%s gave no frames for %s\n", qPrintable(program), qPrintable(wav));
            return 1;
        }
        chainSeconds += childProcessorSeconds() - before;
        // Read anew, or the time of pitchframes would be charged to aubiopitch as well. Without
        // aubio no child runs in between and the difference is zero.
        before = childProcessorSeconds();
        const QVector<PitchFrame> peerFrames = withAubio ? aubioFrames(wav) : QVector<PitchFrame>();
        aubioSeconds += childProcessorSeconds() - before;
        for (const LabelledNote &note : track.notes) {
            Tallies tallies;
            tallies.chain = scoreNote(note, frames, chainFrameEnd(track.rate), starts);
            // Without aubio peerFrames is empty. The tally is still summed, but no row prints it.
            tallies.aubio = scoreNote(note, peerFrames, aubioFrameEnd(track.rate), {});
            // Each note is counted under its class, under its octave and in the total, so the rows
            // of either table alone add up to the total.
            for (Tallies *sum : {&byClass[track.kind], &byOctave[octaveName(note.midi)], &total}) {
                sum->chain.add(tallies.chain);
                sum->aubio.add(tallies.aubio);
            }
        }
    }

    std::printf("Pitch: raw pitch accuracy within 50 cents (RPA) and octave errors (oct) in %% of frames;\n"
                "notes whose first right pitchDetected ends within 100 ms of the onset (<=100, %%), the time\n"
                "within which 90 %% of the notes had their first right pitch (p90) and the median tracker\n"
                "note-on, in ms\n\n");
    std::printf("%-18s %6s %7s %6s %7s %7s %8s", "", "frames", "RPA", "oct", "<=100", "p90", "note-on");
    if (withAubio)
        std::printf(" | %7s %6s %7s %7s  (aubio yinfft)", "RPA", "oct", "<=100", "p90");
    std::printf("\n");
    for (auto it = byClass.cbegin(); it != byClass.cend(); ++it)
        printPitchRow(it.key(), it.value(), withAubio);
    for (auto it = byOctave.cbegin(); it != byOctave.cend(); ++it)
        printPitchRow(it.key(), it.value(), withAubio);
    printPitchRow(QStringLiteral("total"), total, withAubio);

    std::printf("\nClaps within 10 ms: found/claps, false claps, mean and worst error in ms\n\n");
    std::printf("%-18s %11s %5s %7s %7s", "", "found", "false", "mean", "worst");
    if (withAubio)
        std::printf(" | %11s %5s %7s %7s  (aubioonset)", "found", "false", "mean", "worst");
    std::printf("\n");
    for (auto it = clapsByClass.cbegin(); it != clapsByClass.cend(); ++it)
        printClapRow(it.key(), it.value(), withAubio);
    printClapRow(QStringLiteral("total"), clapTotal, withAubio);

    // Leaves the line open: both branches below finish it, with the time of aubiopitch or with a
    // note that it is not there.
    std::printf("\nProcessor time over the pitch tracks, one process a file: %.2f s", chainSeconds);
    if (withAubio)
        std::printf(", aubiopitch %.2f s\n", aubioSeconds);
    else
        std::printf("\naubio-tools is not installed: no peer columns\n");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to exist before applicationDirPath() is asked for. The path makes pitchframes be found
    // beside this program, whatever the working directory is.
    QCoreApplication app(argc, argv);
    return runWholeSet(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pitchframes")));
}
