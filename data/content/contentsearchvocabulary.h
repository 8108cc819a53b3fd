#ifndef DATA_CONTENT_CONTENTSEARCHVOCABULARY_H
#define DATA_CONTENT_CONTENTSEARCHVOCABULARY_H

#include "core/base/inttextlist.h"
#include "data/content/contentsearchterm.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

// The words the library search knows, shared by every search: the names of
// content kinds, ensembles, periods, genres, tonalities, keys, tempo terms,
// time signatures, question kinds and playback ways, and the composers at
// the tail. Built by the first search; emptied when the catalogues or the
// language change, its composer tail rebuilt when the composers change.
class TContentSearchVocabulary
{
    Q_DECLARE_TR_FUNCTIONS(TContentSearch)

public:
    struct Entry
    {
        QString text;
        int kind;
        int number;
    };

    static TContentSearchVocabulary *instance();

    // Fills an empty vocabulary and renews stale composer entries.
    void build();
    // Empties it, keeping its room; the next search builds it again.
    void reset();
    void markComposersStale() { m_composersStale = true; }

    // The criteria of every entry that relates to the text by its kind's
    // rule, case ignored: a key name starts with it, a time signature
    // equals it, any other entry contains it.
    QVector<TSearchCriterion> lookUp(const QString &text) const;

    const QVector<Entry> &entries() const { return m_entries; }

private:
    void appendChoices(int kind, const TIntTextList &choices);
    void appendComposers();

    QVector<Entry> m_entries;
    bool m_composersStale = true;
};

#endif // DATA_CONTENT_CONTENTSEARCHVOCABULARY_H
