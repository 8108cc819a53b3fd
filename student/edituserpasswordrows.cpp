/*
 * Sets up three masked password fields and a button row, and hands a typed password to the user
 * record. Letter case and length limits are applied to the three fields together, so that the same
 * password can be typed alike in each. Whether the new password reaches the record depends on its
 * field not being hidden.
 */
#include "student/edituserpasswordrows.h"

#include "data/session/user.h"
#include "student/editusertexts.h"
#include "student/edituserwidgets.h"
#include "widgets/lineeditupper.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int changePasswordMaximumWidth = 250;

} // namespace

// Takes four rows: with firstRow 5 the fields fill rows 5 to 7 and the button row 8.
TEditUserPasswordRows::TEditUserPasswordRows(QFrame *host, QGridLayout *grid, int firstRow)
    : QObject(host)
{
    m_leCurPassword = addEditUserLineEdit(host, grid, firstRow, m_lblCurPassword, "leCurPassword",
                                          "lblCurPassword");
    m_lePassword = addEditUserLineEdit(host, grid, firstRow + 1, m_lblPassword, "lePassword",
                                       "lblPassword");
    m_lePassword2 = addEditUserLineEdit(host, grid, firstRow + 2, m_lblPassword2, "lePassword2",
                                        "lblPassword2");
    const int changeRow = firstRow + 3;
    m_lblChangePassword = addEditUserLabel(host, grid, changeRow, "lblChangePassword");
    m_btnChangePassword = new QPushButton(host);
    m_btnChangePassword->setObjectName(QStringLiteral("btnChangePassword"));
    m_btnChangePassword->setMaximumWidth(changePasswordMaximumWidth);
    // A dynamic property, which a Qt style sheet can select on; the button's look can depend on
    // this exact text.
    m_btnChangePassword->setProperty("style", QStringLiteral("btnBlank"));
    grid->addWidget(m_btnChangePassword, changeRow, 1);
    // Only the display is masked; text() still returns the characters typed, which storePassword
    // relies on.
    for (TLineEditUpper *edit : {m_leCurPassword, m_lePassword, m_lePassword2})
        edit->setEchoMode(QLineEdit::Password);
}

// The limit is a constant of TUser, so no database is needed here.
void TEditUserPasswordRows::setLengthLimits()
{
    for (TLineEditUpper *edit : {m_lePassword, m_lePassword2, m_leCurPassword})
        edit->setMaxLength(TUser::passwordMaxLength);
}

// The flag changes the labels of the new password and its repetition only; the current password
// and the button row read the same in both cases.
void TEditUserPasswordRows::retranslate(bool newPassword)
{
    m_lblCurPassword->setText(TEditUserTexts::tr("Current Password:"));
    m_lblPassword->setText(newPassword ? TEditUserTexts::tr("New Password:")
                                       : TEditUserTexts::tr("Password:"));
    m_lblPassword2->setText(newPassword ? TEditUserTexts::tr("New Password (repeated):")
                                        : TEditUserTexts::tr("Password (repeated):"));
    m_lblChangePassword->setText(TEditUserTexts::tr("Password:"));
    m_btnChangePassword->setText(TEditUserTexts::tr("Change password..."));
}

void TEditUserPasswordRows::setUpperCase(bool upper)
{
    for (TLineEditUpper *edit : {m_leCurPassword, m_lePassword, m_lePassword2})
        edit->setForceUpper(upper);
}

// Reads only the new password field; the current password and the repetition play no part here. A
// hidden field leaves the record untouched.
void TEditUserPasswordRows::storePassword(TUser *user) const
{
    if (m_lePassword->isHidden())
        return;
    user->newPassword = m_lePassword->text().trimmed();
    // An empty entry does not clear hasPassword. Three blanks give an empty newPassword, and a
    // user who had a password still counts as having one.
    if (!user->newPassword.isEmpty())
        user->hasPassword = true;
}
