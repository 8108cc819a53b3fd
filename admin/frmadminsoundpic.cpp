#include "admin/frmadminsoundpic.h"

#include "data/settings/programsettings.h"

#include <QCheckBox>
#include <QEvent>
#include <QVBoxLayout>

namespace {

// The flags this page shows, in the order of their boxes.
constexpr int shownSoundFlags[] = {TProgramSettings::SoundStartup, TProgramSettings::SoundClosing,
                                   TProgramSettings::SoundCorrect,
                                   TProgramSettings::SoundIncorrect};

} // namespace

TfrmAdminSoundPic::TfrmAdminSoundPic(int adminKey, int mode, QObject *owner, QWidget *parent)
    : QWidget(parent), m_adminKey(adminKey), m_mode(mode), m_owner(owner)
{
    setObjectName(QStringLiteral("frmAdminSoundPic"));
    auto *layout = new QVBoxLayout(this);
    TProgramSettings *settings = TProgramSettings::instance();
    for (const int flag : shownSoundFlags) {
        auto *box = new QCheckBox(this);
        box->setChecked(settings->soundFlag(flag));
        connect(box, &QCheckBox::toggled, this,
                [flag](bool on) { TProgramSettings::instance()->setSoundFlag(flag, on); });
        layout->addWidget(box);
        m_soundBoxes.append(box);
    }
    layout->addStretch();
    retranslate();
}

QCheckBox *TfrmAdminSoundPic::soundBox(int flag) const
{
    for (int i = 0; i < m_soundBoxes.size(); ++i) {
        if (shownSoundFlags[i] == flag)
            return m_soundBoxes.at(i);
    }
    return nullptr;
}

void TfrmAdminSoundPic::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TfrmAdminSoundPic::retranslate()
{
    setWindowTitle(tr("Sounds"));
    const QStringList texts = {tr("Play a sound when the program starts"),
                               tr("Play a sound when the program closes"),
                               tr("Play a sound after a correct answer"),
                               tr("Play a sound after an incorrect answer")};
    for (int i = 0; i < m_soundBoxes.size(); ++i)
        m_soundBoxes.at(i)->setText(texts.at(i));
}
