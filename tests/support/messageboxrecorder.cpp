/*
 * Installs a callback in the program's message routines and routes their boxes through answer().
 * That runs the optional hook, copies what the box shows into a record, picks the reply and
 * returns it.
 */
#include "messageboxrecorder.h"

#include "core/messageboxcopybutton.h"

#include <QAbstractButton>

TMessageBoxRecorder::TMessageBoxRecorder()
{
    // The callback holds this object's address, so the destructor has to replace it with an empty
    // one.
    IMessageRoutines::setAnswerer([this](QMessageBox *box) { return answer(box); });
}

TMessageBoxRecorder::~TMessageBoxRecorder()
{
    IMessageRoutines::setAnswerer(IMessageRoutines::Answerer());
}

void TMessageBoxRecorder::setAnswers(const QList<QMessageBox::StandardButton> &answers)
{
    m_answers = answers;
}

void TMessageBoxRecorder::onShow(const std::function<void(QMessageBox *)> &function)
{
    m_onShow = function;
}

QMessageBox::StandardButton TMessageBoxRecorder::answer(QMessageBox *box)
{
    if (m_onShow)
        m_onShow(box);

    // Filled after the hook has run, so changes the hook makes to the box are recorded.
    Box shown;
    shown.parent = box->parentWidget();
    shown.caption = box->windowTitle();
    shown.text = box->text();
    shown.detail = box->detailedText();
    shown.textFormat = box->textFormat();
    shown.icon = box->icon();
    shown.buttons = box->standardButtons();
    if (box->defaultButton())
        shown.defaultButton = box->standardButton(box->defaultButton());
    for (QAbstractButton *button : box->buttons())
        shown.buttonTexts << button->text();
    if (const auto *copy = box->findChild<TMessageBoxCopyButton *>())
        shown.copyText = copy->copyText();
    // Each given answer serves one box: after {No}, the first box gets No and the second its own
    // default, or NoButton if it has none.
    shown.answer = m_answers.isEmpty() ? shown.defaultButton : m_answers.takeFirst();
    m_boxes << shown;
    return shown.answer;
}

QStringList TMessageBoxRecorder::texts() const
{
    QStringList shown;
    for (const Box &box : m_boxes)
        shown << box.text;
    return shown;
}
