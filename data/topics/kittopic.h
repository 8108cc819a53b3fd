#ifndef DATA_TOPICS_KITTOPIC_H
#define DATA_TOPICS_KITTOPIC_H

#include "data/topics/registeredtopic.h"

#include <type_traits>

// A registered topic whose four factories make the given classes: Drill
// from the topic and a parent, Level, DrillForm from the drill and a parent
// widget, and LevelEditor from a parent widget. A form made over its own
// drill class is made only for a drill of that class, null for another; a
// topic without an editor leaves LevelEditor void, and its factory answers
// null. A topic class derives from it with its number, level table and,
// where they are not 0, its feature mask and level.
//
// The factories instantiate where the topic class is used, among the
// drills, whose header includes the four classes' headers: this one, below
// them, includes none.
template <class Drill, class Level, class DrillForm, class LevelEditor = void>
class TKitTopic : public TRegisteredTopic
{
public:
    TKitTopic(int topicNum, const char *levelTableName, int featureMask = 0, int featureLevel = 0)
        : TRegisteredTopic(topicNum, levelTableName),
          m_featureMask(featureMask),
          m_featureLevel(featureLevel)
    {
    }

    TDrill *createDrill(QObject *parent) override { return new Drill(this, parent); }

    TTopicLevel *createLevel() override { return new Level; }

    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override
    {
        if constexpr (std::is_constructible_v<DrillForm, TDrill *, QWidget *>) {
            return new DrillForm(drill, parent);
        } else {
            auto *own = qobject_cast<Drill *>(drill);
            return own ? new DrillForm(own, parent) : nullptr;
        }
    }

    TLevelEditor *createLevelEditor([[maybe_unused]] QWidget *parent) override
    {
        if constexpr (std::is_void_v<LevelEditor>)
            return nullptr;
        else
            return new LevelEditor(parent);
    }

    int featureMask() const override { return m_featureMask; }
    int featureLevel() const override { return m_featureLevel; }

private:
    const int m_featureMask;
    const int m_featureLevel;
};

#endif // DATA_TOPICS_KITTOPIC_H
