/*
 * Exercises one extract panel at a time: a test adds a question to the media fixture, binds a
 * panel to it and a usage, then compares the panel's child widgets with the extract record that
 * the question keeps. The fixture is rebuilt for each test and each data row, while the time
 * signature catalogue is loaded once and shared. Modal windows are answered by handlers queued
 * with onNextModal, which have to be in place before the window opens. Signals are counted with a
 * spy, so a test can tell an immediate report from a delayed one or from none.
 */
#include "admin/adminformgeneric.h"
#include "admin/library/contentextractedwidget.h"
#include "admin/library/extractselectform.h"
#include "admin/library/questionextractoptions.h"
#include "admin/notation/notationeditoruser.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "data/content/questionextract.h"
#include "notation/io/notationdocument.h"
#include "student/imageviewerform.h"
#include "student/playcontrols.h"
#include "support/librarymedia.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/namedchild.h"
#include "support/notationelement.h"
#include "support/questionmediafixture.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/labelwidget.h"
#include "widgets/treewidget.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The question extract panel over the library fixtures: its description
// and buttons for each use, the picker and the selections dialog it opens,
// the notation kept in the question (usage 25) through the notation
// editor, the piano box, the image preview, and a locked question that it
// shows without changing.
class TestContentExtractedWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void notationKeptInTheQuestion();
    void pickerSearchText_data();
    void pickerSearchText();
    void choosingNotationOpensTheSelections();
    void anUnchangedPickEmitsNothing();
    void anEmptyLibraryWarns();
    void imageUsagePreviews();
    void playControlsByUsage_data();
    void playControlsByUsage();
    void pianoBoxMarksOnlyAChange();
    void lockedQuestionStaysClean_data();
    void lockedQuestionStaysClean();
    void loadErrorIsDescribed();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // The index passed on to setQuestionExtract is fixed at 0, the same index the tests use when
    // they read the record back.
    std::unique_ptr<TContentExtractedWidget> panel(TContentQuestion *question, int usage);
    // Lives from init to cleanup and supplies the session that each panel is bound to, so it has
    // to outlast the panels.
    std::unique_ptr<QuestionMediaFixture> m_media;
};

namespace {

// Typed as int so that it fits the int columns of the data tables without the cast the other
// enumerators get there.
constexpr int notate = TContentQuestion::NotateOnNotation;
const QString notSelected = QStringLiteral("< Not Selected >");
// Only the width is fixed. The height is worked out from it by the layout.
constexpr int panelWidth = 560;

QString detailsOf(const TContentExtractedWidget &panel)
{
    return child<QLabel>(panel, "extractDetails")->text();
}

QPushButton *button(const TContentExtractedWidget &panel, const char *name)
{
    return child<QPushButton>(panel, name);
}

// Asks whether the widget would be visible if the panel were, so the answer is also valid before
// show() is called.
bool shown(const TContentExtractedWidget &panel, const char *name)
{
    return child<QWidget>(panel, name)->isVisibleTo(&panel);
}

// Picks the row of the extract in the next picker and selects it.
void pickInNextPicker(int extractNum)
{
    // This only queues the handler, so the call comes before the click that opens the picker. The
    // number is captured by value because the handler runs after this function has returned.
    onNextModal<TExtractSelectForm>([extractNum](TExtractSelectForm *picker) {
        auto *tree = child<TTreeWidget>(*picker, "fileTree");
        QTreeWidgetItem *row = tree->findItem(extractNum, TExtractSelectForm::FileRow);
        // An extract can be listed on a file row or on an extract row. Trying both lets callers
        // pass a number without knowing which kind of row carries it.
        if (!row)
            row = tree->findItem(extractNum, TExtractSelectForm::ExtractRow);
        // The button acts on the current row, so the row is made current before the click.
        tree->setCurrentItem(row);
        QTest::mouseClick(child<QPushButton>(*picker, "btnSelect"), Qt::LeftButton);
    });
}

} // namespace

