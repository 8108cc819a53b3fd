// The copy-level dialog over a seed copy with school syllabi and levels
// written through the records: the destinations it offers, the count of
// the destination's levels of the topic, its checks in order, and the copy
// the levels page makes from its choice. Real clicks and typing,
// offscreen.

#include "admin/adminpagefactory.h"
#include "admin/syllabus/admincopylevelsyllabusform.h"
#include "admin/syllabus/adminsyllabuspage.h"
#include "admin/syllabus/syllabusentriespage.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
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

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Used as the key TAdminPageFactory::find takes for the syllabus page. The next constant has the
// same value but is a SYLLABUS_NUM in the database, so the two are not interchangeable.
constexpr int syllabusKey = 15;
constexpr int standardSyllabus = 15;
// The three school syllabi differ in their levels of the test topic: init() gives Brass one, Choir
// two and Strings none. The expected counts and name clashes below rest on this.
constexpr int brassSyllabus = 2000001;
constexpr int choirSyllabus = 2000002;
constexpr int stringsSyllabus = 2000003;
// First LEVEL_NUM for written levels. writeLevel() counts up from here and init() goes back to it,
// so in each test Intro is 9000001, Warm-up 9000002 and Scales 9000003.
constexpr int firstLevelNum = 9000001;

// Both the object name and the type T must match, otherwise findChild returns null. The callers
// dereference the result directly, so the names used here must follow the object names in the form
// and the page.
template <class T>
T *child(QWidget &widget, const char *name)
{
    return widget.findChild<T *>(QLatin1String(name));
}

} // namespace

// Each test, and each data row, gets its own database and session from init(), so a test may
// delete or mark records without affecting the next one. Three tests open the dialog alone through
// makeForm(); copyArrivesUnderItsNewName() goes through the real page instead, because there the
// page makes the copy after the dialog closes.
class TestAdminCopyLevelSyllabusForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void offersTheOtherSchoolSyllabi();
    void checksTheChoice_data();
    void checksTheChoice();
    void copyArrivesUnderItsNewName();
    void pictureOnScreen();

private:
    void writeSyllabus(int number, const QString &name);
    void writeLevel(int syllabusNum, int seqNum, const QString &name);
    // Gives null when the source has no record of the test topic or the window does not appear, so
    // each caller verifies the form before using it.
    std::unique_ptr<TAdminCopyLevelSyllabusForm> makeForm(int sourceSyllabus);

    // A copy by value, not a pointer: init() changes the shared settings object in place, and the
    // state from before the first test has to survive that.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    // Topic that all written levels belong to, picked from the seed in init().
    int m_topic = 0;
    int m_nextLevelNum = firstLevelNum;
};

void TestAdminCopyLevelSyllabusForm::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
}

void TestAdminCopyLevelSyllabusForm::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestAdminCopyLevelSyllabusForm::init()
{
    // Set before the session is built, so that the session starts under this application. The
    // change stays in the shared settings until cleanupTestCase().
    TProgramSettings::instance()->setApplication(3);
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Takes a topic that surely exists in the seed, namely the lowest one with levels in the
    // standard syllabus. Without such levels min() yields null, toInt() makes it 0, and the check
    // below stops the test.
    m_topic = m_seed->value(QStringLiteral("select min(TOPIC_NUM) from G_LEVEL where "
                                           "SYLLABUS_NUM = %1")
                                .arg(standardSyllabus))
                  .toInt();
    QVERIFY(m_topic > 0);
    m_nextLevelNum = firstLevelNum;
    writeSyllabus(brassSyllabus, QStringLiteral("Brass"));
    writeSyllabus(choirSyllabus, QStringLiteral("Choir"));
    writeSyllabus(stringsSyllabus, QStringLiteral("Strings"));
    writeLevel(brassSyllabus, 1, QStringLiteral("Intro"));
    writeLevel(choirSyllabus, 1, QStringLiteral("Warm-up"));
    writeLevel(choirSyllabus, 2, QStringLiteral("Scales"));
    // The rows above went straight into the database. makeForm() looks syllabi up in the session's
    // list, so the list has to be read again after the last write.
    QVERIFY(m_seed->session().reloadSyllabi(true));
    // Created last, so the counts in the tests start at zero after the setup.
    m_boxes = std::make_unique<TMessageBoxRecorder>();
}

void TestAdminCopyLevelSyllabusForm::cleanup()
{
    m_boxes.reset();
    m_seed.reset();
}

void TestAdminCopyLevelSyllabusForm::writeSyllabus(int number, const QString &name)
{
    TTaskResult result;
    QVERIFY2(WrittenSyllabus::write(result, m_seed->main().database(), number, name),
             qPrintable(result.fullText()));
}

void TestAdminCopyLevelSyllabusForm::writeLevel(int syllabusNum, int seqNum, const QString &name)
{
    TTaskResult result;
    // QVERIFY2 returns from this helper only, yet it marks the test as failed. When that happens
    // during init(), Qt Test does not run the test function.
    QVERIFY2(WrittenSyllabus::writeLevel(result, m_seed->main().database(), m_nextLevelNum++,
                                         syllabusNum, m_topic, seqNum, name),
             qPrintable(result.fullText()));
}

