/*
 * Tests the score that holds parts and bars together: its defaults, zoom, keys, copying, bar
 * edits, selection and loading from MusicXML. A measure belongs both to a part and to a bar, so
 * many tests check that the two sides agree. After insertBar(-1) they may differ until relayout
 * adds the measures that the parts lack. Most tests fill a score from short music strings, while
 * the loading tests build plain documents or zip archives in memory.
 */
#include "notation/io/notationdocument.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationsystem.h"
#include "notation/model/notationvoice.h"
#include "support/notationelement.h"
#include "support/notationscores.h"
#include "support/testregistry.h"
#include "support/ziparchive.h"

#include <QTest>

class TestNotationScore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newScoreDefaults();
    void resetKeepsViewSettings();
    void barAtCountAppendsCopy();
    void insertedBarPaddedAtLayout();
    void firstFreeChannel_data();
    void firstFreeChannel();
    void zoomSteps_data();
    void zoomSteps();
    void snapZoomLaysOutAtTheStep();
    void scaledRoundsHalfUp_data();
    void scaledRoundsHalfUp();
    void assignCopiesSettingsOrContent();
    void partNamesNumberUnnamedParts();
    void keyAccidentalCount_data();
    void keyAccidentalCount();
    void chordKeyFollowsJazzKey();
    void joinAndSplitBars();
    void removeLastBarKeepsOne();
    void loadForDisplayShowsWholeNoteOnError();
    void selectionRangeValidity_data();
    void selectionRangeValidity();
    void countsParts_data();
    void countsParts();
    void refusesOtherForms_data();
    void refusesOtherForms();
};

