/*
 * Runs Qt tests that drive a small in-memory score and then read its state back. Most tests fill a
 * score with named parts, choose a mouse mode where it matters, lay the score out, parse a
 * selections text into a record and apply it, then check parts, measures, events and drawing
 * flags. The click tests set the hover state by hand in place of a moving mouse and call the mouse
 * handler directly. The text tests need no score, since they compare one selections string with
 * another. A counting score shows whether an operation asked for a view update.
 */
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationscoreselections.h"
#include "notation/model/notationstaff.h"
#include "notation/model/notationsystem.h"
#include "notation/model/notationvoice.h"
#include "notation/mouse/notationmouse.h"
#include "notation/paint/notationscorepainter.h"
#include "support/notationelement.h"
#include "support/notationscores.h"
#include "support/recordingcanvas.h"
#include "support/testregistry.h"
#include "theory/musicconstants.h"

#include <QTest>

// The drill chord test passes this enum through a QTest data column, which stores its values as
// QVariant, so the type has to be declared before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(TNotationMouseMode)

// The score's part sets, the selections a library question applies, the
// selections-text utilities, the highlight list and the sticky clicks.
class TestNotationScoreSelections : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase first and then the other slots in the order declared here. A slot
    // ending in _data fills the table for the slot of the same name and is not run as a test
    // itself.
    void initTestCase();
    void viewedPartsAreRemovedOnlyByApplying();
    void rangeOutsideScoreRemovesNothing_data();
    void rangeOutsideScoreRemovesNothing();
    void rangeOutsideAfterReducedBarsLeavesNoHover();
    void viewLists_data();
    void viewLists();
    void stickyModeKeepsEveryPart();
    void hiddenBarLines_data();
    void hiddenBarLines();
    void switchesAndPartLists();
    void drillChordModesClearWholeBarChords_data();
    void drillChordModesClearWholeBarChords();
    void reductionTurnsSelectedEventsIntoRests();
    void markedRangesBecomeEditable();
    void highlightModeSelectsRanges();
    void removedPartsAreNotDrawn();
    void highlightList();
    void stickyEventClickInWholeMeasure();
    void stickyMeasureClickLeavesEmptyMeasure();
    void partEditableGreysBracedName();
    void textUtilities_data();
    void textUtilities();
    void selectionsForAllParts();
};

namespace {

// Four quarters fill a bar, so events 0 to 3 start at ticks 0, 2400, 4800 and 7200. The tick
// ranges, division numbers and event counts expected below all rest on this text.
const QString quarters = QStringLiteral("L4 CDEF");
// Serves as the upper bound of both ranges given to the painter, far enough out for a score of a
// few bars to lie inside them.
constexpr int visibleEnd = 1000000;

// Every test here passes false for all three flags, so what they change is not covered. The result
// is false when the record is refused, which the tests check as closely as the score itself.
bool apply(TNotationScore &score, const TNotationSelections &record, bool keepFirst,
           bool firstIsJazz, bool editableOnly)
{
    return TNotationScoreSelections(score).apply(record, keepFirst, firstIsJazz, editableOnly);
}

// A score that counts its view updates.
class TCountingScore : public TNotationScore
{
public:
    // Replaces the base behaviour and only counts, so a test can tell a refused operation, which
    // leaves the count alone, from one that changed the score.
    void updateView() override { ++updates; }
    int updates = 0;
};

// The parser's error text stays local. A test that cares how the text was read checks the record,
// as viewLists does with hasViewParts. The style decides whether ranges are cut to rests, as with
// the default 0, or marked, as with MarkSelected.
TNotationSelections selections(const QString &text, int style = 0)
{
    QString error;
    TNotationSelections record(text, error);
    record.selectionStyle = style;
    return record;
}

// Comparing names rather than counts shows which parts survived and in what order.
QStringList partNames(const TNotationScore &score)
{
    QStringList names;
    for (int p = 0; p < score.partCount(); ++p)
        names.append(score.part(p)->partName);
    return names;
}

// The returned pointer is the chord placed in the bar, so a caller can read its number and text
// again after a record has been applied. The number is also the text, which lets a test see both
// being cleared.
TNotationBarChord *addChord(TNotationScore &score, int bar, bool jazz, int number)
{
    auto *chord = new TNotationBarChord;
    chord->isJazz = jazz;
    chord->chordNumber = number;
    chord->setText(QString::number(number));
    score.barAt(bar)->insertChord(chord);
    return chord;
}

} // namespace

