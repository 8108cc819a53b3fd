#ifndef TOPICS_CHORDS_VCHOCOMDRILL_H
#define TOPICS_CHORDS_VCHOCOMDRILL_H

#include "data/topics/drill.h"
#include "drill/kit/choicecomparisonanswer.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>
#include <QVector>

class TChord;
class TChordList;
class TVChoComLevel;

// The questions of chord comparison: a first chord of the level and a
// second one, the same or with one or two notes changed, both moved up by
// one interval and played with a rest between them; the student says
// whether they differ or writes the second chord.
//
// The drill form fills answer; marking copies its notes into userNotes,
// which the result page shows.
class TVChoComDrill : public TDrill
{
    Q_OBJECT

public:
    // One row of the rule for changing the second chord: the catalogue
    // chords a first chord may turn into with one or with two changed
    // notes, and how often the new chord is inverted to stand in the first
    // chord's inversion.
    struct Mutation {
        int firstChord;
        QVector<int> oneChange;
        QVector<int> twoChanges;
        int inversions;
    };

    // The tempo of the question's MIDI file, in crotchets a minute.
    static constexpr int questionTempo = 90;
    // Duration codes of the played notes: a crotchet per broken chord note,
    // a whole-note block chord.
    static constexpr int melodicDuration = Music::QuarterNote;
    static constexpr int harmonicDuration = Music::WholeNote;

    TVChoComDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    // The result page: both chords and the student's answer, with buttons
    // that play them as the question did.
    QWidget *createResultWidget(QWidget *parent) override;
    // The question and its marking data; the assessor is filled only when
    // it is a TVChoComAssessor.
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    static const QVector<Mutation> &mutationTable();
    // The row for the first chord; null when it has none.
    static const Mutation *findMutation(int firstChord);

    // Null without a current level.
    TVChoComLevel *choComLevel() const;
    void resetQuestion();
    // Replaces the second chord by a changed one from catalogue; the
    // failure text, else empty.
    QString mutateChord(const TChordList &catalogue, int numMutations);
    // Moves both chords up by one random interval that spells no note with
    // a double sharp or flat; both stay as they are when none does.
    void transposeChords();

    int questionType = 0;
    bool melodic = true;
    int noteDuration = harmonicDuration;
    TChord *firstChord = nullptr;
    TChord *secondChord = nullptr;
    QList<TMidiPlayNote> firstNotes;
    QList<TMidiPlayNote> secondNotes;
    QString secondChordName;
    int chordsDiffer = 0;
    TSMF questionSmf;
    // The choice is 0 Same, 1 Different, -1 nothing chosen.
    TChoiceComparisonAnswer answer;
    // The chord written, as marked.
    QList<TMidiPlayNote> userNotes;
    QString instructions2;
};

#endif // TOPICS_CHORDS_VCHOCOMDRILL_H
