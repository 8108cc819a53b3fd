/*
 * Checks what TSMF makes of MIDI data given as hex bytes: the note value of a tick length, a music
 * string, a play score and the one-line texts of single events. The table-driven tests take their
 * rows from the _data function of the same name. The music string and score tests read a small
 * file from memory with readBlob, where an empty string means success, and compare what TSMF turns
 * it into. TSMF counts 256 ticks to a crotchet while these files use a division of 96, so expected
 * lengths are file ticks times 256 / 96.
 */
#include "core/base/taskresult.h"
#include "support/midibytes.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplayscore.h"
#include "theory/timesigdata.h"

#include <QTest>

using Ev = TSMFEvent;

// addColumn and QFETCH need a declared metatype for a column of events, so this has to stand ahead
// of description_data.
Q_DECLARE_METATYPE(TSMFEvent)

// MIDI files back to music strings and playback scores, the note values of
// tick lengths, and the diagnostic texts of events.
class TestSMFText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void classifyLength_data();
    void classifyLength();
    void musicString_data();
    void musicString();
    void toScoreGivesOnePartPerTrackWithNotes();
    void description_data();
    void description();
    void debugLineOfANoteOn();
};

namespace {

// Sets the type and the raw message and leaves the rest of the event at its defaults, so a row can
// pair values freely, even a type of 16. Channel and system messages carry the status byte lowest:
// 0x00408f is status 8f, note 0x40 and velocity 0.
TSMFEvent eventOf(Ev::Type type, quint32 message)
{
    TSMFEvent event;
    event.type = type;
    event.message = message;
    return event;
}

} // namespace

// QTest runs this first and skips the other tests if it fails. The seed database is gone when the
// function returns, so later tests depend on what load() has kept.
void TestSMFText::initTestCase()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

// The note value is the number of such notes in a semibreve of 1024 ticks: a crotchet triplet is
// 6, as 1024 / 6 is about 171. Lengths match within a window, so 144 is still a quaver of 128 and
// 1040 a semibreve, but 1041 is neither. Outside the windows the result is value 0, not dotted.
void TestSMFText::classifyLength_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("noteValue");
    QTest::addColumn<bool>("dotted");
    QTest::newRow("below every window") << 52 << 0 << false;
    QTest::newRow("semiquaver low edge") << 53 << 16 << false;
    QTest::newRow("between semiquaver and triplet") << 70 << 0 << false;
    QTest::newRow("quaver triplet") << 85 << 12 << false;
    QTest::newRow("quaver high edge") << 144 << 8 << false;
    QTest::newRow("crotchet triplet") << 171 << 6 << false;
    QTest::newRow("dotted quaver") << 192 << 8 << true;
    QTest::newRow("crotchet") << 256 << 4 << false;
    QTest::newRow("300 ticks") << 300 << 0 << false;
    QTest::newRow("minim triplet") << 341 << 3 << false;
    QTest::newRow("dotted crotchet") << 384 << 4 << true;
    QTest::newRow("minim") << 512 << 2 << false;
    QTest::newRow("dotted minim") << 768 << 2 << true;
    QTest::newRow("semibreve high edge") << 1040 << 1 << false;
    QTest::newRow("above every window") << 1041 << 0 << false;
}

void TestSMFText::classifyLength()
{
    QFETCH(int, ticks);
    QFETCH(int, noteValue);
    QFETCH(bool, dotted);
    // No row expects -1, so an output that classifyLength leaves unwritten fails the comparison.
    int foundValue = -1;
    bool foundDotted = true;
    TSMF::classifyLength(ticks, foundValue, foundDotted);
    QCOMPARE(foundValue, noteValue);
    QCOMPARE(foundDotted, dotted);
}

