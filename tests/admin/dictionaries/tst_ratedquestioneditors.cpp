// The concept and term editors on a seed copy: a new question filled in
// with typing and the arrow keys and written at close, the rules and
// duplicates that refuse one, built-in questions, the sorted concept list
// with its duration markup, and the term's language and category codes.

#include "admin/adminform.h"
#include "admin/dictionaries/frmeditorconcepts.h"
#include "admin/dictionaries/frmeditorterms.h"
#include "data/settings/programsettings.h"
#include "support/dictionaryeditorfixture.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "theory/catalogues/conceptlist.h"
#include "theory/catalogues/termlist.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"

#include <QCollator>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// One 1, three 2s, two 3s and two 4s: exactly one right answer and every level present, so both
// rating rules are met. The list counts from 0 and the answer fields from 1, so answer 4 gets
// rating 2 and answer 8 gets rating 4, which are the values read back from the new concept's row.
const QList<int> validRatings{1, 2, 2, 2, 3, 3, 4, 4};
// Above 1000000, because these tests take a number below that as a built-in entry. The row
// inserted under it is one whose question can be edited.
constexpr int ownTerm = 1000001;

} // namespace

// QtTest calls init() and cleanup() around each test and around each data row, so no test sees the
// entries another one wrote. The form is not opened in init(): a test may first change the
// database and reload the catalogues, and only then calls open().
class TestRatedQuestionEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aNewConceptIsWrittenAtClose();
    void aConceptIsRefusedByItsRules_data();
    void aConceptIsRefusedByItsRules();
    void questionsDifferingInCaseAreDuplicates();
    void aBuiltInConceptKeepsItsQuestion();
    void deletingTheLastConceptClearsTheQuestion();
    void conceptsAreSortedAndShownExpanded();
    void aNewTermIsWrittenAsEnglishTempo();
    void unknownCodesAreWrittenBack();
    void aBuiltInTermTakesLanguageAndCategory();
    void onlyTheFirstShowSizesTheTermEditor();

private:
    // Must run before child(), list(), click() or fillAnswers(), which all search m_form. Rows put
    // into the database by a test have to be there and reloaded before this call.
    void open(int key);
    // Finds a widget of the open form by its object name. The result is null when the name or the
    // type does not match, and the callers use it without a check, so a widget renamed in the form
    // has to be renamed here too.
    template <class T>
    T *child(const QString &name) const
    {
        return m_form->findChild<T *>(name);
    }
    // Searches without a name, so it relies on the editor's entry list being the first TListWidget
    // found in the form.
    TListWidget *list() const
    {
        return m_form->findChild<TListWidget *>();
    }
    // Types the answers and picks the ratings with the arrow keys.
    void fillAnswers(const QList<int> &ratings);
    // Looks the button up as QAbstractButton, so push buttons and tool buttons are both found by
    // name.
    void click(const char *button)
    {
        QTest::mouseClick(child<QAbstractButton>(QLatin1String(button)), Qt::LeftButton);
    }
    // Gives back the error text, which is empty when the statement succeeded. That is why callers
    // compare the result with QString().
    QString exec(const QString &sql) const { return m_fixture->seed().main().exec(sql); }
    QVariant value(const QString &sql) const { return m_fixture->seed().value(sql); }

    // Copied once in initTestCase() and put back by init(), so a setting changed during one test
    // does not reach the next.
    TProgramSettings m_savedSettings;
    // Declared before m_form: members are destroyed in reverse order, so the form goes before the
    // fixture that opened it. cleanup() keeps the same order.
    std::unique_ptr<DictionaryEditorFixture> m_fixture;
    std::unique_ptr<TAdminForm> m_form;
};

void TestRatedQuestionEditors::initTestCase()
{
    // Static, so that the temporary home lasts beyond this function and through all the tests.
    static TemporaryHome home;
    QVERIFY(home.isValid());
    // Chosen before the copy is taken, so the settings restored for each test already name
    // application 1.
    TProgramSettings::instance()->setApplication(1);
    m_savedSettings = *TProgramSettings::instance();
}

void TestRatedQuestionEditors::init()
{
    // Comes before the fixture is made, so the fixture and the form start from the saved settings.
    TProgramSettings::setInstance(m_savedSettings);
    m_fixture = std::make_unique<DictionaryEditorFixture>();
    QVERIFY2(m_fixture->errorText().isEmpty(), qPrintable(m_fixture->errorText()));
}

void TestRatedQuestionEditors::cleanup()
{
    // The form is closed while the fixture and its database still exist.
    m_form.reset();
    m_fixture.reset();
}

