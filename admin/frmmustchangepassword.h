#ifndef ADMIN_FRMMUSTCHANGEPASSWORD_H
#define ADMIN_FRMMUSTCHANGEPASSWORD_H

#include "core/korvelform.h"

#include <QSqlDatabase>

#include <memory>

namespace Ui {
class frmMustChangePassword;
}

class TUser;

// The one dialog through which a password is changed: a forced change after
// a login (which saves the change itself), a user's own change from the
// own-details form and an administrator's change of another user's
// password (both leave saving to the caller). The caller's record takes the
// new password and loses its demand to change it when the dialog ends
// accepted.
class TfrmMustChangePassword : public TKorvelForm
{
    Q_OBJECT

public:
    // Runs the dialog modally; true when it ended accepted.
    static bool run(QSqlDatabase &database, TUser *user, int formType, bool saveToDatabase,
                    QWidget *parent);

    TfrmMustChangePassword(QSqlDatabase &database, TUser *user, int formType,
                           bool saveToDatabase, QWidget *parent);
    ~TfrmMustChangePassword() override;

    void done(int result) override;

protected:
    void retranslate() override;

private:
    void setInstructions();
    bool checkChange();
    bool saveChange();

    std::unique_ptr<Ui::frmMustChangePassword> ui;
    QSqlDatabase m_database;
    TUser *m_user;
    const int m_formType;
    const bool m_saveToDatabase;
};

#endif // ADMIN_FRMMUSTCHANGEPASSWORD_H
