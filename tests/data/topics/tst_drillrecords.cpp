/*
 * Exercises the drill's value records through their static meta-objects, so a property is found by
 * its name at run time, as a presenter finds it. The data functions do much of the work: they
 * build records, read or write properties and store the outcome as a QVariant, which the matching
 * test function then compares. The registration in initTestCase has to come first, because the
 * name lookups depend on it, and Qt Test runs that slot before the data functions. The last two
 * tests turn to the assessor, a QObject, and use the ordinary property calls.
 */
#include "core/base/taskresult.h"
#include "data/topics/drillchoices.h"
#include "data/topics/drilldummyassessor.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drillincorrectnotification.h"
#include "data/topics/drillnullfeedback.h"
#include "data/topics/drillquestion.h"
#include "data/topics/drilluseranswer.h"
#include "support/testregistry.h"

#include <QSequentialIterable>
#include <QTest>

// The exchange records of a drill, read and written by property name as a
// presenter would, and the assessor that marks nothing.
class TestDrillRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void mayRetry_data();
    void mayRetry();
    void defaults_data();
    void defaults();
    void choicesEquality_data();
    void choicesEquality();
    void namesAreRegistered_data();
    void namesAreRegistered();
    void tapListsReadAsSequences();
    void assessorSharesPointers();
    void dummyAssessorFails();
};

namespace {

// Reads from the static meta-object of the record type, so the record needs no QObject base. A
// name the type does not declare gives an invalid QVariant.
template <class Record>
QVariant readProperty(const Record &record, const char *name)
{
    const QMetaObject &meta = Record::staticMetaObject;
    const int index = meta.indexOfProperty(name);
    return index < 0 ? QVariant() : meta.property(index).readOnGadget(&record);
}

// Returns true only if the property exists and takes the value. An unknown name stops at the index
// test, and a property without a setter refuses the write, so both give false.
template <class Record>
bool writeProperty(Record &record, const char *name, const QVariant &value)
{
    const QMetaObject &meta = Record::staticMetaObject;
    const int index = meta.indexOfProperty(name);
    return index >= 0 && meta.property(index).writeOnGadget(&record, value);
}

// mayRetry of a record after trying to write the opposite value.
template <class Record>
QVariantList retryOf(bool correct)
{
    Record record;
    // The result is dropped on purpose here: a record that cannot take this property simply keeps
    // the state it was built with.
    writeProperty(record, "correct", correct);
    // The opposite of the current value is written so that a write that got through would show in
    // the second read. For a record that starts at true, a read-only property leaves {true,
    // false}, while a writable one would give {false, true}.
    const bool written = writeProperty(record, "mayRetry", !readProperty(record, "mayRetry").toBool());
    return {readProperty(record, "mayRetry"), written};
}

} // namespace

void TestDrillRecords::initTestCase()
{
    // The slot runs once before the first data function, so the string lookups in
    // namesAreRegistered find the types whatever test is picked on the command line.
    TDrill::registerMetaTypes();
}

void TestDrillRecords::mayRetry_data()
{
    QTest::addColumn<QVariantList>("state"); // mayRetry, written
    QTest::addColumn<bool>("mayRetry");

    // Both incorrect notification rows expect true, so mayRetry there does not depend on the value
    // of correct. The feedback rows show the same for false.
    QTest::newRow("incorrect notification") << retryOf<TDrill::IncorrectNotification>(false) << true;
    QTest::newRow("incorrect notification, correct")
        << retryOf<TDrill::IncorrectNotification>(true) << true;
    QTest::newRow("null feedback") << retryOf<TDrill::NullFeedback>(false) << false;
    QTest::newRow("feedback") << retryOf<TDrill::Feedback>(false) << false;
    QTest::newRow("feedback, correct") << retryOf<TDrill::Feedback>(true) << false;
}

void TestDrillRecords::mayRetry()
{
    QFETCH(QVariantList, state);
    QFETCH(bool, mayRetry);
    // The second element is the outcome of the write and is expected to be false in every row:
    // mayRetry can be read but not set.
    QCOMPARE(state, QVariantList({mayRetry, false}));
}

void TestDrillRecords::defaults_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    // The records need to live only while the rows are built, as each QVariant holds the value
    // that was read.
    const TDrill::UserAnswer answer;
    const TDrill::Question question;
    const TDrill::Feedback feedback;
    // The lowest int is written as a subtraction because 2147483648 does not fit an int. Its
    // negation would have a wider type, and the QVariant would no longer hold an int.
    QTest::newRow("answer value") << readProperty(answer, "value") << QVariant(-2147483647 - 1);
    QTest::newRow("answer choice") << readProperty(answer, "choice") << QVariant(-1);
    QTest::newRow("answer choice2") << readProperty(answer, "choice2") << QVariant(-1);
    QTest::newRow("question beat type") << readProperty(question, "timeSigBeatType") << QVariant(4);
    QTest::newRow("question submit") << readProperty(question, "submitLabel") << QVariant("Submit");
    QTest::newRow("question replay") << readProperty(question, "replayLabel") << QVariant("Replay");
    QTest::newRow("feedback continue") << readProperty(feedback, "continueLabel")
                                       << QVariant("Continue");
}

void TestDrillRecords::defaults()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    QCOMPARE(value, expected);
}

