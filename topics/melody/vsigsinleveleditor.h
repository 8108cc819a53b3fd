#ifndef TOPICS_MELODY_VSIGSINLEVELEDITOR_H
#define TOPICS_MELODY_VSIGSINLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TVSigSinLevel;

namespace Ui {
class TVSigSinEditForm;
}

// The teacher's page for a sight-singing level: on the General tab the
// number of notes, the options (first note played, another octave
// allowed, each note judged at once, solfege syllables shown), what is
// played before the melody, the clefs with the clef of the singer's voice
// and the key signatures; on the Notes tab the melody tonalities with
// their scale degrees and note sets.
class TVSigSinLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVSigSinLevelEditor(QWidget *parent);
    ~TVSigSinLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private:
    // The edited level as this topic's level; null without one.
    TVSigSinLevel *sigSinLevel() const;

    std::unique_ptr<Ui::TVSigSinEditForm> ui;
};

#endif // TOPICS_MELODY_VSIGSINLEVELEDITOR_H
