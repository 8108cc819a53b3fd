/*
 * Plays note lists, a metronome and a MIDI file through TMidiPlay into recording outputs, then
 * compares the words sent, their times and the order of the player's signals. Most tests build a
 * player of their own, which takes the first output in the system's list, while a timer thread
 * sends the music and the log collects the reports on the GUI thread. The two recording outputs
 * are shared by the whole run: initTestCase lists them and loads the metres, and init empties
 * their records before each test. Checks on played music therefore wait with QTRY_VERIFY, while
 * direct calls such as sendMessage are checked at once.
 */
#include "core/base/taskresult.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/midisource.h"
#include "sound/midi/midisystem.h"
#include "sound/midi/playpositionreceiver.h"
#include "support/messageboxrecorder.h"
#include "support/midibytes.h"
#include "support/recordingmidioutput.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/threadschedule.h"
#include "theory/midifile/midimessage.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <climits>
#include <memory>
#include <thread>

namespace {

// What the player reported, in the order it arrived on the GUI thread:
// "started", "stopped <aborted>", "callback <ticks>" and "position <ticks>"
// (the notation view's slot).
class PlayLog : public QObject, public IPlayPositionReceiver
{
    Q_OBJECT

public:
    // The log is the context object of both lambdas, so they run in its thread and are
    // disconnected when it goes. Tests declare it after the player, so it is destroyed first.
    explicit PlayLog(TMidiPlay *player)
    {
        connect(player, &TMidiPlay::MidiPlayStarted, this, [this] { lines << "started"; });
        // The flag prints as a digit: "stopped 0" for a play that ended, "stopped 1" for one that
        // was aborted.
        connect(player, &TMidiPlay::MidiPlayStopped, this,
                [this](bool aborted) { lines << QStringLiteral("stopped %1").arg(aborted); });
        player->connectMidiCallback(this, SLOT(callback(int)));
    }

    // Matches by prefix, so "callback" counts the reports of every tick, while "stopped 1" counts
    // aborted plays alone.
    int count(const QString &prefix) const
    {
        return int(std::count_if(lines.cbegin(), lines.cend(), [&](const QString &line) {
            return line.startsWith(prefix);
        }));
    }

    QStringList lines;

public slots:
    // Receives the start tick of each note and the end tick of the last, then -1 once the play is
    // over.
    void PlayPositionChanged(int ticks) override
    {
        lines << QStringLiteral("position %1").arg(ticks);
    }
    void callback(int ticks) { lines << QStringLiteral("callback %1").arg(ticks); }
};

// Sanitizer builds and a busy machine run slowly: a message may come this
// much after its time, never before it.
constexpr int kLateMs = 300;
constexpr int kEarlyMs = 3;
// Quarter notes at the fastest tempo, 360 a minute.
constexpr double kQuarterMs = 60000.0 / 360;

// Truncates to whole milliseconds, which the tolerances above take into account.
qint64 msBetween(const RecordingMidiOutput::ShortMessage &from,
                 const RecordingMidiOutput::ShortMessage &to)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(to.time - from.time).count();
}

// What an output with no note sounding sends when it is silenced: controller 120 on channels 1 to
// 16, in that order.
QList<quint32> allSoundOff()
{
    QList<quint32> words;
    for (int channel = 1; channel <= 16; ++channel)
        words << controlChangeMessage(channel, 120, 0);
    return words;
}

QList<TMidiPlayNote> notesOf(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, true);
    return notes;
}

// A controller message that no note list sends.
const quint32 kProbeMessage = controlChangeMessage(1, 20, 1);
// How long the probe waits for a raised priority before it gives up.
constexpr int kProbeTimeoutMs = 5000;

// Records like its base. The probe message, which the GUI thread sends
// under the player's lock, waits until the thread runs at a real-time
// priority, as it does while the timer thread waits for that lock, and
// keeps the priority it saw.
class PriorityProbeOutput : public RecordingMidiOutput
{
public:
    PriorityProbeOutput() : RecordingMidiOutput(QStringLiteral("Priority probe")) {}

