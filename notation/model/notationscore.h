#ifndef NOTATION_MODEL_NOTATIONSCORE_H
#define NOTATION_MODEL_NOTATIONSCORE_H

#include "notation/geometry/notationnames.h"
#include "notation/model/notationanswerranges.h"
#include "notation/model/notationpartlist.h"
#include "notation/model/notationscorehover.h"
#include "notation/model/notationselectionrange.h"
#include "notation/model/notationsymbollist.h"
#include "sound/midi/playpositionreceiver.h"
#include "theory/generators/harmony/harlabeloptions.h"
#include "theory/key.h"
#include "theory/tapenums.h"
#include "theory/tapitem.h"
#include "theory/timesig.h"
#include "theory/tonality.h"

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class TMidiPlayScore;
class TNotationBar;
class TNotationBarChord;
class TNotationMouse;
class TNotationPrompt;
class TNotationSelections;
class TNotationSystem;
class TSMF;

// The score's default key signature: an accidental count (0 to 7) and its
// type (0 sharps, 1 flats, 2 none).
struct TNotationKeyCount
{
    static constexpr int sharps = 0;
    static constexpr int flats = 1;
    static constexpr int none = 2;

    int count = 0;
    int type = none;
};

// One beat of a score for a choice of positions: the bar (the pickup is
// bar 0), the beats of that bar and the beat, from 1.
struct TNotationBeat
{
    int bar = 0;
    int beats = 0;
    int beat = 0;
};

// The root of the notation model: the score that every place showing,
// playing or editing music holds. The notation widget is at once a score and
// overrides its window hooks; bare scores load, extract, compare and play
// music without a view.
class TNotationScore : public IPlayPositionReceiver
{
    Q_DECLARE_TR_FUNCTIONS(TNotationScore)
    Q_DISABLE_COPY(TNotationScore)

public:
    // Edit option bits of editOptions.
    enum EditOption : int {
        eoCheckBarLength = 1,
        eoFillEmptyWithRests = 2,
        eoAllowTupletsDotted = 4,
        eoAllowTupletsMixed = 8,
        eoAllowDelete = 16,
        eoChordBaseNotes = 32,
        eoSplitSubsequent = 64,
        eoChordSingleNote = 128
    };
    static constexpr int defaultEditOptions = eoCheckBarLength | eoFillEmptyWithRests
                                              | eoAllowTupletsMixed;
    static constexpr int defaultZoom = 100;
    static constexpr int defaultTempo = 90;
    static constexpr int defaultMargin = 10;
    static constexpr int defaultMinimumExtent = 40;
    static constexpr int defaultViewMargin = 10;

    // playbackReceiver: told the play position while the score plays.
    explicit TNotationScore(QObject *playbackReceiver = nullptr);
    ~TNotationScore() override;

    // Lifecycle.
    // Removes the content: highlights, selection, hover, bars and parts.
    virtual void clear();
    // clear, then every setting back to its default.
    virtual void reset();
    // The settings of other, and with withContent copies of its parts
    // (editable ones only with editableOnly) and bars.
    void assign(const TNotationScore &other, bool copyEditable, bool editableOnly,
                bool withContent);
    // A new score without a playback receiver; the caller owns it.
    TNotationScore *clone(bool copyEditable, bool editableOnly, bool withContent) const;
    void relayout();

    // ---- Loading (notationscoreio.cpp) ----
    // TNotationTree reads and writes the notation document tree,
    // TNotationDocument its formats, bytes and files.

    // The top element of the notation document.
    static inline const QLatin1String documentElement{"notation"};
    // The end of every load, the MusicXML reader's too: bars and measures
    // in step, the defaults taken from the first bar and part, the
    // anacrusis found; then the layout. Empty, else why the document holds
    // more than a score may (nothing is then padded).
    QString finishLoad();

    // The insertion cursor of editing, owned by the score.
    TNotationPrompt *prompt() const { return m_prompt.get(); }