// The loader returns an error text, and an empty one means success. If this fails, Qt Test runs
// none of the tests.
void TestContentExtractedWidget::initTestCase()
{
    // The waltz's 3/4 comes from the catalogue.
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

// Runs before each test and again before each data row. When the check fails, Qt Test leaves out
// the test function that would have used the fixture.
void TestContentExtractedWidget::init()
{
    m_media = std::make_unique<QuestionMediaFixture>();
    QVERIFY2(m_media->isValid(), qPrintable(m_media->errorText()));
}

// The panels are locals of the test functions, so they are destroyed before the session they were
// given goes away here.
void TestContentExtractedWidget::cleanup()
{
    m_media.reset();
}

// The caller owns the panel, which is bound but not yet shown. Tests can therefore check its texts
// and buttons first and call show() only when they need real clicks.
std::unique_ptr<TContentExtractedWidget> TestContentExtractedWidget::panel(
    TContentQuestion *question, int usage)
{
    auto widget = std::make_unique<TContentExtractedWidget>();
    widget->setQuestionExtract(&m_media->session(), question, usage, 0);
    return widget;
}

// Follows notation that is stored in the question itself: the button opens an editor instead of
// the picker, and closing the editor creates the record, sends the signal and updates the
// description.
void TestContentExtractedWidget::notationKeptInTheQuestion()
{
    TContentQuestion *question =
        m_media->addQuestion(TContentQuestion::EnterNotation, 0, 0, QString());
    auto widget = panel(question, TMediaUsage::EntryDetails);
    QCOMPARE(detailsOf(*widget), QStringLiteral("< Not Set >"));
    QCOMPARE(button(*widget, "btnSelect")->text(), QStringLiteral("&Settings"));
    QVERIFY(!shown(*widget, "nonSelectButtonGroup"));
    widget->show();

    QSignalSpy selected(widget.get(), &TContentExtractedWidget::extractSelected);
    // An empty notation opens with its score settings.
    onNextModal<QDialog>([](QDialog *settings) { settings->close(); });
    QTest::mouseClick(button(*widget, "btnSelect"), Qt::LeftButton);
    // The editor is looked up among the panel's children only after the click, since the click is
    // what brings it up.
    auto *editor = widget->findChild<TNotationEditorUser *>();
    QVERIFY(editor);
    // Runs the event loop until the form is up, as it need not be visible when the click returns.
    QTRY_VERIFY(editor->hostForm()->isVisible());
    // The waltz is loaded straight into the editor's notation in place of entering notes. The
    // returned text is an error message, empty on success.
    QCOMPARE(TNotationDocument::loadFromData(*editor->notation(), librarymedia::waltzMusicXml()),
             QString());
    // Closing the form is what hands the notation over. The signal count is checked directly
    // afterwards with no wait, so the hand-over has to finish inside close().
    QVERIFY(editor->hostForm()->close());

    QCOMPARE(selected.count(), 1);
    const TQuestionExtract *kept = question->questionExtract(TMediaUsage::EntryDetails, 0);
    QVERIFY(kept);
    // Number 0 refers to no library extract. The notation is held in OPTIONS as MusicXML, which is
    // why that text has to start with "<".
    QCOMPARE(kept->EXTRACT_NUM, 0);
    QVERIFY(kept->isNew);
    QVERIFY(kept->OPTIONS.startsWith(QLatin1Char('<')));
    QCOMPARE(detailsOf(*widget), QStringLiteral("3/4, 6 bars, 2 parts."));
    // This usage offers no search text, even though the question now holds notation.
    QCOMPARE(widget->pickerSearchText(), QString());

    // The assessed notation's picker starts from what the question keeps.
    auto assessed = panel(question, TMediaUsage::CompareNotation);
    // The text has the time signature and the bar count but not the parts: "3/4, 6 bars, 2 parts."
    // in the description becomes "3/4, 6 bars" here.
    QCOMPARE(assessed->pickerSearchText(), QStringLiteral("3/4, 6 bars"));
}

// A search text needs three things together: a question of the notate type, notation to describe
// and the CompareNotation usage. Each of the last three rows takes away one of them and expects an
// empty text.
void TestContentExtractedWidget::pickerSearchText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("notationExtract");
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("text");
    QTest::newRow("notate") << notate << int(QuestionMediaFixture::choraleWhole)
                            << int(TMediaUsage::CompareNotation) << "4/4, 8 bars";
    // The cadence is part of the chorale, so its own 4 bars are counted and not the 8 of the whole
    // piece.
    QTest::newRow("notate, an extract")
        << notate << int(QuestionMediaFixture::cadenceExtract) << int(TMediaUsage::CompareNotation)
        << "4/4, 4 bars";
    QTest::newRow("notate without notation") << notate << 0 << int(TMediaUsage::CompareNotation)
                                             << QString();
    QTest::newRow("highlight") << int(TContentQuestion::Highlight)
                               << int(QuestionMediaFixture::choraleWhole)
                               << int(TMediaUsage::CompareNotation) << QString();
    QTest::newRow("another usage") << notate << int(QuestionMediaFixture::choraleWhole)
                                   << int(TMediaUsage::DisplayNotation) << QString();
}

