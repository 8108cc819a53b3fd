#ifndef ADMIN_COURSES_COURSEENTRYLESSONPARAMS_H
#define ADMIN_COURSES_COURSEENTRYLESSONPARAMS_H

#include <QWidget>

class QLabel;
class QTextBrowser;
class TComboBox;
class TCourseEntry;
class TLesson;

// The parameters of a lesson entry: the lesson, with its description.
class TCourseEntryLessonParams : public QWidget
{
    Q_OBJECT

public:
    explicit TCourseEntryLessonParams(QWidget *parent);

    void retranslate();

    // The lesson's description, its durations named as the settings name
    // them; empty for none.
    void showDescription(const TLesson *lesson);
    // The chosen lesson stored into the entry, marking it modified when it
    // changes.
    void storeEntry(TCourseEntry *entry) const;

    // Filled and read by the entries page.
    QLabel *lessonLabel = nullptr;
    TComboBox *lessonLookup = nullptr;
    QLabel *lessonDescriptionLabel = nullptr;
    QTextBrowser *lessonDescription = nullptr;
};

#endif // ADMIN_COURSES_COURSEENTRYLESSONPARAMS_H
