/*
 * Runs the same checks over three window builders, passed in as data rows, against a database
 * session that is rebuilt for each row. init() seeds the database, adds one class and reloads the
 * session, so stored rows and held TClass objects start out equal. The caption test builds,
 * inspects and closes a window. The refusal test locks G_CLASS with a trigger, follows one switch
 * through the check box, the TClass object and the stored column, and then lifts the lock. Message
 * boxes take their answers from a queue that must be filled before the window is closed.
 */
#include "admin/adminformgeneric.h"
#include "admin/people/classmetropage.h"
#include "admin/people/classprofessorpage.h"
#include "admin/people/classtopicspage.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/settings/programsettings.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/seededsession.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QTest>

#include <functional>

// The three pages of one class, each in the window the main window shows
// it in, captioned with the class's name; a save the database refuses
// offers to discard the page's edits, which reads that class alone again.
class TestClassPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void windowIsCaptionedWithTheClass_data();
    void windowIsCaptionedWithTheClass();
    void refusedSaveCanBeDiscarded_data();
    void refusedSaveCanBeDiscarded();

private:
    void exec(const QString &sql);
    int storedValue(const QString &column, int classNum) const;

    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
};

namespace {

constexpr int classesKey = 13;
constexpr int schoolClassNum = 3;
constexpr int otherClassNum = 4;

using FormBuilder = TAdminFormGeneric *(*)(int, QObject *, QWidget *, int);
// A switch of the class as the session holds it.
using HeldSwitch = bool TClass::*;

} // namespace

// Qt Test columns need their types registered as metatypes. The declarations must stand outside
// the unnamed namespace and ahead of the first addColumn() or QFETCH() that uses them.
Q_DECLARE_METATYPE(FormBuilder)
Q_DECLARE_METATYPE(HeldSwitch)

void TestClassPages::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->setApplication(1);
}

void TestClassPages::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

// Qt Test calls this for each data row, so a trigger or an edit left by one row cannot reach the
// next. The class is inserted behind the session's back, hence the reload.
void TestClassPages::init()
{
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QVERIFY(m_seed->main()
                .exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) "
                                     "values (%1, 15, 'Violins')")
                          .arg(schoolClassNum))
                .isEmpty());
    QVERIFY(m_seed->session().reloadClasses(true));
}

void TestClassPages::cleanup()
{
    m_seed.reset();
}

void TestClassPages::exec(const QString &sql)
{
    const QString error = m_seed->main().exec(sql);
    QVERIFY2(error.isEmpty(), qPrintable(sql + QLatin1Char('\n') + error));
}

// Reads the database and not the session, so the result can be compared with the switch that the
// TClass object holds.
int TestClassPages::storedValue(const QString &column, int classNum) const
{
    return m_seed
        ->value(QStringLiteral("select %1 from G_CLASS where CLASS_NUM = %2")
                    .arg(column)
                    .arg(classNum))
        .toInt();
}

void TestClassPages::windowIsCaptionedWithTheClass_data()
{
    QTest::addColumn<FormBuilder>("builder");
    QTest::addColumn<int>("classNum");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("sizeable");
    QTest::addColumn<QString>("helpPath");
    // The cast gives the value exactly the type of the column, which Qt Test checks when a row is
    // filled.
    QTest::newRow("metronome") << FormBuilder(createClassMetroForm) << schoolClassNum
                               << "Metronome & Controllers Settings - Violins" << false
                               << "/admin/class_metro.html";
    QTest::newRow("topics") << FormBuilder(createClassTopicsForm) << schoolClassNum
                            << "Active Topics - Violins" << true << "/admin/class_topics.html";
    QTest::newRow("level advice") << FormBuilder(createClassProfessorForm) << schoolClassNum
                                  << "Rarozizod - Violins" << false
                                  << "/admin/class_professor.html";
    QTest::newRow("class gone") << FormBuilder(createClassTopicsForm) << 404
                                << "Active Topics - (no class)" << true
                                << "/admin/class_topics.html";
}

void TestClassPages::windowIsCaptionedWithTheClass()
{
    QFETCH(FormBuilder, builder);
    QFETCH(int, classNum);
    QFETCH(QString, caption);
    QFETCH(bool, sizeable);
    QFETCH(QString, helpPath);
    // The parent is declared before the form so that the form is destroyed first and detaches
    // itself. In the opposite order the parent would delete its child and the unique_ptr would
    // delete it again.
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(
        builder(classesKey, &m_seed->session(), &parent, classNum));
    QCOMPARE(form->adminKey(), classesKey);
    QCOMPARE(form->owner(), &m_seed->session());
    QCOMPARE(form->parentWidget(), &parent);
    QCOMPARE(form->caption(), caption);
    // The title bar names the window as its caption does.
    QCOMPARE(form->windowTitle(), caption);
    // The two hints are expected to be opposites: a sizeable window has a maximize button and no
    // fixed-size hint, any other window the reverse.
    QCOMPARE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), sizeable);
    QCOMPARE(form->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint), !sizeable);
    QCOMPARE(form->page()->helpPath(), helpPath);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(form->close());
}

