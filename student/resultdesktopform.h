#ifndef STUDENT_RESULTDESKTOPFORM_H
#define STUDENT_RESULTDESKTOPFORM_H

#include "core/korvelform.h"

#include <QPointer>

class TResultPageMobile;

// The modal dialog in which the result page of an answered question is
// shown over the drill form. The page ends the dialog (Continue gives 1);
// closing the dialog stops all sound and ends it with 0. The page is only
// lent: it leaves the dialog, without a parent, when the dialog ends.
class TResultDesktopForm : public TKorvelForm
{
    Q_OBJECT

public:
    TResultDesktopForm(QWidget *page, bool closeButton, QWidget *parent);

    // Runs the dialog around the page; true when the student went on.
    static bool showResult(const QString &title, QWidget *page, bool closeButton,
                           QWidget *parent);

    static Qt::WindowFlags windowFlagsFor(bool closeButton);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private:
    QPointer<QWidget> m_page;
};

#endif // STUDENT_RESULTDESKTOPFORM_H
