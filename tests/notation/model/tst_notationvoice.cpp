/*
 * Drives a TNotationVoice through timing, tuplet numbering, editing, beaming, comparison, XML and
 * painting, and checks the events it ends up with. Tests typically build the voice from a music
 * string or with addTuplet, run an operation and compare a compact text from rhythmOf, beamsOf or
 * offsetsOf. Times are in ticks, 2400 to a quarter and 9600 to a bar of 4/4. Offsets, tuplet
 * positions and beams are derived state, filled in by calls such as computeOffsets,
 * renumberTuplets and layOut, so the order of calls within a test matters.
 */
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/geometry/notationfonts.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationassessment.h"
#include "notation/model/notationcompare.h"
#include "notation/model/notationeditrequest.h"
#include "notation/model/notationevent.h"
#include "notation/layout/notationeventlayout.h"
#include "notation/model/notationeventdivisionlist.h"
#include "notation/model/notationhighlightcompare.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationvoice.h"
#include "notation/layout/notationvoicelayout.h"
#include "notation/mouse/notationbeamedit.h"
#include "notation/paint/notationvoicepainter.h"
#include "notation/view/canvasqt.h"
#include "theory/notes/musicstring.h"
#include "support/messageboxrecorder.h"
#include "support/notationelement.h"
#include "support/referenceimage.h"
#include "support/testregistry.h"
#include "support/staffpicture.h"

#include <QBuffer>
#include <QTest>

using N = TNoteNameClass;

namespace {

// Stem directions as stored in stemDirection and voiceStemDirection; the tests pass 0 where they
// ask for neither.
constexpr int up = 2;
constexpr int down = 1;

// Each event as its code, a dot per dot, "r" for a rest and the tuplet
// position's initial (S, M, E, O), separated by spaces.
QString rhythmOf(const TNotationVoice &voice)
{
    QStringList items;
    for (int i = 0; i < voice.eventCount(); ++i) {
        const TNotationEvent *event = voice.event(i);
        // A QString built from a count and a character is empty for a count of 0, so an undotted
        // quarter gives just its code.
        QString item = QString::number(event->duration) + QString(event->dotCount, QLatin1Char('.'));
        if (event->isEmptyOrRest())
            item += QLatin1Char('r');
        // The position value is the index into the string, so the letters must follow the order of
        // the enumeration. Position 0 picks the blank, which trimmed removes; a rest in the middle
        // of an eighth triplet becomes 8rM.
        item += QString(" OSME").mid(event->tupletPosition, 1).trimmed();
        items << item;
    }
    return items.join(QLatin1Char(' '));
}

// Reads the stored offsets without refreshing them, so something that computes them must have run
// before.
QList<int> offsetsOf(const TNotationVoice &voice)
{
    QList<int> offsets;
    for (int i = 0; i < voice.eventCount(); ++i)
        offsets << voice.event(i)->offset;
    return offsets;
}

// Each event's beams, left then right, levels 1 to 3: "." none, "b"
// broken, "f" full.
QString beamsOf(const TNotationVoice &voice)
{
    QStringList items;
    for (int i = 0; i < voice.eventCount(); ++i) {
        QString item;
        // Side 0 is the left and 1 the right. The first note of a beamed pair of eighths reads
        // ...|f.. and the second f..|... in this form.
        for (int side = 0; side < 2; ++side) {
            if (side == 1)
                item += QLatin1Char('|');
            // The style value indexes the three characters, so no beam must be 0, BrokenBeam 1 and
            // FullBeam 2.
            for (int level = 0; level < TNotationEvent::beamLevels; ++level)
                item += QString(".bf").at(voice.event(i)->beams[side][level].style);
        }
        items << item;
    }
    return items.join(QLatin1Char(' '));
}

// Appends count equal notes that share one ratio, left in the time of right, with the note's own
// value as the tuplet's base. Positions, numbers and partners are not set here; the caller runs
// renumberTuplets once the events are in place. With code 8 and 3:2 each note lasts 1200 * 2 / 3 =
// 800 ticks.
void addTuplet(TNotationVoice &voice, int count, int code, int left, int right)
{
    for (int i = 0; i < count; ++i) {
        auto *event = new TNotationEvent;
        event->duration = code;
        event->addNote(N::nnA, 5);
        event->tupletBase = code;
        event->tupletLeft = left;
        event->tupletRight = right;
        // The voice is handed a bare new event and nothing here deletes it, so ownership is
        // expected to pass with this call.
        voice.addEvent(event);
    }
}

// Runs the layout with fixed settings, so that tests vary just the time signature, the beam
// grouping and the beam style. The beat grouping is four single beats whatever the time signature.
// The voice's own events are changed in place, and divisions receives one division per event.
void layOut(TNotationVoice &voice, TNotationEventDivisionList &divisions, int timeSig,
            const QList<int> &beamGroups, int beamStyle = 1)
{
    TNotationAccidentalState key;
    initAccidentalState(key, 2, 0);
    TNotationVoiceLayout(voice).layoutEvents(divisions, TClefTypeClass::ctTreble, 0, key,
                                             {1, 1, 1, 1}, beamGroups, timeSig, beamStyle, 2400,
                                             false, false, true, true, false);
}

// With full set the voice writes event elements. The bytes are fetched while the writer still
// exists, so whatever it writes must have reached the buffer by the time write returns.
QByteArray writtenVoice(const TNotationVoice &voice, bool full)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    voice.write(&writer, full, notationMaxMeasureEvents);
    return buffer.data();
}

// Returns an empty string on success and otherwise a message. The XML is taken by value because
// QBuffer works on a non-const array, which has to stay alive while it is read.
QString readVoice(QByteArray xml, TNotationVoice &voice)
{
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    QString name;
    // The reader has to stand on the voice start element before read is called. The separate
    // message keeps a missing element from passing for a successful read.
    if (!reader.readNextStartElement(name) || name != QLatin1String("voice"))
        return QStringLiteral("no voice element");
    return voice.read(&reader);
}

} // namespace

// Qt Test runs initTestCase first and then the tests in the order declared, calling a test once
// for each row added by the slot of the same name ending in _data. The voices are built anew in
// each call, so rows do not influence one another.
class TestNotationVoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyVoiceHasNoTime();
    void tupletEndSnapsToItsSpan_data();
    void tupletEndSnapsToItsSpan();
    void eventIndexAt();
    void loneTupletIsOnlyAndIncomplete();
    void fillWithRests_data();
    void fillWithRests();
    void fillWithGroupRests_data();
    void fillWithGroupRests();
    void queries_data();
    void queries();
    void fillingValues_data();
    void fillingValues();
    void makePercussiveKeepsOneNote();
    void splitAtMovesLaterEvents();
    void moveEventsRenumbersTuplets();
    void setFromMusicEvents();
    void assignCopiesBeams_data();
    void assignCopiesBeams();
    void copyFixedEvents_data();
    void copyFixedEvents();
    void musicStringsRoundTrip();
    void placeValue_data();
    void placeValue();
    void placeValueOverFixedNotesWarns();
    void appendedTupletValuesCloseByTheirRatio();
    void fillRests_data();
    void fillRests();
    void chordEditing_data();
    void chordEditing();
    void beaming_data();
    void beaming();
    void groupNumbers_data();
    void groupNumbers();
    void beamsEqual();
    void tiesIntoTheNextVoice();
    void beamEditingByMouse();
    void clearedBeamsGiveWayToFlags();
    void tripletOfQuartersSplitsIntoTwo();
    void tupletNumberSide_data();
    void tupletNumberSide();
    void compareWith_data();
    void compareWith();
    void startsWithinToleranceMatch();
    void emptyAnswerMarksExpectedEvents();
    void compareHighlightsCounts();
    void elementRoundTrip();
    void elementErrors_data();
    void elementErrors();
    void referenceImages_data();
    void referenceImages();
};

void TestNotationVoice::initTestCase()
{
    // Layout needs the fonts. A failure in initTestCase keeps Qt Test from running the other
    // tests, so they do not fail one by one for the same cause.
    QCOMPARE(initNotationFonts(), QString());
    // The standard groupings of the time signatures.
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

// With no events the end is tick 0, and no event lies even at tick 0, so the lookup gives -1.
void TestNotationVoice::emptyVoiceHasNoTime()
{
    TNotationVoice voice;
    QCOMPARE(voice.computeOffsets(), 0);
    QCOMPARE(voice.endTick(), 0);
    QCOMPARE(voice.eventIndexAt(0), -1);
}

void TestNotationVoice::tupletEndSnapsToItsSpan_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("end");
    QTest::newRow("triplet eighths") << 3 << 8 << 3 << 2 << 2400;
    // A member lasts 300 * 4 / 7 = 171.43 ticks. Seven members rounded down would end at 7 * 171 =
    // 1197, so the expected 1200 has to come from the span of four thirty-seconds and not from
    // adding up rounded lengths.
    QTest::newRow("septuplet thirty-seconds, rounded down") << 7 << 32 << 7 << 4 << 1200;
}

void TestNotationVoice::tupletEndSnapsToItsSpan()
{
    QFETCH(int, count);
    QFETCH(int, code);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, end);
    TNotationVoice voice;
    addTuplet(voice, count, code, left, right);
    // setMusicString replaces what the voice holds, so the second addTuplet starts from an empty
    // voice and the rest below begins after one tuplet, not two.
    voice.setMusicString(QString(), 0);
    addTuplet(voice, count, code, left, right);
    auto *after = new TNotationEvent;
    after->duration = 4;
    after->rest = true;
    voice.addEvent(after);
    // Runs after the last addEvent, since it assigns positions from the events present at that
    // moment.
    voice.renumberTuplets();
    QVERIFY(voice.hasCompleteTuplets());
    QCOMPARE(voice.computeOffsets(), end + 2400);
    QCOMPARE(after->offset, end);
}