    // Switches the symbol's highlight: in the highlight colour itself when
    // foreground, else over a background of it; the highlight list follows.
    virtual void toggleHighlight(TNotationSymbol *symbol, bool foreground);
    // ---- Mouse modes and editing (notationscoremouse.cpp) ----
    // The modes are TNotationMouse's. The view passes scaled (view) pixels;
    // everything after mouseMoved works in unscaled score coordinates.

    // The prompt shows while notes are edited (modes from EditingNotes on);
    // the hover runs again at the last mouse position.
    virtual void setMouseMode(TNotationMouseMode mode, bool flag);
    virtual void mouseMoved(int x, int y);
    // The click of the current mouse mode, then the hover again at the last
    // position so that the prompt follows the edit.
    virtual void mouseClick();
    // A move to (x, y), then a click.
    void mouseRelease(int x, int y);
    // Selection and prompt cleared; the last position forgotten.
    void mouseLeave();
    // The hover record back to its initial values for a hit test at (x, y),
    // unscaled; returns the system count. A view adds its grid extent.
    virtual int resetHover(int x, int y);
    // The hover again at the last known position.
    void refreshMousePosition();
    // Resets the hover record to its initial values.
    void clearHover();
    // A duration code of 1 or more, or a tool cursor (see TNotationPrompt).
    virtual void setPromptDuration(int duration, int dots);

    // Parts.
    int partCount() const { return m_parts.count(); }
    TNotationPart *part(int i) const { return m_parts.part(i); }
    TNotationPart *lastPart() const { return m_parts.part(m_parts.count() - 1); }
    // A part with the score's defaults; appended for a negative index.
    TNotationPart *addPart(int index);
    void appendPart(TNotationPart *added);
    void deletePart(int i);
    TNotationPart *takePart(int i);
    void movePart(int from, int to);
    QStringList partNames() const;
    // The lowest channel 1 to 15 but 10 that no part uses; 0 when none.
    int firstFreeChannel() const;
    int editablePartCount() const;
    int firstEditablePart() const;
    void setAllPartsEditable(bool on);
    void prepareParts();
    void preparePart(TNotationPart *part);
    TNotationPartList &parts() { return m_parts; }
    const TNotationPartList &parts() const { return m_parts; }
    void setPartTaps(int part, const QList<TTapItem> &taps);
    void hideStaffLines();

    // Bars: the columns across the parts.
    int barCount() const { return m_bars.count(); }
    // Whether the first bar is an anacrusis (pick-up) bar.
    bool hasAnacrusis() const { return anacrusisLength > 0; }
    // Without the pick-up bar, when there is one beside other bars.
    int barCountWithoutPickup() const;
    TNotationBar *barAt(int i) const;
    const TNotationSymbolList &bars() const { return m_bars; }
    // At the bar count, a copy of the last bar (or a new bar) is appended.
    TNotationBar *bar(int i);
    TNotationBar *firstBar();
    TNotationBar *lastBar() const;
    void appendBar(TNotationBar *added);
    // A bar with the score's defaults; inside the bars every part gets a
    // measure at index, appended bars get theirs at the next layout.
    TNotationBar *insertBar(int index);
    TNotationBar *takeBar(int i);
    void deleteBar(int i);
    void joinBars(int i);
    void splitBar(int i, int tick);
    void appendBarEdit();
    void removeLastBarEdit();
    // Applies bar settings the caller has stored.
    void applyBarSettings(int barCount, int previousAnacrusis);
    // Cuts the score down to bars firstBar..lastBar (from 1, the pickup
    // being 0) and beats firstBeat..lastBeat of the outer bars.
    void extractBars(int firstBar, int lastBar, int firstBeat, int lastBeat);
    // Shortens the first (fromStart) or last bar to beats; false for a
    // beat count outside the bar or a refused rest.
    bool cutBar(int beats, bool fromStart);
    QStringList barNames() const;
    void beatList(QVector<TNotationBeat> &beats) const;
    int playableBarCount() const;
    // Every bar refers to the measures of its index, in part order.
    void linkMeasuresToBars();
    void appendAnswerRange(int part, int bar, int from, int to);

