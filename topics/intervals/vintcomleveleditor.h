#ifndef TOPICS_INTERVALS_VINTCOMLEVELEDITOR_H
#define TOPICS_INTERVALS_VINTCOMLEVELEDITOR_H

#include "editors/leveleditor.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class TComboBox;
class TSelectIntervalsGrid;
class TVIntComLevel;

// The page on which a teacher sets up an interval comparison level: the
// intervals by group, whether both intervals start on the same note or on
// notes at most a chosen distance apart, whether the first starts on a
// natural note, and whether the second may go the other way from the first.
class TVIntComLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    static constexpr int editorWidth = 534;
    static constexpr int editorHeight = 385;
    static constexpr int gridWidth = 300;
    static constexpr int gridHeight = 300;

    explicit TVIntComLevelEditor(QWidget *parent);

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

    TSelectIntervalsGrid *intervals() const { return m_intervals; }
    QRadioButton *sameStartNote() const { return m_sameStartNote; }
    QRadioButton *differentStartNote() const { return m_differentStartNote; }
    QCheckBox *naturalStartNote() const { return m_naturalStartNote; }
    TComboBox *startNoteIntervalBox() const { return m_startNoteIntervalBox; }
    QGroupBox *directionBox() const { return m_directionBox; }
    QRadioButton *dirSame() const { return m_dirSame; }
    QRadioButton *dirEither() const { return m_dirEither; }

private slots:
    void on_intervals_intervalChanged();
    void on_sameStartNote_clicked();

private:
    TVIntComLevel *editedLevel() const;

    QWidget *m_customPage;
    TSelectIntervalsGrid *m_intervals;
    QGroupBox *m_intervalShouldBox;
    QRadioButton *m_sameStartNote;
    QFrame *m_line;
    QRadioButton *m_differentStartNote;
    QLabel *m_distanceLabel;
    TComboBox *m_startNoteIntervalBox;
    QLabel *m_distanceNote;
    QCheckBox *m_naturalStartNote;
    QGroupBox *m_directionBox;
    QLabel *m_eitherUpDownNotes;
    QRadioButton *m_dirSame;
    QRadioButton *m_dirEither;
};

#endif // TOPICS_INTERVALS_VINTCOMLEVELEDITOR_H