void TestNotationVoice::eventIndexAt()
{
    TNotationVoice voice;
    voice.setMusicString(QStringLiteral("O4 L4 C L2 D L4 E"), 0);
    voice.computeOffsets();
    QCOMPARE(voice.eventIndexAt(0), 0);
    // C covers 0 to 2399, D 2400 to 7199 and E 7200 to 9599. An event owns its first tick but not
    // its end, so 7200 is already E and 9600 belongs to no event.
    QCOMPARE(voice.eventIndexAt(7199), 1);
    QCOMPARE(voice.eventIndexAt(7200), 2);
    QCOMPARE(voice.eventIndexAt(9600), -1);
    QCOMPARE(voice.endTick(), 9600);
}

void TestNotationVoice::loneTupletIsOnlyAndIncomplete()
{
    TNotationVoice voice;
    addTuplet(voice, 1, 8, 3, 2);
    voice.setMusicString(QString(), 0);
    addTuplet(voice, 1, 8, 3, 2);
    auto *plain = new TNotationEvent;
    plain->duration = 4;
    plain->addNote(N::nnC, 5);
    voice.addEvent(plain);
    voice.renumberTuplets();
    // One eighth of a 3:2 tuplet is both the first and the last of its group, hence Only, and
    // covers 800 of the 2400 ticks the tuplet needs. It still gets a number.
    QCOMPARE(voice.event(0)->tupletPosition, int(TDuration::Only));
    QCOMPARE(voice.event(0)->tupletNumber, 1);
    QVERIFY(!voice.hasCompleteTuplets());
    // Although full is false, the incomplete tuplet leads to event elements, whereas
    // elementRoundTrip gets none for a voice without tuplets.
    const QByteArray xml = writtenVoice(voice, false);
    QVERIFY2(!xml.contains("midiplay"), xml.constData());
    QVERIFY2(xml.contains("<event"), xml.constData());
}

void TestNotationVoice::fillWithRests_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("rhythm");
    QTest::addColumn<QList<int>>("beats");
    QTest::addColumn<int>("length");
    QTest::newRow("a whole bar") << 9600 << 1 << "1r" << QList<int>{1} << 9600;
    // 3600 ticks are a quarter, 2400, and an eighth, 1200. The fill starts with the given code and
    // turns to smaller values for what is left.
    QTest::newRow("a quarter and an eighth") << 3600 << 4 << "4r 8r" << QList<int>{1, 2}
                                             << 3600;
    QTest::newRow("halves of a breve") << 14400 << 2 << "2r 2r 2r" << QList<int>{1, 2, 3}
                                       << 14400;
    // 2400 + 600 + 300 = 3300. The sixteenth starts at 2400 and the thirty-second at 3000; both
    // lie inside the second quarter, so both carry beat 2.
    QTest::newRow("down to thirty-seconds") << 3300 << 4 << "4r 16r 32r" << QList<int>{1, 2, 2}
                                            << 3300;
    // After 3600 ticks 100 remain, less than the 300 of a thirty-second. They are dropped, so the
    // voice ends up shorter than asked.
    QTest::newRow("less than a thirty-second left over") << 3700 << 4 << "4r 8r"
                                                         << QList<int>{1, 2} << 3600;
    QTest::newRow("no value: no rests") << 9600 << 0 << "" << QList<int>{} << 0;
    QTest::newRow("nothing to fill") << 0 << 4 << "" << QList<int>{} << 0;
}

void TestNotationVoice::fillWithRests()
{
    QFETCH(int, ticks);
    QFETCH(int, code);
    QFETCH(QString, rhythm);
    QFETCH(QList<int>, beats);
    QFETCH(int, length);
    TNotationVoice voice;
    // Old notes and a stem direction are set first, to show that the fill discards the notes but
    // passes the voice's direction on to the new rests.
    voice.setMusicString(QStringLiteral("L4 CDE"), 0);
    voice.stemDirection = down;
    voice.fillWithRests(ticks, code);
    QCOMPARE(rhythmOf(voice), rhythm);
    for (int i = 0; i < beats.size(); ++i) {
        QCOMPARE(voice.event(i)->beatNumber, beats.at(i));
        QCOMPARE(voice.event(i)->voiceStemDirection, down);
    }
    QCOMPARE(voice.computeOffsets(), length);
}

void TestNotationVoice::fillWithGroupRests_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<int>("unitCode");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QString>("rhythm");
    QTest::addColumn<QList<int>>("beats");
    // Groups of 3, 3 and 2 eighths last 3600, 3600 and 2400 ticks. The beat is the number of a
    // group's first unit, counted from 1 in units of unitCode: 1, then 1 + 3 = 4, then 4 + 3 = 7.
    QTest::newRow("3+3+2 eighths") << 8 << "3,3,2" << 8 << 8 << "4.r 4.r 4r"
                                   << QList<int>{1, 4, 7};
    // A grouping shorter than the bar is repeated until the units are used up: 2 + 2 + 2 quarters.
    QTest::newRow("cycled over the bar") << 6 << "2" << 4 << 8 << "2r 2r 2r"
                                         << QList<int>{1, 3, 5};
    // Five sixteenths are 3000 ticks, which no single value gives, dotted or not. The group is not
    // split into several rests.
    QTest::newRow("a size no value expresses stays a whole") << 4 << "5" << 16 << 8 << "1r"
                                                             << QList<int>{1};
    QTest::newRow("empty: the standard 2+2 of 4/4") << 4 << "" << 4 << 8 << "2r 2r"
                                                    << QList<int>{1, 3};
    QTest::newRow("unreadable: the standard grouping") << 4 << "two" << 4 << 8 << "2r 2r"
                                                       << QList<int>{1, 3};
    // A group of 0 units would never advance through the bar, so a list that has one is discarded
    // as a whole, the valid 2 included.
    QTest::newRow("a zero group: the standard grouping") << 4 << "2,0" << 4 << 8 << "2r 2r"
                                                         << QList<int>{1, 3};
    QTest::newRow("empty in 3/4: one rest a beat") << 3 << "" << 4 << 7 << "4r 4r 4r"
                                                   << QList<int>{1, 2, 3};
    QTest::newRow("empty in 6/8: 3+3") << 6 << "" << 8 << 20 << "4.r 4.r" << QList<int>{1, 4};
    QTest::newRow("no units") << 0 << "2,2" << 4 << 8 << "" << QList<int>{};
}

void TestNotationVoice::fillWithGroupRests()
{
    QFETCH(int, units);
    QFETCH(QString, grouping);
    QFETCH(int, unitCode);
    QFETCH(int, timeSig);
    QFETCH(QString, rhythm);
    QFETCH(QList<int>, beats);
    TNotationVoice voice;
    // The standard groupings are looked up by the voice's own time signature, so it has to be set
    // before the fill.
    voice.timeSigType = timeSig;
    voice.setMusicString(QStringLiteral("L4 CDE"), 0);
    voice.fillWithGroupRests(units, grouping, unitCode);
    QCOMPARE(rhythmOf(voice), rhythm);
    QList<int> beatNumbers;
    for (int i = 0; i < voice.eventCount(); ++i)
        beatNumbers << voice.event(i)->beatNumber;
    QCOMPARE(beatNumbers, beats);
    QList<int> expectedOffsets;
    // Beat numbers and offsets must agree: beat 4 in eighths starts at (4 - 1) * 1200 = 3600
    // ticks.
    for (int beat : beats)
        expectedOffsets << (beat - 1) * durationLength(unitCode, 0, 9600).length;
    QCOMPARE(offsetsOf(voice), expectedOffsets);
}

void TestNotationVoice::queries_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<bool>("mixedEditable");
    QTest::addColumn<int>("firstChord");
    QTest::addColumn<int>("editableNotes");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("restTicks");
    // The second event is made fixed in every row that has one.
    QTest::newRow("empty") << "" << false << -1 << 0 << 0 << 0;
    QTest::newRow("one event") << "L4 C" << false << -1 << 1 << 2400 << 0;
    // L0 notes join the next note that has a length, so E, G and B form one chord at index 1. Made
    // fixed, it counts neither as a chord to edit nor towards the editable notes, which leaves the
    // single C.
    QTest::newRow("a fixed chord is no chord to edit")
        << "L4 C L0 EG L4 B L8 R" << true << -1 << 1 << 1200 << 1200;
    // Here the eighth rest at index 1 is the fixed event. The chord at index 2 stays editable,
    // which gives 1 + 3 = 4 editable notes.
    QTest::newRow("an editable chord") << "L4 C L8 R L0 EG L2 B" << true << 2 << 4 << 1200
                                       << 1200;
    // One half rest is fixed and the other is not, so the voice is mixed although it has no notes.
    // Fixed rests count as rest time too: 4800 + 4800 = 9600.
    QTest::newRow("rests only") << "L2 RR" << true << -1 << 0 << 4800 << 9600;
}

