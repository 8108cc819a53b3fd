/*
 * Checks the rules of TContentQuestion in tables: which message check() gives for an incomplete
 * question, how the HTML description is put together, when a question may be edited or deleted,
 * and which icon stands for its type. Each row sets plain fields on a new question, and its
 * extract links where needed, and compares the answers with the expected columns. The tests of
 * check() and htmlDescription() first build a SampleContentLibrary, since links hold extract
 * numbers that have to be found in the catalogue. An empty expected message means that the
 * question passes.
 */
#include "core/buttonimages.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "core/base/taskresult.h"
#include "support/samplecontentlibrary.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/timesigdata.h"

#include <QTest>

using namespace TMediaUsage;

class TestContentQuestion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void check_data();
    void check();
    void htmlDescription_data();
    void htmlDescription();
    void editableAndDeletable_data();
    void editableAndDeletable();
    void typeIcons_data();
    void typeIcons();
};

namespace {

// The notation extract the catalogue holds, and one it lacks.
const int notationExtract = 900;
const int missingExtract = 901;
const int questionNum = 1000010;

} // namespace

void TestContentQuestion::initTestCase()
{
    // The tonality names of the messages.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    // The names are loaded once for the whole run and must outlast the seed, which is gone when
    // this method returns; messages such as the one for Dorian need them later.
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

// Values are streamed in the order of the columns, so a new column has to be added at the same
// place in each row. The plain text entry row breaks no rule, with type, ASSESS_TYPE and tonality
// 1 and zeros elsewhere; the other rows vary the settings that their rule looks at.
void TestContentQuestion::check_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("app");
    QTest::addColumn<int>("play");
    QTest::addColumn<int>("tap");
    QTest::addColumn<int>("assess");
    QTest::addColumn<int>("starting");
    QTest::addColumn<int>("chordSymbols");
    // Own links, each naming the catalogue's notation extract, except the
    // question notation (usage 24), which names questionNotation.
    QTest::addColumn<QList<int>>("usages");
    QTest::addColumn<int>("questionNotation");
    QTest::addColumn<int>("tonality");
    // The number of choices to make: 1 gives a single choice marked correct, -2 gives two of which
    // neither is, 0 gives none.
    QTest::addColumn<int>("choices");
    QTest::addColumn<QString>("message");

    const QString name = QStringLiteral("Listening");
    const QString text = QStringLiteral("Listen");
    const QString played = QStringLiteral("You must select a notation piece to be played in the "
                                          "drill.");
    const QString figured = QStringLiteral("You have selected question type 'Enter figured chord "
                                           "symbols', you must choose a notation extract with "
                                           "Major or Minor tonality in the details.  The selected "
                                           "extract has tonality '%1'.");
    const QString mustPlay = QStringLiteral("You must select an extract to be played in this "
                                            "Velmora drill.");
    const QList<int> none;

    // Both texts are missing and the name is reported, so the name is checked before the
    // instructions.
    QTest::newRow("neither name nor instructions")
        << QString() << QString() << 1 << 0 << 0 << 0 << 1 << 0 << 0 << none << 0 << 1 << 0
        << "You must provide a name for the question.";
    QTest::newRow("no instructions")
        << name << QString() << 1 << 0 << 0 << 0 << 1 << 0 << 0 << none << 0 << 1 << 0
        << "You must provide some instructions that will be displayed in the drill.";
    QTest::newRow("text entry") << name << text << 1 << 0 << 0 << 0 << 1 << 0 << 0 << none << 0
                                << 1 << 0 << QString();
    QTest::newRow("enter notation without details")
        << name << text << 2 << 0 << 0 << 0 << 1 << 0 << 0 << none << 0 << 1 << 0
        << "You have selected question type 'Enter notation', you must choose a notation "
           "extract with the details.";
    QTest::newRow("enter notation with empty details")
        << name << text << 2 << 0 << 0 << 0 << 1 << 0 << 0 << QList<int>{EntryDetails} << 0 << 1
        << 0 << QString();
    QTest::newRow("multiple choice with one answer")
        << name << text << 0 << 0 << 0 << 0 << 1 << 0 << 0 << none << 0 << 1 << 1
        << "You have selected question type 'Multiple Choice', you must specify at least two "
           "answers.";
    QTest::newRow("multiple choice without a correct answer")
        << name << text << 0 << 0 << 0 << 0 << 1 << 0 << 0 << none << 0 << 1 << -2
        << "You have selected question type 'Multiple choice', you must specify at least one "
           "correct choice.";
    // Extract number 0 means that none was chosen, so a link with it counts as missing.
    QTest::newRow("notate on a link without extract")
        << name << text << 3 << 0 << 0 << 0 << 1 << 0 << 0 << QList<int>{QuestionNotation} << 0
        << 1 << 0 << "You must select a question notation extract to be used in the drill.";
    // 901 is a number other than 0, but the extract has to be found in the catalogue as well.
    QTest::newRow("highlight on an extract the catalogue lacks")
        << name << text << 4 << 0 << 0 << 0 << 1 << 0 << 0 << QList<int>{QuestionNotation}
        << missingExtract << 1 << 0
        << "You must select a question notation extract to be used in the drill.";
    // Figured symbols refuse tonality 3, which the message calls Minor, and tonality 6, Dorian.
    // Tonality 2 passes further down, and so does 0, where none is set.
    QTest::newRow("figured bass on melodic minor")
        << name << text << 7 << 0 << 0 << 0 << 1 << 0 << 0 << QList<int>{QuestionNotation}
        << notationExtract << 3 << 0 << figured.arg(QStringLiteral("Minor"));
    QTest::newRow("figured bass on a mode")
        << name << text << 7 << 0 << 0 << 0 << 1 << 0 << 0 << QList<int>{QuestionNotation}
        << notationExtract << 6 << 0 << figured.arg(QStringLiteral("Dorian"));
    QTest::newRow("figured bass on harmonic minor")
        << name << text << 7 << 0 << 0 << 0 << 1 << 0 << 0 << QList<int>{QuestionNotation}
        << notationExtract << 2 << 0 << QString();
    QTest::newRow("figured bass without tonality")
        << name << text << 7 << 0 << 0 << 0 << 1 << 0 << 0 << QList<int>{QuestionNotation}
        << notationExtract << 0 << 0 << QString();
    // Tonality 3, which figured symbols refuse, is accepted here: with ENTER_CHORD_SYMBOL_TYPE 1
    // the rule does not apply.
    QTest::newRow("jazz symbols on melodic minor")
        << name << text << 7 << 0 << 0 << 0 << 1 << 0 << 1 << QList<int>{QuestionNotation}
        << notationExtract << 3 << 0 << QString();
    // A linked audio extract does not help while PROMPT_PLAY_TYPE is 0, because nothing is then
    // set to play.
    QTest::newRow("application 1 plays nothing")
        << name << text << 1 << 1 << 0 << 0 << 1 << 0 << 0 << QList<int>{PromptAudio} << 0 << 1
        << 0 << mustPlay;
    // Play type 20 wants the PromptAudio link, as the next row shows; a PlaybackNotation link does
    // not stand in for it.
    QTest::newRow("application 1 without its played extract")
        << name << text << 1 << 1 << 20 << 0 << 1 << 0 << 0 << QList<int>{PlaybackNotation} << 0
        << 1 << 0 << mustPlay;
    QTest::newRow("application 1 playing") << name << text << 1 << 1 << 20 << 0 << 1 << 0 << 0
                                           << QList<int>{PromptAudio} << 0 << 1 << 0
                                           << QString();
    QTest::newRow("application 2 plays nothing")
        << name << text << 1 << 2 << 0 << 0 << 1 << 0 << 0 << none << 0 << 1 << 0 << QString();
    QTest::newRow("tapping without display notation")
        << name << text << 9 << 0 << 0 << 0 << 1 << 0 << 0 << QList<int>{PlaybackNotation} << 0
        << 1 << 0 << "You must select a notation piece to be used in the drill.";
    // TAP_DRILL_TYPE 1 needs both links. This row and the next leave out one each, and the message
    // says whether the shown or the played piece is missing.
    QTest::newRow("tapping along with only the playback")
        << name << text << 9 << 0 << 0 << 1 << 1 << 0 << 0 << QList<int>{PlaybackNotation} << 0
        << 1 << 0 << "You must select a notation piece to be shown in the drill.";
    QTest::newRow("tapping along with only the display")
        << name << text << 9 << 0 << 0 << 1 << 1 << 0 << 0 << QList<int>{DisplayNotation} << 0
        << 1 << 0 << played;
    QTest::newRow("tapping after playback without it")
        << name << text << 9 << 0 << 0 << 2 << 1 << 0 << 0 << QList<int>{DisplayNotation} << 0
        << 1 << 0 << played;
    QTest::newRow("tapping of another kind")
        << name << text << 9 << 0 << 0 << 3 << 1 << 0 << 0 << none << 0 << 1 << 0 << QString();
    // Both the tapping rule and the comparing rule of ASSESS_TYPE 2 are broken, and the tapping
    // message comes first. The next row breaks the comparing rule alone.
    QTest::newRow("tapping before comparing")
        << name << text << 9 << 0 << 0 << 0 << 2 << 0 << 0 << none << 0 << 1 << 0
        << "You must select a notation piece to be used in the drill.";
    QTest::newRow("comparing without the notation")
        << name << text << 1 << 0 << 0 << 0 << 2 << 0 << 0 << none << 0 << 1 << 0
        << "You must select the notation piece to compare against.";
    // A starting pitch is asked for only together with something that plays: STARTING_TYPE 2
    // passes here since PROMPT_PLAY_TYPE is 0.
    QTest::newRow("starting audio while nothing plays")
        << name << text << 1 << 0 << 0 << 0 << 1 << 2 << 0 << QList<int>{PromptImage} << 0 << 1
        << 0 << QString();
    // In this row and the two after it the played extract is linked, so that the starting one is
    // all that is missing. The starting types 2, 1 and 6 each have their own message.
    QTest::newRow("starting audio while audio plays")
        << name << text << 1 << 0 << 20 << 0 << 1 << 2 << 0 << QList<int>{PromptAudio} << 0 << 1
        << 0 << "You must select the audio extract to play as your 'starting pitch'.";
    QTest::newRow("starting notation while notation plays")
        << name << text << 1 << 0 << 23 << 0 << 1 << 1 << 0 << QList<int>{PlaybackNotation} << 0
        << 1 << 0 << "You must select the notation piece to play as your 'starting pitch'.";
    QTest::newRow("starting MIDI while MIDI plays")
        << name << text << 1 << 0 << 29 << 0 << 1 << 6 << 0 << QList<int>{PromptMidi} << 0 << 1
        << 0 << "You must select a MIDI file to play as your 'starting pitch'.";
    QTest::newRow("starting MIDI given")
        << name << text << 1 << 0 << 29 << 0 << 1 << 6 << 0
        << QList<int>{PromptMidi, StartingMidi} << 0 << 1 << 0 << QString();
}

