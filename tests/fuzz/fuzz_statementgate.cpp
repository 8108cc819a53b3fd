// A statement as any session may send it to the cloud service: the gate
// lets it through only when its first word is one of the kinds it serves,
// never with a NUL character, never drawing from a sequence or naming a
// key source but as the one read of it, never over a student's bounds of
// tokens and bracket depth when a student sends it, nor, as a student's,
// naming a relation its role may not read or a routine's source; and the
// same text always gets the same answer.

#include "data/session/user.h"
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
    const int access = input.bytes().size() % 2 == 0 ? TUser::Student : TUser::Administrator;
    const QString refusal = TStatementGate::refusal(sql, access);
    fuzzCheck(refusal == TStatementGate::refusal(sql, access), "the gate answers alike every time");
    if (!refusal.isEmpty())
        return 0;
    static const QSet<QString> unreadable{QStringLiteral("G_USER_PASSWORD")};
    const QString readRefusal = TStatementGate::readRefusal(sql, unreadable, true);
    fuzzCheck(readRefusal == TStatementGate::readRefusal(sql, unreadable, true),
              "the read check answers alike every time");
    fuzzCheck(readRefusal.isEmpty() || !TStatementGate::readRefusal(sql, {}, true).isEmpty()
                  || sql.contains(QLatin1String("G_USER_PASSWORD"), Qt::CaseInsensitive),
              "a relation is refused only where the statement names it");
    fuzzCheck(!sql.contains(QChar(0)), "no statement with a NUL passes");
    const TSqlTokens tokens(sql);
    fuzzCheck(tokens.isValid(), "a statement that passes has its comments closed");
    const TSqlTokens all(sql, TSqlTokens::allTokens);
    fuzzCheck(all.isValid(), "a statement that passes has its comments and quotes closed");
    const TStatementGate::Bounds &bounds = TStatementGate::bounds(access);
    fuzzCheck(all.count() <= bounds.tokens, "no statement that passes is over the token cap");
    int depth = 0;
    for (int index = 0; index < all.count(); ++index) {
        depth += all.symbol(index) == QLatin1String("(") ? 1 : 0;
        fuzzCheck(depth <= bounds.depth, "no statement that passes nests over the depth cap");
        depth -= all.symbol(index) == QLatin1String(")") ? 1 : 0;
    }
    for (int index = 0; index < all.count(); ++index) {
        const QString name = all.identifier(index);
        fuzzCheck(name != QLatin1String("GEN_ID")
                      && (all.word(index) != QLatin1String("NEXT")
                          || all.word(index + 1) != QLatin1String("VALUE")
                          || all.word(index + 2) != QLatin1String("FOR")),
                  "no statement that passes draws from a sequence");
        fuzzCheck(!name.startsWith(QLatin1String("ID_")) || (all.count() == 4 && index == 3),
                  "a key source is read only on its own");
        fuzzCheck(!name.startsWith(QLatin1String("MON$")),
                  "no statement that passes reads the monitoring tables");
        fuzzCheck(!readRefusal.isEmpty()
                      || (name != QLatin1String("G_USER_PASSWORD")
                          && name != QLatin1String("RDB$TRIGGER_SOURCE")),
                  "a student's statement that names the passwords or a trigger's source is "
                  "refused");
    }
    fuzzCheck(served.contains(tokens.word(0)), "a statement that passes begins with a served kind");
    if (tokens.word(0) == QLatin1String("EXECUTE"))
        fuzzCheck(tokens.word(1) == QLatin1String("PROCEDURE"), "only procedures are executed");
    return 0;
}