// Each row changes one property, and its value must differ from what the first record holds, or
// the inequality check would fail. The list row works against {"A", "B"}, the others against the
// defaults.
void TestDrillRecords::choicesEquality_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("list") << QByteArray("list") << QVariant(QStringList{"A", "C"});
    // fromValue keeps the enum's own type in the variant instead of turning it into a plain int.
    QTest::newRow("fill") << QByteArray("fill")
                          << QVariant::fromValue(TDrill::Choices::AcrossThenDown);
    QTest::newRow("fixed") << QByteArray("fixed") << QVariant(1);
    QTest::newRow("word wrap") << QByteArray("wordWrap") << QVariant(true);
    QTest::newRow("title") << QByteArray("title") << QVariant("Chords");
}

void TestDrillRecords::choicesEquality()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    TDrill::Choices first;
    first.list = QStringList{"A", "B"};
    TDrill::Choices second = first;
    QVERIFY(first == second);
    // The write is verified on its own, so a misspelt property name fails here and is not mistaken
    // for a fault in the comparison.
    QVERIFY(writeProperty(second, property.constData(), value));
    // Both operators are called because they are separate functions, and one could leave out a
    // field that the other compares.
    QVERIFY(first != second);
    QVERIFY(!(first == second));
}

// Pairs a type's written name with the id the compiler-side lookup gives. The names are fully
// qualified, since the lookup goes by the exact string.
void TestDrillRecords::namesAreRegistered_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("type");

    QTest::newRow("choices") << QByteArray("TDrill::Choices") << qMetaTypeId<TDrill::Choices>();
    QTest::newRow("shared choices") << QByteArray("QSharedPointer<TDrill::Choices>")
                                    << qMetaTypeId<QSharedPointer<TDrill::Choices>>();
    QTest::newRow("fill method") << QByteArray("TDrill::Choices::GridFillMethod")
                                 << qMetaTypeId<TDrill::Choices::GridFillMethod>();
    QTest::newRow("question") << QByteArray("TDrill::Question") << qMetaTypeId<TDrill::Question>();
    QTest::newRow("answer") << QByteArray("TDrill::UserAnswer")
                            << qMetaTypeId<TDrill::UserAnswer>();
    QTest::newRow("feedback") << QByteArray("TDrill::Feedback") << qMetaTypeId<TDrill::Feedback>();
}

void TestDrillRecords::namesAreRegistered()
{
    QFETCH(QByteArray, name);
    QFETCH(int, type);
    // QMetaType::type gives 0 for a name it does not know, so a name that is not registered fails
    // here, as does one registered for another type.
    QCOMPARE(QMetaType::type(name.constData()), type);
}

void TestDrillRecords::tapListsReadAsSequences()
{
    TDrill::Feedback feedback;
    TTapItem tap;
    tap.time = 256;
    // The same tap goes in twice, so that this list has a size of its own, 2 against 1 for the
    // other two.
    feedback.tappingResults = {tap, tap};
    feedback.tappingCounts = {TTapCount()};
    TDrill::UserAnswer answer;
    answer.tapping = {tap};

    const QVariantList lists{readProperty(feedback, "tappingResults"),
                             readProperty(feedback, "tappingCounts"),
                             readProperty(answer, "tapping")};
    const QList<QByteArray> names{"QList<TTapItem>", "QList<TTapCount>", "QList<TTapItem>"};
    const QList<int> sizes{2, 1, 1};
    for (int i = 0; i < lists.size(); ++i) {
        const QVariant &list = lists.at(i);
        QCOMPARE(QByteArray(list.typeName()), names.at(i));
        // The conversion to a variant list is what lets code that knows nothing of the element
        // type walk the list. The iterable below relies on it.
        QVERIFY(list.canConvert<QVariantList>());
        QCOMPARE(list.value<QSequentialIterable>().size(), sizes.at(i));
    }
}

void TestDrillRecords::assessorSharesPointers()
{
    TDrillDummyAssessor assessor;
    QVERIFY(!assessor.parent());
    const auto choices = QSharedPointer<TDrill::Choices>::create();
    // setProperty returns true only for a declared property that took the value. With an
    // undeclared name it would add a dynamic property and return false.
    QVERIFY(assessor.setProperty("choices", QVariant::fromValue(choices)));
    // The raw addresses are compared, which shows that the assessor holds the very object passed
    // in and not a copy of its choices.
    QCOMPARE(assessor.choices.data(), choices.data());
    QVERIFY(assessor.setProperty("values", QVariant::fromValue(QVector<int>{60, 64})));
    QCOMPARE(assessor.values, QVector<int>({60, 64}));
    QCOMPARE(assessor.property("taskEntryNum"), QVariant(-1));
    QCOMPARE(assessor.property("giveFeedback"), QVariant(true));
}

void TestDrillRecords::dummyAssessorFails()
{
    TDrillDummyAssessor assessor;
    TDrill::Feedback feedback;
    TTaskResult result;
    QVERIFY(!assessor.assess(TDrill::UserAnswer(), feedback, result));
    // The enumerator is cast because QCOMPARE wants both sides to have the same type.
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), QStringLiteral("Assessment not implemented"));
    QVERIFY(result.detail().isEmpty());
}

KORVEL_TEST_GUILESS_MAIN(TestDrillRecords)
#include "tst_drillrecords.moc"
