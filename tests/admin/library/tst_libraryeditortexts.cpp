// The library question editor, its choices and starting-pitch windows and
// the question category page on a fresh copy of the seed, opened after the
// school picked German, with the program's translation from the build:
// every caption, label, button and tooltip the window shows in English
// reads otherwise in German, but for the few words both languages share.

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
#include "support/testregistry.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/timesigdata.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

enum class Window { QuestionEditor, Choices, StartingPitch, CategoryPage };

// The texts a window shows: its group titles, labels, buttons and the
// buttons' tooltips (the choices window's buttons are icons).
QStringList shownTexts(const QWidget &window)
{
    QStringList texts;
    for (const QGroupBox *box : window.findChildren<QGroupBox *>())
        texts << box->title();
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        texts << button->text() << button->toolTip();
    texts.removeAll(QString());
    return texts;
}

} // namespace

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

private:
    // The window's texts in the school's current language.
    QStringList textsOf(Window window);

    std::unique_ptr<LibrarySeed> m_seed;
    TContentQuestion *m_question = nullptr;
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
    QVERIFY2(TTimeSigData::load(result, m_seed->session().database())
                 && loadMidiInstruments(midiInstruments(), result, m_seed->session().database()),
             qPrintable(result.fullText()));
    m_question = TContentQuestionData::instance()->questions.findQuestion(LibrarySeed::beatsQuestion);
    QVERIFY(m_question);
    m_question->QUESTION_TYPE = TContentQuestion::MultipleChoice;
    m_question->CHOICE_EXTRACT_TYPE = TMediaUsage::AnyKind;
}

void TestLibraryEditorTexts::cleanup()
{
    QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
    m_question = nullptr;
    m_seed.reset();
}

QStringList TestLibraryEditorTexts::textsOf(Window window)
{
    TAppSession *session = &m_seed->session();
    std::unique_ptr<QWidget> editor(createAdminForm(LibraryAdminKey::questionEditor, 0,
                                                    m_question->QUESTION_NUM, session, nullptr));
    if (!editor)
        return {};
    switch (window) {
    case Window::QuestionEditor:
        return shownTexts(*editor);
    case Window::Choices:
        return shownTexts(TAdminContentChoice(m_question, m_question->CHOICE_EXTRACT_TYPE, session,
                                              editor.get()));
    case Window::StartingPitch: {
        TQuestionStartingPitch dialog(nullptr);
        dialog.setQuestion(session, m_question);
        return shownTexts(dialog);
    }
    case Window::CategoryPage: {
        TAdminPageFactory *factory = TAdminPageFactory::find(LibraryAdminKey::categoryPage);
        if (!factory)
            return {};
        const std::unique_ptr<TAdminPage> page(factory->create(session, nullptr));
        return shownTexts(*page);
    }
    }
    return {};
}

void TestLibraryEditorTexts::germanWindows_data()
{
    QTest::addColumn<Window>("window");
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
    const QStringList english = textsOf(window);
    QVERIFY(!english.isEmpty());

    QVERIFY(switchSchoolLanguage(QStringLiteral("de_DE")));
    QVERIFY(Ti18nSystem::instance()->programTranslator());
    const QStringList german = textsOf(window);
    QVERIFY(!german.isEmpty());
    QStringList stillEnglish;
    for (const QString &text : german) {
        if (english.contains(text) && !sameInGerman.contains(text))
            stillEnglish << text;
    }
    stillEnglish.removeDuplicates();
    QVERIFY2(stillEnglish.isEmpty(), qPrintable(stillEnglish.join(QLatin1String(" | "))));
}

KORVEL_TEST_MAIN(TestLibraryEditorTexts)
#include "tst_libraryeditortexts.moc"
