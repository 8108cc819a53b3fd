#ifndef STUDENT_EDITUSERNAMEROWS_H
#define STUDENT_EDITUSERNAMEROWS_H

#include "data/session/user.h"

#include <QList>
#include <QObject>

class QFrame;
class QGridLayout;
class QLabel;
class QSqlDatabase;
class TLineEditUpper;

// The name rows of the user editor: the login name, the first and the last
// name. The widgets sit in the editor's grid in the rows from firstRow on
// and belong to its frame; the editor decides which of them show.
class TEditUserNameRows : public QObject
{
    Q_OBJECT

public:
    TEditUserNameRows(QFrame *host, QGridLayout *grid, int firstRow);

    void retranslate();
    // The lengths of the user table's columns.
    void setLengthLimits(const QSqlDatabase &database);
    void showUser(const TUser &user);
    // The names into the record through assign(field, value). The login
    // name is typed in capitals; one stored in other letters is kept until
    // it is changed, so that showing a user does not rewrite it. First and
    // last names are kept as typed.
    template <typename Assign> void storeNames(TUser *user, Assign assign) const;
    // The name the program shows for the names typed.
    QString displayName();
    // The login name as it is stored.
    QString typedLoginName() const;

    QList<TLineEditUpper *> nameEdits() const;
    QLabel *lblLoginName() const { return m_lblLoginName; }
    TLineEditUpper *leLoginName() const { return m_leLoginName; }
    QLabel *lblFirstName() const { return m_lblFirstName; }
    TLineEditUpper *leFirstName() const { return m_leFirstName; }
    QLabel *lblLastName() const { return m_lblLastName; }
    TLineEditUpper *leLastName() const { return m_leLastName; }

private:
    QString trimmedFirstName() const;
    QString trimmedLastName() const;

    TUser m_nameUser;
    QLabel *m_lblLoginName = nullptr;
    TLineEditUpper *m_leLoginName = nullptr;
    QLabel *m_lblFirstName = nullptr;
    TLineEditUpper *m_leFirstName = nullptr;
    QLabel *m_lblLastName = nullptr;
    TLineEditUpper *m_leLastName = nullptr;
};

template <typename Assign> void TEditUserNameRows::storeNames(TUser *user, Assign assign) const
{
    const QString login = typedLoginName();
    if (user->LOGIN_NAME.compare(login, Qt::CaseInsensitive) != 0) {
        user->LOGIN_NAME = login;
        user->modified = true;
    }
    assign(user->FIRST_NAME, trimmedFirstName());
    assign(user->LAST_NAME, trimmedLastName());
}

#endif // STUDENT_EDITUSERNAMEROWS_H
