/*
 * Exercises a single chord named Triad, which is rebuilt before each test row. The shared
 * catalogue is loaded once from the seed database; init then makes a chord with one voicing and
 * four links to the catalogue's contexts. Each test alters that chord and compares what its
 * methods return. The load has to come first, because the context numbers are looked up in the
 * catalogue.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"

#include <QTest>

namespace {

QList<int> midiNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes)
        numbers.append(note.noteNum);
    return numbers;
}

} // namespace

// One chord's own operations: validation, playable notes, context links and
// working contexts, over the contexts of the seed database.
class TestChord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void validate_data();
    void validate();
    void notesFromVoicings_data();
    void notesFromVoicings();
    void settingTonalityLinks();
    void defaultContexts_data();
    void defaultContexts();
    void chosenContexts();

private:
    // The returned pointer still belongs to the catalogue, so a test must not delete it.
    TChordContext *context(int number) const
    {
        return TChordCatalogue::instance()->chordContexts.findContext(number);
    }

    SeedDatabase m_seed;
    std::unique_ptr<TChord> m_chord;
};

void TestChord::initTestCase()
{
    // When a check fails in initTestCase, QTest runs none of the test functions.
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed.database()),
             qPrintable(result.fullText()));
}

void TestChord::init()
{
    seedRandom(5);
    m_chord = std::make_unique<TChord>();
    m_chord->name = QStringLiteral("Triad");
    m_chord->NOTES_MP = QStringLiteral("CEG");
    auto voicing = std::make_unique<TChordVoicing>();
    // The two parts are read as one string: < lowers the C from 60 to 48, and the > that opens the
    // upper part undoes this, so E and G sound at 64 and 67.
    voicing->NOTES_MP_B = QStringLiteral("<C");
    voicing->NOTES_MP_T = QStringLiteral(">EG");
    m_chord->voicings.append(voicing.release());
    // Contexts 1, 5 and 12 are major and 13 is minor; true marks 12 as non-standard. The tests
    // below rely on this mix.
    m_chord->links = {{context(1), false}, {context(5), false}, {context(13), false},
                      {context(12), true}};
}

void TestChord::validate_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    // An empty message stands for a valid chord, as check returns an empty string when it finds
    // nothing wrong.
    QTest::newRow("valid") << "" << "";
    QTest::newRow("no name") << "name" << "Each chord must have a name!";
    // The string is not empty in this row, so the check has to look for sounding notes, not just
    // for text.
    QTest::newRow("rests only") << "rests" << "The chord 'Triad' has no notes!";
    QTest::newRow("no voicings") << "voicings" << "The chord 'Triad' has no voicings!";
    QTest::newRow("disabled voicings") << "disabled" << "The chord Triad has no enabled voicings!";
    QTest::newRow("no links") << "links"
                              << "The chord 'Triad' must have at least one context selected!";
    // validate makes the text 3 characters longer than the limit the database reports, so the
    // count in the message holds whatever that limit is.
    QTest::newRow("long description")
        << "description"
        << "The chord 'Triad' description is too long - you have 3 characters too many.";
}

void TestChord::validate()
{
    QFETCH(QString, change);
    QFETCH(QString, message);
    // The valid row's empty change matches no branch, and the chord is checked just as init built
    // it.
    if (change == QLatin1String("name"))
        m_chord->name.clear();
    else if (change == QLatin1String("rests"))
        m_chord->NOTES_MP = QStringLiteral("RZR");
    else if (change == QLatin1String("voicings"))
        m_chord->voicings.clear();
    else if (change == QLatin1String("disabled"))
        m_chord->voicings.first()->ENABLED = false;
    else if (change == QLatin1String("links"))
        m_chord->links.clear();
    else if (change == QLatin1String("description"))
        m_chord->description =
            QString(TChord::descriptionLength(m_seed.database()) + 3, QLatin1Char('x'));
    QCOMPARE(m_chord->check(m_seed.database()), message);
}

void TestChord::notesFromVoicings_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("both parts, one string") << "<C" << ">EG" << true << QList<int>{48, 64, 67};
    // Without a < before it the upper part needs no >, and E and G still sound at 64 and 67.
    QTest::newRow("upper part alone") << "" << "EG" << true << QList<int>{64, 67};
    QTest::newRow("lower part rests") << "R" << "EG" << true << QList<int>{64, 67};
    QTest::newRow("disabled") << "<C" << ">EG" << false << QList<int>{};
}

void TestChord::notesFromVoicings()
{
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(bool, enabled);
    QFETCH(QList<int>, numbers);
    TChordVoicing *voicing = m_chord->voicings.first();
    voicing->NOTES_MP_B = lower;
    voicing->NOTES_MP_T = upper;
    voicing->ENABLED = enabled;
    const QList<TMidiPlayNote> block = m_chord->noteList(true, false, true);
    QCOMPARE(midiNumbers(block), numbers);
    // The disabled row yields no notes, and first and last may not be called on an empty list.
    // Otherwise the first note has duration 0 and the last one 1.
    if (!numbers.isEmpty()) {
        QCOMPARE(block.first().duration, 0);
        QCOMPARE(block.last().duration, 1);
    }
    // The same voicing is also asked for from the top down: 67, 64, 48 in the first row.
    QList<int> reversed = numbers;
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(midiNumbers(m_chord->noteList(true, true, false)), reversed);
    // With false as its first argument noteList reads the chord's own NOTES_MP, so 60, 64, 67 is
    // expected in each row, even where the only voicing is disabled.
    QCOMPARE(midiNumbers(m_chord->noteList(false, true, true)), QList<int>({60, 64, 67}));
}

void TestChord::settingTonalityLinks()
{
    // Set directly, so that the first setContexts call below passes the default that already
    // stands.
    m_chord->DEFAULT_CONTEXT_MAJOR = 1;
    // The same major links in another order with the same default: nothing.
    m_chord->setContexts(1, {{context(12), true}, {context(5), false}, {context(1), false}},
                              1);
    QVERIFY(!m_chord->modified);
    // The default alone changes: the same links, sorted, and the flag.
    m_chord->setContexts(1, {{context(12), true}, {context(5), false}, {context(1), false}},
                              5);
    QVERIFY(m_chord->modified);
    QCOMPARE(m_chord->DEFAULT_CONTEXT_MAJOR, 5);
    QList<int> numbers;
    for (const TChordContextLink &link : m_chord->links)
        numbers.append(link.context->CHORD_CONTEXT_NUM);
    // Standard before non-standard, then by degree and tonality.
    QCOMPARE(numbers, QList<int>({1, 13, 5, 12}));
    // The minor link to 13 was in neither list passed for tonality 1, so its survival shows that
    // setting one tonality leaves the other alone.
    QCOMPARE(m_chord->linksOfTonality(2).size(), 1);
    QCOMPARE(m_chord->defaultContextDegree(1).scaleDegree, 5);
    // This test sets no minor default, and the answer is still the plain first degree.
    QCOMPARE(m_chord->defaultContextDegree(2).scaleDegree, 1);
    QCOMPARE(m_chord->defaultContextDegree(2).accidental, 0);
    // A flag change of one link is a change too.
    m_chord->modified = false;
    m_chord->setContexts(1, {{context(12), false}, {context(5), false}, {context(1), false}},
                              5);
    // The flag was reset just before, and the context numbers and the default are the same as in
    // the last call, so only the new flag of context 12 can have set it.
    QVERIFY(m_chord->modified);
}

void TestChord::defaultContexts_data()
{
    // major and minor are the chord's defaults, held the contexts chosen beforehand, linked
    // whether the chord keeps its links, and expected the contexts after ensureContexts, in order.
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QList<int>>("expected");
    // The chord is linked to the contexts 1, 5, 13 and 12.
    QTest::newRow("major then minor") << 5 << 13 << QList<int>() << true << QList<int>({5, 13});
    QTest::newRow("major only") << 5 << 0 << QList<int>() << true << QList<int>({5});
    QTest::newRow("minor only") << 0 << 13 << QList<int>() << true << QList<int>({13});
    QTest::newRow("unlinked major") << 2 << 13 << QList<int>() << true << QList<int>({13});
    // When neither default is linked, the chord falls back to context 1, the first of its links.
    QTest::newRow("neither linked") << 2 << 14 << QList<int>() << true << QList<int>({1});
    QTest::newRow("no defaults") << 0 << 0 << QList<int>() << true << QList<int>({1});
    // Contexts already held stay in their own order, and no default is added to them.
    QTest::newRow("already chosen") << 5 << 13 << QList<int>({12, 1}) << true
                                    << QList<int>({12, 1});
    QTest::newRow("no links") << 5 << 13 << QList<int>() << false << QList<int>();
}

void TestChord::defaultContexts()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QList<int>, held);
    QFETCH(bool, linked);
    QFETCH(QList<int>, expected);
    m_chord->DEFAULT_CONTEXT_MAJOR = major;
    m_chord->DEFAULT_CONTEXT_MINOR = minor;
    for (const int number : held)
        m_chord->addContext(context(number));
    if (!linked)
        m_chord->links.clear();
    m_chord->ensureContexts();
    QList<int> numbers;
    for (const TChordContext *chosen : m_chord->contexts)
        numbers.append(chosen->CHORD_CONTEXT_NUM);
    QCOMPARE(numbers, expected);
    // randomContext gives null exactly when ensureContexts found nothing to choose from.
    QCOMPARE(m_chord->randomContext() != nullptr, !expected.isEmpty());
}

void TestChord::chosenContexts()
{
    // Held first so that the replacement can be seen: had setContexts added to the list, the count
    // below would be 4, not 3.
    m_chord->addContext(context(1));
    // False makes the list a borrower; the contexts belong to the catalogue.
    TChordContextList chosen(false);
    chosen.append(context(13));
    chosen.append(context(12));
    chosen.append(context(5));
    m_chord->setContexts(chosen);
    QCOMPARE(m_chord->contexts.count(), 3);
    for (int i = 0; i < chosen.count(); ++i)
        QCOMPARE(m_chord->contexts.at(i), chosen.at(i));
    QVERIFY(!m_chord->contexts.owns());
    // Contexts 13, 12 and 5 are minor, major and major. Each tonality is listed once, in the order
    // it first appears.
    QCOMPARE(m_chord->contextTonalities(),
             QList<TTonalityClass::Type>({TTonalityClass::tonMinor, TTonalityClass::tonMajor}));
    // Neither clearing nor the chord's end deletes the catalogue's contexts.
    m_chord->clearContexts();
    QVERIFY(m_chord->contexts.isEmpty());
    QCOMPARE(context(13)->CHORD_CONTEXT_NUM, 13);
    m_chord->setContexts(chosen);
    // Destroys the chord while it still holds contexts, so that the lookup below would meet a
    // deleted one.
    m_chord.reset();
    QCOMPARE(context(13)->CHORD_CONTEXT_NUM, 13);
}

KORVEL_TEST_GUILESS_MAIN(TestChord)
#include "tst_chord.moc"
