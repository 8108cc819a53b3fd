#ifndef TOPICS_CHORDS_VCHOSINLEVELEDITOR_H
#define TOPICS_CHORDS_VCHOSINLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TButtonGroup;
class TVChoSinLevel;

namespace Ui {
class TVChoSinEditForm;
}

// The teacher's page for a chord-singing level: the directions the chords
// are sung in, a starting note in a range or the level's keys, the
// on-screen instruments that show the chord's notes, and the chords with
// the contexts in which keys place them. The contexts are chosen only
// while the chords are placed in keys. Singing takes no MIDI input and
// never shuts out the other answers, so neither is offered.
class TVChoSinLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVChoSinLevelEditor(QWidget *parent);
    ~TVChoSinLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void startGroup_clicked();

private:
    // The edited level as this topic's level; null without one.
    TVChoSinLevel *singingLevel() const;
    void enableKeys();

    std::unique_ptr<Ui::TVChoSinEditForm> ui;
    TButtonGroup *m_start;
};

#endif // TOPICS_CHORDS_VCHOSINLEVELEDITOR_H
