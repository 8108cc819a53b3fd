/*
 * Generates a harmony progression, decides which voices and chord names the student has to enter,
 * and marks the entries. generateQuestion resets the fields, runs the generator, copies its key,
 * chords and MIDI into the question and ends with chooseModes, which turns the level's element
 * settings into modes and instructions. The generator keeps the progression afterwards, because
 * answerText, isAnswerCorrect and the result page read it again. Marking also needs chordAnswers
 * and answerScore to have been stored by then.
 */
#include "topics/harmony/choprodrill.h"

#include "data/levels/levelharmonytonality.h"
#include "data/topics/registeredtopic.h"
#include "drill/instruments/chordprogressionresult.h"
#include "student/resultform.h"
#include "theory/generators/harmony/harprogresslog.h"
#include "theory/notes/noteoperations.h"
#include "topics/harmony/choprolevel.h"

namespace {

// A failed generation reports the last lines of its log.
constexpr int choProReportedLogLines = 10;
constexpr int choProResultMinimumWidth = 800;

} // namespace

TChoProDrill::TChoProDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TChoProLevel *TChoProDrill::choProLevel() const
{
    return qobject_cast<TChoProLevel *>(currentTopicLevel());
}

void TChoProDrill::resetQuestion()
{
    const int topicNum = topic ? topic->topicNum : 0;
    advanced = TChoProLevel::isAdvancedTopic(topicNum);
    partDictation = TChoProLevel::isPartDictationTopic(topicNum);
    chordsToEnter = false;
    displayFirstChord = false;
    displayFirstNote = false;
    instructions.clear();
    key = TKey::cMajor();
    showKeySignature = false;
    keyContextNotes.clear();
    answerPlayback = false;
    questionSmf.clear();
    // Enter is 0, which is also what value() gives for a missing index, so a short or empty list
    // would make isEntered true; the full list of Hide prevents that.
    modes = QVector<int>(TChoProLevel::elementCount, Hide);
    voicesToEnter = 0;
    chords.clear();
    symbolStyle = THar_LabelOptions();
    tonality = nullptr;
    chordAnswers.clear();
    answerScore = TMidiPlayScore();
    wrongCounts = QVector<int>(TChoProLevel::elementCount, 0);
    answerSmf.clear();
}

int TChoProDrill::chordCount() const
{
    return chords.count();
}

QString TChoProDrill::generateQuestion()
{
    resetQuestion();
    const TChoProLevel *level = choProLevel();
    if (!level)
        return QStringLiteral("TChoProDrill.generateQuestion: No level");
    // Each level takes its kinds of chord and its subject in turn afresh.
    if (level->levelDefNum != turnsLevelNum) {
        generator.startTurns();
        // turnsLevelNum is left out of resetQuestion, so the turns run on from question to
        // question while the level number stays the same.
        turnsLevelNum = level->levelDefNum;
    }
    generator.clear();
    THar_ProgressLog log;
    log.enabled = true;
    log.keepLines = true;
    // A non-empty result is the failure here, and the log's tail goes into the error: of 25 lines,
    // the 10 from index 15 on; a shorter log goes in whole.
    if (!level->harmony.generateQuestion(generator, true, advanced, partDictation, log).isEmpty())
        return QStringLiteral("TChoProDrill.generateQuestion: Unable to generate progression\n")
            + log.lines.mid(qMax(0, log.lines.count() - choProReportedLogLines))
                  .join(QLatin1Char('\n'));
    generator.chords(chords);
    if (chords.isEmpty())
        return QStringLiteral("TChoProDrill.generateQuestion: No chords generated in progression");

    symbolStyle = level->harmony.labelOptions();
    displayFirstChord = level->displayFirstChord;
    displayFirstNote = level->displayFirstNote;
    showKeySignature = level->harmony.keySignatures.showKeySignature;
    key = generator.getKey();
    // The tonality must be found before the question is shown, as the drill form reads it without
    // a null test.
    const int item = level->harmony.indexOfTonality(key.getKeyTonality());
    if (item < 0)
        return QStringLiteral("TChoProDrill.generateQuestion: Unknown tonality");
    tonality = level->harmony.tonalities().at(item);

    // writeSmf comes first: the tempo and the key-setting notes are added to the progression it
    // writes.
    generator.writeSmf(questionSmf);
    questionSmf.setTempo(level->harmony.tempo);
    appendKeyContext(keyContextNotes, key, level->harmony.startingPitch.value, true,
                     keyContextDuration);
    questionSmf.mergeNotes(keyContextNotes);

    if (!chooseModes(*level))
        return QStringLiteral("TChoProDrill.generateQuestion: No voices or chords to enter");
    return QString();
}

