/*
 * Checks the MusicXML export by reading small MusicXML texts into a TNotationScore, writing that
 * score with TMusicXmlWriter and examining the result. One table-driven test searches the exported
 * text for fragments that must or must not occur. Another reads the export into a second score and
 * compares what the two scores sound. The remaining tests cover a chord built from a music string
 * and saving to and loading from real files. As the texts enter through the reader, a failing row
 * may come from the import as well as from the export. Expected lengths and onsets count 2400 to
 * the quarter note, so a whole note is 9600.
 */
#include "notation/io/musicxmlwriter.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationvoice.h"
#include "support/notationelement.h"
#include "support/notationnotes.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots, initTestCase first. A slot whose name ends in _data fills the
// table for the slot of the same name without that ending, which then runs once for each row, so
// the two names have to change together.
class TestMusicXmlWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writes_data();
    void writes();
    void roundTripKeepsTheNotes_data();
    void roundTripKeepsTheNotes();
    void fileErrorsAreReported();
    void overfullChordExportsWhatLoads();
};

namespace {

const TKey noKey(TTonalityClass::tonNone, TKeySignature());

// Builds a one-part score with one measure per entry of bodies, numbered from 1. The attributes go
// into the first measure only; a later measure that needs its own, such as a key change, carries
// them in its body. An empty body still gives a measure, so {QString(), QString()} makes two empty
// ones.
QByteArray measures(const QString &attributes, const QStringList &bodies)
{
    QString text;
    for (int i = 0; i < bodies.size(); ++i)
        text += QStringLiteral("<measure number=\"%1\">%2%3</measure>")
                    .arg(i + 1)
                    .arg(i == 0 ? QStringLiteral("<attributes>%1</attributes>").arg(attributes)
                                : QString(),
                         bodies.at(i));
    return QStringLiteral("<score-partwise><part-list><score-part id=\"P1\"/></part-list>"
                          "<part id=\"P1\">%1</part></score-partwise>")
        .arg(text)
        .toUtf8();
}

// A hand-written file of the kind other programs write.
QByteArray fixture(const QString &name)
{
    // The directory macro has to be a string literal, because it is joined to the next literal at
    // compile time. A file that can't be opened yields an empty array instead of an error, which
    // is why the round trip test checks for empty input first.
    QFile file(QStringLiteral(KORVEL_TEST_SOURCE_DIR "/musicxml/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes no alter element, so the step is the natural note whatever the key signature says. The
// duration counts in the divisions set by the measure's attributes and has to agree with the type
// given.
QString note(const QString &step, int octave, int duration, const QString &type,
             const QString &extra = {})
{
    // The extra text (%5) stands before the type (%4), though it is the later argument: ties,
    // dots, voices and time modifications all land between duration and type.
    return QStringLiteral("<note><pitch><step>%1</step><octave>%2</octave></pitch>"
                          "<duration>%3</duration>%5<type>%4</type></note>")
        .arg(step)
        .arg(octave)
        .arg(duration)
        .arg(type, extra);
}

// The export without the layout's white space between elements.
QString exported(TNotationScore &score)
{
    // The buffer is declared before the writer that holds a pointer to it, so it is destroyed
    // after the writer.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TMusicXmlWriter writer(&buffer);
    writer.write(&score);
    // With the gaps closed, an expected fragment can span several elements without knowing the
    // indentation. Text between tags stays as it is unless it consists of white space alone.
    static const QRegularExpression between(QStringLiteral(">\\s+<"));
    return QString::fromUtf8(buffer.data()).replace(between, QStringLiteral("><"));
}

} // namespace

void TestMusicXmlWriter::initTestCase()
{
    // The loader answers with an error text, empty on success. When this comparison fails, Qt Test
    // skips the test functions, so a missing catalogue shows up once instead of as many odd
    // failures.
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestMusicXmlWriter::writes_data()
{
    // The values of each row must follow the order of these columns. A tempo of 0 leaves the
    // score's own tempo alone; present and absent hold fragments looked for in the export.
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    const QString d1 = QStringLiteral("<divisions>1</divisions>");
    // The input names no key, time or clef, so this row fixes the defaults: C major, 4/4 and a
    // treble clef, all spelled out in measure 1. Measure 2 changes nothing and must shrink to an
    // empty element.
    QTest::newRow("two empty measures")
        << measures({}, {QString(), QString()}) << 0
        << QStringList{"<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 2.0 Partwise//EN\" "
                       "\"http://www.musicxml.org/dtds/partwise.dtd\">",
                       "<score-partwise version=\"2.0\"><part-list><score-part id=\"P1\"><part-name></part-name>",
                       "<part id=\"P1\"><measure number=\"1\"><attributes><divisions>2400</divisions>"
                       "<key><fifths>0</fifths><mode>major</mode></key><time><beats>4</beats>"
                       "<beat-type>4</beat-type></time><staves>1</staves><clef number=\"1\"><sign>G</sign>"
                       "<line>2</line></clef></attributes></measure><measure number=\"2\"/>"}
        << QStringList{"<direction>"};
    // Attributes are written where they change: measure 5 gets the new key and nothing else, and
    // measure 4 must not open with any. The input gives no mode, and the export states major.
    QTest::newRow("key change in measure 5")
        << measures({}, {QString(), QString(), QString(), QString(),
                         "<attributes><key><fifths>-3</fifths></key></attributes>"})
        << 0
        << QStringList{"<measure number=\"5\"><attributes><key><fifths>-3</fifths><mode>major</mode>"
                       "</key></attributes></measure>"}
        << QStringList{"<measure number=\"4\"><attributes>"};
    // Six flats are also the signature of G-flat major, so the fifths alone can't tell the keys
    // apart and the mode has to survive.
    QTest::newRow("E-flat minor")
        << fixture("eflat-minor.xml") << 0
        << QStringList{"<key><fifths>-6</fifths><mode>minor</mode></key>"}
        << QStringList{"<mode>major</mode>"};
    // A hidden rest is exported as forward elements, not as a rest. Three divisions at 2 to the
    // quarter are one and a half quarters, or 3600, which come out as a quarter of 2400 followed
    // by an eighth of 1200.
    QTest::newRow("dotted-quarter spacer")
        << measures("<divisions>2</divisions>",
                    {"<note print-object=\"no\"><rest/><duration>3</duration><type>quarter</type><dot/></note>"})
        << 0
        << QStringList{"<forward><duration>2400</duration><voice>1</voice><staff>1</staff></forward>"
                       "<forward><duration>1200</duration><voice>1</voice><staff>1</staff></forward>"}
        << QStringList{"<rest/>"};
    const QString triplet = QStringLiteral(
        "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes>"
        "<normal-type>eighth</normal-type></time-modification>");
    // Each note lasts 2 of 6 divisions, a third of a quarter: 2400 / 3 = 800. The absent 1200 is
    // the length of a plain eighth, which would appear if the 3:2 ratio were left out of the
    // duration. The tuplet fragments stay open at the end so that more attributes may follow the
    // type.
    QTest::newRow("triplet of eighths")
        << measures("<divisions>6</divisions>",
                    {note("C", 4, 2, "eighth", triplet + "<notations><tuplet type=\"start\"/></notations>")
                     + note("D", 4, 2, "eighth", triplet)
                     + note("E", 4, 2, "eighth", triplet + "<notations><tuplet type=\"stop\"/></notations>")})
        << 0
        << QStringList{"<duration>800</duration>",
                       "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes>"
                       "<normal-type>eighth</normal-type></time-modification>",
                       "<tuplet type=\"start\"", "<tuplet type=\"stop\""}
        << QStringList{"<duration>1200</duration>"};
    // The score's tempo counts the beats of the meter while the export counts quarters. A beat in
    // 6/8 is a dotted quarter, so 60 beats become 60 * 1.5 = 90 quarters a minute.
    QTest::newRow("tempo 60 in 6/8")
        << measures("<time><beats>6</beats><beat-type>8</beat-type></time>", {QString()}) << 60
        << QStringList{"<metronome><beat-unit>quarter</beat-unit><per-minute>90</per-minute></metronome>"}
        << QStringList();
    // Setting 90, the default tempo, must leave no metronome mark behind. In 4/4 the beat is the
    // quarter, so no conversion is involved here.
    QTest::newRow("default tempo") << measures({}, {QString()}) << 90 << QStringList()
                                   << QStringList{"<metronome>"};
    // The first note of a chord has no chord element and the others carry one; each repeats the
    // full duration of 4 * 2400 = 9600. The G sharp shows that an alteration stays with its own
    // note.
    QTest::newRow("three-note chord")
        << measures(d1, {note("C", 4, 4, "whole") + "<note><chord/><pitch><step>E</step><octave>4</octave>"
                         "</pitch><duration>4</duration><type>whole</type></note>"
                         "<note><chord/><pitch><step>G</step><alter>1</alter><octave>4</octave></pitch>"
                         "<duration>4</duration><type>whole</type></note>"})
        << 0
        << QStringList{"<note><pitch><step>C</step><octave>4</octave></pitch><duration>9600</duration>",
                       "<note><chord/><pitch><step>E</step><octave>4</octave></pitch><duration>9600</duration>",
                       "<note><chord/><pitch><step>G</step><alter>1</alter><octave>4</octave></pitch>"
                       "<duration>9600</duration>"}
        << QStringList();
    // Notes on this staff have a display position instead of a pitch, so no pitch element may
    // occur anywhere. The input gives neither an instrument nor a number of staff lines; the
    // export adds both.
    QTest::newRow("percussion staff")
        << measures(d1 + "<clef><sign>percussion</sign><line>2</line></clef>",
                    {"<note><unpitched><display-step>C</display-step><display-octave>5</display-octave>"
                     "</unpitched><duration>4</duration><type>whole</type></note>"})
        << 0
        << QStringList{"<clef number=\"1\"><sign>percussion</sign><line>2</line></clef>",
                       "<unpitched><display-step>C</display-step><display-octave>5</display-octave></unpitched>",
                       "<instrument id=\"P1-I1\"/>", "<staff-details><staff-lines>1</staff-lines>"}
        << QStringList{"<pitch>"};
    // The pitch is the one the clef makes of the note's place: the
    // octave change goes with it.
    const QString tenorClef = QStringLiteral(
        "<clef number=\"1\"><sign>G</sign><line>2</line><clef-octave-change>-1</clef-octave-change>"
        "</clef>");
    QTest::newRow("treble clef an octave below")
        << measures(d1 + tenorClef, {note("C", 4, 4, "whole")}) << 0
        << QStringList{tenorClef, "<pitch><step>C</step><octave>4</octave></pitch>"}
        << QStringList();
    // The symbol has to be an attribute of time. The absent fragment catches any element or
    // attribute called time-symbol.
    QTest::newRow("common time as the symbol attribute")
        << measures("<time symbol=\"common\"><beats>4</beats><beat-type>4</beat-type></time>", {QString()})
        << 0 << QStringList{"<time symbol=\"common\"><beats>4</beats><beat-type>4</beat-type></time>"}
        << QStringList{"time-symbol"};
    QTest::newRow("cut time as the symbol attribute")
        << measures("<time symbol=\"cut\"><beats>2</beats><beat-type>2</beat-type></time>", {QString()})
        << 0 << QStringList{"<time symbol=\"cut\"><beats>2</beats><beat-type>2</beat-type></time>"}
        << QStringList{"time-symbol"};
    // Only the first note is marked in the input. The export must close the tie on the second note
    // by itself, and give both the tie element, which stands before the voice, and the tied
    // notation for each end.
    QTest::newRow("tie with both ends and the tied notation")
        << measures(d1, {note("C", 4, 4, "whole", "<tie type=\"start\"/>"),
                         note("C", 4, 4, "whole")})
        << 0
        << QStringList{"<tie type=\"start\"/><voice>1</voice>",
                       "<notations><tied type=\"start\"/></notations>",
                       "<tie type=\"stop\"/><voice>1</voice>",
                       "<notations><tied type=\"stop\"/></notations>"}
        << QStringList();
}

void TestMusicXmlWriter::writes()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, tempo);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    TNotationScore score;
    QCOMPARE(TNotationDocument::readMusicXmlData(score, xml, noKey), QString());
    // This has to follow the import and precede the export, since it replaces the tempo the score
    // holds after reading.
    if (tempo > 0)
        score.playTempo = tempo;
    const QString text = exported(score);
    // A missing fragment prints the whole export with it, as the fragment alone would not show
    // what was written in its place.
    for (const QString &part : present)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\nin\n") + text));
    for (const QString &part : absent)
        QVERIFY2(!text.contains(part), qPrintable(part));
}

void TestMusicXmlWriter::roundTripKeepsTheNotes_data()
{
    QTest::addColumn<QByteArray>("xml");
    // Lines the notes read back must hold (part/voice: onset:length:MIDI).
    QTest::addColumn<QStringList>("kept");

    // The first measure is exactly full in units of 2400: 3600 + 1200 + 2400 + 2400 = 9600. B and
    // E are naturals against a signature of two flats, and the tie leads over the bar line to a
    // note without a tie mark of its own.
    QTest::newRow("melody with ties, dots and rests")
        << measures("<divisions>2</divisions><key><fifths>-2</fifths></key>"
                    "<time symbol=\"cut\"><beats>2</beats><beat-type>2</beat-type></time>",
                    {note("B", 4, 3, "quarter", "<dot/>") + note("E", 5, 1, "eighth")
                         + "<note><rest/><duration>2</duration><type>quarter</type></note>"
                         + note("F", 4, 2, "quarter", "<tie type=\"start\"/>"),
                     note("F", 4, 8, "whole")})
        << QStringList();
    const QString triplet = QStringLiteral(
        "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes>"
        "<normal-type>eighth</normal-type></time-modification>");
    // The rest counts as a member of the triplet: 3 * 800 = 2400 fills the 1/4 measure. A rest
    // that lost the ratio would last 1200 and push the E beyond it.
    QTest::newRow("rest inside a triplet")
        << measures("<divisions>6</divisions><time><beats>1</beats><beat-type>4</beat-type></time>",
                    {note("C", 4, 2, "eighth", triplet)
                     + "<note><rest/><duration>2</duration><type>eighth</type>" + triplet + "</note>"
                     + note("E", 4, 2, "eighth", triplet)})
        << QStringList();
    // The backup of 4 quarters returns to the start of the measure, so the second voice sounds
    // from onset 0 together with the first.
    QTest::newRow("two voices")
        << measures("<divisions>1</divisions>",
                    {note("G", 4, 2, "half") + note("A", 4, 2, "half")
                     + "<backup><duration>4</duration></backup>"
                     + note("C", 4, 4, "whole", "<voice>2</voice>")})
        << QStringList();
    // MIDI 60 is the C4 of the input, so the clef's octave change must neither be lost nor be
    // applied to the pitch a second time.
    QTest::newRow("bass clef an octave above")
        << measures("<divisions>1</divisions><clef><sign>F</sign><line>4</line>"
                    "<clef-octave-change>1</clef-octave-change></clef>",
                    {note("C", 4, 4, "whole")})
        << QStringList{"0/0: 0:9600:60"};
    QTest::newRow("E-flat minor") << fixture("eflat-minor.xml") << QStringList{"0/0: 0:4800:63 4800:4800:66"};
    // The last note is 71, a B natural; with the B flat of D minor it would be 70.
    QTest::newRow("D dorian") << fixture("dorian.xml") << QStringList{"0/0: 0:2400:62 2400:2400:65 4800:2400:71"};
    // The note is kept in the second voice, as the labels count from 0. Its onset is the five
    // crotchets skipped before it: 5 * 2400 = 12000.
    QTest::newRow("forwards of five crotchets and of a dotted crotchet")
        << fixture("long-forward.xml") << QStringList{"0/1: 12000:2400:67"};
    QTest::newRow("grace notes beamed on eight levels")
        << fixture("beam-levels.xml") << QStringList{"0/0: 0:2400:72 2400:2400:74"};
    // The expected lines share one melody between two parts: the first has a gap from 2400 to
    // 4800, and the note filling it, 57, stands in part 1. Both lines must hold for the crossing
    // to survive.
    QTest::newRow("a voice crossing to the lower staff")
        << fixture("cross-staff.xml")
        << QStringList{"0/0: 0:2400:72 4800:2400:76 7200:2400:79 9600:9600:72",
                       "1/0: 2400:2400:57 9600:4800:48 14400:4800:43"};
}

void TestMusicXmlWriter::roundTripKeepsTheNotes()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, kept);
    // Catches a fixture that could not be read, before the import reports something less clear.
    QVERIFY(!xml.isEmpty());
    TNotationScore score;
    QCOMPARE(TNotationDocument::readMusicXmlData(score, xml, noKey), QString());
    TNotationScore again;
    QCOMPARE(TNotationDocument::readMusicXmlData(again, exported(score).toUtf8(), noKey),
             QString());
    // The first comparison names the place where the scores part; the second then demands full
    // equality of the two lists.
    QCOMPARE(firstDifference(soundingNotes(score), soundingNotes(again)), QString());
    QCOMPARE(soundingNotes(again), soundingNotes(score));
    // Equality alone would also hold if both imports dropped or shifted the same notes. These
    // lines are fixed values that the second score has to contain.
    for (const QString &line : kept)
        QVERIFY2(soundingNotes(again).contains(line), qPrintable(line));
    // Key, clef and time are compared for the first measure only; the rows set them there.
    QCOMPARE(again.barAt(0)->timeSig, score.barAt(0)->timeSig);
    QCOMPARE(again.keyTonality, score.keyTonality);
    QCOMPARE(again.part(0)->measureAt(0)->keyCount, score.part(0)->measureAt(0)->keyCount);
    QCOMPARE(again.part(0)->measureAt(0)->clefShift, score.part(0)->measureAt(0)->clefShift);
    QCOMPARE(again.part(0)->measureAt(0)->keyHasNoFlats(), score.part(0)->measureAt(0)->keyHasNoFlats());
}

