/*
 * Pushes pitches frame by frame into a CPitchTracker and checks at which frame it starts and ends
 * notes. The push helper turns the noteChanged signals into text tagged with the frame number, so
 * a table row states both the changes and their timing. A pitch must persist over several frames
 * before its note commits; rests, breaths, level dips and an expected length can end a note or
 * start it again. The remaining tests read the learned lengths, the tuning offset and the option
 * limits from the tracker itself.
 */
#include "sound/audio/pitchtracker.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using Floats = QVector<float>;

namespace {

// The tracker's note changes as text: "60+" starts note 60, "60-" ends it;
// after each pushed frame whose changes are listed, "@frame:".
QStringList push(CPitchTracker &tracker, const Floats &pitches, const Floats &levels = Floats())
{
    // Frame numbers in the result count from 1 and start afresh with each call, even if the
    // tracker has taken frames before.
    QStringList events;
    QStringList frameEvents;
    // The tracker emits on the thread that pushes, so the lambda has run by the time pushNext
    // returns and the changes belong to frame i + 1.
    const QMetaObject::Connection connection = QObject::connect(
        &tracker, &CPitchTracker::noteChanged, &tracker, [&frameEvents](int note, bool on) {
        frameEvents.append(QString::number(note) + (on ? QLatin1Char('+') : QLatin1Char('-')));
    });
    for (int i = 0; i < pitches.size(); ++i) {
        // Frames beyond the end of the levels read as level 0, so tests about pitch alone can
        // leave the list out.
        tracker.pushNext(0, pitches[i], 0.0f, levels.value(i, 0.0f));
        if (!frameEvents.isEmpty())
            events.append(QStringLiteral("@%1:").arg(i + 1) + frameEvents.join(QLatin1Char(' ')));
        frameEvents.clear();
    }
    // The lambda refers to the local frameEvents, so it must not outlive this call: the tracker
    // lives on in the caller and may emit again.
    QObject::disconnect(connection);
    return events;
}

Floats repeated(float pitch, int count)
{
    return Floats(count, pitch);
}

} // namespace

class TestPitchTracker : public QObject
{
    Q_OBJECT

private slots:
    void noteChanges_data();
    void noteChanges();
    void levelDips_data();
    void levelDips();
    void heldNoteIsSplitAtTheExpectedLength();
    void automaticLengthLearnsTheMedian();
    void expectedNoteChangesNoDecision();
    void followTuningMeasuresTheFirstNote();
    void optionsKeepTheirLimits();
};

