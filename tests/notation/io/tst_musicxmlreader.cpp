/*
 * Feeds small MusicXML documents to the notation reader and checks either the exact error text or
 * the resulting score. Most tests go through TNotationDocument::readMusicXmlData, where an empty
 * string means success; two drive TMusicXmlReader directly to see its version and warnings.
 * Documents come from the helpers in the unnamed namespace, from fixture files or from literals,
 * and each data slot supplies the rows of the test slot that shares its name. The time signature
 * catalogue must be loaded before any document is read. Lengths in the score are in ticks, 2400 to
 * the quarter, and staves count as parts of their own.
 */
#include "notation/io/musicxmlreader.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationnote.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationvoice.h"
#include "support/notationelement.h"
#include "support/notationnotes.h"
#include "support/testregistry.h"
#include "support/ziparchive.h"
#include "theory/catalogues/notationpartcounter.h"
#include "theory/duration.h"
#include "theory/musicconstants.h"
#include "theory/notename.h"
#include "theory/pitch.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

// Qt Test runs the private slots in the order of their declaration, initTestCase before the
// others. It finds the rows for a slot by appending _data to the slot's name, so the two must be
// renamed together; a test that fetches columns cannot run without its partner.
class TestMusicXmlReader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot of this name once, ahead of the tests, and runs none of them if it
    // fails.
    void initTestCase();
    void errors_data();
    void errors();
    void durations_data();
    void durations();
    void versions_data();
    void versions();
    void partsAndStaves();
    void measuresAlignByTheirNumbers();
    void pickupAndShortBars();
    void restsAndSpacers();
    void backupAndVoices();
    void timeSignatures_data();
    void timeSignatures();
    void metronome_data();
    void metronome();
    void channelsStayAddressable();
    void transpositions();
    void ties();
    void filesOfOtherPrograms_data();
    void filesOfOtherPrograms();
    void modes_data();
    void modes();
    void polyrhythmsHaveTwoParts();
    void entityExpansionIsBounded();
    void scoreBounds_data();
    void scoreBounds();
    void chordBound_data();
    void chordBound();
    void refusedScoreIsNotPadded();
};

