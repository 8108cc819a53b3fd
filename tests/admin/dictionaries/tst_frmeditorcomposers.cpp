// The composer editor on a seed copy: what a new composer's fields write at
// close, the names as listed and shown, the age and the death date, the
// built-in composers, and a failed save that leaves the catalogue as the
// database holds it.

#include "admin/adminform.h"
#include "admin/dictionaries/frmeditorcomposers.h"
#include "data/content/composerdata.h"
#include "data/session/country.h"
#include "data/session/countrylist.h"
#include "data/settings/programsettings.h"
#include "support/dictionaryeditorfixture.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Drives the composer editor through its widgets, then compares the database rows, the composer
// catalogue and the message boxes with what a user should get. Each test starts from the saved
// settings and a new fixture made in init. Tests that insert rows of their own call the fixture's
// reload before open, so that the catalogue and the editor's list hold them. The widget helpers
// search inside m_form and therefore need open first. Saved values are read after the form's
// close, because that is when the editor writes.
class TestFrmEditorComposers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aNewComposerIsWrittenAtClose();
    void theAgeFollowsTheDates_data();
    void theAgeFollowsTheDates();
    void untickingDeceasedClearsTheDeathDate();
    void builtInComposersAreShownOnly();
    void aComposerWithoutFirstNameIsListedByLastName();
    void aFailedSaveLeavesTheCatalogueAsTheDatabase();

private:
    void open();
    // Finds a widget below the form by object name and type. findChild gives null if no widget
    // fits both, so the strings passed here must stay equal to the object names in the editor.
    template <class T>
    T *child(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }
    TListWidget *list() const { return child<TListWidget>("lwComposers"); }
    // The inserted composer becomes the current row, which is how the tests get at its number
    // afterwards.
    void insert() { QTest::mouseClick(child<QPushButton>("btnInsertComposer"), Qt::LeftButton); }
    // Asks the database and not the catalogue, so a value changed only in memory does not pass for
    // a saved one.
    QVariant stored(const QString &column, int number) const;

    // Copied once in initTestCase and put back before each test, so that settings changed in one
    // test do not reach the next.
    TProgramSettings m_savedSettings;
    // Declared before m_form because members are destroyed in reverse order: the form goes while
    // its fixture still exists.
    std::unique_ptr<DictionaryEditorFixture> m_fixture;
    std::unique_ptr<TAdminForm> m_form;
};

void TestFrmEditorComposers::initTestCase()
{
    // Static, so that the home directory lasts until the program ends and not just until this
    // method returns.
    static TemporaryHome home;
    QVERIFY(home.isValid());
    // Set before the copy is taken, so that the settings restored by init include it.
    TProgramSettings::instance()->setApplication(1);
    m_savedSettings = *TProgramSettings::instance();
}

void TestFrmEditorComposers::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    m_fixture = std::make_unique<DictionaryEditorFixture>();
    QVERIFY2(m_fixture->errorText().isEmpty(), qPrintable(m_fixture->errorText()));
}

void TestFrmEditorComposers::cleanup()
{
    // The form came from the fixture and goes first. This also runs after a failed check, when the
    // form may still be open.
    m_form.reset();
    m_fixture.reset();
}

void TestFrmEditorComposers::open()
{
    m_form = m_fixture->open(TfrmEditorComposers::EDITOR_COMPOSERS);
    QVERIFY(m_form);
}

QVariant TestFrmEditorComposers::stored(const QString &column, int number) const
{
    // The column is pasted in as text, so it has to be a plain column name. DATE_DEATH and 1000001
    // give "select DATE_DEATH from C_COMPOSER where COMPOSER_NUM = 1000001".
    return m_fixture->seed().value(
        QStringLiteral("select %1 from C_COMPOSER where COMPOSER_NUM = %2").arg(column).arg(number));
}

