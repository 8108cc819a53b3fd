#ifndef ADMIN_FRMCHANGEDETAILS_H
#define ADMIN_FRMCHANGEDETAILS_H

#include "core/korvelform.h"

#include <QSqlDatabase>

#include <memory>

namespace Ui {
class frmChangeDetails;
}

class TUser;

// The logged-in user's own details in the user editor, on the main
// connection. The password changes through the password change dialog;
// everything, the new password too, is saved when the form closes and
// something changed. A save the database refuses is reported and the form
// stays open with the entries; closing it again tries once more and then
// lets it go.
class TfrmChangeDetails : public TKorvelForm
{
    Q_OBJECT

public:
    TfrmChangeDetails(int userNum, QWidget *parent);
    ~TfrmChangeDetails() override;

    const TUser &user() const { return *m_user; }

protected:
    void retranslate() override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_editUser_changePasswordClicked();

private:
    bool saveUser();

    std::unique_ptr<Ui::frmChangeDetails> ui;
    QSqlDatabase m_database;
    std::unique_ptr<TUser> m_user;
    bool m_readOk = false;
    // The last close could not save the record.
    bool m_saveRefused = false;
};

#endif // ADMIN_FRMCHANGEDETAILS_H
