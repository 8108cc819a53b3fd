/*
 * Turns a query into terms and marks the files, extracts and questions that satisfy all of them.
 * The matching methods read m_terms, so setQuery has to run before them. The matched flags inside
 * m_terms are working state for one record: matchQuestion or matchTermsToFile sets them, and
 * matchExtract or matchQuestionExtract then tests the terms still open. In filterLibrary the
 * question pass leaves searchReached and searchVisited on the media it touches, and the file pass
 * uses these marks to choose what is left to test.
 */
#include "data/content/contentsearch.h"

#include "core/base/numberhelpers.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/contentsearchvocabulary.h"
#include "data/content/mediausage.h"
#include "theory/key.h"

#include <QRegularExpression>

#include <algorithm>

using namespace TMediaUsage;

namespace {

// Tokens that stand for a tempo rather than a word.
const int lowestSearchTempo = 41;
// Both bounds are inclusive: 41 and 399 become tempo criteria, while 40 and 400 go to the
// vocabulary like words.
const int highestSearchTempo = 399;
// Tonalities above this one are modes, found by their tonality text.
const int lastScaleTonality = 5;

// Anchored at both ends, so "8 bars" and "12BAR" match but "about 8 bars" does not.
const QRegularExpression &barsPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\A(?:(\\d+)\\s*bars?)\\z"), QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression &wholeNumberPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A\\d+\\z"));
    return pattern;
}

// The number of bars the text names when it is exactly the bars pattern.
bool barsOf(const QString &text, int &bars)
{
    const QRegularExpressionMatch match = barsPattern().match(text);
    if (!match.hasMatch())
        return false;
    // The group holds the digits alone: "16 bars" gives 16. Without a match bars stays unset, so
    // callers may read it only after true.
    bars = match.captured(1).toInt();
    return true;
}

// Decides whether a link's usage counts as playing media of this kind. Matching outside a question
// passes None, which no case lists, so a playback criterion needs a question link to hold.
bool isPlaybackUsage(int contentKind, int usage)
{
    switch (contentKind) {
    case Audio:
        return usage == ChoiceAudio || usage == PromptAudio || usage == StartingAudio;
    case Notation:
        return usage == ChoiceNotation || usage == PlaybackNotation
               || usage == TMediaUsage::StartingNotation;
    case Midi:
        return usage == ChoiceMidi || usage == PromptMidi || usage == StartingMidi;
    default:
        return false;
    }
}

bool sameTimeSignature(int criterion, int timeSig)
{
    // Common time is 4/4 and cut common time 2/2.
    auto normalized = [](int code) {
        if (code == TTimeSigClass::tsC)
            return int(TTimeSigClass::ts44);
        if (code == TTimeSigClass::tsCC)
            return int(TTimeSigClass::ts22);
        return code;
    };
    // Both sides are normalized, so a search for 4/4 finds an extract in common time and the
    // reverse.
    return normalized(criterion) == normalized(timeSig);
}

bool criterionHolds(const TSearchCriterion &criterion, const TContentFile *file,
                    const TContentExtract *extract, int usage)
{
    // Images are ruled out for the criteria on tonality, key, tempo, time signature and bars;
    // those read from the meta items can hold for an image too.
    const bool image = file->CONTENT_TYPE == Image;
    const int n = criterion.number;
    switch (criterion.kind) {
    case TSearchCriterion::Tonality:
        return !image && extract->START_TONALITY == n;
    // The key is made from the signature and the tonality together, since one signature serves
    // several keys: no accidentals can mean C major or A minor.
    case TSearchCriterion::Key:
        return !image
               && TKey::fromSignedAccidentals(extract->START_KEY_SIG,
                                              TTonalityClass::Type(extract->START_TONALITY))
                          .code()
                      == n;
    case TSearchCriterion::Tempo:
        return !image && extract->START_TEMPO == n;
    case TSearchCriterion::TempoTerm:
        return extract->metaItemInt(TContentExtract::MetaTempoTerm, 0) == n;
    case TSearchCriterion::TimeSignature:
        return !image && sameTimeSignature(n, extract->timeSig);
    case TSearchCriterion::Genre:
        return extract->metaItemInt(TContentExtract::MetaGenre, 0) == n;
    case TSearchCriterion::Period:
        return extract->metaItemInt(TContentExtract::MetaPeriod, 0) == n;
    case TSearchCriterion::Ensemble:
        return extract->metaItemInt(TContentExtract::MetaEnsemble, 0) == n;
    case TSearchCriterion::Bars:
        return !image && extract->barCount() == n;
    // The number is a content kind here: the file must be of that kind and the link's usage must
    // be one that plays it.
    case TSearchCriterion::Playback:
        return file->CONTENT_TYPE == n && isPlaybackUsage(n, usage);
    default:
        // Content kinds and composers hold for files; question kinds for
        // questions.
        return false;
    }
}

} // namespace