void TestFrmEditorComposers::aNewComposerIsWrittenAtClose()
{
    // Created before the editor opens, so that a box shown at any later point is recorded.
    TMessageBoxRecorder boxes;
    open();
    insert();
    // Read while the new row is current; after the close this number is the key for finding the
    // row in the database.
    const int number = TListWidget::itemValue(list()->currentItem(), -1);
    QVERIFY(number > 0);
    QCOMPARE(child<QLineEdit>("leNameFirst")->text(), QStringLiteral(" < First Name > "));
    QVERIFY(child<QLineEdit>("leNameFirst")->hasFocus());
    // The outer blanks are deliberate: they stay in the field while typing and must be gone from
    // the stored value, so "  Clara " is saved as "Clara".
    typeIntoLineEdit(child<QLineEdit>("leNameFirst"), QStringLiteral("  Clara "));
    typeIntoLineEdit(child<QLineEdit>("leNameLast"), QStringLiteral(" Schumann"));
    typeIntoLineEdit(child<QLineEdit>("leURL"), QStringLiteral(" https://example.org/clara "));
    // As typed, blanks and all, until the editor is opened again.
    QCOMPARE(list()->currentItem()->text(), QStringLiteral(" Schumann,   Clara "));
    // First name, one blank, last name: the trailing blank of "  Clara ", the separator and the
    // leading blank of " Schumann" make three blanks in the middle.
    QCOMPARE(child<QLineEdit>("leNameFull")->text(), QStringLiteral("  Clara   Schumann"));
    auto *period = child<TComboBox>("period");
    QVERIFY(period->count() > 1);
    const int periodValue = period->itemData(1).toInt();
    QVERIFY(chooseComboValue(period, periodValue));
    auto *country = child<TComboBox>("country");
    QCOMPARE(country->currentIndex(), -1);
    country->setFocus();
    QTest::keyClick(country, Qt::Key_Down);
    QTest::keyClick(country, Qt::Key_Down);
    // The box's index is used directly in TCountryList, so both must keep the same order. Reading
    // the code from there avoids fixing a particular country in the test.
    const QString iso = TCountryList::at(country->currentIndex())->iso;
    child<QDateEdit>("dateBirth")->setDate(QDate(1819, 9, 13));
    // The death date becomes visible through this tick, so it is set only afterwards.
    clickIndicator(child<QCheckBox>("deceased"));
    QVERIFY(child<QDateEdit>("dateDeath")->isVisible());
    child<QDateEdit>("dateDeath")->setDate(QDate(1896, 5, 20));
    // 1896 - 1819 is 77, but on 20 May the birthday of 13 September has not come round yet, which
    // leaves 76.
    QCOMPARE(child<QLineEdit>("leAge")->text(), QStringLiteral("76"));

    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(stored("NAME_FIRST", number).toString(), QStringLiteral("Clara"));
    QCOMPARE(stored("NAME_LAST", number).toString(), QStringLiteral("Schumann"));
    QCOMPARE(stored("URL", number).toString(), QStringLiteral("https://example.org/clara"));
    QCOMPARE(stored("MUSIC_PERIOD", number).toInt(), periodValue);
    QCOMPARE(stored("COUNTRY_BIRTH", number).toString(), iso);
    QCOMPARE(stored("DATE_BIRTH", number).toDate(), QDate(1819, 9, 13));
    QCOMPARE(stored("DATE_DEATH", number).toDate(), QDate(1896, 5, 20));
    // Marks the composer as the school's own, so it is not locked like the built-in ones.
    QCOMPARE(stored("EDITABLE", number).toInt(), 1);
    // The catalogue is in last-name order again.
    const int index = composers().indexOf(composers().findComposer(number));
    // Excludes -1 for a composer that was not found, and also 0, since the next check reads the
    // neighbour at index - 1.
    QVERIFY(index > 0);
    QVERIFY(composers().at(index - 1)->lastName.compare(QStringLiteral("Schumann"),
                                                        Qt::CaseInsensitive) <= 0);
}

