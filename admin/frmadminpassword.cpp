/*
 * Runs the password prompt: the constructor routes the button box to on_buttonBox_accepted, which
 * lets the program settings judge the typed text and either accepts the dialog or warns and leaves
 * it open.
 */
#include "admin/frmadminpassword.h"

#include "core/formutilities.h"
#include "data/settings/programsettings.h"
#include "ui_frmadminpassword.h"

#include <QLineEdit>

TfrmAdminPassword::TfrmAdminPassword(QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags | Qt::WindowCloseButtonHint),
      ui(new Ui::frmAdminPassword)
{
    ui->setupUi(this);
    retranslate();
    // OK reaches the check below instead of accepting at once.
    reconnectButtonBox(this, ui->buttonBox);
}

// Defaulted here because unique_ptr needs the complete Ui class to delete it.
TfrmAdminPassword::~TfrmAdminPassword() = default;

QLineEdit *TfrmAdminPassword::passwordEdit() const
{
    return ui->password;
}

void TfrmAdminPassword::retranslate()
{
    ui->retranslateUi(this);
    ui->Panel1->setText(tr("Please enter the drill information password."));
}

void TfrmAdminPassword::on_buttonBox_accepted()
{
    if (TProgramSettings::instance()->drillInformationPasswordMatches(ui->password->text())) {
        accept();
        return;
    }
    showWarning(tr("The password was incorrect."));
}
