/*
 * Checks that a score comes back unchanged from XML, from a compressed blob and from a JSON tree,
 * and that damaged or oversized documents are refused with an exact message. Helpers at the top
 * wrap fragments into whole documents and turn a score into bytes and back; the tests then compare
 * either the loaded model or the XML saved from it. An empty error string stands for success in
 * these calls. Loading and saving use two different mouse mode fields, so the loading helpers copy
 * one to the other before a reloaded score is saved again. The time signature catalogue is loaded
 * once, ahead of the tests.
 */
#include "notation/io/notationdocument.h"
#include "notation/io/notationjsonreader.h"
#include "notation/io/notationjsonwriter.h"
#include "notation/io/notationtree.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationkeysig.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationvoice.h"
#include "support/notationelement.h"
#include "support/notationscores.h"
#include "support/testregistry.h"
#include "support/threadcputimer.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

namespace {

// Gives an empty array when the save reports an error. Two failed saves would compare equal, so
// roundTrips() and savedOverfullMeasuresLoad() check first that the XML is not empty.
QByteArray xmlOf(const TNotationScore &score)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!TNotationDocument::saveToDevice(score, &buffer).isEmpty())
        return QByteArray();
    return buffer.data();
}

// A failed comparison names the first line that differs.
QStringList lines(const QByteArray &xml) { return QString::fromUtf8(xml).split(QLatin1Char('\n')); }

// The JSON tree of the score as text, as a store would keep it.
QByteArray jsonOf(const TNotationScore &score)
{
    TNotationJsonWriter writer;
    TNotationTree::write(score, &writer);
    return QJsonDocument(writer.rootObject()).toJson(QJsonDocument::Compact);
}

// A view showing a document works in the mouse mode the document stored,
// which its next save writes.
QString shown(TNotationScore &score, const QString &error)
{
    // The mode is copied whether or not the load failed, and the error is handed back untouched,
    // so a caller can compare the result of the whole load in one expression.
    score.mouseMode = score.storedMouseMode;
    return error;
}

QString load(TNotationScore &score, const QByteArray &data)
{
    // The load is an argument, so it has finished before shown() starts and storedMouseMode
    // already holds the document's value. Tests that examine storedMouseMode or the error alone
    // call loadFromData() directly instead.
    return shown(score, TNotationDocument::loadFromData(score, data));
}

// Text that is not valid JSON parses to a null document, whose object() is empty, so the reader
// would then be given an empty object and not a parse error.
QString loadJson(TNotationScore &score, const QByteArray &json)
{
    TNotationJsonReader reader(QJsonDocument::fromJson(json).object());
    return shown(score, TNotationTree::read(score, &reader));
}

// Both arguments go in unescaped: attributes into the root's start tag after version 2, children
// between the tags. Callers escape their own text. The pointers are read only during the call, so
// constData() of a temporary in the same expression is good enough.
QByteArray document(const char *attributes, const char *children = "")
{
    return QByteArray("<?xml version=\"1.0\"?><notation version=\"2\" ") + attributes + ">"
        + children + "</notation>";
}

// Labels, an edited key signature, chords, colours and stored beams.
const char *const decoratedParts = R"(<bars>
  <bar beam-grouping="3,3" time-sig-type="meter" meter-count="6" meter-unit="8">
    <chord chord-num="4" is-jazz="yes" jazz-root-degree="5" jazz-slash-degree="3"/>
    <chord bar-offset="2400" chord-num="2" row="1"/>
  </bar>
  <bar time-sig-copy-prev="no" time-sig-type="common" background-color="#00ff00"/>
</bars>
<parts>
  <part part-name="Flute" beam-auto="no" play-channel="3" clef-type="Alto" key-sig-count="2" key-sig-sharps="yes">
    <measure spacing-copy="no" minimum-above="40" minimum-below="12">
      <voice midiplay="O5 L8 CDE FGA" event-color="#0000ff"/>
      <labels position="Above" between="yes"><label html="yes"><![CDATA[<b>loud</b>]]></label></labels>
      <labels><label font="Serif" size="12" color="#ff0000" bold="yes" align="center">dolce &amp; soft</label></labels>
    </measure>
    <measure>
      <keySigEdit edit-mode="Editable"><acc acc="Sharp" pos="-3"/><acc acc="Sharp" pos="-6" highlight="yes"/></keySigEdit>
      <voice><event duration="8" tuplet-base="8" tuplet-left="3" tuplet-right="2" tuplet-position="Start"><note note-name="D" octave="4"/></event>
      <event duration="8" tuplet-base="8" tuplet-left="3" tuplet-right="2" tuplet-position="Middle" normal-color="#ff0000"><note note-name="E" tied="yes"/></event></voice>
    </measure>
  </part>
</parts>)";

// A bar of four quarters followed by a prompt with a negative duration. The sign has to survive
// loading: ignoredChildren() expects -8 back, while a prompt duration of -9 is among the refusals.
const char *const promptedPart
    = R"(<parts><part><measure><voice midiplay="O5 L4 CDEF"/></measure></part></parts>
<prompt><event duration="-8"><note note-name="G" octave="4"/></event></prompt>)";

} // namespace

// Qt Test runs the private slots in the order declared, except initTestCase(), which it calls
// first although it stands third here. A slot ending in _data fills the table for the slot of the
// same name, which then runs once for each row.
class TestNotationScoreIo : public QObject
{
    Q_OBJECT

private slots:
    void loadScoreDataReadiesTheScore_data();
    void loadScoreDataReadiesTheScore();
    void initTestCase();
    void roundTrips_data();
    void roundTrips();
    void defaultScoreIsBare();
    void wrappings_data();
    void wrappings();
    void refusals_data();
    void refusals();
    void readsSettings();
    void highlightsInTheDocumentsStyle_data();
    void highlightsInTheDocumentsStyle();
    void ignoredChildren();
    void measuresPaddedToBars();
    void anacrusisFromFirstBar_data();
    void anacrusisFromFirstBar();
    void versionOneGroupings_data();
    void versionOneGroupings();
    void minimumsSurviveASave();
    void editedKeyOnTheShownClef_data();
    void editedKeyOnTheShownClef();
    void truncatedDocumentFailsWithItsPosition();
    void savesReportErrors();
    void hugeBlobRefusedAtOnce();
    void documentBounds_data();
    void documentBounds();
    void eventBound();
    void measureBounds_data();
    void measureBounds();
    void savedOverfullMeasuresLoad_data();
    void savedOverfullMeasuresLoad();
    void largeIntegersRoundTripThroughJson();
    void textsXmlCannotCarry();
};