void TestFrmEditorComposers::theAgeFollowsTheDates_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("death");
    QTest::addColumn<QString>("age");
    // 1791 - 1756 is 35, and the January birthday had already passed by December, so nothing is
    // taken off.
    QTest::newRow("a long life") << QDate(1756, 1, 27) << QDate(1791, 12, 5) << "35";
    // Death lies five months before birth here and the age still reads 0; in the next row the gap
    // is over two years and dashes appear instead.
    QTest::newRow("born after death, by less than a year")
        << QDate(1900, 6, 1) << QDate(1900, 1, 1) << "0";
    QTest::newRow("born after death, by more than a year")
        << QDate(1902, 6, 1) << QDate(1900, 1, 1) << "---";
}

void TestFrmEditorComposers::theAgeFollowsTheDates()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, death);
    QFETCH(QString, age);
    TMessageBoxRecorder boxes;
    open();
    insert();
    // Ticked first so that the death date can be entered. The birth date comes last, so the age
    // checked is the one shown after both dates have changed.
    clickIndicator(child<QCheckBox>("deceased"));
    child<QDateEdit>("dateDeath")->setDate(death);
    child<QDateEdit>("dateBirth")->setDate(birth);
    QCOMPARE(child<QLineEdit>("leAge")->text(), age);
}

void TestFrmEditorComposers::untickingDeceasedClearsTheDeathDate()
{
    TMessageBoxRecorder boxes;
    TComposerItem *mozart = nullptr;
    for (TComposerItem *composer : composers()) {
        if (composer->EDITABLE)
            continue;
        mozart = composer;
        break;
    }
    QVERIFY(mozart);
    // A school's own composer who has died.
    const QString error = m_fixture->seed().main().exec(QStringLiteral(
        "insert into C_COMPOSER (COMPOSER_NUM, NAME_FIRST, NAME_LAST, DATE_BIRTH, DATE_DEATH, "
        "EDITABLE) values (1000001, 'Fanny', 'Hensel', '1805-11-14', '1847-05-14', 1)"));
    QCOMPARE(error, QString());
    // The insert went straight to the database; the catalogue has to be read again before the
    // editor can list the row.
    QCOMPARE(m_fixture->reload(), QString());
    open();
    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), 1000001));
    QVERIFY(child<QCheckBox>("deceased")->isChecked());
    QVERIFY(child<QDateEdit>("dateDeath")->isEnabled());
    clickIndicator(child<QCheckBox>("deceased"));
    QVERIFY(!child<QDateEdit>("dateDeath")->isVisible());
    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
    // Hiding the date is not enough: the column itself must become null, while the birth date next
    // to it stays as it was.
    QVERIFY(stored("DATE_DEATH", 1000001).isNull());
    QCOMPARE(stored("DATE_BIRTH", 1000001).toDate(), QDate(1805, 11, 14));
}

// A built-in composer's fields are all disabled; a country that is not in
// the country list leaves the box without a selection.
void TestFrmEditorComposers::builtInComposersAreShownOnly()
{
    TMessageBoxRecorder boxes;
    // Any attempt to write the table now fails and would bring up a box, so an empty list of boxes
    // at the end shows that nothing was saved.
    QCOMPARE(m_fixture->refuseWrites(QStringLiteral("C_COMPOSER")), QString());
    open();
    const TComposerItem *composer =
        composers().findComposer(TListWidget::itemValue(list()->currentItem(), -1));
    QVERIFY(composer && !composer->EDITABLE);
    // The widget's name doubles as the failure message, which tells which field was left enabled.
    for (const char *name : {"leNameFirst", "leNameLast", "leNameFull", "leURL", "period",
                             "country", "dateBirth", "dateDeath", "deceased", "leAge"})
        QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
    // Makes sure that this composer's country really is missing from the list; otherwise the empty
    // selection checked next would prove nothing.
    QCOMPARE(TCountryList::indexOfIso(composer->COUNTRY_BIRTH), -1);
    QCOMPARE(child<TComboBox>("country")->currentIndex(), -1);
    QCOMPARE(child<QLineEdit>("leNameFull")->text(), composer->displayName(false));
    // Moving to another row and then closing must both pass without a write.
    clickListRow(list(), 1);
    QVERIFY(m_form->close());
    QCOMPARE(boxes.texts(), QStringList());
}