namespace {

// Target key that asks for no key transposition: with it a document keeps its own key. Tests that
// do want one pass a TKey built from tonality, number of accidentals, and true for sharps or false
// for flats, so (tonMajor, 2, true) is D major.
const TKey noKey(TTonalityClass::tonNone, TKeySignature());

// A one-part document whose first measure holds attributes and body.
QByteArray document(const QString &attributes, const QString &body)
{
    // The two-argument arg() replaces both places in one pass, so a percent sign inside the
    // attributes could not be taken for the second place. Empty attributes still leave an
    // attributes element, and with no time element the bar is held to four quarters.
    return QStringLiteral("<score-partwise><part-list><score-part id=\"P1\"/></part-list>"
                          "<part id=\"P1\"><measure number=\"1\"><attributes>%1</attributes>%2"
                          "</measure></part></score-partwise>")
        .arg(attributes, body)
        .toUtf8();
}

// Builds one note element. The first argument is whatever stands before the duration: a pitch, a
// rest, a chord mark followed by a pitch, or nothing for the missing-pitch case. An empty type
// writes an empty type element, which the reader treats as a note without a type.
QString note(const QString &pitch, int duration, const QString &type, const QString &extra = {})
{
    // Place 4 stands before place 3, so dots, voice, staff, time-modification and the rest of the
    // extra text precede the type. The calls to arg() fill the lowest numbers first: pitch, then
    // duration, then type and extra together. Keep that order if a place is added.
    return QStringLiteral("<note>%1<duration>%2</duration>%4<type>%3</type></note>")
        .arg(pitch)
        .arg(duration)
        .arg(type, extra);
}

// Middle C, MIDI number 60. The file's octave 4 becomes octave 5 in the score, since the model
// counts octaves one higher than MusicXML does.
const QString c4 = QStringLiteral("<pitch><step>C</step><octave>4</octave></pitch>");

// A hand-written file of the kind other programs write.
QByteArray fixture(const QString &name)
{
    // An unopened file gives an empty array rather than a failure here, because data slots call
    // this while they build their rows. The test itself has to notice; filesOfOtherPrograms checks
    // for emptiness before it reads.
    QFile file(QStringLiteral(KORVEL_TEST_SOURCE_DIR "/musicxml/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tests pin the first line of an error, so text that follows after a line break may vary
// without breaking them. A message without a line break comes back whole, and an empty string
// stays empty, which lets the success rows use the same comparison.
QString firstLine(const QString &error) { return error.section(QLatin1Char('\n'), 0, 0); }

// Indexes count from 0 and follow the score, not the file: part counts staves, bar is a position
// rather than a measure number, and voice is the position in that staff, so a file's voice 5 can
// be voice 0 here. The voice belongs to the score, which must outlive the pointer.
TNotationVoice *voiceOf(const TNotationScore &score, int part, int bar, int voice)
{
    return score.part(part)->measureAt(bar)->voiceAt(voice);
}

} // namespace

void TestMusicXmlReader::initTestCase()
{
    // The reader looks time signatures up in this catalogue; without it even a plain 4/4 could not
    // be matched. An empty string reports that loading succeeded.
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

// One row for each refusal. The message is compared word for word, numbers included, so rewording
// an error in the reader means changing its row here. The target key is noKey except in the last
// row, whose error arises only while transposing to another key.
void TestMusicXmlReader::errors_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    QTest::addColumn<TKey>("target");

    // One division to the quarter makes the durations in the rows below read as plain counts of
    // quarters.
    const QString d1 = QStringLiteral("<divisions>1</divisions>");
    // MusicXML has two root elements, one ordered by parts and one by measures. The reader takes
    // the first kind and names the root it wants instead of reporting an empty score.
    QTest::newRow("timewise root")
        << QByteArray("<score-timewise/>") << "Missing top-level element 'score-partwise'."
        << noKey;
    QTest::newRow("score-part without id")
        << QByteArray("<score-partwise><part-list><score-part/></part-list></score-partwise>")
        << "Missing score-part id." << noKey;
    QTest::newRow("duplicate score-part")
        << QByteArray("<score-partwise><part-list><score-part id=\"A\"/><score-part id=\"A\"/>"
                      "</part-list></score-partwise>")
        << "Duplicate score-part id 'A'." << noKey;
    QTest::newRow("duplicate score-instrument")
        << QByteArray("<score-partwise><part-list><score-part id=\"A\"><score-instrument id=\"I\"/>"
                      "<score-instrument id=\"I\"/></score-part></part-list></score-partwise>")
        << "Duplicate score-instrument id 'I'." << noKey;
    QTest::newRow("score-instrument without id")
        << QByteArray("<score-partwise><part-list><score-part id=\"A\"><score-instrument/>"
                      "</score-part></part-list></score-partwise>")
        << "Missing score-instrument id." << noKey;
    QTest::newRow("duplicate midi-instrument")
        << QByteArray("<score-partwise><part-list><score-part id=\"A\"><midi-instrument id=\"I\"/>"
                      "<midi-instrument id=\"I\"/></score-part></part-list></score-partwise>")
        << "Duplicate midi-instrument id 'I'." << noKey;
    QTest::newRow("midi-instrument without id")
        << QByteArray("<score-partwise><part-list><score-part id=\"A\"><midi-instrument/>"
                      "</score-part></part-list></score-partwise>")
        << "Missing midi-instrument id." << noKey;
    // The file numbers MIDI channels from 1, so 16 is the last one accepted.
    QTest::newRow("midi channel 17")
        << QByteArray("<score-partwise><part-list><score-part id=\"A\"><midi-instrument id=\"I\">"
                      "<midi-channel>17</midi-channel></midi-instrument></score-part></part-list>"
                      "</score-partwise>")
        << "Element midi-channel value 17 is outside the allowed range 1 to 16." << noKey;
    QTest::newRow("part without id")
        << QByteArray("<score-partwise><part-list/><part/></score-partwise>") << "Missing part id."
        << noKey;
    // A part has to be announced in the part-list by the same id; here the list is empty, so P9
    // cannot be matched.
    QTest::newRow("undeclared part")
        << QByteArray("<score-partwise><part-list/><part id=\"P9\"/></score-partwise>")
        << "Unknown part id 'P9'." << noKey;
    QTest::newRow("measure number with letters")
        << QByteArray("<score-partwise><part-list><score-part id=\"P1\"/></part-list>"
                      "<part id=\"P1\"><measure number=\"1a\"/></part></score-partwise>")
        << "Invalid number '1a' in attribute number." << noKey;
    // A part may start at any number, here 3, and that first number becomes the base from which
    // its later measures are placed. A smaller number afterwards would land before the first bar,
    // so it is refused. The message uses the part's name, Oboe, rather than its id.
    QTest::newRow("measure before the first")
        << QByteArray("<score-partwise><part-list><score-part id=\"P1\"><part-name>Oboe</part-name>"
                      "</score-part></part-list><part id=\"P1\"><measure number=\"3\"/>"
                      "<measure number=\"2\"/></part></score-partwise>")
        << "Measure 2 of part 'Oboe' is numbered below the part's first measure 3." << noKey;
    // Zero divisions would leave a quarter without a length to divide by, so the lower bound is 1.
    // The next row steps one past the upper bound.
    QTest::newRow("divisions 0")
        << document("<divisions>0</divisions>", {})
        << "Element divisions value 0 is outside the allowed range 1 to 16000." << noKey;
    QTest::newRow("divisions 16001")
        << document("<divisions>16001</divisions>", {})
        << "Element divisions value 16001 is outside the allowed range 1 to 16000." << noKey;
    // At one division to the quarter an eighth would be half a division long, so a duration of 1
    // contradicts it. Duration and type are both given in the file and have to agree exactly.
    QTest::newRow("duration and type disagree")
        << document(d1, note(c4, 1, "eighth")) << "Unexpected duration 1 and type eighth combination."
        << noKey;
    // A half in the time of a quarter is 3 divisions long at 3 to the
    // quarter: 4 is the nearest type's value only by rounding.
    QTest::newRow("tuplet duration a division off its type")
        << document("<divisions>3</divisions>",
                    note(c4, 4, "half",
                         "<time-modification><actual-notes>4</actual-notes>"
                         "<normal-notes>2</normal-notes></time-modification>"))
        << "Unexpected duration 4 and type half combination." << noKey;
    QTest::newRow("parts of a bar that no rest can even out")
        << QByteArrayLiteral(
               "<score-partwise><part-list><score-part id=\"P1\"/><score-part id=\"P2\"/></part-list>"
               "<part id=\"P1\"><measure number=\"1\"><attributes><divisions>5</divisions></attributes>"
               "<note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration>"
               "<type>16th</type><time-modification><actual-notes>5</actual-notes>"
               "<normal-notes>4</normal-notes></time-modification></note></measure></part>"
               "<part id=\"P2\"><measure number=\"1\"><attributes><divisions>5</divisions></attributes>"
               "<note><pitch><step>C</step><octave>4</octave></pitch><duration>5</duration>"
               "<type>quarter</type></note></measure></part></score-partwise>")
        << "The parts of bar 1 differ in length by a value no rest can fill." << noKey;
    // A lone triplet half as the pickup: the empty second part would get
    // rests of its length.
    QTest::newRow("pickup no rest can fill in an empty part")
        << QByteArrayLiteral(
               "<score-partwise><part-list><score-part id=\"P1\"/><score-part id=\"P2\"/></part-list>"
               "<part id=\"P1\"><measure number=\"1\"><attributes><divisions>3</divisions></attributes>"
               "<note><pitch><step>C</step><octave>4</octave></pitch><duration>4</duration>"
               "<type>half</type><time-modification><actual-notes>3</actual-notes>"
               "<normal-notes>2</normal-notes></time-modification></note></measure></part>"
               "<part id=\"P2\"><measure number=\"1\"/></part></score-partwise>")
        << "Bar 1 is of a length no rest can fill." << noKey;
    // Two divisions to the quarter make a 6/8 bar 6 divisions long: six eighths of 1 each. A
    // single note of 7 is caught by the range of its duration, before the bar as a whole is
    // measured. The type is left empty so that no clash of type and duration comes first.
    QTest::newRow("note longer than the 6/8 measure")
        << document("<divisions>2</divisions><time><beats>6</beats><beat-type>8</beat-type></time>",
                    note(c4, 7, {}))
        << "Element duration value 7 is outside the allowed range 0 to 6." << noKey;
    // An overfull bar could not be written back: its backup would be
    // longer than a bar.
    QTest::newRow("five quarters in a 4/4 bar")
        << document(d1, note(c4, 1, "quarter").repeated(5))
        << "Bar 1 holds more than its time signature allows." << noKey;
    // The whole note fills voice 1 on staff 1 up to division 4. After the backup the same voice
    // plays a half on staff 2 and then returns to staff 1 at division 2, where its own events
    // already reach the end of the bar. The last half would have to follow the whole note, past
    // the barline.
    QTest::newRow("a voice back on its staff after the bar's end")
        << document(d1 + "<staves>2</staves>",
                    note(c4, 4, "whole", "<voice>1</voice><staff>1</staff>")
                        + "<backup><duration>4</duration></backup>"
                        + note(c4, 2, "half", "<voice>1</voice><staff>2</staff>")
                        + note(c4, 2, "half", "<voice>1</voice><staff>1</staff>"))
        << "Bar 1 holds more than its time signature allows." << noKey;
    // A chord note shares the onset of the note before it, so it needs a sounding predecessor.
    // This row has no note at all before it; the next one has a rest.
    QTest::newRow("chord first")
        << document(d1, note("<chord/>" + c4, 1, "quarter"))
        << "Note has chord, but previous note is missing or is a rest." << noKey;
    QTest::newRow("chord after a rest")
        << document(d1, note("<rest/>", 1, "quarter") + note("<chord/>" + c4, 1, "quarter"))
        << "Note has chord, but previous note is missing or is a rest." << noKey;
    // Here the predecessor is a proper note, so it is the rest inside the chord that is refused.
    QTest::newRow("chord on a rest")
        << document(d1, note(c4, 1, "quarter") + note("<chord/><rest/>", 1, "quarter"))
        << "Unexpected chord and rest in note." << noKey;
    QTest::newRow("missing pitch")
        << document(d1, note({}, 1, "quarter")) << "Missing pitch." << noKey;
    // The document does contain a duration element, with the value 0. The reader treats zero and
    // absent alike.
    QTest::newRow("missing duration")
        << document(d1, note(c4, 0, "quarter")) << "Missing duration." << noKey;
    // H is the German name for B; the file format knows the steps A to G. The alter is part of the
    // message, which is why the row supplies one.
    QTest::newRow("bad step")
        << document(d1, note("<pitch><step>H</step><alter>1</alter><octave>4</octave></pitch>", 1,
                             "quarter"))
        << "Unexpected step 'H' and alter 1." << noKey;
    QTest::newRow("bad rest display-step")
        << document(d1, note("<rest><display-step>x</display-step></rest>", 1, "quarter"))
        << "Unexpected display-step 'x'." << noKey;
    // Three dots are the most the message leaves room for in this set of tests: the row shows that
    // a fourth is an error and is not dropped silently.
    QTest::newRow("four dots")
        << document(d1, note(c4, 1, "quarter", "<dot/><dot/><dot/><dot/>"))
        << "Unexpected dot count 4." << noKey;
    // MusicXML itself allows this value, as it does the quarter-sharp accidental of the next row.
    // The reader covers part of the format and reports what it cannot represent instead of
    // skipping it.
    QTest::newRow("bad stem") << document(d1, note(c4, 1, "quarter", "<stem>none</stem>"))
                              << "Unexpected stem 'none'." << noKey;
    QTest::newRow("bad accidental")
        << document(d1, note(c4, 1, "quarter", "<accidental>quarter-sharp</accidental>"))
        << "Unexpected accidental 'quarter-sharp'." << noKey;
    // The printed accidental has to fit the sounding alteration. The pitch has no alter, so it is
    // a plain C, and a sharp sign on it is a contradiction.
    QTest::newRow("accidental against the pitch")
        << document(d1, note(c4, 1, "quarter", "<accidental>sharp</accidental>"))
        << QStringLiteral("Accidental sharp does not match pitch alter %1.")
               .arg(noteNameDisplayText(TNoteNameClass::nnC)) << noKey;
    // Two sixteenths in the time of eight: shorter than a division's
    // integer arithmetic can hold.
    QTest::newRow("partial backup over a value without length")
        << document(d1, note(c4, 1, "16th",
                             "<time-modification><actual-notes>2</actual-notes>"
                             "<normal-notes>8</normal-notes></time-modification>")
                            + note(c4, 1, "quarter") + "<backup><duration>1</duration></backup>"
                            + note(c4, 1, "quarter", "<voice>2</voice>"))
        << "Backup partial previous voice has event with duration=0." << noKey;
    // The message names beam number 1 although the element has no number attribute: 1 is the value
    // taken when it is absent.
    QTest::newRow("bad beam") << document(d1, note(c4, 1, "quarter", "<beam>both</beam>"))
                              << "Unexpected beam number 1 value 'both' in note." << noKey;
    QTest::newRow("beam number 9")
        << document(d1, note(c4, 1, "quarter", "<beam number=\"9\">begin</beam>"))
        << "Attribute (beam) number value 9 is outside the allowed range 1 to 8." << noKey;
    QTest::newRow("bad tuplet type")
        << document(d1, note(c4, 1, "quarter", "<notations><tuplet type=\"middle\"/></notations>"))
        << "Unexpected type 'middle'." << noKey;
    // An eighth is accepted as normal-type in the durations test; a 64th is not a value the reader
    // knows there.
    QTest::newRow("bad normal-type")
        << document(d1, note(c4, 1, "quarter",
                             "<time-modification><actual-notes>3</actual-notes><normal-notes>2"
                             "</normal-notes><normal-type>64th</normal-type></time-modification>"))
        << "Unexpected normal-type '64th'." << noKey;
    // An absent count is read as 0, so the message can print both numbers and show which one is
    // lacking.
    QTest::newRow("missing normal-notes")
        << document(d1, note(c4, 1, "quarter",
                             "<time-modification><actual-notes>3</actual-notes></time-modification>"))
        << "Actual-notes 3 or normal-notes 0 missing." << noKey;
    // Two in the time of two changes nothing and would not be a tuplet.
    QTest::newRow("equal tuplet counts")
        << document(d1, note(c4, 1, "quarter",
                             "<time-modification><actual-notes>2</actual-notes><normal-notes>2"
                             "</normal-notes></time-modification>"))
        << "Actual-notes 2 is the same as normal-notes 2." << noKey;
    QTest::newRow("undeclared instrument")
        << document(d1, note(c4, 1, "quarter", "<instrument id=\"X\"/>"))
        << "Unknown note instrument id 'X'." << noKey;
    // One quarter has been read, so the position is 1 and a backup of 2 would go to -1, before the
    // start of the measure.
    QTest::newRow("backup too far")
        << document(d1, note(c4, 1, "quarter") + "<backup><duration>2</duration></backup>")
        << "Backup goes too far, backup=2, totalDivisions=1." << noKey;
    // Five thirds of a quarter are no sum of plain values.
    const QString d3 = QStringLiteral("<divisions>3</divisions>");
    // The backup leads from 9 to 8. The first quarter covers 3 of these, which leaves 5 inside the
    // half note of 6 divisions. The new voice would need a lead-in of 3 and 5 divisions, and 5
    // cannot be written as a sum of plain values.
    QTest::newRow("partial backup into the middle of a note, off the plain values")
        << document(d3, note(c4, 3, "quarter") + note(c4, 6, "half")
                            + "<backup><duration>1</duration></backup>"
                            + note(c4, 3, "quarter", "<voice>2</voice>"))
        << "Backup partial goes to middle of previous voice event, backup=1, totalDivisions=9, "
           "remainder=5, eventDuration=6." << noKey;
    // With no type to go by, the length alone must name a value. One division out of 3 is a third
    // of a quarter, and no time-modification declares a triplet.
    QTest::newRow("a note without a type, of no plain value")
        << document(d3, note(c4, 1, {})) << "Unexpected duration 1." << noKey;
    // Three quarters make a dotted half, but the dot must be written: the durations test reads the
    // same length once a dot element is present.
    QTest::newRow("a note without a type, dotted by its length alone")
        << document(d1, note(c4, 3, {})) << "Unexpected duration 3." << noKey;
    // The gap left by a forward has to be filled in the voice by events without notes, so its
    // length needs plain values too. Five divisions at 3 to the quarter offer none.
    QTest::newRow("forward of no plain values")
        << document("<divisions>3</divisions>", "<forward><duration>5</duration></forward>")
        << "Unexpected duration 5." << noKey;
    QTest::newRow("empty forward") << document(d1, "<forward/>") << "Missing duration." << noKey;
    // Ten staves are the most for one part. Since staves become parts of the score, this bound
    // works together with the limits tested in scoreBounds.
    QTest::newRow("eleven staves")
        << document("<staves>11</staves>", {})
        << "Element staves value 11 is outside the allowed range 1 to 10." << noKey;
    // The number of a clef names a staff of the part. No staves element was given, so there is one
    // staff and the range is 1 to 1.
    QTest::newRow("clef of a missing staff")
        << document("<clef number=\"2\"><sign>G</sign><line>2</line></clef>", {})
        << "Attribute staff number value 2 is outside the allowed range 1 to 1." << noKey;
    QTest::newRow("percussion clef without line")
        << document("<clef><sign>percussion</sign></clef>", {})
        << "Unexpected sign 'percussion' and line 0 combination." << noKey;
    QTest::newRow("three staff lines")
        << document("<staff-details><staff-lines>3</staff-lines></staff-details>", {})
        << "Unexpected staff-lines 3." << noKey;
    // Twelve semitones with no diatonic step do not form a pair the reader knows as an interval,
    // so the transposition is refused rather than applied as a shift of octave.
    QTest::newRow("octave as transposition")
        << document("<transpose><diatonic>0</diatonic><chromatic>-12</chromatic></transpose>", {})
        << "Unexpected transpose diatonic 0 and chromatic -12 combination." << noKey;
    // The child element is checked by value: the timeSignatures test reads the same element with
    // the text common.
    QTest::newRow("unknown time-symbol child")
        << document("<time><beats>4</beats><beat-type>4</beat-type><time-symbol>odd</time-symbol>"
                    "</time>",
                    {})
        << "Unexpected time-symbol 'odd'." << noKey;
    // Depends on the catalogue loaded in initTestCase: a signature is accepted because it has an
    // entry there, not because its numbers are well formed.
    QTest::newRow("time signature outside the catalogue")
        << document("<time><beats>11</beats><beat-type>16</beat-type></time>", {})
        << "Unexpected beats '11' and beat-type 16 combination." << noKey;
    // An element that should hold text alone is refused when another element stands inside it,
    // even though some text was already read.
    QTest::newRow("text with a child")
        << QByteArray("<score-partwise><work><work-title>A<b/></work-title></work></score-partwise>")
        << "Expected character data." << noKey;
    // The backup leads from 9 to 8. The previous voice is voice 2, whose only event is 3 divisions
    // long, so 5 remain uncovered when its events run out. As above, 5 divisions are no sum of
    // plain values, and the third voice cannot be led in.
    QTest::newRow("partial backup past the previous voice, off the plain values")
        << document(d3, note(c4, 6, "half") + note(c4, 3, "quarter", "<voice>2</voice>")
                            + "<backup><duration>1</duration></backup>"
                            + note(c4, 3, "quarter", "<voice>3</voice>"))
        << "Backup partial previous voice, not enough events, backup=1, totalDivisions=9, "
           "remaining=5."
        << noKey;
    // A major third below the major seventh below the lowest C falls
    // under the lowest octave.
    const QString lowestC = QStringLiteral("<pitch><step>C</step><octave>0</octave></pitch>");
    // Two steps are needed to get there. The instrument's transposition brings C down to D flat,
    // from octave 1 to octave 0 as the model counts; this still works and is the note the message
    // prints. Moving from C major to the target of four flats, A flat major, then goes down
    // another major third and leaves the range.
    QTest::newRow("key transposition below the lowest octave")
        << document(d1 + "<key><fifths>0</fifths><mode>major</mode></key>"
                         "<transpose><diatonic>-6</diatonic><chromatic>-11</chromatic></transpose>",
                    note(lowestC, 1, "quarter"))
        << QStringLiteral("Unable to key transpose note %1.")
               .arg(TPitch(TNoteNameClass::nnDfl, 0).displayText())
        << TKey(TTonalityClass::tonMajor, 4, false);
}

// Runs each row through the same entry point as the successful reads, so an error is also checked
// to pass out of TNotationDocument unchanged in its first line.
void TestMusicXmlReader::errors()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, error);
    QFETCH(TKey, target);
    TNotationScore score;
    QCOMPARE(firstLine(TNotationDocument::readMusicXmlData(score, xml, target)), error);
}

// The code is the denominator of the note value: 4 for a quarter, 8 for an eighth, 2 for a half,
// with 5 standing for the breve. For tuplets, tupletLeft holds the actual count and tupletBase the
// value the tuplet is counted in; outside a tuplet they are 0 and -1.
void TestMusicXmlReader::durations_data()
{
    QTest::addColumn<int>("divisions");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("tupletLeft");
    QTest::addColumn<int>("tupletBase");

    const QString triplet = QStringLiteral(
        "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes>"
        "</time-modification>");
    // The type and the duration agree: one division at one to the quarter. The next row leaves the
    // type out and gets the same result from the length alone, 2 divisions at 2 to the quarter.
    QTest::newRow("quarter") << 1 << note(c4, 1, "quarter") << 4 << 0 << 0 << -1;
    QTest::newRow("quarter without a type") << 2 << note(c4, 2, {}) << 4 << 0 << 0 << -1;
    QTest::newRow("dotted quarter") << 2 << note(c4, 3, "quarter", "<dot/>") << 4 << 1 << 0 << -1;
    // At 6 divisions to the quarter a plain eighth is 3 long, and three in the time of two make it
    // 3 * 2 / 3 = 2.
    QTest::newRow("triplet eighth") << 6 << note(c4, 2, "eighth", triplet) << 8 << 0 << 3 << 8;
    // Exact lengths: 1 division is a triplet eighth at 3 to the quarter.
    QTest::newRow("triplet eighth of one division")
        << 3 << note(c4, 1, "eighth", triplet) << 8 << 0 << 3 << 8;
    // A plain eighth is 2.5 divisions at 5 to the quarter, not a whole number. Five in the time of
    // six give 2.5 * 6 / 5 = 3, so the ratio must be applied before anything is rounded.
    QTest::newRow("quintuplet eighth over six")
        << 5
        << note(c4, 3, "eighth",
                "<time-modification><actual-notes>5</actual-notes><normal-notes>6</normal-notes>"
                "<normal-type>eighth</normal-type></time-modification>")
        << 8 << 0 << 5 << 8;
    // The dot is what makes the length readable: 3 quarters with one dot can only be a half.
    // Without the dot element the same note is an error, as the errors table shows.
    QTest::newRow("dotted half without a type") << 1 << note(c4, 3, {}, "<dot/>") << 2 << 1 << 0 << -1;
    // The longest value tested: 8 quarters, which would not fit a 4/4 bar.
    QTest::newRow("breve") << 1 << note(c4, 8, "breve") << 5 << 0 << 0 << -1;
}

void TestMusicXmlReader::durations()
{
    QFETCH(int, divisions);
    QFETCH(QString, body);
    TNotationScore score;
    // A 4/2 bar lasts 8 quarters. The breve fills it exactly, and the shorter rows fit as well, so
    // one time signature serves the whole table.
    const QString attributes = QStringLiteral("<divisions>%1</divisions>"
                                              "<time><beats>4</beats><beat-type>2</beat-type></time>")
                                   .arg(divisions);
    QCOMPARE(TNotationDocument::readMusicXmlData(score, document(attributes, body), noKey),
             QString());
    // The document holds a single note, so it is the first event of the first voice, whatever its
    // length.
    const TNotationEvent *event = voiceOf(score, 0, 0, 0)->event(0);
    QTEST(event->duration, "code");
    QTEST(event->dotCount, "dots");
    QTEST(event->tupletLeft, "tupletLeft");
    QTEST(event->tupletBase, "tupletBase");
    QCOMPARE(event->noteCount(), 1);
    // File octave 4 is octave 5 in the model. This holds for each row, since they share the same
    // pitch.
    QCOMPARE(event->note(0)->octave, 5);
}

// Three sources in order of precedence: the version attribute of the root wins over the DOCTYPE,
// the DOCTYPE is used when the attribute is absent, and 1.0 is assumed when there is neither.
void TestMusicXmlReader::versions_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("version");

