/*
 * Loads the program list once from the seeded database and checks its numbers, names and order,
 * then checks that the programs offered for random drawing resolve to the expected names in it. Qt
 * Test calls initTestCase before the other slots and skips them if it fails, so they can rely on
 * the filled list. Tests that need special contents or a failing load build a list of their own
 * and leave the shared one alone.
 */
#include "core/base/taskresult.h"
#include "support/firebirdtestdatabase.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/gminstruments.h"
#include "theory/catalogues/midiinstrument.h"

#include <QTest>

// The General MIDI program list read from the seed, and the programs a
// drill draws at random named as General MIDI names them.
class TestMidiInstrument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsTheHundredAndTwentyEightPrograms();
    void randomProgramsCarryTheirGeneralMidiNames_data();
    void randomProgramsCarryTheirGeneralMidiNames();
    void choicesAndRandomNumberComeFromTheList();
    void failedLoadLeavesTheListEmpty();
    void validation_data();
    void validation();

private:
    // Filled in initTestCase and only read afterwards. A test that changed it would affect the
    // tests that run later.
    TMidiInstrumentList m_programs;
};

void TestMidiInstrument::initTestCase()
{
    // The database object ends with this function while the list lives on, so the loaded entries
    // must stand without it.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(loadMidiInstruments(m_programs, result, seed.database()), qPrintable(result.fullText()));
}

void TestMidiInstrument::holdsTheHundredAndTwentyEightPrograms()
{
    QCOMPARE(m_programs.count(), 128);
    // Programs are numbered from 1 here, not from 0 as in a MIDI program change message. With the
    // count of 128, finding each number also shows that none occurs twice.
    for (int number = 1; number <= 128; ++number)
        QVERIFY2(findMidiInstrument(m_programs, number), qPrintable(QString::number(number)));
    // The numbers just outside both ends, 0 and 129, must be missing: null from one lookup, -1
    // from the other.
    QVERIFY(!findMidiInstrument(m_programs, 0));
    QCOMPARE(midiInstrumentIndex(m_programs, 129), -1);
    QCOMPARE(findMidiInstrument(m_programs, 1)->name, QStringLiteral("Acoustic Grand Piano"));
    QCOMPARE(findMidiInstrument(m_programs, 49)->name, QStringLiteral("String Ensemble 1"));
    QCOMPARE(findMidiInstrument(m_programs, 128)->name, QStringLiteral("Gunshot"));
    // Starts at 1 because each entry is compared with the one before it. Equal names are allowed,
    // and case is ignored as a plain comparison would put capitals first.
    for (int i = 1; i < m_programs.count(); ++i) {
        QVERIFY(m_programs.at(i - 1)->name.compare(m_programs.at(i)->name, Qt::CaseInsensitive)
                <= 0);
    }
}

void TestMidiInstrument::randomProgramsCarryTheirGeneralMidiNames_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<QString>("name");
    // The order matters as well as the pairs: the loop below compares position by position with
    // gmInstrumentPrograms().
    const QList<QPair<int, const char *>> programs{
        {1, "Acoustic Grand Piano"}, {2, "Bright Acoustic Piano"}, {3, "Electric Grand Piano"},
        {5, "Electric Piano 1"}, {6, "Electric Piano 2"}, {7, "Harpsichord"}, {8, "Clavinet"},
        {12, "Vibraphone"}, {22, "Accordion"}, {23, "Harmonica"},
        {25, "Acoustic Guitar (nylon)"}, {26, "Acoustic Guitar (steel)"},
        {27, "Electric Guitar (jazz)"}, {28, "Electric Guitar (clean)"}, {41, "Violin"},
        {42, "Viola"}, {43, "Cello"}, {44, "Contrabass"}, {57, "Trumpet"}, {58, "Trombone"},
        {59, "Tuba"}, {60, "Muted Trumpet"}, {61, "French Horn"}, {65, "Soprano Sax"},
        {66, "Alto Sax"}, {67, "Tenor Sax"}, {68, "Baritone Sax"}, {69, "Oboe"},
        {70, "English Horn"}, {71, "Bassoon"}, {72, "Clarinet"}, {73, "Piccolo"}, {74, "Flute"},
        {75, "Recorder"}, {76, "Pan Flute"}};
    // Comes before the loop because a failed comparison returns from the function, which keeps
    // at(i) from running past the end of a shorter list.
    QCOMPARE(gmInstrumentPrograms().count(), programs.count());
    for (int i = 0; i < programs.count(); ++i) {
        QCOMPARE(gmInstrumentPrograms().at(i), programs.at(i).first);
        QTest::newRow(programs.at(i).second) << programs.at(i).first << programs.at(i).second;
    }
}

void TestMidiInstrument::randomProgramsCarryTheirGeneralMidiNames()
{
    QFETCH(int, program);
    QFETCH(QString, name);
    const TMidiInstrument *instrument = findMidiInstrument(m_programs, program);
    // Returns on a null pointer, so the next line can read the name.
    QVERIFY(instrument);
    QCOMPARE(instrument->name, name);
}

void TestMidiInstrument::choicesAndRandomNumberComeFromTheList()
{
    TMidiInstrumentList programs;
    // The larger number goes in first, so a list sorted by number would show up as 41, 74 in the
    // check of the choices.
    for (const int number : {74, 41}) {
        auto *instrument = new TMidiInstrument;
        instrument->MIDI_NUMBER = number;
        instrument->name = QString::number(number);
        programs.append(instrument);
    }
    QCOMPARE(midiInstrumentChoices(programs).numbers(), QList<int>({74, 41}));
    // One draw could hit a valid number by luck, so fifty are made. This shows that no foreign
    // number turns up, not that both numbers do.
    for (int i = 0; i < 50; ++i)
        QVERIFY(QList<int>({74, 41}).contains(getRadomInstrumentNum(programs)));
}

void TestMidiInstrument::failedLoadLeavesTheListEmpty()
{
    FirebirdTestDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    TMidiInstrumentList programs;
    // A blank entry is enough: it only has to be gone after the failed load.
    programs.append(new TMidiInstrument);
    TTaskResult result;
    QVERIFY(!loadMidiInstruments(programs, result, empty.database()));
    QVERIFY(!result.isOk());
    QVERIFY(programs.isEmpty());
}

void TestMidiInstrument::validation_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // As the expected message, an empty string stands for a valid instrument.
    QTest::newRow("complete") << 41 << "Violin" << QString();
    QTest::newRow("no number") << 0 << "Violin" << "Each midi instrument must have a number!";
    // Two spaces are not a name; the check has to look past white space.
    QTest::newRow("blank name") << 41 << "  " << "Each midi instrument must have a name!";
}

void TestMidiInstrument::validation()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QString, message);
    TMidiInstrument instrument;
    instrument.MIDI_NUMBER = number;
    instrument.name = name;
    QCOMPARE(validateMidiInstrument(instrument), message);
}

KORVEL_TEST_GUILESS_MAIN(TestMidiInstrument)
#include "tst_midiinstrument.moc"
