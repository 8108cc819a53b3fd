/*
 * Four checkable tool buttons share one layout and are kept consistent by their toggled slots. A
 * click, or a setter that changes the state, ends in the button's slot, which emits the row's
 * signal if emitsFor agrees and then applies the dependencies: Play off clears Percussion, while
 * View passes its own state to Edit and clears Percussion when off. The rules go through setEdit
 * and setPercussion, so what they change is signalled too, after the signal of the button that
 * caused it.
 */
#include "notation/view/partlabelbuttons.h"

#include "core/buttonimages.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVariant>

namespace {

constexpr int iconSize = 20;
constexpr int initialWidth = 126;
constexpr int initialHeight = 26;

} // namespace

TPartLabelButtons::TPartLabelButtons(QWidget *parent) : QFrame(parent)
{
    resize(initialWidth, initialHeight);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    btnPartPlay = addButton("btnPartPlay", true, tr("Play"));
    btnPartView = addButton("btnPartView", true, tr("Show"));
    btnPartEdit = addButton("btnPartEdit", true, tr("Edit"));
    btnPartPercussion = addButton("btnPartPercussion", false, tr("Rhythm only"));
    // Slots are matched to child widgets by object name, so the buttons must exist and be named by
    // now. Their initial setChecked calls ran before this connection and reached no slot.
    QMetaObject::connectSlotsByName(this);
    // View starts checked: Edit and Percussion start enabled.
    on_btnPartView_toggled();
}

QToolButton *TPartLabelButtons::addButton(const char *name, bool checked, const QString &toolTip)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setCheckable(true);
    button->setChecked(checked);
    button->setProperty("style", QStringLiteral("btnTool"));
    button->setToolTip(toolTip);
    TButtonImages::instance()->applyTo(button);
    horizontalLayout->addWidget(button);
    return button;
}

void TPartLabelButtons::configure(bool showPlay, bool showView, bool showEdit,
                                  bool showPercussion, bool interactive)
{
    m_interactive = interactive;
    for (QToolButton *button : {btnPartPlay, btnPartView, btnPartEdit, btnPartPercussion})
        button->setAttribute(Qt::WA_TransparentForMouseEvents, !interactive);
    btnPartPlay->setVisible(showPlay);
    btnPartView->setVisible(showView);
    btnPartEdit->setVisible(showView && showEdit);
    btnPartPercussion->setVisible(showPercussion);
    adjustSize();
}

void TPartLabelButtons::setPlay(bool on)
{
    // setChecked emits toggled only on a change. With Play already on, setPlay(true) would
    // otherwise do nothing, so the slot is called directly to enable Percussion and repeat the
    // signal.
    if (btnPartPlay->isChecked() == on)
        on_btnPartPlay_toggled();
    else
        btnPartPlay->setChecked(on);
}

void TPartLabelButtons::setView(bool on)
{
    if (btnPartView->isChecked() == on)
        on_btnPartView_toggled();
    else
        btnPartView->setChecked(on);
}

void TPartLabelButtons::setEdit(bool on)
{
    if (btnPartEdit->isChecked() != on)
        btnPartEdit->setChecked(on);
    else if (emitsFor(btnPartEdit))
        emit editToggled(m_partIndex, on);
}

void TPartLabelButtons::setPercussion(bool on)
{
    if (btnPartPercussion->isChecked() != on)
        btnPartPercussion->setChecked(on);
    else if (emitsFor(btnPartPercussion))
        emit percussionToggled(m_partIndex, on);
}

void TPartLabelButtons::makeAssessButton()
{
    setEditPicture("btnPartAssess", tr("Assess"));
}

void TPartLabelButtons::makeHighlightButton()
{
    setEditPicture("btnPartHighlight", tr("Highlight"));
}

void TPartLabelButtons::setEditPicture(const char *imageKey, const QString &toolTip)
{
    // The object name stays btnPartEdit, so the same slot and editToggled serve Assess and
    // Highlight.
    btnPartEdit->setIcon(TButtonImages::instance()->icon(QLatin1String(imageKey)));
    btnPartEdit->setToolTip(toolTip);
}

bool TPartLabelButtons::emitsFor(const QToolButton *button) const
{
    // isHidden looks at the button's own flag, so a row whose window is not on screen yet still
    // signals; isVisible would silence it.
    return m_interactive && !button->isHidden();
}

void TPartLabelButtons::on_btnPartEdit_toggled()
{
    if (emitsFor(btnPartEdit))
        emit editToggled(m_partIndex, btnPartEdit->isChecked());
}

void TPartLabelButtons::on_btnPartPercussion_toggled()
{
    if (emitsFor(btnPartPercussion))
        emit percussionToggled(m_partIndex, btnPartPercussion->isChecked());
}

void TPartLabelButtons::on_btnPartPlay_toggled()
{
    const bool play = btnPartPlay->isChecked();
    if (emitsFor(btnPartPlay))
        emit playToggled(m_partIndex, play);
    // Rhythm only applies to a part that is played.
    btnPartPercussion->setEnabled(play);
    if (!play)
        setPercussion(false);
}

void TPartLabelButtons::on_btnPartView_toggled()
{
    const bool view = btnPartView->isChecked();
    if (emitsFor(btnPartView))
        emit viewToggled(m_partIndex, view);
    // A part that is not shown is neither edited nor turned to rhythm.
    btnPartEdit->setEnabled(view);
    // Edit follows in both directions: showing a part again also turns its editing on, whatever it
    // was before.
    setEdit(view);
    btnPartPercussion->setEnabled(view);
    if (!view)
        setPercussion(false);
}
