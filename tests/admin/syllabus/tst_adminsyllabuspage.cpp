// The syllabus page over a seed copy with school syllabi written through
// the syllabus records: the details of built-in, locked and school
// syllabi, storing and saving the edits when the teacher leaves a
// syllabus, the checks that keep a syllabus selected, and the operations
// new, copy, delete, export and import (also into a fresh database, with
// the levels). Driven by real clicks and typing,
// offscreen.

#include "admin/adminpagefactory.h"
#include "admin/syllabus/adminsyllabuspage.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/countrylist.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "support/filedialoganswer.h"
#include "support/listwidgetrows.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/writtensyllabus.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"
#include "widgets/textedit.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Key of the page in TAdminPageFactory. It equals the number of the standard syllabus below but
// has nothing to do with it.
constexpr int syllabusKey = 15;
constexpr int standardSyllabus = 15;
// Above the numbers the key generator hands out during a test.
constexpr int ownSyllabus = 2000001;
// Imported with the lock set, so its details cannot be edited but it can be deleted. The next one
// is marked as not editable and allows neither.
constexpr int lockedSyllabus = 2000002;
constexpr int fixedSyllabus = 2000003;

// Accepts 1000000 up to 2000000. The three syllabi written by init() start at 2000001, so a number
// that passes belongs to a syllabus the page created during the test and not to one from the
// setup.
bool isNewSchoolNumber(int number)
{
    return number >= 1000000 && number < ownSyllabus;
}

// Returns null unless both name and type match, and the callers use the result unchecked. The
// strings passed in must therefore stay equal to the object names on the page.
template <class T>
T *child(QWidget &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}

TListWidget *syllabusList(QWidget &page)
{
    return child<TListWidget>(page, "syllabusList");
}

} // namespace

// Each test starts from its own seed database with three school syllabi, opens the page through
// makePage() and clicks rows with select(). Results are checked in three places that may differ at
// a given moment: the widgets, the session's syllabus record and the stored row. Edits move from
// the first to the second when the row changes, and to the third when the page is left.
class TestAdminSyllabusPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void registeredUnderItsKey();
    void detailsFollowTheSyllabusKind_data();
    void detailsFollowTheSyllabusKind();
    void leavingStoresAndSavesTheEdits();
    void typedNameRenamesTheRowAtOnce();
    void countryOutsideTheListIsKept();
    void refusedDetailsKeepTheSyllabus_data();
    void refusedDetailsKeepTheSyllabus();
    void refusedDetailsCanBeDiscarded();
    void filterKeepsOneOriginListed();
    void newSyllabusTakesTheTemplateOptions();
    void copyHoldsTheSourcesLevels();
    void deleteIsRefusedOrAskedTwice_data();
    void deleteIsRefusedOrAskedTwice();
    void exportedSyllabusImportsAsACopy();
    void exportedSyllabusImportsIntoAFreshDatabase();
    void builtInSyllabusIsNotExported();
    void pictureOnScreen();

private:
    // The optional function changes the record before it is written, for the fields a test cares
    // about. With the default, the syllabus gets only a number and a name.
    void write(int number, const QString &name,
               const std::function<void(TSyllabus &)> &adjust = {});
    std::unique_ptr<TAdminSyllabusPage> makePage();
    void select(TAdminSyllabusPage &page, int syllabusNum);
    // Reads from the database and not from the session, so it shows what has really been saved.
    QVariant stored(const QString &column, int syllabusNum) const;
    QVariant value(const QString &sql) const { return m_seed->value(sql); }

    // Held by value, since init() alters the shared settings object itself.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
};

void TestAdminSyllabusPage::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
}

void TestAdminSyllabusPage::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestAdminSyllabusPage::init()
{
    // The all-topics application shows the country, copyright and lock
    // controls and lists the syllabi of every country.
    TProgramSettings::instance()->setApplication(3);
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    // The tests look countries up through static functions of TCountryList, so the list must be
    // read before any of them runs.
    QVERIFY2(TCountryList::read(result, m_seed->main().database()), qPrintable(result.fullText()));
    write(ownSyllabus, QStringLiteral("Brass"), [](TSyllabus &s) {
        s.syllabusCountry = QStringLiteral("GB");
        s.copyrightMessage = QStringLiteral("Our school");
    });
    write(lockedSyllabus, QStringLiteral("Imported strings"), [](TSyllabus &s) {
        s.imported = true;
        s.lockWhenImported = true;
    });
    write(fixedSyllabus, QStringLiteral("Fixed choir"), [](TSyllabus &s) { s.editable = false; });
    // Deleting needs this access. The teacher row of the delete test lowers it again before it
    // makes its page.
    m_seed->setCurrentAccess(TUser::Administrator);
    m_boxes = std::make_unique<TMessageBoxRecorder>();
}

