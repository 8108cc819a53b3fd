/*
 * Chooses, creates and drives the form that asks the drill's next question. run sets the other
 * form aside, makes the needed one if it is missing and records in genericCurrent which of the two
 * is in use; currentForm reads that flag, and the requests meant for one form go through it.
 * setDrill must come before run, which fails without a drill. The forms are held by guarded
 * pointers, so one destroyed elsewhere reads as null and is made anew when next needed.
 */
#include "drill/runners/questionrunner.h"

#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/topics/drill.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topicmanager.h"
#include "drill/form/drillform.h"
#include "drill/instruments/screendevices.h"
#include "drill/kit/genericdrillform.h"
#include "student/resultdesktopform.h"
#include "student/resultpagemobile.h"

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
    // The old forms were made for the old drill, so they go before the pointer changes; setting
    // the same drill again drops them too.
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
    if (!drill)
        return result.setError(tr("Topic number not set."), TTaskResult::GeneralError, QString());
    // The answer can differ from one question to the next, so both branches put the other form
    // aside, which does nothing while that form does not exist.
    if (drill->chooseLibraryQuestion()) {
        setAside(topicForm);
        if (!genericForm) {
            genericForm = new TGenericDrillForm(drill, parentWidget);
            adoptForm(genericForm);
        }
        genericCurrent = true;
    } else {
        setAside(genericForm);
        if (!topicForm) {
            if (!drill->topic)
                return result.setError(tr("Topic number not set."), TTaskResult::GeneralError,
                                       QString());
            const QSharedPointer<TTopicManager> manager = session->topicManager();
            TDrillForm *form = manager ? manager->createDrillForm(drill, parentWidget) : nullptr;
            if (!form)
                return result.setError(tr("Unimplemented drill form for topic %1 (number %2).")
                                           .arg(drill->topicName())
                                           .arg(drill->topic->topicNum),
                                       TTaskResult::GeneralError, QString());
            topicForm = form;
            adoptForm(form);
        }
        genericCurrent = false;
    }
    TDrillForm *form = currentForm();
    // Undoes the cut made by setAside when this form last gave way to the other.
    form->setInputConnected(true);
    return form->startQuestion(result);
}

TDrillForm *TQuestionRunner::currentForm() const
{
    if (genericCurrent)
        return genericForm;
    return topicForm;
}

TGenericDrillForm *TQuestionRunner::libraryDrillForm() const
{
    return genericForm;
}

bool TQuestionRunner::endQuestion(int reason)
{
    TDrillForm *form = currentForm();
    return form && form->endQuestion(reason);
}

bool TQuestionRunner::showMessageAndEnd(const QString &text)
{
    TDrillForm *form = currentForm();
    return form && form->showMessageAndEnd(text);
}

void TQuestionRunner::restartAnswer(bool play)
{
    if (TDrillForm *form = currentForm())
        form->restartAnswer(play);
}

void TQuestionRunner::retryQuestion()
{
    if (TDrillForm *form = currentForm())
        form->retryQuestion();
}

void TQuestionRunner::hideToolWindows()
{
    if (TDrillForm *form = currentForm())
        form->hideToolWindows();
}

void TQuestionRunner::hideForms()
{
    hideToolWindows();
    if (topicForm)
        topicForm->hide();
    if (genericForm)
        genericForm->hide();
}

void TQuestionRunner::resetTempo()
{
    // Both forms are reset, not just the current one, so that a form set aside does not come back
    // with an old tempo.
    if (topicForm)
        topicForm->resetTempo();
    if (genericForm)
        genericForm->resetTempo();
}

bool TQuestionRunner::showFeedback(const QString &caption, bool playSound, bool closeButton)
{
    hideToolWindows();
    TDrillForm *form = currentForm();
    QWidget *page = drill ? drill->resultWidget(form) : nullptr;
    if (!page)
        return true;
    // Caption and sound apply to this page type only; another widget is shown as it is.
    if (auto *resultPage = qobject_cast<TResultPageMobile *>(page)) {
        resultPage->setContinueText(caption);
        resultPage->setPlayFeedbackSound(playSound);
        resultPage->present();
    }
    // The task bar names the window too.
    const QString title = form && !form->windowTitle().trimmed().isEmpty()
        ? tr("Result - %1").arg(form->windowTitle())
        : tr("Result");
    return TResultDesktopForm::showResult(title, page, closeButton, form);
}

void TQuestionRunner::resetScore()
{
    if (drill)
        drill->score.resetCounts();
}

void TQuestionRunner::userSetTempo(int tempo)
{
    if (TDrillForm *form = currentForm())
        form->userSetTempo(tempo);
}

void TQuestionRunner::setMetronome(bool on)
{
    TDrillForm *form = currentForm();
    if (!drill || !form)
        return;
    drill->metronomeOn = on;
    // A click on the toolbar may have taken the focus, so the form's window is made active again
    // for the student's input.
    form->activateWindow();
}

void TQuestionRunner::openSoundSettings()
{
    TDrillForm *form = currentForm();
    if (drill && form)
        form->openSoundSettings();
}

void TQuestionRunner::setAside(TDrillForm *form)
{
    if (!form)
        return;
    form->setInputConnected(false);
    form->hide();
}

void TQuestionRunner::adoptForm(TDrillForm *form)
{
    form->setAnchorWidget(anchor);
    form->setScreenDevices(devices);
    // Connected once for each form, so a form that serves many questions still relays each end
    // once.
    connect(form, &TDrillForm::questionEnded, this, &TQuestionRunner::questionEnded,
            Qt::QueuedConnection);
}

void TQuestionRunner::dropForms()
{
    // The library-question form first, then the topic's form.
    if (genericForm)
        genericForm->deleteLater();
    // deleteLater leaves the object alive until the event loop runs, so the pointer is cleared by
    // hand; otherwise run would take the doomed form for a usable one.
    genericForm = nullptr;
    if (topicForm)
        topicForm->deleteLater();
    topicForm = nullptr;
    genericCurrent = false;
}
