#ifndef DATA_TOPICS_REGISTEREDTOPIC_H
#define DATA_TOPICS_REGISTEREDTOPIC_H

#include "data/topics/topiclist.h"

#include <QCoreApplication>

#include <memory>

class QObject;
class QWidget;
class TDrill;
class TDrillForm;
class TLevelEditor;
class TTopicLevel;

// A kind of drill the program offers. Each topic class has one static object
// per topic number; the constructor of an object given a level table name
// appends it to the process-wide registry during static initialisation. The
// object is the factory of everything a drill of its topic needs; every
// object it makes belongs to the caller.
class TRegisteredTopic : public TTopic
{
    Q_DECLARE_TR_FUNCTIONS(TRegisteredTopic)
    Q_DISABLE_COPY(TRegisteredTopic)

public:
    // With a null or empty table name the topic stays out of the registry.
    TRegisteredTopic(int topicNum, const char *levelTableName);
    ~TRegisteredTopic() override;

    // The registered topics in registration order, created empty on first
    // use; the static objects are held without being owned.
    static TTopicList &registry();

    // The topic's "Custom Level": made on first use with the topic's number,
    // default range and default settings, then kept and owned by the topic.
    // It has no row: its level number stays -1.
    TTopicLevel *customLevel();

    virtual TDrill *createDrill(QObject *parent) = 0;
    virtual TTopicLevel *createLevel() = 0;
    virtual TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) = 0;
    // Null when the topic has no editor for its number.
    virtual TLevelEditor *createLevelEditor(QWidget *parent) = 0;
    virtual int featureMask() const;
    virtual int featureLevel() const;

private:
    std::unique_ptr<TTopicLevel> m_customLevel;
};

// Appends the topic unless the registry holds its number. The same object
// again changes nothing; another object under a registered number is left
// out with a critical log line, and the first registration stays.
void registerTopic(TTopicList &registry, const QSharedPointer<TTopic> &topic);

#endif // DATA_TOPICS_REGISTEREDTOPIC_H