void TestContentQuestion::check()
{
    QFETCH(QString, name);
    QFETCH(QString, instructions);
    QFETCH(int, type);
    QFETCH(QList<int>, usages);
    QFETCH(int, questionNotation);
    QFETCH(int, tonality);
    QFETCH(int, choices);

    SampleContentLibrary library;
    TContentFile *score = library.addFile(90, TContentFile::KindNotation,
                                          QStringLiteral("Chorale"), notationExtract);
    // The links name this default extract, 900, so the tonality set on it is the one the
    // figured-bass rule finds.
    score->defaultExtract()->START_TONALITY = tonality;

    TContentQuestion question(questionNum);
    question.questionName = name;
    question.instructions = instructions;
    question.QUESTION_TYPE = type;
    QFETCH(int, app);
    question.APP_NUM = app;
    QFETCH(int, play);
    question.PROMPT_PLAY_TYPE = play;
    QFETCH(int, tap);
    question.TAP_DRILL_TYPE = tap;
    QFETCH(int, assess);
    question.ASSESS_TYPE = assess;
    QFETCH(int, starting);
    question.STARTING_TYPE = starting;
    QFETCH(int, chordSymbols);
    question.ENTER_CHORD_SYMBOL_TYPE = chordSymbols;
    // Links other than the question notation get the same notation extract, whatever their usage.
    // Rows with audio and MIDI links pass with it too, so check() goes by the usage of a link and
    // not by the kind of file behind it.
    for (int usage : usages)
        question.setExtract(usage, usage == QuestionNotation ? questionNotation : notationExtract,
                            0, QString());
    // A negative count makes choices of which none is correct.
    for (int n = 1; n <= qAbs(choices); ++n)
        question.setChoice(n, QStringLiteral("Answer %1").arg(n), choices > 0 && n == 1);

    QTEST(question.check(), "message");
}

