/*
 * Lays out a small drill form in a grid and overrides the drill form's hooks so that they count
 * calls or record values. Showing a question leads to startAnswer, which asks for delayed playing;
 * playQuestion parses the music string and plays its notes. The reasons given when questions end
 * arrive by signal and are kept in order.
 */
#include "support/sampledrillform.h"

#include "theory/notes/midiplaynote.h"
#include "theory/notes/musicstring.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

SampleDrillForm::SampleDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, Qt::Window), m_answer(new QLineEdit(this))
{
    m_answer->setObjectName(QStringLiteral("answer"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(makeInstructionsLabel(), 0, 0);
    layout->addWidget(makeHelpButton(), 0, 1);
    layout->addWidget(m_answer, 1, 0, 1, 2);
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                       | TDrillButtonBox::PlayAnswer
                                       | TDrillButtonBox::ClearAnswer),
                      3, 0, 1, 2);
    // Row 2, between the edit and the buttons: the grid position decides the place, not the order
    // of these calls.
    layout->addWidget(makeNoSoundNotice(), 2, 0, 1, 2);
    connect(this, &TDrillForm::questionEnded, this, [this](int reason) { endReasons << reason; });
}

void SampleDrillForm::retranslate()
{
}

void SampleDrillForm::showQuestion()
{
    ++shown;
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (onShowQuestion)
        onShowQuestion();
    startAnswer();
}

void SampleDrillForm::startAnswer()
{
    ++answersStarted;
    playQuestionDelayed();
}

void SampleDrillForm::playQuestion()
{
    ++played;
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, questionMusic, true);
    playNotes(notes);
}

QString SampleDrillForm::checkAnswerComplete()
{
    // Text in the edit gives an empty result, so an empty incompleteText would make both cases
    // look alike.
    return m_answer->text().isEmpty() ? incompleteText : QString();
}

void SampleDrillForm::storeAnswer()
{
    storedAnswers << m_answer->text();
}

void SampleDrillForm::questionFinished()
{
    ++finished;
    // The override only adds the count; the base class's own ending still has to run.
    TDrillForm::questionFinished();
}

void SampleDrillForm::connectInput()
{
    ++inputConnections;
}

void SampleDrillForm::disconnectInput()
{
    ++inputDisconnections;
}

void SampleDrillForm::playMyAnswer()
{
    ++myAnswerPlays;
}

void SampleDrillForm::clearMyAnswer()
{
    ++myAnswerClears;
}