    // Runs on both threads: the timer thread brings the notes, the GUI thread the probe. Only the
    // probe waits, so the music keeps its pace and the timer thread goes on reaching for the lock.
    void sendShort(quint32 message) override
    {
        if (message == kProbeMessage) {
            const QDeadlineTimer deadline(kProbeTimeoutMs);
            int priority = effectiveThreadPriority();
            // A negative value means a real-time priority. The deadline turns a priority that is
            // never raised into a failed check instead of a hang, since the last value read is
            // then 0 or more.
            while (priority >= 0 && !deadline.hasExpired()) {
                std::this_thread::yield();
                priority = effectiveThreadPriority();
            }
            priorityUnderLock = priority;
        }
        RecordingMidiOutput::sendShort(message);
    }

    // Starts at INT_MAX so that a probe that never arrived fails the check for a negative value.
    std::atomic<int> priorityUnderLock{INT_MAX};
};

// Whether the system lets a thread of this process run in real time, as
// the timer thread asks to first.
bool realtimeGranted()
{
    bool granted = false;
    // A thread of its own is tried, so that the GUI thread keeps its normal scheduling. The join
    // makes the plain bool ready to read.
    std::thread probe([&granted] { granted = makeThreadRealtime(); });
    probe.join();
    return granted;
}

} // namespace

class TestMidiPlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructionReportsTheDefaultTempo();
    void tempoIsClamped_data();
    void tempoIsClamped();
    void tempoResetsTheGrouping();
    void tempoAndTimeSignature();
    void tempoCountsTheMetresBeat_data();
    void tempoCountsTheMetresBeat();
    void audioSystemOwnsThePlayer();

    void init();
    void noteListPlaysInOrderAndOnTime();
    void playingIsIgnoredUntilStopped();
    void metronomeReportsEveryBeat();
    void compoundMetreCountsDottedBeats();
    void velocityBoost_data();
    void velocityBoost();
    void selectingAnOutput();
    void withoutAnOutputTheUserIsWarned();
    void notesAskedForWhileOpeningPlayOnceOpen();
    void midiSourceChasesFromItsStart();
    void pauseKeepsThePosition();
    void tempoChangeLeavesAPausedPlayerPaused();
    void destructionEndsTheTimerThread();
    void directMessageRunsAtTheTimersPriority();

private:
    // Index 0 of the system's list, and so the output a new player takes; m_otherOutput is index
    // 1.
    RecordingMidiOutput *m_output = nullptr;
    RecordingMidiOutput *m_otherOutput = nullptr;
};

void TestMidiPlay::initTestCase()
{
    // The metres come from the reference tables, as after the data load.
    SeedDatabase seed;
    // The seed database is needed only for the load. It is gone when this function returns, and
    // the metres stay for the whole run.
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));

    // The platform lists no MIDI output yet; the players here play on these.
    m_output = new RecordingMidiOutput(QStringLiteral("Recording"));
    m_otherOutput = new RecordingMidiOutput(QStringLiteral("Other"));
    // Prepended in reverse, so that "Recording" ends up in front of "Other". selectingAnOutput
    // relies on these places.
    TMidiSystem::instance()->outputs.prepend(m_otherOutput);
    TMidiSystem::instance()->outputs.prepend(m_output);
}

void TestMidiPlay::init()
{
    m_output->forget();
    m_otherOutput->forget();
}

