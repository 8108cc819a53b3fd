/*
 * Turns the voices of a measure into drawable columns and works out the space they take.
 * buildDivisions() comes first: it fills eventDivisions from the voices and hangs the labels on
 * them. arrangeSymbols() then rebuilds the child list from the signs and those divisions, and
 * placeDivisionLabels() finishes the height once label positions are known. layout() serves these
 * later stages, and its result depends on state they leave behind, namely columnsLaidOut, fixedTop
 * and fixedBottom. draw() paints from the same divisions and children.
 */
#include "core/skincolours.h"
#include "notation/layout/canvas.h"
#include "notation/layout/notationnames.h"
#include "notation/layout/staffarithmetic.h"
#include "notation/model/notationbardivisionlist.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationvoicelayout.h"
#include "theory/catalogues/solfegesyllables.h"
#include "theory/grouping.h"

#include <QFont>

namespace {

// The distance between two staff lines. The middle line is at the measure's y, so five lines run
// from -20 to 20.
constexpr int measureStaffSpace = 10;
constexpr int fiveLineTop = -20;
constexpr int oneLineTop = -10;
// One more than the lowest line's 20, an edge just past the last row, as with the below + 1 in
// layout().
constexpr int fiveLineBottom = 21;
constexpr int oneLineBottom = 11;
// The least room above and below a five-line staff.
constexpr int fiveLineReach = 20;
constexpr int tapsRoom = 20;
// Room after a between label on the last division.
constexpr int lastBetweenGap = 6;
// The whole-bar rest: a block hanging from the second line, or sitting
// under a single line.
constexpr int barRestLeft = 5;
constexpr int barRestRight = 6;
constexpr int syllableFontSize = 10;
// Horizontally centred, anchored at the top.
constexpr int syllableAlignment = Qt::AlignHCenter | Qt::AlignTop;

// Halves give 0, eighths 2 and sixteenths 3; quarters and any other beat type give 1.
int beatUnitCode(int type)
{
    switch (type) {
    case 2:
        return 0;
    case 8:
        return 2;
    case 16:
        return 3;
    default:
        return 1;
    }
}

} // namespace

// With position.y at 100, a five-line staff runs from 80 to 121 and a single line from 90 to 111.
int TNotationMeasure::staffTop() const
{
    return position.y + (isSingleLine() ? oneLineTop : fiveLineTop);
}

int TNotationMeasure::staffBottom() const
{
    return position.y + (isSingleLine() ? oneLineBottom : fiveLineBottom);
}

void TNotationMeasure::buildDivisions(bool addBeatDivisions, bool accidentalOption,
                                      bool beamAuto, bool tupletAuto, bool thirdFlag,
                                      const TSolfegeSyllables *solfege)
{
    // These belong to the previous layout. Left in place, fixed heights would make layout() return
    // early with old values, and columnsLaidOut would add the margins too soon.
    fixedTop = 0;
    fixedBottom = 0;
    columnsLaidOut = false;
    tiesContinue = false;
    const int type = beatType();
    const int perBeat = beatTicks();
    QList<int> beats;
    QList<int> beams;
    parseGrouping(beats, beatGroupingText(), 0);
    parseGrouping(beams, beamGroupingText(), 0);
    // Declared outside the loop so the voices share one state. Inside it, each voice would start
    // again from the bare key signature.
    TNotationAccidentalState state;
    initAccidentalState(state, keyType, keyCount);
    eventDivisions.clear();
    for (int v = 0; v < voiceCount(); ++v) {
        TNotationVoice *item = voiceAt(v);
        TNotationVoiceLayout(*item).layoutEvents(
            eventDivisions, clefType, clefShift, state, beats, beams,
            effectiveTimeSig(TTimeSigClass::ts44), beatUnitCode(type), perBeat, isSingleLine(),
            accidentalOption, beamAuto, tupletAuto, thirdFlag);
        // One voice tied out is enough, but the loop goes on because the remaining voices still
        // have to be laid out.
        if (item->tiedOut)
            tiesContinue = true;
    }
    // Must be read before the beat divisions are added, or an empty bar would no longer count as
    // empty and would lose its rest.
    barRestDrawn = eventDivisions.count() == 0;
    if (addBeatDivisions && perBeat > 0) {
        // Whole beats only: a length of 1000 with 300 per beat gives 3, at offsets 0, 300 and 600.
        // The perBeat test above also prevents a division by zero.
        const int beatsInBar = measureLength() / perBeat;
        for (int i = 0; i < beatsInBar; ++i)
            eventDivisions.divisionAt(i * perBeat);
    }
    // Voices and beats add their divisions out of time order. attachLabels() pairs labels with
    // divisions by index, so the sort has to come before it.
    eventDivisions.sort([](const TNotationSymbol *a, const TNotationSymbol *b) {
        return compareSign(a->offset - b->offset);
    });
    // Runs before attachLabels(), which skips labels without text. The voice count is tested
    // because writeSyllables() uses voice 0 unchecked.
    if (solfege && solfege->labelsShown && voiceCount() > 0)
        writeSyllables(*solfege);
    attachLabels(labelsAbove);
    attachLabels(labelsBelow);
    eventDivisions.layoutDivisions(isSingleLine());
}