// The loader returns its error as text. A failure here keeps the other tests from running, which
// is wanted since bars are read with time signatures such as 4/4, 6/8 and 2/2.
void TestNotationScoreIo::initTestCase() { QCOMPARE(loadTimeSigCatalogue(), QString()); }

// A row is one of two kinds. With a builder index of 0 or more the score is made in code and the
// source is empty; with -1 the source is a document to load. Scores added to notationTestScores()
// become rows here without further work.
void TestNotationScoreIo::roundTrips_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("builder"); // an index into notationTestScores(), or -1

    const QList<NotationTestScore> built = notationTestScores();
    for (int i = 0; i < built.size(); ++i)
        QTest::newRow(qPrintable(built.at(i).name)) << QByteArray() << i;
    QTest::newRow("settings") << document(
        R"(mouse-mode="SelectToPlay" zoom="150" bar-rests-draw="no" add-pure-beats="yes"
            edit-option-allow-delete="yes" edit-option-check-bar-length="no" highlight-color="#00ff00"
            key-sig-count="3" key-tonality="2" key-sig-jazz-use="yes" key-sig-jazz-value="-2"
            justified="Multi" play-mode="Part Note" play-count-in="2" play-metronome="yes"
            play-tempo="200" snap-to-events="no" spacing-measure-margin-top="-5"
            spacing-system-margin-bottom="30" systems-valign="Top" extract-start-offset96="1234567")",
        "<description>A &lt;study&gt;</description>") << -1;
    QTest::newRow("decorated parts") << document("bar-line-types-auto=\"no\"", decoratedParts) << -1;
    // Event elements inside a voice with a music string are matched to the string's events by
    // position. Here three elements meet four notes: the first is highlighted, the bare second one
    // only holds its place, the third takes the colours and F has no element at all.
    QTest::newRow("highlights") << document("mouse-mode=\"HighlightEventFG\"",
        R"(<parts><part><measure><voice midiplay="O5 L4 CDEF"><event highlighted="yes"/><event/>
        <event background-color="#00ff00"><note normal-color="#ff0000"/></event></voice></measure></part></parts>)")
        << -1;
    QTest::newRow("prompt") << document("mouse-mode=\"EditingNotes\"", promptedPart) << -1;
    // A quarter-note pickup of 2400 and a last bar of 7200 add up to 9600, one whole bar of 4/4,
    // so the last bar completes the first.
    QTest::newRow("anacrusis") << document("",
        R"(<bars><bar irregular-bar-length="2400"/><bar/><bar irregular-bar-length="7200"/></bars>
        <parts><part><measure><voice midiplay="O5 L4 C"/></measure><measure><voice midiplay="O5 L1 D"/></measure>
        <measure><voice midiplay="O5 L2. E"/></measure></part></parts>)") << -1;
    // Event elements past the events of the music string add events the
    // string cannot hold: the voice is saved event by event from then on.
    QTest::newRow("events past the music string") << document("",
        R"(<parts><part><measure><voice midiplay="LA"><event/><event/></voice></measure></part></parts>)")
        << -1;
    // Triplets that the voice's music string, written again, groups
    // otherwise: the voice is saved event by event.
    QTest::newRow("tuplets the string regroups") << document("",
        R"(<parts><part><measure><voice midiplay="L3ALCL4GaAG"/></measure></part></parts>)") << -1;
    // A tuplet's base with no ratio makes no tuplet: the voice is its string.
    QTest::newRow("tuplet base alone") << document("",
        R"(<parts><part><measure><voice midiplay="T4Oce"/></measure></part></parts>)") << -1;
}

// XML -> model -> XML gives a text that the blob and the JSON tree carry
// unchanged: each reloads to the same XML.
void TestNotationScoreIo::roundTrips()
{
    QFETCH(QByteArray, source);
    QFETCH(int, builder);
    TNotationScore score;
    if (builder >= 0) {
        notationTestScores().at(builder).build(score);
        // Scores built in code are laid out before the first save; loaded ones are saved as
        // loading left them.
        score.relayout();
    } else {
        QCOMPARE(load(score, source), QString());
    }
    // This first save is the reference for all three comparisons, not the source text. The source
    // may therefore order its attributes freely, spell out defaults or use white space the writer
    // would not produce.
    const QByteArray xml = xmlOf(score);
    QVERIFY(!xml.isEmpty());

    TNotationScore fromXml;
    QCOMPARE(load(fromXml, xml), QString());
    QCOMPARE(lines(xmlOf(fromXml)), lines(xml));

    // The blob, and the JSON further down, are made from the reloaded score and not from the first
    // one. A value that loading lost would already have failed the comparison above, so a
    // difference from here on points to the blob or the JSON path.
    const QByteArray blob = TNotationDocument::toBlob(fromXml);
    QVERIFY(TNotationDocument::isCompressedData(blob));
    TNotationScore fromBlob;
    QCOMPARE(load(fromBlob, blob), QString());
    QCOMPARE(lines(xmlOf(fromBlob)), lines(xml));

    TNotationScore fromJson;
    QCOMPARE(loadJson(fromJson, jsonOf(fromXml)), QString());
    QCOMPARE(lines(xmlOf(fromJson)), lines(xml));
}

// The mouse mode that results depends on both columns: a sound blob whose play mode allows playing
// gives SelectToPlay, a play mode of 0 gives Nothing, and a damaged blob gives Nothing although
// the stored score could be played.
void TestNotationScoreIo::loadScoreDataReadiesTheScore_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("playMode");
    QTest::addColumn<int>("mouseMode");
    QTest::newRow("playable") << true << int(pmPart) << int(TNotationMouseMode::SelectToPlay);
    QTest::newRow("not playable") << true << 0 << int(TNotationMouseMode::Nothing);
    QTest::newRow("damaged") << false << int(pmPart) << int(TNotationMouseMode::Nothing);
}

