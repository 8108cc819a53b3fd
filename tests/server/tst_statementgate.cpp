// The statement gate of the cloud service and the tokens it reads.

#include "data/session/user.h"
#include "server/sqltokens.h"
#include "server/statementgate.h"
#include "support/deepstatements.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

// The refusal is empty where none is expected, else holds the expected part.
void checkRefusal(const QString &refusal, const QString &refused)
{
    // The empty case needs its own branch. Every string contains the empty one, so without it a
    // row that expects a pass would accept any refusal. A failing QVERIFY2 returns from this
    // helper alone and not from the test function, so nothing should follow the call there; gate()
    // and bounds() both end with it.
    if (refused.isEmpty())
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
    else
        QVERIFY2(refusal.contains(refused, Qt::CaseInsensitive), qPrintable(refusal));
}

} // namespace

// Qt Test runs the private slots. A slot ending in _data fills a table, and the slot of the same
// name without the ending runs once per row and fetches the columns by name, so a column renamed
// in one must be renamed in the other. Most rows pair a statement with a part of the refusal it
// should get, and no state passes from one row to the next. tokens() and literals() check the
// reader of the words directly, below the level of the gate.
class TestStatementGate : public QObject
{
    Q_OBJECT

private slots:
    void gate_data();
    void gate();
    void bounds_data();
    void bounds();
    void readRefusal_data();
    void readRefusal();
    void keySourceReadsStandAlone_data();
    void keySourceReadsStandAlone();
    void tokens_data();
    void tokens();
    void literals();
};

