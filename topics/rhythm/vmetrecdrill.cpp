/*
 * Draws a short rhythm, renders it as a drum part or a melody, and keeps two MIDI copies of it,
 * one with accents and one with added clicks. generateQuestion() has to succeed before the other
 * steps, because filling, marking and the result page read the time signature, notes, clef and
 * groupings it leaves in the members. fillQuestion() packs that state into a Question and, for a
 * matching assessor, into the data used for marking. Where the drill marks the answer itself,
 * answerTimeSig is written from outside and isAnswerCorrect() compares it with timeSig.
 */
#include "topics/rhythm/vmetrecdrill.h"

#include "data/settings/programsettings.h"
#include "data/topics/drillquestion.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/musicconstants.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vmetrecassessor.h"
#include "topics/rhythm/vmetreclevel.h"

#include <algorithm>

namespace {

// Notes go on track 1 of a question file.
constexpr int metRecNoteTrack = 1;
// Drum strokes are drawn on middle C of a one-line staff.
constexpr int metRecDisplayNote = Music::MiddleC;
constexpr int metRecCountInBars = 1;
constexpr int metRecMelodyStaffLines = 5;
constexpr int metRecDrumStaffLines = 1;

} // namespace

TVMetRecDrill::TVMetRecDrill(TRegisteredTopic *topic, QObject *parent)
    : TRhythmQuestionDrill(topic, parent, "TVMetRecTopic")
{
    resetQuestion();
}

TVMetRecLevel *TVMetRecDrill::metRecLevel() const
{
    return qobject_cast<TVMetRecLevel *>(currentTopicLevel());
}

// Shared by the constructor and generateQuestion(), so a new question starts without the old
// choices, clicks or answer. The form reads tsNone in answerTimeSig as nothing selected.
void TVMetRecDrill::resetQuestion()
{
    tempoAdjustable = false;
    resetRhythmQuestion(TTimeSigClass::tsNone);
    metronomeSmf.clearEvents();
    timeSigChoices.clear();
    answerTimeSig = TTimeSigClass::tsNone;
}

QString TVMetRecDrill::generateQuestion()
{
    resetQuestion();
    const TVMetRecLevel *level = metRecLevel();
    if (level)
        level->rhythm.timeSigs(timeSigChoices);
    // The order set here fixes the position of each choice. The bars of the answer staff, the
    // assessor's values and its choice index all follow this list, so they must keep using the
    // same order.
    std::sort(timeSigChoices.begin(), timeSigChoices.end());

    TRhythmGenerator rhythm;
    const TLevelRhythmTimeSig *entry = nullptr;
    // Errors travel up as text. An empty string means success, here and in the value this method
    // returns.
    const QString drawError = drawRhythm(level ? &level->rhythm : nullptr, rhythm, entry);
    if (!drawError.isEmpty())
        return drawError;

    const TProgramSettings *settings = TProgramSettings::instance();
    if (melodic) {
        TMel_Melody melody;
        const QString error = fillMelodic(rhythm, false, melody);
        if (!error.isEmpty())
            return error;
        // With no clicks in the question, these accents are what marks the bars and beat groups.
        // Melodies and drum parts have separate emphasis settings.
        questionSmf.accentBeats(metRecNoteTrack, settings->midi_emph_mel, timeSig, beatGrouping);
    } else {
        fillDrum(rhythm, false, metRecDisplayNote);
        questionSmf.accentBeats(metRecNoteTrack, settings->midi_emph_rhy, timeSig, beatGrouping);
    }
    questionSmf.setTempo(tempo);

    // The copy is taken once notes, accents and tempo are in place. The clicks then go into the
    // copy alone, so questionSmf stays without them.
    questionSmf.copyTo(metronomeSmf);
    metronomeSmf.addMetronome(barCount, metRecCountInBars, options.metronomeStart,
                              options.metronomeBeat, true);

    questionText = tr("Identify the time signature");
    extraInstructions = tr("No metronome is played.");
    return QString();
}

