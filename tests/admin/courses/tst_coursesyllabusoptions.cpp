// The course syllabus options form on courses in memory: the close that
// accepts it, the override flag and the options it stores into the course,
// and the help page of each course type.

#include "admin/courses/coursesyllabusoptions.h"
#include "core/helpsystem.h"
#include "data/courses/course.h"
#include "data/settings/programsettings.h"
#include "support/helpviewerstandin.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

constexpr int helpWaitMs = 30000;

// Closes the form that runs modally, with its window's close button.
void closeWhenShown()
{
    onEveryTickUntil(
        [] {
            QWidget *form = QApplication::activeModalWidget();
            if (!form || !form->isVisible())
                return false;
            form->close();
            return true;
        },
        helpWaitMs);
}

} // namespace

class TestCourseSyllabusOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void closingAcceptsAndKeepsAnUntouchedCourse();
    void overrideFlag_data();
    void overrideFlag();
    void optionsReachTheCourse();
    void helpPageOfTheType_data();
    void helpPageOfTheType();
    void helpHiddenWithoutHelp();
    void pictureOnScreen();

private:
    std::unique_ptr<TCourseSyllabusOptions> openForm(const TCourse &course);

    TProgramSettings m_savedSettings;
    HelpViewerStandIn m_helpViewer;
};

void TestCourseSyllabusOptions::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY(m_helpViewer.install());
}

void TestCourseSyllabusOptions::cleanupTestCase()
{
    THelpSystem::destroyInstance();
    TProgramSettings::setInstance(m_savedSettings);
}

void TestCourseSyllabusOptions::init()
{
    TProgramSettings::instance()->helpCollectionInstalled = true;
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
}

std::unique_ptr<TCourseSyllabusOptions>
TestCourseSyllabusOptions::openForm(const TCourse &course)
{
    auto form = std::make_unique<TCourseSyllabusOptions>(nullptr);
    form->loadCourse(&course);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

void TestCourseSyllabusOptions::closingAcceptsAndKeepsAnUntouchedCourse()
{
    TCourse course;
    course.COURSE_NAME = QStringLiteral("Ear basics");
    TCourseSyllabusOptions form(nullptr);
    form.loadCourse(&course);
    QCOMPARE(form.windowTitle(), QStringLiteral(" "));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("windowCaption"))->text(),
             QStringLiteral("Options - Ear basics"));
    auto *useSyllabus = form.findChild<QCheckBox *>(QStringLiteral("useSyllabus"));
    QVERIFY(useSyllabus->isChecked());
    QVERIFY(!useSyllabus->isEnabled());

    // Escape does not close it; the window's close button does.
    QTimer::singleShot(0, [&form] { QTest::keyClick(&form, Qt::Key_Escape); });
    closeWhenShown();
    QCOMPARE(form.exec(), int(QDialog::Accepted));
    QVERIFY(form.storeCourse(&course));
    QVERIFY(!course.modified);
}

void TestCourseSyllabusOptions::overrideFlag_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("clicks");
    QTest::newRow("off, clicked once") << false << 1;
    QTest::newRow("off, clicked twice") << false << 2;
    QTest::newRow("on, clicked once") << true << 1;
}

void TestCourseSyllabusOptions::overrideFlag()
{
    QFETCH(bool, stored);
    QFETCH(int, clicks);
    TCourse course;
    course.USE_OPTIONS_FOR_NON_FIXED = stored;
    const auto form = openForm(course);
    QVERIFY(form);
    auto *box = form->findChild<QCheckBox *>(QStringLiteral("useOptionsForNonFixed"));
    QCOMPARE(box->isChecked(), stored);
    for (int i = 0; i < clicks; ++i)
        clickIndicator(box);
    QVERIFY(form->close());
    QVERIFY(form->storeCourse(&course));
    const bool changed = clicks % 2 == 1;
    QCOMPARE(course.USE_OPTIONS_FOR_NON_FIXED, stored != changed);
    QCOMPARE(course.modified, changed);
}

void TestCourseSyllabusOptions::optionsReachTheCourse()
{
    TCourse course;
    QVERIFY(course.drillOptions.rhythmUS());
    const auto form = openForm(course);
    QVERIFY(form);
    // US rhythm names off: only the UK names stay.
    clickIndicator(form->findChild<QCheckBox *>(QStringLiteral("cbRhythmUS")));
    QVERIFY(form->close());
    QVERIFY(form->storeCourse(&course));
    QVERIFY(!course.drillOptions.rhythmUS());
    QVERIFY(course.isDirty());
}

void TestCourseSyllabusOptions::helpPageOfTheType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("course") << int(TCourse::CourseType)
                            << QByteArray("/doc/admin/course_syllabus_options.html");
    QTest::newRow("test") << int(TCourse::TestType)
                          << QByteArray("/doc/admin/test_syllabus_options.html");
    QTest::newRow("lesson set") << int(TCourse::LessonsType) << QByteArray();
}

void TestCourseSyllabusOptions::helpPageOfTheType()
{
    QFETCH(int, type);
    QFETCH(QByteArray, page);
    TCourse course;
    course.COURSE_TYPE = type;
    const auto form = openForm(course);
    QVERIFY(form);
    auto *help = form->findChild<QToolButton *>(QStringLiteral("btnHelp"));
    QVERIFY(help->isVisible());
    const int before = m_helpViewer.commands().size();
    QTest::mouseClick(help, Qt::LeftButton);
    if (page.isEmpty()) {
        QCoreApplication::processEvents();
        QCOMPARE(m_helpViewer.commands().size(), before);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_helpViewer.received(page), helpWaitMs);
}

void TestCourseSyllabusOptions::helpHiddenWithoutHelp()
{
    TProgramSettings::instance()->helpCollectionInstalled = false;
    const auto form = openForm(TCourse());
    QVERIFY(form);
    QVERIFY(!form->findChild<QToolButton *>(QStringLiteral("btnHelp"))->isVisible());
}

void TestCourseSyllabusOptions::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    TCourse course;
    course.COURSE_TYPE = TCourse::TestType;
    course.COURSE_NAME = QStringLiteral("Term test");
    const auto form = openForm(course);
    QVERIFY(form);
    QList<const QWidget *> parts;
    for (const QWidget *part : form->findChildren<QWidget *>()) {
        if (part->isVisible() && (qobject_cast<const QLabel *>(part)
                                  || qobject_cast<const QAbstractButton *>(part)))
            parts << part;
    }
    QCOMPARE(widgetNotShownWhole(parts), QString());
    QVERIFY(saveScreenshot(form.get(), QStringLiteral("coursesyllabusoptions")));
}

KORVEL_TEST_MAIN(TestCourseSyllabusOptions)
#include "tst_coursesyllabusoptions.moc"
