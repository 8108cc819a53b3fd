#ifndef TOPICS_MELODY_VMELCOMLEVELEDITOR_H
#define TOPICS_MELODY_VMELCOMLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <array>
#include <memory>

class QCheckBox;
class TVMelComLevel;

namespace Ui {
class TVMelComEditForm;
}

// The teacher's page for a melody-comparison level: on the General tab the
// question types, the clefs, the largest interval a pitch may move, the
// key signatures and the alterations per melody (at most ten) with whether
// the student is told their number; on the Notes tab the melody
// tonalities; on the Rhythm tab the time signatures, bars, rhythm and
// tempos.
class TVMelComLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVMelComLevelEditor(QWidget *parent);
    ~TVMelComLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private:
    // The edited level as this topic's level; null without one.
    TVMelComLevel *comparisonLevel() const;

    std::unique_ptr<Ui::TVMelComEditForm> ui;
    // In question-type order.
    std::array<QCheckBox *, 3> questionTypeBoxes{};
};

#endif // TOPICS_MELODY_VMELCOMLEVELEDITOR_H
