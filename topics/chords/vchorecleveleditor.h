#ifndef TOPICS_CHORDS_VCHORECLEVELEDITOR_H
#define TOPICS_CHORDS_VCHORECLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TButtonGroup;
class TVChoRecLevel;

namespace Ui {
class TVChoRecEditForm;
}

// The teacher's page for a chord-recognition level: how the chord is
// played (block, arpeggio or both, with the arpeggio's directions for the
// arpeggio alone), voiced chords for the jazz topic, the answer
// controllers, a random or fixed starting note or the level's keys, and
// the chords with the contexts in which keys place them. The contexts are
// chosen only while the chords are placed in keys.
class TVChoRecLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVChoRecLevelEditor(QWidget *parent);
    ~TVChoRecLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void playStyle_clicked(int id);
    void startGroup_clicked();

private:
    // The edited level as this topic's level; null without one.
    TVChoRecLevel *chordLevel() const;
    // The arpeggio's directions count for the arpeggio alone; the other
    // styles play upward.
    void enableDirections(int style);
    void enableKeys();

    std::unique_ptr<Ui::TVChoRecEditForm> ui;
    TButtonGroup *m_playStyle;
    TButtonGroup *m_start;
};

#endif // TOPICS_CHORDS_VCHORECLEVELEDITOR_H
