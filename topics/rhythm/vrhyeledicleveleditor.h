#ifndef TOPICS_RHYTHM_VRHYELEDICLEVELEDITOR_H
#define TOPICS_RHYTHM_VRHYELEDICLEVELEDITOR_H

#include "editors/leveleditor.h"
#include "widgets/buttongroup.h"

#include <memory>

class TVRhyEleDicLevel;

namespace Ui {
class TVRhyEleDicEditForm;
}

// The teacher's page for a rhythm-element-dictation level: the element
// check boxes, the bar count, the time signatures and a tempo for simple
// and for compound time. The time signatures and tempo of a kind are
// enabled only while an element of that kind is ticked.
class TVRhyEleDicLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVRhyEleDicLevelEditor(QWidget *parent);
    ~TVRhyEleDicLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

    TButtonGroup *timeSigGroup() { return &m_timeSigGroup; }

public slots:
    // Enables the time signatures and tempo of each kind with a ticked
    // element, and clears the boxes of a kind without one.
    void elementClicked();

private:
    // The edited level as this topic's level; null without one.
    TVRhyEleDicLevel *eleDicLevel() const;

    std::unique_ptr<Ui::TVRhyEleDicEditForm> ui;
    TButtonGroup m_timeSigGroup;
};

#endif // TOPICS_RHYTHM_VRHYELEDICLEVELEDITOR_H
