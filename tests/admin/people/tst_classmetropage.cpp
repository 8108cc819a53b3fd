// The metronome and controllers window of one class on a fresh copy of
// the seed: each cleared switch stored in its own column of that class
// only, a close without a change, a save the database refuses, and a class
// the session does not hold.

#include "admin/adminformgeneric.h"
#include "admin/people/classmetropage.h"
#include "data/settings/programsettings.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QTest>

namespace {

constexpr int classesKey = 13;
// The tests edit violinsClass; cellosClass is there to show that a save leaves other classes
// alone.
constexpr int violinsClass = 3;
constexpr int cellosClass = 4;
// The order fixes the position of each digit in switchesOf(), and so the meaning of the expected
// strings in the data rows. Reordering it means changing those strings as well.
const QStringList switchColumns{"USE_METRO",    "USER_CHG_METRO",    "USE_KEYBOARD",
                                "USE_GUITAR",   "USE_MIDI_KEYBOARD", "USE_SOLFEGE"};

} // namespace

class TestClassMetroPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void clearedSwitchStoresItsColumnOnly_data();
    void clearedSwitchStoresItsColumnOnly();
    void refusedSaveKeepsTheWindow();
    void classNotHeld();
    void pictureOnScreen();

private:
    void exec(const QString &sql);
    QString switchesOf(int classNum) const;
    std::unique_ptr<TAdminFormGeneric> showForm(int classNum);

    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
};

void TestClassMetroPage::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
}

void TestClassMetroPage::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

// An empty result from the database means success; otherwise the statement and the error are
// reported together. The failed check returns from this helper alone, so the caller continues.
void TestClassMetroPage::exec(const QString &sql)
{
    const QString error = m_seed->main().exec(sql);
    QVERIFY2(error.isEmpty(), qPrintable(sql + QLatin1Char('\n') + error));
}

// Runs before each data row as well as each test, so every case starts with all switches as the
// database sets them. The classes are inserted straight into the database, so the session has to
// reload its list before a window can find them.
void TestClassMetroPage::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    TProgramSettings::instance()->setApplication(1);
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    for (const auto &[number, name] :
         {std::pair{violinsClass, "Violins"}, std::pair{cellosClass, "Cellos"}})
        exec(seedClassInsert(number, QLatin1String(name)));
    QVERIFY(m_seed->session().reloadClasses(true));
}

void TestClassMetroPage::cleanup()
{
    m_seed.reset();
}

// The six switches of the class as 0s and 1s, in the order of the page.
QString TestClassMetroPage::switchesOf(int classNum) const
{
    // The digits are read from the database and not from the session's class, so they show what
    // was really saved. "011111", for example, means that USE_METRO is 0 and the other five are 1.
    QString values;
    for (const QString &column : switchColumns)
        values += m_seed
                      ->value(QStringLiteral("select %1 from G_CLASS where CLASS_NUM = %2")
                                  .arg(column)
                                  .arg(classNum))
                      .toString();
    return values;
}

// The window gets no parent, so the returned pointer is its sole owner. Null means that it was not
// exposed in time.
std::unique_ptr<TAdminFormGeneric> TestClassMetroPage::showForm(int classNum)
{
    std::unique_ptr<TAdminFormGeneric> form(
        createClassMetroForm(classesKey, &m_seed->session(), nullptr, classNum));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

// Each row pairs a check box with the digits expected after it is cleared. Guitar is fourth in
// switchColumns, so its row expects the fourth digit to be 0: "111011".
void TestClassMetroPage::clearedSwitchStoresItsColumnOnly_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("stored");
    QTest::newRow("metronome") << "use_metro_rhy" << "011111";
    QTest::newRow("students switch it") << "user_chg_metro" << "101111";
    QTest::newRow("keyboard") << "use_keyboard" << "110111";
    QTest::newRow("guitar") << "use_guitar" << "111011";
    QTest::newRow("midi input") << "use_midi_keyboard" << "111101";
    QTest::newRow("solfege") << "use_solfege" << "111110";
}

void TestClassMetroPage::clearedSwitchStoresItsColumnOnly()
{
    QFETCH(QString, box);
    QFETCH(QString, stored);
    QCOMPARE(switchesOf(violinsClass), QStringLiteral("111111"));
    const auto form = showForm(violinsClass);
    QVERIFY(form);
    auto *check = form->findChild<QCheckBox *>(box);
    QVERIFY(check && check->isChecked());
    clickIndicator(check);
    // There is no separate save step: closing the window writes the change, and close() returns
    // true when it was accepted.
    QVERIFY(form->close());
    QCOMPARE(switchesOf(violinsClass), stored);
    QCOMPARE(switchesOf(cellosClass), QStringLiteral("111111"));

    // Opened again, the window shows what was stored; closing it unchanged
    // writes nothing.
    const auto again = showForm(violinsClass);
    QVERIFY(again);
    QVERIFY(!again->findChild<QCheckBox *>(box)->isChecked());
    QVERIFY(again->close());
    QCOMPARE(switchesOf(violinsClass), stored);
}

// A refused save keeps the window open with the error and the edit in the
// class record, so that the next save that succeeds stores it.
void TestClassMetroPage::refusedSaveKeepsTheWindow()
{
    // The trigger raises its exception before any update of G_CLASS, so the save fails inside the
    // database while reading the class still works.
    exec("create exception E_NO_CLASS_CHANGE 'Classes are locked.'");
    exec("create trigger G_CLASS_LOCKED for G_CLASS before update as "
         "begin exception E_NO_CLASS_CHANGE; end");
    const auto form = showForm(violinsClass);
    QVERIFY(form);
    clickIndicator(form->findChild<QCheckBox *>(QStringLiteral("use_guitar")));
    TMessageBoxRecorder boxes;
    // The offer to discard the switch is answered Keep Editing (its default).
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    // One failed close raises two boxes: first the error with the database's text in its detail,
    // then the offer to discard, whose default button is No.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.texts().first(), QStringLiteral("We couldn't save class details."));
    QVERIFY(boxes.boxes().first().detail.contains(QLatin1String("Classes are locked.")));
    QCOMPARE(boxes.last().defaultButton, QMessageBox::No);
    QCOMPARE(switchesOf(violinsClass), QStringLiteral("111111"));

    // With the trigger gone, the same window is closed again without another click. The stored
    // guitar digit turns to 0 and the box count stays at 2, so the edit survived the refusal and
    // was saved silently.
    exec("drop trigger G_CLASS_LOCKED");
    QVERIFY(form->close());
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(switchesOf(violinsClass), QStringLiteral("111011"));
}

// init() creates classes 3 and 4 but no 404. The window still opens, with a placeholder in its
// caption and its boxes checked but disabled, and it closes without objection.
void TestClassMetroPage::classNotHeld()
{
    const auto form = showForm(404);
    QVERIFY(form);
    QCOMPARE(form->caption(), QStringLiteral("Metronome & Controllers Settings - (no class)"));
    for (QCheckBox *box : form->findChildren<QCheckBox *>()) {
        QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
        QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
    }
    QVERIFY(form->close());
}

void TestClassMetroPage::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the form, so the style sheet is in force while the form is built and
    // measured, and is released after the form is destroyed.
    const StyleSheetInForce style;
    const auto form = showForm(violinsClass);
    QVERIFY(form);
    // An empty string means that no text widget was found cut off; otherwise the comparison prints
    // what was returned.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(form.get())), QString());
    QVERIFY(saveScreenshot(form.get(), QStringLiteral("classmetropage")));
}

KORVEL_TEST_MAIN(TestClassMetroPage)
#include "tst_classmetropage.moc"
