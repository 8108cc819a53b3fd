#include "editors/leveleditor.h"

#include "data/topics/drill.h"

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