    QTest::newRow("3.0 DOCTYPE, root 3.1")
        << QByteArray("<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 3.0 Partwise//EN\" "
                      "\"http://www.musicxml.org/dtds/partwise.dtd\"><score-partwise version=\"3.1\"/>")
        << "3.1";
    QTest::newRow("2.0 DOCTYPE")
        << QByteArray("<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 2.0 Partwise//EN\" "
                      "\"http://www.musicxml.org/dtds/partwise.dtd\"><score-partwise/>")
        << "2.0";
    QTest::newRow("neither") << QByteArray("<score-partwise/>") << "1.0";
}

void TestMusicXmlReader::versions()
{
    QFETCH(QByteArray, xml);
    QBuffer buffer(&xml);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // The reader is used directly because the version is a field of its own and does not reach the
    // score. The buffer has to be open before the read and must stay alive until it ends.
    TMusicXmlReader reader(&buffer);
    TNotationScore score;
    // These documents have no part-list and no parts. The read succeeds nevertheless, so an empty
    // score is not an error.
    QCOMPARE(reader.read(&score), QString());
    QTEST(reader.version, "version");
}

// Staves turn into parts in file order: P1 gives part 0, P2 with two staves gives parts 1 and 2,
// and P3 gives parts 3 to 5, six in total.
void TestMusicXmlReader::partsAndStaves()
{
    // P3 declares 3 staves and then 1. The later, smaller number does not take staves away, which
    // the total of six confirms. Its percussion clef also carries an octave change, to show that
    // it has no effect there.
    const QByteArray xml(
        "<score-partwise><part-list><score-part id=\"P1\"><part-name>P1</part-name></score-part>"
        "<score-part id=\"P2\"><part-name>Piano</part-name></score-part>"
        "<score-part id=\"P3\"/></part-list>"
        "<part id=\"P1\"><measure number=\"1\"/></part>"
        "<part id=\"P2\"><measure number=\"1\"><attributes><staves>2</staves>"
        "<clef number=\"2\"><sign>F</sign><line>4</line><clef-octave-change>-1</clef-octave-change>"
        "</clef></attributes></measure></part>"
        "<part id=\"P3\"><measure number=\"1\"><attributes><staves>3</staves><staves>1</staves>"
        "<clef><sign>percussion</sign><line>2</line><clef-octave-change>1</clef-octave-change></clef>"
        "</attributes></measure></part></score-partwise>");
    TNotationScore score;
    QCOMPARE(TNotationDocument::readMusicXmlData(score, xml, noKey), QString());
    QCOMPARE(score.partCount(), 6);
    // A part name equal to the part's id, as P1 here, counts as no name and is left empty.
    QCOMPARE(score.part(0)->partName, QString());
    QCOMPARE(score.part(1)->partName, QStringLiteral("Piano"));
    // The brace belongs to the first staff of the two-staff part. P3 with three staves gets none,
    // as the check on part 3 shows.
    QVERIFY(score.part(1)->hasBrace);
    // The clef was given for staff number 2 of the piano, which is part 2 of the score, not part
    // 1.
    QCOMPARE(score.part(2)->measureAt(0)->clefType, TClefTypeClass::ctBass);
    QCOMPARE(score.part(2)->measureAt(0)->clefShift, -1);
    QVERIFY(!score.part(3)->hasBrace);
    QCOMPARE(score.part(3)->measureAt(0)->clefType, TClefTypeClass::ctPercussion);
    QCOMPARE(score.part(3)->measureAt(0)->clefShift, 0);
    // The percussion clef moves the part to channel 10, the one General MIDI keeps for percussion.
    QCOMPARE(score.part(3)->playChannel, 10);
    QCOMPARE(score.barCount(), 1);
}