// A stored score to show: its own zoom laid out and a click that plays it
// when it may be played; a damaged one shows a whole-note C.
void TestNotationScoreIo::loadScoreDataReadiesTheScore()
{
    QFETCH(bool, valid);
    QFETCH(int, playMode);
    QFETCH(int, mouseMode);
    TNotationScore stored;
    notationTestScores().at(0).build(stored);
    stored.playMode = playMode;
    stored.zoom = 150;
    stored.relayout();
    QByteArray blob = TNotationDocument::toBlob(stored);
    // Drops the second half and keeps the front, so the compressed stream begins properly and ends
    // early.
    if (!valid)
        blob.chop(blob.size() / 2);

    TNotationScore score;
    // A zoom that neither outcome may keep: a good blob has to bring its own 150, and a damaged
    // one has to go back to the default. A left-over 50 would show that loading never touched the
    // zoom.
    score.setZoom(50);
    TNotationDocument::loadScoreData(score, blob);
    QCOMPARE(int(score.mouseMode), mouseMode);
    if (valid) {
        QCOMPARE(score.zoom, 150);
        QCOMPARE(score.partCount(), stored.partCount());
        QCOMPARE(score.barCount(), stored.barCount());
        QCOMPARE(score.part(0)->voiceMusicString(0), stored.part(0)->voiceMusicString(0));
    } else {
        QCOMPARE(score.partCount(), 1);
        QList<TMidiPlayNote> notes;
        score.part(0)->voiceMusicEvents(notes, 0);
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.first().noteNum, 60);
        QCOMPARE(notes.first().duration, 1);
        QCOMPARE(score.zoom, int(TNotationScore::defaultZoom));
    }
}

// A setting that holds its default is not written, so only the version is left on the root. The
// comparison covers the full text, with the declaration and the final line break. A new setting
// that is saved even at its default would fail here.
void TestNotationScoreIo::defaultScoreIsBare()
{
    TNotationScore score;
    QCOMPARE(xmlOf(score),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<notation version=\"2\"/>\n"));
}

// Only data that starts with the four letters KSML is unpacked. The same compressed bytes without
// them are read as XML and fail. In the damaged row left(30) applies to the compressed data alone,
// so the mark is whole and the stream behind it is cut. A readable root of the wrong name still
// reports that name along with the error, and a partwise MusicXML score is accepted.
void TestNotationScoreIo::wrappings_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("topElement");
    QTest::addColumn<int>("parts");

    const QByteArray xml = document("", promptedPart);
    QTest::newRow("XML") << xml << QString() << "notation" << 1;
    QTest::newRow("blob") << QByteArray("KSML" + qCompress(xml)) << QString() << "notation" << 1;
    QTest::newRow("blob without magic")
        << qCompress(xml) << QStringLiteral("Invalid XML format.") << "" << 0;
    QTest::newRow("blob with damaged stream") << QByteArray("KSML" + qCompress(xml).left(30))
                                              << QStringLiteral("Invalid XML format.") << "" << 0;
    QTest::newRow("score top element")
        << QByteArray("<score><part/></score>")
        << QStringLiteral("Unrecognised xml top level 'score'.") << "score" << 0;
    QTest::newRow("MusicXML") << QByteArray(
        "<score-partwise><part-list><score-part id=\"P1\"/></part-list></score-partwise>")
                              << QString() << "score-partwise" << 1;
    QTest::newRow("empty") << QByteArray() << QStringLiteral("Invalid XML format.") << "" << 0;
}

void TestNotationScoreIo::wrappings()
{
    QFETCH(QByteArray, data);
    QFETCH(int, parts);
    TNotationScore score;
    // A value no document produces. Rows that expect an empty name thus prove that loading sets it
    // even when it fails before reading an element.
    QString topElement = QStringLiteral("unset");
    QTEST(TNotationDocument::loadFromData(score, data, &topElement), "error");
    QTEST(topElement, "topElement");
    QCOMPARE(score.partCount(), parts);
}

// Messages are compared whole, so rewording one in the reader means changing its row. Many values
// sit one step outside the range they test, such as a tempo of 19, a zoom of 0 or 1001 and a key
// count of 8.
void TestNotationScoreIo::refusals_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("error");

    const auto row = [](const char *name, const QByteArray &data, const char *error) {
        QTest::newRow(name) << data << QString::fromUtf8(error);
    };
    row("version 3", "<notation version=\"3\"/>", "Unrecognised notation version 3");
    row("version 1.5", "<notation version=\"1.5\"/>", "Invalid notation version 1.5");
    row("unknown attribute", "<notation colour=\"red\"/>",
        "Unrecognised notation attribute name=colour value=red");
    row("unknown mouse mode", document("mouse-mode=\"Dancing\""),
        "Unrecognised notation mouse-mode Dancing");
    row("unknown play level", document("play-mode=\"Part Chord\""),
        "Unrecognised notation play-mode Part Chord");
    row("play tempo 19", document("play-tempo=\"19\""), "Unexpected notation play-tempo 19");
    row("zoom 0", document("zoom=\"0\""), "Unexpected notation zoom 0");
    row("zoom 1001", document("zoom=\"1001\""), "Unexpected notation zoom 1001");
    // The message says "space-measure-margin-top" where the attribute is
    // "spacing-measure-margin-top". The minimum in the next row follows the same pattern, so a
    // search for the attribute's name does not find these texts.
    row("margin past the range", document("spacing-measure-margin-top=\"10001\""),
        "Unexpected notation space-measure-margin-top 10001");
    row("minimum past the range", document("spacing-measure-minimum-below=\"-2147483648\""),
        "Unexpected notation space-measure-minimum-below -2147483648");
    // Lengths run at 9600 to a whole note, so four wholes are 38400 and this is the first value
    // beyond. Chord offsets and irregular bar lengths share the limit in the rows below.
    row("anacrusis past four wholes", document("anacrusis-length=\"38401\""),
        "Unexpected notation anacrusis length 38401");
    row("key count 8", document("key-sig-count=\"8\""), "Unexpected notation key-sig-count 8");
    row("jazz key 8", document("key-sig-jazz-value=\"8\""),
        "Unexpected notation key-sig-jazz-value 8");
    row("second bars", document("", "<bars><bar/></bars><bars><bar/></bars>"),
        "More than one bars element encountered");
    row("second parts", document("", "<parts><part/></parts><parts><part/></parts>"),
        "More than one parts element encountered");
    row("unknown child", document("", "<staff/>"), "Unexpected notation sub element name staff");
    row("unknown bars child", document("", "<bars><column/></bars>"),
        "Unexpected bars sub element name column");
    row("unknown parts child", document("", "<parts><voice/></parts>"),
        "Unexpected parts sub element name voice");
    row("unknown prompt child", document("", "<prompt><note/></prompt>"),
        "Unexpected prompt element name note");
    row("prompt duration -9", document("", "<prompt><event duration=\"-9\"/></prompt>"),
        "Unexpected prompt duration -9");
    // Two chords clash when kind, offset and row all agree. These two leave out offset and row,
    // and the message shows the defaults as 0 and 0. The next row repeats the clash for figured
    // chords at a stated place.
    row("duplicate jazz chords",
        document("",
            "<bars><bar><chord chord-num=\"1\" is-jazz=\"yes\"/>"
            "<chord chord-num=\"2\" is-jazz=\"yes\"/></bar></bars>"),
        "Multiple jazz chords at offset 0, row 0");
    row("duplicate figured chords",
        document("",
            "<bars><bar><chord bar-offset=\"2400\" row=\"1\" chord-num=\"1\"/>"
            "<chord bar-offset=\"2400\" row=\"1\" chord-num=\"3\"/></bar></bars>"),
        "Multiple figured chords at offset 2400, row 1");
    row("chord row 10", document("", "<bars><bar><chord row=\"10\"/></bar></bars>"),
        "Unexpected chord row 10");
    row("chord offset past four wholes",
        document("", "<bars><bar><chord bar-offset=\"38401\"/></bar></bars>"),
        "Unexpected chord bar offset 38401");
    row("irregular bar past four wholes",
        document("", "<bars><bar irregular-bar-length=\"38401\"/></bars>"),
        "Unexpected bar irregular-bar-length 38401");
    row("irregular measure negative",
        document("", "<parts><part><measure irregular-bar-length=\"-1\"/></part></parts>"),
        "Unexpected measure irregular-bar-length -1");
    row("music string below the first octave",
        document("", "<parts><part><measure><voice midiplay=\"O0 L4 C\"/></measure></part></parts>"),
        "Unexpected octave 0");
    // Lengths inside a music string are held to the document's limits too. L81 sets the length of
    // the C after it, and the message names the duration 81, not the string.
    row("music string longer than a document's lengths",
        document("", "<parts><part><measure><voice midiplay=\"X1L81CL3EF\"/></measure></part></parts>"),
        "Unexpected event duration 81");
    // One character above the limit of 16384. The length is what gets reported, although the
    // string would also hold far more events than a measure may.
    row("music string past its length",
        document("", "<parts><part><measure><voice midiplay=\"" + QByteArray(16385, 'C')
            + "\"/></measure></part></parts>"),
        "Voice music string longer than 16384 characters");
    row("measure minimum past the range",
        document("", "<parts><part><measure minimum-above=\"10001\"/></part></parts>"),
        "Unexpected measure minimum-above 10001");
    row("event width past the range",
        document("",
            "<parts><part><measure><voice><event min-width-right=\"-10001\"/></voice>"
            "</measure></part></parts>"),
        "Unexpected event min-width-right -10001");
    row("event offset past the range",
        document("",
            "<parts><part><measure><voice><event offset-x-special=\"99999999\"/>"
            "</voice></measure></part></parts>"),
        "Unexpected event offset-x-special 99999999");
    row("labels in the middle",
        document(
            "", "<parts><part><measure><labels position=\"Middle\"/></measure></part></parts>"),
        "Unrecognised measure labels position Middle");
    row("label size 0",
        document("",
            "<parts><part><measure><labels><label size=\"0\">x</label></labels>"
            "</measure></part></parts>"),
        "Invalid measure label size 0");
    row("acc without type",
        document("",
            "<parts><part><measure><keySigEdit edit-mode=\"Editable\">"
            "<acc acc=\"None\"/></keySigEdit></measure></part></parts>"),
        "Missing key sig acc type");
    row("acc below the staff",
        document("",
            "<parts><part><measure><keySigEdit edit-mode=\"Editable\">"
            "<acc acc=\"Sharp\" pos=\"-11\"/></keySigEdit></measure></part></parts>"),
        "Invalid key sig acc position -11");
}

