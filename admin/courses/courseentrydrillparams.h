#ifndef ADMIN_COURSES_COURSEENTRYDRILLPARAMS_H
#define ADMIN_COURSES_COURSEENTRYDRILLPARAMS_H

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QWidget;
class TButtonGroup;
class TComboBox;
class TContentQuestionsWidget;

// The parameters of a drill entry: questions and marks, the time limit, the
// level drill's syllabus, topic and level or the library drill's questions,
// the threshold and the number of plays.
class TCourseEntryDrillParams : public QWidget
{
    Q_OBJECT

public:
    explicit TCourseEntryDrillParams(QWidget *parent);

    void retranslate();

    // Filled and read by the entries page.
    // The questions and their marks.
    QWidget *drillQuestionsGroup = nullptr;
    QLabel *questionsLabel = nullptr;
    QSpinBox *questions = nullptr;
    QLabel *marksLabel = nullptr;
    QSpinBox *marksPerQuestion = nullptr;
    // The time limit, its alert and warning time.
    QWidget *drillTimeLimitGroup = nullptr;
    QLabel *labelTimeLimitEntry = nullptr;
    TComboBox *timeLimitEntry = nullptr;
    QLabel *labelAlertTypeEntry = nullptr;
    TComboBox *alertTypeEntry = nullptr;
    QLabel *labelWarningTimeEntry = nullptr;
    TComboBox *warningTimeEntry = nullptr;
    // The threshold and the number of plays.
    QWidget *drillStackThresholdGroup = nullptr;
    QGroupBox *thresholdBox = nullptr;
    TButtonGroup *thresholdGroup = nullptr;
    QRadioButton *useAssessmentPercentagesFalse = nullptr;
    QRadioButton *useAssessmentPercentagesTrue = nullptr;
    QPushButton *setEntryDrillPercentageParams = nullptr;
    QGroupBox *playBox = nullptr;
    QLabel *playsLabel = nullptr;
    QSpinBox *plays = nullptr;
    QLabel *plays2Label = nullptr;
    QSpinBox *plays2 = nullptr;
    // The level drill and the library drill pages.
    QStackedWidget *drillParamStack = nullptr;
    QWidget *drillParamLevel = nullptr;
    QWidget *drillParamLibrary = nullptr;
    // The level drill: syllabus, topic and level.
    QLabel *syllabusLabel = nullptr;
    TComboBox *syllabusLookup = nullptr;
    QCheckBox *cbShowAllSyllabi = nullptr;
    QLabel *topicLabel = nullptr;
    TComboBox *topicLookup = nullptr;
    QLabel *platformTopicMissing = nullptr;
    QLabel *levelLabel = nullptr;
    TComboBox *levelLookup = nullptr;
    QLabel *labelLevelDescription = nullptr;
    QPlainTextEdit *levelDescription = nullptr;
    // The library drill: its questions.
    QPushButton *btnSelectQuestions = nullptr;
    QCheckBox *contentQuestionsRandom = nullptr;
    QLabel *labelRandomQuestions = nullptr;
    TContentQuestionsWidget *libraryQuestions = nullptr;

private:
    QWidget *buildLevelParams();
    QWidget *buildLibraryParams();
};

#endif // ADMIN_COURSES_COURSEENTRYDRILLPARAMS_H
