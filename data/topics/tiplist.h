#ifndef DATA_TOPICS_TIPLIST_H
#define DATA_TOPICS_TIPLIST_H

#include <QMap>
#include <QObject>
#include <QStringList>

class QSqlDatabase;
class TTaskResult;

// Short practice tips in the user's language, handed out at random for a
// topic. L_TOPIC_TIPS gives each topic its tip group (a row without a topic
// gives the group of the general tips) for an application, a mobile layout
// and the custom-content case; G_TIPS holds each group's texts per language.
class TTipList : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool load(TTaskResult &result, const QSqlDatabase &database, bool mobile, int appNum,
              bool haveCustom, const QString &languageCode);
    // One of the topic's tips, or of its tips and the general ones, with
    // note values named in the user's rhythm terminology; "No tips
    // available." when there is none.
    QString randomTip(int topicNum, bool includeGeneral) const;
    QString generalTip() const;
    void clear();

private:
    // TOPIC_NUM to TIP_GROUP; the general tips' group under -1.
    QMap<int, int> m_topicGroups;
    // TIP_GROUP to its tips in the order read.
    QMap<int, QStringList> m_tips;
};

#endif // DATA_TOPICS_TIPLIST_H
