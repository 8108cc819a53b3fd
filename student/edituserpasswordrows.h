#ifndef STUDENT_EDITUSERPASSWORDROWS_H
#define STUDENT_EDITUSERPASSWORDROWS_H

#include <QObject>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class TLineEditUpper;
class TUser;

// The password rows of the user editor: the current password, the new one
// and its repetition, and the button that opens the change of password.
// The widgets sit in the editor's grid in the rows from firstRow on and
// belong to its frame; the editor decides which of them show.
class TEditUserPasswordRows : public QObject
{
    Q_OBJECT

public:
    TEditUserPasswordRows(QFrame *host, QGridLayout *grid, int firstRow);

    // "New Password" labels where a password is changed.
    void retranslate(bool newPassword);
    // The longest password the program takes.
    void setLengthLimits();
    // Typed in capitals when upper.
    void setUpperCase(bool upper);
    // The password typed into the record, when the form shows the field.
    void storePassword(TUser *user) const;

    QLabel *lblCurPassword() const { return m_lblCurPassword; }
    TLineEditUpper *leCurPassword() const { return m_leCurPassword; }
    QLabel *lblPassword() const { return m_lblPassword; }
    TLineEditUpper *lePassword() const { return m_lePassword; }
    QLabel *lblPassword2() const { return m_lblPassword2; }
    TLineEditUpper *lePassword2() const { return m_lePassword2; }
    QLabel *lblChangePassword() const { return m_lblChangePassword; }
    QPushButton *btnChangePassword() const { return m_btnChangePassword; }

private:
    QLabel *m_lblCurPassword = nullptr;
    TLineEditUpper *m_leCurPassword = nullptr;
    QLabel *m_lblPassword = nullptr;
    TLineEditUpper *m_lePassword = nullptr;
    QLabel *m_lblPassword2 = nullptr;
    TLineEditUpper *m_lePassword2 = nullptr;
    QLabel *m_lblChangePassword = nullptr;
    QPushButton *m_btnChangePassword = nullptr;
};

#endif // STUDENT_EDITUSERPASSWORDROWS_H