void TestFrmEditorComposers::aComposerWithoutFirstNameIsListedByLastName()
{
    TMessageBoxRecorder boxes;
    const QString error = m_fixture->seed().main().exec(QStringLiteral(
        "insert into C_COMPOSER (COMPOSER_NUM, NAME_FIRST, NAME_LAST, EDITABLE) "
        "values (1000002, '', 'Perotin', 1)"));
    QCOMPARE(error, QString());
    QCOMPARE(m_fixture->reload(), QString());
    open();
    const int row = DictionaryEditorFixture::rowOf(list(), 1000002);
    QCOMPARE(list()->item(row)->text(), QStringLiteral("Perotin"));
    clickListRow(list(), row);
    typeIntoLineEdit(child<QLineEdit>("leNameLast"), QStringLiteral("Perotinus"));
    // As read from the database the row shows the last name alone. Editing rebuilds the text as
    // last name, comma and first name, so an empty first name leaves "Perotinus, ".
    QCOMPARE(list()->item(row)->text(), QStringLiteral("Perotinus, "));
}

// The failing save shows its error, the window still closes, and the
// catalogue is read again: the new composer is gone and the edited one
// has its stored name back.
void TestFrmEditorComposers::aFailedSaveLeavesTheCatalogueAsTheDatabase()
{
    QCOMPARE(m_fixture->seed().main().exec(QStringLiteral(
                 "insert into C_COMPOSER (COMPOSER_NUM, NAME_FIRST, NAME_LAST, EDITABLE) "
                 "values (1000003, 'Lili', 'Boulanger', 1)")),
             QString());
    QCOMPARE(m_fixture->reload(), QString());
    // Counted after the insert, so the total includes Lili Boulanger but not the composer added in
    // the editor.
    const int rowsBefore = m_fixture->count(QStringLiteral("select count(*) from C_COMPOSER"));
    // Has to follow the insert above, which would otherwise be refused as well.
    QCOMPARE(m_fixture->refuseWrites(QStringLiteral("C_COMPOSER")), QString());
    TMessageBoxRecorder boxes;
    open();
    clickListRow(list(), DictionaryEditorFixture::rowOf(list(), 1000003));
    typeIntoLineEdit(child<QLineEdit>("leNameFirst"), QStringLiteral("Nadia"));
    insert();
    const int added = TListWidget::itemValue(list()->currentItem(), -1);
    QVERIFY(m_form->close());
    // An edited composer and a new one are both waiting to be saved, yet the failure is reported
    // once.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("We couldn't save composer details."));
    // The text comes from the refusal set up above, so a save that failed for another reason does
    // not pass.
    QVERIFY2(boxes.last().detail.contains(QStringLiteral("refused by the test")),
             qPrintable(boxes.last().detail));
    QCOMPARE(m_fixture->count(QStringLiteral("select count(*) from C_COMPOSER")), rowsBefore);
    QCOMPARE(composers().count(), rowsBefore);
    QVERIFY(!composers().findComposer(added));
    // Looked up again by number, because the catalogue has been read anew since the edit.
    const TComposerItem *lili = composers().findComposer(1000003);
    QVERIFY(lili);
    QCOMPARE(lili->firstName, QStringLiteral("Lili"));
    // No change may stay pending, or a later save would try to write it again.
    QVERIFY(!lili->isDirty());
}

KORVEL_TEST_MAIN(TestFrmEditorComposers)
#include "tst_frmeditorcomposers.moc"
