#ifndef DATA_TOPICS_DRILL_H
#define DATA_TOPICS_DRILL_H

#include "data/levels/levelcontrollers.h"
#include "data/topics/drilloptions.h"
#include "data/topics/drillscore.h"
#include "data/topics/levelchangerules.h"
#include "data/topics/levellist.h"
#include "data/topics/topiclevellist.h"
#include "theory/pitchrange.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

#include <array>

class TClass;
class TDrillAssessor;
class TDrillChoices;
class TDrillFeedback;
class TDrillIncorrectNotification;
class TDrillNullFeedback;
class TDrillQuestion;
class TDrillUserAnswer;
class TLibraryQuestionEngine;
class TRegisteredTopic;
class TSyllabus;
class TTaskResult;
class TTopicManager;
class TUser;

// The base of every topic's drill: it makes the questions of a level and
// marks the answers, and carries the state of one running activity of one
// topic (a practice, a course or test entry, a single drill): the levels the
// student may work through and the current one, the class's level-change
// and retry rules, the syllabus's drill options, the score and the state of
// the question in hand.
//
// A topic's drill overrides the virtual operations; runners and forms call
// the rest. When the question in hand comes from the question library, the
// library-question engine, a child of the drill, generates, marks and
// reports it in place of the virtual operations. The user and class
// records and the screens above the topic model are reached through the
// installed drill hooks (data/topics/drillhooks.h).
//
// Beside the forms, a drill may describe its question as an exchange
// record and keep what marks the answer in an assessor (TDrillAssessor):
// the records are value types with properties, each in its own header.
class TDrill : public QObject
{
    Q_OBJECT

public:
    using Choices = TDrillChoices;
    using Question = TDrillQuestion;
    using UserAnswer = TDrillUserAnswer;
    using IncorrectNotification = TDrillIncorrectNotification;
    using NullFeedback = TDrillNullFeedback;
    using Feedback = TDrillFeedback;

    // Part counts of an answer marked in parts; expected 0 counts the
    // answer as one part.
    struct ComplexScore
    {
        int expected = 0;
        int correct = 0;
        int incorrect = 0;
    };

    static constexpr int unlimitedReplays = -1;
    // The syllabus of a drill without a class.
    static constexpr int defaultSyllabusNum = 15;

    TDrill(TRegisteredTopic *topic, QObject *parent);
    ~TDrill() override;

    // The topic's part: making, describing and marking questions.
    // Empty on success, else why no question could be made.
    virtual QString generateQuestion();
    virtual QString answerText();
    // Marks the answer the form stored; empty when right, else the reason.
    virtual QString isAnswerCorrect();
    // Shows the correct answer to a teacher.
    virtual void showDrillInformation(QWidget *parent);
    virtual QWidget *createResultWidget(QWidget *parent);
    // The question as an exchange record with the data to mark it; the
    // base makes none.
    virtual bool fillQuestion(Question &question, TDrillAssessor *assessor);

    // Registers the exchange records under their names in the drill,
    // such as "TDrill::Question".
    static void registerMetaTypes();

    // Wiring, before the first question.
    void setManager(const TTopicManager *topicManager) { manager = topicManager; }
    void setUser(const QSharedPointer<TUser> &student) { user = student; }
    // Takes the class's level-change and retry rules for the topic.
    void setClass(const QSharedPointer<TClass> &studentClass);
    void setSyllabus(const TSyllabus &syllabus);
    int classSyllabusNum() const;
    // The user's voice range; without a user the default range of the
    // single user's voice.
    TPitchRange userVoiceRange() const;

