/*
 * Generates a pitch dictation question, marks the student's notation and fills the result page.
 * generateQuestion draws a question type, generates a rhythm and a melody on it, stretches the
 * kept pitches to a bar each and writes them to a notation part and a MIDI file. isAnswerCorrect
 * compares answerPart with that part and turns the differences into a score. The result page shows
 * the question and, after a wrong answer, the student's version below it. Since a bar holds one
 * pitch, degrees are matched to bars by position.
 */
#include "topics/pitch/vpitdicdrill.h"

#include "core/base/flagarray.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationcompare.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationlabel.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "theory/scadeg.h"
#include "topics/pitch/vpitdiclevel.h"

namespace {

// Solfege "do" below the first pitch, two octaves of syllables above it.
constexpr int pitDicSolfegeOctaveDrop = 1;
constexpr int pitDicSolfegeOctaves = 2;

// Bold degree numbers under the bars of the score's part, as far as there
// are degrees; a bar whose note is marked wrong takes the score's
// highlight colour.
void labelDegrees(TNotation *score, const QList<int> &degrees)
{
    TNotationPart *part = score->part(0);
    if (!part)
        return;
    for (int bar = 0; bar < part->measureCount() && bar < degrees.size(); ++bar) {
        // A degree of 0 or less leaves its bar without a number, and the bars after it are still
        // labelled.
        if (degrees.at(bar) <= 0)
            continue;
        TNotationMeasure *measure = part->measureAt(bar);
        TNotationLabel *label =
            measure->addLabel(QString::number(degrees.at(bar)), TNotationLabel::Below);
        label->bold = true;
        const TNotationVoice *voice = measure->voiceCount() > 0 ? measure->voiceAt(0) : nullptr;
        // The first event stands for the whole bar. Its highlight must be set before this runs,
        // because the colour is chosen once, here.
        if (voice && voice->eventCount() > 0 && voice->event(0)->highlighted)
            label->colour = score->highlightColour;
    }
}

void fillResultScore(TNotation *score, const TNotationPart &part, int timeSig)
{
    score->defaultTimeSignature = timeSig;
    score->justified = TNotationJustification::SingleMiddle;
    score->addPart(-1)->assign(part, true, false, true);
}

} // namespace

TVPitDicDrill::TVPitDicDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    // Gives a new drill the same empty state that each question starts from.
    resetQuestion();
}

TVPitDicLevel *TVPitDicDrill::pitDicLevel() const
{
    return qobject_cast<TVPitDicLevel *>(currentTopicLevel());
}

// generateQuestion calls this ahead of its error exits, so a failed attempt leaves no notes or
// answer of the previous question behind.
void TVPitDicDrill::resetQuestion()
{
    numPitches = 0;
    studentPlayback = false;
    clef = TClefTypeClass::ctNone;
    questionDegrees.clear();
    key = TKey::cMajor();
    questionNotes.clear();
    questionPart.clear();
    questionShowFirstNote = false;
    questionShowKeySig = false;
    questionSMF.clearEvents();
    timeSig = TTimeSigClass::ts44;
    questionType = TVPitDicLevel::PlaceOnStaff;
    answerDegrees.clear();
    answerEvents.clear();
    answerPart.clear();
}

QString TVPitDicDrill::generateQuestion()
{
    const TVPitDicLevel *level = pitDicLevel();
    resetQuestion();
    // A missing level gives -1 and leaves through the error exit below, before level is
    // dereferenced.
    questionType =
        level ? randomSetFlag(level->questionTypes, TVPitDicLevel::QuestionTypeCount) : -1;
    if (questionType < 0)
        return tr("You must select at least one question type!");
    const TLevelMelodyRhythm &settings = level->melodyRhythm;
    numPitches = level->numPitches;
    studentPlayback = settings.studentPlayback;
    questionShowFirstNote = settings.displayFirstNote;
    questionShowKeySig = settings.keySignatures.showKeySignature;

    TRhythmGenerator rhythm;
    level->setupRhythm(rhythm);
    // The rhythm must exist first, because the melody is generated on top of it.
    if (!rhythm.generate())
        return QStringLiteral("TVPitDicTopic.generateQuestion: Unable to generate rhythm. ")
               + rhythm.log;
    TMel_Melody melody;
    level->setupMelody(melody);
    // The question keeps the first pitches and the closing note, now and
    // then the third or fifth rather than the tonic.
    melody.keptNotes = numPitches;
    melody.openEnding = true;
    const QString melodyError = melody.generateFromRhythm(rhythm);
    if (!melodyError.isEmpty())
        return tr("Sorry - unable to generate melody!") + QStringLiteral("\n\n") + melodyError;
    // Read only after generation has succeeded; after an error these members keep their reset
    // values.
    clef = melody.clef;
    key = melody.outputKey;
    timeSig = melody.timeSig;

    // The degrees are collected in the same pass as the notes, and labelDegrees later uses a
    // degree's position as its bar number.
    melody.noteList(questionNotes, numPitches, &questionDegrees);
    // Every pitch fills a bar.
    setTimedNoteDurations(questionNotes, Music::WholeNote);
    questionPart.setClefType(clef);
    // The setting affects the notation only: key still serves the introduction and the syllables
    // below when no signature is shown.
    if (questionShowKeySig)
        questionPart.setKeySignature(key.keySignature);
    questionPart.setVoiceFromMusicEventsInTime(questionNotes, timeSig, 0,
                                               int(TNotationStemDirection::Either), true);
    questionPart.timeSigDraw = false;

    // The introduction that sets the key goes into a list of its own and is merged into the MIDI
    // file alone. In questionNotes it would be notated and compared with the answer.
    QList<TMidiPlayNote> context;
    appendKeyContext(context, key, settings.startingPitch.value, true, Music::WholeNote);
    questionSMF.setTimeSig(timeSig);
    questionSMF.setNotes(questionNotes, 0);
    questionSMF.mergeNotes(context);

    // Needs the question type drawn above and must precede the next line, which reads the resolved
    // solfege flag.
    resolveControllers(*level);
    showSolfege = controllers.enabled[TLevelControllers::Solfege];
    // An empty list has no first note to take the pitch from.
    if (!questionNotes.isEmpty())
        options.syllables.setKey(key, questionNotes.first().pitch(), false,
                                 pitDicSolfegeOctaveDrop, pitDicSolfegeOctaves, TScaDeg(1, 0));
    return QString();
}

