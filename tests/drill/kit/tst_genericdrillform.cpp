/*
 * Drives the window for library questions along the path a question takes: rows go into a seed
 * copy of the database, are read into the question list, chosen by a stand-alone drill, shown by a
 * question runner and answered with simulated clicks and keys. initTestCase() builds that library
 * once, with the media in memory, and the extract and question numbers tie rows, links and media
 * together. A test makes a FormRun for one question number, starts it, finds widgets by object
 * name and compares them and the engine's answer fields with what the question's columns ask for.
 * Settings, question list, drum list and sound facade are shared by the whole program, so
 * cleanupTestCase() and FormRun's destructor have to leave them as the next user needs them.
 */
#include "core/base/taskresult.h"
#include "data/content/contentfile.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/contentquestionlist.h"
#include "data/content/mediausage.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "drill/instruments/chordbutton.h"
#include "drill/instruments/choprobuttons.h"
#include "drill/instruments/jazchoprobuttons.h"
#include "drill/kit/genericdrill.h"
#include "drill/kit/genericdrillform.h"
#include "drill/kit/genericdrillinfo.h"
#include "drill/kit/generictopic.h"
#include "drill/runners/questionrunner.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "sound/audiosystem.h"
#include "student/playcontrols.h"
#include "support/memorycontentstore.h"
#include "support/messageboxrecorder.h"
#include "support/notationscores.h"
#include "support/outsiderichtext.h"
#include "support/recordingmidioutput.h"
#include "support/samplecontentlibrary.h"
#include "support/seeddatabase.h"
#include "support/solidpng.h"
#include "support/sounddevicelists.h"
#include "data/topics/drilloptions.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/mididrum.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/timesigdata.h"
#include "widgets/labelwidget.h"
#include "widgets/stackedwidget.h"

#include <algorithm>

#include <QClipboard>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

using namespace TMediaUsage;

namespace {

// Extract numbers of the media the questions link.
const int oneBarExtract = 801;
const int chordExtract = 802;
// Its bytes are just the four letters RIFF: the tests look at the play controls such a choice
// gets, not at any sound.
const int audioExtract = 803;
// A picture of 40 by 20 pixels, lower than the 100 its question asks for, so that the picture's
// own height and the height of its row can be told apart.
const int smallImageExtract = 804;
// Two parts of sixteen bars, saved with Multi lines: the notation that has to fill the display
// area.
const int wideExtract = 805;

// The library questions the seed copy is given.
enum FormQuestion {
    // The numbers run on without a gap, and firstOutsideText has to stay last: initTestCase()
    // counts up from it, so three outside texts take 1000117 to 1000119 and a name added behind it
    // would collide with them.
    sixTextChoices = 1000101,
    noColumns = 1000102,
    audioChoices = 1000103,
    heardNotationChoices = 1000104,
    shownNotationChoices = 1000105,
    imageChoices = 1000106,
    textQuestion = 1000107,
    updateQuestion = 1000108,
    jazzChordQuestion = 1000109,
    figuredChordQuestion = 1000110,
    // Gives no tap type and no count-in, so those columns keep the table's defaults; its button
    // reads "Tap" from the start.
    wideTappingQuestion = 1000111,
    tapDuringOneBar = 1000112,
    tapDuringThreeBars = 1000113,
    tapAfterThreeBars = 1000114,
    highlightNotes = 1000115,
    highlightBars = 1000116,
    // Text entry questions whose instructions and text are outsideTexts().
    firstOutsideText = 1000117
};

// Texts a school's library may hold that as rich text would read a device,
// show a file outside every folder, or lay out for minutes (each nested
// table doubles the time).
QStringList outsideTexts(const TOutsideRichText &outside)
{
    const QString picture = QStringLiteral("<p>a<img src=\"%1\">b</p>");
    // The order is relied on: outsideTextsShowAsTyped_data() names the texts by position and
    // pastedAnswerIsItsText_data() takes the first two. With twenty tables nested, a doubling at
    // each level makes about a million times the work (2 to the power of 20 is 1,048,576), so a
    // label that read the last text as rich text would hold the test up.
    return {picture.arg(QStringLiteral("/dev/zero")), picture.arg(outside.outsidePicture()),
            QStringLiteral("<table><tr><td>").repeated(20) + QStringLiteral("<b>x</b>")};
}

// The bytes of a saved score with the given parts and bars, as the content store keeps them for a
// notation item.
QByteArray formNotationBlob(int parts, int bars,
                            TNotationJustification lines = TNotationJustification::Single)
{
    TNotationScore score;
    fillNamedParts(score, parts, bars, QStringLiteral("L4 CDEF"));
    // Set before relayout(), so that the score is laid out for these lines and saved that way.
    score.justified = lines;
    score.relayout();
    return TNotationDocument::toBlob(score);
}

// A score of three parts, which the link options "View 0,1,2" of the update question count on.
QByteArray formChordBlob()
{
    TNotationScore score;
    buildThreeParts(score, 2);
    return TNotationDocument::toBlob(score);
}

// A question row with the given columns set; the rest keep the table's
// defaults. Choices keep their order; the instructions that every question
// needs are "Answer it." unless given.
QString questionRow(int number, int type, QString columns, QString values,
                    int assess = TContentQuestion::ProgramAssessed)
{
    // Columns and values are parallel lists, so whatever is added to one is added to the other:
    // "CHOICE_COLUMNS" with "4" becomes "CHOICE_COLUMNS, INSTRUCTIONS" with "4, 'Answer it.'".
    // Callers that name the column themselves keep their own text.
    if (!columns.contains(QLatin1String("INSTRUCTIONS"))) {
        columns += columns.isEmpty() ? QStringLiteral("INSTRUCTIONS")
                                     : QStringLiteral(", INSTRUCTIONS");
        values += values.isEmpty() ? QStringLiteral("'Answer it.'")
                                   : QStringLiteral(", 'Answer it.'");
    }
    // Each arg() fills the lowest-numbered marker still left, so the calls go from %1 to %5
    // although the text holds %5 before %4, and the number fills both places of %2. The values go
    // in before the last call, so a percent sign followed by a digit inside them would be taken
    // for a marker.
    return QStringLiteral("INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, "
                          "QUESTION_TYPE, ASSESS_TYPE, CHOICE_POSITION_RANDOM, %1) "
                          "VALUES (%2, 'Question %2', %3, %5, 0, %4)")
        .arg(columns)
        .arg(number)
        .arg(type)
        .arg(values)
        .arg(assess);
}

// The statements for a question's choices, of which the first alone is the correct one. With a
// media usage above 0 a link to the extract follows each choice: three choices without media give
// three statements, three with media give six.
QStringList choiceRows(int number, int count, int usage = 0, int extractNum = 0)
{
    QStringList rows;
    // Choices count from 1 in the table and in their text, while the engine's selectedIndex counts
    // from 0: "Choice 4" is index 3.
    for (int c = 1; c <= count; ++c) {
        rows << QStringLiteral("INSERT INTO C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM, "
                               "CHOICE_TEXT, IS_CORRECT_ANSWER) VALUES (%1, %2, 'Choice %2', %3)")
                    .arg(number)
                    .arg(c)
                    .arg(c == 1 ? 1 : 0);
        // The link carries the sequence number of its choice, which is how the medium is tied to
        // that choice and not to the whole question.
        if (usage > 0)
            rows << QStringLiteral("INSERT INTO C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, "
                                   "CHOICE_SEQ_NUM, EXTRACT_NUM) VALUES (%1, %2, %3, %4)")
                        .arg(number)
                        .arg(usage)
                        .arg(c)
                        .arg(extractNum);
    }
    return rows;
}

// Links a medium to the question as a whole, which the choice number 0 says; choiceRows() starts
// its numbers at 1. The options go between the quotes as they stand, so they must not hold a
// single quote.
QString linkRow(int number, int usage, int extractNum, const QString &options = QString())
{
    return QStringLiteral("INSERT INTO C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, "
                          "CHOICE_SEQ_NUM, EXTRACT_NUM, OPTIONS) VALUES (%1, %2, 0, %3, '%4')")
        .arg(number)
        .arg(usage)
        .arg(extractNum)
        .arg(options);
}

// A session of syllabus 15 alone, whose options enable the chord symbols.
class FormSession : public TAppSession
{
public:
    FormSession() : TAppSession(true)
    {
        auto *syllabus = new TSyllabus;
        // The stand-alone drill works with this syllabus number, so the session has to hold a
        // syllabus that carries it.
        syllabus->syllabusNum = TDrill::defaultSyllabusNum;
        // Without chord-symbol rows a library question fails with an internal error before it is
        // selected, even one that has nothing to do with chords.
        for (int chord = 1; chord <= TChoProButtons::LastChordNumber; ++chord)
            syllabus->drillOptions.chordSymbolsEnabled.insert(chord, true);
        syllabi()->append(syllabus);
    }
};

// One library question run as the program runs it: the stand-alone drill
// of the question, a question runner over a shown anchor, and the sound
// facade playing into a recording output.
struct FormRun
{
    // Without an anchor the runner is given null; the anchor widget still exists as a member but
    // stays hidden.
    explicit FormRun(int questionNum, bool withAnchor = true)
        : output(devices.addMidiOutput(QStringLiteral("Recording"))),
          drill(&session, questionNum),
          runner(&session, nullptr, withAnchor ? &anchor : nullptr, nullptr)
    {
        // The recording device was added to the lists by the initialiser of output, so it is there
        // when the facade opens its MIDI output.
        TAudioSystem::instance()->openMidiOutput(nullptr);
        // displayNotationFillsItsArea() measures against this size: less 100 each way it comes to
        // 1000 by 800.
        anchor.setGeometry(40, 30, 1100, 900);
        if (withAnchor)
            anchor.show();
        runner.setDrill(&drill);
    }
    ~FormRun()
    {
        // The runner lets go of the drill while both still exist. Widgets waiting for deferred
        // deletion are then deleted at once, before the members they may point to are destroyed,
        // and the sound is stopped before the device lists go.
        runner.clearDrill();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TAudioSystem::instance()->stopAll();
    }