// Fills one label below for each event of the first voice. Notes are read from last to first, so
// do, mi, sol becomes sol, mi, do, either stacked or joined by dashes. With labelsOnOneLine and
// labelsLowestFirst, each syllable goes in front instead, giving "do - mi - sol".
void TNotationMeasure::writeSyllables(const TSolfegeSyllables &solfege)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(syllableFontSize);
    const bool oneLine = solfege.labelsOnOneLine;
    const QString separator = oneLine ? QStringLiteral(" - ") : QStringLiteral("\n");
    const bool inFront = oneLine && solfege.labelsLowestFirst;
    const TNotationVoice *first = voiceAt(0);
    for (int i = 0; i < first->eventCount(); ++i) {
        TNotationLabel *label = i < labelsBelow.count() ? labelsBelow.at(i) : labelsBelow.addLabel();
        // Emptied before the rest test, so a rest does not keep text from an earlier pass. Its
        // blank label stays in the list to keep the indexes in step.
        label->content.clear();
        label->position = TNotationLabel::Below;
        label->alignment = syllableAlignment;
        label->setFont(font);
        const TNotationEvent *item = first->event(i);
        if (item->isEmptyOrRest())
            continue;
        for (int n = item->noteCount() - 1; n >= 0; --n) {
            const TNoteName name = item->note(n)->noteName;
            if (name == TNoteNameClass::nnNone)
                continue;
            const QString syllable = solfege.syllableForNote(name);
            QString &text = label->content;
            if (!text.isEmpty())
                text = inFront ? separator + text : text + separator;
            text = inFront ? syllable + text : text + syllable;
        }
    }
}

void TNotationMeasure::attachLabels(TNotationLabels &group)
{
    const int divisionCount = eventDivisions.count();
    for (int k = 1; k <= group.count(); ++k) {
        if (k > divisionCount)
            return;
        TNotationLabel *label = group.at(k - 1);
        // The group's settings replace the label's own, including the position that
        // writeSyllables() has set.
        label->position = group.position;
        label->between = group.between;
        if (label->content.isEmpty())
            continue;
        const int w = label->updateExtent();
        TNotationEventDivision *division = eventDivisions.division(k - 1);
        division->attachLabel(label);
        if (!label->between)
            continue;
        if (k < divisionCount) {
            // A between label straddles two divisions, and the odd unit goes to the right-hand
            // one: a width of 15 reserves 7 here and 8 in the next.
            division->minRightExtent = w / 2;
            eventDivisions.division(k)->minLeftExtent = w - w / 2;
        } else {
            // Nothing follows to share the width, so this division takes it whole: 15 becomes 21.
            division->minRightExtent = w + lastBetweenGap;
        }
    }
}

// Puts the symbol in the child list and, if columns are given, also in the column for its kind and
// offset. The offset must therefore be set before the call.
void TNotationMeasure::appendChild(TNotationSymbol *symbol, TNotationBarDivisionList *columns,
                                   int kind)
{
    symbol->position = TNotationPoint();
    append(symbol);
    if (columns)
        columns->divisionAt(kind, symbol->offset)->append(symbol);
}

void TNotationMeasure::arrangeSymbols(TNotationBarDivisionList *columns, int barLength)
{
    width = 0;
    // The children are members of the measure or divisions held by eventDivisions, so they are
    // taken out of the list and not deleted.
    while (count() > 0)
        takeAt(count() - 1);
    if (repeatLeft)
        appendChild(&leftRepeat, columns, static_cast<int>(TNotationDivisionKind::RepeatLeft));
    if (drawClef && clefType != TClefTypeClass::ctNone) {
        clef.clefType = clefType;
        clef.octaveShift = clefShift;
        appendChild(&clef, columns, static_cast<int>(TNotationDivisionKind::Clef));
    }
    // A key signature being edited is shown even if drawKey is off or the count is 0, and it keeps
    // its own accidentals instead of the standard ones.
    const bool edited = keySig.editMode != static_cast<int>(TNotationEditMode::Normal);
    if (edited || (drawKey && keyCount > 0)) {
        keySig.clefType = clefType;
        if (!edited) {
            keySig.editMode = static_cast<int>(TNotationEditMode::Normal);
            keySig.setStandard(keyCount, keyType);
        }
        keySig.layoutAccidentals();
        keySig.layout(true);
        appendChild(&keySig, columns, static_cast<int>(TNotationDivisionKind::KeySig));
    }
    if (drawTimeSig && timeSigType != TTimeSigClass::tsNone) {
        timeSig.timeSigType = timeSigType;
        appendChild(&timeSig, columns, static_cast<int>(TNotationDivisionKind::TimeSig));
    }
    for (int i = 0; i < eventDivisions.count(); ++i)
        appendChild(eventDivisions.division(i), columns,
                    static_cast<int>(TNotationDivisionKind::Event));
    if (repeatRight) {
        rightRepeat.offset = barLength;
        appendChild(&rightRepeat, columns, static_cast<int>(TNotationDivisionKind::RepeatRight));
    }
    layout(true);
}

