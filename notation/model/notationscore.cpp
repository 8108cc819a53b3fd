/*
 * Keeps a score's parts, bars and systems together with its view, key and playback settings. Parts
 * own the measures, and a bar is the column of measures with the same index, so inserting,
 * splitting, joining and removing bars have to change both sides together. Layout sorts the bars
 * into systems, and the size and position queries read the result. Some methods end in relayout()
 * or updateView(), while the plain structural ones leave that to their caller.
 */
#include "notation/model/notationscore.h"

#include "notation/geometry/notationfonts.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/mouse/notationmouse.h"
#include "notation/model/notationsystem.h"
#include "notation/model/notationprompt.h"
#include "notation/layout/notationscorelayout.h"
#include "notation/model/notationvoice.h"
#include "theory/notes/midiplaypart.h"

#include <cmath>

namespace {

const QColor markColour(109, 189, 69);
constexpr int lowestChannel = 1;
constexpr int highestChannel = 15;
constexpr int maxAccidentals = 7;

} // namespace

// The prompt has to exist before the body runs, because reset() goes through clear(), which uses
// it.
TNotationScore::TNotationScore(QObject *playbackReceiver)
    : m_playbackReceiver(playbackReceiver),
      m_prompt(std::make_unique<TNotationPrompt>()),
      m_mouse(std::make_unique<TNotationMouse>(*this))
{
    initNotationFonts();
    TNotationScore::reset();
}

// Goes from the lists that point at others to the parts, which own the measures, so nothing is
// left pointing at a deleted symbol on the way.
TNotationScore::~TNotationScore()
{
    highlights.clear();
    m_systems.clear();
    m_bars.clear();
    m_parts.clear();
}

// The owner widget and the grid extent belong to the view, not to one hover, so they are carried
// across the fresh state.
void TNotationScore::clearHover()
{
    const QPointer<QWidget> owner = hover.owner;
    const int gridExtent = hover.gridExtent;
    hover = TNotationScoreHover();
    hover.owner = owner;
    hover.gridExtent = gridExtent;
    hover.modeAtReset = static_cast<int>(mouseMode);
}

// Drops the content and what refers to it but leaves the settings alone; reset() adds the
// defaults.
void TNotationScore::clear()
{
    clearHighlights();
    // A beam preview gives its borrowed events back before they go.
    m_prompt->clearBeamNeighbours();
    m_selection.clear();
    updateView();
    clearHover();
    m_systems.clear();
    m_bars.clear();
    m_parts.clear();
    extractStartOffset = 0;
}

void TNotationScore::reset()
{
    // Runs before mouseMode is set below, so the cleared hover state records the mode that was on
    // until now. Viewport size, view margin, auto size and chord name options are not reset here.
    clear();
    jazzChordRows = 0;
    figuredChordRows = 0;
    spacingUnit = 0;
    timeSpacingUnit = 0;
    modified = false;
    mouseMode = TNotationMouseMode::Nothing;
    storedMouseMode = TNotationMouseMode::Nothing;
    playPosition = -1;
    zoom = defaultZoom;
    baseZoom = defaultZoom;
    markerX = 0;
    markerY = 0;
    markerColour = Qt::green;
    markerHalfSize = 8;
    markerPenWidth = 3;
    barRestsDraw = true;
    bracesDraw = true;
    clefDraw = true;
    keySigDraw = true;
    partNamesDraw = true;
    systemLineDraw = true;
    timeSigDraw = true;
    addPureBeats = false;
    equaliseLastSystem = true;
    barLineTypesAuto = true;
    // Points into the parts, which clear() has just removed.
    beamReferencePart = nullptr;
    editOptions = defaultEditOptions;
    proportionalSpread = true;
    extraIndent = 0;
    eventLayoutFlag = false;
    highlightColour = Qt::red;
    justified = TNotationJustification::SingleNone;
    playCountIn = 0;
    playPositionScale = 1;
    playMetronome = false;
    playDefaultPrograms = false;
    playMode = pmPart;
    playTempo = defaultTempo;
    playFileTempo = true;
    showPlayPosition = true;
    promptFollowsDurations = false;
    stickyPlayMode = 0;
    selectionStyle = 1;
    stickyEventsOnly = false;
    showAllAccidentals = false;
    snapToEvents = true;
    spaceLastEvent = false;
    systemMarginBottom = defaultMargin;
    systemMarginTop = defaultMargin;
    measureMarginBottom = defaultMargin;
    measureMarginTop = defaultMargin;
    measureMinimumAbove = defaultMinimumExtent;
    measureMinimumBelow = defaultMinimumExtent;
    systemsValign = TNotationVAlign::Middle;
    description.clear();
    autoShrink = false;
    defaultClefShift = 0;
    defaultClef = TClefTypeClass::ctTreble;
    defaultKeySignature = TNotationKeyCount();
    jazzKeyUse = false;
    jazzKeyValue = 0;
    keyTonality = TTonalityClass::tonMajor;
    anacrusisCompensating = false;
    anacrusisLength = 0;
    defaultBarLineType = TNotationBarLineType::Single;
    defaultBeamGrouping.clear();
    defaultBeatGrouping.clear();
    defaultTimeSignature = TTimeSigClass::ts44;
    // Sets the length of the list as well as zeroing it, so there is one counter for each tap
    // result.
    tapCounts.fill(0, TTapEnums::NUM_TAP_RESULT);
}

