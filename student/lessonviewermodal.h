#ifndef STUDENT_LESSONVIEWERMODAL_H
#define STUDENT_LESSONVIEWERMODAL_H

#include "core/korvelform.h"

class QPushButton;
class QToolButton;
class TLessonWidget;

// A modal window that shows one lesson page with a single button that
// closes it, such as the welcome page after a student's first login.
class TLessonViewerModal : public TKorvelForm
{
    Q_OBJECT

public:
    TLessonViewerModal(const QString &url, const QString &title, const QString &buttonText,
                       QWidget *parent);

    // The product's welcome page for a user of the access level
    // (TUser::Access) in the application numbers 1 and 2; nothing for the
    // others. Students, teachers and administrators each have their own.
    static void showWelcomePage(QWidget *parent, int access);
    // The welcome page's address for the application and access level,
    // empty for none.
    static QString welcomePageUrl(int appNum, int access);

    TLessonWidget *lesson() const { return m_lesson; }
    QPushButton *nextButton() const { return m_btnNext; }

protected:
    void retranslate() override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_btnNext_clicked();

private:
    TLessonWidget *m_lesson;
    QToolButton *m_btnPrint;
    QToolButton *m_btnZoomOut;
    QToolButton *m_btnZoomIn;
    QPushButton *m_btnNext;
};

#endif // STUDENT_LESSONVIEWERMODAL_H