// An empty string means the catalogue loaded. Comparing the text instead of a flag prints the
// problem on failure, and a failure here keeps the other tests from running.
void TestNotationScoreSelections::initTestCase() { QCOMPARE(loadTimeSigCatalogue(), QString()); }

void TestNotationScoreSelections::viewedPartsAreRemovedOnlyByApplying()
{
    TNotationScore score;
    fillNamedParts(score, 3, 2, quarters);
    score.part(0)->hasBrace = true;
    score.part(1)->hasBrace = true;
    QVector<int> removed;
    // Setting the viewed parts only reports which parts fall out. The score still holds three
    // parts until a record is applied.
    QVERIFY(score.setViewedParts({0}, removed));
    QCOMPARE(removed, (QVector<int>{1, 2}));
    // Taken alone, the list 0,2 would leave out only part 1. The expected 1 and 2 show that part
    // 2, left out by the first call, does not come back.
    QVERIFY(score.setViewedParts({0, 2}, removed));
    QCOMPARE(removed, (QVector<int>{1, 2}));
    QCOMPARE(score.partCount(), 3);

    QVERIFY(apply(score, selections(QStringLiteral("View 0;")), false, false, false));
    QCOMPARE(partNames(score), QStringList{QStringLiteral("A")});
    // The brace joined part 0 to part 1, so it has to go once part 1 is removed.
    QVERIFY(!score.part(0)->hasBrace);
    QVERIFY(!score.barLineTypesAuto);
}

// The score has parts 0 to 2 and bars 0 to 1. A range of three numbers is part, first bar, last
// bar; one of four is part, bar, start tick, end tick. Thus 0,0,2 runs one bar too far, and in the
// last row 0,0,1 fits but 1,0,5 does not. Each text also has a valid view list, so the range alone
// causes the refusal.
void TestNotationScoreSelections::rangeOutsideScoreRemovesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("part 7 of three") << "View 0;7,0,1;";
    QTest::newRow("negative part") << "View 0;-1,0,0;";
    QTest::newRow("bar after the last") << "View 0;0,2,0,2400;";
    QTest::newRow("whole bars past the end") << "View 0;0,0,2;";
    QTest::newRow("whole bars backwards") << "View 0;0,1,0;";
    QTest::newRow("a later range") << "View 0;0,0,1;1,0,5;";
}

void TestNotationScoreSelections::rangeOutsideScoreRemovesNothing()
{
    QFETCH(QString, text);
    TCountingScore score;
    fillNamedParts(score, 3, 2, quarters);
    score.mouseMode = TNotationMouseMode::HighlightEventFG;
    score.relayout();
    // Setting up may have asked for updates already, so the count restarts here and covers only
    // the apply call.
    score.updates = 0;
    QVERIFY(!apply(score, selections(text, TNotationMeasure::MarkSelected), false, false, false));
    QCOMPARE(score.partCount(), 3);
    QCOMPARE(score.updates, 0);
}

// A range past the score after one that reduced whole bars: nothing is
// removed, but the voices that went are no longer pointed at.
void TestNotationScoreSelections::rangeOutsideAfterReducedBarsLeavesNoHover()
{
    TNotationScore score;
    fillNamedParts(score, 3, 2, quarters);
    score.relayout();
    // Points the hover at an event in the very bar that the first range is about to empty.
    score.hover.event = score.part(0)->measureAt(0)->voice(0)->event(0);
    // The range 0,0,0 is valid and is carried out before 1,0,5 is found to run past bar 1. A false
    // result therefore does not promise an untouched score: the parts stay, but bar 0 of part 0
    // has lost its voices.
    QVERIFY(!apply(score, selections(QStringLiteral("View 0,1,2;0,0,0;1,0,5;")), false, false,
                   false));
    QCOMPARE(score.partCount(), 3);
    QCOMPARE(score.part(0)->measureAt(0)->voiceCount(), 0);
    QVERIFY(!score.hover.event);
}