    // Key and view settings.
    TKeySignature keySignature() const;
    void setKeySignature(const TKeySignature &signature);
    // Signed counts: sharps above 0, flats below, 0 none; a count outside
    // -7..7 changes nothing.
    int keySignatureValue() const;
    void setKeySignatureValue(int value);
    TKey key() const;
    void setKey(const TKey &newKey);
    // The key jazz chord symbols are spelled in.
    TKey chordKey() const;
    int keyAccidentalCount() const;
    bool setKeyAccidentalCount(int n);
    void moveKeyToJazzKey();
    bool editOption(int bit) const { return (editOptions & bit) != 0; }
    void setEditOption(int bit, bool on);
    bool isModified() const { return modified; }
    virtual void setModified(bool on) { modified = on; }
    bool isAutoSize() const { return autoSize; }
    bool setAutoSize(bool on);
    void setZoom(int percent);
    void zoomIn();
    void zoomOut();
    // Sets the zoom to the nearest standard step (100 from outside the
    // steps) as setZoom does.
    void snapZoom();
    int scaled(int v) const;
    int unscaled(int v) const;
    int userTag() const { return m_userTag; }
    void setUserTag(int tag) { m_userTag = tag; }
    bool isBackgroundMarked() const;
    void setBackgroundMarked(bool on);
    QString selectionText() const;
    void setSelectionRange(int firstPart, int firstBar, int firstTick, int lastPart, int lastBar,
                           int lastTick);
    void clearSelection();
    bool isSelectionValid() const;
    void setSelectionRange(const TNotationSelectionRange &range);
    const TNotationSelectionRange &selectionRange() const { return m_selection; }

    // Layout: TNotationScoreLayout lays out, TNotationScorePainter draws;
    // the results stay here.
    // Lays the score out; height and width are the scaled size.
    virtual void layout(int &height, int &width);
    // Every part has a measure for every bar, and the bars refer to them.
    void syncBarsAndMeasures();
    int scaledContentHeight() const;
    int scaledContentWidth() const;
    int systemCount() const { return m_systems.count(); }
    const TNotationSymbolList &systems() const { return m_systems; }
    // Owns TNotationSystems; the layout fills it.
    TNotationSymbolList &systems() { return m_systems; }
    TNotationSystem *system(int i) const;
    // i = -1: the last system; 0 without systems.
    int scaledSystemTop(int i) const;
    int scaledSystemBottom(int i) const;
    // Spaces the bars by time, for drawn taps: a bar is at least 24 units
    // for each shortest note it holds; a shortest length of 0 ends it.
    void setTapSpacing(int shortestNoteTicks, int ticksPerBar);

    // Window hooks; a bare score's versions suffice without a view.
    virtual void updateView() {}
    virtual double devicePixelRatio() const { return 1.0; }
    virtual void layoutDone() {}
    virtual void setViewMargin(int margin);
    virtual void clearPromptSelection() {}
    virtual void scrollTo(int x, int y);
    virtual void setEventMinimumWidth(int width, bool left, bool right, int part, int voice);
    // Shown while a MusicXML file of bytes (compressed: an archive) loads
    // into the score, until the object returned goes; a bare score shows
    // none.
    virtual std::unique_ptr<QObject> loadingProgress(qint64, bool) { return nullptr; }

    // ---- Playback (notationscoretracks.cpp) ----
    // TNotationScorePlayback plays. The player counts 1024 ticks to the
    // whole note, the score 9600; positions are reckoned in 64 bits.

