/*
 * Places three name fields in consecutive grid rows and reads them back with surrounding blanks
 * removed. The small reading methods are shared by storeNames and, for first and last name, by
 * displayName. The name to show is built in a scratch user, so asking for it leaves the edited
 * record alone.
 */
#include "student/editusernamerows.h"

#include "data/settings/programsettings.h"
#include "student/editusertexts.h"
#include "student/edituserwidgets.h"
#include "widgets/lineeditupper.h"

#include <QFrame>
#include <QLabel>

namespace {

constexpr int loginMinimumWidth = 240;

} // namespace

// Takes three rows: with firstRow 4 the fields fill rows 4, 5 and 6.
TEditUserNameRows::TEditUserNameRows(QFrame *host, QGridLayout *grid, int firstRow)
    : QObject(host)
{
    m_leLoginName =
        addEditUserLineEdit(host, grid, firstRow, m_lblLoginName, "leLoginName", "lblLoginName");
    // A grid column is at least as wide as its widest minimum, so this also gives the other fields
    // in the column room.
    m_leLoginName->setMinimumWidth(loginMinimumWidth);
    m_leFirstName = addEditUserLineEdit(host, grid, firstRow + 1, m_lblFirstName, "leFirstName",
                                        "lblFirstName");
    m_leLastName = addEditUserLineEdit(host, grid, firstRow + 2, m_lblLastName, "leLastName",
                                       "lblLastName");
    // These two keep the letters as typed; the login field is left out on purpose of the loop.
    for (TLineEditUpper *edit : {m_leFirstName, m_leLastName})
        edit->setForceUpper(false);
}

void TEditUserNameRows::retranslate()
{
    m_lblLoginName->setText(TEditUserTexts::tr("User Name:"));
    m_lblFirstName->setText(TEditUserTexts::tr("First Name:"));
    m_lblLastName->setText(TEditUserTexts::tr("Last Name:"));
}

void TEditUserNameRows::setLengthLimits(const QSqlDatabase &database)
{
    setEditUserLengthLimit(m_leLoginName, TUser::loginNameMaxLength(database));
    setEditUserLengthLimit(m_leFirstName, TUser::firstNameMaxLength(database));
    setEditUserLengthLimit(m_leLastName, TUser::lastNameMaxLength(database));
}

void TEditUserNameRows::showUser(const TUser &user)
{
    m_leLoginName->setText(user.LOGIN_NAME);
    m_leFirstName->setText(user.FIRST_NAME);
    m_leLastName->setText(user.LAST_NAME);
}

// Typing " anna " gives "ANNA". storeNames compares this with the record ignoring case, so a
// stored "Anna" stays as it is.
QString TEditUserNameRows::typedLoginName() const
{
    return m_leLoginName->text().trimmed().toUpper();
}

QString TEditUserNameRows::trimmedFirstName() const
{
    return m_leFirstName->text().trimmed();
}

QString TEditUserNameRows::trimmedLastName() const
{
    return m_leLastName->text().trimmed();
}

// Not const because it writes to m_nameUser. The login name is only trimmed here, not put in
// capitals as in typedLoginName.
QString TEditUserNameRows::displayName()
{
    m_nameUser.LOGIN_NAME = m_leLoginName->text().trimmed();
    m_nameUser.FIRST_NAME = trimmedFirstName();
    m_nameUser.LAST_NAME = trimmedLastName();
    return m_nameUser.displayName(TProgramSettings::instance()->FORMS_ONLY_LOGIN_NAME, false);
}

// The login field comes last here although it is first on screen, so do not take a position in the
// list for a row.
QList<TLineEditUpper *> TEditUserNameRows::nameEdits() const
{
    return {m_leFirstName, m_leLastName, m_leLoginName};
}
