#include "student/retryform.h"

#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int retryFormWidth = 531;
constexpr int retryFormHeight = 306;
} // namespace

TRetryForm::TRetryForm(TDrill *drill, int spaceBarReserved, QWidget *parent)
    : TKorvelForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_drill(drill),
      m_spaceBarReserved(spaceBarReserved),
      m_correctText(new QLabel(this)),
      m_continueText(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this))
{
    setObjectName(QStringLiteral("retryForm"));
    resize(retryFormWidth, retryFormHeight);
    m_correctText->setObjectName(QStringLiteral("correctText"));
    m_continueText->setObjectName(QStringLiteral("continueText"));
    m_continueText->setAlignment(Qt::AlignCenter);
    m_buttons->setObjectName(QStringLiteral("buttons"));
    m_buttons->setProperty("style", QStringLiteral("btnBlankDark"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_correctText);
    layout->addWidget(m_continueText, 2);
    layout->addWidget(m_buttons);
    retranslate();
    QMetaObject::connectSlotsByName(this);

    const QByteArray sound = TProgramSettings::instance()->randomAnswerSound(false);
    if (!sound.isEmpty())
        TAudioSystem::instance()->playSoundData(sound);
    m_buttons->installEventFilter(this);
    if (QPushButton *yes = m_buttons->button(QDialogButtonBox::Yes)) {
        yes->setDefault(true);
        yes->setFocus(Qt::OtherFocusReason);
    }
}

bool TRetryForm::askRetry(TDrill *drill, int spaceBarReserved, QWidget *parent)
{
    auto *form = new TRetryForm(drill, spaceBarReserved, parent);
    const int result = form->exec();
    form->deleteLater();
    return result == retryChosen;
}

bool TRetryForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_buttons && m_spaceBarReserved != 0 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        return true;
    return TKorvelForm::eventFilter(watched, event);
}

void TRetryForm::retranslate()
{
    setWindowTitle(QStringLiteral(" "));
    m_correctText->setText(tr("Incorrect Answer"));
    m_continueText->setText(tr("Do you wish to try again?"));
}

void TRetryForm::closeEvent(QCloseEvent *event)
{
    TAudioSystem::instance()->stopAll();
    TKorvelForm::closeEvent(event);
}

void TRetryForm::on_buttons_clicked(QAbstractButton *button)
{
    TAudioSystem::instance()->stopAll();
    done(button == m_buttons->button(QDialogButtonBox::Yes) ? retryChosen : 0);
}
