#ifndef TOPICS_JAZZ_VJAZFORLEVELEDITOR_H
#define TOPICS_JAZZ_VJAZFORLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <QList>

#include <memory>

class QCheckBox;
class TVJazForLevel;

namespace Ui {
class TVJazForEditForm;
}

// The teacher's page for a jazz form level, one tab "Custom Level": a
// check box for each of the twelve jazz forms, with All and None.
class TVJazForLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVJazForLevelEditor(QWidget *parent);
    ~TVJazForLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_btnFormsSelect_clicked();
    void on_btnFormsClear_clicked();

private:
    TVJazForLevel *jazLevel() const;
    // The enabled boxes only.
    void checkAll(bool checked);

    std::unique_ptr<Ui::TVJazForEditForm> ui;
    // In form order.
    QList<QCheckBox *> m_forms;
};

#endif // TOPICS_JAZZ_VJAZFORLEVELEDITOR_H