// The message names the first number that does not fit, so 5,-1 reports part 5. Repeated numbers
// count once, and a list with no numbers has a message of its own.
void TestNotationScoreSelections::viewLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("problem");
    const QStringList all{"A", "B", "C"};
    QTest::newRow("valid") << "View 0,2;" << QStringList{"A", "C"} << "";
    QTest::newRow("duplicates") << "View 1,1;" << QStringList{"B"} << "";
    QTest::newRow("out of range")
        << "View 5,-1;" << all << "The view list names part 5, but the score's parts are 0 to 2.";
    QTest::newRow("one past the last")
        << "View 0,3;" << all << "The view list names part 3, but the score's parts are 0 to 2.";
    QTest::newRow("negative")
        << "View -1;" << all << "The view list names part -1, but the score's parts are 0 to 2.";
    QTest::newRow("empty") << "View ;" << all << "The view list names no part of the score.";
}

// A view list that does not fit is refused before anything changes.
void TestNotationScoreSelections::viewLists()
{
    QFETCH(QString, text);
    QFETCH(QStringList, parts);
    QFETCH(QString, problem);
    TCountingScore score;
    fillNamedParts(score, 3, 2, quarters);
    const bool barLinesBefore = score.barLineTypesAuto;
    const TNotationSelections record = selections(text);
    // Holds for the empty list too. "View ;" is a view command that names nothing, which is
    // refused, while a text without any View leaves all parts in place.
    QVERIFY(record.hasViewParts);
    QCOMPARE(score.viewListProblem(record), problem);
    // The problem text and the result of apply have to agree: an empty problem means the record is
    // applied, anything else means it is refused.
    QCOMPARE(apply(score, record, false, false, false), problem.isEmpty());
    QCOMPARE(partNames(score), parts);
    if (!problem.isEmpty()) {
        QCOMPARE(score.updates, 0);
        QCOMPARE(score.barLineTypesAuto, barLinesBefore);
    }
}

void TestNotationScoreSelections::stickyModeKeepsEveryPart()
{
    TNotationScore score;
    fillNamedParts(score, 3, 2, quarters);
    score.mouseMode = TNotationMouseMode::SelectSticky;
    score.relayout();
    // In other modes View 1 would drop parts 0 and 2. Sticky selection keeps all three and makes
    // them editable, and only the range decides what is highlighted.
    QVERIFY(apply(score, selections(QStringLiteral("View 1;1,1,1;"),
                                    TNotationMeasure::MarkSelected),
                  false, false, false));
    QCOMPARE(score.partCount(), 3);
    QCOMPARE(score.editablePartCount(), 3);
    QVERIFY(!score.part(0)->highlighted);
    // The whole bar 1 of part 1 takes the record's style.
    QVERIFY(score.part(1)->measureAt(1)->highlighted);
    QCOMPARE(score.part(1)->measureAt(1)->highlightMode, int(TNotationMeasure::MarkSelected));
}

// XBLN clears the lines between bars but leaves the last one, while XBLF clears the last one and
// the system line. The last row also shows that the final command needs no semicolon.
void TestNotationScoreSelections::hiddenBarLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("lines");
    const int none = int(TNotationBarLineType::None);
    const int single = int(TNotationBarLineType::Single);
    const int last = int(TNotationBarLineType::DoubleThickRight);
    QTest::newRow("shown") << "" << QVector<int>{single, single, last};
    QTest::newRow("bar lines hidden") << "XBLN;" << QVector<int>{none, none, last};
    QTest::newRow("system line hidden") << "XBLF;" << QVector<int>{single, single, none};
    QTest::newRow("both hidden") << "XBLN;XBLF" << QVector<int>{none, none, none};
}