bool TChoProDrill::chooseModes(const TChoProLevel &level)
{
    QString names;
    for (int element = 0; element < TChoProLevel::elementCount; ++element) {
        modes[element] = level.elements.at(size_t(element)).chooseMode();
        if (modes.at(element) != Enter)
            continue;
        // Chord names are no voice: they set a flag and skip the voice count and the name list.
        if (element == TChoProLevel::ChordNames) {
            chordsToEnter = true;
            continue;
        }
        ++voicesToEnter;
        // The voices come bass first; the list names them from the top.
        const QString name = TChoProLevel::elementName(element);
        // With bass, alto and soprano entered, names grows from bass to alto and bass, then to
        // soprano, alto and bass.
        if (voicesToEnter == 1)
            names = name;
        else if (voicesToEnter == 2)
            names = tr("%1 and %2").arg(name, names);
        else
            names = tr("%1, %2").arg(name, names);
    }
    if (voicesToEnter == 0 && !chordsToEnter)
        return false;
    if (voicesToEnter > 0) {
        // Stays false from resetQuestion when chords alone are entered, as there are then no notes
        // to play back.
        answerPlayback = level.answerPlayback;
        instructions = (voicesToEnter == 1 ? tr("Enter the notes for the %1 part.")
                                           : tr("Enter the notes for the %1 parts."))
                           .arg(names)
            + QStringLiteral("\n\n");
    }
    if (chordsToEnter)
        instructions += instructions.isEmpty() ? tr("Enter the chord symbols.")
                                               : tr("You also need to enter the chord symbols.");
    return true;
}

QString TChoProDrill::answerText()
{
    return generator.progressionText(symbolStyle, true);
}

QString TChoProDrill::isAnswerCorrect()
{
    const int n = chordCount();
    wrongCounts.fill(0);
    if (chordsToEnter) {
        const int wrong = generator.markChords(chordAnswers);
        wrongCounts[TChoProLevel::ChordNames] = wrong;
        questionComplexScore.incorrect += wrong;
        // With 8 chords, the first shown, and 2 wrong, incorrect grows by 2 and expected by 7.
        questionComplexScore.expected += n - (displayFirstChord ? 1 : 0);
    }
    // Voices add up the same way: two entered voices of 8 notes, the first note shown, expect 14
    // in all.
    for (int voice = 0; voicesToEnter > 0 && voice < TChoProLevel::voiceCount; ++voice) {
        if (!isEntered(voice))
            continue;
        // A voice missing from the score is marked as an empty part.
        const TMidiPlayPart answer = answerScore.parts.value(voice, TMidiPlayPart(1, 1, 1));
        const int wrong = generator.markVoice(voice, answer, displayFirstNote);
        wrongCounts[voice] = wrong;
        questionComplexScore.incorrect += wrong;
        questionComplexScore.expected += n - (displayFirstNote ? 1 : 0);
    }
    // Computed last, from the sums over chords and voices.
    questionComplexScore.correct = questionComplexScore.expected - questionComplexScore.incorrect;
    return questionComplexScore.incorrect > 0 ? QStringLiteral("Incorrect.") : QString();
}

QWidget *TChoProDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    fillChordProgressionResult(generator, showKeySignature, chordAnswers, answerScore,
                               wrongCounts, page);
    page->setMinimumWidth(choProResultMinimumWidth);
    // answerSmf is filled only when voices are entered, so chord symbols alone give nothing to
    // play.
    const bool answerHeard = voicesToEnter > 0 && !answerCorrect;
    page->setPlaySmfs(answerHeard ? &answerSmf : nullptr, &questionSmf, nullptr, false);
    if (page->isOneScorePageCurrent()) {
        page->setQuestionNotation(page->scoreOne(), -1);
    } else {
        page->setQuestionNotation(page->scoreTwoTop(), -1);
        page->setUserAnswerNotation(page->scoreTwoBottom(), -1);
    }
    return page;
}
