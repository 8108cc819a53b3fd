#ifndef TOPICS_RHYTHM_VRHYSTYLEVELEDITOR_H
#define TOPICS_RHYTHM_VRHYSTYLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <QList>

#include <memory>

class QCheckBox;
class TVRhyStyLevel;

namespace Ui {
class TVRhyStyEditForm;
}

// The teacher's page for a rhythm-styles level: one check box per style,
// two to a row, ticked for the styles the level asks.
class TVRhyStyLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVRhyStyLevelEditor(QWidget *parent);
    ~TVRhyStyLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

    // The check boxes in style order.
    const QList<QCheckBox *> &styleBoxes() const { return m_styleBoxes; }

private:
    // The edited level as this topic's level; null without one.
    TVRhyStyLevel *rhyStyLevel() const;

    std::unique_ptr<Ui::TVRhyStyEditForm> ui;
    QList<QCheckBox *> m_styleBoxes;
};

#endif // TOPICS_RHYTHM_VRHYSTYLEVELEDITOR_H
