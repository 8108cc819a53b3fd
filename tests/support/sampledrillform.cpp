#include "support/sampledrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "theory/notes/midiplaynote.h"
#include "theory/notes/musicstring.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

SampleDrillForm::SampleDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, Qt::Window),
      m_answer(new QLineEdit(this)),
      m_submit(new QPushButton(QStringLiteral("Submit"), this)),
      m_replay(new QPushButton(QStringLiteral("Replay"), this)),
      m_help(new QPushButton(this)),
      m_drillButtons(new TDrillButtonBox(this))
{
    m_answer->setObjectName(QStringLiteral("answer"));
    m_submit->setObjectName(QStringLiteral("btnDrillSubmit"));
    m_replay->setObjectName(QStringLiteral("btnDrillReplay"));
    m_help->setObjectName(QStringLiteral("btnHelp"));
    m_drillButtons->setObjectName(QStringLiteral("drillButtons"));
    m_drillButtons->setDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                    | TDrillButtonBox::PlayAnswer
                                    | TDrillButtonBox::ClearAnswer);
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_answer, 0, 0, 1, 3);
    layout->addWidget(m_submit, 1, 0);
    layout->addWidget(m_replay, 1, 1);
    layout->addWidget(m_help, 1, 2);
    layout->addWidget(m_drillButtons, 2, 0, 1, 3);
    connect(m_submit, &QPushButton::clicked, this, &SampleDrillForm::submitAnswer);
    connect(m_replay, &QPushButton::clicked, this, &SampleDrillForm::replayQuestion);
    connect(this, &TDrillForm::questionEnded, this, [this](int reason) { endReasons << reason; });
    QMetaObject::connectSlotsByName(this);
}

void SampleDrillForm::retranslate()
{
}

void SampleDrillForm::showQuestion()
{
    ++shown;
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
    return m_answer->text().isEmpty() ? incompleteText : QString();
}

void SampleDrillForm::storeAnswer()
{
    storedAnswers << m_answer->text();
}

void SampleDrillForm::questionFinished()
{
    ++finished;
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