void TestContentExtractedWidget::pickerSearchText()
{
    QFETCH(int, type);
    QFETCH(int, notationExtract);
    QFETCH(int, usage);
    QFETCH(QString, text);
    // The extract is stored under QuestionNotation whatever usage the panel gets, so the text has
    // to come from another record of the same question.
    TContentQuestion *question =
        m_media->addQuestion(type, TMediaUsage::QuestionNotation, notationExtract, QString());
    auto widget = panel(question, usage);
    QCOMPARE(widget->pickerSearchText(), text);
}

// Covers both steps of a choice that takes selections: the picker sets the extract, then a second
// dialog opens by itself, and the signal waits until that dialog has closed.
void TestContentExtractedWidget::choosingNotationOpensTheSelections()
{
    TContentQuestion *question = m_media->addQuestion(notate, 0, 0, QString());
    auto widget = panel(question, TMediaUsage::DisplayNotation);
    QCOMPARE(detailsOf(*widget), notSelected);
    QCOMPARE(button(*widget, "btnSelect")->text(), QStringLiteral("&Select"));
    widget->show();
    QSignalSpy selected(widget.get(), &TContentExtractedWidget::extractSelected);
    // Stays false if the second dialog never opens, so a signal sent without it would still fail
    // the test.
    bool dialogShown = false;
    pickInNextPicker(QuestionMediaFixture::cadenceExtract);
    QTest::mouseClick(button(*widget, "btnSelect"), Qt::LeftButton);
    // No signal yet: the selections dialog opens 10 ms later and sends it.
    QCOMPARE(selected.count(), 0);
    // Queued after the click because this dialog is not open yet. The flag is captured by
    // reference, which holds because the wait below keeps this function on the stack while the
    // handler runs.
    onNextModal<TQuestionExtractOptions>([&dialogShown](TQuestionExtractOptions *dialog) {
        dialogShown = true;
        dialog->close();
    });
    // Runs the event loop until the signal arrives and returns false if it times out.
    QVERIFY(selected.wait());
    QVERIFY(dialogShown);
    QCOMPARE(selected.count(), 1);
    const TQuestionExtract *link = question->questionExtract(TMediaUsage::DisplayNotation, 0);
    QCOMPARE(link->EXTRACT_NUM, int(QuestionMediaFixture::cadenceExtract));
    // The dialog was closed untouched, yet the record has selections: parts 0 and 1, both parts of
    // the chorale, are set to be viewed.
    QVERIFY(link->OPTIONS.startsWith(QStringLiteral("View 0,1;")));
    // The description names the file the extract comes from, "Chorale", while selectedExtractName
    // gives the extract's own name, "Cadence".
    QVERIFY(detailsOf(*widget).startsWith(QStringLiteral("Chorale ")));
    QCOMPARE(button(*widget, "btnSelect")->text(), QStringLiteral("&Change"));
    QCOMPARE(button(*widget, "btnSelectParts")->text(), QStringLiteral("&Modify Selections"));
    QCOMPARE(widget->selectedExtractName(), QStringLiteral("Cadence"));
}

// The record already refers to the extract that is picked, so the choice must neither send the
// signal nor mark the record as modified.
void TestContentExtractedWidget::anUnchangedPickEmitsNothing()
{
    TContentQuestion *question = m_media->addQuestion(
        notate, TMediaUsage::PromptAudio, QuestionMediaFixture::tonesWhole, QString());
    auto widget = panel(question, TMediaUsage::PromptAudio);
    widget->show();
    QSignalSpy selected(widget.get(), &TContentExtractedWidget::extractSelected);
    pickInNextPicker(QuestionMediaFixture::tonesWhole);
    QTest::mouseClick(button(*widget, "btnSelect"), Qt::LeftButton);
    QCOMPARE(selected.count(), 0);
    QVERIFY(!question->questionExtract(TMediaUsage::PromptAudio, 0)->modified);

    // An audio use takes no selections: another pick reports at once.
    question->questionExtract(TMediaUsage::PromptAudio, 0)->EXTRACT_NUM =
        QuestionMediaFixture::folkTuneWhole;
    // The record was changed behind the panel's back, so the panel is brought up to date first.
    // Picking the tones again then differs from the folk tune and counts as a change.
    widget->refresh();
    pickInNextPicker(QuestionMediaFixture::tonesWhole);
    QTest::mouseClick(button(*widget, "btnSelect"), Qt::LeftButton);
    QCOMPARE(selected.count(), 1);
}