void TestPitchTracker::noteChanges_data()
{
    QTest::addColumn<Floats>("pitches");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("a note commits after its sixth frame")
        << repeated(60.2f, 7) << QStringList{QStringLiteral("@6:60+")};
    QTest::newRow("five frames are not enough") << repeated(60.2f, 5) << QStringList();
    // Quiet frames are 7 to 11; the fourth of them, frame 10, ends the note.
    QTest::newRow("a rest ends the note after four quiet frames")
        << repeated(60.2f, 6) + repeated(0.0f, 5) << QStringList{QStringLiteral("@6:60+"), QStringLiteral("@10:60-")};
    QTest::newRow("a new note ends the old one")
        << repeated(60.0f, 6) + repeated(64.1f, 6)
        << QStringList{QStringLiteral("@6:60+"), QStringLiteral("@12:60- 64+")};
    // 59.8 lies more than half a semitone from the mean 60.4, yet rounds to
    // the same note.
    QTest::newRow("re-committing the same note ends and starts it")
        << repeated(60.4f, 6) + repeated(59.8f, 6)
        << QStringList{QStringLiteral("@6:60+"), QStringLiteral("@12:60- 60+")};
    // The three frames of 64 before the gap are forgotten, and the three after it are too few to
    // commit. Note 60 stays on throughout.
    QTest::newRow("four rejected frames drop a candidate, not the note")
        << repeated(60.0f, 6) + repeated(64.0f, 3) + repeated(-1.0f, 4) + repeated(64.0f, 3)
        << QStringList{QStringLiteral("@6:60+")};
    // Here the three frames of 64 before the gap still count: with frames 13 to 15 they make six,
    // and the commit comes at frame 15.
    QTest::newRow("three rejected frames keep a candidate")
        << repeated(60.0f, 6) + repeated(64.0f, 3) + repeated(-1.0f, 3) + repeated(64.0f, 3)
        << QStringList{QStringLiteral("@6:60+"), QStringLiteral("@15:60- 64+")};
    // Two quiet frames, 93 ms: a breath too short for a rest.
    QTest::newRow("the same note sung again after a breath")
        << repeated(60.0f, 6) + repeated(0.0f, 2) + repeated(60.1f, 3)
        << QStringList{QStringLiteral("@6:60+"), QStringLiteral("@9:60- 60+")};
    QTest::newRow("one quiet frame in a held note is no breath")
        << repeated(60.0f, 6) + repeated(0.0f, 1) + repeated(60.1f, 3)
        << QStringList{QStringLiteral("@6:60+")};
    QTest::newRow("pitches up to 1 never commit") << repeated(0.5f, 10) << QStringList();
    QTest::newRow("a wobble within the stability still commits")
        << Floats{60.0f, 60.3f, 59.8f, 60.1f, 60.2f, 59.9f} << QStringList{QStringLiteral("@6:60+")};
}

void TestPitchTracker::noteChanges()
{
    QFETCH(Floats, pitches);
    CPitchTracker tracker;
    QTEST(push(tracker, pitches), "events");
}

void TestPitchTracker::levelDips_data()
{
    QTest::addColumn<Floats>("pitches");
    QTest::addColumn<Floats>("levels");
    QTest::addColumn<QStringList>("events");
    // The swell (frame 10) and two frames after it hold the pitch.
    QTest::newRow("a dip and a swell sing the note again")
        << repeated(60.0f, 12) << repeated(0.2f, 8) + Floats{0.09f, 0.2f, 0.2f, 0.2f}
        << QStringList{QStringLiteral("@6:60+"), QStringLiteral("@12:60- 60+")};
    // The dip covers frames 9 and 10, so the swell, and with it the restart, comes one frame later
    // than above.
    QTest::newRow("a dip of two frames")
        << repeated(60.0f, 13) << repeated(0.2f, 8) + Floats{0.09f, 0.11f, 0.2f, 0.2f, 0.2f}
        << QStringList{QStringLiteral("@6:60+"), QStringLiteral("@13:60- 60+")};
    // The pitch leaves 60 at frame 11, right after the swell, so the dip does not restart 60. Note
    // 64 commits with its own sixth frame, 16.
    QTest::newRow("a dip into a new pitch is no repeat")
        << repeated(60.0f, 10) + repeated(64.0f, 6)
        << repeated(0.2f, 8) + Floats{0.09f, 0.2f} + repeated(0.2f, 6)
        << QStringList{QStringLiteral("@6:60+"), QStringLiteral("@16:60- 64+")};
    QTest::newRow("a level wavering by 3 dB is one note")
        << repeated(60.0f, 16) << repeated(0.2f, 6) + Floats{0.14f, 0.2f, 0.14f, 0.2f, 0.14f, 0.2f, 0.14f, 0.2f, 0.14f, 0.2f}
        << QStringList{QStringLiteral("@6:60+")};
    // Six quiet frames, 279 ms, are longer than a dip.
    QTest::newRow("a note that grows quieter and then louder is one note")
        << repeated(60.0f, 16) << repeated(0.2f, 6) + repeated(0.09f, 6) + repeated(0.2f, 4)
        << QStringList{QStringLiteral("@6:60+")};
}

