#include "support/testregistry.h"
#include "theory/scadeglist.h"

#include <QTest>

namespace {

// A derived degree as the generators make them; counts its destructions.
class TCountedDegree : public TScaDeg
{
public:
    TCountedDegree(int degree, int *destroyed) : TScaDeg(degree, 0), m_destroyed(destroyed) {}
    ~TCountedDegree() override { ++*m_destroyed; }

private:
    int *m_destroyed;
};

} // namespace

class TestScaDeg : public QObject
{
    Q_OBJECT

private slots:
    void validity();
    void moveBy_data();
    void moveBy();
    void add_data();
    void add();
    void namesAndTexts();
    void namesOutsideTheTableAreEmpty();
    void equality();
    void properties();
    void owningListDeletesDerivedDegrees();
    void listText();
};

void TestScaDeg::validity()
{
    QVERIFY(!TScaDeg(0, 0).isValid());
    QVERIFY(!TScaDeg(8, 0).isValid());
    QVERIFY(TScaDeg(1, 0).isValid());
    QVERIFY(TScaDeg(7, 2).isValid());
}

void TestScaDeg::moveBy_data()
{
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("octaves");
    QTest::newRow("6 up 3") << 6 << 3 << false << 2 << 1;
    QTest::newRow("2 down 9") << 2 << 9 << true << 7 << -2;
    QTest::newRow("1 down 1") << 1 << 1 << true << 7 << -1;
    QTest::newRow("3 up 4") << 3 << 4 << false << 7 << 0;
    QTest::newRow("7 up 7") << 7 << 7 << false << 7 << 1;
    QTest::newRow("1 up 15") << 1 << 15 << false << 2 << 2;
    QTest::newRow("5 down 4") << 5 << 4 << true << 1 << 0;
    QTest::newRow("1 down 7") << 1 << 7 << true << 1 << -1;
    QTest::newRow("huge step count") << 1 << INT_MAX << false << 2 << 306783378;
}

void TestScaDeg::moveBy()
{
    QFETCH(int, degree);
    QFETCH(int, steps);
    QFETCH(bool, down);
    QFETCH(int, result);
    QFETCH(int, octaves);
    TScaDeg scaleDegree(degree, -1);
    int counted = 0;
    scaleDegree.moveBy(steps, down, &counted);
    QCOMPARE(scaleDegree.scaleDegree, result);
    QCOMPARE(counted, octaves);
    QCOMPARE(scaleDegree.accidental, -1);
    TScaDeg again(degree, 0);
    again.moveBy(steps, down, nullptr);
    QCOMPARE(again.scaleDegree, result);
}

void TestScaDeg::add_data()
{
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("intervalAccidental");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("accidental");
    QTest::addColumn<int>("octaves");
    QTest::newRow("5 plus a fourth") << 5 << 4 << 0 << 1 << 0 << 1;
    QTest::newRow("unison changes the accidental only") << 3 << 1 << -1 << 3 << -1 << 0;
    QTest::newRow("1 plus a fifth") << 1 << 5 << 1 << 5 << 1 << 0;
    QTest::newRow("7 plus an octave") << 7 << 8 << 0 << 7 << 0 << 1;
    QTest::newRow("no degree interval") << 4 << 0 << 0 << 4 << 0 << 0;
}

void TestScaDeg::add()
{
    QFETCH(int, degree);
    QFETCH(int, interval);
    QFETCH(int, intervalAccidental);
    QFETCH(int, result);
    QFETCH(int, accidental);
    QFETCH(int, octaves);
    TScaDeg scaleDegree(degree, 0);
    QCOMPARE(scaleDegree.add(TScaDeg(interval, intervalAccidental)), octaves);
    QCOMPARE(scaleDegree.scaleDegree, result);
    QCOMPARE(scaleDegree.accidental, accidental);
}

void TestScaDeg::namesAndTexts()
{
    QCOMPARE(TScaDeg::degreeName(1, 0), QStringLiteral("Tonic"));
    QCOMPARE(TScaDeg::degreeName(4, 0), QStringLiteral("Sub Dominant"));
    QCOMPARE(TScaDeg::degreeName(7, 0), QStringLiteral("Leading Note"));
    QCOMPARE(TScaDeg::degreeName(6, 1), QStringLiteral("Sixth"));
    QCOMPARE(TScaDeg::degreeName(2, 3), QStringLiteral("2nd"));
    QCOMPARE(TScaDeg(6, 0).name(0), QStringLiteral("Sub Mediant"));
    QCOMPARE(TScaDeg(5, 0).text(), QStringLiteral("5"));
    QCOMPARE(TScaDeg(3, -1).text(), QStringLiteral("3(-1)"));
    QCOMPARE(TScaDeg(4, 1).text(), QStringLiteral("4(1)"));
}

void TestScaDeg::namesOutsideTheTableAreEmpty()
{
    QVERIFY(TScaDeg::degreeName(0, 0).isEmpty());
    QVERIFY(TScaDeg::degreeName(8, 2).isEmpty());
    QVERIFY(TScaDeg::degreeName(-1, 0).isEmpty());
    QVERIFY(TScaDeg::degreeName(3, 4).isEmpty());
    QVERIFY(TScaDeg::degreeName(3, -1).isEmpty());
    QVERIFY(TScaDeg(0, 1).text().isEmpty());
    QVERIFY(TScaDeg(-1, -1).name(1).isEmpty());
}

void TestScaDeg::equality()
{
    const TScaDeg a(3, 0);
    const TScaDeg b(3, -1);
    const TScaDeg c(3, 0);
    QVERIFY(!a.equals(&b));
    QVERIFY(a.equals(&c));
    QVERIFY(!a.equals(nullptr));
}

void TestScaDeg::properties()
{
    TScaDeg degree(1, 0);
    const QMetaObject &meta = TScaDeg::staticMetaObject;
    QVERIFY(meta.property(meta.indexOfProperty("scaleDegree")).writeOnGadget(&degree, 6));
    QVERIFY(meta.property(meta.indexOfProperty("accidental")).writeOnGadget(&degree, -1));
    QCOMPARE(degree.text(), QStringLiteral("6(-1)"));
}

void TestScaDeg::owningListDeletesDerivedDegrees()
{
    int destroyed = 0;
    {
        TScaDegList list;
        list.owns = true;
        list.append(new TCountedDegree(1, &destroyed));
        list.append(new TCountedDegree(5, &destroyed));
        {
            TScaDegList copy(list);
            QVERIFY(!copy.owns);
            QCOMPARE(copy.size(), 2);
            TScaDegList assigned;
            assigned = list;
            QVERIFY(!assigned.owns);
        }
        QCOMPARE(destroyed, 0);
    }
    QCOMPARE(destroyed, 2);

    TScaDegList list;
    list.owns = true;
    list.append(new TCountedDegree(2, &destroyed));
    list.clear();
    QCOMPARE(destroyed, 3);
    QVERIFY(list.isEmpty());

    TScaDeg shared(4, 0);
    TScaDegList borrowing;
    borrowing.append(&shared);
    borrowing.clear();
    QCOMPARE(shared.scaleDegree, 4);
}

void TestScaDeg::listText()
{
    TScaDeg first(1, 0);
    TScaDeg second(3, -1);
    TScaDegList list;
    QVERIFY(list.text().isEmpty());
    list.append(&first);
    list.append(&second);
    QCOMPARE(list.text(), QStringLiteral("1 3(-1)"));
}

KORVEL_TEST_GUILESS_MAIN(TestScaDeg)
#include "tst_scadeg.moc"