// The strings are compared whole, spaces included: a note is followed by a space, a rest is not.
void TestSMFText::musicString_data()
{
    QTest::addColumn<QByteArray>("track");
    QTest::addColumn<bool>("allBars");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("text");
    // 4/4 at division 96: a crotchet is 96 file ticks, a bar 384.
    const QByteArray metre("00 ff 58 04 04 02 18 08 ");
    // The notes take 512 of the bar's 1024 ticks; the 512 left make the minim rest.
    QTest::newRow("two crotchets, then the bar filled")
        << metre + "00 90 3c 40 60 80 3c 00 00 90 3e 40 60 80 3e 00" << true << 0
        << "L4N60 L4N62 L2R";
    QTest::newRow("a crotchet rest between notes")
        << metre + "00 90 3c 40 60 80 3c 00 60 90 3e 40 60 80 3e 00" << true << 0
        << "L4N60 L4RL4N62 L4R";
    // 112 file ticks read as 299 ticks, the gap after as 298; the bar's
    // remaining 171 ticks are a crotchet triplet rest.
    QTest::newRow("300 ticks: value 0, no rest for the gap")
        << metre + "00 90 3c 40 70 80 3c 00 70 90 3e 40 60 80 3e 00" << true << 0 << "L0N60 L4N62 L6R";
    // The delta 81 10 is 1 * 128 + 16 = 144 file ticks, or 384 ticks. The 640 ticks left in the
    // bar have no single note value, so no rest is written.
    QTest::newRow("dotted crotchet") << metre + "00 90 3c 40 81 10 80 3c 00" << true << 0 << "L4N60. ";
    // Bars count from 1, so bar 2 begins at file tick 384. The second note starts at 480, which
    // gives the crotchet rest before it, and the note at 768 belongs to bar 3 and is left out.
    QTest::newRow("bar 2 alone starts at its bar line")
        << metre + "00 90 3c 40 60 80 3c 00 83 00 90 3e 40 60 80 3e 00 81 40 90 40 40 60 80 40 00"
        << false << 2 << "L4RL4N62 L2R";
}

void TestSMFText::musicString()
{
    QFETCH(QByteArray, track);
    QFETCH(bool, allBars);
    QFETCH(int, bar);
    QFETCH(QString, text);
    TSMF file;
    QCOMPARE(file.readBlob(midiFile(0, 96, {midiTrackChunk(track.constData())})), QString());
    QCOMPARE(file.toMusicString(true, {}, allBars, bar), text);
}

// Track 0 carries only the metre, key and tempo, and track 2 only a controller, so neither becomes
// a part.
void TestSMFText::toScoreGivesOnePartPerTrackWithNotes()
{
    TSMF file;
    QCOMPARE(file.readBlob(midiFile(
                 1, 96,
                 {midiTrackChunk("00 ff 58 04 03 02 18 08 00 ff 59 02 02 00 00 ff 51 03 09 27 c0"),
                  midiTrackChunk("00 92 48 40 60 82 48 00 00 92 4a 40 60 82 4a 00"),
                  midiTrackChunk("00 b3 07 40"),
                  midiTrackChunk("00 93 24 40 81 40 83 24 00")})),
             QString());
    TMidiPlayScore score;
    file.toPlayScore(score);
    QCOMPARE(score.timeSig, int(TTimeSigClass::ts34));
    // 600000 microseconds: 100 crotchets a minute.
    QCOMPARE(score.tempo, 100);
    QCOMPARE(score.key, TKey(TTonalityClass::tonMajor, 2, true));
    QCOMPARE(score.parts.size(), 2);
    QList<int> tracks;
    for (const TMidiPlayPart &part : qAsConst(score.parts)) {
        tracks.append(part.track);
        // The notes are on channels 3 and 4 in the file, yet both parts come out on channel 1.
        // Controller 7 on track 2 shares its channel with track 3 but does not change that part's
        // volume.
        QCOMPARE(part.channel, 1);
        QCOMPARE(part.program, 1);
        QCOMPARE(part.volume, int(TMidiPlayPart::DefaultVolume));
        QVERIFY(part.name.isEmpty());
    }
    QCOMPARE(tracks, (QList<int>{1, 3}));
    // Two crotchets and the rest of the 3/4 bar; a minim and its rest.
    QCOMPARE(score.parts.at(0).notes.size(), 3);
    QCOMPARE(score.parts.at(0).notes.at(1).noteNum, 74);
    QVERIFY(score.parts.at(0).notes.at(2).rest);
    // The file names no clef; the part around note 72 gets the treble clef and the one on note 36
    // the bass.
    QCOMPARE(score.parts.at(0).clef, TClefTypeClass::ctTreble);
    QCOMPARE(score.parts.at(1).notes.at(0).noteNum, 36);
    QCOMPARE(score.parts.at(1).notes.at(0).duration, 2);
    QCOMPARE(score.parts.at(1).clef, TClefTypeClass::ctBass);
}

