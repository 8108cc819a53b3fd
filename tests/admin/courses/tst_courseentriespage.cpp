#include "admin/adminformgeneric.h"
#include "admin/courses/courseentriespage.h"
#include "data/courses/course.h"
#include "data/courses/courselist.h"
#include "data/settings/programsettings.h"
#include "support/seededsession.h"
#include "support/testregistry.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTest>
#include <QToolButton>

// The course entries page in the window the main window shows it in: the
// course's name in the caption and the entry buttons in the title row.
class TestCourseEntriesPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void windowIsTitledWithTheCourse_data();
    void windowIsTitledWithTheCourse();
    void unknownCourseGetsABareWindow();

private:
    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
};

namespace {

constexpr int schoolCourseNum = 1000001;

QStringList titleRowNames(const TAdminFormGeneric &form)
{
    const auto *label = form.findChild<QLabel *>(QStringLiteral("windowCaption"));
    QLayout *row = label->parentWidget()->layout()->itemAt(0)->layout();
    QStringList names;
    for (int i = 0; i < row->count(); ++i) {
        QWidget *widget = row->itemAt(i)->widget();
        names << (widget ? widget->objectName() : QStringLiteral("spacer"));
    }
    return names;
}

} // namespace

void TestCourseEntriesPage::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->setApplication(1);
}

void TestCourseEntriesPage::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestCourseEntriesPage::init()
{
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QVERIFY(m_seed->main()
                .exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, "
                                     "COURSE_NAME) values (%1, 0, 1, 'Our course')")
                          .arg(schoolCourseNum))
                .isEmpty());
    QVERIFY(m_seed->session().reloadCourses(true));
    QVERIFY(m_seed->session().courses()->findCourse(schoolCourseNum) != nullptr);
}

void TestCourseEntriesPage::cleanup()
{
    m_seed.reset();
}

void TestCourseEntriesPage::windowIsTitledWithTheCourse_data()
{
    QTest::addColumn<int>("adminKey");
    QTest::addColumn<QString>("helpPath");
    QTest::newRow("internal courses") << 22 << QString();
    QTest::newRow("courses") << 23 << QStringLiteral("/admin/course_entries.html");
    QTest::newRow("tests") << 24 << QStringLiteral("/admin/test_entries.html");
}

void TestCourseEntriesPage::windowIsTitledWithTheCourse()
{
    QFETCH(int, adminKey);
    QFETCH(QString, helpPath);
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        adminKey, &m_seed->session(), &parent, schoolCourseNum));
    auto *page = qobject_cast<TCourseEntriesPage *>(form->page());
    QVERIFY(page != nullptr);
    QCOMPARE(page->courseNum(), schoolCourseNum);
    QCOMPARE(page->course()->COURSE_NAME, QStringLiteral("Our course"));
    QCOMPARE(page->helpPath(), helpPath);
    QCOMPARE(form->adminKey(), adminKey);
    QCOMPARE(form->owner(), &m_seed->session());
    QCOMPARE(form->parentWidget(), &parent);
    QVERIFY(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(form->caption(), QStringLiteral("Entries - Our course"));
    QCOMPARE(form->windowTitle(), QStringLiteral(" "));
    QCOMPARE(titleRowNames(*form),
             (QStringList{QStringLiteral("windowCaption"), QStringLiteral("spacer"),
                          QStringLiteral("btnInsertEntry"), QStringLiteral("btnDeleteEntry"),
                          QStringLiteral("btnUpEntry"), QStringLiteral("btnDownEntry"),
                          QStringLiteral("btnCopyEntry"), QStringLiteral("btnRunEntry"),
                          QStringLiteral("btnHelp")}));
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    QCOMPARE(form->preferredSize(), QSize(qMax(1000, screenWidth / 3), 10000));
}

void TestCourseEntriesPage::unknownCourseGetsABareWindow()
{
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(
        TCourseEntriesPage::createEntriesForm(23, &m_seed->session(), &parent, 999));
    auto *page = qobject_cast<TCourseEntriesPage *>(form->page());
    QVERIFY(page->course() == nullptr);
    QVERIFY(form->caption().isEmpty());
    QCOMPARE(titleRowNames(*form),
             (QStringList{QStringLiteral("windowCaption"), QStringLiteral("spacer"),
                          QStringLiteral("btnHelp")}));
    QCOMPARE(form->preferredSize(), QSize(-1, -1));
    QVERIFY(form->close());
}

KORVEL_TEST_MAIN(TestCourseEntriesPage)
#include "tst_courseentriespage.moc"
