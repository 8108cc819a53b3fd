#ifndef DRILL_KIT_RHYTHMQUESTIONDRILL_H
#define DRILL_KIT_RHYTHMQUESTIONDRILL_H

#include "data/topics/drill.h"
#include "theory/cleftype.h"
#include "theory/keysignature.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "theory/timesig.h"

#include <QList>
#include <QString>

class TLevelRhythm;
class TLevelRhythmTimeSig;
class TMel_Melody;
class TRhythmGenerator;

// The drill side of a question on a rhythm of the level: one of the level's
// time signatures drawn with its tempo and groupings, a rhythm of its bars
// generated, and the rhythm heard on the drum or as a melody on it, as
// notes and as a MIDI file. A topic's drill adds what its question asks
// of the rhythm (taps, a notated answer, the time signature).
class TRhythmQuestionDrill : public TDrill
{
    Q_OBJECT

public:
    int barCount = 0;
    TClefTypeClass::Type clef = TClefTypeClass::ctNone;
    TKeySignature keySignature;
    bool melodic = false;
    QList<TMidiPlayNote> questionNotes;
    TSMF questionSmf;
    int tempo = 0;
    TTimeSigClass::Type timeSig = TTimeSigClass::ts44;
    QString beamGrouping;
    QString beatGrouping;

protected:
    // topicClass names the topic in the texts of a question that cannot be
    // made.
    TRhythmQuestionDrill(TRegisteredTopic *topic, QObject *parent, const char *topicClass);

    // The question's rhythm fields back to their state before a question.
    void resetRhythmQuestion(TTimeSigClass::Type startTimeSig);
    // Draws a time signature of rhythm (none without a level) with its
    // melodic choice, tempo and groupings, and generates its bars into
    // generator; the empty text when it succeeded, entry then the drawn
    // time signature.
    QString drawRhythm(const TLevelRhythm *rhythm, TRhythmGenerator &generator,
                       const TLevelRhythmTimeSig *&entry);
    // A melody on the rhythm into melody, its notes, clef and key; the file
    // with a count-in bar and clicks when countIn. The empty text when it
    // succeeded.
    QString fillMelodic(const TRhythmGenerator &generator, bool countIn, TMel_Melody &melody);
    // The rhythm on the drum: the notes at displayPitch on the percussion
    // clef, the file with a count-in bar and clicks when countIn.
    void fillDrum(const TRhythmGenerator &generator, bool countIn, int displayPitch);

private:
    const char *const topicClass;
};

#endif // DRILL_KIT_RHYTHMQUESTIONDRILL_H