void TestNotationVoice::queries()
{
    QFETCH(QString, music);
    QFETCH(bool, mixedEditable);
    QFETCH(int, firstChord);
    QFETCH(int, editableNotes);
    QFETCH(int, shortest);
    QFETCH(int, restTicks);
    TNotationVoice voice;
    voice.setMusicString(QStringLiteral("O4 ") + music, 0);
    if (voice.eventCount() > 1) {
        // An event and its notes have separate editable flags, and both are cleared here.
        voice.event(1)->editable = false;
        voice.event(1)->setNotesEditable(false);
    }
    QCOMPARE(voice.hasMixedEditable(), mixedEditable);
    QCOMPARE(voice.firstChordIndex(), firstChord);
    QCOMPARE(voice.editableNoteCount(), editableNotes);
    QCOMPARE(voice.shortestEventTicks(), shortest);
    QCOMPARE(voice.restTicks(), restTicks);
    voice.setAllEditable(true);
    QVERIFY(!voice.hasMixedEditable());
    // With these arguments the call leaves some events editable and others not as soon as there
    // are two or more; a single event cannot be mixed.
    voice.setEditable(false, true);
    QCOMPARE(voice.hasMixedEditable(), voice.eventCount() > 1);
}

void TestNotationVoice::fillingValues_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("dots");
    QTest::addColumn<bool>("fills");
    QTest::addColumn<int>("next");
    // Voice: eighth, eighth, dotted quarter, triplet of eighths.
    QTest::newRow("two eighths make a quarter") << 0 << 5 << 4 << 0 << true << 2;
    // From index 1 on, 1200 + 3600 = 4800 is exactly a half, and next is the index after the last
    // event used.
    QTest::newRow("an eighth and a dotted quarter make a half") << 1 << 5 << 2 << 0 << true << 3;
    // The eighth leaves 1200 ticks open and the dotted quarter brings 3600. The sum passes 2400,
    // so the value is not filled, yet next still moves past the event that overshot.
    QTest::newRow("a quarter overshot") << 1 << 5 << 4 << 0 << false << 3;
    // Index 0 gives 1200 of the 2400 ticks and the search may go no further, so next is 1 with the
    // value unfilled.
    QTest::newRow("the last index bounds the search") << 0 << 0 << 4 << 0 << false << 1;
    QTest::newRow("a triplet of eighths is a quarter") << 3 << 5 << 4 << 0 << true << 6;
    // The voice has indices 0 to 5. Starting at 6 finds nothing and leaves next at the start
    // index.
    QTest::newRow("past the end") << 6 << 9 << 4 << 0 << false << 6;
}

void TestNotationVoice::fillingValues()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, code);
    QFETCH(int, dots);
    QFETCH(bool, fills);
    QFETCH(int, next);
    TNotationVoice voice;
    voice.setMusicString(QStringLiteral("O4 L8 CD L4 E."), 0);
    addTuplet(voice, 3, 8, 3, 2);
    voice.renumberTuplets();
    int after = -1;
    QCOMPARE(voice.eventsFillValue(from, to, code, dots, after), fills);
    QCOMPARE(after, next);
    // Asking in ticks must agree with asking by value, in the result and in the next index.
    QCOMPARE(voice.eventsFillTicks(from, to, durationLength(code, dots, 9600).length, after),
             fills);
    QCOMPARE(after, next);
    // A plain value is one event that has this length by itself, as the dotted quarter at index 2
    // has. The eighth at index 3 is a tuplet member and does not qualify, and a start beyond the
    // last index, 2 against 1, is refused.
    QVERIFY(voice.isPlainValueAt(2, 5, 4, 1, after));
    QCOMPARE(after, 3);
    QVERIFY(!voice.isPlainValueAt(3, 5, 8, 0, after));
    QVERIFY(!voice.isPlainValueAt(2, 1, 4, 1, after));
}

void TestNotationVoice::makePercussiveKeepsOneNote()
{
    TNotationVoice voice;
    voice.setMusicString(QStringLiteral("O4 L0 CE L4 G R"), up);
    QCOMPARE(voice.event(0)->noteCount(), 3);
    // C, E and G share the first event. The one note left is C, moved from the written octave 4 to
    // 5; the event's stem direction, given as up, is cleared to 0, and the rest stays a rest.
    voice.makePercussive();
    QVERIFY(voice.percussive);
    QCOMPARE(voice.event(0)->noteCount(), 1);
    QCOMPARE(voice.event(0)->firstNoteName(), TNoteName(N::nnC));
    QCOMPARE(voice.event(0)->firstNoteOctave(), 5);
    QCOMPARE(voice.event(0)->clefType, TClefTypeClass::ctPercussion);
    QCOMPARE(voice.event(0)->voiceStemDirection, 0);
    QVERIFY(voice.event(1)->isEmptyOrRest());
}

void TestNotationVoice::splitAtMovesLaterEvents()
{
    TNotationVoice voice;
    voice.stemDirection = down;
    voice.setMusicString(QStringLiteral("O4 L4 C L2 D L4 E"), down);
    voice.computeOffsets();
    // Tick 3600 lies inside D, which runs from 2400 to 7200. The event that spans the split stays
    // in the first voice and E alone moves; the tail counts its offsets from 0 again.
    const std::unique_ptr<TNotationVoice> tail = voice.splitAt(3600, false);
    QCOMPARE(voice.eventCount(), 2);
    QCOMPARE(rhythmOf(*tail), QStringLiteral("4"));
    QCOMPARE(tail->stemDirection, down);
    QCOMPARE(tail->event(0)->offset, 0);
}

void TestNotationVoice::moveEventsRenumbersTuplets()
{
    TNotationVoice voice;
    voice.setMusicString(QStringLiteral("O4 L4 C"), 0);
    addTuplet(voice, 3, 8, 3, 2);
    voice.renumberTuplets();
    // The move below is given in ticks, so the offsets must be up to date. The triplet members
    // start at 2400, 3200 and 4000, which makes 3200 the start of the second.
    voice.computeOffsets();
    TNotationVoice target;
    target.setMusicString(QStringLiteral("O4 L2 D"), 0);
    // From the second triplet member on: the tuplet is cut in two; the
    // moved part still ends at the end of a whole tuplet's span.
    QCOMPARE(voice.moveEventsTo(target, 3200, true), 4800 + 2400);
    // Each part is renumbered on its own: the member left behind becomes Only and the two moved
    // ones become Start and End. The half note's 4800 ticks plus a full span of 2400 give the 7200
    // returned, although two members last just 1600.
    QCOMPARE(rhythmOf(voice), QStringLiteral("4 8O"));
    QCOMPARE(rhythmOf(target), QStringLiteral("2 8S 8E"));
    QVERIFY(!voice.hasCompleteTuplets());
    // The number restarts at 1 in the target, and the partner pointer leads to an event of the
    // target, not back into the source.
    QCOMPARE(target.event(1)->tupletNumber, 1);
    QCOMPARE(target.event(1)->tupletPartner, target.event(2));
}

void TestNotationVoice::setFromMusicEvents()
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, QStringLiteral("O4 L4 C L0 EG L2 B L8 R L4 D"), true);
    TMidiPlayNote marker;
    marker.callBack = true;
    // Chord notes are separate entries in the list, so the marker lands between E and G. It must
    // not split the chord: entries 1 to 4, which are E, the marker, G and B, give one event of
    // three notes, and the next index is 5.
    notes.insert(2, marker);
    TNotationVoice voice;
    // Only the chord: the range starts inside the list.
    const int next = voice.setFromMusicEvents(notes, 1, 4, up);
    QCOMPARE(next, 5);
    QCOMPARE(voice.stemDirection, up);
    QCOMPARE(rhythmOf(voice), QStringLiteral("2"));
    QCOMPARE(voice.event(0)->noteCount(), 3);
    QCOMPARE(voice.event(0)->voiceStemDirection, up);
    // The rest of the list is appended.
    QCOMPARE(voice.setFromMusicEvents(notes, next, notes.size() - 1, down), notes.size());
    // The second call adds to the events already there instead of replacing them, and the
    // direction it was given reaches the added quarter.
    QCOMPARE(rhythmOf(voice), QStringLiteral("2 8r 4"));
    QCOMPARE(voice.event(2)->voiceStemDirection, down);
}

void TestNotationVoice::assignCopiesBeams_data()
{
    QTest::addColumn<bool>("keepBeamLinks");
    QTest::newRow("beams relinked to the copies") << false;
    QTest::newRow("beam links kept") << true;
}

void TestNotationVoice::assignCopiesBeams()
{
    QFETCH(bool, keepBeamLinks);
    TNotationVoice voice;
    voice.eventColour = Qt::darkGreen;
    voice.setMusicString(QStringLiteral("O5 L8 CDEF L2 G"), up);
    TNotationEventDivisionList divisions;
    // Four eighths by 4+4 get one beam, so event 1 has a neighbour on either side and event 0 has
    // none on its left.
    layOut(voice, divisions, 8, {4, 4});
    voice.percussive = true;
    // A colour other than the normal one, so that the copy is checked for more than styles and
    // links.
    voice.event(1)->beams[TNotationEvent::RightSide][0].colour = TNotationEvent::HighlightBeam;
    const std::unique_ptr<TNotationVoice> copy =
        TNotationVoice::createCopy(voice, true, false, keepBeamLinks);
    QCOMPARE(copy->eventColour, QColor(Qt::darkGreen));
    QVERIFY(copy->percussive);
    QCOMPARE(copy->stemDirection, up);
    QCOMPARE(rhythmOf(*copy), rhythmOf(voice));
    QVERIFY(copy->event(0) != voice.event(0));
    const TNotationEvent::Beam &joined = copy->event(1)->beams[TNotationEvent::RightSide][0];
    // The checks below need neighbours that point into the copy, which is not asked for when the
    // links are kept.
    if (keepBeamLinks)
        return;
    QCOMPARE(beamsOf(*copy), beamsOf(voice));
    // A neighbour is a pointer to another event. Relinked, it has to lead to the copy's own event
    // 2, not to the source's.
    QCOMPARE(joined.neighbour, copy->event(2));
    QCOMPARE(joined.colour, int(TNotationEvent::HighlightBeam));
    QCOMPARE(copy->event(0)->beams[TNotationEvent::LeftSide][0].neighbour,
             static_cast<TNotationEvent *>(nullptr));
    // With the second argument false the settings are taken over and the events are left behind.
    const std::unique_ptr<TNotationVoice> settingsOnly =
        TNotationVoice::createCopy(voice, false, false, false);
    QCOMPARE(settingsOnly->eventCount(), 0);
    QCOMPARE(settingsOnly->stemDirection, up);
}