// Only the message is compared. What the score contains after a refusal is left open here;
// documentBounds() and measureBounds() check that for oversized documents.
void TestNotationScoreIo::refusals()
{
    QFETCH(QByteArray, data);
    TNotationScore score;
    QTEST(TNotationDocument::loadFromData(score, data), "error");
}

void TestNotationScoreIo::readsSettings()
{
    TNotationScore score;
    QCOMPARE(
        TNotationDocument::loadFromData(score, document(
            R"(mouse-mode="FiguredEdit" play-mode="Part Note" key-sig-count="2" key-tonality="0")")),
        QString());
    // The document's mode goes to storedMouseMode, the field read here, so no helper that copies
    // it is involved. The key count of 2 comes without key-sig-sharps and is therefore read as two
    // flats.
    QCOMPARE(score.storedMouseMode, TNotationMouseMode::EditingFiguredChords);
    QCOMPARE(score.playMode, 66);
    QCOMPARE(score.defaultKeySignature.count, 2);
    QCOMPARE(score.defaultKeySignature.type, TNotationKeyCount::flats);
    QCOMPARE(score.keyTonality, TTonalityClass::tonMajor);

    // Loads into the same score again, which still holds the values from above. An empty name is
    // accepted and means none, so both settings have to fall back to 0 and Nothing; an unknown
    // name is an error instead, as the refusals show.
    QCOMPARE(TNotationDocument::loadFromData(score, document(R"(play-mode="" mouse-mode="")")),
             QString());
    QCOMPARE(score.playMode, 0);
    QCOMPARE(score.storedMouseMode, TNotationMouseMode::Nothing);

    // The tempo's default is left out; a description goes before the bars.
    score.reset();
    score.description = QStringLiteral("study");
    score.addPart(-1)->setVoiceMusicString(QStringLiteral("O5 L1 C"), &score, 0, 0, true);
    score.barAt(0)->barLineType = static_cast<int>(TNotationBarLineType::Double);
    score.barLineTypesAuto = false;
    const QByteArray xml = xmlOf(score);
    QVERIFY(!xml.contains("play-tempo"));
    QVERIFY(xml.indexOf("<description>study</description>") < xml.indexOf("<bars>"));
    QVERIFY(xml.contains("bar-line-type=\"Double\""));
}

// Only the foreground mode colours the notes themselves. A document that names no mode is treated
// like the background mode.
void TestNotationScoreIo::highlightsInTheDocumentsStyle_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("foreground");
    QTest::newRow("foreground") << QByteArray("mouse-mode=\"HighlightEventFG\"") << true;
    QTest::newRow("background") << QByteArray("mouse-mode=\"HighlightEventBG\"") << false;
    QTest::newRow("no mode") << QByteArray() << false;
}

