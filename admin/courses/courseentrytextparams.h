#ifndef ADMIN_COURSES_COURSEENTRYTEXTPARAMS_H
#define ADMIN_COURSES_COURSEENTRYTEXTPARAMS_H

#include <QWidget>

class QLabel;
class TCourseEntry;
class TTextEdit;

// The parameter of a display-text entry: its text.
class TCourseEntryTextParams : public QWidget
{
    Q_OBJECT

public:
    explicit TCourseEntryTextParams(QWidget *parent);

    void retranslate();

    void showEntry(const TCourseEntry &entry);
    // The text stored into the entry, marking it modified when it changes.
    void storeEntry(TCourseEntry *entry) const;

    // Filled and read by the entries page.
    QLabel *labelDisplayText = nullptr;
    TTextEdit *entryDisplayText = nullptr;
};

#endif // ADMIN_COURSES_COURSEENTRYTEXTPARAMS_H