void TestNotationScoreSelections::hiddenBarLines()
{
    QFETCH(QString, text);
    QFETCH(QVector<int>, lines);
    TNotationScore score;
    fillNamedParts(score, 3, 3, quarters);
    // A type unlike the inner lines makes it visible whether the last bar was treated apart from
    // the others.
    score.lastBar()->barLineType = int(TNotationBarLineType::DoubleThickRight);
    QVERIFY(apply(score, selections(text), false, false, false));
    QVector<int> found;
    for (int b = 0; b < score.barCount(); ++b)
        found.append(score.barAt(b)->barLineType);
    QCOMPARE(found, lines);
    QCOMPARE(score.systemLineDraw, !text.contains(QLatin1String("XBLF")));
}

void TestNotationScoreSelections::switchesAndPartLists()
{
    TNotationScore score;
    fillNamedParts(score, 3, 2, quarters);
    QVERIFY(score.setKeyAccidentalCount(-2));
    // Gives every part a key, a key in a later measure and the editable flag, so that the checks
    // below prove these were cleared and not merely unset from the start.
    for (int p = 0; p < 3; ++p) {
        score.part(p)->setKeySignatureNumber(-2);
        score.part(p)->measureAt(1)->keyCount = 2;
        score.part(p)->editable = true;
    }
    score.part(2)->measureAt(1)->voiceAt(0)->event(0)->editable = true;
    // There is no View command, so all three parts remain and keep their numbers. Play and Edit
    // each set the whole list: the parts they do not name are switched off, as part 1 is for
    // playing and parts 0 and 2 are for editing.
    QVERIFY(apply(score,
        selections(QStringLiteral("Play 0,2;Edit 1;Percussion 2;XCLF;XPNM;XTSG;XKSG;XSLN;")),
        false, false, false));
    QVERIFY(!score.clefDraw);
    QVERIFY(!score.partNamesDraw);
    QVERIFY(!score.timeSigDraw);
    // Only XBLF turns this line off, and the text does not contain it.
    QVERIFY(score.systemLineDraw);
    // The key stays for the chord symbols only.
    QVERIFY(score.jazzKeyUse);
    QCOMPARE(score.jazzKeyValue, -2);
    QCOMPARE(score.part(0)->keyCount, 0);
    QCOMPARE(score.part(0)->measureAt(1)->keyCount, 0);
    QVector<bool> playable;
    QVector<bool> editable;
    for (int p = 0; p < 3; ++p) {
        playable.append(score.part(p)->playable);
        editable.append(score.part(p)->editable);
        QCOMPARE(score.part(p)->measureAt(1)->staffLines, 0);
    }
    QCOMPARE(playable, (QVector<bool>{true, false, true}));
    QCOMPARE(editable, (QVector<bool>{false, true, false}));
    // Taking the editable flag from a part also takes it from the events inside, here one set by
    // hand before the call.
    QVERIFY(!score.part(2)->measureAt(1)->voiceAt(0)->event(0)->editable);
    // Percussion changes the clef and moves the part to channel 10, the General MIDI drum channel
    // counted from 1. Part 1, which is not named, keeps its treble clef.
    QCOMPARE(score.part(2)->clefType, TClefTypeClass::ctPercussion);
    QCOMPARE(score.part(2)->playChannel, 10);
    QCOMPARE(score.part(1)->clefType, TClefTypeClass::ctTreble);
}

void TestNotationScoreSelections::drillChordModesClearWholeBarChords_data()
{
    QTest::addColumn<TNotationMouseMode>("mode");
    QTest::addColumn<bool>("jazz");
    QTest::newRow("jazz") << TNotationMouseMode::DrillJazzChords << true;
    QTest::newRow("figured") << TNotationMouseMode::DrillFiguredChords << false;
}

void TestNotationScoreSelections::drillChordModesClearWholeBarChords()
{
    QFETCH(TNotationMouseMode, mode);
    QFETCH(bool, jazz);
    TNotationScore score;
    fillNamedParts(score, 3, 4, quarters);
    QList<TNotationBarChord *> answered;
    QList<TNotationBarChord *> kept;
    // Each bar gets one chord of the drilled kind and one of the other. Only the drilled chords in
    // bars 1 and 2, numbered 11 and 12, are to be cleared; 10, 13 and 20 to 23 must keep their
    // numbers.
    for (int b = 0; b < 4; ++b) {
        (b == 1 || b == 2 ? answered : kept).append(addChord(score, b, jazz, 10 + b));
        kept.append(addChord(score, b, !jazz, 20 + b));
    }
    score.mouseMode = mode;
    // The range inside bar 3 leaves its chords alone.
    QVERIFY(apply(score, selections(QStringLiteral("View 0,1,2;1,1,2;2,3,0,2400")), false, false,
                  false));
    for (const TNotationBarChord *chord : qAsConst(answered)) {
        QCOMPARE(chord->chordNumber, 0);
        QCOMPARE(chord->text(), QString());
    }
    for (const TNotationBarChord *chord : qAsConst(kept))
        QVERIFY(chord->chordNumber > 0);
    QCOMPARE(score.partCount(), 3);
}