// The marked events, of every part and the prompt, join the score's
// highlights in the order of the document, coloured as its mouse mode says.
void TestNotationScoreIo::highlightsInTheDocumentsStyle()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, foreground);
    const QColor colour(Qt::green);
    const QByteArray attributes = mode + " highlight-color=\"#00ff00\"";
    TNotationScore score;
    QCOMPARE(TNotationDocument::loadFromData(score, document(attributes.constData(),
                 R"(<parts><part><measure><voice midiplay="O5 L4 CDEF"><event/><event highlighted="yes"/>
                 </voice></measure></part><part><measure><voice midiplay="O5 L4 G"><event highlighted="yes"
                 normal-color="#0000ff"/></voice></measure></part></parts>
                 <prompt><event duration="4" highlighted="yes"/></prompt>)")),
        QString());
    QCOMPARE(score.storedMouseMode == TNotationMouseMode::HighlightEventFG, foreground);
    // Event 1 is the marked one because the first, bare event element stands for event 0. The
    // second part marks its only event.
    TNotationEvent *first = score.part(0)->measureAt(0)->voice(0)->event(1);
    TNotationEvent *second = score.part(1)->measureAt(0)->voice(0)->event(0);
    QCOMPARE(score.highlights.count(), 3);
    QCOMPARE(score.highlights.indexOf(first), 0);
    QCOMPARE(score.highlights.indexOf(second), 1);
    QCOMPARE(score.highlights.indexOf(score.prompt()), 2);
    QVERIFY(!score.part(0)->measureAt(0)->voice(0)->event(0)->highlighted);
    // In the foreground style the highlight colour replaces the event's own and the background
    // stays transparent. In the background style the event keeps its colour: black for the first,
    // which has none set, and the stored blue for the second.
    QCOMPARE(first->currentColour, foreground ? colour : QColor(Qt::black));
    QCOMPARE(first->backgroundColour, foreground ? QColor(Qt::transparent) : colour);
    QCOMPARE(second->currentColour, foreground ? colour : QColor(Qt::blue));
    score.clearHighlights();
    // Clearing has to reset the flag on the events themselves, the prompt's included, and not
    // merely empty the list.
    QVERIFY(!first->highlighted && !second->highlighted && !score.prompt()->highlighted);
}

// Titles, palettes, composer and similar elements are read past without an error and leave no
// trace, so the decorated document saves exactly like the plain one. That is a fixed set of names:
// an unknown element such as staff is refused. They are placed on both sides of the known children
// to show that reading goes on after them.
void TestNotationScoreIo::ignoredChildren()
{
    TNotationScore plain;
    QCOMPARE(TNotationDocument::loadFromData(plain, document("", promptedPart)), QString());
    TNotationScore decorated;
    QCOMPARE(TNotationDocument::loadFromData(decorated, document("",
                 QByteArray("<title>T</title><palette><palette-enabled note-4=\"yes\"/>"
                            "<palette-pressed/></palette><composer>C</composer>")
                     + promptedPart + "<display_name>D</display_name><copyright>(c)</copyright>")),
        QString());
    QCOMPARE(xmlOf(decorated), xmlOf(plain));
    QVERIFY(decorated.prompt()->visible);
    QCOMPARE(decorated.prompt()->duration, -8);
}

// With no bars element the longest part decides: parts of 3 and 5 measures give 5 bars, and the
// first part gains two measures. The bars made this way are in 4/4. A bar and a part refer to the
// same measure object, which the pointer comparison checks for each bar.
void TestNotationScoreIo::measuresPaddedToBars()
{
    TNotationScore score;
    QCOMPARE(TNotationDocument::loadFromData(score, document("",
                 "<parts><part><measure/><measure/><measure/></part>"
                 "<part><measure/><measure/><measure/><measure/><measure/></part></parts>")),
        QString());
    QCOMPARE(score.barCount(), 5);
    QCOMPARE(score.part(0)->measureCount(), 5);
    for (int b = 0; b < score.barCount(); ++b) {
        QCOMPARE(score.barAt(b)->timeSig, int(TTimeSigClass::ts44));
        QCOMPARE(score.barAt(b)->measureCount(), 2);
        QCOMPARE(score.barAt(b)->measure(0), score.part(0)->measureAt(b));
    }
}

// The last bar compensates when it is shortened by just the pickup: 2400 + 7200 = 9600, a full 4/4
// bar. In 3/4 a length of 7200 is already the whole bar, so nothing was taken from it and the flag
// stays off.
void TestNotationScoreIo::anacrusisFromFirstBar_data()
{
    QTest::addColumn<int>("pickup");
    QTest::addColumn<QByteArray>("laterBars");
    QTest::addColumn<bool>("compensating");

    QTest::newRow("last bar completes it")
        << 2400 << QByteArray("<bar/><bar irregular-bar-length=\"7200\"/>") << true;
    QTest::newRow("last bar whole") << 2400 << QByteArray("<bar/><bar/>") << false;
    QTest::newRow("last bar in 3/4")
        << 2400
        << QByteArray("<bar/><bar time-sig-copy-prev=\"no\" meter-count=\"3\" meter-unit=\"4\" "
                      "irregular-bar-length=\"7200\"/>")
        << false;
    // Half a bar alone is the pickup, not also the bar that completes it.
    QTest::newRow("a lone half bar") << 4800 << QByteArray() << false;
}

void TestNotationScoreIo::anacrusisFromFirstBar()
{
    QFETCH(int, pickup);
    QFETCH(QByteArray, laterBars);
    const QByteArray bars = "<bars><bar irregular-bar-length=\"" + QByteArray::number(pickup) + "\"/>"
        + laterBars + "</bars><parts><part/></parts>";
    TNotationScore score;
    // The root attributes claim a pickup of 4800 and a compensating last bar. The bars overrule
    // both: a first bar of 2400 gives 2400, and the flag follows the last bar alone.
    QCOMPARE(TNotationDocument::loadFromData(score, document(
                 "anacrusis-length=\"4800\" anacrusis-compensating=\"yes\"", bars.constData())),
        QString());
    QCOMPARE(score.anacrusisLength, pickup);
    QTEST(score.anacrusisCompensating, "compensating");
    const TNotationMeasure *pickupMeasure = score.part(0)->measureAt(0);
    // The part came without measures. The one made for it must take over the bar's irregular
    // length and hold one voice that already contains events, not an empty one.
    QCOMPARE(pickupMeasure->irregularLength, pickup);
    QCOMPARE(pickupMeasure->voiceCount(), 1);
    QVERIFY(pickupMeasure->voiceAt(0)->count() > 0);
}

