// The level advice window of one class on a fresh copy of the seed: the
// defaults of a new class, the thresholds that lock each other, the
// per-topic values stored as the teacher moves between topics, and the
// values for all topics stored when the window closes.

#include "admin/adminformgeneric.h"
#include "admin/people/classprofessorpage.h"
#include "core/base/taskresult.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// This goes in as the first argument of createClassProfessorForm.
constexpr int classesKey = 13;
constexpr int violinsClass = 3;
// The two topics have to differ from each other and from the topic at combo index 0, because the
// moving test expects two stored rows and none for the topic it only passes.
constexpr int intervalsTopic = 201;
constexpr int recognitionTopic = 202;

// Finds a descendant at any depth by object name and type. Null comes back when either does not
// match, and the callers use most results unchecked, so the names passed in have to be the object
// names set by the page.
template <class T>
T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// The questions, up and down values the widget shows for one rule.
QList<int> shownRule(const QWidget &form, const char *prefix)
{
    QList<int> values;
    // The order of the suffixes fixes the order of the list: prefix "same" reads sameQuestions,
    // sameUpPercent and sameDownPercent, so {15, 80, 30} means 15 questions, up at 80 and down at
    // 30.
    for (const char *suffix : {"Questions", "UpPercent", "DownPercent"})
        values << child<QSpinBox>(&form, (QByteArray(prefix) + suffix).constData())->value();
    return values;
}

// Enters the value through key events instead of setValue, so the spin box's own range and
// correction rules apply as they do for a teacher.
void setSpin(QSpinBox *spin, int value)
{
    spin->setFocus();
    // Without the selection the digits would be inserted into the old number. The Tab that follows
    // moves the focus away, and only then does the spin box correct a text it cannot accept.
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QTest::keyClick(spin, Qt::Key_Tab);
}

} // namespace

class TestClassProfessorPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newClassShowsTheDefaults();
    void thresholdsLockEachOther();
    void topicsAreStoredAsTheTeacherMoves();
    void sameSettingsStoredOnClose();
    void pictureOnScreen();

private:
    void exec(const QString &sql);
    // toInt gives 0 for a null or for no row as well as for a stored 0, so a comparison with 0
    // proves a stored value only when the row is known to exist.
    int value(const QString &sql) const { return m_seed->value(sql).toInt(); }
    std::unique_ptr<TAdminFormGeneric> showForm();

    // A copy of the shared settings, put back before each test and after the last one, since init
    // changes the instance.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
};

void TestClassProfessorPage::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
}

void TestClassProfessorPage::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

// QVERIFY2 returns from this helper only: a failing statement marks the test as failed, yet the
// caller goes on with its next line.
void TestClassProfessorPage::exec(const QString &sql)
{
    const QString error = m_seed->main().exec(sql);
    QVERIFY2(error.isEmpty(), qPrintable(sql + QLatin1Char('\n') + error));
}

void TestClassProfessorPage::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    TProgramSettings::instance()->setApplication(1);
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The class row has to be in the database before reloadClasses at the end of init, which fills
    // the list the window looks its class up in.
    exec(seedClassInsert(violinsClass, QStringLiteral("Violins")));
    TTaskResult result;
    QVERIFY2(m_seed->session().topicManager()->load(result, m_seed->main().database(), 1, false),
             qPrintable(result.fullText()));
    QVERIFY(m_seed->session().reloadClasses(true));
}

void TestClassProfessorPage::cleanup()
{
    m_seed.reset();
}