    // Runs the question and waits for its window. False can mean that the runner refused the
    // question, with the reason in result, that there is no library form, or that the window was
    // not exposed in time; in the last two cases result need not hold a text. Tests check the
    // return value first, because child() and button() use form without looking whether it is
    // null.
    bool start()
    {
        if (!runner.run(result))
            return false;
        form = runner.libraryDrillForm();
        return form && QTest::qWaitForWindowExposed(form);
    }
    // The engine is where the form leaves the student's answer, so tests read selectedIndex,
    // textAnswer and answerNotation here after a click.
    TGenericDrillInfo *engine() const
    {
        return qobject_cast<TGenericDrillInfo *>(drill.libraryEngine);
    }
    // Looks through all levels below the form for a widget of this name and type, and gives null
    // when there is none; choiceButtons() needs that null to find its end.
    template<class T>
    T *child(const QString &name) const
    {
        return form->findChild<T *>(name);
    }
    QPushButton *button(const char *name) const { return child<QPushButton>(QLatin1String(name)); }
    // The stretch the question area gives a widget of it.
    int stretchOf(const char *name) const
    {
        // The form writes the height it wants for a widget into the layout as its stretch, so a
        // test can read that height as a plain number, such as 125 for the image choices. This
        // works for widgets that stand directly in scrollLayout; the index of a deeper one would
        // not be found.
        auto *layout = child<QVBoxLayout>(QStringLiteral("scrollLayout"));
        return layout->stretch(layout->indexOf(child<QWidget>(QLatin1String(name))));
    }
    QList<QRadioButton *> choiceButtons() const
    {
        QList<QRadioButton *> buttons;
        // Asks for choice0, choice1 and so on up to the first missing name. The list is therefore
        // in the order of the choices, and it is empty for a question that has none.
        for (int i = 0;; ++i) {
            auto *button = child<QRadioButton>(QStringLiteral("choice%1").arg(i));
            if (!button)
                return buttons;
            buttons << button;
        }
    }

    // The order of these members matters. They are built from top to bottom, so output can come
    // from devices and the drill gets a finished session; they are destroyed from bottom to top,
    // so the runner goes before the drill, and the drill before the session it points to.
    SoundDeviceLists devices;
    RecordingMidiOutput *output;
    FormSession session;
    QWidget anchor;
    TGenericDrill drill;
    TQuestionRunner runner;
    TTaskResult result;
    QPointer<TGenericDrillForm> form;
};

// With Qt's offscreen platform there is no window system behind the windows, and pictureOnScreen()
// skips itself.
bool formOnScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The build folder's screenshots folder, made when missing.
QString formScreenshotPath(const QString &name)
{
    // The test program lies one folder below the build folder, hence the one step up: a program in
    // build/bin saves to build/screenshots. mkpath() also succeeds when the folder is there
    // already, so this may be called again for the next picture.
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    folder.mkpath(QStringLiteral("screenshots"));
    return folder.filePath(QStringLiteral("screenshots/") + name);
}

// A click on the button's text, which a radio button takes as its own.
void clickChoice(QAbstractButton *button)
{
    // A choice's button can be stretched over a wide column, and a click in its middle, the
    // default, could then miss the part that reacts. For a button 30 pixels high the point is (8,
    // 15), just inside the left edge.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

} // namespace

// The window in which library questions are shown and answered: each
// question type laid out from its question's settings, the choices and
// their clicks, the answers copied into the engine, the completeness
// checks, and the size each question asks for.
class TestGenericDrillForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the tests and cleanupTestCase() after them. A slot whose name
    // ends in _data is no test: it fills the rows for the test of the same name, which then runs
    // once for each row.
    void initTestCase();
    void cleanupTestCase();
    void textChoicesInColumns_data();
    void textChoicesInColumns();
    void soundChoicesShowPlayControls_data();
    void soundChoicesShowPlayControls();
    void notationChoiceClicks();
    void imageChoiceKeepsItsOwnHeight();
    void completenessTexts_data();
    void completenessTexts();
    void chordSymbolQuestionsTakeTheWidth_data();
    void chordSymbolQuestionsTakeTheWidth();
    void clearMyAnswerBringsBackTheQuestion();
    void midiKeyActsAsSubmit();
    void displayNotationFillsItsArea_data();
    void displayNotationFillsItsArea();
    void runnerAndCustomTopicMakeTheForm();
    void tappingQuestions_data();
    void tappingQuestions();
    void highlightQuestions_data();
    void highlightQuestions();
    void pictureOnScreen_data();
    void pictureOnScreen();
    void outsideTextsShowAsTyped_data();
    void outsideTextsShowAsTyped();
    void pastedAnswerIsItsText_data();
    void pastedAnswerIsItsText();

private:
    // Has to live as long as the tests: initTestCase() writes the path of its picture into
    // question rows, and the data slots build the same texts from it again to compare with.
    TOutsideRichText m_outside;
    // Held by pointer so that initTestCase() decides when these three are made and
    // cleanupTestCase() in which order they go.
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<MemoryContentStore> m_store;
    std::unique_ptr<SampleContentLibrary> m_library;
    TProgramSettings m_savedSettings;
};

