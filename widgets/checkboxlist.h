#ifndef WIDGETS_CHECKBOXLIST_H
#define WIDGETS_CHECKBOXLIST_H

#include "widgets/checkonclick.h"
#include "widgets/listwidget.h"

// A list of check boxes: a click checks an item, a click on the current
// item toggles it. Reports the current row and every change of an item made
// outside its own updates.
class TCheckBoxList : public TListWidget
{
    Q_OBJECT

public:
    explicit TCheckBoxList(QWidget *parent = nullptr);

    bool toggleOnClick() const { return m_checkOnClick.isEnabled(); }
    void setToggleOnClick(bool on) { m_checkOnClick.setEnabled(on); }

    bool eventFilter(QObject *watched, QEvent *event) override;
    QSize sizeHint() const override;

signals:
    void itemSelected(int row);

private slots:
    void list_currentRowChanged(int row);
    void list_itemChanged(QListWidgetItem *item);

private:
    TCheckOnClick m_checkOnClick;
};

#endif // WIDGETS_CHECKBOXLIST_H
