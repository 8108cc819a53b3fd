/*
 * Handles key presses in a drill window: one exact key combination asks for a password and then
 * shows the drill's information, the rest go to the base form.
 */
#include "drill/runners/drillform.h"

#include "data/topics/drill.h"

#include <QKeyEvent>

TDrillForm::TDrillForm(TDrill *drill, QWidget *parent) : TKorvelShowForm(parent), drill(drill)
{
}

void TDrillForm::keyPressEvent(QKeyEvent *event)
{
    // The modifiers must match exactly, so Shift+Ctrl+Alt+F12 is passed on too.
    if (event->key() != Qt::Key_F12
        || event->modifiers() != (Qt::ShiftModifier | Qt::ControlModifier)) {
        TKorvelShowForm::keyPressEvent(event);
        return;
    }
    event->accept();
    if (TDrill::askDrillInformationPassword(this))
        drill->showInformation(this);
}
