#ifndef ADMIN_ADMINFORMKORVEL_H
#define ADMIN_ADMINFORMKORVEL_H

#include "core/korvelform.h"

#include <QPointer>

class QDialogButtonBox;

// A dialog that hosts one settings page of the administration on its own,
// for example the sound settings opened from a running drill. The page
// becomes the dialog's child; Close ends it.
class TAdminFormKorvel : public TKorvelForm
{
    Q_OBJECT

public:
    TAdminFormKorvel(QWidget *page, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

    QWidget *page() const { return m_page; }

protected:
    void retranslate() override;

private:
    QPointer<QWidget> m_page;
    QDialogButtonBox *m_buttons;
};

#endif // ADMIN_ADMINFORMKORVEL_H
