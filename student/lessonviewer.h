#ifndef STUDENT_LESSONVIEWER_H
#define STUDENT_LESSONVIEWER_H

#include "core/korvelshowform.h"

#include <QPointer>

class QTextBrowser;
class QToolButton;

// The non-modal lesson window of the runners: it shows one lesson or
// display page at a time with Previous and Next buttons and reports the
// student's navigation as signals; the runner decides which page comes next
// and when the window closes (finished(int) when the student closes it).
// When shown it places itself below its anchor widget.
class TLessonViewer : public TKorvelShowForm
{
    Q_OBJECT

public:
    TLessonViewer(QWidget *parent, QObject *anchor);

    // A course entry's page: the next button carries nextText ("&Next" or
    // "&Finish Course"), the previous button is enabled as given. An empty
    // url shows the html text instead.
    void showCourseLesson(const QString &title, const QString &url, const QString &html,
                          const QString &nextText, bool previousEnabled, int noteValueNaming);
    void showLesson(const QString &title, const QString &url, const QString &html,
                    int noteValueNaming);

    QTextBrowser *lesson() const { return m_lesson; }
    QToolButton *nextButton() const { return m_btnNext; }
    QToolButton *previousButton() const { return m_btnPrevious; }
    int noteValueNaming() const { return m_noteValueNaming; }

    void retranslate() override;

signals:
    void nextLesson();
    void previousLesson();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_btnNext_clicked();
    void on_btnPrevious_clicked();

private:
    bool m_firstShowing = true;
    int m_noteValueNaming = 0;
    QPointer<QWidget> m_anchor;
    QToolButton *m_btnPrevious;
    QToolButton *m_btnNext;
    QTextBrowser *m_lesson;
};

#endif // STUDENT_LESSONVIEWER_H
