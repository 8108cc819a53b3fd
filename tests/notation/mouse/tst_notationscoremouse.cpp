/*
 * Drives a score's mouse handling from end to end: a test builds a small score, picks a mouse mode
 * and prompt, sends pointer events at computed points and checks the music, prompt, selection or
 * beams. The helpers in the unnamed namespace do the shared work, with fill building and laying
 * out the score and columnPoint and betweenStems turning musical places into score coordinates.
 * Those points are read from the current layout, so a relayout has to come before them and they
 * are computed afresh where a click may have moved things. Every test owns its score, and only the
 * fonts and time signature catalogue loaded in initTestCase are shared.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationsystem.h"
#include "notation/model/notationvoice.h"
#include "notation/mouse/notationmeasureprompt.h"
#include "support/notationelement.h"
#include "support/testregistry.h"

#include <QTest>

// Lets the mode travel through QVariant, which the addColumn and QFETCH calls of the data-driven
// tests depend on. It has to stand at global scope and ahead of those uses.
Q_DECLARE_METATYPE(TNotationMouseMode)

// The score's mouse modes driven by moves, releases and leaves at points
// taken from the laid-out score.
class TestNotationScoreMouse : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others, and if it fails none of the test functions
    // run.
    void initTestCase();
    void clicksEnterQuartersIntoEmptyBar();
    // Qt Test pairs a slot ending in _data with the slot of the same name without the suffix: the
    // first fills a table, the second runs once per row. Renaming one without the other breaks the
    // pair.
    void promptFollowsDurations_data();
    void promptFollowsDurations();
    void barLineClickJoinsBars();
    void barLineClickSplitsBar();
    void keySigClickTogglesAccidental();
    void hardBeamingJoinsTwoEighths();
    void easyBeamingFollowsReference();
    void easyBeamingStubsFollowValues();
    void selectToDeleteChangesNothing();
    void leaveClearsSelectionAndPrompt_data();
    void leaveClearsSelectionAndPrompt();
    void percussionStaffHoversC5_data();
    void percussionStaffHoversC5();
    void modeNothingHidesPrompt();
    void nonEditablePartTakesNoEdits_data();
    void nonEditablePartTakesNoEdits();
    void clearClickByLevel_data();
    void clearClickByLevel();
    void highlightClickTogglesEvent();
    void chordPositionPrompt_data();
    void chordPositionPrompt();
    void measureBeamForwards();
};

namespace {

// Four quarters of 2400 ticks each, so the events start at ticks 0, 2400, 4800 and 7200. The tests
// that split and join bars count on exactly four events per bar.
const QString quarters = QStringLiteral("O5 L4 CDEF");

// Staff positions (y below the middle line) in the treble clef.
int trebleY(TNoteName name, int octave)
{
    return staffPosition(name, octave, false, TClefTypeClass::ctTreble, 0);
}

// A score that counts its view updates.
class TCountingScore : public TNotationScore
{
public:
    // Tests set the counter back to zero after their setup, so that a later check for more than
    // zero speaks only of the action under test.
    void updateView() override { ++updates; }
    int updates = 0;
};

// parts × bars, every measure holding music (none when empty), every part
// editable; laid out on one system.
void fill(TNotationScore &score, int parts, int bars, const QString &music = quarters)
{
    // Bars are shared by all parts, so they are inserted only while the first part is being
    // filled. With two parts and two bars, the second part finds barCount already at 2 and just
    // writes into its own measures.
    for (int p = 0; p < parts; ++p) {
        TNotationPart *added = score.addPart(-1);
        added->editable = true;
        for (int b = 0; b < bars; ++b) {
            // The bar has to exist before the part is asked for its measure at that index on the
            // next step.
            if (score.barCount() <= b)
                score.insertBar(-1);
            TNotationMeasure *m = added->measure(b);
            // With empty music the voice is not even requested, so the measure is left as the
            // score made it. Tests of empty bars and of a measure without voices build on this.
            if (!music.isEmpty())
                m->voice(0)->setMusicString(music, 0);
        }
    }
    // The width is set before the layout that uses it. Every position read by the point helpers
    // comes from this relayout or a later one.
    score.viewportWidth = 1200;
    score.relayout();
}

TNotationMeasure *measureOf(const TNotationScore &score, int part, int bar)
{
    return score.part(part)->measureAt(bar);
}

// The score point of the measure's origin (its middle staff line).
QPoint measureOrigin(const TNotationScore &score, int barIndex, int part)
{
    // Positions are nested: the measure's is relative to its bar, the bar's to its system and the
    // system's to the score. A system at x 50, a bar at 300 and a measure at 0 give a score x of
    // 350.
    const TNotationBar *bar = score.barAt(barIndex);
    const TNotationSystem *line = bar->system();
    const TNotationMeasure *m = bar->measure(part);
    return {line->position.x + bar->position.x + m->position.x,
            line->position.y + bar->position.y + m->position.y};
}

// Over event column n of a bar (or, in a bar without events, just after
// its header) at a staff position of the part's measure.
QPoint columnPoint(const TNotationScore &score, int barIndex, int column, int staffY,
                   int part = 0)
{
    const TNotationBar *bar = score.barAt(barIndex);
    const QPoint origin = measureOrigin(score, barIndex, part);
    // The column may be null, as in a bar without events. The x then falls 4 pixels past
    // eventsStartX, clear of the header, where a click still counts as being among the events.
    const TNotationDivision *division = bar->eventColumn(column);
    const int x = division ? division->position.x : bar->eventsStartX + 4;
    // Column positions are relative to the bar, while origin already includes the measure's own x,
    // so that part is taken off before the column's x is added. Leaving it in would shift the
    // point by the measure's offset.
    return {origin.x() - bar->measure(part)->position.x + x, origin.y() + staffY};
}

// The column of a kind in a bar, or null.
const TNotationDivision *columnOfKind(const TNotationBar *bar, TNotationDivisionKind kind)
{
    // Returns the first match in column order; the kind is stored as an int, hence the cast.
    // Callers check for null before using the result.
    for (int i = 0; i < bar->divisions.count(); ++i) {
        if (bar->divisions.division(i)->kind == static_cast<int>(kind))
            return bar->divisions.division(i);
    }
    return nullptr;
}

// Several tests send a release with no move before it, so the release has to work from its own
// point and not from an earlier hover.
void release(TNotationScore &score, const QPoint &point)
{
    score.mouseRelease(point.x(), point.y());
}

void move(TNotationScore &score, const QPoint &point)
{
    score.mouseMoved(point.x(), point.y());
}

QString musicOf(const TNotationScore &score, int part, int bar)
{
    // A missing measure and one without voices both read as an empty string, so voiceAt(0) is
    // reached only when there is a voice. Only the first voice is compared.
    const TNotationMeasure *m = measureOf(score, part, bar);
    return m && m->voiceCount() > 0 ? m->voiceAt(0)->musicString() : QString();
}

QStringList everyMusic(const TNotationScore &score)
{
    // The list runs part by part, and bar by bar within a part. An added or removed measure
    // changes its length, so comparing two lists catches that as well as changed notes.
    QStringList all;
    for (int p = 0; p < score.partCount(); ++p) {
        for (int b = 0; b < score.part(p)->measureCount(); ++b)
            all << musicOf(score, p, b);
    }
    return all;
}

QString expectedMusic(const QString &music)
{
    // Sends the text through a voice and back, so that both sides of a comparison are spelled the
    // way musicString writes them. The literal handed in may be written differently from what a
    // voice returns.
    TNotationVoice voice;
    voice.setMusicString(music, 0);
    return voice.musicString();
}

// The point a given number of pixels from the stem tip of an event toward
// its notes, dx right of the tip.
QPoint nearStemTip(const TNotationScore &score, int barIndex, const TNotationEvent *item, int dx,
                   int towardNotes)
{
    int x = 0;
    int y = 0;
    // The anchor comes back relative to the measure, so the measure's origin is added below to
    // reach score coordinates. The measure is always that of part 0, so the event passed in has to
    // belong to that part.
    item->beamAnchor(0, 0, 0, x, y);
    // y grows downward, so the notes of an up stem lie below its tip and the step toward them is
    // added; for a down stem it is subtracted. With a tip at y -30 and a step of 2, an up stem
    // gives -28 and a down stem -32.
    const bool up = item->stemDirection == static_cast<int>(TNotationStemDirection::Up);
    const QPoint origin = measureOrigin(score, barIndex, 0);
    return {origin.x() + x + dx, origin.y() + y + (up ? towardNotes : -towardNotes)};
}

// Halfway between the stem tips of two neighbouring events.
QPoint betweenStems(const TNotationScore &score, int barIndex, const TNotationEvent *left,
                    const TNotationEvent *right)
{
    int lx = 0;
    int ly = 0;
    int rx = 0;
    int ry = 0;
    left->beamAnchor(0, 0, 0, lx, ly);
    right->beamAnchor(0, 0, 0, rx, ry);
    // Starts at the left tip and goes half the distance to the right one: anchors at x 40 and 70
    // give a dx of 15 and a point at 55. The height is taken from the left event, 2 pixels from
    // its tip toward the notes.
    return nearStemTip(score, barIndex, left, (rx - lx) / 2, 2);
}

// Every beam style of a voice, event by event.
QString beamsOf(const TNotationVoice &voice)
{
    // A fingerprint meant only for comparing the same voice before and after an action. The style
    // numbers are joined without separators, and a bar sign closes each event so that a beam
    // moving to a neighbour changes the text.
    QString text;
    for (int i = 0; i < voice.eventCount(); ++i) {
        for (const auto &side : voice.event(i)->beams) {
            for (const TNotationEvent::Beam &beam : side)
                text += QString::number(beam.style);
        }
        text += QLatin1Char('|');
    }
    return text;
}

int beamStyle(const TNotationEvent *item, int side, int level)
{
    // Level 0 is the beam that eighths share and level 1 the second one, which sixteenths add. The
    // side tells whether the beam runs to the event before or after.
    return item->beams[side][level].style;
}

// Two parts of one bar in easy beam editing: the first, unbeamed and
// editable, follows the second as its reference.
void setUpEasyBeaming(TNotationScore &score, const QString &music)
{
    fill(score, 2, 1, music);
    // Automatic beaming goes off before the beams are cleared, so that the relayout at the end
    // does not bring them back. Part 1 is left with its beams, since they are what the easy mode
    // reads.
    score.part(0)->beamAuto = false;
    measureOf(score, 0, 0)->voiceAt(0)->clearBeams();
    // Only part 0 can be edited, so a click cannot alter the reference it is being compared with.
    score.part(1)->editable = false;
    score.beamReferencePart = score.part(1);
    score.setMouseMode(TNotationMouseMode::EditingBeamingEasy, false);
    score.relayout();
}

} // namespace

void TestNotationScoreMouse::initTestCase()
{
    // Both loaders return an error text that is empty on success, so a failure prints its reason
    // in the comparison.
    QCOMPARE(initNotationFonts(), QString());
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestNotationScoreMouse::clicksEnterQuartersIntoEmptyBar()
{
    TNotationScore score;
    fill(score, 1, 1, QString());
    score.setMouseMode(TNotationMouseMode::EditingNotes, false);
    // The arguments are a note value and a number of dots, here an undotted quarter. Other tests
    // pass a cursor kind from TNotationPrompt in place of the note value.
    score.setPromptDuration(4, 0);
    const QList<TNoteName> names = {TNoteNameClass::nnC, TNoteNameClass::nnD,
                                    TNoteNameClass::nnE, TNoteNameClass::nnF};
    for (int i = 0; i < names.size(); ++i) {
        // The point is worked out anew for each click because the note just entered changes the
        // columns of the bar. Points computed before the loop would refer to the layout of the
        // empty bar.
        release(score, columnPoint(score, 0, i, trebleY(names.at(i), 5)));
        QVERIFY2(score.isModified(), qPrintable(QString::number(i)));
    }
    QCOMPARE(musicOf(score, 0, 0), expectedMusic(quarters));
    // The prompt follows: after the last click it stands placed again.
    QVERIFY(score.prompt()->positioned);
}

void TestNotationScoreMouse::promptFollowsDurations_data()
{
    QTest::addColumn<bool>("follow");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("dots");
    QTest::newRow("dotted half taken") << true << 0 << 2 << 1;
    QTest::newRow("quarter taken") << true << 1 << 4 << 0;
    QTest::newRow("not following") << false << 0 << 8 << 0;
}

void TestNotationScoreMouse::promptFollowsDurations()
{
    QFETCH(bool, follow);
    QFETCH(int, column);
    QFETCH(int, duration);
    QFETCH(int, dots);
    TNotationScore score;
    // A dotted half and a quarter make three quarters plus one, a full bar with two columns of
    // different length for the rows to point at.
    fill(score, 1, 1, QStringLiteral("O5 L2 C. L4 D"));
    score.promptFollowsDurations = follow;
    score.setMouseMode(TNotationMouseMode::EditingNotes, false);
    // The prompt starts as an eighth, a value found nowhere in the bar. A result of 2 with one dot
    // or 4 with none must therefore come from the hovered event, while the row that does not
    // follow has to keep 8.
    score.setPromptDuration(8, 0);
    // The pointer is at G while the notes are C and D, so the value is taken by column and the
    // pitch need not match.
    move(score, columnPoint(score, 0, column, trebleY(TNoteNameClass::nnG, 5)));
    QVERIFY(score.prompt()->positioned);
    QCOMPARE(score.prompt()->duration, duration);
    QCOMPARE(score.prompt()->dotCount, dots);
}

void TestNotationScoreMouse::barLineClickJoinsBars()
{
    TNotationScore score;
    fill(score, 1, 4);
    score.setMouseMode(TNotationMouseMode::EditingBarLines, false);
    score.setPromptDuration(TNotationPrompt::BarLineCursor, 0);
    // Indices count from zero, so this is the third of four bars, and the line searched for is the
    // one shared with the fourth.
    const TNotationBar *bar = score.barAt(2);
    const TNotationDivision *line = columnOfKind(bar, TNotationDivisionKind::BarLine);
    QVERIFY(line);
    const QPoint origin = measureOrigin(score, 2, 0);
    // One pixel left of the line keeps the point inside bar 2, which the check of hover.barIndex
    // confirms.
    const QPoint point(origin.x() + line->position.x - 1, origin.y());
    move(score, point);
    QCOMPARE(score.hover.barIndex, 2);
    QVERIFY(score.prompt()->positioned);
    // The field counts from one, with 0 meaning that no line is to be removed, as the split test
    // shows. The line that closes bar index 2 is therefore 3.
    QCOMPARE(score.prompt()->removeBarLine, 3);
    QVERIFY(score.prompt()->deleteMarker);
    release(score, point);
    QCOMPARE(score.barCount(), 3);
    // The joined bar holds the four quarters of both bars, and the bar count drops from four to
    // three.
    QCOMPARE(measureOf(score, 0, 2)->voiceAt(0)->eventCount(), 8);
    QVERIFY(score.isModified());
}

void TestNotationScoreMouse::barLineClickSplitsBar()
{
    TNotationScore score;
    fill(score, 1, 2);
    score.setMouseMode(TNotationMouseMode::EditingBarLines, false);
    score.setPromptDuration(TNotationPrompt::BarLineCursor, 0);
    // Column 2 is the third quarter, so the split falls after two quarters, at tick 2 × 2400 =
    // 4800. Bar 1 then keeps C and D, and E and F go to a new bar after it.
    const QPoint point = columnPoint(score, 1, 2, 0);
    move(score, point);
    QCOMPARE(score.prompt()->removeBarLine, 0);
    QCOMPARE(score.prompt()->insertTick, 4800);
    QVERIFY(!score.prompt()->deleteMarker);
    release(score, point);
    QCOMPARE(score.barCount(), 3);
    QCOMPARE(musicOf(score, 0, 1), expectedMusic(QStringLiteral("O5 L4 CD")));
    QCOMPARE(musicOf(score, 0, 2), expectedMusic(QStringLiteral("O5 L4 EF")));
}

void TestNotationScoreMouse::keySigClickTogglesAccidental()
{
    TNotationScore score;
    fill(score, 1, 1);
    // Held by reference, so the changes below reach the measure's own signature and the later
    // checks read what the clicks did to it. The relayout follows these settings so that
    // keySig.position is up to date when the point is computed.
    TNotationKeySig &keySig = measureOf(score, 0, 0)->keySig;
    keySig.editMode = static_cast<int>(TNotationEditMode::Editable);
    keySig.kind = TNotationKeySig::Sharps;
    keySig.gap = 10;
    score.relayout();
    score.setMouseMode(TNotationMouseMode::EditingKeySig, false);
    score.setPromptDuration(TNotationPrompt::SharpCursor, 0);
    const QPoint origin = measureOrigin(score, 0, 0);
    const QPoint point(origin.x() + keySig.position.x + 2,
                       origin.y() + trebleY(TNoteNameClass::nnF, 6));
    move(score, point);
    QCOMPARE(score.hover.symbol, static_cast<TNotationSymbol *>(&keySig));
    QVERIFY(score.prompt()->positioned);
    QVERIFY(!score.prompt()->deleteMarker);
    release(score, point);
    QCOMPARE(keySig.count(), 1);
    // Both names go through letterIndex, so the check is on the letter of the note.
    QCOMPARE(letterIndex(keySig.accidentalAt(0)->noteName), letterIndex(TNoteNameClass::nnF));
    QVERIFY(score.isModified());
    // Over that accidental at the same pitch: offered for removal, then
    // removed.
    const TNotationAccidental *sharp = keySig.accidentalAt(0);
    // Aims at the middle of the drawn sign: its bounds are relative to the accidental, so bounds
    // from 0 to 8 add 4 to its position. The y stays that of the first click, because the removal
    // is offered only at the same pitch. The pointer taken above is not used again once the
    // release has removed the sign.
    const QPoint onSharp(origin.x() + keySig.position.x + sharp->position.x
                             + (sharp->bounds.left + sharp->bounds.right) / 2,
                         point.y());
    move(score, onSharp);
    QVERIFY(score.prompt()->deleteMarker);
    release(score, onSharp);
    QCOMPARE(keySig.count(), 0);
}

void TestNotationScoreMouse::hardBeamingJoinsTwoEighths()
{
    TNotationScore score;
    fill(score, 1, 1, QString());
    // Turned off before the music is set, so that the two eighths start without a beam; the first
    // comparison makes sure of it.
    score.part(0)->beamAuto = false;
    measureOf(score, 0, 0)->voice(0)->setMusicString(QStringLiteral("O5 L8 CD L4 E L2 F"), 0);
    score.setMouseMode(TNotationMouseMode::EditingBeamingHard, false);
    score.relayout();
    const TNotationVoice *voice = measureOf(score, 0, 0)->voiceAt(0);
    QCOMPARE(beamStyle(voice->event(0), TNotationEvent::RightSide, 0),
             int(TNotationEvent::NoBeam));
    const QPoint point = betweenStems(score, 0, voice->event(0), voice->event(1));
    move(score, point);
    QVERIFY(score.prompt()->positioned);
    // The preview is written into the events' own beam entries and marked by its colour, so an
    // event's beams show more than committed state while the pointer hovers.
    QCOMPARE(voice->event(0)->beams[TNotationEvent::RightSide][0].colour,
             int(TNotationEvent::PromptBeam));
    release(score, point);
    // Fetched again after the click, so the checks do not depend on the voice object having stayed
    // the same.
    voice = measureOf(score, 0, 0)->voiceAt(0);
    QCOMPARE(beamStyle(voice->event(0), TNotationEvent::RightSide, 0),
             int(TNotationEvent::FullBeam));
    // A join is stored on both events: the right side of the first and the left side of the
    // second, which also points back to its partner.
    QCOMPARE(voice->event(1)->beams[TNotationEvent::LeftSide][0].neighbour, voice->event(0));
    QVERIFY(score.isModified());
    // Leaving the beam modes gives the borrowed sides back.
    score.setMouseMode(TNotationMouseMode::Nothing, false);
    QCOMPARE(score.prompt()->beamNeighbour(0), static_cast<TNotationEvent *>(nullptr));
}

void TestNotationScoreMouse::easyBeamingFollowsReference()
{
    TNotationScore score;
    setUpEasyBeaming(score, QStringLiteral("O5 L16 CDEF L4 G L2 A"));
    // Looks the voice up at every use, so no pointer is kept across the clicks. The bar has events
    // 0 to 3 as sixteenths, 4 as a quarter and 5 as a half.
    const auto voice = [&score]() { return measureOf(score, 0, 0)->voiceAt(0); };
    QVERIFY(!voice()->hasBeams());

    // Two sixteenths join at both levels.
    const QPoint first = betweenStems(score, 0, voice()->event(0), voice()->event(1));
    release(score, first);
    // The hover after the click previews removing the join; a leave gives
    // the committed beams back.
    score.mouseLeave();
    QCOMPARE(beamStyle(voice()->event(0), TNotationEvent::RightSide, 0),
             int(TNotationEvent::FullBeam));
    QCOMPARE(beamStyle(voice()->event(0), TNotationEvent::RightSide, 1),
             int(TNotationEvent::FullBeam));
    QCOMPARE(beamStyle(voice()->event(1), TNotationEvent::LeftSide, 1),
             int(TNotationEvent::FullBeam));
    // A quarter takes no part.
    const QPoint toQuarter = betweenStems(score, 0, voice()->event(3), voice()->event(4));
    // Event 3 is a sixteenth and event 4 a quarter, which carries no beam, so the pair cannot be
    // joined and the prompt is not placed.
    move(score, toQuarter);
    QVERIFY(!score.prompt()->positioned);

    // The joined pair offered again is shown for removal and parted.
    move(score, betweenStems(score, 0, voice()->event(0), voice()->event(1)));
    QCOMPARE(voice()->event(0)->beams[TNotationEvent::RightSide][1].colour,
             int(TNotationEvent::DeletingBeam));
    // The same spot joins or parts depending on the present state, so this second click undoes the
    // first one. Both levels go at once, which the check for no beams at all proves.
    release(score, betweenStems(score, 0, voice()->event(0), voice()->event(1)));
    score.mouseLeave();
    QVERIFY(!voice()->hasBeams());

    // Without a reference voice the easy mode proposes nothing.
    score.beamReferencePart = nullptr;
    move(score, betweenStems(score, 0, voice()->event(1), voice()->event(2)));
    QVERIFY(!score.prompt()->positioned);
}

void TestNotationScoreMouse::easyBeamingStubsFollowValues()
{
    TNotationScore score;
    setUpEasyBeaming(score, QStringLiteral("O5 L8 C L16 DE L4 F L2 G"));
    // Events by index: 0 is the eighth, 1 and 2 are the sixteenths, 3 the quarter and 4 the half.
    // The three clicks below build on one another, so their order matters.
    const auto event = [&score](int i) { return measureOf(score, 0, 0)->voiceAt(0)->event(i); };

    // An eighth joined to a sixteenth: the sixteenth's second level is a
    // stub toward the eighth.
    release(score, betweenStems(score, 0, event(0), event(1)));
    score.mouseLeave();
    QCOMPARE(beamStyle(event(0), TNotationEvent::RightSide, 0), int(TNotationEvent::FullBeam));
    QCOMPARE(beamStyle(event(0), TNotationEvent::RightSide, 1), int(TNotationEvent::NoBeam));
    QCOMPARE(beamStyle(event(1), TNotationEvent::LeftSide, 1), int(TNotationEvent::BrokenBeam));

    // Joining the two sixteenths joins their second level and removes the
    // stub it replaces.
    release(score, betweenStems(score, 0, event(1), event(2)));
    score.mouseLeave();
    QCOMPARE(beamStyle(event(1), TNotationEvent::RightSide, 1), int(TNotationEvent::FullBeam));
    QCOMPARE(beamStyle(event(2), TNotationEvent::LeftSide, 1), int(TNotationEvent::FullBeam));
    QCOMPARE(beamStyle(event(1), TNotationEvent::LeftSide, 1), int(TNotationEvent::NoBeam));

    // Parting the eighth again leaves the sixteenths joined as before.
    release(score, betweenStems(score, 0, event(0), event(1)));
    score.mouseLeave();
    QCOMPARE(beamStyle(event(0), TNotationEvent::RightSide, 0), int(TNotationEvent::NoBeam));
    QCOMPARE(beamStyle(event(1), TNotationEvent::RightSide, 0), int(TNotationEvent::FullBeam));
    QCOMPARE(beamStyle(event(1), TNotationEvent::RightSide, 1), int(TNotationEvent::FullBeam));
}

void TestNotationScoreMouse::selectToDeleteChangesNothing()
{
    TCountingScore score;
    fill(score, 2, 2);
    const QStringList before = everyMusic(score);
    score.setMouseMode(TNotationMouseMode::SelectToDelete, false);
    score.updates = 0;
    // The click is over part 1 only, yet the selection is checked to cover parts 0 to 1, since
    // this mode selects whole bars. It marks the range and leaves the deleting to others, so the
    // music, bar count and modified flag stay as they were.
    release(score, columnPoint(score, 1, 2, 0, 1));
    QCOMPARE(everyMusic(score), before);
    QCOMPARE(score.barCount(), 2);
    QVERIFY(!score.isModified());
    QCOMPARE(score.selectionLevel, int(pmBar));
    QCOMPARE(score.selectionRange().firstBar, 1);
    QCOMPARE(score.selectionRange().lastBar, 1);
    QCOMPARE(score.selectionRange().firstPart, 0);
    QCOMPARE(score.selectionRange().lastPart, 1);
    QVERIFY(score.updates > 0);
}

void TestNotationScoreMouse::leaveClearsSelectionAndPrompt_data()
{
    QTest::addColumn<TNotationMouseMode>("mode");
    QTest::addColumn<bool>("selects");
    QTest::newRow("SelectToPlay") << TNotationMouseMode::SelectToPlay << true;
    QTest::newRow("SelectToClear") << TNotationMouseMode::SelectToClear << true;
    QTest::newRow("EditingNotes") << TNotationMouseMode::EditingNotes << false;
}

void TestNotationScoreMouse::leaveClearsSelectionAndPrompt()
{
    QFETCH(TNotationMouseMode, mode);
    QFETCH(bool, selects);
    TNotationScore score;
    fill(score, 1, 2);
    score.setMouseMode(mode, false);
    score.setPromptDuration(4, 0);
    move(score, columnPoint(score, 1, 1, 0));
    QCOMPARE(score.isSelectionValid(), selects);
    // Editing notes shows a prompt and selects nothing, while the selecting modes need only a
    // valid selection. This makes sure there was something to clear before the leave.
    QVERIFY(selects || score.prompt()->positioned);
    score.mouseLeave();
    QVERIFY(!score.isSelectionValid());
    QVERIFY(!score.prompt()->positioned);
    // -1 stands for no remembered position. A mode change places the prompt again from the
    // remembered one, so a stale value here would bring it back with the pointer outside.
    QCOMPARE(score.hover.lastX, -1);
    QCOMPARE(score.hover.lastY, -1);
    // The position is forgotten: a mode change places nothing.
    score.setMouseMode(TNotationMouseMode::EditingNotes, false);
    QVERIFY(!score.prompt()->positioned);
}

void TestNotationScoreMouse::percussionStaffHoversC5_data()
{
    QTest::addColumn<int>("staffY");
    QTest::newRow("on the line") << 0;
    QTest::newRow("above") << -25;
    QTest::newRow("below") << 20;
}

void TestNotationScoreMouse::percussionStaffHoversC5()
{
    QFETCH(int, staffY);
    TNotationScore score;
    fill(score, 1, 1, QString());
    // The part is changed after fill has laid it out, so a second relayout is needed before
    // measuring. The staff then has a single line and every height has to read as C5, be it 0, 25
    // pixels above or 20 below.
    score.part(0)->makePercussion();
    score.relayout();
    QVERIFY(measureOf(score, 0, 0)->isSingleLine());
    score.setMouseMode(TNotationMouseMode::EditingNotes, false);
    score.setPromptDuration(4, 0);
    move(score, columnPoint(score, 0, 0, staffY));
    QCOMPARE(score.hover.noteName, int(TNoteNameClass::nnC));
    QCOMPARE(score.hover.octave, 5);
    QCOMPARE(score.prompt()->firstNoteName(), TNoteNameClass::nnC);
    QCOMPARE(score.prompt()->firstNoteOctave(), 5);
}

void TestNotationScoreMouse::modeNothingHidesPrompt()
{
    TCountingScore score;
    fill(score, 1, 1);
    score.setMouseMode(TNotationMouseMode::EditingNotes, false);
    score.setPromptDuration(4, 0);
    const QPoint point = columnPoint(score, 0, 1, 0);
    move(score, point);
    QVERIFY(score.prompt()->visible);
    QVERIFY(score.prompt()->positioned);
    score.updates = 0;
    score.setMouseMode(TNotationMouseMode::Nothing, false);
    QVERIFY(!score.prompt()->visible);
    QVERIFY(!score.prompt()->positioned);
    QVERIFY(score.updates > 0);
    // In this mode the move places nothing, but the position is still known afterwards, which lets
    // the next mode change show the prompt without a new move.
    move(score, point);
    QVERIFY(!score.prompt()->positioned);
    // Back in an editing mode the prompt returns at the same place.
    score.setMouseMode(TNotationMouseMode::EditingNotes, false);
    QVERIFY(score.prompt()->positioned);
}

void TestNotationScoreMouse::nonEditablePartTakesNoEdits_data()
{
    // The column is an int because it carries either a note value, such as 4 for a quarter, or a
    // cursor kind. Each mode gets a prompt that fits it, so that the refusal comes from the part
    // and not from an unsuitable prompt.
    QTest::addColumn<TNotationMouseMode>("mode");
    QTest::addColumn<int>("promptKind");
    QTest::newRow("EditingNotes") << TNotationMouseMode::EditingNotes << 4;
    QTest::newRow("EditingChords") << TNotationMouseMode::EditingChords << 4;
    QTest::newRow("EditingBarLines") << TNotationMouseMode::EditingBarLines
                                     << int(TNotationPrompt::BarLineCursor);
    QTest::newRow("EditingKeySig") << TNotationMouseMode::EditingKeySig
                                   << int(TNotationPrompt::SharpCursor);
    QTest::newRow("EditingBeamingHard") << TNotationMouseMode::EditingBeamingHard << 8;
    QTest::newRow("DrillSelectAnswerPart") << TNotationMouseMode::DrillSelectAnswerPart << 4;
}

void TestNotationScoreMouse::nonEditablePartTakesNoEdits()
{
    QFETCH(TNotationMouseMode, mode);
    QFETCH(int, promptKind);
    TNotationScore score;
    fill(score, 1, 2, QStringLiteral("O5 L8 CDEFGABC"));
    score.part(0)->editable = false;
    // Automatic beaming is off so that the beam fingerprint taken below would change only through
    // an edit.
    score.part(0)->beamAuto = false;
    score.relayout();
    const QStringList before = everyMusic(score);
    const QString beamsBefore = beamsOf(*measureOf(score, 0, 1)->voiceAt(0));
    score.setMouseMode(mode, false);
    score.setPromptDuration(promptKind, 0);
    const TNotationVoice *voice = measureOf(score, 0, 1)->voiceAt(0);
    // Two clicks serve all the modes: one between the stems of events 2 and 3, where beams are
    // edited, and one on the column of event 4 for the modes that act on notes or columns.
    release(score, betweenStems(score, 1, voice->event(2), voice->event(3)));
    release(score, columnPoint(score, 1, 4, trebleY(TNoteNameClass::nnA, 5)));
    QVERIFY(!score.prompt()->positioned);
    QCOMPARE(everyMusic(score), before);
    QCOMPARE(score.barCount(), 2);
    QVERIFY(!score.isModified());
    QCOMPARE(beamsOf(*measureOf(score, 0, 1)->voiceAt(0)), beamsBefore);
    QCOMPARE(score.highlights.count(), 0);
}

void TestNotationScoreMouse::clearClickByLevel_data()
{
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("partEdge");
    QTest::addColumn<int>("level");
    // Measures left with events, part by part and bar by bar.
    QTest::addColumn<QString>("remaining");
    // Each group is a part and each digit a bar, 1 where events remain. The click goes to part 1,
    // in bar 1 or, from the header, bar 0. So 11 10 means only the clicked measure was emptied, 10
    // 10 the whole of bar 1, and 11 00 the whole of part 1.
    QTest::newRow("measure") << false << false << int(pmMeasure) << QStringLiteral("11 10");
    QTest::newRow("bar at the edge between parts")
        << false << true << int(pmBar) << QStringLiteral("10 10");
    QTest::newRow("part from the header") << true << false << int(pmPart)
                                          << QStringLiteral("11 00");
    QTest::newRow("all from the header at the edge") << true << true << int(pmAll)
                                                     << QStringLiteral("00 00");
}

void TestNotationScoreMouse::clearClickByLevel()
{
    QFETCH(bool, header);
    QFETCH(bool, partEdge);
    QFETCH(int, level);
    QFETCH(QString, remaining);
    TNotationScore score;
    fill(score, 2, 2);
    score.setMouseMode(TNotationMouseMode::SelectToClear, false);
    const TNotationMeasure *target = measureOf(score, 1, header ? 0 : 1);
    // staffTop less the measure's own y gives the top edge relative to the middle line, the form
    // columnPoint expects. Two pixels further down is just inside that edge, where the selection
    // widens from a measure to a bar, or from a part to everything.
    const int staffY = partEdge ? target->staffTop() - target->position.y + 2 : 0;
    QPoint point = columnPoint(score, header ? 0 : 1, 1, staffY, 1);
    // The x is moved to 4 pixels before the events start, which puts the point over the header.
    // Only there does the selection reach across bars.
    if (header)
        point.setX(measureOrigin(score, 0, 1).x() + score.barAt(0)->eventsStartX - 4);
    move(score, point);
    QCOMPARE(score.selectionLevel, level);
    release(score, point);
    QVERIFY(score.isModified());
    QStringList found;
    for (int p = 0; p < score.partCount(); ++p) {
        QString row;
        for (int b = 0; b < 2; ++b)
            row += measureOf(score, p, b)->hasEvents(-1) ? QLatin1Char('1') : QLatin1Char('0');
        found << row;
    }
    QCOMPARE(found.join(QLatin1Char(' ')), remaining);
    // Clearing empties measures and leaves the bars standing, unlike a deletion.
    QCOMPARE(score.barCount(), 2);
}

void TestNotationScoreMouse::highlightClickTogglesEvent()
{
    TNotationScore score;
    fill(score, 1, 1);
    score.setMouseMode(TNotationMouseMode::HighlightEventFG, false);
    const QPoint point = columnPoint(score, 0, 2, trebleY(TNoteNameClass::nnE, 5));
    // The event is kept across both clicks, since highlighting sets a flag on the existing event
    // and does not rebuild the voice.
    const TNotationEvent *item = measureOf(score, 0, 0)->voiceAt(0)->event(2);
    release(score, point);
    QVERIFY(item->highlighted);
    QCOMPARE(score.highlights.count(), 1);
    release(score, point);
    QVERIFY(!item->highlighted);
    QVERIFY(!score.prompt()->visible);
}

void TestNotationScoreMouse::chordPositionPrompt_data()
{
    QTest::addColumn<TNotationMouseMode>("mode");
    QTest::addColumn<bool>("withChord");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<bool>("above");
    // Jazz chords are expected above the staff and figured ones below it. An editing mode offers a
    // place even where there is no chord, while a drill needs one, and it must have a frame.
    QTest::newRow("jazz editing") << TNotationMouseMode::EditingJazzChords << false << true << true;
    QTest::newRow("figured editing") << TNotationMouseMode::EditingFiguredChords << false << true
                                     << false;
    QTest::newRow("jazz drill without a chord") << TNotationMouseMode::DrillJazzChords << false
                                                << false << true;
    QTest::newRow("figured drill, chord without a frame")
        << TNotationMouseMode::DrillFiguredChords << true << false << false;
}

void TestNotationScoreMouse::chordPositionPrompt()
{
    QFETCH(TNotationMouseMode, mode);
    QFETCH(bool, withChord);
    QFETCH(bool, placed);
    QFETCH(bool, above);
    TNotationScore score;
    fill(score, 1, 1);
    if (withChord) {
        auto *chord = new TNotationBarChord;
        // Tick 2400 is the start of the second quarter, the same column the pointer is sent to, so
        // the row with a chord does hover over it and is refused for want of a frame alone.
        chord->offset = 2400;
        chord->isJazz = above;
        score.addBarChord(0, chord);
    }
    score.setMouseMode(mode, false);
    score.relayout();
    move(score, columnPoint(score, 0, 1, 0));
    QCOMPARE(score.prompt()->positioned, placed);
    // An unplaced prompt has no meaningful kind or position, so the remaining checks apply only to
    // the editing rows.
    if (!placed)
        return;
    QCOMPARE(score.prompt()->duration, int(TNotationPrompt::ChordCursor));
    const int staffMiddle = measureOrigin(score, 0, 0).y();
    // y grows downward, so a smaller y than the middle line's means above the staff.
    QCOMPARE(score.prompt()->position.y < staffMiddle, above);
}

void TestNotationScoreMouse::measureBeamForwards()
{
    TNotationScore score;
    fill(score, 1, 1, QString());
    score.part(0)->beamAuto = false;
    TNotationMeasure *measure = measureOf(score, 0, 0);
    TNotationPrompt &prompt = *score.prompt();
    // The field is set directly, without setMouseMode, because this test calls the measure's
    // prompt helper itself and wants none of the score's own reaction to a mode change.
    score.mouseMode = TNotationMouseMode::EditingBeamingHard;
    // Without the prompt's voice there is nothing to preview.
    QVERIFY(!TNotationMeasurePrompt(*measure).moveBeam(0, 0, score, prompt));
    QVERIFY(!prompt.positioned);

    measure->voice(0)->setMusicString(QStringLiteral("O5 L8 CDEF L2 G"), 0);
    score.relayout();
    TNotationVoice *voice = measure->voiceAt(0);
    int lx = 0;
    int ly = 0;
    int rx = 0;
    int ry = 0;
    voice->event(1)->beamAnchor(0, 0, 0, lx, ly);
    voice->event(2)->beamAnchor(0, 0, 0, rx, ry);
    const bool up = voice->event(1)->stemDirection == static_cast<int>(TNotationStemDirection::Up);
    // moveBeam takes a point relative to the bar, so only the measure's position is added to the
    // anchors and the bar's and system's are left out. The 2 pixels lead from the tip toward the
    // notes, as in nearStemTip.
    const QPoint inBar(measure->position.x + (lx + rx) / 2,
                       measure->position.y + ly + (up ? 2 : -2));
    QVERIFY(TNotationMeasurePrompt(*measure).moveBeam(inBar.x(), inBar.y(), score, prompt));
    QVERIFY(prompt.positioned);
    QCOMPARE(prompt.beamNeighbour(0), voice->event(1));

    // The hard mode commits the preview held by the neighbours even when
    // the prompt names a voice the measure lacks.
    prompt.voiceIndex = 1;
    // Committing also lets go of the neighbours, which is why beamNeighbour is null afterwards.
    // Events 1 and 2 are now joined for the step that follows.
    QVERIFY(TNotationMeasurePrompt(*measure).applyBeam(score, prompt));
    QCOMPARE(beamStyle(voice->event(1), TNotationEvent::RightSide, 0),
             int(TNotationEvent::FullBeam));
    QCOMPARE(prompt.beamNeighbour(0), static_cast<TNotationEvent *>(nullptr));

    // The easy mode needs the voice: the preview is let go unchanged.
    prompt.voiceIndex = 0;
    score.mouseMode = TNotationMouseMode::EditingBeamingHard;
    // A new preview is made in the hard mode with a valid voice, this time over a joined pair.
    // Switching to the easy mode with voice 1 then makes applyBeam fail while a preview is held,
    // and the full beam has to survive that.
    QVERIFY(TNotationMeasurePrompt(*measure).moveBeam(inBar.x(), inBar.y(), score, prompt));
    score.mouseMode = TNotationMouseMode::EditingBeamingEasy;
    prompt.voiceIndex = 1;
    QVERIFY(!TNotationMeasurePrompt(*measure).applyBeam(score, prompt));
    QCOMPARE(prompt.beamNeighbour(0), static_cast<TNotationEvent *>(nullptr));
    QCOMPARE(beamStyle(voice->event(1), TNotationEvent::RightSide, 0),
             int(TNotationEvent::FullBeam));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file.
// Without it the class has no meta-object, and Qt Test finds its slots through that.
KORVEL_TEST_MAIN(TestNotationScoreMouse)
#include "tst_notationscoremouse.moc"