void TestMidiPlay::noteListPlaysInOrderAndOnTime()
{
    TMidiPlay player;
    PlayLog log(&player);
    QCOMPARE(player.output(), static_cast<TMidiOutput *>(m_output));
    // openOutput returns an error text; an empty one means that the output is open.
    QCOMPARE(player.openOutput(true), QString());
    QVERIFY(m_output->isOpen);
    player.setNotation(&log);
    player.setTempo(360);
    // Clears whatever the opening and the tempo change may have sent, so that the first recorded
    // message belongs to the music.
    m_output->forget();

    player.playNotes(notesOf(QStringLiteral("L4CDE")));
    QVERIFY(player.isPlaying());
    QTRY_VERIFY(log.lines.contains("stopped 0"));
    QVERIFY(!player.isPlaying());
    // Three crotchets of 256 ticks end at 768. The log's callback is connected too but gets
    // nothing from a note list; the metronome test is where it reports.
    QCOMPARE(log.lines, QStringList({"started", "position 0", "position 256", "position 512",
                                     "position 768", "position -1", "stopped 0"}));

    // Notes end with a note-on of velocity 0. Since that already counts as ended, the silencing
    // after the music adds no note-off, just the 16 controllers.
    const QList<quint32> music = {programChangeMessage(1, 1),
                                  noteOnMessage(1, 60, 80), noteOnMessage(1, 60, 0),
                                  noteOnMessage(1, 62, 80), noteOnMessage(1, 62, 0),
                                  noteOnMessage(1, 64, 80), noteOnMessage(1, 64, 0)};
    // The sounding notes are silenced at the end: none are left.
    QCOMPARE(m_output->shortWords(), music + allSoundOff());

    const QList<RecordingMidiOutput::ShortMessage> sent = m_output->shortMessages();
    // Ticks of the seven music messages. The end of a note shares its tick with the start of the
    // next and is sent first. Message 5, the start of E, is due at 512 / 256 * 166.67 = 333.3 ms
    // and passes from 331 to 633 ms. The controllers after the music are not timed.
    const QList<int> dueTicks = {0, 0, 256, 256, 512, 512, 768};
    for (int i = 1; i < dueTicks.size(); ++i) {
        const double due = dueTicks.at(i) / 256.0 * kQuarterMs;
        const qint64 at = msBetween(sent.first(), sent.at(i));
        QVERIFY2(at >= due - kEarlyMs && at <= due + kLateMs,
                 qPrintable(QStringLiteral("message %1 at %2 ms, due %3").arg(i).arg(at).arg(due)));
    }
}

void TestMidiPlay::playingIsIgnoredUntilStopped()
{
    TMidiPlay player;
    PlayLog log(&player);
    player.openOutput(true);
    // At 20 beats a minute a semibreve lasts 12 seconds, so C is still sounding when the second
    // list is handed over.
    player.setTempo(20);
    player.playNotes(notesOf(QStringLiteral("L1C")));
    QTRY_VERIFY(m_output->shortWords().contains(noteOnMessage(1, 60, 80)));
    player.playNotes(notesOf(QStringLiteral("L1D")));
    QTest::qWait(100);
    // The second list is dropped, not queued: D does not cut in, and it has to be asked for again
    // after the stop.
    QVERIFY(!m_output->shortWords().contains(noteOnMessage(1, 62, 80)));

    player.stop();
    // Checked without waiting: stop() has reported the abort by the time it returns.
    QCOMPARE(log.count("stopped 1"), 1);
    QVERIFY(!player.isPlaying());
    // The note sounding at the stop was silenced by the reset.
    QVERIFY(m_output->shortWords().contains(noteOffMessage(1, 60, 0)));
    player.playNotes(notesOf(QStringLiteral("L1D")));
    QTRY_VERIFY(m_output->shortWords().contains(noteOnMessage(1, 62, 80)));
    player.stop();
}

void TestMidiPlay::metronomeReportsEveryBeat()
{
    TMidiPlay player;
    PlayLog log(&player);
    player.openOutput(true);
    player.setTempoTimeSig(360, TTimeSigClass::ts34, QStringLiteral("S"));
    player.playMetronome(76, 77);
    // The sixth callback is due after five beats, about 833 ms at this tempo; the long limit is
    // for slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(log.count("callback") >= 6, 10000);
    player.stopNotes();
    QVERIFY(!player.isPlaying());
    // Skips "started". The ticks run on over the bar line: 768 is the first beat of the second
    // bar, not a return to 0.
    QCOMPARE(log.lines.mid(1, 6), QStringList({"callback 0", "callback 256", "callback 512",
                                               "callback 768", "callback 1024",
                                               "callback 1280"}));
    // stopNotes ends the play as a normal one, where stop() and a change of output report an
    // abort.
    QCOMPARE(log.lines.last(), QStringLiteral("stopped 0"));
    // Accent, beat, beat on the percussion channel, bar after bar.
    QList<quint32> noteOns;
    for (quint32 word : m_output->shortWords()) {
        // The status is the lowest byte and the velocity the third: key 76 on channel 10 with
        // velocity 80 is 0x504C99. Velocity 0 is left out because it ends a click.
        if ((word & 0xF0) == 0x90 && (word >> 16) > 0)
            noteOns << word;
    }
    QVERIFY(noteOns.size() >= 6);
    QCOMPARE(noteOns.mid(0, 6),
             QList<quint32>({noteOnMessage(10, 76, 80), noteOnMessage(10, 77, 80),
                             noteOnMessage(10, 77, 80), noteOnMessage(10, 76, 80),
                             noteOnMessage(10, 77, 80), noteOnMessage(10, 77, 80)}));
    // Nothing more once stopped.
    const int sent = m_output->shortWords().size();
    // Longer than one beat of 167 ms, so a metronome still running would be caught.
    QTest::qWait(200);
    QCOMPARE(m_output->shortWords().size(), sent);
}

