// The line a teacher types into the library search: quoted phrases, words,
// numbers, tempi, bar counts and catalogue names in any mix.

#include "data/content/contentsearch.h"
#include "fuzzinput.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString query = TFuzzInput(data, size).text();
    TContentSearch search;
    search.setQuery(query);
    const QVector<TContentSearchTerm> &terms = search.terms();
    fuzzCheck(terms.isEmpty() || !query.trimmed().isEmpty(), "a blank query has no terms");
    fuzzCheck(std::none_of(terms.begin(), terms.end(),
                           [](const TContentSearchTerm &term) { return term.text.isEmpty(); }),
              "no term is empty");
    const QStringList tokens = TContentSearch::splitQuery(query);
    fuzzCheck(std::none_of(tokens.begin(), tokens.end(),
                           [](const QString &token) { return token.isEmpty(); }),
              "no token is empty");
    return 0;
}
