#ifndef TOPICS_CADENCE_VCADLEVEL_H
#define TOPICS_CADENCE_VCADLEVEL_H

#include "core/base/inttextlist.h"
#include "data/topics/topiclevel.h"

#include <QList>
#include <QStringList>

#include <array>

// The settings of one cadence level (level table V_CAD): whether cadences
// are named (in one of three terminologies) or told by their chord
// numbers, which of them are asked (detail tables L_CAD_NAME and
// L_CAD_NUMBER), how they are played and in which tonalities. A new level
// asks nothing and fails its check until a teacher sets it up.
//
// A cadence is an index into one of two vocabularies: the names of the
// level's terminology or the eight chord-number pairs. The same name index
// means different cadences in different terminologies; nothing converts
// names into numbers, the cadence recordings carry both.
class TVCadLevel : public TTopicLevel
{
    Q_OBJECT

public:
    enum Terminology { TermUK = 0, TermUSPerfectAuthentic = 1, TermUSAuthentic = 2 };
    // How a question plays its cadences, in the order of the flags.
    enum PlayMode { PlayOne = 0, PlayOneMelody = 1, PlayTwoMelody = 2, PlayModeCount };

    static constexpr int chordNumberCount = 8;
    // "IV6 - V", which only a minor key has.
    static constexpr int minorOnlyChordNumber = 7;
    // The cadences that end on the tonic, in every vocabulary "Perfect"
    // (or its kin) and "Plagal"; the perfect-authentic terminology has a
    // third.
    static constexpr int finalCadences = 2;
    static constexpr int finalCadencesPerfectAuthentic = 3;

    TVCadLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The columns, then the play-mode flags.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // The text of a cadence: its name in the terminology (any other value
    // than 0 and 1 reads as 2), or its chord numbers; empty for an index
    // outside the vocabulary, which a stored list may hold.
    static QString cadenceText(int index, bool useNames, int terminology);
    // Appends the whole vocabulary in index order.
    static void cadenceTexts(QStringList &out, bool useNames, int terminology);
    // The number of cadences of the vocabulary.
    static int cadenceCount(bool useNames, int terminology);
    // How many final cadences the vocabulary has, counted from index 0.
    static int finalCadenceCount(bool useNames, int terminology);
    // Every index but "IV6 - V"'s.
    static bool allowedInMajor(int index);

    // The answer choices of one cadence of a question: the level's list of
    // the vocabulary, with the final cadences added when asked, in index
    // order with the level's texts. Returns the position of value among
    // them, -1 when it is not there.
    int cadenceChoices(TIntTextList &out, int value, bool useNames, bool includeFinal) const;

    bool major = false;
    bool minor = false;
    bool cadenceNames = false;
    bool cadenceNums = false;
    int terminology = TermUK;
    // PLAY_ONE, PLAY_ONE_MELODY, PLAY_TWO_MELODY.
    std::array<bool, PlayModeCount> playModes{};
    // Indices of the terminology's names, and of the chord numbers.
    QList<int> nameList;
    QList<int> numberList;
};

#endif // TOPICS_CADENCE_VCADLEVEL_H
