#ifndef ADMIN_COURSES_COURSEENTRYTEXTPARAMS_H
#define ADMIN_COURSES_COURSEENTRYTEXTPARAMS_H

#include <QWidget>

class QLabel;
class TTextEdit;

// The parameter of a display-text entry: its text.
class TCourseEntryTextParams : public QWidget
{
    Q_OBJECT

public:
    explicit TCourseEntryTextParams(QWidget *parent);

    void retranslate();

    // Filled and read by the entries page.
    QLabel *labelDisplayText = nullptr;
    TTextEdit *entryDisplayText = nullptr;
};

#endif // ADMIN_COURSES_COURSEENTRYTEXTPARAMS_H