// Other must be a different score, since this one is emptied before anything is read. With
// editableOnly some parts are left out but all bars are copied, so part indexes may differ between
// the two scores.
void TNotationScore::assign(const TNotationScore &other, bool copyEditable, bool editableOnly,
                            bool withContent)
{
    reset();
    viewportWidth = other.viewportWidth;
    viewportHeight = other.viewportHeight;
    mouseMode = other.mouseMode;
    storedMouseMode = other.storedMouseMode;
    zoom = other.zoom;
    spacingUnit = other.spacingUnit;
    timeSpacingUnit = other.timeSpacingUnit;
    barRestsDraw = other.barRestsDraw;
    bracesDraw = other.bracesDraw;
    clefDraw = other.clefDraw;
    keySigDraw = other.keySigDraw;
    partNamesDraw = other.partNamesDraw;
    systemLineDraw = other.systemLineDraw;
    timeSigDraw = other.timeSigDraw;
    addPureBeats = other.addPureBeats;
    equaliseLastSystem = other.equaliseLastSystem;
    barLineTypesAuto = other.barLineTypesAuto;
    showAllAccidentals = other.showAllAccidentals;
    snapToEvents = other.snapToEvents;
    spaceLastEvent = other.spaceLastEvent;
    promptFollowsDurations = other.promptFollowsDurations;
    editOptions = other.editOptions;
    highlightColour = other.highlightColour;
    defaultKeySignature = other.defaultKeySignature;
    keyTonality = other.keyTonality;
    jazzKeyUse = other.jazzKeyUse;
    jazzKeyValue = other.jazzKeyValue;
    anacrusisCompensating = other.anacrusisCompensating;
    anacrusisLength = other.anacrusisLength;
    justified = other.justified;
    playMode = other.playMode;
    playCountIn = other.playCountIn;
    playMetronome = other.playMetronome;
    playTempo = other.playTempo;
    playPositionScale = other.playPositionScale;
    playDefaultPrograms = other.playDefaultPrograms;
    playFileTempo = other.playFileTempo;
    showPlayPosition = other.showPlayPosition;
    stickyPlayMode = other.stickyPlayMode;
    selectionStyle = other.selectionStyle;
    stickyEventsOnly = other.stickyEventsOnly;
    measureMarginBottom = other.measureMarginBottom;
    measureMarginTop = other.measureMarginTop;
    measureMinimumAbove = other.measureMinimumAbove;
    measureMinimumBelow = other.measureMinimumBelow;
    systemMarginBottom = other.systemMarginBottom;
    systemMarginTop = other.systemMarginTop;
    systemsValign = other.systemsValign;
    autoShrink = other.autoShrink;
    defaultClef = other.defaultClef;
    defaultClefShift = other.defaultClefShift;
    defaultBeamGrouping = other.defaultBeamGrouping;
    defaultBeatGrouping = other.defaultBeatGrouping;
    defaultTimeSignature = other.defaultTimeSignature;
    defaultBarLineType = other.defaultBarLineType;
    m_userTag = other.m_userTag;
    proportionalSpread = other.proportionalSpread;
    extraIndent = other.extraIndent;
    chordNameOptions = other.chordNameOptions;
    jazzSymbolMap = other.jazzSymbolMap;
    // The other score's pointer names one of its own parts and would dangle here once that score
    // is gone.
    beamReferencePart = nullptr;
    // A copy of the settings alone stops before relayout(), so it is not laid out.
    if (!withContent)
        return;
    for (int i = 0; i < other.partCount(); ++i) {
        const TNotationPart *source = other.part(i);
        if (editableOnly && !source->editable)
            continue;
        m_parts.append(source->clone(true, copyEditable, true));
    }
    for (int i = 0; i < other.barCount(); ++i)
        m_bars.append(other.barAt(i)->clone());
    // Needs the copied bars, and comes before the layout so that the chord widgets exist when it
    // runs.
    createBarChordWidgets();
    relayout();
}

