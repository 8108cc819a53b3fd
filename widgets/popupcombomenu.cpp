/*
 * Mirrors the current row's text on a button and opens the menu at that button when it is clicked,
 * widening the list to suit the button.
 */
#include "widgets/popupcombomenu.h"

#include "ui_popupmenu.h"

#include <QAbstractButton>

TPopUpComboMenu::TPopUpComboMenu(QAbstractButton *button, QWidget *parent)
    : TPopUpMenu(parent), m_button(button)
{
    // The base's form was connected by name before these slots existed.
    connect(ui->listWidget, &QListWidget::currentItemChanged, this,
            &TPopUpComboMenu::on_listWidget_currentItemChanged);
    connect(m_button, &QAbstractButton::clicked, this, &TPopUpComboMenu::button_clicked);
}

void TPopUpComboMenu::on_listWidget_currentItemChanged(QListWidgetItem *current,
                                                       QListWidgetItem *)
{
    m_button->setText(current ? current->text() : QString());
}

void TPopUpComboMenu::button_clicked()
{
    showPopup(m_button, QRect());
}

void TPopUpComboMenu::adjustPopupSize()
{
    TPopUpMenu::adjustPopupSize();
    // Replaces the width set by the base call, whose minimum height stays. A button 200 wide, a
    // column of 90 and an extra of 20 give max(180, 110) = 180.
    const int width = qMax(m_button->width() - listExtra(), columnWidth() + listExtra());
    ui->listWidget->setMinimumWidth(width);
    ui->listWidget->setMaximumWidth(width);
    ui->listWidget->adjustSize();
    ui->frame->adjustSize();
}
