/*
 * Wraps a result page in a modal dialog and hands it back afterwards. showResult builds the
 * dialog, blocks in exec and turns its code into true or false. The finished signal of a
 * TResultPageMobile ends the dialog, and showEvent lets a parent drill form set its size and
 * place.
 */
#include "student/resultdesktopform.h"

#include "drill/form/drillform.h"
#include "sound/audiosystem.h"
#include "student/resultpagemobile.h"

#include <QVBoxLayout>

TResultDesktopForm::TResultDesktopForm(QWidget *page, bool closeButton, QWidget *parent)
    : TKorvelForm(parent, windowFlagsFor(closeButton)), m_page(page)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Read before addWidget, since moving the page into this dialog can take the focus from its
    // child.
    QWidget *focus = page->focusWidget();
    layout->addWidget(page);
    page->show();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    if (auto *resultPage = qobject_cast<TResultPageMobile *>(page))
        connect(resultPage, &TResultPageMobile::finished, this, &QDialog::done);
}

Qt::WindowFlags TResultDesktopForm::windowFlagsFor(bool closeButton)
{
    Qt::WindowFlags flags
        = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint;
    if (closeButton)
        flags |= Qt::WindowCloseButtonHint;
    return flags;
}

bool TResultDesktopForm::showResult(const QString &title, QWidget *page, bool closeButton,
                                    QWidget *parent)
{
    auto *dialog = new TResultDesktopForm(page, closeButton, parent);
    dialog->setWindowTitle(title);
    const int code = dialog->exec();
    // The page outlives the dialog.
    if (dialog->m_page) {
        // Done only while the guarded pointer is set, as the page may be destroyed during exec.
        // The page must lose its parent before the dialog is deleted, or it would be deleted with
        // it.
        dialog->layout()->removeWidget(page);
        page->hide();
        page->setParent(nullptr);
    }
    dialog->deleteLater();
    return code == QDialog::Accepted;
}

void TResultDesktopForm::closeEvent(QCloseEvent *event)
{
    TAudioSystem::instance()->stopAll();
    TKorvelForm::closeEvent(event);
}

void TResultDesktopForm::showEvent(QShowEvent *event)
{
    if (auto *form = qobject_cast<TDrillForm *>(parentWidget())) {
        const auto *resultPage = qobject_cast<TResultPageMobile *>(m_page.data());
        // (-1, -1) stands for no preference: a page of another type, or a negative width or
        // height, leads to placing without a size.
        const QSize size = resultPage ? resultPage->preferredDialogSize() : QSize(-1, -1);
        if (size.width() >= 0 && size.height() >= 0)
            form->fitResultWindow(this, size);
        else
            form->placeResultWindow(this);
    }
    TKorvelForm::showEvent(event);
}

void TResultDesktopForm::retranslate()
{
    if (auto *resultPage = qobject_cast<TResultPageMobile *>(m_page.data()))
        resultPage->retranslateUi();
}