void TestNotationScoreSelections::reductionTurnsSelectedEventsIntoRests()
{
    TNotationScore score;
    fillNamedParts(score, 2, 3, quarters);
    score.relayout();
    // The first range names ticks inside bar 0 and the second names whole bars. Ticks become
    // rests, while whole bars lose their voices altogether.
    QVERIFY(apply(score,
        selections(QStringLiteral("View 0;0,0,2400,4800;0,1,2;")), false, false, false));
    QCOMPARE(score.partCount(), 1);
    const TNotationPart *kept = score.part(0);
    // The second and third quarters of bar 0 are rests to fill in; the
    // others stay fixed.
    const TNotationVoice *first = kept->measureAt(0)->voiceAt(0);
    QVector<bool> editable;
    QVector<int> notes;
    for (int i = 0; i < first->eventCount(); ++i) {
        editable.append(first->event(i)->editable);
        // Rests are recorded as -1 and notes by their start offset, so one list shows both what
        // became a rest and where the remaining notes stand.
        notes.append(first->event(i)->rest ? -1 : first->event(i)->offset);
    }
    QCOMPARE(notes.first(), 0);
    QCOMPARE(notes.last(), 3 * Music::NotationTicksPerQuarter);
    // The number of rests is left open, since two quarters of silence may be written as one rest
    // or several. This check is needed because the loop below would pass without testing anything
    // if the middle were empty.
    QVERIFY(!notes.mid(1, notes.size() - 2).isEmpty());
    for (int n : notes.mid(1, notes.size() - 2))
        QCOMPARE(n, -1);
    QVERIFY(!editable.first());
    QVERIFY(!editable.last());
    // Whole bars 1 and 2 lose their voices.
    QCOMPARE(kept->measureAt(1)->voiceCount(), 0);
    QCOMPARE(kept->measureAt(2)->voiceCount(), 0);
    QCOMPARE(kept->usedVoices, 1);
}

void TestNotationScoreSelections::markedRangesBecomeEditable()
{
    TNotationScore score;
    fillNamedParts(score, 2, 2, quarters);
    score.relayout();
    // The end tick includes the event that starts on it, so 0 to 2400 takes in the first two
    // quarters. Marking keeps all four events in place and sets the editable flag only on those
    // two.
    QVERIFY(apply(score, selections(QStringLiteral("View 0,1;1,1,0,2400;"),
                                    TNotationMeasure::MarkSelected),
                  false, false, false));
    QCOMPARE(score.partCount(), 2);
    const TNotationVoice *voice = score.part(1)->measureAt(1)->voiceAt(0);
    QCOMPARE(voice->eventCount(), 4);
    QVector<bool> editable;
    for (int i = 0; i < voice->eventCount(); ++i)
        editable.append(voice->event(i)->editable);
    QCOMPARE(editable, (QVector<bool>{true, true, false, false}));
    // Style 3 fixes the notes: only the rhythm is asked.
    QCOMPARE(voice->event(0)->editableNoteCount(), 0);
    // Part 1 has a voice with something to answer and counts 1, while part 0 has no range and
    // counts 0.
    QCOMPARE(score.part(1)->usedVoices, 1);
    QCOMPARE(score.part(0)->usedVoices, 0);
}