// With nothing suitable to offer, the button gives one warning in place of the picker, and the
// question gets no record for the usage.
void TestContentExtractedWidget::anEmptyLibraryWarns()
{
    TContentQuestion *question = m_media->addQuestion(notate, 0, 0, QString());
    auto widget = panel(question, TMediaUsage::PromptImage);
    // The library's only picture becomes an item of no kind.
    contentFiles().findFile(QuestionMediaFixture::pictureFile)->CONTENT_TYPE =
        TContentFile::KindUnknown;
    widget->show();
    // Has to exist before the click so that the warning raised during it is recorded.
    TMessageBoxRecorder boxes;
    QSignalSpy selected(widget.get(), &TContentExtractedWidget::extractSelected);
    QTest::mouseClick(button(*widget, "btnSelect"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Select Extract"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("There are no items of the required type to choose from."));
    QCOMPARE(selected.count(), 0);
    // A null result means that the question has no record for this usage, so the failed attempt
    // left nothing behind.
    QVERIFY(!question->questionExtract(TMediaUsage::PromptImage, 0));
}

void TestContentExtractedWidget::imageUsagePreviews()
{
    TContentQuestion *question = m_media->addQuestion(
        notate, TMediaUsage::PromptImage, QuestionMediaFixture::pictureWhole, QString());
    auto widget = panel(question, TMediaUsage::PromptImage);
    QVERIFY(shown(*widget, "btnPreview"));
    QVERIFY(!shown(*widget, "playControls"));
    QVERIFY(!shown(*widget, "btnSelectParts"));
    QVERIFY(detailsOf(*widget).startsWith(QStringLiteral("Picture ")));
    widget->show();
    // A default QSize is -1 by -1, so the comparison at the end fails if the viewer never opens or
    // has no image label.
    QSize viewed;
    onNextModal<TImageViewerForm>([&viewed](TImageViewerForm *viewer) {
        if (const auto *image = viewer->findChild<TLabelWidget *>())
            viewed = image->image().size();
        viewer->close();
    });
    QTest::mouseClick(button(*widget, "btnPreview"), Qt::LeftButton);
    // The size is taken from the image the label holds and not from the label, so the viewer's own
    // layout does not affect it.
    QCOMPARE(viewed, QSize(QuestionMediaFixture::pictureWidth, QuestionMediaFixture::pictureHeight));
}

// The usage decides whether the controls show: the starting pitch rows use the same extracts as
// the played rows but expect them hidden. The kind of content decides what the controls hold, a
// score for notation and the library extract for audio and MIDI.
void TestContentExtractedWidget::playControlsByUsage_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("extractNum");
    QTest::addColumn<bool>("controlsShown");
    QTest::addColumn<bool>("holdsScore");
    QTest::newRow("audio played") << int(TMediaUsage::PromptAudio)
                                  << int(QuestionMediaFixture::tonesWhole) << true << false;
    QTest::newRow("audio starting pitch") << int(TMediaUsage::StartingAudio)
                                          << int(QuestionMediaFixture::tonesWhole) << false
                                          << false;
    QTest::newRow("notation played") << int(TMediaUsage::PlaybackNotation)
                                     << int(QuestionMediaFixture::choraleWhole) << true << true;
    QTest::newRow("notation shown") << int(TMediaUsage::DisplayNotation)
                                    << int(QuestionMediaFixture::choraleWhole) << false << true;
    QTest::newRow("midi played") << int(TMediaUsage::PromptMidi)
                                 << int(QuestionMediaFixture::folkTuneWhole) << true << false;
    QTest::newRow("midi starting pitch") << int(TMediaUsage::StartingMidi)
                                         << int(QuestionMediaFixture::folkTuneWhole) << false
                                         << false;
}

void TestContentExtractedWidget::playControlsByUsage()
{
    QFETCH(int, usage);
    QFETCH(int, extractNum);
    QFETCH(bool, controlsShown);
    QFETCH(bool, holdsScore);
    TContentQuestion *question = m_media->addQuestion(notate, usage, extractNum, QString());
    auto widget = panel(question, usage);
    QCOMPARE(shown(*widget, "playControls"), controlsShown);
    QCOMPARE(shown(*widget, "btnPreview"), false);
    // A hidden control still holds what it would play.
    const auto *controls = child<TPlayControls>(*widget, "playControls");
    // Notation is held as a score, here the chorale with its two parts. For audio and MIDI the
    // controls hold the extract that a library lookup of the same number returns.
    if (holdsScore) {
        QVERIFY(controls->score());
        QCOMPARE(controls->score()->partCount(), 2);
    } else {
        QCOMPARE(controls->extract(), contentFiles().findExtract(extractNum));
    }

    // Usage 0 switches the panel off.
    widget->setQuestionExtract(&m_media->session(), question, 0, 0);
    QVERIFY(!shown(*widget, "btnSelect"));
    // A panel that is off has an empty description, which tells it apart from one that waits for a
    // choice and reads "< Not Selected >".
    QCOMPARE(detailsOf(*widget), QString());
}

// Setting the box from the record must not count as an edit; only a click by the user writes the
// question and marks it as modified.
void TestContentExtractedWidget::pianoBoxMarksOnlyAChange()
{
    // The play selections are given here, so binding the panel has no defaults to fill in and the
    // modified flag reflects the box alone.
    TContentQuestion *question =
        m_media->addQuestion(notate, TMediaUsage::PlaybackNotation,
                             QuestionMediaFixture::choraleWhole, QStringLiteral("Play 0,1;"));
    question->PLAY_PIANO_INSTEAD = true;
    auto widget = panel(question, TMediaUsage::PlaybackNotation);
    widget->setShowPlayPianoInstead(true);
    QVERIFY(widget->showPlayPianoInstead());
    widget->show();
    auto *box = child<QCheckBox>(*widget, "playPianoInstead");
    QVERIFY(box->isEnabled());
    QVERIFY(box->isChecked());
    QVERIFY(!question->modified);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!question->PLAY_PIANO_INSTEAD);
    QVERIFY(question->modified);
    // Cleared so that the check after refresh() sees only what the refresh itself did.
    question->modified = false;
    widget->refresh();
    QVERIFY(!box->isChecked());
    QVERIFY(!question->modified);

    // Any other use: the box is disabled and changes nothing.
    widget->setQuestionExtract(&m_media->session(), question, TMediaUsage::DisplayNotation, 0);
    QVERIFY(!box->isEnabled());
    // setChecked also works on a disabled box, which a mouse click would not, so this shows that
    // the panel itself ignores the box for this usage. A write would turn PLAY_PIANO_INSTEAD from
    // false to true.
    box->setChecked(true);
    QVERIFY(!question->PLAY_PIANO_INSTEAD);
    QVERIFY(!question->modified);
}