void TestGenericDrillForm::initTestCase()
{
    // Copied before the first change, so that cleanupTestCase() can put back what was there.
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->delay_before_play_msecs = 50;
    // The catalogue is read from the seed copy alone.
    TProgramSettings::instance()->databaseCloud = false;
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The library's items live in memory alone: the questions' links name
    // extracts the database does not hold.
    QCOMPARE(m_seed->exec(QStringLiteral("ALTER TABLE C_QUESTION_EXTRACT DROP CONSTRAINT "
                                         "FK_C_QUESTION_EXTRACT_EXTRACT")),
             QString());
    // Shared by the loads of this function; QVERIFY2 shows its text when one of them fails, and Qt
    // Test then runs none of the tests.
    TTaskResult result;
    // The catalogues are filled once, here: FormRun loads nothing itself, so the tests rely on
    // finding them in place.
    QVERIFY2(TTimeSigData::load(result, m_seed->database()), qPrintable(result.fullText()));
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
    // The figured palette labels its buttons from the harmony chords.
    QStringList harmonyMessages;
    // This loader reports trouble through its list of messages, so an empty list is what stands
    // for success.
    loadHarmonyData(THarData::instance(), m_seed->database(), harmonyMessages);
    QCOMPARE(harmonyMessages, QStringList());

    // The drum that tapping sounds.
    auto *drum = new TMidiDrum;
    // The number comes from default drill options, which FormSession changes for the chord symbols
    // alone, so tapping in these tests finds this drum.
    drum->number = TDrillOptions().tap;
    drum->sample = "tap sample";
    midiDrums().append(drum);

    // Two halves of one library: the store keeps the bytes, the library the items that describe
    // them.
    m_store = std::make_unique<MemoryContentStore>();
    m_library = std::make_unique<SampleContentLibrary>();
    // One row for each library item. Each gets a single extract, whose number is what the question
    // links name.
    const struct
    {
        int fileNum;
        int kind;
        const char *title;
        int extractNum;
        QByteArray data;
        int length;
    } files[] = {{1, Notation, "One bar", oneBarExtract, formNotationBlob(1, 1), 1},
                 {2, Notation, "Chords", chordExtract, formChordBlob(), 2},
                 {3, Audio, "Recording", audioExtract, QByteArray("RIFF"), 4},
                 {4, Image, "Small picture", smallImageExtract,
                  solidPng(40, 20, Qt::darkCyan), 4},
                 {5, Notation, "Sixteen bars", wideExtract, formNotationBlob(2, 16, TNotationJustification::Multi), 16}};
    for (const auto &file : files) {
        TContentFile *added = m_library->addFile(file.fileNum, file.kind,
                                                 QLatin1String(file.title), file.extractNum,
                                                 file.length);
        // The store gives back the id under which it keeps the bytes, and the file has to carry
        // that id for its content to be found.
        added->UUID = m_store->add(file.data);
    }

    // One SQL statement per entry, gathered here and run in this order further down.
    QStringList rows;
    // The second argument is the question type, and the tests below show where each leads: 0 to
    // choices, 1 to the text box, 3 to a notation to change, 4 to one to mark, 7 to the chord
    // palettes and 9 to tapping. CHOICE_EXTRACT_TYPE says what the choices carry: 1 audio, 2 a
    // picture, 3 notation. The update question and the tapping questions are assessed against a
    // notation, so they have a CompareNotation link as well.
    rows << questionRow(sixTextChoices, 0, QStringLiteral("CHOICE_COLUMNS"), QStringLiteral("4"))
         << choiceRows(sixTextChoices, 6)
         << questionRow(noColumns, 0,
                        QStringLiteral("CHOICE_COLUMNS, INSTRUCTIONS, DRILL_TITLE"),
                        QStringLiteral("0, 'Pick the <b>crotchet</b> one.', 'Choices'"))
         << choiceRows(noColumns, 3)
         << questionRow(audioChoices, 0,
                        QStringLiteral("CHOICE_EXTRACT_TYPE, DRILL_SHOW_LABELS, CHOICE_COLUMNS"),
                        QStringLiteral("1, 0, 3"))
         << choiceRows(audioChoices, 3, ChoiceAudio, audioExtract)
         << questionRow(heardNotationChoices, 0,
                        QStringLiteral("CHOICE_EXTRACT_TYPE, CHOICE_NOTATION_OPTION"),
                        QStringLiteral("3, 2"))
         << choiceRows(heardNotationChoices, 2, ChoiceNotation, oneBarExtract)
         << questionRow(shownNotationChoices, 0,
                        QStringLiteral("CHOICE_EXTRACT_TYPE, CHOICE_NOTATION_OPTION"),
                        QStringLiteral("3, 1"))
         << choiceRows(shownNotationChoices, 3, ChoiceNotation, oneBarExtract)
         << questionRow(imageChoices, 0,
                        QStringLiteral("CHOICE_EXTRACT_TYPE, MIN_IMAGE_HEIGHT, DRILL_SHOW_LABELS"),
                        QStringLiteral("2, 100, 2"))
         << choiceRows(imageChoices, 2, ChoiceImage, smallImageExtract)
         << questionRow(textQuestion, 1, QStringLiteral("QUESTION_TEXT"),
                        QStringLiteral("'Name the composer.'"))
         << questionRow(updateQuestion, 3, QStringLiteral("SHOW_PLAY_ANSWER"),
                        QStringLiteral("1"), TContentQuestion::CompareWithNotation)
         << linkRow(updateQuestion, QuestionNotation, chordExtract,
                    QStringLiteral("View 0,1,2;Edit 0;0,0,1;"))
         << linkRow(updateQuestion, CompareNotation, chordExtract,
                    QStringLiteral("View 0,1,2;Edit 0;0,0,1;"))
         << questionRow(jazzChordQuestion, 7, QStringLiteral("ENTER_CHORD_SYMBOL_TYPE"),
                        QStringLiteral("1"))
         << linkRow(jazzChordQuestion, QuestionNotation, chordExtract)
         << questionRow(figuredChordQuestion, 7, QStringLiteral("ENTER_CHORD_SYMBOL_TYPE"),
                        QStringLiteral("0"))
         << linkRow(figuredChordQuestion, QuestionNotation, chordExtract)
         << questionRow(wideTappingQuestion, 9, QStringLiteral("PROMPT_SHOW_TYPE"),
                        QString::number(DisplayNotation), TContentQuestion::CompareWithNotation)
         << linkRow(wideTappingQuestion, DisplayNotation, wideExtract)
         << linkRow(wideTappingQuestion, CompareNotation, wideExtract,
                    QStringLiteral("View 0;Edit 0;"));
    // The column holds 0 for marking notes and 1 for marking bars and parts; apart from their
    // numbers the two questions do not differ.
    for (int highlight : {0, 1}) {
        const int number = highlight == 0 ? highlightNotes : highlightBars;
        rows << questionRow(number, 4, QStringLiteral("ENTER_HIGHLIGHT_TYPE"),
                            QString::number(highlight))
             << linkRow(number, QuestionNotation, chordExtract);
    }
    // One and three bars of count-in bring out the singular and the plural of the instructions.
    // The question tapped after playback has three bars too, although its instructions must not
    // mention them.
    const struct
    {
        int number;
        int type;
        int bars;
    } tapping[] = {{tapDuringOneBar, TContentQuestion::TapDuringPlayback, 1},
                   {tapDuringThreeBars, TContentQuestion::TapDuringPlayback, 3},
                   {tapAfterThreeBars, TContentQuestion::TapAfterPlayback, 3}};
    for (const auto &question : tapping) {
        // These values are filled in before questionRow() gets them, so no marker is left that its
        // own arg() calls could take.
        rows << questionRow(question.number, 9,
                            QStringLiteral("PROMPT_SHOW_TYPE, PROMPT_PLAY_TYPE, TAP_DRILL_TYPE, "
                                           "TAP_COUNTIN_BARS"),
                            QStringLiteral("%1, %2, %3, %4")
                                .arg(DisplayNotation)
                                .arg(PlaybackNotation)
                                .arg(question.type)
                                .arg(question.bars),
                            TContentQuestion::CompareWithNotation)
             << linkRow(question.number, DisplayNotation, oneBarExtract)
             << linkRow(question.number, PlaybackNotation, oneBarExtract)
             << linkRow(question.number, CompareNotation, oneBarExtract,
                        QStringLiteral("View 0;Edit 0;"));
    }
    const QStringList outside = outsideTexts(m_outside);
    // The same text goes into both columns, and as INSTRUCTIONS is among them questionRow() adds
    // no text of its own. The texts stand between single quotes unchanged, so none of them may
    // contain one.
    for (int i = 0; i < outside.size(); ++i)
        rows << questionRow(firstOutsideText + i, 1, QStringLiteral("INSTRUCTIONS, QUESTION_TEXT"),
                            QStringLiteral("'%1', '%1'").arg(outside.at(i)));
    // exec() returns the error text, empty when all went well; on failure the statement is shown
    // with it.
    for (const QString &sql : qAsConst(rows)) {
        const QString error = m_seed->exec(sql);
        QVERIFY2(error.isEmpty(), qPrintable(sql + QLatin1Char('\n') + error));
    }
    // Has to come after the inserts, since this is what brings the rows from the database into the
    // question list that the drills search.
    QVERIFY2(TContentQuestionData::instance()->read(result, m_seed->database(), 0, 0),
             qPrintable(result.fullText()));
    // Finding one of the questions shows that the read reached the shared library list and did not
    // just end without an error.
    QVERIFY(TContentQuestionList::library()->findQuestion(tapAfterThreeBars));
}

