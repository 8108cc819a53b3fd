/*
 * Checks how music strings are cut into measures of voices and turned back into play events and
 * tracks. Most tests parse a short string to play notes, or set it directly on a part, measure or
 * voice, then compare event counts and tick offsets per measure. The later tests go the other way,
 * from filled voices to the notes and tracks that would be played. Lengths are in ticks
 * throughout, with 2400 to a quarter and 9600 to a whole note. Each test builds its own parts and
 * scores; what they share is the time signature catalogue loaded at the start.
 */
#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "support/notationelement.h"
#include "support/testregistry.h"
#include "theory/notes/midiplaypart.h"
#include "theory/notes/musicstring.h"

#include <QTest>

namespace {

QList<TMidiPlayNote> notesOf(const QString &text)
{
    QList<TMidiPlayNote> notes;
    appendMusicString(notes, text, true);
    return notes;
}

// Gives one number per measure, so a single comparison checks both where the music was cut and how
// many measures came out. A measure without voice v counts as -1, which keeps it apart from a
// voice that exists but is empty.
QList<int> eventCounts(const TNotationPart &part, int v = 0)
{
    QList<int> counts;
    for (int i = 0; i < part.measureCount(); ++i)
        counts << (part.measureAt(i)->voiceAt(v) ? part.measureAt(i)->voiceAt(v)->eventCount() : -1);
    return counts;
}

} // namespace

// Voices of parts and measures from and to music strings and tracks.
class TestNotationMusicStrings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cutIntoMeasures_data();
    void cutIntoMeasures();
    void tripletFillsItsSpan();
    void scoreBarsGiveTheLengths();
    void chordsAndMarkersBecomeOneEvent();
    void voiceMusicEventsPadsMissingVoices();
    void toMusicTracksGivesATrackPerVoice();
    void barToPlayPartsGivesEachMeasureItsPartsTrack();
    void setVoiceOverRests();
};

// The loader returns an error text, empty on success. Qt Test runs this slot first and skips the
// tests if it fails, so a missing catalogue shows up here and not as wrong measure lengths later.
void TestNotationMusicStrings::initTestCase() { QCOMPARE(loadTimeSigCatalogue(), QString()); }

void TestNotationMusicStrings::cutIntoMeasures_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QList<int>>("counts");

    // Nine quarters are 21600 ticks and a 4/4 measure holds 9600, so the cut gives 4, 4 and 1. The
    // last measure stays short, as rests to fill it would raise its count. The time signature is
    // cast to int because the row value must have the type of its column.
    QTest::newRow("nine quarters in 4/4") << "O5 L4 CDEFGABCD" << int(TTimeSigClass::ts44)
                                          << QList<int>{4, 4, 1};
    // The dotted half is 7200 ticks, exactly a 3/4 measure, so the half note starts the second
    // measure whole.
    QTest::newRow("dotted half and half in 3/4, not split")
        << "O5 L2 C. D" << int(TTimeSigClass::ts34) << QList<int>{1, 1};
    QTest::newRow("no time signature: one measure") << "O5 L4 CDEFGABCD"
                                                    << int(TTimeSigClass::tsNone) << QList<int>{9};
}

void TestNotationMusicStrings::cutIntoMeasures()
{
    QFETCH(QString, music);
    QFETCH(int, timeSig);
    QFETCH(QList<int>, counts);
    TNotationPart part;
    part.setVoiceFromMusicEventsInTime(notesOf(music), timeSig, 0, 0, true);
    QCOMPARE(eventCounts(part), counts);
    if (timeSig != TTimeSigClass::tsNone)
        QCOMPARE(part.measureAt(0)->timeSigType, timeSig);
    // Offsets count from the start of the measure, not of the part, so the first event of the last
    // measure is at 0 again.
    QCOMPARE(part.measureAt(part.measureCount() - 1)->voiceAt(0)->event(0)->offset, 0);
}

void TestNotationMusicStrings::tripletFillsItsSpan()
{
    TNotationPart part;
    // Three eighths played in the time of two take 2400 ticks, so F starts at 2400 and G at 4800,
    // and G ends at 9600. All five events therefore fit one 4/4 measure. Rounding each triplet
    // note without making up the difference would shift the later offsets.
    part.setVoiceFromMusicEventsInTime(notesOf(QStringLiteral("O5 L8 T8:3:2 EEE L4 F L2 G")),
                                       TTimeSigClass::ts44, 0, 0, true);
    QCOMPARE(eventCounts(part), QList<int>{5});
    const TNotationVoice *voice = part.measureAt(0)->voiceAt(0);
    QCOMPARE(voice->event(2)->tupletPosition, int(TDuration::End));
    QCOMPARE(voice->event(3)->offset, 2400);
    QCOMPARE(voice->event(4)->offset, 4800);
}