namespace {

// Builds a part-wise document whose parts each hold one measure with a whole rest. List entries
// and bodies come from the same loop, so every part body has its entry under the same id.
QByteArray partwise(int parts)
{
    QByteArray list;
    QByteArray bodies;
    for (int part = 1; part <= parts; ++part) {
        // Instrument ids are unique in the whole document, as in the files
        // notation programs write.
        const QByteArray id = "P" + QByteArray::number(part);
        list += "<score-part id=\"" + id + "\"><part-name>Hand</part-name><score-instrument id=\"" + id
                + "-I1\"><instrument-name>Drum</instrument-name></score-instrument></score-part>";
        bodies += "<part id=\"" + id + "\"><measure number=\"1\"><note><rest/>"
                  "<duration>4</duration><type>whole</type></note></measure></part>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE score-partwise PUBLIC "
           "\"-//Recordare//DTD MusicXML 3.1 Partwise//EN\" \"\">\n<score-partwise version=\"3.1\">"
           "<work><work-title>Study</work-title></work><part-list>" + list + "</part-list>" + bodies
           + "</score-partwise>";
}

// Here the measures contain the parts, the reverse of the part-wise form. The parts are properly
// listed, so it is the layout of the document that sets it apart from those that load.
const QByteArray timewiseTwoParts =
    "<score-timewise><part-list><part-group type=\"start\"/><score-part id=\"A\"/>"
    "<score-part id=\"B\"/><part-group type=\"stop\"/></part-list>"
    "<measure number=\"1\"><part id=\"A\"/><part id=\"B\"/></measure></score-timewise>";

// The container file of an .mxl archive names the entry that holds the score. The name is inserted
// as it stands, without XML escaping.
QByteArray container(const QByteArray &rootFile)
{
    return "<?xml version=\"1.0\"?><container><rootfiles><rootfile full-path=\"" + rootFile
           + "\" media-type=\"application/vnd.recordare.musicxml+xml\"/></rootfiles></container>";
}

const QString containerName = QStringLiteral("META-INF/container.xml");

} // namespace

void TestNotationScore::initTestCase() { QCOMPARE(loadTimeSigCatalogue(), QString()); }

void TestNotationScore::newScoreDefaults()
{
    TNotationScore score;
    QCOMPARE(score.zoom, 100);
    QCOMPARE(score.playTempo, 90);
    QCOMPARE(score.editOptions, 11);
    QCOMPARE(score.playMode, int(pmPart));
    QCOMPARE(score.partCount(), 0);
    QCOMPARE(score.barCount(), 0);
    QVERIFY(score.partNames().isEmpty());
    QVERIFY(score.barNames().isEmpty());
    QCOMPARE(score.highlightColour, QColor(Qt::red));
    QCOMPARE(score.playPosition, -1);
    QCOMPARE(score.defaultTimeSignature, int(TTimeSigClass::ts44));
    QCOMPARE(score.defaultKeySignature.type, TNotationKeyCount::none);
    QCOMPARE(score.systemMarginTop, 10);
    QCOMPARE(score.measureMinimumBelow, 40);
    QCOMPARE(score.viewMargin, 10);
    // A part index of -1 at both ends stands for no selection.
    QCOMPARE(score.selectionText(), QStringLiteral("-1,0.0;-1,0.0"));
    QCOMPARE(score.tapCounts, QVector<int>(7, 0));
    // A new score is not laid out, and so it has no systems yet.
    QVERIFY(!score.laidOut);
    QCOMPARE(score.systemCount(), 0);
}

void TestNotationScore::resetKeepsViewSettings()
{
    TNotationScore score;
    score.viewMargin = 4;
    score.viewportWidth = 300;
    score.setUserTag(7);
    score.keepFirstChord = true;
    score.playTempo = 120;
    score.zoom = 50;
    score.description = QStringLiteral("Etude");
    fillScore(score, {{QStringLiteral("L1C")}});
    // The first four values set above survive the reset; tempo, zoom, description, parts and bars
    // do not. Each was set to something other than its default, so that both outcomes can be told
    // apart.
    score.reset();
    QCOMPARE(score.viewMargin, 4);
    QCOMPARE(score.viewportWidth, 300);
    QCOMPARE(score.userTag(), 7);
    QVERIFY(score.keepFirstChord);
    QCOMPARE(score.playTempo, 90);
    QCOMPARE(score.zoom, 100);
    QVERIFY(score.description.isEmpty());
    QCOMPARE(score.partCount(), 0);
    QCOMPARE(score.barCount(), 0);
}

void TestNotationScore::barAtCountAppendsCopy()
{
    TNotationScore score;
    // Asking an empty score for bar 0 creates it.
    TNotationBar *first = score.bar(0);
    QCOMPARE(score.barCount(), 1);
    first->barLineType = int(TNotationBarLineType::DoubleThickRight);
    first->timeSig = TTimeSigClass::ts34;
    first->irregularLength = 2400;
    first->beamGrouping = QStringLiteral("2+1");
    // An index equal to the bar count appends a bar modelled on the last one. The closing bar line
    // moves along to the new bar, and the bar before it falls back to a single line.
    TNotationBar *second = score.bar(1);
    QCOMPARE(score.barCount(), 2);
    QCOMPARE(first->barLineType, int(TNotationBarLineType::Single));
    QCOMPARE(second->barLineType, int(TNotationBarLineType::DoubleThickRight));
    QCOMPARE(second->timeSig, int(TTimeSigClass::ts34));
    QCOMPARE(second->beamGrouping, QStringLiteral("2+1"));
    // The irregular length stays with the bar it was set on, while time signature and beam
    // grouping are carried over.
    QCOMPARE(second->irregularLength, 0);
    QVERIFY(!second->timeSigCopyPrev);
    QCOMPARE(score.bar(2)->timeSigCopyPrev, true);
    // Appending must not replace existing bars, as callers hold pointers to them.
    QCOMPARE(score.bar(0), first);
}

void TestNotationScore::insertedBarPaddedAtLayout()
{
    TNotationScore score;
    fillScore(score, {{QStringLiteral("L1C")}, {QStringLiteral("L1E")}});
    // The bar is appended without measures: there are 2 bars now, while each part still has 1
    // measure.
    score.insertBar(-1);
    QCOMPARE(score.barCount(), 2);
    QCOMPARE(score.part(0)->measureCount(), 1);
    QCOMPARE(score.part(1)->measureCount(), 1);
    // The layout closes the gap by giving each part the measure it lacks.
    score.relayout();
    QVERIFY(score.laidOut);
    QCOMPARE(score.part(0)->measureCount(), 2);
    QCOMPARE(score.part(1)->measureCount(), 2);
    QCOMPARE(score.barAt(1)->measureCount(), 2);
    // A bar lists its measures by part, and they are the same objects that the parts hold, not
    // copies.
    QCOMPARE(score.barAt(1)->measure(1), score.part(1)->measureAt(1));

    // Inside the bars every part gets its measure at once.
    score.insertBar(1);
    QCOMPARE(score.part(0)->measureCount(), 3);
    // The old music stays at index 0 and the new measure at index 1 is empty, without even a
    // voice.
    QCOMPARE(score.part(0)->measureAt(0)->voiceAt(0)->eventCount(), 1);
    QCOMPARE(score.part(0)->measureAt(1)->voiceCount(), 0);
}

void TestNotationScore::firstFreeChannel_data()
{
    QTest::addColumn<QVector<int>>("channels");
    QTest::addColumn<int>("free");
    QTest::newRow("no parts") << QVector<int>{} << 1;
    // Zero means that no channel is left. Channels 10 and 16 are both absent from this list, and
    // neither is offered.
    QTest::newRow("all but ten taken")
        << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15} << 0;
    QTest::newRow("gap at three") << QVector<int>{1, 2, 4} << 3;
    // General MIDI keeps channel 10 for percussion, so the search goes from 9 straight to 11.
    QTest::newRow("ten is never free") << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << 11;
    // Only 1 is really taken here: 0 and -1 block nothing, which leaves 2 as the first free
    // channel.
    QTest::newRow("unset channels count as free") << QVector<int>{0, -1, 1} << 2;
}