// The caller owns the result. It is built with the constructor's default playback receiver, not
// with this score's.
TNotationScore *TNotationScore::clone(bool copyEditable, bool editableOnly,
                                      bool withContent) const
{
    auto *copy = new TNotationScore;
    copy->assign(*this, copyEditable, editableOnly, withContent);
    return copy;
}

void TNotationScore::layout(int &height, int &width)
{
    TNotationScoreLayout(*this).layout(height, width);
}

void TNotationScore::relayout()
{
    laidOut = true;
    int height = 0;
    int width = 0;
    layout(height, width);
    updateView();
}

void TNotationScore::toggleHighlight(TNotationSymbol *symbol, bool foreground)
{
    if (!symbol)
        return;
    symbol->setHighlighted(!symbol->highlighted, foreground, highlightColour, &highlights);
    updateView();
}

// Parts

TNotationPart *TNotationScore::addPart(int index)
{
    // The defaults are read now, so clef, key and drawing switches have to be set on the score
    // before the part is added. A negative index appends.
    auto *added = new TNotationPart;
    added->clefDraw = clefDraw;
    added->clefType = defaultClef;
    added->clefShift = defaultClefShift;
    added->keySigDraw = keySigDraw;
    added->keyCount = defaultKeySignature.count;
    added->keyType = defaultKeySignature.type;
    added->timeSigDraw = timeSigDraw;
    if (defaultClef == TClefTypeClass::ctPercussion)
        added->setClefType(defaultClef);
    if (index < 0)
        m_parts.append(added);
    else
        m_parts.insert(index, added);
    return added;
}

void TNotationScore::appendPart(TNotationPart *added) { m_parts.append(added); }

void TNotationScore::deletePart(int i) { delete takePart(i); }

TNotationPart *TNotationScore::takePart(int i)
{
    // A brace joins a part to the one after it. With the partner gone, the part before would
    // otherwise be braced to whatever moves up.
    if (i > 0)
        part(i - 1)->hasBrace = false;
    return static_cast<TNotationPart *>(m_parts.takeAt(i));
}

void TNotationScore::movePart(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= partCount() || to >= partCount())
        return;
    // The target index counts after the removal: moving 0 to 2 in A B C D gives B C A D.
    m_parts.insert(to, m_parts.takeAt(from));
}

QStringList TNotationScore::partNames() const
{
    QStringList names;
    for (int i = 0; i < partCount(); ++i) {
        const QString name = part(i)->partName;
        names.append(name.isEmpty() ? tr("Part %1").arg(i + 1) : name);
    }
    return names;
}