// Two independent reasons lock a question: it is not editable, or course results already use it.
// Both have to give the same behaviour.
void TestContentExtractedWidget::lockedQuestionStaysClean_data()
{
    QTest::addColumn<bool>("builtIn");
    QTest::newRow("built in") << true;
    QTest::newRow("with results") << false;
}

// Opening a panel fills in missing selections. On a locked question they may only affect what is
// shown, so the record stays empty and the question clean through binding, showing and viewing the
// selections.
void TestContentExtractedWidget::lockedQuestionStaysClean()
{
    QFETCH(bool, builtIn);
    TContentQuestion *question = m_media->addQuestion(
        notate, TMediaUsage::QuestionNotation, QuestionMediaFixture::choraleWhole, QString());
    if (builtIn)
        question->EDITABLE = false;
    else
        question->usedByCourseResults = true;
    question->modified = false;
    TQuestionExtract *link = question->questionExtract(TMediaUsage::QuestionNotation, 0);
    // Checked before the panel exists, so a dirty question later on can only come from the panel.
    QVERIFY(!question->isDirty());

    auto widget = panel(question, TMediaUsage::QuestionNotation);
    QVERIFY(!button(*widget, "btnSelect")->isEnabled());
    QCOMPARE(button(*widget, "btnSelectParts")->text(), QStringLiteral("&View Selections"));
    // The default selections reach the shown score, not the record.
    const auto *controls = child<TPlayControls>(*widget, "playControls");
    QVERIFY(controls->score());
    // Part 0 is editable in the shown score although OPTIONS is still empty: the default was
    // applied to the score alone.
    QVERIFY(controls->score()->part(0)->editable);
    QCOMPARE(link->OPTIONS, QString());
    QVERIFY(!question->isDirty());

    widget->show();
    onNextModal<TQuestionExtractOptions>([](TQuestionExtractOptions *dialog) { dialog->close(); });
    // The dialog can still be opened for viewing, and closing it must not write the defaults
    // either.
    QTest::mouseClick(button(*widget, "btnSelectParts"), Qt::LeftButton);
    QCOMPARE(link->OPTIONS, QString());
    QVERIFY(!question->isDirty());

    // An editable question takes the defaults into its record.
    TContentQuestion *open = m_media->addQuestion(
        notate, TMediaUsage::QuestionNotation, QuestionMediaFixture::choraleWhole, QString());
    auto editable = panel(open, TMediaUsage::QuestionNotation);
    // The chorale has parts 0 and 1, and the default for this usage lists both for viewing and for
    // editing.
    QCOMPARE(open->questionExtract(TMediaUsage::QuestionNotation, 0)->OPTIONS,
             QStringLiteral("View 0,1;Edit 0,1;"));
    QVERIFY(open->isDirty());
}

