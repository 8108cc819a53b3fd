/*
 * Checks a single notation event as data: its length in ticks, tuplet and beam state, its notes,
 * and its conversion to play notes, music strings and XML. Fields are mostly set directly and read
 * back through the event's methods, with no layout or score involved. The XML tests go through
 * writeEvent and readEvent, which supply the buffer and the surrounding element. Octave 5 is the
 * default throughout, with its C at MIDI pitch 60.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/model/notationevent.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QTest>

using N = TNoteNameClass;

class TestNotationEvent : public QObject
{
    Q_OBJECT

private slots:
    void lengths_data();
    void lengths();
    void tupletIdentity();
    void flagFollowsBeams();
    void notesAndPitches();
    void sortsByWrittenHeight();
    void playNotesOfAChord();
    void musicStrings_data();
    void musicStrings();
    void defaultEventWritesNoNotes();
    void roundTrip();
    void readErrors_data();
    void readErrors();
    void promptAcceptsNegativeDurations();
    void highlightedIsKeptAsRead();
};

namespace {

// With full false the writer leaves out duration and note names even when they are set, which
// defaultEventWritesNoNotes relies on. withBeams is a separate choice.
QByteArray writeEvent(const TNotationEvent &event, bool withBeams, bool full)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    event.write(&writer, withBeams, full);
    return buffer.data();
}

// Returns the event's own error text. The XML is taken by value because it is wrapped in a root
// element, and the buffer then reads from that local copy.
QString readEvent(QByteArray xml, TNotationEvent &event)
{
    xml = "<r>" + xml + "</r>";
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    QString name;
    // The first call enters the root and the second stops on the event's start tag, which is where
    // read expects the reader to be.
    reader.readNextStartElement(name);
    reader.readNextStartElement(name);
    return event.read(&reader);
}

} // namespace

void TestNotationEvent::lengths_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("ticks");
    // A quarter is 2400 ticks. Dots add halves in turn, so a half with two is 4800 + 2400 + 1200 =
    // 8400, and code 5, the breve, is two whole notes of 9600. A tuplet scales by right over left:
    // 1200 * 2 / 3 = 800 and 600 * 4 / 5 = 480. In the last row base -1 switches the 3:2 off,
    // leaving 1200.
    QTest::newRow("dotted quarter") << 4 << 1 << -1 << 0 << 0 << 3600;
    QTest::newRow("double-dotted half") << 2 << 2 << -1 << 0 << 0 << 8400;
    QTest::newRow("breve") << 5 << 0 << -1 << 0 << 0 << 19200;
    QTest::newRow("no duration") << 0 << 0 << -1 << 0 << 0 << 0;
    QTest::newRow("triplet eighth") << 8 << 0 << 8 << 3 << 2 << 800;
    QTest::newRow("5:4 sixteenth") << 16 << 0 << 16 << 5 << 4 << 480;
    QTest::newRow("base -1 is no tuplet") << 8 << 0 << -1 << 3 << 2 << 1200;
}

void TestNotationEvent::lengths()
{
    QFETCH(int, code);
    QFETCH(int, dots);
    TNotationEvent event;
    event.duration = code;
    event.dotCount = dots;
    QFETCH(int, base);
    QFETCH(int, left);
    QFETCH(int, right);
    event.tupletBase = base;
    event.tupletLeft = left;
    event.tupletRight = right;
    // A start other than 0 shows that endTicks adds the offset. A dotted quarter runs from 2400 to
    // 6000.
    event.offset = 2400;
    QTEST(event.ticks(true), "ticks");
    QFETCH(int, ticks);
    QCOMPARE(event.endTicks(), 2400 + ticks);
    // The range includes its start and excludes its end, so adjoining events do not both claim a
    // tick. An event without length contains nothing, not even its own start.
    QCOMPARE(event.containsTick(2400), ticks > 0);
    QVERIFY(!event.containsTick(2400 + ticks));
}

void TestNotationEvent::tupletIdentity()
{
    TNotationEvent a;
    a.tupletLeft = 3;
    a.tupletRight = 2;
    a.tupletBase = 0;
    TNotationEvent b;
    b.tupletLeft = 3;
    b.tupletRight = 2;
    // The ratio alone does not make a tuplet, the base does: b has 3:2 but keeps its default base.
    // Base 0 does count as a tuplet, yet sameTuplet treats it as equal to that default base and
    // tells the two apart once b has base 8.
    QVERIFY(!b.hasTuplet());
    QVERIFY(a.hasTuplet());
    QVERIFY(a.sameTuplet(b));
    b.tupletBase = 8;
    QVERIFY(!a.sameTuplet(b));
    a.tupletBase = 8;
    // Three eighths at their written 1200 ticks give 3600. The played length of the group, 3 * 800
    // = 2400, is a different figure.
    QCOMPARE(a.tupletGroupTicks(), 3600);
    a.clearTuplet();
    QVERIFY(!a.hasTuplet());
    QCOMPARE(a.tupletGroupTicks(), 0);
}

void TestNotationEvent::flagFollowsBeams()
{
    TNotationEvent quarter;
    quarter.duration = 4;
    quarter.updateHasFlag();
    QVERIFY(!quarter.hasFlag);
    TNotationEvent eighth;
    eighth.duration = 8;
    eighth.updateHasFlag();
    QVERIFY(eighth.hasFlag);
    TNotationEvent other;
    // setBeam brings hasFlag up to date itself, as does clearBeamSide, so no further updateHasFlag
    // is needed. A beamed eighth has no flag and gets it back when its last beam goes.
    eighth.setBeam(TNotationEvent::RightSide, 0, TNotationEvent::FullBeam, 0, &other);
    QVERIFY(!eighth.hasFlag);
    QVERIFY(eighth.hasFullBeam(TNotationEvent::RightSide));
    // Levels count from 0, so 0 means one full beam and -1 means none on that side.
    QCOMPARE(eighth.deepestFullBeamLevel(TNotationEvent::RightSide), 0);
    QCOMPARE(eighth.deepestFullBeamLevel(TNotationEvent::LeftSide), -1);
    eighth.clearBeamSide(TNotationEvent::RightSide);
    QVERIFY(eighth.hasFlag);
}

void TestNotationEvent::notesAndPitches()
{
    TNotationEvent event;
    // With no notes the event answers as if it held a C in octave 5.
    QCOMPARE(event.firstNoteName(), N::nnC);
    QCOMPARE(event.firstNoteOctave(), 5);
    QCOMPARE(event.firstNotePitch(), 60);
    event.addNote(N::nnE, 5);
    // Adding a note that is already there changes nothing, and MIDI note 64 is recognised as that
    // same E. Note 61 is new, and with false it is spelled as D flat rather than C sharp.
    event.addNote(N::nnE, 5);
    QCOMPARE(event.noteCount(), 1);
    event.addMidiNote(64, true);
    QCOMPARE(event.noteCount(), 1);
    event.addMidiNote(61, false);
    QCOMPARE(event.note(1)->noteName, N::nnDfl);
    QCOMPARE(event.firstNotePitch(), 64);
    // A rest reports pitch 0 and counts as empty even though its two notes are still stored.
    event.rest = true;
    QCOMPARE(event.firstNotePitch(), 0);
    QVERIFY(event.isEmptyOrRest());
    TNotationEvent empty;
    // Setting the octave of an event without notes creates the note, with the default name C.
    empty.setFirstNoteOctave(3);
    QCOMPARE(empty.note(0)->noteName, N::nnC);
    QCOMPARE(empty.note(0)->octave, 3);
    empty.note(0)->editable = false;
    QCOMPARE(empty.editableNoteCount(), 0);
    empty.setNotesEditable(true);
    QCOMPARE(empty.editableNoteCount(), 1);
}

void TestNotationEvent::sortsByWrittenHeight()
{
    TNotationEvent event;
    event.addNote(N::nnC, 6);
    event.addNote(N::nnBsh, 5);
    event.addNote(N::nnB, 5);
    event.addNote(N::nnBfl, 5);
    event.addNote(N::nnC, 5);
    event.sortNotes();
    // Letter and octave decide first, then the accidental, from flat through natural to sharp. B
    // sharp 5 sounds the same as C 6 but is written lower, so it sorts before it. The check after
    // the loop tells the two Cs apart.
    const QList<TNoteName> order = {N::nnC, N::nnBfl, N::nnB, N::nnBsh, N::nnC};
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(event.note(i)->noteName, order.at(i));
    QCOMPARE(event.note(4)->octave, 6);
}

void TestNotationEvent::playNotesOfAChord()
{
    TNotationEvent event;
    event.setMusicString(QStringLiteral("L4C"), 0);
    // Adding a play note to an event that has one makes a chord. Played back, the notes before the
    // last have duration 0 and the last carries the length, the same convention as L0 in music
    // strings.
    event.addPlayNote(TMidiPlayNote(N::nnE, 5, 4, false, 0, -1, 0, 0, 0));
    QCOMPARE(event.noteCount(), 2);
    QCOMPARE(event.duration, 4);
    QList<TMidiPlayNote> played;
    event.appendPlayNotes(played);
    QCOMPARE(played.size(), 2);
    QCOMPARE(played.at(0).duration, 0);
    QCOMPARE(played.at(1).duration, 4);
    TNotationEvent copy;
    copy.copyFrom(event, false);
    QCOMPARE(copy.toMusicString(false), event.toMusicString(false));
}

void TestNotationEvent::musicStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("absolute");
    QTest::addColumn<QString>("relative");
    // Relative strings start from octave 5, with < and > for one octave down and up. G in octave 4
    // needs one <, the C after it needs > to return, and E stays put. Two octaves below gives <<.
    // In T8:3:2 the numbers are base, left and right.
    QTest::newRow("chord over the octave boundary")
        << "L0 O4G O5C L2 E" << "X1L0O4GO5CL2E" << "X1L0<G>CL2E";
    QTest::newRow("rest") << "L8R" << "X1L8R" << "X1L8R";
    QTest::newRow("dotted sharp above") << "L4 O6F#." << "X1L4O6F#." << "X1L4>F#.";
    QTest::newRow("flat two octaves below") << "L1 O3B-" << "X1L1O3B-" << "X1L1<<B-";
    QTest::newRow("triplet") << "T8:3:2 O4A" << "X1T8:3:2O4A" << "X1T8:3:2<A";
}

void TestNotationEvent::musicStrings()
{
    QFETCH(QString, text);
    QFETCH(QString, relative);
    TNotationEvent event;
    event.setMusicString(text, 0);
    QTEST(event.toMusicString(false), "absolute");
    QCOMPARE(event.toMusicString(true), relative);
    // Reading the relative form into a fresh event has to give the absolute form again, so both
    // spellings carry the same notes.
    TNotationEvent again;
    again.setMusicString(relative, 0);
    QTEST(again.toMusicString(false), "absolute");
}

void TestNotationEvent::defaultEventWritesNoNotes()
{
    TNotationEvent event;
    event.duration = 4;
    event.addNote(N::nnD, 5);
    // Without full, a note is written when it has something beyond its name and octave to record.
    // A red colour brings the element back, still without a name.
    QCOMPARE(writeEvent(event, true, false), QByteArray("<event/>"));
    event.note(0)->normalColour = Qt::red;
    QCOMPARE(writeEvent(event, true, false),
             QByteArray("<event><note normal-color=\"#ff0000\"/></event>"));
    // Even with full the octave is missing, since 5 is the default.
    QCOMPARE(writeEvent(event, false, true),
             QByteArray("<event duration=\"4\"><note normal-color=\"#ff0000\" "
                        "note-name=\"D\"/></event>"));
}

void TestNotationEvent::roundTrip()
{
    TNotationEvent other;
    TNotationEvent event;
    event.duration = 8;
    event.dotCount = 1;
    event.tupletBase = 8;
    event.tupletLeft = 3;
    event.tupletRight = 2;
    event.tupletPosition = TDuration::Start;
    event.backgroundColour = Qt::yellow;
    event.normalColour = Qt::darkBlue;
    event.editable = false;
    event.minWidthLeft = -4;
    event.minWidthRight = 12;
    event.specialXOffset = 3;
    // Levels are 0-based in the code and 1-based in XML: level 0 becomes beam-1 and level 2
    // becomes beam-3.
    event.setBeam(TNotationEvent::RightSide, 0, TNotationEvent::FullBeam,
                  TNotationEvent::HighlightBeam, &other);
    event.setBeam(TNotationEvent::LeftSide, 2, TNotationEvent::BrokenBeam, 0, &other);
    event.addNote(N::nnFsh, 4);
    event.addNote(N::nnA, 6);
    event.note(1)->tieState = TNotationNote::TiedInSystem;
    const QByteArray xml = writeEvent(event, true, true);
    QVERIFY(xml.contains("beam-1-right-color=\"Highlight\" beam-1-right-style=\"Full\""));
    QVERIFY(xml.contains("beam-3-left-style=\"Broken\""));
    QVERIFY(xml.contains("tuplet-position=\"Start\""));

    TNotationEvent copy;
    QCOMPARE(readEvent(xml, copy), QString());
    // Writing the copy again shows up whatever the reader lost. An attribute missing from both
    // texts would still compare equal, which is why the contains checks above and the field checks
    // below are there as well.
    QCOMPARE(writeEvent(copy, true, true), xml);
    // A dotted eighth is 1800 ticks, and 3:2 makes it 1200.
    QCOMPARE(copy.ticks(true), 1200);
    QCOMPARE(copy.beams[TNotationEvent::RightSide][0].style, int(TNotationEvent::FullBeam));
    QCOMPARE(copy.note(1)->octave, 6);
    QCOMPARE(copy.note(1)->tieState, int(TNotationNote::TiedInSystem));
}

void TestNotationEvent::readErrors_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    // The reader limits the range of a duration and does not insist on a note value, so 3 passes
    // while 33 and -1 are refused.
    QTest::newRow("duration 3 is taken") << QByteArray("<event duration=\"3\"/>") << QString();
    QTest::newRow("duration") << QByteArray("<event duration=\"33\"/>")
                              << "Unexpected event duration 33";
    QTest::newRow("negative duration") << QByteArray("<event duration=\"-1\"/>")
                                       << "Unexpected event duration -1";
    QTest::newRow("dot-count") << QByteArray("<event dot-count=\"4\"/>")
                               << "Unexpected event dot-count 4";
    QTest::newRow("tuplet-base") << QByteArray("<event tuplet-base=\"64\"/>")
                                 << "Unexpected event tuplet-base 64";
    QTest::newRow("tuplet-left") << QByteArray("<event tuplet-left=\"1\"/>")
                                 << "Unexpected event tuplet-left 1";
    QTest::newRow("tuplet-right") << QByteArray("<event tuplet-right=\"17\"/>")
                                  << "Unexpected event tuplet-right 17";
    // Names are case-sensitive: the accepted spelling is Start, as roundTrip writes it.
    QTest::newRow("tuplet-position") << QByteArray("<event tuplet-position=\"start\"/>")
                                     << "Unrecognised event tuplet-position start";
    QTest::newRow("background") << QByteArray("<event background-color=\"x\"/>")
                                << "Unrecognised event background-color x";
    QTest::newRow("normal") << QByteArray("<event normal-color=\"#1\"/>")
                            << "Unrecognised event normal-color #1";
    QTest::newRow("min-width-left") << QByteArray("<event min-width-left=\"a\"/>")
                                    << "Unexpected event min-width-left a";
    QTest::newRow("min-width-right") << QByteArray("<event min-width-right=\"1.5\"/>")
                                     << "Unexpected event min-width-right 1.5";
    QTest::newRow("offset-x-special") << QByteArray("<event offset-x-special=\"\"/>")
                                      << "Unexpected event offset-x-special ";
    QTest::newRow("beam style") << QByteArray("<event beam-2-left-style=\"Half\"/>")
                                << "Unrecognised event beam-2-left-style Half";
    QTest::newRow("beam colour") << QByteArray("<event beam-3-right-color=\"Red\"/>")
                                 << "Unrecognised event beam-3-right-color Red";
    // The attributes go up to beam-3, so level 4 is reported as an unknown attribute and not as a
    // bad beam value.
    QTest::newRow("beam level 4") << QByteArray("<event beam-4-left-style=\"Full\"/>")
                                  << "Unrecognised event attribute name=beam-4-left-style value=Full";
    QTest::newRow("unknown") << QByteArray("<event stem=\"up\"/>")
                             << "Unrecognised event attribute name=stem value=up";
    QTest::newRow("child") << QByteArray("<event><chord/></event>")
                           << "Unexpected event element name chord";
    // An error inside a note is passed up in the note's own words, without the event prefix.
    QTest::newRow("note error") << QByteArray("<event><note octave=\"10\"/></event>")
                                << "Unexpected octave 10";
}

void TestNotationEvent::readErrors()
{
    QFETCH(QByteArray, xml);
    TNotationEvent event;
    QTEST(readEvent(xml, event), "error");
}

void TestNotationEvent::promptAcceptsNegativeDurations()
{
    TNotationEvent prompt;
    // A valid override colour is what makes this event a prompt; without one, a negative duration
    // is refused, as readErrors shows.
    prompt.overrideColour = QColor(0x80, 0x80, 0x80);
    QCOMPARE(readEvent("<event duration=\"-8\"/>", prompt), QString());
    QCOMPARE(prompt.duration, -8);
    QCOMPARE(readEvent("<event duration=\"-9\"/>", prompt),
             QStringLiteral("Unexpected prompt duration -9"));
    // A refused value leaves the earlier duration in place.
    QCOMPARE(prompt.duration, -8);
}

// The event keeps the mark as it reads it, whatever score it will join:
// colours and the score's highlight list are the document reader's.
void TestNotationEvent::highlightedIsKeptAsRead()
{
    TNotationEvent marked;
    QCOMPARE(readEvent("<event highlighted=\"yes\"/>", marked), QString());
    QVERIFY(marked.highlighted);
    QCOMPARE(marked.currentColour, QColor(Qt::black));
    QCOMPARE(marked.backgroundColour, QColor(Qt::transparent));
    // The mark is written even with both options off, when duration and note names are left out.
    QCOMPARE(writeEvent(marked, false, false), QByteArray("<event highlighted=\"yes\"/>"));
    // Reading into the same event shows that no clears the mark, so the attribute works in both
    // directions.
    QCOMPARE(readEvent("<event highlighted=\"no\"/>", marked), QString());
    QVERIFY(!marked.highlighted);
}

KORVEL_TEST_MAIN(TestNotationEvent)
#include "tst_notationevent.moc"
