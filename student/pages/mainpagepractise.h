#ifndef STUDENT_PAGES_MAINPAGEPRACTISE_H
#define STUDENT_PAGES_MAINPAGEPRACTISE_H

#include "admin/adminpage.h"

#include <QList>

class QAction;
class QFrame;
class QGridLayout;
class QPushButton;
class TAppSession;
class TTopicGroupLabels;

// The page where a student picks a topic to practise: one column per topic
// group, four to a row, under a button naming the syllabus in use, which
// offers a menu when the user may choose among several. Only the topics
// the syllabus teaches and the user's class has not switched off show. A
// click on a topic asks the main window to start practice of it.
class TMainPagePractise : public TAdminPage
{
    Q_OBJECT

public:
    // Practice starts through the main window's admin key.
    static constexpr int practiseActionKey = 77;
    // The syllabus in use until a first choice is made, and the fallback
    // when the class's own is not offered.
    static constexpr int defaultSyllabusNum = 15;
    static constexpr int columnsPerRow = 4;

    TMainPagePractise(int adminKey, QObject *owner, QWidget *parent);

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;
    // The page asks for no more than its least size, so that a short window
    // is not made taller for it: where the window has room the columns show
    // all their topics, and where it has not they scroll.
    QSize sizeHint() const override { return minimumSizeHint(); }

    // Builds the group columns again from the session's topic manager.
    void refreshTopics();
    // Rebuilds the syllabus menu and selects a syllabus: the class's when
    // asked, otherwise the one in use while it is still offered.
    void refreshSyllabi(bool resetToClassSyllabus);
    // Applies style rules keyed on dynamic properties again.
    void repolish();

    int syllabusNum() const { return m_syllabusNum; }
    QPushButton *syllabusButton() const { return m_syllabusButton; }
    const QList<TTopicGroupLabels *> &groupColumns() const { return m_groupColumns; }

private slots:
    void syllabusAction_triggered(QAction *action);
    void topicLabelClicked(int topicNum);

public slots:
    // Shows the topics of that syllabus which the class has not switched
    // off and names it on the button; the session practises it from now.
    void selectSyllabus(int syllabusNum);

private:
    TAppSession *session() const;

    QList<TTopicGroupLabels *> m_groupColumns;
    QFrame *m_mainFrame = nullptr;
    QGridLayout *m_mainGrid = nullptr;
    QPushButton *m_syllabusButton = nullptr;
    int m_syllabusNum = defaultSyllabusNum;
};

#endif // STUDENT_PAGES_MAINPAGEPRACTISE_H