void TVPitDicDrill::resolveControllers(const TVPitDicLevel &level)
{
    // Resolved for scale degree questions too, because generateQuestion reads the solfege flag
    // afterwards whatever the type.
    const QString names = controllers.resolve(schoolClass.data(), level.controllers, fixedLevel);
    hint = tr("A tonic note, chord or perfect cadence will be played first.");
    if (questionType == TVPitDicLevel::ScaleDegree) {
        // Degrees are chosen on the form: no instrument is offered.
        controllers.showControllers = false;
        controllers.inputEnabled = false;
        instruction = tr("Select the scale degrees for each of the pitches.");
        return;
    }
    controllers.inputEnabled = true;
    // The instruments are named only when other entry is disabled and there is a name to put into
    // the sentence.
    if (!names.isEmpty() && level.controllers.disableOtherEntry) {
        instruction = tr("Notate the pitches using the %1.").arg(names);
        hint += QStringLiteral("  ")
                + tr("If you make a mistake, reposition the current bar by clicking on the staff.");
    } else {
        instruction = tr("Notate the pitches.");
    }
}

QString TVPitDicDrill::answerText()
{
    return questionPart.voiceMusicString(0);
}

QString TVPitDicDrill::isAnswerCorrect()
{
    TNotationCompare compare;
    // A given first note is neither counted nor marked.
    compare.skipOne = questionShowFirstNote;
    // Without a key signature any spelling of the right pitch will do.
    compare.soundingPitch = !questionShowKeySig;
    // The options must be set before this call, and the counts in compare are read after it.
    const bool equal = answerPart.compareVoice(&questionPart, 0, compare);
    const int expected = compare.comparedTotal;
    // A bar left empty counts as a rhythm error, a wrong pitch as a wrong
    // note; no more bars are wrong than were compared.
    const int incorrect =
        qMin(compare.wrongEvents + compare.wrongNotes + compare.rhythmErrors, expected);
    // The limit keeps the number of correct bars from going negative: with 4 bars compared and 1 +
    // 2 + 2 errors counted, 4 are wrong and 0 right, not -1.
    setComplexScore(expected, incorrect, expected - incorrect);
    // An empty text means correct. The verdict comes from the comparison itself and not from the
    // score.
    return equal ? QString() : QStringLiteral("Incorrect.");
}

QWidget *TVPitDicDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showTwoScorePage();
    TNotation *top = page->scoreTwoTop();
    TNotation *bottom = page->scoreTwoBottom();
    fillResultScore(top, questionPart, timeSig);
    page->setQuestionNotation(top, 0);
    // After a correct answer the lower score gets no part, so every later step that touches its
    // part repeats this condition.
    if (!answerCorrect) {
        fillResultScore(bottom, answerPart, timeSig);
        page->setUserAnswerNotation(bottom, 0);
    }
    page->setPlaySmfs(nullptr, &questionSMF, nullptr, false);
    page->setPlayEventLists(&answerEvents, nullptr, nullptr);

    if (questionType == TVPitDicLevel::ScaleDegree) {
        labelDegrees(top, questionDegrees);
        if (!answerCorrect)
            labelDegrees(bottom, answerDegrees);
    }
    if (showSolfege) {
        // Part 0 is the one fillResultScore added, so the syllables can be set only after that
        // call.
        top->part(0)->solfege = options.syllables;
        if (!answerCorrect)
            bottom->part(0)->solfege = options.syllables;
    }
    page->setScoreTwoCaptions(tr("Question"), answerCorrect ? QString() : tr("Your answer"));
    page->setScoreTwoBottomVisible(!answerCorrect);
    // Laid out last, once parts, degree numbers and syllables are all in place.
    top->relayout();
    bottom->relayout();
    return page;
}