void TestPitchTracker::levelDips()
{
    QFETCH(Floats, pitches);
    QFETCH(Floats, levels);
    CPitchTracker tracker;
    QTEST(push(tracker, pitches, levels), "events");
}

void TestPitchTracker::heldNoteIsSplitAtTheExpectedLength()
{
    // 10 frames of 46.4 ms: a note that has held for 16 frames (more than
    // 10 + 5) ends and starts again, keeping its last 6 pitches.
    CPitchTracker tracker;
    // The length is given in milliseconds and kept in frames: 464 / 46.4 = 10.
    tracker.setNextExpectedNoteLength(464);
    QCOMPARE(tracker.expectedLength(), 10);
    const QStringList events = push(tracker, repeated(62.0f, 16));
    QCOMPARE(events, (QStringList{QStringLiteral("@6:62+"), QStringLiteral("@16:62- 62+")}));
    QCOMPARE(tracker.notePitches().size(), 6);
}

void TestPitchTracker::automaticLengthLearnsTheMedian()
{
    CPitchTracker tracker;
    tracker.setNextExpectedNoteLength(0, true);
    // Notes of 8, 12 and 10 frames after their commits, each ended by the
    // next commit.
    push(tracker, repeated(60.0f, 6) + repeated(60.0f, 2) + repeated(64.0f, 6) + repeated(64.0f, 6)
                      + repeated(67.0f, 6) + repeated(67.0f, 4) + repeated(72.0f, 6));
    QCOMPARE(tracker.lengthHistory(), (QVector<int>{8, 12, 10}));
    // The median of 8, 12 and 10, not the latest or the longest of them.
    QCOMPARE(tracker.expectedLength(), 10);
    tracker.StartRecording();
    // Starting a recording drops the learned expectation; 0 means that no length is expected.
    QCOMPARE(tracker.expectedLength(), 0);
}

void TestPitchTracker::expectedNoteChangesNoDecision()
{
    CPitchTracker plain;
    CPitchTracker told;
    told.setNextExpectedNote(64);
    told.setExpectedNoteTolerance(20);
    const Floats pitches = repeated(60.0f, 8) + repeated(63.6f, 8);
    // The reference is a tracker that was told nothing, so the test holds whatever the commit
    // rules are, as long as both trackers follow the same ones.
    QCOMPARE(push(told, pitches), push(plain, pitches));
}

void TestPitchTracker::followTuningMeasuresTheFirstNote()
{
    CPitchTracker tracker;
    tracker.setFollowTuning(true);
    // The spy must be in place before the push, as the signal comes while the frames are going in.
    QSignalSpy offsets(&tracker, &CPitchTracker::pitchTuningOffsetUpdated);
    push(tracker, repeated(60.3f, 6));
    QCOMPARE(offsets.count(), 1);
    // 60.3 lies 0.3 above its nearest note, 60. The margin allows for float rounding.
    QVERIFY(std::fabs(tracker.tuningOffset() - 0.3f) < 1e-4f);
}

void TestPitchTracker::optionsKeepTheirLimits()
{
    CPitchTracker tracker;
    tracker.setJumpThresholdHundredths(400);
    tracker.setStabilityHundredths(800);
    tracker.setMinNoteFrames(100);
    tracker.setMinRestFrames(-1);
    QCOMPARE(tracker.jumpThresholdHundredths(), 50);
    QCOMPARE(tracker.stabilityHundredths(), 50);
    QCOMPARE(tracker.minNoteFrames(), 5u);
    QCOMPARE(tracker.minRestFrames(), 3u);
    tracker.setMinNoteFrames(2);
    // The commit comes one frame after the set minimum: 2 gives frame 3, as 5 goes with the sixth
    // frame in the tests above.
    QCOMPARE(push(tracker, repeated(55.0f, 3)), QStringList{QStringLiteral("@3:55+")});
}

KORVEL_TEST_MAIN(TestPitchTracker)
#include "tst_pitchtracker.moc"