void TestRatedQuestionEditors::open(int key)
{
    // Assigning destroys a form opened earlier in the same test, and afterwards the helpers look
    // only in the new one.
    m_form = m_fixture->open(key);
    QVERIFY(m_form);
}

// Works for both editors, since the answer and rating fields have the same object names in each.
// The list needs a rating for every answer, with the first rating at index 0.
void TestRatedQuestionEditors::fillAnswers(const QList<int> &ratings)
{
    for (int i = 1; i <= TRatedAnswers::AnswerCount; ++i) {
        // The spaces around the text are deliberate: the stored answer is expected as "Answer 8",
        // so reading it back also shows that they were trimmed.
        typeIntoLineEdit(child<QLineEdit>(QStringLiteral("edtAnswer%1").arg(i)),
                         QStringLiteral(" Answer %1 ").arg(i));
        auto *combo = child<TComboBox>(QStringLiteral("comboRating%1").arg(i));
        combo->setFocus();
        // Home gives a known start on the first entry, even when no rating was chosen yet. The
        // loop then presses Down one time less than the rating: none for 1, two for 3, three for
        // 4.
        QTest::keyClick(combo, Qt::Key_Home);
        for (int step = 1; step < ratings.at(i - 1); ++step)
            QTest::keyClick(combo, Qt::Key_Down);
        // Compares the text shown, not the index, so a change in the order of the ratings in the
        // box would be noticed here.
        QCOMPARE(combo->currentText(), QString::number(ratings.at(i - 1)));
    }
}

// Goes through both outcomes with one entry: leaving it unfilled is refused and brings the editor
// back to it, and filling it lets the form close and write it.
void TestRatedQuestionEditors::aNewConceptIsWrittenAtClose()
{
    TMessageBoxRecorder boxes;
    open(TfrmEditorConcepts::EDITOR_CONCEPTS);
    click("btnInsertConcept");
    // The placeholder has spaces around it in the field, while the message below quotes it without
    // them.
    QCOMPARE(child<QLineEdit>("leConceptQuestion")->text(), QStringLiteral(" < NEW Concept > "));
    // No rating is preselected, so a forgotten one cannot pass as a chosen one.
    QCOMPARE(child<TComboBox>("comboRating1")->currentIndex(), -1);
    // Unchanged, the new entry lacks its answers.
    clickListRow(list(), 0);
    QCOMPARE(boxes.texts(),
             QStringList{QStringLiteral("You must fill in all the answer fields for the following "
                                        "concept: \n\n< NEW Concept >")});
    // The return to the refused entry may happen only after the click has been handled, so the
    // test waits for it. The new entry stands in the last row.
    QTRY_COMPARE(list()->currentRow(), list()->count() - 1);
    // The number the list keeps with the row is also the CONCEPT_NUM of the database row, which
    // the queries below use.
    const int number = TListWidget::itemValue(list()->currentItem(), -1);
    typeIntoLineEdit(child<QLineEdit>("leConceptQuestion"), QStringLiteral("  What is a fermata? "));
    fillAnswers(validRatings);
    // close() returns false when the editor refuses, so true means that the entry passed its
    // rules.
    QVERIFY(m_form->close());
    // Still the one box from the refusal above: the completed entry closed without a message.
    QCOMPARE(boxes.count(), 1);
    const QString row = QStringLiteral(" from C_CONCEPT where CONCEPT_NUM = %1").arg(number);
    QCOMPARE(value("select QUESTION" + row).toString(), QStringLiteral("What is a fermata?"));
    QCOMPARE(value("select ANSWER_8" + row).toString(), QStringLiteral("Answer 8"));
    QCOMPARE(value("select RATING_4" + row).toInt(), 2);
    QCOMPARE(value("select RATING_8" + row).toInt(), 4);
    // A concept made in the editor is stored as editable.
    QCOMPARE(value("select EDITABLE" + row).toInt(), 1);
}

void TestRatedQuestionEditors::aConceptIsRefusedByItsRules_data()
{
    QTest::addColumn<QList<int>>("ratings");
    QTest::addColumn<QString>("rule");
    // Two answers at rating 1, but every level from 1 to 4 is present, so only the first rule is
    // broken.
    QTest::newRow("two right answers") << QList<int>{1, 1, 2, 2, 3, 3, 4, 4}
                                       << "You must have one, and only one, answer at rating 1";
    // One answer at 1, four at 2 and three at 3: the first rule is met and only the missing level
    // 4 is at fault.
    QTest::newRow("no rating 4")
        << QList<int>{1, 2, 2, 2, 2, 3, 3, 3}
        << "You must ensure that there is at least one answer for each rating level";
}

