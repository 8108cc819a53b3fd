/*
 * Picks the forms for a question, loads a random recording of the one to play, and judges the
 * student's choice. generateQuestion resets the state, lets the level fill choices and draws the
 * transposition before loadFormMidi, which reads both. isAnswerCorrect loads the chosen form
 * through the same method only after a wrong choice, and createResultWidget then shows the stored
 * message and offers the recordings.
 */
#include "topics/jazz/vjazfordrill.h"

#include "core/base/random.h"
#include "student/resultform.h"
#include "theory/catalogues/songform.h"
#include "topics/jazz/vjazforlevel.h"

namespace {

// What a recording without them plays in.
constexpr int jazDefaultTempo = 90;
// The tracks of the bass and the drums, played softer under the piano.
constexpr int jazBassTrack = 1;
constexpr int jazDrumsTrack = 2;

} // namespace

TVJazForDrill::TVJazForDrill(TRegisteredTopic *topic, QObject *parent)
    : TDrill(topic, parent), questionMidi(false), chosenMidi(false)
{
}

TVJazForLevel *TVJazForDrill::jazLevel() const
{
    return qobject_cast<TVJazForLevel *>(currentTopicLevel());
}

QString TVJazForDrill::formName(int choice) const
{
    const TSongForm *form = choices.value(choice);
    return form ? form->name() : QString();
}

QString TVJazForDrill::generateQuestion()
{
    questionMidi.clearEvents();
    questionMidiName.clear();
    chosenMidi.clearEvents();
    chosenMidiName.clear();
    m_message.clear();
    transposition = 0;
    choices.clear();
    correct = chosen = -1;
    const TVJazForLevel *level = jazLevel();
    correct = level ? level->chooseForms(choices, maxChoices) : -1;
    if (correct < 0)
        return QStringLiteral("TVJazForDrill.generateQuestion: No forms to select from!");
    // Kept for the whole question, so that a wrongly chosen form is later heard moved by the same
    // number of semitones.
    transposition = randomBetween(lowestTransposition, highestTransposition);
    return loadFormMidi(correct, questionMidi, questionMidiName);
}

QString TVJazForDrill::loadFormMidi(int choice, TSMF &file, QString &name) const
{
    TSongFormFile recording;
    choices.at(choice)->randomFile(recording, TSongForm::AnyTimeSig);
    name = recording.midiName;
    const QString error = file.readBlob(recording.midiData);
    if (!error.isEmpty())
        return QStringLiteral("TVJazForDrill: Load midi %1 error %2").arg(name, error);
    if (file.timeSig() == TTimeSigClass::tsNone)
        file.setTimeSig(TTimeSigClass::ts44);
    if (file.tempo() == 0)
        file.setTempo(jazDefaultTempo);
    // The drums are left out, because a drum note's number selects an instrument rather than a
    // pitch.
    file.transposeChannel(bassChannel, transposition);
    file.transposeChannel(pianoChannel, transposition);
    // changeVelocity goes by track and transposeChannel by channel, so the bass is 1 here and 2
    // above.
    file.changeVelocity(jazBassTrack, softening);
    file.changeVelocity(jazDrumsTrack, softening);
    return QString();
}

QString TVJazForDrill::answerText()
{
    return formName(correct);
}

QString TVJazForDrill::isAnswerCorrect()
{
    // Cleared first, so that after a right or missing answer no recording of an earlier wrong
    // choice remains.
    chosenMidi.clearEvents();
    chosenMidiName.clear();
    if (chosen < 0) {
        m_message = tr("Answer not selected.");
        return m_message;
    }
    if (chosen == correct) {
        m_message.clear();
        return m_message;
    }
    const QString error = loadFormMidi(chosen, chosenMidi, chosenMidiName);
    // The last place takes the reading error, which is empty when the chosen recording could be
    // loaded.
    m_message = tr("The correct jazz form was %1.  You chose %2.  %3")
                    .arg(formName(correct), formName(chosen), error);
    return m_message;
}

QWidget *TVJazForDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    const bool wrongChoice = !answerCorrect && chosen >= 0;
    if (answerCorrect)
        page->showMessagePage(tr("The jazz form was %1").arg(formName(correct)), Qt::AlignCenter);
    else
        page->showMessagePage(m_message, Qt::AlignCenter);
    page->setPlaySmfs(&chosenMidi, &questionMidi, nullptr, true);
    // The flags follow the order of the files above: chosen, question, none. Without a choice only
    // the question can be played.
    page->setPlayButtonsVisible(wrongChoice, true, false);
    return page;
}