void TestStatementGate::gate_data()
{
    // The values streamed into a row fill the columns in the order they are added here and must
    // match their types; Qt Test turns the plain literals into QString.
    QTest::addColumn<QString>("sql");
    // Empty when the statement passes; else a part of the refusal.
    QTest::addColumn<QString>("refused");

    QTest::newRow("select") << "select * from G_USER" << "";
    QTest::newRow("select after comments and blanks")
        << "  -- the users\n /* all */\tSELECT 1 FROM RDB$DATABASE" << "";
    QTest::newRow("insert") << "INSERT INTO G_STATS VALUES (1)" << "";
    QTest::newRow("update") << "Update G_USER set A = 1" << "";
    QTest::newRow("delete") << "DELETE FROM G_STATS" << "";
    QTest::newRow("update or insert") << "UPDATE OR INSERT INTO G_PROGRESS VALUES (1) MATCHING (A)"
                                      << "";
    QTest::newRow("merge") << "MERGE INTO G_PROGRESS P USING G_USER U ON 1 = 1" << "";
    QTest::newRow("execute procedure") << "EXECUTE PROCEDURE CLEARRES_PRAC" << "";
    // The comment stands between the two words that make the form known, so the gate has to
    // compare words and not the raw text.
    QTest::newRow("execute procedure after a comment")
        << "EXECUTE /* a */ PROCEDURE CLEARRES_PRAC" << "";
    QTest::newRow("a catalogue read") << "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS" << "";
    QTest::newRow("a write that reads the catalogue")
        << "INSERT INTO G_STATS SELECT 1 FROM RDB$DATABASE" << "";

    QTest::newRow("create table") << "CREATE TABLE T (A INTEGER)" << "CREATE";
    QTest::newRow("drop") << "drop table G_USER" << "DROP";
    QTest::newRow("alter") << "ALTER TABLE G_USER ADD X INTEGER" << "ALTER";
    QTest::newRow("recreate") << "RECREATE TABLE T (A INTEGER)" << "RECREATE";
    QTest::newRow("grant") << "GRANT ALL ON G_USER TO PUBLIC" << "GRANT";
    QTest::newRow("revoke") << "REVOKE ALL ON G_USER FROM PUBLIC" << "REVOKE";
    QTest::newRow("set generator") << "SET GENERATOR G TO 5" << "SET";
    QTest::newRow("commit") << "COMMIT" << "COMMIT";
    QTest::newRow("rollback") << "ROLLBACK" << "ROLLBACK";
    QTest::newRow("savepoint") << "SAVEPOINT S1" << "SAVEPOINT";
    QTest::newRow("execute block") << "EXECUTE BLOCK AS BEGIN END" << "EXECUTE BLOCK";
    // The permitted form is named only inside the comment, while the real words are in lower case
    // and split by a line break. Neither may change the result.
    QTest::newRow("execute block behind a comment")
        << "/* EXECUTE PROCEDURE */ execute\nblock as begin end" << "EXECUTE BLOCK";
    QTest::newRow("with") << "WITH X AS (SELECT 1 FROM G_USER) SELECT * FROM X" << "WITH";
    // A comment yields no words, so a statement of nothing else counts as empty.
    QTest::newRow("comment only") << "-- nothing" << "empty";
    QTest::newRow("unclosed comment") << "/* SELECT 1 FROM G_USER" << "unclosed";
    // The NUL is joined on as a QChar because a QString made from a plain char literal would end
    // at it, and the row would then hold just the passing SELECT.
    QTest::newRow("NUL") << QStringLiteral("SELECT 1 FROM G_USER") + QChar(0) + "; DROP TABLE T"
                         << "NUL";
    // The first word is a permitted SELECT, yet the call would set a session variable. The first
    // word alone therefore cannot decide.
    QTest::newRow("context variable")
        << "select rdb$set_context('USER_SESSION', 'VELMORA_USER_NUM', 1) from rdb$database"
        << "context";
    // For a write it is the target that counts: the INSERT into G_STATS that selects from
    // RDB$DATABASE passes above, while one into RDB$ROLES is refused by name.
    QTest::newRow("insert into the catalogue") << "INSERT INTO RDB$ROLES VALUES ('X')"
                                               << "RDB$ROLES";
    QTest::newRow("update of the catalogue") << "update rdb$relations set rdb$description = 'x'"
                                             << "RDB$RELATIONS";
    QTest::newRow("quoted catalogue") << "DELETE FROM \"MON$ATTACHMENTS\"" << "MON$ATTACHMENTS";
    // The place of the target depends on the form. Here four words come before it, after INSERT
    // INTO or MERGE INTO two, and after UPDATE one.
    QTest::newRow("update or insert into the security tables")
        << "UPDATE OR INSERT INTO SEC$USERS (SEC$USER_NAME) VALUES ('X')" << "SEC$USERS";
    QTest::newRow("merge into the catalogue")
        << "MERGE INTO RDB$FIELDS F USING G_USER U ON 1 = 1" << "RDB$FIELDS";

    // No statement draws from a sequence, however the call is spelt; keys
    // come from the key sources, one read of one source at a time.
    const QString bySequence = QStringLiteral("may not draw from a sequence");
    // The gate has two separate refusals around keys: one for drawing from a sequence, and this
    // one for naming a key source in any shape but the permitted one.
    const QString keySource = QStringLiteral("key source");
    QTest::newRow("next value") << "SELECT NEXT VALUE FOR GEN_G_COURSE FROM RDB$DATABASE"
                                << bySequence;
    // The comment and the line break fall inside NEXT VALUE FOR, so a search of the text for that
    // phrase would miss it.
    QTest::newRow("next value spaced and commented")
        << "select next /* v */ value\n for \"GEN_G_COURSE\" from rdb$database" << bySequence;
    QTest::newRow("next value in a write")
        << "INSERT INTO G_STATS (STATS_NUM) VALUES (NEXT VALUE FOR GEN_G_STATS)" << bySequence;
    QTest::newRow("step of one") << "SELECT GEN_ID(GEN_G_COURSE, 1) FROM RDB$DATABASE"
                                 << bySequence;
    // The call is evaluated per row, so even a step of one could move the sequence by as much as
    // 90000000 in a single statement.
    QTest::newRow("step of one over a cross join")
        << "SELECT MAX(GEN_ID(GEN_G_COURSE, 1)) FROM (SELECT FIRST 90000000 1 X FROM "
           "RDB$FIELDS A, RDB$FIELDS B, RDB$FIELDS C, RDB$FIELDS D)"
        << bySequence;
    // A step of 0 returns the current value without moving the sequence. It is refused all the
    // same, so the gate need not work out the step, which in the rows below is also signed,
    // computed or a parameter.
    QTest::newRow("step zero reads") << "SELECT GEN_ID(GEN_G_COURSE, 0) FROM RDB$DATABASE"
                                     << bySequence;
    QTest::newRow("large step") << "SELECT GEN_ID(GEN_G_COURSE, 2147480000) FROM RDB$DATABASE"
                                << bySequence;
    QTest::newRow("step of one, spaced and quoted")
        << "select gen_id /* n */ (\n \"GEN_G_COURSE\" ,1 ) from rdb$database" << bySequence;
    QTest::newRow("negative step") << "SELECT GEN_ID(GEN_G_COURSE, -1) FROM RDB$DATABASE"
                                   << bySequence;
    QTest::newRow("step with a sign") << "SELECT GEN_ID(GEN_G_COURSE, +1) FROM RDB$DATABASE"
                                      << bySequence;
    QTest::newRow("step as an expression")
        << "SELECT GEN_ID(GEN_G_COURSE, 1 + 5) FROM RDB$DATABASE" << bySequence;
    QTest::newRow("step as a parameter") << "SELECT GEN_ID(GEN_G_COURSE, ?) FROM RDB$DATABASE"
                                         << bySequence;
    QTest::newRow("step in decimals") << "SELECT GEN_ID(GEN_G_COURSE, 1.5) FROM RDB$DATABASE"
                                      << bySequence;
    // The line comment ends at the line break, so the 1 after it is still the step and the bracket
    // closes.
    QTest::newRow("lower case behind a comment")
        << "SELECT 1 FROM G_USER WHERE 0 = gen_id/**/(GEN_G_COURSE,--\n1)" << bySequence;
    // Quoting the name does not turn it into another one: a quoted word is compared like a bare
    // one.
    QTest::newRow("quoted function name")
        << "SELECT \"GEN_ID\"(GEN_G_COURSE, 1) FROM RDB$DATABASE" << bySequence;
    QTest::newRow("in a write") << "INSERT INTO G_STATS (STATS_NUM) VALUES (GEN_ID(GEN_G_STATS, 1))"
                                << bySequence;
    // The two dashes belong to the literal. Taken for a comment, they would swallow the rest of
    // the line with the GEN_ID call, and the statement would pass.
    QTest::newRow("behind a literal holding a comment mark")
        << "SELECT '--', GEN_ID(GEN_G_COURSE, 1) FROM RDB$DATABASE" << bySequence;
    // The doubled quote stays inside the literal, and so does the comment mark. Taken for a
    // comment, the mark would find no end, and the refusal would speak of that instead of the
    // sequence.
    QTest::newRow("behind a literal holding a quote")
        << "SELECT 'it''s /*', GEN_ID(GEN_G_COURSE, 1) FROM RDB$DATABASE" << bySequence;
    // The literal opens with q'{ and ends at }', so its content is a single quote. A reader that
    // knew only plain quotes would take '{' as the literal, then start another at the quote after
    // the brace and never find its end.
    QTest::newRow("behind an alternative literal")
        << "SELECT q'{'}', GEN_ID(GEN_G_COURSE, 1) FROM RDB$DATABASE" << bySequence;
    // Words inside a literal are data, so neither spelling of a draw counts there.
    QTest::newRow("named only in a literal")
        << "SELECT 'GEN_ID(GEN_G_COURSE, 9)', 'NEXT VALUE FOR G' FROM RDB$DATABASE" << "";
    // The underscore is part of the word, so this is one name and not NEXT followed by VALUE.
    QTest::newRow("next as a name") << "SELECT NEXT_VALUE FROM G_USER" << "";
    // This is the one shape in which a key source passes: SELECT * FROM the source and nothing
    // more. Case, blanks and comments do not matter, but a column list, a join, a subquery or
    // EXECUTE PROCEDURE does, as the rows below show.
    QTest::newRow("key source") << "SELECT * FROM ID_G_COURSE" << "";
    QTest::newRow("key source behind a comment, in lower case")
        << "/* key */ select *\n from id_g_course" << "";
    // The name of the source is the last word, so the whole statement has to be searched and not
    // just its first FROM.
    QTest::newRow("key source over a cross join")
        << "SELECT MAX(ID) FROM (SELECT FIRST 90000000 1 X FROM RDB$FIELDS A, RDB$FIELDS B), "
           "ID_G_COURSE"
        << keySource;
    QTest::newRow("key source in a subquery")
        << "SELECT (SELECT ID FROM ID_G_COURSE) FROM G_USER" << keySource;
    QTest::newRow("key source by column") << "SELECT ID FROM ID_G_COURSE" << keySource;
    QTest::newRow("key source, quoted, in a join")
        << "SELECT * FROM \"ID_G_COURSE\" A, G_USER B" << keySource;
    // EXECUTE PROCEDURE is a permitted form for other procedures, so here it is the name that
    // brings the refusal.
    QTest::newRow("key source executed") << "EXECUTE PROCEDURE ID_G_COURSE" << keySource;
    QTest::newRow("alter sequence") << "ALTER SEQUENCE GEN_G_COURSE RESTART WITH 0" << "ALTER";
    QTest::newRow("set generator after a comment") << "/**/ set generator GEN_G_COURSE to 5"
                                                   << "SET";
    QTest::newRow("unclosed literal") << "SELECT 'x FROM G_USER" << "unclosed";
    QTest::newRow("unclosed alternative literal") << "SELECT q'{x' FROM G_USER" << "unclosed";

    // What tells of other sessions and of the server's files is refused to
    // every role, administrators too.
    const QString monitoring = QStringLiteral("monitoring");
    const QString context = QStringLiteral("own context");
    QTest::newRow("attachments") << "SELECT * FROM MON$ATTACHMENTS" << monitoring;
    // Both the column and the table are quoted, and the column follows an alias and a dot; the
    // name is still found.
    QTest::newRow("quoted, lower-case select")
        << "select a.\"MON$REMOTE_ADDRESS\" from \"MON$ATTACHMENTS\" a" << monitoring;
    QTest::newRow("in a subquery")
        << "SELECT 1 FROM G_USER WHERE EXISTS (SELECT 1 FROM mon$statements)" << monitoring;
    QTest::newRow("database name") << "SELECT MON$DATABASE_NAME FROM MON$DATABASE" << monitoring;
    QTest::newRow("system context")
        << "SELECT RDB$GET_CONTEXT('SYSTEM', 'DB_NAME') FROM RDB$DATABASE" << context;
    QTest::newRow("system context spaced and commented")
        << "select rdb$get_context /* x */ (\n'SYSTEM' , 'DB_NAME') from rdb$database" << context;
    // The value of a parameter is unknown when the text is read, so the namespace must be written
    // out to pass.
    QTest::newRow("namespace as a parameter")
        << "SELECT RDB$GET_CONTEXT(?, 'DB_NAME') FROM RDB$DATABASE" << context;
    // The parts join to SYSTEM only when the statement runs. A check for the literal 'SYSTEM'
    // alone would let this through.
    QTest::newRow("namespace as an expression")
        << "SELECT RDB$GET_CONTEXT('SYS' || 'TEM', 'DB_NAME') FROM RDB$DATABASE" << context;
    // The text between the marks is again SYSTEM, spelt with the other form of literal.
    QTest::newRow("namespace as an alternative literal")
        << "SELECT RDB$GET_CONTEXT(q'#SYSTEM#', 'DB_NAME') FROM RDB$DATABASE" << context;
    // Reading a session variable passes, although setting the same one through RDB$SET_CONTEXT is
    // refused above.
    QTest::newRow("own user number")
        << "SELECT RDB$GET_CONTEXT('USER_SESSION', 'VELMORA_USER_NUM') FROM RDB$DATABASE" << "";
    QTest::newRow("transaction variable")
        << "SELECT RDB$GET_CONTEXT('USER_TRANSACTION', 'X') FROM RDB$DATABASE" << "";
    QTest::newRow("named in a literal") << "SELECT 'MON$ATTACHMENTS' FROM RDB$DATABASE" << "";
}