    // Every part (part < 0) or only that part, as tracks from 1, in the
    // score's header; the play parts are finalised.
    void toMusicTracks(TMidiPlayScore &out, int part) const;
    // Emptied, then pickup, key, tempo and time signature of the score.
    void fillPlaybackHeader(TMidiPlayScore &out) const;
    // TNotationScorePlayback's play, playPart and playBar.
    bool play();
    void playPart(int i);
    void playBar(int bar);
    // The music is played from elsewhere but shown here from offset on.
    void setPlaybackRange(int firstPart, int lastPart, int offset);
    // The player's position (1024 to the whole note; below 0: none).
    void PlayPositionChanged(int position) override;
    // Bars from 1, or 0 for a pickup bar; false outside the bars.
    bool playPositionToBeat(int position, int &bar, int &beat, int &tick) const;
    // Ticks from the score's start to the bar's start.
    qint64 barsStartTick(int bar) const;
    // The player's side; a view or a test may replace it.
    // Stops the player and readies it for a new file.
    virtual void preparePlayer();
    // Hands the file to the player, its clicks played withClicks.
    virtual void handOverPlayback(const TSMF &file, bool withClicks);

    // ---- Bar chords (notationscorechords.cpp) ----

    // Removes the hidden kinds; keepFirst keeps the first chord of the kind
    // firstIsJazz names.
    virtual void setBarChordRows(bool showJazz, bool showFigured, bool keepFirst,
                                 bool firstIsJazz);
    void showBarChordRows(bool showJazz, bool showFigured);
    // Without a chord kept the margin on that side is set back.
    void removeBarChords(bool jazz, bool keepFirst);
    int barChordCount(bool jazz) const;
    // The chords of one kind in one row, bar by bar in time order, each
    // given its bar index.
    void listChordSymbols(int row, bool jazz, QList<TNotationBarChord *> &out) const;
    // Every frame shows whether it is that chord; the chord or null.
    TNotationBarChord *selectBarChord(int bar, int offset, bool jazz);
    // The chord under the mouse in row 0 (drill modes): selected when its
    // frame is available; null without a hovered event column.
    virtual TNotationBarChord *selectFiguredChord();
    virtual TNotationBarChord *selectJazzChord();
    // The same in the editing modes, made when missing.
    virtual TNotationBarChord *editFiguredChord();
    virtual TNotationBarChord *editJazzChord();
    // The view makes the chord's frame; a bare score has none.
    virtual void barChordCreated(TNotationBarChord *) {}
    virtual void createBarChordWidgets() {}
    void addBarChord(int bar, TNotationBarChord *chord);
    // The texts from the chord catalogues in the chord key; a chord number
    // no catalogue knows gives an empty text.
    void updateBarChordTexts();
    // The chords of one kind become answer positions (the first one given
    // unless allAnswers); with sizeFrames their frames share one width.
    void prepareAnswerChords(bool sizeFrames, bool jazz, bool allAnswers,
                             QList<TNotationBarChord *> &chords);

    // ---- Part sets and highlighting (notationscoreparts.cpp) ----

    // Un-highlights every highlighted symbol, the last first.
    void clearHighlights();
    // Each sets the parts listed by index and true; the view routes them to
    // its part buttons. The flag of setEditableParts is the view's.
    virtual bool setEditableParts(const QVector<int> &parts, bool editableOnly);
    virtual bool setPercussionParts(const QVector<int> &parts);
    virtual bool setPlayableParts(const QVector<int> &parts);
    // Appends every part index not listed to removed; deletes nothing.
    virtual bool setViewedParts(const QVector<int> &parts, QVector<int> &removed);
    // Sticky editability: a part that is off is greyed and its name with it.
    void setPartEditable(int i, bool on);
    // Why the view list does not fit the score (a part it lacks, or no part
    // at all); empty when it fits or there is none.
    QString viewListProblem(const TNotationSelections &selections) const;

