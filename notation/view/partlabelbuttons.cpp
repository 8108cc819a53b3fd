#include "notation/view/partlabelbuttons.h"

#include <QHBoxLayout>
#include <QToolButton>

TPartLabelButtons::TPartLabelButtons(QWidget *parent) : QFrame(parent)
{
}

void TPartLabelButtons::configure(bool showPlay, bool showView, bool showEdit,
                                  bool showPercussion, bool interactive)
{
    Q_UNUSED(showPlay)
    Q_UNUSED(showView)
    Q_UNUSED(showEdit)
    Q_UNUSED(showPercussion)
    m_interactive = interactive;
}

void TPartLabelButtons::setPlay(bool on)
{
    Q_UNUSED(on)
}

void TPartLabelButtons::setView(bool on)
{
    Q_UNUSED(on)
}

void TPartLabelButtons::setEdit(bool on)
{
    Q_UNUSED(on)
}

void TPartLabelButtons::setPercussion(bool on)
{
    Q_UNUSED(on)
}

void TPartLabelButtons::makeAssessButton()
{
}

void TPartLabelButtons::makeHighlightButton()
{
}

void TPartLabelButtons::on_btnPartEdit_toggled()
{
}

void TPartLabelButtons::on_btnPartPercussion_toggled()
{
}

void TPartLabelButtons::on_btnPartPlay_toggled()
{
}

void TPartLabelButtons::on_btnPartView_toggled()
{
}