// Each row names one switch in three ways: the check box's object name, the database column and
// the member of TClass. All three must mean the same switch, since the test compares them with
// each other.
void TestClassPages::refusedSaveCanBeDiscarded_data()
{
    QTest::addColumn<FormBuilder>("builder");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("column");
    QTest::addColumn<HeldSwitch>("held");
    QTest::newRow("metronome") << FormBuilder(createClassMetroForm) << "use_guitar"
                               << "USE_GUITAR" << HeldSwitch(&TClass::USE_GUITAR);
    QTest::newRow("topics") << FormBuilder(createClassTopicsForm) << "retry_wrong"
                            << "RETRYWRONG" << HeldSwitch(&TClass::RETRYWRONG);
    QTest::newRow("level advice") << FormBuilder(createClassProfessorForm) << "ignoreAdvice"
                                  << "IGNORE_PROFESSOR" << HeldSwitch(&TClass::IGNORE_PROFESSOR);
}

// The class's switch cleared and its save refused: Keep Editing keeps the
// window and the edit; Discard Changes closes it with the class read back
// as stored. Another class's pending edit is not the page's to discard: it
// is written by the next save, the discarded switch is not.
void TestClassPages::refusedSaveCanBeDiscarded()
{
    QFETCH(FormBuilder, builder);
    QFETCH(QString, box);
    QFETCH(QString, column);
    QFETCH(HeldSwitch, held);
    exec(seedClassInsert(otherClassNum, QStringLiteral("Cellos")));
    QVERIFY(m_seed->session().reloadClasses(true));
    // The pointers are fetched after the reload, so that they belong to the list the window will
    // work on.
    TClass *violins = m_seed->session().classes()->findClass(schoolClassNum);
    TClass *cellos = m_seed->session().classes()->findClass(otherClassNum);
    QVERIFY(violins && cellos);
    // The starting value is read, not assumed, so the test works for a switch stored as 0 or as 1.
    // With 1 stored, the click must leave the held switch false; with 0 stored, true.
    const int stored = storedValue(column, schoolClassNum);
    QCOMPARE(violins->*held, stored != 0);
    // This edit is made in memory alone and marked as modified, so it waits for the next save of
    // the classes.
    cellos->USE_METRO = false;
    cellos->modified = true;
    exec("create exception E_NO_CLASS_CHANGE 'Classes are locked.'");
    exec("create trigger G_CLASS_LOCKED for G_CLASS before update as "
         "begin exception E_NO_CLASS_CHANGE; end");

    const std::unique_ptr<TAdminFormGeneric> form(
        builder(classesKey, &m_seed->session(), nullptr, schoolClassNum));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto *check = form->findChild<QCheckBox *>(box);
    QVERIFY(check);
    QCOMPARE(check->isChecked(), stored != 0);
    clickIndicator(check);
    TMessageBoxRecorder boxes;
    // Each refused close uses two answers: Ok for the error, then No to keep editing or Yes to
    // discard. The first close takes Ok and No, the second takes Ok and Yes.
    boxes.setAnswers({QMessageBox::Ok, QMessageBox::No, QMessageBox::Ok, QMessageBox::Yes});
    QVERIFY(!form->close());
    QCOMPARE(boxes.texts(),
             (QStringList{QStringLiteral("We couldn't save class details."),
                          QStringLiteral("Your changes on this page could not be saved.\n\n"
                                         "Change them and try again, or discard them to go on.")}));
    QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("Discard Changes")));
    QVERIFY(form->isVisible());
    QCOMPARE(violins->*held, stored == 0);

    // The trigger is still in place, so this close succeeds because the edit is discarded, not
    // because it is saved.
    QVERIFY(form->close());
    QCOMPARE(boxes.count(), 4);
    QVERIFY(!form->isVisible());
    // The pointer must be the same as before: the class is read back into the existing object, so
    // pointers taken earlier stay valid.
    QCOMPARE(violins, m_seed->session().classes()->findClass(schoolClassNum));
    QCOMPARE(violins->*held, stored != 0);
    QVERIFY(!violins->isDirty());
    QCOMPARE(violins->CLASS_NAME, QStringLiteral("Violins"));
    QVERIFY(cellos->isDirty());
    QVERIFY(!cellos->USE_METRO);

    exec("drop trigger G_CLASS_LOCKED");
    // With the lock lifted, this save writes the pending USE_METRO of the other class as 0. The
    // discarded switch must still have its first stored value, which shows that it was not left
    // waiting to be saved.
    QVERIFY(m_seed->session().saveClasses());
    QCOMPARE(storedValue(column, schoolClassNum), stored);
    QCOMPARE(storedValue(QStringLiteral("USE_METRO"), otherClassNum), 0);
}

KORVEL_TEST_MAIN(TestClassPages)
#include "tst_classpages.moc"
