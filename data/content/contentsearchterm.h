#ifndef DATA_CONTENT_CONTENTSEARCHTERM_H
#define DATA_CONTENT_CONTENTSEARCHTERM_H

#include <QString>
#include <QStringMatcher>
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
    explicit TContentSearchTerm(const QString &text)
        : text(text), m_matcher(text, Qt::CaseInsensitive)
    {
    }

    bool hasCriterion(int kind, int number) const
    {
        return criteria.contains(TSearchCriterion{kind, number});
    }

    // The haystack holds the term's text, case ignored.
    bool isFoundIn(const QString &haystack) const { return m_matcher.indexIn(haystack) >= 0; }

    QString text;
    QVector<TSearchCriterion> criteria;
    bool matched = false;

private:
    // Searches run as the teacher types: the term's text is prepared once.
    QStringMatcher m_matcher;
};

#endif // DATA_CONTENT_CONTENTSEARCHTERM_H
