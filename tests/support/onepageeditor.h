#ifndef TESTS_SUPPORT_ONEPAGEEDITOR_H
#define TESTS_SUPPORT_ONEPAGEEDITOR_H

#include "editors/leveleditor.h"

#include <QWidget>

// A topic's level editor of one page without controls, for forms that
// host an editor whatever it edits.
class OnePageEditor : public TLevelEditor
{
public:
    explicit OnePageEditor(QWidget *parent) : TLevelEditor(parent)
    {
        addTab(new QWidget(this), QStringLiteral("Custom Level"));
    }
    void retranslate() override { }
    void loadLevel() override { }
    void storeLevel() override { }
};

#endif // TESTS_SUPPORT_ONEPAGEEDITOR_H