// Qt Test calls this after a failed initTestCase() too, when some of the pointers may still be
// null. reset() allows that, and the settings were saved before anything could fail.
void TestGenericDrillForm::cleanupTestCase()
{
    // The question list and the drum list belong to the whole program and would outlive this test
    // object with its rows in them.
    TContentQuestionList::library()->clear();
    midiDrums().clear();
    // The library goes before the store that holds the bytes of its items, and the database goes
    // last.
    m_library.reset();
    m_store.reset();
    m_seed.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

void TestGenericDrillForm::textChoicesInColumns_data()
{
    QTest::addColumn<int>("question");
    // Each cell is a point of column and row, filled row by row: of six choices in four columns
    // the fifth, index 4, stands at column 0 of row 1.
    QTest::addColumn<QList<QPoint>>("cells");
    // One pixel and 24 for each row of texts: six choices in four columns make two rows, 1 + 48;
    // three in one column make three rows, 1 + 72.
    QTest::addColumn<int>("inputStretch");
    QTest::newRow("six in four columns")
        << int(sixTextChoices)
        << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}} << 1 + 48;
    // A teacher's 0 columns is taken as one column.
    QTest::newRow("no columns") << int(noColumns) << QList<QPoint>{{0, 0}, {0, 1}, {0, 2}}
                                << 1 + 72;
}

void TestGenericDrillForm::textChoicesInColumns()
{
    QFETCH(int, question);
    QFETCH(QList<QPoint>, cells);
    QFETCH(int, inputStretch);
    FormRun run(question);
    QVERIFY2(run.start(), qPrintable(run.result.fullText()));
    auto *input = run.child<TStackedWidget>(QStringLiteral("input"));
    QCOMPARE(input->currentIndex(), int(TGenericDrillForm::PageChoices));
    QVERIFY(!run.child<QWidget>(QStringLiteral("chordPalettes"))->isVisible());
    QVERIFY(!run.button("btnDrillPlayAnswer")->isVisible());
    QCOMPARE(run.stretchOf("input"), inputStretch);

    const QList<QRadioButton *> buttons = run.choiceButtons();
    QCOMPARE(buttons.count(), cells.count());
    auto *grid = qobject_cast<QGridLayout *>(buttons.first()->parentWidget()->layout());
    QVERIFY(grid);
    for (int i = 0; i < buttons.count(); ++i) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        // The grid reports the row first, while the expected points hold the column first.
        grid->getItemPosition(grid->indexOf(buttons.at(i)), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QPoint(column, row), cells.at(i));
        QCOMPARE(buttons.at(i)->text(), QStringLiteral("Choice %1").arg(i + 1));
        QVERIFY(buttons.at(i)->isVisible());
    }

    // Title and instructions follow the question; without a title the
    // window's title is one blank.
    auto *instructions = run.child<QLabel>(QStringLiteral("instructions"));
    QVERIFY(instructions->isVisible());
    // This question alone of the two rows sets a title and instructions. The label's text() gives
    // them back with their markup, as they were stored.
    if (question == noColumns) {
        QCOMPARE(run.form->windowTitle(), QStringLiteral("Choices"));
        QCOMPARE(instructions->text(), QStringLiteral("Pick the <b>crotchet</b> one."));
    } else {
        QCOMPARE(run.form->windowTitle(), QStringLiteral(" "));
        QCOMPARE(instructions->text(), QStringLiteral("Answer it."));
    }

    // The click itself sets the engine's index, without waiting for Submit: 5 for six choices, 2
    // for three.
    clickChoice(buttons.last());
    QCOMPARE(run.engine()->selectedIndex, buttons.count() - 1);
    QVERIFY(buttons.last()->isChecked());
}

