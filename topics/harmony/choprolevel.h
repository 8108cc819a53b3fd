#ifndef TOPICS_HARMONY_CHOPROLEVEL_H
#define TOPICS_HARMONY_CHOPROLEVEL_H

#include "data/levels/levelharmony.h"
#include "data/topics/topiclevel.h"
#include "theory/generators/harmony/harvoiceoption.h"

#include <array>

// The settings of one level of the chord-progression and part-dictation
// topics (level tables V_CHOPRO, V_ADVCHOPRO, V_PARDIC and V_ADVPARDIC):
// for each element of the four-part progression (the four voices and the
// chord names) whether the student enters it, sees it or does not see
// it, whether the first chord or the first notes are given and the
// student's answer may be played back, three question-type flags kept
// with the level, and the harmony part (keys, tonalities with their
// chords, vocabularies and cadences, length, tempo, time signature and
// chord symbols) in the row and the L_HARMONY_ tables.
class TChoProLevel : public TTopicLevel
{
    Q_OBJECT

public:
    // The element indices of the whole family: 0 to 3 the voices from the
    // bass up, 4 the chord names.
    enum Element { Bass = 0, Tenor = 1, Alto = 2, Soprano = 3, ChordNames = 4 };
    static constexpr int elementCount = 5;
    static constexpr int voiceCount = 4;
    using ElementOptions = std::array<THar_VoiceOption, elementCount>;

    TChoProLevel() = default;

    // The topics whose questions use the advanced chords, and those whose
    // defaults enter voices.
    static bool isAdvancedTopic(int topic);
    static bool isPartDictationTopic(int topic);
    // "Bass" ... "Chord Names"; empty outside the elements.
    static QString elementName(int element);
    // BASS ... CHORDS, the suffix of the element's flag columns.
    static QString elementColumnSuffix(int element);

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The column table, the element flags, then the harmony part's columns.
    void bindColumns(TSqlQuery &query) override;
    // Entering the chord names, or the outer voices with the inner ones and
    // the chords shown, as the topic asks.
    void setDefaults(TRegisteredTopic *topic) override;
    void readColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // Some element is entered.
    bool entersAnything() const;

    bool questionType1 = true;
    bool questionType2 = false;
    bool questionType3 = false;
    bool answerPlayback = false;
    bool displayFirstChord = false;
    bool displayFirstNote = false;
    ElementOptions elements{};
    TLevelHarmony harmony;
};

#endif // TOPICS_HARMONY_CHOPROLEVEL_H
