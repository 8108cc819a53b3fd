#ifndef TOPICS_PITCH_VPITDICDRILL_H
#define TOPICS_PITCH_VPITDICDRILL_H

#include "data/topics/drill.h"
#include "notation/model/notationpart.h"
#include "theory/cleftype.h"
#include "theory/key.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "theory/timesig.h"

#include <QList>
#include <QString>

class TVPitDicLevel;

// The questions of pitch dictation: after the key is set by the tonic
// note, the tonic chord or a perfect cadence and a bar's rest, a run of
// pitches from a generated melody, each held for a bar of 4/4. The
// student writes them on a staff or names their scale degrees, from which
// the drill form writes the nearest note of the degree; either way the
// staff is marked bar by bar against the question.
//
// The drill form writes answerDegrees, answerPart and answerEvents.
class TVPitDicDrill : public TDrill
{
    Q_OBJECT

public:
    // The tempo of the question, in crotchets a minute, unless the student
    // chose one.
    static constexpr int questionTempo = 180;

    TVPitDicDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // The question's notes as a music string, for a teacher.
    QString answerText() override;
    // Right when every bar of the staff holds the question's pitch: by
    // sound with the key signature hidden, by spelling with it shown.
    QString isAnswerCorrect() override;
    // The question above and, after a wrong answer, the student's staff
    // below with its wrong notes marked; scale degrees under the bars of a
    // scale-degree question.
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVPitDicLevel *pitDicLevel() const;
    void resetQuestion();

    int numPitches = 0;
    bool studentPlayback = false;
    TClefTypeClass::Type clef = TClefTypeClass::ctNone;
    // The scale degree, 1 to 7, of each question pitch.
    QList<int> questionDegrees;
    TKey key = TKey::cMajor();
    // Each a whole note.
    QList<TMidiPlayNote> questionNotes;
    // One pitch a bar.
    TNotationPart questionPart;
    QString instruction;
    QString hint;
    bool questionShowFirstNote = false;
    bool questionShowKeySig = false;
    TSMF questionSMF{false};
    TTimeSigClass::Type timeSig = TTimeSigClass::ts44;
    // TVPitDicLevel::PlaceOnStaff or ScaleDegree.
    int questionType = 0;
    // The degree chosen for each bar, 0 where none is yet.
    QList<int> answerDegrees;
    QList<TMidiPlayNote> answerEvents;
    TNotationPart answerPart;

private:
    // Sets the controllers in force and the instruction for the question
    // type.
    void resolveControllers(const TVPitDicLevel &level);
};

#endif // TOPICS_PITCH_VPITDICDRILL_H
