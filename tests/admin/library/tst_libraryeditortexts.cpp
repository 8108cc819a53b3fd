// The library question editor, its choices and starting-pitch windows and
// the question category page on a fresh copy of the seed, opened after the
// school picked German, with the program's translation from the build:
// every caption, label, button and tooltip the window shows in English
// reads otherwise in German, but for the few words both languages share,
// and on a real X screen the longer German texts are shown whole.

#include "admin/adminform.h"
#include "admin/adminpage.h"
#include "admin/adminpagefactory.h"
#include "admin/library/admincontentchoice.h"
#include "admin/library/libraryadminkeys.h"
#include "admin/library/questionstartingpitch.h"
#include "admin/registeredadmin.h"
#include "core/base/taskresult.h"
#include "core/i18nsystem.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/mediausage.h"
#include "data/db/resourcesearchpaths.h"
#include "support/libraryseed.h"
#include "support/schoollanguage.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/timesigdata.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Each data row names its window by one of these values, and open() turns the value into a widget
// built in the language in force at that moment. The tests therefore switch the language first,
// open the window second, and then read its texts or measure them. A new window needs a value
// here, a case in open() and a row in both data slots.
enum class Window { QuestionEditor, Choices, StartingPitch, CategoryPage };

// The texts a window shows: its title, group titles, labels, buttons and
// the buttons' tooltips (the choices window's buttons are icons).
QStringList windowTexts(const QWidget &window)
{
    QStringList texts{window.windowTitle()};
    // The search goes through all descendants, hidden ones included, so the window need not be
    // shown first. Combo box entries are not gathered; the count-in's entries have a test of their
    // own.
    for (const QGroupBox *box : window.findChildren<QGroupBox *>())
        texts << box->title();
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts << label->text();
    // A button without a caption or a tooltip adds an empty string here. Left in, it would be
    // equal in both languages and be reported as untranslated, so blanks are dropped below.
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        texts << button->text() << button->toolTip();
    // A blank title is no text.
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [](const QString &text) { return text.trimmed().isEmpty(); }),
                texts.end());
    return texts;
}

} // namespace

// Lets QTest carry the enum in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Window)

class TestLibraryEditorTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void germanWindows_data();
    void germanWindows();
    void countInChoicesInGerman();
    void germanWindowsOnScreen_data();
    void germanWindowsOnScreen();

private:
    // The window in the school's current language, not shown yet.
    std::unique_ptr<QWidget> open(Window window);

    // Declared before the editor and so destroyed after it, the same order as in cleanup(), since
    // the editor is built on this seed's session.
    std::unique_ptr<LibrarySeed> m_seed;
    // Borrowed from the shared question data and not deleted here; init() looks it up anew for
    // each row.
    TContentQuestion *m_question = nullptr;
    // The question editor the choices window belongs to.
    std::unique_ptr<TAdminForm> m_editor;
};

void TestLibraryEditorTexts::initTestCase()
{
    initResourceSearchPaths();
}

void TestLibraryEditorTexts::init()
{
    m_seed = std::make_unique<LibrarySeed>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    // The && stops at the first load that fails, so the text in result belongs to that load.
    QVERIFY2(TTimeSigData::load(result, m_seed->session().database())
                 && loadMidiInstruments(midiInstruments(), result, m_seed->session().database()),
             qPrintable(result.fullText()));
    m_question = TContentQuestionData::instance()->questions.findQuestion(LibrarySeed::beatsQuestion);
    QVERIFY(m_question);
    // Changed on the object in memory, and before open() builds anything: the choices window takes
    // its kind of media from CHOICE_EXTRACT_TYPE.
    m_question->QUESTION_TYPE = TContentQuestion::MultipleChoice;
    m_question->CHOICE_EXTRACT_TYPE = TMediaUsage::AnyKind;
}

void TestLibraryEditorTexts::cleanup()
{
    QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
    m_editor.reset();
    m_question = nullptr;
    m_seed.reset();
}

std::unique_ptr<QWidget> TestLibraryEditorTexts::open(Window window)
{
    TAppSession *session = &m_seed->session();
    // The question editor is built for every window, though only the choices window is handed it.
    // The reset also deletes the editor left from an earlier call, so a choices window of that
    // call must be gone by then.
    m_editor.reset(createAdminForm(LibraryAdminKey::questionEditor, 0, m_question->QUESTION_NUM,
                                   session, nullptr));
    if (!m_editor)
        return nullptr;
    switch (window) {
    case Window::QuestionEditor:
        // Ownership passes to the caller and m_editor is left null. The move is written out
        // because m_editor is a member, which a return does not move by itself.
        return std::move(m_editor);
    case Window::Choices:
        return std::make_unique<TAdminContentChoice>(m_question, m_question->CHOICE_EXTRACT_TYPE,
                                                     session, m_editor.get());
    case Window::StartingPitch: {
        auto dialog = std::make_unique<TQuestionStartingPitch>(nullptr);
        dialog->setQuestion(session, m_question);
        return dialog;
    }
    case Window::CategoryPage: {
        TAdminPageFactory *factory = TAdminPageFactory::find(LibraryAdminKey::categoryPage);
        if (!factory)
            return nullptr;
        return std::unique_ptr<QWidget>(factory->create(session, nullptr));
    }
    }
    return nullptr;
}