// Version 1 counts a group in units of the meter, version 2 in eighths, so reading multiplies by 8
// / meter-unit. In 4/4 "2,2" becomes "4,4" (times 2), in 2/2 "1,1" becomes "4,4" (times 4), and in
// 6/8 "3,3" stays. The mark S turns into an empty grouping. The 2/2 row also uses the attribute
// name beam-groups.
void TestNotationScoreIo::versionOneGroupings_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("bar");
    QTest::addColumn<QString>("grouping");

    QTest::newRow("4/4") << 1 << QByteArray("beam-grouping=\"2,2\"") << "4,4";
    QTest::newRow("2/2") << 1
                         << QByteArray("beam-groups=\"1,1\" meter-count=\"2\" meter-unit=\"2\"")
                         << "4,4";
    QTest::newRow("6/8") << 1
                         << QByteArray("beam-grouping=\"3,3\" meter-count=\"6\" meter-unit=\"8\"")
                         << "3,3";
    QTest::newRow("standard mark") << 1 << QByteArray("beam-grouping=\"S\"") << "";
    QTest::newRow("version 2 kept") << 2 << QByteArray("beam-grouping=\"2,2\"") << "2,2";
}

void TestNotationScoreIo::versionOneGroupings()
{
    QFETCH(int, version);
    QFETCH(QByteArray, bar);
    const QByteArray xml = "<notation version=\"" + QByteArray::number(version) + "\"><bars><bar "
        + bar + "/></bars></notation>";
    TNotationScore score;
    QCOMPARE(TNotationDocument::loadFromData(score, xml), QString());
    QTEST(score.barAt(0)->beamGrouping, "grouping");
    // The grouping of the first bar becomes the score's default too, in its converted form.
    QTEST(score.defaultBeamGrouping, "grouping");
}

// Both minimums are values a writer could easily take for defaults: 25 equals the score's own
// minimum above, and 0 looks like nothing set. Since the measure does not copy its spacing, both
// have to be there after loading.
void TestNotationScoreIo::minimumsSurviveASave()
{
    TNotationScore score;
    score.measureMinimumAbove = 25;
    TNotationPart *part = score.addPart(-1);
    part->setVoiceMusicString(QStringLiteral("O5 L1 C"), &score, 0, 0, true);
    TNotationMeasure *measure = part->measureAt(0);
    measure->spacingCopy = false;
    measure->minimumAbove = 25;
    measure->minimumBelow = 0;

    TNotationScore copy;
    QCOMPARE(TNotationDocument::loadFromData(copy, xmlOf(score)), QString());
    QCOMPARE(copy.part(0)->measureAt(0)->minimumAbove, 25);
    QCOMPARE(copy.part(0)->measureAt(0)->minimumBelow, 0);
    QCOMPARE(xmlOf(copy), xmlOf(score));
}

// The position is a place on the staff, so the note depends on the clef. Position -3 is the top
// line: F in octave 5 on the treble clef, A in octave 3 on the bass clef.
void TestNotationScoreIo::editedKeyOnTheShownClef_data()
{
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<int>("noteName");
    QTest::addColumn<int>("octave");

    QTest::newRow("treble") << QByteArray() << int(TNoteNameClass::nnF) << 5;
    QTest::newRow("bass part") << QByteArray("clef-type=\"Bass\"") << int(TNoteNameClass::nnA) << 3;
}

// A measure copying its clef reads its accidentals on the clef it shows,
// and writes them back to the same places.
void TestNotationScoreIo::editedKeyOnTheShownClef()
{
    QFETCH(QByteArray, part);
    // The accidental is in the second measure, which states no clef. The clef has to reach it from
    // the part through the first measure before the position can be turned into a note.
    const QByteArray parts = "<parts><part " + part
        + "><measure/><measure><keySigEdit edit-mode=\"Editable\"><acc acc=\"Sharp\" "
          "pos=\"-3\"/></keySigEdit></measure></part></parts>";
    TNotationScore score;
    QCOMPARE(TNotationDocument::loadFromData(score, document("", parts.constData())), QString());
    const TNotationKeySig &keySig = score.part(0)->measureAt(1)->keySig;
    QCOMPARE(keySig.count(), 1);
    QTEST(int(keySig.accidentalAt(0)->noteName), "noteName");
    QTEST(keySig.accidentalAt(0)->octave, "octave");
    QVERIFY(xmlOf(score).contains("<acc acc=\"Sharp\" pos=\"-3\"/>"));
}

void TestNotationScoreIo::truncatedDocumentFailsWithItsPosition()
{
    TNotationScore whole;
    buildMelody(whole);
    const QByteArray xml = xmlOf(whole);
    // Ends three characters into the closing tag, at "</p", so the text breaks off inside a tag
    // and the parser runs out of input.
    const QByteArray cut = xml.left(xml.indexOf("</part>") + 3);
    TNotationScore score;
    const QString error = TNotationDocument::loadFromData(score, cut);
    QVERIFY2(error.startsWith(QStringLiteral("XML error at line ")), qPrintable(error));
    const int lastLine = cut.count('\n') + 1;
    QVERIFY2(error.contains(QStringLiteral("line %1,").arg(lastLine)), qPrintable(error));

    // The cut text is compressed as a whole, so it unpacks without trouble and the failure is the
    // parser's, with its position. A damaged stream gives "Invalid XML format." instead.
    const QString blobError = TNotationDocument::loadFromData(score, "KSML" + qCompress(cut));
    QVERIFY2(blobError.startsWith(QStringLiteral("XML error at line ")), qPrintable(blobError));
}

void TestNotationScoreIo::savesReportErrors()
{
    TNotationScore score;
    buildMelody(score);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    // The folder "gone" is never created, so the file cannot be opened for writing. Only the start
    // of the message is compared, as the system's reason follows it. The failed save must not
    // leave a file behind.
    const QString missing = folder.filePath(QStringLiteral("gone/score.korml"));
    const QString error = TNotationDocument::saveXmlFile(score, missing);
    QVERIFY2(error.startsWith(QStringLiteral("Unable to save file %1: ").arg(missing)),
        qPrintable(error));
    QVERIFY(!QFile::exists(missing));

    const QString path = folder.filePath(QStringLiteral("score.korml"));
    QCOMPARE(TNotationDocument::saveXmlFile(score, path), QString());
    TNotationScore reloaded;
    QCOMPARE(TNotationDocument::loadFile(reloaded, path), QString());
    QCOMPARE(xmlOf(reloaded), xmlOf(score));
    QCOMPARE(TNotationDocument::loadFile(reloaded, folder.filePath(QStringLiteral("none.korml"))),
        QStringLiteral("Unable to open file %1.").arg(folder.filePath("none.korml")));

    // A device that refuses the document reports it and leaves no blob.
    QByteArray refused;
    // A buffer opened for reading only rejects each write, which stands in for a device that fails
    // while the document is being written.
    QBuffer readOnly(&refused);
    readOnly.open(QIODevice::ReadOnly);
    QVERIFY(TNotationDocument::saveToDevice(score, &readOnly)
                .startsWith(QStringLiteral("Unable to write the notation")));
}

