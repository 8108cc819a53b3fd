/*
 * Drives the form that edits the score bands of a drill entry through its real widgets, and checks
 * what reaches the drill part of the course entry. A case gets a new course and entry from init(),
 * and open() builds and shows a form on them. Values go in through child widgets found by name and
 * are stored when the form closes. A refused close brings up a recorded message box, keeps the
 * form open and leaves the drill part as it was. The program settings are shared by the cases and
 * put back after the last one.
 */
#include "admin/courses/admincoursedrillpercentageform.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "core/helpsystem.h"
#include "data/settings/programsettings.h"
#include "support/helpviewerstandin.h"
#include "support/messageboxrecorder.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

// The score bands of a drill entry: loaded from the drill part, checked on
// every close and stored into the drill part only when usable.
class TestAdminCourseDrillPercentageForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newDrillPartOpensWithItsDefaults();
    void closeChecksTheBands_data();
    void closeChecksTheBands();
    void storedValuesAreShownAndWrittenBack();
    void helpFollowsTheSettings();
    void pictureOnScreen();

private:
    // A copy from before the first case, since helpFollowsTheSettings() changes the global
    // settings.
    TProgramSettings m_savedSettings;
    HelpViewerStandIn m_helpViewer;
    void open();
    // Looks the widget up by object name and type. A wrong name or type ends the whole run through
    // qFatal, so callers may use the result without a null check.
    template <class T>
    T *child(const char *name) const
    {
        auto *found = m_form->findChild<T *>(QLatin1String(name));
        if (found == nullptr)
            qFatal("no child %s", name);
        return found;
    }
    // Clicks the box, as the teacher would, when it is not as wanted.
    void setBox(const char *name, bool checked) const;

    // The form gets raw pointers to the course and the entry, so both have to outlive it. Members
    // are destroyed in reverse order, which puts the form first, as cleanup() does.
    std::unique_ptr<TCourse> m_course;
    std::unique_ptr<TCourseEntry> m_entry;
    std::unique_ptr<TAdminCourseDrillPercentageForm> m_form;
};

namespace {

// The help viewer program starts on the first request.
constexpr int helpWaitMs = 30000;

} // namespace

void TestAdminCourseDrillPercentageForm::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY(m_helpViewer.install());
}

void TestAdminCourseDrillPercentageForm::cleanupTestCase()
{
    THelpSystem::destroyInstance();
    TProgramSettings::setInstance(m_savedSettings);
}

void TestAdminCourseDrillPercentageForm::init()
{
    m_course = std::make_unique<TCourse>();
    m_course->COURSE_NUM = 1000001;
    m_entry = std::make_unique<TCourseEntry>();
    m_entry->setEntryType(LevelDrillEntry);
}

void TestAdminCourseDrillPercentageForm::cleanup()
{
    m_form.reset();
    m_entry.reset();
    m_course.reset();
}

// Shows what the drill part holds at the time of the call, so a case that wants other stored
// values sets them first. The entry is handed over before the form is shown.
void TestAdminCourseDrillPercentageForm::open()
{
    m_form = std::make_unique<TAdminCourseDrillPercentageForm>(nullptr);
    m_form->setCourseEntry(m_course.get(), m_entry.get());
    m_form->show();
}

// The click lands 4 pixels from the left edge, on the check mark, and goes through only when the
// state differs. A disabled box ignores it and fails the final compare, which ends this helper but
// not the calling case.
void TestAdminCourseDrillPercentageForm::setBox(const char *name, bool checked) const
{
    auto *box = child<QCheckBox>(name);
    if (box->isChecked() != checked)
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
    QCOMPARE(box->isChecked(), checked);
}

