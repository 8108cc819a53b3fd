#ifndef TOPICS_CADENCE_VCADLEVELEDITOR_H
#define TOPICS_CADENCE_VCADLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TVCadLevel;

namespace Ui {
class TVCadEditForm;
}

// The teacher's page for a cadence level, one tab "Custom Level": whether
// cadences are named or told by their chord numbers and which ones, how
// they are played, the terminology of the names and the tonalities.
// Switching the terminology offers its names afresh, none checked;
// "IV6 - V" comes with minor keys and goes without them.
class TVCadLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVCadLevelEditor(QWidget *parent);
    ~TVCadLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_cadenceNumList_itemToggled(int row, bool checked);
    // Also the terminology buttons' slot: the names list follows them.
    void on_identifyNames_clicked();
    void on_identifyNumbers_clicked();
    void on_keyMinor_clicked();

private:
    // The edited level as this topic's level; null without one.
    TVCadLevel *cadLevel() const;
    // The terminology of the checked button; 2 when none is checked.
    int checkedTerminology() const;

    std::unique_ptr<Ui::TVCadEditForm> ui;
};

#endif // TOPICS_CADENCE_VCADLEVELEDITOR_H