void TestMidiPlay::compoundMetreCountsDottedBeats()
{
    // A dotted crotchet is 384 ticks and one beat of 6/8, so at 60 it lasts a second. In the third
    // line a tempo of 0 counts as 90.
    QCOMPARE(ticksToMs(384, 60, TTimeSigClass::ts68), 1000.0);
    QCOMPARE(msToTicks(1000, 60, TTimeSigClass::ts68), 384.0);
    QCOMPARE(ticksToMs(256, 0, TTimeSigClass::ts44), 60000.0 / 90);

    TMidiPlay player;
    player.openOutput(true);
    player.setTempoTimeSig(60, TTimeSigClass::ts68, QStringLiteral("S"));
    m_output->forget();
    player.playNotes(notesOf(QStringLiteral("L4C.D.")));
    // The player's own conversions use its current tempo and metre and give whole numbers.
    QCOMPARE(player.ticksToMs(384), 1000);
    QCOMPARE(player.msToTicks(1000), 384);
    QTRY_VERIFY_WITH_TIMEOUT(m_output->shortWords().contains(noteOnMessage(1, 62, 80)), 5000);
    const QList<RecordingMidiOutput::ShortMessage> sent = m_output->shortMessages();
    // D is already recorded, and further messages are appended behind it, so its index also fits
    // the list copied just before.
    const int d = m_output->shortWords().indexOf(noteOnMessage(1, 62, 80));
    const qint64 at = msBetween(sent.first(), sent.at(d));
    // Tells the two ways of counting apart: if 60 counted plain crotchets, D would come at 1500
    // ms, beyond the limit of 1300.
    QVERIFY2(at >= 1000 - kEarlyMs && at <= 1000 + kLateMs, qPrintable(QString::number(at)));
    player.stop();
}

void TestMidiPlay::velocityBoost_data()
{
    QTest::addColumn<int>("boost");
    QTest::addColumn<quint32>("message");
    QTest::addColumn<quint32>("sent");
    // The boost is a percentage of the room left up to 127: half of 47 is 23.5, and 80 becomes 103
    // with the fraction dropped.
    QTest::newRow("raised toward 127") << 50 << noteOnMessage(3, 60, 80) << noteOnMessage(3, 60, 103);
    QTest::newRow("full boost") << 100 << noteOnMessage(1, 60, 1) << noteOnMessage(1, 60, 127);
    QTest::newRow("no boost") << 0 << noteOnMessage(3, 60, 80) << noteOnMessage(3, 60, 80);
    // Not clamped to 100, which would have sent velocity 127.
    QTest::newRow("beyond 100 is off") << 101 << noteOnMessage(3, 60, 80)
                                       << noteOnMessage(3, 60, 80);
    // A raised velocity would turn the end of a note into a new start.
    QTest::newRow("velocity 0 stays 0") << 50 << noteOnMessage(3, 60, 0) << noteOnMessage(3, 60, 0);
    QTest::newRow("note-off unchanged") << 50 << noteOffMessage(3, 60, 80)
                                        << noteOffMessage(3, 60, 80);
    QTest::newRow("controller unchanged") << 50 << controlChangeMessage(3, 7, 80)
                                          << controlChangeMessage(3, 7, 80);
}

void TestMidiPlay::velocityBoost()
{
    QFETCH(int, boost);
    QFETCH(quint32, message);
    QFETCH(quint32, sent);
    TMidiPlay player;
    player.openOutput(true);
    player.setVelocityBoost(boost);
    m_output->forget();
    // Sent directly, without the timer thread, so the record can be compared at once.
    player.sendMessage(message);
    QCOMPARE(m_output->shortWords(), QList<quint32>({sent}));
}

