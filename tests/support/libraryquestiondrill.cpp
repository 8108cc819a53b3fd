/*
 * Sets up a topic, its drill and one level so that the content comes wholly from the given
 * questions, in the order given.
 */
#include "support/libraryquestiondrill.h"

#include "data/topics/drill.h"
#include "drill/kit/genericdrillinfo.h"

LibraryQuestionDrill::LibraryQuestionDrill(const QList<int> &questionNums) : topic(topicNum)
{
    topic.customTopic = true;
    drill.reset(topic.createDrill(nullptr));
    drill->options.chordSymbolsEnabled.insert(1, true);
    level.questionNums = questionNums;
    level.randomQuestionOrder = false;
    level.contentPercentage = 100;
    drill->setTopicLevel(&level, {});
}

LibraryQuestionDrill::~LibraryQuestionDrill() = default;

TGenericDrillInfo *LibraryQuestionDrill::engine() const
{
    // Null while the drill has no library engine, or when the engine is of another type.
    return qobject_cast<TGenericDrillInfo *>(drill->libraryEngine);
}
