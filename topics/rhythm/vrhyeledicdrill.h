#ifndef TOPICS_RHYTHM_VRHYELEDICDRILL_H
#define TOPICS_RHYTHM_VRHYELEDICDRILL_H

#include "data/topics/drill.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "theory/timesig.h"

#include <QList>
#include <QString>

class TVRhyEleDicLevel;

// The questions of rhythm element dictation: a rhythm of the level's bars
// in one of its time signatures, one element of the time's kind per beat,
// played on the drum after a count-in bar; the marking of the student's
// element row position by position; the result page with both rhythms.
//
// The drill form writes answerElements as the student enters them.
class TVRhyEleDicDrill : public TDrill
{
    Q_OBJECT

public:
    static constexpr int percussionChannel = 10;
    // The pitch of every note of the lists shown in notation.
    static constexpr int displayPitch = 60;
    static constexpr int drumStaffLines = 1;
    // An answer position with no element yet.
    static constexpr int noElement = -1;

    TVRhyEleDicDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level of this topic.
    TVRhyEleDicLevel *eleDicLevel() const;
    // The elements one after the other, a beat's rest for noElement, as a
    // drum file with its bar clicks and a count-in bar and as a note list
    // on the display pitch.
    void buildRhythm(const QList<int> &elements, TSMF &smf, QList<TMidiPlayNote> &notes) const;
    // Every answer position back to noElement.
    void resetAnswer();

    QList<int> questionElements;
    QList<TMidiPlayNote> questionNotes;
    TTimeSigClass::Type timeSig = TTimeSigClass::tsNone;
    QString beamGrouping;
    QString beatGrouping;
    bool simpleTime = false;
    // Dotted-crotchet beats in compound time.
    int beatsPerBar = 0;
    int totalBeats = 0;
    int barCount = 0;
    TSMF questionSmf;
    QList<int> answerElements;
    QList<TMidiPlayNote> answerNotes;
    TSMF answerSmf;

private:
    void resetQuestion();
};

#endif // TOPICS_RHYTHM_VRHYELEDICDRILL_H