void TestMusicXmlReader::measuresAlignByTheirNumbers()
{
    // Part A counts from 0 and part B from 1. Each part's first measure is bar 1, so A covers bars
    // 1 and 2 and B covers bars 1 to 3. Lining up equal numbers would have given four bars, 0 to
    // 3.
    const QByteArray xml(
        "<score-partwise><part-list><score-part id=\"A\"/><score-part id=\"B\"/></part-list>"
        "<part id=\"A\"><measure number=\"0\"/><measure number=\"1\"/></part>"
        "<part id=\"B\"><measure number=\"1\"/><measure number=\"2\"/><measure number=\"3\"/>"
        "</part></score-partwise>");
    TNotationScore score;
    QCOMPARE(TNotationDocument::readMusicXmlData(score, xml, noKey), QString());
    QCOMPARE(score.barCount(), 3);
    // Part A had two measures in the file; the third is added after reading, so that the parts end
    // up equally long.
    QCOMPARE(score.part(0)->measureCount(), 3);
    QCOMPARE(score.part(1)->measureCount(), 3);
}

// Four bars in two parts: three quarters, a whole note, a bar where the parts differ, and a last
// bar of one quarter.
void TestMusicXmlReader::pickupAndShortBars()
{
    const QString whole = note(c4, 4, "whole");
    const QString quarter = note(c4, 1, "quarter");
    // All arguments go into one call of arg() because places 1, 2 and 4 are used more than once;
    // each number is replaced everywhere it stands. Part B differs from part A in measure 3 alone,
    // which takes place 4, one quarter, instead of place 3, two quarters.
    const QByteArray xml(QStringLiteral(
        "<score-partwise><part-list><score-part id=\"A\"/><score-part id=\"B\"/></part-list>"
        "<part id=\"A\"><measure number=\"1\"><attributes><divisions>1</divisions></attributes>%1</measure>"
        "<measure number=\"2\">%2</measure><measure number=\"3\">%3</measure>"
        "<measure number=\"4\">%4</measure></part>"
        "<part id=\"B\"><measure number=\"1\"><attributes><divisions>1</divisions></attributes>%1</measure>"
        "<measure number=\"2\">%2</measure><measure number=\"3\">%4</measure>"
        "<measure number=\"4\">%4</measure></part></score-partwise>")
                             .arg(quarter + quarter + quarter, whole, quarter + quarter, quarter)
                             .toUtf8());
    TNotationScore score;
    QCOMPARE(TNotationDocument::readMusicXmlData(score, xml, noKey), QString());
    // Three quarters of 2400 ticks give 7200, short of the 9600 of a full bar, so the first bar is
    // a pickup.
    QCOMPARE(score.barAt(0)->irregularLength, 7200);
    QCOMPARE(score.anacrusisLength, 7200);
    // The last bar holds one quarter, 2400 ticks, and together with the pickup of 7200 makes up
    // one full bar of 9600.
    QVERIFY(score.anacrusisCompensating);
    // An irregular length of 0 marks a bar of regular length, here one filled by a whole note.
    QCOMPARE(score.barAt(1)->irregularLength, 0);
    // Bar 3: two quarters against one; the shorter measure is filled.
    QCOMPARE(score.barAt(2)->irregularLength, 4800);
    // Part B had one quarter in this bar. A quarter rest is appended as its second event, which
    // brings it to the 4800 ticks of part A.
    QCOMPARE(voiceOf(score, 1, 2, 0)->endTick(), 4800);
    QVERIFY(voiceOf(score, 1, 2, 0)->event(1)->rest);
}

