#ifndef DATA_TOPICS_TOPICMANAGER_H
#define DATA_TOPICS_TOPICMANAGER_H

#include "data/topics/registeredtopic.h"
#include "data/topics/topicgrouplist.h"
#include "data/topics/topiclist.h"

#include <QCoreApplication>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class QSqlDatabase;
class TSyllabusList;
class TTaskResult;

// The topics and topic groups of one application session. It starts from
// the registry, reads the topic rows, the groups of the running application,
// the lessons courses and the topics' detail tables, translates the names
// and keeps both topic lists sorted by shown name. The rest of the program
// turns topic numbers into drills, levels and level editors here.
//
// Registered topics are the registry's static objects, shared by every
// manager of the process: reading a row into one changes it for all.
class TTopicManager
{
    Q_DECLARE_TR_FUNCTIONS(TTopicManager)
    Q_DISABLE_COPY(TTopicManager)

public:
    TTopicManager();
    virtual ~TTopicManager();

    // appNum 0 loads the groups of every application; the session passes 3
    // and 4 as 0. A load with customOnly reads only the custom topic rows:
    // registered topics keep what the last full load gave them, and rows of
    // built-in topics that no class registers are not held afterwards. A
    // failing query ends the load with its reason, keeping what was read.
    bool load(TTaskResult &result, const QSqlDatabase &database, int appNum, bool customOnly);
    // The selects load runs with the same arguments, in its order, for a
    // connection to read them ahead in one request.
    static QStringList loadStatements(int appNum, bool customOnly);
    // Translates the topic and built-in group names into the current
    // language and sorts the topic lists again.
    void refreshNames();
    void sortTopics();

    // The groups of the loaded applications, in load order.
    const TTopicGroupList &groups() const { return m_groups; }
    // Topics that can run: the registry's and one for each custom topic.
    const TTopicList &registeredTopics() const { return m_registeredTopics; }
    // Every topic known: those that can run and a plain record for each
    // other row.
    const TTopicList &topics() const { return m_topics; }

    // Null for a number that no topic that can run has.
    QSharedPointer<TRegisteredTopic> registeredTopic(int topicNum) const;
    // The drill is given this manager.
    TDrill *createDrill(int topicNum, QObject *parent) const;
    // The level takes the topic's number and default range.
    TTopicLevel *createLevel(int topicNum) const;
    // Null for a drill without a topic.
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) const;
    TLevelEditor *createLevelEditor(int topicNum, QWidget *parent) const;
    // The topic's custom level, which belongs to the topic, given the
    // topic's number and current default range again.
    TTopicLevel *customLevel(int topicNum) const;

    // Editing the school's topics and the order of groups and topics. Each
    // operation writes in its own transaction and changes the lists here
    // only after the commit; a failure leaves them as they were.
    bool addTopic(TTaskResult &result, const QSqlDatabase &database, int appNum, int groupNum,
                  int &newTopicNum);
    // Refused for a topic that a class registers or that a syllabus uses.
    bool deleteTopics(TTaskResult &result, const QSqlDatabase &database, int appNum, int groupNum,
                      const QList<int> &topicNums,
                      const QSharedPointer<TSyllabusList> &syllabi);
    bool MoveTopic(TTaskResult &result, const QSqlDatabase &database, int topicNum, int appNum,
                   int fromGroupNum, int toGroupNum);
    // Exchanges a group or a member topic with the one offset places on.
    bool swapGroups(TTaskResult &result, const QSqlDatabase &database, int appNum, int groupNum,
                    int offset);
    bool swapTopics(TTaskResult &result, const QSqlDatabase &database, int appNum, int groupNum,
                    int topicNum, int offset);
    // Reads the group's row and its member topics' rows again as the
    // database holds them, dropping their unsaved names and marks, and
    // translates them; the other groups and topics keep theirs.
    bool readGroupAgain(TTaskResult &result, const QSqlDatabase &database, int appNum,
                        int groupNum);

private:
    TTopicGroup *findGroupOrFail(TTaskResult &result, int appNum, int groupNum) const;
    bool checkTopicsDeletable(TTaskResult &result, const TTopicGroup &group,
                              const QList<int> &topicNums, const TSyllabusList *syllabi) const;
    static bool saveGroupAndCommit(TTaskResult &result, const QSqlDatabase &database,
                                   TTopicGroup &group, const QString &saveFailure,
                                   const QString &commitFailure);

    static void translateNames(TTopic &topic);
    static void translateNames(TTopicGroup &group);
    void removeUnregisteredTopics();
    static QString topicsStatement(bool customOnly);
    static QString groupsStatement(int appNum);
    static QString lessonCoursesStatement(int appNum);
    static QString linkTablesStatement();
    bool readTopics(TTaskResult &result, const QSqlDatabase &database, bool customOnly,
                    QSet<int> &numbersRead);
    bool readGroups(TTaskResult &result, const QSqlDatabase &database, int appNum);
    bool readLessonCourses(TTaskResult &result, const QSqlDatabase &database, int appNum,
                           const QSet<int> &numbersRead);
    bool readLinkTables(TTaskResult &result, const QSqlDatabase &database,
                        const QSet<int> &numbersRead);

    TTopicGroupList m_groups;
    TTopicList m_registeredTopics;
    TTopicList m_topics;
};

#endif // DATA_TOPICS_TOPICMANAGER_H
