#ifndef DATA_CONTENT_CONTENTSEARCH_H
#define DATA_CONTENT_CONTENTSEARCH_H

#include "core/base/inttextlist.h"
#include "data/content/contentsearchterm.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class TContentExtract;
class TContentFile;
class TContentQuestion;
class TQuestionChoice;
class TQuestionExtract;

// The library search: a line of text typed by a teacher becomes terms,
// each with the catalogue criteria it names (a content kind, composer,
// tonality, key, tempo, tempo term, time signature, genre, period,
// ensemble, number of bars, question kind or playback way), and the
// content files, extracts and library questions that match every term are
// marked. The media library page, the extract chooser and the question
// picker read the marks. A query without terms matches everything.
class TContentSearch
{
    Q_DECLARE_TR_FUNCTIONS(TContentSearch)

public:
    TContentSearch() = default;

    // Parses the query into terms; every entry point does this first.
    void setQuery(const QString &query);
    // The extract chooser: matches the files of one content kind and
    // clears the marks of the others.
    void filterContent(const QString &query, int contentType);
    // The media library page: the visible questions, then the files (those
    // reached through questions for their other extracts). True when the
    // query gave at least one term.
    bool filterLibrary(const QString &query, int appNum);
    // The question picker: (QUESTION_NUM, description) of the matching
    // questions in catalogue order, without the excluded ones and, with
    // restrictBuiltIn, without built-in questions that are not included.
    TIntTextList findQuestions(const QString &query, const QList<int> &excluded,
                               const QList<int> &included, bool restrictBuiltIn, int appNum);

    // The vocabulary is built again by the next search.
    static void resetVocabulary();
    // The composer names of the vocabulary are renewed by the next search.
    static void invalidateComposers();

    bool matchFile(TContentFile *file);
    void matchExtract(TContentFile *file, TContentExtract *extract);
    void matchUnusedExtracts(TContentFile *file);
    bool matchQuestion(TContentQuestion *question);
    bool matchQuestionExtract(TContentQuestion *question, const TQuestionExtract *link,
                              const TQuestionChoice *choice);
    // The term matches the extract's texts or one of its criteria holds
    // for the extract used with that usage (0 when not through a question).
    static bool termMatchesExtract(const TContentFile *file, const TContentSearchTerm &term,
                                   const TContentExtract *extract, int usage);
    // A content-kind or composer criterion of the term holds for the file.
    static bool termMatchesFile(const TContentFile *file, const TContentSearchTerm &term);
    // Quoted phrases first, then the rest split at commas or else blanks.
    static QStringList splitQuery(const QString &text);

    const QString &query() const { return m_query; }
    const QVector<TContentSearchTerm> &terms() const { return m_terms; }
    // Questions that matched the last library search without reaching any
    // active media link.
    const QList<int> &textQuestions() const { return m_textQuestions; }

private:
    static TContentSearchTerm termOfToken(const QString &token);
    // Matches every term against the file and its default extract.
    void matchTermsToFile(const TContentFile *file);
    bool allTermsMatched() const;

    QString m_query;
    QList<int> m_textQuestions;
    QVector<TContentSearchTerm> m_terms;
};

#endif // DATA_CONTENT_CONTENTSEARCH_H
