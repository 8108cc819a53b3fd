#ifndef DATA_TOPICS_REGISTEREDTOPIC_H
#define DATA_TOPICS_REGISTEREDTOPIC_H

#include "data/topics/topiclist.h"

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
    Q_DISABLE_COPY(TRegisteredTopic)

public:
    // With a null or empty table name the topic stays out of the registry.
    TRegisteredTopic(int topicNum, const char *levelTableName);
    ~TRegisteredTopic() override;

    // The registered topics in registration order, created empty on first
    // use; the static objects are held without being owned.
    static TTopicList &registry();

    virtual TDrill *createDrill(QObject *parent) = 0;
    virtual TTopicLevel *createLevel() = 0;
    virtual TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) = 0;
    // Null when the topic has no editor for its number.
    virtual TLevelEditor *createLevelEditor(QWidget *parent) = 0;
    virtual int featureMask() const;
    virtual int featureLevel() const;
};

// Appends the topic unless the registry holds its number. The same object
// again changes nothing; another object under a registered number is left
// out with a critical log line, and the first registration stays.
void registerTopic(TTopicList &registry, const QSharedPointer<TTopic> &topic);

#endif // DATA_TOPICS_REGISTEREDTOPIC_H