void TestAdminCourseDrillPercentageForm::newDrillPartOpensWithItsDefaults()
{
    open();
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Course Progress Parameters"));
    QCOMPARE(child<QLabel>("windowCaption")->text(), QStringLiteral("Course Progress Parameters"));
    QCOMPARE(child<QSpinBox>("backPercentage")->value(), 50);
    QCOMPARE(child<QSpinBox>("forwardPercentage")->value(), 80);
    for (const char *name : {"backRepeatDrills", "stationaryRepeatDrills", "forwardRepeatDrills",
                             "forwardContinue"})
        QVERIFY2(child<QCheckBox>(name)->isChecked(), name);
    for (const char *name : {"backContinue", "stationaryContinue"})
        QVERIFY2(!child<QCheckBox>(name)->isChecked(), name);
    // A child counts as visible only once its window is shown, so this check means something only
    // after open().
    for (const char *name : {"backLessons", "stationaryLessons", "forwardLessons"})
        QVERIFY2(!child<QCheckBox>(name)->isVisible(), name);
    QVERIFY(!child<QCheckBox>("forwardContinue")->isEnabled());
    QVERIFY(child<QCheckBox>("resetQuestions")->isChecked());
    QVERIFY(!child<QCheckBox>("resetQuestions")->isEnabled());

    // Opening alone leaves the drill part unmarked. Closing stores the values and sets modified
    // even when nothing was changed.
    QVERIFY(!m_entry->drill()->modified);
    QVERIFY(m_form->close());
    QVERIFY(m_entry->drill()->modified);
}

// An empty message stands for a close that is accepted. The five actions follow the order of the
// names array in closeChecksTheBands(), so both must change together.
void TestAdminCourseDrillPercentageForm::closeChecksTheBands_data()
{
    QTest::addColumn<int>("backward");
    QTest::addColumn<int>("forward");
    // Backward repeat and continue, stationary repeat and continue, forward repeat.
    QTest::addColumn<QVector<bool>>("actions");
    QTest::addColumn<QString>("message");

    const QVector<bool> usual{true, false, true, false, true};
    const QString order =
        QStringLiteral("Your backwards percentage must be smaller than your forward pecentage!");
    QTest::newRow("equal thresholds") << 50 << 50 << usual << order;
    // The closest accepted pair: 79 is smaller than 80, where 50 and 50 above is refused. The next
    // two rows try the same gap of 1 at both ends of the range.
    QTest::newRow("79 and 80") << 79 << 80 << usual << QString();
    QTest::newRow("0 and 1") << 0 << 1 << usual << QString();
    QTest::newRow("99 and 100") << 99 << 100 << usual << QString();
    // The backward band is checked first, also when the others fail too.
    QTest::newRow("no backward action")
        << 50 << 80 << QVector<bool>{false, false, false, false, true}
        << QStringLiteral("You have not enabled any backward actions!");
    QTest::newRow("backward continue only")
        << 50 << 80 << QVector<bool>{false, true, true, false, true} << QString();
    QTest::newRow("no stationary action")
        << 50 << 80 << QVector<bool>{true, false, false, false, true}
        << QStringLiteral("You have not enabled any stationary actions!");
    QTest::newRow("stationary continue only")
        << 50 << 80 << QVector<bool>{true, false, false, true, true} << QString();
}

void TestAdminCourseDrillPercentageForm::closeChecksTheBands()
{
    QFETCH(int, backward);
    QFETCH(int, forward);
    QFETCH(QVector<bool>, actions);
    QFETCH(QString, message);
    open();
    child<QSpinBox>("backPercentage")->setValue(backward);
    child<QSpinBox>("forwardPercentage")->setValue(forward);
    const char *names[] = {"backRepeatDrills", "backContinue", "stationaryRepeatDrills",
                           "stationaryContinue", "forwardRepeatDrills"};
    for (int i = 0; i < actions.size(); ++i)
        setBox(names[i], actions[i]);

    // Set up before the close, which is when the message box would appear.
    TMessageBoxRecorder boxes;
    const bool closed = m_form->close();
    const TCourseEntryDrill *drill = m_entry->drill();
    if (!message.isEmpty()) {
        QVERIFY(!closed);
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(boxes.last().caption, QStringLiteral("Error"));
        QVERIFY(m_form->isVisible());
        QVERIFY(!drill->modified);
        // These are the drill part's defaults. In the equal thresholds row the forward box holds
        // 50 by now, so a stored 80 shows that the refused close wrote nothing.
        QCOMPARE(drill->PERC_BACKWARD, 50);
        QCOMPARE(drill->PERC_FORWARD, 80);
        return;
    }
    QVERIFY(closed);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(drill->modified);
    QCOMPARE(drill->PERC_BACKWARD, backward);
    QCOMPARE(drill->PERC_FORWARD, forward);
    using D = TCourseEntryDrill;
    QCOMPARE(drill->action(D::Backward, D::Repeat), actions[0]);
    QCOMPARE(drill->action(D::Backward, D::Continue), actions[1]);
    QCOMPARE(drill->action(D::Stationary, D::Repeat), actions[2]);
    QCOMPARE(drill->action(D::Stationary, D::Continue), actions[3]);
    QCOMPARE(drill->action(D::Forward, D::Repeat), actions[4]);
}

