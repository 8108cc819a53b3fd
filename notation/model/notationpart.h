#ifndef NOTATION_MODEL_NOTATIONPART_H
#define NOTATION_MODEL_NOTATIONPART_H

#include "notation/model/notationsymbollist.h"
#include "theory/catalogues/solfegesyllables.h"
#include "theory/cleftype.h"
#include "theory/keysignature.h"
#include "theory/notes/midiplaynote.h"
#include "theory/tapitem.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

class INotationReader;
class INotationWriter;
class TMidiPlayPart;
class TNotationMeasure;
class TNotationScore;
struct TNotationCompare;
struct TNotationHighlightCompare;

// One instrument line of a score: its measures, one per bar, owned, and
// what belongs to the line as a whole. Its clef, key, staff lines, stem
// directions, event colours and part group are the defaults every new
// measure starts from.
class TNotationPart : public TNotationSymbolList
{
    Q_DECLARE_TR_FUNCTIONS(TNotationPart)

public:
    static constexpr int labelButtonCount = 3;
    static constexpr int stemDirectionCount = 4;
    static constexpr int defaultInstrument = 33;
    static constexpr int defaultKeyRange = 35;

    TNotationPart() = default;
    TNotationPart(const TNotationPart &) = delete;
    TNotationPart &operator=(const TNotationPart &) = delete;
    // Hides the label buttons and lets them go later.
    ~TNotationPart() override;

    // The name label.
    void layout(bool children) override;

    void assign(const TNotationPart &source, bool copyMeasures, bool copyEditable,
                bool copyVoices);
    TNotationPart *clone(bool copyMeasures, bool copyEditable, bool copyVoices) const;

    // Measures.
    int measureCount() const { return count(); }
    TNotationMeasure *measureAt(int i) const;
    // One past the end appends a measure.
    TNotationMeasure *measure(int i);
    // Starts from the part's defaults; appended for a negative or too
    // large index.
    TNotationMeasure *insertMeasure(int index);
    void addMeasure(TNotationMeasure *added);
    void deleteMeasure(int i) { removeAt(i); }
    TNotationMeasure *takeMeasure(int i);
    void duplicateMeasure(int i, bool option);
    void joinMeasureWithPrevious(int i);

    // Clef, key and staff.
    void setClefType(TClefTypeClass::Type type);
    void setClef(TClefTypeClass::Type type, int shift, int m);
    void makePercussion();
    TKeySignature keySignature() const;
    void setKeySignature(const TKeySignature &key);
    int keySignatureNumber() const;
    // False outside -7..7.
    bool setKeySignatureNumber(int n);
    void setMeasureKeySignature(const TKeySignature &key, int m);
    void setStaffLines(int lines, int m);
    bool isSingleLine() const { return staffLines == 1; }
    void setVoiceStemDirection(int v, int direction);
    QColor voiceColour(int i) const;
    void setVoiceColour(int i, const QColor &colour);

    // Over all measures.
    void clearRestOnlyVoices();
    bool firstHighlightedMeasure(int &index) const;
    void setEventsEditable(bool flag);
    void setVoiceEditable(int v, bool flag, bool firstOnly);
    void setHighlightMode(bool whole, int mode);
    void normaliseMeasureVoices();
    void buildDivisions(bool addBeatDivisions, bool accidentalOption, bool thirdFlag);
    int maxVoiceCount() const;
    // The part's name, or without one its number counted from 1 (index
    // is the part's place in its score).
    QString displayName(int index) const;
    QString labelText(int index) const;
    int labelButtonsWidth() const;
    void completeInstrument();
    void setRhythmTemplate(int timeSig, const QString &beamGroupingText);
    QString beamGroupingFromBeams() const;

    // Comparison of this answer part with the expected one.
    bool compareVoice(TNotationPart *expected, int v, TNotationCompare &compare);
    bool compareVoiceHighlights(const TNotationPart &other, int v,
                                TNotationHighlightCompare &compare) const;
    bool compareDivisionHighlights(const TNotationPart &other,
                                   TNotationHighlightCompare &compare) const;

    // Music strings and tracks (notationpartmusic.cpp).
    int fillVoiceFromMusicEvents(const QList<TMidiPlayNote> &notes, int first, int last,
                                 TNotationScore *score, int timeSig, int v, int stemDirection,
                                 bool replace, const QString &beamGroupingText,
                                 const QString &beatGroupingText, bool copyBar);
    void setVoiceFromMusicEvents(const QList<TMidiPlayNote> &notes, TNotationScore *score, int v,
                                 int stemDirection, bool replace);
    void setVoiceFromMusicEventsInTime(const QList<TMidiPlayNote> &notes, int timeSig, int v,
                                       int stemDirection, bool replace);
    void setVoiceMusicString(const QString &text, TNotationScore *score, int v, int stemDirection,
                             bool replace);
    void voiceMusicEvents(QList<TMidiPlayNote> &list, int v) const;
    QString voiceMusicString(int v) const;
    void applyPlaybackSettings(TMidiPlayPart &track, int trackNumber) const;
    void addPlaybackParts(QList<TMidiPlayPart> &tracks, int trackNumber) const;
    void toMusicTracks(QList<TMidiPlayPart> &tracks) const;

    // The "part" element (notationpartio.cpp).
    void write(INotationWriter *writer, const TNotationScore *score) const;
    QString read(INotationReader *reader, TNotationScore *score);
    QString readAttributes(INotationReader *reader);

    TNotationText nameLabel;
    bool clefDraw = true;
    bool editable = false;
    bool hasBrace = false;
    int instrumentNumber = defaultInstrument;
    int instrumentKeyRange = defaultKeyRange;
    bool keySigDraw = true;
    int playChannel = 1;
    int channelVolume = -1;
    int playProgram = 1;
    int partGroup = 0;
    QString partName;
    QColor nameColour = Qt::black;
    bool nameDrawn = true;
    int nameTextStyle = 2;
    bool playable = true;
    TSolfegeSyllables solfege;
    QList<TTapItem> taps;
    bool timeSigDraw = true;
    bool voice1Flag = false;
    bool voice2Flag = false;
    bool beamAuto = true;
    int clefShift = 0;
    TClefTypeClass::Type clefType = TClefTypeClass::ctTreble;
    QList<QColor> eventColours;
    int keyCount = 0;
    // 0 sharps, 1 flats, 2 none.
    int keyType = 2;
    int staffLines = 5;
    int stemDirections[stemDirectionCount] = {0, 0, 0, 0};
    bool tupletAuto = true;
    // The most voices a measure has that a selected range marks for answering.
    int usedVoices = 0;
    // Made by the view; the part releases them.
    QPointer<QWidget> labelButtons[labelButtonCount];

private:
    QString readAttribute(const QString &name, const QString &value, int &count, bool &sharps);
};

#endif // NOTATION_MODEL_NOTATIONPART_H
