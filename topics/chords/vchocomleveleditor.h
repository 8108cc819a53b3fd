#ifndef TOPICS_CHORDS_VCHOCOMLEVELEDITOR_H
#define TOPICS_CHORDS_VCHOCOMLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TButtonGroup;
class TVChoComLevel;

namespace Ui {
class TVChoComEditForm;
}

// The teacher's page for a chord-comparison level: the question types, how
// many notes a changed chord differs in, whether the chords sound broken or
// as blocks, and the first chords allowed.
class TVChoComLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVChoComLevelEditor(QWidget *parent);
    ~TVChoComLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_btnChordSelect_clicked();
    void on_btnChordClear_clicked();

private:
    // The edited level as this topic's level; null without one.
    TVChoComLevel *choComLevel() const;

    std::unique_ptr<Ui::TVChoComEditForm> ui;
    // Both groups are non-exclusive; ids are the level's question types and
    // chord types.
    TButtonGroup *m_questionTypes;
    TButtonGroup *m_chords;
};

#endif // TOPICS_CHORDS_VCHOCOMLEVELEDITOR_H
