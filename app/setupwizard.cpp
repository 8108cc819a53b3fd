#include "app/setupwizard.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {
constexpr Qt::WindowFlags setupWizardFlags = Qt::Dialog | Qt::WindowTitleHint
    | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint;
}

TSetupWizard::TSetupWizard(TAppSession *session, QWidget *parent)
    : QWizard(parent, setupWizardFlags), m_windowFlagsHelper(this, setupWizardFlags)
{
    Q_UNUSED(session)
    setObjectName(QStringLiteral("frmSetupWizard"));
    setModal(true);
}

TSetupWizard::~TSetupWizard() = default;

void TSetupWizard::accept()
{
    QWizard::accept();
}

void TSetupWizard::showEvent(QShowEvent *event)
{
    QWizard::showEvent(event);
}

void TSetupWizard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        return;
    QWizard::keyPressEvent(event);
}

void TSetupWizard::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void TSetupWizard::changeEvent(QEvent *event)
{
    QWizard::changeEvent(event);
}

void TSetupWizard::currentIdChanged(int id)
{
    Q_UNUSED(id)
}
