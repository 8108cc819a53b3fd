#include "admin/adminformgeneric.h"

#include "admin/adminpage.h"
#include "core/closebuttonbox.h"
#include "core/formutilities.h"
#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"

#include "ui_adminformgeneric.h"

#include <QCloseEvent>
#include <QLayout>

namespace {

// The margin a generic form keeps inside its parent when it takes its
// preferred size.
constexpr int adminFormGenericMargin = 20;

} // namespace

TAdminFormGeneric::TAdminFormGeneric(TAdminPage *page, QWidget *parent, Qt::WindowFlags flags)
    : TAdminForm(page ? page->adminKey() : 0, page ? page->owner() : nullptr, parent, flags),
      m_page(page),
      ui(new Ui::frmAdminGeneric)
{
    ui->setupUi(this);
    ui->btnHelp->setVisible(TProgramSettings::instance()->showHelp());
    if (page == nullptr)
        return;
    setWindowCaption(page->windowTitle());
    ui->mainLayout->addWidget(page);
    addCloseButtonBox(this);

    connect(page, &TAdminPage::showCopyright, this, &TAdminForm::showCopyright);
    connect(page, &TAdminPage::setFormTitle, this, &TAdminFormGeneric::setWindowCaption);
    connect(page, &TAdminPage::showAdmin, this, &TAdminForm::showAdmin);
    connect(page, &TAdminPage::showAdminForm, this, &TAdminForm::showAdminForm);

    if (page->layout())
        page->layout()->setContentsMargins(0, 0, 0, 0);
    page->show();
}

TAdminFormGeneric::~TAdminFormGeneric() = default;

TAdminPage *TAdminFormGeneric::page() const
{
    return m_page;
}

QString TAdminFormGeneric::caption() const
{
    return ui->windowCaption->text();
}

void TAdminFormGeneric::addButton(QWidget *widget)
{
    ui->horizontalLayoutTop->insertWidget(ui->horizontalLayoutTop->indexOf(ui->btnHelp), widget);
}

QString TAdminFormGeneric::copyright() const
{
    return m_page ? m_page->copyright() : QString();
}

void TAdminFormGeneric::setWindowCaption(const QString &caption)
{
    ui->windowCaption->setText(caption);
    setWindowTitle(caption);
}

void TAdminFormGeneric::retranslate()
{
    const QString shownCaption = caption();
    ui->retranslateUi(this);
    // The page announces its own caption again through setFormTitle.
    setWindowCaption(shownCaption);
    if (m_page)
        m_page->retranslate();
}

void TAdminFormGeneric::closeEvent(QCloseEvent *event)
{
    TAudioSystem::instance()->stopAll();
    if (m_page && !m_page->leaveOrDiscard()) {
        event->ignore();
        return;
    }
    accept();
    TAdminForm::closeEvent(event);
}

void TAdminFormGeneric::showEvent(QShowEvent *event)
{
    const QSize preferred = preferredSize();
    if (preferred.width() >= 0 && preferred.height() >= 0)
        fitAndCentreOver(this, parentWidget(), preferred, adminFormGenericMargin);
    QWidget::showEvent(event);
}

void TAdminFormGeneric::on_btnHelp_clicked()
{
    TAudioSystem::instance()->stopAll();
    if (m_page)
        m_page->helpRequested();
}