void TestAdminSyllabusPage::cleanup()
{
    // Taken down in the reverse order of init().
    m_boxes.reset();
    m_seed.reset();
}

void TestAdminSyllabusPage::write(int number, const QString &name,
                                  const std::function<void(TSyllabus &)> &adjust)
{
    TTaskResult result;
    QVERIFY2(WrittenSyllabus::write(result, m_seed->main().database(), number, name, adjust),
             qPrintable(result.fullText()));
}

// Returns null when no page is registered under the key or the window does not appear, so callers
// verify the result. The page is created without a parent and belongs to the returned pointer.
std::unique_ptr<TAdminSyllabusPage> TestAdminSyllabusPage::makePage()
{
    TAdminPageFactory *factory = TAdminPageFactory::find(syllabusKey);
    if (!factory)
        return nullptr;
    std::unique_ptr<TAdminSyllabusPage> page(
        qobject_cast<TAdminSyllabusPage *>(factory->create(&m_seed->session(), nullptr)));
    page->resize(1280, 800);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

// Clicks the row as a user would, so the checks made on leaving the previous syllabus run too and
// may refuse the change. A syllabus hidden by the filter has no row and fails the test here.
void TestAdminSyllabusPage::select(TAdminSyllabusPage &page, int syllabusNum)
{
    TListWidget *list = syllabusList(page);
    const int row = list->rowOfValue(syllabusNum);
    QVERIFY2(row >= 0, qPrintable(QString::number(syllabusNum)));
    clickListRow(list, row);
}

QVariant TestAdminSyllabusPage::stored(const QString &column, int syllabusNum) const
{
    // The column is put into the statement as plain text, so an expression works as well: the
    // delete test passes count(*) to get 1 or 0.
    return value(QStringLiteral("select %1 from G_SYLLABUS where SYLLABUS_NUM = %2")
                     .arg(column)
                     .arg(syllabusNum));
}

void TestAdminSyllabusPage::registeredUnderItsKey()
{
    TAdminPageFactory *factory = TAdminPageFactory::find(syllabusKey);
    QVERIFY(factory);
    QCOMPARE(factory->id, QStringLiteral("syllabus"));
    QCOMPARE(QString::fromLatin1(factory->title), QStringLiteral("Syllabus"));
    const auto page = makePage();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("adminSyllabusPage"));
    QCOMPARE(page->helpPath(), QStringLiteral("/main/syllabus.html"));
    // Looks only for the four known numbers, because the seed may list other built-in syllabi too.
    const QList<int> values = listedValues(syllabusList(*page));
    for (int number : {standardSyllabus, ownSyllabus, lockedSyllabus, fixedSyllabus})
        QVERIFY2(values.contains(number), qPrintable(QString::number(number)));
}

void TestAdminSyllabusPage::detailsFollowTheSyllabusKind_data()
{
    // Editable and deletable are separate columns because they do not go together: the locked
    // import refuses edits yet may be deleted.
    QTest::addColumn<int>("syllabusNum");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("deletable");
    QTest::newRow("built-in") << standardSyllabus << false << false;
    QTest::newRow("school") << ownSyllabus << true << true;
    QTest::newRow("locked import") << lockedSyllabus << false << true;
    QTest::newRow("not editable") << fixedSyllabus << false << false;
}