// CHOICE_EXTRACT_TYPE 2 describes the correct choice by the title of its image with the choice's
// text in brackets, and 0 by the text alone, though the image is linked in both cases.
void TestContentQuestion::htmlDescription_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("choiceKind");
    QTest::addColumn<QString>("description");

    QTest::newRow("image of the correct choice")
        << "Which chord?" << 0 << 2 << "<b>Which chord?</b><br/><i>Triad chart (C major)</i>";
    QTest::newRow("text of the correct choice")
        << "Bass & <treble>" << 0 << 0
        << "<b>Bass &amp; &lt;treble&gt;</b><br/><i>C major</i>";
    // For question type 2 the second line stays as an empty italic element, even though choices
    // and an image are set.
    QTest::newRow("entering notation shows no media")
        << "Write it" << 2 << 2 << "<b>Write it</b><br/><i></i>";
}

void TestContentQuestion::htmlDescription()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, choiceKind);

    SampleContentLibrary library;
    library.addFile(70, TContentFile::KindImage, QStringLiteral("Triad chart"), 700);
    TContentQuestion question(questionNum);
    question.questionName = name;
    question.QUESTION_TYPE = type;
    question.CHOICE_EXTRACT_TYPE = choiceKind;
    // The wrong choice comes first, so a description that simply took the first choice would show
    // G major and fail.
    question.setChoice(1, QStringLiteral("G major"), false);
    question.setChoice(2, QStringLiteral("C major"), true);
    // The 2 ties the image to choice 2, the correct one; 700 is the extract of file 70 above.
    question.setExtract(ChoiceImage, 700, 2, QString());
    QTEST(question.htmlDescription(), "description");
}

