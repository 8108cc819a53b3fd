#ifndef TOPICS_PITCH_VNOTRECLEVELEDITOR_H
#define TOPICS_PITCH_VNOTRECLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <QList>

#include <memory>

class QCheckBox;
class TVNotRecLevel;

namespace Ui {
class TVNotRecEditForm;
}

// The teacher's page for a note-recognition level: two-note chords with
// the notes that may be asked of them, triads of the chosen kinds with
// theirs, and the range the chords lie in. A chord size's choices open
// only while it is ticked, and unticking it clears them. Range opens the
// range dialog with the span of the widest chord ticked.
class TVNotRecLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVNotRecLevelEditor(QWidget *parent);
    ~TVNotRecLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_question_2_clicked();
    void on_question_1_clicked();
    void on_btnRange_clicked();

private:
    // The edited level as this topic's level; null without one.
    TVNotRecLevel *notRecLevel() const;
    // The boxes of the level's flags, in each array's index order.
    QList<QCheckBox *> questionBoxes() const;
    QList<QCheckBox *> twoNoteBoxes() const;
    QList<QCheckBox *> chordBoxes() const;
    QList<QCheckBox *> threeNoteBoxes() const;

    std::unique_ptr<Ui::TVNotRecEditForm> ui;
};

#endif // TOPICS_PITCH_VNOTRECLEVELEDITOR_H