void TestNotationVoice::copyFixedEvents_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QList<int>>("fixed");
    QTest::addColumn<bool>("includeEditable");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("rhythm");
    QTest::addColumn<QString>("pitches");
    // The gap between C and F runs from 2400 to 7200. It becomes two quarter rests and not one
    // half rest, because the request's beat unit of 4 cuts it at 4800.
    QTest::newRow("the fixed first and last notes into a bar of rest")
        << "L4 CDEF" << QList<int>{0, 3} << false << "L1 R" << "4 4r 4r 4" << "C4 - - F4";
    QTest::newRow("a fixed note splits a rest, cut at the beats")
        << "L4 CDEF" << QList<int>{2} << false << "L1 R" << "4r 4r 4 4r" << "- - E4 -";
    // With editable events included, C and E are copied as well as D, the one event marked as
    // fixed.
    QTest::newRow("every event, editable ones too")
        << "L2 C L4 DE" << QList<int>{1} << true << "L1 R" << "2 4 4" << "C4 D4 E4";
}

void TestNotationVoice::copyFixedEvents()
{
    QFETCH(QString, source);
    QFETCH(QList<int>, fixed);
    QFETCH(bool, includeEditable);
    QFETCH(QString, target);
    QFETCH(QString, rhythm);
    QFETCH(QString, pitches);
    TNotationVoice from;
    from.setMusicString(QStringLiteral("O4 ") + source, 0);
    from.setAllEditable(true);
    for (int i : fixed)
        from.event(i)->editable = false;
    // Copied events land at the tick they have in the source, so the offsets are computed first.
    from.computeOffsets();
    TNotationVoice into;
    into.setMusicString(QStringLiteral("O4 ") + target, 0);
    TNotationEditRequest request;
    request.barLength = 9600;
    request.beatUnit = 4;
    QVERIFY(from.copyFixedEvents(request, into, includeEditable));
    QCOMPARE(rhythmOf(into), rhythm);
    QStringList names;
    for (int i = 0; i < into.eventCount(); ++i) {
        const TNotationEvent *event = into.event(i);
        names << (event->isEmptyOrRest()
                      ? QStringLiteral("-")
                      : noteNameCode(event->firstNoteName()) + QString::number(event->firstNoteOctave()));
        // Copied events are fixed.
        QCOMPARE(event->editable, event->isEmptyOrRest());
    }
    QCOMPARE(names.join(QLatin1Char(' ')), pitches);
    // Copied events take the place of rest time instead of pushing it back, so the bar keeps its
    // 9600 ticks.
    QCOMPARE(into.computeOffsets(), 9600);
}

void TestNotationVoice::musicStringsRoundTrip()
{
    TNotationVoice voice;
    voice.setMusicString(QStringLiteral("O4 L4 C. L8 D# L0 EG L2 B R"), up);
    // E and G have no length of their own and join the half note B, so five notes and a rest make
    // four events.
    QCOMPARE(rhythmOf(voice), QStringLiteral("4. 8 2 2r"));
    QCOMPARE(voice.event(2)->noteCount(), 3);
    TNotationVoice copy;
    copy.setMusicString(voice.musicString(), up);
    QCOMPARE(copy.musicString(), voice.musicString());
    QCOMPARE(rhythmOf(copy), rhythmOf(voice));
    QList<TMidiPlayNote> padded;
    voice.computeOffsets();
    // The voice lasts 3600 + 1200 + 4800 + 4800 = 14400 ticks. Asked for 2400 more, the list ends
    // in an added quarter rest; its duration tells it from the voice's own closing half rest.
    voice.musicEventsPadded(padded, 14400 + 2400);
    QCOMPARE(padded.last().rest, true);
    QCOMPARE(padded.last().duration, 4);
}

void TestNotationVoice::placeValue_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("dots");
    QTest::addColumn<bool>("rest");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("tuplet");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("rhythm");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("warnings");
    const int check = TNotationEditRequest::CheckBarLength;
    const int split = TNotationEditRequest::SplitSubsequent;
    // The value would last 300 + 150 = 450 ticks, off the grid of thirty-seconds.
    QTest::newRow("a dotted thirty-second is refused")
        << "L4 CDEF" << 0 << 32 << 1 << false << 0 << 0 << false << "4 4 4 4" << 9600 << 0;
    // The new note uses 600 + 300 = 900 ticks of the first quarter and 1500 remain: a
    // thirty-second rest up to 1200, then an eighth rest up to the next beat.
    QTest::newRow("a dotted sixteenth is taken")
        << "L4 CDEF" << 0 << 16 << 1 << false << 0 << 0 << true << "16. 32r 8r 4 4 4" << 9600
        << 0;
    // The last quarter starts at 7200, and 7200 + 4800 = 12000 passes the bar's 9600.
    // CheckBarLength makes that a refusal with one warning.
    QTest::newRow("a half on the last quarter is too long for the bar")
        << "L4 CDEF" << 3 << 2 << 0 << false << check << 0 << false << "4 4 4 4" << 9600 << 1;
    QTest::newRow("without the bar check it runs over the bar")
        << "L4 CDEF" << 3 << 2 << 0 << false << 0 << 0 << true << "4 4 4 2" << 12000 << 0;
    // The dotted half's 7200 ticks lose 2400 to the new note. The remaining 4800 become two
    // quarter rests, cut at the beat, and D keeps its place at 7200.
    QTest::newRow("a quarter over a dotted half leaves quarter rests")
        << "L2 C. L4 D" << 0 << 4 << 0 << false << 0 << 0 << true << "4 4r 4r 4" << 9600 << 0;
    // The new value covers 0 to 3600 and so the first half of the next quarter, 2400 to 4800.
    // SplitSubsequent keeps the other half as an eighth note; without the option, in the next row,
    // the quarter goes and an eighth rest takes those 1200 ticks.
    QTest::newRow("a dotted quarter shortens the next quarter")
        << "L4 CD L2 E" << 0 << 4 << 1 << false << split << 0 << true << "4. 8 2" << 9600 << 0;
    QTest::newRow("without the split the next quarter goes")
        << "L4 CD L2 E" << 0 << 4 << 1 << false << 0 << 0 << true << "4. 8r 2" << 9600 << 0;
    // The quarter rest's 2400 ticks hold the whole triplet, so two triplet rests complete it at
    // once and nothing after it moves.
    QTest::newRow("a triplet eighth on a quarter rest")
        << "L4 R L2 C." << 0 << 8 << 0 << false << 0 << 3 << true << "8S 8rM 8rE 2." << 9600
        << 0;
    QTest::newRow("a quarter into a bar of rest")
        << "L1 R" << 0 << 4 << 0 << false << check << 0 << true << "4 4r 4r 4r" << 9600 << 0;
    // Index 0 equals the event count of an empty voice, which means append.
    QTest::newRow("a rest appended to an empty voice")
        << "" << 0 << 2 << 0 << true << 0 << 0 << true << "2r" << 4800 << 0;
}

void TestNotationVoice::placeValue()
{
    QFETCH(QString, music);
    QFETCH(int, index);
    QFETCH(int, duration);
    QFETCH(int, dots);
    QFETCH(bool, rest);
    QFETCH(int, options);
    QFETCH(int, tuplet);
    QFETCH(bool, accepted);
    QFETCH(QString, rhythm);
    QFETCH(int, end);
    QFETCH(int, warnings);
    // Warnings need a parent: a request without one (a load re-fitting
    // its measures) is refused quietly.
    QWidget window;
    // The cast gives both items of the braced list one type; with a bare nullptr the compiler
    // could not deduce the element type.
    for (QWidget *parent : {static_cast<QWidget *>(nullptr), &window}) {
        // A recorder for each pass keeps the messages of one out of the other's count.
        TMessageBoxRecorder boxes;
        TNotationVoice voice;
        voice.setMusicString(QStringLiteral("O4 ") + music, 0);
        TNotationEditRequest request;
        request.parent = parent;
        request.index = index;
        request.duration = duration;
        request.dots = dots;
        request.rest = rest;
        request.noteName = N::nnG;
        request.octave = 4;
        request.options = options;
        request.barLength = 9600;
        request.beatUnit = 4;
        // The value itself is the tuplet's base, and the rows give the number of notes in the time
        // of 2.
        if (tuplet > 0) {
            request.tupletBase = duration;
            request.tupletLeft = tuplet;
            request.tupletRight = 2;
        }
        QCOMPARE(voice.placeValue(request), accepted);
        // Rhythm and end are compared for refused rows too, since a refusal must leave the voice
        // unchanged.
        QCOMPARE(rhythmOf(voice), rhythm);
        QCOMPARE(voice.computeOffsets(), end);
        QCOMPARE(boxes.count(), parent ? warnings : 0);
        if (parent && warnings > 0) {
            QCOMPARE(boxes.last().caption, QStringLiteral("Notation editor"));
            QCOMPARE(boxes.last().text,
                     QStringLiteral("The selected rhythmic value will not fit in the bar at "
                                    "this position.\nThe bar may have been shortened due to "
                                    "anacrusis."));
            QCOMPARE(boxes.last().parent.data(), parent);
        }
    }
}