void TestNotationScore::firstFreeChannel()
{
    QFETCH(QVector<int>, channels);
    QFETCH(int, free);
    TNotationScore score;
    for (const int channel : channels)
        score.addPart(-1)->playChannel = channel;
    QCOMPARE(score.firstFreeChannel(), free);
}

void TestNotationScore::zoomSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("in");
    QTest::addColumn<int>("result");
    QTest::newRow("in from 100") << 100 << true << 110;
    // Between two steps, zooming goes to the next step in its direction: from 105 it goes in to
    // 110 and out to 100.
    QTest::newRow("in from 105") << 105 << true << 110;
    QTest::newRow("in from 310") << 310 << true << 310;
    // Beyond the last step, zooming in comes back down to 310. In the same way, zooming out from
    // 20 goes up to 32, the smallest step.
    QTest::newRow("in from 400") << 400 << true << 310;
    QTest::newRow("out from 100") << 100 << false << 88;
    QTest::newRow("out from 105") << 105 << false << 100;
    QTest::newRow("out from 32") << 32 << false << 32;
    QTest::newRow("out from 20") << 20 << false << 32;
}

void TestNotationScore::zoomSteps()
{
    QFETCH(int, start);
    QFETCH(bool, in);
    QFETCH(int, result);
    TNotationScore score;
    score.zoom = start;
    // Any manual zoom is expected to end auto-shrink, even when the zoom is already at its limit
    // and does not change.
    score.autoShrink = true;
    if (in)
        score.zoomIn();
    else
        score.zoomOut();
    QCOMPARE(score.zoom, result);
    QVERIFY(!score.autoShrink);

    // Zero reads as 100 and still ends auto-shrink.
    score.autoShrink = true;
    score.setZoom(100);
    score.autoShrink = true;
    score.setZoom(0);
    QCOMPARE(score.zoom, 100);
    QVERIFY(!score.autoShrink);
}

