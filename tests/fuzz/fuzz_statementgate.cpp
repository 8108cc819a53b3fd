// A statement as any session may send it to the cloud service: the gate
// lets it through only when its first word is one of the kinds it serves,
// never with a NUL character, the same text always gets the same answer,
// and what passes for another session passes for an administrator's.

#include "fuzzinput.h"
#include "server/sqltokens.h"
#include "server/statementgate.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList served{QStringLiteral("SELECT"), QStringLiteral("INSERT"),
                                    QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
                                    QStringLiteral("MERGE"), QStringLiteral("EXECUTE")};
    const TFuzzInput input(data, size);
    const QString sql = input.text();
    const QString refusal = TStatementGate::refusal(sql, true);
    fuzzCheck(refusal == TStatementGate::refusal(sql, true), "the gate answers alike every time");
    const QString sessionRefusal = TStatementGate::refusal(sql, false);
    fuzzCheck(refusal.isEmpty() || !sessionRefusal.isEmpty(),
              "what an administrator may not run, no session runs");
    if (!refusal.isEmpty())
        return 0;
    fuzzCheck(!sql.contains(QChar(0)), "no statement with a NUL passes");
    const TSqlTokens tokens(sql);
    fuzzCheck(tokens.isValid(), "a statement that passes has its comments closed");
    const TSqlTokens all(sql, TSqlTokens::allTokens);
    fuzzCheck(all.isValid(), "a statement that passes has its comments and quotes closed");
    for (int index = 0; index < all.count(); ++index)
        fuzzCheck(all.identifier(index) != QLatin1String("GEN_ID")
                      || all.word(index + 4) == QLatin1String("1"),
                  "a sequence that passes moves by one");
    fuzzCheck(served.contains(tokens.word(0)), "a statement that passes begins with a served kind");
    if (tokens.word(0) == QLatin1String("EXECUTE"))
        fuzzCheck(tokens.word(1) == QLatin1String("PROCEDURE"), "only procedures are executed");
    return 0;
}