void TestMusicXmlReader::restsAndSpacers()
{
    // Voice 1 holds a whole rest; after a backup over the bar, voice 2 holds two placed rests, an
    // unprinted rest, a grace note and a quarter. Voice 2 thus has five note elements and fills
    // the bar with four quarters, since the grace note takes no time.
    const QString body = note("<rest/>", 4, "whole")
        + "<backup><duration>4</duration></backup>"
        + note("<rest><display-step>B</display-step><display-octave>4</display-octave></rest>", 1,
               "quarter", "<voice>2</voice>")
        + note("<rest><display-step>B</display-step><display-octave>5</display-octave></rest>", 1,
               "quarter", "<voice>2</voice>")
        + "<note print-object=\"no\"><rest/><duration>1</duration><voice>2</voice><type>quarter</type></note>"
        + "<note><grace/><pitch><step>D</step><octave>4</octave></pitch><voice>2</voice><type>eighth</type></note>"
        + note(c4, 1, "quarter", "<voice>2</voice>");
    TNotationScore score;
    QCOMPARE(TNotationDocument::readMusicXmlData(score, document("<divisions>1</divisions>", body),
                                                 noKey), QString());
    const TNotationVoice *second = voiceOf(score, 0, 0, 1);
    // The grace note leaves no event of its own, so the C that follows it is event 3 and not 4.
    QCOMPARE(second->eventCount(), 4);
    // The height given for a rest decides this value: 0 for B4, the middle line of the treble
    // staff, and 2 for B5 above it, the same value the first voice gets in backupAndVoices.
    QCOMPARE(second->event(0)->stemDirection, 0);
    QCOMPARE(second->event(1)->stemDirection, 2);
    // A rest with print-object set to no becomes a spacer, an event that is neither a rest nor has
    // notes. Its time still counts, otherwise the C would come a quarter early.
    QVERIFY(!second->event(2)->rest);
    QCOMPARE(second->event(2)->noteCount(), 0);
    QCOMPARE(second->event(3)->note(0)->noteName, TNoteNameClass::nnC);

    // A bar that holds nothing but a rest for the whole measure gets no voice at all: the empty
    // measure already stands for it.
    TNotationScore restOnly;
    QCOMPARE(TNotationDocument::readMusicXmlData(
                 restOnly, document("<divisions>1</divisions>",
                          "<note><rest measure=\"yes\"/><duration>4</duration><type>whole</type></note>"),
                 noKey),
             QString());
    QCOMPARE(restOnly.part(0)->measureAt(0)->voiceCount(), 0);

    // A piano pickup whose lower staff holds one rest in a voice of its
    // own after a backup: the rest is shorter than the bar, so it stays
    // the one rest written rather than becoming the bar's beat rests.
    const QString upper = note("<rest/>", 12, "eighth", "<voice>1</voice><staff>1</staff>")
        + note(c4, 36, "quarter", "<dot/><voice>1</voice><staff>1</staff>");
    TNotationScore pickup;
    QCOMPARE(TNotationDocument::readMusicXmlData(
                 pickup, QStringLiteral(
                     "<score-partwise><part-list><score-part id=\"P1\"/></part-list>"
                     "<part id=\"P1\"><measure number=\"0\"><attributes><divisions>24"
                     "</divisions><time><beats>4</beats><beat-type>4</beat-type></time>"
                     "<staves>2</staves></attributes>%1<backup><duration>48</duration></backup>"
                     "%2</measure></part></score-partwise>")
                     .arg(upper, note("<rest/>", 48, "half", "<voice>5</voice><staff>2</staff>"))
                     .toUtf8(),
                 noKey),
             QString());
    // 48 divisions are two quarters, 4800 ticks, so the 4/4 bar is a short one.
    QCOMPARE(pickup.barAt(0)->irregularLength, 4800);
    const TNotationMeasure *lower = pickup.part(1)->measureAt(0);
    // The file calls it voice 5, yet it is the first and only voice of the lower staff.
    QCOMPARE(lower->voiceCount(), 1);
    QCOMPARE(lower->voiceAt(0)->eventCount(), 1);
    QVERIFY(lower->voiceAt(0)->event(0)->rest);
    QCOMPARE(lower->voiceAt(0)->event(0)->duration, int(Music::HalfNote));
}