void TestNotationScoreIo::hugeBlobRefusedAtOnce()
{
    QByteArray blob("KSML");
    QByteArray length(4, '\0');
    // qCompress() puts the unpacked length in front of its stream as four big-endian bytes. Here
    // mid(4) removes the true length and 2 << 30, which is 2 GiB, takes its place before a stream
    // of 1000 characters. The false length has to be turned down before memory of that size is
    // requested or filled.
    qToBigEndian<quint32>(quint32(2) << 30, length.data());
    blob += length + qCompress(QByteArray(1000, 'x')).mid(4);
    const ThreadCpuTimer timer;
    QVERIFY(TNotationDocument::uncompressedData(blob).isEmpty());
    TNotationScore score;
    QCOMPARE(TNotationDocument::loadFromData(score, blob), QStringLiteral("Invalid XML format."));
    // Measures processor time of the thread, so a busy machine does not fail the test.
    QVERIFY(timer.elapsedMs() < 1000);

    // A small stream that expands past the length it announces.
    QByteArray bomb = qCompress(QByteArray(8 * 1024 * 1024, ' '));
    // Written over the first four bytes in place: the stream still unpacks to 8 MiB but announces
    // 1000. The result must be empty, not the first 1000 bytes.
    qToBigEndian<quint32>(1000, bomb.data());
    QVERIFY(TNotationDocument::uncompressedData("KSML" + bomb).isEmpty());
    // The true length is accepted.
    QCOMPARE(TNotationDocument::uncompressedData("KSML" + qCompress(QByteArray("<notation/>"))),
        QByteArray("<notation/>"));
}

// Parts and bars are counted as they are read, and their product before the
// parts are padded to the bars: nothing past the bounds is ever made, so a
// small file cannot fill the memory.
void TestNotationScoreIo::documentBounds_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("measuresPerPart");
    QTest::addColumn<QString>("error");
    // 64 * 250 and 16 * 1000 both come to 16000 measures, exactly the bound, and must load. With 0
    // measures per part the measures come from padding alone.
    QTest::newRow("64 parts of 250 bars") << 64 << 250 << 0 << QString();
    QTest::newRow("1000 bars of 16 parts") << 16 << 1000 << 1 << QString();
    QTest::newRow("65 parts") << 65 << 1 << 0 << "More than 64 parts in the notation";
    QTest::newRow("1001 bars") << 1 << 1001 << 0 << "More than 1000 bars in the notation";
    // Both counts are too high; the bars stand first in the document, so theirs is the error
    // reported.
    QTest::newRow("1400 x 1400") << 1400 << 1400 << 0 << "More than 1000 bars in the notation";
    QTest::newRow("1001 measures in a part") << 1 << 0 << 1001 << "More than 1000 measures in a part";
    // Neither 40 parts nor 1000 bars is too many alone, but 40 * 1000 = 40000 measures is. With
    // bars given, the product is checked and the message names both factors. The next row has no
    // bars, so the measures are counted while reading and the message stops at the bound.
    QTest::newRow("40 parts of 1000 bars") << 40 << 1000 << 1
        << "More than 16000 measures in the notation: 40 parts of 1000 bars";
    QTest::newRow("40 parts of 1000 measures") << 40 << 0 << 1000
        << "More than 16000 measures in the notation";
}

void TestNotationScoreIo::documentBounds()
{
    QFETCH(int, parts);
    QFETCH(int, bars);
    QFETCH(int, measuresPerPart);
    QByteArray children;
    if (bars > 0)
        children += "<bars>" + QByteArray("<bar/>").repeated(bars) + "</bars>";
    // With 0 the part is an empty element, and without bars the bars element is left out
    // altogether rather than written empty.
    QByteArray part = "<part>" + QByteArray("<measure/>").repeated(measuresPerPart) + "</part>";
    children += "<parts>" + part.repeated(parts) + "</parts>";
    const QByteArray xml = document("", children.constData());
    // The same document as the blob a library item stores: a few hundred
    // bytes that expand to it.
    const QByteArray blob = QByteArrayLiteral("KSML") + qCompress(xml);
    QVERIFY(blob.size() < xml.size());
    for (const QByteArray &data : {xml, blob}) {
        TNotationScore score;
        QTEST(TNotationDocument::loadFromData(score, data), "error");
        QVERIFY(score.partCount() <= notationMaxParts);
        QVERIFY(score.barCount() <= notationMaxBars);
        qint64 measures = 0;
        for (int p = 0; p < score.partCount(); ++p)
            measures += score.part(p)->measureCount();
        // The parts' measures are counted part by part: the refused part may
        // have read its own bound.
        QVERIFY(measures <= notationMaxMeasures + notationMaxBars);
    }
}

// Events, from elements and from music strings, count against one bound.
void TestNotationScoreIo::eventBound()
{
    // Each measure holds 1000 events, below the 1024 a measure may have, so only the bound for the
    // whole document is tested. 50 * 1000 = 50000 loads; one more, given as an element and not in
    // a string, is refused.
    const QByteArray voice = "<voice midiplay=\"" + QByteArray("C").repeated(1000) + "\"/>";
    const QByteArray measure = "<measure>" + voice + "</measure>";
    TNotationScore atBound;
    QCOMPARE(TNotationDocument::loadFromData(atBound, document("",
                 ("<parts><part>" + measure.repeated(50) + "</part></parts>").constData())),
        QString());
    const QByteArray over = "<parts><part>" + measure.repeated(50)
        + "<measure><voice><event/></voice></measure></part></parts>";
    TNotationScore past;
    QCOMPARE(TNotationDocument::loadFromData(past, document("", over.constData())),
        QStringLiteral("More than 50000 events in the notation"));
}

