#ifndef ADMIN_COURSES_COURSEENTRYLESSONPARAMS_H
#define ADMIN_COURSES_COURSEENTRYLESSONPARAMS_H

#include <QWidget>

class QLabel;
class QTextBrowser;
class TComboBox;

// The parameters of a lesson entry: the lesson, with its description.
class TCourseEntryLessonParams : public QWidget
{
    Q_OBJECT

public:
    explicit TCourseEntryLessonParams(QWidget *parent);

    void retranslate();

    // Filled and read by the entries page.
    QLabel *lessonLabel = nullptr;
    TComboBox *lessonLookup = nullptr;
    QLabel *lessonDescriptionLabel = nullptr;
    QTextBrowser *lessonDescription = nullptr;
};

#endif // ADMIN_COURSES_COURSEENTRYLESSONPARAMS_H
