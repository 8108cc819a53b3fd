#ifndef TOPICS_MELODY_VCOUSINLEVELEDITOR_H
#define TOPICS_MELODY_VCOUSINLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TVCouSinLevel;

namespace Ui {
class TVCouSinEditForm;
}

// The teacher's page for a two-part singing level: which line may be
// asked for, how many chords the student sings and, in the range dialog,
// the note range the progression's voices are drawn from, checked against
// an octave.
class TVCouSinLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVCouSinLevelEditor(QWidget *parent);
    ~TVCouSinLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_btnRange_clicked();

private:
    // The edited level as this topic's level; null without one.
    TVCouSinLevel *couSinLevel() const;

    std::unique_ptr<Ui::TVCouSinEditForm> ui;
};

#endif // TOPICS_MELODY_VCOUSINLEVELEDITOR_H