// Channels 1 to 15 are tried in order, leaving out the percussion channel. The answer 0 means that
// none is free.
int TNotationScore::firstFreeChannel() const
{
    for (int channel = lowestChannel; channel <= highestChannel; ++channel) {
        if (channel == TMidiPlayPart::PercussionChannel)
            continue;
        bool used = false;
        for (int i = 0; i < partCount() && !used; ++i)
            used = part(i)->playChannel == channel;
        if (!used)
            return channel;
    }
    return 0;
}

int TNotationScore::editablePartCount() const
{
    int n = 0;
    for (int i = 0; i < partCount(); ++i)
        n += part(i)->editable ? 1 : 0;
    return n;
}

int TNotationScore::firstEditablePart() const
{
    for (int i = 0; i < partCount(); ++i) {
        if (part(i)->editable)
            return i;
    }
    return -1;
}

void TNotationScore::setAllPartsEditable(bool on)
{
    for (int i = 0; i < partCount(); ++i)
        part(i)->editable = on;
}

void TNotationScore::prepareParts()
{
    for (int i = 0; i < partCount(); ++i)
        preparePart(part(i));
}

void TNotationScore::preparePart(TNotationPart *target)
{
    // The score's switches are passed in at this point, so after changing one the divisions have
    // to be built again.
    target->buildDivisions(addPureBeats, showAllAccidentals, eventLayoutFlag);
}

void TNotationScore::setPartTaps(int index, const QList<TTapItem> &taps)
{
    if (index >= 0 && index < partCount())
        part(index)->taps = taps;
}

void TNotationScore::hideStaffLines()
{
    for (int i = 0; i < partCount(); ++i) {
        TNotationPart *p = part(i);
        p->staffLines = 0;
        // Measures hold a line count of their own, so setting the part's alone would leave
        // existing measures unchanged.
        for (int m = 0; m < p->measureCount(); ++m)
            p->measureAt(m)->staffLines = 0;
    }
}

// Bars

TNotationBar *TNotationScore::barAt(int i) const
{
    return static_cast<TNotationBar *>(m_bars.at(i));
}

// Adds one bar at most per call: asking for 5 in a score of 3 returns the new bar at index 3.
// Callers that count up from 0 get the bar they name. No measures are added to the parts here.
TNotationBar *TNotationScore::bar(int i)
{
    if (i < barCount())
        return barAt(i);
    if (barCount() == 0)
        return insertBar(-1);
    TNotationBar *last = lastBar();
    TNotationBar *added = last->clone();
    // After a bar of irregular length the new one does not copy the signature of the bar before,
    // and it takes a full length itself.
    added->timeSigCopyPrev = last->irregularLength == 0;
    added->irregularLength = 0;
    // The clone was made first, so it keeps the final double line while the bar before it falls
    // back to a single one.
    if (last->barLineType == static_cast<int>(TNotationBarLineType::DoubleThickRight))
        last->barLineType = static_cast<int>(TNotationBarLineType::Single);
    m_bars.append(added);
    return added;
}

TNotationBar *TNotationScore::firstBar()
{
    return barCount() == 0 ? insertBar(-1) : barAt(0);
}

TNotationBar *TNotationScore::lastBar() const
{
    return barCount() == 0 ? nullptr : barAt(barCount() - 1);
}

void TNotationScore::appendBar(TNotationBar *added) { m_bars.append(added); }

// An index below 0 or past the end appends, and then no part receives a measure here. Inside the
// score each part gets an empty measure at the same index, without which its later measures would
// stand under the wrong bars.
TNotationBar *TNotationScore::insertBar(int index)
{
    auto *added = new TNotationBar;
    added->barLineType = static_cast<int>(defaultBarLineType);
    added->beamGrouping = defaultBeamGrouping;
    added->beatGrouping = defaultBeatGrouping;
    added->timeSig = defaultTimeSignature;
    if (index < 0 || index >= barCount()) {
        m_bars.append(added);
        return added;
    }
    m_bars.insert(index, added);
    for (int p = 0; p < partCount(); ++p)
        part(p)->insertMeasure(index);
    return added;
}

