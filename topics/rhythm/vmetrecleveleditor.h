#ifndef TOPICS_RHYTHM_VMETRECLEVELEDITOR_H
#define TOPICS_RHYTHM_VMETRECLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <QList>

#include <memory>

class TLevelEditorRhythm;
class TVMetRecLevel;

namespace Ui {
class TVMetRecEditForm;
}

// The teacher's page for a metre-recognition level: the rhythm panel with
// twelve time signatures to choose from (the half-note metres left out),
// each with its own rhythm options.
class TVMetRecLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVMetRecLevelEditor(QWidget *parent);
    ~TVMetRecLevelEditor() override;

    // The time signatures a teacher may choose from, in the panel's order.
    static const QList<int> &selectableTimeSigs();

    void retranslate() override;
    // Also gives the edited level's rhythm part the selectable list above,
    // followed by any time signature of the level that it lacks.
    void loadLevel() override;
    void storeLevel() override;

    TLevelEditorRhythm *rhythmPanel() const;

private:
    // The edited level as this topic's level; null without one.
    TVMetRecLevel *metRecLevel() const;

    std::unique_ptr<Ui::TVMetRecEditForm> ui;
};

#endif // TOPICS_RHYTHM_VMETRECLEVELEDITOR_H