void TestMidiPlay::selectingAnOutput()
{
    TMidiPlay player;
    PlayLog log(&player);
    player.openOutput(true);
    player.noteOn(2, 64);
    QVERIFY(m_output->isNoteSounding(1, 64));

    // The current output again, then two places outside the list: none of them closes the output
    // or reports a stop.
    player.selectOutput(0);
    player.selectOutput(7);
    player.selectOutput(-1);
    QCOMPARE(player.output(), static_cast<TMidiOutput *>(m_output));
    QVERIFY(m_output->isOpen);
    QVERIFY(log.lines.isEmpty());

    // The old output is silenced and closed, but the new one is not opened; that takes another
    // openOutput.
    player.selectOutput(1);
    QCOMPARE(player.output(), static_cast<TMidiOutput *>(m_otherOutput));
    QVERIFY(!m_output->isOpen);
    QVERIFY(!m_otherOutput->isOpen);
    // The reset: each channel's sounding notes end, then its sound.
    QList<quint32> reset = allSoundOff();
    // Status 0x81 is a note-off on channel 2. Silencing goes channel by channel, so it stands
    // after the controller of channel 1 and before that of channel 2.
    reset.insert(1, midiMessage(0x81, 64, 0));
    QCOMPARE(m_output->shortWords().mid(1), reset);
    // Reported although no list was playing; the note had been sent directly.
    QCOMPARE(log.lines, QStringList({"stopped 1"}));
}

void TestMidiPlay::withoutAnOutputTheUserIsWarned()
{
    // A reference to the system's own list. It is empty only while the player is constructed,
    // since that is when a player picks its output; filling it again afterwards gives this player
    // none.
    QList<TMidiOutput *> &outputs = TMidiSystem::instance()->outputs;
    const QList<TMidiOutput *> listed = outputs;
    outputs.clear();
    TMidiPlay player;
    outputs = listed;
    QVERIFY(!player.output());
    // Having nothing to open is not an error here. The warning comes only when notes are to be
    // played.
    QCOMPARE(player.openOutput(true), QString());

    TMessageBoxRecorder boxes;
    PlayLog log(&player);
    player.playNotes(notesOf(QStringLiteral("CDE")));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("MIDI Player"));
    QCOMPARE(boxes.last().text, QStringLiteral("A MIDI device has not been selected."));
    // The call gives up before the play begins, so neither "started" nor "stopped" is reported.
    QVERIFY(log.lines.isEmpty());
}

// A question asked while the output opens in the background waits for it
// and plays whole once it is open.
void TestMidiPlay::notesAskedForWhileOpeningPlayOnceOpen()
{
    TMidiPlay player;
    PlayLog log(&player);
    QCOMPARE(player.output(), static_cast<TMidiOutput *>(m_output));
    // Closes the output, so that the background opening has something to do.
    player.openOutput(false);
    m_output->holdBackgroundOpening(true);
    // The output is shared with the tests that follow, and a failed check returns early; the guard
    // lifts the hold on every way out.
    const auto release = qScopeGuard([this] { m_output->holdBackgroundOpening(false); });
    QSignalSpy ended(&player, &TMidiPlay::outputOpenEnded);
    player.openOutputInBackground();
    player.setTempo(360);
    m_output->forget();

    player.playNotes(notesOf(QStringLiteral("L4CDE")));
    // The waiting list already counts as playing, but "started" is reported only once the output
    // is open.
    QVERIFY(player.isPlaying());
    QVERIFY(!m_output->isOpen);
    QVERIFY(m_output->shortWords().isEmpty());
    QVERIFY(log.lines.isEmpty());

    m_output->finishBackgroundOpening();
    QTRY_VERIFY(log.lines.contains("stopped 0"));
    QCOMPARE(ended.count(), 1);
    // The signal carries the error text of the opening, empty on success.
    QCOMPARE(ended.first().first().toString(), QString());
    QCOMPARE(log.lines.first(), QStringLiteral("started"));
    QCOMPARE(m_output->noteOnKeys(), QList<int>({60, 62, 64}));
}