void TestGenericDrillForm::soundChoicesShowPlayControls_data()
{
    // The audio question sets DRILL_SHOW_LABELS to 0, so its radio buttons have no text. The
    // notation question sets CHOICE_NOTATION_OPTION to 2, which lets its choices be heard but not
    // seen, and keeps its labels.
    QTest::addColumn<int>("question");
    QTest::addColumn<bool>("notation");
    QTest::newRow("audio without labels") << int(audioChoices) << false;
    QTest::newRow("notation heard only") << int(heardNotationChoices) << true;
}

void TestGenericDrillForm::soundChoicesShowPlayControls()
{
    QFETCH(int, question);
    QFETCH(bool, notation);
    FormRun run(question);
    QVERIFY2(run.start(), qPrintable(run.result.fullText()));
    // The engine's items in the order in which they are displayed; button and play controls number
    // i are compared with item i.
    const QList<TGenericChoiceItem *> &items = run.engine()->displayedItems;
    const QList<QRadioButton *> buttons = run.choiceButtons();
    QCOMPARE(buttons.count(), items.count());
    QWidget *choices = buttons.first()->parentWidget();
    // Direct children alone are taken, in the order in which they were added, so that the controls
    // line up with the items by index.
    const QList<TPlayControls *> controls =
        choices->findChildren<TPlayControls *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.count(), items.count());
    // Heard only: no score is shown.
    QVERIFY(choices->findChildren<TNotation *>().isEmpty());
    auto *grid = qobject_cast<QGridLayout *>(choices->layout());
    for (int i = 0; i < items.count(); ++i) {
        if (notation) {
            // Pointers are compared here: the controls must play the very score of the item, not
            // an equal one.
            QCOMPARE(controls.at(i)->score(), items.at(i)->score.get());
            QCOMPARE(buttons.at(i)->text(), items.at(i)->displayText);
        } else {
            QCOMPARE(controls.at(i)->extract(), items.at(i)->extractToPlay);
            // Two null extracts would pass the comparison above, so this line asks for a real one.
            QVERIFY(controls.at(i)->extract());
            QVERIFY(buttons.at(i)->text().isEmpty());
        }
        QVERIFY(controls.at(i)->isEnabled());
        QVERIFY(buttons.at(i)->isVisible());
        // The play controls stand left of their radio button.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(controls.at(i)), &row, &column, &rowSpan, &columnSpan);
        int radioRow = -1, radioColumn = -1;
        grid->getItemPosition(grid->indexOf(buttons.at(i)), &radioRow, &radioColumn, &rowSpan,
                              &columnSpan);
        QCOMPARE(radioRow, row);
        QCOMPARE(radioColumn, column + 1);
        // The controls keep their own width and the radio button takes what the column has left.
        QCOMPARE(grid->columnStretch(column), 0);
        QCOMPARE(grid->columnStretch(radioColumn), 1);
    }
}

void TestGenericDrillForm::notationChoiceClicks()
{
    FormRun run(shownNotationChoices);
    QVERIFY2(run.start(), qPrintable(run.result.fullText()));
    const QList<QRadioButton *> buttons = run.choiceButtons();
    QCOMPARE(buttons.count(), 3);
    QList<TNotation *> scores;
    for (int i = 0; i < buttons.count(); ++i) {
        auto *score = run.child<TNotation>(QStringLiteral("choiceNotation%1").arg(i));
        QVERIFY(score);
        QVERIFY(score->isVisible());
        // One line at most, and no editing.
        QVERIFY(score->justified != TNotationJustification::Multi);
        QCOMPARE(score->mouseMode, TNotationMouseMode::Nothing);
        scores << score;
    }
    // Reads the background marks afresh at each call, so the same lambda serves before and after a
    // change of choice.
    auto marked = [&scores] {
        QList<bool> flags;
        for (const TNotation *score : qAsConst(scores))
            flags << score->isBackgroundMarked();
        return flags;
    };

    // A click on the score has to do the same as one on its radio button: index, button and
    // background mark move together.
    QTest::mouseClick(scores.at(1)->contentWidget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, 20));
    QCOMPARE(run.engine()->selectedIndex, 1);
    QVERIFY(buttons.at(1)->isChecked());
    QCOMPARE(marked(), QList<bool>({false, true, false}));

    // The other way round: the button moves the mark too, and the mark of the former choice must
    // go.
    clickChoice(buttons.at(2));
    QCOMPARE(run.engine()->selectedIndex, 2);
    QCOMPARE(marked(), QList<bool>({false, false, true}));

    // The next question takes the old choices away before building its own.
    QTest::mouseClick(run.button("btnDrillSubmit"), Qt::LeftButton);
    // A choice has been made, so Submit could end the question, and the same form is run again.
    // The drill has this one question, so three choices are expected once more.
    QVERIFY(run.runner.run(run.result));
    // Widgets given up for deferred deletion remain children of the form until now; without this
    // line the old scores could be counted with the new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(run.form->findChildren<TNotation *>(QRegularExpression("^choiceNotation")).count(),
             3);
    QCOMPARE(run.choiceButtons().count(), 3);
    QVERIFY(!run.choiceButtons().at(1)->isChecked());
}

// The least image height of the question, 100, goes to the grid row and not to the picture, which
// is not blown up. With DRILL_SHOW_LABELS at 2 the labels stand in a row of their own above the
// pictures.
void TestGenericDrillForm::imageChoiceKeepsItsOwnHeight()
{
    FormRun run(imageChoices);
    QVERIFY2(run.start(), qPrintable(run.result.fullText()));
    auto *image = run.child<TLabelWidget>(QStringLiteral("choiceImage1"));
    QVERIFY(image);
    // 20 pixels high: its own height is its least, the row stretches to 100.
    QCOMPARE(image->minimumHeight(), 20);
    QCOMPARE(image->minimumWidth(), 40);
    auto *grid = qobject_cast<QGridLayout *>(image->parentWidget()->layout());
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(image), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(grid->rowStretch(row), 100);
    // Labels above: a row of texts, then the images; 1 + 24 + 100.
    QCOMPARE(row, 1);
    QCOMPARE(run.stretchOf("input"), 125);

    // The picture answers for its radio button, just as a score does.
    QTest::mouseClick(image, Qt::LeftButton);
    QCOMPARE(run.engine()->selectedIndex, 1);
    QVERIFY(run.choiceButtons().at(1)->isChecked());
}

void TestGenericDrillForm::completenessTexts_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("text");
    QTest::newRow("choice") << int(sixTextChoices)
                            << QStringLiteral("You must click on one of the choices!");
    QTest::newRow("text") << int(textQuestion) << QStringLiteral("You must enter some text!");
}