// Snapping lays the score out as setting the step itself would, and only
// when the zoom moves; like any zoom set, it ends auto-shrink.
void TestNotationScore::snapZoomLaysOutAtTheStep()
{
    // The music is long enough for the number of systems to depend on the zoom. That number serves
    // below as the sign of which zoom a layout was made for.
    auto build = [](TNotationScore &score) {
        fillNamedParts(score, 1, 16, QStringLiteral("L8 CDEFGABC"));
        score.justified = TNotationJustification::Multi;
    };
    TNotationScore atStep;
    build(atStep);
    atStep.setZoom(250);

    TNotationScore score;
    build(score);
    score.relayout();
    const int unzoomedSystems = score.systemCount();
    // If both zooms gave the same number of systems, the later comparisons could not tell a new
    // layout from an old one.
    QVERIFY(unzoomedSystems < atStep.systemCount());
    // The field is set directly, without setZoom, so the layout made at 100 stays in place until
    // snapZoom replaces it.
    score.zoom = 240;
    score.autoShrink = true;
    score.snapZoom();
    QCOMPARE(score.zoom, 250);
    QVERIFY(!score.autoShrink);
    QCOMPARE(score.systemCount(), atStep.systemCount());

    // On a step nothing is laid out again.
    score.zoom = 100;
    score.snapZoom();
    // The zoom is 100 now, but the systems are still those of 250, which shows that the old layout
    // was left alone.
    QCOMPARE(score.systemCount(), atStep.systemCount());

    // Outside the steps: 100.
    score.zoom = 500;
    score.snapZoom();
    // A zoom above the steps goes to 100 and not to the nearest step, which would be 310. The
    // number of systems confirms that this time the score was laid out again.
    QCOMPARE(score.zoom, 100);
    QCOMPARE(score.systemCount(), unzoomedSystems);
}

void TestNotationScore::scaledRoundsHalfUp_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("scaled");
    QTest::addColumn<int>("unscaled");
    QTest::newRow("full size") << 100 << 37 << 37 << 37;
    QTest::newRow("zero is full size") << 0 << 37 << 37 << 37;
    // 3 at 50 percent is 1.5, which rounds up to 2. The way back doubles 3 to 6.
    QTest::newRow("half rounds up") << 50 << 3 << 2 << 6;
    // Going back divides by the zoom: 100 times 100 over 88 is 113.6, rounded to 114.
    QTest::newRow("shrunk") << 88 << 100 << 88 << 114;
    // 3 times 2.5 is 7.5 and gives 8, while 3 over 2.5 is 1.2 and gives 1.
    QTest::newRow("grown") << 250 << 3 << 8 << 1;
}

void TestNotationScore::scaledRoundsHalfUp()
{
    QFETCH(int, zoom);
    QFETCH(int, value);
    QFETCH(int, scaled);
    QFETCH(int, unscaled);
    TNotationScore score;
    score.zoom = zoom;
    QCOMPARE(score.scaled(value), scaled);
    QCOMPARE(score.unscaled(value), unscaled);
}