// Each kind of use rules out deletion, but only course results rule out editing as well. A
// question that is not EDITABLE allows neither.
void TestContentQuestion::editableAndDeletable_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("usedBy");
    QTest::addColumn<bool>("canEdit");
    QTest::addColumn<bool>("canDelete");

    // usedBy: 1 course results, 2 statistics, 3 course entries, 4 levels.
    QTest::newRow("unused") << true << 0 << true << true;
    QTest::newRow("practice statistics only") << true << 2 << true << false;
    QTest::newRow("course result") << true << 1 << false << false;
    QTest::newRow("course entry") << true << 3 << true << false;
    QTest::newRow("level") << true << 4 << true << false;
    QTest::newRow("built-in") << false << 0 << false << false;
}

void TestContentQuestion::editableAndDeletable()
{
    QFETCH(bool, editable);
    QFETCH(int, usedBy);
    TContentQuestion question(questionNum);
    question.EDITABLE = editable;
    // At most one flag is set in a row, so each kind of use is tested alone.
    question.usedByCourseResults = usedBy == 1;
    question.usedByStats = usedBy == 2;
    question.usedByCourseEntries = usedBy == 3;
    question.usedByLevels = usedBy == 4;
    QTEST(question.isEditable(), "canEdit");
    QTEST(question.isDeletable(), "canDelete");
}

// Type 7 has two icons, chosen by ENTER_CHORD_SYMBOL_TYPE: 0 gives the figured one and 2 the jazz
// one. Types 2 and 3 share an icon.
void TestContentQuestion::typeIcons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("chordSymbols");
    QTest::addColumn<QString>("button");

    QTest::newRow("multiple choice") << 0 << 0 << "btnMultChoice";
    QTest::newRow("text") << 1 << 0 << "btnText";
    QTest::newRow("enter notation") << 2 << 0 << "btnNotation";
    QTest::newRow("notate") << 3 << 0 << "btnNotation";
    QTest::newRow("highlight") << 4 << 0 << "btnHighlight";
    QTest::newRow("figured bass") << 7 << 0 << "btnFigureChords";
    QTest::newRow("jazz symbols") << 7 << 2 << "btnJazzChords";
    QTest::newRow("tapping") << 9 << 0 << "btnTap";
    // Type 5 has no icon; the empty button name makes the test expect a null one.
    QTest::newRow("unused type") << 5 << 0 << QString();
}

void TestContentQuestion::typeIcons()
{
    QFETCH(int, type);
    QFETCH(int, chordSymbols);
    QFETCH(QString, button);

    TContentQuestion question(questionNum);
    question.QUESTION_TYPE = type;
    question.ENTER_CHORD_SYMBOL_TYPE = chordSymbols;
    const QIcon icon = question.icon();
    if (button.isEmpty()) {
        QVERIFY(icon.isNull());
        return;
    }
    const QIcon expected = TButtonImages::instance()->icon(button);
    // The cacheKey of a null icon is 0, so without this check two null icons would count as equal
    // and a button name without an image would go unnoticed.
    QVERIFY(!expected.isNull());
    QCOMPARE(icon.cacheKey(), expected.cacheKey());
}

KORVEL_TEST_MAIN(TestContentQuestion)
#include "tst_contentquestion.moc"