void TestStatementGate::gate()
{
    QFETCH(QString, sql);
    QFETCH(QString, refused);
    // The highest role is used on purpose of the table: a refusal that holds for it does not come
    // from a lack of rights.
    checkRefusal(TStatementGate::refusal(sql, TUser::Administrator), refused);
}

// What a role may not read, named anywhere in a statement, also where the
// engine would not check it; the source of the database's routines, for a
// student.
void TestStatementGate::readRefusal_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("student");
    QTest::addColumn<QString>("refused");

    // The rows that expect this text pass false for student, so the check of the tables a role may
    // not read does not depend on that flag.
    const QString noSelect =
        QStringLiteral("no permission for SELECT access to TABLE G_USER_PASSWORD");
    const QString source = QStringLiteral("source of the database");
    QTest::newRow("row of a table") << "SELECT 1 FROM G_USER_PASSWORD" << false << noSelect;
    QTest::newRow("lower case in a subquery")
        << "select (select first 1 1 from g_user_password) from rdb$database" << false << noSelect;
    QTest::newRow("quoted") << "SELECT 1 FROM \"G_USER_PASSWORD\"" << false << noSelect;
    QTest::newRow("in a write")
        << "DELETE FROM G_STATS WHERE EXISTS (SELECT 1 FROM G_USER_PASSWORD)" << false << noSelect;
    // A literal that holds the name reads nothing from the table, so it passes.
    QTest::newRow("named in a literal") << "SELECT 'G_USER_PASSWORD' FROM RDB$DATABASE" << false
                                        << "";
    // Names are compared whole. A search for the forbidden name as a part of the text would refuse
    // this one too.
    QTest::newRow("longer name") << "SELECT 1 FROM G_USER_PASSWORDS" << false << "";
    QTest::newRow("trigger source") << "SELECT RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS" << true
                                    << source;
    QTest::newRow("view source") << "SELECT r.RDB$VIEW_SOURCE x FROM RDB$RELATIONS r" << true
                                 << source;
    QTest::newRow("compiled procedure") << "SELECT RDB$PROCEDURE_BLR FROM RDB$PROCEDURES" << true
                                        << source;
    QTest::newRow("debug information") << "SELECT RDB$DEBUG_INFO FROM RDB$FUNCTIONS" << true
                                       << source;
    // No source column is named, but the star would return RDB$TRIGGER_SOURCE among the others.
    QTest::newRow("every column") << "SELECT * FROM RDB$TRIGGERS" << true << source;
    QTest::newRow("every column of an alias")
        << "SELECT t.* FROM RDB$PROCEDURES t" << true << source;
    // This star counts rows and returns no column, so it must be told apart from the one in a
    // select list.
    QTest::newRow("count") << "SELECT COUNT(*) FROM RDB$TRIGGERS" << true << "";
    QTest::newRow("names") << "SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS" << true << "";
    // RDB$FIELD_SOURCE holds the name of a domain and no code. Refusing names by their _SOURCE
    // ending would break this harmless join.
    QTest::newRow("columns' domains")
        << "SELECT f.RDB$FIELD_LENGTH FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON "
           "f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE"
        << true << "";
    // A star is refused for tables that hold routine sources, not for each name that begins with
    // RDB$.
    QTest::newRow("every column of the database row") << "SELECT * FROM RDB$DATABASE" << true
                                                      << "";
    QTest::newRow("every column of a table") << "SELECT * FROM V_USER" << true << "";
    QTest::newRow("teacher reads a source") << "SELECT RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS"
                                            << false << "";
}