void TestSMFText::description_data()
{
    QTest::addColumn<TSMFEvent>("event");
    QTest::addColumn<QString>("text");
    // The length counts all 26 bytes, F0 included, while the hex stops after 20: the six given
    // here and 14 of the filling.
    QTest::newRow("SysEx, first 20 bytes")
        << TSMFEvent::sysEx(0, 0, QByteArray::fromHex("f07e7f0901f7") + QByteArray(20, '\x11'))
        << "Sysex: [len] 26 [First 20 hex] f07e7f0901f71111111111111111111111111111";
    QTest::newRow("program change") << TSMFEvent::programChange(0, 1, 3, 41) << "PrgCh: [Chan]  3 [Inst]  41";
    QTest::newRow("controller") << TSMFEvent::controlChange(0, 1, 12, 7, 100)
                                << "CtlCh: [Chan] 12 [Ctrl] 7 [Data] 100";
    QTest::newRow("key") << TSMFEvent::keySignature(0, 0, TKey(TTonalityClass::tonMajor, 1, true))
                         << "KeySg: 264 " + TKey(TTonalityClass::tonMajor, 1, true).name();
    QTest::newRow("time signature") << eventOf(Ev::evTimeSignature, TTimeSigClass::ts68) << "TimSg: 6/8";
    QTest::newRow("tempo") << eventOf(Ev::evTempo, 500000) << "Tempo: 120 crotchets / minute";
    // Zero microseconds has no tempo to divide out, and the text shows 0. The row above gives
    // 60000000 / 500000 = 120.
    QTest::newRow("tempo 0") << eventOf(Ev::evTempo, 0) << "Tempo: 0 crotchets / minute";
    QTest::newRow("note-off") << eventOf(Ev::evNoteOff, 0x00408f) << "Off:   [Chan] 16 [Note]  64 [Vel]   0";
    QTest::newRow("callback") << TSMFEvent::callback(0, 1) << "Callback";
    QTest::newRow("song select") << TSMFEvent::songSelect(0, 1, 3) << "SgSel: 3";
    // A bend of 8192 is split into seven-bit halves, low half first: 8192 = 64 * 128 + 0.
    QTest::newRow("pitch bend") << TSMFEvent::pitchBend(0, 1, 1, 8192) << "Othr3: [1] 224 [2]   0 [3]  64";
    QTest::newRow("channel pressure") << eventOf(Ev::evChannelPressure, 0x22d1)
                                      << "Othr3: [1] 209 [2]  34 [3]   0";
    QTest::newRow("song position") << eventOf(Ev::evSystem3, 0x0201f2) << "Othr3: [1] 242 [2]   1 [3]   2";
    QTest::newRow("one byte") << eventOf(Ev::evSystem1, 0xf8) << "Othr1: [1] 248";
    QTest::newRow("two bytes") << eventOf(Ev::evSystem2, 0x12f1) << "Othr2: [1] 241 [2]  18";
    // A valid type without a text of its own gets the same wording as a number outside the enum.
    QTest::newRow("poly pressure") << eventOf(Ev::evPolyPressure, 0x103ca0) << "Unexpected type 11";
    QTest::newRow("out of range") << eventOf(Ev::Type(16), 0) << "Unexpected type 16";
}

void TestSMFText::description()
{
    QFETCH(TSMFEvent, event);
    QFETCH(QString, text);
    QCOMPARE(TSMFEvent::description(event), text);
}

// The message is shown as one hex number with the status byte last: velocity 100 is 64, note 60 is
// 3c, and 90 is a note-on for channel 1.
void TestSMFText::debugLineOfANoteOn()
{
    TMidiPlayNote note;
    note.channel = 1;
    note.noteNum = 60;
    note.velocity = 100;
    QCOMPARE(TSMFEvent::debugLine(TSMFEvent::noteOn(256, 1, note, 0)),
             QStringLiteral("Time:    256 Msg:   643c90 On:    [Chan]  1 [Note]  60 [Vel] 100"));
}

KORVEL_TEST_GUILESS_MAIN(TestSMFText)
#include "tst_smftext.moc"
