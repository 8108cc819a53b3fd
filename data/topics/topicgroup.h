#ifndef DATA_TOPICS_TOPICGROUP_H
#define DATA_TOPICS_TOPICGROUP_H

#include "data/db/datarecord.h"
#include "data/topics/topicgrouplinklist.h"
#include "data/topics/topiclist.h"

#include <QColor>
#include <QCoreApplication>

class QSqlDatabase;

// A group of topics of one application, one row of G_GROUPS, with its
// members: the rows placing topics in it (links) and the topics themselves,
// kept in parallel so that the topic at position i is the one the link at
// position i names.
class TTopicGroup : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TTopicGroup)

public:
    TTopicGroup() = default;

    // The length of GROUP_NAME in characters; 0 when unknown.
    static int nameMaxLength(const QSqlDatabase &database);

    // Reads the query's current row by column name; the flags stay as they
    // are.
    void readColumns(const TSqlQuery &query);

    // Empty when the group is usable, else what to change.
    QString check() const;
    // The group's colour, picked by its position among its application's groups.
    QColor colour() const;
    // The label form in capitals: "&&" reads "&" and "^" a blank.
    QString labelText() const;

    // Dirty as well when a member topic or link is.
    bool isDirty() const override;
    // Writes its own row, then its member topics (deletions first, from the
    // back), then its links. A deleted member leaves both lists together:
    // at once outside a transaction guard, at the guard's commit inside one.
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int appNum = 0;
    int groupNum = 0;
    // Shown (translated for built-in groups) and stored forms of the name
    // and of its label form.
    QString groupName;
    QString storedGroupName;
    QString groupNameFormatted;
    QString storedGroupNameFormatted;
    QString resourcePrefix;
    // A school's own group, whose names are never translated.
    bool customGroup = false;
    int groupIndex = 0;
    TTopicGroupLinkList links;
    TTopicList topics;

protected:
    void transactionEnded(bool committed) override;

private:
    TTopicList m_deletedTopicsAwaitingCommit;
};

#endif // DATA_TOPICS_TOPICGROUP_H
