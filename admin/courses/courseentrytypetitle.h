#ifndef ADMIN_COURSES_COURSEENTRYTYPETITLE_H
#define ADMIN_COURSES_COURSEENTRYTYPETITLE_H

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;
class TButtonGroup;
class TCourseEntry;

// The top of an entry's details: its kind (display text, level drill,
// library drill, lesson, test) in the kind's colour, its title, and the
// notice that it has results.
class TCourseEntryTypeTitle : public QWidget
{
    Q_OBJECT

public:
    // The notice joins the panel under the title.
    TCourseEntryTypeTitle(QWidget *parent, QLabel *hasResults);

    void retranslate();
    // A test holds drills only.
    void offerDrillTypesOnly();
    // The entry's kind and title; only a library drill's title is typed.
    void showEntry(const TCourseEntry &entry);
    // The kind checked; display text when none is.
    int checkedType() const;
    // The title typed into the entry, marking it modified when it changes.
    void storeTitle(TCourseEntry *entry) const;

    // Filled and read by the entries page.
    TButtonGroup *typeGroup = nullptr;
    QWidget *entryTypeTitleGroup = nullptr;
    QRadioButton *entryTypeDisplay = nullptr;
    QRadioButton *entryTypeDrillLevel = nullptr;
    QRadioButton *entryTypeDrillLibrary = nullptr;
    QRadioButton *entryTypeLesson = nullptr;
    QRadioButton *entryTypeTest = nullptr;
    QLabel *entryTitleLabel = nullptr;
    QLineEdit *entryTitle = nullptr;
};

#endif // ADMIN_COURSES_COURSEENTRYTYPETITLE_H