TNotationBar *TNotationScore::takeBar(int i)
{
    auto *taken = static_cast<TNotationBar *>(m_bars.takeAt(i));
    // The column only refers to the measures. It is emptied before the parts delete them, so the
    // returned bar, now the caller's, holds no dead pointers.
    while (taken->count() > 0)
        taken->takeAt(taken->count() - 1);
    taken->setSystem(nullptr);
    for (int p = 0; p < partCount(); ++p) {
        // A part may have fewer measures than the score has bars.
        if (i < part(p)->measureCount())
            part(p)->deleteMeasure(i);
    }
    return taken;
}

void TNotationScore::deleteBar(int i) { delete takeBar(i); }

void TNotationScore::joinBars(int i)
{
    // Bar 0 has no bar before it to join.
    if (i <= 0 || i >= barCount())
        return;
    for (int p = 0; p < partCount(); ++p)
        part(p)->joinMeasureWithPrevious(i);
    TNotationBar *previous = barAt(i - 1);
    const int single = static_cast<int>(TNotationBarLineType::Single);
    const int finalLine = static_cast<int>(TNotationBarLineType::DoubleThickRight);
    // When the last bar is absorbed its final line passes to the one that is now last, but only
    // over a single line; another line type chosen there stays.
    if (i == barCount() - 1 && previous->barLineType == single
        && barAt(i)->barLineType == finalLine)
        previous->barLineType = finalLine;
    // takeBar() would not do here, because it also deletes measure i from the parts, whose
    // measures have just been joined.
    auto *taken = static_cast<TNotationBar *>(m_bars.takeAt(i));
    while (taken->count() > 0)
        taken->takeAt(taken->count() - 1);
    delete taken;
}

void TNotationScore::splitBar(int i, int tick)
{
    if (i < 0 || i >= barCount())
        return;
    TNotationBar *source = barAt(i);
    // Cloned before the line type changes, so the second half keeps a final double line and the
    // first gets a single one.
    TNotationBar *added = source->clone();
    if (source->barLineType == static_cast<int>(TNotationBarLineType::DoubleThickRight))
        source->barLineType = static_cast<int>(TNotationBarLineType::Single);
    added->timeSigCopyPrev = true;
    m_bars.insert(i + 1, added);
    for (int p = 0; p < partCount(); ++p) {
        TNotationPart *target = part(p);
        TNotationMeasure *first = target->measureAt(i);
        TNotationMeasure *second = target->insertMeasure(i + 1);
        // The new measure is inserted before this test, so a part without a measure i still has
        // one asked for; there are just no events to move.
        if (!first)
            continue;
        for (int v = 0; v < first->voiceCount(); ++v)
            first->voiceAt(v)->moveEventsTo(*second->voice(v), tick, true);
    }
}

void TNotationScore::appendBarEdit()
{
    // With a compensated pickup the shortened last bar has to stay last, so the new one goes in
    // front of it: in a score of 4 bars it takes index 3 and the short bar moves to 4.
    if (anacrusisCompensating && barCount() > 1 && lastBar()->irregularLength > 0)
        insertBar(barCount() - 1);
    else
        insertBar(-1);
    setModified(true);
    relayout();
}

void TNotationScore::removeLastBarEdit()
{
    // The pickup does not count as a bar, so one full bar remains: with a pickup 3 bars can lose
    // one, but 2 cannot.
    const int pickup = anacrusisLength > 0 ? 1 : 0;
    if (barCount() - pickup < 2)
        return;
    // The shortened last bar stays and the full bar before it goes, which mirrors appendBarEdit().
    if (anacrusisCompensating && barCount() > 1 && lastBar()->irregularLength > 0)
        deleteBar(barCount() - 2);
    else
        deleteBar(barCount() - 1);
    setModified(true);
    relayout();
}

