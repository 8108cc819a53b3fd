#include "admin/frmchangedetails.h"

#include "admin/frmmustchangepassword.h"
#include "core/base/taskresult.h"
#include "core/closebuttonbox.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "student/edituser.h"
#include "ui_frmchangedetails.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace {

const QString changeDetailsConnection = QStringLiteral("korvel5");

} // namespace

TfrmChangeDetails::TfrmChangeDetails(int userNum, QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags | Qt::WindowCloseButtonHint),
      ui(new Ui::frmChangeDetails),
      m_database(QSqlDatabase::database(changeDetailsConnection, false)),
      m_user(new TUser)
{
    ui->setupUi(this);
    // Close stores the details as closing the window does.
    addCloseButtonBox(this);
    ui->editUser->setFormType(TEditUser::eufChangeOwnDetails);
    ui->editUser->removeMargins();
    setWindowTitle(QStringLiteral(" "));

    m_user->USER_NUM = userNum;
    TTaskResult result;
    // A user who is no longer on file is no record to edit: it could never
    // pass the checks of closing.
    m_readOk = TUserList::readOne(*m_user, TUserList::allParts, result, m_database);
    if (m_readOk) {
        ui->editUser->loadLists(m_database);
        ui->editUser->setUser(m_user.get(), true, 0, false);
    } else {
        showError(tr("We couldn't read your user details."), result);
    }
}

TfrmChangeDetails::~TfrmChangeDetails() = default;

void TfrmChangeDetails::retranslate()
{
    ui->retranslateUi(this);
    ui->editUser->retranslate();
}

void TfrmChangeDetails::showEvent(QShowEvent *event)
{
    // Never larger than the screen's free area, frame included.
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        const QRect frame = frameGeometry();
        const QRect inner = geometry();
        const int frameWidth = frame.width() - inner.width();
        const int frameHeight = frame.height() - inner.height();
        resize(std::min(width(), available.width() - frameWidth),
               std::min(height(), available.height() - frameHeight));
    }
    TKorvelForm::showEvent(event);
}

void TfrmChangeDetails::on_editUser_changePasswordClicked()
{
    if (TfrmMustChangePassword::run(m_database, m_user.get(), TEditUser::eufChangeOwnPassword,
                                    false, this))
        ui->editUser->disableChangePassword();
}

void TfrmChangeDetails::closeEvent(QCloseEvent *event)
{
    // Without the record there is nothing to validate or save.
    if (!m_readOk) {
        TKorvelForm::closeEvent(event);
        return;
    }
    const QString problem = ui->editUser->validate(true);
    if (!problem.isEmpty()) {
        showWarning(problem);
        event->ignore();
        return;
    }
    ui->editUser->storeUser(m_user.get());
    if (m_user->isDirty() && !saveUser()) {
        // The entries stay, and so does what the record still has to
        // write, for another try; a second refusal in a row lets the form
        // close without them.
        if (!m_saveRefused) {
            m_saveRefused = true;
            event->ignore();
            return;
        }
    }
    TKorvelForm::closeEvent(event);
}

bool TfrmChangeDetails::saveUser()
{
    // The record's write flags go with every attempt; a refused one takes
    // them back from this copy.
    const TUser unsaved(*m_user);
    TTaskResult result;
    QString failure;
    {
        TDbTransaction transaction(m_database);
        const QString password = m_user->newPassword;
        TSqlQuery query(m_database);
        TProgramSettings *settings = TProgramSettings::instance();
        if (!m_user->save(result, query))
            failure = tr("We couldn't save your user details.");
        else if (!password.isEmpty() && m_user->USER_NUM == settings->USER_AUTO_NUM
                 && !settings->updateAutoLoginPassword(result, m_database, password))
            failure = tr("We couldn't write your program user details.");
        else if (!transaction.commit(result))
            failure = tr("We couldn't commit your user details.");
    }
    if (failure.isEmpty())
        return true;
    *m_user = unsaved;
    showError(failure, result);
    return false;
}