void TestNotationVoice::appendedTupletValuesCloseByTheirRatio()
{
    TNotationVoice voice;
    TNotationEditRequest request;
    request.duration = 8;
    request.noteName = N::nnA;
    request.tupletBase = 8;
    request.tupletLeft = 3;
    request.tupletRight = 2;
    // The tuplet grows by one member per pass, and its positions are assigned anew each time. A
    // lone member is Only, two are Start and End, and the third turns the one before it into
    // Middle and completes 3 * 800 = 2400 ticks.
    const QStringList rhythms{"8O", "8S 8E", "8S 8M 8E"};
    for (const QString &rhythm : rhythms) {
        request.index = voice.eventCount();
        QVERIFY(voice.placeValue(request));
        QCOMPARE(rhythmOf(voice), rhythm);
    }
    QVERIFY(voice.hasCompleteTuplets());
    // The start's partner has to follow the end, which moved from event 1 to event 2 with the last
    // append.
    QCOMPARE(voice.event(0)->tupletPartner, voice.event(2));
    QCOMPARE(offsetsOf(voice), (QList<int>{0, 800, 1600}));
    QCOMPARE(voice.computeOffsets(), 2400);
    // The next append starts a new tuplet, numbered after the first.
    request.index = voice.eventCount();
    QVERIFY(voice.placeValue(request));
    QCOMPARE(voice.event(3)->tupletPosition, int(TDuration::Only));
    QCOMPARE(voice.event(3)->tupletNumber, 2);
}

void TestNotationVoice::fillRests_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("upTo");
    QTest::addColumn<int>("beatUnit");
    QTest::addColumn<bool>("inTuplet");
    QTest::addColumn<QString>("rhythm");
    QTest::newRow("cut at the beat") << 0 << 3600 << 4 << false << "4r 8r";
    // A rest starts where its own length divides the position: a thirty-second from 300 to 600, a
    // sixteenth to 1200, an eighth to 2400. An eighth placed first would run from 300 to 1500,
    // across that grid.
    QTest::newRow("each rest on its own grid") << 300 << 2400 << 4 << false << "32r 16r 8r";
    QTest::newRow("half a beat to a beat and a half") << 1200 << 6000 << 4 << false
                                                      << "8r 4r 8r";
    // 100 is no multiple of 300, so no grid fits. Rests of 1200, 600 and 300 reach 2200, and the
    // last 200 ticks stay empty.
    QTest::newRow("off every grid: the longest that fits, the rest a gap")
        << 100 << 2400 << 4 << false << "8r 16r 32r";
    QTest::newRow("less than a thirty-second is a gap") << 0 << 250 << 4 << false << "";
    // With beat unit 0 the 7200 ticks take the longest undotted values that fit, 4800 and 2400,
    // with no cut at the quarters.
    QTest::newRow("without a unit the rests are not cut") << 0 << 7200 << 0 << false << "2r 4r";
    QTest::newRow("inside a triplet of eighths") << 1200 << 3600 << 4 << true << "8rM 8rE";
}

void TestNotationVoice::fillRests()
{
    QFETCH(int, position);
    QFETCH(int, upTo);
    QFETCH(int, beatUnit);
    QFETCH(bool, inTuplet);
    QFETCH(QString, rhythm);
    TNotationVoice voice;
    TNotationEditRequest request;
    request.index = 0;
    request.beatUnit = beatUnit;
    if (inTuplet) {
        request.tupletBase = 8;
        request.tupletLeft = 3;
        request.tupletRight = 2;
    }
    // The call advances both the position and the request's index. The position ends at upTo even
    // over a gap, and the index ends behind the last rest added, ready for the next insertion.
    voice.fillRests(request, upTo, position, inTuplet, 3600);
    QCOMPARE(rhythmOf(voice), rhythm);
    QCOMPARE(position, upTo);
    QCOMPARE(request.index, voice.eventCount());
}

void TestNotationVoice::placeValueOverFixedNotesWarns()
{
    QWidget window;
    for (QWidget *parent : {static_cast<QWidget *>(nullptr), &window}) {
        TMessageBoxRecorder boxes;
        TNotationVoice voice;
        voice.setMusicString(QStringLiteral("O4 L4 CDEF"), 0);
        // The half note placed below would cover 0 to 4800 and with it D at index 1. As D is
        // fixed, the whole edit is refused and C stays as well.
        voice.event(1)->editable = false;
        TNotationEditRequest request;
        request.parent = parent;
        request.index = 0;
        request.duration = 2;
        request.noteName = N::nnG;
        request.barLength = 9600;
        QVERIFY(!voice.placeValue(request));
        QCOMPARE(rhythmOf(voice), QStringLiteral("4 4 4 4"));
        QCOMPARE(voice.event(0)->firstNoteName(), TNoteName(N::nnC));
        QCOMPARE(boxes.count(), parent ? 1 : 0);
        // Just the closing sentence is compared, so the text before it is not part of this test.
        if (parent)
            QVERIFY(boxes.last().text.endsWith(
                QStringLiteral("\nThe bar has fixed notes that cannot be overwritten.")));
    }
}

void TestNotationVoice::chordEditing_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<int>("noteName");
    QTest::addColumn<bool>("chordEdit");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("events");
    QTest::addColumn<QStringList>("firstNotes");
    const int remove = TNotationEditRequest::AllowDelete;
    const int base = TNotationEditRequest::ChordBaseNotes;
    // The name equals that of the event's note, so AllowDelete turns the placing into a removal:
    // three events become two and D comes first.
    QTest::newRow("the same note with delete removes the event")
        << "L4 CD L2 E" << int(N::nnC) << false << remove << 2 << QStringList{"D"};
    // E already belongs to the chord C E G, so chord editing takes it out and keeps the event with
    // the other two.
    QTest::newRow("chord editing removes one note of three")
        << "L0 CE L4 G L2 R" << int(N::nnE) << true << 0 << 2 << QStringList{"C", "G"};
    QTest::newRow("chord editing adds a missing note")
        << "L4 C L2 R." << int(N::nnE) << true << 0 << 2 << QStringList{"C", "E"};
    // F and F sharp share a base note. With ChordBaseNotes the F is replaced, where a plain
    // addition would give four notes.
    QTest::newRow("base notes change F to F sharp")
        << "L0 DF L4 A L2 R." << int(N::nnFsh) << true << base << 2
        << QStringList{"A", "D", "F#"};
}

void TestNotationVoice::chordEditing()
{
    QFETCH(QString, music);
    QFETCH(int, noteName);
    QFETCH(bool, chordEdit);
    QFETCH(int, options);
    QFETCH(int, events);
    QFETCH(QStringList, firstNotes);
    TNotationVoice voice;
    voice.setMusicString(QStringLiteral("O4 ") + music, 0);
    TNotationEditRequest request;
    // Duration and octave match the edited event in each row, so the edits differ just by note
    // name, mode and options.
    request.duration = 4;
    request.noteName = static_cast<TNoteName>(noteName);
    request.octave = 4;
    request.chordEdit = chordEdit;
    request.options = options;
    request.barLength = 9600;
    QVERIFY(voice.placeValue(request));
    QCOMPARE(voice.eventCount(), events);
    QStringList names;
    const TNotationEvent *first = voice.event(0);
    for (int i = 0; i < first->noteCount(); ++i)
        names << noteNameCode(first->note(i)->noteName);
    // Sorted, so that the order of the notes within the event does not matter.
    names.sort();
    QCOMPARE(names, firstNotes);
}

void TestNotationVoice::beaming_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QList<int>>("grouping");
    QTest::addColumn<QString>("beams");
    QTest::newRow("four eighths in 4/4 by 4+4 make one beam")
        << "L8 CDEF L2 G" << 8 << QList<int>{4, 4}
        << "...|f.. f..|f.. f..|f.. f..|... ...|...";
    // With a quarter following, the group of six eighths is beamed by beats, in pairs of 2400
    // ticks. The next row has nothing but eighths and gets one beam over all six.
    QTest::newRow("four eighths in 3/4 by 6 go in pairs")
        << "L8 CDEF L4 G" << 7 << QList<int>{6} << "...|f.. f..|... ...|f.. f..|... ...|...";
    QTest::newRow("six eighths in 3/4 by 6 make one beam")
        << "L8 CDEFGA" << 7 << QList<int>{6}
        << "...|f.. f..|f.. f..|f.. f..|f.. f..|f.. f..|...";
    // The rest at 1200 leaves C with nothing to join, while D and E still pair up from 2400 on.
    QTest::newRow("an eighth rest breaks the beam")
        << "L8 CRDE L2 G" << 8 << QList<int>{4, 4} << "...|... ...|... ...|f.. f..|... ...|...";
    // C, the rest and D fill the first quarter, 1200 + 600 + 600, and the beam runs over the rest.
    // It stops at 2400 although the group of four eighths goes on to 4800. D has no sixteenth note
    // beside it, so its second level is broken.
    QTest::newRow("a sixteenth rest keeps the beam to its beat")
        << "L8 C L16 RD L8 EF L4 R" << 8 << QList<int>{4, 4}
        << "...|f.. f..|f.. fb.|... ...|f.. f..|... ...|...";
    // The first level joins all three notes, the second just the two sixteenths.
    QTest::newRow("eighth and two sixteenths")
        << "L8 C L16 DE L4 F L2 G" << 8 << QList<int>{2, 2, 2, 2}
        << "...|f.. f..|ff. ff.|... ...|... ...|...";
    // The dotted eighth has no second level to join, so the sixteenth's is a broken beam on its
    // left side.
    QTest::newRow("a sixteenth after a dotted eighth has a stub")
        << "L8 C. L16 D L4 E L2 F" << 8 << QList<int>{2, 2, 2, 2}
        << "...|f.. fb.|... ...|... ...|...";
    QTest::newRow("3+3 in 6/8") << "L8 CDEFGA" << 12 << QList<int>{3, 3}
        << "...|f.. f..|f.. f..|... ...|f.. f..|f.. f..|...";
    QTest::newRow("no grouping: the standard 4+4 of 4/4")
        << "L8 CDEF L2 G" << 8 << QList<int>{} << "...|f.. f..|f.. f..|f.. f..|... ...|...";
    // The list is discarded as a whole, as it is for rests, so the 2 in it does not produce pairs.
    QTest::newRow("a zero group: the standard grouping")
        << "L8 CDEF L2 G" << 8 << QList<int>{2, 0} << "...|f.. f..|f.. f..|f.. f..|... ...|...";
    QTest::newRow("no grouping in 3/4: the standard 2+2+2")
        << "L8 CDEFGA" << 7 << QList<int>{}
        << "...|f.. f..|... ...|f.. f..|... ...|f.. f..|...";
}

