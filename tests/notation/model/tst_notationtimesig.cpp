/*
 * Writes a time signature's attributes into an otherwise empty bar element, compares the XML text
 * exactly and then reads the same bytes back through TNotationBar. Each data row pairs a type with
 * its attribute text, so one row covers both directions, and a mismatch in the text ends the test
 * before the read.
 */
#include "notation/model/notationbar.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationtimesig.h"
#include "notation/model/notationwriter.h"
#include "support/notationelement.h"
#include "support/testregistry.h"

#include <QTest>

// The time signature's attributes without the catalogue, before the data
// load: what is written reads back as the same time signature.
class TestNotationTimeSig : public QObject
{
    Q_OBJECT

private slots:
    void writtenAttributesReadBack_data();
    void writtenAttributesReadBack();
};

void TestNotationTimeSig::writtenAttributesReadBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("attributes");

    QTest::newRow("2/2") << int(TTimeSigClass::ts22)
                         << "time-sig-type=\"meter\" meter-count=\"2\" meter-unit=\"2\"";
    QTest::newRow("4/4") << int(TTimeSigClass::ts44)
                         << "time-sig-type=\"meter\" meter-count=\"4\" meter-unit=\"4\"";
    // The signatures that are not a meter carry neither meter-count nor meter-unit.
    QTest::newRow("common") << int(TTimeSigClass::tsC) << "time-sig-type=\"common\"";
    QTest::newRow("cut common") << int(TTimeSigClass::tsCC) << "time-sig-type=\"cut-common\"";
    QTest::newRow("none") << int(TTimeSigClass::tsNone) << "time-sig-type=\"none\"";
}

void TestNotationTimeSig::writtenAttributesReadBack()
{
    QFETCH(int, type);
    QFETCH(QString, attributes);
    const QByteArray xml = writeNotationElement([&](INotationWriter *writer) {
        writer->writeStartElement(QStringLiteral("bar"));
        TNotationTimeSig::writeAttributes(writer, type);
        writer->writeEndElement(true);
    });
    // The whole string is compared, so the order and spacing of the attributes count too.
    QCOMPARE(QString::fromUtf8(xml), QStringLiteral("<bar %1/>").arg(attributes));
    TNotationBar bar;
    // A type that no row uses: if read left the field alone, the last comparison would fail, in
    // the row for none as well.
    bar.timeSig = TTimeSigClass::ts68;
    QCOMPARE(readNotationElement(xml, QStringLiteral("bar"), 2,
                                 [&](INotationReader *reader) { return bar.read(reader); }),
             QString());
    QCOMPARE(bar.timeSig, type);
}

KORVEL_TEST_MAIN(TestNotationTimeSig)
#include "tst_notationtimesig.moc"
