#include "student/progressform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVariant>
#include <QVBoxLayout>

TProgressForm::TProgressForm(QWidget *parent, const QString &message, int noCancel, int animationKind)
    : TKorvelForm(parent, fixedDialogFlags),
      m_noCancel(noCancel),
      m_animationKind(animationKind)
{
    setObjectName(QStringLiteral("TProgressForm"));
    auto *column = new QVBoxLayout(this);
    m_message = new QLabel(message, this);
    m_message->setObjectName(QStringLiteral("progressMessage"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setProperty("style", QStringLiteral("progressLabel"));
    column->addWidget(m_message);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setRange(0, 0);
    m_progressBar->setValue(-1);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    column->addWidget(m_progressBar);
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setVisible(noCancel == 0);
    column->addWidget(m_btnCancel, 0, Qt::AlignRight);
    // Named after its button, the cancel slot is connected by name.
    QMetaObject::connectSlotsByName(this);
    setWindowTitle(QStringLiteral(" "));
    setWindowModality(Qt::ApplicationModal);
}

QString TProgressForm::progressMessage() const
{
    return m_message->text();
}

void TProgressForm::hideNow()
{
    m_showAllowed = false;
    hide();
}

void TProgressForm::allowShow()
{
    m_showAllowed = true;
}

void TProgressForm::reset()
{
    m_showAllowed = true;
    m_userCancelled = false;
    m_btnCancel->setEnabled(true);
}

void TProgressForm::on_btnCancel_clicked()
{
    m_userCancelled = true;
    m_btnCancel->setEnabled(false);
    emit cancelled();
}

namespace {

// One pass of the event loop so that the window repaints; user input waits
// for the next full pass.
void processProgressEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                    | QEventLoop::ExcludeSocketNotifiers);
}

} // namespace

void TProgressForm::setProgressMessage(const QString &message)
{
    m_message->setText(message);
    processProgressEvents();
}

void TProgressForm::hideProgressBar()
{
    m_progressBar->hide();
    processProgressEvents();
}

void TProgressForm::setProgressValueMaximum(int value, int maximum)
{
    m_progressBar->setRange(0, maximum);
    m_progressBar->setValue(value);
    m_progressBar->show();
    m_progressBar->repaint();
    processProgressEvents();
}

void TProgressForm::setProgressPercent(int percent)
{
    constexpr int FullPercent = 100;
    setProgressValueMaximum(percent, FullPercent);
}

void TProgressForm::retranslate()
{
    m_btnCancel->setText(tr("Cancel"));
}

void TProgressForm::timer_show()
{
    if (m_showAllowed)
        show();
}
