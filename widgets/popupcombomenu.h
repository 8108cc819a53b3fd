#ifndef WIDGETS_POPUPCOMBOMENU_H
#define WIDGETS_POPUPCOMBOMENU_H

#include "widgets/popupmenu.h"

class QAbstractButton;

// A pop-up menu that serves a push button like a combo box: the button
// shows the current row's text and opens the menu under itself.
class TPopUpComboMenu : public TPopUpMenu
{
    Q_OBJECT

public:
    TPopUpComboMenu(QAbstractButton *button, QWidget *parent);

private slots:
    void on_listWidget_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void button_clicked();

protected:
    void adjustPopupSize() override;

private:
    QAbstractButton *m_button;
};

#endif // WIDGETS_POPUPCOMBOMENU_H