void TestRatedQuestionEditors::aConceptIsRefusedByItsRules()
{
    QFETCH(QList<int>, ratings);
    QFETCH(QString, rule);
    TMessageBoxRecorder boxes;
    open(TfrmEditorConcepts::EDITOR_CONCEPTS);
    click("btnInsertConcept");
    typeIntoLineEdit(child<QLineEdit>("leConceptQuestion"), QStringLiteral("Rated"));
    fillAnswers(ratings);
    // The form stays open on a refusal. Comparing the whole list of texts also shows that only one
    // rule was reported.
    QVERIFY(!m_form->close());
    QCOMPARE(boxes.texts(),
             QStringList{rule + QStringLiteral(" for the following concept: \n\nRated")});
}

// Letter case does not tell two questions apart; a deleted entry's
// question may be used again.
void TestRatedQuestionEditors::questionsDifferingInCaseAreDuplicates()
{
    TMessageBoxRecorder boxes;
    open(TfrmEditorConcepts::EDITOR_CONCEPTS);
    // Taken from the catalogue, so the test does not depend on a particular question in the seed.
    // In capitals it differs from the stored one in letter case alone.
    const QString taken = TConceptList::instance()->first()->question;
    click("btnInsertConcept");
    typeIntoLineEdit(child<QLineEdit>("leConceptQuestion"), taken.toUpper());
    fillAnswers(validRatings);
    // Insert first checks the entry being edited. The duplicate is refused here, so no second
    // entry is made and the editor stays on this one.
    click("btnInsertConcept");
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("You cannot have two concepts with the same "
                                                       "Question text")});

    // The same entry under a free name. Its answers and ratings are already filled in, so the next
    // Insert accepts it and starts a second entry.
    typeIntoLineEdit(child<QLineEdit>("leConceptQuestion"), QStringLiteral("Once"));
    click("btnInsertConcept");
    typeIntoLineEdit(child<QLineEdit>("leConceptQuestion"), QStringLiteral("Twice"));
    fillAnswers(validRatings);
    // The two new entries are the last rows, so count - 2 is "Once". Leaving "Twice" for it also
    // has "Twice" checked and accepted.
    clickListRow(list(), list()->count() - 2);
    // Set just before the delete, so that the Yes goes to the delete question.
    boxes.setAnswers({QMessageBox::Yes});
    click("btnDeleteConcept");
    click("btnInsertConcept");
    // Differs from the deleted "Once" only in case, and would be refused if deleted entries still
    // counted.
    typeIntoLineEdit(child<QLineEdit>("leConceptQuestion"), QStringLiteral("ONCE"));
    fillAnswers(validRatings);
    QVERIFY(m_form->close());
    // The duplicate warning and the delete question; the reused name raised no third box.
    QCOMPARE(boxes.count(), 2);
    // upper() also counts a stored "Once", so if the deleted entry had been written the count
    // would be 3, not 2.
    QCOMPARE(value(QStringLiteral("select count(*) from C_CONCEPT where upper(QUESTION) in "
                                  "('ONCE', 'TWICE')"))
                 .toInt(),
             2);
}

void TestRatedQuestionEditors::aBuiltInConceptKeepsItsQuestion()
{
    TMessageBoxRecorder boxes;
    open(TfrmEditorConcepts::EDITOR_CONCEPTS);
    // Nothing was clicked yet: the editor opens with an entry already chosen, and the next check
    // makes sure that it is a built-in one.
    const int number = TListWidget::itemValue(list()->currentItem(), -1);
    QVERIFY(number < 1000000);
    // The question is locked while answers and ratings stay open, so a built-in concept can be
    // changed in part.
    QVERIFY(!child<QLineEdit>("leConceptQuestion")->isEnabled());
    QVERIFY(child<QLineEdit>("edtAnswer1")->isEnabled());
    QVERIFY(child<TComboBox>("comboRating1")->isEnabled());
    // Pressing Delete brings up one message and the entry stays, as the edit of its last answer
    // below is stored under the same number.
    click("btnDeleteConcept");
    QCOMPARE(boxes.count(), 1);
    // Read before the edit, to compare with what stands there after closing.
    const QString question =
        value(QStringLiteral("select QUESTION from C_CONCEPT where CONCEPT_NUM = %1").arg(number))
            .toString();
    typeIntoLineEdit(child<QLineEdit>("edtAnswer8"), QStringLiteral("Another wrong answer"));
    QVERIFY(m_form->close());
    QCOMPARE(boxes.count(), 1);
    const QString row = QStringLiteral(" from C_CONCEPT where CONCEPT_NUM = %1").arg(number);
    QCOMPARE(value("select ANSWER_8" + row).toString(), QStringLiteral("Another wrong answer"));
    QCOMPARE(value("select QUESTION" + row).toString(), question);
}

