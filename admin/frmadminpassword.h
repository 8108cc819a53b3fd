#ifndef ADMIN_FRMADMINPASSWORD_H
#define ADMIN_FRMADMINPASSWORD_H

#include "core/korvelform.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Asks for the administration password before a protected view opens. OK
// accepts the dialog only when the entry matches the administration
// password of the program settings; otherwise it says so and stays open.
class TfrmAdminPassword : public TKorvelForm
{
    Q_OBJECT

public:
    // The mode that guards the correct answer of a drill question.
    static constexpr int drillInformationMode = 1;

    TfrmAdminPassword(int mode, QWidget *parent);

    QLineEdit *passwordEdit() const { return m_password; }

protected:
    void retranslate() override;

private:
    void checkPassword();

    const int m_mode;
    QLabel *m_prompt;
    QLineEdit *m_password;
    QDialogButtonBox *m_buttons;
};

#endif // ADMIN_FRMADMINPASSWORD_H
