#include "drill/instruments/guitartab.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

QImage picture(TGuitarTab &tab)
{
    tab.resize(tab.minimumSize());
    QImage image(tab.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    tab.render(&image);
    return image;
}

bool isDark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

} // namespace

// The guitar chord box on rendered pixels: circles, crosses, dots and the
// barre's arc where the codes put them, and nothing for a code it does not
// know.
class TestGuitarTab : public QObject
{
    Q_OBJECT

private slots:
    void openCMajor();
    void barreArcPeaksAboveTheTopLine();
    void unknownCodesDrawNothing_data();
    void unknownCodesDrawNothing();
    void propertiesSetByName();
};

void TestGuitarTab::openCMajor()
{
    TGuitarTab tab;
    QCOMPARE(tab.minimumSize(), QSize(140, 130));
    tab.setStrings({"O", "P1", "O", "P2", "P3", "U"});
    const QImage image = picture(tab);
    // Open circles over strings 1 (x 120) and 3 (x 80): ring dark, centre light.
    for (int x : {120, 80}) {
        QVERIFY(isDark(image, x - 8, 20));
        QVERIFY(!isDark(image, x, 20));
    }
    // Dots in fret spaces 1, 2 and 3 on strings 2, 4 and 5.
    // (checked beside the string lines, which are dark anyway).
    QVERIFY(isDark(image, 104, 40));
    QVERIFY(isDark(image, 64, 60));
    QVERIFY(isDark(image, 44, 80));
    QVERIFY(!isDark(image, 64, 40));
    QVERIFY(!isDark(image, 44, 60));
    // The cross over string 6 crosses at its middle.
    QVERIFY(isDark(image, 20, 20));
    QVERIFY(isDark(image, 14, 14));
    QVERIFY(!isDark(image, 20, 14));
}

void TestGuitarTab::barreArcPeaksAboveTheTopLine()
{
    TGuitarTab tab;
    tab.setString1EHigh(QStringLiteral("B16"));
    const QImage image = picture(tab);
    QVERIFY(isDark(image, 116, 40));
    QVERIFY(isDark(image, 24, 40));
    QVERIFY(!isDark(image, 84, 40));
    // The arc's highest point is at y = 15, in the middle of the grid: the
    // ink of the column above the top line is centred there.
    const int background = qGray(image.pixel(70, 2));
    double ink = 0.0;
    double weighted = 0.0;
    for (int y = 0; y < 28; ++y) {
        const int amount = qMax(0, background - qGray(image.pixel(70, y)));
        ink += amount;
        weighted += amount * (y + 0.5);
    }
    QVERIFY(ink > 0.0);
    QVERIFY2(qAbs(weighted / ink - 15.0) < 0.5, qPrintable(QString::number(weighted / ink)));
}

void TestGuitarTab::unknownCodesDrawNothing_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("P alone") << "P";
    QTest::newRow("B with a letter") << "Bx1";
    QTest::newRow("lower case") << "p2";
    QTest::newRow("empty") << "";
    QTest::newRow("other letter") << "X3";
}

void TestGuitarTab::unknownCodesDrawNothing()
{
    QFETCH(QString, code);
    TGuitarTab empty;
    TGuitarTab tab;
    tab.setStrings({code, code, code, code, code, code});
    QCOMPARE(picture(tab), picture(empty));
}

void TestGuitarTab::propertiesSetByName()
{
    TGuitarTab byName;
    TGuitarTab direct;
    QVERIFY(byName.setProperty("string4D", QStringLiteral("P2")));
    QCOMPARE(byName.string4D(), QStringLiteral("P2"));
    direct.setString4D(QStringLiteral("P2"));
    QCOMPARE(picture(byName), picture(direct));
    QVERIFY(picture(byName) != picture(*std::make_unique<TGuitarTab>()));
    byName.clear();
    QVERIFY(byName.string4D().isEmpty());
}

KORVEL_TEST_MAIN(TestGuitarTab)
#include "tst_guitartab.moc"
