/*
 * Writes partial rows into a tone generator and reads them back through the table model it hands
 * out, then edits through the model and reads the generator's rows, so both directions are checked
 * against the same data. Each test function, and each data row of one, starts from a generator and
 * model built anew by init(). The expected lists follow the column order: amplitude, frequency,
 * frequency type, wave form.
 */
#include "sound/audio/aminfomodel.h"
#include "support/hotplugwavesystem.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The table over a tone generator's partial rows: what each cell shows and
// edits, the headers, the locked cell of the fundamental and changes made
// in place.
class TestAMInfoModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cells_data();
    void cells();
    void headers();
    void flagsLockTheFundamentalsType();
    void editRoleChangesTheRowInPlace_data();
    void editRoleChangesTheRowInPlace();
    void otherRolesChangeNothing();

private:
    std::unique_ptr<HotPlugWaveSystem> m_system;
    std::unique_ptr<TToneGen> m_tone;
    // Comes from the generator made by the latest init() and is replaced along with it; the test
    // never deletes it.
    TAMInfoModel *m_model = nullptr;
};

void TestAMInfoModel::init()
{
    m_system = std::make_unique<HotPlugWaveSystem>(QStringList(), QStringList());
    m_tone = std::make_unique<TToneGen>(m_system.get());
    m_model = m_tone->createInfoModel();
}

// Note names take the octave from the note number divided by 12: 69 is 5 * 12 + 9, hence A5, and
// 60 is C5. The DSP tests call the same 69 A4, so names from the two must not be mixed.
void TestAMInfoModel::cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("multiplier");
    QTest::addColumn<int>("waveform");
    QTest::addColumn<float>("frequency");
    QTest::addColumn<QVariantList>("display");
    QTest::addColumn<QVariantList>("edit");

    QTest::newRow("fundamental A5")
        << 0 << false << 0 << 69.0F << QVariantList{40, "A5", "Note number", "Sine"}
        << QVariantList{40, 69, 0, 0};
    QTest::newRow("whole factor shows without decimals")
        << 1 << true << 1 << 2.0F << QVariantList{40, "2", "Multiplier", "Square"}
        << QVariantList{40, 2.0F, 1, 1};
    QTest::newRow("factor 1.5") << 2 << true << 3 << 1.5F
                                << QVariantList{40, "1.5", "Multiplier", "Sawtooth"}
                                << QVariantList{40, 1.5F, 1, 3};
    // 1.1F widened to a double is about 1.10000002, so the text has to be made with a float's
    // precision to read 1.1.
    QTest::newRow("factor 1.1 as a float")
        << 3 << true << 2 << 1.1F << QVariantList{40, "1.1", "Multiplier", "Triangle"}
        << QVariantList{40, 1.1F, 1, 2};
    // The note editor's list ends at 120, but the model still has to name higher notes: 132 is 11
    // * 12, hence C11.
    QTest::newRow("note 132 beyond the list") << 8 << false << 4 << 132.0F
                                              << QVariantList{40, "C11", "Note number", "Noise"}
                                              << QVariantList{40, 132, 0, 4};
    // The edit role keeps the raw 7 even though there is no name to display for it.
    QTest::newRow("unknown wave form shows no name")
        << 4 << false << 7 << 60.0F << QVariantList{40, "C5", "Note number", ""}
        << QVariantList{40, 60, 0, 7};
}

void TestAMInfoModel::cells()
{
    QFETCH(int, row);
    QFETCH(bool, multiplier);
    QFETCH(int, waveform);
    QFETCH(float, frequency);
    QFETCH(QVariantList, display);
    QFETCH(QVariantList, edit);

    // The amplitude is fixed at 40, the first entry of every expected list.
    m_tone->setPartial(row, multiplier, 40, waveform, frequency);
    for (int column = 0; column < 4; ++column) {
        const QModelIndex index = m_model->index(row, column);
        QCOMPARE(index.data(Qt::DisplayRole), display.at(column));
        QCOMPARE(index.data(Qt::EditRole), edit.at(column));
        QVERIFY(!index.data(Qt::ToolTipRole).isValid());
    }
}