void TestAdminSyllabusPage::detailsFollowTheSyllabusKind()
{
    QFETCH(int, syllabusNum);
    QFETCH(bool, editable);
    QFETCH(bool, deletable);
    const auto page = makePage();
    QVERIFY(page);
    // Starts on a different syllabus, so that the click under test is a real change of row. The
    // built-in row starts from Brass, the others from the standard syllabus.
    select(*page, syllabusNum == standardSyllabus ? ownSyllabus : standardSyllabus);
    // The spy is attached after the first selection, so the count of 1 covers only the second
    // click.
    QSignalSpy selected(page.get(), &TAdminSyllabusPage::syllabusSelected);
    select(*page, syllabusNum);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last().at(0).toInt(), syllabusNum);
    const TSyllabus *syllabus = m_seed->session().syllabi()->findSyllabus(syllabusNum);
    QCOMPARE(child<QLineEdit>(*page, "edtSyllabusName")->text(), syllabus->syllabusName);
    // These five controls follow the editable flag as one group. The options panel and the copy
    // button below stay enabled for all four kinds.
    for (const char *name : {"edtSyllabusName", "memoSyllabusDescription", "copyright",
                             "comboCountry", "lockWhenImported"})
        QVERIFY2(child<QWidget>(*page, name)->isEnabled() == editable, name);
    QVERIFY(child<QWidget>(*page, "syllabusOptionsMain")->isEnabled());
    QCOMPARE(child<QToolButton>(*page, "btnDeleteSyllabus")->isEnabled(), deletable);
    QVERIFY(child<QToolButton>(*page, "btnCopySyllabus")->isEnabled());
    QCOMPARE(child<QCheckBox>(*page, "lockWhenImported")->isChecked(),
             syllabusNum == lockedSyllabus);
    QCOMPARE(page->copyright(), syllabus->copyrightMessage);
}

void TestAdminSyllabusPage::leavingStoresAndSavesTheEdits()
{
    const auto page = makePage();
    QVERIFY(page);
    select(*page, ownSyllabus);
    auto *name = child<QLineEdit>(*page, "edtSyllabusName");
    // With everything selected the typed text replaces "Brass"; otherwise it would be added to it.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Brass band"));
    auto *description = child<TTextEdit>(*page, "memoSyllabusDescription");
    description->setFocus();
    QTest::keyClicks(description, QStringLiteral("Weekly"));
    auto *country = child<TComboBox>(*page, "comboCountry");
    // An index in TCountryList is used directly as a row of the combo box. That works while the
    // box lists the countries in the same order, with no extra entry ahead of them.
    country->setCurrentIndex(TCountryList::indexOfIso(QStringLiteral("FR")));

    // A change of row stores into the record only; leaving writes it.
    select(*page, fixedSyllabus);
    QCOMPARE(stored("SYLLABUS_NAME", ownSyllabus).toString(), QStringLiteral("Brass"));
    QVERIFY(page->saveBeforeLeaving());
    QCOMPARE(stored("SYLLABUS_NAME", ownSyllabus).toString(), QStringLiteral("Brass band"));
    // The sort key was never typed; it has to follow the new name when the syllabus is saved.
    QCOMPARE(stored("SORT_KEY", ownSyllabus).toString(), QStringLiteral("Brass band"));
    QCOMPARE(stored("SYLLABUS_DESC", ownSyllabus).toString(), QStringLiteral("Weekly"));
    QCOMPARE(stored("SYLLABUS_COUNTRY", ownSyllabus).toString(), QStringLiteral("FR"));
    QCOMPARE(m_boxes->count(), 0);
}

void TestAdminSyllabusPage::typedNameRenamesTheRowAtOnce()
{
    const auto page = makePage();
    QVERIFY(page);
    select(*page, ownSyllabus);
    // Listens to the session rather than the page, as the session is what announces the new name.
    QSignalSpy renamed(&m_seed->session(), &TAppSession::syllabusRenamed);
    auto *name = child<QLineEdit>(*page, "edtSyllabusName");
    name->setFocus();
    // The End key puts the cursor behind "Brass", so the typing appends. A blank and a 2 are two
    // key presses and give two signals.
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, QStringLiteral(" 2"));
    QCOMPARE(renamed.count(), 2);
    QCOMPARE(syllabusList(*page)->valueText(ownSyllabus), QStringLiteral("Brass 2"));
    // The list row already shows "Brass 2" while the record keeps "Brass". The record changes only
    // when the syllabus is left.
    QCOMPARE(m_seed->session().syllabi()->findSyllabus(ownSyllabus)->syllabusName,
             QStringLiteral("Brass"));
}

