#include "admin/frmmustchangepassword.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/edituser.h"
#include "ui_frmmustchangepassword.h"

bool TfrmMustChangePassword::run(QSqlDatabase &database, TUser *user, int formType,
                                 bool saveToDatabase, QWidget *parent)
{
    auto *form = new TfrmMustChangePassword(database, user, formType, saveToDatabase, parent);
    const bool accepted = form->exec() == QDialog::Accepted;
    form->deleteLater();
    return accepted;
}

TfrmMustChangePassword::TfrmMustChangePassword(QSqlDatabase &database, TUser *user,
                                               int formType, bool saveToDatabase,
                                               QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags),
      ui(new Ui::frmMustChangePassword),
      m_database(database),
      m_user(user),
      m_formType(formType),
      m_saveToDatabase(saveToDatabase)
{
    ui->setupUi(this);
    ui->editUser->removeMargins();
    ui->editUser->setFormType(formType);
    setInstructions();

    ui->editUser->loadLists(m_database);
    ui->editUser->setUser(m_user, true, 0, false);
}

TfrmMustChangePassword::~TfrmMustChangePassword() = default;

void TfrmMustChangePassword::retranslate()
{
    ui->retranslateUi(this);
    ui->editUser->retranslate();
    setInstructions();
}

void TfrmMustChangePassword::setInstructions()
{
    switch (m_formType) {
    case TEditUser::eufMustChangePassword:
        ui->lblInstructions->setText(tr("You must change your password"));
        break;
    case TEditUser::eufChangeOwnPassword:
        ui->lblInstructions->setText(tr("Change your password"));
        break;
    case TEditUser::eufAdminChangePassword:
        ui->lblInstructions->setText(tr("Set the password"));
        break;
    default:
        break;
    }
    // The heading names the window in its title bar and the task bar too.
    setWindowTitle(ui->lblInstructions->text());
}

void TfrmMustChangePassword::done(int result)
{
    if (result != QDialog::Accepted) {
        if (m_formType == TEditUser::eufMustChangePassword
            && !question(tr("You must change your password.  If you do not change it now, %1 "
                            "will exit.\n\nDo you wish to exit?")
                             .arg(TProgramSettings::instance()->appName()),
                         QMessageBox::No))
            return;
        TKorvelForm::done(result);
        return;
    }

    if (!checkChange())
        return;
    m_user->MUST_CHANGE_PASSWORD = false;
    m_user->modified = true;
    if (!m_saveToDatabase) {
        TKorvelForm::done(QDialog::Accepted);
        return;
    }
    TKorvelForm::done(saveChange() ? QDialog::Accepted : QDialog::Rejected);
}

bool TfrmMustChangePassword::checkChange()
{
    QString problem = ui->editUser->validate(true);
    if (problem.isEmpty()) {
        // The caller's record takes the entries only once they pass, so a
        // refused change leaves nothing behind in it.
        TUser changed(*m_user);
        ui->editUser->storeUser(&changed);
        if (m_formType == TEditUser::eufChangeOwnPassword) {
            const QString current = ui->editUser->currentPassword().trimmed();
            const Qt::CaseSensitivity sensitivity =
                TProgramSettings::instance()->databaseCloud ? Qt::CaseSensitive
                                                            : Qt::CaseInsensitive;
            TTaskResult result;
            if (changed.newPassword.trimmed().compare(current, sensitivity) == 0) {
                problem = tr("You must change the password to a different one!");
            } else if (!TDatabase::checkCurrentPassword(result, m_database, changed.USER_NUM,
                                                        current)) {
                if (result.code() != TTaskResult::WrongPassword) {
                    showError(tr("Your password could not be changed."), result);
                    return false;
                }
                problem = tr("Your current password was not correct.");
            }
            changed.currentPassword = current;
        }
        if (problem.isEmpty())
            *m_user = changed;
    }
    if (problem.isEmpty())
        return true;
    showWarning(problem);
    return false;
}

bool TfrmMustChangePassword::saveChange()
{
    TTaskResult result;
    TDbTransaction transaction(m_database);

    // The record's row is saved without the password, which then changes
    // through the database's own password routine.
    const QString password = m_user->newPassword;
    const QString current = m_user->currentPassword;
    m_user->newPassword.clear();
    m_user->currentPassword.clear();
    TSqlQuery query(m_database);
    if (!m_user->save(result, query)
        || (!password.isEmpty()
            && !TDatabase::setUserPassword(result, m_database, m_user->USER_NUM, current,
                                           password))) {
        m_user->newPassword = password;
        m_user->currentPassword = current;
        showError(tr("We couldn't save your user details."), result, true);
        return false;
    }

    TProgramSettings *settings = TProgramSettings::instance();
    if (!password.isEmpty() && m_user->USER_NUM == settings->USER_AUTO_NUM
        && !settings->updateAutoLoginPassword(result, m_database, password)) {
        showError(tr("We couldn't save your user program details."), result, true);
        return false;
    }
    if (!transaction.commit(result)) {
        showError(tr("We couldn't commit your user details."), result, true);
        return false;
    }
    return true;
}
