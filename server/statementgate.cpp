/*
 * Decides from a statement's text and the session's role whether it may run; an empty string means
 * yes, anything else is the reason why not. refusal checks the raw text first, then splits it into
 * a bounded number of tokens for the checks of depth, kind and names, and the first reason found
 * ends it. readRefusal splits the text again without a bound, so it has to come after refusal, the
 * order TStatementRunner::execute keeps. No state is kept between calls.
 */
#include "server/statementgate.h"

#include "data/session/user.h"
#include "server/sqltokens.h"

#include <QStringList>

namespace {

const QStringList systemPrefixes{QStringLiteral("RDB$"), QStringLiteral("MON$"),
                                 QStringLiteral("SEC$")};
const QString contextSetter = QStringLiteral("RDB$SET_CONTEXT");
const QString contextGetter = QStringLiteral("RDB$GET_CONTEXT");
const QString monitoringPrefix = QStringLiteral("MON$");
const QString sequenceDraw = QStringLiteral("GEN_ID");
// The key sources of the tables are selectable procedures named ID_<table>.
const QString keySourcePrefix = QStringLiteral("ID_");
const QString allColumns = QStringLiteral("*");
// SELECT * FROM ID_<table>.
constexpr int keySourceReadTokens = 4;
// The namespaces of the variables a session sets for itself; the others
// (SYSTEM above all) tell of the server.
const QStringList ownContexts{QStringLiteral("USER_SESSION"), QStringLiteral("USER_TRANSACTION")};
const QString openingBracket = QStringLiteral("(");
const QString closingBracket = QStringLiteral(")");
const QString systemPrefix = QStringLiteral("RDB$");
const QStringList routineTextSuffixes{QStringLiteral("_SOURCE"), QStringLiteral("_BLR")};
const QString debugInfo = QStringLiteral("RDB$DEBUG_INFO");
// A column's domain, which holds a name, not a source.
const QString fieldSource = QStringLiteral("RDB$FIELD_SOURCE");
// The one system table a student's statements select everything of.
const QString databaseTable = QStringLiteral("RDB$DATABASE");
const QString sourceMessage =
    QStringLiteral("The source of the database's triggers, procedures and views is not served.");
const QString comma = QStringLiteral(",");
const QString sequenceMessage =
    QStringLiteral("A statement may not draw from a sequence (GEN_ID, NEXT VALUE FOR): new rows "
                   "take their keys from the key sources.");

} // namespace

const TStatementGate::Bounds &TStatementGate::bounds(int access)
{
    return access < TUser::Teacher ? studentBounds : staffBounds;
}

QString TStatementGate::refusal(const QString &sql, int access)
{
    if (sql.contains(QChar(0)))
        return QStringLiteral("A statement may not hold a NUL character.");
    // Searched in the raw text before it is split, so the name is refused wherever it stands, in a
    // quoted text or a comment too: SELECT 'rdb$set_context' FROM RDB$DATABASE does not pass.
    if (sql.contains(contextSetter, Qt::CaseInsensitive))
        return QStringLiteral("A statement may not set context variables.");

    const Bounds &limits = bounds(access);
    // One token past the cap tells a statement over it.
    const TSqlTokens tokens(sql, limits.tokens + 1);
    // A student's statement of 2000 tokens passes and one of 2001 is refused. The test comes
    // before isValid, so that a statement cut off at the cap is told of its length, not of a quote
    // the cut left open.
    if (tokens.count() > limits.tokens)
        return QStringLiteral("The statement is longer than the service runs: at most %1 "
                              "words and signs.")
            .arg(limits.tokens);
    if (!tokens.isValid())
        return QStringLiteral("The statement has an unclosed comment or quote.");
    const QString depth = depthRefusal(tokens, limits.depth);
    if (!depth.isEmpty())
        return depth;
    const QString kind = kindRefusal(tokens);
    if (!kind.isEmpty())
        return kind;
    for (int index = 0; index < tokens.count(); ++index) {
        const QString name = nameRefusal(tokens, index);
        if (!name.isEmpty())
            return name;
    }
    return QString();
}

QString TStatementGate::batchRefusal(const QString &sql)
{
    // One token past a key source read tells any longer statement.
    if (isKeySourceRead(TSqlTokens(sql, keySourceReadTokens + 1)))
        return QStringLiteral("A key source is read in a request of its own.");
    return QString();
}

QString TStatementGate::depthRefusal(const TSqlTokens &tokens, int limit)
{
    int depth = 0;
    for (int index = 0; index < tokens.count(); ++index) {
        const QString symbol = tokens.symbol(index);
        // Only brackets open at the same time add up: (1)+(2) reaches depth 1, ((1)) reaches 2. At
        // a student's limit of 32 the 33rd open bracket refuses the statement.
        if (symbol == openingBracket && ++depth > limit)
            return QStringLiteral("The statement nests deeper than the service runs: at most %1 "
                                  "brackets deep.")
                .arg(limit);
        if (symbol == closingBracket)
            --depth;
    }
    return QString();
}

