#include "theory/catalogues/solfegesyllables.h"

#include <QtTest>

// The syllable set the drill options hold: its default tables, the active
// set chosen by the do style, and copies.
class TestSolfegeSyllables : public QObject
{
    Q_OBJECT

private slots:
    void defaultSyllables_data();
    void defaultSyllables();
    void resetRestoresEveryText();
    void copyIsIndependent();
};

void TestSolfegeSyllables::defaultSyllables_data()
{
    QTest::addColumn<int>("doStyle");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("text");
    QTest::newRow("fixed do") << 0 << 1 << 0 << "Do";
    QTest::newRow("fixed raised tonic") << 0 << 1 << 1 << "Do #";
    QTest::newRow("fixed lowered second") << 0 << 2 << 2 << "Ra b";
    QTest::newRow("fixed seventh") << 0 << 7 << 0 << "Si";
    QTest::newRow("fixed raised third is empty") << 0 << 3 << 1 << "";
    QTest::newRow("movable seventh") << 1 << 7 << 0 << "ti";
    QTest::newRow("movable lowered seventh") << 2 << 7 << 2 << "te";
    QTest::newRow("movable raised fifth") << 1 << 5 << 1 << "si";
    QTest::newRow("movable lowered third") << 2 << 3 << 2 << "me";
}

void TestSolfegeSyllables::defaultSyllables()
{
    QFETCH(int, doStyle);
    QFETCH(int, degree);
    QFETCH(int, form);
    QFETCH(QString, text);
    TSolfegeSyllables syllables;
    syllables.doStyle = doStyle;
    QCOMPARE(syllables.isMovable(), doStyle != 0);
    QCOMPARE(syllables.syllable(degree, form), text);
}

void TestSolfegeSyllables::resetRestoresEveryText()
{
    const TSolfegeSyllables fresh;
    TSolfegeSyllables edited;
    edited.syllables[TSolfegeSyllables::MovableSet][6][TSolfegeSyllables::NaturalForm] = "si";
    edited.doStyle = 1;
    QVERIFY(edited.sameSyllables(fresh, TSolfegeSyllables::FixedSet));
    QVERIFY(!edited.sameSyllables(fresh, TSolfegeSyllables::MovableSet));

    edited.setDefaultSyllables();
    QVERIFY(edited.sameSyllables(fresh, TSolfegeSyllables::FixedSet));
    QVERIFY(edited.sameSyllables(fresh, TSolfegeSyllables::MovableSet));
    QCOMPARE(edited.doStyle, 1);
}

void TestSolfegeSyllables::copyIsIndependent()
{
    TSolfegeSyllables original;
    original.doStyle = 2;
    TSolfegeSyllables copy = original;
    copy.syllables[TSolfegeSyllables::FixedSet][0][TSolfegeSyllables::NaturalForm] = "Ut";
    QCOMPARE(copy.doStyle, 2);
    QCOMPARE(original.syllables[TSolfegeSyllables::FixedSet][0][TSolfegeSyllables::NaturalForm],
             QStringLiteral("Do"));
    QVERIFY(!copy.sameSyllables(original, TSolfegeSyllables::FixedSet));
}

QTEST_GUILESS_MAIN(TestSolfegeSyllables)
#include "tst_solfegesyllables.moc"
