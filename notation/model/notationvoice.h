#ifndef NOTATION_MODEL_NOTATIONVOICE_H
#define NOTATION_MODEL_NOTATIONVOICE_H

#include "notation/model/notationsymbollist.h"
#include "theory/cleftype.h"
#include "theory/notes/midiplaynote.h"

#include <QCoreApplication>
#include <QList>

#include <memory>

class INotationReader;
class INotationWriter;
class TNotationEvent;
struct TNotationEditRequest;

// One rhythmic line of one measure: an owning, ordered list of events
// whose offsets run from 0 without gaps, with the settings that the event
// layout and the beaming follow. The measure draws the events through its
// divisions; the voice draws its beams.
class TNotationVoice : public TNotationSymbolList
{
    Q_DECLARE_TR_FUNCTIONS(TNotationVoice)

public:
    TNotationVoice() = default;
    TNotationVoice(const TNotationVoice &) = delete;
    TNotationVoice &operator=(const TNotationVoice &) = delete;

    // Events and their times.
    void addEvent(TNotationEvent *event);
    int eventCount() const { return count(); }
    TNotationEvent *event(int i) const;
    void clearEvents() { clear(); }
    // Offsets from 0; a tuplet's last member ends at the end of its span.
    int computeOffsets();
    int endTick() const;
    int eventIndexAt(int tick) const;
    void renumberTuplets();
    bool hasCompleteTuplets() const;
    void setEditable(bool value, bool firstOnly);
    void setAllEditable(bool value) { setEditable(value, false); }
    bool hasMixedEditable() const;
    // The first event with more than one editable note, -1 when none.
    int firstChordIndex() const;
    int editableNoteCount() const;
    int shortestEventTicks() const;
    int restTicks() const;
    bool isPlainValueAt(int i, int last, int code, int dots, int &next) const;
    bool eventsFillValue(int from, int to, int code, int dots, int &next) const;
    bool eventsFillTicks(int from, int to, int ticks, int &next) const;
    void fillWithRests(int ticks, int code);
    // One rest per beat group of the comma list, cycled until units; an
    // empty or unreadable list stands for the time signature's grouping.
    void fillWithGroupRests(int units, const QString &grouping, int unitCode);

    // Groupings: every size positive. The standard ones of a time
    // signature, or one group per beat when it has none.
    static bool isUsableGrouping(const QList<int> &groups);
    static QList<int> standardBeatGrouping(int timeSig);
    static QList<int> standardBeamGrouping(int timeSig);

    // Music strings.
    // Replaces the list with the play notes of every event.
    void appendPlayNotes(QList<TMidiPlayNote> &out) const;
    void musicEventsPadded(QList<TMidiPlayNote> &out, int minTicks) const;
    QString musicString() const;
    // The index after the last note used.
    int setFromMusicEvents(const QList<TMidiPlayNote> &notes, int from, int to,
                           int direction);
    void setMusicString(const QString &text, int direction);

    // Copies.
    void makePercussive();
    void assign(const TNotationVoice &other, bool copyEvents, bool cloneFlag,
                bool keepBeamLinks);
    static std::unique_ptr<TNotationVoice> createCopy(const TNotationVoice &other, bool copyEvents,
                                      bool cloneFlag, bool keepBeamLinks);
    // The target's length afterwards.
    int moveEventsTo(TNotationVoice &target, int tick, bool renumber);
    // A new voice with the events from tick on.
    std::unique_ptr<TNotationVoice> splitAt(int tick, bool renumber);

    // Rhythmic editing; false when the value was refused.
    bool placeValue(TNotationEditRequest &request);
    void insertRest(TNotationEditRequest &request, int ticks, int &position, bool inTuplet,
                    int tupletSpan);
    void fillRests(TNotationEditRequest &request, int upTo, int &position, bool inTuplet,
                   int tupletSpan);
    bool copyFixedEvents(TNotationEditRequest &request, TNotationVoice &target,
                         bool includeEditable) const;

    // Beams (TNotationVoiceLayout lays out events, beams and tuplets,
    // TNotationVoicePainter draws the beams, TNotationBeamEdit edits them by
    // mouse).
    void clearBeams();
    void clearBeamColours();
    bool hasBeams() const;
    // The last event's ties into the first event of the next measure's
    // voice; breakX > 0 when a system break lies between them.
    void tieToNextVoice(TNotationVoice *next, int breakX);

    // The "voice" element with at most maxEvents of the events (what the
    // measure's bound leaves), written as the music string when the reader
    // takes it back whole; read returns empty on success, else the message.
    void write(INotationWriter *writer, bool withBeams, int maxEvents) const;
    QString read(INotationReader *reader);

    QColor eventColour = Qt::black;
    bool percussive = false;
    // 0 Either, 1 Down, 2 Up.
    int stemDirection = 0;
    bool tiedOut = false;
    // Row of the beam break table: 0 halves, 1 quarters, 2 eighths,
    // 3 sixteenths.
    int beamStyle = 1;
    // In eighths (sixteenths for sixteenth meters), cycled over the bar.
    QList<int> beamGrouping;
    int beamGroupCount = 0;
    int timeSigType = 8;

private:
    QString readAttribute(const QString &name, const QString &value);
    // Empty when every event of the voice has a length, and every note an
    // octave, that a document can hold.
    QString checkStorableEvents() const;
    // The no-fit warning box, shown only when the request names a parent.
    static void warnNoFit(const TNotationEditRequest &request, const QString &reason);
};

#endif // NOTATION_MODEL_NOTATIONVOICE_H
