#ifndef TOPICS_RHYTHM_VPULTAPLEVELEDITOR_H
#define TOPICS_RHYTHM_VPULTAPLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TVPulTapLevel;

namespace Ui {
class TVPulTapEditForm;
}

// The teacher's page for a pulse-tapping level: feedback during the drill,
// whether the time signature shows, the bar by which tapping must start,
// and the rhythm of the eight-bar extracts in the six pulse-tapping time
// signatures.
class TVPulTapLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVPulTapLevelEditor(QWidget *parent);
    ~TVPulTapLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private:
    // The edited level as this topic's level; null without one.
    TVPulTapLevel *pulTapLevel() const;

    std::unique_ptr<Ui::TVPulTapEditForm> ui;
};

#endif // TOPICS_RHYTHM_VPULTAPLEVELEDITOR_H
