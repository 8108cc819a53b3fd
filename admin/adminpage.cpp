#include "admin/adminpage.h"

#include "admin/adminmanager.h"
#include "core/base/taskresult.h"
#include "core/helpsystem.h"

TAdminPage::TAdminPage(int adminKey, QObject *owner, QWidget *parent)
    : QFrame(parent), IMessageRoutines(this), m_adminKey(adminKey), m_owner(owner)
{
}

void TAdminPage::setCopyright(const QString &text)
{
    m_copyright = text;
    emit showCopyright();
}

QString TAdminPage::copyright() const
{
    return m_copyright;
}

int TAdminPage::currentTabIndex() const
{
    return 0;
}

QString TAdminPage::helpPath() const
{
    return QString();
}

bool TAdminPage::leaveOrDiscard()
{
    if (saveBeforeLeaving())
        return true;
    if (!canDiscardChanges())
        return false;
    const QString text = tr("Your changes on this page could not be saved.")
        + QStringLiteral("\n\n") + tr("Change them and try again, or discard them to go on.");
    if (!questionWithDetails(this, messageCaption(), text, TTaskResult(), tr("Discard Changes"),
                             tr("Keep Editing"), QMessageBox::No, QString()))
        return false;
    discardChanges();
    return true;
}

bool TAdminPage::canDiscardChanges() const
{
    return false;
}

void TAdminPage::discardChanges()
{
}

void TAdminPage::helpRequested()
{
    QString path = helpPath();
    if (path.isEmpty())
        path = TAdminManager::instance()->helpUrl(m_adminKey, currentTabIndex());
    THelpSystem::instance()->showPage(path, QString());
}
