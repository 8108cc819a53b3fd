/*
 * Ties a topic's level editor to a drill and its current level, and copies check marks between
 * button groups and flag arrays.
 */
#include "editors/leveleditor.h"

#include "data/topics/drill.h"

#include <QAbstractButton>
#include <QButtonGroup>

TDrill *TLevelEditor::drill() const
{
    return m_drill;
}

TLevelEditor::TLevelEditor(QWidget *parent) : QTabWidget(parent)
{
}

void TLevelEditor::setTopic(TDrill *drill)
{
    m_drill = drill;
    m_level = drill ? drill->currentTopicLevel() : nullptr;
}

bool TLevelEditor::isValid() const
{
    return true;
}

bool TLevelEditor::isCustom() const
{
    // A drill destroyed elsewhere leaves the QPointer null, so this then answers false.
    return m_drill && m_drill->fixedLevel;
}

void TLevelEditor::setButtonsChecked(const bool *flags, int count, const QButtonGroup *group)
{
    // Button ids double as array indexes, so flags must hold at least count entries.
    for (int id = 0; id < count; ++id) {
        if (QAbstractButton *button = group->button(id))
            button->setChecked(flags[id]);
    }
}

void TLevelEditor::readButtonsChecked(bool *flags, int count, const QButtonGroup *group)
{
    for (int id = 0; id < count; ++id) {
        if (const QAbstractButton *button = group->button(id))
            flags[id] = button->isChecked();
    }
}