std::unique_ptr<TAdminCopyLevelSyllabusForm>
TestAdminCopyLevelSyllabusForm::makeForm(int sourceSyllabus)
{
    const TSyllabus *source = m_seed->session().syllabi()->findSyllabus(sourceSyllabus);
    // A QVERIFY macro cannot be used here, since it returns without a value. Null carries the
    // failure to the caller.
    if (!source || !source->findTopic(m_topic))
        return nullptr;
    const TSyllabusTopic *levels = source->findTopic(m_topic);
    // The level to copy is the topic's first one, so the topic must hold at least one level: Intro
    // for Brass, Warm-up for Choir.
    auto form = std::make_unique<TAdminCopyLevelSyllabusForm>(
        &m_seed->session(), *source, *levels, QStringLiteral("Intervals"),
        levels->at(0)->levelName, nullptr);
    // Shown with show() rather than exec(), so the test keeps control while the dialog is open and
    // can inspect it step by step.
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

void TestAdminCopyLevelSyllabusForm::offersTheOtherSchoolSyllabi()
{
    const auto form = makeForm(brassSyllabus);
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Copy Level to Syllabus"));
    QCOMPARE(child<QLabel>(*form, "windowCaption")->text(), QStringLiteral("Copy Level to Syllabus"));
    // The form itself is already on screen, so a child that is not visible has been hidden on its
    // own account.
    QVERIFY(!child<QWidget>(*form, "btnHelp")->isVisible());
    QVERIFY(!child<QWidget>(*form, "topic_name")->isVisible());
    QCOMPARE(child<QLabel>(*form, "syllabus_name_original")->text(), QStringLiteral("Brass"));
    QCOMPARE(child<QLabel>(*form, "level_name_original")->text(), QStringLiteral("Intro"));
    QCOMPARE(child<QLineEdit>(*form, "level_name")->text(), QStringLiteral("Intro"));

    // Neither the source nor a built-in syllabus is offered.
    auto *destinations = child<TComboBox>(*form, "syllabus");
    QCOMPARE(destinations->count(), 2);
    QCOMPARE(destinations->valueAt(0, 0), choirSyllabus);
    QCOMPARE(destinations->valueAt(1, 0), stringsSyllabus);
    auto *count = child<QLabel>(*form, "number_of_levels");
    // The first entry is selected from the start, without any click: Choir, with its two levels
    // Warm-up and Scales.
    QCOMPARE(form->destinationSyllabus(), choirSyllabus);
    QCOMPARE(count->text(), QStringLiteral("2"));

    // Another destination recounts at once; the typed name stays.
    typeIntoLineEdit(child<QLineEdit>(*form, "level_name"), QStringLiteral("  Brass intro "));
    destinations->setFocus();
    // One Down key moves a focused, closed combo box by one entry, here from Choir to Strings,
    // which has no levels.
    QTest::keyClick(destinations, Qt::Key_Down);
    QCOMPARE(form->destinationSyllabus(), stringsSyllabus);
    QCOMPARE(count->text(), QStringLiteral("0"));
    QCOMPARE(form->newLevelName(), QStringLiteral("Brass intro"));
    QCOMPARE(m_boxes->count(), 0);
}

void TestAdminCopyLevelSyllabusForm::checksTheChoice_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // This row breaks two rules at once, no destination and a blank name. Expecting only the first
    // message pins the order of the checks.
    QTest::newRow("no destination") << choirSyllabus << 0 << "   "
                                    << "You must select a syllabus to copy to.";
    QTest::newRow("blank name") << brassSyllabus << choirSyllabus << "   "
                                << "You must supply a level name.";
    // Together with the next row this shows how names are compared: SCALES equals Scales, and "
    // warm-up  " equals Warm-up, so case and outer blanks do not count.
    QTest::newRow("other case") << brassSyllabus << choirSyllabus << "SCALES"
                                << "That level name is already in the syllabus.";
    QTest::newRow("blanks around") << brassSyllabus << choirSyllabus << " warm-up  "
                                   << "That level name is already in the syllabus.";
    QTest::newRow("new name") << brassSyllabus << choirSyllabus << "Brass intro" << "";
    // Intro is the level's own name in Brass. It may be kept, because only the destination's
    // levels matter and Strings has none.
    QTest::newRow("no levels of the topic") << brassSyllabus << stringsSyllabus << "Intro" << "";
    QTest::newRow("name of a deleted level") << brassSyllabus << choirSyllabus << "Scales" << "";
}