void TContentSearch::setQuery(const QString &query)
{
    m_terms.clear();
    m_textQuestions.clear();
    m_query = query;
    TContentSearchVocabulary *vocabulary = TContentSearchVocabulary::instance();
    vocabulary->build();

    const QString text = query.trimmed();
    if (text.isEmpty())
        return;
    TContentSearchTerm whole(text);
    // The whole text is tried before it is split, so a catalogue name with a blank in it, such as
    // "multiple choice", stays one term instead of becoming two.
    whole.criteria = vocabulary->lookUp(text);
    int bars;
    if (whole.criteria.isEmpty() && barsOf(text, bars))
        whole.criteria.append(TSearchCriterion{TSearchCriterion::Bars, bars});
    if (!whole.criteria.isEmpty()) {
        m_terms.append(whole);
        return;
    }
    // A token that names nothing in the catalogue still becomes a term; with no criteria it can
    // match by its text alone.
    for (const QString &token : splitQuery(text))
        m_terms.append(termOfToken(token));
}

TContentSearchTerm TContentSearch::termOfToken(const QString &token)
{
    TContentSearchTerm term(token);
    int bars;
    // The tempo test precedes the vocabulary: "120" becomes Tempo 120, while "12" is looked up.
    // Digits too long for an int convert to 0 and so fall below the range. The term keeps its
    // text, so "120" also finds a name containing it.
    if (wholeNumberPattern().match(token).hasMatch() && token.toInt() >= lowestSearchTempo
        && token.toInt() <= highestSearchTempo)
        term.criteria.append(TSearchCriterion{TSearchCriterion::Tempo, token.toInt()});
    else if (barsOf(token, bars))
        term.criteria.append(TSearchCriterion{TSearchCriterion::Bars, bars});
    else
        term.criteria = TContentSearchVocabulary::instance()->lookUp(token);
    return term;
}