QStringList TNotationScore::barNames() const
{
    QStringList names;
    for (int i = 1; i <= barCount(); ++i)
        names.append(tr("Bar %1").arg(i));
    return names;
}

// Five bars with a pickup count as 4. A lone bar counts as 1 even with a pickup set, so the result
// does not drop to 0 while there is a bar.
int TNotationScore::playableBarCount() const
{
    return anacrusisLength > 0 && barCount() >= 2 ? barCount() - 1 : barCount();
}

void TNotationScore::appendAnswerRange(int p, int b, int from, int to)
{
    answerRanges.append(p, b, from, to);
}

// Key and view settings

TKeySignature TNotationScore::keySignature() const
{
    return TKeySignature(defaultKeySignature.count,
                         defaultKeySignature.type == TNotationKeyCount::sharps);
}

void TNotationScore::setKeySignature(const TKeySignature &signature)
{
    // The type none is not produced here: a signature without accidentals is stored as 0 sharps or
    // 0 flats, and keySignatureValue() gives 0 for both.
    defaultKeySignature.count = signature.getAccidentals();
    defaultKeySignature.type = signature.getSharps() ? TNotationKeyCount::sharps
                                                     : TNotationKeyCount::flats;
}

// Flats count negative, so 3 flats give -3. Unlike keyAccidentalCount(), it does not check the
// range of the stored count.
int TNotationScore::keySignatureValue() const
{
    if (defaultKeySignature.type == TNotationKeyCount::none)
        return 0;
    return defaultKeySignature.type == TNotationKeyCount::flats ? -defaultKeySignature.count
                                                                : defaultKeySignature.count;
}

void TNotationScore::setKeySignatureValue(int value)
{
    static constexpr int mostAccidentals = 7;
    // A value out of range leaves the key as it was, without telling the caller;
    // setKeyAccidentalCount() reports the same case with false.
    if (value < -mostAccidentals || value > mostAccidentals)
        return;
    defaultKeySignature.count = qAbs(value);
    defaultKeySignature.type = value > 0   ? TNotationKeyCount::sharps
                               : value < 0 ? TNotationKeyCount::flats
                                           : TNotationKeyCount::none;
}

// Agrees with playableBarCount() in every case.
int TNotationScore::barCountWithoutPickup() const
{
    return barCount() >= 2 && anacrusisLength > 0 ? barCount() - 1 : barCount();
}

TKey TNotationScore::key() const { return TKey(keyTonality, keySignature()); }

void TNotationScore::setKey(const TKey &newKey)
{
    keyTonality = newKey.getKeyTonality();
    setKeySignature(newKey.getKeySignature());
}

TKey TNotationScore::chordKey() const
{
    if (!jazzKeyUse)
        return key();
    // The sign carries the kind of accidental: -2 becomes 2 flats, and 0 counts as sharps. The
    // tonality is still the score's own.
    return TKey(keyTonality, qAbs(jazzKeyValue), jazzKeyValue >= 0);
}

int TNotationScore::keyAccidentalCount() const
{
    const int n = defaultKeySignature.count;
    if (n < 1 || n > maxAccidentals)
        return 0;
    if (defaultKeySignature.type == TNotationKeyCount::sharps)
        return n;
    if (defaultKeySignature.type == TNotationKeyCount::flats)
        return -n;
    return 0;
}

bool TNotationScore::setKeyAccidentalCount(int n)
{
    if (n < -maxAccidentals || n > maxAccidentals)
        return false;
    defaultKeySignature.count = qAbs(n);
    defaultKeySignature.type = n == 0 ? TNotationKeyCount::none
                               : n > 0 ? TNotationKeyCount::sharps
                                       : TNotationKeyCount::flats;
    return true;
}

