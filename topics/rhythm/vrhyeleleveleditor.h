#ifndef TOPICS_RHYTHM_VRHYELELEVELEDITOR_H
#define TOPICS_RHYTHM_VRHYELELEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TVRhyEleLevel;

namespace Ui {
class TVRhyEleEditForm;
}

// The teacher's page for a rhythm-elements level: the playing tempo and
// the element chooser, whose quaver triplet and three quavers exclude each
// other whenever the teacher clicks a box. Loading sets the boxes as
// stored, so a level holding both keeps both.
class TVRhyEleLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    static constexpr int minimumTempo = 30;
    static constexpr int maximumTempo = 360;

    explicit TVRhyEleLevelEditor(QWidget *parent);
    ~TVRhyEleLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private:
    // The edited level as this topic's level; null without one.
    TVRhyEleLevel *rhyEleLevel() const;

    std::unique_ptr<Ui::TVRhyEleEditForm> ui;
};

#endif // TOPICS_RHYTHM_VRHYELELEVELEDITOR_H
