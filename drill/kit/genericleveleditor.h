#ifndef DRILL_KIT_GENERICLEVELEDITOR_H
#define DRILL_KIT_GENERICLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TGenericLevel;

namespace Ui {
class TGenericEditForm;
}

// The level editor of a topic made of library questions. Such a level has
// no settings of its own but its answer controllers (its questions are
// chosen elsewhere), so the editor is one tab with the controller box:
// guitar offered, MIDI input and the disable-other-entry switch not.
class TGenericLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TGenericLevelEditor(QWidget *parent);
    ~TGenericLevelEditor() override;

    void retranslate() override;
    // Both do nothing when the edited level is not a library-question
    // level: there are no controllers to move.
    void loadLevel() override;
    void storeLevel() override;

private:
    TGenericLevel *genericLevel() const;

    std::unique_ptr<Ui::TGenericEditForm> ui;
};

#endif // DRILL_KIT_GENERICLEVELEDITOR_H