void TestNotationScore::assignCopiesSettingsOrContent()
{
    TNotationScore source;
    // The parts differ in length, and the longer one decides the number of bars, which is why the
    // full copy below has 2.
    fillScore(source, {{QStringLiteral("L2CD"), QStringLiteral("L1E")}, {QStringLiteral("L1C")}});
    source.part(1)->editable = true;
    source.playTempo = 132;
    source.justified = TNotationJustification::Multi;
    source.description = QStringLiteral("not copied");
    source.extractStartOffset = 4800;
    source.setUserTag(3);
    source.jazzSymbolMap.insert(1, QStringLiteral("maj"));

    TNotationScore settings;
    // With the first two flags false only the settings are taken. The description and the extract
    // offset do not count as settings, and parts and bars stay behind.
    settings.assign(source, false, false, false);
    QCOMPARE(settings.playTempo, 132);
    QCOMPARE(settings.justified, TNotationJustification::Multi);
    QCOMPARE(settings.userTag(), 3);
    QCOMPARE(settings.jazzSymbolMap.value(1), QStringLiteral("maj"));
    QVERIFY(settings.description.isEmpty());
    QCOMPARE(settings.extractStartOffset, 0);
    QCOMPARE(settings.partCount(), 0);
    QCOMPARE(settings.barCount(), 0);

    // The caller owns the clone, so it is held by a unique_ptr. The first flag asks for all parts,
    // and they keep their editable mark.
    std::unique_ptr<TNotationScore> all(source.clone(true, false, true));
    QCOMPARE(all->partCount(), 2);
    QCOMPARE(all->barCount(), 2);
    QVERIFY(all->laidOut);
    QVERIFY(all->part(1)->editable);
    QCOMPARE(all->part(0)->measureAt(0)->voiceAt(0)->musicString(),
             source.part(0)->measureAt(0)->voiceAt(0)->musicString());

    // The second flag takes only the editable parts. Part 1 of the source therefore becomes part 0
    // of the copy, and its editable mark is cleared.
    std::unique_ptr<TNotationScore> editable(source.clone(false, true, true));
    QCOMPARE(editable->partCount(), 1);
    QVERIFY(!editable->part(0)->editable);
    QCOMPARE(editable->part(0)->measureAt(0)->voiceAt(0)->musicString(),
             source.part(1)->measureAt(0)->voiceAt(0)->musicString());
}

void TestNotationScore::partNamesNumberUnnamedParts()
{
    TNotationScore score;
    score.addPart(-1)->partName = QStringLiteral("Flute");
    score.addPart(-1);
    // An unnamed part is numbered by its place in the score, counted from 1, so the one after
    // Flute becomes Part 2 although it is the first without a name.
    QCOMPARE(score.partNames(), (QStringList{QStringLiteral("Flute"), QStringLiteral("Part 2")}));
    score.insertBar(-1);
    score.insertBar(-1);
    QCOMPARE(score.barNames(), (QStringList{QStringLiteral("Bar 1"), QStringLiteral("Bar 2")}));
}

void TestNotationScore::keyAccidentalCount_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("signedCount");
    // The stored key splits the signed number into a count and a type: 0 for sharps, 1 for flats
    // and 2 for none. Thus -7 is stored as 7 with type 1 and reads back as -7.
    QTest::newRow("none") << 0 << true << 0 << 2 << 0;
    QTest::newRow("three sharps") << 3 << true << 3 << 0 << 3;
    QTest::newRow("seven flats") << -7 << true << 7 << 1 << -7;
    QTest::newRow("eight refused") << 8 << false << 2 << 1 << -2;
    QTest::newRow("minus eight refused") << -8 << false << 2 << 1 << -2;
}

void TestNotationScore::keyAccidentalCount()
{
    QFETCH(int, set);
    QFETCH(bool, accepted);
    QFETCH(int, count);
    QFETCH(int, type);
    QFETCH(int, signedCount);
    TNotationScore score;
    // Two flats are set first, so a refused number must leave count 2 and type 1 behind.
    QVERIFY(score.setKeyAccidentalCount(-2));
    QCOMPARE(score.setKeyAccidentalCount(set), accepted);
    QCOMPARE(score.defaultKeySignature.count, count);
    QCOMPARE(score.defaultKeySignature.type, type);
    QCOMPARE(score.keyAccidentalCount(), signedCount);
    QCOMPARE(score.keySignature().signedAccidentals(), signedCount);
}

void TestNotationScore::chordKeyFollowsJazzKey()
{
    TNotationScore score;
    score.setKeyAccidentalCount(2);
    fillScore(score, {{QStringLiteral("L1C")}});
    QCOMPARE(score.chordKey().getKeySignature().signedAccidentals(), 2);
    // While the jazz key is in use it decides the chord key, so -3 takes precedence over the
    // score's own 2 sharps.
    score.jazzKeyUse = true;
    score.jazzKeyValue = -3;
    QCOMPARE(score.chordKey().getKeySignature().signedAccidentals(), -3);

    score.jazzKeyUse = false;
    // The written key of 2 replaces the jazz value of -3, and the part and its measure drop to no
    // accidentals. The chord key is 2 both before and after, so chords keep their meaning.
    score.moveKeyToJazzKey();
    QVERIFY(score.jazzKeyUse);
    QCOMPARE(score.jazzKeyValue, 2);
    QCOMPARE(score.part(0)->keyCount, 0);
    QCOMPARE(score.part(0)->measureAt(0)->keyCount, 0);
    QCOMPARE(score.chordKey().getKeySignature().signedAccidentals(), 2);
}

