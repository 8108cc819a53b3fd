/*
 * Drives the set-up and validation code of library drill questions with in-memory questions and
 * notations, and compares the returned messages and the resulting state. init() builds a drill,
 * its TGenericDrillInfo and one question, and installs a counting store as the global content
 * store; cleanup() takes all this down in an order that keeps borrowed pointers valid. The choice
 * tests call prepareChoices() repeatedly and read from the store's counts whether media were
 * reused or fetched again. The notation and tapping tests fill the info's scores directly, then
 * call the check or set-up method and compare its message with a table row, where an empty string
 * means success.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilestore.h"
#include "data/content/contentquestion.h"
#include "data/content/questionchoice.h"
#include "data/topics/drill.h"
#include "drill/kit/drilltapping.h"
#include "drill/kit/genericdrillinfo.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "support/notationscores.h"
#include "support/samplecontentlibrary.h"
#include "support/testregistry.h"
#include "theory/catalogues/mididrum.h"
#include "theory/notes/midiplaypart.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <memory>

// The data tables carry voice counts, symbol counts and extract numbers as QList<int> columns,
// which QTest passes through the meta-type system.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Shared by init() and catalogueReadAgain(), so that the re-read question has the same number as
// the first one and differs only in being another object.
const int questionNum = 1000060;
// One bar of four quarter notes. The tap count expected in tappingDuringPlayback() depends on it.
const QString quarters = QStringLiteral("L4 CDEF");
// Ending of the assessment messages that report a mismatch with the question notation. The
// question-notation messages and the unhandled symbol type message come without it.
const QString notWorking = QStringLiteral("\n\nThe question will not work correctly with these "
                                          "settings.");

// A store over a fixed set of items that counts the fetches of each.
class CountingStore : public TContentFileStore
{
public:
    CountingStore() : TContentFileStore(nullptr) {}

    // Counts the attempt before looking the item up, so a failed fetch is counted too. On failure
    // data is left untouched and only the return value tells.
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &) override
    {
        // operator[] inserts a zero for a UUID not seen before, so the first attempt gives 1.
        ++fetches[uuid];
        if (!items.contains(uuid))
            return false;
        data = items.value(uuid);
        return true;
    }
    bool store(QUuid &, QIODevice *, const QString &, TTaskResult &) override { return false; }
    bool evict(const QUuid &) override { return true; }
    void clearCaches() override {}

    // Sums attempts over all UUIDs, failed ones included: counts of 1, 2 and 1 give 4.
    int total() const
    {
        int n = 0;
        for (int count : fetches)
            n += count;
        return n;
    }

    // What the store can deliver. A test makes a fetch fail by taking an entry out and lets it
    // succeed again by putting it back.
    QHash<QUuid, QByteArray> items;
    // Read with value() in the tests, which gives 0 for a UUID nobody asked for without adding an
    // entry.
    QHash<QUuid, int> fetches;
};

// One media file per choice, of the kind and with the choice's link of
// the usage; the file's bytes are in the store.
struct ChoiceMedia
{
    // In choice order, so choice c is at index c - 1. The struct only borrows the pointers; the
    // files come from the test's SampleContentLibrary.
    QList<TContentFile *> files;
};

// A one-bar notation document of c quarter notes.
QByteArray notationDocument(int c)
{
    // The note count makes the documents differ from choice to choice: c = 3 gives "L4 CCC".
    TNotationScore score;
    fillScore(score, {{QStringLiteral("L4 ") + QString(c, QLatin1Char('C'))}});
    return TNotationDocument::toBlob(score);
}

// The choices must have been set before this is called, since the loop runs over the question's
// present choices; with none it adds nothing. Choice 2 gets file 702 with extract 7002, linked to
// the question under the given usage and choice number 2.
void addChoiceMedia(TContentQuestion &question, SampleContentLibrary &library,
                    CountingStore &store, int kind, int usage, ChoiceMedia &media)
{
    for (int c = 1; c <= question.choices.count(); ++c) {
        TContentFile *file = library.addFile(700 + c, kind, QStringLiteral("Choice %1").arg(c),
                                             7000 + c);
        // A UUID of its own for each file keeps the store's items and fetch counts separate per
        // choice.
        file->UUID = QUuid::createUuid();
        // Notation needs a real document because it is read into a score. For the other kinds
        // distinct bytes are enough, as the tests only compare them or the extract pointer.
        store.items.insert(file->UUID, kind == TContentFile::KindNotation
                                           ? notationDocument(c)
                                           : QByteArray("medium of choice ") + QByteArray::number(c));
        question.setExtract(usage, 7000 + c, c, QString());
        media.files << file;
    }
}

// Bars of quarters in one part per entry: the entry is the part's
// editable voice count, -1 for a part not marked.
void fillMarkedParts(TNotationScore &score, int bars, const QList<int> &parts)
{
    // Builds the same music for all parts, so that only the marking differs between them. An empty
    // list of parts leaves nothing to mark.
    QList<QStringList> music;
    for (int p = 0; p < parts.count(); ++p) {
        QStringList line;
        for (int b = 0; b < bars; ++b)
            line << quarters;
        music << line;
    }
    fillScore(score, music);
    // Marking follows fillScore(), which lays down the parts reached here. The list {-1, 3} leaves
    // part 0 unmarked with 0 voices and makes part 1 editable with 3; an entry of 0 gives a part
    // that is editable but has no voices in use.
    for (int p = 0; p < parts.count(); ++p) {
        score.part(p)->editable = parts.at(p) >= 0;
        score.part(p)->usedVoices = qMax(0, parts.at(p));
    }
}

// Puts one symbol in each bar from the first on and stops at the last bar, so a count above the
// bar count is cut down to it. A score without bars gets none.
void addChordSymbols(TNotationScore &score, int count, bool jazz)
{
    for (int i = 0; i < count && i < score.barCount(); ++i) {
        auto *chord = new TNotationBarChord;
        chord->isJazz = jazz;
        // The same number for all symbols: the tables vary only how many there are and of which
        // type.
        chord->chordNumber = 1;
        // The symbol is handed to the score and no pointer to it is kept here.
        score.addBarChord(i, chord);
    }
}

} // namespace

// The type-specific set-up of library questions: the choice items with
// their media, fetched once while the same question comes again; the
// tapping set-up; the checks of a notation question's notations.
class TestGenericDrillInfoChoices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void choiceMedia_data();
    void choiceMedia();
    void missingMediaFetchedAgain();
    void catalogueReadAgain();
    void choiceOrder_data();
    void choiceOrder();
    void choiceErrors();
    void choiceNotationErrors();
    void checkTexts_data();
    void checkTexts();
    void tappingAssessmentChecks_data();
    void tappingAssessmentChecks();
    void editorChecksWithoutExtracts();
    void tappingSetUpErrors_data();
    void tappingSetUpErrors();
    void tappingDuringPlayback();

private:
    std::unique_ptr<TDrill> m_drill;
    // Made anew in init() on top of m_drill. cleanup() touches it only while the drill still
    // exists.
    TGenericDrillInfo *m_info = nullptr;
    // Owned here, while m_info->question is a plain pointer to it. Whoever replaces the question
    // has to update both.
    std::unique_ptr<TContentQuestion> m_question;
    // One store serves all tests of the object, so init() empties it to make the counts start from
    // zero for every data row.
    CountingStore m_store;
    // The engine's tapping state when it has none of its own.
    std::unique_ptr<TDrillTapping> m_tapping;
};

// QTest runs this before each test function and each of its data rows, so no row sees the state of
// another.
void TestGenericDrillInfoChoices::init()
{
    m_drill = std::make_unique<TDrill>(nullptr, nullptr);
    m_info = new TGenericDrillInfo(m_drill.get());
    m_question = std::make_unique<TContentQuestion>(questionNum);
    // With the stored order kept, displayedItems.at(c) belongs to choices.at(c), which the media
    // tests rely on. choiceOrder() sets the flag per row.
    m_question->CHOICE_POSITION_RANDOM = false;
    m_info->question = m_question.get();
    // Equal to the question's number from the start, so even the first prepareChoices() of a test
    // meets a matching number, with no items made yet.
    m_info->choiceItemsQuestionNum = questionNum;
    // A tapping state is lent only if the info has none. That m_tapping is set then tells
    // cleanup() that the pointer has to be taken back.
    if (!m_info->tapping) {
        m_tapping = std::make_unique<TDrillTapping>();
        m_info->tapping = m_tapping.get();
    }
    m_store.items.clear();
    m_store.fetches.clear();
    // The store is a global pointer, so it must be withdrawn in cleanup() and must hold no items
    // of an earlier row.
    setContentFileStore(&m_store);
    // A fixed seed makes anything drawn at random repeatable from run to run.
    seedRandom(1);
}

void TestGenericDrillInfoChoices::cleanup()
{
    // Takes back only a lent tapping state, before the drill is destroyed; one that the info
    // already had is left in place.
    if (m_tapping)
        m_info->tapping = nullptr;
    // The drill goes first, because the info made on it holds plain pointers to the tapping state
    // and the question, which are released after it.
    m_drill.reset();
    m_tapping.reset();
    m_question.reset();
    setContentFileStore(nullptr);
    // The drum list is global. Without this the drum added by tappingDuringPlayback() would stay
    // for later tests.
    midiDrums().clear();
}

void TestGenericDrillInfoChoices::choiceMedia_data()
{
    QTest::addColumn<int>("choiceKind");
    QTest::addColumn<int>("fileKind");
    QTest::addColumn<int>("usage");

    // The choices do have audio files linked here, but the question's extract type is 0, so the
    // items must come out without any medium.
    QTest::newRow("text only") << 0 << int(TContentFile::KindAudio) << 1;
    QTest::newRow("audio") << 1 << int(TContentFile::KindAudio) << 1;
    QTest::newRow("image") << 2 << int(TContentFile::KindImage) << 2;
    QTest::newRow("notation") << 3 << int(TContentFile::KindNotation) << 3;
    QTest::newRow("MIDI") << 4 << int(TContentFile::KindMidi) << 4;
}

// Each media kind fills its part of the items; generating the same
// question again fetches nothing.
void TestGenericDrillInfoChoices::choiceMedia()
{
    QFETCH(int, choiceKind);
    QFETCH(int, fileKind);
    QFETCH(int, usage);
    SampleContentLibrary library;
    // Decides which medium prepareChoices() puts in the items; the links made below are there in
    // either case.
    m_question->CHOICE_EXTRACT_TYPE = choiceKind;
    for (int c = 1; c <= 3; ++c)
        m_question->setChoice(c, QStringLiteral("Answer %1").arg(c), c == 2);
    ChoiceMedia media;
    addChoiceMedia(*m_question, library, m_store, fileKind, usage, media);

    QCOMPARE(m_info->prepareChoices(), QString());
    // Remembered rather than fixed, since the number is asserted exactly only for images. The
    // second prepareChoices() is measured against it.
    const int fetched = m_store.total();
    QCOMPARE(m_info->displayedItems.count(), 3);
    for (int c = 0; c < 3; ++c) {
        const TGenericChoiceItem *item = m_info->displayedItems.at(c);
        QCOMPARE(item->choice, m_question->choices.at(c));
        QCOMPARE(item->displayText, QStringLiteral("Answer %1").arg(c + 1));
        // Audio and MIDI choices carry the extract to be played, whereas an image is held as bytes
        // and a notation as a score.
        const bool played = choiceKind == 1 || choiceKind == 4;
        QCOMPARE(item->extractToPlay, played ? media.files.at(c)->defaultExtract() : nullptr);
        // For the other kinds the bytes must stay empty, so that no item carries a second medium.
        QCOMPARE(item->imageBytes,
                 choiceKind == 2 ? m_store.items.value(media.files.at(c)->UUID) : QByteArray());
        QCOMPARE(item->score != nullptr, choiceKind == 3);
    }
    // Choice 2 is the only correct one, which in stored order is index 1.
    QCOMPARE(m_info->firstCorrectItem, m_info->displayedItems.at(1));
    // One fetch per choice is the upper limit for any kind. Images need exactly that, because
    // their bytes must already be in the items.
    QVERIFY(fetched <= 3);
    if (choiceKind == 2)
        QCOMPARE(fetched, 3);
    // Among the choice kinds only notation turns the tempo control on.
    QCOMPARE(m_info->tempoControl, choiceKind == 3);

    // The address is kept to show that the second call leaves the existing item in place instead
    // of making an equal new one.
    const TGenericChoiceItem *first = m_info->displayedItems.at(0);
    QCOMPARE(m_info->prepareChoices(), QString());
    QCOMPARE(m_store.total(), fetched);
    QCOMPARE(m_info->displayedItems.at(0), first);
}

// A failed fetch stops the table half filled; the next generation of the
// same question fetches only the media still missing.
void TestGenericDrillInfoChoices::missingMediaFetchedAgain()
{
    SampleContentLibrary library;
    m_question->CHOICE_EXTRACT_TYPE = 2;
    for (int c = 1; c <= 3; ++c)
        m_question->setChoice(c, QStringLiteral("Chart %1").arg(c), c == 3);
    ChoiceMedia media;
    addChoiceMedia(*m_question, library, m_store, TContentFile::KindImage, 2, media);
    // The middle choice is the one to fail, which allows the choice before it and the one after it
    // to be told apart.
    const QUuid second = media.files.at(1)->UUID;
    // take() removes the bytes from the store and returns them, so they can be restored for the
    // second attempt.
    const QByteArray secondBytes = m_store.items.take(second);

    const QString error = m_info->prepareChoices();
    // The message names the medium by its UUID.
    QVERIFY(error.contains(second.toString()));
    // Counts of 1, 1 and 0: the first was fetched, the second was tried and failed, and the third
    // was not reached.
    QCOMPARE(m_store.fetches.value(media.files.at(0)->UUID), 1);
    QCOMPARE(m_store.fetches.value(second), 1);
    QCOMPARE(m_store.fetches.value(media.files.at(2)->UUID), 0);

    m_store.items.insert(second, secondBytes);
    QCOMPARE(m_info->prepareChoices(), QString());
    // The first stays at 1 because its bytes were kept, the second rises to 2 with the failed
    // attempt included, and the third is fetched for the first time.
    QCOMPARE(m_store.fetches.value(media.files.at(0)->UUID), 1);
    QCOMPARE(m_store.fetches.value(second), 2);
    QCOMPARE(m_store.fetches.value(media.files.at(2)->UUID), 1);
    QCOMPARE(m_info->displayedItems.at(1)->imageBytes, secondBytes);

    // With the table complete a further call fetches nothing: 1 + 2 + 1 remains 4.
    QCOMPARE(m_info->prepareChoices(), QString());
    QCOMPARE(m_store.total(), 4);
}

// The catalogue read again holds new records of the same question: the
// items are made afresh, never left pointing at the old choices.
void TestGenericDrillInfoChoices::catalogueReadAgain()
{
    SampleContentLibrary library;
    m_question->CHOICE_EXTRACT_TYPE = 2;
    for (int c = 1; c <= 2; ++c)
        m_question->setChoice(c, QStringLiteral("Chart %1").arg(c), c == 1);
    ChoiceMedia media;
    addChoiceMedia(*m_question, library, m_store, TContentFile::KindImage, 2, media);
    QCOMPARE(m_info->prepareChoices(), QString());
    QCOMPARE(m_store.total(), 2);

    // Same number, texts and extract links, but new choice objects. A matching question number
    // alone is therefore not enough reason to keep the items.
    auto reread = std::make_unique<TContentQuestion>(questionNum);
    reread->CHOICE_EXTRACT_TYPE = 2;
    reread->CHOICE_POSITION_RANDOM = false;
    for (int c = 1; c <= 2; ++c) {
        reread->setChoice(c, QStringLiteral("Chart %1").arg(c), c == 1);
        reread->setExtract(2, 7000 + c, c, QString());
    }
    // The info gets the new address before the assignment below destroys the old question. Moving
    // the unique_ptr does not move the object, so the address stays valid.
    m_info->question = reread.get();
    m_question = std::move(reread);
    QCOMPARE(m_info->prepareChoices(), QString());
    // Two fetches from the first round and two from the second: the media are read again together
    // with the items.
    QCOMPARE(m_store.total(), 4);
    QCOMPARE(m_info->displayedItems.at(0)->choice, m_question->choices.at(0));
    QCOMPARE(m_info->firstCorrectItem->displayText, QStringLiteral("Chart 1"));
}

void TestGenericDrillInfoChoices::choiceOrder_data()
{
    QTest::addColumn<bool>("random");
    QTest::addColumn<quint32>("seed");

    // Written as 1u because the value streamed into a QTest column must have exactly the column's
    // type, here quint32.
    QTest::newRow("stored order") << false << 1u;
    for (quint32 seed = 1; seed <= 4; ++seed)
        QTest::addRow("shuffled, seed %u", seed) << true << seed;
}

// The first correct item is the first correct one in display order.
void TestGenericDrillInfoChoices::choiceOrder()
{
    QFETCH(bool, random);
    QFETCH(quint32, seed);
    // Replaces the seed set by init(), so the row's own seed governs the shuffle.
    seedRandom(seed);
    m_question->CHOICE_POSITION_RANDOM = random;
    // Two correct choices make the first correct item depend on the order. If 4 is shown before 2,
    // the item of choice 4 is expected.
    for (int c = 1; c <= 5; ++c)
        m_question->setChoice(c, QStringLiteral("Answer %1").arg(c), c == 2 || c == 4);

    QCOMPARE(m_info->prepareChoices(), QString());
    QList<int> shown;
    const TGenericChoiceItem *firstCorrect = nullptr;
    // qAsConst keeps the range loop from detaching the shared list.
    for (const TGenericChoiceItem *item : qAsConst(m_info->displayedItems)) {
        shown << item->choice->CHOICE_SEQ_NUM;
        if (!firstCorrect && item->choice->IS_CORRECT_ANSWER)
            firstCorrect = item;
    }
    // Sorting a copy shows that the shuffle neither loses nor doubles a choice, whatever order it
    // produced.
    QList<int> sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, QList<int>({1, 2, 3, 4, 5}));
    if (!random)
        QCOMPARE(shown, sorted);
    QCOMPARE(m_info->firstCorrectItem, firstCorrect);
}

void TestGenericDrillInfoChoices::choiceErrors()
{
    SampleContentLibrary library;
    m_question->CHOICE_EXTRACT_TYPE = 2;
    m_question->setChoice(1, QStringLiteral("Only"), true);
    ChoiceMedia media;
    addChoiceMedia(*m_question, library, m_store, TContentFile::KindImage, 2, media);
    // The only choice has a loadable image, yet the count of choices is checked before any medium
    // is fetched, hence the total of 0.
    QCOMPARE(m_info->prepareChoices(), QStringLiteral("Less than 2 choices available."));
    QCOMPARE(m_store.total(), 0);

    // Without media the second choice needs no image link, so the call gets as far as looking for
    // a correct answer.
    m_question->CHOICE_EXTRACT_TYPE = 0;
    // Setting choice 1 again turns the formerly correct choice into a wrong one.
    m_question->setChoice(1, QStringLiteral("One"), false);
    m_question->setChoice(2, QStringLiteral("Two"), false);
    QCOMPARE(m_info->prepareChoices(),
             QStringLiteral("No answer is marked as correct, or the correct answer's extract "
                            "cannot be loaded."));
    QVERIFY(!m_info->firstCorrectItem);
}

void TestGenericDrillInfoChoices::choiceNotationErrors()
{
    // Left empty, so any extract number that is looked up is unknown.
    SampleContentLibrary library;
    m_question->setChoice(1, QStringLiteral("One"), true);
    TQuestionChoice *choice = m_question->choices.at(0);
    TNotationScore score;
    QString error;
    // A missing link is reported differently by usage: 12 counts as not required, whereas 3 below
    // counts as an extract not found. The same error string serves all three calls, so each must
    // replace the previous text.
    loadChoiceNotation(error, m_info, &score, 12, choice);
    QCOMPARE(error, QStringLiteral("loadChoiceNotation: usage 12 not required"));
    loadChoiceNotation(error, m_info, &score, 3, choice);
    QCOMPARE(error, QStringLiteral("loadChoiceNotation: usage 3 extract not found"));
    // A link to an extract the catalogue does not hold.
    m_question->setExtract(12, 9999, 1, QString());
    loadChoiceNotation(error, m_info, &score, 12, choice);
    QCOMPARE(error, QStringLiteral("loadChoiceNotation: usage 12 extract not found"));
}

// Rows with assessment false exercise only the question notation, and their assess columns are
// mere filler. The later rows need a question notation that matches the key except in the one
// point under test.
void TestGenericDrillInfoChoices::checkTexts_data()
{
    QTest::addColumn<bool>("assessment");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("chordType");
    QTest::addColumn<bool>("inDrill");
    QTest::addColumn<int>("bars");
    QTest::addColumn<QString>("partName");
    // One entry per part, as fillMarkedParts() reads it: -1 for unmarked, otherwise the number of
    // editable voices.
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<bool>("highlighted");
    // Jazz and figured symbols of the question notation.
    QTest::addColumn<QList<int>>("symbols");
    QTest::addColumn<int>("assessBars");
    QTest::addColumn<int>("assessTimeSig");
    QTest::addColumn<QList<int>>("assessSymbols");
    QTest::addColumn<QList<int>>("assessMarked");
    QTest::addColumn<QString>("message");

    const int enter = TContentQuestion::EnterNotation;
    const int update = TContentQuestion::NotateOnNotation;
    const int highlight = TContentQuestion::Highlight;
    const int chords = TContentQuestion::ChordSymbols;
    // Held as int so that the rows stream the column's type and not the enumeration.
    const int ts44 = TTimeSigClass::ts44;
    // No symbols of either type; the first number counts jazz symbols and the second figured ones.
    const QList<int> none{0, 0};
    const QList<int> one{1};

    QTest::newRow("no notation") << false << enter << 0 << true << 0 << QString() << QList<int>{}
                                 << false << none << 0 << ts44 << none << one
                                 << "The notation for the question is not selected.";
    // The part name serves only to give the notation a name: checkTexts() leaves the name empty
    // when there are neither bars nor a part name, and that is the row above.
    QTest::newRow("no bars") << false << enter << 0 << true << 0 << "Chorale" << QList<int>{}
                             << false << none << 0 << ts44 << none << one
                             << "The notation selected for the question ('Chorale') does not have "
                                "any bars.";
    // Symbol type 1 asks for jazz symbols. The two figured ones present must not satisfy it.
    QTest::newRow("no jazz symbols")
        << false << chords << 1 << true << 2 << "Chorale" << QList<int>{-1} << false
        << QList<int>{0, 2} << 2 << ts44 << none << one
        << "The notation selected for the question ('Chorale') does not have any jazz chord "
           "symbols.";
    QTest::newRow("no figured symbols")
        << false << chords << 0 << true << 2 << "Chorale" << QList<int>{-1} << false
        << QList<int>{2, 0} << 2 << ts44 << none << one
        << "The notation selected for the question ('Chorale') does not have any figured chord "
           "symbols.";
    // The question check lets type 2 through even without symbols. It is the assessment check that
    // rejects it, as a later row shows.
    QTest::newRow("other symbol type passes") << false << chords << 2 << true << 2 << "Chorale"
                                              << QList<int>{-1} << false << none << 2 << ts44
                                              << none << one << QString();
    QTest::newRow("nothing marked for highlight")
        << false << highlight << 0 << true << 2 << "Chorale" << QList<int>{-1} << false << none
        << 2 << ts44 << none << one
        << "The notation selected for the question ('Chorale') does not have any parts marked "
           "for highlight.";
    // In a drill a marked part is sufficient. The editor, in the next rows, also wants an item
    // highlighted within it.
    QTest::newRow("marked part in a drill") << false << highlight << 0 << true << 2 << "Chorale"
                                            << QList<int>{1} << false << none << 2 << ts44 << none
                                            << one << QString();
    QTest::newRow("editor without a highlighted item")
        << false << highlight << 0 << false << 2 << "Chorale" << QList<int>{-1, 1} << false
        << none << 2 << ts44 << none << one
        << "In the notation selected for the question ('Chorale'), please select at least one "
           "item in one of parts to be highlighted.";
    QTest::newRow("editor with a highlighted item")
        << false << highlight << 0 << false << 2 << "Chorale" << QList<int>{-1, 1} << true << none
        << 2 << ts44 << none << one << QString();
    QTest::newRow("nothing editable")
        << false << enter << 0 << true << 2 << "Chorale" << QList<int>{-1, -1} << false << none
        << 2 << ts44 << none << one
        << "The notation selected for the question ('Chorale') does not have any parts marked "
           "editable.";
    // Both parts are editable and the first has a voice in use, so it is the second, with 0
    // voices, that brings up the message.
    QTest::newRow("editable part without items")
        << false << update << 0 << true << 2 << "Tenor" << QList<int>{1, 0} << false << none << 2
        << ts44 << none << one
        << "In the notation selected for the question ('Chorale'), part 'Tenor' is marked "
           "editable, please select at least one item in the part to be edited.";
    // A part without a name is given by its number counted from 1, so index 1 appears as '2'.
    QTest::newRow("three voices, unnamed part")
        << false << update << 0 << true << 2 << QString() << QList<int>{-1, 3} << false << none
        << 2 << ts44 << none << one
        << "In the notation selected for the question ('Chorale'), part '2' has 3 voices marked "
           "editable, which is more than the maximum allowed of 2.";
    // Two voices are the most that is allowed, so this row stands exactly on the limit.
    QTest::newRow("two voices pass") << false << update << 0 << true << 2 << "Tenor"
                                     << QList<int>{1, 2} << false << none << 2 << ts44 << none
                                     << one << QString();

    QTest::newRow("bar counts differ")
        << true << enter << 0 << true << 2 << "Tenor" << QList<int>{1} << false << none << 3
        << ts44 << none << one
        << "The notation selected for assessment ('Key') has a different number of bars (3) than "
           "the notation selected for the question ('Chorale') with 2."
            + notWorking;
    // The time signature texts come from the same function the program uses, so the row does not
    // depend on how they are written.
    QTest::newRow("time signatures differ")
        << true << enter << 0 << true << 2 << "Tenor" << QList<int>{1} << false << none << 2
        << int(TTimeSigClass::ts34) << none << one
        << "The notation selected for assessment ('Key') has a different time signature "
            + TTimeSigData::timeSigText(TTimeSigClass::ts34)
            + " than the notation selected for the question ('Chorale') with "
            + TTimeSigData::timeSigText(ts44) + "." + notWorking;
    QTest::newRow("assessment without jazz symbols")
        << true << chords << 1 << true << 2 << "Tenor" << QList<int>{-1} << false
        << QList<int>{2, 0} << 2 << ts44 << QList<int>{0, 2} << one
        << "The notation selected for assessment ('Key') does not have any jazz chord symbols."
            + notWorking;
    QTest::newRow("assessment without figured symbols")
        << true << chords << 0 << true << 2 << "Tenor" << QList<int>{-1} << false
        << QList<int>{0, 2} << 2 << ts44 << QList<int>{2, 0} << one
        << "The notation selected for assessment ('Key') does not have any figured chord symbols."
            + notWorking;
    // Both notations have jazz symbols, so the check for none passes and the counts are compared:
    // 1 in the key against 2 in the question.
    QTest::newRow("jazz symbol counts differ")
        << true << chords << 1 << true << 2 << "Tenor" << QList<int>{-1} << false
        << QList<int>{2, 0} << 2 << ts44 << QList<int>{1, 0} << one
        << "The notation selected for assessment ('Key') has a different number of jazz chord "
           "symbols 1 than the notation selected for the question ('Chorale') with 2."
            + notWorking;
    QTest::newRow("figured symbol counts differ")
        << true << chords << 0 << true << 2 << "Tenor" << QList<int>{-1} << false
        << QList<int>{0, 1} << 2 << ts44 << QList<int>{0, 2} << one
        << "The notation selected for assessment ('Key') has a different number of figured chord "
           "symbols 2 than the notation selected for the question ('Chorale') with 1."
            + notWorking;
    QTest::newRow("unhandled symbol type")
        << true << chords << 2 << true << 2 << "Tenor" << QList<int>{-1} << false << none << 2
        << ts44 << none << one << "Unhandled enter chord symbol type 2.";
    // The number of marked parts is compared, here 1 in the key against 2 in the question.
    QTest::newRow("marked part counts differ")
        << true << enter << 0 << true << 2 << "Tenor" << QList<int>{1, 1} << false << none << 2
        << ts44 << none << one
        << "The notation selected for assessment ('Key') has a different number of parts for "
           "assessing (1) than the notation selected for the question ('Chorale') has parts "
           "marked editable 2."
            + notWorking;
    // The marked parts sit at different positions, index 1 in the question and 0 in the key. They
    // are paired by their order among the marked ones, so this passes.
    QTest::newRow("matching notations") << true << update << 0 << true << 2 << "Tenor"
                                        << QList<int>{-1, 2} << false << none << 2 << ts44
                                        << none << QList<int>{1, -1} << QString();
}

// Every branch of the question-notation and assessment-notation checks.
void TestGenericDrillInfoChoices::checkTexts()
{
    QFETCH(bool, assessment);
    QFETCH(int, type);
    QFETCH(int, chordType);
    QFETCH(bool, inDrill);
    QFETCH(int, bars);
    QFETCH(QString, partName);
    QFETCH(QList<int>, marked);
    QFETCH(bool, highlighted);
    QFETCH(QList<int>, symbols);
    m_question->QUESTION_TYPE = type;
    m_question->ASSESS_TYPE = TContentQuestion::CompareWithNotation;
    m_question->ENTER_CHORD_SYMBOL_TYPE = chordType;

    // The info's own score is filled in place, so the checks run without loading any extract.
    TNotationScore &asked = m_info->questionNotation;
    if (bars > 0)
        fillMarkedParts(asked, bars, marked);
    // Only a row without bars and part name, and not about assessment, leaves the name empty,
    // which stands for no notation selected.
    m_info->questionNotationName = assessment || !partName.isEmpty() || bars > 0
        ? QStringLiteral("Chorale")
        : QString();
    for (int p = 0; p < asked.partCount(); ++p)
        asked.part(p)->partName = partName;
    // Looks up the first editable part because it need not be the first one: for {-1, 1} it is
    // index 1.
    if (highlighted)
        asked.part(asked.firstEditablePart())->measureAt(1)->highlighted = true;
    addChordSymbols(asked, symbols.at(0), true);
    addChordSymbols(asked, symbols.at(1), false);

    if (!assessment) {
        // QTEST compares the returned text with the row's "message" column.
        QTEST(m_info->validateQuestionNotation(inDrill), "message");
        // The check also records the highest voice count found; {1, 2} gives 2.
        if (marked.contains(2))
            QCOMPARE(m_info->maxEditableVoices, 2);
        return;
    }
    QFETCH(int, assessBars);
    QFETCH(int, assessTimeSig);
    QFETCH(QList<int>, assessSymbols);
    QFETCH(QList<int>, assessMarked);
    TNotationScore &key = m_info->assessmentNotation;
    // Set before fillMarkedParts() adds the bars, so it is already in force when they are made.
    key.defaultTimeSignature = assessTimeSig;
    fillMarkedParts(key, assessBars, assessMarked);
    addChordSymbols(key, assessSymbols.at(0), true);
    addChordSymbols(key, assessSymbols.at(1), false);
    m_info->assessmentNotationName = QStringLiteral("Key");

    QTEST(m_info->validateAssessmentNotation(), "message");
    // An updated notation's assessment parts take the editable voice
    // counts of their partners.
    if (type == TContentQuestion::NotateOnNotation && key.partCount() > 0)
        QCOMPARE(key.part(0)->usedVoices, asked.part(asked.firstEditablePart())->usedVoices);

    // The same pair of notations, mismatched or not, must pass once the teacher does the
    // assessing, since the key is then not consulted.
    m_question->ASSESS_TYPE = TContentQuestion::TeacherAssessed;
    QCOMPARE(m_info->validateAssessmentNotation(), QString());
}

void TestGenericDrillInfoChoices::tappingAssessmentChecks_data()
{
    QTest::addColumn<int>("assessType");
    QTest::addColumn<int>("tapType");
    // Extract numbers of the display, play and assessment links.
    QTest::addColumn<QList<int>>("extracts");
    QTest::addColumn<QString>("message");

    // The assessment extract equals the display's, so nothing but the assess type can be the
    // reason for the message.
    QTest::newRow("teacher assessed") << 1 << 0 << QList<int>{5, 6, 5}
                                      << "Unexpected tapping assess type 1";
    // For tap types 0 and 1 the assessment must be the display extract, here 5. For type 2, in the
    // last row, it must be the play extract, here 6.
    QTest::newRow("assessed by the play notation, tapping the display")
        << 2 << 0 << QList<int>{5, 6, 6} << "Unexpected assess extract number 6, exepcetd 5";
    QTest::newRow("during playback assessed by the play notation")
        << 2 << 1 << QList<int>{5, 6, 6} << "Unexpected assess extract number 6, exepcetd 5";
    QTest::newRow("after playback assessed by the display")
        << 2 << 2 << QList<int>{5, 6, 5} << "Unexpected assess extract number 5, exepcetd 6";
}

void TestGenericDrillInfoChoices::tappingAssessmentChecks()
{
    QFETCH(int, assessType);
    QFETCH(int, tapType);
    QFETCH(QList<int>, extracts);
    m_question->QUESTION_TYPE = TContentQuestion::Tapping;
    m_question->ASSESS_TYPE = assessType;
    m_question->TAP_DRILL_TYPE = tapType;
    // Usages 22, 23 and 26 are the display, play and assessment links. The extracts themselves do
    // not exist; the messages follow from the link numbers alone.
    m_question->setExtract(22, extracts.at(0), 0, QString());
    m_question->setExtract(23, extracts.at(1), 0, QString());
    m_question->setExtract(26, extracts.at(2), 0, QString());
    QTEST(m_info->checkAssessment(), "message");
}

// The editor's checks when the question lacks the extracts they load.
void TestGenericDrillInfoChoices::editorChecksWithoutExtracts()
{
    // An empty library and a question without links: the messages must come from the checks and
    // not from a failed load.
    SampleContentLibrary library;
    m_question->QUESTION_TYPE = TContentQuestion::NotateOnNotation;
    m_question->ASSESS_TYPE = TContentQuestion::CompareWithNotation;
    QCOMPARE(m_info->checkQuestion(),
             QStringLiteral("The notation for the question is not selected."));
    QCOMPARE(m_info->checkAssessment(),
             QStringLiteral("The notation for assessment is not selected."));
    // Teacher assessment needs no key, so the missing notation is no longer an error.
    m_question->ASSESS_TYPE = TContentQuestion::TeacherAssessed;
    QCOMPARE(m_info->checkAssessment(), QString());
    m_question->QUESTION_TYPE = TContentQuestion::Tapping;
    m_question->ASSESS_TYPE = TContentQuestion::CompareWithNotation;
    QCOMPARE(m_info->checkAssessment(),
             QStringLiteral("The notation for assessment is not selected."));
}

void TestGenericDrillInfoChoices::tappingSetUpErrors_data()
{
    QTest::addColumn<int>("tapType");
    QTest::addColumn<bool>("display");
    QTest::addColumn<bool>("play");
    // The music of the assessment notation's only part; empty: no part.
    QTest::addColumn<QString>("tapped");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("message");

    // In the first three rows the assessment part is valid and marked, which leaves the missing
    // display or play notation as the only cause.
    QTest::newRow("no display notation") << 0 << false << true << quarters << true
                                         << "Display notation not specified for tapping.";
    QTest::newRow("no play notation during playback")
        << 1 << true << false << quarters << true
        << "Play notation not specified for tapping during playback.";
    QTest::newRow("no play notation after playback")
        << 2 << true << false << quarters << true
        << "Play notation not specified for tapping after playback.";
    // The play notation is absent here as well, yet tap type 0 does not ask for it, so the set-up
    // goes on to the assessment part.
    QTest::newRow("no part marked") << 0 << true << false << quarters << false
                                    << "Part to be tapped has not been specified in the "
                                       "assessment.";
    // The part is marked but holds only a whole rest, so there is no note to tap.
    QTest::newRow("part of rests") << 0 << true << false << QStringLiteral("L1 R") << true
                                   << "Part to be tapped is empty.";
}

void TestGenericDrillInfoChoices::tappingSetUpErrors()
{
    QFETCH(int, tapType);
    QFETCH(bool, display);
    QFETCH(bool, play);
    QFETCH(QString, tapped);
    QFETCH(bool, marked);
    m_question->QUESTION_TYPE = TContentQuestion::Tapping;
    m_question->TAP_DRILL_TYPE = tapType;
    // When the row says no, the display notation stays empty as init() left it.
    if (display)
        fillScore(m_info->displayNotation, {{quarters}});
    // An entry in the list of playback parts is what stands for a play notation here.
    if (play)
        m_info->promptPlayback.parts.append(TMidiPlayPart({}, 1, 1, 1));
    fillScore(m_info->assessmentNotation, {{tapped}});
    m_info->assessmentNotation.part(0)->editable = marked;
    QTEST(m_info->prepareTapping(), "message");
}

// Tapping during playback: the play notation's music with a count-in,
// no metronome, and play positions counted from the end of the count-in.
void TestGenericDrillInfoChoices::tappingDuringPlayback()
{
    const int countInBars = 2;
    m_question->QUESTION_TYPE = TContentQuestion::Tapping;
    m_question->TAP_DRILL_TYPE = TContentQuestion::TapDuringPlayback;
    m_question->TAP_COUNTIN_BARS = countInBars;
    // The drill's tap drum, with the sample the tapping sounds.
    auto *drum = new TMidiDrum;
    // The drum must have the number chosen in the drill's options, as that is how the tap sound is
    // tied to it.
    drum->number = m_drill->options.tap;
    drum->sample = "tap sample";
    midiDrums().append(drum);
    TNotationScore play;
    fillScore(play, {{quarters, quarters}});
    // Turns the score into the prompt's playback tracks, the form in which prepareTapping() takes
    // the play notation.
    play.toMusicTracks(m_info->promptPlayback, -1);
    // Four quarters in the first bar and two halves in the second give the six expected taps
    // checked below.
    fillScore(m_info->assessmentNotation, {{quarters, QStringLiteral("L2 CC")}});
    m_info->assessmentNotation.part(0)->editable = true;

    QCOMPARE(m_info->prepareTapping(), QString());
    QVERIFY(m_info->questionPlayback);
    QVERIFY(m_info->tempoControl);
    QVERIFY(!m_info->tapping->usingMetronome);
    QCOMPARE(m_info->tappedPart, 0);
    QCOMPARE(m_info->tapping->expectedTaps.count(), 6);
    // The count-in has to be part of the generated MIDI file itself, since the metronome is off.
    QCOMPARE(m_info->tappingMidiFile.countIn() > 0, true);
    QCOMPARE(m_info->displayNotation.justified, TNotationJustification::Multi);

    // The adjustment beyond what the analysis set up by itself.
    TDrillTapping alone;
    // A second tapping state with the same expected taps but no count-in yields the plain
    // adjustment, which can then be compared with the info's.
    alone.expectedTaps = m_info->tapping->expectedTaps;
    // Quarters and halves over two bars of 4/4, 1024 ticks each.
    const int quarter = 256;
    // At 1024 ticks to the bar a half is 1024 / 2 = 512, a quarter 256, and two bars make 2048.
    const int half = 512;
    const int twoBars = 2048;
    // Must run before the comparison below, as it fills in both firstTapTicksAdjust and
    // ticksPerBar. An empty string means that it succeeded.
    QCOMPARE(alone.generate(TTimeSigClass::ts44, false, m_question->TAP_ACCURACY, quarter, half,
                            twoBars, m_drill->options.tap, false, 0, 0),
             QString());
    // The two count-in bars add 2 * 1024 = 2048 ticks, so positions count from the first bar of
    // music and not from the start of the count-in.
    QCOMPARE(m_info->tapping->firstTapTicksAdjust,
             alone.firstTapTicksAdjust + countInBars * alone.ticksPerBar);
}

// Q_OBJECT is used in a .cpp here, so the .moc file has to be included after the class for QTest
// to find its private slots.
KORVEL_TEST_MAIN(TestGenericDrillInfoChoices)
#include "tst_genericdrillinfochoices.moc"
