#ifndef TOPICS_RHYTHM_VRHYIMILEVELEDITOR_H
#define TOPICS_RHYTHM_VRHYIMILEVELEDITOR_H

#include "editors/leveleditor.h"

#include <QHash>

#include <memory>

class TVRhyImiLevel;

namespace Ui {
class TVRhyImiEditForm;
}

// The teacher's page for a rhythm-imitation level: the rhythm panel with
// the level's time signatures, note values, fragments, bar and tempo
// ranges, syncopation, percussive or melodic playing and the tapping
// accuracy. The anacrusis control is hidden; what a time signature of the
// level held for it when loaded is stored back.
class TVRhyImiLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVRhyImiLevelEditor(QWidget *parent);
    ~TVRhyImiLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private:
    // The edited level as this topic's level; null without one.
    TVRhyImiLevel *rhyImiLevel() const;

    std::unique_ptr<Ui::TVRhyImiEditForm> ui;
    // The loaded anacrusis flag of each time signature.
    QHash<int, bool> m_anacrusis;
};

#endif // TOPICS_RHYTHM_VRHYIMILEVELEDITOR_H