void TestNotationVoice::beaming()
{
    QFETCH(QString, music);
    QFETCH(int, timeSig);
    QFETCH(QList<int>, grouping);
    QFETCH(QString, beams);
    TNotationVoice voice;
    voice.setMusicString(QStringLiteral("O5 ") + music, 0);
    TNotationEventDivisionList divisions;
    layOut(voice, divisions, timeSig, grouping, timeSig == 12 ? 2 : 1);
    QCOMPARE(beamsOf(voice), beams);
    // Rests count as well: each event has a division of its own.
    QCOMPARE(divisions.count(), voice.eventCount());
}

void TestNotationVoice::groupNumbers_data()
{
    QTest::addColumn<QList<int>>("beatGrouping");
    QTest::addColumn<QList<int>>("beamGrouping");
    QTest::addColumn<QList<int>>("beatGroups");
    QTest::addColumn<QList<int>>("beamGroups");
    // Voice in 4/4: quarter, four eighths, quarter.
    QTest::newRow("given groupings") << QList<int>{1, 3} << QList<int>{2, 2, 2, 2}
                                     << QList<int>{1, 2, 2, 2, 2, 2}
                                     << QList<int>{1, 2, 2, 3, 3, 4};
    // The events start at 0, 2400, 3600, 4800, 6000 and 7200. Both standard groupings have their
    // border at 4800, so the first three events are group 1 and the others group 2.
    QTest::newRow("empty: the standard 2+2 beats, 4+4 eighths")
        << QList<int>{} << QList<int>{} << QList<int>{1, 1, 1, 2, 2, 2}
        << QList<int>{1, 1, 1, 2, 2, 2};
    QTest::newRow("zero and negative sizes: the standard groupings")
        << QList<int>{0} << QList<int>{-2, 4} << QList<int>{1, 1, 1, 2, 2, 2}
        << QList<int>{1, 1, 1, 2, 2, 2};
    // A beat group of 1 is repeated for each quarter. A beam group of six eighths lasts 7200
    // ticks, so the last quarter, at 7200, opens group 2.
    QTest::newRow("cycled") << QList<int>{1} << QList<int>{6} << QList<int>{1, 2, 2, 3, 3, 4}
                            << QList<int>{1, 1, 1, 1, 1, 2};
}

void TestNotationVoice::groupNumbers()
{
    QFETCH(QList<int>, beatGrouping);
    QFETCH(QList<int>, beamGrouping);
    QFETCH(QList<int>, beatGroups);
    QFETCH(QList<int>, beamGroups);
    TNotationVoice voice;
    voice.setMusicString(QStringLiteral("O5 L4 C L8 DEFG L4 A"), 0);
    TNotationEventDivisionList divisions;
    TNotationAccidentalState key;
    initAccidentalState(key, 2, 0);
    // Called directly and not through layOut, which would fix the beat grouping to single beats.
    TNotationVoiceLayout(voice).layoutEvents(divisions, TClefTypeClass::ctTreble, 0, key,
                                             beatGrouping, beamGrouping, 8, 1, 2400, false,
                                             false, true, true, false);
    QList<int> beats;
    QList<int> beams;
    for (int i = 0; i < voice.eventCount(); ++i) {
        beats << voice.event(i)->beatGroupNumber;
        beams << voice.event(i)->beamGroupNumber;
    }
    QCOMPARE(beats, beatGroups);
    QCOMPARE(beams, beamGroups);
    QVERIFY(voice.beamGroupCount > 0);
    // The stored grouping has one entry per group counted, so the two must stay in step.
    QCOMPARE(voice.beamGroupCount, voice.beamGrouping.size());
    // Straight calls with an empty grouping use the voice's time signature.
    TNotationVoiceLayout(voice).numberBeamGroups(false, {});
    // Event 3 starts at 4800, where the second group of the standard 4+4 begins.
    QCOMPARE(voice.event(3)->beamGroupNumber, 2);
    // The time signature is passed in here, so the grouping becomes that of 3/4 although the voice
    // was laid out in 4/4.
    TNotationVoiceLayout(voice).setBeaming(7, 1, {});
    QCOMPARE(voice.beamGrouping, (QList<int>{2, 2, 2}));
}

void TestNotationVoice::beamsEqual()
{
    TNotationVoice first;
    TNotationVoice second;
    first.setMusicString(QStringLiteral("O5 L8 CDEF L2 G"), 0);
    second.setMusicString(QStringLiteral("O5 L8 CDEF L2 G"), 0);
    TNotationEventDivisionList divisions;
    layOut(first, divisions, 8, {4, 4});
    TNotationEventDivisionList otherDivisions;
    layOut(second, otherDivisions, 8, {4, 4});
    TNotationCompare same;
    QVERIFY(TNotationAssessment::compareBeams(first, second, same));
    // Events are counted, four eighths and the half note, not beams.
    QCOMPARE(same.comparedTotal, 5);
    QCOMPARE(same.wrongEvents, 0);
    TNotationEventDivisionList pairDivisions;
    // Laying out the second voice again replaces its beams, so the same two voices now differ.
    layOut(second, pairDivisions, 8, {2, 2, 2, 2});
    TNotationCompare pairs;
    // Without markWrong the comparison counts but does not highlight, as the check of event 1
    // below expects.
    pairs.markWrong = false;
    QVERIFY(!TNotationAssessment::compareBeams(first, second, pairs));
    // The beam from the second to the third eighth is missing.
    QCOMPARE(pairs.wrongEvents, 2);
    QVERIFY(!first.event(1)->highlighted);
    TNotationVoice shorter;
    shorter.setMusicString(QStringLiteral("O5 L8 CDEF"), 0);
    TNotationCompare counts;
    QVERIFY(!TNotationAssessment::compareBeams(first, shorter, counts));
    // A different number of events counts as one wrong event.
    QCOMPARE(counts.wrongEvents, 1);
}

void TestNotationVoice::tiesIntoTheNextVoice()
{
    TNotationVoice voice;
    voice.setMusicString(QStringLiteral("O4 L2 C E"), 0);
    // The tie is set before the layout, after which tiedOut tells that a note is tied beyond the
    // end of the voice.
    voice.event(1)->note(0)->tieState = TNotationNote::TiedInSystem;
    TNotationVoice next;
    next.setMusicString(QStringLiteral("O4 L4 E G L2 C"), 0);
    TNotationEventDivisionList divisions;
    layOut(voice, divisions, 8, {4, 4});
    QVERIFY(voice.tiedOut);
    // The target is the note of the same pitch in the next voice's first event, here E in octave
    // 4. A second argument of 0 keeps the tie in the system; with 120 it counts as crossing a
    // break, and the target is marked as tied in.
    voice.tieToNextVoice(&next, 0);
    QCOMPARE(voice.event(1)->note(0)->tieTarget, next.event(0)->note(0));
    QCOMPARE(voice.event(1)->note(0)->tieState, int(TNotationNote::TiedInSystem));
    voice.tieToNextVoice(&next, 120);
    QCOMPARE(voice.event(1)->note(0)->tieState, int(TNotationNote::TiedAcrossBreak));
    QVERIFY(next.event(0)->note(0)->tieIn);
    // Without a next voice the tie stays open.
    voice.tieToNextVoice(nullptr, 0);
    QVERIFY(voice.event(1)->hasOutgoingTies);
    // The old target has to be cleared, since it belongs to a voice that is no longer the next
    // one.
    QCOMPARE(voice.event(1)->note(0)->tieTarget, static_cast<TNotationNote *>(nullptr));
}