void TNotationScore::moveKeyToJazzKey()
{
    jazzKeyUse = true;
    // Read from the score's default key, which stays unchanged, so calling this twice gives the
    // same jazz key. The loop clears the measures too, as they carry keys of their own.
    jazzKeyValue = keyAccidentalCount();
    for (int i = 0; i < partCount(); ++i) {
        TNotationPart *p = part(i);
        p->keyCount = 0;
        p->keyType = TNotationKeyCount::sharps;
        for (int m = 0; m < p->measureCount(); ++m) {
            p->measureAt(m)->keyCount = 0;
            p->measureAt(m)->keyType = TNotationKeyCount::sharps;
        }
    }
}

// The argument is a mask, not a bit number, and may cover several options at once.
void TNotationScore::setEditOption(int bit, bool on)
{
    if (on)
        editOptions |= bit;
    else
        editOptions &= ~bit;
}

// Tells whether the setting changed, so a caller can skip its follow-up work otherwise.
bool TNotationScore::setAutoSize(bool on)
{
    if (autoSize == on)
        return false;
    autoSize = on;
    return true;
}

void TNotationScore::setZoom(int percent)
{
    // Choosing a zoom ends automatic shrinking, even when the percentage turns out the same and no
    // layout follows. Zero stands for the default zoom.
    autoShrink = false;
    const int next = percent == 0 ? defaultZoom : percent;
    if (next == zoom)
        return;
    zoom = next;
    relayout();
}

void TNotationScore::zoomIn()
{
    // The leading colons reach the free function; without them the name would find this member.
    setZoom(::zoomIn(zoom));
}

void TNotationScore::zoomOut()
{
    setZoom(::zoomOut(zoom));
}

void TNotationScore::snapZoom()
{
    setZoom(nearestZoomStep(zoom));
}

int TNotationScore::scaled(int v) const
{
    const int z = zoom == 0 ? defaultZoom : zoom;
    // Adding a half and taking the floor rounds halves upwards on both sides of zero: at half the
    // default zoom 3 becomes 2 and -3 becomes -1.
    return int(std::floor(double(v) * z / defaultZoom + 0.5));
}

int TNotationScore::unscaled(int v) const
{
    const int z = zoom == 0 ? defaultZoom : zoom;
    // Undoes scaled() only up to rounding: at half the default zoom 3 scales to 2, which comes
    // back as 4.
    return int(std::floor(double(v) * defaultZoom / z + 0.5));
}

bool TNotationScore::isBackgroundMarked() const
{
    // The mark has no flag of its own. It is the background colour itself, so another colour reads
    // as unmarked, and switching the mark off makes any colour transparent.
    return m_systems.backgroundColour == markColour;
}

void TNotationScore::setBackgroundMarked(bool on)
{
    const QColor next = on ? markColour : QColor(Qt::transparent);
    if (m_systems.backgroundColour == next)
        return;
    m_systems.backgroundColour = next;
    updateView();
}

QString TNotationScore::selectionText() const
{
    // Part 0, bar 1, tick 0 to part 0, bar 2, tick -1 reads as 0,1.0;0,2.-1.
    const TNotationSelectionRange &r = m_selection;
    return QStringLiteral("%1,%2.%3;%4,%5.%6")
        .arg(r.firstPart)
        .arg(r.firstBar)
        .arg(r.firstTick)
        .arg(r.lastPart)
        .arg(r.lastBar)
        .arg(r.lastTick);
}

void TNotationScore::setSelectionRange(int firstPart, int firstBarIndex, int firstTick,
                                       int lastPart, int lastBarIndex, int lastTick)
{
    // Stored as given; isSelectionValid() does the checking.
    m_selection = {firstPart, firstBarIndex, firstTick, lastPart, lastBarIndex, lastTick};
    updateView();
}

void TNotationScore::setSelectionRange(const TNotationSelectionRange &range)
{
    m_selection = range;
    updateView();
}

void TNotationScore::clearSelection()
{
    m_selection.clear();
    updateView();
}

