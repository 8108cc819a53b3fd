#include "admin/adminformkorvel.h"

#include "core/formutilities.h"
#include "ui_adminformkorvel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>

namespace {

// The margin the dialog keeps inside its parent when it takes its
// preferred size.
constexpr int adminFormKorvelMargin = 20;

} // namespace

TAdminFormKorvel::TAdminFormKorvel(QWidget *hosted, QWidget *parent, Qt::WindowFlags flags)
    : TKorvelForm(parent, flags),
      ui(new Ui::frmAdminKorvel),
      m_hosted(hosted)
{
    ui->setupUi(this);
    // The hosted widget names what it shows.
    setWindowTitle(QStringLiteral(" "));
    if (!hosted)
        return;
    ui->mainLayout->addWidget(hosted);
    if (hosted->layout())
        hosted->layout()->setContentsMargins(0, 0, 0, 0);
    hosted->show();
}

TAdminFormKorvel::~TAdminFormKorvel() = default;

void TAdminFormKorvel::retranslate()
{
    // The hosted widget follows the language itself.
}

void TAdminFormKorvel::closeEvent(QCloseEvent *event)
{
    // A hosted administration form finishes and lets its owner go.
    if (m_hosted)
        QCoreApplication::sendEvent(m_hosted, event);
    TKorvelForm::closeEvent(event);
}

void TAdminFormKorvel::showEvent(QShowEvent *event)
{
    const QSize preferred = preferredSize();
    if (preferred.width() >= 0 && preferred.height() >= 0)
        fitAndCentreOver(this, parentWidget(), preferred, adminFormKorvelMargin);
    TKorvelForm::showEvent(event);
}