void TestNotationScore::joinAndSplitBars()
{
    TNotationScore score;
    fillScore(score, {{QStringLiteral("L2CD"), QStringLiteral("L2EF")}});
    score.relayout();
    // With automatic bar line types, the layout gives the last bar its closing line.
    QCOMPARE(score.lastBar()->barLineType, int(TNotationBarLineType::DoubleThickRight));
    // Turned off so that the bar lines checked below are the result of joining and splitting
    // alone.
    score.barLineTypesAuto = false;
    // Bar 1 is merged into the one before it. The two bars of two half notes become one bar with 4
    // events, and it takes over the closing line.
    score.joinBars(1);
    QCOMPARE(score.barCount(), 1);
    QCOMPARE(score.barAt(0)->barLineType, int(TNotationBarLineType::DoubleThickRight));
    QCOMPARE(score.part(0)->measureCount(), 1);
    QCOMPARE(score.part(0)->measureAt(0)->voiceAt(0)->eventCount(), 4);
    // Bar 0 has no bar before it, and index 1 is past the end of the single bar. Both calls must
    // change nothing.
    score.joinBars(0);
    score.joinBars(1);
    QCOMPARE(score.barCount(), 1);

    // The split point is in ticks from the start of the bar. A whole note has 9600 ticks, so 4800
    // falls after the first half note and divides the four events into 1 and 3.
    score.splitBar(0, 4800);
    QCOMPARE(score.barCount(), 2);
    // The first half is no longer the end of the score and gets a single line, while the second
    // half follows the time signature of the first.
    QCOMPARE(score.barAt(0)->barLineType, int(TNotationBarLineType::Single));
    QVERIFY(score.barAt(1)->timeSigCopyPrev);
    QCOMPARE(score.part(0)->measureAt(0)->voiceAt(0)->eventCount(), 1);
    QCOMPARE(score.part(0)->measureAt(1)->voiceAt(0)->eventCount(), 3);
}

void TestNotationScore::removeLastBarKeepsOne()
{
    TNotationScore score;
    fillScore(score, {{QStringLiteral("L1C"), QStringLiteral("L1D"), QStringLiteral("L1E")}});
    // A pickup length makes the first bar an upbeat that does not count as a full bar. Of 3 bars
    // one can go, but the remaining 2 are then the least allowed.
    score.anacrusisLength = 2400;
    score.removeLastBarEdit();
    QCOMPARE(score.barCount(), 2);
    QVERIFY(score.isModified());
    // A pickup and one bar: fewer than two bars to remove from.
    score.removeLastBarEdit();
    QCOMPARE(score.barCount(), 2);
    // Without the pickup both bars count, so one more may be removed. The last one stays.
    score.anacrusisLength = 0;
    score.removeLastBarEdit();
    QCOMPARE(score.barCount(), 1);
    score.removeLastBarEdit();
    QCOMPARE(score.barCount(), 1);
    score.appendBarEdit();
    QCOMPARE(score.barCount(), 2);
    // Unlike insertBar(-1), this edit gives the part its new measure at once, without a separate
    // relayout.
    QCOMPARE(score.part(0)->measureCount(), 2);
}

