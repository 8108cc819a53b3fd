#ifndef STUDENT_LESSONVIEWER_H
#define STUDENT_LESSONVIEWER_H

#include "core/base/inttext.h"
#include "core/korvelshowform.h"

#include <QList>
#include <QPointer>

class QToolButton;
class TComboBox;
class TLessonWidget;

// The non-modal lesson window of the runners: it shows one lesson or
// display page at a time, with a list of the lessons of a lessons course,
// Previous and Next buttons, and reports the student's navigation as
// signals; the runner decides which page comes next and when the window
// closes (finished(int) when the student closes it). When shown it places
// itself below its anchor widget.
class TLessonViewer : public TKorvelShowForm
{
    Q_OBJECT

public:
    TLessonViewer(QWidget *parent, QObject *anchor);

    void showLesson(const QString &title, const QString &url, const QString &html,
                    int noteValueNaming);
    // A preview without navigation.
    void showSingleLesson(const QString &title, const QString &url, const QString &html,
                          int noteValueNaming);
    // A course entry's page: the next button carries nextText ("&Next" or
    // "&Finish Course"), the previous button is enabled as given. An empty
    // url shows the html text instead.
    void showCourseLesson(const QString &title, const QString &url, const QString &html,
                          const QString &nextText, bool previousEnabled, int noteValueNaming);
    // The lessons of a lessons course for the list; the list is usable
    // only with more than one of them.
    void setLessons(const QList<TIntText> &lessons);
    // A page of the lessons course at listIndex (from 0) of the list.
    void showLesson(const QString &title, const QString &url, const QString &html,
                    bool nextEnabled, bool previousEnabled, int listIndex, int noteValueNaming);

    TLessonWidget *lesson() const { return m_lesson; }
    TComboBox *lessonList() const { return m_comboLessons; }
    QToolButton *nextButton() const { return m_btnNext; }
    QToolButton *previousButton() const { return m_btnPrevious; }
    int noteValueNaming() const;

    void retranslate() override;

signals:
    void nextLesson();
    void previousLesson();
    // The list's chosen index, also when showLesson chose it.
    void selectLesson(int index);

protected:
    // Placed over its parent on the first show; later shows keep where
    // the user moved it.
    ShowPlacement showPlacement() const override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_btnNext_clicked();
    void on_btnPrevious_clicked();
    void on_comboLessons_currentIndexChanged(int index);

private:
    bool m_firstShowing = true;
    QPointer<QWidget> m_anchor;
    TComboBox *m_comboLessons;
    QToolButton *m_btnPrint;
    QToolButton *m_btnZoomOut;
    QToolButton *m_btnZoomIn;
    QToolButton *m_btnPrevious;
    QToolButton *m_btnNext;
    TLessonWidget *m_lesson;
};

#endif // STUDENT_LESSONVIEWER_H
