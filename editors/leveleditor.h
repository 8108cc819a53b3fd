#ifndef EDITORS_LEVELEDITOR_H
#define EDITORS_LEVELEDITOR_H

#include <QPointer>
#include <QTabWidget>

class QButtonGroup;
class TDrill;
class TTopicLevel;

// The tabbed widget every topic's level editor is built on; a topic's
// factory makes its editor for the form that hosts it. The host attaches
// the drill (setTopic), has the controls filled from the drill's current
// level (loadLevel) and later written back into that same level object
// (storeLevel); saving and checking the level are the host's business.
class TLevelEditor : public QTabWidget
{
    Q_OBJECT

public:
    explicit TLevelEditor(QWidget *parent);

    // Sets every text of the tabs and controls again in the current language.
    virtual void retranslate() = 0;
    // Keeps the drill and, as the edited level, the drill's current topic
    // level (null when the drill has none). A host that changes the drill's
    // current level calls it again before loading.
    virtual void setTopic(TDrill *drill);
    // Fills the controls from the edited level.
    virtual void loadLevel() = 0;
    // Writes the controls back into the edited level, in memory only.
    virtual void storeLevel() = 0;
    // Every editor's controls make a level; the level's own check decides.
    virtual bool isValid() const;

    TDrill *drill() const;
    TTopicLevel *level() const { return m_level; }
    // The drill runs the topic's custom level or a chosen set of library
    // questions; false without a drill.
    bool isCustom() const;

    // Checks or unchecks the group's button of each id below count from the
    // flag at that index; ids without a button are skipped.
    static void setButtonsChecked(const bool *flags, int count, const QButtonGroup *group);
    // Reads the checked state of the group's button of each id below count
    // into the flag at that index; flags of ids without a button keep their
    // value.
    static void readButtonsChecked(bool *flags, int count, const QButtonGroup *group);

signals:
    void valid(bool on);

private:
    // Neither is owned: the level belongs to the drill's level list.
    QPointer<TDrill> m_drill;
    TTopicLevel *m_level = nullptr;
};

#endif // EDITORS_LEVELEDITOR_H
