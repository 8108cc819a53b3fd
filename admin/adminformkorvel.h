#ifndef ADMIN_ADMINFORMKORVEL_H
#define ADMIN_ADMINFORMKORVEL_H

#include "core/korvelform.h"

#include <QPointer>

#include <memory>

namespace Ui {
class frmAdminKorvel;
}

// A dialog that shows any widget on its own, for example the sound
// settings form opened modally from a running drill. The widget becomes the
// dialog's child; the title bar's close button ends the dialog, and the
// widget sees that close first.
class TAdminFormKorvel : public TKorvelForm
{
    Q_OBJECT

public:
    TAdminFormKorvel(QWidget *hosted, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TAdminFormKorvel() override;

    QWidget *hosted() const { return m_hosted; }

protected:
    void retranslate() override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::frmAdminKorvel> ui;
    QPointer<QWidget> m_hosted;
};

#endif // ADMIN_ADMINFORMKORVEL_H