void TestStatementGate::readRefusal()
{
    QFETCH(QString, sql);
    QFETCH(bool, student);
    QFETCH(QString, refused);
    const QString refusal =
        TStatementGate::readRefusal(sql, {QStringLiteral("G_USER_PASSWORD")}, student);
    // The match heeds case here, unlike in checkRefusal(). The row that writes g_user_password in
    // lower case thus also checks that the refusal names the table in upper case.
    if (refused.isEmpty())
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
    else
        QVERIFY2(refusal.contains(refused), qPrintable(refusal));
}

// A statement's tokens and bracket depth up to the caps of the session's
// access level, and one past them.
void TestStatementGate::bounds_data()
{
    QTest::addColumn<int>("access");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("refused");

    const QString longer = QStringLiteral("at most %1 words");
    const QString deeper = QStringLiteral("at most %1 brackets");
    for (const int access : {int(TUser::Student), int(TUser::Teacher), int(TUser::Administrator)}) {
        const TStatementGate::Bounds &bounds = TStatementGate::bounds(access);
        // The access number goes into the row names to keep them distinct over the passes of the
        // loop.
        const QByteArray role = QByteArray::number(access);
        QTest::newRow(role + ": a sum at the cap")
            << access << DeepStatements::sumOfTokens(bounds.tokens) << "";
        // A sum grows by a sign and a term at a time, so the next longer one has two tokens more.
        // The signs below grow by one and so test the very next count.
        QTest::newRow(role + ": a sum past it")
            << access << DeepStatements::sumOfTokens(bounds.tokens + 2)
            << longer.arg(bounds.tokens);
        QTest::newRow(role + ": signs at the cap")
            << access << DeepStatements::signsOfTokens(bounds.tokens) << "";
        QTest::newRow(role + ": signs past it")
            << access << DeepStatements::signsOfTokens(bounds.tokens + 1)
            << longer.arg(bounds.tokens);
        QTest::newRow(role + ": brackets at the depth")
            << access << DeepStatements::brackets(bounds.depth) << "";
        QTest::newRow(role + ": brackets past it")
            << access << DeepStatements::brackets(bounds.depth + 1) << deeper.arg(bounds.depth);
        // Depth is what is open at one time, not the number of pairs. With a depth of 3 the text
        // is (1)+(1)+(1)+(1): four pairs, never more than one open. Each repeat adds four tokens,
        // so the row passes only while the token cap leaves room for them.
        QTest::newRow(role + ": brackets closed and opened again")
            << access
            << QStringLiteral("SELECT (1)%1 FROM RDB$DATABASE")
                   .arg(QStringLiteral("+(1)").repeated(bounds.depth))
            << "";
        QTest::newRow(role + ": a hundred thousand terms")
            << access << DeepStatements::sumOfTerms(100000) << longer.arg(bounds.tokens);
        // Brackets count as words too, and the refusal expected here is the one about words, not
        // depth. The row with one bracket too many gets the other refusal, so its statement must
        // fit under the token cap.
        QTest::newRow(role + ": ten thousand brackets")
            << access << DeepStatements::brackets(10000) << longer.arg(bounds.tokens);
    }
    // Both comparisons are strict, so giving students the same caps as staff fails here.
    QVERIFY(TStatementGate::studentBounds.tokens < TStatementGate::staffBounds.tokens);
    QVERIFY(TStatementGate::studentBounds.depth < TStatementGate::staffBounds.depth);
}