void TestNotationMusicStrings::scoreBarsGiveTheLengths()
{
    TNotationScore score;
    score.addPart(-1);
    // Only the first bar is given a length of its own; 0 in this field means that the time
    // signature decides. The bars must be synced with the part before the music is set, since
    // their lengths steer the cut.
    score.insertBar(0)->irregularLength = 2400;
    score.insertBar(1);
    score.syncBarsAndMeasures();
    TNotationPart *part = score.parts().part(0);
    part->setVoiceMusicString(QStringLiteral("O5 L4 C DEFG A"), &score, 0, 0, true);
    // A pickup bar of one beat, a full bar, then a copy of the last bar.
    QCOMPARE(eventCounts(*part), (QList<int>{1, 4, 1}));
    // Two bars were inserted, but the sixth quarter needs a third, so setting the music also
    // extends the score.
    QCOMPARE(score.barCount(), 3);
    QCOMPARE(part->measureAt(0)->irregularLength, 2400);
    QCOMPARE(part->measureAt(2)->irregularLength, 0);
    QCOMPARE(part->voiceMusicString(0).isEmpty(), false);

    TNotationScore common;
    common.addPart(-1);
    common.defaultTimeSignature = TTimeSigClass::tsC;
    TNotationPart *single = common.parts().part(0);
    // With no bar inserted, the measure takes its time signature from the score's default.
    single->setVoiceMusicString(QStringLiteral("O5 L1 C"), &common, 0, 0, true);
    QCOMPARE(eventCounts(*single), QList<int>{1});
    QCOMPARE(single->measureAt(0)->timeSigType, int(TTimeSigClass::tsC));
}

void TestNotationMusicStrings::chordsAndMarkersBecomeOneEvent()
{
    // A note of length 0 joins the chord of the notes after it, so C, E and G become one event. In
    // the last chord no note has a length, and the end of the list has to close it.
    QList<TMidiPlayNote> notes = notesOf(QStringLiteral("O5 L0 CE L4 G L4 A L0 CEG"));
    TMidiPlayNote marker;
    marker.callBack = true;
    // Index 3 lies between G and A. The marker must neither become an event nor take time: A still
    // starts at 2400.
    notes.insert(3, marker);
    TNotationPart part;
    part.setVoiceFromMusicEventsInTime(notes, TTimeSigClass::ts44, 0, 0, true);
    const TNotationVoice *voice = part.measureAt(0)->voiceAt(0);
    QCOMPARE(voice->eventCount(), 3);
    QCOMPARE(voice->event(0)->noteCount(), 3);
    QCOMPARE(voice->event(1)->offset, 2400);
    QCOMPARE(voice->event(2)->noteCount(), 3);
}

void TestNotationMusicStrings::voiceMusicEventsPadsMissingVoices()
{
    TNotationPart part;
    TNotationMeasure *first = part.insertMeasure(-1);
    first->voice(0)->setMusicString(QStringLiteral("O5 L1 C"), 0);
    first->voice(1)->setMusicString(QStringLiteral("O4 L2 E"), 0);
    // The second measure gets voice 0 only, so voice 1 is missing there and has to be made up with
    // rests.
    part.insertMeasure(-1)->voice(0)->setMusicString(QStringLiteral("O5 L1 D"), 0);
    QList<TMidiPlayNote> notes;
    part.voiceMusicEvents(notes, 1);
    // The half note, a half rest to even out the first measure, then the
    // second measure's whole-bar rests by its beat grouping.
    QVERIFY(notes.size() >= 3);
    QCOMPARE(notes.at(0).noteName, TNoteNameClass::nnE);
    QVERIFY(notes.at(1).rest);
    int restTicks = 0;
    for (int i = 1; i < notes.size(); ++i) {
        QVERIFY(notes.at(i).rest);
        // The test adds up the rests and leaves their number open, since that depends on the beat
        // grouping. The total is 4800 for the rest of the first measure and 9600 for the second.
        restTicks += durationLength(notes.at(i).duration, notes.at(i).dotted, 9600).length;
    }
    QCOMPARE(restTicks, 4800 + 9600);
}

