#ifndef TOPICS_RHYTHM_VRHYDICLEVELEDITOR_H
#define TOPICS_RHYTHM_VRHYDICLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <QHash>

#include <memory>

class TVRhyDicLevel;

namespace Ui {
class TVRhyDicEditForm;
}

// The teacher's page for a rhythmic-dictation level: the rhythm panel with
// the level's time signatures, note values, fragments, bar and tempo
// ranges and percussive or melodic playing. The anacrusis and accuracy
// controls are hidden; what a time signature of the level held for them when
// loaded is stored back, and a newly chosen one takes the defaults.
class TVRhyDicLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVRhyDicLevelEditor(QWidget *parent);
    ~TVRhyDicLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private:
    // The edited level as this topic's level; null without one.
    TVRhyDicLevel *rhyDicLevel() const;

    std::unique_ptr<Ui::TVRhyDicEditForm> ui;
    // The loaded anacrusis flag and accuracy of each time signature.
    struct Hidden
    {
        bool anacrusis = false;
        int accuracy = 0;
    };
    QHash<int, Hidden> m_hidden;
};

#endif // TOPICS_RHYTHM_VRHYDICLEVELEDITOR_H