void TestGenericDrillForm::completenessTexts()
{
    QFETCH(int, question);
    QFETCH(QString, text);
    FormRun run(question);
    QVERIFY2(run.start(), qPrintable(run.result.fullText()));
    QSignalSpy ended(run.form.data(), &TDrillForm::questionEnded);
    // Made before the first click: a message box that really opened would wait for an answer and
    // hold the test up.
    TMessageBoxRecorder boxes;
    QPushButton *submit = run.button("btnDrillSubmit");
    QCOMPARE(submit->text(), QStringLiteral("Submit"));
    // Nothing has been answered yet, so this Submit must bring the box, leave the question
    // unfinished and keep the window open.
    QTest::mouseClick(submit, Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, text);
    QCOMPARE(boxes.last().caption, QStringLiteral("Confirm"));
    QCOMPARE(ended.count(), 0);
    QVERIFY(run.form->isVisible());

    if (question == textQuestion) {
        auto *edit = run.child<QTextEdit>(QStringLiteral("textEdit"));
        QVERIFY(edit->isVisible());
        QCOMPARE(run.child<QLabel>(QStringLiteral("questionText"))->text(),
                 QStringLiteral("Name the composer."));
        QTest::keyClicks(edit, QStringLiteral("Bach"));
    } else {
        clickChoice(run.choiceButtons().at(0));
    }
    // With an answer given the same button ends the question; the count of boxes staying at 1
    // shows that the check was silent this time.
    QTest::mouseClick(submit, Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toInt(), int(TDrillForm::Answered));
    if (question == textQuestion)
        QCOMPARE(run.engine()->textAnswer, QStringLiteral("Bach"));
    else
        QCOMPARE(run.engine()->selectedIndex, 0);
}

void TestGenericDrillForm::chordSymbolQuestionsTakeTheWidth_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("palettePage");
    QTest::newRow("jazz") << int(jazzChordQuestion) << int(TGenericDrillForm::PageJazzPalette);
    QTest::newRow("figured") << int(figuredChordQuestion)
                             << int(TGenericDrillForm::PageFiguredPalette);
}

void TestGenericDrillForm::chordSymbolQuestionsTakeTheWidth()
{
    QFETCH(int, question);
    QFETCH(int, palettePage);
    FormRun run(question);
    QVERIFY2(run.start(), qPrintable(run.result.fullText()));
    // A width of 10000 is more than screens usually have, so asking for it amounts to asking for
    // all the width there is.
    QVERIFY(run.form->preferredSize().width() >= 10000);
    QCOMPARE(run.form->sizeHint().width(), run.form->preferredSize().width());
    auto *palettes = run.child<TStackedWidget>(QStringLiteral("chordPalettes"));
    QVERIFY(palettes->isVisible());
    QCOMPARE(palettes->currentIndex(), palettePage);
    QVERIFY(!run.child<QWidget>(QStringLiteral("notePalette"))->isVisible());
    auto *entry = run.child<TNotation>(QStringLiteral("notationEnter"));
    QVERIFY(entry->isVisible());
    // The entry notation is made from the question's, so it has as many parts.
    QCOMPARE(entry->partCount(), run.engine()->questionNotation.partCount());
    QCOMPARE(entry->justified, TNotationJustification::Single);
    // The wanted height is that of the palette, the first widget on the current page, and the
    // least height of the notation together.
    QCOMPARE(run.stretchOf("input"),
             palettes->currentWidget()->findChild<QWidget *>()->sizeHint().height()
                 + entry->minimumSizeHint().height());
}

