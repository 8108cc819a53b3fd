#ifndef DATA_TOPICS_TOPICLEVELCOLUMN_H
#define DATA_TOPICS_TOPICLEVELCOLUMN_H

#include "data/topics/topiclevel.h"

#include <QString>

#include <type_traits>

class TSqlQuery;

// One entry of a topic level class's column table (TTopicLevel::columns):
// a column of the topic's level table with the bool, int or QString member
// of the level class that holds it, or the start-note range part's columns.
// The level binds and reads its row by walking its table, so each column
// is named once.
class TTopicLevelColumn
{
public:
    template <class Level>
    TTopicLevelColumn(const char *name, bool Level::*member)
        : m_name(name), m_kind(Bool), m_bool(static_cast<bool TTopicLevel::*>(member))
    {
        static_assert(std::is_base_of_v<TTopicLevel, Level>);
    }

    template <class Level>
    TTopicLevelColumn(const char *name, int Level::*member)
        : m_name(name), m_kind(Int), m_int(static_cast<int TTopicLevel::*>(member))
    {
        static_assert(std::is_base_of_v<TTopicLevel, Level>);
    }

    template <class Level>
    TTopicLevelColumn(const char *name, QString Level::*member)
        : m_name(name), m_kind(String), m_string(static_cast<QString TTopicLevel::*>(member))
    {
        static_assert(std::is_base_of_v<TTopicLevel, Level>);
    }

    // The start-note range: RANGE, RANGE_START, RANGE_FINISH, START_FIXED
    // and STARTING_NOTE.
    static TTopicLevelColumn startNoteRange();
    // The fixed starting note alone: START_FIXED and STARTING_NOTE.
    static TTopicLevelColumn startingNote();
    // The range alone: RANGE, RANGE_START and RANGE_FINISH.
    static TTopicLevelColumn pitchRange();

    // The column's name; the part's column names joined by ", ".
    QString name() const;
    void bind(const TTopicLevel &level, TSqlQuery &query) const;
    void read(TTopicLevel &level, TSqlQuery &query) const;
    // The level's value as the column stores it: "1" or "0" for a flag, the
    // part's values joined by ", ". Equal texts store equal rows.
    QString valueText(const TTopicLevel &level) const;

private:
    enum Kind { Bool, Int, String, StartNoteRange, StartingNote, PitchRange };

    TTopicLevelColumn(const char *name, Kind kind) : m_name(name), m_kind(kind) {}

    const char *m_name;
    Kind m_kind;
    bool TTopicLevel::*m_bool = nullptr;
    int TTopicLevel::*m_int = nullptr;
    QString TTopicLevel::*m_string = nullptr;
};

#endif // DATA_TOPICS_TOPICLEVELCOLUMN_H