void TestMusicXmlReader::backupAndVoices()
{
    // Two quarters bring voice 1 to division 2 and the backup of 1 returns to division 1, so voice
    // 2 starts there in the middle of the bar. The forward then names voice 3, which comes into
    // being without a single note.
    const QString body = note(c4, 1, "quarter") + note(c4, 1, "quarter")
        + "<backup><duration>1</duration></backup>" + note(c4, 1, "quarter", "<voice>2</voice>")
        + "<forward><duration>2</duration><voice>3</voice></forward>";
    TNotationScore score;
    QCOMPARE(TNotationDocument::readMusicXmlData(score, document("<divisions>1</divisions>", body),
                                                 noKey), QString());
    const TNotationMeasure *measure = score.part(0)->measureAt(0);
    QCOMPARE(measure->voiceCount(), 3);
    // Once a measure has several voices, the first and second get fixed and opposite stem
    // directions.
    QCOMPARE(measure->voiceAt(0)->stemDirection, 2);
    QCOMPARE(measure->voiceAt(1)->stemDirection, 1);
    // The second voice starts after a spacer copy of the first quarter.
    QCOMPARE(measure->voiceAt(1)->eventCount(), 2);
    // No notes and not a rest: that is how a spacer is told apart from the two other kinds of
    // event.
    QCOMPARE(measure->voiceAt(1)->event(0)->noteCount(), 0);
    QVERIFY(!measure->voiceAt(1)->event(0)->rest);
    // One quarter into the bar, 2400 ticks, where the backup led. Without the spacer the note
    // would have moved to 0.
    QCOMPARE(measure->voiceAt(1)->event(1)->offset, 2400);
    // The code 2 stands for a half: the first event of the third voice.
    QCOMPARE(measure->voiceAt(2)->event(0)->duration, 2);
}

// The same numbers can give different types, because common and cut time are types of their own:
// 4/4 with the common symbol is tsC, without it ts44.
void TestMusicXmlReader::timeSignatures_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("type");

    QTest::newRow("symbol attribute common")
        << "<time symbol=\"common\"><beats>4</beats><beat-type>4</beat-type></time>"
        << int(TTimeSigClass::tsC);
    QTest::newRow("symbol attribute cut")
        << "<time symbol=\"cut\"><beats>2</beats><beat-type>2</beat-type></time>"
        << int(TTimeSigClass::tsCC);
    // Here the symbol outweighs the numbers: the beats say 2/2, but the child element common
    // yields the type of common time.
    QTest::newRow("older time-symbol child")
        << "<time><beats>2</beats><beat-type>2</beat-type><time-symbol>common</time-symbol></time>"
        << int(TTimeSigClass::tsC);
    QTest::newRow("plain 4/4") << "<time><beats>4</beats><beat-type>4</beat-type></time>"
                               << int(TTimeSigClass::ts44);
    QTest::newRow("plain 2/2") << "<time symbol=\"normal\"><beats>2</beats><beat-type>2</beat-type></time>"
                               << int(TTimeSigClass::ts22);
    QTest::newRow("7/4") << "<time><beats>7</beats><beat-type>4</beat-type></time>"
                         << int(TTimeSigClass::ts74);
}

void TestMusicXmlReader::timeSignatures()
{
    QFETCH(QString, time);
    TNotationScore score;
    QCOMPARE(TNotationDocument::readMusicXmlData(score, document(time, {}), noKey), QString());
    // The signature is kept in three places, the bar, the measure of the part and the default of
    // the score. One document with a single signature has to set all of them alike.
    QTEST(score.barAt(0)->timeSig, "type");
    QTEST(score.part(0)->measureAt(0)->timeSigType, "type");
    QTEST(score.defaultTimeSignature, "type");
}

// The score keeps its tempo in beats of its time signature, so the file's beat unit has to be
// converted. In 4/4 the beat is a quarter, in 6/8 a dotted quarter and in 6/4 a dotted half.
void TestMusicXmlReader::metronome_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("metronome");
    QTest::addColumn<int>("tempo");

    const QString quarter120 = QStringLiteral("<beat-unit>quarter</beat-unit><per-minute>120</per-minute>");
    QTest::newRow("quarter 120 in 4/4") << "<beats>4</beats><beat-type>4</beat-type>" << quarter120 << 120;
    // A beat of 6/4 lasts three quarters, so 120 quarters a minute are 120 / 3 = 40 beats.
    QTest::newRow("quarter 120 in 6/4") << "<beats>6</beats><beat-type>4</beat-type>" << quarter120 << 40;
    // A dotted quarter is 1.5 quarters long, and 90 / 1.5 = 60. The next row reaches 60 without
    // conversion, since its beat unit is already the dotted quarter.
    QTest::newRow("quarter 90 in 6/8, as written for 60")
        << "<beats>6</beats><beat-type>8</beat-type>"
        << "<beat-unit>quarter</beat-unit><per-minute>90</per-minute>" << 60;
    QTest::newRow("dotted quarter 60 in 6/8")
        << "<beats>6</beats><beat-type>8</beat-type>"
        << "<beat-unit>quarter</beat-unit><beat-unit-dot/><per-minute>60</per-minute>" << 60;
    // A half is two quarter beats, so 60 halves a minute are 120 quarters.
    QTest::newRow("half 60 in 4/4") << "<beats>4</beats><beat-type>4</beat-type>"
                                    << "<beat-unit>half</beat-unit><per-minute>60</per-minute>" << 120;
    // Without a number there is nothing to convert, and the tempo stays 0.
    QTest::newRow("no per-minute") << "<beats>4</beats><beat-type>4</beat-type>"
                                   << "<beat-unit>quarter</beat-unit>" << 0;
}

void TestMusicXmlReader::metronome()
{
    QFETCH(QString, time);
    QFETCH(QString, metronome);
    TNotationScore score;
    // The direction has two direction-type elements, words first. The metronome stands in the
    // second, so the reader must not stop at the first.
    const QString body = QStringLiteral("<direction><direction-type><words>Allegro</words></direction-type>"
                                        "<direction-type><metronome>%1</metronome></direction-type></direction>")
                             .arg(metronome);
    QCOMPARE(TNotationDocument::readMusicXmlData(score, document("<time>" + time + "</time>", body),
                                                 noKey), QString());
    QTEST(score.playTempo, "tempo");
}

// More parts than there are MIDI channels. None of them has an instrument or a percussion clef, so
// the reader hands out the channels itself.
void TestMusicXmlReader::channelsStayAddressable()
{
    QString list;
    for (int i = 1; i <= 20; ++i)
        list += QStringLiteral("<score-part id=\"P%1\"/>").arg(i);
    TNotationScore score;
    QCOMPARE(TNotationDocument::readMusicXmlData(
                 score, QStringLiteral("<score-partwise><part-list>%1</part-list></score-partwise>")
                     .arg(list)
                     .toUtf8(),
                 noKey),
             QString());
    QCOMPARE(score.partCount(), 20);
    for (int i = 0; i < score.partCount(); ++i) {
        const int channel = score.part(i)->playChannel;
        // With 20 parts and 15 usable channels some have to be shared. What counts is that each
        // lies between 1 and 16 and that no ordinary part lands on channel 10; on failure the
        // index of the part is printed.
        QVERIFY2(channel >= 1 && channel <= 16 && channel != 10, qPrintable(QString::number(i)));
    }
    // Part 8 still gets its index plus one. Part 9 would be on 10 and goes to 11 instead.
    QCOMPARE(score.part(8)->playChannel, 9);
    QCOMPARE(score.part(9)->playChannel, 11);
}

