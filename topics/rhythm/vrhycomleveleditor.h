#ifndef TOPICS_RHYTHM_VRHYCOMLEVELEDITOR_H
#define TOPICS_RHYTHM_VRHYCOMLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <QCheckBox>
#include <array>
#include <memory>

class TVRhyComLevel;

namespace Ui {
class TVRhyComEditForm;
}

// The teacher's page for a rhythm-comparison level: the question types,
// how many bars a different second rhythm alters (at most the longest
// rhythm's bars) and whether the student is told, and the rhythm panel
// with the time signatures and their options.
class TVRhyComLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVRhyComLevelEditor(QWidget *parent);
    ~TVRhyComLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_selectRhythm_numBarsMaxChanged(int bars);

private:
    // The edited level as this topic's level; null without one.
    TVRhyComLevel *comparisonLevel() const;

    std::unique_ptr<Ui::TVRhyComEditForm> ui;
    // In question-type order.
    std::array<QCheckBox *, 3> questionTypeBoxes{};
};

#endif // TOPICS_RHYTHM_VRHYCOMLEVELEDITOR_H
