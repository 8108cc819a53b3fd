/*
 * Builds parts in memory, edits them or sends them through XML, and checks the state that results.
 * partXml and readPart carry a part to bytes and back, so the reader and the writer are checked
 * against each other. Slots ending in _data fill a table, and the slot of the same name runs once
 * for each row of it. Each test makes its own parts, so the tests share only what initTestCase
 * loads, and that must succeed first.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/model/notationcompare.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpartlist.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationwriter.h"
#include "support/notationelement.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

// The part is written with a null second argument, as readPart passes one too, so both directions
// run under the same conditions.
QByteArray partXml(const TNotationPart &part)
{
    return writeNotationElement([&](INotationWriter *w) { part.write(w, nullptr); });
}

// Fills the caller's part in place and returns the error text. An empty string means success, so
// tests can compare the result with QString() and then look into the part.
QString readPart(const QByteArray &xml, TNotationPart &part)
{
    return readNotationElement(xml, QStringLiteral("part"), 2,
                               [&](INotationReader *r) { return part.read(r, nullptr); });
}

} // namespace

// The part: its element, clef, key and percussion settings, comparison and
// the part list's labels.
class TestNotationPart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newPartRoundTrips();
    void readAttributes_data();
    void readAttributes();
    void setClefType_data();
    void setClefType();
    void keySignatureNumber_data();
    void keySignatureNumber();
    void editsWithoutMeasures_data();
    void editsWithoutMeasures();
    void setClefMarksChangesFromThePreviousMeasure();
    void makePercussionReducesVoices();
    void insertMeasureStartsFromThePart();
    void compareVoiceCountsMeasures();
    void hasPartLabelsPairsBraces();
    void beamGroupingFromBeams_data();
    void beamGroupingFromBeams();
};

// Qt Test runs this slot once before the others and runs none of them if it fails. Both loaders
// report an error as text, so empty means loaded.
void TestNotationPart::initTestCase()
{
    QCOMPARE(initNotationFonts(), QString());
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestNotationPart::newPartRoundTrips()
{
    TNotationPart part;
    // Index -1 appends. compareVoiceCountsMeasures relies on the same rule when it finds its added
    // measure at index 1.
    part.insertMeasure(-1);
    part.insertMeasure(-1);
    const QByteArray xml = partXml(part);
    // The measure follows the bare part tag directly, so a part with default settings writes no
    // attributes. The values compared below therefore have to come from the defaults of the part
    // that reads.
    QVERIFY2(xml.startsWith("<part><measure"), xml.constData());
    TNotationPart read;
    QCOMPARE(readPart(xml, read), QString());
    QCOMPARE(read.measureCount(), 2);
    QCOMPARE(read.playChannel, 1);
    QCOMPARE(read.instrumentNumber, TNotationPart::defaultInstrument);
    QCOMPARE(read.keySignature().accidentals, 0);
    // Comparing the bytes of a second write also catches a written setting that reading changed
    // and that no line above names.
    QCOMPARE(partXml(read), xml);
}

void TestNotationPart::readAttributes_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("error");

    // The two zeros are treated differently: a zero instrument is raised to 1, while a zero
    // channel is an error.
    QTest::newRow("play-instrument 0 is stored as 1") << "<part play-instrument=\"0\"/>" << "";
    QTest::newRow("play-channel 0 is refused") << "<part play-channel=\"0\"/>"
                                               << "Unexpected part play-channel 0";
    // The double space must not yield an empty entry between the colours, as the test expects a
    // list of exactly two.
    QTest::newRow("two colours, two spaces apart")
        << "<part event-colors=\"#ff0000  #0000ff\"/>" << "";
    QTest::newRow("named colours") << "<part event-colors=\"red blue\"/>" << "";
    // The index in the message counts from zero, so the second word is reported as index 1.
    QTest::newRow("no colour") << "<part event-colors=\"red bleu\"/>"
                               << "Unrecognised part event-color bleu at index 1";
    // MIDI volumes run from 0 to 127, which makes 128 the smallest value above the range.
    QTest::newRow("volume 128") << "<part play-channel-volume=\"128\"/>"
                                << "Unexpected part play-channel-volume 128";
    QTest::newRow("user style name") << "<part part-name=\"Alto\" part-name-font=\"USER4\"/>" << "";
    QTest::newRow("unknown style") << "<part part-name-font=\"Huge\"/>"
                                   << "Unrecognised part-name-font Huge";
    QTest::newRow("stem direction") << "<part voice-4-stem-dir=\"Up\"/>" << "";
    // Direction names are case-sensitive: Up is accepted in the row above, up is refused here.
    QTest::newRow("bad stem direction") << "<part voice-1-stem-dir=\"up\"/>"
                                        << "Unrecognised part voice-1-stem-dir up";
    // These attributes must be taken without an error. The test looks at no field for them.
    QTest::newRow("ignored edit note") << "<part edit-note-name=\"C\" edit-octave=\"4\"/>" << "";
    QTest::newRow("unknown attribute") << "<part colour=\"red\"/>"
                                       << "Unrecognised part attribute name=colour value=red";
    QTest::newRow("unknown child") << "<part><bar/></part>" << "Unexpected part element name bar";
}

// The table has no column for the expected field values. The body picks its check by searching the
// XML for an attribute, so a new row without an error that uses one of these attributes must also
// fit the fixed value checked here.
void TestNotationPart::readAttributes()
{
    QFETCH(QString, xml);
    QFETCH(QString, error);
    TNotationPart part;
    QCOMPARE(readPart(xml.toUtf8(), part), error);
    // After a refused read only the message counts; nothing is assumed about what the part holds
    // by then.
    if (!error.isEmpty())
        return;
    if (xml.contains(QLatin1String("play-instrument")))
        QCOMPARE(part.playProgram, 1);
    // Both spellings must give the same list: #ff0000 equals Qt::red and #0000ff equals Qt::blue.
    if (xml.contains(QLatin1String("event-colors")))
        QCOMPARE(part.eventColours, (QList<QColor>{Qt::red, Qt::blue}));
    if (xml.contains(QLatin1String("USER4")))
        QCOMPARE(part.nameTextStyle, 104);
    // The attribute counts voices from 1 and the array from 0, so voice 4 is found at index 3.
    if (xml.contains(QLatin1String("voice-4")))
        QCOMPARE(part.stemDirections[3], int(TNotationStemDirection::Up));
    // Whatever was accepted must also be readable once written. This reads into the part that
    // already holds the values and checks for errors only.
    QCOMPARE(readPart(partXml(part), part), QString());
}

void TestNotationPart::setClefType_data()
{
    // Clefs are given as the raw numbers of the enumeration and applied in order. By the row
    // names, 0 is treble, 4 is none and 5 is percussion.
    QTest::addColumn<QVector<int>>("clefs");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("channel");
    // Leaving percussion has to undo both of its side effects: the lines go from 1 back to 5 and
    // the channel from 10 back to 1.
    QTest::newRow("percussion then treble") << QVector<int>{5, 0} << 5 << 1;
    QTest::newRow("percussion") << QVector<int>{5} << 1 << 10;
    QTest::newRow("none") << QVector<int>{4} << 0 << 1;
    QTest::newRow("percussion then none") << QVector<int>{5, 4} << 0 << 1;
}

void TestNotationPart::setClefType()
{
    QFETCH(QVector<int>, clefs);
    QFETCH(int, lines);
    QFETCH(int, channel);
    TNotationPart part;
    TNotationMeasure *measure = part.insertMeasure(-1);
    for (const int clef : clefs)
        part.setClefType(static_cast<TClefTypeClass::Type>(clef));
    QCOMPARE(part.staffLines, lines);
    QCOMPARE(part.playChannel, channel);
    // The clef type is set on the part alone, so the measure made beforehand keeps its 5 lines
    // even when the part drops to 1 or 0.
    QCOMPARE(measure->staffLines, 5);
}

void TestNotationPart::keySignatureNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("type");
    // The number is signed, negative for flats and positive for sharps, while the count is not.
    // The type is 0 for sharps, 1 for flats and 2 for no accidentals, so -3 becomes count 3 with
    // type 1.
    QTest::newRow("-3") << -3 << true << 3 << 1;
    QTest::newRow("7") << 7 << true << 7 << 0;
    QTest::newRow("0") << 0 << true << 0 << 2;
    QTest::newRow("8 is refused") << 8 << false << 2 << 0;
    QTest::newRow("-8 is refused") << -8 << false << 2 << 0;
}

void TestNotationPart::keySignatureNumber()
{
    QFETCH(int, number);
    QFETCH(bool, accepted);
    QFETCH(int, count);
    QFETCH(int, type);
    TNotationPart part;
    // Starting from 2 sharps makes a refusal visible: after 8 or -8 the count must still be 2 and
    // the type 0.
    part.setKeySignatureNumber(2);
    QCOMPARE(part.setKeySignatureNumber(number), accepted);
    QCOMPARE(part.keyCount, count);
    QCOMPARE(part.keyType, type);
    QCOMPARE(part.keySignatureNumber(), accepted ? number : 2);
}

void TestNotationPart::editsWithoutMeasures_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("makePercussion") << "percussion";
    QTest::newRow("setClef") << "clef";
    QTest::newRow("setMeasureKeySignature") << "key";
}

void TestNotationPart::editsWithoutMeasures()
{
    QFETCH(QString, edit);
    // A new part has no measure to change: the part alone changes.
    TNotationPart part;
    if (edit == QLatin1String("percussion")) {
        part.makePercussion();
        QCOMPARE(part.clefType, TClefTypeClass::ctPercussion);
        QCOMPARE(part.playProgram, 38);
    } else if (edit == QLatin1String("clef")) {
        // The third argument is a measure index. Neither 0 here nor 3 below exists in an empty
        // part, and in both cases the part's own clef must still change.
        part.setClef(TClefTypeClass::ctBass, -1, 0);
        QCOMPARE(part.clefType, TClefTypeClass::ctBass);
        QCOMPARE(part.clefShift, -1);
        part.setClef(TClefTypeClass::ctAlto, 0, 3);
        QCOMPARE(part.clefType, TClefTypeClass::ctAlto);
    } else {
        // The flag says whether the accidentals are sharps, so 4 with false reads back as -4 and 1
        // with true as 1.
        part.setMeasureKeySignature(TKeySignature(4, false), 0);
        QCOMPARE(part.keySignatureNumber(), -4);
        part.setMeasureKeySignature(TKeySignature(1, true), 2);
        QCOMPARE(part.keySignatureNumber(), 1);
    }
    // An edit that names a measure index must not create that measure.
    QCOMPARE(part.measureCount(), 0);
}

void TestNotationPart::setClefMarksChangesFromThePreviousMeasure()
{
    TNotationPart part;
    for (int i = 0; i < 3; ++i)
        part.insertMeasure(-1);
    // Measure 1 gets the clef that measure 0 already has, so it is marked as copying. Measure 2
    // then gets a bass clef, which differs from measure 1 and has to be stated.
    part.setClef(TClefTypeClass::ctTreble, 0, 1);
    QVERIFY(part.measureAt(1)->clefCopyPrev);
    part.setClef(TClefTypeClass::ctBass, 0, 2);
    QVERIFY(!part.measureAt(2)->clefCopyPrev);
    QCOMPARE(part.measureAt(2)->clefType, TClefTypeClass::ctBass);
    // The first measure has none before it to copy from, so its flag is false whatever clef it is
    // given.
    part.setClef(TClefTypeClass::ctTreble, 0, 0);
    QVERIFY(!part.measureAt(0)->clefCopyPrev);

    part.setMeasureKeySignature(TKeySignature(0, true), 1);
    QVERIFY(part.measureAt(1)->keyCopyPrev);
    part.setMeasureKeySignature(TKeySignature(2, false), 2);
    QVERIFY(!part.measureAt(2)->keyCopyPrev);
    // Index -1 reaches beyond a single measure: measure 0 gets the 3 sharps, and measure 2, which
    // had its own key of 2 flats, copies from its predecessor again.
    part.setMeasureKeySignature(TKeySignature(3, true), -1);
    QVERIFY(part.measureAt(2)->keyCopyPrev);
    QCOMPARE(part.measureAt(0)->keySignature().accidentals, 3);
}

void TestNotationPart::makePercussionReducesVoices()
{
    TNotationPart part;
    for (int i = 0; i < 2; ++i) {
        TNotationMeasure *measure = part.insertMeasure(-1);
        // The chord and the second voice give both reductions something to remove: three notes
        // become one, and two voices become one.
        measure->voice(0)->setMusicString(QStringLiteral("O4 L4 [CEG] DEF"), 0);
        measure->voice(1)->setMusicString(QStringLiteral("O3 L1 C"), 0);
    }
    part.makePercussion();
    QCOMPARE(part.playChannel, 10);
    QCOMPARE(part.staffLines, 1);
    for (int i = 0; i < 2; ++i) {
        const TNotationMeasure *measure = part.measureAt(i);
        QCOMPARE(measure->voiceCount(), 1);
        QVERIFY(measure->voiceAt(0)->percussive);
        QCOMPARE(measure->voiceAt(0)->event(0)->noteCount(), 1);
        QCOMPARE(measure->voiceAt(0)->event(0)->note(0)->noteName, TNoteNameClass::nnC);
    }
    // Only the first measure states the new clef; the second has the same clef and is marked as a
    // copy.
    QVERIFY(!part.measureAt(0)->clefCopyPrev);
    QCOMPARE(part.measureAt(0)->clefType, TClefTypeClass::ctPercussion);
    QVERIFY(part.measureAt(1)->clefCopyPrev);
}

void TestNotationPart::insertMeasureStartsFromThePart()
{
    TNotationPart part;
    part.clefType = TClefTypeClass::ctAlto;
    part.setKeySignatureNumber(-2);
    part.partGroup = 3;
    part.setVoiceColour(1, Qt::red);
    part.setVoiceStemDirection(0, int(TNotationStemDirection::Up));
    // Asking an empty part for measure 0 creates it, and the new measure takes over the settings
    // made on the part above.
    TNotationMeasure *measure = part.measure(0);
    QCOMPARE(part.measureCount(), 1);
    QCOMPARE(measure->clefType, TClefTypeClass::ctAlto);
    QCOMPARE(measure->keySignature().accidentals, 2);
    QCOMPARE(measure->partGroup, 3);
    QCOMPARE(measure->eventColour(1), QColor(Qt::red));
    QCOMPARE(measure->voice(0)->stemDirection, int(TNotationStemDirection::Up));
    // Inserting at 0 puts the new measure in front. The value 9 tells it from the older one, which
    // holds 3.
    part.insertMeasure(0)->partGroup = 9;
    QCOMPARE(part.measureAt(0)->partGroup, 9);
    part.joinMeasureWithPrevious(1);
    QCOMPARE(part.measureCount(), 1);
}

void TestNotationPart::compareVoiceCountsMeasures()
{
    TNotationPart expected;
    TNotationPart answer;
    for (int i = 0; i < 2; ++i)
        expected.insertMeasure(-1)->voice(0)->setMusicString(QStringLiteral("O5 L2 CD"), 0);
    answer.insertMeasure(-1)->voice(0)->setMusicString(QStringLiteral("O5 L2 CD"), 0);
    TNotationCompare compare;
    // The answer lacks the second measure. That alone makes the comparison fail, although no
    // rhythm error is counted.
    QVERIFY(!answer.compareVoice(&expected, 0, compare));
    QCOMPARE(compare.rhythmErrors, 0);

    // A measure without voices where notes were expected is wrong as a whole.
    answer.insertMeasure(-1);
    TNotationCompare again;
    again.countNotes = true;
    QVERIFY(!answer.compareVoice(&expected, 0, again));
    // Both counts are 2 because the expected measure holds two half notes, C and D, and the answer
    // has nothing in their place.
    QCOMPARE(again.rhythmErrors, 2);
    QCOMPARE(again.wrongNotes, 2);
    QVERIFY(answer.measureAt(1)->wrong);
    QCOMPARE(answer.measureAt(1)->wrongColour, again.wrongColour);

    TNotationPart same;
    for (int i = 0; i < 2; ++i)
        same.insertMeasure(-1)->voice(0)->setMusicString(QStringLiteral("O5 L2 CD"), 0);
    // Equal parts must pass, which shows that the failures above come from the second measure and
    // not from the music.
    TNotationCompare equal;
    QVERIFY(same.compareVoice(&expected, 0, equal));
}

void TestNotationPart::hasPartLabelsPairsBraces()
{
    TNotationPartList parts;
    for (const char *name : {"A", "B", "C", "D"}) {
        auto *part = new TNotationPart;
        part->partName = QString::fromLatin1(name);
        part->hasBrace = part->partName == QLatin1String("A") || part->partName == QLatin1String("C");
        parts.append(part);
    }
    QVERIFY(parts.hasPartLabels());
    // A brace joins a part with the one after it: A with B, and C with D. The name is drawn at the
    // first part of each pair only.
    QCOMPARE((QVector<bool>{parts.part(0)->nameDrawn, parts.part(1)->nameDrawn,
                            parts.part(2)->nameDrawn, parts.part(3)->nameDrawn}),
             (QVector<bool>{true, false, true, false}));
    // Starting at -1 proves that the call stores the index, since an untouched variable would fail
    // the comparison with 0.
    int braced = -1;
    QVERIFY(parts.firstBracedPart(braced));
    QCOMPARE(braced, 0);

    TNotationPartList unnamed;
    unnamed.append(new TNotationPart);
    QVERIFY(!unnamed.hasPartLabels());
    // A background colour is enough to count as a label, even when the part has no name.
    unnamed.part(0)->backgroundColour = Qt::yellow;
    QVERIFY(unnamed.hasPartLabels());
}

void TestNotationPart::beamGroupingFromBeams_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<QString>("beams");
    // The groups count eighth notes, so 3, 3 and 2 fill the eight eighths of a 4/4 bar.
    QTest::newRow("4/4 in 3,3,2") << int(TTimeSigClass::ts44) << "3,3,2" << "3,3,2";
    QTest::newRow("6/8 in 3,3") << int(TTimeSigClass::ts68) << "3,3" << "3,3";
    QTest::newRow("3/4 unbeamed") << int(TTimeSigClass::ts34) << "1,1,1,1,1,1" << "1,1,1,1,1,1";
}

void TestNotationPart::beamGroupingFromBeams()
{
    QFETCH(int, timeSig);
    QFETCH(QString, grouping);
    QFETCH(QString, beams);
    TNotationPart part;
    // A part that holds no beams yet gives an empty grouping.
    QCOMPARE(part.beamGroupingFromBeams(), QString());
    // Applying the template also changes the part itself: it becomes editable, automatic beaming
    // goes off and the staff shrinks to one line.
    part.setRhythmTemplate(timeSig, grouping);
    QVERIFY(part.editable);
    QVERIFY(!part.beamAuto);
    QCOMPARE(part.staffLines, 1);
    QCOMPARE(part.beamGroupingFromBeams(), beams);
}

// Q_OBJECT in a .cpp file makes moc write its code to a .moc file, which has to be included after
// the class it describes.
KORVEL_TEST_MAIN(TestNotationPart)
#include "tst_notationpart.moc"