void TestNotationScore::loadForDisplayShowsWholeNoteOnError()
{
    TNotationScore score;
    score.playMode = 0;
    // The data cannot be read, yet the score must end up with something to show: one part with a
    // single note, not a rest, of 9600 ticks.
    TNotationDocument::loadForDisplay(score, QByteArray("not a score"));
    QCOMPARE(score.partCount(), 1);
    const TNotationVoice *shownVoice = score.part(0)->measureAt(0)->voiceAt(0);
    QCOMPARE(shownVoice->eventCount(), 1);
    QVERIFY(!shownVoice->event(0)->isEmptyOrRest());
    QCOMPARE(shownVoice->event(0)->ticks(false), 9600);
    QCOMPARE(score.mouseMode, TNotationMouseMode::SelectToPlay);
    QVERIFY(score.laidOut);

    // A readable score keeps the user's zoom factor.
    TNotationScore shown;
    // Zoom 150 over base 100 means the user has enlarged the score by half. Loading leaves the
    // base at 100, so the zoom must be 150 again.
    shown.zoom = 150;
    shown.baseZoom = 100;
    TNotationDocument::loadForDisplay(shown, partwise(1));
    QCOMPARE(shown.partCount(), 1);
    QCOMPARE(shown.baseZoom, 100);
    QCOMPARE(shown.zoom, 150);
}

void TestNotationScore::selectionRangeValidity_data()
{
    // The six numbers are the first part, bar and tick, then the last part, bar and tick. A last
    // tick of -1 names no tick, so it is not held against the first one.
    QTest::addColumn<QVector<int>>("range");
    QTest::addColumn<bool>("valid");
    QTest::newRow("one bar") << QVector<int>{0, 0, 0, 0, 0, -1} << true;
    QTest::newRow("two parts, two bars") << QVector<int>{0, 0, 2400, 1, 1, 4800} << true;
    // Equal ticks in the same bar are still a valid range; only a smaller last tick, as in the
    // next row, is refused.
    QTest::newRow("ticks inside one bar") << QVector<int>{1, 1, 2400, 1, 1, 2400} << true;
    QTest::newRow("end before start") << QVector<int>{1, 1, 4800, 1, 1, 2400} << false;
    QTest::newRow("bar before start") << QVector<int>{0, 1, 0, 0, 0, -1} << false;
    QTest::newRow("part before start") << QVector<int>{1, 0, 0, 0, 1, -1} << false;
    // Each bar holds one whole note of 9600 ticks, so a first tick of 9600 already lies beyond bar
    // 0.
    QTest::newRow("tick past the bar") << QVector<int>{0, 0, 9600, 0, 1, -1} << false;
    QTest::newRow("no part") << QVector<int>{-1, 0, 0, 0, 0, -1} << false;
    // The score has two bars, which makes 1 the highest index.
    QTest::newRow("bar past the end") << QVector<int>{0, 0, 0, 0, 2, -1} << false;
}

void TestNotationScore::selectionRangeValidity()
{
    QFETCH(QVector<int>, range);
    QFETCH(bool, valid);
    TNotationScore score;
    fillScore(score, {{QStringLiteral("L1C"), QStringLiteral("L1D")},
                      {QStringLiteral("L1C"), QStringLiteral("L1D")}});
    score.relayout();
    // Setting a range does not check it. An invalid one is stored too, and isSelectionValid judges
    // it against the parts and bars.
    score.setSelectionRange(range[0], range[1], range[2], range[3], range[4], range[5]);
    QCOMPARE(score.isSelectionValid(), valid);
    score.clearSelection();
    QVERIFY(!score.isSelectionValid());
    // Clearing makes the selection invalid but leaves the last tick as it was.
    QCOMPARE(score.selectionRange().lastTick, range[5]);
}

