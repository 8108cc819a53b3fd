/*
 * Finds the dialogs' widgets by object name and drives them with simulated input. The two bool
 * functions look at the active modal widget and return false, changing nothing, until it is the
 * dialog they know, so a caller can poll them.
 */
#include "support/mainwindowanswers.h"

#include "admin/frmlogin.h"
#include "data/settings/programsettings.h"
#include "student/lessonviewermodal.h"
#include "support/personinput.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWizard>

void typeCloudLogin(TfrmLogin &dialog, const QString &school, const QString &name,
                    const QString &password)
{
    typeIntoLineEdit(dialog.findChild<QLineEdit *>(QStringLiteral("schoolCodeEdit")), school);
    typeIntoLineEdit(dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit")), name);
    typeIntoLineEdit(dialog.findChild<QLineEdit *>(QStringLiteral("passwordEdit")), password);
}

bool passWelcomePage()
{
    auto *welcome = qobject_cast<TLessonViewerModal *>(QApplication::activeModalWidget());
    if (!welcome || !QTest::qWaitForWindowExposed(welcome))
        return false;
    QTest::mouseClick(welcome->findChild<QPushButton *>(QStringLiteral("btnNext")),
                      Qt::LeftButton);
    return true;
}

bool leaveSetupWizard()
{
    auto *wizard = qobject_cast<QWizard *>(QApplication::activeModalWidget());
    if (!wizard)
        return false;
    // The level goes into the shared settings before the wizard is hidden, because hiding a dialog
    // ends its modal loop and the code waiting there goes on.
    TProgramSettings::instance()->SECURITY_LEVEL = 0;
    wizard->hide();
    return true;
}
