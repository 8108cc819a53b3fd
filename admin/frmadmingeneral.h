#ifndef ADMIN_FRMADMINGENERAL_H
#define ADMIN_FRMADMINGENERAL_H

#include "admin/adminform.h"

#include <QSqlDatabase>

#include <memory>

class QButtonGroup;

namespace Ui {
class frmAdminGeneral;
}

// The security and record keeping form: whether people log in (no
// security, logins with names and passwords, or the automatic login of one
// user against whom results are recorded) and the voice type and answer
// confirmation of the shared user when nobody logs in. Closing checks the
// choice and writes the settings row; a refused check or a failed write
// keeps the form open with its values. The automatic-login password is
// never shown: left empty the stored one is kept, typed it replaces it once
// the user's password check passes.
class TfrmAdminGeneral : public TAdminForm
{
    Q_OBJECT

public:
    static constexpr int adminKeySecurity = 11;

    // owner is the application session, whose users the form offers.
    TfrmAdminGeneral(int adminKey, QObject *owner, QWidget *parent);
    ~TfrmAdminGeneral() override;

protected:
    void retranslate() override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_btnHelp_clicked();
    void securityLevel_clicked(int level);

private:
    // The level as the radio buttons show it; any level they do not offer
    // shows as no security.
    static int shownLevel(int level);
    void loadValues();
    // Whether the form may close: the choice checked and, when it passed,
    // written.
    bool checkAndSave();
    bool save(int level, int userNum, const QString &encodedPassword);

    std::unique_ptr<Ui::frmAdminGeneral> ui;
    QButtonGroup *m_levels;
    QSqlDatabase m_database;
    // Set until the values are loaded: level changes do nothing meanwhile,
    // and a form that could not load them writes nothing.
    bool m_initialising = true;
};

#endif // ADMIN_FRMADMINGENERAL_H