// The caller owns the form. When the window is not exposed in time the form is destroyed and null
// returned, so each test verifies the pointer first. The form works on the session in m_seed and,
// being local to the test, is gone before cleanup resets that session.
std::unique_ptr<TAdminFormGeneric> TestClassProfessorPage::showForm()
{
    std::unique_ptr<TAdminFormGeneric> form(
        createClassProfessorForm(classesKey, &m_seed->session(), nullptr, violinsClass));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

void TestClassProfessorPage::newClassShowsTheDefaults()
{
    const auto form = showForm();
    QVERIFY(form);
    QCOMPARE(form->caption(), QStringLiteral("Rarozizod - Violins"));
    QVERIFY(child<QRadioButton>(form.get(), "sameButton")->isChecked());
    QCOMPARE(shownRule(*form, "same"), (QList<int>{15, 80, 30}));
    QVERIFY(!child<QWidget>(form.get(), "individualBox")->isEnabled());
    auto *topics = child<TComboBox>(form.get(), "professorTopic");
    QVERIFY(topics->count() > 1);
    // The first and the last topic are different ones because the count is above 1. Changing the
    // index also leaves a topic at its defaults, which must not write a row, hence the count of 0
    // after closing.
    for (int index : {0, topics->count() - 1}) {
        topics->setCurrentIndex(index);
        QCOMPARE(shownRule(*form, "individual"), (QList<int>{15, 80, 30}));
    }
    QVERIFY(form->close());
    QCOMPARE(value("select count(*) from G_CLASSTOPIC"), 0);
}

void TestClassProfessorPage::thresholdsLockEachOther()
{
    const auto form = showForm();
    QVERIFY(form);
    auto *down = child<QSpinBox>(form.get(), "sameDownPercent");
    auto *up = child<QSpinBox>(form.get(), "sameUpPercent");
    setSpin(down, 60);
    QCOMPARE(up->minimum(), 60);
    QCOMPARE(child<QLabel>(form.get(), "sameUpText")->text(),
             QStringLiteral("Level Up Threshold 60-100%"));
    // 70 lies within the 60 to 100 left by the down threshold, so it is accepted and in turn
    // becomes the upper limit of the down box.
    setSpin(up, 70);
    QCOMPARE(down->maximum(), 70);
    QCOMPARE(child<QLabel>(form.get(), "sameDownText")->text(),
             QStringLiteral("Level Down Threshold 1-70%"));
    // The up threshold cannot go below the down one; equal is allowed.
    setSpin(up, 50);
    // 50 is below the minimum of 60, so when Tab ends the edit the box returns to 70, its last
    // accepted value, and not to the minimum.
    QCOMPARE(up->value(), 70);
    setSpin(up, 60);
    QCOMPARE(up->value(), 60);
}

// Leaving a topic stores its values: a topic left at the defaults gets no
// row, a changed one does, and a stored topic shows its own thresholds.
void TestClassProfessorPage::topicsAreStoredAsTheTeacherMoves()
{
    // The arguments run up, down, questions, whereas shownRule puts the questions first: 90, 50,
    // 20 is read back below as {20, 90, 50}.
    m_seed->session().classes()->findClass(violinsClass)->setTopicProfessorValues(recognitionTopic, 90,
                                                                                  50, 20);
    const auto form = showForm();
    QVERIFY(form);
    QTest::mouseClick(child<QRadioButton>(form.get(), "individualButton"), Qt::LeftButton);
    QVERIFY(child<QWidget>(form.get(), "individualBox")->isEnabled());
    QVERIFY(!child<QWidget>(form.get(), "sameBox")->isEnabled());
    auto *topics = child<TComboBox>(form.get(), "professorTopic");

    QVERIFY(chooseComboValue(topics, intervalsTopic));
    setSpin(child<QSpinBox>(form.get(), "individualUpPercent"), 40);
    QCOMPARE(shownRule(*form, "individual"), (QList<int>{15, 40, 30}));
    QVERIFY(chooseComboValue(topics, recognitionTopic));
    QCOMPARE(shownRule(*form, "individual"), (QList<int>{20, 90, 50}));
    // A topic merely passed through keeps no row.
    const int passed = topics->valueAt(0, 0);
    QVERIFY(passed != intervalsTopic && passed != recognitionTopic);
    topics->setCurrentIndex(0);
    // Coming back after two moves shows that the 40 was kept while other topics were on display.
    QVERIFY(chooseComboValue(topics, intervalsTopic));
    QCOMPARE(shownRule(*form, "individual"), (QList<int>{15, 40, 30}));

    QVERIFY(form->close());
    QCOMPARE(value("select USE_GENERAL from G_CLASS where CLASS_NUM = 3"), 0);
    // The topic number alone is enough to pick the row, as the fresh seed starts with no rows in
    // G_CLASSTOPIC.
    QCOMPARE(value(QStringLiteral("select PERC_UP from G_CLASSTOPIC where TOPIC_NUM = %1")
                       .arg(intervalsTopic)),
             40);
    QCOMPARE(value(QStringLiteral("select PERC_DOWN from G_CLASSTOPIC where TOPIC_NUM = %1")
                       .arg(recognitionTopic)),
             50);
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASSTOPIC where TOPIC_NUM = %1")
                       .arg(passed)),
             0);
    // The class's own rule stays as it was.
    QCOMPARE(value("select PERC_UP from G_CLASS where CLASS_NUM = 3"), 80);
}

void TestClassProfessorPage::sameSettingsStoredOnClose()
{
    const auto form = showForm();
    QVERIFY(form);
    // One click on this box is stored in two columns with opposite values, IGNORE_PROFESSOR 0 and
    // USE_PROFESSOR 1.
    clickIndicator(child<QCheckBox>(form.get(), "ignoreAdvice"));
    setSpin(child<QSpinBox>(form.get(), "sameQuestions"), 10);
    setSpin(child<QSpinBox>(form.get(), "sameUpPercent"), 90);
    setSpin(child<QSpinBox>(form.get(), "sameDownPercent"), 45);
    // Still the old 80: the values for all topics stay in the window until it closes, unlike the
    // per-topic ones.
    QCOMPARE(value("select PERC_UP from G_CLASS where CLASS_NUM = 3"), 80);
    QVERIFY(form->close());
    QCOMPARE(value("select MIN_ATTEMPTED from G_CLASS where CLASS_NUM = 3"), 10);
    QCOMPARE(value("select PERC_UP from G_CLASS where CLASS_NUM = 3"), 90);
    QCOMPARE(value("select PERC_DOWN from G_CLASS where CLASS_NUM = 3"), 45);
    QCOMPARE(value("select IGNORE_PROFESSOR from G_CLASS where CLASS_NUM = 3"), 0);
    QCOMPARE(value("select USE_PROFESSOR from G_CLASS where CLASS_NUM = 3"), 1);
    QCOMPARE(value("select count(*) from G_CLASSTOPIC"), 0);
}

void TestClassProfessorPage::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the form so that it is destroyed after it and the style holds for the form's
    // whole life.
    const StyleSheetInForce style;
    const auto form = showForm();
    QVERIFY(form);
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(form.get())), QString());
    QVERIFY(saveScreenshot(form.get(), QStringLiteral("classprofessorpage")));
}

KORVEL_TEST_MAIN(TestClassProfessorPage)
#include "tst_classprofessorpage.moc"
