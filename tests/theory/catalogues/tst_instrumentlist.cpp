#include "support/testregistry.h"
#include "theory/catalogues/instrument.h"
#include "theory/catalogues/instrumentlist.h"

#include <QTest>

#include <functional>

namespace {

using Fill = std::function<void(const TInstrumentList &, TInstrumentList &)>;

} // namespace

Q_DECLARE_METATYPE(Fill)

// The lists of the instrument information pages, filled from a catalogue:
// the instruments with key ranges, with knowledge answers (answer 0
// counts) or with samples, in catalogue order, replacing what the list
// held.
class TestInstrumentList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fills_data();
    void fills();

private:
    TInstrumentList m_catalogue;
};

void TestInstrumentList::initTestCase()
{
    m_catalogue.owns = true;
    // Number, key ranges, the answer to question 4 (-1 none), samples.
    const struct
    {
        int number;
        int ranges;
        int answer;
        int samples;
    } rows[] = {{1, 1, -1, 0}, {2, 0, 0, 2}, {3, 0, -1, 0}, {4, 2, 3, 1}, {5, 0, -1, -1}};
    for (const auto &row : rows) {
        auto *instrument = new TInstrument;
        instrument->INSTRUMENT_NUM = row.number;
        for (int range = 0; range < row.ranges; ++range)
            instrument->keyRanges.append(new TInstrumentKeyRange);
        instrument->knowledge[3] = row.answer;
        instrument->NUMBER_WAVE_FILES = row.samples;
        m_catalogue.append(instrument);
    }
}

void TestInstrumentList::fills_data()
{
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("key ranges") << Fill(&TInstrumentList::fillWithKeyRanges) << QList<int>{1, 4};
    QTest::newRow("knowledge") << Fill(&TInstrumentList::fillWithKnowledge) << QList<int>{2, 4};
    QTest::newRow("samples") << Fill(&TInstrumentList::fillWithSamples) << QList<int>{2, 4};
}

void TestInstrumentList::fills()
{
    QFETCH(Fill, fill);
    QFETCH(QList<int>, numbers);
    TInstrumentList list;
    list.append(m_catalogue.at(2));
    fill(m_catalogue, list);
    QCOMPARE(list.instrumentNumbers(), numbers);
    QVERIFY(!list.owns);
}

KORVEL_TEST_MAIN(TestInstrumentList)
#include "tst_instrumentlist.moc"
