#ifndef TOPICS_MODULATION_VMODLEVELEDITOR_H
#define TOPICS_MODULATION_VMODLEVELEDITOR_H

#include "data/levels/levelmodulation.h"
#include "editors/leveleditor.h"

#include <array>
#include <memory>

class QCheckBox;
class TVModLevel;

namespace Ui {
class TVModEditForm;
}

// The teacher's page for a modulation level, one tab "Custom Level": the
// question kinds, the largest starting key signatures and the nine
// modulation types, with "All" and "None" for the types.
class TVModLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVModLevelEditor(QWidget *parent);
    ~TVModLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_btnModSelect_clicked();
    void on_btnModClear_clicked();

private:
    static constexpr int kindCount = TLevelModulation::firstModulation;
    static constexpr int typeCount = TLevelModulation::FlagCount - kindCount;
    // The edited level as this topic's level; null without one.
    TVModLevel *modLevel() const;
    // Checks or unchecks every enabled type box.
    void checkEnabledTypes(bool checked);
    // The question-kind boxes, then the type boxes, in the level's flag order.
    std::array<QCheckBox *, TLevelModulation::FlagCount> flagBoxes() const;

    std::unique_ptr<Ui::TVModEditForm> ui;
    std::array<QCheckBox *, typeCount> m_typeBoxes{};
    std::array<QCheckBox *, kindCount> m_kindBoxes{};
};

#endif // TOPICS_MODULATION_VMODLEVELEDITOR_H