// The list left empty clears the question; the answers still show what
// they showed, and nothing is stored from them.
void TestRatedQuestionEditors::deletingTheLastConceptClearsTheQuestion()
{
    QCOMPARE(exec(QStringLiteral("delete from C_CONCEPT")), QString());
    // Answers 2 to 8 and their ratings stay null. Such an entry would not pass the rules, so
    // closing without a complaint shows that deleted entries are not checked.
    QCOMPARE(exec(QStringLiteral("insert into C_CONCEPT (CONCEPT_NUM, QUESTION, EDITABLE, ANSWER_1, "
                                 "RATING_1) values (1000001, 'Only one', 1, 'Kept', 1)")),
             QString());
    // Brings the catalogue in line with the two statements above before the editor is opened on
    // it.
    QCOMPARE(m_fixture->reload(), QString());
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    open(TfrmEditorConcepts::EDITOR_CONCEPTS);
    QCOMPARE(list()->count(), 1);
    click("btnDeleteConcept");
    QCOMPARE(list()->count(), 0);
    QCOMPARE(child<QLineEdit>("leConceptQuestion")->text(), QString());
    QCOMPARE(child<QLineEdit>("edtAnswer1")->text(), QStringLiteral("Kept"));
    QVERIFY(m_form->close());
    // Only the delete question was shown; neither the leftover answer nor the empty list raised a
    // warning at close.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(value(QStringLiteral("select count(*) from C_CONCEPT")).toInt(), 0);
}

// In the aural-skills application duration markup shows as words; an
// entry left as it was keeps its markup (nothing is written).
void TestRatedQuestionEditors::conceptsAreSortedAndShownExpanded()
{
    QCOMPARE(exec(QStringLiteral(
                 "insert into C_CONCEPT (CONCEPT_NUM, QUESTION, EDITABLE, ANSWER_1, ANSWER_2, "
                 "ANSWER_3, ANSWER_4, ANSWER_5, ANSWER_6, ANSWER_7, ANSWER_8, RATING_1, RATING_2, "
                 "RATING_3, RATING_4, RATING_5, RATING_6, RATING_7, RATING_8) values (1000001, "
                 "'How long is a [[duration=4]]?', 1, 'One beat', 'a', 'b', 'c', 'd', 'e', 'f', "
                 "'g', 1, 2, 2, 2, 3, 3, 4, 4)")),
             QString());
    QCOMPARE(m_fixture->reload(), QString());
    // Set after the test's own insert, which it would refuse too. From here on an attempt to write
    // a concept fails, so closing without a message shows that none was made.
    QCOMPARE(m_fixture->refuseWrites(QStringLiteral("C_CONCEPT")), QString());
    TMessageBoxRecorder boxes;
    open(TfrmEditorConcepts::EDITOR_CONCEPTS);
    QStringList shown;
    for (int row = 0; row < list()->count(); ++row)
        shown << list()->item(row)->text();
    QStringList sorted = shown;
    // Compares as the locale sorts, not by character code, so capitals and accents fall where the
    // list is expected to put them.
    QCollator collator;
    std::sort(sorted.begin(), sorted.end(), collator);
    QCOMPARE(shown, sorted);
    // Looked up by number, since the row depends on where the text sorts.
    const QString expanded = list()->item(DictionaryEditorFixture::rowOf(list(), 1000001))->text();
    QVERIFY2(!expanded.contains(QStringLiteral("[[")), qPrintable(expanded));
    // Visiting the entry puts the expanded text into the question field, and leaving it again must
    // not count as an edit.
    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), 1000001));
    QCOMPARE(child<QLineEdit>("leConceptQuestion")->text(), expanded);
    clickListRow(list(), 0);
    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
}

