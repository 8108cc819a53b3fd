#ifndef TOPICS_MELODY_VMELDICLEVELEDITOR_H
#define TOPICS_MELODY_VMELDICLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TVMelDicLevel;

namespace Ui {
class TVMelDicEditForm;
}

// The teacher's page for a melodic-dictation level: on the General tab
// what is played before the melody, the key signatures, the clefs, the
// first note shown and student playback; on the Notes tab the melody
// tonalities; on the Rhythm tab the time signatures, bars, rhythm and
// tempos.
class TVMelDicLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVMelDicLevelEditor(QWidget *parent);
    ~TVMelDicLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private:
    // The edited level as this topic's level; null without one.
    TVMelDicLevel *dictationLevel() const;

    std::unique_ptr<Ui::TVMelDicEditForm> ui;
};

#endif // TOPICS_MELODY_VMELDICLEVELEDITOR_H
