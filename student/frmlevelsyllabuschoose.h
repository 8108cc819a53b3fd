#ifndef STUDENT_FRMLEVELSYLLABUSCHOOSE_H
#define STUDENT_FRMLEVELSYLLABUSCHOOSE_H

#include "core/korvelshowform.h"

#include <QPointer>
#include <QSqlDatabase>

#include <functional>

class QLabel;
class QPushButton;
class QShowEvent;
class QToolButton;
class TAppSession;
class TDrill;
class TLevelCustomForm;
class TListWidget;
class TTaskResult;
class TTextEdit;

// The window in which a student picks the level of a topic before
// practising it: the topic's name, its levels in the syllabus with the
// description of the one selected, Start, the topic's lessons, its help
// page and, for a topic of the program, a custom level. It reads everything
// through the drill and writes nothing; Start makes the chosen level the
// drill's current topic level and finishes with 1, closing the window
// finishes with 0. While the custom-level form is open the chooser hides,
// and it finishes with the form's result.
//
// The lessons run on the practice's lesson runner, which the chooser holds
// only as a QObject: the runner installs the lesson starter (see
// setLessonStarter) and emits taskFinished() when its lessons end, after
// which the chooser shows itself again.
class TfrmLevelSyllabusChoose : public TKorvelShowForm
{
    Q_OBJECT

public:
    // Starts the lessons of a topic for a user on the given lesson runner;
    // true when they run, else false with the reason in result.
    using LessonStarter = std::function<bool(QObject *lessonRunner, int topicNum, int userNum,
                                             const QSqlDatabase &database, TTaskResult &result)>;

    // Installed once by the lesson runner's code; while none is installed
    // the Lessons button does nothing.
    static void setLessonStarter(const LessonStarter &starter);
    // Starts the lessons of the drill's topic on the runner: the form hides
    // while they run; a failure is shown over the form, which shows again.
    // Nothing happens while no starter is installed.
    static void runTopicLessons(TKorvelShowForm *form, QObject *lessonRunner, const TDrill &drill);

    // A syllabus number of 0 or less stands for the class's syllabus.
    TfrmLevelSyllabusChoose(int syllabusNumber, TDrill *drill, QObject *lessonRunner,
                            TAppSession *session, QWidget *parent);
    ~TfrmLevelSyllabusChoose() override;

    // Lists the levels of the drill's topic in that syllabus.
    void loadSyllabus(int syllabusNumber);
    // -1 when no syllabus could be found.
    int syllabusNumber() const { return m_syllabusNum; }

    QLabel *topicName() const { return m_topicName; }
    QToolButton *lessonsButton() const { return m_btnLessons; }
    QToolButton *customLevelButton() const { return m_btnCustomLevel; }
    QToolButton *helpButton() const { return m_btnHelp; }
    TListWidget *levelList() const { return m_levelListBox; }
    TTextEdit *levelInfo() const { return m_memoLevelInfo; }
    QPushButton *startButton() const { return m_btnStart; }
    // The open custom-level form; null when none is open.
    TLevelCustomForm *customForm() const;

signals:
    void syllabusSelected(int syllabusNum);

protected:
    void retranslate() override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnHelp_clicked();
    void on_btnLessons_clicked();
    void on_btnStart_clicked();
    void on_btnCustomLevel_clicked();
    void on_levelListBox_currentRowChanged(int row);
    void on_levelListBox_itemDoubleClicked();
    void customFormFinished(int result);
    void topicLessonFinished();
    void startDoubleClickedRow();

private:
    void setupUi();
    void fitLevelList();

    TDrill *const m_drill;
    TAppSession *const m_session;
    QPointer<QObject> m_lessonRunner;
    QPointer<TLevelCustomForm> m_customForm;
    int m_syllabusNum;
    int m_topicNum = 0;
    int m_doubleClickedRow = -1;

    QLabel *m_topicName = nullptr;
    QToolButton *m_btnLessons = nullptr;
    QToolButton *m_btnCustomLevel = nullptr;
    QToolButton *m_btnHelp = nullptr;
    TListWidget *m_levelListBox = nullptr;
    TTextEdit *m_memoLevelInfo = nullptr;
    QPushButton *m_btnStart = nullptr;
};

#endif // STUDENT_FRMLEVELSYLLABUSCHOOSE_H