void TestMidiPlay::midiSourceChasesFromItsStart()
{
    // 120 crotchets a minute, violin, C for two crotchets, then E for one:
    // C ends and E begins at 1000 ms.
    QBuffer buffer;
    buffer.setData(midiFile(0, 96,
                            {midiTrackChunk("00 ff 51 03 07 a1 20  00 c0 28  00 90 3c 40"
                                            "  81 40 80 3c 00  00 90 40 40  60 80 40 00")}));
    // The source and its buffer are declared before the player, which gets a pointer to the
    // source, and so outlive it.
    TMidiSource source(&buffer, nullptr);
    // In milliseconds: C is still being held here, and E is 100 ms away.
    source.startPos = 900;
    TTaskResult result;
    QVERIFY2(source.open(result), qPrintable(result.fullText()));
    QVERIFY(source.startEventIndex > 0);

    TMidiPlay player;
    PlayLog log(&player);
    player.openOutput(true);
    // Differs from the file's 120, so that the tempo checked below can come only from the file.
    // The spy is set up after this call and does not see it.
    player.setTempo(300);
    QSignalSpy tempos(&player, &TMidiPlay::TempoChanged);
    m_output->forget();
    QVERIFY(player.playMidiSource(&source, result, false));
    QTRY_VERIFY(log.lines.contains("stopped 0"));

    // The file's tempo comes from the chase although the file's tempo
    // events do not play.
    QCOMPARE(player.tempo(), 120);
    QVERIFY(!tempos.isEmpty());
    QCOMPARE(tempos.last().first().toInt(), 120);

    const QList<quint32> words = m_output->shortWords();
    // The chase sends the program change from before the start, so that E has the right
    // instrument, but not the note-on of C, which would sound late.
    QCOMPARE(words.first(), programChangeMessage(1, 41));
    QVERIFY(!words.contains(noteOnMessage(1, 60, 64)));
    const int e = words.indexOf(noteOnMessage(1, 64, 64));
    QVERIFY(e > 0);
    // Playing goes on from the start event's tick, not from the beginning.
    const QList<RecordingMidiOutput::ShortMessage> sent = m_output->shortMessages();
    const qint64 at = msBetween(sent.first(), sent.at(e));
    // Played from the beginning, E would come after 1000 ms; the limit here is 400.
    QVERIFY2(at < 100 + kLateMs, qPrintable(QString::number(at)));
}

void TestMidiPlay::pauseKeepsThePosition()
{
    TMidiPlay player;
    PlayLog log(&player);
    player.openOutput(true);
    player.setTempo(120);
    player.playNotes(notesOf(QStringLiteral("L1C L4DE")));
    // The semibreve takes two seconds at this tempo, so the pause falls within D, with E still to
    // come.
    QTRY_VERIFY_WITH_TIMEOUT(m_output->shortWords().contains(noteOnMessage(1, 62, 80)), 5000);
    player.pause();
    QVERIFY(player.isPaused());
    // A second pause, as the facade gives when it closes the output too.
    player.pause();
    QTest::qWait(200);
    QVERIFY(!m_output->shortWords().contains(noteOnMessage(1, 64, 80)));

    // From the kept position E comes next; from the beginning C and D
    // would sound again before it.
    const int cs = m_output->shortWords().count(noteOnMessage(1, 60, 80));
    const int ds = m_output->shortWords().count(noteOnMessage(1, 62, 80));
    player.resume();
    QVERIFY(!player.isPaused());
    QTRY_VERIFY_WITH_TIMEOUT(m_output->shortWords().contains(noteOnMessage(1, 64, 80)), 10000);
    QCOMPARE(m_output->shortWords().count(noteOnMessage(1, 60, 80)), cs);
    QCOMPARE(m_output->shortWords().count(noteOnMessage(1, 62, 80)), ds);
    player.stop();
}