// Two kinds of transposition: the instrument's own, which turns written into sounding pitch, and
// the change to a target key asked for by the caller.
void TestMusicXmlReader::transpositions()
{
    const QString d4 = QStringLiteral("<pitch><step>D</step><octave>4</octave></pitch>");
    TNotationScore trumpet;
    // A trumpet in B flat sounds a major second lower than written. The written D becomes C, and
    // the key of two sharps becomes one without accidentals, so notes and signature move together.
    QCOMPARE(TNotationDocument::readMusicXmlData(
                 trumpet, document("<divisions>1</divisions><key><fifths>2</fifths></key>"
                          "<transpose><diatonic>-1</diatonic><chromatic>-2</chromatic></transpose>",
                          note(d4, 1, "quarter")),
                 noKey),
             QString());
    QCOMPARE(voiceOf(trumpet, 0, 0, 0)->event(0)->note(0)->noteName, TNoteNameClass::nnC);
    QCOMPARE(trumpet.part(0)->measureAt(0)->keyCount, 0);

    // The mode is written out because a change of key compares the tonality of the document with
    // that of the target.
    const QString cMajor = QStringLiteral("<divisions>1</divisions><key><fifths>0</fifths><mode>major</mode></key>");
    TNotationScore inD;
    QCOMPARE(TNotationDocument::readMusicXmlData(inD, document(cMajor, note(c4, 1, "quarter")),
                                  TKey(TTonalityClass::tonMajor, 2, true)),
             QString());
    // From C major to D major the note rises by a second and stays in octave 5. The key signature
    // follows with two sharps.
    const TNotationNote *moved = voiceOf(inD, 0, 0, 0)->event(0)->note(0);
    QCOMPARE(moved->noteName, TNoteNameClass::nnD);
    QCOMPARE(moved->octave, 5);
    QCOMPARE(inD.part(0)->measureAt(0)->keyCount, 2);

    TNotationScore inA;
    QCOMPARE(TNotationDocument::readMusicXmlData(inA, document(cMajor, note(c4, 1, "quarter")),
                                  TKey(TTonalityClass::tonMajor, 3, true)),
             QString());
    QCOMPARE(voiceOf(inA, 0, 0, 0)->event(0)->note(0)->noteName, TNoteNameClass::nnA);
    // From C to A the nearer way is down: three semitones, against nine upwards. The octave drops
    // from 5 to 4, which tells the two apart.
    QCOMPARE(voiceOf(inA, 0, 0, 0)->event(0)->note(0)->octave, 4);

    // A minor piece cannot be moved to a major key, so this is an error even without a single
    // note. Only the first 47 characters are compared, up to and including Maj; what follows in
    // the message is left open.
    TNotationScore minor;
    QCOMPARE(firstLine(TNotationDocument::readMusicXmlData(
                 minor, document("<key><fifths>0</fifths><mode>minor</mode></key>", {}),
                 TKey(TTonalityClass::tonMajor, 2, true))).left(47),
             QStringLiteral("Mismatching transposition tonality expected Maj"));
}

// The tie state describes the link to the following note. It is set on the note that starts the
// tie, while the note that ends it stays NotTied, because nothing follows from there.
void TestMusicXmlReader::ties()
{
    TNotationScore score;
    QCOMPARE(TNotationDocument::readMusicXmlData(
                 score, document("<divisions>1</divisions>",
                          note(c4, 2, "half", "<tie type=\"start\"/>")
                              + note(c4, 2, "half", "<tie type=\"stop\"/>")),
                 noKey),
             QString());
    QVERIFY(voiceOf(score, 0, 0, 0)->event(0)->note(0)->tieState != TNotationNote::NotTied);
    QCOMPARE(voiceOf(score, 0, 0, 0)->event(1)->note(0)->tieState, int(TNotationNote::NotTied));
}

// Checks files by what sounds rather than by the events stored, so the spacers and lead-ins that
// the reader chooses may change as long as onsets, lengths and pitches stay the same.
void TestMusicXmlReader::filesOfOtherPrograms_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("notes");

    // part/voice: onset:length:MIDI number, spacers left out.
    QTest::newRow("forwards of five crotchets and of a dotted crotchet")
        << fixture("long-forward.xml")
        << QStringList{"0/0: 0:14400:60 18000:1200:64 19200:9600:62", "0/1: 12000:2400:67"};
    // The grace notes have no length and do not appear in the list: the second quarter follows at
    // 2400 as if they were not there.
    QTest::newRow("grace notes beamed on four and eight levels")
        << fixture("beam-levels.xml") << QStringList{"0/0: 0:2400:72 2400:2400:74"};
    // As a notation program writes a voice that starts late: a backup
    // into the middle of the other voice's note.
    QTest::newRow("partial backup into the middle of a note")
        << document("<divisions>24</divisions>",
                    note(c4, 72, "half", "<dot/>") + "<backup><duration>57</duration></backup>"
                        + note("<pitch><step>D</step><octave>4</octave></pitch>", 3, "32nd",
                               "<voice>2</voice>"))
        << QStringList{"0/0: 0:7200:60", "0/1: 1500:300:62"};
    // A half with two dots would be 84 divisions, but the duration says 57. For an unseen rest the
    // duration counts: 24 + 57 = 81 divisions, and at 100 ticks each the D starts at 8100. On a
    // visible note the same contradiction is an error.
    QTest::newRow("an unseen rest of a length its type does not name")
        << document("<divisions>24</divisions>",
                    note(c4, 24, "quarter")
                        + "<note print-object=\"no\"><rest/><duration>57</duration><type>half</type>"
                          "<dot/><dot/></note>"
                        + note("<pitch><step>D</step><octave>4</octave></pitch>", 3, "32nd"))
        << QStringList{"0/0: 0:2400:60 8100:300:62"};
    // Part 0 pauses from 2400 to 4800, and just there the lower staff, part 1, has a quarter in
    // its first voice. The whole note of the lower staff's own voice 1 is kept apart as 1/1, so
    // the two voices do not merge although the file gives them the same number.
    QTest::newRow("a voice crossing to the lower staff, and a voice 1 on each staff")
        << fixture("cross-staff.xml")
        << QStringList{"0/0: 0:2400:72 4800:2400:76 7200:2400:79 9600:9600:72",
                       "1/0: 2400:2400:57 9600:4800:48 14400:4800:43", "1/1: 0:9600:48"};
}

void TestMusicXmlReader::filesOfOtherPrograms()
{
    QFETCH(QByteArray, xml);
    // Catches a fixture that could not be opened, which would otherwise show up as an unrelated
    // parse error.
    QVERIFY(!xml.isEmpty());
    TNotationScore score;
    QCOMPARE(TNotationDocument::readMusicXmlData(score, xml, noKey), QString());
    QTEST(soundingNotes(score), "notes");
}

// The score knows major and minor. Other modes are mapped to one of them with the key signature
// left as it is, and a warning reports it; minor itself gives none.
void TestMusicXmlReader::modes_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("fifths");
    QTest::addColumn<int>("tonality");
    QTest::addColumn<QStringList>("warnings");

    // Fifths are negative for flats and positive for sharps, as in the file.
    const auto key = [](int fifths, const QString &mode) {
        return document(QStringLiteral("<key><fifths>%1</fifths><mode>%2</mode></key>").arg(fifths).arg(mode),
                        {});
    };
    const int major = TTonalityClass::tonMajor;
    const int minor = TTonalityClass::tonMinor;
    QTest::newRow("E-flat minor") << key(-6, "minor") << -6 << minor << QStringList();
    // D dorian has no accidentals. It is read as minor with 0 fifths, so the signature on the page
    // stays right even though the minor key with that signature is A.
    QTest::newRow("D dorian") << fixture("dorian.xml") << 0 << minor
                              << QStringList{"Mode 'dorian' is read as minor with the key signature "
                                             "of 0 fifths."};
    QTest::newRow("aeolian") << key(-3, "aeolian") << -3 << minor
                             << QStringList{"Mode 'aeolian' is read as minor with the key signature "
                                            "of -3 fifths."};
    QTest::newRow("ionian") << key(2, "ionian") << 2 << major
                            << QStringList{"Mode 'ionian' is read as major with the key signature "
                                           "of 2 fifths."};
    QTest::newRow("mixolydian") << key(1, "mixolydian") << 1 << major
                                << QStringList{"Mode 'mixolydian' is read as major with the key "
                                               "signature of 1 fifths."};
    // A file may state that it has no mode. That is read as major, and the warning is given here
    // too.
    QTest::newRow("none") << key(-1, "none") << -1 << major
                          << QStringList{"Mode 'none' is read as major with the key signature of "
                                         "-1 fifths."};
}

void TestMusicXmlReader::modes()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, fifths);
    QBuffer buffer(&xml);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // Used directly, like in versions, because the warnings are a field of the reader.
    TMusicXmlReader reader(&buffer);
    TNotationScore score;
    QCOMPARE(reader.read(&score), QString());
    QTEST(reader.warnings, "warnings");
    QTEST(int(score.keyTonality), "tonality");
    const TNotationMeasure *measure = score.part(0)->measureAt(0);
    // The measure stores a count and a kind of accidental, never a negative number. Flats are
    // turned back into negative fifths here to compare with the file: six flats give -6.
    QCOMPARE(measure->keyType == TNotationKeySig::Flats ? -measure->keyCount : measure->keyCount, fifths);
}