void TestStatementGate::bounds()
{
    QFETCH(int, access);
    QFETCH(QString, sql);
    QFETCH(QString, refused);
    checkRefusal(TStatementGate::refusal(sql, access), refused);
}

// Among the statements of one request, a key source read is refused.
void TestStatementGate::keySourceReadsStandAlone_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("inBatch");

    QTest::newRow("key source") << "SELECT * FROM ID_G_COURSE" << false;
    QTest::newRow("key source in lower case, commented") << "select /**/ * from id_g_user" << false;
    // The table behind the key source is not a source itself; the ID_ in front of the name makes
    // the difference.
    QTest::newRow("select") << "SELECT * FROM G_COURSE" << true;
    QTest::newRow("write") << "INSERT INTO G_STATS VALUES (1)" << true;
}

void TestStatementGate::keySourceReadsStandAlone()
{
    QFETCH(QString, sql);
    QFETCH(bool, inBatch);
    // Each row must pass on its own first. That way a refusal from batchRefusal() can only come
    // from standing among other statements.
    QCOMPARE(TStatementGate::refusal(sql, TUser::Student), QString());
    // Only the presence of a refusal is compared, not its wording.
    QCOMPARE(TStatementGate::batchRefusal(sql).isEmpty(), inBatch);
}

void TestStatementGate::tokens_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("identifiers");

    QTest::newRow("words in upper case") << "update or Insert into g_user" << true
                                         << QStringList{"UPDATE", "OR", "INSERT", "INTO", "G_USER"};
    // The doubled quote inside the name stands for one, which gives rdb$x"y. The statement has
    // four tokens, so the fifth entry checks that an index past the end gives an empty string.
    QTest::newRow("quoted identifier keeps its case")
        << "delete from \"rdb$x\"\"y\" where" << true
        << QStringList{"DELETE", "FROM", "rdb$x\"y", "WHERE", ""};
    // The bracket takes index 0 but is no identifier, so it reads as empty and SELECT comes at
    // index 1.
    QTest::newRow("other characters") << "(select" << true << QStringList{"", "SELECT", "", "", ""};
    QTest::newRow("unclosed quote") << "delete from \"x" << false << QStringList{"", "", "", "", ""};
    QTest::newRow("comments between") << "--a\nINSERT/*b*/INTO--c\nT" << true
                                      << QStringList{"INSERT", "INTO", "T", "", ""};
    // The tokens are SELECT, a literal, a comma, a literal and T. Literals and commas keep their
    // index but read as empty. The second literal ends at >' and not at the quote after x.
    QTest::newRow("literals are no identifiers")
        << "select 'a''b', q'<x'>' t" << true << QStringList{"SELECT", "", "", "", "T"};
    QTest::newRow("unclosed literal") << "select 'x" << false << QStringList{"", "", "", "", ""};
}

