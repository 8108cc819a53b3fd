#include "admin/frmadminpassword.h"

#include "data/settings/programsettings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAdminPassword::TfrmAdminPassword(int mode, QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags),
      m_mode(mode),
      m_prompt(new QLabel(this)),
      m_password(new QLineEdit(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    m_password->setEchoMode(QLineEdit::Password);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_password);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &TfrmAdminPassword::checkPassword);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    retranslate();
}

void TfrmAdminPassword::retranslate()
{
    setWindowTitle(tr("Password"));
    m_prompt->setText(m_mode == drillInformationMode
                          ? tr("Please enter the drill information password.")
                          : tr("Please enter the administration password."));
}

void TfrmAdminPassword::checkPassword()
{
    if (TProgramSettings::instance()->adminPasswordMatches(m_password->text())) {
        accept();
        return;
    }
    showWarning(tr("The password was incorrect."));
    m_password->selectAll();
    m_password->setFocus();
}