void TestNotationScoreSelections::highlightModeSelectsRanges()
{
    TNotationScore score;
    fillNamedParts(score, 2, 2, quarters);
    score.mouseMode = TNotationMouseMode::HighlightEventFG;
    score.relayout();
    QVERIFY(apply(score, selections(QStringLiteral("View 0,1;0,0,2400,4800;1,1,1;"),
                                    TNotationMeasure::MarkSelected),
                  false, false, false));
    const TNotationMeasure *events = score.part(0)->measureAt(0);
    // Divisions count from 0, so the events at ticks 2400 and 4800 are 1 and 2. A partly selected
    // bar lists its divisions and leaves the highlighted flag off; a bar selected whole sets the
    // flag.
    QCOMPARE(events->selectedDivisions, (QVector<int>{1, 2}));
    QVERIFY(!events->highlighted);
    QVERIFY(score.part(1)->measureAt(1)->highlighted);
    QVERIFY(!score.part(1)->measureAt(0)->hasHighlight());
    // This mode only selects, so the notes are still there after the call.
    QCOMPARE(score.part(0)->measureAt(0)->voiceAt(0)->eventCount(), 4);
}

void TestNotationScoreSelections::removedPartsAreNotDrawn()
{
    TNotationScore score;
    fillNamedParts(score, 3, 4, quarters);
    score.relayout();
    QCOMPARE(score.system(0)->staffCount(), 3);
    // The range counts parts as they were before the removal. Part 1 is the only one kept and
    // becomes part 0 afterwards, yet 1,1,1 is still accepted.
    QVERIFY(apply(score, selections(QStringLiteral("View 1;1,1,1;")), false, false, false));
    QCOMPARE(score.partCount(), 1);
    // No relayout is called here, so apply itself has to rebuild the systems. Drawing then walks
    // the new layout, which must not lead to parts that are gone.
    QCOMPARE(score.system(0)->staffCount(), 1);
    TRecordingCanvas canvas;
    TNotationScorePainter(score, &canvas).draw(0, visibleEnd, 0, visibleEnd);
    QVERIFY(!canvas.calls.isEmpty());
    QVERIFY(score.hover.part == nullptr);
}

void TestNotationScoreSelections::highlightList()
{
    TCountingScore score;
    fillNamedParts(score, 1, 1, quarters);
    // A null event is ignored and asks for no update.
    score.toggleHighlight(nullptr, true);
    QCOMPARE(score.updates, 0);
    TNotationVoice *voice = score.part(0)->measureAt(0)->voiceAt(0);
    // The flag picks the colour that changes: true colours the event itself, false its background.
    score.toggleHighlight(voice->event(0), true);
    score.toggleHighlight(voice->event(2), false);
    QCOMPARE(score.highlights.count(), 2);
    QCOMPARE(voice->event(0)->currentColour, QColor(Qt::red));
    QCOMPARE(voice->event(2)->backgroundColour, QColor(Qt::red));
    // Toggling an event already in the list takes it out again, so the count falls from 2 to 1 and
    // the event loses its mark.
    score.toggleHighlight(voice->event(0), true);
    QCOMPARE(score.highlights.count(), 1);
    QVERIFY(!voice->event(0)->highlighted);
    score.updates = 0;
    // Clearing restores the background and asks for one update for the whole list.
    score.clearHighlights();
    QCOMPARE(score.highlights.count(), 0);
    QVERIFY(!voice->event(2)->highlighted);
    QCOMPARE(voice->event(2)->backgroundColour, QColor(Qt::transparent));
    QCOMPARE(score.updates, 1);
}

void TestNotationScoreSelections::stickyEventClickInWholeMeasure()
{
    TCountingScore score;
    fillNamedParts(score, 1, 2, quarters);
    score.mouseMode = TNotationMouseMode::SelectSticky;
    score.relayout();
    // Making the part editable also highlights its measures whole, which is the starting state
    // this test needs.
    score.setPartEditable(0, true);
    TNotationMeasure *measure = score.part(0)->measureAt(1);
    QVERIFY(measure->highlighted);
    score.setSelectionRange(0, 1, 0, 0, 1, -1);
    // The level decides what a click acts on: here the hovered event, in the next test the hovered
    // measure.
    score.selectionLevel = pmEvent;
    score.hover.part = score.part(0);
    score.hover.partIndex = 0;
    score.hover.measure = measure;
    score.hover.event = measure->voiceAt(0)->event(1);
    score.updates = 0;
    // Taking one event out of a whole measure turns the highlight into a list of what is left:
    // four divisions less number 1 gives 0, 2 and 3.
    TNotationMouse(score).stickyClick();
    QVERIFY(!measure->highlighted);
    QCOMPARE(measure->selectedDivisions, (QVector<int>{0, 2, 3}));
    // Every event selected again is the whole measure once more.
    TNotationMouse(score).stickyClick();
    QVERIFY(measure->highlighted);
    QVERIFY(measure->selectedDivisions.isEmpty());
    QCOMPARE(score.updates, 2);

    // A part that is not editable takes no clicks.
    score.part(0)->editable = false;
    TNotationMouse(score).stickyClick();
    // Still 2 from the two earlier clicks, so the refused click asked for no update.
    QCOMPARE(score.updates, 2);
}

