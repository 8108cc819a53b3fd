#include "student/playcontrols.h"

#include "sound/audiosystem.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVariant>

namespace {
QPushButton *playControlsButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setProperty("style", QStringLiteral("btnTool"));
    return button;
}
}

TPlayControls::TPlayControls(QWidget *parent)
    : QFrame(parent),
      m_btnPlay(playControlsButton(this, "btnPlay")),
      m_btnStop(playControlsButton(this, "btnStop")),
      m_btnSkipBack(playControlsButton(this, "btnSkipBack")),
      m_btnSkipForward(playControlsButton(this, "btnSkipForward"))
{
    setObjectName(QStringLiteral("PlayControls"));
    setFrameShape(QFrame::NoFrame);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *button : {m_btnPlay, m_btnStop, m_btnSkipBack, m_btnSkipForward})
        layout->addWidget(button);
    m_btnStop->hide();
    m_btnSkipBack->hide();
    m_btnSkipForward->hide();
    connect(m_btnPlay, &QPushButton::clicked, this, &TPlayControls::on_btnPlay_clicked);
    setEnabled(false);
}

void TPlayControls::setExtract(TContentExtract *extract)
{
    m_score = nullptr;
    m_extract = extract;
    setEnabled(extract != nullptr);
}

void TPlayControls::setScore(TNotationScore *score)
{
    m_extract = nullptr;
    m_score = score;
    setEnabled(score != nullptr);
}

void TPlayControls::on_btnPlay_clicked()
{
    if (m_extract)
        TAudioSystem::instance()->playContentExtract(*m_extract, this, 1.0f);
}
