/*
 * Keeps one shared result page in a function-local guarded pointer and resets it on each request.
 */
#include "student/resultform.h"

#include <QPointer>
#include <QPushButton>

namespace {

QPointer<TResultForm> &storedInstance()
{
    static QPointer<TResultForm> form;
    return form;
}

} // namespace

TResultForm::TResultForm(QWidget *parent) : TResultPageMobile(parent)
{
}

TResultForm *TResultForm::instance(TDrill *drill, QWidget *parent)
{
    Q_UNUSED(parent)
    QPointer<TResultForm> &form = storedInstance();
    // Made without a parent on purpose: it outlives every form it is
    // shown over.
    if (!form)
        form = new TResultForm(nullptr);
    // Runs on every call, so fill the page after asking for it, not before.
    form->reset(drill);
    return form;
}

void TResultForm::setInstance(TResultForm *form)
{
    // The former page is not deleted here.
    storedInstance() = form;
}

void TResultForm::addPage(QWidget *page, const QString &caption)
{
    showCustomPage(page, caption);
}

void TResultForm::setPlayExtract(const TContentExtract *extract)
{
    setQuestionExtract(extract);
}

void TResultForm::enableQuestionPlay()
{
    // The call sets all three buttons, so the other two pass on their own state. isHidden() is
    // used because isVisible() is also false while the page itself is not shown.
    setPlayButtonsVisible(!playUserAnswerButton()->isHidden(), true,
                          !playCorrectAnswerButton()->isHidden());
}
