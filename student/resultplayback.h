#ifndef STUDENT_RESULTPLAYBACK_H
#define STUDENT_RESULTPLAYBACK_H

#include "theory/notes/midiplaynote.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

class QWidget;
class TContentExtract;
class TNotation;
class TSMF;

// What the result page's play buttons and a click on a bound notation play
// for the question, the correct answer and the student's answer. In order
// of preference: the extract (the question's for both the question and the
// correct answer), the MIDI file, the sound data (likewise the question's
// for both), the note list, the bound notation.
class TResultPlayback
{
public:
    enum Role { UserAnswerRole, QuestionRole, CorrectAnswerRole, RoleCount };

    // Nothing to play for any role.
    void clear();
    bool hasSomethingToPlay(Role role) const;

    // The notation (and part; -1 all parts, or one bar) a role plays.
    void bindNotation(Role role, TNotation *notation, int part);
    void bindNotationBar(Role role, TNotation *notation, int bar);
    // Null for none; fileTempo lets the player take the files' tempo and
    // metre.
    void setSmfs(const TSMF *userAnswer, const TSMF *question, const TSMF *correctAnswer,
                 bool fileTempo);
    // A null list keeps that role's current one.
    void setEventLists(const QList<TMidiPlayNote> *userAnswer, const QList<TMidiPlayNote> *question,
                       const QList<TMidiPlayNote> *correctAnswer);
    void setMusicStrings(const QString &userAnswer, const QString &question,
                         const QString &correctAnswer);
    void setSoundData(const QByteArray &userAnswer, const QByteArray &question);
    // Not owned.
    void setUserAnswerExtract(const TContentExtract *extract);
    void setQuestionExtract(const TContentExtract *extract);

    // Plays the role: the question stops only the MIDI player, the answers
    // stop all sound. MIDI files play with their clicks when metronome.
    void play(Role role, bool metronome, QWidget *parent) const;
    // The role to play for a click on the notation's part and bar: a role
    // bound to that bar, else to that part, else to the whole notation;
    // false when none is.
    bool boundRole(const TNotation *clicked, int clickedPart, int clickedBar, Role &role) const;

    // The length of the score's bars before the bar; 0 for bar 0 or less.
    static int barsStartOffset(const TNotation *notation, int bar);

private:
    struct PlayRole
    {
        QList<TMidiPlayNote> notes;
        const TSMF *smf = nullptr;
        QPointer<TNotation> notation;
        int part = -1;
        int bar = -1;
    };

    PlayRole m_roles[RoleCount];
    QByteArray m_userAnswerSound;
    QByteArray m_questionSound;
    const TContentExtract *m_userAnswerExtract = nullptr;
    const TContentExtract *m_questionExtract = nullptr;
    bool m_smfFileTempo = false;
};

#endif // STUDENT_RESULTPLAYBACK_H
