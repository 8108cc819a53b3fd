// The note values offered for a pick-up bar of each time signature.

#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/duration.h"
#include "theory/timesigdata.h"

#include <QTest>

namespace {

// "4." for a dotted quarter, "8r" for an eighth rest.
QString codes(const QList<TDuration> &durations)
{
    // Each entry is the code, then one dot per dotted, then "r" for a rest, so TDuration(8, 1,
    // true) would read "8.r". List order is kept, which makes the comparison check the order too.
    QStringList texts;
    for (const TDuration &d : durations)
        texts << QString::number(d.duration) + QString(d.dotted, QLatin1Char('.'))
                     + (d.rest ? QStringLiteral("r") : QString());
    return texts.join(QLatin1Char(' '));
}

} // namespace

class TestAnacrusisDurations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void valuesFitTheBar_data();
    void valuesFitTheBar();
};

// Qt Test runs this once before the rows and skips them if it fails. The seed database is gone
// when the function returns, so later tests can use only what load() leaves in TTimeSigData.
void TestAnacrusisDurations::initTestCase()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestAnacrusisDurations::valuesFitTheBar_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<bool>("withRests");
    QTest::addColumn<bool>("withLonger");
    QTest::addColumn<int>("dots");
    QTest::addColumn<QString>("expected");
    // Half of a 4/4 bar is a minim, so the list starts at 2. The next row lets longer values in
    // and gains 2., three quarters of the bar, but not the whole note.
    QTest::newRow("4/4 up to half a bar") << int(TTimeSigClass::ts44) << false << false << 0
                                          << "2 4 8 16";
    QTest::newRow("4/4 longer, dotted")
        << int(TTimeSigClass::ts44) << false << true << 1 << "2 2. 4 4. 8 8. 16 16.";
    // Half of 6/8 is 3/8, exactly a dotted crotchet.
    QTest::newRow("6/8 dotted") << int(TTimeSigClass::ts68) << false << false << 1
                                << "4 4. 8 8. 16 16.";
    QTest::newRow("2/4 with rests") << int(TTimeSigClass::ts24) << true << false << 0
                                    << "4 4r 8 8r 16 16r";
}

void TestAnacrusisDurations::valuesFitTheBar()
{
    QFETCH(int, timeSig);
    QFETCH(bool, withRests);
    QFETCH(bool, withLonger);
    QFETCH(int, dots);
    QFETCH(QString, expected);
    // The whole note is in no expected list, so it shows that old content is discarded.
    QList<TDuration> out{TDuration(1)};
    TDuration::anacrusisDurations(out, timeSig, withRests, withLonger, dots);
    QCOMPARE(codes(out), expected);
}

KORVEL_TEST_MAIN(TestAnacrusisDurations)
#include "tst_anacrusisdurations.moc"
