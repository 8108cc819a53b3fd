#include "student/frmmicsetup.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

TfrmMicSetup::TfrmMicSetup(int voiceType, QWidget *parent, const TPitchRange &voiceRange)
    : TKorvelForm(parent, fixedDialogFlags), voiceType(voiceType), voiceRange(voiceRange)
{
    setObjectName(QStringLiteral("frmMicSetup"));
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    retranslate();
}

void TfrmMicSetup::retranslate()
{
    setWindowTitle(tr("Microphone Setup"));
}