void TestAdminCourseDrillPercentageForm::storedValuesAreShownAndWrittenBack()
{
    using D = TCourseEntryDrill;
    TCourseEntryDrill *drill = m_entry->drill();
    // The spin box stops at 99 and shows 100 as 99. That value is written back on close and passes
    // the order check against 100, which 100 and 100 would not.
    drill->PERC_BACKWARD = 100;
    drill->PERC_FORWARD = 100;
    drill->setAction(D::Forward, D::Continue, false);
    drill->setAction(D::Backward, D::Lessons, false);
    drill->setAction(D::Forward, D::Lessons, false);
    open();
    QCOMPARE(child<QSpinBox>("backPercentage")->value(), 99);
    QVERIFY(!child<QCheckBox>("forwardContinue")->isChecked());

    // Forward continue cannot be changed: forward repeat alone makes it usable.
    TMessageBoxRecorder boxes;
    // Forward continue was stored as false and its box is disabled, so clearing repeat leaves the
    // forward band without an action.
    setBox("forwardRepeatDrills", false);
    QVERIFY(!m_form->close());
    QCOMPARE(boxes.texts(), QStringList{"You have not enabled any forward actions!"});
    setBox("forwardRepeatDrills", true);
    QVERIFY(m_form->close());
    QCOMPARE(drill->PERC_BACKWARD, 99);
    QVERIFY(!drill->action(D::Forward, D::Continue));
    // The hidden lessons flags go back as they came.
    QVERIFY(!drill->action(D::Backward, D::Lessons));
    // This flag was not touched, so it still has its default of true while the other two are
    // false. Writing one common value for the three bands would fail here.
    QVERIFY(drill->action(D::Stationary, D::Lessons));
    QVERIFY(!drill->action(D::Forward, D::Lessons));
}

void TestAdminCourseDrillPercentageForm::helpFollowsTheSettings()
{
    TProgramSettings::instance()->helpCollectionInstalled = false;
    open();
    QVERIFY(!child<QToolButton>("btnHelp")->isVisible());
    // The button is checked on a newly built form, opened after the setting has changed.
    m_form.reset();

    TProgramSettings::instance()->helpCollectionInstalled = true;
    open();
    auto *help = child<QToolButton>("btnHelp");
    QVERIFY(help->isVisible());
    QTest::mouseClick(help, Qt::LeftButton);
    // The request reaches a separate program, so the check is repeated until it arrives or the
    // time is up.
    QTRY_VERIFY_WITH_TIMEOUT(m_helpViewer.received("/doc/admin/course_drill_perc.html"),
                             helpWaitMs);
}

void TestAdminCourseDrillPercentageForm::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Created before the form and kept to the end of the case, so that the form is laid out,
    // measured and pictured under the style sheet.
    const StyleSheetInForce style;
    open();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // An empty string means that no widget was found cut off.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(m_form.get())), QString());
    QVERIFY(saveScreenshot(m_form.get(), QStringLiteral("admincoursedrillpercentageform")));
}

// The test class is declared in this source file, so its meta-object code comes in through the
// .moc include below.
KORVEL_TEST_MAIN(TestAdminCourseDrillPercentageForm)
#include "tst_admincoursedrillpercentageform.moc"
