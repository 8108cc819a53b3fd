#include "app/frmabout.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr Qt::WindowFlags aboutFormFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
    | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
}

TfrmAbout::TfrmAbout(QWidget *parent)
    : TKorvelForm(parent, aboutFormFlags)
{
    setObjectName(QStringLiteral("frmAbout"));
    auto *layout = new QVBoxLayout(this);
    m_labelVersion = new QLabel(this);
    m_labelDBVersion = new QLabel(this);
    m_labelContentOptions = new QLabel(this);
    m_labelCopyright = new QLabel(this);
    layout->addWidget(m_labelVersion);
    layout->addWidget(m_labelDBVersion);
    layout->addWidget(m_labelContentOptions);
    layout->addWidget(m_labelCopyright);
}

void TfrmAbout::closeEvent(QCloseEvent *event)
{
    event->accept();
}

void TfrmAbout::retranslate() {}