void TestRatedQuestionEditors::aNewTermIsWrittenAsEnglishTempo()
{
    TMessageBoxRecorder boxes;
    open(TfrmEditorTerms::EDITOR_TERMS);
    click("btnInsertTerm");
    // English and the first category are preselected, which give the codes 9 and 0 checked below.
    QVERIFY(child<QRadioButton>("rbLangEnglish")->isChecked());
    QVERIFY(child<QRadioButton>("rbCategory0")->isChecked());
    const int number = TListWidget::itemValue(list()->currentItem(), -1);
    typeIntoLineEdit(child<QLineEdit>("leTermQuestion"), QStringLiteral("Presto ma non troppo"));
    fillAnswers(validRatings);
    // Leaving the row checks the entry and puts its values into the catalogue, where the next
    // lines read them.
    clickListRow(list(), 0);
    QCOMPARE(boxes.texts(), QStringList());
    const TTerm *term = TTermList::instance()->findTerm(number);
    QCOMPARE(term->questionLanguage, 9);
    QCOMPARE(term->category, 0);
    // Found by number again, because the test does not rely on the row the term has after its new
    // name.
    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), number));
    clickIndicator(child<QRadioButton>("rbLangItalian"));
    clickIndicator(child<QRadioButton>("rbCategory2"));
    QVERIFY(m_form->close());
    const QString row = QStringLiteral(" from C_TERM where TERM_NUM = %1").arg(number);
    // Italian is stored as 16, and the category's code is the number in its button's name.
    QCOMPARE(value("select QUESTION_LANGUAGE" + row).toInt(), 16);
    QCOMPARE(value("select CATEGORY" + row).toInt(), 2);
    QCOMPARE(value("select RATING_1" + row).toInt(), 1);
}

// A language or category the buttons do not offer shows as English or
// Tempo and is written back as such.
void TestRatedQuestionEditors::unknownCodesAreWrittenBack()
{
    QCOMPARE(exec(QStringLiteral(
                 "insert into C_TERM (TERM_NUM, QUESTION, CATEGORY, QUESTION_LANGUAGE, EDITABLE, "
                 "ANSWER_1, ANSWER_2, ANSWER_3, ANSWER_4, ANSWER_5, ANSWER_6, ANSWER_7, ANSWER_8, "
                 "RATING_1, RATING_2, RATING_3, RATING_4, RATING_5, RATING_6, RATING_7, RATING_8) "
                 "values (%1, 'Rubato assai', 7, 0, 1, 'Robbed time', 'a', 'b', 'c', 'd', 'e', 'f', 'g', "
                 "1, 2, 2, 2, 3, 3, 4, 4)")
                      .arg(ownTerm)),
             QString());
    QCOMPARE(m_fixture->reload(), QString());
    TMessageBoxRecorder boxes;
    open(TfrmEditorTerms::EDITOR_TERMS);
    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), ownTerm));
    QVERIFY(child<QRadioButton>("rbLangEnglish")->isChecked());
    QVERIFY(child<QRadioButton>("rbCategory0")->isChecked());
    clickListRow(list(), 0);
    // Only visited, yet marked modified; that mark is what gets the replaced codes written at
    // close.
    QVERIFY(TTermList::instance()->findTerm(ownTerm)->modified);
    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
    const QString row = QStringLiteral(" from C_TERM where TERM_NUM = %1").arg(ownTerm);
    QCOMPARE(value("select QUESTION_LANGUAGE" + row).toInt(), 9);
    QCOMPARE(value("select CATEGORY" + row).toInt(), 0);
}

// The question is locked as in the concept editor, but language and category can still be set:
// French is stored as 12 and the fourth category as 3.
void TestRatedQuestionEditors::aBuiltInTermTakesLanguageAndCategory()
{
    TMessageBoxRecorder boxes;
    open(TfrmEditorTerms::EDITOR_TERMS);
    const int number = TListWidget::itemValue(list()->currentItem(), -1);
    QVERIFY(number < 1000000);
    QVERIFY(!child<QLineEdit>("leTermQuestion")->isEnabled());
    clickIndicator(child<QRadioButton>("rbLangFrench"));
    clickIndicator(child<QRadioButton>("rbCategory3"));
    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
    const QString row = QStringLiteral(" from C_TERM where TERM_NUM = %1").arg(number);
    QCOMPARE(value("select QUESTION_LANGUAGE" + row).toInt(), 12);
    QCOMPARE(value("select CATEGORY" + row).toInt(), 3);
}

// Its first size is wider than the offscreen platform's screen, which a
// window is kept inside: measured on a screen that holds it (the Xvfb run).
void TestRatedQuestionEditors::onlyTheFirstShowSizesTheTermEditor()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Sized on a screen that holds the editor (the Xvfb run).");
    TMessageBoxRecorder boxes;
    open(TfrmEditorTerms::EDITOR_TERMS);
    QCOMPARE(m_form->size(), QSize(906, 640));
    // Differs from the first size in both directions, so a second show that sized the form again
    // would be seen.
    m_form->resize(950, 700);
    m_form->hide();
    m_form->show();
    // The size is read only after the window is back on the screen, when a resize made on showing
    // has taken effect.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_form->size(), QSize(950, 700));
}

KORVEL_TEST_MAIN(TestRatedQuestionEditors)
#include "tst_ratedquestioneditors.moc"