void TestAdminSyllabusPage::countryOutsideTheListIsKept()
{
    // XQ stands for a code the country list does not have. Both updates are made before the page
    // exists, so the page reads them as stored data.
    QCOMPARE(m_seed->main().exec(QStringLiteral("update G_SYLLABUS set SYLLABUS_COUNTRY = 'XQ' "
                                                "where SYLLABUS_NUM = %1")
                                     .arg(fixedSyllabus)),
             QString());
    // The syllabus was written as not editable. It has to accept an edit here, because the test
    // needs it to be saved.
    QCOMPARE(m_seed->main().exec(QStringLiteral("update G_SYLLABUS set EDITABLE = 1 "
                                                "where SYLLABUS_NUM = %1")
                                     .arg(fixedSyllabus)),
             QString());
    const auto page = makePage();
    QVERIFY(page);
    select(*page, fixedSyllabus);
    auto *country = child<TComboBox>(*page, "comboCountry");
    // The unknown code gets an entry of its own, one more than the list of countries, and is shown
    // as the bare code.
    QCOMPARE(country->count(), TCountryList::count() + 1);
    QCOMPARE(country->currentText(), QStringLiteral("XQ"));
    auto *name = child<QLineEdit>(*page, "edtSyllabusName");
    name->selectAll();
    // Changing the name makes the syllabus one that has to be saved. Only then does the stored XQ
    // at the end prove that saving kept the country.
    QTest::keyClicks(name, QStringLiteral("Choir"));
    // The extra item goes with the syllabus that had it.
    select(*page, ownSyllabus);
    QCOMPARE(country->count(), TCountryList::count());
    QCOMPARE(country->currentText(), TCountryList::findByIso(QStringLiteral("GB"))->printableName);
    QVERIFY(page->saveBeforeLeaving());
    QCOMPARE(stored("SYLLABUS_NAME", fixedSyllabus).toString(), QStringLiteral("Choir"));
    QCOMPARE(stored("SYLLABUS_COUNTRY", fixedSyllabus).toString(), QStringLiteral("XQ"));
}

void TestAdminSyllabusPage::refusedDetailsKeepTheSyllabus_data()
{
    // The clashing names belong to other syllabi: "Fixed choir" to a school syllabus and "Standard
    // Syllabus" to a built-in one. The comparison ignores case, and a name made only of blanks
    // counts as empty.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::newRow("empty") << "   " << "Each syllabus must have a name!";
    QTest::newRow("same name") << "Fixed choir" << "You cannot have two syllabus with the same Name";
    QTest::newRow("other case")
        << "fixed CHOIR" << "You cannot have two syllabus with the same Name";
    QTest::newRow("built-in name")
        << "standard syllabus" << "You cannot have two syllabus with the same Name";
}

void TestAdminSyllabusPage::refusedDetailsKeepTheSyllabus()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);
    const auto page = makePage();
    QVERIFY(page);
    select(*page, ownSyllabus);
    auto *edit = child<QLineEdit>(*page, "edtSyllabusName");
    edit->selectAll();
    QTest::keyClicks(edit, name);
    // This click asks to leave Brass with a bad name. The page warns once and goes back to Brass.
    select(*page, lockedSyllabus);
    QCOMPARE(m_boxes->texts(), QStringList{warning});
    // Retries for a while, since the list may return to the old row only after further events have
    // run.
    QTRY_COMPARE(syllabusList(*page)->currentValue(0), ownSyllabus);
    // The refused text stays in the field, so the teacher can correct it instead of typing it
    // again.
    QCOMPARE(edit->text(), name);
    // Nothing invalid is written, and leaving is refused as well.
    QVERIFY(!page->saveBeforeLeaving());
    QCOMPARE(stored("SYLLABUS_NAME", ownSyllabus).toString(), QStringLiteral("Brass"));
}

