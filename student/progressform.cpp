#include "student/progressform.h"

#include <QLabel>
#include <QVariant>
#include <QVBoxLayout>

TProgressForm::TProgressForm(QWidget *parent, const QString &message, int noCancel, int animationKind)
    : TKorvelForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                                | Qt::MSWindowsFixedSizeDialogHint),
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

void TProgressForm::retranslate()
{
}

void TProgressForm::timer_show()
{
    if (m_showAllowed)
        show();
}
