#ifndef TOPICS_CHORDS_VCLUCHOLEVELEDITOR_H
#define TOPICS_CHORDS_VCLUCHOLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class QSpinBox;
class TVCluChoLevel;

namespace Ui {
class TVCluChoEditForm;
}

// The teacher's page for a cluster-chord level: how many chords follow the
// starting note, 1 to 4.
class TVCluChoLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVCluChoLevelEditor(QWidget *parent);
    ~TVCluChoLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

    QSpinBox *chordCountBox() const;

private:
    // The edited level as this topic's level; null without one.
    TVCluChoLevel *cluChoLevel() const;

    std::unique_ptr<Ui::TVCluChoEditForm> ui;
};

#endif // TOPICS_CHORDS_VCLUCHOLEVELEDITOR_H