// Leaving the page past refused details offers to discard them: kept, the
// teacher stays; discarded, the syllabus is read back as stored and the
// page may be left.
void TestAdminSyllabusPage::refusedDetailsCanBeDiscarded()
{
    const auto page = makePage();
    QVERIFY(page);
    select(*page, ownSyllabus);
    auto *edit = child<QLineEdit>(*page, "edtSyllabusName");
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Fixed choir"));
    // The answers come in pairs, one pair for each attempt to leave: Ok to the warning about the
    // name, then the reply to the discard question. The first attempt gets No and the second gets
    // Yes.
    m_boxes->setAnswers({QMessageBox::Ok, QMessageBox::No, QMessageBox::Ok, QMessageBox::Yes});
    QVERIFY(!page->leaveOrDiscard());
    QCOMPARE(m_boxes->count(), 2);
    QVERIFY(m_boxes->last().buttonTexts.contains(QStringLiteral("Discard Changes")));
    QCOMPARE(edit->text(), QStringLiteral("Fixed choir"));

    // The second attempt brings two more boxes, which makes four, and discarding lets the page go.
    QVERIFY(page->leaveOrDiscard());
    QCOMPARE(m_boxes->count(), 4);
    QTRY_COMPARE(edit->text(), QStringLiteral("Brass"));
    QCOMPARE(syllabusList(*page)->currentValue(0), ownSyllabus);
    // A third attempt finds nothing to refuse, so no box is added and none of the arranged answers
    // is needed.
    QVERIFY(page->leaveOrDiscard());
    QCOMPARE(m_boxes->count(), 4);
    QCOMPARE(stored("SYLLABUS_NAME", ownSyllabus).toString(), QStringLiteral("Brass"));
}

void TestAdminSyllabusPage::filterKeepsOneOriginListed()
{
    const auto page = makePage();
    QVERIFY(page);
    auto *included = child<QAction>(*page, "actionShowKorvelSyllabi");
    auto *custom = child<QAction>(*page, "actionShowCustomSyllabi");
    auto *countries = child<QAction>(*page, "actionShowAllCountries");

    // Turns the included syllabi off. The remaining three are listed by name, Brass, Fixed choir,
    // Imported strings, which is why 2000003 comes before 2000002.
    included->trigger();
    QCOMPARE(listedValues(syllabusList(*page)),
             (QList<int>{ownSyllabus, fixedSyllabus, lockedSyllabus}));
    // The choice of countries is available only while the included syllabi are listed.
    QVERIFY(!countries->isEnabled());

    // Without the custom ones the included ones come back.
    custom->trigger();
    QVERIFY(included->isChecked());
    QVERIFY(countries->isEnabled());
    const QList<int> builtIn = listedValues(syllabusList(*page));
    QVERIFY(builtIn.contains(standardSyllabus));
    // School syllabi are numbered from 1000000 upwards, so smaller numbers prove that no custom
    // syllabus is left in the list.
    QVERIFY(std::all_of(builtIn.begin(), builtIn.end(), [](int n) { return n < 1000000; }));
}

void TestAdminSyllabusPage::newSyllabusTakesTheTemplateOptions()
{
    const auto page = makePage();
    QVERIFY(page);
    // The selection matters although a new syllabus is made: its country, GB, is taken over.
    select(*page, ownSyllabus);
    QTest::mouseClick(child<QToolButton>(*page, "btnInsertSyllabus"), Qt::LeftButton);
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY(m_boxes->last().text.startsWith(
        "Please note that this syllabus is not currently available to any of your classes.  "));

    // The page selects the new syllabus itself, so the current row is where its generated number
    // can be read.
    const int newNum = syllabusList(*page)->currentValue(0);
    QVERIFY(isNewSchoolNumber(newNum));
    QCOMPARE(stored("SYLLABUS_NAME", newNum).toString(), QStringLiteral(" < NEW SYLLABUS > "));
    // The country of the syllabus that was selected.
    QCOMPARE(stored("SYLLABUS_COUNTRY", newNum).toString(), QStringLiteral("GB"));
    QCOMPARE(stored("EDITABLE", newNum).toInt(), 1);
    auto *name = child<QLineEdit>(*page, "edtSyllabusName");
    // The whole name is selected, so the first key typed replaces the placeholder name.
    QCOMPARE(name->selectedText(), name->text());
    // Follows the syllabus to its drill options and counts the chord symbols there. An equal count
    // for the new and the standard syllabus shows that the options came with their detail rows and
    // not just as a number.
    const QString symbols = QStringLiteral(
        "select count(*) from G_DRILL_CHORD_SYMBOL c join G_SYLLABUS s "
        "on s.DRILL_OPTIONS_NUM = c.DRILL_OPTIONS_NUM where s.SYLLABUS_NUM = %1");
    QCOMPARE(value(symbols.arg(newNum)).toInt(), value(symbols.arg(standardSyllabus)).toInt());
}