void TestAdminCopyLevelSyllabusForm::checksTheChoice()
{
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Choir as source marks the row without a destination. With Brass and Strings deleted and the
    // list reloaded, only built-in syllabi remain besides the source, and those are not offered.
    // This has to happen before the form is made.
    if (source == choirSyllabus) {
        // The only other school syllabi are gone: nothing to copy to.
        for (int number : {brassSyllabus, stringsSyllabus})
            QCOMPARE(m_seed->main().exec(
                         QStringLiteral("delete from G_SYLLABUS where SYLLABUS_NUM = %1").arg(number)),
                     QString());
        QVERIFY(m_seed->session().reloadSyllabi(true));
    }
    if (QByteArray(QTest::currentDataTag()) == "name of a deleted level") {
        TSyllabusTopic *levels =
            m_seed->session().syllabi()->findSyllabus(choirSyllabus)->findTopic(m_topic);
        // Index 1 is Scales, the second level. The mark is set in the session's record only and
        // the database row stays, so reloading the syllabi after this line would undo the case.
        levels->markDeleted(1);
    }
    const auto form = makeForm(source);
    QVERIFY(form);
    auto *destinations = child<TComboBox>(*form, "syllabus");
    // With 0 nothing is selected by hand, and the next check proves that the form itself reports
    // no destination.
    if (destination > 0)
        destinations->setCurrentIndex(destinations->indexOfValue(destination));
    QCOMPARE(form->destinationSyllabus(), destination);
    typeIntoLineEdit(child<QLineEdit>(*form, "level_name"), name);
    QTest::mouseClick(child<QPushButton>(*form, "btnCopy"), Qt::LeftButton);
    if (message.isEmpty()) {
        QCOMPARE(m_boxes->count(), 0);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Accepted));
    } else {
        // Comparing the whole list also proves that a single message came up. The dialog stays
        // open so that the choice can be corrected.
        QCOMPARE(m_boxes->texts(), QStringList{message});
        QVERIFY(form->isVisible());
    }
}

void TestAdminCopyLevelSyllabusForm::copyArrivesUnderItsNewName()
{
    TAdminPageFactory *factory = TAdminPageFactory::find(syllabusKey);
    QVERIFY(factory);
    std::unique_ptr<TAdminSyllabusPage> page(
        qobject_cast<TAdminSyllabusPage *>(factory->create(&m_seed->session(), nullptr)));
    page->resize(1400, 800);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto *syllabi = child<TListWidget>(*page, "syllabusList");
    // The order of the clicks matters: the syllabus first, then the topic. The first level, Intro,
    // becomes current without a click of its own.
    clickListRow(syllabi, syllabi->rowOfValue(brassSyllabus));
    auto *topics = child<TListWidget>(*page, "topicList");
    clickListRow(topics, topics->rowOfValue(m_topic));
    QCOMPARE(child<TListWidget>(*page, "levelList")->currentText(), QStringLiteral("Intro"));
    QAction *copy = child<QAction>(*page, "actionCopyToSyllabus");
    QVERIFY(copy->isEnabled());

    // Arranged before the trigger, because the checks right after trigger() already expect the
    // dialog to be answered. The destination is left at the preselected Choir.
    onNextModal<TAdminCopyLevelSyllabusForm>([](TAdminCopyLevelSyllabusForm *form) {
        typeIntoLineEdit(child<QLineEdit>(*form, "level_name"), QStringLiteral("Brass intro"));
        QTest::mouseClick(child<QPushButton>(*form, "btnCopy"), Qt::LeftButton);
    });
    copy->trigger();
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Copy level to syllabus"));
    QCOMPARE(m_boxes->last().text,
             QStringLiteral("'Intro' from syllabus 'Brass' successfully copied as 'Brass intro' "
                            "to syllabus 'Choir'."));
    // Choir holds sequence numbers 1 and 2, so the copy is appended as 3. The database is asked
    // first, then the session's list, as both must know the new level.
    QCOMPARE(m_seed->value(QStringLiteral("select LEVEL_SEQ_NUM from G_LEVEL where SYLLABUS_NUM = "
                                          "%1 and LEVEL_NAME = 'Brass intro'")
                               .arg(choirSyllabus))
                 .toInt(),
             3);
    const TSyllabusTopic *arrived =
        m_seed->session().syllabi()->findSyllabus(choirSyllabus)->findTopic(m_topic);
    QCOMPARE(arrived->count(), 3);
    QCOMPARE(arrived->at(2)->levelName, QStringLiteral("Brass intro"));
    // The page's own levels stay as they were.
    QCOMPARE(child<TListWidget>(*page, "levelList")->count(), 1);
}

void TestAdminCopyLevelSyllabusForm::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the form, so it is destroyed after it and the style holds for as long as the
    // form exists.
    const StyleSheetInForce style;
    const auto form = makeForm(brassSyllabus);
    QVERIFY(form);
    typeIntoLineEdit(child<QLineEdit>(*form, "level_name"), QStringLiteral("Brass intro"));
    // Lets pending layout and paint events run, so the widgets are measured at their final sizes.
    QCoreApplication::processEvents();
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(form.get())), QString());
    QVERIFY(saveScreenshot(form.get(), QStringLiteral("admincopylevelsyllabusform")));
    QCOMPARE(m_boxes->count(), 0);
}

KORVEL_TEST_MAIN(TestAdminCopyLevelSyllabusForm)
#include "tst_admincopylevelsyllabusform.moc"
