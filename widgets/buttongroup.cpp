/*
 * Keeps a hash from each button added with a label to that label, beside the button list
 * QButtonGroup holds itself. The operations by id look the button up first and skip or fall back
 * when no button has the id. Clicks on a label arrive in buddyClicked(), which searches the hash
 * for the label, checks its button and emits the group's signals. Hash and button list are
 * separate: taking a button out of the group leaves its hash entry until the button is destroyed.
 */
#include "widgets/buttongroup.h"

#include "widgets/labelwidget.h"

#include <QAbstractButton>

TButtonGroup::TButtonGroup(QObject *parent)
    : QButtonGroup(parent)
{
}

void TButtonGroup::addButton(QAbstractButton *button, TLabelWidget *buddy, int id)
{
    QButtonGroup::addButton(button, id);
    // Connects once per button: adding the same button again finds its entry and makes no second
    // connection.
    if (!m_buddies.contains(button)) {
        // The table only uses the pointer as key once the button is gone.
        connect(button, &QObject::destroyed, this, [this, button] { m_buddies.remove(button); });
    }
    // Replaces the label of a button added before. A null buddy is stored too and makes buddy()
    // answer null.
    m_buddies.insert(button, buddy);
    if (buddy) {
        connect(buddy, &TLabelWidget::clickedValue, this, &TButtonGroup::buddyClicked,
                Qt::UniqueConnection);
    }
}

QWidget *TButtonGroup::buddy(QAbstractButton *button) const
{
    return m_buddies.value(button);
}

void TButtonGroup::setChecked(int id, bool checked)
{
    if (QAbstractButton *found = button(id))
        found->setChecked(checked);
}

void TButtonGroup::setCheckedId(int id)
{
    if (QAbstractButton *found = button(id))
        found->setChecked(true);
    else
        uncheckAll();
}

bool TButtonGroup::isChecked(int id, bool defaultValue) const
{
    const QAbstractButton *found = button(id);
    return found && found->isEnabled() ? found->isChecked() : defaultValue;
}

QList<int> TButtonGroup::checkedIds() const
{
    QList<int> ids;
    for (QAbstractButton *member : buttons()) {
        if (member->isChecked() && member->isEnabled())
            ids.append(id(member));
    }
    return ids;
}

void TButtonGroup::checkAll()
{
    // In an exclusive group each check unchecks the one before, so only the last button stays
    // checked.
    for (QAbstractButton *member : buttons())
        member->setChecked(true);
}

void TButtonGroup::uncheckAll()
{
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted for
    // the loop and then put back as it was.
    const bool wasExclusive = exclusive();
    setExclusive(false);
    for (QAbstractButton *member : buttons())
        member->setChecked(false);
    setExclusive(wasExclusive);
}

void TButtonGroup::uncheckOthers(int id)
{
    for (QAbstractButton *member : buttons()) {
        if (this->id(member) != id)
            member->setChecked(false);
    }
}

void TButtonGroup::removeButtons()
{
    // Works on a copy of the list, since removeButton() changes the group's own.
    const QList<QAbstractButton *> members = buttons();
    for (auto it = members.crbegin(); it != members.crend(); ++it)
        removeButton(*it);
}

void TButtonGroup::deleteButtons()
{
    const QList<QAbstractButton *> members = buttons();
    for (auto it = members.crbegin(); it != members.crend(); ++it) {
        // Leaves the group at once, while deletion waits for the event loop, so a button may be
        // deleted from its own click handler. Its destroyed signal then drops the hash entry; the
        // label itself is not deleted.
        removeButton(*it);
        (*it)->hide();
        (*it)->deleteLater();
    }
}

void TButtonGroup::setButtonEnabled(int id, bool enabled)
{
    QAbstractButton *found = button(id);
    if (!found)
        return;
    found->setEnabled(enabled);
    // The label follows its button, so the pair looks and reacts alike.
    if (QWidget *label = buddy(found))
        label->setEnabled(enabled);
}

void TButtonGroup::setButtonVisible(int id, bool visible)
{
    QAbstractButton *found = button(id);
    if (!found)
        return;
    found->setVisible(visible);
    if (QWidget *label = buddy(found))
        label->setVisible(visible);
}

void TButtonGroup::buddyClicked()
{
    auto *label = qobject_cast<TLabelWidget *>(sender());
    if (!label)
        return;
    // Only a button still in the group acts; one removed since keeps its
    // entry but is no longer clicked through its label.
    for (auto it = m_buddies.cbegin(); it != m_buddies.cend(); ++it) {
        QAbstractButton *member = it.key();
        if (it.value() != label || !buttons().contains(member))
            continue;
        // Checks and never toggles: a click on the label of a checked button leaves it checked.
        member->setChecked(true);
        // Read before the signals go out, because a listener may remove the button and its id with
        // it.
        const int memberId = id(member);
        // setChecked() emits no click signals, so the group's are emitted here, as after a click
        // on the button itself.
        emit buttonClicked(member);
        emit idClicked(memberId);
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        emit buttonClicked(memberId);
        QT_WARNING_POP
        return;
    }
}
