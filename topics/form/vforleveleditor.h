#ifndef TOPICS_FORM_VFORLEVELEDITOR_H
#define TOPICS_FORM_VFORLEVELEDITOR_H

#include "editors/leveleditor.h"
#include "topics/form/vforlevel.h"

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class TVForEditForm;
}

// The teacher's page for a form level, one tab "Custom Level": the forms
// that may be played and the sound options of their sections.
class TVForLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVForLevelEditor(QWidget *parent);
    ~TVForLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private:
    // The edited level as this topic's level; null without one.
    TVForLevel *forLevel() const;

    std::unique_ptr<Ui::TVForEditForm> ui;
    // In form order.
    std::array<QCheckBox *, TVForLevel::FormCount> m_formBoxes{};
};

#endif // TOPICS_FORM_VFORLEVELEDITOR_H