void TestContentExtractedWidget::loadErrorIsDescribed()
{
    TContentQuestion *question = m_media->addQuestion(
        notate, TMediaUsage::PlaybackNotation, QuestionMediaFixture::choraleWhole, QString());
    // The question keeps its extract number while the stored content is gone, so the lookup still
    // works and only the loading fails.
    m_media->store().items.clear();
    auto widget = panel(question, TMediaUsage::PlaybackNotation);
    // The first line is a fixed message and the second gives the cause. The first is compared
    // exactly, including the two spaces after the semicolon.
    const QStringList lines = detailsOf(*widget).split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("There was an issue loading an extract;  the content "
                                           "may not appear or sound correctly."));
    QVERIFY(lines.size() > 1 && !lines.at(1).isEmpty());
    QVERIFY(!child<TPlayControls>(*widget, "playControls")->score());
    // The failed load does not undo the choice, so the button still offers to change it.
    QCOMPARE(button(*widget, "btnSelect")->text(), QStringLiteral("&Change"));
}

// A false fetchable empties the store before the panel is bound, which gives the error description
// its own picture.
void TestContentExtractedWidget::pictureOnScreen_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("extractNum");
    QTest::addColumn<bool>("fetchable");
    QTest::newRow("not selected") << int(TMediaUsage::PlaybackNotation) << 0 << true;
    QTest::newRow("chosen") << int(TMediaUsage::PlaybackNotation)
                            << int(QuestionMediaFixture::choraleWhole) << true;
    QTest::newRow("usage 25") << int(TMediaUsage::EntryDetails) << 0 << true;
    QTest::newRow("load error") << int(TMediaUsage::PlaybackNotation)
                                << int(QuestionMediaFixture::choraleWhole) << false;
}

void TestContentExtractedWidget::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(int, usage);
    QFETCH(int, extractNum);
    QFETCH(bool, fetchable);
    // Held until the test ends, so that the panel is built, measured and captured with the style
    // sheet applied.
    const StyleSheetInForce style;
    TContentQuestion *question = m_media->addQuestion(notate, usage, extractNum, QString());
    // This usage reads its notation from the question's options, so the waltz is stored there with
    // extract number 0.
    if (usage == TMediaUsage::EntryDetails)
        question->setExtract(usage, 0, 0, QString::fromUtf8(librarymedia::waltzMusicXml()));
    if (!fetchable)
        m_media->store().items.clear();
    auto widget = panel(question, usage);
    widget->setShowPlayPianoInstead(usage == TMediaUsage::PlaybackNotation);
    // The editor gives the panel the height its wrapped description needs.
    widget->resize(panelWidth, widget->layout()->totalHeightForWidth(panelWidth));
    widget->show();
    // Measuring and capturing only make sense once the window is on screen and pending layout
    // events have been handled.
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    QCoreApplication::processEvents();
    // An empty text means that no text widget is cut off.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(widget.get())), QString());
    // Spaces in the row name become hyphens: "not selected" is saved as
    // contentextractedwidget-not-selected.
    QVERIFY(saveScreenshot(widget.get(), QStringLiteral("contentextractedwidget-%1")
                                             .arg(QString::fromLatin1(QTest::currentDataTag())
                                                      .replace(QLatin1Char(' '), QLatin1Char('-')))));
}

KORVEL_TEST_MAIN(TestContentExtractedWidget)
#include "tst_contentextractedwidget.moc"
