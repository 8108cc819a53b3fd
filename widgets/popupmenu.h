#ifndef WIDGETS_POPUPMENU_H
#define WIDGETS_POPUPMENU_H

#include "widgets/popupdialog.h"

#include <QList>

#include <memory>

namespace Ui {
class PopUpMenu;
}

class QAction;
class QListWidget;
class QListWidgetItem;

// A pop-up list of actions for touch-sized screens: a tap on a row hides
// the menu and reports that row's action. The actions are not owned.
class TPopUpMenu : public TPopUpDialog
{
    Q_OBJECT

public:
    explicit TPopUpMenu(QWidget *parent);
    ~TPopUpMenu() override;

    void addAction(QAction *action);
    void setItemText(int row, const QString &text);
    // The first row whose action carries value as its integer data.
    void setCurrentValue(int value);
    void setCurrentRow(int row);
    QAction *actionForValue(int value) const;
    QAction *currentAction() const;
    void clear();

    QListWidget *listWidget() const;

signals:
    void triggered(QAction *action);

protected slots:
    virtual void on_listWidget_itemClicked(QListWidgetItem *item);

protected:
    void adjustPopupSize() override;
    void fitToSpace(const QSize &available) override;
    void popupPlaced() override;

    int columnWidth() const;
    int rowHeight() const;

    std::unique_ptr<Ui::PopUpMenu> ui;

private:
    QList<QAction *> m_actions;
};

#endif // WIDGETS_POPUPMENU_H