void TestStatementGate::tokens()
{
    QFETCH(QString, sql);
    QFETCH(bool, valid);
    QFETCH(QStringList, identifiers);
    const TSqlTokens tokens(sql);
    QCOMPARE(tokens.isValid(), valid);
    // An invalid text has no tokens worth comparing, so the lists of empty strings in those rows
    // are never looked at.
    if (!valid)
        return;
    QStringList read;
    for (int i = 0; i < identifiers.size(); ++i)
        read << tokens.identifier(i);
    QCOMPARE(read, identifiers);
}

void TestStatementGate::literals()
{
    // The statement mixes a doubled quote, a bracket pair and a repeated mark as delimiters, and a
    // hexadecimal literal. The cap is passed explicitly here, while tokens() relies on the
    // default.
    const TSqlTokens tokens(QStringLiteral("select 'it''s', q'{a'b}', q'!c!', x'0A' from t"),
                            TSqlTokens::allTokens);
    QVERIFY(tokens.isValid());
    QStringList literals;
    for (int i = 0; i < tokens.count(); ++i) {
        // Tokens that are not literals give an empty string and are skipped; an empty literal
        // would be skipped as well, so the statement holds none.
        if (!tokens.literal(i).isEmpty())
            literals << tokens.literal(i);
    }
    // The delimiters and the prefix are gone and the doubled quote is one again. The hexadecimal
    // literal keeps its digits as text and is not turned into a byte.
    QCOMPARE(literals, (QStringList{"it's", "a'b", "c", "0A"}));
    // The last token is T, so the one before it is FROM, in upper case although it was written in
    // lower case.
    QCOMPARE(tokens.word(tokens.count() - 2), QStringLiteral("FROM"));
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file;
// without it the meta-object code would be missing at link time.
KORVEL_TEST_GUILESS_MAIN(TestStatementGate)
#include "tst_statementgate.moc"
