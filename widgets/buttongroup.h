#ifndef WIDGETS_BUTTONGROUP_H
#define WIDGETS_BUTTONGROUP_H

#include <QButtonGroup>
#include <QHash>
#include <QPointer>

class TLabelWidget;

// The group of choice buttons with operations by id. A button may have a
// buddy label beside it that acts for it: a click on the label clicks the
// button.
class TButtonGroup : public QButtonGroup
{
    Q_OBJECT

public:
    explicit TButtonGroup(QObject *parent = nullptr);

    using QButtonGroup::addButton;
    void addButton(QAbstractButton *button, TLabelWidget *buddy, int id = -1);
    QWidget *buddy(QAbstractButton *button) const;

    int count() const { return buttons().size(); }
    void setChecked(int id, bool checked);
    // Checks the button with the id, or leaves none checked when no button
    // has it.
    void setCheckedId(int id);
    // The state of an enabled button; defaultValue for a disabled or
    // missing one.
    bool isChecked(int id, bool defaultValue) const;
    QList<int> checkedIds() const;
    void checkAll();
    // Leaves no button checked, in an exclusive group too.
    void uncheckAll();
    void uncheckOthers(int id);
    void removeButtons();
    void deleteButtons();
    void setButtonEnabled(int id, bool enabled);
    void setButtonVisible(int id, bool visible);

private slots:
    void buddyClicked();

private:
    QHash<QAbstractButton *, QPointer<TLabelWidget>> m_buddies;
};

#endif // WIDGETS_BUTTONGROUP_H