// Works on any score, so the form can pass its own notation widget and fillQuestion() a plain
// score, and both answer staffs come out alike.
void TVMetRecDrill::fillChoiceScore(TNotationScore &score, const QList<int> &choices)
{
    score.clear();
    // Automatic bar line types are off because the loop below sets the type of each bar itself.
    score.barLineTypesAuto = false;
    score.barRestsDraw = false;
    score.proportionalSpread = false;
    score.justified = TNotationJustification::Single;
    score.addPureBeats = false;
    score.defaultClef = TClefTypeClass::ctNone;
    score.defaultTimeSignature = TTimeSigClass::tsNone;
    score.addPart(-1);
    // Three choices give bars 0 and 1 a Double line and bar 2 the DoubleThickRight one. An empty
    // list adds no bars.
    for (int i = 0; i < choices.count(); ++i) {
        TNotationBar *bar = score.insertBar(score.barCount());
        const bool last = i == choices.count() - 1;
        bar->barLineType = int(last ? TNotationBarLineType::DoubleThickRight
                                    : TNotationBarLineType::Double);
        // Copying from the previous bar is switched off so that each bar keeps its own entry of
        // choices.
        bar->timeSigCopyPrev = false;
        bar->timeSig = choices.at(i);
    }
    score.setMouseMode(TNotationMouseMode::SelectTimeSig, true);
    score.relayout();
}

bool TVMetRecDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    question.instructions = tr("Identify the time signature.");
    question.instructions2 = tr("No metronome is played.");
    question.submitEnabled = true;
    question.replayEnabled = true;
    question.playSMF = QSharedPointer<TSMF>::create(false);
    questionSmf.copyTo(*question.playSMF);
    question.notation = QSharedPointer<TNotationScore>::create(nullptr);
    fillChoiceScore(*question.notation, timeSigChoices);

    // Without an assessor, or with one of another class, the question alone is filled and the call
    // still succeeds.
    auto *metRec = qobject_cast<TVMetRecAssessor *>(assessor);
    if (!metRec)
        return true;
    metRec->values.clear();
    for (const int choice : qAsConst(timeSigChoices))
        metRec->values.append(choice);
    // The right answer is stored as a position, not as a time signature: if timeSig is the second
    // entry, choice is 1. A time signature absent from the list would give -1.
    metRec->choice = timeSigChoices.indexOf(timeSig);
    // The assessor gets a file of its own, since resetQuestion() clears metronomeSmf when the next
    // question is made.
    metRec->questionSMFMetro = QSharedPointer<TSMF>::create(false);
    metronomeSmf.copyTo(*metRec->questionSMFMetro);

    auto notation = QSharedPointer<TNotationScore>::create(nullptr);
    notation->setMouseMode(TNotationMouseMode::SelectToPlay, true);
    notation->justified = TNotationJustification::Single;
    notation->defaultClef = clef;
    notation->setKeySignature(keySignature);
    notation->defaultTimeSignature = timeSig;
    notation->defaultBeatGrouping = beatGrouping;
    notation->defaultBeamGrouping = beamGrouping;
    TNotationPart *part = notation->addPart(-1);
    // createResultWidget() makes the same choice of staff lines, and the two have to agree for the
    // extract to look the same in both places.
    part->staffLines = melodic ? metRecMelodyStaffLines : metRecDrumStaffLines;
    part->setVoiceFromMusicEvents(questionNotes, notation.data(), 0,
                                  int(TNotationStemDirection::Either), true);
    notation->playTempo = tempo;
    notation->relayout();
    metRec->notation = notation;
    return true;
}

QString TVMetRecDrill::answerText()
{
    return TTimeSigData::timeSigText(timeSig);
}

// An empty string means the answer is right. Otherwise the text names both time signatures.
QString TVMetRecDrill::isAnswerCorrect()
{
    if (answerTimeSig == timeSig)
        return QString();
    return tr("The time signature was %1.  You chose %2.")
        .arg(TTimeSigData::timeSigText(timeSig), TTimeSigData::timeSigText(answerTimeSig));
}

QWidget *TVMetRecDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->setPlayMetronomeVisible(true);
    page->showOneScorePage(timeSig, 0, beatGrouping, beamGrouping);
    page->addScoreOnePart(QString(), questionNotes, clef, keySignature,
                          melodic ? metRecMelodyStaffLines : metRecDrumStaffLines);
    page->scoreOne()->relayout();
    page->setPlaySmfs(nullptr, &metronomeSmf, nullptr, false);
    page->setQuestionNotation(page->scoreOne(), -1);
    return page;
}