void TestMidiPlay::tempoChangeLeavesAPausedPlayerPaused()
{
    TMidiPlay player;
    player.openOutput(true);
    player.setTempo(360);
    player.playNotes(notesOf(QStringLiteral("L4CDEFGAB")));
    QTRY_VERIFY(m_output->shortWords().contains(noteOnMessage(1, 60, 80)));
    player.pause();
    // Taken after the pause, so that messages sent by the pausing itself do not count.
    const int sent = m_output->shortWords().size();
    player.setTempo(300);
    // Longer than a crotchet at either tempo, 167 and 200 ms, so a player set going by the tempo
    // change would have sent more.
    QTest::qWait(400);
    QCOMPARE(m_output->shortWords().size(), sent);
    // A paused play is still a play: isPlaying stays true until the list ends or is stopped.
    QVERIFY(player.isPlaying());
    player.resume();
    QTRY_VERIFY(!player.isPlaying());
    // B is the last of the seven notes, so the resumed play went through to the end of the list.
    QVERIFY(m_output->shortWords().contains(noteOnMessage(1, 71, 80)));
}

void TestMidiPlay::destructionEndsTheTimerThread()
{
    // QPointer turns null when its object is deleted, which makes it possible to ask about the
    // thread after the player is gone.
    QPointer<QThread> thread;
    {
        TMidiPlay player;
        player.openOutput(true);
        player.setTempo(360);
        player.playMetronome(76, 77);
        QTRY_VERIFY(!m_output->shortWords().isEmpty());
        // The timer thread is a child object of the player. It is picked up while the metronome
        // runs, and the end of the block then destroys the player in the middle of its play.
        const QList<QThread *> threads = player.findChildren<QThread *>();
        QCOMPARE(threads.size(), 1);
        thread = threads.first();
        QVERIFY(thread->isRunning());
    }
    QVERIFY(thread.isNull());
    // The output was reset and closed; no click follows.
    QVERIFY(!m_output->isOpen);
    const int sent = m_output->shortWords().size();
    QTest::qWait(200);
    QCOMPARE(m_output->shortWords().size(), sent);
}

// A direct message sent while the player plays: the GUI thread sends it
// under the player's lock, and while the real-time timer thread waits for
// that lock the GUI thread runs at the timer's priority.
void TestMidiPlay::directMessageRunsAtTheTimersPriority()
{
    if (!realtimeGranted())
        QSKIP("The system grants no real-time scheduling here.");
    QList<TMidiOutput *> &outputs = TMidiSystem::instance()->outputs;
    const auto probe = std::make_unique<PriorityProbeOutput>();
    // The list holds a bare pointer. The inner block ends the player first, then the probe is
    // taken off the list, and only then is it freed.
    outputs.append(probe.get());
    {
        TMidiPlay player;
        player.selectOutput(outputs.indexOf(probe.get()));
        QCOMPARE(player.openOutput(true), QString());
        player.setTempo(360);
        // 210 demisemiquavers of 32 ticks last about 20.8 ms each, 4.4 seconds in all. The timer
        // thread is thus due at the lock again soon after the probe takes it.
        player.playNotes(notesOf(QStringLiteral("L32") + QStringLiteral("CDEFGAB").repeated(30)));
        // The timer thread plays.
        QTRY_VERIFY(probe->noteOnKeys().size() >= 2);
        // Returns once the probe has seen a raised priority or given up after kProbeTimeoutMs.
        player.sendMessage(kProbeMessage);
        player.stop();
    }
    outputs.removeOne(probe.get());
    QVERIFY2(probe->priorityUnderLock < 0, qPrintable(QString::number(probe->priorityUnderLock)));
}

void TestMidiPlay::constructionReportsTheDefaultTempo()
{
    TMidiPlay player;
    QCOMPARE(player.tempo(), 90);
    QCOMPARE(player.timeSig(), int(TTimeSigClass::ts44));
    QCOMPARE(player.grouping(), QStringLiteral("S"));
}

void TestMidiPlay::tempoIsClamped_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stored");
    // 0 is a special case and asks for the default; any other value is clamped to 20 to 360, which
    // is why -40 gives 20 and not 90.
    QTest::newRow("0 stands for 90") << 0 << 90;
    QTest::newRow("below the range") << 10 << 20;
    QTest::newRow("negative") << -40 << 20;
    QTest::newRow("lowest") << 20 << 20;
    QTest::newRow("inside") << 132 << 132;
    QTest::newRow("highest") << 360 << 360;
    QTest::newRow("above the range") << 500 << 360;
}