void TestGenericDrillForm::clearMyAnswerBringsBackTheQuestion()
{
    FormRun run(updateQuestion);
    QVERIFY2(run.start(), qPrintable(run.result.fullText()));
    auto *entry = run.child<TNotation>(QStringLiteral("notationEnter"));
    const int bars = run.engine()->questionNotation.barCount();
    // deleteBar(0) below needs a bar to take away, and with no bars the comparison after the
    // clearing would prove nothing.
    QVERIFY(bars > 0);
    QCOMPARE(entry->barCount(), bars);
    QVERIFY(run.child<QWidget>(QStringLiteral("notePalette"))->isVisible());
    QVERIFY(run.button("btnDrillPlayAnswer")->isVisible());
    QPushButton *clear = run.button("btnDrillClearAnswer");
    QVERIFY(clear->isVisible());

    // Stands in for a change by the student, which Clear has to undo; the changed count is checked
    // first, so that the test cannot pass without a change.
    entry->deleteBar(0);
    entry->relayout();
    QCOMPARE(entry->barCount(), bars - 1);
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(entry->barCount(), bars);
    QCOMPARE(entry->partCount(), run.engine()->questionNotation.partCount());
    // The focus may be on the notation itself or on a widget inside it; either way the student can
    // type on at once.
    QVERIFY(entry->hasFocus() || entry->isAncestorOf(QApplication::focusWidget()));

    // Submitting copies the notation into the engine.
    QSignalSpy ended(run.form.data(), &TDrillForm::questionEnded);
    QTest::mouseClick(run.button("btnDrillSubmit"), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(run.engine()->answerNotation.barCount(), bars);
}

void TestGenericDrillForm::midiKeyActsAsSubmit()
{
    FormRun run(sixTextChoices);
    QVERIFY2(run.start(), qPrintable(run.result.fullText()));
    QSignalSpy ended(run.form.data(), &TDrillForm::questionEnded);
    TMessageBoxRecorder boxes;
    // The test raises the hub's signal itself, so no keyboard or input device is needed.
    TMidiHub &hub = TAudioSystem::instance()->midiHub;
    // The first key comes without a choice and brings the same box as Submit would. The second,
    // after a choice, is another note: which key is pressed makes no difference here.
    emit hub.noteOn(TNoteName::nnC, 5, 0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("You must click on one of the choices!"));
    QCOMPARE(ended.count(), 0);
    clickChoice(run.choiceButtons().at(3));
    emit hub.noteOn(TNoteName::nnD, 5, 0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(run.engine()->selectedIndex, 3);
}

void TestGenericDrillForm::displayNotationFillsItsArea_data()
{
    QTest::addColumn<bool>("withAnchor");
    QTest::newRow("anchor") << true;
    // A form without an anchor sizes against its screen's free area.
    QTest::newRow("screen") << false;
}

void TestGenericDrillForm::displayNotationFillsItsArea()
{
    QFETCH(bool, withAnchor);
    FormRun run(wideTappingQuestion, withAnchor);
    TTaskResult &result = run.result;
    // The form is made by hand here, not by start(), so the question has to be chosen before the
    // form can start it.
    QVERIFY(run.drill.chooseLibraryQuestion());
    auto *form = new TGenericDrillForm(&run.drill, nullptr);
    // The form has no parent and so belongs to this pointer. Being declared after run, it is
    // deleted before the drill it works on.
    std::unique_ptr<TGenericDrillForm> owner(form);
    // The anchor has to be known before startQuestion(), after which the sizes it leads to are
    // checked.
    if (withAnchor)
        form->setAnchorWidget(&run.anchor);
    QVERIFY2(form->startQuestion(result), qPrintable(result.fullText()));
    auto *display = form->findChild<TNotation *>(QStringLiteral("notationShow"));
    QVERIFY(display->isVisible());
    QCOMPARE(display->justified, TNotationJustification::Multi);
    const QRect area = withAnchor ? run.anchor.contentsRect()
                                  : form->screen()->availableGeometry();
    auto *layout = form->findChild<QVBoxLayout *>(QStringLiteral("scrollLayout"));
    // With the anchor of 1100 by 900 the notation gets a stretch of 800 and the form asks for at
    // least 1000 by 800; without it the same sums are done with the screen's free area.
    QCOMPARE(layout->stretch(layout->indexOf(display)), area.height() - 100);
    QVERIFY(form->preferredSize().width() >= area.width() - 100);
    QVERIFY(form->preferredSize().height() >= area.height() - 100);
}

void TestGenericDrillForm::runnerAndCustomTopicMakeTheForm()
{
    // The runner shows the library form for the drill's library question.
    FormRun run(textQuestion);
    QVERIFY2(run.start(), qPrintable(run.result.fullText()));
    QCOMPARE(run.runner.currentForm(), run.form.data());
    QCOMPARE(run.form->anchorWidget(), &run.anchor);
    QVERIFY(run.form->isInputConnected());
    QCOMPARE(run.child<TStackedWidget>(QStringLiteral("input"))->currentIndex(),
             int(TGenericDrillForm::PageTextEnter));

    // A school's own topic makes the same form for its drill.
    TGenericTopic topic(1000005);
    // Marks the topic as a school's own.
    topic.customTopic = true;
    // Neither drill nor form is given a parent, so both are held by pointers; the form, declared
    // second, is deleted first.
    std::unique_ptr<TDrill> drill(topic.createDrill(nullptr));
    std::unique_ptr<TDrillForm> form(topic.createDrillForm(drill.get(), nullptr));
    auto *generic = qobject_cast<TGenericDrillForm *>(form.get());
    QVERIFY(generic);
    QCOMPARE(generic->objectName(), QStringLiteral("TGenericDrillForm"));
    QVERIFY(drill->expandResultForm);
    // The form is never shown here, so isVisible() would be false for all its children; isHidden()
    // tells whether this button was hidden on purpose.
    QVERIFY(generic->findChild<QWidget *>(QStringLiteral("btnHelp"))->isHidden());
}

void TestGenericDrillForm::tappingQuestions_data()
{
    // The count-in is spoken of just when the student taps during playback, with "a 1 bar" for one
    // and "3 bars" for more. Replay is offered just for tapping after playback. Questions with
    // something to play begin with "Start", the one without with "Tap".
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("replay");
    QTest::newRow("tap at once") << int(wideTappingQuestion) << QStringLiteral("Answer it.")
                                 << QStringLiteral("Tap") << false;
    QTest::newRow("during, one bar")
        << int(tapDuringOneBar) << QStringLiteral("Answer it.\n\nYou have a 1 bar count-in.")
        << QStringLiteral("Start") << false;
    QTest::newRow("during, three bars")
        << int(tapDuringThreeBars) << QStringLiteral("Answer it.\n\nYou have 3 bars count-in.")
        << QStringLiteral("Start") << false;
    QTest::newRow("after, three bars") << int(tapAfterThreeBars) << QStringLiteral("Answer it.")
                                       << QStringLiteral("Start") << true;
}

void TestGenericDrillForm::tappingQuestions()
{
    QFETCH(int, question);
    QFETCH(QString, instructions);
    QFETCH(QString, button);
    QFETCH(bool, replay);
    FormRun run(question);
    QVERIFY2(run.start(), qPrintable(run.result.fullText()));
    QCOMPARE(run.child<QLabel>(QStringLiteral("instructions"))->text(), instructions);
    QPushButton *submit = run.button("btnDrillSubmit");
    QCOMPARE(submit->text(), button);
    // With the focus on the button the student can tap with a key at once.
    QVERIFY(submit->hasFocus());
    QVERIFY(!run.child<QWidget>(QStringLiteral("input"))->isVisible());
    QVERIFY(!run.button("btnDrillPlayAnswer")->isVisible());
    QCOMPARE(run.button("btnDrillReplay")->isVisible(), replay);
    QVERIFY(run.child<TNotation>(QStringLiteral("notationShow"))->isVisible());
    // A language change keeps the question's texts and the button's.
    QEvent change(QEvent::LanguageChange);
    // The event makes the form set its texts anew, and that must not bring back a general text
    // such as "Submit" or drop the count-in sentence.
    QCoreApplication::sendEvent(run.form.data(), &change);
    QCOMPARE(run.child<QLabel>(QStringLiteral("instructions"))->text(), instructions);
    QCOMPARE(submit->text(), button);
    // Submit is the tap key: a click never submits a tapping question.
    QSignalSpy ended(run.form.data(), &TDrillForm::questionEnded);
    QTest::mouseClick(submit, Qt::LeftButton);
    QCOMPARE(ended.count(), 0);
}

void TestGenericDrillForm::highlightQuestions_data()
{
    // The levels and the style are what the entry notation must be set to for the kind of marking.
    // In both rows the same bar is marked by hand, and the last column says whether that mark is
    // expected in the answer.
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("levels");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("barMarksKept");
    // Notes are marked by selection; only the bar marks are copied as such.
    QTest::newRow("notes") << int(highlightNotes) << 40 << 3 << false;
    QTest::newRow("bars and parts") << int(highlightBars) << 15 << 2 << true;
}

void TestGenericDrillForm::highlightQuestions()
{
    QFETCH(int, question);
    QFETCH(int, levels);
    QFETCH(int, style);
    QFETCH(bool, barMarksKept);
    FormRun run(question);
    QVERIFY2(run.start(), qPrintable(run.result.fullText()));
    auto *entry = run.child<TNotation>(QStringLiteral("notationEnter"));
    QVERIFY(entry->isVisible());
    QCOMPARE(entry->mouseMode, TNotationMouseMode::SelectSticky);
    QCOMPARE(entry->stickyPlayMode, levels);
    QCOMPARE(entry->selectionStyle, style);
    QVERIFY(!run.child<QWidget>(QStringLiteral("notePalette"))->isVisible());
    QVERIFY(!run.child<QWidget>(QStringLiteral("chordPalettes"))->isVisible());
    // No bar may be marked at the start, or the marks found in the answer would not show that they
    // came from the student.
    for (int p = 0; p < entry->partCount(); ++p) {
        for (int m = 0; m < entry->part(p)->measureCount(); ++m)
            QVERIFY(!entry->part(p)->measureAt(m)->hasHighlight());
    }

    // The student's marks go into the engine with the answer.
    entry->part(0)->measureAt(1)->highlighted = true;
    QSignalSpy ended(run.form.data(), &TDrillForm::questionEnded);
    QTest::mouseClick(run.button("btnDrillSubmit"), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    const TNotationScore &answer = run.engine()->answerNotation;
    QCOMPARE(answer.partCount(), entry->partCount());
    // Bar 1 was marked in both cases: the question on bars hands the mark on, the question on
    // notes leaves it behind.
    QCOMPARE(answer.part(0)->measureAt(1)->highlighted, barMarksKept);
    // The bar before it stays unmarked, so marks are copied bar by bar and not spread over the
    // part.
    QVERIFY(!answer.part(0)->measureAt(0)->highlighted);
}

void TestGenericDrillForm::pictureOnScreen_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("input");
    // The tag becomes part of the picture's file name, so it is written with hyphens and without
    // blanks; the second value names the widget that has to be seen.
    QTest::newRow("text-choices") << int(sixTextChoices) << QStringLiteral("choices");
    QTest::newRow("audio-choices") << int(audioChoices) << QStringLiteral("choices");
    QTest::newRow("notation-choices") << int(shownNotationChoices) << QStringLiteral("choices");
    QTest::newRow("image-choices") << int(imageChoices) << QStringLiteral("choices");
    QTest::newRow("text-entry") << int(textQuestion) << QStringLiteral("textEdit");
    QTest::newRow("update-notation") << int(updateQuestion) << QStringLiteral("notePalette");
    QTest::newRow("jazz-chords") << int(jazzChordQuestion) << QStringLiteral("jazzPalette");
    QTest::newRow("figured-chords") << int(figuredChordQuestion)
                                    << QStringLiteral("figuredPalette");
    QTest::newRow("tapping") << int(wideTappingQuestion) << QStringLiteral("notationShow");
}

void TestGenericDrillForm::pictureOnScreen()
{
    // Decided before a FormRun is made, so that a skipped row opens no window.
    if (!formOnScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    QFETCH(int, question);
    QFETCH(QString, input);
    TMessageBoxRecorder boxes;
    FormRun run(question);
    QVERIFY2(run.start(), qPrintable(run.result.fullText()));
    TGenericDrillForm *form = run.form;
    // Lets moves, resizing and painting that are still waiting take place before the geometry is
    // read.
    QCoreApplication::processEvents();
    // The form lies over its anchor, at least as large as its least size.
    const QRect anchor(run.anchor.mapToGlobal(QPoint(0, 0)), run.anchor.size());
    // Just the upper left corner has to lie on the anchor: a form that asks for a great width may
    // reach beyond it.
    QVERIFY(anchor.contains(form->frameGeometry().topLeft()));
    QVERIFY(form->width() >= 400 && form->height() >= 300);
    QWidget *answer = run.child<QWidget>(input);
    QVERIFY2(answer && answer->isVisible(), qPrintable(input));
    // isVisible() is also true for a widget that is wholly covered or scrolled out of sight; a
    // region that is not empty means that some of it can be seen.
    QVERIFY(!answer->visibleRegion().isEmpty());
    QPushButton *submit = run.button("btnDrillSubmit");
    QVERIFY(submit->isVisible());
    // Both are brought into the form's coordinates, so a button pushed out below or to the right
    // would be noticed.
    QVERIFY(form->rect().contains(submit->mapTo(form, submit->rect().bottomRight())));
    QVERIFY(run.child<QLabel>(QStringLiteral("instructions"))->isVisible());
    // For other kinds of answer widget the cast gives null and the check is left out. One enabled
    // button with a chord on it shows that the chords reached the palette.
    if (auto *palette = qobject_cast<TChoProButtons *>(answer)) {
        const QList<TChordButton *> buttons = palette->findChildren<TChordButton *>();
        QVERIFY(std::any_of(buttons.cbegin(), buttons.cend(), [](const TChordButton *button) {
            return button->isEnabled() && !button->chord().isEmpty();
        }));
    }
    const QImage picture = form->grab().toImage();
    QVERIFY(!picture.isNull());
    const QString name = QStringLiteral("genericdrillform-%1.png")
                             .arg(QLatin1String(QTest::currentDataTag()));
    QVERIFY(picture.save(formScreenshotPath(name)));
}

void TestGenericDrillForm::outsideTextsShowAsTyped_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("text");
    const QStringList outside = outsideTexts(m_outside);
    const char *names[] = {"device picture", "outside picture", "nested tables"};
    // Names and texts are paired by position, so a text added to outsideTexts() needs a name here.
    // The numbers follow the same count with which initTestCase() stored the questions.
    for (int i = 0; i < outside.size(); ++i)
        QTest::newRow(names[i]) << firstOutsideText + i << outside.at(i);
}

void TestGenericDrillForm::outsideTextsShowAsTyped()
{
    QFETCH(int, question);
    QFETCH(QString, text);
    FormRun run(question);
    QVERIFY2(run.start(), qPrintable(run.result.fullText()));
    for (const char *name : {"instructions", "questionText"}) {
        auto *label = run.child<QLabel>(QLatin1String(name));
        QVERIFY(label->isVisible());
        // text() gives back what was set, however it is drawn, so this shows that the text was not
        // altered; whether it was drawn as rich text is left to the check for red on the whole
        // form.
        QCOMPARE(label->text(), text);
    }
    // Drawn whole, the form shows the text and no picture it names.
    QVERIFY(!TOutsideRichText::showsRed(run.form->grab().toImage()));
}

// An answer pasted from another program's rich text is its text: the box
// reads no picture the fragment names.
void TestGenericDrillForm::pastedAnswerIsItsText_data()
{
    QTest::addColumn<QString>("html");
    // The table text is not among the rows: the matter here is pictures named by a pasted
    // fragment.
    const QStringList outside = outsideTexts(m_outside);
    QTest::newRow("device picture") << outside.at(0);
    QTest::newRow("outside picture") << outside.at(1);
}

void TestGenericDrillForm::pastedAnswerIsItsText()
{
    QFETCH(QString, html);
    FormRun run(textQuestion);
    QVERIFY2(run.start(), qPrintable(run.result.fullText()));
    auto *edit = run.child<QTextEdit>(QStringLiteral("textEdit"));
    QVERIFY(edit->isVisible());
    auto *pasted = new QMimeData;
    // The clipboard offers both forms, and the plain text differs from the fragment, so the
    // comparison below tells which of them the box took.
    pasted->setHtml(html);
    pasted->setText(QStringLiteral("Bach"));
    // The clipboard takes ownership of the data, so the test does not delete it.
    QApplication::clipboard()->setMimeData(pasted);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->toPlainText(), QStringLiteral("Bach"));
    QVERIFY(!TOutsideRichText::showsRed(edit->viewport()->grab().toImage()));
    // Empties the clipboard, which the whole session shares, before the next row or test.
    QApplication::clipboard()->clear();
    QTest::mouseClick(run.button("btnDrillSubmit"), Qt::LeftButton);
    QCOMPARE(run.engine()->textAnswer, QStringLiteral("Bach"));
}

// The test class has Q_OBJECT and is declared in a .cpp file, so the code that moc writes for it
// has to be included below the class; without it the program does not link.
KORVEL_TEST_MAIN(TestGenericDrillForm)
#include "tst_genericdrillform.moc"
