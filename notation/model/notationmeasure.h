#ifndef NOTATION_MODEL_NOTATIONMEASURE_H
#define NOTATION_MODEL_NOTATIONMEASURE_H

#include "notation/model/notationclef.h"
#include "notation/model/notationeventdivisionlist.h"
#include "notation/model/notationkeysig.h"
#include "notation/model/notationlabels.h"
#include "notation/model/notationrepeat.h"
#include "notation/model/notationtimesig.h"
#include "notation/model/notationvoice.h"
#include "theory/keysignature.h"
#include "theory/notes/midiplaynote.h"

#include <QCoreApplication>
#include <QList>
#include <QVector>

class INotationReader;
class INotationWriter;
class TMidiPlayPart;
class TNotationBar;
class TNotationPart;
class TNotationScore;
class TNotationSpacingList;
struct TNotationAnswerRanges;
struct TNotationHighlightCompare;
struct TNotationHover;

// One bar of one part. It owns the voices with the bar's events, the
// symbols that open and close the bar, its event divisions and its labels,
// and holds the bar's own settings. Its children are the symbols its layout
// arranged, which it does not own.
class TNotationMeasure : public TNotationSymbolRefList
{
    Q_DECLARE_TR_FUNCTIONS(TNotationMeasure)

public:
    // The highlight modes of a selection (see applyHighlight).
    enum HighlightMode { GreyUnselected = 0, MarkUnselected = 1, ColourWhole = 2,
                         MarkSelected = 3 };
    static constexpr int stemDirectionCount = 4;

    TNotationMeasure();
    TNotationMeasure(const TNotationMeasure &) = delete;
    TNotationMeasure &operator=(const TNotationMeasure &) = delete;

    // Laid out by TNotationMeasureLayout, drawn by TNotationMeasurePainter.
    TNotationEventDivision *eventDivisionAt(int time) { return eventDivisions.divisionAt(time); }
    void setDivisionsBarX(int x) { eventDivisions.setBarX(x); }
    int staffTop() const;
    int staffBottom() const;
    bool isSingleLine() const { return staffLines == 1; }

    // Copies (notationmeasure.cpp).
    TNotationMeasure *clone(bool copyVoices, bool tupletAuto, bool beamAuto) const;
    TNotationMeasure *duplicate(bool option, bool tupletAuto) const;

    // Voices.
    int voiceCount() const { return voices.count(); }
    TNotationVoice *voiceAt(int v) const;
    void addVoice(TNotationVoice *added) { voices.append(added); }
    void clearVoices() { voices.clear(); }
    // Creates the voices up to v first.
    TNotationVoice *voice(int v);
    void setVoiceStemDirection(int v, int direction);
    QColor eventColour(int i) const;
    void setEventColour(int i, const QColor &colour);
    int usedLength() const;
    int shortestEventLength() const;
    // Any voice for v < 0.
    bool hasEvents(int v) const;
    void clearRestOnlyVoices();
    void clearIfOnlyBarRests();
    bool mergeSharedRests();
    void fillVoiceWithBarRests(int v, const TNotationVoice *source);
    // Fills the voice with rests for the whole bar: an irregular bar's
    // length in rests of its beat, else its beats in the beat grouping.
    void fillWithBarRests(TNotationVoice &target) const;
    void insertVoiceEvents(const TNotationVoice &source, int v, bool option);
    void mergeVoiceInto(int from, int to, bool option);
    void moveEventsTo(TNotationMeasure &other, bool regroup);
    void makePercussive();
    void linkTiesToNext(TNotationMeasure &next, int systemBreakX);
    void setEventsEditable(bool flag);
    void setVoiceEditable(int v, bool flag, bool firstOnly);
    // Rebuilds the voices (all, or those mixing editable and fixed events)
    // from rests with their events placed back, the editable ones only
    // withEditable; false when an event did not fit.
    bool normaliseVoices(bool all, bool withEditable);

    // Time signature and key.
    void copyTimeSignature(const TNotationBar &bar);
    int measureLength() const;
    int beatCount() const;
    int beatType() const;
    int beatTicks() const;
    int effectiveTimeSig(int fallback) const;
    QString beamGroupingText() const;
    QString beatGroupingText() const;
    TKeySignature keySignature() const;
    void setKeySignature(const TKeySignature &key);
    bool keyHasNoFlats() const { return keyCount == 0 || keyType != TNotationKeySig::Flats; }

    TNotationLabel *addLabel(const QString &text, int group);
    bool compareDivisionHighlights(const TNotationMeasure &other,
                                   TNotationHighlightCompare &compare) const;