bool TNotationScore::isSelectionValid() const
{
    const TNotationSelectionRange &r = m_selection;
    const auto validPart = [this](int p) { return p >= 0 && p < partCount(); };
    const auto validBar = [this](int b) { return b >= 0 && b < barCount(); };
    // Indexes are checked first, because the tick tests below fetch the bars by them.
    if (!validPart(r.firstPart) || !validPart(r.lastPart) || !validBar(r.firstBar)
        || !validBar(r.lastBar))
        return false;
    if (r.firstTick < 0 || r.firstTick >= barAt(r.firstBar)->length)
        return false;
    // Here -1 is allowed as well, and within a single bar it passes whatever the first tick is.
    // Other ticks run from 0 to one below the bar's length.
    if (r.lastTick < -1 || r.lastTick >= barAt(r.lastBar)->length)
        return false;
    // Parts are compared first, then bars, then ticks, and a later pair counts only when the
    // earlier ones are equal.
    if (r.firstPart != r.lastPart)
        return r.firstPart < r.lastPart;
    if (r.firstBar != r.lastBar)
        return r.firstBar < r.lastBar;
    return r.lastTick == -1 || r.lastTick >= r.firstTick;
}

void TNotationScore::setViewMargin(int margin)
{
    viewMargin = margin;
    relayout();
}

void TNotationScore::scrollTo(int, int) {}

void TNotationScore::setEventMinimumWidth(int width, bool left, bool right, int partIndex,
                                          int voiceIndex)
{
    if (partIndex < 0 || partIndex >= partCount())
        return;
    // Reaches the events through the systems, so bars that layout has not yet placed in one are
    // missed. The new widths take effect at the next layout, which is not started here.
    for (int s = 0; s < systemCount(); ++s) {
        TNotationSystem *line = system(s);
        for (int b = 0; b < line->barCount(); ++b) {
            TNotationBar *column = line->bar(b);
            if (partIndex >= column->measureCount())
                continue;
            TNotationVoice *voice = column->measure(partIndex)->voiceAt(voiceIndex);
            if (!voice)
                continue;
            for (int e = 0; e < voice->eventCount(); ++e) {
                if (left)
                    voice->event(e)->minWidthLeft = width;
                if (right)
                    voice->event(e)->minWidthRight = width;
            }
        }
    }
}

TNotationSystem *TNotationScore::system(int i) const
{
    return static_cast<TNotationSystem *>(m_systems.at(i));
}

int TNotationScore::scaledContentHeight() const
{
    // The margin is in view pixels and is added unscaled on both sides: 100 scaled pixels with a
    // margin of 10 make 122.
    return scaled(m_systems.height()) + 2 * viewMargin + 2;
}

int TNotationScore::scaledContentWidth() const
{
    int w = contentWidth;
    if (justified == TNotationJustification::Multi) {
        int widest = 0;
        for (int s = 0; s < systemCount(); ++s)
            widest = qMax(widest, system(s)->position.x + system(s)->bounds.right);
        // The viewport is in view pixels, so it is unscaled before being compared with the systems
        // and scaled back with the result. The content is thus at least about as wide as the view.
        w = qMax(unscaled(viewportWidth), widest);
    }
    return scaled(w) + 2 * viewMargin + 6;
}

int TNotationScore::scaledSystemTop(int i) const
{
    if (systemCount() == 0)
        return 0;
    // A negative index means the last system.
    return scaled(system(i < 0 ? systemCount() - 1 : i)->systemTop());
}

int TNotationScore::scaledSystemBottom(int i) const
{
    if (systemCount() == 0)
        return 0;
    return scaled(system(i < 0 ? systemCount() - 1 : i)->systemBottom());
}

void TNotationScore::setTapSpacing(int shortestNoteTicks, int ticksPerBar)
{
    // Gives 24 units to each shortest note in a bar: 96 ticks with a shortest note of 12 give 8 *
    // 24 = 192. The division is done in floats to keep fractions: 96 by 64 gives 36, where whole
    // numbers would give 24. A shortest note of 0 sets the unit to 0, as reset() does, and avoids
    // dividing by zero.
    timeSpacingUnit = shortestNoteTicks == 0
        ? 0
        : int(float(ticksPerBar) / float(shortestNoteTicks) * 6 * 4);
}
