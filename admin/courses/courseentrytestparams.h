#ifndef ADMIN_COURSES_COURSEENTRYTESTPARAMS_H
#define ADMIN_COURSES_COURSEENTRYTESTPARAMS_H

#include <QWidget>

class QCheckBox;
class QLabel;
class QSpinBox;
class TComboBox;
class TCourse;
class TCourseEntry;

// The parameters of a test entry: the test, whether its pass score must be
// reached to go on, and after how many attempts the student may go on anyway.
class TCourseEntryTestParams : public QWidget
{
    Q_OBJECT

public:
    explicit TCourseEntryTestParams(QWidget *parent);

    void retranslate();

    // The entry's test and pass rules, with the time limit of the test
    // (null for none).
    void showEntry(const TCourseEntry &entry, const TCourse *test);
    // The controls stored into the entry, marking it modified where they
    // change.
    void storeEntry(TCourseEntry *entry) const;
    // The pass score and the attempts are set only when a pass is required,
    // the number of attempts only when it is limited.
    void updatePassEnabling();
    void updateAttemptsEnabling();

    // Filled and read by the entries page.
    QLabel *entryTestLabel = nullptr;
    TComboBox *entryTestLookup = nullptr;
    QLabel *labelTestTimeLimit = nullptr;
    QCheckBox *entryTestPassRequired = nullptr;
    QLabel *entryTestPassPercentageLabel = nullptr;
    QSpinBox *entryTestPassPercentage = nullptr;
    QCheckBox *entryTestUseMaxAttempts = nullptr;
    QLabel *entryTestMaxAttemptsLabel = nullptr;
    QSpinBox *entryTestMaxAttempts = nullptr;
};

#endif // ADMIN_COURSES_COURSEENTRYTESTPARAMS_H
