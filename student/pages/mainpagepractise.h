#ifndef STUDENT_PAGES_MAINPAGEPRACTISE_H
#define STUDENT_PAGES_MAINPAGEPRACTISE_H

#include "admin/adminpage.h"

#include <QList>

class QAction;
class QFrame;
class QGridLayout;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class TAppSession;
class TTopicGroupLabels;

// The page where a student picks a topic to practise: one column per topic
// group, four to a row, under a button naming the syllabus in use, which
// offers a menu when the user may choose among several. Only the topics
// the syllabus teaches and the user's class has not switched off show. A
// click on a topic asks the main window to start practice of it.
//
// Where the window is too low or narrow for every topic at the style's own
// sizes, the page steps to tighter type and spacing (its "fit" property,
// which the style sheet keys on) until each group lists all its topics
// without a scroll bar; it scrolls only at the tightest step.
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
    // The tightest of the page's steps of type and spacing.
    static constexpr int tightestFit = 3;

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
    // Applies style rules keyed on dynamic properties again, and fits the
    // topics to the page anew.
    void repolish();

    int syllabusNum() const { return m_syllabusNum; }
    // The step of type and spacing in use, 0 for the style's own.
    int fit() const { return m_fit; }
    // False while a fit waits for the events before it.
    bool fitSettled() const { return !m_fitPending; }
    QPushButton *syllabusButton() const { return m_syllabusButton; }
    const QList<TTopicGroupLabels *> &groupColumns() const { return m_groupColumns; }

private slots:
    void syllabusAction_triggered(QAction *action);
    void topicLabelClicked(int topicNum);

public slots:
    // Shows the topics of that syllabus which the class has not switched
    // off and names it on the button; the session practises it from now.
    void selectSyllabus(int syllabusNum);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    TAppSession *session() const;
    void repolishWidgets();
    // Asks for a fit once the events waiting are handled; from the style's
    // own sizes when the page has more room or other texts.
    void scheduleFit(bool fromLoosest);
    void fitTopics();
    void setFit(int fit);
    // The rows share the page's height beyond their least as their tallest
    // topics need it.
    void shareHeightByTopics();
    // Every column shows its heading and all its topics whole at its size.
    bool topicsFit() const;

    QList<TTopicGroupLabels *> m_groupColumns;
    QFrame *m_mainFrame = nullptr;
    QGridLayout *m_mainGrid = nullptr;
    QPushButton *m_syllabusButton = nullptr;
    int m_syllabusNum = defaultSyllabusNum;
    int m_fit = 0;
    bool m_fitPending = false;
    bool m_fitFromLoosest = false;
};

#endif // STUDENT_PAGES_MAINPAGEPRACTISE_H
