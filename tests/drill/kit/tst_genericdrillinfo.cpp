/*
 * Drives a drill engine through library questions held in memory and checks what it loads, plays,
 * shows and reports as errors. A library fixture fills a memory store and a catalogue with sample
 * media, and questions go into a process-wide list that its destructor empties. A drill fixture
 * then ties a topic, a drill and a level together, and each question it asks is chosen, generated,
 * answered, retried and answered again. Tests declare the library first, add questions and links,
 * and create the drill last, so the drill is destroyed before the questions are cleared. One test
 * also saves and reloads a level through a seeded database, and the last measures generation
 * alone.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestionlist.h"
#include "data/content/mediausage.h"
#include "data/content/questionextract.h"
#include "data/session/class.h"
#include "data/topics/drilloptions.h"
#include "drill/kit/genericdrill.h"
#include "drill/kit/genericdrillinfo.h"
#include "drill/kit/genericlevel.h"
#include "drill/kit/generictopic.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationselections.h"
#include "support/databasescripts.h"
#include "support/memorycontentstore.h"
#include "support/notationscores.h"
#include "support/samplecontentlibrary.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/mididrum.h"
#include "theory/midifile/smfevent.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplayscore.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace TMediaUsage;

namespace {

// Serves both as the topic of the drill fixture and as the topic under which the database test
// writes and reads its level, so the reloaded level can be given to a fixture drill.
const int customTopicNum = 1000005;
// Extract numbers of the sample library.
const int threePartExtract = 501;
const int onePartExtract = 502;
const int audioExtract = 503;
const int imageExtract = 504;
const int damagedExtract = 505;
const int chordExtract = 506;
const int bigExtract = 507;
// Four notes of one length per bar, the filling that notationBlob passes to each part it makes.
const QString quarters = QStringLiteral("L4 CDEF");

// Builds a score and returns its serialized bytes. The bar count has to agree with the length
// passed to addFile: 2 for the small scores and 16 for the large one.
QByteArray notationBlob(int parts, int bars)
{
    TNotationScore score;
    fillNamedParts(score, parts, bars, quarters);
    score.relayout();
    return TNotationDocument::toBlob(score);
}

// The three-part notation with its first part open for entry in both bars.
const QString firstPartEditable = QStringLiteral("View 0,1,2;Edit 0;0,0,1;");

// The tapping drum of a new drill, with a sample for its tap sound.
void addTapDrum()
{
    // The number is read from default drill options, so the drum is the one a drill with untouched
    // options taps on. The list is process-wide, which is why cleanup() clears it after each test.
    auto *drum = new TMidiDrum;
    drum->number = TDrillOptions().tap;
    drum->sample = "tap sample";
    midiDrums().append(drum);
}

// The chord extract comes from a different builder than notationBlob, one whose scores the chord
// symbol questions can use. It also has three parts, as the chord symbols row of everyQuestionType
// expects.
QByteArray chordBlob(int bars)
{
    TNotationScore score;
    buildThreeParts(score, bars);
    return TNotationDocument::toBlob(score);
}

// The media of the library questions: notations of one and three parts,
// an audio recording, an image and a file that is no notation, each in the
// memory store and the content catalogue.
class GenericDrillInfoLibrary
{
public:
    // File numbers run from 1 to 7 and are separate from the extract numbers. Questions link to
    // the extract number, so that is the value to use in link().
    GenericDrillInfoLibrary()
    {
        addFile(1, Notation, QStringLiteral("Three parts"), threePartExtract,
                notationBlob(3, 2), 2);
        addFile(2, Notation, QStringLiteral("One part"), onePartExtract, notationBlob(1, 2), 2);
        // Four bytes stand for a whole recording, because the tests check that audio is linked and
        // not that it is decoded. The same bytes serve as a file that cannot be read as an image
        // in loadFailures.
        addFile(3, Audio, QStringLiteral("Recording"), audioExtract, QByteArray("RIFF"), 4);
        QByteArray png;
        // The buffer writes straight into the byte array, so png holds the complete encoded file
        // once save() returns.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
        addFile(4, Image, QStringLiteral("Picture"), imageExtract, png, 4);
        // Valid in the catalogue but unreadable as notation, so a load gets as far as parsing
        // before it fails and the error can name the title.
        addFile(5, Notation, QStringLiteral("Damaged"), damagedExtract,
                QByteArray("not a score"), 2);
        addFile(6, Notation, QStringLiteral("Chords"), chordExtract, chordBlob(2), 2);
        addFile(7, Notation, QStringLiteral("Sixteen bars"), bigExtract, notationBlob(4, 16), 16);
    }
    // Questions sit in a process-wide list, not in this object. Without this, question numbers
    // added by one test or data row would still be found by the next.
    ~GenericDrillInfoLibrary() { TContentQuestionList::library()->clear(); }

    // Adds one file with one extract to the catalogue and puts its bytes in the store. The UUID
    // returned by the store is the link between the two; without it the catalogue entry would have
    // no content to fetch.
    TContentFile *addFile(int fileNum, int kind, const QString &title, int extractNum,
                          const QByteArray &data, int length)
    {
        TContentFile *file = library.addFile(fileNum, kind, title, extractNum, length);
        file->UUID = store.add(data);
        return file;
    }

    // A question of the type with a name and instructions, in the
    // process-wide list of library questions.
    static TContentQuestion *addQuestion(int questionNum, int type)
    {
        // The new question is handed to the process-wide list, and the returned pointer is for
        // further setup by the test. It must not be used after the library fixture is gone.
        auto *question = new TContentQuestion(questionNum);
        question->questionName = QStringLiteral("Question %1").arg(questionNum);
        question->instructions = QStringLiteral("Answer it.");
        question->QUESTION_TYPE = type;
        // A default that needs no comparison notation. Tests that assess against a score switch
        // this to CompareWithNotation and link one under CompareNotation.
        question->ASSESS_TYPE = TContentQuestion::ProgramAssessed;
        question->APP_NUM = 0;
        // A multiple choice question gets two choices here, the first of them right, so a test can
        // use it without more setup.
        if (type == TContentQuestion::MultipleChoice) {
            question->CHOICE_EXTRACT_TYPE = AnyKind;
            question->setChoice(1, QStringLiteral("Right"), true);
            question->setChoice(2, QStringLiteral("Wrong"), false);
        }
        TContentQuestionList::library()->append(question);
        return question;
    }

    // Attaches an extract to the question for one usage and returns the stored row, so a test can
    // look at its options and modified flag. An extract number of 0 means no media file; for
    // EntryDetails the options text is then the notation itself.
    static TQuestionExtract *link(TContentQuestion *question, int usage, int extractNum,
                                  const QString &options = QString())
    {
        question->setExtract(usage, extractNum, 0, options);
        return question->questionExtract(usage);
    }

    // The store holds the bytes and the library the catalogue entries that refer to them. The
    // store also lists what was fetched, which mediaByUsage uses to show that recordings are not
    // read.
    MemoryContentStore store;
    SampleContentLibrary library;
};

// A drill of the custom topic with one level of library questions (not
// owned) and syllabus options that enable one chord symbol.
struct GenericDrillInfoDrill
{
    // The optional sequence forces which questions come up: library question numbers in order,
    // with 0 standing for a topic question. When it is empty, the level's own question list
    // decides.
    explicit GenericDrillInfoDrill(const QList<int> &questionNums,
                                   const QList<int> &sequence = QList<int>())
        : topic(customTopicNum)
    {
        topic.customTopic = true;
        drill.reset(topic.createDrill(nullptr));
        // The engine refuses to make any question while no chord symbol is enabled, whatever the
        // question type. The first row of selectionErrors clears this set to show it.
        drill->options.chordSymbolsEnabled.insert(1, true);
        level.questionNums = questionNums;
        // Fixed order and a share of 100 percent make the outcome predictable: each question comes
        // from the library, in the order the list gives.
        level.randomQuestionOrder = false;
        level.contentPercentage = 100;
        drill->setTopicLevel(&level, sequence);
    }

    TGenericDrillInfo *engine() const
    {
        // Gives null while the drill has no library engine, or one of another type. answerNext()
        // checks for that, whereas tests use the pointer directly after a library question has
        // been generated.
        return qobject_cast<TGenericDrillInfo *>(drill->libraryEngine);
    }

    // The next question, answered once wrongly and retried once, as a
    // runner would run it; the number of the library question or 0 for a
    // topic question, and the generation's error.
    int answerNext(QString &error)
    {
        // The choice between library and topic comes before newQuestion(), which generates what
        // was chosen. A failed generation does not stop the sequence: the answer, retry and second
        // answer are still recorded, so forcedSequence can step over its topic question and go on.
        TTaskResult result;
        const bool library = drill->chooseLibraryQuestion();
        error = drill->newQuestion(result) ? QString() : result.message();
        // Reads the number before the answers are recorded, while the engine still holds this
        // question. The number can be valid even when error is not empty, so tests check both.
        const int questionNum = library && engine() && engine()->question
            ? engine()->question->QUESTION_NUM
            : 0;
        drill->recordAnswer();
        drill->startRetry();
        drill->recordAnswer();
        return questionNum;
    }

    TGenericTopic topic;
    std::unique_ptr<TDrill> drill;
    TGenericLevel level;
};

// The note numbers of the channel's note-ons, in file order.
QList<int> midiNotes(const TSMF &file, int channel)
{
    // Gathers the pitches of one channel, repeated notes included. An empty list therefore means
    // that the channel is silent, a result many tests use as their check.
    QList<int> notes;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // In MIDI a note-on with velocity 0 ends a note. Counting those would double the numbers,
        // for example 16 instead of 8 for the clicks in countIn.
        if (event.type == TSMFEvent::evNoteOn && event.channel() == channel
            && event.secondData() > 0)
            notes.append(event.firstData());
    }
    return notes;
}

// The channels that play notes, and the programs they are given.
QMap<int, int> midiPrograms(const TSMF &file)
{
    // Works in two passes so that a program change placed before the first note of its channel is
    // not lost. The first pass enters each channel with 0, meaning no program was set; the second
    // fills in the programs.
    QMap<int, int> programs;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == TSMFEvent::evNoteOn && !programs.contains(event.channel()))
            programs.insert(event.channel(), 0);
    }
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // Channels without notes are left out, and the last program change of a channel wins.
        // Programs are counted from 0 in the file and from 1 here, so a data byte of 40 is
        // returned as 41.
        if (event.type == TSMFEvent::evProgramChange && programs.contains(event.channel()))
            programs.insert(event.channel(), event.firstData() + 1);
    }
    return programs;
}

// Compares notes without regard to octave. Notes 48, 60 and 72 all leave remainder 0 and match C,
// while 63 leaves 3 and matches E flat.
bool hasPitchClass(const QList<int> &notes, int pitchClass)
{
    for (int note : notes) {
        if (note % Music::SemitonesPerOctave == pitchClass)
            return true;
    }
    return false;
}

} // namespace

// The library-question engine picking, loading and setting up questions
// from a sample library in memory, and the custom level keeping its answer
// controllers on a copy of the seed.
class TestGenericDrillInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void forcedSequence();
    void orderWithoutRandomSelection();
    // Qt Test pairs each _data slot with the test of the same name and runs the test once per row.
    // Renaming one of the two without the other leaves QFETCH with no data to read.
    void selectionErrors_data();
    void selectionErrors();
    void everyQuestionType_data();
    void everyQuestionType();
    void emptyOptionsGetTheDefault_data();
    void emptyOptionsGetTheDefault();
    void lockedQuestionKeepsEmptyOptions();
    void playNotationLosesUnplayedParts();
    void displayAndHighlightNotations();
    void viewListOutsideTheExtractShowsEveryPart();
    void loadFailures_data();
    void loadFailures();
    void countIn_data();
    void countIn();
    void cadenceStartingPitch_data();
    void cadenceStartingPitch();
    void noteAndChordStartingPitch();
    void mediaByUsage_data();
    void mediaByUsage();
    void customLevelKeepsControllers();
    void generationSpeed_data();
    void generationSpeed();
};

void TestGenericDrillInfo::init()
{
    // Qt Test runs this before each test function and each data row, so each starts from the same
    // random sequence and does not depend on which tests ran before it.
    seedRandom(66);
}

void TestGenericDrillInfo::cleanup()
{
    // Keeps the drum added for the tapping question from reaching later rows and tests.
    midiDrums().clear();
}

void TestGenericDrillInfo::forcedSequence()
{
    GenericDrillInfoLibrary library;
    GenericDrillInfoLibrary::addQuestion(12, TContentQuestion::MultipleChoice);
    GenericDrillInfoLibrary::addQuestion(15, TContentQuestion::TextEntry);
    // The level lists no questions of its own, so 12 and 15 can come only from the forced
    // sequence.
    GenericDrillInfoDrill fixture({}, {12, 0, 15});

    // The sequence has three entries and four questions are asked, so the fourth starts over at
    // 12. The 0 in second place makes a topic question, which this plain topic cannot generate;
    // the expected error shows that the topic was asked.
    const QList<int> expected{12, 0, 15, 12};
    for (int expectedNum : expected) {
        QString error;
        QCOMPARE(fixture.answerNext(error), expectedNum);
        if (expectedNum > 0)
            QVERIFY2(error.isEmpty(), qPrintable(error));
        else
            QCOMPARE(error, QStringLiteral("generateQuestion not implemented."));
    }
    // Eight answers were recorded, two per question, yet the score counts 4 because a retry
    // belongs to the question it repeats.
    QCOMPARE(fixture.drill->score.questions, 4);
    // Question 12 was asked twice but is listed once, and the topic question leaves no entry.
    QCOMPARE(fixture.level.usedQuestionNums, QList<int>({12, 15}));
}

void TestGenericDrillInfo::orderWithoutRandomSelection()
{
    GenericDrillInfoLibrary library;
    // The numbers are deliberately not ascending, so the list order 7, 9, 4 cannot be confused
    // with a sorted one.
    for (int number : {7, 9, 4})
        GenericDrillInfoLibrary::addQuestion(number, TContentQuestion::TextEntry);
    GenericDrillInfoDrill fixture({7, 9, 4});

    // A retried question moves the index once.
    QList<int> asked;
    for (int i = 0; i < 4; ++i) {
        QString error;
        asked.append(fixture.answerNext(error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    // After the last entry the order starts again at 7, and the second pass adds nothing to the
    // used numbers.
    QCOMPARE(asked, QList<int>({7, 9, 4, 7}));
    QCOMPARE(fixture.level.usedQuestionNums, QList<int>({7, 9, 4}));
}

void TestGenericDrillInfo::selectionErrors_data()
{
    QTest::addColumn<QList<int>>("questionNums");
    QTest::addColumn<bool>("chordSymbols");
    QTest::addColumn<QString>("error");
    QTest::newRow("no chord symbols, even for multiple choice")
        << QList<int>{12} << false << QStringLiteral("Internal error: chord symbols not set");
    QTest::newRow("no questions") << QList<int>() << true
                                  << QStringLiteral("No library questions to select from!");
    // The library of this test holds question 12 alone, so 44 is listed by the level but has no
    // question behind it.
    QTest::newRow("unknown number") << QList<int>{44} << true
                                    << QStringLiteral("Question with internal id 44, not found!");
}

void TestGenericDrillInfo::selectionErrors()
{
    QFETCH(QList<int>, questionNums);
    QFETCH(bool, chordSymbols);
    QFETCH(QString, error);
    GenericDrillInfoLibrary library;
    GenericDrillInfoLibrary::addQuestion(12, TContentQuestion::MultipleChoice);
    GenericDrillInfoDrill fixture(questionNums);
    if (!chordSymbols)
        fixture.drill->options.chordSymbolsEnabled.clear();
    // A level without questions would make a topic question: ask the engine.
    fixture.drill->libraryEngine = new TGenericDrillInfo(fixture.drill.get());
    // Called directly, generateQuestion() returns the error text, with an empty string for
    // success. The checks after it make sure that a failed selection leaves no current question
    // and marks none as used.
    QCOMPARE(fixture.engine()->generateQuestion(), error);
    QVERIFY(!fixture.engine()->question);
    QVERIFY(fixture.level.usedQuestionNums.isEmpty());
}

void TestGenericDrillInfo::everyQuestionType_data()
{
    // The part counts show which score ended up where. A count of 0 means that the score was not
    // filled for this type.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("notationQuestion");
    QTest::addColumn<int>("questionParts");
    QTest::addColumn<int>("assessmentParts");
    QTest::newRow("multiple choice") << int(TContentQuestion::MultipleChoice) << false << 0 << 0;
    QTest::newRow("text entry") << int(TContentQuestion::TextEntry) << false << 0 << 0;
    // The question score is the one-part blank, while the answer key is the three-part extract, so
    // the two counts must differ.
    QTest::newRow("blank notation") << int(TContentQuestion::EnterNotation) << true << 1 << 3;
    QTest::newRow("updated notation") << int(TContentQuestion::NotateOnNotation) << true << 3 << 3;
    QTest::newRow("highlight") << int(TContentQuestion::Highlight) << true << 3 << 3;
    QTest::newRow("chord symbols") << int(TContentQuestion::ChordSymbols) << true << 3 << 3;
    // The score of a tapping question is shown as the prompt and not as question notation, which
    // leaves the question score empty. Only the key is loaded, with one part.
    QTest::newRow("tapping") << int(TContentQuestion::Tapping) << false << 0 << 1;
}

void TestGenericDrillInfo::everyQuestionType()
{
    QFETCH(int, type);
    QFETCH(bool, notationQuestion);
    QFETCH(int, questionParts);
    QFETCH(int, assessmentParts);
    GenericDrillInfoLibrary library;
    TContentQuestion *question = GenericDrillInfoLibrary::addQuestion(20, type);
    using Library = GenericDrillInfoLibrary;
    switch (type) {
    // Blank notation has no media file. The score is saved as text and travels in the options of
    // the EntryDetails link, whose extract number is 0.
    case TContentQuestion::EnterNotation: {
        TNotationScore blank;
        fillNamedParts(blank, 1, 2, QStringLiteral("L1 R"));
        // Marks the part as open for entry before the score is saved, so the flag has to survive
        // the round trip through the text.
        blank.part(0)->editable = true;
        QBuffer device;
        device.open(QIODevice::WriteOnly);
        // saveToDevice() returns an error text, so an empty result means success.
        QVERIFY(TNotationDocument::saveToDevice(blank, &device).isEmpty());
        Library::link(question, EntryDetails, 0, QString::fromUtf8(device.data()));
        question->ASSESS_TYPE = TContentQuestion::CompareWithNotation;
        Library::link(question, CompareNotation, threePartExtract, firstPartEditable);
        break;
    }
    case TContentQuestion::NotateOnNotation:
        question->ASSESS_TYPE = TContentQuestion::CompareWithNotation;
        Library::link(question, QuestionNotation, threePartExtract, firstPartEditable);
        Library::link(question, CompareNotation, threePartExtract, firstPartEditable);
        break;
    case TContentQuestion::Highlight:
        // The key of three parts expected in the data row can come only from this extract, as the
        // comparison link names the one with a single part.
        Library::link(question, QuestionNotation, threePartExtract);
        // Ignored: the key of a highlight question is its question notation.
        Library::link(question, CompareNotation, onePartExtract);
        break;
    case TContentQuestion::ChordSymbols:
        question->ENTER_CHORD_SYMBOL_TYPE = 1;
        question->ASSESS_TYPE = TContentQuestion::CompareWithNotation;
        Library::link(question, QuestionNotation, chordExtract);
        Library::link(question, CompareNotation, chordExtract);
        break;
    case TContentQuestion::Tapping:
        // Has to be in the drum list before the drill generates the question, which answerNext()
        // does further down.
        addTapDrum();
        question->ASSESS_TYPE = TContentQuestion::CompareWithNotation;
        question->PROMPT_SHOW_TYPE = DisplayNotation;
        Library::link(question, DisplayNotation, onePartExtract);
        Library::link(question, CompareNotation, onePartExtract, QStringLiteral("View 0;Edit 0;"));
        break;
    default:
        break;
    }
    GenericDrillInfoDrill fixture({20});
    QString error;
    QCOMPARE(fixture.answerNext(error), 20);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const TGenericDrillInfo *engine = fixture.engine();
    QCOMPARE(engine->notationQuestion, notationQuestion);
    QCOMPARE(engine->questionNotation.partCount(), questionParts);
    QCOMPARE(engine->assessmentNotation.partCount(), assessmentParts);
    // Checked for each type, not only for chord symbols: the texts the engine offers must be
    // exactly the symbols in its question score.
    QCOMPARE(engine->chordSymbolTexts, engine->questionNotation.jazzSymbolMap);
    if (type == TContentQuestion::EnterNotation)
        QCOMPARE(engine->questionNotationName, QStringLiteral("Blank notation"));
    else if (questionParts > 0)
        QCOMPARE(engine->questionNotationName,
                 question->extractFor(QuestionNotation, 0)->fileTitle());
    // Question and key come from the same extract and so share a name, but they get different
    // mouse modes: foreground highlighting on the key and background highlighting on the question.
    if (type == TContentQuestion::Highlight) {
        QCOMPARE(engine->assessmentNotationName, engine->questionNotationName);
        QCOMPARE(engine->assessmentNotation.mouseMode, TNotationMouseMode::HighlightEventFG);
        QCOMPARE(engine->questionNotation.mouseMode, TNotationMouseMode::HighlightEventBG);
        QCOMPARE(engine->questionNotation.selectionStyle, 3);
    }
    // This drill has no class, so no controllers are resolved and solfege stays off.
    // customLevelKeepsControllers checks the opposite case.
    QVERIFY(!fixture.drill->showSolfege);
    // No type in this table sets something to play as a prompt, so nothing may be left in the
    // playback.
    QVERIFY(engine->promptPlayback.parts.isEmpty());
}

void TestGenericDrillInfo::emptyOptionsGetTheDefault_data()
{
    // The three flags say which part lists the default for this usage must contain. Shown
    // notations get a view list, played ones a play list, and a question to be updated gets view
    // and edit lists.
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("viewed");
    QTest::addColumn<bool>("played");
    QTest::addColumn<bool>("edited");
    const int update = TContentQuestion::NotateOnNotation;
    QTest::newRow("display") << int(DisplayNotation) << update << true << false << false;
    QTest::newRow("assessment") << int(CompareNotation) << update << true << false << false;
    QTest::newRow("play") << int(PlaybackNotation) << update << false << true << false;
    QTest::newRow("starting") << int(StartingNotation) << update << false << true << false;
    QTest::newRow("question") << int(QuestionNotation) << update << true << false << true;
    // Same usage as the row before but a different question type: symbols are entered above the
    // music, so the default opens no part for note entry.
    QTest::newRow("chord question") << int(QuestionNotation)
                                    << int(TContentQuestion::ChordSymbols) << true << false
                                    << false;
}

void TestGenericDrillInfo::emptyOptionsGetTheDefault()
{
    QFETCH(int, usage);
    QFETCH(int, type);
    QFETCH(bool, viewed);
    QFETCH(bool, played);
    QFETCH(bool, edited);
    GenericDrillInfoLibrary library;
    TContentQuestion *question = GenericDrillInfoLibrary::addQuestion(30, type);
    TQuestionExtract *row = GenericDrillInfoLibrary::link(question, usage, threePartExtract);
    // Linking may have marked the row already. Clearing the flag first means that a true value
    // after the load was set by the load.
    row->modified = false;
    TContentExtract *extract = question->extractFor(usage, 0);

    TNotationScore first;
    QString error;
    // Loads one notation without a drill. With empty options it works out a default, applies it to
    // the score and, if the question may be edited, writes it back to the row as text.
    loadExtractNotation(error, extract, &first, row, question, false);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(row->modified);
    QVERIFY(!row->OPTIONS.isEmpty());
    QString badItem;
    // Parses the stored text again. badItem receives an item the parser does not know, so an empty
    // value shows that the written default is readable.
    const TNotationSelections stored(row->OPTIONS, badItem);
    QVERIFY(badItem.isEmpty());
    const QVector<int> allParts{0, 1, 2};
    // The list must be present and name all three parts to count as true. For a row that expects
    // false, a missing list is enough.
    QCOMPARE(stored.hasViewParts && stored.viewParts == allParts, viewed);
    QCOMPARE(stored.hasPlayParts && stored.playParts == allParts, played);
    QCOMPARE(stored.hasEditParts && stored.editParts == allParts, edited);
    QCOMPARE(first.editablePartCount(), edited ? 3 : 0);

    // The stored default loads the same score again.
    const QString options = row->OPTIONS;
    // The second load finds options in the row and must take them as they are. Equal bytes show
    // that the written default means the same as the one applied the first time.
    TNotationScore second;
    loadExtractNotation(error, extract, &second, row, question, false);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(row->OPTIONS, options);
    QCOMPARE(TNotationDocument::toBlob(second), TNotationDocument::toBlob(first));
}

void TestGenericDrillInfo::lockedQuestionKeepsEmptyOptions()
{
    GenericDrillInfoLibrary library;
    TContentQuestion *question =
        GenericDrillInfoLibrary::addQuestion(31, TContentQuestion::NotateOnNotation);
    // The one difference from the question row of emptyOptionsGetTheDefault. There the default is
    // stored in the row; here it must shape the score and leave the row alone.
    question->EDITABLE = false;
    TQuestionExtract *row = GenericDrillInfoLibrary::link(question, QuestionNotation,
                                                          threePartExtract);
    row->modified = false;
    TNotationScore score;
    QString error;
    loadExtractNotation(error, question->extractFor(QuestionNotation, 0), &score, row, question,
                        false);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The score is set up by the default; the record stays as read.
    QCOMPARE(score.editablePartCount(), 3);
    // Writing the default back would turn the mere reading of a locked question into a change to
    // be saved.
    QCOMPARE(row->OPTIONS, QString());
    QVERIFY(!row->modified);
}

// Follows a playback notation into the generated MIDI file and checks that a part can be viewed
// without being heard.
void TestGenericDrillInfo::playNotationLosesUnplayedParts()
{
    GenericDrillInfoLibrary library;
    TContentQuestion *question = GenericDrillInfoLibrary::addQuestion(40, TContentQuestion::TextEntry);
    question->PROMPT_PLAY_TYPE = PlaybackNotation;
    question->PLAY_METRONOME = true;
    // Part 1 is in the view list but not in the play list, so it has to be silent in the prompt.
    GenericDrillInfoLibrary::link(question, PlaybackNotation, threePartExtract,
                                  QStringLiteral("Play 0,2;View 0,1,2;"));
    GenericDrillInfoDrill fixture({40});
    QString error;
    QCOMPARE(fixture.answerNext(error), 40);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const TGenericDrillInfo *engine = fixture.engine();
    QVERIFY(engine->questionPlayback);
    QVERIFY(engine->tempoControl);
    QVERIFY(fixture.drill->tempoAdjustable);
    // The metronome covers the whole extract, which is two bars long.
    QCOMPARE(engine->metronomeBars, 2);
    // Counts the tracks that sound, not the parts of the score. Percussion is skipped so that the
    // metronome is not taken for a part: of parts 0, 1 and 2, only 0 and 2 play, which gives 2.
    QSet<int> tracks;
    for (int i = 0; i < engine->promptMidiFile.eventCount(); ++i) {
        const TSMFEvent event = engine->promptMidiFile.event(i);
        if (event.type == TSMFEvent::evNoteOn && event.channel() != TMidiPlayPart::PercussionChannel)
            tracks.insert(event.track);
    }
    QCOMPARE(tracks.count(), 2);
    // The metronome plays beside the music.
    QVERIFY(!midiNotes(engine->promptMidiFile, TMidiPlayPart::PercussionChannel).isEmpty());
}

void TestGenericDrillInfo::displayAndHighlightNotations()
{
    GenericDrillInfoLibrary library;
    TContentQuestion *question = GenericDrillInfoLibrary::addQuestion(41, TContentQuestion::TextEntry);
    question->PROMPT_SHOW_TYPE = DisplayNotation;
    // The options ask for part 1 to be open for entry. A display notation is read-only, so the
    // count of editable parts must still come out as 0.
    GenericDrillInfoLibrary::link(question, DisplayNotation, threePartExtract,
                                  QStringLiteral("View 0,1,2;Edit 1;"));
    GenericDrillInfoDrill fixture({41});
    QString error;
    QCOMPARE(fixture.answerNext(error), 41);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const TNotationScore &display = fixture.engine()->displayNotation;
    QCOMPARE(display.partCount(), 3);
    QCOMPARE(display.editablePartCount(), 0);
    QCOMPARE(display.mouseMode, TNotationMouseMode::Nothing);
    QVERIFY(display.justified != TNotationJustification::Multi);
}

// A stored view list naming parts the extract lacks shows the whole score.
void TestGenericDrillInfo::viewListOutsideTheExtractShowsEveryPart()
{
    GenericDrillInfoLibrary library;
    TContentQuestion *question = GenericDrillInfoLibrary::addQuestion(43, TContentQuestion::TextEntry);
    question->PROMPT_SHOW_TYPE = DisplayNotation;
    // The extract has parts 0 to 2, so neither 5 nor -1 names one of them.
    GenericDrillInfoLibrary::link(question, DisplayNotation, threePartExtract,
                                  QStringLiteral("View 5,-1;"));
    GenericDrillInfoDrill fixture({43});
    // Has to be registered before the question is generated. It also works as a check, since Qt
    // Test fails the test if the expected warning does not appear.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("view list names part 5")));
    QString error;
    QCOMPARE(fixture.answerNext(error), 43);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(fixture.engine()->displayNotation.partCount(), 3);
}

void TestGenericDrillInfo::loadFailures_data()
{
    // The last column holds the start of the message and not all of it, because the reason given
    // by the loader may follow. The bad option row spells out its reason too, including the item
    // that was not recognised.
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("extractNum");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("start");
    QTest::newRow("play") << int(PlaybackNotation) << damagedExtract << QString()
                          << QStringLiteral("Unable to load play notation Damaged.  ");
    QTest::newRow("display") << int(DisplayNotation) << damagedExtract << QString()
                             << QStringLiteral("Unable to load display notation Damaged.  ");
    QTest::newRow("bad option") << int(QuestionNotation) << threePartExtract
                                << QStringLiteral("View 0;Wobble;")
                                << QStringLiteral("Unable to load update notation Three parts.  "
                                                  "Unrecognised notation option item 'Wobble'");
    QTest::newRow("no image") << int(PromptImage) << audioExtract << QString()
                              << QStringLiteral("Unrecognised image in Recording.");
    // With no extract there is no title to name. The text that fails to parse comes from the
    // options of the link.
    QTest::newRow("blank") << int(EntryDetails) << 0 << QStringLiteral("<not notation")
                           << QStringLiteral("Unable to load blank notation.  ");
}

void TestGenericDrillInfo::loadFailures()
{
    QFETCH(int, usage);
    QFETCH(int, extractNum);
    QFETCH(QString, options);
    QFETCH(QString, start);
    GenericDrillInfoLibrary library;
    TContentQuestion *question =
        GenericDrillInfoLibrary::addQuestion(42, TContentQuestion::NotateOnNotation);
    // Play and show prompts are switched on only when they are the usage under test, so no other
    // link can fail first and hide the expected message.
    question->PROMPT_PLAY_TYPE = usage == PlaybackNotation ? usage : 0;
    question->PROMPT_SHOW_TYPE = usage == DisplayNotation || usage == PromptImage ? usage : 0;
    // Gives the question a notation that loads, except when that notation is itself the one meant
    // to fail.
    if (usage != QuestionNotation)
        GenericDrillInfoLibrary::link(question, QuestionNotation, threePartExtract);
    // The entry details are the blank score of an EnterNotation question, so the type has to
    // change for that row to reach them.
    if (usage == EntryDetails)
        question->QUESTION_TYPE = TContentQuestion::EnterNotation;
    GenericDrillInfoLibrary::link(question, usage, extractNum, options);
    GenericDrillInfoDrill fixture({42});
    QString error;
    fixture.answerNext(error);
    QVERIFY2(error.startsWith(start), qPrintable(error));
}

void TestGenericDrillInfo::countIn_data()
{
    // The count-in can go to two places. A notation prompt carries it inside its own MIDI file, an
    // audio prompt gets a separate generated file that plays first, and without a prompt there is
    // none.
    QTest::addColumn<int>("prompt");
    QTest::addColumn<bool>("inPrompt");
    QTest::addColumn<bool>("inStarting");
    QTest::newRow("notation prompt") << int(PlaybackNotation) << true << false;
    QTest::newRow("audio prompt") << int(PromptAudio) << false << true;
    QTest::newRow("no prompt") << 0 << false << false;
}

void TestGenericDrillInfo::countIn()
{
    QFETCH(int, prompt);
    QFETCH(bool, inPrompt);
    QFETCH(bool, inStarting);
    GenericDrillInfoLibrary library;
    TContentQuestion *question = GenericDrillInfoLibrary::addQuestion(50, TContentQuestion::TextEntry);
    // Two bars of four beats, from which the 8 clicks checked below follow.
    question->COUNTIN_BARS = 2;
    question->PROMPT_PLAY_TYPE = prompt;
    if (prompt == PlaybackNotation)
        GenericDrillInfoLibrary::link(question, prompt, onePartExtract);
    else if (prompt == PromptAudio)
        GenericDrillInfoLibrary::link(question, prompt, audioExtract);
    GenericDrillInfoDrill fixture({50});
    QString error;
    QCOMPARE(fixture.answerNext(error), 50);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const TGenericDrillInfo *engine = fixture.engine();
    const int percussion = TMidiPlayPart::PercussionChannel;
    // The two checks together make sure that the count-in is not played twice: for each row at
    // most one of the places may hold it.
    QCOMPARE(engine->promptMidiFile.countIn() > 0, inPrompt);
    QCOMPARE(!midiNotes(engine->startingMidiFile, percussion).isEmpty(), inStarting);
    QCOMPARE(engine->startingFileGenerated, inStarting);
    if (inStarting) {
        // Two 4/4 bars of clicks at the question's count-in tempo.
        QCOMPARE(midiNotes(engine->startingMidiFile, percussion).count(), 8);
        QCOMPARE(engine->startingMidiFile.timeSig(), int(TTimeSigClass::ts44));
        QCOMPARE(engine->startingMidiFile.tempo(), question->COUNTIN_TEMPO);
    }
    // Only the recording is kept as an extract to play. The notation prompt has been turned into a
    // MIDI file, so no prompt extract is set for it.
    QCOMPARE(engine->promptExtract != nullptr, prompt == PromptAudio);
}

void TestGenericDrillInfo::cadenceStartingPitch_data()
{
    // The flags follow from the tonality number: odd values end on a minor chord, and values from
    // 2 up use the seventh. Tonality 3 does both and gives V7-i.
    QTest::addColumn<int>("tonality");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<bool>("seventh");
    QTest::newRow("V-I") << 0 << false << false;
    QTest::newRow("V-i") << 1 << true << false;
    QTest::newRow("V7-I") << 2 << false << true;
    QTest::newRow("V7-i") << 3 << true << true;
}

void TestGenericDrillInfo::cadenceStartingPitch()
{
    QFETCH(int, tonality);
    QFETCH(bool, minor);
    QFETCH(bool, seventh);
    GenericDrillInfoLibrary library;
    TContentQuestion *question = GenericDrillInfoLibrary::addQuestion(60, TContentQuestion::TextEntry);
    // This starting type asks for a cadence, built on the tonic and the tonality set in the next
    // two lines. noteAndChordStartingPitch uses 3 for a single note and 4 for a chord.
    question->STARTING_TYPE = 5;
    question->STARTING_TONIC = TNoteNameClass::nnC;
    question->STARTING_TONALITY = tonality;
    GenericDrillInfoDrill fixture({60});
    QString error;
    QCOMPARE(fixture.answerNext(error), 60);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const TGenericDrillInfo *engine = fixture.engine();
    QVERIFY(engine->startingFileGenerated);
    QCOMPARE(engine->startingMidiFile.key(), minor ? TKey::cMinor() : TKey::cMajor());
    // The starting pitch is played on channel 1, so clicks on the percussion channel cannot affect
    // the pitch checks.
    const QList<int> notes = midiNotes(engine->startingMidiFile, 1);
    // In C the closing chord holds C and G, major or minor, and the dominant holds G as well.
    // Pitch classes 0 and 7 are therefore present in each row.
    QVERIFY(hasPitchClass(notes, 0));
    QVERIFY(hasPitchClass(notes, 7));
    // E flat or E tells a minor closing chord from a major one. F appears in neither G B D nor C E
    // G, so it is heard only when the dominant has its seventh.
    const int eFlat = 3;
    const int eNatural = 4;
    const int f = 5;
    QCOMPARE(hasPitchClass(notes, eFlat), minor);
    QCOMPARE(hasPitchClass(notes, eNatural), !minor);
    QCOMPARE(hasPitchClass(notes, f), seventh);
}

void TestGenericDrillInfo::noteAndChordStartingPitch()
{
    GenericDrillInfoLibrary library;
    TContentQuestion *note = GenericDrillInfoLibrary::addQuestion(61, TContentQuestion::TextEntry);
    note->STARTING_TYPE = 3;
    note->STARTING_TONIC = TNoteNameClass::nnD;
    note->STARTING_INSTRUMENT = 41;
    TContentQuestion *chord = GenericDrillInfoLibrary::addQuestion(62, TContentQuestion::TextEntry);
    chord->STARTING_TYPE = 4;
    chord->STARTING_TONIC = TNoteNameClass::nnA;
    // For a chord, 2 means minor, as the notes checked below show. The number is read differently
    // for a cadence, where 2 stands for V7-I.
    chord->STARTING_TONALITY = 2;
    GenericDrillInfoDrill fixture({61, 62});
    QString error;
    QCOMPARE(fixture.answerNext(error), 61);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QList<int> notes = midiNotes(fixture.engine()->startingMidiFile, 1);
    // The loop below would pass on an empty list, so it is checked first that something was
    // played.
    QVERIFY(!notes.isEmpty());
    for (int midi : qAsConst(notes))
        QCOMPARE(midi % Music::SemitonesPerOctave, 2);
    // The instrument number counts from 1, as midiPrograms() does, so the two can be compared
    // directly.
    QCOMPARE(midiPrograms(fixture.engine()->startingMidiFile).value(1), 41);

    QCOMPARE(fixture.answerNext(error), 62);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The same drill has gone on to the next question, so these notes come from a newly made
    // starting file and replace those of question 61.
    notes = midiNotes(fixture.engine()->startingMidiFile, 1);
    // A minor: A, C and E.
    QVERIFY(hasPitchClass(notes, 9) && hasPitchClass(notes, 0) && hasPitchClass(notes, 4));
    // C sharp is the third of A major, so its absence confirms that the chord is minor.
    QVERIFY(!hasPitchClass(notes, 1));
}

void TestGenericDrillInfo::mediaByUsage_data()
{
    // Here starting means that an extract is kept for playing, and startingNotes that the starting
    // file holds generated notes. No row has both.
    QTest::addColumn<int>("promptPlay");
    QTest::addColumn<int>("startingType");
    QTest::addColumn<QList<int>>("usages");
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<bool>("starting");
    QTest::addColumn<bool>("startingNotes");
    QTest::addColumn<bool>("playback");
    QTest::newRow("audio prompt") << int(PromptAudio) << 0 << QList<int>{PromptAudio} << true
                                  << false << false << true;
    QTest::newRow("MIDI prompt") << int(PromptMidi) << 0 << QList<int>{PromptMidi} << true
                                 << false << false << true;
    // The qualified name is the value of the question's starting setting, while the unqualified
    // one in the list is the media usage of the link. The notation is turned into notes, so no
    // starting extract is expected.
    QTest::newRow("starting notation")
        << int(PromptAudio) << int(TContentQuestion::StartingNotation)
        << QList<int>{PromptAudio, StartingNotation} << true << false << true << true;
    QTest::newRow("starting audio")
        << int(PromptAudio) << int(TContentQuestion::StartingAudio)
        << QList<int>{PromptAudio, StartingAudio} << true << true << false << true;
    QTest::newRow("starting MIDI")
        << int(PromptAudio) << int(TContentQuestion::StartingMidi)
        << QList<int>{PromptAudio, StartingMidi} << true << true << false << true;
    // The links exist, but both settings are 0. The engine must go by the settings, so nothing is
    // prepared from the four links.
    QTest::newRow("links the settings do not use")
        << 0 << 0 << QList<int>{PromptAudio, PromptMidi, StartingAudio, StartingMidi} << false
        << false << false << false;
}

void TestGenericDrillInfo::mediaByUsage()
{
    QFETCH(int, promptPlay);
    QFETCH(int, startingType);
    QFETCH(QList<int>, usages);
    QFETCH(bool, prompt);
    QFETCH(bool, starting);
    QFETCH(bool, startingNotes);
    QFETCH(bool, playback);
    GenericDrillInfoLibrary library;
    TContentQuestion *question = GenericDrillInfoLibrary::addQuestion(63, TContentQuestion::TextEntry);
    question->PROMPT_PLAY_TYPE = promptPlay;
    question->STARTING_TYPE = startingType;
    // The audio extract stands in for MIDI files as well, because the engine passes such extracts
    // on without reading their content. Only a starting notation has to be a real score.
    for (int usage : qAsConst(usages))
        GenericDrillInfoLibrary::link(question, usage,
                                      usage == StartingNotation ? onePartExtract : audioExtract);
    GenericDrillInfoDrill fixture({63});
    QString error;
    QCOMPARE(fixture.answerNext(error), 63);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const TGenericDrillInfo *engine = fixture.engine();
    QCOMPARE(engine->promptExtract != nullptr, prompt);
    QCOMPARE(engine->startingExtract != nullptr, starting);
    QCOMPARE(!midiNotes(engine->startingMidiFile, 1).isEmpty(), startingNotes);
    QCOMPARE(engine->questionPlayback, playback);
    // In these rows the tempo can be changed only where notes were generated from notation;
    // recordings and linked MIDI files offer no control.
    QCOMPARE(engine->tempoControl, startingNotes);
    // Only what the settings use is fetched: links to a recording never are.
    QVERIFY(library.store.fetched.isEmpty() || startingNotes);
}

void TestGenericDrillInfo::customLevelKeepsControllers()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const int levelDefNum = 1000101;
    // The level has to exist in the seed under this number before the test saves details for it.
    // An empty string means that it was added.
    QCOMPARE(seed.addLevel(levelDefNum), QString());
    TGenericLevel saved;
    saved.levelDefNum = levelDefNum;
    saved.topicNum = customTopicNum;
    saved.controllers.setController(TLevelControllers::Guitar, true);
    saved.controllers.setController(TLevelControllers::Solfege, true);
    saved.controllers.disableOtherEntry = true;
    saved.detailsModified = true;
    TTaskResult result;
    QVERIFY2(saved.write(result, seed.database(), QString()), qPrintable(result.fullText()));

    // Reads a level the way a batch load does: queue it, execute the batch, then let the level
    // take its data from it. The && keeps read() from running on a batch that failed. result is
    // captured by reference, so the caller can print the reason.
    const auto readLevel = [&](TGenericLevel &level) {
        level.levelDefNum = levelDefNum;
        level.topicNum = customTopicNum;
        TTopicLevelBatch batch(seed.database());
        batch.addLevel(levelDefNum, customTopicNum, QString());
        return batch.execute(result, false) && level.read(result, batch, QString(), TPitchRange());
    };
    TGenericLevel reloaded;
    QVERIFY2(readLevel(reloaded), qPrintable(result.fullText()));
    QCOMPARE(reloaded.controllers.enabled, saved.controllers.enabled);
    QCOMPARE(reloaded.controllers.defaultController, saved.controllers.defaultController);
    QVERIFY(reloaded.controllers.disableOtherEntry);

    // Saving the level again, say after its questions changed, keeps them.
    reloaded.questionNums = {7};
    // Assigning to the question list does not mark the level as changed, so the flag is set by
    // hand before the level is written.
    reloaded.detailsModified = true;
    QVERIFY2(reloaded.write(result, seed.database(), QString()), qPrintable(result.fullText()));
    // A fresh object, so values still held in the one just written cannot hide a controller lost
    // in the database.
    TGenericLevel again;
    QVERIFY2(readLevel(again), qPrintable(result.fullText()));
    QCOMPARE(again.controllers.enabled, saved.controllers.enabled);
    QCOMPARE(again.questionNums, QList<int>{7});

    // The drill resolves them for a question when it has a class.
    GenericDrillInfoLibrary library;
    GenericDrillInfoLibrary::addQuestion(7, TContentQuestion::TextEntry);
    GenericDrillInfoDrill fixture({7});
    // Gives the reloaded level the same full share of library questions that the fixture sets for
    // its own level, so question 7 is sure to be asked.
    again.contentPercentage = 100;
    // Puts the reloaded level in place of the fixture's own. It is declared before the fixture and
    // so outlives the drill that points to it.
    fixture.drill->setTopicLevel(&again, {});
    fixture.drill->schoolClass = QSharedPointer<TClass>::create();
    QString error;
    QCOMPARE(fixture.answerNext(error), 7);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Solfege was enabled before the first save, so it has come through two writes and two reads
    // and on into the drill.
    QVERIFY(fixture.drill->showSolfege);
}

void TestGenericDrillInfo::generationSpeed_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("extractNum");
    QTest::newRow("notation entry, 16 bars of 4 parts")
        << int(TContentQuestion::NotateOnNotation) << bigExtract;
    QTest::newRow("chord symbols") << int(TContentQuestion::ChordSymbols) << chordExtract;
}

void TestGenericDrillInfo::generationSpeed()
{
    QFETCH(int, type);
    QFETCH(int, extractNum);
    GenericDrillInfoLibrary library;
    TContentQuestion *question = GenericDrillInfoLibrary::addQuestion(70, type);
    question->ASSESS_TYPE = TContentQuestion::CompareWithNotation;
    question->ENTER_CHORD_SYMBOL_TYPE = 1;
    // The last number of the edit range is the last bar counted from 0: 15 for sixteen bars, as it
    // is 1 for the two-bar scores. Chord symbols start with empty options, so the first load works
    // out the default.
    const QString options = type == TContentQuestion::NotateOnNotation
                                ? QStringLiteral("View 0,1,2,3;Edit 0;0,0,15;")
                                : QString();
    GenericDrillInfoLibrary::link(question, QuestionNotation, extractNum, options);
    GenericDrillInfoLibrary::link(question, CompareNotation, extractNum, options);
    GenericDrillInfoDrill fixture({70});
    // Choosing a library question has to come first, as engine() has nothing to return until the
    // drill has its library engine.
    QVERIFY(fixture.drill->chooseLibraryQuestion());
    TGenericDrillInfo *engine = fixture.engine();
    QString error;
    // Measures generation alone, with no answer or retry. The body may run many times, and since
    // the level lists a single question, each run builds number 70 again. The error checked
    // afterwards is that of the last run.
    QBENCHMARK {
        error = engine->generateQuestion();
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(engine->questionNotation.barCount() > 0);
}

// The class is declared in a source file and not in a header, so the generated moc code has to be
// included below it; without that the program does not link.
KORVEL_TEST_MAIN(TestGenericDrillInfo)
#include "tst_genericdrillinfo.moc"
