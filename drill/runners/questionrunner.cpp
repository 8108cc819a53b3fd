#include "drill/runners/questionrunner.h"

#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/topics/drill.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topicmanager.h"
#include "drill/instruments/guitarwidget.h"
#include "drill/instruments/pianowidget.h"
#include "drill/instruments/screendevices.h"
#include "drill/instruments/solfegewidget.h"
#include "drill/runners/drillform.h"

TQuestionRunner::TQuestionRunner(TAppSession *session, QWidget *formParent, QWidget *anchor,
                                 QObject *parent)
    : QObject(parent),
      session(session),
      parentWidget(formParent),
      anchor(anchor),
      devices(new TScreenDevices(this, formParent))
{
}

TQuestionRunner::~TQuestionRunner()
{
    dropForms();
}

void TQuestionRunner::setDrill(TDrill *newDrill)
{
    dropForms();
    drill = newDrill;
}

void TQuestionRunner::clearDrill()
{
    dropForms();
    drill = nullptr;
}

bool TQuestionRunner::run(TTaskResult &result)
{
    if (!topicForm) {
        if (!drill || !drill->topic)
            return result.setError(tr("Topic number not set."), TTaskResult::GeneralError,
                                   QString());
        const QSharedPointer<TTopicManager> manager = session->topicManager();
        TDrillForm *form = manager ? manager->createDrillForm(drill, parentWidget) : nullptr;
        if (!form)
            return result.setError(tr("Unimplemented drill form for topic %1 (number %2).")
                                       .arg(drill->topicName())
                                       .arg(drill->topic->topicNum),
                                   TTaskResult::GeneralError, QString());
        form->setAnchorWidget(anchor);
        form->setScreenDevices(devices);
        connect(form, &TDrillForm::questionEnded, this, &TQuestionRunner::questionEnded,
                Qt::QueuedConnection);
        topicForm = form;
    }
    topicForm->setInputConnected(true);
    return topicForm->startQuestion(result);
}

bool TQuestionRunner::endQuestion(int reason)
{
    return topicForm && topicForm->endQuestion(reason);
}

bool TQuestionRunner::showMessageAndEnd(const QString &text)
{
    return topicForm && topicForm->showMessageAndEnd(text);
}

void TQuestionRunner::restartAnswer(bool play)
{
    if (topicForm)
        topicForm->restartAnswer(play);
}

void TQuestionRunner::retryQuestion()
{
    if (topicForm)
        topicForm->retryQuestion();
}

void TQuestionRunner::hideToolWindows()
{
    if (topicForm)
        topicForm->hideToolWindows();
}

void TQuestionRunner::hideForms()
{
    hideToolWindows();
    if (topicForm)
        topicForm->hide();
}

void TQuestionRunner::resetTempo()
{
    if (topicForm)
        topicForm->resetTempo();
}

bool TQuestionRunner::showFeedback(const QString &caption, bool playSound, bool closeButton)
{
    Q_UNUSED(caption)
    Q_UNUSED(playSound)
    Q_UNUSED(closeButton)
    hideToolWindows();
    return true;
}

void TQuestionRunner::resetScore()
{
    if (drill)
        drill->score.resetCounts();
}

void TQuestionRunner::userSetTempo(int tempo)
{
    if (topicForm)
        topicForm->userSetTempo(tempo);
}

void TQuestionRunner::setMetronome(bool on)
{
    if (!drill || !topicForm)
        return;
    drill->metronomeOn = on;
    topicForm->activateWindow();
}

void TQuestionRunner::openSoundSettings()
{
    if (drill && topicForm)
        topicForm->openSoundSettings();
}

void TQuestionRunner::dropForms()
{
    if (topicForm)
        topicForm->deleteLater();
    topicForm = nullptr;
}
