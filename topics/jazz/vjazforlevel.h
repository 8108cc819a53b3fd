#ifndef TOPICS_JAZZ_VJAZFORLEVEL_H
#define TOPICS_JAZZ_VJAZFORLEVEL_H

#include "data/topics/topiclevel.h"

#include <QList>

#include <array>

class TSongForm;

// The settings of one jazz form level (level table V_JAZFOR): which of the
// twelve jazz forms its questions may play and offer. A form's index is
// its number in the song-form recordings. A new level asks them all.
class TVJazForLevel : public TTopicLevel
{
    Q_OBJECT

public:
    static constexpr int formCount = 12;
    static constexpr int leastForms = 2;

    TVJazForLevel() = default;

    QString check() override;
    // The twelve flags in form order.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;

    // Up to maxCount of the level's forms that have recordings, each once,
    // drawn at random and listed in form order (they point into the
    // song-form catalogue); answers the position of the one to play, -1
    // when there is none.
    int chooseForms(QList<const TSongForm *> &choices, int maxCount) const;

    std::array<bool, formCount> forms{{true, true, true, true, true, true, true, true, true, true,
                                       true, true}};
};

#endif // TOPICS_JAZZ_VJAZFORLEVEL_H
