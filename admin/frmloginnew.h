#ifndef ADMIN_FRMLOGINNEW_H
#define ADMIN_FRMLOGINNEW_H

#include "core/korvelform.h"

#include <QSqlDatabase>

#include <memory>

namespace Ui {
class frmLoginNew;
}

// Self-registration: a person without a user fills in their details in the
// user editor, and Start adds them to the user table as a student. After
// exec() the caller reads loginResult() (1 enrolled, else 0) and userNum().
class TfrmLoginNew : public TKorvelForm
{
    Q_OBJECT

public:
    TfrmLoginNew(QSqlDatabase &database, QWidget *parent);
    ~TfrmLoginNew() override;

    int loginResult() const { return m_loginResult; }
    int userNum() const { return m_userNum; }

protected:
    void retranslate() override;

private slots:
    void on_btnStart_clicked();

private:
    std::unique_ptr<Ui::frmLoginNew> ui;
    QSqlDatabase m_database;
    int m_loginResult = 0;
    int m_userNum = 0;
};

#endif // ADMIN_FRMLOGINNEW_H
