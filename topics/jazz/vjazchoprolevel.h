#ifndef TOPICS_JAZZ_VJAZCHOPROLEVEL_H
#define TOPICS_JAZZ_VJAZCHOPROLEVEL_H

#include "data/levels/levelkeysignatures.h"
#include "data/levels/levelstartingpitch.h"
#include "data/topics/topiclevel.h"

#include <QStringList>

#include <array>

// The settings of one jazz chord-progression level (level table
// V_JAZCHOPRO): which question types are asked, the backing's instruments
// and bass styles, what is played first, the key signatures, and the
// recorded progressions asked (detail table L_JAZHARMONY_PROG, by MIDI file
// name). The tonalities, groups, slash flag and length only filter what the
// level editor offers; the drill asks the stored list.
class TVJazChoProLevel : public TTopicLevel
{
    Q_OBJECT

public:
    // GROUP_1 .. GROUP_8, the progression groups of the catalogue.
    static constexpr int groupCount = 8;

    TVJazChoProLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The columns, then the key signatures and the starting pitch.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // Whether the level lets the editor offer progressions of the group
    // (1 to 8); false for any other number.
    bool groupEnabled(int group) const;

    bool enterChords = true;           // QUESTION_0
    bool chooseProgression = false;    // QUESTION_1
    bool showFirst = false;            // QUESTION_0_SHOWFIRST
    int variation = 10;                // QUESTION_1_VARIATION, percent
    int maxLength = 24;                // PROG_LENGTH, chords
    bool major = true;
    bool minor = false;
    bool slash = false;
    std::array<bool, groupCount> groups{{false, true, false, true, false, false, true, false}};
    bool piano = true;
    bool bass = true;
    bool drums = true;
    bool bassTwo = true;
    bool bassWalk = false;
    TLevelKeySignatures keySignatures;
    TLevelStartingPitch startingPitch;
    // MIDI file names of the catalogue's progressions.
    QStringList progressions;
};

#endif // TOPICS_JAZZ_VJAZCHOPROLEVEL_H
