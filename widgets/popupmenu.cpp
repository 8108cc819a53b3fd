/*
 * Offers a list of actions in a pop-up and reports the clicked one through triggered. Row n of the
 * list stands for entry n of m_actions, and lookups in both directions rely on that, so rows and
 * actions have to be added and cleared together.
 */
#include "widgets/popupmenu.h"

#include "core/formutilities.h"

#include "ui_popupmenu.h"

#include <QAction>

TPopUpMenu::TPopUpMenu(QWidget *parent) : TPopUpDialog(parent), ui(new Ui::PopUpMenu)
{
    ui->setupUi(this);
    ui->listWidget->setIconSize(QSize(32, 32));
    ui->listWidget->clear();
    setPopupWidgets(ui->frame, ui->background);
}

TPopUpMenu::~TPopUpMenu() = default;

QListWidget *TPopUpMenu::listWidget() const
{
    return ui->listWidget;
}

void TPopUpMenu::addAction(QAction *action)
{
    // Constructing the item with the list as its parent appends it, in step with the append to
    // m_actions.
    new QListWidgetItem(action->icon(), action->text(), ui->listWidget);
    m_actions.append(action);
    if (ui->listWidget->currentRow() < 0)
        ui->listWidget->setCurrentRow(0);
}

void TPopUpMenu::setItemText(int row, const QString &text)
{
    if (QListWidgetItem *item = ui->listWidget->item(row))
        item->setText(text);
    if (row >= 0 && row < m_actions.size())
        m_actions.at(row)->setText(text);
}

void TPopUpMenu::setCurrentValue(int value)
{
    for (int row = 0; row < m_actions.size(); ++row) {
        if (actionIntData(m_actions.at(row), -1) == value) {
            ui->listWidget->setCurrentRow(row);
            return;
        }
    }
}

void TPopUpMenu::setCurrentRow(int row)
{
    ui->listWidget->setCurrentRow(row);
}

QAction *TPopUpMenu::actionForValue(int value) const
{
    for (QAction *action : m_actions) {
        if (actionIntData(action, -1) == value)
            return action;
    }
    return nullptr;
}

QAction *TPopUpMenu::currentAction() const
{
    const int row = ui->listWidget->currentRow();
    return row >= 0 && row < m_actions.size() ? m_actions.at(row) : nullptr;
}

// Forgets the actions without deleting them.
void TPopUpMenu::clear()
{
    m_actions.clear();
    ui->listWidget->clear();
}

int TPopUpMenu::columnWidth() const
{
    return ui->listWidget->sizeHintForColumn(0);
}

int TPopUpMenu::rowHeight() const
{
    // The first row's height stands for all rows; an empty list hints -1, which becomes 0.
    return qMax(0, ui->listWidget->sizeHintForRow(0));
}

void TPopUpMenu::adjustPopupSize()
{
    const int width = columnWidth() + listExtra();
    ui->listWidget->setMinimumWidth(width);
    ui->listWidget->setMaximumWidth(width);
    ui->listWidget->setMinimumHeight(rowHeight() * qMin(ui->listWidget->count(), 4));
    ui->listWidget->adjustSize();
    ui->frame->adjustSize();
}

void TPopUpMenu::fitToSpace(const QSize &available)
{
    // The frame's border and padding take their part of the space too, or
    // the last rows would lie beyond the bottom of the window.
    const int frameChrome = ui->frame->height() - ui->listWidget->height();
    // Ten rows of 30 ask for 300; with 250 available, an extra of 20 and 12 of frame chrome, the
    // list gets 218 and scrolls.
    const int height = qMin(rowHeight() * ui->listWidget->count(),
                            available.height() - listExtra() - frameChrome);
    ui->listWidget->setMinimumHeight(qMax(0, height));
    ui->frame->adjustSize();
}

void TPopUpMenu::popupPlaced()
{
    // Scrolling waits until fitToSpace has set the final height.
    if (QListWidgetItem *item = ui->listWidget->currentItem())
        ui->listWidget->scrollToItem(item);
}

void TPopUpMenu::on_listWidget_itemClicked(QListWidgetItem *)
{
    // Hidden before the signal, so slots run with the menu closed. The action is null for a row
    // that has none.
    QAction *action = currentAction();
    hide();
    emit triggered(action);
}