void TestNotationScoreSelections::stickyMeasureClickLeavesEmptyMeasure()
{
    TCountingScore score;
    fillNamedParts(score, 1, 2, quarters);
    // Bar 1 is emptied before the layout, leaving a measure with no events for a click to select.
    score.part(0)->measureAt(1)->clearVoices();
    score.mouseMode = TNotationMouseMode::SelectSticky;
    score.stickyEventsOnly = true;
    score.relayout();
    // The flag is set directly because setPartEditable would also highlight the measures, and the
    // test has to start with none selected.
    score.part(0)->editable = true;
    score.setSelectionRange(0, 0, 0, 0, 1, -1);
    score.selectionLevel = pmMeasure;
    score.hover.part = score.part(0);
    score.hover.measure = score.part(0)->measureAt(1);
    score.updates = 0;
    TNotationMouse(score).stickyClick();
    QVERIFY(!score.part(0)->measureAt(1)->hasHighlight());
    QCOMPARE(score.updates, 0);

    // The same click on bar 0, which has events, does select it, so the refusal above comes from
    // the empty bar and not from the setup.
    score.hover.measure = score.part(0)->measureAt(0);
    TNotationMouse(score).stickyClick();
    QVERIFY(score.part(0)->measureAt(0)->highlighted);
    QCOMPARE(score.updates, 1);
}

void TestNotationScoreSelections::partEditableGreysBracedName()
{
    TNotationScore score;
    fillNamedParts(score, 3, 2, quarters);
    // The brace and the equal names make parts 0 and 1 share one name, so its colour depends on
    // both of them. Part 2 has no brace and its name follows its own state.
    score.part(0)->hasBrace = true;
    score.part(1)->partName = score.part(0)->partName;
    score.relayout();
    for (int p = 0; p < 3; ++p)
        score.setPartEditable(p, true);
    // A part switched off is itself highlighted in light grey, while the highlights on its
    // measures are removed.
    score.setPartEditable(1, false);
    QVERIFY(score.part(1)->highlighted);
    QCOMPARE(score.part(1)->currentColour, QColor(Qt::lightGray));
    QVERIFY(!score.part(1)->editable);
    QVERIFY(!score.part(1)->measureAt(0)->hasHighlight());
    // Its partner is still editable: the shared name stays black.
    QCOMPARE(score.system(0)->staff(1)->nameColour, QColor(Qt::black));
    // With both braced parts switched off, nothing keeps the shared name black.
    score.setPartEditable(0, false);
    QCOMPARE(score.system(0)->staff(0)->nameColour, QColor(Qt::lightGray));
    score.setPartEditable(2, false);
    QCOMPARE(score.system(0)->staff(2)->nameColour, QColor(Qt::lightGray));
    score.setPartEditable(2, true);
    QCOMPARE(score.system(0)->staff(2)->nameColour, QColor(Qt::black));
    QVERIFY(!score.part(2)->highlighted);
    QVERIFY(score.part(2)->measureAt(1)->highlighted);
}

