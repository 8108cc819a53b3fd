#ifndef TOPICS_JAZZ_VJAZCHOPROLEVELEDITOR_H
#define TOPICS_JAZZ_VJAZCHOPROLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class QButtonGroup;
class TVJazChoProLevel;

namespace Ui {
class TVJazChoProEditForm;
}

// The teacher's page for a jazz chord-progression level, one tab "Custom
// Level": the question types, what is played first, the key signatures,
// the backing's instruments and bass styles, and the progressions asked.
// The tonality, group, length and slash boxes decide which catalogue
// progressions the available list offers; an included progression that a
// filter no longer passes leaves both lists.
class TVJazChoProLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVJazChoProLevelEditor(QWidget *parent);
    ~TVJazChoProLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void filterProgressionsSlot();

private:
    // The edited level as this topic's level; null without one.
    TVJazChoProLevel *jazLevel() const;
    void storeControls(TVJazChoProLevel &level) const;
    // Offers the catalogue progressions the level's filters pass,
    // including those of its list.
    void fillProgressions(const TVJazChoProLevel &level);

    QButtonGroup *m_groups;
    QButtonGroup *m_instruments;
    bool m_loading = false;
    std::unique_ptr<Ui::TVJazChoProEditForm> ui;
};

#endif // TOPICS_JAZZ_VJAZCHOPROLEVELEDITOR_H
