#ifndef DATA_CONTENT_CONTENTSEARCHTERM_H
#define DATA_CONTENT_CONTENTSEARCHTERM_H

#include <QString>
#include <QVector>

// One catalogue criterion a search term names: a kind and a number.
struct TSearchCriterion
{
    // What a criterion of each kind tests.
    enum Kind : int {
        ContentKind = 1,
        Composer = 2,
        Tonality = 3,
        Key = 5,
        Tempo = 6,
        TempoTerm = 7,
        TimeSignature = 8,
        Genre = 9,
        Period = 10,
        Ensemble = 11,
        Bars = 12,
        QuestionKind = 13,
        Playback = 14
    };

    int kind = 0;
    int number = 0;

    bool operator==(const TSearchCriterion &other) const
    {
        return kind == other.kind && number == other.number;
    }
};

// One term of a library search: its text, the criteria it names, and
// whether it matched the record being tested.
class TContentSearchTerm
{
public:
    TContentSearchTerm() = default;
    explicit TContentSearchTerm(const QString &text) : text(text) {}

    bool hasCriterion(int kind, int number) const
    {
        return criteria.contains(TSearchCriterion{kind, number});
    }

    QString text;
    QVector<TSearchCriterion> criteria;
    bool matched = false;
};

#endif // DATA_CONTENT_CONTENTSEARCHTERM_H