void TestAMInfoModel::headers()
{
    QCOMPARE(m_model->rowCount(), 9);
    QCOMPARE(m_model->columnCount(), 4);
    // A cell has no children. Qt expects this of a table model, or views could take the cell for a
    // branch of a tree.
    QCOMPARE(m_model->rowCount(m_model->index(0, 0)), 0);
    QCOMPARE(m_model->columnCount(m_model->index(0, 0)), 0);
    // 9 and 4 are the first row and the first column past the end.
    QVERIFY(!m_model->index(9, 0).isValid());
    QVERIFY(!m_model->index(0, 4).isValid());

    QStringList columns;
    for (int section = 0; section < 4; ++section)
        columns << m_model->headerData(section, Qt::Horizontal).toString();
    QCOMPARE(columns, QStringList({"Amp%", "Frequency", "Freq. type", "Wave form"}));
    QVERIFY(!m_model->headerData(4, Qt::Horizontal).isValid());
    // Row 0 is headed by a word, row 8 by its own number.
    QCOMPARE(m_model->headerData(0, Qt::Vertical), QVariant(QStringLiteral("Base")));
    QCOMPARE(m_model->headerData(8, Qt::Vertical), QVariant(8));
}

void TestAMInfoModel::flagsLockTheFundamentalsType()
{
    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    // No flags at all, so the cell can be neither selected nor edited, while row 1 keeps the same
    // column editable.
    QCOMPARE(m_model->flags(m_model->index(0, 2)), Qt::ItemFlags());
    QCOMPARE(m_model->flags(QModelIndex()), Qt::ItemFlags());
    QCOMPARE(m_model->flags(m_model->index(0, 1)), editable);
    QCOMPARE(m_model->flags(m_model->index(1, 2)), editable);
    QCOMPARE(m_model->flags(m_model->index(8, 3)), editable);
}

void TestAMInfoModel::editRoleChangesTheRowInPlace_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("shown");

    QTest::newRow("amplitude") << 0 << QVariant(75) << QVariant(75);
    // 2.5 is exact in a float, so going from the double to the stored float does not alter its
    // text.
    QTest::newRow("frequency from a double") << 1 << QVariant(2.5) << QVariant(QStringLiteral("2.5"));
    QTest::newRow("frequency type") << 2 << QVariant(false) << QVariant(QStringLiteral("Note number"));
    QTest::newRow("wave form") << 3 << QVariant(2) << QVariant(QStringLiteral("Triangle"));
}

void TestAMInfoModel::editRoleChangesTheRowInPlace()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QVariant, shown);

    QSignalSpy changes(m_model, &QAbstractItemModel::dataChanged);
    // Row 4 is not the fundamental, so column 2 can be edited here like the others.
    const QModelIndex index = m_model->index(4, column);
    QVERIFY(m_model->setData(index, value, Qt::EditRole));
    QCOMPARE(index.data(Qt::DisplayRole), shown);
    QCOMPARE(changes.size(), 1);
    // Both corners of the reported range are the edited cell, so a view need refresh no more than
    // that.
    QCOMPARE(changes.first().at(0).toModelIndex(), index);
    QCOMPARE(changes.first().at(1).toModelIndex(), index);

    // The generator's own row holds the change.
    const TToneGen::Partial &row = m_tone->partial(4);
    // Listed in column order so that the column picks its field. The comparison goes through text
    // because value and field may differ in type, as with a double 2.5 against a float.
    const QVector<QVariant> stored{int(row.amplitude), row.frequency, row.multiplier, row.waveform};
    QCOMPARE(stored.at(column).toString(), value.toString());
}

// A refused edit has to return false, leave the new row's amplitude at 0 and send no signal.
void TestAMInfoModel::otherRolesChangeNothing()
{
    QSignalSpy changes(m_model, &QAbstractItemModel::dataChanged);
    QVERIFY(!m_model->setData(m_model->index(1, 0), 55, Qt::DisplayRole));
    QVERIFY(!m_model->setData(QModelIndex(), 55, Qt::EditRole));
    QCOMPARE(m_tone->partial(1).amplitude, qint16(0));
    QCOMPARE(changes.size(), 0);
}

KORVEL_TEST_MAIN(TestAMInfoModel)
#include "tst_aminfomodel.moc"
