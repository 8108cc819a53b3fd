/*
 * Checks both halves of translating report scripts: scriptWords finds the string literals a script
 * shows, and quotedScriptText turns a text back into a literal. Each test takes its rows from the
 * _data method of its name. The first compares the found texts, in script order, and their
 * reported positions. The second lets the evaluator read the quoted text, so it does not depend on
 * which quoting style was chosen.
 */
#include "reports/kit/ncreportevaluator.h"
#include "reports/scriptwords.h"
#include "support/testregistry.h"

#include <QTest>

class TestScriptWords : public QObject
{
    Q_OBJECT

private slots:
    void shownTexts_data();
    void shownTexts();
    void quotedTextsReadBack_data();
    void quotedTextsReadBack();
};

// Only texts the script shows are words; a text it compares, assigns,
// indexes with, passes to a call or uses as a key stays as it is, and so do
// its shown copies, so both sides of a comparison keep the same value.
void TestScriptWords::shownTexts_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("choice") << "D.DONE == 1 ? 'Yes' : 'No'" << QStringList{"Yes", "No"};
    QTest::newRow("joined") << "'Class: ' + (D.A == 1 ? \"Yes\" : '') + ', done'"
                            << QStringList{"Class: ", "Yes", ", done"};
    QTest::newRow("list") << "['On one day', 'Every ' + ['Monday', 'Sunday'][D.DAY - 1]][D.T]"
                          << QStringList{"On one day", "Every ", "Monday", "Sunday"};
    QTest::newRow("no letters") << "[a, b].join(', ') + ' - '" << QStringList{};
    // The second 'Yes' is shown, yet it drops out because the same text is compared in the
    // condition; only 'No' is left.
    QTest::newRow("compared") << "D.KIND == 'Yes' ? 'Yes' : 'No'" << QStringList{"No"};
    QTest::newRow("compared first") << "'No' != D.KIND ? 'No' : 'Other'"
                                    << QStringList{"Other"};
    QTest::newRow("assigned") << "var s = 'Yes'; s + 'Done'" << QStringList{"Done"};
    QTest::newRow("indexed") << "D['NAME'] + P[\"className\"]" << QStringList{};
    QTest::newRow("called") << "f('Yes', g(1, 'No')) + ('Shown')" << QStringList{"Shown"};
    // A text directly among a call's arguments is skipped, but inside a list literal it counts as
    // shown.
    QTest::newRow("in list in call") << "f(['Yes', 'No'])" << QStringList{"Yes", "No"};
    QTest::newRow("key") << "({'Yes': 1, 'No': 2})[D.X] ? 'Yes' : 'Maybe'"
                         << QStringList{"Maybe"};
    QTest::newRow("case") << "switch (D.X) { case 'Yes': 'Shown'; }" << QStringList{"Shown"};
    QTest::newRow("in") << "'Yes' in D ? 'Shown' : ''" << QStringList{"Shown"};
    QTest::newRow("escapes") << "'It\\'s' + 'a\\nb' + '\\u00e9t\\u00E9' + 'x\\ty' + '\\u00g1'"
                             << QStringList{"It's", "a\nb", QString::fromUtf8("été")};
    // From here on each script yields nothing at all, even for a 'Yes' that is plainly shown: a
    // slash, a template or an open quote gives up the whole script.
    QTest::newRow("division") << "D.A / 2 + 'Yes'" << QStringList{};
    QTest::newRow("regular expression") << "D.A.replace(/'/g, '') + 'Yes'" << QStringList{};
    QTest::newRow("comment") << "'Yes' // 'No'" << QStringList{};
    QTest::newRow("template") << "`${'Yes'}`" << QStringList{};
    QTest::newRow("unclosed") << "'Yes' + 'No" << QStringList{};
}

void TestScriptWords::shownTexts()
{
    QFETCH(QString, script);
    QFETCH(QStringList, words);
    QStringList found;
    for (const ScriptWord &word : scriptWords(script)) {
        // The range includes both quotes: 'Yes' at the start of a script has start 0 and length 5,
        // so its closing quote is at 4.
        const QChar mark = script.at(word.start);
        QVERIFY(mark == QLatin1Char('\'') || mark == QLatin1Char('"'));
        QCOMPARE(script.at(word.start + word.length - 1), mark);
        found << word.text;
    }
    QCOMPARE(found, words);
}

// A translation put back into a script reads as the same text, whatever
// quotes, backslashes or line ends it holds.
void TestScriptWords::quotedTextsReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("apostrophe") << "Jusqu'à l'essai";
    QTest::newRow("backslash") << "a\\b\\'";
    QTest::newRow("double quotes") << "\"Ja\"";
    QTest::newRow("line ends") << QString::fromUtf8("a\nb\rc\u2028d");
}

void TestScriptWords::quotedTextsReadBack()
{
    QFETCH(QString, text);
    NCReportEvaluator evaluator;
    QString result;
    // The condition holds, so the result is the quoted text as the evaluator read it.
    QVERIFY(evaluator.evaluate(QStringLiteral("1 == 1 ? ") + quotedScriptText(text)
                                   + QStringLiteral(" : 'No'"),
                               result));
    QCOMPARE(result, text);
}

KORVEL_TEST_GUILESS_MAIN(TestScriptWords)
#include "tst_scriptwords.moc"
