#ifndef ADMIN_COURSES_COURSEENTRYWINDOWS_H
#define ADMIN_COURSES_COURSEENTRYWINDOWS_H

#include <QList>
#include <QObject>
#include <QPointer>

class TAdminPage;
class TAppSession;
class TCourse;
class TCourseEntry;
class TLessonViewer;
class TSelectContentQuestionsForm;

// The windows the entries page opens beside itself: the preview of a lesson
// or text entry, the picker of a library drill's questions and the drill's
// percentage bands. There is one preview and one picker at a time.
class TCourseEntryWindows : public QObject
{
    Q_OBJECT

public:
    TCourseEntryWindows(TAdminPage *page, TAppSession *session);

    // The entry's lesson or text in a viewer; the older viewer goes first.
    void preview(TCourseEntry *entry);
    void closePreview();
    // The picker holding the questions, through the page's showAdminForm;
    // a read-only picker only shows them.
    void pickQuestions(const QList<int> &questionNums, bool readOnly);
    // The picker's questions into questionNums; false without a picker.
    bool takePickedQuestions(QList<int> &questionNums) const;
    void editPercentages(TCourse *course, TCourseEntry *entry);

signals:
    void questionsPicked();
    // The preview's viewer was closed; closePreview takes it away.
    void previewFinished();

private:
    TAdminPage *const m_page;
    TAppSession *const m_session;
    TLessonViewer *m_lessonViewer = nullptr;
    QPointer<TSelectContentQuestionsForm> m_questionPicker;
};

#endif // ADMIN_COURSES_COURSEENTRYWINDOWS_H
