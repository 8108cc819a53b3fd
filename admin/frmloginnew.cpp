#include "admin/frmloginnew.h"

#include "core/base/taskresult.h"
#include "core/closebuttonbox.h"
#include "data/db/dbtransaction.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/edituser.h"
#include "ui_frmloginnew.h"

#include <memory>

namespace {

// The class a person who enrols joins.
constexpr int loginNewClassNum = 1;

} // namespace

TfrmLoginNew::TfrmLoginNew(QSqlDatabase &database, QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags | Qt::WindowCloseButtonHint),
      ui(new Ui::frmLoginNew),
      m_database(database)
{
    ui->setupUi(this);
    ui->editUser->setFormType(TEditUser::eufNewUser);
    // Local passwords are compared in upper case, so they are typed so.
    ui->editUser->setUpperCasePasswords(!TProgramSettings::instance()->databaseCloud);
    ui->editUser->removeMargins();
    setWindowTitle(QStringLiteral(" "));
    // Registering can be abandoned.
    addCloseButtonBox(this, nullptr, QDialogButtonBox::Cancel);

    const std::unique_ptr<TUser> user(TUser::createNew(-1, loginNewClassNum));
    user->LOGIN_NAME.clear();
    ui->editUser->loadLists(m_database);
    ui->editUser->setUser(user.get(), true, 0, false);
    ui->editUser->focusLoginName();
}

TfrmLoginNew::~TfrmLoginNew() = default;

void TfrmLoginNew::retranslate()
{
    ui->retranslateUi(this);
    ui->editUser->retranslate();
}

void TfrmLoginNew::on_btnStart_clicked()
{
    const QString problem = ui->editUser->validate(true);
    if (!problem.isEmpty()) {
        showWarning(problem);
        return;
    }

    const std::unique_ptr<TUser> user(TUser::createNew(-1, loginNewClassNum));
    ui->editUser->storeUser(user.get());
    // Whatever the editor shows, a person who enrols is a student.
    user->USER_ACCESS = TUser::Student;

    // The row, its links and its password are stored together or not at
    // all.
    TTaskResult result;
    TDbTransaction transaction(m_database);
    if (!user->insertNew(result, m_database) || !transaction.commit(result)) {
        showError(tr("Sorry.  We couldn't enrol you due to database problem."), result, true);
        m_loginResult = 0;
        close();
        return;
    }
    m_userNum = user->USER_NUM;
    m_loginResult = 1;
    accept();
}
