/*
 * Builds parts from short music strings and reads back the numbers and channels of their notes.
 * The constructor takes notes, channel, program and track, and pushes the channel, or on channel
 * 10 the drum note, into the notes. Writing the fields directly changes no note until
 * applyChannel() or applyPartChannels() runs. The last slot puts such parts into a score and asks
 * for its shortest length.
 */
#include "support/testregistry.h"
#include "theory/notes/midiplayscore.h"
#include "theory/notes/musicstring.h"

#include <QTest>

// Playback parts keep their notes on the part's channel and drum note, and
// the shortest sounding length of a score counts tied notes together.
class TestMidiPlayPart : public QObject
{
    Q_OBJECT

private slots:
    void melodicPartKeepsPitchesAndTakesTheChannel();
    void percussionPartPlaysTheDrumNote();
    void applyChannelSkipsChannelZero();
    void resetProgramsSparesPercussion();
    void shortestNoteTicks_data();
    void shortestNoteTicks();
};

namespace {

// Notes arrive with the channel the text gives them, which lets the tests see the part replace it.
QList<TMidiPlayNote> notesOf(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, true);
    return notes;
}

QList<int> numbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> result;
    for (const TMidiPlayNote &note : notes)
        result.append(note.noteNum);
    return result;
}

QList<int> channels(const QList<TMidiPlayNote> &notes)
{
    QList<int> result;
    for (const TMidiPlayNote &note : notes)
        result.append(note.channel);
    return result;
}

} // namespace

void TestMidiPlayPart::melodicPartKeepsPitchesAndTakesTheChannel()
{
    // X4 puts the notes on channel 4, and the part's channel 1 overrides it. G, A and B in octave
    // 5 are 67 to 71 and give a treble clef; the octave below gives a bass clef.
    const TMidiPlayPart high(notesOf(QStringLiteral("X4 GAB")), 1, 41, 2);
    QCOMPARE(numbers(high.notes), QList<int>({67, 69, 71}));
    QCOMPARE(channels(high.notes), QList<int>({1, 1, 1}));
    QCOMPARE(high.clef, TClefTypeClass::ctTreble);
    QCOMPARE(high.program, 41);
    QCOMPARE(high.track, 2);
    QCOMPARE(high.volume, TMidiPlayPart::DefaultVolume);

    const TMidiPlayPart low(notesOf(QStringLiteral("<CDE")), 1, 41, 1);
    QCOMPARE(low.clef, TClefTypeClass::ctBass);

    // The Z marker in the middle is moved to the new channel along with the notes.
    TMidiPlayPart marked(notesOf(QStringLiteral("CZD")), 1, 1, 1);
    marked.setChannel(3);
    QCOMPARE(channels(marked.notes), QList<int>({3, 3, 3}));
}

void TestMidiPlayPart::percussionPartPlaysTheDrumNote()
{
    // On channel 10 the program is the drum note, so C and E both become 38 while the rest keeps
    // 0. setProgram() has to rewrite the notes again.
    TMidiPlayPart drums(notesOf(QStringLiteral("CRE")), 10, 38, 1);
    QCOMPARE(numbers(drums.notes), QList<int>({38, 0, 38}));
    QVERIFY(drums.notes.at(1).rest);
    drums.setProgram(42);
    QCOMPARE(numbers(drums.notes), QList<int>({42, 0, 42}));

    TMidiPlayPart empty(10, 35, 1);
    QVERIFY(empty.notes.isEmpty());
    QCOMPARE(empty.clef, TClefTypeClass::ctTreble);
}

void TestMidiPlayPart::applyChannelSkipsChannelZero()
{
    TMidiPlayPart part(notesOf(QStringLiteral("X5 CD")), 1, 1, 1);
    part.notes[0].channel = 5;
    // Channel 0 means leave the notes alone, so the mixed channels 5 and 1 survive the call.
    part.channel = 0;
    part.applyChannel();
    QCOMPARE(channels(part.notes), QList<int>({5, 1}));

    QList<TMidiPlayPart> parts = {part, TMidiPlayPart(notesOf(QStringLiteral("C")), 10, 1, 2)};
    parts[0].channel = 2;
    parts[1].program = 49;
    applyPartChannels(parts);
    QCOMPARE(channels(parts.at(0).notes), QList<int>({2, 2}));
    QCOMPARE(numbers(parts.at(1).notes), QList<int>({49}));
}

void TestMidiPlayPart::resetProgramsSparesPercussion()
{
    QList<TMidiPlayPart> parts = {TMidiPlayPart(1, 41, 1), TMidiPlayPart(10, 38, 2),
                                  TMidiPlayPart(2, 0, 3)};
    // Melodic programs go back to 1, even from 0; on channel 10 the program is the drum note and
    // must stay.
    resetPartPrograms(parts);
    QCOMPARE(parts.at(0).program, 1);
    QCOMPARE(parts.at(1).program, 38);
    QCOMPARE(parts.at(2).program, 1);
}

void TestMidiPlayPart::shortestNoteTicks_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<int>("ticks");
    // The tied pair lasts 256 + 128 = 384 ticks, so the single eighth with 128 is the shortest.
    QTest::newRow("quarter tied to eighth, then eighth") << QStringList{"L4C_L8CD"} << 128;
    // The quarter alone would be 256, but tied to the half it counts as 512 + 256 = 768.
    QTest::newRow("half tied to quarter") << QStringList{"L2C_L4C"} << 768;
    QTest::newRow("only markers") << QStringList{"ZZ", "Z"} << 0;
    QTest::newRow("rests count") << QStringList{"L4CL16R"} << 64;
    QTest::newRow("smallest over parts") << QStringList{"L2CD", "L8EF", "L4G"} << 128;
    QTest::newRow("no parts") << QStringList{} << 0;
}

void TestMidiPlayPart::shortestNoteTicks()
{
    QFETCH(QStringList, parts);
    QFETCH(int, ticks);
    TMidiPlayScore score;
    for (const QString &music : parts)
        score.parts.append(TMidiPlayPart(notesOf(music), 1, 1, score.parts.size() + 1));
    // The leading :: is needed because the slot of the same name hides the free function inside
    // this class.
    QCOMPARE(::shortestNoteTicks(score), ticks);
}

KORVEL_TEST_GUILESS_MAIN(TestMidiPlayPart)
#include "tst_midiplaypart.moc"