    // Settings stored in the notation document.
    TNotationMouseMode mouseMode = TNotationMouseMode::Nothing;
    TNotationMouseMode storedMouseMode = TNotationMouseMode::Nothing;
    bool anacrusisCompensating = false;
    int anacrusisLength = 0;
    int extractStartOffset = 0;
    int zoom = defaultZoom;
    bool barRestsDraw = true;
    bool bracesDraw = true;
    bool clefDraw = true;
    bool keySigDraw = true;
    bool partNamesDraw = true;
    bool systemLineDraw = true;
    bool timeSigDraw = true;
    bool addPureBeats = false;
    bool equaliseLastSystem = true;
    bool barLineTypesAuto = true;
    int editOptions = defaultEditOptions;
    QColor highlightColour = Qt::red;
    TNotationKeyCount defaultKeySignature;
    TTonalityClass::Type keyTonality = TTonalityClass::tonMajor;
    bool jazzKeyUse = false;
    int jazzKeyValue = 0;
    TNotationJustification justified = TNotationJustification::SingleNone;
    int playMode = pmPart;
    int playCountIn = 0;
    bool playMetronome = false;
    int playTempo = defaultTempo;
    bool promptFollowsDurations = false;
    bool showAllAccidentals = false;
    bool snapToEvents = true;
    bool spaceLastEvent = false;
    int measureMarginBottom = defaultMargin;
    int measureMarginTop = defaultMargin;
    int measureMinimumAbove = defaultMinimumExtent;
    int measureMinimumBelow = defaultMinimumExtent;
    int systemMarginBottom = defaultMargin;
    int systemMarginTop = defaultMargin;
    TNotationVAlign systemsValign = TNotationVAlign::Middle;
    QString description;

    // Settings not stored in the document.
    TClefTypeClass::Type defaultClef = TClefTypeClass::ctTreble;
    int defaultClefShift = 0;
    QString defaultBeamGrouping;
    QString defaultBeatGrouping;
    int defaultTimeSignature = TTimeSigClass::ts44;
    TNotationBarLineType defaultBarLineType = TNotationBarLineType::Single;
    bool autoShrink = false;
    bool autoSize = false;
    bool modified = false;
    int viewMargin = defaultViewMargin;
    int viewportWidth = 0;
    int viewportHeight = 0;
    int baseZoom = defaultZoom;
    int extraIndent = 0;
    bool eventLayoutFlag = false;
    bool proportionalSpread = true;
    int timeSpacingUnit = 0;
    int markerX = 0;
    int markerY = 0;
    QColor markerColour = Qt::green;
    int markerHalfSize = 8;
    int markerPenWidth = 3;
    TNotationPart *beamReferencePart = nullptr;
    int playPositionScale = 1;
    bool playDefaultPrograms = false;
    bool playFileTempo = true;
    bool showPlayPosition = true;
    int stickyPlayMode = 0;
    int selectionStyle = 1;
    bool stickyEventsOnly = false;
    THar_LabelOptions chordNameOptions;
    QMap<int, QString> jazzSymbolMap;
    int jazzChordRows = 0;
    int figuredChordRows = 0;
    bool keepFirstChord = false;
    bool firstChordIsJazz = false;
    // Counts of tap results by kind, shown by the view.
    QVector<int> tapCounts = QVector<int>(TTapEnums::NUM_TAP_RESULT, 0);

    // Runtime state.
    bool laidOut = false;
    int playFirstPart = 0;
    int playLastPart = 0;
    int playOffset = 0;
    // Ticks from the start of the score; -1: none.
    int playPosition = -1;
    int contentWidth = 0;
    int firstSystemIndent = 0;
    int otherSystemIndent = 0;
    int spacingUnit = 0;
    TNotationScoreHover hover;
    // One symbol level (TNotationPlayMode) or 0.
    int selectionLevel = 0;

    // The highlighted symbols, owned by their parents.
    TNotationSymbolRefList highlights;
    TNotationAnswerRanges answerRanges;

protected:
    QObject *playbackReceiver() const { return m_playbackReceiver; }

private:
    QPointer<QObject> m_playbackReceiver;
    std::unique_ptr<TNotationPrompt> m_prompt;
    std::unique_ptr<TNotationMouse> m_mouse;
    // Owns TNotationBars.
    TNotationSymbolList m_bars;
    TNotationPartList m_parts;
    // Owns TNotationSystems.
    TNotationSymbolList m_systems;
    TNotationSelectionRange m_selection;
    int m_userTag = 0;
};

#endif // NOTATION_MODEL_NOTATIONSCORE_H