    // Music strings (notationmeasuremusic.cpp).
    int setVoiceFromMusicEvents(const QList<TMidiPlayNote> &notes, int first, int last, int v,
                                int stemDirection);
    void setVoiceFromMusicEventsOverRests(int v, const QList<TMidiPlayNote> &notes);
    void appendVoiceMusicEvents(QList<TMidiPlayNote> &list, int v) const;
    void voiceMusicEvents(QList<TMidiPlayNote> &list, int v) const;
    QString voiceMusicString(int v) const;
    void appendMeasureTracks(QList<TMidiPlayPart> &tracks, const TNotationPart &part,
                             int trackNumber) const;
    void toMeasureTracks(QList<TMidiPlayPart> &tracks, const TNotationPart &part,
                         int trackNumber) const;

    // Hit testing and selection (notationmeasureedit.cpp); the entry at the
    // prompt is TNotationMeasurePrompt's.
    void hitTest(int x, int y, TNotationHover &hover);
    bool hasHighlight() const { return highlighted || !selectedDivisions.isEmpty(); }
    bool hasSelection() const { return !selectedDivisions.isEmpty(); }
    int divisionSelected(int time, bool &selected) const;
    void setHighlightMode(bool whole, int mode);
    void applyHighlight(int mode);
    bool selectRange(int from, int to, bool select, int mode);
    int makeRangeEditable(int from, int to, int &largestCount, bool lockNotes, bool &ok);
    void collectSelectionRanges(int part, int bar, TNotationAnswerRanges &ranges,
                                int mode) const;

    // The "measure" element (notationmeasureio.cpp).
    void write(INotationWriter *writer, int index, bool voiceFlag,
               const TNotationScore *score) const;
    QString read(INotationReader *reader, TNotationScore *score);
    QString readAttributes(INotationReader *reader);
    // The next voice, refused past the measure's bounds of voices and of
    // the events read since eventsBefore.
    QString readVoice(INotationReader *reader, int eventsBefore);

    TNotationClef clef;
    TNotationEventDivisionList eventDivisions;
    TNotationKeySig keySig;
    TNotationRepeat leftRepeat;
    TNotationRepeat rightRepeat;
    TNotationTimeSig timeSig;
    // Owns TNotationVoices.
    TNotationSymbolList voices;

    bool columnsLaidOut = true;
    int highlightMode = MarkSelected;
    // Sorted indices of event divisions.
    QVector<int> selectedDivisions;
    int fixedTop = 0;
    int fixedBottom = 0;
    QColor barLineColour = Qt::black;
    bool wrong = false;
    QColor wrongColour;
    // Empty or "S" for the time signature's default.
    QString beamGrouping;
    QString beatGrouping;
    bool clefCopyPrev = true;
    int clefShift = 0;
    TClefTypeClass::Type clefType = TClefTypeClass::ctTreble;
    QColor divisionColour = Qt::black;
    QList<QColor> eventColours;
    int irregularLength = 0;
    bool keyCopyPrev = true;
    int keyCount = 0;
    // TNotationKeySig::Kind.
    int keyType = TNotationKeySig::Free;
    TNotationLabels labelsAbove;
    TNotationLabels labelsBelow;
    int extraBottomMargin = 0;
    int extraTopMargin = 0;
    int minimumAbove = 0;
    int minimumBelow = 0;
    int partGroup = 0;
    bool repeatLeft = false;
    bool repeatRight = false;
    bool spacingCopy = true;
    int staffLines = 5;
    int width = 0;
    bool timeSigCopyBar = true;
    int timeSigType = TTimeSigClass::ts44;
    int stemDirections[stemDirectionCount] = {0, 0, 0, 0};
    bool barRestDrawn = false;
    int barRestX = 0;
    bool drawClef = true;
    bool drawKey = true;
    bool hasTapsBelow = false;
    bool tiesContinue = false;
    bool drawTimeSig = false;

private:
    void copySettingsFrom(const TNotationMeasure &source);
    QString readAttribute(const QString &name, const QString &value, QString &timeSigType,
                          int &meterCount, int &meterUnit, int &count, bool &sharps);
    QString readLabels(INotationReader *reader);
    QString readLabel(INotationReader *reader, TNotationLabel &label);
    void writeLabels(INotationWriter *writer, const TNotationLabels &group) const;
    int divisionIndexOf(int time) const;
};

#endif // NOTATION_MODEL_NOTATIONMEASURE_H