void TestAdminSyllabusPage::copyHoldsTheSourcesLevels()
{
    const auto page = makePage();
    QVERIFY(page);
    select(*page, standardSyllabus);
    QTest::mouseClick(child<QToolButton>(*page, "btnCopySyllabus"), Qt::LeftButton);
    // No answers are arranged, and the copy goes ahead on the question's default, Yes. The second
    // box comes after the question.
    QCOMPARE(m_boxes->count(), 2);
    QCOMPARE(m_boxes->boxes().first().defaultButton, QMessageBox::Yes);
    QVERIFY(m_boxes->boxes().first().text.startsWith(
        "Are you sure you wish to make a copy of syllabus 'Standard Syllabus'?"));
    const int copyNum = syllabusList(*page)->currentValue(0);
    QVERIFY(isNewSchoolNumber(copyNum));
    const QString levels =
        QStringLiteral("select count(*) from G_LEVEL where SYLLABUS_NUM = %1");
    // Makes sure there are levels to copy; otherwise the comparison below would hold with 0 on
    // both sides.
    QVERIFY(value(levels.arg(standardSyllabus)).toInt() > 0);
    QCOMPARE(value(levels.arg(copyNum)).toInt(), value(levels.arg(standardSyllabus)).toInt());
}

void TestAdminSyllabusPage::deleteIsRefusedOrAskedTwice_data()
{
    QTest::addColumn<int>("syllabusNum");
    QTest::addColumn<int>("access");
    // The answers are kept as plain numbers in the table and turned into buttons in the test.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("deleted");
    using Answers = QList<int>;
    const int admin = TUser::Administrator;
    // Deleting takes two questions, and only Yes to both removes the syllabus.
    QTest::newRow("yes twice") << ownSyllabus << admin << Answers{QMessageBox::Yes, QMessageBox::Yes} << 2
                               << true;
    QTest::newRow("no second") << ownSyllabus << admin << Answers{QMessageBox::Yes, QMessageBox::No} << 2
                               << false;
    // With no answers arranged the first question falls to its default, No, so the second one is
    // never asked.
    QTest::newRow("defaults") << ownSyllabus << admin << Answers{} << 1 << false;
    // This row and the next also end after one box, but that box is a refusal and not a question:
    // one for the syllabus, one for the access of the user.
    QTest::newRow("not editable") << fixedSyllabus << admin << Answers{} << 1 << false;
    QTest::newRow("teacher") << ownSyllabus << int(TUser::Teacher) << Answers{} << 1 << false;
}

void TestAdminSyllabusPage::deleteIsRefusedOrAskedTwice()
{
    QFETCH(int, syllabusNum);
    QFETCH(int, access);
    QFETCH(QList<int>, answers);
    // Set before the page is made, so the page opens under this access.
    m_seed->setCurrentAccess(access);
    QFETCH(int, boxes);
    QFETCH(bool, deleted);
    const auto page = makePage();
    QVERIFY(page);
    select(*page, syllabusNum);
    // Has to be read before the deletion, while the syllabus still has a row whose neighbour can
    // be found.
    const int neighbour = syllabusList(*page)->neighbourValue(syllabusNum, 0);
    QList<QMessageBox::StandardButton> buttons;
    for (int answer : answers)
        buttons << QMessageBox::StandardButton(answer);
    m_boxes->setAnswers(buttons);
    // Clicked through the slot: a refused syllabus has the button disabled.
    QVERIFY(QMetaObject::invokeMethod(page.get(), "on_btnDeleteSyllabus_clicked"));
    QCOMPARE(m_boxes->count(), boxes);
    // Tells the two outcomes apart: a refusal names the syllabus, while a question must have No as
    // its default button, so that a stray Enter deletes nothing.
    if (syllabusNum == fixedSyllabus || access < TUser::Administrator)
        QCOMPARE(m_boxes->last().text,
                 QStringLiteral("You are not allowed to delete the syllabus '%1'")
                     .arg(syllabusList(*page)->valueText(syllabusNum)));
    else
        QCOMPARE(m_boxes->boxes().first().defaultButton, QMessageBox::No);
    QCOMPARE(stored("count(*)", syllabusNum).toInt(), deleted ? 0 : 1);
    // After a deletion the neighbour noted above is selected; otherwise the selection has not
    // moved.
    QCOMPARE(syllabusList(*page)->currentValue(0), deleted ? neighbour : syllabusNum);
}