void TestMidiPlay::tempoIsClamped()
{
    QFETCH(int, requested);
    QFETCH(int, stored);
    TMidiPlay player;
    QSignalSpy changes(&player, &TMidiPlay::TempoChanged);
    player.setTempo(requested);
    QCOMPARE(player.tempo(), stored);
    // One signal for each call, carrying the stored tempo and not the requested one.
    QCOMPARE(changes.count(), 1);
    // The beat unit of 4/4: a crotchet without dots.
    QCOMPARE(changes.first(), QVariantList({stored, 4, 0}));
}

void TestMidiPlay::tempoResetsTheGrouping()
{
    TMidiPlay player;
    player.setTempoTimeSig(100, TTimeSigClass::ts44, QStringLiteral("3,3,2"));
    QCOMPARE(player.grouping(), QStringLiteral("3,3,2"));
    // A tempo set alone keeps the metre but puts the grouping back to "S"; a caller who wants to
    // keep a grouping has to pass it with setTempoTimeSig.
    player.setTempo(110);
    QCOMPARE(player.grouping(), QStringLiteral("S"));
    QCOMPARE(player.timeSig(), int(TTimeSigClass::ts44));
}

void TestMidiPlay::tempoAndTimeSignature()
{
    TMidiPlay player;
    QSignalSpy changes(&player, &TMidiPlay::TempoChanged);
    player.setTempoTimeSig(0, TTimeSigClass::ts34, QStringLiteral("S"));
    QCOMPARE(player.timeSig(), int(TTimeSigClass::ts34));
    QCOMPARE(player.tempo(), 90);
    // Tempo and metre change together in a single signal.
    QCOMPARE(changes.count(), 1);
    int duration = 0;
    // Starts at a value that is no number of dots, so that the 0 below must have been written by
    // countedBeat.
    int dots = -1;
    TMidiPlay::countedBeat(TTimeSigClass::ts44, duration, dots);
    QCOMPARE(duration, 4);
    QCOMPARE(dots, 0);
}

void TestMidiPlay::tempoCountsTheMetresBeat_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("dots");
    QTest::newRow("2/2: minims") << int(TTimeSigClass::ts22) << 2 << 0;
    // Three quavers are counted singly; the dotted beat begins with 6/8. 5/4 likewise keeps its
    // plain crotchet.
    QTest::newRow("3/8: quavers") << int(TTimeSigClass::ts38) << 8 << 0;
    QTest::newRow("6/8: dotted crotchets") << int(TTimeSigClass::ts68) << 4 << 1;
    QTest::newRow("12/8: dotted crotchets") << int(TTimeSigClass::ts128) << 4 << 1;
    QTest::newRow("6/4: dotted minims") << int(TTimeSigClass::ts64) << 2 << 1;
    QTest::newRow("5/4: crotchets") << int(TTimeSigClass::ts54) << 4 << 0;
}

void TestMidiPlay::tempoCountsTheMetresBeat()
{
    QFETCH(int, timeSig);
    QFETCH(int, duration);
    QFETCH(int, dots);
    TMidiPlay player;
    QSignalSpy changes(&player, &TMidiPlay::TempoChanged);
    player.setTempoTimeSig(60, timeSig, QStringLiteral("S"));
    // Above the range, so the second signal has to show 360 along with the beat of the metre set
    // before.
    player.setTempo(400);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0), QVariantList({60, duration, dots}));
    // A new tempo keeps the metre and reports its beat again.
    QCOMPARE(changes.at(1), QVariantList({360, duration, dots}));
}

void TestMidiPlay::audioSystemOwnsThePlayer()
{
    TAudioSystem *system = TAudioSystem::instance();
    QVERIFY(system);
    QCOMPARE(TAudioSystem::instance(), system);
    QCOMPARE(system->midiPlay.objectName(), QStringLiteral("midiplay"));
    // The other tests use players of their own, so this shared one still has the defaults of a new
    // player.
    QCOMPARE(system->midiPlay.tempo(), 90);
    QCOMPARE(system->midiPlay.timeSig(), int(TTimeSigClass::ts44));
    QCOMPARE(system->midiPlay.grouping(), QStringLiteral("S"));
}

// The .moc included below holds the meta-objects of PlayLog and TestMidiPlay, as both are declared
// with Q_OBJECT in a source file and not in a header.
KORVEL_TEST_MAIN(TestMidiPlay)
#include "tst_midiplay.moc"
