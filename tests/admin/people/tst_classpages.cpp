#include "admin/adminformgeneric.h"
#include "admin/people/classmetropage.h"
#include "admin/people/classprofessorpage.h"
#include "admin/people/classtopicspage.h"
#include "data/settings/programsettings.h"
#include "support/seededsession.h"
#include "support/testregistry.h"

#include <QTest>

// The three pages of one class, each in the window the main window shows
// it in, captioned with the class's name.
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

private:
    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
};

namespace {

constexpr int classesKey = 13;
constexpr int schoolClassNum = 3;

using FormBuilder = TAdminFormGeneric *(*)(int, QObject *, QWidget *, int);

} // namespace

Q_DECLARE_METATYPE(FormBuilder)

void TestClassPages::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->setApplication(1);
}

void TestClassPages::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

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

void TestClassPages::windowIsCaptionedWithTheClass_data()
{
    QTest::addColumn<FormBuilder>("builder");
    QTest::addColumn<int>("classNum");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("sizeable");
    QTest::addColumn<QString>("helpPath");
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
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(
        builder(classesKey, &m_seed->session(), &parent, classNum));
    QCOMPARE(form->adminKey(), classesKey);
    QCOMPARE(form->owner(), &m_seed->session());
    QCOMPARE(form->parentWidget(), &parent);
    QCOMPARE(form->caption(), caption);
    // The title bar names the window as its caption does.
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), sizeable);
    QCOMPARE(form->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint), !sizeable);
    QCOMPARE(form->page()->helpPath(), helpPath);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(form->close());
}

KORVEL_TEST_MAIN(TestClassPages)
#include "tst_classpages.moc"