// One measure's voices, events, labels and the notes of one event are
// bounded as they are read, as a blob too: the layout of a measure grows
// with its events, and a few bytes of empty voices would fill the model.
void TestNotationScoreIo::measureBounds_data()
{
    QTest::addColumn<QByteArray>("measure");
    QTest::addColumn<QString>("error");
    // 256 crotchets, so four such voices make 1024 events, the most a measure takes. The bound
    // covers the measure and not one voice: a single event in a fifth voice is already too many.
    const QByteArray quarter = "<voice midiplay=\"L4" + QByteArray("C").repeated(256) + "\"/>";
    QTest::newRow("1,024 events in four voices") << quarter.repeated(4) << QString();
    // The string has 2 + 2 * 4000 = 8002 characters, well under its own limit of 16384, so the
    // refusal comes from the count of events.
    QTest::newRow("4,000 crotchets in one voice")
        << "<voice midiplay=\"L4" + QByteArray(" C").repeated(4000) + "\"/>"
        << "More than 1024 events in a measure";
    QTest::newRow("1,025 events in five voices")
        << quarter.repeated(4) + "<voice><event/></voice>" << "More than 1024 events in a measure";
    QTest::newRow("16 voices") << QByteArray("<voice/>").repeated(16) << QString();
    QTest::newRow("2 million empty voices")
        << QByteArray("<voice/>").repeated(2000000) << "More than 16 voices in a measure";
    const QByteArray label = "<label>dolce</label>";
    // The limit holds for each side separately: 64 below, where labels without a position go, and
    // 64 above. Several groups on one side add up, so 60 + 5 in the next row is one too many.
    QTest::newRow("64 labels a side")
        << "<labels>" + label.repeated(64) + "</labels><labels position=\"Above\">"
               + label.repeated(64) + "</labels>"
        << QString();
    QTest::newRow("65 labels below in two groups")
        << "<labels>" + label.repeated(60) + "</labels><labels>" + label.repeated(5) + "</labels>"
        << "More than 64 labels below a measure";
    QTest::newRow("a chord of 128 notes")
        << "<voice><event>" + QByteArray("<note/>").repeated(128) + "</event></voice>" << QString();
    QTest::newRow("a chord of 16,385 notes")
        << "<voice><event>" + QByteArray("<note/>").repeated(16385) + "</event></voice>"
        << "More than 128 notes in an event";
    // Notes of length 0 join the note after them in one event: 128 of them and the final crotchet
    // make a chord of 129.
    QTest::newRow("a chord of 129 notes in the music string")
        << "<voice midiplay=\"L0" + QByteArray("C").repeated(128) + " L4C\"/>"
        << "More than 128 notes in an event";
}

void TestNotationScoreIo::measureBounds()
{
    QFETCH(QByteArray, measure);
    QFETCH(QString, error);
    const QByteArray xml =
        document("", ("<parts><part><measure>" + measure + "</measure></part></parts>").constData());
    for (const QByteArray &data : {xml, QByteArrayLiteral("KSML") + qCompress(xml)}) {
        TNotationScore score;
        QCOMPARE(TNotationDocument::loadFromData(score, data), error);
        // A refused document may leave no part at all. If one is there, even a measure whose
        // reading was broken off has to keep within the bounds.
        if (score.partCount() == 0)
            continue;
        const TNotationMeasure *read = score.part(0)->measureAt(0);
        QVERIFY(read->voiceCount() <= notationMaxMeasureVoices);
        QVERIFY(read->labelsAbove.count() <= notationMaxMeasureLabels);
        QVERIFY(read->labelsBelow.count() <= notationMaxMeasureLabels);
    }
}

// The writer writes no more than the reader takes: a measure built past the
// bounds (by a music string, say) saves into a document that loads, with
// what the bounds hold.
void TestNotationScoreIo::savedOverfullMeasuresLoad_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("notes");
    // The string is 2 + 2 * 16385 = 32772 characters, longer than a document may hold. The writer
    // therefore has to cut the measure down to its 1024 events; storing the string as it stands
    // would make a file the reader refuses.
    QTest::newRow("16,385 crotchets") << QStringLiteral("L4") + QString(QStringLiteral(" C")).repeated(16385)
                                      << notationMaxMeasureEvents << 1;
    // 16384 notes of length 0 and the crotchet after them form one event, of which 128 notes are
    // kept.
    QTest::newRow("a chord of 16,385 notes")
        << QStringLiteral("L0") + QString(QLatin1Char('C')).repeated(16384) + QStringLiteral(" L4C")
        << 1 << notationMaxEventNotes;
}

void TestNotationScoreIo::savedOverfullMeasuresLoad()
{
    QFETCH(QString, music);
    QFETCH(int, events);
    QFETCH(int, notes);
    TNotationScore score;
    // A single whole note first, only to obtain a part, a measure and a voice. The long string
    // then goes straight into that voice, past the limits that loading a document applies.
    score.addPart(-1)->setVoiceMusicString(QStringLiteral("L1C"), &score, 0, 0, true);
    TNotationVoice *voice = score.part(0)->measureAt(0)->voiceAt(0);
    voice->setMusicString(music, 0);
    // Shows that the model itself took the music, so that the exact counts after reloading are the
    // work of the save.
    QVERIFY(voice->count() >= events);
    const QByteArray saved = xmlOf(score);
    QVERIFY(!saved.isEmpty());
    TNotationScore copy;
    QCOMPARE(TNotationDocument::loadFromData(copy, saved), QString());
    const TNotationVoice *read = copy.part(0)->measureAt(0)->voiceAt(0);
    QCOMPARE(read->count(), events);
    QCOMPARE(read->event(0)->noteCount(), notes);
}

// 1234567 has seven significant digits. A number format that keeps six would bring it back as
// 1234570, so the extract offset must pass through the JSON text in full.
void TestNotationScoreIo::largeIntegersRoundTripThroughJson()
{
    TNotationScore score;
    score.extractStartOffset = 1234567;
    score.zoom = 1000;
    TNotationScore copy;
    QCOMPARE(loadJson(copy, jsonOf(score)), QString());
    QCOMPARE(copy.extractStartOffset, 1234567);
    QCOMPARE(copy.zoom, 1000);
    QCOMPARE(xmlOf(copy), xmlOf(score));
}

// A JSON tree may hold texts XML cannot: what is saved must load again.
void TestNotationScoreIo::textsXmlCannotCarry()
{
    TNotationScore score;
    // The literal is split because a hex escape takes as many hex digits as follow: unsplit,
    // "\x01b" would be one character. XML 1.0 allows neither the control character nor U+FFFF, so
    // both are dropped, and the two kinds of carriage return both become a plain line break.
    score.description = QStringLiteral("a\x01" "b\r\nc\rd\uffff");
    score.addPart(-1)->partName = QStringLiteral("x\x02y");
    const QByteArray xml = xmlOf(score);
    TNotationScore copy;
    QCOMPARE(TNotationDocument::loadFromData(copy, xml), QString());
    QCOMPARE(copy.description, QStringLiteral("ab\nc\nd"));
    QCOMPARE(copy.part(0)->partName, QStringLiteral("xy"));
    // Cleaning a text twice changes nothing more: the reloaded score, which holds the cleaned
    // texts, saves to the same bytes.
    QCOMPARE(xmlOf(copy), xml);
}

KORVEL_TEST_MAIN(TestNotationScoreIo)
#include "tst_notationscoreio.moc"
