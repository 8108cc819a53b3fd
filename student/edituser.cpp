#include "student/edituser.h"

#include "data/session/user.h"

TEditUser::TEditUser(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("formEditUser"));
}

void TEditUser::setFormType(int formType)
{
    m_formType = static_cast<TEditUserForm>(formType);
}

void TEditUser::loadLists(const QSqlDatabase &database)
{
    m_database = database;
}

void TEditUser::setUser(TUser *user, bool isLoggedInUser, int selectionIndex, bool merge)
{
    Q_UNUSED(isLoggedInUser)
    Q_UNUSED(selectionIndex)
    Q_UNUSED(merge)
    m_loadedLoginName = user->LOGIN_NAME;
    m_userNum = user->USER_NUM;
}

void TEditUser::storeUser(TUser *user) const
{
    Q_UNUSED(user)
}

QString TEditUser::validate(bool focusField)
{
    Q_UNUSED(focusField)
    return QString();
}

void TEditUser::retranslate() {}

void TEditUser::focusLoginName() {}

void TEditUser::clearMustChangePassword() {}

QString TEditUser::currentPassword() const
{
    return QString();
}

void TEditUser::disableChangePassword() {}

void TEditUser::removeMargins() {}

void TEditUser::setUpperCasePasswords(bool upper)
{
    Q_UNUSED(upper)
}

int TEditUser::voiceType() const
{
    return -1;
}
