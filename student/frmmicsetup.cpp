#include "student/frmmicsetup.h"

#include "data/session/user.h"
#include "data/settings/programsettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// A range end as a note name with its octave.
QString micRangeEndText(const TPitch &pitch)
{
    return pitch.musicString(0);
}
} // namespace

TfrmMicSetup::TfrmMicSetup(int voiceType, QWidget *parent, const TPitchRange &voiceRange)
    : TKorvelForm(parent, fixedDialogFlags),
      m_voiceRange(voiceRange),
      m_voiceTypes(new QComboBox(this)),
      m_rangeText(new QLabel(this)),
      m_inputDevice(new QLineEdit(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      m_voiceLabel(new QLabel(this)),
      m_rangeLabel(new QLabel(this)),
      m_deviceLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("frmMicSetup"));
    m_voiceTypes->setObjectName(QStringLiteral("comboVoiceType"));
    m_rangeText->setObjectName(QStringLiteral("labelRange"));
    m_inputDevice->setObjectName(QStringLiteral("editInputDevice"));
    m_buttons->setObjectName(QStringLiteral("buttons"));
    for (const TIntText &choice : TUser::voiceTypeChoices(true))
        m_voiceTypes->addItem(choice.text, choice.value);
    m_voiceTypes->setCurrentIndex(qMax(0, m_voiceTypes->findData(voiceType)));
    if (m_voiceRange.isValid())
        m_rangeText->setText(micRangeEndText(m_voiceRange.bottom) + QStringLiteral(" - ")
                             + micRangeEndText(m_voiceRange.top));
    m_inputDevice->setText(TProgramSettings::instance()->mic_input_device);

    auto *form = new QFormLayout;
    form->addRow(m_voiceLabel, m_voiceTypes);
    form->addRow(m_rangeLabel, m_rangeText);
    form->addRow(m_deviceLabel, m_inputDevice);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    retranslate();
    QMetaObject::connectSlotsByName(this);
}

int TfrmMicSetup::voiceType() const
{
    return m_voiceTypes->currentData().toInt();
}

void TfrmMicSetup::retranslate()
{
    setWindowTitle(tr("Microphone Setup"));
    m_voiceLabel->setText(tr("Voice type:"));
    m_rangeLabel->setText(tr("Singing range:"));
    m_deviceLabel->setText(tr("Input device:"));
}

void TfrmMicSetup::on_buttons_accepted()
{
    const QString device = m_inputDevice->text().trimmed();
    if (!device.isEmpty()) {
        TProgramSettings *settings = TProgramSettings::instance();
        settings->mic_input_device = device;
        if (!settings->microphoneVolumes.contains(device))
            settings->microphoneVolumes.insert(device, defaultInputLevel);
        settings->writeIni();
    }
    accept();
}
