/*
 * Holds what can be played for each role and picks one source when asked. The setters record
 * material by role, hasSomethingToPlay and play test the same set of sources, and boundRole turns
 * a click on a bound notation into the role to pass to play. MIDI files and extracts are kept as
 * bare pointers, so they must outlive their use here or be cleared first. Note lists and sound
 * data are held by value, and a notation that is destroyed simply becomes null.
 */
#include "student/resultplayback.h"

#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "theory/midifile/smf.h"
#include "theory/notes/musicstring.h"

#include <algorithm>

void TResultPlayback::clear()
{
    // A fresh PlayRole also puts part and bar back to -1. The bind methods each set only one of
    // the two, so without this an old bar would linger beside a new part.
    for (PlayRole &role : m_roles)
        role = PlayRole();
    m_userAnswerSound.clear();
    m_questionSound.clear();
    m_userAnswerExtract = nullptr;
    m_questionExtract = nullptr;
    m_smfFileTempo = false;
}

bool TResultPlayback::hasSomethingToPlay(Role role) const
{
    const PlayRole &media = m_roles[role];
    // True for the student's answer. The other two roles share the question's extract and sound,
    // so setting either makes both of them playable.
    const bool asked = role == UserAnswerRole;
    const TContentExtract *extract = asked ? m_userAnswerExtract : m_questionExtract;
    const QByteArray &sound = asked ? m_userAnswerSound : m_questionSound;
    return extract || media.smf || !sound.isEmpty() || !media.notes.isEmpty() || media.notation;
}

void TResultPlayback::bindNotation(Role role, TNotation *notation, int part)
{
    m_roles[role].notation = notation;
    m_roles[role].part = part;
}

void TResultPlayback::bindNotationBar(Role role, TNotation *notation, int bar)
{
    m_roles[role].notation = notation;
    m_roles[role].bar = bar;
}

// Replaces all three files, so a null removes that role's earlier one.
void TResultPlayback::setSmfs(const TSMF *userAnswer, const TSMF *question,
                              const TSMF *correctAnswer, bool fileTempo)
{
    m_roles[UserAnswerRole].smf = userAnswer;
    m_roles[QuestionRole].smf = question;
    m_roles[CorrectAnswerRole].smf = correctAnswer;
    m_smfFileTempo = fileTempo;
}

void TResultPlayback::setEventLists(const QList<TMidiPlayNote> *userAnswer,
                                    const QList<TMidiPlayNote> *question,
                                    const QList<TMidiPlayNote> *correctAnswer)
{
    // Must follow the order of the Role enum, since the loop uses the role as index.
    const QList<TMidiPlayNote> *lists[RoleCount] = {userAnswer, question, correctAnswer};
    for (int role = 0; role < RoleCount; ++role) {
        if (lists[role])
            m_roles[role].notes = *lists[role];
    }
    m_smfFileTempo = false;
}

void TResultPlayback::setMusicStrings(const QString &userAnswer, const QString &question,
                                      const QString &correctAnswer)
{
    const QString *texts[RoleCount] = {&userAnswer, &question, &correctAnswer};
    for (int role = 0; role < RoleCount; ++role) {
        // Unlike setEventLists, every role's earlier list goes, whatever the parser then finds.
        m_roles[role].notes.clear();
        parseMusicString(m_roles[role].notes, *texts[role], true);
    }
    m_smfFileTempo = false;
}

void TResultPlayback::setSoundData(const QByteArray &userAnswer, const QByteArray &question)
{
    m_userAnswerSound = userAnswer;
    m_questionSound = question;
}

void TResultPlayback::setUserAnswerExtract(const TContentExtract *extract)
{
    m_userAnswerExtract = extract;
}

void TResultPlayback::setQuestionExtract(const TContentExtract *extract)
{
    m_questionExtract = extract;
}

int TResultPlayback::barsStartOffset(const TNotation *notation, int bar)
{
    // An unbound bar is -1 and so counts as the start of the score.
    if (!notation || bar <= 0)
        return 0;
    return int(notation->barsStartTick(bar));
}

void TResultPlayback::play(Role role, bool metronome, QWidget *parent) const
{
    TAudioSystem *audio = TAudioSystem::instance();
    if (role == QuestionRole)
        audio->midiPlay.stop();
    else
        audio->stopAll();
    const PlayRole &media = m_roles[role];
    // Done whichever source is chosen below, so the notation is tied to the player for a MIDI file
    // or note list too. With two parts, an unbound part gives the range 0 to 1, and part 1 gives 1
    // to 1.
    if (media.notation) {
        audio->midiPlay.setNotation(media.notation);
        const int first = media.part < 0 ? 0 : media.part;
        const int last = media.part < 0 ? media.notation->partCount() - 1 : media.part;
        media.notation->setPlaybackRange(first, last, barsStartOffset(media.notation, media.bar));
    }
    const bool asked = role == UserAnswerRole;
    const TContentExtract *extract = asked ? m_userAnswerExtract : m_questionExtract;
    const QByteArray &sound = asked ? m_userAnswerSound : m_questionSound;
    // The first source present wins and the rest are ignored; with none, nothing starts.
    if (extract) {
        audio->playContentExtract(*extract, parent, 1.0f);
    } else if (media.smf) {
        audio->midiPlay.playSmf(*media.smf, m_smfFileTempo, metronome, 0);
    } else if (!sound.isEmpty()) {
        audio->playSoundData(sound);
    } else if (!media.notes.isEmpty()) {
        audio->midiPlay.playNotes(media.notes);
    } else if (media.notation) {
        media.notation->playBar(media.bar);
    }
}

bool TResultPlayback::boundRole(const TNotation *clicked, int clickedPart, int clickedBar,
                                Role &role) const
{
    // When several roles match equally, the earliest here wins, so the student's answer goes
    // first.
    const Role order[] = {UserAnswerRole, QuestionRole, CorrectAnswerRole};
    auto any = [this](auto test) {
        return std::any_of(std::begin(m_roles), std::end(m_roles), test);
    };
    auto findFirst = [&](auto matches) {
        for (Role candidate : order) {
            if (m_roles[candidate].notation == clicked && matches(m_roles[candidate])) {
                role = candidate;
                return true;
            }
        }
        return false;
    };
    // The guard matters for a clicked bar of -1, which would otherwise equal the unset bar of
    // roles that have none.
    if (any([](const PlayRole &r) { return r.bar >= 0; })
        && findFirst([clickedBar](const PlayRole &r) { return r.bar == clickedBar; }))
        return true;
    // For example, with the answer bound to part 0 and the question to part 1 of one notation, a
    // click on part 1 gives the question. A click on part 2 matches nothing, and role is left
    // untouched.
    if (any([](const PlayRole &r) { return r.part >= 0; })
        && findFirst([clickedPart](const PlayRole &r) { return r.part == clickedPart; }))
        return true;
    return findFirst([](const PlayRole &r) { return r.part < 0; });
}
