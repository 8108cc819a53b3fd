#include "drill/kit/genericdrillform.h"

#include "core/base/taskresult.h"
#include "data/topics/drill.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/kit/genericdrillinfo.h"

#include <QLabel>
#include <QVBoxLayout>

TGenericDrillForm::TGenericDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, Qt::Window),
      m_question(new QLabel(this)),
      m_drillButtons(new TDrillButtonBox(this))
{
    setObjectName(QStringLiteral("TGenericDrillForm"));
    m_question->setObjectName(QStringLiteral("questionText"));
    m_question->setWordWrap(true);
    m_drillButtons->setObjectName(QStringLiteral("drillButtons"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_question, 1);
    layout->addWidget(m_drillButtons);
    QMetaObject::connectSlotsByName(this);
}

bool TGenericDrillForm::startQuestion(TTaskResult &result)
{
    // Without an engine the drill would fall back on its topic's questions.
    if (!drill->libraryEngine)
        return result.setError(TGenericDrillInfo::unavailableText(), TTaskResult::GeneralError,
                               QString());
    return TDrillForm::startQuestion(result);
}

void TGenericDrillForm::retranslate()
{
}

void TGenericDrillForm::showQuestion()
{
    m_question->setText(drill->questionText);
    startAnswer();
}
