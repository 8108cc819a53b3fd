/*
 * Turns a measure's voices into event divisions sorted by time, hangs labels on them, rebuilds the
 * measure's child symbols and works out its bounds. The passes run in order: buildDivisions makes
 * the divisions, arrangeSymbols appends them as children, and placeDivisionLabels follows once the
 * columns have their places. They share state kept in the measure: columnsLaidOut and the fixed
 * extent, both cleared by buildDivisions, decide how updateBounds treats margins and reach.
 */
#include "notation/layout/notationmeasurelayout.h"

#include "notation/geometry/notationnames.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/layout/notationvoicelayout.h"
#include "notation/model/notationbardivisionlist.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "theory/catalogues/solfegesyllables.h"
#include "theory/grouping.h"

#include <QFont>

namespace {

// The least room above and below a five-line staff.
constexpr int fiveLineReach = 20;
constexpr int tapsRoom = 20;
// Room after a between label on the last division.
constexpr int lastBetweenGap = 6;
constexpr int syllableFontSize = 10;
// Horizontally centred, anchored at the top.
constexpr int syllableAlignment = Qt::AlignHCenter | Qt::AlignTop;

// Maps 2, 8 and 16 to 0, 2 and 3; anything else, 4 included, gives 1.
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

void TNotationMeasureLayout::buildDivisions(bool addBeatDivisions, bool accidentalOption,
                                            bool beamAuto, bool tupletAuto, bool thirdFlag,
                                            const TSolfegeSyllables *solfege)
{
    // Clears what an earlier layout left. A stale fixed extent would make updateBounds return
    // early, and a stale columnsLaidOut would add the margins too soon.
    m_measure.fixedTop = 0;
    m_measure.fixedBottom = 0;
    m_measure.columnsLaidOut = false;
    m_measure.tiesContinue = false;
    const int type = m_measure.beatType();
    const int perBeat = m_measure.beatTicks();
    QList<int> beats;
    QList<int> beams;
    parseGrouping(beats, m_measure.beatGroupingText(), 0);
    parseGrouping(beams, m_measure.beamGroupingText(), 0);
    TNotationAccidentalState state;
    initAccidentalState(state, m_measure.keyType, m_measure.keyCount);
    m_measure.eventDivisions.clear();
    for (int v = 0; v < m_measure.voiceCount(); ++v) {
        TNotationVoice *item = m_measure.voiceAt(v);
        TNotationVoiceLayout(*item).layoutEvents(
            m_measure.eventDivisions, m_measure.clefType, m_measure.clefShift, state, beats, beams,
            m_measure.effectiveTimeSig(TTimeSigClass::ts44), beatUnitCode(type), perBeat,
            m_measure.isSingleLine(), accidentalOption, beamAuto, tupletAuto, thirdFlag);
        if (item->tiedOut)
            m_measure.tiesContinue = true;
    }
    // Counted before the beat divisions go in, since those would make a bar without events look
    // filled.
    m_measure.barRestDrawn = m_measure.eventDivisions.count() == 0;
    if (addBeatDivisions && perBeat > 0) {
        // Whole beats only: a length of 84 with 24 per beat asks for divisions at 0, 24 and 48,
        // and the remaining 12 gets none.
        const int beatsInBar = m_measure.measureLength() / perBeat;
        for (int i = 0; i < beatsInBar; ++i)
            m_measure.eventDivisions.divisionAt(i * perBeat);
    }
    // Later steps treat list neighbours as neighbours in time, so the order by offset must be
    // settled before labels are attached.
    m_measure.eventDivisions.sort([](const TNotationSymbol *a, const TNotationSymbol *b) {
        return compareSign(a->offset - b->offset);
    });
    // Fills labelsBelow, so it has to run before attachLabels, which passes over labels without
    // text.
    if (solfege && solfege->labelsShown && m_measure.voiceCount() > 0)
        writeSyllables(*solfege);
    attachLabels(m_measure.labelsAbove);
    attachLabels(m_measure.labelsBelow);
    m_measure.eventDivisions.layoutDivisions(m_measure.isSingleLine());
}

// Writes one label below for each event of the first voice, matched by index. Labels already there
// are reused and their text replaced; more are added when the voice has more events.
void TNotationMeasureLayout::writeSyllables(const TSolfegeSyllables &solfege)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(syllableFontSize);
    const bool oneLine = solfege.labelsOnOneLine;
    const QString separator = oneLine ? QStringLiteral(" - ") : QStringLiteral("\n");
    const bool inFront = oneLine && solfege.labelsLowestFirst;
    const TNotationVoice *first = m_measure.voiceAt(0);
    for (int i = 0; i < first->eventCount(); ++i) {
        TNotationLabel *label = i < m_measure.labelsBelow.count()
                                    ? m_measure.labelsBelow.at(i)
                                    : m_measure.labelsBelow.addLabel();
        label->content.clear();
        label->position = TNotationLabel::Below;
        label->alignment = syllableAlignment;
        label->setFont(font);
        const TNotationEvent *item = first->event(i);
        // The emptied label stays in the list so that later labels keep the index of their event.
        if (item->isEmptyOrRest())
            continue;
        // Runs from the last note to the first. Notes giving C, E, G in index order become G, E, C
        // on separate lines, or "C - E - G" when each syllable is put in front. The separator is
        // added only once there is text.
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

// Pairs labels with divisions by index, so the divisions must already be sorted. Labels beyond the
// last division are not attached.
void TNotationMeasureLayout::attachLabels(TNotationLabels &group)
{
    const int divisionCount = m_measure.eventDivisions.count();
    for (int k = 1; k <= group.count(); ++k) {
        if (k > divisionCount)
            return;
        TNotationLabel *label = group.at(k - 1);
        label->position = group.position;
        label->between = group.between;
        if (label->content.isEmpty())
            continue;
        const int w = label->updateExtent();
        TNotationEventDivision *division = m_measure.eventDivisions.division(k - 1);
        division->attachLabel(label);
        if (!label->between)
            continue;
        // A between label sits over the gap to the next division, so both sides reserve half of
        // it. A width of 15 asks for 7 on the right and 8 on the next one's left; the halves
        // always add up to the full width. On the last division the right side takes it all, 15 +
        // 6 = 21.
        if (k < divisionCount) {
            division->minRightExtent = w / 2;
            m_measure.eventDivisions.division(k)->minLeftExtent = w - w / 2;
        } else {
            division->minRightExtent = w + lastBetweenGap;
        }
    }
}

// Clears the position left by the previous layout. The column is looked up by the symbol's offset,
// so that must be set before the call. Without columns the symbol joins only the measure.
void TNotationMeasureLayout::appendChild(TNotationSymbol *symbol, TNotationBarDivisionList *columns,
                                         int kind)
{
    symbol->position = TNotationPoint();
    m_measure.append(symbol);
    if (columns)
        columns->divisionAt(kind, symbol->offset)->append(symbol);
}

void TNotationMeasureLayout::arrangeSymbols(TNotationBarDivisionList *columns, int barLength)
{
    m_measure.width = 0;
    // The children are detached, not deleted: they are members of the measure or belong to its
    // division list, and are appended again below.
    while (m_measure.count() > 0)
        m_measure.takeAt(m_measure.count() - 1);
    if (m_measure.repeatLeft)
        appendChild(&m_measure.leftRepeat, columns,
                    static_cast<int>(TNotationDivisionKind::RepeatLeft));
    if (m_measure.drawClef && m_measure.clefType != TClefTypeClass::ctNone) {
        m_measure.clef.clefType = m_measure.clefType;
        m_measure.clef.octaveShift = m_measure.clefShift;
        appendChild(&m_measure.clef, columns, static_cast<int>(TNotationDivisionKind::Clef));
    }
    // A key signature in an edit mode is laid out even when drawKey is off or keyCount is 0, and
    // keeps its own accidentals instead of receiving the standard ones.
    const bool edited = m_measure.keySig.editMode != static_cast<int>(TNotationEditMode::Normal);
    if (edited || (m_measure.drawKey && m_measure.keyCount > 0)) {
        m_measure.keySig.clefType = m_measure.clefType;
        if (!edited) {
            m_measure.keySig.editMode = static_cast<int>(TNotationEditMode::Normal);
            m_measure.keySig.setStandard(m_measure.keyCount, m_measure.keyType);
        }
        m_measure.keySig.layoutAccidentals();
        m_measure.keySig.layout(true);
        appendChild(&m_measure.keySig, columns, static_cast<int>(TNotationDivisionKind::KeySig));
    }
    if (m_measure.drawTimeSig && m_measure.timeSigType != TTimeSigClass::tsNone) {
        m_measure.timeSig.timeSigType = m_measure.timeSigType;
        appendChild(&m_measure.timeSig, columns, static_cast<int>(TNotationDivisionKind::TimeSig));
    }
    for (int i = 0; i < m_measure.eventDivisions.count(); ++i)
        appendChild(m_measure.eventDivisions.division(i), columns,
                    static_cast<int>(TNotationDivisionKind::Event));
    if (m_measure.repeatRight) {
        // Gives the closing repeat a column at the end of the bar, after the events.
        m_measure.rightRepeat.offset = barLength;
        appendChild(&m_measure.rightRepeat, columns,
                    static_cast<int>(TNotationDivisionKind::RepeatRight));
    }
    updateBounds(true);
}

void TNotationMeasureLayout::updateBounds(bool withChildren)
{
    // The qualified call runs the list's own layout even if the measure overrides it.
    m_measure.TNotationSymbolList::layout(withChildren);
    m_measure.bounds.left = qMin(m_measure.bounds.left, 0);
    m_measure.bounds.right = qMax(m_measure.bounds.right, m_measure.width);
    // A fixed extent replaces top and bottom outright, without minimums or margins. Both values at
    // zero mean that none is set.
    if (m_measure.fixedTop != 0 || m_measure.fixedBottom != 0) {
        m_measure.bounds.top = m_measure.fixedTop;
        m_measure.bounds.bottom = m_measure.fixedBottom;
        return;
    }
    // y grows downwards. With five lines, a minimum of 12 on both sides and children from -8 to
    // 10, the reach is raised to 20 and the bounds become -20 to 21.
    int above = m_measure.minimumAbove;
    int below = m_measure.minimumBelow;
    if (m_measure.staffLines == 5) {
        above = qMax(above, fiveLineReach);
        below = qMax(below, fiveLineReach);
    }
    m_measure.bounds.top = qMin(m_measure.bounds.top, -above);
    m_measure.bounds.bottom = qMax(m_measure.bounds.bottom, below + 1);
    if (!m_measure.columnsLaidOut)
        return;
    m_measure.bounds.top -= m_measure.extraTopMargin;
    m_measure.bounds.bottom
        += m_measure.extraBottomMargin + (m_measure.hasTapsBelow ? tapsRoom : 0);
}

// Sets columnsLaidOut first, so that the updateBounds at the end includes the extra margins and
// the room for taps. Each division gets its successor, the last one null.
void TNotationMeasureLayout::placeDivisionLabels(int yBelow, int yAbove)
{
    m_measure.columnsLaidOut = true;
    for (int i = 0; i < m_measure.eventDivisions.count(); ++i) {
        const TNotationDivision *next = i + 1 < m_measure.eventDivisions.count()
                                            ? m_measure.eventDivisions.division(i + 1)
                                            : nullptr;
        m_measure.eventDivisions.division(i)->placeLabels(yBelow, yAbove, next);
    }
    updateBounds(false);
}

// Takes the bottom before the top. The extent holds until the next buildDivisions; passing zero
// for both returns to the computed bounds.
void TNotationMeasureLayout::setFixedExtent(int bottom, int top)
{
    m_measure.fixedTop = top;
    m_measure.fixedBottom = bottom;
    updateBounds(false);
}