void TestNotationVoice::beamEditingByMouse()
{
    TNotationScore score;
    score.mouseMode = TNotationMouseMode::EditingBeamingHard;
    TNotationPrompt prompt;
    TNotationVoice voice;
    voice.setMusicString(QStringLiteral("O5 L8 CDEF L4 R L8 G A"), 0);
    TNotationEventDivisionList divisions;
    layOut(voice, divisions, 8, {2, 2, 2, 2});
    divisions.layoutDivisions(false);
    // Positions are set by hand at 1 pixel for 40 ticks, so neighbouring eighths stand 30 pixels
    // apart: event 0 at 30, event 1 at 60. The pointer positions below count on this spacing.
    for (int i = 0; i < divisions.count(); ++i)
        divisions.division(i)->position.x = 30 + divisions.division(i)->offset / 40;
    const QString pairs = beamsOf(voice);
    QCOMPARE(pairs, QStringLiteral("...|f.. f..|... ...|f.. f..|... ...|... ...|f.. f..|..."));
    // A point between two stems, `band` pixels from the stem tip of the
    // left event toward its notes.
    const auto pointAt = [&](int left, int band, int fromStem) {
        int x = 0;
        int y = 0;
        voice.event(left)->beamAnchor(0, 0, 0, x, y);
        // Pixel rows grow downwards, so the notes lie at larger y than the tip of an upward stem
        // and at smaller y than that of a downward one.
        const bool stemUp = voice.event(left)->stemDirection == up;
        return QPoint(x + fromStem, y + (stemUp ? band : -band));
    };
    const auto hover = [&](const QPoint &point) {
        return TNotationBeamEdit(voice).hover(point.x(), point.y(), score, prompt);
    };
    // 20 of the 30 pixels from event 1 to event 2, and 2 pixels in from the stem tip, where the
    // first beam level lies.
    const QPoint between = pointAt(1, 2, 20);

    // The preview joins the pairs in the prompt colour; leaving restores them.
    QVERIFY(hover(between));
    // The preview is written into the events' own beams, so until apply is called its colour is
    // what sets it apart.
    QCOMPARE(voice.event(1)->beams[TNotationEvent::RightSide][0].colour,
             int(TNotationEvent::PromptBeam));
    QCOMPARE(voice.event(2)->beams[TNotationEvent::LeftSide][0].neighbour, voice.event(1));
    // 40 pixels from the tip is beyond the beams. The hover fails and must undo the preview, or
    // the voice would keep a beam that was not accepted.
    QVERIFY(!hover(pointAt(1, 40, 20)));
    QCOMPARE(beamsOf(voice), pairs);

    // A click joins them; the same click again shows it for removal and
    // removes it.
    QVERIFY(hover(between));
    // apply is static and gets just the prompt, so it works on what the hover before it has left
    // there.
    QVERIFY(TNotationBeamEdit::apply(prompt));
    QCOMPARE(beamsOf(voice),
             QStringLiteral("...|f.. f..|f.. f..|f.. f..|... ...|... ...|f.. f..|..."));
    QCOMPARE(voice.event(1)->beams[TNotationEvent::RightSide][0].colour,
             int(TNotationEvent::NormalBeam));
    QVERIFY(hover(between));
    QCOMPARE(voice.event(2)->beams[TNotationEvent::LeftSide][0].colour,
             int(TNotationEvent::DeletingBeam));
    QVERIFY(TNotationBeamEdit::apply(prompt));
    QCOMPARE(beamsOf(voice), pairs);

    // Beside the left stem at the second level: a sixteenth stub.
    QVERIFY(hover(pointAt(0, 8, 3)));
    QVERIFY(TNotationBeamEdit::apply(prompt));
    // Level index 1 is the sixteenth level. The eighth beam at index 0 must survive the edit.
    QCOMPARE(voice.event(0)->beams[TNotationEvent::RightSide][1].style,
             int(TNotationEvent::BrokenBeam));
    QCOMPARE(voice.event(0)->beams[TNotationEvent::RightSide][0].style,
             int(TNotationEvent::FullBeam));

    // Nothing left to commit.
    QVERIFY(!TNotationBeamEdit::apply(prompt));
    // Rests take no part: between an eighth and a rest there is no beam
    // to propose.
    QVERIFY(!hover(pointAt(3, 2, 12)));
    QCOMPARE(prompt.beamNeighbour(1), static_cast<TNotationEvent *>(nullptr));
    // In a mode other than beam editing a hover proposes nothing and clears what the prompt held.
    score.mouseMode = TNotationMouseMode::EditingNotes;
    QVERIFY(!hover(between));
    QCOMPARE(prompt.beamNeighbour(0), static_cast<TNotationEvent *>(nullptr));
}

void TestNotationVoice::clearedBeamsGiveWayToFlags()
{
    TNotationVoice voice;
    voice.setMusicString(QStringLiteral("O5 L8 CD L4 E L2 F"), 0);
    TNotationEventDivisionList divisions;
    layOut(voice, divisions, 8, {2, 2, 2, 2});
    QVERIFY(voice.hasBeams());
    // Glyph 0 means that the eighth has no flag, as its beam stands in for one.
    QCOMPARE(voice.event(0)->flag.glyph, 0);
    // Beams at one stem length: the group's stems end on one line.
    QCOMPARE(voice.event(0)->stem.top, voice.event(1)->stem.top);
    voice.clearBeams();
    QVERIFY(!voice.hasBeams());
    // The flag is looked for after the event's parts have been placed again, since clearing the
    // beams is not followed by a new layout here.
    TNotationEventLayout(*voice.event(0)).placeParts();
    QVERIFY(voice.event(0)->flag.glyph != 0);
}

void TestNotationVoice::tripletOfQuartersSplitsIntoTwo()
{
    TNotationVoice voice;
    addTuplet(voice, 6, 8, 3, 2);
    // addTuplet has set the base to an eighth. A quarter as base at 3:2 means a span of 4800
    // ticks, which six members of 800 fill, so renumbering sees one tuplet from event 0 to event
    // 5.
    for (int i = 0; i < 6; ++i)
        voice.event(i)->tupletBase = 4;
    voice.renumberTuplets();
    QCOMPARE(voice.event(0)->tupletPosition, int(TDuration::Start));
    QCOMPARE(voice.event(5)->tupletPosition, int(TDuration::End));
    // The six eighths divide into two complete triplets of 2400 ticks. The split gives each its
    // own number and partners, the base becomes 8, and the second triplet starts at 2400.
    TNotationVoiceLayout(voice).groupTuplets();
    QCOMPARE(rhythmOf(voice), QStringLiteral("8S 8M 8E 8S 8M 8E"));
    QCOMPARE(voice.event(0)->tupletPartner, voice.event(2));
    QCOMPARE(voice.event(3)->tupletPartner, voice.event(5));
    QCOMPARE(voice.event(0)->tupletNumber, 1);
    QCOMPARE(voice.event(3)->tupletNumber, 2);
    QCOMPARE(voice.event(3)->tupletBase, 8);
    QCOMPARE(voice.event(3)->offset, 2400);
}

void TestNotationVoice::tupletNumberSide_data()
{
    QTest::addColumn<int>("stem");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("mark");
    const int above = int(TNotationTextStyle::TupletAbove);
    const int below = int(TNotationTextStyle::TupletBelow);
    QTest::newRow("beamed, stems up: at the beam above")
        << up << 8 << above << int(TNotationEvent::NumberCentred);
    QTest::newRow("beamed, stems down: at the beam below")
        << down << 8 << below << int(TNotationEvent::NumberCentred);
    // Quarters have no beam to carry the number, so a bracket shows which notes belong to it.
    QTest::newRow("quarters, stems up: a bracket above")
        << up << 4 << above << int(TNotationEvent::Bracket);
    QTest::newRow("quarters, stems down: a bracket below")
        << down << 4 << below << int(TNotationEvent::Bracket);
}

void TestNotationVoice::tupletNumberSide()
{
    QFETCH(int, stem);
    QFETCH(int, code);
    QFETCH(int, style);
    QFETCH(int, mark);
    TNotationVoice voice;
    // Set before the layout, which takes the side of the stems from the voice; the pitch is the
    // same in each row.
    voice.stemDirection = stem;
    addTuplet(voice, 3, code, 3, 2);
    voice.renumberTuplets();
    TNotationEventDivisionList divisions;
    layOut(voice, divisions, 8, {2, 2, 2, 2});
    const TNotationEvent *start = voice.event(0);
    QCOMPARE(start->tupletMarkKind, mark);
    QCOMPARE(start->tupletText.textStyle, style);
    // Negative y is upwards, so the sign has to agree with the text style.
    if (style == int(TNotationTextStyle::TupletAbove))
        QVERIFY(start->tupletText.y < 0);
    else
        QVERIFY(start->tupletText.y > 0);
}

void TestNotationVoice::compareWith_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("exactRests");
    QTest::addColumn<bool>("rhythmOnly");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<int>("wrongEvents");
    // Rests that follow one another are taken together: 1200 + 1200 = 2400.
    QTest::newRow("two eighth rests match a quarter rest")
        << "L4 C L8 RR L2 E" << "L4 C R L2 E" << false << false << true << 0;
    QTest::newRow("unless rests are exact")
        << "L4 C L8 RR L2 E" << "L4 C R L2 E" << true << false << false << 2;
    QTest::newRow("rhythm only ignores pitches")
        << "L4 CDEF" << "L4 GABG" << false << true << true << 0;
    // The events agree in time, so none counts as wrong; the pitch alone makes the voices unequal.
    QTest::newRow("a wrong pitch is a wrong note")
        << "L4 CDEF" << "L4 CDEG" << false << false << false << 0;
    QTest::newRow("a shorter answer misses an event")
        << "L2 C L4 E" << "L2 C L4 EF" << false << false << false << 1;
    QTest::newRow("a quarter rest matches two eighth rests")
        << "L4 C R L2 E" << "L4 C L8 RR L2 E" << false << false << true << 0;
    QTest::newRow("exact rests: a quarter rest against two eighth rests")
        << "L4 C R L2 E" << "L4 C L8 RR L2 E" << true << false << false << 2;
    QTest::newRow("exact rests that are equal") << "L4 C L8 RR L2 E" << "L4 C L8 RR L2 E"
                                                << true << false << true << 0;
    // 3 * 1200 = 2400 + 1200, so the two runs are equal although neither the number of rests nor
    // their values agree.
    QTest::newRow("a run of three rests against one of two")
        << "L8 RRR C L2 R." << "L4 R L8 R C L2 R." << false << false << true << 0;
    // The runs of rests last 3600 and 2400 ticks. Taking them together must not hide the
    // difference, and the C after them starts at another tick too.
    QTest::newRow("merged rests of another length: each of them wrong")
        << "L8 RRR L4. C L2 R" << "L4 R L2. C" << false << false << false << 5;
    // The starts are 0, 2400 and 4800 against 0, 4800 and 7200, and the first events differ in
    // length, so three events are wrong without a look at pitch.
    QTest::newRow("rhythm only still needs the times")
        << "L4 CD L2 E" << "L2 C L4 DE" << false << true << false << 3;
}