void TestAdminSyllabusPage::exportedSyllabusImportsAsACopy()
{
    // Removes the folder with the file when it goes out of scope, so it has to live through both
    // the export and the import.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("brass.xml"));
    const auto page = makePage();
    QVERIFY(page);
    select(*page, ownSyllabus);
    // The handler is arranged before the action is triggered, because the dialog must be answered
    // before the checks that follow the trigger.
    onNextModal<QFileDialog>([path](QFileDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Export syllabus"));
        // The suggested file name is built from the name of the syllabus, here Brass.
        QVERIFY(dialog->selectedFiles().value(0).endsWith(QStringLiteral("/syllabus_Brass.xml")));
        chooseFile(dialog, path);
    });
    child<QAction>(*page, "actionExportSyllabus")->trigger();
    QCOMPARE(m_boxes->texts(), QStringList());
    QVERIFY(QFileInfo::exists(path));
    // Renamed here, the file's syllabus arrives as a new one rather than
    // offering to replace this one.
    QCOMPARE(m_seed->main().exec(QStringLiteral("update G_SYLLABUS set SYLLABUS_NAME = 'Old brass' "
                                                "where SYLLABUS_NUM = %1")
                                     .arg(ownSyllabus)),
             QString());

    onNextModal<QFileDialog>([path](QFileDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Import syllabus"));
        chooseFile(dialog, path);
    });
    child<QAction>(*page, "actionImportSyllabus")->trigger();
    // The recorder has been running since before the export, so this one text also proves that the
    // import offered no replacement and reported no trouble. The default Yes lets it proceed.
    QCOMPARE(m_boxes->texts(),
             QStringList{QStringLiteral("Are you sure you wish to import this file?\n\n")
                         + QDir::toNativeSeparators(path)});
    QCOMPARE(m_boxes->last().defaultButton, QMessageBox::Yes);
    const int importedNum = syllabusList(*page)->currentValue(0);
    QVERIFY(isNewSchoolNumber(importedNum));
    QCOMPARE(stored("SYLLABUS_NAME", importedNum).toString(), QStringLiteral("Brass"));
    QCOMPARE(syllabusList(*page)->valueText(importedNum), QStringLiteral("Brass"));
    // The session remembers the folder of the chosen file, not the file itself.
    QCOMPARE(m_seed->session().lastFolder(), QFileInfo(path).absolutePath());
}

