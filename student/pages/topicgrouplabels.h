#ifndef STUDENT_PAGES_TOPICGROUPLABELS_H
#define STUDENT_PAGES_TOPICGROUPLABELS_H

#include <QFrame>
#include <QHash>
#include <QList>
#include <QSharedPointer>

class QScrollArea;
class TLabelWidget;
class TScoreBarWidget;
class TTopicGroup;
class TTopicManager;

// One column of the practice page: a bar in the group's colour, the group's
// name, and below them the group's topics as clickable labels in a scroll
// area. Which labels show depends on the syllabus chosen on the page.
class TTopicGroupLabels : public QFrame
{
    Q_OBJECT

public:
    // The manager is used only while the column is built; the group is not
    // owned and must outlive the column (the page rebuilds its columns
    // whenever the session reloads its topics).
    TTopicGroupLabels(TTopicGroup *group, const QSharedPointer<TTopicManager> &manager,
                      QWidget *parent);

    // Shows the labels of the group's topics in the list and hides the rest.
    void showTopics(const QList<int> &topicNums);
    void retranslate();
    // Applies style rules keyed on dynamic properties again.
    void repolish();

    // The height the topics shown need at the column's width.
    int topicsHeight() const;
    // Lets go of a scroll bar the topics no longer need at the column's
    // size; the scroll area measures them again once laid out.
    void measureTopicsAfresh();
    // The heading and every topic shown whole at the column's size, with
    // no scroll bar.
    bool showsEveryTopic() const;

    TTopicGroup *group() const { return m_group; }
    TLabelWidget *topicLabel(int topicNum) const { return m_topicLabels.value(topicNum); }

    // The least size, its heading wrapped and its topics scrolled: the page,
    // which takes its size hint as its least size, never makes the window
    // larger; where the page has room, the topics take their whole height.
    QSize sizeHint() const override;

signals:
    void topicLabelClicked(int topicNum);

protected:
    void showEvent(QShowEvent *event) override;

private:
    TTopicGroup *m_group;
    TScoreBarWidget *m_colourBar = nullptr;
    TLabelWidget *m_heading = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QFrame *m_topicFrame = nullptr;
    QHash<int, TLabelWidget *> m_topicLabels;
};

#endif // STUDENT_PAGES_TOPICGROUPLABELS_H
