#ifndef ADMIN_COURSES_COURSEENTRYDRILLPARAMS_H
#define ADMIN_COURSES_COURSEENTRYDRILLPARAMS_H

#include "data/topics/levellist.h"

#include <QSet>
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
class TCourseEntry;
class TCourseEntryDrill;
class TSyllabus;
class TSyllabusList;
class TTopicManager;

// The parameters of a drill entry: questions and marks, the time limit, the
// level drill's syllabus, topic and level or the library drill's questions,
// the threshold and the number of plays.
class TCourseEntryDrillParams : public QWidget
{
    Q_OBJECT

public:
    explicit TCourseEntryDrillParams(QWidget *parent);

    void retranslate();

    // The choices of the time limit and its alert; with allSyllabi the
    // syllabi of every country, unchangeably.
    void setup(bool allSyllabi);

    // The drill's time limit, alert and warning time, threshold (its own
    // percentages when percentages), questions, marks and plays.
    void showDrill(const TCourseEntry &entry, const TCourseEntryDrill &drill, bool percentages);
    // The library drill's page with the drill's questions, the first one
    // current.
    void showLibraryDrill(const TCourseEntryDrill &drill);
    void showLevelDrill();
    // A box of plays not allowed reads "NA" at its least value.
    void showPlays(bool allowed, int plays, bool secondaryAllowed, int secondaryPlays);
    // The warning time's choices up to the time limit, shown only with a
    // limit and an alert.
    void showWarningTime(int warningSecs);
    // Random order offered only when all selected questions are asked;
    // otherwise how the questions will be drawn.
    void updateRandomOrder(const TCourseEntryDrill *drill);
    void showLevelDescription(const QString &description);
    // The threshold's Set button follows the percentage choice.
    void updateThresholdEnabling();
    // The warning time the boxes give, in seconds.
    int shownWarningSecs() const;

    // The controls stored into the entry and its drill, marking them
    // modified where they change. Plays not allowed are stored as none; a
    // level drill takes the level's content percentage from the syllabus.
    void storeDrill(TCourseEntry *entry, TCourseEntryDrill *drill, bool playsAllowed,
                    bool secondaryPlaysAllowed, const TSyllabus *syllabus);

    // The syllabi offered: all of them when the box says so, else those of
    // the country; the chosen one stays chosen.
    void fillSyllabusLookup(const TSyllabusList &syllabi, const QString &countryCode);
    // The syllabus's topics, only those of the platform when it names any.
    void fillTopicLookup(const TSyllabus *syllabus, const QSet<int> &platformTopics,
                         const TTopicManager *manager);
    // The levels of the chosen topic of the syllabus (without library
    // content unless libraryAllowed); left alone when they are shown already.
    void fillLevelLookup(const TSyllabus *syllabus, bool libraryAllowed);
    // The description of the level in a row of the level lookup, its
    // durations named as the syllabus names them; empty outside the list.
    QString levelDescriptionAt(int row, const TSyllabus *syllabus) const;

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

    // The levels behind the level lookup, owned by the syllabus.
    TLevelList levels;
};

#endif // ADMIN_COURSES_COURSEENTRYDRILLPARAMS_H
