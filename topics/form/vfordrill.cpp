/*
 * Builds a form question from the level's allowed forms, marks the student's choice and fills the
 * result page. generateQuestion settles the choices, the sounds and the transposition once and
 * stores them, and loadFormMidi applies them to whatever extract it loads. A wrong answer goes
 * through loadFormMidi again, so the result page can play the chosen form in the same sounds and
 * key as the question.
 */
#include "topics/form/vfordrill.h"

#include "core/base/random.h"
#include "student/resultform.h"
#include "theory/catalogues/gminstruments.h"
#include "theory/catalogues/songform.h"
#include "theory/timesig.h"
#include "topics/form/vforlevel.h"

namespace {

// Every form the level allows is offered.
constexpr int forFormsOffered = TVForLevel::FormCount;

} // namespace

TVForDrill::TVForDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    clearQuestion();
}

void TVForDrill::clearQuestion()
{
    partInstruments.fill(0);
    questionSmf.clearEvents();
    answerSmf.clearEvents();
    transposition = 0;
    formChoices.clear();
    correctChoice = -1;
    chosenChoice = -1;
}

QString TVForDrill::generateQuestion()
{
    const auto *level = qobject_cast<const TVForLevel *>(currentTopicLevel());
    clearQuestion();
    // A null level and a level with nothing to offer both give -1, so past the next test level is
    // known to be non-null.
    correctChoice = level ? level->chooseForms(formChoices, forFormsOffered) : -1;
    if (correctChoice < 0)
        return QStringLiteral("TVForDrill.generateQuestion: No forms to select from!");

    partInstruments[0] = options.questionInstrument();
    if (level->useSameSound()) {
        std::fill(partInstruments.begin() + 1, partInstruments.end(), partInstruments[0]);
    } else {
        // Each section a program of its own.
        QList<int> programs = gmInstrumentPrograms();
        // Taking out the first section's program here, and each drawn one with takeAt, keeps the
        // sections' programs from repeating; if the list runs out, the first program is used
        // again.
        programs.removeOne(partInstruments[0]);
        for (size_t part = 1; part < partInstruments.size(); ++part)
            partInstruments[part] = programs.isEmpty() ? partInstruments[0]
                                                       : programs.takeAt(randomInt(programs.size()));
    }
    transposition = randomBetween(-mostTransposition, mostTransposition);
    return loadFormMidi(correctChoice, questionSmf);
}

QString TVForDrill::loadFormMidi(int choice, TSMF &target)
{
    TSongFormFile file;
    formChoices.at(choice)->randomFile(file, TSongForm::AnyTimeSig);
    const QString error = target.readBlob(file.midiData);
    if (!error.isEmpty())
        return QStringLiteral("TVForDrill: Load midi %1 error %2").arg(file.midiName, error);
    // Defaults fill in just what the file leaves out; a metre or tempo of its own stays.
    if (target.timeSig() == TTimeSigClass::tsNone)
        target.setTimeSig(TTimeSigClass::ts44);
    if (target.tempo() == 0)
        target.setTempo(defaultTempo);
    // Channels count from 1 and the array from 0, so channel 3 takes partInstruments[2].
    for (int channel = 1; channel <= sectionChannels; ++channel) {
        target.insertProgramChange(channel, channel, partInstruments[size_t(channel - 1)]);
        target.transposeChannel(channel, transposition);
    }
    return QString();
}

QString TVForDrill::answerText()
{
    return correctChoice >= 0 && correctChoice < formChoices.size() ? formChoices.at(correctChoice)->name()
                                                                    : QString();
}

QString TVForDrill::isAnswerCorrect()
{
    if (chosenChoice < 0)
        return tr("Answer not selected.");
    if (chosenChoice == correctChoice)
        return QString();
    // Loaded just for a wrong choice, as the result page offers the answer for playing in that
    // case alone; a load error ends up in the message.
    const QString error = loadFormMidi(chosenChoice, answerSmf);
    return tr("The correct form was %1.  You chose %2.  %3")
        .arg(formChoices.at(correctChoice)->name(), formChoices.at(chosenChoice)->name(), error);
}

QWidget *TVForDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    if (answerCorrect) {
        page->showMessagePage(tr("The form was %1").arg(answerText()), Qt::AlignCenter);
        page->setPlaySmfs(nullptr, &questionSmf, nullptr, false);
        page->setPlayButtonsVisible(false, true, false);
    } else {
        page->showMessagePage(assessmentText, Qt::AlignCenter);
        page->setPlaySmfs(&answerSmf, &questionSmf, nullptr, false);
        page->setPlayButtonsVisible(true, true, false);
    }
    return page;
}