// Reads the polyrhythm scores that come with the program, so a change in the reader that would
// lock them out is noticed here.
void TestMusicXmlReader::polyrhythmsHaveTwoParts()
{
    const QDir folder(QStringLiteral(KORVEL_TEST_SOURCE_DIR "/../../../resources/polyrhythms"));
    const QStringList files = folder.entryList({QStringLiteral("*.musicxml")});
    // A wrong path gives an empty list, and the loop would then pass without having read a file.
    QVERIFY(!files.isEmpty());
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        TNotationScore score;
        QCOMPARE(TNotationDocument::readMusicXmlData(score, data, noKey), QString());
        QCOMPARE(score.partCount(), 2);
        int parts = 0;
        // countNotationParts works on the raw data, without a score. It has to come to the same
        // number as the full read.
        QCOMPARE(countNotationParts(data, parts), QString());
        QCOMPARE(parts, 2);
    }
}

void TestMusicXmlReader::entityExpansionIsBounded()
{
    // Entity a holds 10 characters, and each of the nine following, b to j, repeats the one before
    // it ten times. The title would expand to 10 to the power of 10 characters, ten billion, from
    // a document of a few hundred bytes.
    QByteArray xml("<?xml version=\"1.0\"?><!DOCTYPE score-partwise [<!ENTITY a \"aaaaaaaaaa\">");
    for (char level = 'b'; level <= 'j'; ++level)
        xml += QStringLiteral("<!ENTITY %1 \"&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;\">")
                   .arg(QChar(level), QChar(level - 1))
                   .toUtf8();
    xml += "]><score-partwise><work><work-title>&j;</work-title></work></score-partwise>";
    TNotationScore score;
    // Any error will do, since the wording comes from wherever the expansion is stopped. What
    // matters is that the read ends and does not succeed.
    QVERIFY(!TNotationDocument::readMusicXmlData(score, xml, noKey).isEmpty());
}

// Parts (staves included) are counted as they are declared and the measures
// every part will get before a bar is made: a small file cannot fill the
// memory, plain or compressed.
void TestMusicXmlReader::scoreBounds_data()
{
    // Each row gives a number of parts, the staves of each and the number of the last measure. In
    // the row with 3 parts of 10 staves, the first part makes 12 parts in the score, and 12 * 1000
    // measures still pass; with the second part it is 21, and 21000 are too many.
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("staves");
    QTest::addColumn<int>("measureNumber");
    QTest::addColumn<QString>("error");
    // Exactly on both limits: 64 parts, and 64 * 250 = 16000 measures. It has to load without an
    // error.
    QTest::newRow("64 parts of 250 measures") << 64 << 1 << 250 << QString();
    QTest::newRow("65 parts") << 65 << 1 << 1 << "More than 64 parts in the score.";
    // Seven parts are few, but with their staves they make 70. The limit therefore has to be
    // checked when staves are declared, not just in the part-list.
    QTest::newRow("7 parts of 10 staves") << 7 << 10 << 1 << "More than 64 parts in the score.";
    QTest::newRow("100 parts of 10 staves to measure 1000")
        << 100 << 10 << 1000 << "More than 64 parts in the score.";
    // The number of parts is fine, but 20 * 1000 = 20000 measures exceed 16000. The file itself
    // has two measures a part; it is the number 1000 that would make the reader fill the gap.
    QTest::newRow("20 parts to measure 1000")
        << 20 << 1 << 1000 << "More than 16000 measures in the score: 20 parts, measure 1000.";
    // Refused at the second part's last measure, before the third's staves.
    QTest::newRow("3 parts of 10 staves to measure 1000")
        << 3 << 10 << 1000 << "More than 16000 measures in the score: 21 parts, measure 1000.";
}

void TestMusicXmlReader::scoreBounds()
{
    QFETCH(int, parts);
    QFETCH(int, staves);
    QFETCH(int, measureNumber);
    QFETCH(QString, error);
    QString list;
    QString body;
    // Each part has a first measure that declares the staves and a last one with the number from
    // the row. With a last measure of 1 both carry the same number, which the reader accepts.
    for (int p = 1; p <= parts; ++p) {
        list += QStringLiteral("<score-part id=\"P%1\"/>").arg(p);
        body += QStringLiteral("<part id=\"P%1\"><measure number=\"1\"><attributes>"
                               "<staves>%2</staves></attributes></measure>"
                               "<measure number=\"%3\"/></part>")
                    .arg(p)
                    .arg(staves)
                    .arg(measureNumber);
    }
    const QByteArray xml = QStringLiteral("<score-partwise><part-list>%1</part-list>%2"
                                          "</score-partwise>")
                               .arg(list, body)
                               .toUtf8();
    // The compressed form takes another way into the reader, so both must stop at the same bound
    // with the same message. Each round gets a fresh score.
    for (const QByteArray &data : {xml, compressedMusicXml(xml)}) {
        TNotationScore score;
        QCOMPARE(firstLine(TNotationDocument::loadFromData(score, data)), error);
        // Checked after a refusal as well: what the score holds by then must already be within the
        // limits, which shows that the check comes before the memory is taken.
        QVERIFY(score.partCount() <= notationMaxParts);
        qint64 measures = 0;
        for (int p = 0; p < score.partCount(); ++p)
            measures += score.part(p)->measureCount();
        QVERIFY(measures <= notationMaxMeasures);
    }
}

// One chord's notes are bounded as the notation's own documents bound them
// (a measure's events are already, by its time signature, its ten voices a
// staff and the thirty-second notes).
void TestMusicXmlReader::chordBound_data()
{
    QTest::addColumn<QByteArray>("notes");
    QTest::addColumn<QString>("error");
    // A duration of 128 without a type; at the 32 divisions to the quarter that chordBound
    // declares, this is 128 / 32 = 4 quarters, a whole note that fills the bar.
    const QByteArray note = "<note><pitch><step>C</step><octave>4</octave></pitch>"
                            "<duration>128</duration></note>";
    // The chord notes add no time, so the bar stays exactly full however many there are. The bound
    // on the chord is thus met before the one on the length of the bar.
    const QByteArray chordNote = "<note><chord/><pitch><step>D</step><octave>4</octave></pitch>"
                                 "<duration>128</duration></note>";
    // The first note counts too: 1 + 127 = 128 is the most allowed, and the next row is one above
    // it.
    QTest::newRow("a chord of 128 notes") << note + chordNote.repeated(127) << QString();
    QTest::newRow("a chord of 129 notes")
        << note + chordNote.repeated(128) << "More than 128 notes in a chord.";
}

void TestMusicXmlReader::chordBound()
{
    QFETCH(QByteArray, notes);
    QFETCH(QString, error);
    const QByteArray xml = "<score-partwise><part-list><score-part id=\"P1\"/></part-list>"
                           "<part id=\"P1\"><measure number=\"1\"><attributes><divisions>32"
                           "</divisions></attributes>"
        + notes + "</measure></part></score-partwise>";
    TNotationScore score;
    QCOMPARE(firstLine(TNotationDocument::readMusicXmlData(score, xml, noKey)), error);
}

// A file refused part-way keeps what was read and is not padded out: the
// second part stays without measures.
void TestMusicXmlReader::refusedScoreIsNotPadded()
{
    // Part A jumps from measure 1 to 500. The note in part B has no duration, and that stops the
    // read after part A is complete.
    const QByteArray xml(
        "<score-partwise><part-list><score-part id=\"A\"/><score-part id=\"B\"/></part-list>"
        "<part id=\"A\"><measure number=\"1\"/><measure number=\"500\"/></part>"
        "<part id=\"B\"><measure number=\"1\"><note><pitch><step>C</step><octave>4</octave>"
        "</pitch></note></measure></part></score-partwise>");
    TNotationScore score;
    QCOMPARE(firstLine(TNotationDocument::readMusicXmlData(score, xml, noKey)),
             QStringLiteral("Missing duration."));
    QCOMPARE(score.partCount(), 2);
    // The 498 measures between 1 and 500 were filled in while part A was read, before the error.
    QCOMPARE(score.part(0)->measureCount(), 500);
    // After a successful read part B would have been brought to 500 measures as well, as
    // measuresAlignByTheirNumbers shows for a shorter part.
    QCOMPARE(score.part(1)->measureCount(), 1);
}

// The class with Q_OBJECT is declared in a source file and not in a header, so its moc file has to
// be included here, below the class. Without it the test would not link.
KORVEL_TEST_MAIN(TestMusicXmlReader)
#include "tst_musicxmlreader.moc"
