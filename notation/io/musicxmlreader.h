#ifndef NOTATION_IO_MUSICXMLREADER_H
#define NOTATION_IO_MUSICXMLREADER_H

#include "core/base/xmlstreamreader.h"
#include "theory/direction.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/notename.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

class QIODevice;
class TNotationEvent;
class TNotationPart;
class TNotationScore;
class TNotationVoice;

// One score-instrument or midi-instrument of a MusicXML document; both
// kinds share the id space and the record.
struct TMusicXmlInstrument
{
    QString id;
    bool hasScoreInstrument = false;
    bool hasMidiInstrument = false;
    QString name;
    int midiChannel = 0;
    int midiProgram = 0;
    int midiUnpitched = 0;
    TNoteName unpitchedNoteName = TNoteNameClass::nnNone;
    int unpitchedOctave = 0;
};

// Fills a notation score from an uncompressed partwise MusicXML document:
// one reading function per element, each looping over the children it
// knows and skipping the rest; a measure's attributes and directions are
// TMusicXmlAttributes's. Each MusicXML staff becomes one score part.
class TMusicXmlReader
{
    Q_DECLARE_TR_FUNCTIONS(TMusicXmlReader)
    Q_DISABLE_COPY(TMusicXmlReader)

public:
    static constexpr int defaultDivisions = 240;
    // Dots a note or a metronome's beat unit may carry.
    static constexpr int maxDots = 3;
    // The duration code of a note type name ("quarter" 4, "breve" 5), -1 for
    // a name the model has no value of.
    static int codeOfTypeName(const QString &type);

    explicit TMusicXmlReader(QIODevice *device);

    // Empty on success, else the positioned text of the first error; on an
    // error the score keeps what was read.
    QString read(TNotationScore *target);

    int divisions = defaultDivisions;
    int wholeDivisions = 4 * defaultDivisions;
    int maxDuration = 4 * defaultDivisions;
    QHash<QString, TMusicXmlInstrument> instruments;
    QString version = QStringLiteral("1.0");
    TNotationScore *score = nullptr;
    QHash<QString, TNotationPart *> partsById;
    QString partId;
    int firstStaffPart = 0;
    int staffCount = 1;
    int firstMeasureNumber = -1;
    int barIndex = 0;
    // Notes and rests read, against the document's bound.
    int eventCount = 0;
    TIntervalNameClass::Type staffInterval = TIntervalNameClass::intUnison;
    TDirectionClass::Type staffDirection = TDirectionClass::dirStationary;
    int position = 0;
    // Voices of the current measure by staff and voice number.
    QHash<int, TNotationVoice *> voices;
    // A voice that goes on to another staff goes on there in a voice of its
    // own, kept in step with its home voice: cross voice to home voice.
    QHash<TNotationVoice *, TNotationVoice *> crossHomes;
    // The home voice of the last note or forward, its staff, and whether no
    // backup came after it.
    TNotationVoice *flowHome = nullptr;
    int flowHomeStaff = 0;
    bool flowOpen = false;
    int lastStaff = 0;
    int lastVoice = 0;
    int pendingBackup = 0;
    TNotationEvent *lastEvent = nullptr;
    TKey targetKey;
    TIntervalNameClass::Type keyInterval = TIntervalNameClass::intUnison;
    TDirectionClass::Type keyDirection = TDirectionClass::dirStationary;
    // What was read other than written, such as a mode the model lacks.
    QStringList warnings;

private:
    struct NoteValues;

    void readScorePartwise();
    void readWork();
    void readIdentification();
    void readPartList();
    void readScorePart();
    void readScoreInstrument(TNotationPart *part);
    void readMidiInstrument(TNotationPart *part);
    void applyCatalogueInstrument(TNotationPart *part, const QString &name);
    void readPart();
    void readMeasure();
    void finishScore();

    void readNote();
    void readNotePitch(NoteValues &values, bool unpitched);
    void readNoteRest(NoteValues &values);
    void readTimeModification(NoteValues &values);
    void readNoteAccidental(NoteValues &values);
    void readNoteBeam();
    void readNotations(NoteValues &values);
    void addNote(const NoteValues &values);
    TNotationVoice *newVoice(int staff);
    void placeEvent(TNotationEvent *event, int staff, int voiceNumber, bool fill);
    void placeSpacers(int duration, int staff, int voiceNumber, bool fill);
    void fillBackup(TNotationVoice *target);
    void readBackup();
    void readForward();


    TXmlStreamReader m_xml;
};

#endif // NOTATION_IO_MUSICXMLREADER_H
