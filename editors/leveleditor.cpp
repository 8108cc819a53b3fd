#include "editors/leveleditor.h"

TLevelEditor::TLevelEditor(QWidget *parent) : QTabWidget(parent)
{
}