// For example, "slow air" in quotes followed by piano, oboe gives the tokens slow air, piano and
// oboe.
QStringList TContentSearch::splitQuery(const QString &text)
{
    QStringList tokens;
    QString rest = text;
    const QChar quote = QLatin1Char('"');
    for (;;) {
        const int open = rest.indexOf(quote);
        // A quote without a partner ends the loop and stays in the rest as an ordinary character.
        const int close = open < 0 ? -1 : rest.indexOf(quote, open + 1);
        if (close < 0)
            break;
        const QString phrase = rest.mid(open + 1, close - open - 1);
        if (!phrase.isEmpty())
            tokens.append(phrase);
        // The blank keeps the neighbours of a phrase apart. Each pass removes two quotes, so the
        // loop ends.
        rest.replace(open, close - open + 1, QLatin1Char(' '));
    }
    rest = rest.simplified();
    // One comma anywhere turns off splitting at blanks: "string quartet, jazz" gives "string
    // quartet" and "jazz".
    if (rest.contains(QLatin1Char(','))) {
        for (const QString &part : rest.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString token = part.trimmed();
            if (!token.isEmpty())
                tokens.append(token);
        }
    } else if (rest.contains(QLatin1Char(' '))) {
        tokens.append(rest.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    } else if (!rest.isEmpty()) {
        tokens.append(rest);
    }
    return tokens;
}

void TContentSearch::resetVocabulary()
{
    TContentSearchVocabulary::instance()->reset();
}

void TContentSearch::invalidateComposers()
{
    TContentSearchVocabulary::instance()->markComposersStale();
}

void TContentSearch::filterContent(const QString &query, int contentType)
{
    setQuery(query);
    for (TContentFile *file : contentFiles()) {
        if (file->CONTENT_TYPE == contentType)
            matchFile(file);
        else
            file->clearSearchMarks();
    }
}

bool TContentSearch::filterLibrary(const QString &query, int appNum)
{
    setQuery(query);
    TContentFileList &files = contentFiles();
    // Marks are cleared for all files before the question pass, because matchQuestion only adds
    // marks to files and extracts, and several questions may share one.
    for (TContentFile *file : files)
        file->clearSearchMarks();
    for (TContentQuestion *question : TContentQuestionData::instance()->questions) {
        if (question->isVisibleToApp(appNum))
            matchQuestion(question);
    }
    for (TContentFile *file : files) {
        // matchFile starts by clearing the file's marks, which would wipe what the questions left
        // on a reached file, so there only the extracts not yet visited are tested.
        if (file->searchReached)
            matchUnusedExtracts(file);
        else
            matchFile(file);
    }
    return !m_terms.isEmpty();
}

TIntTextList TContentSearch::findQuestions(const QString &query, const QList<int> &excluded,
                                           const QList<int> &included, bool restrictBuiltIn,
                                           int appNum)
{
    setQuery(query);
    TIntTextList found;
    for (TContentQuestion *question : TContentQuestionData::instance()->questions) {
        const int questionNum = question->QUESTION_NUM;
        // Exclusion wins: a number in both lists is skipped. The included list matters only for
        // built-in questions and only with restrictBuiltIn.
        if (!question->isVisibleToApp(appNum) || excluded.contains(questionNum)
            || (restrictBuiltIn && isBuiltInNumber(questionNum)
                && !included.contains(questionNum)))
            continue;
        if (matchQuestion(question))
            found.append(TIntText(questionNum, question->htmlDescription()));
    }
    return found;
}

bool TContentSearch::termMatchesFile(const TContentFile *file, const TContentSearchTerm &term)
{
    // Criteria are alternatives: one that holds is enough for the term, and a term without
    // criteria fails here. The terms of a query, in contrast, must all match.
    return std::any_of(term.criteria.begin(), term.criteria.end(),
                       [file](const TSearchCriterion &criterion) {
                           return (criterion.kind == TSearchCriterion::ContentKind
                                   && file->CONTENT_TYPE == criterion.number)
                                  || (criterion.kind == TSearchCriterion::Composer
                                      && file->COMPOSER_NUM == criterion.number);
                       });
}

bool TContentSearch::termMatchesExtract(const TContentFile *file, const TContentSearchTerm &term,
                                        const TContentExtract *extract, int usage)
{
    if (term.isFoundIn(extract->extractName) || term.isFoundIn(extract->extractDesc)
        || term.isFoundIn(extract->tags))
        return true;
    // Up to tonality 5 the tonality's text is not searched, and a typed name has to come through a
    // Tonality criterion.
    if (extract->START_TONALITY > lastScaleTonality && term.isFoundIn(extract->tonalityText()))
        return true;
    return std::any_of(term.criteria.begin(), term.criteria.end(),
                       [&](const TSearchCriterion &criterion) {
                           return criterionHolds(criterion, file, extract, usage);
                       });
}

// The flags outlast this call on purpose: matchExtract reads them, so a term met by the file or
// its default extract counts for the file's other extracts too. Without a default extract only the
// file's own criteria are tested.
void TContentSearch::matchTermsToFile(const TContentFile *file)
{
    const TContentExtract *defaultExtract = file->defaultExtract();
    for (TContentSearchTerm &term : m_terms)
        term.matched = termMatchesFile(file, term)
                       || (defaultExtract
                           && termMatchesExtract(file, term, defaultExtract, None));
}

bool TContentSearch::allTermsMatched() const
{
    // True for an empty term list, which is how an empty query comes to match.
    return std::all_of(m_terms.begin(), m_terms.end(),
                       [](const TContentSearchTerm &term) { return term.matched; });
}

bool TContentSearch::matchFile(TContentFile *file)
{
    file->clearSearchMarks();
    TContentExtract *defaultExtract = file->defaultExtract();
    // A file without a default extract stays unmarked, and its other extracts are not tested.
    if (!defaultExtract)
        return false;
    matchTermsToFile(file);
    if (allTermsMatched()) {
        file->searchMatched = true;
        defaultExtract->searchMatched = true;
    }
    // The other extracts are tested even when the file has matched, since each carries its own
    // mark. With the terms jazz and 120, a default extract tagged jazz and another at tempo 120,
    // only the second is marked, and it marks the file.
    for (TContentExtract *extract : file->extracts) {
        if (extract != defaultExtract)
            matchExtract(file, extract);
    }
    return file->searchMatched;
}

// Needs the flags matchTermsToFile set for this same file; stale ones would credit the extract
// with another record's matches.
void TContentSearch::matchExtract(TContentFile *file, TContentExtract *extract)
{
    extract->searchVisited = true;
    const bool matches = std::all_of(m_terms.begin(), m_terms.end(),
                                     [&](const TContentSearchTerm &term) {
                                         return term.matched
                                                || termMatchesExtract(file, term, extract, None);
                                     });
    if (matches) {
        extract->searchMatched = true;
        file->searchMatched = true;
    }
}

void TContentSearch::matchUnusedExtracts(TContentFile *file)
{
    const TContentExtract *defaultExtract = file->defaultExtract();
    auto isUnvisited = [defaultExtract](const TContentExtract *extract) {
        return extract != defaultExtract && !extract->searchVisited;
    };
    if (std::none_of(file->extracts.begin(), file->extracts.end(), isUnvisited))
        return;
    // The flags still belong to the last record tested, so they are set anew for this file.
    matchTermsToFile(file);
    for (TContentExtract *extract : file->extracts) {
        if (isUnvisited(extract))
            matchExtract(file, extract);
    }
}

bool TContentSearch::matchQuestion(TContentQuestion *question)
{
    // Links read these flags but never change them, so each link is judged alone: the terms the
    // question leaves open must all be met through one extract, not spread over several.
    for (TContentSearchTerm &term : m_terms)
        term.matched = question->matchesText(term.text)
                       || term.hasCriterion(TSearchCriterion::QuestionKind,
                                            question->QUESTION_TYPE);
    question->searchMatched = allTermsMatched();
    question->searchReachedMedia = false;
    // Links are followed even when the question already matches, because this also marks the media
    // and records the question on them.
    for (const TQuestionExtract *link : question->extracts)
        matchQuestionExtract(question, link, nullptr);
    if (question->QUESTION_TYPE == TContentQuestion::MultipleChoice) {
        for (const TQuestionChoice *choice : question->choices) {
            // Media of wrong answers neither make the question match nor get marked through it.
            if (!choice->IS_CORRECT_ANSWER)
                continue;
            for (const TQuestionExtract *link : choice->extracts)
                matchQuestionExtract(question, link, choice);
        }
    }
    if (!question->searchReachedMedia && question->searchMatched)
        m_textQuestions.append(question->QUESTION_NUM);
    return question->searchMatched;
}

bool TContentSearch::matchQuestionExtract(TContentQuestion *question,
                                          const TQuestionExtract *link,
                                          const TQuestionChoice *choice)
{
    const int usage = link->EXTRACT_USAGE;
    const bool active = choice ? question->isChoiceExtractActive(choice, usage)
                               : question->isExtractActive(usage);
    if (!active)
        return false;
    // Set before the extract is looked up, so an active link whose extract is not found still
    // keeps the question out of m_textQuestions.
    question->searchReachedMedia = true;
    TContentExtract *extract = link->EXTRACT_NUM > 0
                                   ? contentFiles().findExtract(link->EXTRACT_NUM)
                                   : nullptr;
    TContentFile *file = extract ? extract->file : nullptr;
    if (!file)
        return false;
    // Set whether or not the terms match, so that the file pass does not test this extract again.
    file->searchReached = true;
    extract->searchVisited = true;

    const TContentExtract *defaultExtract = file->defaultExtract();
    for (const TContentSearchTerm &term : m_terms) {
        if (term.matched)
            continue;
        // The default extract speaks for the whole file, but the link does not use it, so it is
        // tested with None.
        const bool matches = termMatchesExtract(file, term, extract, usage)
                             || termMatchesFile(file, term)
                             || (extract != defaultExtract && defaultExtract
                                 && termMatchesExtract(file, term, defaultExtract, None));
        // One open term settles this link, yet the extract may already carry a mark from an
        // earlier link, and that is what is returned.
        if (!matches)
            return extract->searchMatched;
    }
    question->searchMatched = true;
    extract->searchMatched = true;
    file->searchMatched = true;
    const int questionNum = question->QUESTION_NUM;
    // A question can reach one extract by several links, or several extracts of one file, and its
    // number is listed once in each.
    if (!extract->searchQuestions.contains(questionNum))
        extract->searchQuestions.append(questionNum);
    if (!file->searchQuestions.contains(questionNum))
        file->searchQuestions.append(questionNum);
    return true;
}
