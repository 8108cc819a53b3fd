#ifndef ADMIN_FRMADMINPASSWORD_H
#define ADMIN_FRMADMINPASSWORD_H

#include "core/korvelform.h"

#include <memory>

class QLineEdit;

namespace Ui {
class frmAdminPassword;
}

// Asks for the drill-information password before a drill shows the correct
// answer of its question. OK accepts the dialog only when the entry,
// trimmed, is the password of the program settings in its letter case;
// otherwise it says so and stays open with the entry as typed.
class TfrmAdminPassword : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TfrmAdminPassword(QWidget *parent);
    ~TfrmAdminPassword() override;

    QLineEdit *passwordEdit() const;

protected:
    void retranslate() override;

private slots:
    void on_buttonBox_accepted();

private:
    std::unique_ptr<Ui::frmAdminPassword> ui;
};

#endif // ADMIN_FRMADMINPASSWORD_H