void TestNotationScoreSelections::textUtilities_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("editText");
    QTest::addColumn<QString>("result");

    // An empty text stays empty under every operation. For merge this holds even though the second
    // text names an edit part.
    for (const char *operation : {"merge", "withoutRanges", "withChordRowsShown",
                                  "withoutPlayAndPercussion", "playOnly"})
        QTest::addRow("%s of an empty text", operation) << operation << "" << "Edit 1;" << "";
    QTest::newRow("merge takes the answer's edit part")
        << "merge" << "Play 0,2;View 1;XKSG;0,1,3;" << "Edit 2;View 2;"
        << "Play 0,2;View 0,2;Edit 2;XKSG;0,1,3;";
    // Part 2 is not in the view list, so the edit list is left empty but the command stays in the
    // text.
    QTest::newRow("merge drops an edit part not viewed")
        << "merge" << "View 0,1;" << "Edit 2;" << "View 0,1;Edit ;";
    // The second text names no edit part, so the first number in the view list is taken, which is
    // 3 and not the lowest. Its XJaz switch is not carried over.
    QTest::newRow("merge edits the first viewed part")
        << "merge" << "View 3,1;Edit 1;" << "XJaz;" << "View 3,1;Edit 3;";
    QTest::newRow("ranges removed") << "withoutRanges" << "View 0;0,1,2;XFig;0,1,0,4800" << ""
                                    << "View 0;XFig;";
    // When there is nothing to remove the text comes back exactly as given, without a closing
    // semicolon being added.
    QTest::newRow("text without ranges unchanged")
        << "withoutRanges" << "XFig;View 0" << "" << "XFig;View 0";
    QTest::newRow("chord rows shown") << "withChordRowsShown" << "View 0;XJaz;XKSG;XFig;" << ""
                                      << "View 0;XKSG;";
    QTest::newRow("chord rows already shown unchanged")
        << "withChordRowsShown" << "XKSG;View 0" << "" << "XKSG;View 0";
    QTest::newRow("play and percussion removed")
        << "withoutPlayAndPercussion" << "Play 1;View 0,1;Percussion 1;XSLN;1,0,0;" << ""
        << "View 0,1;XSLN;";
    // The view list becomes the play list and replaces Play 2. Edit, Percussion and ranges go,
    // while display switches such as XTSG stay.
    QTest::newRow("viewed parts played")
        << "playOnly" << "Play 2;View 0,1;Edit 1;Percussion 0;XTSG;0,0,1;" << ""
        << "Play 0,1;XTSG;";
    QTest::newRow("nothing viewed plays nothing")
        << "playOnly" << "Play 2;XTSG;" << "" << "XTSG;";
}

void TestNotationScoreSelections::textUtilities()
{
    QFETCH(QString, operation);
    QFETCH(QString, text);
    QFETCH(QString, editText);
    QFETCH(QString, result);
    QString found;
    if (operation == QLatin1String("merge"))
        found = TNotationSelections::mergeSelections(text, editText);
    else if (operation == QLatin1String("withoutRanges"))
        found = TNotationSelections::withoutRanges(text);
    else if (operation == QLatin1String("withChordRowsShown"))
        found = TNotationSelections::withChordSymbolSwitches(text);
    else if (operation == QLatin1String("withoutPlayAndPercussion"))
        found = TNotationSelections::answerOptions(text);
    else
        found = TNotationSelections::playbackOptions(text);
    QCOMPARE(found, result);
}

void TestNotationScoreSelections::selectionsForAllParts()
{
    TNotationScore score;
    fillNamedParts(score, 3, 1, quarters);
    // All flags are true, yet no Edit command is written for three parts. The single part below
    // does get Edit 0, and the false flag there leaves out Play.
    QCOMPARE(TNotationSelections::forAllParts(score.partCount(), true, true, true),
             QStringLiteral("Play 0,1,2;View 0,1,2;"));
    QCOMPARE(TNotationSelections::forAllParts(score.partCount(), false, false, false), QString());
    TNotationScore single;
    fillNamedParts(single, 1, 1, quarters);
    QCOMPARE(TNotationSelections::forAllParts(single.partCount(), true, false, true),
             QStringLiteral("View 0;Edit 0;"));
}

// The class is defined in this source and uses Q_OBJECT, so the moc output has to be included
// after it; otherwise its meta-object code would be missing at link time.
KORVEL_TEST_MAIN(TestNotationScoreSelections)
#include "tst_notationscoreselections.moc"
