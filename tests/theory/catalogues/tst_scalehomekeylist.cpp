/*
 * Checks the table that says from which source scale, and from which of its degrees, a mode is
 * drawn. Loading turns scale numbers into pointers to catalogue scales, so the catalogue is loaded
 * first and the home keys are cleared before it. Both lists are shared instances, filled anew
 * before each test and emptied after it. The seed's rows are recomputed from the notes of the
 * scales, and further tests cover the order of rows, missing scales and selection by number.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/scalehomekeylist.h"
#include "theory/catalogues/scalelist.h"
#include "theory/notes/musicstring.h"

#include <QTest>

#include <algorithm>
#include <memory>

// The home keys of the scales: the seed's modes against their source
// scales, the order of the look-ups, and rows naming a scale the catalogue
// lacks.
class TestScaleHomeKeyList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void seedModesAreRotationsOfTheirSources_data();
    void seedModesAreRotationsOfTheirSources();
    void everyModeHasAHomeKey();
    void firstRowInSourceAndDegreeOrderWins();
    void rowOfAMissingScaleIsSkippedAndLogged();
    void homeKeysByNumbers();

private:
    TScaleHomeKeyList *homeKeys() const { return TScaleHomeKeyList::instance(); }
    // Loads the scale catalogue and then the home keys from the database.
    static bool loadBoth(const QSqlDatabase &database);

    // Shared by the tests and only read; the test that inserts a row opens a seed of its own.
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// Reads the stored text directly rather than through noteList, so the melodic minor gives its
// rising form without the different descent.
QList<int> midiNumbers(const TScale *scale)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, scale->NOTES_MP, true);
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes)
        numbers.append(note.noteNum);
    return numbers;
}

// One step fewer than there are numbers: seven notes and the octave give seven steps, a single
// number or none gives an empty list.
QList<int> stepsOf(const QList<int> &numbers)
{
    QList<int> steps;
    for (int i = 1; i < numbers.size(); ++i)
        steps.append(numbers.at(i) - numbers.at(i - 1));
    return steps;
}

// Compares the untranslated name, so an installed language makes no difference. 0 stands for a
// name the catalogue lacks.
int scaleNumberNamed(const QString &name)
{
    for (const TScale *scale : *TScaleList::instance()) {
        if (scale->untranslatedName == name)
            return scale->SCALE_NUM;
    }
    return 0;
}

} // namespace

bool TestScaleHomeKeyList::loadBoth(const QSqlDatabase &database)
{
    TTaskResult result;
    // The && keeps the home keys from being loaded against a catalogue that failed to load.
    return TScaleList::instance()->load(result, database)
        && TScaleHomeKeyList::instance()->load(result, database);
}

void TestScaleHomeKeyList::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestScaleHomeKeyList::init()
{
    QVERIFY(loadBoth(m_seed->database()));
}

void TestScaleHomeKeyList::cleanup()
{
    // Home keys point at scales, so they go first and none is left pointing at a scale already
    // gone.
    homeKeys()->clear();
    TScaleList::instance()->clear();
}

void TestScaleHomeKeyList::seedModesAreRotationsOfTheirSources_data()
{
    QTest::addColumn<int>("scaleNum");
    QTest::addColumn<int>("sourceNum");
    // Qt Test calls a data slot before init, when the lists are still empty; without this load
    // there would be no rows. The rows carry numbers, not pointers, because init then loads both
    // lists again.
    QVERIFY(loadBoth(m_seed->database()));
    for (const TScaleHomeKey *homeKey : *homeKeys()) {
        QTest::addRow("%s from %s", qPrintable(homeKey->scale->untranslatedName),
                      qPrintable(homeKey->sourceScale->untranslatedName))
            << homeKey->scale->SCALE_NUM << homeKey->sourceScale->SCALE_NUM;
    }
}

void TestScaleHomeKeyList::seedModesAreRotationsOfTheirSources()
{
    QFETCH(int, scaleNum);
    QFETCH(int, sourceNum);
    // Looks for the pair of scale and source, since a scale can have several home keys and
    // findHomeKey returns only the first.
    const auto found = std::find_if(homeKeys()->begin(), homeKeys()->end(),
                                    [scaleNum, sourceNum](const TScaleHomeKey *homeKey) {
                                        return homeKey->scale->SCALE_NUM == scaleNum
                                            && homeKey->sourceScale->SCALE_NUM == sourceNum;
                                    });
    QVERIFY(found != homeKeys()->end());
    const TScaleHomeKey *homeKey = *found;
    const QList<int> source = midiNumbers(homeKey->sourceScale);
    const QList<int> sourceSteps = stepsOf(source);
    // Degrees count from 1 and stop before the octave; the check also keeps the indexing below
    // within the lists.
    QVERIFY(homeKey->degree >= 1 && homeKey->degree <= sourceSteps.size());
    const int start = homeKey->degree - 1;
    // Dorian is degree 2 of the major scale: 2212221 turned by one step is 2122212, and its
    // transpose is 62 - 60 = 2.
    const QList<int> rotated = sourceSteps.mid(start) + sourceSteps.mid(0, start);
    QCOMPARE(stepsOf(midiNumbers(homeKey->scale)), rotated);
    QCOMPARE(homeKey->transpose, source.at(start) - source.first());
}

void TestScaleHomeKeyList::everyModeHasAHomeKey()
{
    const QStringList modes{"Ionian", "Dorian", "Phrygian", "Lydian", "Mixolydian", "Aeolian",
                            "Locrian", "Natural Minor", "Dorian Flat 2", "Lydian Augmented",
                            "Lydian Dominant", "Mixolydian Flat 6", "Locrian Natural 2",
                            "Altered", "Phrygian Dominant"};
    QStringList without;
    for (const QString &mode : modes) {
        const int number = scaleNumberNamed(mode);
        if (!homeKeys()->findHomeKey(number))
            without << mode;
    }
    QCOMPARE(without, QStringList());
    // These pointers are followed unchecked because the comparison above has already ended the
    // test if either look-up finds nothing.
    QCOMPARE(homeKeys()->findHomeKey(scaleNumberNamed("Dorian"))->sourceScale->untranslatedName,
             QStringLiteral("Major"));
    QCOMPARE(homeKeys()->findHomeKey(scaleNumberNamed("Altered"))->sourceScale->SCALE_NUM,
             TScale::MelodicMinorNumber);
}

void TestScaleHomeKeyList::firstRowInSourceAndDegreeOrderWins()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The altered scale also from the major scale (1), which sorts before
    // the melodic minor (3) it is drawn from in the seed.
    QCOMPARE(seed.exec(QStringLiteral("INSERT INTO C_SCALE_HOMEKEYS (SCALE_NUM, SOURCE_SCALE_NUM, "
                                      "DEGREE, TRANSPOSE) VALUES (25, 1, 7, 11)")),
             QString());
    QVERIFY(loadBoth(seed.database()));
    const TScaleHomeKey *homeKey = homeKeys()->findHomeKey(25);
    QVERIFY(homeKey);
    // The seed's row has the same degree and transpose, as 68 - 57 is 11 just like 71 - 60, so the
    // source number is what tells the two rows apart.
    QCOMPARE(homeKey->sourceScale->SCALE_NUM, 1);
    QCOMPARE(homeKey->degree, 7);
    QCOMPARE(homeKey->transpose, 11);
    QCOMPARE(homeKeys()->scaleNumbers().count(25), 2);
}

void TestScaleHomeKeyList::rowOfAMissingScaleIsSkippedAndLogged()
{
    // Counted before scales are removed: from then until the new load, the old home keys may point
    // at scales that are gone, so nothing reads them.
    const int rows = homeKeys()->count();
    // The catalogue in memory lacks the Lydian augmented (21, a mode of
    // scale 3) and the major pentatonic (12, the source of scale 13).
    TScaleList *scales = TScaleList::instance();
    for (const int number : {21, 12})
        scales->removeAt(scales->indexOf(scales->findScale(number)));
    // Announced before the load that logs them; Qt Test also fails the test if an announced
    // message never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         "Home key of scale 21 on scale 3 skipped: the scale catalogue lacks 21");
    QTest::ignoreMessage(QtWarningMsg,
                         "Home key of scale 13 on scale 12 skipped: the scale catalogue lacks 12");
    TTaskResult result;
    // A skipped row is a warning, not an error: the load still succeeds and keeps the other rows.
    QVERIFY2(homeKeys()->load(result, m_seed->database()), qPrintable(result.fullText()));
    QCOMPARE(homeKeys()->count(), rows - 2);
    QVERIFY(!homeKeys()->findHomeKey(21));
    QVERIFY(!homeKeys()->findHomeKey(13));
    for (const TScaleHomeKey *homeKey : *homeKeys())
        QVERIFY(homeKey->scale && homeKey->sourceScale);
}

void TestScaleHomeKeyList::homeKeysByNumbers()
{
    TOwnedPointerList<TScaleHomeKey> chosen;
    // Gives the list an item of its own, to show that the call drops it and turns the list into
    // one that borrows.
    chosen.append(new TScaleHomeKey);
    homeKeys()->homeKeysByNumbers(chosen, {9, 999, 6, 9});
    QVERIFY(!chosen.owns());
    // 999 is left out, the repeated 9 is kept, and the order asked for is preserved.
    QCOMPARE(chosen.count(), 3);
    QCOMPARE(chosen.at(0), homeKeys()->findHomeKey(9));
    QCOMPARE(chosen.at(1), homeKeys()->findHomeKey(6));
    QCOMPARE(chosen.at(2)->scale->SCALE_NUM, 9);
    QVERIFY(!homeKeys()->findHomeKey(999));
}

KORVEL_TEST_GUILESS_MAIN(TestScaleHomeKeyList)
#include "tst_scalehomekeylist.moc"