void TNotationMeasure::layout(bool children)
{
    TNotationSymbolList::layout(children);
    bounds.left = qMin(bounds.left, 0);
    bounds.right = qMax(bounds.right, width);
    // Both at 0 means no fixed height. Otherwise the fixed values win over children, minimums and
    // margins alike.
    if (fixedTop != 0 || fixedBottom != 0) {
        bounds.top = fixedTop;
        bounds.bottom = fixedBottom;
        return;
    }
    int above = minimumAbove;
    int below = minimumBelow;
    if (staffLines == 5) {
        above = qMax(above, fiveLineReach);
        below = qMax(below, fiveLineReach);
    }
    bounds.top = qMin(bounds.top, -above);
    bounds.bottom = qMax(bounds.bottom, below + 1);
    // The margins count only once placeDivisionLabels() has run.
    if (!columnsLaidOut)
        return;
    bounds.top -= extraTopMargin;
    bounds.bottom += extraBottomMargin + (hasTapsBelow ? tapsRoom : 0);
}

void TNotationMeasure::placeDivisionLabels(int yBelow, int yAbove)
{
    columnsLaidOut = true;
    for (int i = 0; i < eventDivisions.count(); ++i) {
        const TNotationDivision *next =
            i + 1 < eventDivisions.count() ? eventDivisions.division(i + 1) : nullptr;
        eventDivisions.division(i)->placeLabels(yBelow, yAbove, next);
    }
    // The flag is already set here, so this pass includes the margins.
    layout(false);
}

void TNotationMeasure::setFixedExtent(int bottom, int top)
{
    fixedTop = top;
    fixedBottom = bottom;
    layout(false);
}

// A wrong bar takes its colour before any highlighting is considered.
QColor TNotationMeasure::barRestColour() const
{
    if (wrong)
        return wrongColour;
    const bool marked = (highlightMode == MarkUnselected && !hasHighlight())
                     || (highlightMode == MarkSelected && hasHighlight());
    return marked ? skinColour(QStringLiteral("teal")) : currentColour;
}

void TNotationMeasure::draw(TCanvas *canvas, int x, int y)
{
    // Gets the caller's origin; everything after it draws from the measure's own.
    TNotationSymbol::draw(canvas, x, y);
    x += position.x;
    y += position.y;
    // Only the backgrounds here: the divisions are children and draw below.
    eventDivisions.TNotationSymbol::draw(canvas, x, y);
    for (int i = 0; i < eventDivisions.count(); ++i)
        eventDivisions.division(i)->TNotationSymbol::draw(canvas, x, y);
    if (staffLines > 0 && width > 0) {
        if (staffLines == 1) {
            // Starting one unit early makes neighbours meet: a width of 100 from x = 0 ends at 99,
            // where the next measure begins.
            canvas->drawLine(x - 1, y, x + width - 1, y, 1, currentColour);
        } else if (staffLines == 5) {
            for (int line = -2; line <= 2; ++line)
                canvas->drawLine(x - 1, y + line * measureStaffSpace, x + width - 1,
                                 y + line * measureStaffSpace, 1, currentColour);
        }
    }
    eventDivisions.drawLedgerLines(canvas, x, y);
    for (int v = 0; v < voiceCount(); ++v)
        voiceAt(v)->drawBeams(canvas, x, y);
    drawChildren(canvas, x, y);
    if (barRestDrawn && barRestX > 0) {
        // The block is 11 wide. On five lines it fills y - 10 to y - 5, on a single line y + 1 to
        // y + 5.
        const int top = isSingleLine() ? y + 1 : y - 2 * barRestLeft;
        const int bottom = isSingleLine() ? y + barRestLeft : y - barRestLeft;
        canvas->fillRect(x + barRestX - barRestLeft, top, barRestLeft + barRestRight,
                         bottom - top, barRestColour());
    }
}
