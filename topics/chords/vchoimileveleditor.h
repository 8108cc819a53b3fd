#ifndef TOPICS_CHORDS_VCHOIMILEVELEDITOR_H
#define TOPICS_CHORDS_VCHOIMILEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class QButtonGroup;
class TVChoImiLevel;

namespace Ui {
class TVChoImiEditForm;
}

// The teacher's page for a chord-imitation level: how the chord is played
// (arpeggio upward, downward, block chord), which ways a block chord may be
// sung, whether its name is shown, a random or fixed starting note in a
// range or the level's keys, and the chords with the contexts in which keys
// place them. The jazz topic lists its chords by their jazz names.
class TVChoImiLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVChoImiLevelEditor(QWidget *parent);
    ~TVChoImiLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_playHar_toggled();
    // Every click on either starting-note button, also on the checked one:
    // out of keys mode it opens the range and starting-note dialog.
    void startGroup_clicked();

private:
    // The edited level as this topic's level; null without one.
    TVChoImiLevel *chordLevel() const;
    void enableKeys();
    // The groups, the key selector and the chords need their row's whole
    // width; the editor never takes less than its layout needs, so that a
    // window sized to part of a small screen does not cut off the key
    // signatures' right-hand column.
    void keepLeastSize();

    std::unique_ptr<Ui::TVChoImiEditForm> ui;
    QButtonGroup *m_start;
};

#endif // TOPICS_CHORDS_VCHOIMILEVELEDITOR_H