    // Levels.
    void setLevels(const TLevelList &levelList);
    // Fills the levels from the syllabus's entry for the topic, from the
    // class's least level on; the index of the user's last level.
    int loadSyllabusLevels(const TSyllabus &syllabus);
    // Makes the level the only one and reads it; the read's failure, else
    // the level's error text.
    QString setSingleLevel(const QSqlDatabase &levelDatabase, TLevel *level);
    // One topic level per level, read in one batch; the levels come from
    // the manager, or from the topic itself while no manager is set.
    bool readTopicLevel(TTaskResult &result, const QSqlDatabase &levelDatabase);
    // A level the runner holds (not owned), asking the sequence when given.
    void setTopicLevel(TTopicLevel *level, const QList<int> &questionSequence);
    void setLibraryQuestions(const QList<int> &questionNums);
    // The topic's custom level with the user's voice range, as the only
    // level (not owned) and fixed.
    void useCustomLevel();
    bool saveLevel(TTaskResult &result, const QSqlDatabase &levelDatabase);
    // Null without a current level.
    TTopicLevel *currentTopicLevel() const;
    void setCurrentLevel(int levelDefNum);
    bool hasLevel(int levelDefNum) const;
    bool canLevelUp() const;
    void levelUp();
    bool canLevelDown() const;
    void levelDown();
    bool levelChangeDue(bool &up) const;
    QString topicName() const;
    // Empty outside the levels.
    QString levelDescription(int index) const;

    // Per question.
    bool chooseLibraryQuestion();
    bool newQuestion(TTaskResult &result);
    // part is 1 or 2.
    bool useReplay(int part);
    int replaysRemaining(int part) const;
    void assessAnswer();
    void setComplexScore(int expected, int incorrect, int correct);
    bool mayRetry() const;
    void startRetry();
    void recordAnswer();
    // The result page of the answered question, told whether answers are
    // tapped on the space bar; null when there is none.
    QWidget *resultWidget(QWidget *parent);
    void showInformation(QWidget *parent);
    static bool askDrillInformationPassword(QWidget *parent);
    bool showCorrectFeedback() const;
    void setShowCorrectFeedback(bool show);

    // Reports and utilities.
    QString scoreText() const;
    bool testQuestionGeneration(TTaskResult &result, const QString &programName);
    // The recorded tap sample of a MIDI drum; empty on success, else why
    // there is none.
    static QString tapWave(QByteArray &wave, int drumNumber);
    static QString singInstructions();
    static QString tapInstructions();

    bool metronomeChangeable = false;
    bool metronomeOn = false;
    bool metronomeDefault = false;
    // Plays after the first, per question part; unlimitedReplays for no limit.
    std::array<int, 2> replayLimits{{unlimitedReplays, unlimitedReplays}};
    std::array<int, 2> replaysUsed{{0, 0}};
    bool isTest = false;
    int answerCount = 0;
    bool keepFormGeometry = true;
    TLibraryQuestionEngine *libraryEngine = nullptr;
    const TTopicManager *manager = nullptr;
    QSharedPointer<TUser> user;
    ComplexScore questionComplexScore;
    TLevelChangeRules topicRules;
    TLevelControllers controllers;
    // The solfege ladder is among the controllers in force for the question
    // in hand; the topic's drill sets it when it resolves the controllers.
    bool showSolfege = false;
    QSharedPointer<TClass> schoolClass;
    TDrillScore score;
    bool fixedLevel = false;
    QSqlDatabase database;
    bool expandDrillForm = false;
    bool expandResultForm = false;
    bool usesSpaceBar = false;
    int instrument = TDrillOptions::DefaultInstrument;
    // Not owning after construction.
    TLevelList levels;
    QString syllabusName;
    int syllabusNum = 0;
    TDrillOptions options;
    bool tempoAdjustable = true;
    TRegisteredTopic *const topic;
    TTopicLevelList topicLevels;
    bool libraryQuestion = false;
    QString questionText;
    int currentLevel = -1;
    int retriesUsed = 0;
    bool answerCorrect = false;
    bool evaluateAnswerLater = false;
    QString assessmentText;

private:
    bool libraryQuestionCurrent() const { return libraryQuestion && libraryEngine; }
    QString generateCurrentQuestion();
    void clearLevels();
    void clearTopicLevels();
    // The class's general syllabus and professor flag; defaults without one.
    bool classUsesProfessor() const;
};

#endif // DATA_TOPICS_DRILL_H