void TestAdminSyllabusPage::exportedSyllabusImportsIntoAFreshDatabase()
{
    // Levels need a topic that exists in a fresh seed too, so one used by the standard syllabus is
    // taken.
    const int topic = value(QStringLiteral("select min(TOPIC_NUM) from G_LEVEL where SYLLABUS_NUM "
                                           "= %1")
                                .arg(standardSyllabus))
                          .toInt();
    // Joins the levels into one text in sequence order, so a single comparison covers their
    // number, order and names. Two levels give "1:Step 1,2:Step 2".
    const QString levels = QStringLiteral("select list(LEVEL_SEQ_NUM || ':' || LEVEL_NAME, ',') "
                                          "from (select LEVEL_SEQ_NUM, LEVEL_NAME from G_LEVEL "
                                          "where SYLLABUS_NUM = %1 order by LEVEL_SEQ_NUM)");
    TTaskResult result;
    // Written before the page is made. The level numbers are 9000001 and 9000002.
    for (int seq : {1, 2})
        QVERIFY2(WrittenSyllabus::writeLevel(result, m_seed->main().database(), 9000000 + seq,
                                             ownSyllabus, topic, seq,
                                             QStringLiteral("Step %1").arg(seq)),
                 qPrintable(result.fullText()));
    // Kept as text, because the database it comes from is gone by the time the import is checked.
    const QString written = value(levels.arg(ownSyllabus)).toString();
    QCOMPARE(written, QStringLiteral("1:Step 1,2:Step 2"));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("brass.xml"));
    {
        // The page lives in its own block, so it is destroyed before the session it was created
        // with is reset below.
        const auto page = makePage();
        QVERIFY(page);
        select(*page, ownSyllabus);
        onNextModal<QFileDialog>([path](QFileDialog *dialog) {
            chooseFile(dialog, path);
        });
        child<QAction>(*page, "actionExportSyllabus")->trigger();
        QVERIFY(QFileInfo::exists(path));
    }

    // Another installation holds none of the school's syllabi.
    m_boxes.reset();
    // The old session is released before the new one is built, so that the two never exist side by
    // side.
    m_seed.reset();
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Repeats the steps of init() without writing the three syllabi. The application setting still
    // holds and needs no second call.
    TTaskResult countries;
    QVERIFY2(TCountryList::read(countries, m_seed->main().database()),
             qPrintable(countries.fullText()));
    m_seed->setCurrentAccess(TUser::Administrator);
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    const auto page = makePage();
    QVERIFY(page);
    onNextModal<QFileDialog>([path](QFileDialog *dialog) {
        chooseFile(dialog, path);
    });
    child<QAction>(*page, "actionImportSyllabus")->trigger();
    const int importedNum = syllabusList(*page)->currentValue(0);
    QVERIFY(isNewSchoolNumber(importedNum));
    QCOMPARE(stored("SYLLABUS_NAME", importedNum).toString(), QStringLiteral("Brass"));
    QCOMPARE(stored("SYLLABUS_COUNTRY", importedNum).toString(), QStringLiteral("GB"));
    QCOMPARE(stored("COPYRIGHT_MESSAGE", importedNum).toString(), QStringLiteral("Our school"));
    // Compares sequence numbers and names only; the LEVEL_NUM values are not part of the text.
    QCOMPARE(value(levels.arg(importedNum)).toString(), written);
    // The recorder is new since the export, so the one box belongs to the import.
    QCOMPARE(m_boxes->count(), 1);
}

void TestAdminSyllabusPage::builtInSyllabusIsNotExported()
{
    const auto page = makePage();
    QVERIFY(page);
    select(*page, standardSyllabus);
    // No handler for a file dialog is arranged, since the refusal has to come before any dialog
    // opens. A disabled action would ignore the trigger, so the box also shows that the action
    // stays enabled.
    child<QAction>(*page, "actionExportSyllabus")->trigger();
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Export syllabus"));
    QCOMPARE(m_boxes->last().text,
             QStringLiteral("You cannot export any of the syllabuses that are provided with the "
                            "software, or by Korvel Software via an update."));
}

void TestAdminSyllabusPage::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    // The levels half names the topics of the session's manager.
    TTaskResult result;
    // Done before the page is made, so the names are there when the page fills its lists. They are
    // refreshed only after the topics have been loaded.
    QVERIFY2(m_seed->session().topicManager()->load(result, m_seed->main().database(), 3, false),
             qPrintable(result.fullText()));
    m_seed->session().topicManager()->refreshNames();
    const auto page = makePage();
    QVERIFY(page);
    select(*page, ownSyllabus);
    child<TTextEdit>(*page, "memoSyllabusDescription")
        ->setPlainText(QStringLiteral("Levels for the brass band's weekly aural class."));
    QCoreApplication::processEvents();
    // The two headings are named explicitly and then joined by the text widgets that
    // shownTextWidgets() finds, so the headings are measured in any case.
    QList<const QWidget *> shownParts{child<QWidget>(*page, "labelSyllabusList"),
                                      child<QWidget>(*page, "labelSyllabusDetails")};
    shownParts << shownTextWidgets(page.get());
    QCOMPARE(widgetNotShownWhole(shownParts), QString());
    QVERIFY(saveScreenshot(page.get(), QStringLiteral("adminsyllabuspage")));
    QCOMPARE(m_boxes->count(), 0);
}

KORVEL_TEST_MAIN(TestAdminSyllabusPage)
#include "tst_adminsyllabuspage.moc"
