#ifndef NOTATION_MODEL_NOTATIONEVENT_H
#define NOTATION_MODEL_NOTATIONEVENT_H

#include "notation/model/notationlines.h"
#include "notation/model/notationnotelist.h"
#include "theory/notes/midiplaynote.h"

#include <QCoreApplication>
#include <QList>

class INotationReader;
class INotationWriter;
struct TNotationHover;

// One rhythmic event of a voice: a note, a chord or a rest of one written
// value, perhaps in a tuplet, with the results of its layout
// (TNotationEventLayout), which the voice runs; TNotationEventPainter draws
// it.
// offset holds its time in ticks from the start of its measure.
class TNotationEvent : public TNotationSymbol
{
    Q_DECLARE_TR_FUNCTIONS(TNotationEvent)

public:
    enum BeamSide { LeftSide = 0, RightSide = 1 };
    enum BeamStyle { NoBeam = 0, BrokenBeam = 1, FullBeam = 2 };
    enum BeamColour { NormalBeam = 0, PromptBeam = 1, DeletingBeam = 2, HighlightBeam = 3 };
    enum TupletMark { NoMark = 0, NumberBeside = 1, NumberCentred = 2, Bracket = 3 };
    static constexpr int beamLevels = 3;
    // A duration code (or tuplet base) an event element can store.
    static bool storableDuration(int code);

    // One level of one side of the event's beams.
    struct Beam
    {
        int colour = NormalBeam;
        int style = NoBeam;
        // Not owned.
        TNotationEvent *neighbour = nullptr;
    };

    TNotationEvent();
    TNotationEvent(const TNotationEvent &) = delete;
    TNotationEvent &operator=(const TNotationEvent &) = delete;
    ~TNotationEvent() override;

    void copyFrom(const TNotationEvent &other, bool keepTupletLink);
    TNotationEvent *clone() const;
    void copyNotesFrom(const TNotationEvent &other);

    // Rhythm, 9600 ticks to a whole note.
    int ticks(bool withTuplet, int *remainder = nullptr) const;
    double ticksExact(bool withTuplet) const;
    int endTicks() const;
    bool containsTick(int tick) const;
    // With a unit of 0, the beam group number.
    int beatOf(int unitTicks, int *remainder = nullptr) const;
    bool isPlainDuration(int code, int dots) const;
    bool hasTuplet() const;
    void clearTuplet();
    bool sameTuplet(int base, int left, int right) const;
    bool sameTuplet(const TNotationEvent &other) const;
    int tupletGroupTicks() const;
    bool continuesGroupFromLeft() const;
    bool onBeamUnitBoundary() const;

    // Notes.
    int noteCount() const { return notes.count(); }
    TNotationNote *note(int index) const { return notes.noteAt(index); }
    bool isEmptyOrRest() const { return rest || notes.count() == 0; }
    int editableNoteCount() const;
    void setNotesEditable(bool flag);
    void addNote(TNoteName name, int octave);
    void addMidiNote(int number, bool sharps);
    void setFirstNoteName(TNoteName name);
    void setFirstNoteOctave(int octave);
    TNoteName firstNoteName() const;
    int firstNoteOctave() const;
    int firstNotePitch() const;
    // By written height, then by alteration.
    void sortNotes();

    // Play notes and music strings.
    void appendPlayNotes(QList<TMidiPlayNote> &list) const;
    // With relative octaves, octave changes are "<" and ">" marks.
    QString toMusicString(bool relativeOctaves) const;
    QString pitchText() const;
    void setFromPlayNote(const TMidiPlayNote &playNote, int noteIndex);
    int setFromPlayNotes(const QList<TMidiPlayNote> &list, int first, int count,
                         int voiceDirection);
    void setMusicString(const QString &text, int voiceDirection);
    void addPlayNote(const TMidiPlayNote &playNote);

    bool isDefaultForWriting() const;

    // Beams.
    void setBeam(int side, int level, int style, int colour, TNotationEvent *neighbour);
    void setBeamColour(int side, int level, int colour);
    void copyBeamSide(int side, const Beam (&entries)[beamLevels]);
    bool beamSideEquals(int side, const Beam (&entries)[beamLevels]) const;
    // Every side and level has the other's style (neighbours differ
    // between copies; a full beam always joins the adjacent event).
    bool beamStylesEqual(const TNotationEvent &other) const;
    void clearBeamSide(int side);
    void updateHasFlag();
    bool hasFullBeam(int side) const;
    // 2, 1, 0 for levels 3, 2, 1; -1 without a full beam.
    int deepestFullBeamLevel(int side) const;
    bool hasBeam(int side) const;
    void beamAnchor(int x, int y, int level, int &ax, int &ay) const;

    bool hitTest(int x, int y, TNotationHover &result, bool precise);

    // Some note starts a tie.
    bool isTiedForward() const;

    // The "event" element; empty on success, else the message.
    void write(INotationWriter *writer, bool withBeams, bool full) const;
    QString read(INotationReader *reader);

    // Placed by TNotationEventLayout.
    QList<TNotationHLine> ledgerAbove;
    int ledgerAboveReach = 0;
    QList<TNotationHLine> ledgerBelow;
    int ledgerBelowReach = 0;
    // Glyph 0 draws the rest as a block.
    TNotationGlyph restSymbol;
    int restDotsX = 0;
    int restDotsY = 0;
    TNotationVLine stem;
    TNotationGlyph flag;
    TNotationText tupletText;
    TClefTypeClass::Type clefType = TClefTypeClass::ctTreble;
    // The octaves the clef moves its notes by (TNotationPitch).
    int clefShift = 0;
    int dotCount = 0;
    // 0 none, 1 whole .. 32 thirty-second, 5 breve; negative in the prompt.
    int duration = 0;
    bool editable = true;
    int minWidthLeft = 0;
    int minWidthRight = 0;
    TNotationNoteList notes;
    // Where heads and rests are placed inside the event.
    int specialXOffset = 0;
    bool percussive = false;
    bool rest = false;
    // When valid the whole event draws in it (the prompt's grey).
    QColor overrideColour;
    int stemDirection = 0;
    int tupletBase = -1;
    int tupletLeft = 0;
    int tupletRight = 0;
    int tupletPosition = TDuration::None;
    int voiceStemDirection = 0;
    bool directionFollowsVoice = true;
    int beamGroupNumber = 0;
    Beam beams[2][beamLevels];
    bool beamPreviewLeft = false;
    bool beamPreviewRight = false;
    int beatNumber = 1;
    int beatGroupNumber = 0;
    // The event division holding the event; not owned.
    TNotationSymbol *division = nullptr;
    int stemLength = 0;
    int stemAnchorX = 0;
    int stemAnchorY = 0;
    bool hasFlag = false;
    bool flagMarkedWrong = false;
    int flagExtension = 0;
    int systemBreakX = 0;
    bool hasOutgoingTies = false;
    bool hasIncomingTies = false;
    TNotationEvent *tiePartner = nullptr;
    int tupletSetExplicitly = 0;
    TNotationEvent *tupletPartner = nullptr;
    int tupletMarkKind = NoMark;
    // The tuplet's number among the voice's tuplets, from 1.
    int tupletNumber = 0;

private:
    QString readAttribute(const QString &name, const QString &value);
    QString readBeamAttribute(const QString &name, const QString &value, bool &matched);
};

#endif // NOTATION_MODEL_NOTATIONEVENT_H