QString TStatementGate::readRefusal(const QString &sql, const QSet<QString> &unreadable,
                                   bool student)
{
    const TSqlTokens tokens(sql, TSqlTokens::allTokens);
    bool allColumnsRead = false;
    bool systemTableNamed = false;
    for (int index = 0; index < tokens.count(); ++index) {
        const QString name = tokens.identifier(index);
        // The name counts wherever it stands, so an alias or a column called like an unreadable
        // relation is refused as well.
        if (unreadable.contains(name))
            return QStringLiteral("no permission for SELECT access to TABLE %1").arg(name);
        if (!student)
            continue;
        // Every column but in COUNT(*).
        allColumnsRead = allColumnsRead
                         || (tokens.symbol(index) == allColumns
                             && tokens.symbol(index - 1) != openingBracket);
        if (!name.startsWith(systemPrefix))
            continue;
        if (name == debugInfo)
            return sourceMessage;
        // This name ends in _SOURCE too, so it has to be let through before the suffixes are
        // tried.
        if (name == fieldSource)
            continue;
        for (const QString &suffix : routineTextSuffixes) {
            if (name.endsWith(suffix))
                return sourceMessage;
        }
        systemTableNamed = systemTableNamed || name != databaseTable;
    }
    // The flags are joined only after the last token because the asterisk comes before the table:
    // SELECT * FROM RDB$TRIGGERS sets the first at token 1 and the second at token 3. SELECT
    // COUNT(*) FROM RDB$TRIGGERS sets only the second and passes.
    return allColumnsRead && systemTableNamed ? sourceMessage : QString();
}

QString TStatementGate::kindRefusal(const TSqlTokens &tokens)
{
    const QString first = tokens.word(0);
    if (first.isEmpty())
        return QStringLiteral("The statement is empty.");
    const QString second = tokens.word(1);
    QString target;
    if (first == QLatin1String("SELECT"))
        return QString();
    if (first == QLatin1String("EXECUTE")) {
        if (second == QLatin1String("PROCEDURE"))
            return QString();
        // EXECUTE BLOCK ends here: its body can hold statements of its own, which a check by the
        // first word would not see.
        return QStringLiteral("EXECUTE %1 statements are not served.").arg(second);
    }
    // INSERT INTO, MERGE INTO, DELETE FROM, UPDATE and UPDATE OR INSERT INTO
    // name their target after one, two or four words.
    if (first == QLatin1String("INSERT") || first == QLatin1String("MERGE")
        || first == QLatin1String("DELETE"))
        target = tokens.identifier(2);
    else if (first == QLatin1String("UPDATE"))
        target = second == QLatin1String("OR") ? tokens.identifier(4) : tokens.identifier(1);
    else
        return QStringLiteral("%1 statements are not served.").arg(first);
    // Only the target is tested here, so other parts of a write may still name RDB$ objects, as
    // INSERT INTO T SELECT 1 FROM RDB$DATABASE does.
    if (isSystemObject(target))
        return QStringLiteral("Writes to %1 are not served.").arg(target);
    return QString();
}

// The tests look up to three tokens past index, and refusal calls this for the last token too, so
// the accessors of TSqlTokens have to accept positions past the end.
QString TStatementGate::nameRefusal(const TSqlTokens &tokens, int index)
{
    const QString name = tokens.identifier(index);
    if (name == sequenceDraw
        || (tokens.word(index) == QLatin1String("NEXT")
            && tokens.word(index + 1) == QLatin1String("VALUE")
            && tokens.word(index + 2) == QLatin1String("FOR")))
        return sequenceMessage;
    // A key source inside a larger statement would draw once for every
    // row the statement reads.
    if (name.startsWith(keySourcePrefix) && !isKeySourceRead(tokens))
        return QStringLiteral("A key source is read only as SELECT * FROM %1.").arg(name);
    if (name.startsWith(monitoringPrefix))
        return QStringLiteral("The engine's monitoring tables are not served.");
    // RDB$GET_CONTEXT('USER_SESSION', 'X') passes: the bracket is at index + 1, the namespace at +
    // 2, the comma at + 3. The comma shows that the literal is the whole argument; 'USER_SESSION'
    // || X is refused, since its value cannot be told from the text.
    if (name == contextGetter
        && (tokens.symbol(index + 1) != openingBracket
            || !ownContexts.contains(tokens.literal(index + 2))
            || tokens.symbol(index + 3) != comma))
        return QStringLiteral("Only the session's own context variables are served.");
    return QString();
}

bool TStatementGate::isKeySourceRead(const TSqlTokens &tokens)
{
    // The exact count keeps out whatever is added: an alias or a WHERE after the source's name
    // makes a fifth token.
    return tokens.count() == keySourceReadTokens && tokens.word(0) == QLatin1String("SELECT")
           && tokens.symbol(1) == allColumns && tokens.word(2) == QLatin1String("FROM")
           && tokens.identifier(3).startsWith(keySourcePrefix);
}

bool TStatementGate::isSystemObject(const QString &name)
{
    for (const QString &prefix : systemPrefixes) {
        if (name.startsWith(prefix))
            return true;
    }
    return false;
}