void TestNotationVoice::compareWith()
{
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    QFETCH(bool, exactRests);
    QFETCH(bool, rhythmOnly);
    QFETCH(bool, equal);
    QFETCH(int, wrongEvents);
    TNotationVoice answered;
    TNotationVoice reference;
    answered.setMusicString(QStringLiteral("O4 ") + answer, 0);
    reference.setMusicString(QStringLiteral("O4 ") + expected, 0);
    TNotationCompare compare;
    compare.exactRests = exactRests;
    compare.rhythmOnly = rhythmOnly;
    QCOMPARE(TNotationAssessment::compareVoices(answered, &reference, compare), equal);
    QCOMPARE(compare.wrongEvents, wrongEvents);
}

void TestNotationVoice::startsWithinToleranceMatch()
{
    // Seven septuplet thirty-second rests sum to an eighth only up to the
    // rounding of their exact lengths.
    TNotationVoice answered;
    // Each rest lasts 300 * 4 / 7 = 171.43 ticks, so the seven span 1200, the eighth rest of the
    // reference.
    for (int i = 0; i < 7; ++i) {
        auto *rest = new TNotationEvent;
        rest->duration = 32;
        rest->rest = true;
        rest->tupletBase = 32;
        rest->tupletLeft = 7;
        rest->tupletRight = 4;
        answered.addEvent(rest);
    }
    answered.renumberTuplets();
    auto *note = new TNotationEvent;
    note->duration = 4;
    note->addNote(N::nnC, 4);
    answered.addEvent(note);
    TNotationVoice reference;
    reference.setMusicString(QStringLiteral("O4 L8 R L4 C"), 0);
    TNotationCompare compare;
    QVERIFY(TNotationAssessment::compareVoices(answered, &reference, compare));
    // The seven rests count as one, so two items are compared, the rest and the note.
    QCOMPARE(compare.comparedTotal, 2);
    QCOMPARE(compare.wrongEvents, 0);
}

void TestNotationVoice::emptyAnswerMarksExpectedEvents()
{
    TNotationVoice answered;
    TNotationVoice reference;
    reference.setMusicString(QStringLiteral("O4 L2 CD"), 0);
    TNotationCompare compare;
    QVERIFY(!TNotationAssessment::compareVoices(answered, &reference, compare));
    QCOMPARE(compare.comparedTotal, 2);
    QCOMPARE(compare.wrongEvents, 2);
    // The answer has no events to mark, so the marks go on the reference.
    for (int i = 0; i < reference.eventCount(); ++i) {
        QVERIFY(reference.event(i)->highlighted);
        QCOMPARE(reference.event(i)->currentColour, QColor(Qt::red));
    }
}

void TestNotationVoice::compareHighlightsCounts()
{
    TNotationVoice answered;
    TNotationVoice reference;
    answered.setMusicString(QStringLiteral("O4 L4 CDEF"), 0);
    reference.setMusicString(QStringLiteral("O4 L4 CDEF"), 0);
    // Event 0 is highlighted in both voices, event 1 just in the reference and event 3 just in the
    // answer, which makes one missed and one extra.
    answered.event(0)->highlighted = true;
    reference.event(0)->highlighted = true;
    reference.event(1)->highlighted = true;
    answered.event(3)->highlighted = true;
    TNotationHighlightCompare compare;
    QVERIFY(!TNotationAssessment::compareVoiceHighlights(answered, &reference, compare));
    QCOMPARE(compare.expected, 2);
    QCOMPARE(compare.missed, 1);
    QCOMPARE(compare.extra, 1);
    QVERIFY(!compare.structureMismatch);
    TNotationVoice shorter;
    shorter.setMusicString(QStringLiteral("O4 L2 C"), 0);
    TNotationHighlightCompare mismatch;
    // One half note against four quarters: the events cannot be paired, which is reported apart
    // from missed and extra highlights.
    QVERIFY(!TNotationAssessment::compareVoiceHighlights(shorter, &reference, mismatch));
    QVERIFY(mismatch.structureMismatch);
}

void TestNotationVoice::elementRoundTrip()
{
    TNotationVoice voice;
    voice.stemDirection = down;
    voice.eventColour = Qt::blue;
    voice.setMusicString(QStringLiteral("O4 L4 C. L8 D L0 EG L2 B"), down);
    const QByteArray xml = writtenVoice(voice, false);
    QVERIFY2(xml.contains("stem-dir=\"Down\""), xml.constData());
    // The short form stands for a voice without tuplets, so no event elements may appear, yet the
    // notes must come back when it is read.
    QVERIFY2(!xml.contains("<event"), xml.constData());
    TNotationVoice copy;
    QCOMPARE(readVoice(xml, copy), QString());
    QCOMPARE(copy.stemDirection, down);
    QCOMPARE(copy.eventColour, QColor(Qt::blue));
    QCOMPARE(copy.musicString(), voice.musicString());
    const QByteArray full = writtenVoice(voice, true);
    QVERIFY(full.contains("<event"));
    TNotationVoice fromFull;
    QCOMPARE(readVoice(full, fromFull), QString());
    QCOMPARE(rhythmOf(fromFull), rhythmOf(voice));
}

void TestNotationVoice::elementErrors_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    // The messages repeat the offending name and value, so a change of wording in read shows up
    // here.
    QTest::newRow("unknown attribute") << QByteArray("<voice size=\"2\"/>")
                                       << "Unrecognised voice attribute name=size value=2";
    QTest::newRow("unknown stem direction") << QByteArray("<voice stem-dir=\"Left\"/>")
                                            << "Unrecognised voice stem-dir Left";
    QTest::newRow("unknown colour") << QByteArray("<voice event-color=\"#zz\"/>")
                                    << "Unrecognised voice event-color #zz";
    QTest::newRow("unknown child") << QByteArray("<voice><note/></voice>")
                                   << "Unexpected voice element name note";
}

void TestNotationVoice::elementErrors()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, error);
    TNotationVoice voice;
    QCOMPARE(readVoice(xml, voice), error);
}

void TestNotationVoice::referenceImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("music");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QList<int>>("grouping");
    QTest::addColumn<int>("beamStyle");
    // Each quarter of the bar shows another case: plain eighths, sixteenths, a dotted eighth with
    // a sixteenth, and sixteenths again.
    QTest::newRow("eighths and sixteenths by 2+2+2+2 in 4/4")
        << "beams-44" << "O5 L8 CD L16 EFGA L8 B. L16 A L16 EDCD" << 8
        << QList<int>{2, 2, 2, 2} << 1;
    // The bar is full without the triplet: 3 * 1200, then 4 * 600 + 1200, 3600 ticks each.
    // referenceImages adds the triplet when it meets this image name, so the name must be the same
    // in both places.
    QTest::newRow("3+3 in 6/8, then a triplet") << "beams-68" << "O5 L8 GAB L16 CDEF L8 E" << 12
                                                 << QList<int>{3, 3} << 2;
}

void TestNotationVoice::referenceImages()
{
    QFETCH(QString, name);
    QFETCH(QString, music);
    QFETCH(int, timeSig);
    QFETCH(QList<int>, grouping);
    QFETCH(int, beamStyle);
    TNotationVoice voice;
    voice.setMusicString(music, 0);
    if (name == QLatin1String("beams-68")) {
        // Unbeamed quarters in a triplet show a bracket.
        addTuplet(voice, 3, 4, 3, 2);
        voice.renumberTuplets();
    }
    TNotationEventDivisionList divisions;
    layOut(voice, divisions, timeSig, grouping, beamStyle);
    divisions.layoutDivisions(false);
    // The triplet's last quarter starts at 7200 + 2 * 1600 = 10400 ticks and so at x = 30 + 260 =
    // 290, within the picture's width of 360.
    for (int i = 0; i < divisions.count(); ++i)
        divisions.division(i)->position.x = 30 + divisions.division(i)->offset / 40;

    const QImage picture =
        staffPicture(QSize(360, 130), 65, [&](TCanvas *canvas, int middle) {
        divisions.drawLedgerLines(canvas, 0, middle);
        divisions.draw(canvas, 0, middle);
        // Beams are drawn by the voice's painter and not with the divisions, as one beam can span
        // several of them.
        TNotationVoicePainter(voice).drawBeams(canvas, 0, middle);
        });
    // An empty string means a match; otherwise the text becomes the failure message. The name is
    // part of the path, so each row needs a reference picture of its own.
    const QString error = TReferenceImage::check(
        picture, QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/voice-%1.pgm").arg(name));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

KORVEL_TEST_MAIN(TestNotationVoice)
#include "tst_notationvoice.moc"