void TestNotationScore::countsParts_data()
{
    QTest::addColumn<ZipEntries>("entries"); // empty: the plain form
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("parts");

    QTest::newRow("plain, one part") << ZipEntries() << partwise(1) << 1;
    QTest::newRow("plain, two parts") << ZipEntries() << partwise(2) << 2;
    QTest::newRow("plain, three parts") << ZipEntries() << partwise(3) << 3;
    // A document without a part list is no error; it loads as a score with no parts.
    QTest::newRow("plain, no part list") << ZipEntries() << QByteArray("<score-partwise/>") << 0;
    // The decoy comes first in the archive and has 3 parts. A result of 2 shows that the loader
    // followed the container to the named entry.
    QTest::newRow("mxl, container names the score")
        << ZipEntries{{QStringLiteral("decoy.musicxml"), partwise(3)},
                      {containerName, container("scores/study.musicxml")},
                      {QStringLiteral("scores/study.musicxml"), partwise(2)}}
        << QByteArray() << 2;
}

void TestNotationScore::countsParts()
{
    QFETCH(ZipEntries, entries);
    QFETCH(QByteArray, plain);
    QFETCH(int, parts);
    const QByteArray data = entries.isEmpty() ? plain : zipArchive(entries);
    // Stops the test here if no data could be built, so the loader is not blamed for it.
    QVERIFY(!data.isEmpty());

    TNotationScore score;
    QCOMPARE(TNotationDocument::loadFromData(score, data), QString());
    QCOMPARE(score.partCount(), parts);
}

void TestNotationScore::refusesOtherForms_data()
{
    QTest::addColumn<ZipEntries>("entries");
    QTest::addColumn<QByteArray>("plain");

    QTest::newRow("empty") << ZipEntries() << QByteArray();
    // The length is passed because the data contains a zero byte, which would otherwise end it
    // after four characters.
    QTest::newRow("own compressed form") << ZipEntries() << QByteArray("KSML\x00\x01\x02\x03", 8);
    QTest::newRow("own XML form") << ZipEntries() << QByteArray("<notation><part/><part/></notation>");
    QTest::newRow("not XML") << ZipEntries() << QByteArray("3:2 polyrhythm");
    QTest::newRow("plain, time-wise") << ZipEntries() << timewiseTwoParts;
    // The first 200 bytes stop before the root element is closed.
    QTest::newRow("cut off") << ZipEntries() << partwise(2).left(200);
    // A readable score is present under another name, but the loader must not fall back to it when
    // the container's choice is missing.
    QTest::newRow("mxl, container names a missing score")
        << ZipEntries{{containerName, container("gone.xml")}, {QStringLiteral("here.xml"), partwise(2)}}
        << QByteArray();
    // The entry holds a valid score of two parts, but files inside META-INF do not count as one.
    QTest::newRow("mxl, only META-INF")
        << ZipEntries{{QStringLiteral("META-INF/manifest.xml"), partwise(2)}} << QByteArray();
    // Even a single valid score is refused when no container names it.
    QTest::newRow("mxl without a container")
        << ZipEntries{{QStringLiteral("study.xml"), partwise(1)}} << QByteArray();
    QTest::newRow("mxl, time-wise")
        << ZipEntries{{containerName, container("t.xml")}, {QStringLiteral("t.xml"), timewiseTwoParts}}
        << QByteArray();
    QTest::newRow("mxl, score not XML")
        << ZipEntries{{QStringLiteral("score.xml"), QByteArray("not a score")}} << QByteArray();
    // The four bytes that open a zip file must not be enough: what follows them is no archive, and
    // this has to end in an error.
    QTest::newRow("zip magic, no archive") << ZipEntries() << QByteArray("PK\x03\x04garbage", 11);
}

void TestNotationScore::refusesOtherForms()
{
    QFETCH(ZipEntries, entries);
    QFETCH(QByteArray, plain);
    const QByteArray data = entries.isEmpty() ? plain : zipArchive(entries);

    TNotationScore score;
    // A good score is loaded first, so that the final check means something: a refused load must
    // also empty the score and not leave the two earlier parts in it.
    QCOMPARE(TNotationDocument::loadFromData(score, partwise(2)), QString());
    QVERIFY(!TNotationDocument::loadFromData(score, data).isEmpty());
    QCOMPARE(score.partCount(), 0);
}

KORVEL_TEST_MAIN(TestNotationScore)
#include "tst_notationscore.moc"
