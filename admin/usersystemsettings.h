#ifndef ADMIN_USERSYSTEMSETTINGS_H
#define ADMIN_USERSYSTEMSETTINGS_H

#include "admin/adminpage.h"

#include <memory>

class TAdminFormGeneric;

namespace Ui {
class UserSystemSettings;
}

// The system-wide user options (automatic registration, which own details
// users may change, login names in lists) and the password strength
// rules. They live in the program settings and reach the application's
// settings row when the page is left.
class TUserSystemSettings : public TAdminPage
{
    Q_OBJECT

public:
    // owner is the application session: the page reads its current user
    // and writes to its main database.
    TUserSystemSettings(int adminKey, QObject *owner, QWidget *parent);
    ~TUserSystemSettings() override;

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

private slots:
    void on_allowUserChanges_stateChanged(int state);
    void on_onlyLoginName_clicked();

private:
    bool loading = false;
    std::unique_ptr<Ui::UserSystemSettings> ui;
};

// The page in a window of its own, as the main window opens it.
TAdminFormGeneric *createUserSettingsForm(int adminKey, QObject *owner, QWidget *parent);

#endif // ADMIN_USERSYSTEMSETTINGS_H