// A chord built past the readers' bound (by a music string) is written with
// the notes they take, so that the export opens again.
void TestMusicXmlWriter::overfullChordExportsWhatLoads()
{
    TNotationScore score;
    // The 199 notes of length zero gather in the same event as the closing C, which gives 199 + 1
    // = 200. Equal pitches are not merged, so one letter is enough to overfill the chord.
    const QString chord =
        QStringLiteral("L0") + QString(QLatin1Char('C')).repeated(199) + QStringLiteral(" L1C");
    score.addPart(-1)->setVoiceMusicString(chord, &score, 0, 0, true);
    // Confirms that the chord really holds all 200 notes; otherwise the limit checked after the
    // round trip would prove nothing.
    QCOMPARE(score.part(0)->measureAt(0)->voiceAt(0)->event(0)->noteCount(), 200);
    TNotationScore again;
    QCOMPARE(TNotationDocument::readMusicXmlData(again, exported(score).toUtf8(), noKey),
             QString());
    QCOMPARE(again.part(0)->measureAt(0)->voiceAt(0)->event(0)->noteCount(),
             notationMaxEventNotes);
}

void TestMusicXmlWriter::fileErrorsAreReported()
{
    // The folder and its contents are removed when this object goes out of scope, also after a
    // failed check.
    QTemporaryDir folder;
    TNotationScore score;
    QCOMPARE(TNotationDocument::readMusicXmlData(score, measures({}, {QString()}), noKey),
             QString());
    const QString path = folder.filePath(QStringLiteral("out.musicxml"));
    QCOMPARE(TNotationDocument::saveMusicXmlFile(score, path), QString());
    TNotationScore back;
    QCOMPARE(TNotationDocument::readMusicXmlFile(back, path), QString());
    QCOMPARE(back.partCount(), 1);

    // The parent folders don't exist and opening a file for writing doesn't create them, so both
    // saving and loading must fail.
    const QString missing = folder.filePath(QStringLiteral("no/such/folder/out.musicxml"));
    // Only the start of the message is compared, which leaves room for a reason after the path.
    // The message for reading is compared whole.
    QVERIFY(TNotationDocument::saveMusicXmlFile(score, missing).startsWith(
        QStringLiteral("Unable to write the MusicXML file %1").arg(missing)));
    QCOMPARE(TNotationDocument::readMusicXmlFile(back, missing),
             QStringLiteral("Unable to open XML file %1").arg(missing));
}

// The moc file included after this line holds the meta-object code for the test class. It is
// needed here because a class with Q_OBJECT is defined in a source file instead of a header.
KORVEL_TEST_MAIN(TestMusicXmlWriter)
#include "tst_musicxmlwriter.moc"