void TestNotationMusicStrings::toMusicTracksGivesATrackPerVoice()
{
    TNotationPart part;
    part.partName = QStringLiteral("Piano");
    part.playProgram = 5;
    part.playChannel = 3;
    TNotationMeasure *first = part.insertMeasure(-1);
    first->voice(0)->setMusicString(QStringLiteral("O5 L2 CD"), 0);
    first->voice(1)->setMusicString(QStringLiteral("O4 L1 C"), 0);
    part.insertMeasure(-1)->voice(0)->setMusicString(QStringLiteral("O5 L1 E"), 0);
    QList<TMidiPlayPart> tracks;
    part.toMusicTracks(tracks);
    QCOMPARE(tracks.size(), 2);
    for (const TMidiPlayPart &track : tracks) {
        QCOMPARE(track.channel, 3);
        QCOMPARE(track.program, 5);
        QCOMPARE(track.name, QStringLiteral("Piano"));
        // Both tracks carry number 1 because the number belongs to the part, not to the voice.
        QCOMPARE(track.track, 1);
        for (const TMidiPlayNote &note : track.notes)
            QCOMPARE(note.channel, 3);
    }
    // Voice 1 ends in a rest because the second measure lacks it, which keeps both tracks equally
    // long.
    QVERIFY(tracks.at(1).notes.last().rest);
    QVERIFY(!tracks.at(0).notes.last().rest);

    TNotationPart empty;
    empty.insertMeasure(-1);
    // The list still holds the two tracks from above. A size of 1 shows that the call replaces the
    // contents, and that a part without music still gives one track, with no notes.
    empty.toMusicTracks(tracks);
    QCOMPARE(tracks.size(), 1);
    QVERIFY(tracks.first().notes.isEmpty());
}

void TestNotationMusicStrings::barToPlayPartsGivesEachMeasureItsPartsTrack()
{
    TNotationScore score;
    TNotationPart *upper = score.addPart(-1);
    upper->playChannel = 3;
    upper->playProgram = 5;
    TNotationPart *lower = score.addPart(-1);
    lower->playChannel = 4;
    score.insertBar(0);
    score.insertBar(1);
    score.syncBarsAndMeasures();
    upper->measureAt(1)->voice(0)->setMusicString(QStringLiteral("O5 L2 CD"), 0);
    lower->measureAt(1)->voice(0)->setMusicString(QStringLiteral("O3 L1 C"), 0);
    lower->measureAt(1)->voice(1)->setMusicString(QStringLiteral("O3 L1 G"), 0);
    score.linkMeasuresToBars();

    QList<TMidiPlayPart> playParts;
    score.barAt(1)->toPlayParts(playParts, score.parts().parts());
    QCOMPARE(playParts.size(), 3);
    // Tracks come in part order and, within a part, in voice order. The second part has two
    // voices, so its number and channel appear twice.
    const QList<int> tracks{1, 2, 2};
    const QList<int> channels{3, 4, 4};
    const QStringList music{QStringLiteral("C D"), QStringLiteral("C"), QStringLiteral("G")};
    for (int i = 0; i < playParts.size(); ++i) {
        QCOMPARE(playParts.at(i).track, tracks.at(i));
        QCOMPARE(playParts.at(i).channel, channels.at(i));
        QStringList names;
        for (const TMidiPlayNote &note : playParts.at(i).notes) {
            QCOMPARE(note.channel, channels.at(i));
            if (!note.rest)
                names << noteNameText(note.noteName, false);
        }
        QCOMPARE(names.join(QLatin1Char(' ')), music.at(i));
    }
    QCOMPARE(playParts.at(0).program, 5);
}

void TestNotationMusicStrings::setVoiceOverRests()
{
    TNotationMeasure measure;
    measure.timeSigType = TTimeSigClass::ts34;
    // A quarter in a 3/4 measure leaves 4800 of 7200 ticks, which stay filled with rests. How many
    // rests that takes is left open, so the test checks the end tick and that the last event is a
    // rest.
    measure.setVoiceFromMusicEventsOverRests(0, notesOf(QStringLiteral("O5 L4 C")));
    const TNotationVoice *voice = measure.voiceAt(0);
    QVERIFY(voice->eventCount() >= 2);
    QCOMPARE(voice->event(0)->firstNoteName(), TNoteNameClass::nnC);
    QCOMPARE(voice->endTick(), 7200);
    QVERIFY(voice->event(voice->eventCount() - 1)->rest);
}

// The class is declared in a source file, so its moc output has to be included after it.
KORVEL_TEST_MAIN(TestNotationMusicStrings)
#include "tst_notationmusicstrings.moc"