void TestLibraryEditorTexts::germanWindows_data()
{
    QTest::addColumn<Window>("window");
    // Texts that may read alike in both languages. They are matched exactly, ampersand and colon
    // included: "Name:" would not cover "&Name:".
    QTest::addColumn<QStringList>("sameInGerman");

    const QStringList media{"Notation", "Audio", "MIDI", "Text"};
    QTest::newRow("question editor")
        << Window::QuestionEditor
        << media + QStringList{"Name:", "Jazz", "Tempo", "Instrument", "Position"};
    QTest::newRow("choices") << Window::Choices << media + QStringList{"Text:"};
    // "=" stands between the note value and the count-in's tempo.
    QTest::newRow("starting pitch") << Window::StartingPitch
                                    << QStringList{"Notation", "Audio", "MIDI", "Tempo",
                                                   "Instrument", "=", "V-I", "V7-I", "V-i", "V7-i"};
    QTest::newRow("question categories") << Window::CategoryPage << QStringList{"&Name:"};
}

void TestLibraryEditorTexts::germanWindows()
{
    QFETCH(Window, window);
    QFETCH(QStringList, sameInGerman);

    QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
    std::unique_ptr<QWidget> shown = open(window);
    QVERIFY(shown);
    const QStringList english = windowTexts(*shown);
    QVERIFY(!english.isEmpty());
    // Gone before the second open() replaces m_editor, which an English choices window was given.
    shown.reset();

    QVERIFY(switchSchoolLanguage(QStringLiteral("de_DE")));
    // Without a translator the German pass would only repeat the English texts; this check names
    // that cause by itself.
    QVERIFY(Ti18nSystem::instance()->programTranslator());
    shown = open(window);
    QVERIFY(shown);
    const QStringList german = windowTexts(*shown);
    QVERIFY(!german.isEmpty());
    QStringList stillEnglish;
    for (const QString &text : german) {
        // A text counts as untranslated when the English window had the very same one and the row
        // does not allow it. "Tempo" in both languages passes for the question editor, whose list
        // has it, but would be reported for the category page, whose list holds only "&Name:".
        if (english.contains(text) && !sameInGerman.contains(text))
            stillEnglish << text;
    }
    stillEnglish.removeDuplicates();
    QVERIFY2(stillEnglish.isEmpty(), qPrintable(stillEnglish.join(QLatin1String(" | "))));
}

// The tapping count-in's bar counts, with their plural forms.
void TestLibraryEditorTexts::countInChoicesInGerman()
{
    QVERIFY(switchSchoolLanguage(QStringLiteral("de_DE")));
    const std::unique_ptr<QWidget> editor = open(Window::QuestionEditor);
    QVERIFY(editor);
    const auto *bars = editor->findChild<QComboBox *>(QStringLiteral("tapCountinBars"));
    QVERIFY(bars);
    QStringList shown;
    for (int i = 0; i < bars->count(); ++i)
        shown << bars->itemText(i);
    // The whole list is compared, so the order and the number of entries count too. Entry 1 needs
    // the singular "Takt", entries 2 to 4 the plural "Takte".
    QCOMPARE(shown, QStringList({"Keine", "1 Takt", "2 Takte", "3 Takte", "4 Takte"}));
}

void TestLibraryEditorTexts::germanWindowsOnScreen_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("picture");

    QTest::newRow("question editor") << Window::QuestionEditor << "libraryeditor-de-question";
    QTest::newRow("choices") << Window::Choices << "libraryeditor-de-choices";
    QTest::newRow("starting pitch") << Window::StartingPitch << "libraryeditor-de-startingpitch";
    QTest::newRow("question categories") << Window::CategoryPage
                                         << "libraryeditor-de-categories";
}

void TestLibraryEditorTexts::germanWindowsOnScreen()
{
    QFETCH(Window, window);
    QFETCH(QString, picture);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    QVERIFY(switchSchoolLanguage(QStringLiteral("de_DE")));
    const std::unique_ptr<QWidget> shown = open(window);
    QVERIFY(shown);
    shown->show();
    // The layout gives the widgets their sizes when the window is shown, so the measuring waits
    // until it is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    // An empty answer is the pass; otherwise the failure prints what the helper returned. The
    // picture comes afterwards, so it is saved only for a window that passed.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(shown.get())), QString());
    QVERIFY(saveScreenshot(shown.get(), picture));
}

KORVEL_TEST_MAIN(TestLibraryEditorTexts)
#include "tst_libraryeditortexts.moc"
