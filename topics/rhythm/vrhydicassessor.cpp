/*
 * Marks a notated rhythm against the question's score without needing the drill object. The
 * student's voice 0 is transferred into a copy of the question's score, compared there by rhythm,
 * and returned as feedback with the event counts. A wrong answer also gets a MIDI file so that it
 * can be heard next to the question.
 */
#include "topics/rhythm/vrhydicassessor.h"

#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drilluseranswer.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "theory/notes/midiplayscore.h"
#include "topics/rhythm/vrhydicdrill.h"

namespace {

constexpr int rhyDicAnswerCountInBars = 1;

} // namespace

bool TVRhyDicAssessor::assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                              TTaskResult &result)
{
    // Both scores need a first part, as part(0) of each is used below. The test comes before any
    // write to the feedback.
    if (!answer.notation || answer.notation->partCount() != 1 || !notation
        || notation->partCount() < 1) {
        result.setError(tr("Invalid user answer notation"), TTaskResult::InvalidAnswerData,
                        QString());
        return false;
    }
    feedback.questionNotation = notation;
    feedback.questionSMF = questionSMF;
    notation->setMouseMode(TNotationMouseMode::SelectToPlay, true);

    auto answerScore = QSharedPointer<TNotationScore>::create(nullptr);
    // The copy brings the question's layout along; voice 0 is then replaced with the student's
    // events, so both rhythms are compared in the same setting.
    answerScore->assign(*notation, true, false, true);
    answerScore->setMouseMode(TNotationMouseMode::SelectToPlay, true);
    QList<TMidiPlayNote> events;
    answer.notation->part(0)->voiceMusicEvents(events, 0);
    TNotationPart *answerPart = answerScore->part(0);
    answerPart->setVoiceFromMusicEvents(events, answerScore.data(), 0,
                                        int(TNotationStemDirection::Either), true);
    // Every bar of the question takes a measure, so that a bar left empty
    // counts each of its events as missed.
    for (int bar = answerPart->measureCount(); bar < answerScore->barCount(); ++bar)
        answerPart->measure(bar);
    feedback.answerNotation = answerScore;

    int expected = 0;
    int incorrect = 0;
    int correct = 0;
    // The comparison marks wrong events in answerScore itself. The feedback already shares that
    // score, so the marks show up in answerNotation.
    feedback.correct = TVRhyDicDrill::compareRhythm(*answerScore->part(0), *notation->part(0),
                                                    expected, incorrect, correct);
    feedback.complexExpected = expected;
    feedback.complexIncorrect = incorrect;
    feedback.complexCorrect = correct;
    // A correct answer would only repeat the question's notation, so the copy is dropped and no
    // answer file is built.
    if (feedback.correct) {
        feedback.answerNotation.reset();
        return true;
    }
    feedback.answerSMF = answerFile(*answerScore);
    return true;
}

QSharedPointer<TSMF> TVRhyDicAssessor::answerFile(const TNotationScore &answer) const
{
    TMidiPlayScore playback;
    playback.key = TKey::cMajor();
    playback.tempo = questionSMF ? questionSMF->tempo() : 0;
    // Time signature and tempo follow the question's file; without one, the time signature falls
    // back to the answer score's default.
    playback.timeSig = questionSMF ? questionSMF->timeSig() : answer.defaultTimeSignature;
    answer.toMusicTracks(playback, -1);
    // A score that yields no parts skips the drum setup, but the file still gets its metronome.
    if (!playback.parts.isEmpty()) {
        TMidiPlayPart &drum = playback.parts.first();
        drum.setChannel(TMidiPlayPart::PercussionChannel);
        drum.setProgram(drumNumber);
    }
    auto smf = QSharedPointer<TSMF>::create(false);
    smf->setParts(playback);
    // The length comes from the score's bars, not from the last note, so clicks continue through
    // bars the student left empty.
    smf->addMetronome(answer.barCount(), rhyDicAnswerCountInBars, metroStart, metroBeat, true);
    smf->accentBeats(TVRhyDicDrill::notesTrack, TProgramSettings::instance()->midi_emph_rhy,
                     playback.timeSig, beatGrouping);
    return smf;
}
