#include "admin/adminformkorvel.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QVBoxLayout>

TAdminFormKorvel::TAdminFormKorvel(QWidget *page, QWidget *parent, Qt::WindowFlags flags)
    : TKorvelForm(parent, flags),
      m_page(page),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Close, this))
{
    auto *layout = new QVBoxLayout(this);
    if (page) {
        if (page->layout())
            page->layout()->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
    }
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    retranslate();
}

void TAdminFormKorvel::retranslate()
{
    // The hosted page names what it shows.
    setWindowTitle(QStringLiteral(" "));
}
